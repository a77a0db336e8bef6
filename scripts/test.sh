#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build with warnings as errors,
# the core alone (game and picture decoder) without Qt, the test programs again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and a minute of fuzzing the picture decoder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# ctest --timeout: a test that hangs fails after ten minutes instead of stalling the run.

bash "$top/scripts/setup.sh"

echo "== full build"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAARFIX_WERROR=ON >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure --timeout 600 -j "$jobs"

echo "== core without Qt: game and picture decoder"
cmake -S "$top" -B "$top/build-core" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAARFIX_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build "$top/build-core" -j "$jobs"
ctest --test-dir "$top/build-core" --output-on-failure --timeout 600 -j "$jobs"

echo "== sanitizer build: address, undefined behaviour, leaks"
# Only the test programs: the benchmarks and the picture generator would add build
# time and no test. The packaging tests install and package the program; the full
# build runs them. Unoptimised, every access stays as written, and the build takes
# less than half the time; the tests, mostly Qt's own code, run as fast. Any report
# of a sanitizer fails the test that ran into it.
cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DPAARFIX_WERROR=ON \
  -DPAARFIX_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j "$jobs" --target test_programs
ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
LSAN_OPTIONS=suppressions="$top/tests/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure --timeout 600 -j "$jobs" -E '^packaging\.'

echo "== picture decoder fuzzing"
bash "$top/scripts/fuzz.sh" 60
