#!/usr/bin/env bash
# kestrel-run's own behaviour: its failures and their statuses, its options, runs from
# another working directory, a program whose name is too long for kestrel to take, programs
# of several sources (multi/) and the messages when they do not link.
# Usage: run_cli.sh KESTREL_RUN EXEC_DIR
set -u
run=$1
dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

check() {  # description expected-status stdout-regex stderr-regex -- command...
  local what=$1 want=$2 outre=$3 errre=$4
  shift 5
  "$@" > "$work/out" 2> "$work/err" < /dev/null
  local status=$?
  if [ "$status" != "$want" ]; then
    echo "--- $what: status $status, expected $want"; head -5 "$work/err"; fail=1
  fi
  if [ -n "$outre" ] && ! grep -Eq "$outre" "$work/out"; then
    echo "--- $what: standard output does not match $outre:"; head -5 "$work/out"; fail=1
  fi
  if [ -n "$errre" ] && ! grep -Eq -- "$errre" "$work/err"; then
    echo "--- $what: standard error does not match $errre:"; head -5 "$work/err"; fail=1
  fi
}

hello=$dir/../../examples/hello.c
check "no program" 127 "" "^kestrel-run: no program given" -- "$run"
check "unknown option" 127 "" "^kestrel-run: unknown option --bogus" -- "$run" --bogus "$hello"
check "missing source" 127 "" "^kestrel-run: cannot read $work/none.c" -- "$run" "$work/none.c"
check "bad limit" 127 "" "instruction limit must be a decimal number" -- "$run" --limit 12x "$hello"
check "limit too large" 127 "" "instruction limit 99999999999999999999 is too large; 0 means no limit" -- \
  "$run" --limit 99999999999999999999 "$hello"
check "help" 0 "^usage: kestrel-run" "" -- "$run" --help

# the limit given as an option stops a program that never ends
check "limit option" 125 "" "^kestrel-tms: .*limit" -- "$run" --limit 5000 "$dir/programs/forever.c"

# --asm keeps the compiled assembly, which kestrel begins with its banner
check "asm copy" 0 "^Hello, world!$" "" -- "$run" --asm "$work/hello.s" "$hello" -r
if ! head -1 "$work/hello.s" | grep -q '^\* kestrel 0.1 '; then
  echo "--- asm copy: $work/hello.s does not hold kestrel's output"; fail=1
fi
if ! grep -q 'BL      \*R12' "$work/hello.s"; then
  echo "--- asm copy: the kestrel option -r did not reach kestrel"; fail=1
fi

# --stats reaches kestrel-tms: its counts on the standard error, the library counted apart
check "stats" 0 "^Hello, world!$" "^stats library-code [1-9][0-9]*$" -- "$run" --stats "$hello"
if ! grep -Eq '^stats cycles [1-9][0-9]*$' "$work/err" || grep -q '^stats' "$work/out"; then
  echo "--- stats: the counts are missing from the standard error or reach the standard output"; fail=1
fi

# any working directory; a relative program name is taken from there
mkdir -p "$work/sub"
cp "$hello" "$work/sub/greet.c"
check "other directory" 0 "^Hello, world!$" "" -- bash -c 'cd "$1" && exec "$2" sub/greet.c' _ "$work" "$run"

# a name longer than kestrel's 87 characters still compiles the named file
long=$work/a-directory-whose-name-is-long-enough/to-make-the-program-name-longer-than
mkdir -p "$long"
cp "$hello" "$long/eighty-seven-characters.c"
check "long name" 0 "^Hello, world!$" "" -- "$run" "$long/eighty-seven-characters.c"

# Options of kestrel-run's own after the program are refused, and so are names that
# kestrel-run gives kestrel itself and words that are no source; nothing is compiled.
for args in "--limit 5" "--asm $work/x.s" "--paths" "--help" "-h"; do
  # shellcheck disable=SC2086
  check "$args after the program" 127 "" "^kestrel-run: kestrel-run's option ${args%% *} must come before the program" -- \
    "$run" "$hello" $args
done
check "-o after the program" 127 "" "^kestrel-run: kestrel-run names kestrel's input and output itself, so -o$work/x.s" -- \
  "$run" "$hello" -o"$work/x.s"
check "-I before the program" 127 "" "so -Iother.c is not taken" -- "$run" -Iother.c "$hello"
check "a word that is no source" 127 "" "^kestrel-run: input.txt is not a source" -- "$run" "$hello" input.txt
check "unknown long option after" 127 "" "^kestrel-run: unknown option --verbose" -- "$run" "$hello" --verbose
[ -e "$work/x.s" ] && { echo "--- a refused run wrote $work/x.s"; fail=1; }
# kestrel's own options may stand before the program too
check "kestrel option first" 0 "^Hello, world!$" "" -- "$run" --asm "$work/first.s" -r "$hello"
grep -q 'BL      \*R12' "$work/first.s" || { echo "--- -r before the program did not reach kestrel"; fail=1; }

# ---- Several sources -------------------------------------------------------------------

# main.c includes defs.h from its own directory; twice.c and vsum.s define what it uses.
# It prints 1 + 4 + 9 + 16 and returns 2 * 20 + 1 + 100.
multi=$work/multi
cp -r "$dir/multi" "$multi"
for opts in "" "-r" "-r -p -a"; do
  # shellcheck disable=SC2086
  check "three sources, options '$opts'" 141 "^30$" "" -- \
    bash -c 'cd "$1" && shift && exec "$@"' _ "$work" "$run" multi/main.c multi/twice.c multi/vsum.s $opts
done
# a kestrel option between the sources reaches every C source
mkdir "$work/kept"
check "option between sources" 141 "^30$" "" -- \
  "$run" --asm "$work/kept" "$multi/main.c" -r "$multi/twice.c" "$multi/vsum.s"
for name in main twice; do
  grep -q 'B       \*R13' "$work/kept/$name.s" 2>/dev/null ||
    { echo "--- --asm DIRECTORY: $work/kept/$name.s missing, or compiled without -r"; fail=1; }
done
ls "$multi"/*.s | grep -qv '/vsum.s$' && { echo "--- a run that worked kept assembly beside its sources"; fail=1; }

check "--asm FILE and two C sources" 127 "" "is not a directory, so it can keep the assembly of one C source only" -- \
  "$run" --asm "$work/one.s" "$multi/main.c" "$multi/twice.c" "$multi/vsum.s"
check "a source twice" 127 "" "^kestrel-run: .*twice.c is given twice" -- \
  "$run" "$multi/main.c" "$multi/twice.c" "$multi/../multi/twice.c"
cp "$multi/vsum.s" "$multi/twice.s"
check "kept file would be a source" 127 "" "the assembly of .*/twice.c would be kept in .*/twice.s, which is a source of this run" -- \
  "$run" "$multi/main.c" "$multi/twice.c" "$multi/twice.s"
check "--asm onto a source" 127 "" "would be kept in .*/vsum.s, which is a source of this run" -- \
  "$run" --asm "$multi/vsum.s" "$multi/main.c" "$multi/vsum.s"
rm "$multi/twice.s"
cmp -s "$multi/vsum.s" "$dir/multi/vsum.s" || { echo "--- a refused run overwrote vsum.s"; fail=1; }

# The link fails: the messages name the kept assembly, which holds the named line, and the
# C function that uses the name. linkfail NAME EXPECTED-STATUS SOURCES...: runs in $work.
linkfail() {
  local what=$1 want=$2
  shift 2
  check "$what" "$want" "" "" -- bash -c 'cd "$1" && shift && exec "$@"' _ "$work" "$run" "$@"
}
# kept FILE SYMBOL: every message about SYMBOL names FILE and a line of it that holds SYMBOL
kept() {
  local file=$1 symbol=$2 lines
  lines=$(sed -n "s|^$file:\([0-9]*\): .*symbol $symbol\b.*|\1|p" "$work/err")
  if [ -z "$lines" ]; then
    echo "--- no message names $file and the symbol $symbol:"; cat "$work/err"; fail=1; return
  fi
  for n in $lines; do
    sed -n "${n}p" "$work/$file" | grep -q "$symbol" ||
      { echo "--- $file:$n does not hold $symbol"; fail=1; }
  done
}
stderr_has() {  # ERE...: each must match a line of the last standard error
  for re in "$@"; do
    grep -Eq -- "$re" "$work/err" || { echo "--- the standard error does not match $re:"; cat "$work/err"; fail=1; }
  done
}

# twice.c without its entry: twice is defined there but not exported
sed 's/^entry twice, base;/entry base;/' "$multi/twice.c" > "$multi/private.c"
linkfail "not exported" 126 multi/main.c multi/private.c multi/vsum.s
kept multi/main.s TWICE
stderr_has "^multi/main.s:[0-9]+: undefined symbol TWICE \(REF'd, but no file DEFs it\), used by the function main of multi/main.c: " \
       "^kestrel-run: multi/private.c defines twice but does not export it: name it in an entry declaration there$" \
       "^kestrel-run: the assembly of multi/main.c is kept in multi/main.s$" \
       "^kestrel-run: the assembly of multi/private.c is kept in multi/private.s$" \
       "^kestrel-run: the program does not assemble; not run$"
head -1 "$multi/private.s" | grep -q '^\* kestrel' || { echo "--- multi/private.s is not kestrel's output"; fail=1; }
grep -q "$work" "$work/err" && { echo "--- a message names the temporary directory"; fail=1; }
rm -f "$multi"/main.s "$multi"/private.s
# where the assembly cannot be kept, the messages name the temporary file, and say so
mkdir "$multi/main.s"
linkfail "cannot keep" 126 multi/main.c multi/private.c multi/vsum.s
stderr_has "^/.*/c1.s:[0-9]+: undefined symbol TWICE .*, used by the function main of multi/main.c: " \
           "^kestrel-run: the assembly of multi/main.c is not kept \(cannot write multi/main.s: .*\); the messages name /.*/c1.s, which is removed now$" \
           "^kestrel-run: the assembly of multi/private.c is kept in multi/private.s$"
rm -rf "$multi"/main.s "$multi"/private.s

# twice.c alone: no main, and names that no file defines
linkfail "no main" 126 multi/twice.c
stderr_has "undefined symbol MAIN \(REF'd, but no file DEFs it\)" "^kestrel-run: no source of the run defines main$"

# main (and square) defined twice
mkdir "$multi/other"
cp "$multi/main.c" "$multi/defs.h" "$multi/other/"
linkfail "two mains" 126 multi/main.c multi/twice.c multi/vsum.s multi/other/main.c
kept multi/other/main.s MAIN
stderr_has "^multi/other/main.s:[0-9]+: doubly defined symbol MAIN \(also DEF'd in multi/main.s\)" \
       "^multi/other/main.s:[0-9]+: doubly defined symbol SQUARE \(also DEF'd in multi/main.s\)"
rm -rf "$multi/other" "$multi/main.s" "$multi/twice.s"

# an entry naming what the file does not define, assembly outside every function after a
# global's initial value, a long function name that uses an undefined name, and a call of
# a function that no file defines
cat > "$work/names.c" <<'EOF'
entry nowhere;
extern int missing;
char *greeting = "hello";
#asm
       MOV  @NOFUNC,R2
#endasm

long_function_name(a)
int a;
{
        return missing + a;
}

main()
{
        return undeclared(long_function_name(2));
}
EOF
linkfail "undefined names" 126 names.c
kept names.s MISSIN
kept names.s NOWHER
kept names.s UNDECL
kept names.s NOFUNC
stderr_has "^names.s:[0-9]+: undefined symbol NOWHER, named by entry in names.c, which does not define it: " \
       "^names.s:[0-9]+: undefined symbol MISSIN \(REF'd, but no file DEFs it\), used by the function long_function_name of names.c: " \
       "^names.s:[0-9]+: undefined symbol UNDECL, used by the function main of names.c: " \
       "^names.s:[0-9]+: undefined symbol NOFUNC:        MOV  @NOFUNC,R2$"
# with --asm, that file is what the messages name, and nothing is kept beside the source
rm -f "$work/names.s"
linkfail "undefined names, --asm" 126 --asm kept/names-copy.s names.c
kept kept/names-copy.s MISSIN
stderr_has "^kestrel-run: the assembly of names.c is kept in kept/names-copy.s$"
[ -e "$work/names.s" ] && { echo "--- with --asm, names.s was kept beside the source too"; fail=1; }

# ---- kestrel and kestrel-tms as seen by kestrel-run ------------------------------------

# A copy of kestrel-run uses the tools beside it: a kestrel that ends with status 1 after
# reported errors and names itself in its summary, and a kestrel-tms that logs its
# arguments.
kestrel=$("$run" --paths | sed -n 's/^kestrel: //p')
tms=$("$run" --paths | sed -n 's/^kestrel-tms: //p')
mkdir "$work/bin"
cp "$run" "$work/bin/kestrel-run"
cat > "$work/bin/kestrel" <<EOF
#!/usr/bin/env bash
"$kestrel" "\$@" > "$work/bin/summary" 2> "$work/bin/console"
status=\$?
sed -i -E 's/^\*{5} [^ ]+ Compilation Complete/***** kestrel Compilation Complete/' "$work/bin/console"
cat "$work/bin/console" >&2
cat "$work/bin/summary"
grep -Eq '^[1-9][0-9]* +error\(s\) found\.' "$work/bin/summary" && exit 1
exit \$status
EOF
cat > "$work/bin/kestrel-tms" <<EOF
#!/usr/bin/env bash
echo "\$*" >> "$work/bin/tms.log"
exec "$tms" "\$@"
EOF
chmod +x "$work/bin/kestrel" "$work/bin/kestrel-tms"
check "kestrel's status 1 after errors" 123 "" "^kestrel-run: .*badsyntax.c: [1-9][0-9]* error\(s\) found; not run$" -- \
  "$work/bin/kestrel-run" "$dir/programs/badsyntax.c"
grep -q 'kestrel Compilation Complete' "$work/bin/console" ||
  { echo "--- the stand-in kestrel did not rename its summary"; fail=1; }
check "kestrel renamed, no errors" 0 "^Hello, world!$" "" -- "$work/bin/kestrel-run" "$hello"

# --limit 0 is no limit: it overrides the variable, and kestrel-tms gets the most it counts
: > "$work/bin/tms.log"
check "limit 0" 0 "^Hello, world!$" "" -- env KESTREL_RUN_LIMIT=10 "$work/bin/kestrel-run" --limit 0 "$hello"
grep -q '^run --limit 18446744073709551615 ' "$work/bin/tms.log" ||
  { echo "--- --limit 0 did not reach kestrel-tms as no limit:"; cat "$work/bin/tms.log"; fail=1; }
check "limit variable 0" 0 "^Hello, world!$" "" -- env KESTREL_RUN_LIMIT=0 "$work/bin/kestrel-run" "$hello"
check "limit variable 10" 125 "" "limit of 10 reached" -- env KESTREL_RUN_LIMIT=10 "$work/bin/kestrel-run" "$hello"

exit $fail
