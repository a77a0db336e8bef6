#!/usr/bin/env bash
# Sets up, builds and starts the game from this checkout. The game finds its
# pictures in Bilder/ below its working folder, so it runs from the checkout's top.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target paarfix -j "$(nproc)"
cd "$top"
exec "$top/build/ui/paarfix" "$@"
