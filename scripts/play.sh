#!/usr/bin/env bash
# Sets up what the Qt game needs (scripts/setup.sh play), builds the game alone (the
# play preset: no tests, no picture generator, no benchmarks) and starts it from the
# checkout's top, where it finds its pictures in Bilder/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" play
cd "$top"
# Qt wants a runtime folder of the user's own: a login session makes one; without one
# (root in a container, cron) every Qt program says it is missing.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$top/build/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
cmake --preset play >/dev/null
cmake --build --preset play -j "$(nproc)"
exec "$top/build/play/frontends/qt/ui/paarfix" "$@"
