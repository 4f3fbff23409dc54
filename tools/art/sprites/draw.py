#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small drawing primitives over PIL RGB images, in palette colours."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
import pixelart as px  # noqa: E402

REPO = px.REPO
SRC = os.path.join(REPO, "content", "images", "sprites")
KEY = px.KEY


def C(c):
    return px.PALETTE.rgb(c)


def put(img, x, y, c):
    if 0 <= x < img.size[0] and 0 <= y < img.size[1]:
        img.putpixel((x, y), C(c))


def rect(img, x, y, w, h, c):
    col = C(c)
    for j in range(max(0, y), min(img.size[1], y + h)):
        for i in range(max(0, x), min(img.size[0], x + w)):
            img.putpixel((i, j), col)


def box(img, x, y, w, h, c):
    hline(img, x, y, w, c)
    hline(img, x, y + h - 1, w, c)
    vline(img, x, y, h, c)
    vline(img, x + w - 1, y, h, c)


def hline(img, x, y, w, c):
    for i in range(w):
        put(img, x + i, y, c)


def vline(img, x, y, h, c):
    for j in range(h):
        put(img, x, y + j, c)


def line(img, x0, y0, x1, y1, c):
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        put(img, x0, y0, c)
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def ellipse(img, cx, cy, rx, ry, c):
    """Filled ellipse centred on (cx, cy) (may be half-integers)."""
    for j in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for i in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if rx > 0 and ry > 0 and ((i + 0.5 - cx) / rx) ** 2 + ((j + 0.5 - cy) / ry) ** 2 <= 1.0:
                put(img, i, j, c)


def disc(img, cx, cy, r, c):
    ellipse(img, cx, cy, r, r, c)


def fill_where(img, box_, src, dst):
    """Recolour src to dst inside box (x, y, w, h)."""
    x, y, w, h = box_
    s, d = C(src), C(dst)
    for j in range(y, y + h):
        for i in range(x, x + w):
            if img.getpixel((i, j)) == s:
                img.putpixel((i, j), d)


def replace_key(img, c):
    """Every key pixel becomes colour c (for sheets read without a key)."""
    out = img.copy()
    col = C(c)
    p = out.load()
    for y in range(out.size[1]):
        for x in range(out.size[0]):
            if p[x, y] == KEY:
                p[x, y] = col
    return out


def crop(img, x, y, w, h):
    return img.crop((x, y, x + w, y + h))


def stamp(dst, src, x, y):
    px.paste(dst, src, x, y)


def sprites(name):
    return px.read_sprites(os.path.join(SRC, name))


_font = None


def font():
    """The game font as glyph images, already outlined (body + ink border)."""
    global _font
    if _font is None:
        raw = sprites("font.txt")
        _font = {}
        for ch, g in raw.items():
            big = px.new(g.size[0] + 2, g.size[1] + 2)
            px.paste(big, g, 1, 1)
            _font[ch] = px.outline(big, "ink", diagonal=True)
    return _font


def text(img, x, y, s, body=None, edge=None, advance=6):
    """Write s with the game font; (x, y) is the top-left of the first glyph's
    outline. Optional body/edge recolour the letters."""
    f = font()
    for ch in s:
        if ch in f:
            g = f[ch]
            if body or edge:
                m = {}
                if body:
                    m["white"] = body
                if edge:
                    m["ink"] = edge
                g = px.recolour(g, m)
            px.paste(img, g, x, y)
        x += advance
    return x


def text_width(s, advance=6):
    return advance * len(s)


def outlined(img, colour="ink", diagonal=False):
    return px.outline(img, colour, diagonal)
