#!/usr/bin/env bash
# kestrel under make, as an editor or a build script runs it: the two-file program of
# squares/ builds and runs; with a fault in one source make stops, and the located
# line of the report is what an error parser reads.
#
#   run_make.sh KESTREL KESTREL_TMS RUNTIME.s FIXTURE_DIR
set -u
kestrel=$1 tms=$2 runtime=$3 fixture=$4
command -v make >/dev/null || { echo "--- make is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
complain() { echo "--- $*"; fail=1; }
cp -r "$fixture"/. "$work"/
cd "$work" || exit 2
vars=(KESTREL="$kestrel" TMS="$tms" RUNTIME="$runtime")

# A standard input that stays open and gives nothing (a pipe that this shell holds
# open for writing): a kestrel waiting for a reply would wait until the timeout.
mkfifo idle
exec 3<> idle
build() { timeout 30 make "${vars[@]}" "$@" < idle > make.out 2>&1; }

build run
status=$?
[ $status = 0 ] || { complain "make run of the sound program ended with $status"; cat make.out; }
grep -qx '1 4 9 16 25 55' make.out || { complain "the program did not print its squares"; cat make.out; }
make clean >/dev/null

# The fault: the ')' of line 9 of util.c is missing. The caret stands under the
# last character taken, the second n, which is in column 23 (the tab is one).
sed -i '9s/total = total + n \* n;/total = total + (n * n;/' util.c
[ "$(sed -n 9p util.c)" = "$(printf '\ttotal = total + (n * n;')" ] || { echo "--- the fault was not put in"; exit 1; }
build run
status=$?
[ $status = 124 ] && complain "make did not finish: kestrel waited"
[ $status = 0 ] && complain "make ended with status 0 after a faulty source"
grep -E '^[^:]+:[0-9]+:[0-9]+: error:' make.out > located
if [ "$(wc -l < located)" != 1 ]; then
  complain "expected one located error line, found:"; cat make.out
else
  IFS=: read -r file line column rest < located
  [ "$file" = util.c ] || complain "the file is '$file', not util.c"
  [ "$line" = 9 ] || complain "the line is $line, not 9"
  [ "$column" = 23 ] || complain "the column is $column, not 23"
  [ "$rest" = " error: Missing token ')'." ] || complain "the message is '$rest'"
  [ "$(sed -n "${line}p" "$file" | cut -c"$column")" = n ] || complain "column $column of $file:$line is no n"
fi
grep -q 'util.s.*Error 1' make.out || { complain "make did not stop at util.s"; cat make.out; }
[ -e util.s ] && complain "util.s was left behind"
[ -e main.s ] || complain "main.s, which is sound, was not built"
grep -q '1 4 9' make.out && complain "the program ran after the failed build"
[ $fail = 0 ] && echo "make stops at $(cat located)"
exit $fail
