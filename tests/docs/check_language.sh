#!/usr/bin/env bash
# Checks what docs/language.md says kestrel does with the source it is given.
#
#   check_language.sh KESTREL KESTREL_RUN SOURCE_ROOT
#
# 1. Every case of tests/docs/language/rejects.txt (constructs kestrel does not accept, or
#    takes in its own way) is compiled with KESTREL -iFILE </dev/null: the reports on the
#    console must be the listed ones, the summary must count them, an optional run with
#    kestrel-run must end as listed, and the row of docs/language.md named by the case must
#    state its first report (or "no report").
# 2. The fixed table limits of the document's "Limits" table: a source at each limit
#    compiles without a report, one step beyond it reports "Compiler table overflow.".
# 3. The two-file example of extern and entry links and runs with kestrel-tms.
# 4. The first program of the document compiles with the console text shown beside it.
# (The programs themselves, and their outputs, are run by check_programs.sh.)
set -u
# absolute paths, since the checks run in a directory of their own
absolute() { case $1 in /*) echo "$1" ;; */*) echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")" ;; *) echo "$1" ;; esac; }
kestrel=$(absolute "$1")
run=$(absolute "$2")
root=$(cd "$3" && pwd)
doc=$root/docs/language.md
fixtures=$root/tests/docs/language
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
cases=0
complain() { echo "--- $*"; fail=1; }

[ -f "$doc" ] || { echo "--- $doc is missing"; exit 1; }

# compile FILE (relative to $work): console into FILE.con, output into FILE.out, the
# messages of the reports into FILE.got, one a line. kestrel must end with status 1 after
# reports, 0 without, and write nothing on the console beyond its own texts.
compile() {
  (cd "$work" && "$kestrel" -i"$1" < /dev/null > "$1.out" 2> "$1.con")
  local status=$?
  grep -E 'runtime error|Sanitizer' "$work/$1.con" && complain "$1: a sanitizer report"
  sed -n 's/^!! Error : //p' "$work/$1.con" > "$work/$1.got"
  local want=0
  [ -s "$work/$1.got" ] && want=1
  [ $status = $want ] || complain "$1: kestrel ended with status $status, expected $want"
}

# ---- 1. the fixture of rejected and oddly taken constructs ------------------------------
awk -v out="$work/" '
  function finish() { if (n) { close(out "case" n ".c"); close(out "case" n ".want"); close(out "case" n ".run") } }
  /^== / {
    finish(); n++; mode = "src"
    print substr($0, 4) > (out "case" n ".key"); close(out "case" n ".key")
    printf "" > (out "case" n ".c"); printf "" > (out "case" n ".want")
    next
  }
  mode == "" { next }
  mode == "src" && $0 == "--" { mode = "want"; next }
  mode == "src" { print > (out "case" n ".c"); next }
  /^#/ || /^[ \t]*$/ { next }
  /^run: / { print substr($0, 6) > (out "case" n ".run"); next }
  { print > (out "case" n ".want") }
  END { finish() }
' "$fixtures/rejects.txt"

for keyfile in "$work"/case*.key; do
  [ -e "$keyfile" ] || { complain "no case found in $fixtures/rejects.txt"; break; }
  base=$(basename "${keyfile%.key}")
  key=$(cat "$keyfile")
  cases=$((cases + 1))
  compile "$base.c"
  want=$work/$base.want
  got=$work/$base.c.got
  first=$(head -1 "$want")
  if [ -z "$first" ]; then
    complain "case $key: no expected report listed"
    continue
  fi
  if [ "$first" = "(no report)" ]; then
    [ -s "$got" ] && { complain "case $key: expected no report, got:"; cat "$got"; }
  elif [ "$(tail -1 "$want")" = "..." ]; then
    listed=$(($(wc -l < "$want") - 1))
    if ! diff <(head -n "$listed" "$want") <(head -n "$listed" "$got") > /dev/null; then
      complain "case $key: the reports do not begin as listed (expected <, actual >):"
      diff <(head -n "$listed" "$want") "$got"
    fi
  elif ! diff "$want" "$got" > /dev/null; then
    complain "case $key: reports differ (expected <, actual >):"
    diff "$want" "$got"
  fi
  counted=$(sed -n 's/^\([0-9][0-9]*\)  *error(s) found\.$/\1/p' "$work/$base.c.out" | tail -1)
  if [ "$counted" != "$(wc -l < "$got" | tr -d ' ')" ]; then
    complain "case $key: the summary counts '$counted' errors, the console shows $(wc -l < "$got")"
  fi
  if [ -f "$work/$base.run" ]; then
    read -r status text < "$work/$base.run"
    (cd "$work" && "$run" "$base.c" < /dev/null > "$base.rout" 2>&1)
    actual=$?
    [ "$actual" = "$status" ] || complain "case $key: kestrel-run ended with status $actual, expected $status"
    if [ -n "$text" ] && ! grep -qF -- "$text" "$work/$base.rout"; then
      complain "case $key: kestrel-run did not write \"$text\"; it wrote:"
      head -5 "$work/$base.rout"
    fi
  fi
  # the document's row for the case states the first report
  rows=$(sed 's/\\|/|/g' "$doc" | grep '^|' | grep -F -- "$key")   # a table cell writes | as \|
  if [ -z "$rows" ]; then
    complain "case $key: no table row of docs/language.md holds $key"
  elif [ "$first" = "(no report)" ]; then
    grep -qF "no report" <<< "$rows" || complain "case $key: its row in docs/language.md does not say \"no report\""
  else
    grep -qF "\"$first\"" <<< "$rows" || complain "case $key: its row in docs/language.md does not give \"$first\""
  fi
done

# ---- 2. the fixed table limits --------------------------------------------------------------
# limit LABEL NUMBER AT OVER: the row of the Limits table whose first cell is LABEL gives
# NUMBER; the source file AT compiles without a report and OVER reports first
# "Compiler table overflow.".
limit() {
  cases=$((cases + 1))
  local row
  row=$(grep -F "| $1 |" "$doc" | head -1)
  if [ -z "$row" ]; then
    complain "limit $1: no row \"| $1 |\" in the Limits table"
  elif ! grep -qE "\| $2 \|" <<< "$row"; then
    complain "limit $1: its row does not give $2: $row"
  fi
  compile "$3"
  [ -s "$work/$3.got" ] && { complain "limit $1: $3 at the limit reports:"; head -3 "$work/$3.got"; }
  compile "$4"
  [ "$(head -1 "$work/$4.got")" = "Compiler table overflow." ] ||
    { complain "limit $1: $4 beyond the limit does not report the overflow first:"; head -3 "$work/$4.got"; }
}
cd "$work" || exit 1

for n in 255 256; do
  for i in $(seq 1 $n); do echo "int g$i;"; done > globals$n.c
done
limit "Global symbols" 255 globals255.c globals256.c

for n in 39 40; do
  { echo "main()"; echo "{"; for i in $(seq 1 $n); do echo "	int l$i;"; done
    echo "	return 0;"; echo "}"; } > locals$n.c
done
limit "Local symbols" 39 locals39.c locals40.c

# 142 definitions of 7 bytes (name of 4, text of 1, two zero bytes) fill 994 bytes
for i in $(seq 1 142); do printf '#define M%03d 1\n' $i; done > macros.c
{ cat macros.c; echo "#define A 1"; } > macros998.c
{ cat macros.c; echo "#define AB 1"; } > macros999.c
limit "Macro text" 998 macros998.c macros999.c

# 67 strings of 60 characters and their zero bytes take 4087 cells; one of 6 more fills 4094
s60=$(printf 'a%.0s' $(seq 1 60))
for last in aaaaaa aaaaaaa; do
  { echo "main()"; echo "{"; for i in $(seq 1 67); do echo "	puts(\"$s60\");"; done
    echo "	puts(\"$last\");"; echo "}"; } > pool${#last}.c
done
limit "Strings of one function" 4094 pool6.c pool7.c

# initlist TYPE N FILE: a global array of N elements, each initialised to 1
initlist() {
  { printf '%s a[%d] = {1' "$1" "$2"
    for i in $(seq 2 "$2"); do printf ','; [ $((i % 25)) = 0 ] && echo; printf '1'; done
    echo '};'; } > "$3"
}
initlist int 2047 init2047.c; initlist int 2048 init2048.c
limit "Values of an int initialiser" 2047 init2047.c init2048.c
initlist char 4094 chars4094.c; initlist char 4095 chars4095.c
limit "Values of a char initialiser" 4094 chars4094.c chars4095.c

for n in 19 20; do
  { echo "main()"; echo "{"; for i in $(seq 1 $n); do echo "	while (1)"; done
    echo "		break;"; echo "}"; } > loops$n.c
done
limit "Nested loops and switches" 19 loops19.c loops20.c

for n in 60 61; do
  { echo "main()"; echo "{"; echo "	switch (1) {"; for i in $(seq 1 $n); do echo "	case $i:"; done
    echo "		break;"; echo "	}"; echo "}"; } > cases$n.c
done
limit "Cases of open switches" 60 cases60.c cases61.c

for n in 200 201; do
  { echo "main()"; for i in $(seq 1 $n); do echo "{"; done; for i in $(seq 1 $n); do echo "}"; done; } > blocks$n.c
done
limit "Nesting of statements" 200 blocks200.c blocks201.c

# x = (((...1...))): the statement's expression, the right-hand side and 198 parentheses
for n in 198 199; do
  { echo "int x;"; echo "main()"; echo "{"; echo "	x ="
    printf '(%.0s' $(seq 1 $n) | fold -w 60; echo; echo "1"
    printf ')%.0s' $(seq 1 $n) | fold -w 60; echo; echo ";"; echo "}"; } > parens$n.c
done
limit "Nesting of expressions" 200 parens198.c parens199.c

# x = ~~~...1: the operand and 199 operators in front of it
for n in 199 200; do
  { echo "int x;"; echo "main()"; echo "{"; echo "	x ="
    printf '~%.0s' $(seq 1 $n) | fold -w 60; echo; echo "1;"; echo "}"; } > unary$n.c
done
limit "Nesting of operands" 200 unary199.c unary200.c

# Reports: the 41st ends the run with status 1.
cases=$((cases + 1))
grep -qE '^\| Reports in one run \| 40 \|' "$doc" || complain "limit: no row \"| Reports in one run | 40 |\""
for i in $(seq 1 41); do echo "int e$i[-1];"; done > errors41.c
(cd "$work" && "$kestrel" -ierrors41.c < /dev/null > errors41.out 2> errors41.con)
status=$?
reports=$(grep -c '^!! Error : ' errors41.con)
[ "$status" = 1 ] && [ "$reports" = 41 ] && grep -q '^>40 errors$' errors41.con ||
  complain "41 reports: status $status after $reports reports, expected status 1 after 41 and \">40 errors\""
head -40 errors41.c > errors40.c
(cd "$work" && "$kestrel" -ierrors40.c < /dev/null > errors40.out 2> errors40.con)
status=$?
[ "$status" = 1 ] && [ "$(grep -c '^!! Error : ' errors40.con)" = 40 ] && grep -q 'error(s) found' errors40.out ||
  complain "40 reports: status $status, expected 1 after 40 reports and the summary"

# ---- 3. extern and entry: two files linked -----------------------------------------------------
cases=$((cases + 1))
# every fenced block of the document, one file each
awk -v out="$work/block" '
  /^```/ { if (inblock) { inblock = 0; close(file) } else { inblock = 1; n++; file = out n; printf "" > file } next }
  inblock { print > file }
' "$doc"
for part in prog.c twice.c; do
  shown=0
  for block in "$work"/block*; do
    cmp -s "$block" "$fixtures/$part" && shown=1 && break
  done
  [ $shown = 1 ] || complain "docs/language.md does not show $fixtures/$part as a block of its own"
  cp "$fixtures/$part" "$work/$part"
  (cd "$work" && "$kestrel" -i"$part" -o"${part%.c}.s" < /dev/null > /dev/null 2> "$part.con")
  grep -q '^!! Error' "$work/$part.con" && { complain "$part: kestrel reports an error"; grep -A2 '^!! Error' "$work/$part.con"; }
done
tms=$("$run" --paths | sed -n 's/^kestrel-tms: //p')
runtime=$("$run" --paths | sed -n 's/^runtime: //p')
(cd "$work" && "$tms" run "$runtime" prog.s twice.s < /dev/null > link.out 2>&1)
status=$?
[ "$status" = 41 ] || { complain "the two linked files end with status $status, expected 41"; head -5 "$work/link.out"; }
grep -qF 'kestrel-run prog.c twice.c' "$doc" || complain "docs/language.md does not show kestrel-run prog.c twice.c"
(cd "$work" && "$run" prog.c twice.c < /dev/null > run.out 2>&1)
status=$?
[ "$status" = 41 ] || { complain "kestrel-run prog.c twice.c ends with status $status, expected 41"; head -5 "$work/run.out"; }

# ---- 4. the first program and its console ---------------------------------------------------------
cases=$((cases + 1))
mkdir -p "$work/intro"
awk -v out="$work/intro/" '
  /^```/ {
    if (inblock) { inblock = 0; if (file != "") close(file); file = ""; next }
    inblock = 1; file = ""
    if ($0 == "```c program" && !prog++) file = out "squares.c"
    else if ($0 == "```text console" && !cons++) file = out "console"
    if (file != "") printf "" > file
    next
  }
  inblock && file != "" { print > file }
' "$doc"
if [ ! -s "$work/intro/squares.c" ] || [ ! -s "$work/intro/console" ]; then
  complain "docs/language.md lacks its first program or the console text after it"
else
  grep -qF 'kestrel -isquares.c -osquares.s' "$doc" || complain "docs/language.md does not show the command kestrel -isquares.c -osquares.s"
  (cd "$work/intro" && "$kestrel" -isquares.c -osquares.s < /dev/null > console.actual 2>&1)
  if ! diff "$work/intro/console" "$work/intro/console.actual" > /dev/null; then
    complain "the console of the first program differs (document <, kestrel >):"
    diff "$work/intro/console" "$work/intro/console.actual"
  fi
fi

[ $fail = 0 ] && echo "$cases claims of docs/language.md hold"
exit $fail
