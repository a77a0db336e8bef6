#!/usr/bin/env bash
# Sets up, builds and runs every test, one CMake preset a stage: the full build with
# warnings as errors, the core alone as on a machine without Qt, the test programs
# again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, the
# Windows front-end cross-built and run under Wine, the browser front-end in headless
# Chromium, and a minute of fuzzing the picture decoder.
# Every build folder is under build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cd "$top"

bash scripts/setup.sh test

# Qt wants a runtime folder of the user's own: a login session makes one; without one
# (root in a container, cron) every Qt program says it is missing.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$top/build/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi

# The test presets give every test ten minutes at most, so a test that hangs fails
# instead of stalling the run, and run the GUI tests on Qt's offscreen platform.
stage() {
  local preset=$1
  echo "== $2"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

stage dev "full build"
stage core "the core without Qt"
# Only the test programs, unoptimised: every access stays as written, and the build
# takes less than half the time. The packaging tests install and package the
# program; the full build runs them. Any report of a sanitizer fails its test.
stage sanitize "sanitizer build: address, undefined behaviour, leaks"

# The Windows front-end: both builds with MinGW-w64, their imports, zips and
# installers, and both programs under Wine in Xvfb (the 32-bit one under 32-bit Wine).
bash scripts/test-win32.sh

# The browser front-end: its build with Emscripten and its tests in headless Chromium.
bash scripts/test-web.sh

echo "== picture decoder fuzzing"
bash scripts/fuzz.sh 60
