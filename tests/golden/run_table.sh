#!/usr/bin/env bash
# Runs one row of a table of golden cases, as a case of run_case.sh made from it.
#   run_table.sh KESTREL TABLEDIR NAME
# TABLEDIR holds:
#   table     its rows: a line "== NAME GLOBALS SOURCE" (the one-line source, and the
#             count of global symbols in the summary), then the lines of the output
#             file between head.s and tail.s, exactly; lines before the first row are
#             comments
#   head.s    the first lines of every row's output file
#   tail.s    the last lines of every row's output file
#   console   the console text of every row, exactly
#   stdout    the standard output of every row, with @GLOBALS@ for the row's count
set -u
kestrel=$1 table=$2 name=$3
here=$(cd "$(dirname "$0")" && pwd)
case=$(mktemp -d)
trap 'rm -rf "$case"' EXIT

if ! awk -v name="$name" -v dir="$case" '
    /^== / {
      if (found) exit
      if ($2 == name) {
        found = 1
        source = $0
        sub(/^== [^ ]+ [^ ]+ /, "", source)
        print source > (dir "/source.c")
        print $3 > (dir "/globals")
        printf "" > (dir "/body")
      }
      next
    }
    found { print > (dir "/body") }
    END { exit found ? 0 : 1 }' "$table/table"; then
  echo "--- $table/table has no row $name"
  exit 1
fi
cat "$table/head.s" "$case/body" "$table/tail.s" > "$case/expected.s"
sed "s/@GLOBALS@/$(cat "$case/globals")/" "$table/stdout" > "$case/expected.stdout"
cp "$table/console" "$case/expected.console"
rm "$case/body" "$case/globals"
bash "$here/run_case.sh" "$kestrel" "$case"
