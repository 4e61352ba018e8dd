#!/usr/bin/env bash
# The sameness check finds a difference wherever one binary differs from the other:
#   same_selftest.sh KESTREL KESTREL_SAME
# A binary against itself gives no difference; against a wrapper that changes one
# thing, exactly the cases that thing reaches differ, and no others.
set -u
kestrel=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
same=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# wrapper MODE: kestrel with one thing changed
wrapper() {
  cat > "$work/$1" <<WRAP
#!/usr/bin/env bash
args=()
out=
for a in "\$@"; do
  case "$1:\$a" in
    drop-p:-p) continue ;;
  esac
  case "\$a" in -o*) out=\${a#-o} ;; esac
  args+=("\$a")
done
"$kestrel" "\${args[@]}"
st=\$?
case $1 in
  grow-file) [ -n "\$out" ] && [ "\$out" != /dev/full ] && printf '*\n' >> "\$out" ;;
  status-full) [ /dev/stdout -ef /dev/full ] && st=\$((st + 1)) ;;
esac
exit \$st
WRAP
  chmod +x "$work/$1"
}

# check NAME WANT-STATUS WANT-SUMMARY-REGEX [kestrel-same arguments...]
check() {
  local name=$1 want=$2 summary=$3
  shift 3
  rm -rf "$work/keep"
  "$same" "$@" --no-repo --jobs 2 --show 1 --keep "$work/keep" > "$work/out" 2>&1
  local st=$?
  if [ $st != "$want" ] || ! head -1 "$work/out" | grep -Eq "$summary"; then
    echo "--- $name: status $st (want $want), summary must match: $summary"
    head -20 "$work/out"
    fail=1
  fi
}

# every kept difference names this option set and this way, and no other
only() {
  local name=$1 options=$2 way=$3 n=0
  for w in "$work"/keep/*/what; do
    n=$((n + 1))
    if ! sed -n 2p "$w" | grep -qx "options $options" || ! sed -n 3p "$w" | grep -qx "way $way"; then
      echo "--- $name: a difference outside options $options, way $way:"
      head -5 "$w"
      fail=1
      return
    fi
  done
  [ $n -gt 0 ] || { echo "--- $name: no difference kept"; fail=1; }
}

check self 0 '^same: 576 cases compared, 0 differences' "$kestrel" "$kestrel" --count 24

wrapper drop-p
check drop-p 1 '^same: 96 cases compared, 48 differences' \
  "$kestrel" "$work/drop-p" --count 12 --sets 'none;-p'
only drop-p -p '.*'

wrapper grow-file
check grow-file 1 '^same: 40 cases compared, 10 differences' \
  "$kestrel" "$work/grow-file" --count 10 --sets 'none'
only grow-file none -oFILE
grep -q 'output file differs' "$work/keep/1/what" || { echo "--- grow-file: not an output file difference"; fail=1; }

wrapper status-full
check status-full 1 '^same: 40 cases compared, 10 differences' \
  "$kestrel" "$work/status-full" --count 10 --sets '-a'
only status-full -a 'stdout on /dev/full'
if ! grep -q 'exit status: old exit [0-9]*, new exit' "$work/keep/1/what" ||
   grep -q 'differs' "$work/keep/1/what"; then
  echo "--- status-full: not a difference of the exit status alone"; fail=1
fi

exit $fail
