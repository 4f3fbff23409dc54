#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pixel-art helpers for the picture tools of Quelvane.

Every picture tool (tiles, sprites, creatures) imports this module, so its
API is kept stable. Import it with:

    sys.path.insert(0, "<repo>/tools/art/common"); import pixelart as px

Colours
    KEY                      (0, 0, 255), the transparent key of sheets.
    ICON_KEY                 (0, 0, 0), the key of the window icon.
    Palette(path=None)       the 32 colours of content/palette.txt.
      .rgb(c)                c is an index 0..31, a name ("ink"), a hex
                             string ("#222034"), an (r,g,b) tuple, or
                             "key"/"." for the key; returns (r, g, b).
      .names, .colours       lists in index order; .by_name dict.
      .allowed()             set of the 32 colours plus KEY.
    PALETTE                  a Palette read once from the repository.

Images (PIL "RGB" images, key-filled where empty)
    new(w, h, fill=KEY)      a blank image.
    parse_grid(rows, legend, pal=PALETTE)
                             rows: list of equal-length strings; legend:
                             dict char -> colour (anything .rgb takes).
                             "." and " " default to the key.
    read_sprites(path, pal=PALETTE) -> dict name -> image
                             Reads a text sprite file:
                                 # comment lines
                                 legend:            (shared legend block)
                                 o ink
                                 r 27
                                 sprite NAME        (then the rows, ended
                                 ..oo..             by a blank line or the
                                 .orro.             next "sprite"/"legend:")
                             A "legend:" block after a sprite applies to
                             the sprites that follow (merged over the old).
                             Comments start with "# " (hash, space); a
                             legend line is "<char> <colour>", so "# ink"
                             inside a legend block maps '#'.
    paste(dst, src, x, y, key=KEY)
                             copy src onto dst, skipping key pixels.
    flip_h(img), flip_v(img) mirrored copies.
    recolour(img, mapping)   mapping colour -> colour (any .rgb form).
    outline(img, colour, diagonal=False)
                             add a 1-pixel outline around non-key pixels
                             (inside the image bounds).
    shift(img, dx, dy)       moved copy, key-filled.
    is_blank(img, box=None)  True when the box holds only key colour.
    used_colours(img)        set of (r, g, b) in the image.

Files (byte-identical on every run)
    save_png(img, path)      RGB PNG, no metadata, compress_level 9.
    save_bmp(img, path)      24-bit Windows bitmap.

Review
    contact_sheet(entries, scale=2, columns_px=1200) -> image
        entries: list of (title, image, cells); cells a list of
        (name, x, y, w, h). Draws each image magnified with its cells
        outlined and named, one below the other, on a grey ground.
    save_contact_sheet(path, entries, scale=2, width_px=1400)
"""
import os
import re

from PIL import Image, ImageDraw, ImageFont

KEY = (0, 0, 255)
ICON_KEY = (0, 0, 0)

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
PALETTE_FILE = os.path.join(REPO, "content", "palette.txt")


class Palette:
    """The game's 32 named colours, read from palette.txt."""

    def __init__(self, path=None):
        self.path = path or PALETTE_FILE
        self.names = []
        self.colours = []
        with open(self.path, encoding="utf-8") as f:
            for line in f:
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                idx, name, hexv = line.split()
                if int(idx) != len(self.colours):
                    raise ValueError("palette indices must run 0..n in order")
                self.names.append(name)
                self.colours.append(tuple(int(hexv[i:i + 2], 16) for i in (0, 2, 4)))
        self.by_name = dict(zip(self.names, self.colours))

    def rgb(self, c):
        if isinstance(c, tuple):
            return c
        if isinstance(c, int):
            return self.colours[c]
        s = str(c).strip()
        if s in ("key", ".", "KEY"):
            return KEY
        if s.isdigit():
            return self.colours[int(s)]
        if s.startswith("#") and len(s) == 7:
            return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))
        return self.by_name[s]

    def allowed(self):
        return set(self.colours) | {KEY}


PALETTE = Palette()


def new(w, h, fill=KEY):
    return Image.new("RGB", (w, h), PALETTE.rgb(fill))


def parse_grid(rows, legend, pal=None):
    pal = pal or PALETTE
    rows = [r for r in rows]
    h = len(rows)
    w = max((len(r) for r in rows), default=0)
    img = new(w, h)
    lut = {".": KEY, " ": KEY}
    for ch, c in legend.items():
        lut[ch] = pal.rgb(c)
    pix = img.load()
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in lut:
                raise KeyError("character %r not in legend (row %d)" % (ch, y))
            pix[x, y] = lut[ch]
    return img


def read_sprites(path, pal=None):
    pal = pal or PALETTE
    sprites = {}
    legend = {}
    mode = None
    name = None
    rows = []

    def flush():
        nonlocal rows, name
        if name is not None:
            if not rows:
                raise ValueError("%s: sprite %s has no rows" % (path, name))
            sprites[name] = parse_grid(rows, legend, pal)
        name, rows = None, []

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip()
            if mode == "legend":
                parts = line.split()
                if len(parts) == 2 and len(parts[0]) == 1 and _is_colour(pal, parts[1]):
                    legend[parts[0]] = parts[1]
                    continue
            if line.startswith("# ") or line == "#" and mode != "rows" or line.startswith("#!"):
                continue
            if line == "legend:":
                flush()
                legend = dict(legend)
                mode = "legend"
                continue
            m = re.match(r"^sprite\s+(\S+)$", line)
            if m:
                flush()
                name = m.group(1)
                mode = "rows"
                continue
            if not line.strip():
                if mode == "rows":
                    flush()
                    mode = None
                continue
            if mode == "legend":
                raise ValueError("%s: bad legend line %r" % (path, line))
            elif mode == "rows":
                rows.append(line)
            else:
                raise ValueError("%s: stray line %r" % (path, line))
    flush()
    return sprites


def _is_colour(pal, c):
    try:
        pal.rgb(c)
        return True
    except (KeyError, ValueError, IndexError):
        return False


def paste(dst, src, x, y, key=KEY):
    sp = src.load()
    dp = dst.load()
    W, H = dst.size
    for j in range(src.size[1]):
        for i in range(src.size[0]):
            c = sp[i, j]
            if c != key and 0 <= x + i < W and 0 <= y + j < H:
                dp[x + i, y + j] = c


def flip_h(img):
    return img.transpose(Image.FLIP_LEFT_RIGHT)


def flip_v(img):
    return img.transpose(Image.FLIP_TOP_BOTTOM)


def recolour(img, mapping):
    m = {PALETTE.rgb(a): PALETTE.rgb(b) for a, b in mapping.items()}
    out = img.copy()
    p = out.load()
    for y in range(out.size[1]):
        for x in range(out.size[0]):
            c = p[x, y]
            if c in m:
                p[x, y] = m[c]
    return out


def outline(img, colour, diagonal=False):
    col = PALETTE.rgb(colour)
    out = img.copy()
    src = img.load()
    p = out.load()
    w, h = img.size
    nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    for y in range(h):
        for x in range(w):
            if src[x, y] != KEY:
                continue
            for dx, dy in nb:
                u, v = x + dx, y + dy
                if 0 <= u < w and 0 <= v < h and src[u, v] != KEY:
                    p[x, y] = col
                    break
    return out


def shift(img, dx, dy):
    out = new(*img.size)
    paste(out, img, dx, dy)
    return out


def is_blank(img, box=None, key=KEY):
    region = img.crop(box) if box else img
    cols = region.getcolors(1 << 20)
    return all(c == key for _, c in cols)


def used_colours(img):
    return {c for _, c in img.convert("RGB").getcolors(1 << 24)}


def save_png(img, path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    img.convert("RGB").save(path, format="PNG", optimize=False, compress_level=9)


def save_bmp(img, path):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    img.convert("RGB").save(path, format="BMP")


def _font():
    return ImageFont.load_default()


def contact_sheet(entries, scale=2, width_px=1400):
    """One tall review picture: each entry magnified, cells boxed and named."""
    font = _font()
    blocks = []
    for title, img, cells in entries:
        s = scale
        w, h = img.size
        while w * s > width_px and s > 1:
            s -= 1
        big = img.resize((w * s, h * s), Image.NEAREST)
        blk = Image.new("RGB", (max(big.size[0], 400) + 8, big.size[1] + 24), (60, 60, 64))
        d = ImageDraw.Draw(blk)
        d.text((4, 4), "%s  (%dx%d)" % (title, w, h), fill=(255, 255, 255), font=font)
        blk.paste(big, (4, 20))
        for name, x, y, cw, ch in cells:
            x0, y0 = 4 + x * s, 20 + y * s
            d.rectangle([x0, y0, x0 + cw * s - 1, y0 + ch * s - 1], outline=(255, 0, 255))
            d.text((x0 + 1, y0 + 1), str(name), fill=(255, 255, 0), font=font)
        blocks.append(blk)
    W = max((b.size[0] for b in blocks), default=100)
    H = sum(b.size[1] + 4 for b in blocks) or 10
    sheet = Image.new("RGB", (W, H), (40, 40, 44))
    y = 0
    for b in blocks:
        sheet.paste(b, (0, y))
        y += b.size[1] + 4
    return sheet


def save_contact_sheet(path, entries, scale=2, width_px=1400):
    save_png(contact_sheet(entries, scale, width_px), path)
