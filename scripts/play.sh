#!/usr/bin/env bash
# Sets up, builds and starts the game from this checkout. The game finds its
# pictures in Bilder/ below its working folder, so it runs from the checkout's top.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
cd "$top"
cmake --preset dev >/dev/null
cmake --build --preset dev --target paarfix -j "$(nproc)"
exec "$top/build/dev/frontends/qt/ui/paarfix" "$@"
