#!/usr/bin/env bash
# Checks docs/messages.md against the compiler: every report text in src/ has its entry,
# and every example source in it produces what the entry says.
#
#   check_messages.sh KESTREL KESTREL_RUN SOURCE_ROOT
#
# The document's entries are "### " headings, each exactly the text kestrel writes. An
# entry is followed by one or more example blocks, whose info string is "c example",
# optionally with the arguments to run kestrel with (default -iprog.c -oprog.s; the block
# is written to prog.c; "<prog.c" makes it the standard input; "status=N" is the exit
# status the run must end with; when not given, 1 for an example of a report, since a run
# with errors ends so, and 0 for any other). After an example may come
# a "text stdin" block (the reply lines; default none), a "text console" and a "text stdout"
# block (the whole console text, the whole standard output) and an "asm excerpt" block (lines that must stand together in
# the output). An example must make kestrel write its entry's text: a report as its
# "!! Error : " line on the console, any other text on the console or in the output.
# Entries under "## Internal checks" are the internal faults that no source reaches.
set -u
kestrel=$1
root=$3
doc=$root/docs/messages.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
complain() { echo "--- $*"; fail=1; }

# ---- The texts in the compiler's source ---------------------------------------------

literal='"(([^"\\]|\\.)*)"'
unescape() { sed -e 's/\\"/"/g' -e 's/\\\\/\\/g'; }
{
  grep -rhoE "reporterror\($literal\)" "$root/src" | sed -E "s/^reporterror\($literal\)$/\1/"
  grep -rhoE "needtoken\($literal\)" "$root/src" | sed -E "s/^needtoken\($literal\)$/Missing token '\1'./"
  grep -rhoE "rewriteliteral\([^,]*, $literal\)" "$root/src" |
    sed -E "s/^rewriteliteral\([^,]*, $literal\)$/\1/"
} | unescape | sort -u > "$work/reports"
grep -rhoE "internalcheck\($literal" "$root/src" | sed -E "s/^internalcheck\($literal$/\1/" |
  unescape | sort -u > "$work/internal"

# A report whose text is not a literal at the call must come through one of the three
# helpers read above; any other would escape this check.
grep -rnE 'reporterror\([a-z]' "$root/src" --include=*.cpp |
  grep -vE '^[^:]*/(input/scanner|input/preprocessor|declarations/literalpool)\.cpp:' |
  grep -v 'void reporterror' > "$work/indirect"
if [ -s "$work/indirect" ]; then
  complain "reports whose text this check cannot read:"; cat "$work/indirect"
fi
[ "$(wc -l < "$work/reports")" -ge 20 ] || complain "too few report texts found in $root/src"
[ -s "$work/internal" ] || complain "no internal check found in $root/src"

# ---- The document ---------------------------------------------------------------------

[ -f "$doc" ] || { echo "--- $doc is missing"; exit 1; }
# entries: section TAB heading; case n: n.c n.args n.heading n.line, and the optional
# n.stdin n.console n.stdout n.excerpt
awk -v out="$work/" '
  function begin(name) { file = out n "." name; printf "" > file }
  /^```/ {
    if (inblock) { inblock = 0; if (file != "") close(file); file = ""; next }
    inblock = 1; file = ""
    info = substr($0, 4)
    if (info ~ /^c example/) {
      n++
      args = substr(info, 10); sub(/^[ \t]+/, "", args)
      if (args == "") args = "-iprog.c -oprog.s"
      print args > (out n ".args"); close(out n ".args")
      print heading > (out n ".heading"); close(out n ".heading")
      print NR > (out n ".line"); close(out n ".line")
      begin("c")
    } else if (n > 0 && info == "text stdin") begin("stdin")
    else if (n > 0 && info == "text console") begin("console")
    else if (n > 0 && info == "text stdout") begin("stdout")
    else if (n > 0 && info == "asm excerpt") begin("excerpt")
    next
  }
  inblock { if (file != "") print > file; next }
  /^## / { section = substr($0, 4); heading = ""; next }
  /^### / { heading = substr($0, 5); print section "\t" heading > (out "entries"); next }
' "$doc"
touch "$work/entries"
cut -f2 "$work/entries" | sort > "$work/headings"
awk -F'\t' '$1 == "Internal checks" { print $2 }' "$work/entries" | sort > "$work/internalheadings"
sort -u "$work"/*.heading 2>/dev/null > "$work/shown"

while IFS= read -r text; do
  grep -qxF -- "$text" "$work/headings" || complain "the report \"$text\" has no entry"
done < "$work/reports"
while IFS= read -r text; do
  grep -qxF -- "$text" "$work/internalheadings" ||
    complain "the internal check \"$text\" has no entry under Internal checks"
done < "$work/internal"
while IFS=$'\t' read -r section text; do
  if [ "$section" = "Internal checks" ]; then
    grep -qxF -- "$text" "$work/internal" || complain "\"$text\" is no internal check of src/"
  elif ! grep -qxF -- "$text" "$work/shown"; then
    complain "the entry \"$text\" has no example"
  fi
done < "$work/entries"

# Are the lines of $1 found together, in order, among the lines of $2?
contains_lines() {
  awk 'NR == FNR { want[++n] = $0; next }
       { line[++m] = $0 }
       END {
         for (i = 1; i + n - 1 <= m; i++) {
           for (j = 1; j <= n && line[i + j - 1] == want[j]; j++) ;
           if (j > n) exit 0
         }
         exit 1
       }' "$1" "$2"
}

# ---- Each example -----------------------------------------------------------------------

count=0
for source in "$work"/*.c; do
  [ -e "$source" ] || break
  n=${source%.c}
  count=$((count + 1))
  text=$(cat "$n.heading")
  where="messages.md:$(cat "$n.line")${text:+ ($text)}"
  run="$work/run"
  rm -rf "$run"; mkdir "$run"
  cp "$source" "$run/prog.c"
  stdin=/dev/null
  [ -f "$n.stdin" ] && stdin=$n.stdin
  read -r -a args < "$n.args"
  kargs=()
  want=0
  [ -n "$text" ] && grep -qxF -- "$text" "$work/reports" && want=1
  for a in "${args[@]}"; do
    case $a in
      "<prog.c") stdin=$run/prog.c ;;
      status=*) want=${a#status=} ;;
      *) kargs+=("$a") ;;
    esac
  done
  (cd "$run" && "$kestrel" "${kargs[@]}" < "$stdin" > stdout 2> console)
  status=$?
  [ "$status" = "$want" ] || complain "$where: exit status $status, expected $want"
  output=$run/stdout
  [ -f "$run/prog.s" ] && output=$run/prog.s
  if [ -n "$text" ]; then
    if grep -qxF -- "$text" "$work/reports"; then
      grep -qxF -- "!! Error : $text" "$run/console" ||
        { complain "$where: the console has no \"!! Error : $text\""; head -30 "$run/console"; }
    elif ! cat "$run/console" "$run/stdout" "$output" | grep -qF -- "$text"; then
      complain "$where: the run does not write \"$text\""; head -30 "$run/console"
    fi
  fi
  if [ -f "$n.console" ] && ! cmp -s "$n.console" "$run/console"; then
    complain "$where: the console differs (documented <, actual >):"
    diff "$n.console" "$run/console" | head -30
  fi
  if [ -f "$n.stdout" ] && ! cmp -s "$n.stdout" "$run/stdout"; then
    complain "$where: the standard output differs (documented <, actual >):"
    diff "$n.stdout" "$run/stdout" | head -30
  fi
  if [ -f "$n.excerpt" ] && ! contains_lines "$n.excerpt" "$output"; then
    complain "$where: the output does not hold the excerpt:"; cat "$output"
  fi
done
[ $count -gt 0 ] || complain "no example found in $doc"
[ $fail = 0 ] && echo "$(wc -l < "$work/entries") entries, $count examples: as documented"
exit $fail
