#!/usr/bin/env bash
# Runs one execution test and compares what it printed and its exit status.
#
#   run_exec.sh c KESTREL_RUN HOSTCC PRELUDE PROGRAM.c [kestrel options...]
#       compiles and runs PROGRAM.c with kestrel-run
#   run_exec.sh s KESTREL_TMS RUNTIME.s FILE.s...
#       assembles the files and runs them with kestrel-tms (the last file is the test)
#
# Beside the test's file BASE.c or BASE.s:
#   BASE.expected  the standard output, exactly; without it (C programs only) the
#                  expected output is that of the same program built by HOSTCC
#   BASE.stdin     the standard input (default: none)
#   BASE.status    the exit status (default 0)
#   BASE.stderr    extended regular expressions, one a line, that the standard error
#                  must each match (default: the standard error is not looked at)
set -u
mode=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "$mode" = c ]; then
  run=$1 cc=$2 prelude=$3 test=$4
  shift 4
  base=${test%.c}
else
  tms=$1
  shift
  files=("$@")
  test=${files[$#-1]}
  base=${test%.s}
fi

stdin=/dev/null
[ -f "$base.stdin" ] && stdin=$base.stdin
want=0
[ -f "$base.status" ] && want=$(tr -d ' \n' < "$base.status")

if [ -f "$base.expected" ]; then
  expected=$base.expected
elif [ "$mode" = c ]; then
  # the reference: the same program as standard C on the host
  if [ -z "$cc" ]; then
    echo "--- no host C compiler to make the expected output with"; exit 1
  fi
  if ! "$cc" -std=gnu89 -w -include "$prelude" -o "$work/reference" "$test"; then
    echo "--- the host C compiler rejected $test"; exit 1
  fi
  "$work/reference" < "$stdin" > "$work/expected"
  refstatus=$?
  if [ "$refstatus" != "$want" ]; then
    echo "--- the host build of $test exited with $refstatus, expected $want"; exit 1
  fi
  expected=$work/expected
else
  echo "--- $test has no $base.expected"; exit 1
fi

if [ "$mode" = c ]; then
  "$run" "$test" "$@" < "$stdin" > "$work/actual" 2> "$work/stderr"
else
  "$tms" run "${files[@]}" < "$stdin" > "$work/actual" 2> "$work/stderr"
fi
status=$?

fail=0
if ! cmp -s "$expected" "$work/actual"; then
  echo "--- standard output differs (expected <, actual >):"
  diff "$expected" "$work/actual" | cat -A | head -60
  fail=1
fi
if [ "$status" != "$want" ]; then
  echo "--- exit status $status, expected $want"
  fail=1
fi
if [ -f "$base.stderr" ]; then
  while IFS= read -r pattern || [ -n "$pattern" ]; do
    if ! grep -Eq -- "$pattern" "$work/stderr"; then
      echo "--- standard error does not match $pattern"
      fail=1
    fi
  done < "$base.stderr"
fi
if [ $fail != 0 ]; then
  echo "--- standard error:"
  head -40 "$work/stderr"
fi
exit $fail
