#!/usr/bin/env bash
# Runs one golden case: kestrel on the case's files, compared exactly with
# the case's expected files. Usage: run_case.sh KESTREL CASEDIR
#
# A case directory holds:
#   args              the arguments, one per line (default: -isource.c and -oout.s)
#   stdin             the reply lines (and source) on standard input (default: none)
#   stdout.device     a device to send the standard output to instead (e.g. /dev/full)
#   filesize          a limit on the size of every file the run writes, in blocks of
#                     1024 bytes (ulimit -f): a write past it fails
#   expected.s        the output file out.s, exactly
#   expected.console  the console text (standard error), exactly
#   expected.stdout   the standard output, exactly
#   expected.status   the exit status (default 0)
#   any other file    fixtures (source.c, include files), copied beside
# At least one expected.* file other than expected.status must be present.
set -u
kestrel=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$case"/. "$work"/
cd "$work" || exit 2

args=()
if [ -f args ]; then
  while IFS= read -r line || [ -n "$line" ]; do args+=("$line"); done < args
else
  args=(-isource.c -oout.s)
fi
stdin=/dev/null
[ -f stdin ] && stdin=stdin

stdout=actual.stdout
[ -f stdout.device ] && stdout=$(cat stdout.device)

limit=unlimited
[ -f filesize ] && limit=$(tr -d ' \n' < filesize)
(ulimit -f "$limit" && exec "$kestrel" "${args[@]}") < "$stdin" > "$stdout" 2> actual.console
status=$?

fail=0
compared=0
compare() {  # expected-file actual-file
  compared=1
  if [ ! -f "$2" ]; then
    echo "--- $1: the run wrote no $2"; fail=1; return
  fi
  if ! cmp -s "$1" "$2"; then
    echo "--- $1 differs (expected <, actual >):"
    diff "$1" "$2" | cat -A | head -60
    fail=1
  fi
}
[ -f expected.s ] && compare expected.s out.s
[ -f expected.console ] && compare expected.console actual.console
[ -f expected.stdout ] && compare expected.stdout actual.stdout
want=0
[ -f expected.status ] && want=$(tr -d ' \n' < expected.status)
if [ "$status" != "$want" ]; then
  echo "--- exit status $status, expected $want"; fail=1
fi
if [ $compared = 0 ]; then
  echo "--- the case has no expected.s, expected.console or expected.stdout"; fail=1
fi
exit $fail
