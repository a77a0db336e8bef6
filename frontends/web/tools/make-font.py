#!/usr/bin/env python3
"""Makes the site's font: Liberation Sans (Debian's fonts-liberation2), regular and
bold, cut down to the Latin-1 characters and a few more, renamed and written as WOFF2.

Needs Debian's python3-fonttools and python3-brotli. The output is committed in
frontends/web/site/fonts/; building the site does not run this. The SIL Open Font
Licence reserves the name "Liberation" (and the fonts it comes from reserve theirs),
so the cut-down face is named "Paarfix Sans".

    python3 frontends/web/tools/make-font.py [--source DIR] [--out DIR]
"""

import argparse
import pathlib

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Paarfix Sans"
# Latin-1 with the typographic marks the texts may use: quotes, dashes, the bullet,
# the ellipsis and the euro sign.
CHARACTERS = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100)) + [
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC,
]
FACES = {"Regular": "paarfix-sans.woff2", "Bold": "paarfix-sans-bold.woff2"}


def rename(font, style):
    """Replaces every name that carries a reserved font name; copyright, licence and
    the notices stay as they are."""
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = f"{FAMILY.replace(' ', '')}-{style}"
    names = {1: FAMILY, 2: style, 3: f"{postscript};2.1.5-subset", 4: full, 6: postscript,
             16: FAMILY, 17: style}
    table = font["name"]
    table.names = [n for n in table.names if n.nameID not in names and n.nameID not in (7, 8, 9, 11, 12)]
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
    table.setName("Subset of Liberation Sans 2.1.5 (Debian fonts-liberation2), renamed as the SIL Open "
                  "Font License 1.1 requires for a modified version.", 10, 3, 1, 0x409)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default="/usr/share/fonts/truetype/liberation2")
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parents[1] / "site" / "fonts"))
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for style, file_name in FACES.items():
        font = TTFont(pathlib.Path(args.source) / f"LiberationSans-{style}.ttf")
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern", "liga"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.hinting = False
        options.desubroutinize = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=CHARACTERS)
        subsetter.subset(font)
        rename(font, style)
        font.flavor = "woff2"
        target = out / file_name
        font.save(target)
        print(f"{target}: {target.stat().st_size} bytes")


if __name__ == "__main__":
    main()
