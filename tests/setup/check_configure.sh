#!/usr/bin/env bash
# The configure step without GoogleTest (hidden from CMake's search): by default it says
# that the tests are off and why, and still sets up kestrel, kestrel-tms and kestrel-run;
# with KESTREL_TESTS=ON it stops and says what to install.
# Usage: check_configure.sh CMAKE SOURCE_DIR CXX_COMPILER
set -u
cmake=$1
source=$2
cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

if ! "$cmake" -S "$source" -B "$work/auto" -DCMAKE_CXX_COMPILER="$cxx" \
       -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON > "$work/auto.log" 2>&1; then
  echo "--- without GoogleTest, the default configure step fails:"; cat "$work/auto.log"; exit 1
fi
grep -q 'The tests are off: they need GoogleTest, which was not found' "$work/auto.log" ||
  { echo "--- the configure step does not say that the tests are off:"; cat "$work/auto.log"; fail=1; }
grep -q 'apt-get install libgtest-dev' "$work/auto.log" ||
  { echo "--- the configure step does not name the package to install"; fail=1; }
"$cmake" --build "$work/auto" --target help > "$work/targets" 2>&1
for target in kestrel kestrel-tms kestrel-run; do
  grep -qE "^\.\.\. $target( |$)" "$work/targets" ||
    { echo "--- without GoogleTest there is no target $target:"; cat "$work/targets"; fail=1; }
done
if grep -qE '_test|kestrel-tms-tests|kestrel-fuzz-replay' "$work/targets"; then
  echo "--- without GoogleTest, test programs are still set up:"; grep -E '_test|-tests|replay' "$work/targets"; fail=1
fi
[ -f "$work/auto/CTestTestfile.cmake" ] && { echo "--- without GoogleTest, CTest still has tests"; fail=1; }

if "$cmake" -S "$source" -B "$work/on" -DCMAKE_CXX_COMPILER="$cxx" -DKESTREL_TESTS=ON \
     -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON > "$work/on.log" 2>&1; then
  echo "--- KESTREL_TESTS=ON without GoogleTest configures"; fail=1
fi
grep -q 'KESTREL_TESTS is ON, but GoogleTest was not found' "$work/on.log" ||
  { echo "--- KESTREL_TESTS=ON without GoogleTest does not say why it stops:"; cat "$work/on.log"; fail=1; }
exit $fail
