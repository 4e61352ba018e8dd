#!/usr/bin/env bash
# After "cmake --install", kestrel-run uses the installed kestrel, kestrel-tms and
# runtime.s, from any working directory; the README, docs/ and examples/ lie under
# share/doc/kestrel as in the source tree. Usage: run_install.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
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

# every file of docs/ and examples/, and the README, installed as it is
doc=$prefix/share/doc/kestrel
files=0
while IFS= read -r file; do
  files=$((files + 1))
  cmp -s "$source/$file" "$doc/$file" || { echo "--- $file is not installed as $doc/$file"; fail=1; }
done < <(cd "$source" && { echo README.md; find docs examples -type f; })
[ "$files" -gt 10 ] || { echo "--- only $files documentation files found in $source"; fail=1; }

# the installed example runs with the installed tools
out=$("$prefix/bin/kestrel-run" "$doc/examples/hello.c" < /dev/null)
if [ "$out" != "Hello, world!" ]; then
  echo "--- the installed kestrel-run printed, for the installed hello.c: $out"; fail=1
fi
exit $fail
