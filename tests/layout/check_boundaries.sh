#!/usr/bin/env bash
# The line between the parsers and the code generator, checked on the sources:
#   check_boundaries.sh SRCDIR
# 1. Outside codegen/ no file names a register (R0 to R15, in code or comment) or a
#    label of generated code ("C$"), and no string starts with an instruction or
#    directive mnemonic or is the name of a run-time routine.
# 2. codegen/ includes nothing from the parser folders.
# 3. stackoff and needtest are written only in codegen/, at the start-up reset, and at
#    the block and function entry and exit (statement.cpp, functions.cpp).
set -u
src=$1
cd "$src" || exit 2
fail=0
outside=$(find . \( -name '*.cpp' -o -name '*.h' \) -not -path './codegen/*' | sort)

mnemonics='A|AB|ABS|AI|ANDI|B|BL|BLWP|C|CB|CI|CLR|COC|CZC|DEC|DECT|DIV|INC|INCT|INV|JEQ|JGT|JH|JHE|JL|JLE|JLT|JMP|JNC|JNE|JNO|JOC|JOP|LDCR|LI|LIMI|LWPI|MOV|MOVB|MPY|NEG|ORI|RTWP|S|SB|SBO|SBZ|SETO|SLA|SOC|SOCB|SRA|SRC|SRL|STCR|STST|STWP|SWPB|SZC|SZCB|TB|X|XOP|XOR|AORG|BSS|BYTE|DATA|DEF|END|EVEN|REF|TEXT'
routines='EQ|NE|LT|LE|GT|GE|ULT|ULE|UGT|UGE|ASR|ASL|DIV|REM|LNEG|SWCH|CIND|CALL|GETCHA|GETS|PUTCHA|PUTS|LOCATE|POLL|TSCRN|EXIT'

report() {  # title, grep output
  if [ -n "$2" ]; then
    echo "--- $1:"
    echo "$2"
    fail=1
  fi
}
# shellcheck disable=SC2086
report "a register outside codegen/" "$(grep -nE '\bR([0-9]|1[0-5])\b' $outside)"
# shellcheck disable=SC2086
report "a label of generated code outside codegen/" "$(grep -nF 'C$' $outside)"
# shellcheck disable=SC2086
report "a mnemonic outside codegen/" "$(grep -nE "\"($mnemonics)( [^\"]*)?\"" $outside)"
# shellcheck disable=SC2086
report "a run-time routine outside codegen/" "$(grep -nE "\"($routines)\"" $outside)"

report "codegen/ includes a parser header" \
  "$(grep -nE '^#include "(declarations|statements|expressions|driver)/' codegen/*)"

written='\b(stackoff|needtest)\b[[:space:]]*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)[[:space:]]*\b(stackoff|needtest)\b'
# shellcheck disable=SC2086
report "stackoff or needtest written outside codegen/ and the block and function entry and exit" \
  "$(grep -nE "$written" $outside | grep -vE '^\./(common/state\.cpp|statements/statement\.cpp|declarations/functions\.cpp):')"
exit $fail
