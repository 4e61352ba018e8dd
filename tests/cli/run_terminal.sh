#!/usr/bin/env bash
# kestrel with a terminal as its standard input, through script(1) and a pseudo-terminal:
# the note when the source is read from the terminal, the prompt when a reply is awaited,
# and neither for a file as standard input or under -e.
#
#   run_terminal.sh KESTREL
set -u
kestrel=$1
command -v script >/dev/null || { echo "--- script (util-linux) is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 2
fail=0
complain() { echo "--- $*"; fail=1; }
note='kestrel: reading the source from the terminal; end it with Ctrl-D'
prompt='Enter goes on, q quits: '

# onterminal NAME INPUT ARGS...: runs kestrel ARGS on a terminal that is given INPUT (ended
# by the end-of-file key); the terminal's text, without carriage returns, into NAME.
# The echo is off before kestrel starts, so that the input never lands inside its lines.
onterminal() {
  local name=$1 input=$2
  shift 2
  printf '%b' "$input" | timeout 30 script -qec "stty -echo; $(printf '%q ' "$kestrel" "$@")" /dev/null |
    tr -d '\r' > "$name"
  return "${PIPESTATUS[1]}"
}

if ! script -qec true /dev/null < /dev/null > /dev/null 2>&1; then
  echo "--- script cannot open a pseudo-terminal here: skipped"; exit 77
fi

printf 'int good;\n' > good.c
printf 'main()\n{\n\t1 = 2;\n}\n' > bad.c

# no -i: the source comes from the terminal, and kestrel says so once
onterminal typed 'int typed;\n' -otyped.s
[ "$(grep -cxF "$note" typed)" = 1 ] || { complain "no -i: the note is not there once"; cat typed; }
grep -qx 'Input filename is invalid.  Using stdin instead.' typed || complain "no -i: no complaint"
grep -qx 'TYPED  BSS     2' typed.s || complain "no -i: the typed source was not compiled"

# an -i that cannot be opened: the same
onterminal missing 'int typed;\n' -inosuch.c -omissing.s
[ "$(grep -cxF "$note" missing)" = 1 ] || { complain "-inosuch.c: the note is not there once"; cat missing; }

# a source file: no note
onterminal file '' -igood.c -ofile.s
grep -qF "$note" file && complain "-igood.c: the note is shown"
grep -qx 'GOOD   BSS     2' file.s || complain "-igood.c: not compiled"

# a report awaits a reply: the prompt, after the caret line; the empty reply goes on
onterminal replied '\n' -ibad.c -oreplied.s
grep -xF -B1 "$prompt" replied | head -1 | grep -q '^ *\^$' ||
  { complain "a report on a terminal: no prompt after the caret line"; cat replied; }
grep -qx '1      error(s) found.' replied || complain "a report on a terminal: the run did not go on"

# -e reads no reply and asks for none
onterminal located '' -e -ibad.c -olocated.s
grep -qF "$prompt" located && complain "-e: a prompt is shown"
grep -qx 'bad.c:3:4: error: Must use an LVALUE type here.' located || { complain "-e: no located line"; cat located; }

# a file as standard input: neither note nor prompt
"$kestrel" -ibad.c -opiped.s < /dev/null > piped 2>&1
"$kestrel" -opiped2.s < good.c >> piped 2>&1
grep -qF "$prompt" piped && complain "a file as standard input: a prompt is shown"
grep -qF "$note" piped && complain "a file as standard input: the note is shown"

[ $fail = 0 ] && echo "the note and the prompt on a terminal only"
exit $fail
