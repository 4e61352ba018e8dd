#!/usr/bin/env bash
# After "cmake --install", kestrel-run uses the installed kestrel, kestrel-tms and
# runtime.s, from any working directory. Usage: run_install.sh BUILD_DIR HELLO.c
set -u
build=$1
hello=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if ! cmake --install "$build" --prefix "$prefix" > "$prefix/install.log" 2>&1; then
  echo "--- cmake --install failed:"; cat "$prefix/install.log"; exit 1
fi
fail=0
cd /
paths=$("$prefix/bin/kestrel-run" --paths)
for want in "kestrel: $prefix/bin/kestrel" "kestrel-tms: $prefix/bin/kestrel-tms" \
            "runtime: $prefix/share/kestrel/runtime.s"; do
  if ! grep -qxF "$want" <<< "$paths"; then
    echo "--- the installed kestrel-run does not use $want; it shows:"; echo "$paths"; fail=1
  fi
done
out=$("$prefix/bin/kestrel-run" "$hello" < /dev/null)
if [ "$out" != "Hello, world!" ]; then
  echo "--- the installed kestrel-run printed: $out"; fail=1
fi
exit $fail
