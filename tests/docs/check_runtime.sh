#!/usr/bin/env bash
# Checks docs/runtime.md against kestrel, its library and kestrel-tms.
#
#   check_runtime.sh KESTREL KESTREL_RUN SOURCE_ROOT
#
# The fenced blocks of the page are read by their info strings:
#   "c program" (or "c program status=N"), then optionally "text stdin", then
#       "text output": the program runs with kestrel-run under each option set none,
#       -r, -p, -a and -r -p -a, and each of them with -f, and must print the output
#       exactly and end with status N (default 0).
#   "c source": a source that is only compiled.
#   "asm excerpt" (or "asm excerpt OPTIONS"): the nearest "c program" or "c source" above
#       it, compiled by kestrel with OPTIONS, must compile without a report, and the
#       excerpt's lines must stand in its output byte for byte, as one run of consecutive
#       lines; a line "..." in the excerpt stands for any number of lines.
#   "c file=NAME" and "asm file=NAME", then "text linked-output": the C files compiled
#       by kestrel (under each option set) and assembled with the library and the
#       assembly files, in the order shown, must run under kestrel-tms, print the output
#       exactly and end with status 0; and so must kestrel-run given the files.
set -u
kestrel=$1
run=$2
root=$3
doc=$root/docs/runtime.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ ! -f "$doc" ]; then
  echo "--- $doc is missing"
  exit 1
fi
tms=$("$run" --paths | sed -n 's/^kestrel-tms: //p')
runtime=$("$run" --paths | sed -n 's/^runtime: //p')
if [ ! -x "$tms" ] || [ ! -f "$runtime" ]; then
  echo "--- kestrel-run --paths names no usable kestrel-tms and runtime.s"
  exit 1
fi

# Every fenced block into work/b<n>; work/index gets "n<TAB>line<TAB>info" for each.
awk -v out="$work/" '
  /^```/ {
    if (inblock) { inblock = 0; close(file); next }
    inblock = 1; n++
    file = out "b" n
    printf "" > file
    printf "%d\t%d\t%s\n", n, NR, substr($0, 4) > (out "index")
    next
  }
  inblock { print > file }
' "$doc"

optsets=("" "-r" "-p" "-a" "-r -p -a" "-f" "-r -f" "-p -f" "-a -f" "-r -p -a -f")
fail=0
programs=0 excerpts=0 links=0

failed() {
  echo "--- runtime.md:$1: $2"
  fail=1
}

# compile SOURCE OUTPUT.s OPTIONS...: kestrel must end normally with no report
compile() {
  local source=$1 output=$2
  shift 2
  if ! "$kestrel" "$@" -i"$source" -o"$output" < /dev/null > "$work/console" 2>&1; then
    echo "kestrel failed:"; head -20 "$work/console"; return 1
  fi
  if grep -q '^!! Error' "$output"; then
    echo "kestrel reported errors:"; grep -A2 '^!! Error' "$output" | head -20; return 1
  fi
}

# Prints nothing when every run of EXCERPT (runs are separated by "..." lines) stands,
# in order, as consecutive lines of OUTPUT; otherwise the first run that does not.
match_excerpt() {
  awk '
    FNR == NR { out[++nout] = $0; next }
    { ex[++nex] = $0 }
    END {
      pos = 1; i = 1
      while (i <= nex) {
        if (ex[i] == "...") { i++; continue }
        j = i
        while (j <= nex && ex[j] != "...") j++
        len = j - i; found = 0
        for (s = pos; s + len - 1 <= nout && !found; s++) {
          ok = 1
          for (k = 0; k < len && ok; k++) if (out[s + k] != ex[i + k]) ok = 0
          if (ok) { found = 1; pos = s + len }
        }
        if (!found) {
          printf "these %d line(s) do not follow as one run (from output line %d on):\n", len, pos
          for (k = 0; k < len; k++) print "  |" ex[i + k]
          exit
        }
        i = j
      }
    }
  ' "$2" "$1"
}

source="" prog="" progline="" status=0 stdin=""
group=() groupline=""
while IFS=$'\t' read -r n line info; do
  block=$work/b$n
  case $info in
    "c program" | "c program status="*)
      [ -n "$prog" ] && failed "$progline" "the program has no \"text output\" block"
      source=$block prog=$block progline=$line stdin=/dev/null
      status=0
      case $info in *status=*) status=${info##*status=} ;; esac
      ;;
    "c source")
      source=$block
      ;;
    "text stdin")
      [ -n "$prog" ] && stdin=$block
      ;;
    "text output")
      if [ -z "$prog" ]; then
        failed "$line" "a \"text output\" block follows no program"
        continue
      fi
      programs=$((programs + 1))
      cp "$prog" "$work/program.c"
      for opts in "${optsets[@]}"; do
        # shellcheck disable=SC2086
        "$run" "$work/program.c" $opts < "$stdin" > "$work/actual" 2> "$work/stderr"
        got=$?
        if ! cmp -s "$block" "$work/actual"; then
          failed "$progline" "with options '$opts' the output differs (expected <, actual >):"
          diff "$block" "$work/actual" | head -20
          head -10 "$work/stderr"
        fi
        [ "$got" = "$status" ] ||
          failed "$progline" "with options '$opts' the exit status is $got, not $status"
      done
      prog=""
      ;;
    "asm excerpt" | "asm excerpt "*)
      excerpts=$((excerpts + 1))
      opts=${info#asm excerpt}
      if [ -z "$source" ]; then
        failed "$line" "the excerpt follows no \"c program\" or \"c source\" block"
        continue
      fi
      cp "$source" "$work/excerpt.c"
      # shellcheck disable=SC2086
      if ! why=$(compile "$work/excerpt.c" "$work/excerpt.s" $opts); then
        failed "$line" "$why"
        continue
      fi
      why=$(match_excerpt "$block" "$work/excerpt.s")
      [ -z "$why" ] || failed "$line" "excerpt not in kestrel's output with options '$opts': $why"
      ;;
    "c file="* | "asm file="*)
      name=${info#*file=}
      [ ${#group[@]} = 0 ] && groupline=$line
      mkdir -p "$work/group"
      cp "$block" "$work/group/$name"
      group+=("$name")
      ;;
    "text linked-output")
      if [ ${#group[@]} = 0 ]; then
        failed "$line" "a \"text linked-output\" block follows no \"file=\" blocks"
        continue
      fi
      links=$((links + 1))
      for opts in "${optsets[@]}"; do
        files=("$runtime")
        ok=1
        for name in "${group[@]}"; do
          case $name in
            *.c)
              # shellcheck disable=SC2086
              if ! why=$(compile "$work/group/$name" "$work/group/${name%.c}.s" $opts); then
                failed "$groupline" "$name with options '$opts': $why"
                ok=0
              fi
              files+=("$work/group/${name%.c}.s")
              ;;
            *) files+=("$work/group/$name") ;;
          esac
        done
        [ $ok = 1 ] || continue
        "$tms" run "${files[@]}" < /dev/null > "$work/actual" 2> "$work/stderr"
        got=$?
        if ! cmp -s "$block" "$work/actual"; then
          failed "$groupline" "linked with options '$opts', the output differs (expected <, actual >):"
          diff "$block" "$work/actual" | head -20
          head -10 "$work/stderr"
        fi
        [ "$got" = 0 ] || failed "$groupline" "linked with options '$opts', the exit status is $got"
        # shellcheck disable=SC2086
        (cd "$work/group" && "$run" "${group[@]}" $opts < /dev/null > "$work/actual" 2> "$work/stderr")
        got=$?
        if [ "$got" != 0 ] || ! cmp -s "$block" "$work/actual"; then
          failed "$groupline" "kestrel-run ${group[*]} $opts ends with status $got and prints (expected <, actual >):"
          diff "$block" "$work/actual" | head -20
          head -10 "$work/stderr"
        fi
      done
      group=()
      rm -rf "$work/group"
      ;;
  esac
done < "$work/index"

[ -n "$prog" ] && failed "$progline" "the program has no \"text output\" block"
[ ${#group[@]} = 0 ] || failed "$groupline" "the \"file=\" blocks have no \"text linked-output\" block"
for kind in programs excerpts links; do
  if [ "${!kind}" = 0 ]; then
    echo "--- runtime.md shows no $kind to check"
    fail=1
  fi
done
[ $fail = 0 ] && echo "runtime.md: $programs programs, $excerpts excerpts, $links linked programs as shown"
exit $fail
