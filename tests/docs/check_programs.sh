#!/usr/bin/env bash
# Runs every complete program shown in the user documentation and compares what it prints,
# as it stands and with -f.
#
#   check_programs.sh KESTREL KESTREL_RUN SOURCE_ROOT
#
# In docs/*.md a program is a fenced block whose info string is "c program" (or
# "c program status=N" for a program whose main returns N). It may be followed by a
# "text stdin" block, its standard input, and must be followed by a "text output" block,
# its standard output exactly. Blank lines and prose may lie between the blocks; the
# next program ends the search.
set -u
run=$2
root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Splits DOC into work/<n>.c, <n>.stdin, <n>.expected, <n>.status and <n>.line.
split_doc() {
  awk -v out="$work/" '
    function close_block() { if (file != "") close(file); file = "" }
    /^```/ {
      if (inblock) { inblock = 0; close_block(); next }
      info = substr($0, 4)
      inblock = 1; file = ""
      if (info ~ /^c program( status=[0-9]+)?[ \t]*$/) {
        n++
        file = out n ".c"
        status = 0
        if (match(info, /status=[0-9]+/)) status = substr(info, RSTART + 7, RLENGTH - 7)
        print status > (out n ".status"); close(out n ".status")
        print NR > (out n ".line"); close(out n ".line")
        printf "" > file
      } else if (n > 0 && info ~ /^text stdin[ \t]*$/) {
        file = out n ".stdin"; printf "" > file
      } else if (n > 0 && info ~ /^text output[ \t]*$/) {
        file = out n ".expected"; printf "" > file
      }
      next
    }
    inblock && file != "" { print > file }
  ' "$1"
}

fail=0
count=0
for doc in "$root"/docs/*.md; do
  rm -f "$work"/*
  split_doc "$doc"
  for program in "$work"/*.c; do
    [ -e "$program" ] || break
    n=${program%.c}
    where="$(basename "$doc"):$(cat "$n.line")"
    count=$((count + 1))
    if [ ! -f "$n.expected" ]; then
      echo "--- $where: the program has no \"text output\" block"
      fail=1
      continue
    fi
    stdin=/dev/null
    [ -f "$n.stdin" ] && stdin=$n.stdin
    # as it stands, and with -f, which must not change what it does
    for opts in "" "-f" "-r -p -a -f"; do
      # shellcheck disable=SC2086
      "$run" "$program" $opts < "$stdin" > "$n.actual" 2> "$n.stderr"
      status=$?
      if ! cmp -s "$n.expected" "$n.actual"; then
        echo "--- $where${opts:+ with $opts}: standard output differs (expected <, actual >):"
        diff "$n.expected" "$n.actual" | head -30
        head -20 "$n.stderr"
        fail=1
      fi
      if [ "$status" != "$(cat "$n.status")" ]; then
        echo "--- $where${opts:+ with $opts}: exit status $status, expected $(cat "$n.status")"
        head -20 "$n.stderr"
        fail=1
      fi
    done
  done
done
if [ $count = 0 ]; then
  echo "--- no \"c program\" block found in $root/docs"
  exit 1
fi
[ $fail = 0 ] && echo "$count documented programs run as shown"
exit $fail
