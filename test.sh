#!/usr/bin/env bash
# Installs what is missing, builds the suite (Release, and a sanitizer build of the
# unit tests) and runs every test, the GUI tests under a private Xvfb display, and
# the install and package tests on the Release build.
# The last line says whether everything passed.
set -uo pipefail
cd "$(dirname "$0")"
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)

fail() { echo "test.sh: FAILED: $*"; exit 1; }

scripts/install-deps.sh || fail "could not install the packages"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >build-configure.log 2>&1 \
  || { cat build-configure.log; fail "configure (Release)"; }
cmake --build build -j"$jobs" || fail "build (Release)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON -DSUITE_GUI=ON \
  -DSUITE_BENCH=OFF >build-asan-configure.log 2>&1 \
  || { cat build-asan-configure.log; fail "configure (sanitizers)"; }
cmake --build build-asan -j"$jobs" || fail "build (sanitizers)"
rm -f build-configure.log build-asan-configure.log

# A private X server for the GUI tests; GTK kept quiet and away from the user's files.
scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
exec 5>"$scratch/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$scratch/display")"
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
export XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1

passed=0
failed=0
run_ctest() {  # label: ctest arguments...
  local label=$1
  shift
  local log="$scratch/ctest-$label.log"
  echo "== $label"
  ctest --output-on-failure "$@" 2>&1 | tee "$log"
  local line total bad
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
  if [ -z "$line" ]; then
    if grep -q 'No tests were found' "$log"; then return; fi
    echo "test.sh: could not read the result of $label"
    failed=$((failed + 1))
    return
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

run_ctest "unit tests (Release)" --test-dir build -L unit -j"$jobs"
run_ctest "GUI tests (Release, Xvfb)" --test-dir build -L gui
run_ctest "install and Debian package (Release)" --test-dir build -L install
run_ctest "unit tests (address and undefined-behaviour sanitizers)" --test-dir build-asan -L unit -j"$jobs"

if [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]; then
  echo "test.sh: PASSED: $passed passed, $failed failed"
  exit 0
fi
echo "test.sh: FAILED: $passed passed, $failed failed"
exit 1
