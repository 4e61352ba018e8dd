#!/usr/bin/env bash
# kestrel-run's own behaviour: its failures and their statuses, its options, runs from
# another working directory and a program whose name is too long for kestrel to take.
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
    echo "--- $what: status $status, expected $want"; fail=1
  fi
  if [ -n "$outre" ] && ! grep -Eq "$outre" "$work/out"; then
    echo "--- $what: standard output does not match $outre:"; head -5 "$work/out"; fail=1
  fi
  if [ -n "$errre" ] && ! grep -Eq "$errre" "$work/err"; then
    echo "--- $what: standard error does not match $errre:"; head -5 "$work/err"; fail=1
  fi
}

hello=$dir/../../examples/hello.c
check "no program" 127 "" "^kestrel-run: no program given" -- "$run"
check "unknown option" 127 "" "^kestrel-run: unknown option --bogus" -- "$run" --bogus "$hello"
check "missing source" 127 "" "^kestrel-run: cannot read $work/none.c" -- "$run" "$work/none.c"
check "bad limit" 127 "" "instruction limit must be a decimal number" -- "$run" --limit 12x "$hello"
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

exit $fail
