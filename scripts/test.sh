#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build with warnings as errors,
# the game core alone without Qt, and a minute of fuzzing the picture decoder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

bash "$top/scripts/setup.sh"

echo "== full build"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAARFIX_WERROR=ON >/dev/null
cmake --build "$top/build" -j "$jobs"
ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

echo "== game core without Qt"
cmake -S "$top" -B "$top/build-core" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAARFIX_WERROR=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
cmake --build "$top/build-core" -j "$jobs"
ctest --test-dir "$top/build-core" --output-on-failure -j "$jobs"

echo "== picture decoder fuzzing"
bash "$top/scripts/fuzz.sh" 60
