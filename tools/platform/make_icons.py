#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop icons of the game, made from its window icon.

    make_icons.py WINDOW_ICON OUT_DIR

The window icon (a 32 x 32 Windows bitmap whose pure black is transparent)
becomes OUT_DIR/hicolor/NxN/apps/quelvane.png at 32, 64, 128 and 256 pixels:
each pixel repeated whole, so that the pixel art stays sharp, and black made
transparent.
"""
import os
import sys

from PIL import Image

SIZES = (32, 64, 128, 256)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    source, out = sys.argv[1], sys.argv[2]
    try:
        icon = Image.open(source).convert("RGB")
    except OSError as e:
        sys.stderr.write("make_icons: %s: %s\n" % (source, e))
        return 1
    rgba = Image.new("RGBA", icon.size)
    rgba.putdata([(r, g, b, 0) if (r, g, b) == (0, 0, 0) else (r, g, b, 255) for r, g, b in icon.getdata()])
    for size in SIZES:
        if size % icon.width or size % icon.height:
            continue
        folder = os.path.join(out, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        rgba.resize((size, size), Image.NEAREST).save(os.path.join(folder, "quelvane.png"), optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
