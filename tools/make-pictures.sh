#!/usr/bin/env bash
# Builds bildgen and redraws every picture of the game from the project root:
# Bilder/*/*.bmp with their twice-size versions Bilder/*/*@2x.bmp,
# resources/paarfix-32.png, resources/icons/paarfix-*.png (each size also as
# paarfix-*@2x.png), the Windows icon file resources/paarfix.ico and
# resources/autor.bmp with resources/autor@2x.bmp.
# Extra arguments go to bildgen, e.g. --sheet /tmp/sheet.png --zoom 2, which
# also writes /tmp/sheet@2x.png of the twice-size pictures.
# Needs the fonts fonts-noto-color-emoji and fonts-dejavu-core.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/dev"
cd "$top"
cmake --preset dev >/dev/null
cmake --build --preset dev --target bildgen -j "$(nproc)"
exec "$build/tools/bildgen" --root "$top" "$@"
