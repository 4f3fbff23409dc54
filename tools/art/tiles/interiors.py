#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The furnishings of the houses, by region: the timber houses of the
village, the adobe houses of the desert and the stone halls of the spirits'
village. Each region has its own floor and walls, and every piece of
furniture is drawn on the floor (or the wall face) of the region it stands
in, so no piece carries a square of another floor into a room.

Pieces bigger than a tile are drawn whole on a canvas of their size and cut
into tiles named <piece>_<column><row> (columns and rows from 0)."""
import numpy as np

from core import C, KEY, N, FLOOR, SOLID, tile, rng, rect, put, hline, vline, speckle, overlay, \
    outline_mask
from paint import bricks, blob, ellipse_mask


# --------------------------------------------------------------------------
# canvases


def canvas(bg, w, h):
    """A w x h tile canvas filled with the background tile repeated."""
    return np.tile(bg, (h, w)).astype(np.int16)


def cut(big, i, j):
    return big[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()


def ell(w, h, cx, cy, rx, ry):
    yy, xx = np.mgrid[0:h, 0:w]
    return ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0


def outline(m):
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return o & ~m


def shadow_right(t, m, colour):
    """The shadow a piece casts on the floor to its lower right."""
    sh = np.zeros_like(m)
    sh[2:, 1:] = m[:-2, :-1]
    t[sh & ~m] = colour


# --------------------------------------------------------------------------
# regional floors and walls


class Region:
    def __init__(self, name, floor, floor_b, face, top, shade, wood, cloth, metal, rug=None):
        self.name = name
        self.floor, self.floor_b, self.face, self.top = floor, floor_b, face, top
        self.shade = shade          # shadow colour on this floor
        self.wood = wood            # (dark, mid, light) of its furniture
        self.cloth = cloth          # (dark, mid, light) of its beds and rugs
        self.metal = metal
        self.rug = rug or cloth     # (dark, mid, light) of its rugs


def adobe_floor(seed="af"):
    """Fired clay tiles a tile square, worn smooth, with a thin joint."""
    t = tile(C.leather)
    r = rng("adobe-floor", seed)
    speckle(t, r, [C.bronze, C.sand], 9, avoid_edge=1)
    hline(t, 0, 15, 15, C.bark)
    vline(t, 15, 0, 15, C.bark)
    hline(t, 0, 14, 0, C.sand)
    vline(t, 0, 0, 14, C.sand)
    if "b" in seed:
        for k in range(3):
            put(t, 5 + k, 9 - k, C.bark)      # a crack across the tile
    return t


def adobe_top(seed="at"):
    """The rounded top of a thick mud wall."""
    t = tile(C.sand)
    r = rng("adobe-top", seed)
    speckle(t, r, [C.skin, C.bronze], 14)
    for y in (0, 8):
        for x in range(0, N, 5):
            put(t, (x + y) % N, y + 3, C.bronze)
    return t


def adobe_face(seed="afc"):
    """A mud-plastered wall with a low band of ochre paint."""
    t = tile(C.skin)
    r = rng("adobe-face", seed)
    speckle(t, r, [C.sand], 12)
    hline(t, 0, 15, 0, C.white)
    hline(t, 0, 15, 1, C.sand)
    rect(t, 0, 9, 15, 13, C.sand)
    hline(t, 0, 15, 9, C.ember)
    for x in range(1, N, 4):
        put(t, x, 11, C.ember)
        put(t, x + 1, 11, C.blood)
    hline(t, 0, 15, 14, C.bronze)
    hline(t, 0, 15, 15, C.bark)
    if "b" in seed:
        # a crack in the plaster
        for k, (x, y) in enumerate(((5, 3), (6, 4), (6, 5), (7, 6), (7, 7))):
            put(t, x, y, C.bronze)
    return t


def spirit_floor(seed="sf"):
    """Long flagstones of dark slate; now and then a pale star in a joint."""
    t = bricks((C.ink, C.indigo, C.violet), "spirit" + seed, bw=16, bh=8, offset=8)
    if "b" in seed:
        put(t, 8, 8, C.orchid)
        put(t, 7, 8, C.violet)
        put(t, 9, 8, C.violet)
    return t


def spirit_top(seed="st"):
    t = bricks((C.ink, C.plum, C.violet), "spirit-top" + seed, bw=16, bh=8, offset=8)
    return t


def spirit_face(seed="sfc"):
    """Hewn dark stone with a band of pale runes."""
    t = bricks((C.ink, C.indigo, C.violet), "spirit-face" + seed, bw=8, bh=4, offset=4)
    rect(t, 0, 6, 15, 9, C.plum)
    hline(t, 0, 15, 6, C.violet)
    for x in range(1, N, 4):
        put(t, x, 7, C.orchid)
        put(t, x + 1, 8, C.orchid)
        put(t, x + 2, 7, C.frost if "b" in seed else C.orchid)
    hline(t, 0, 15, 0, C.violet)
    hline(t, 0, 15, 1, C.ink)
    hline(t, 0, 15, 15, C.ink)
    return t


def inner_column(top, face, side):
    """Column 1 (west) or 18 (east): the wall's top with a sliver of face."""
    t = top.copy()
    if side == "w":
        t[:, 12:16] = face[:, 0:4]
        vline(t, 12, 0, 15, C.ink)
    else:
        t[:, 0:4] = face[:, 12:16]
        vline(t, 3, 0, 15, C.ink)
    return t


def lip(top, face):
    t = top.copy()
    t[0:2, :] = face[0:2, :]
    return t


def shadow_n(floor, colour):
    t = floor.copy()
    t[0:2, :] = colour
    t[2, ::2] = colour
    return t


# --------------------------------------------------------------------------
# furniture drawn on any region


def bed(rg, w=2):
    """A bed seen from above, its headboard against the wall: two tiles
    long; w tiles wide."""
    W, H = w * N, 2 * N
    big = canvas(rg.floor, w, 2)
    d, m, l = rg.wood
    cd, cm, cl = rg.cloth
    frame = np.zeros((H, W), bool)
    frame[1:H - 1, 1:W - 1] = True
    shadow_right(big, frame, rg.shade)
    rect(big, 1, 1, W - 2, H - 2, m)
    rect(big, 1, 1, W - 2, 6, d)                      # headboard
    hline(big, 2, W - 3, 2, l)
    for x in range(4, W - 4, 5):
        put(big, x, 4, l)
    # pillows
    for k in range(w):
        x0 = 3 + k * N
        rect(big, x0, 7, x0 + 9, 11, C.white)
        hline(big, x0, x0 + 9, 11, C.frost)
        put(big, x0, 7, C.frost)
    # the quilt, folded back at the top
    rect(big, 2, 12, W - 3, H - 4, cm)
    hline(big, 2, W - 3, 12, cl)
    hline(big, 2, W - 3, 13, C.white)
    for y in range(16, H - 4, 5):
        for x in range(3, W - 3, 5):
            put(big, x, y, cl)
            put(big, x + 1, y + 1, cd)
    vline(big, W - 3, 12, H - 4, cd)
    hline(big, 1, W - 2, H - 3, d)
    hline(big, 1, W - 2, H - 2, C.ink)
    return big


def table_big(rg, w, h, cloth=None, things=()):
    """A table w x h tiles seen from above, legs showing at the front."""
    W, H = w * N, h * N
    big = canvas(rg.floor, w, h)
    d, m, l = rg.wood
    top = np.zeros((H, W), bool)
    top[2:H - 4, 1:W - 1] = True
    shadow_right(big, top, rg.shade)
    big[top] = m
    hline(big, 1, W - 2, 2, l)
    for y in range(5, H - 5, 4):
        hline(big, 2, W - 3, y, d if y % 8 == 1 else m)
    rect(big, 1, H - 5, W - 2, H - 4, d)
    for x in (2, W - 4):
        rect(big, x, H - 3, x + 1, H - 1, d)
    if cloth is not None:
        cd, cm, cl = cloth
        rect(big, 4, 4, W - 5, H - 7, cm)
        hline(big, 4, W - 5, 4, cl)
        for x in range(5, W - 5, 3):
            put(big, x, H - 7, cd)
    for (kind, x, y) in things:
        thing(big, kind, x, y)
    return big


def thing(t, kind, x, y):
    """Small things laid on a table or a shelf, top-left at (x, y)."""
    if kind == "mug":
        rect(t, x, y, x + 2, y + 3, C.sand)
        vline(t, x + 3, y + 1, y + 2, C.sand)
        hline(t, x, x + 2, y, C.white)
        put(t, x + 1, y + 1, C.bronze)
    elif kind == "plate":
        m = ell(t.shape[1], t.shape[0], x + 2.5, y + 2, 3, 2.2)
        t[m] = C.frost
        put(t, x + 2, y + 2, C.ember)
        put(t, x + 3, y + 1, C.sun)
    elif kind == "candle":
        rect(t, x, y + 2, x + 1, y + 5, C.white)
        put(t, x, y, C.sun)
        put(t, x, y + 1, C.ember)
        hline(t, x - 1, x + 2, y + 6, C.bronze)
    elif kind == "book":
        rect(t, x, y, x + 4, y + 3, C.blood)
        hline(t, x, x + 4, y + 3, C.white)
        vline(t, x + 2, y, y + 2, C.plum)
    elif kind == "scroll":
        rect(t, x, y, x + 5, y + 2, C.skin)
        vline(t, x, y, y + 2, C.sand)
        vline(t, x + 5, y, y + 2, C.sand)
        hline(t, x + 1, x + 4, y + 1, C.bronze)
    elif kind == "bottle_r":
        _bottle(t, x, y, C.blood, C.rose)
    elif kind == "bottle_g":
        _bottle(t, x, y, C.moss, C.lime)
    elif kind == "bottle_b":
        _bottle(t, x, y, C.indigo, C.sky)
    elif kind == "bread":
        m = ell(t.shape[1], t.shape[0], x + 2.5, y + 1.5, 3, 2)
        t[m] = C.ember
        put(t, x + 1, y + 1, C.sun)
        put(t, x + 3, y + 1, C.sun)
    elif kind == "hammer":
        rect(t, x, y, x + 3, y + 1, C.iron)
        vline(t, x + 1, y + 2, y + 5, C.leather)
    elif kind == "tongs":
        for k in range(5):
            put(t, x + k, y + k // 2, C.iron)
            put(t, x + k, y + 3 - k // 2, C.iron)


def _bottle(t, x, y, dark, light):
    rect(t, x, y + 2, x + 2, y + 5, light)
    vline(t, x + 2, y + 3, y + 5, dark)
    put(t, x + 1, y + 1, C.frost)
    put(t, x + 1, y, C.bark)
    put(t, x, y + 3, C.white)


def shelf(rg, goods, seed="sh"):
    """A tall shelf against the north wall (drawn on the face, row 1)."""
    t = rg.face.copy()
    d, m, l = rg.wood
    rect(t, 1, 0, 14, 15, d)
    vline(t, 1, 0, 15, m)
    vline(t, 14, 0, 15, C.ink)
    for y in (5, 10, 15):
        hline(t, 2, 13, y, m)
        hline(t, 2, 13, y - 1, C.ink)
    r = rng("shelf", rg.name, seed)
    rows = (0, 5, 10)
    for row in rows:
        x = 2 + r.randrange(2)
        while x < 12:
            kind = goods[r.randrange(len(goods))]
            _good(t, kind, x, row + 1)
            x += 3 + r.randrange(2)
    return t


def _good(t, kind, x, y):
    if kind in ("r", "g", "b", "v"):
        dark, light = {"r": (C.blood, C.rose), "g": (C.moss, C.lime), "b": (C.indigo, C.sky),
                       "v": (C.plum, C.orchid)}[kind]
        rect(t, x, y + 1, x + 1, y + 3, light)
        put(t, x + 1, y + 3, dark)
        put(t, x, y, C.frost)
    elif kind == "book":
        for k, c in enumerate((C.blood, C.sea, C.moss)):
            vline(t, x + k, y, y + 3, c)
    elif kind == "jar":
        rect(t, x, y + 1, x + 2, y + 3, C.sand)
        hline(t, x, x + 2, y, C.leather)
        put(t, x, y + 2, C.skin)
    elif kind == "cloth":
        rect(t, x, y + 1, x + 2, y + 3, C.azure)
        hline(t, x, x + 2, y + 1, C.sky)
    elif kind == "bread":
        rect(t, x, y + 2, x + 2, y + 3, C.ember)
        put(t, x + 1, y + 2, C.sun)
    elif kind == "skull":
        rect(t, x, y + 1, x + 2, y + 3, C.white)
        put(t, x, y + 2, C.ink)
        put(t, x + 2, y + 2, C.ink)
    elif kind == "crystal":
        vline(t, x + 1, y, y + 3, C.aqua)
        put(t, x, y + 2, C.frost)
        put(t, x + 2, y + 3, C.sky)


def barrel(rg, seed="b"):
    t = rg.floor.copy()
    m = ellipse_mask(8, 8, 6.5, 7)
    shadow_right(t, m, rg.shade)
    t[m] = C.leather
    yy = np.mgrid[0:N, 0:N][0]
    t[m & ((yy == 3) | (yy == 12))] = C.iron
    top = ellipse_mask(8, 6, 4.5, 3.5)
    t[top] = C.sand
    t[top & ~ellipse_mask(8, 6, 3.5, 2.5)] = C.bronze
    put(t, 6, 5, C.skin)
    t[outline(m)] = C.plum
    return t


def crate(rg):
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[1:14, 1:14] = True
    shadow_right(t, m, rg.shade)
    rect(t, 1, 1, 13, 13, C.leather)
    rect(t, 1, 1, 13, 2, C.sand)
    rect(t, 1, 12, 13, 13, C.bark)
    for k in range(2, 12):
        put(t, k, k, C.bark)
    vline(t, 1, 1, 13, C.sand)
    vline(t, 13, 1, 13, C.bark)
    return t


def stool(rg):
    t = rg.floor.copy()
    d, m, l = rg.wood
    top = ellipse_mask(8, 7, 4.5, 3.5)
    shadow_right(t, top, rg.shade)
    t[top] = m
    put(t, 6, 5, l)
    put(t, 7, 5, l)
    vline(t, 5, 10, 13, d)
    vline(t, 10, 10, 13, d)
    t[outline(top)] = d
    return t


def chair(rg):
    t = rg.floor.copy()
    d, m, l = rg.wood
    rect(t, 4, 2, 11, 5, d)
    hline(t, 4, 11, 2, m)
    rect(t, 4, 6, 11, 11, m)
    hline(t, 4, 11, 6, l)
    rect(t, 4, 12, 5, 14, d)
    rect(t, 10, 12, 11, 14, d)
    return t


def rug(rg, w, h, pattern="diamond"):
    """A rug w x h tiles, whole on one canvas (passable)."""
    W, H = w * N, h * N
    big = canvas(rg.floor, w, h)
    cd, cm, cl = rg.rug
    rect(big, 1, 1, W - 2, H - 2, cm)
    for x in range(1, W - 1):
        put(big, x, 1, cl)
        put(big, x, H - 2, cl)
    for y in range(1, H - 1):
        put(big, 1, y, cl)
        put(big, W - 2, y, cl)
    rect(big, 3, 3, W - 4, H - 4, cd)
    rect(big, 4, 4, W - 5, H - 5, cm)
    cx, cy = W / 2.0, H / 2.0
    yy, xx = np.mgrid[0:H, 0:W]
    if pattern == "diamond":
        dm = (np.abs(xx + 0.5 - cx) / (W / 2.0 - 5) + np.abs(yy + 0.5 - cy) / (H / 2.0 - 5)) <= 0.7
        big[dm] = cl
        dm2 = (np.abs(xx + 0.5 - cx) / (W / 2.0 - 5) + np.abs(yy + 0.5 - cy) / (H / 2.0 - 5)) <= 0.4
        big[dm2] = cd
    elif pattern == "stripes":
        for x in range(6, W - 6, 4):
            big[4:H - 4, x] = cl
    elif pattern == "ring":
        r = min(W, H) / 2.0 - 5
        d = np.hypot(xx + 0.5 - cx, yy + 0.5 - cy)
        big[(d < r) & (d > r - 2)] = cl
        big[d < r / 3] = C.frost
    for x in range(2, W - 2, 2):        # fringe
        put(big, x, 0, cl)
        put(big, x, H - 1, cl)
    return big


def plant(rg, colours=(C.slate, C.moss, C.grass, C.lime)):
    t = rg.floor.copy()
    pot = np.zeros((N, N), bool)
    pot[10:15, 5:11] = True
    shadow_right(t, pot, rg.shade)
    rect(t, 5, 10, 10, 14, C.blood)
    hline(t, 5, 10, 10, C.rose)
    hline(t, 6, 9, 15, C.plum)
    t = overlay(t, blob(colours, "plant" + rg.name, cx=8, cy=6, rx=5.5, ry=5, outline_c=colours[0]))
    return t


def jar(rg, seed="j"):
    """A big clay water jar."""
    t = rg.floor.copy()
    m = ellipse_mask(8, 9, 5.5, 6)
    shadow_right(t, m, rg.shade)
    t[m] = C.leather
    t[m & ellipse_mask(6, 7, 2.5, 3)] = C.sand
    t[ellipse_mask(8, 3.5, 3, 1.5)] = C.bark
    t[ellipse_mask(8, 3.5, 2, 1)] = C.ink
    t[outline(m)] = C.bark
    return t


def cauldron(rg, brew):
    t = rg.floor.copy()
    m = ellipse_mask(8, 9, 6.5, 5.5)
    shadow_right(t, m, rg.shade)
    t[m] = C.slate
    t[ellipse_mask(8, 7, 5, 3)] = C.ink
    t[ellipse_mask(8, 7, 4, 2.2)] = brew[0]
    put(t, 6, 6, brew[1])
    put(t, 10, 7, brew[1])
    put(t, 8, 3, brew[1])
    put(t, 9, 1, brew[1])
    t[outline(m)] = C.ink
    rect(t, 3, 14, 4, 15, C.ink)
    rect(t, 11, 14, 12, 15, C.ink)
    return t


def counter(rg, part, top=None, vertical=False):
    """A counter one tile deep: left end, middle or right end."""
    t = rg.floor.copy()
    d, m, l = top or rg.wood
    x0 = 1 if part == "l" else 0
    x1 = 14 if part == "r" else 15
    body = np.zeros((N, N), bool)
    body[2:15, x0:x1 + 1] = True
    shadow_right(t, body, rg.shade)
    rect(t, x0, 2, x1, 8, l)
    hline(t, x0, x1, 2, C.white if l in (C.skin, C.sand, C.frost) else l)
    hline(t, x0, x1, 8, m)
    rect(t, x0, 9, x1, 14, d)
    for x in range(x0 + 2, x1, 5):
        vline(t, x, 10, 13, m)
    hline(t, x0, x1, 15, C.ink)
    if part == "l":
        vline(t, x0, 2, 14, C.ink)
    if part == "r":
        vline(t, x1, 2, 14, C.ink)
    return t


def counter_side(rg, part, top=None):
    """A counter running north-south (seen from above): top, middle or end."""
    t = rg.floor.copy()
    d, m, l = top or rg.wood
    body = np.zeros((N, N), bool)
    body[(1 if part == "t" else 0):(13 if part == "b" else 16), 3:13] = True
    shadow_right(t, body, rg.shade)
    y0 = 1 if part == "t" else 0
    y1 = 12 if part == "b" else 15
    rect(t, 3, y0, 12, y1, l)
    vline(t, 11, y0, y1, m)
    vline(t, 12, y0, y1, d)
    vline(t, 3, y0, y1, C.ink)
    if part == "t":
        hline(t, 3, 12, y0, C.ink)
    if part == "b":
        rect(t, 3, y1 - 2, 12, y1, d)
        hline(t, 3, 12, y1 + 1, C.ink)
    return t


def pillar(rg):
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[0:15, 3:13] = True
    shadow_right(t, m, rg.shade)
    top = rg.top
    rect(t, 3, 0, 12, 14, C.ink)
    t[1:13, 4:12] = rg.face[2:14, 4:12]
    vline(t, 4, 1, 12, C.white if rg.name == "adobe" else C.orchid)
    rect(t, 3, 12, 12, 14, C.ink)
    hline(t, 3, 12, 13, top[0, 0])
    return t


def window(rg, sky=C.sky):
    t = rg.face.copy()
    d, m, l = rg.wood
    rect(t, 3, 1, 12, 9, d)
    rect(t, 4, 2, 11, 8, sky)
    rect(t, 4, 2, 5, 3, C.frost)
    vline(t, 7, 2, 8, d)
    vline(t, 8, 2, 8, d)
    hline(t, 2, 13, 10, m)
    return t


def fireplace(rg, w=2):
    """A hearth built into the north face (row 1)."""
    W = w * N
    big = canvas(rg.face, w, 1)
    rect(big, 1, 0, W - 2, 15, C.iron)
    hline(big, 1, W - 2, 0, C.mist)
    hline(big, 0, W - 1, 2, C.stone)
    for x in range(2, W - 2, 5):
        put(big, x, 6, C.stone)
        put(big, x + 2, 10, C.ash)
    rect(big, 5, 5, W - 6, 15, C.ink)
    rect(big, 7, 10, W - 8, 14, C.ember)
    for x in range(8, W - 8, 3):
        vline(big, x, 8, 11, C.sun)
    hline(big, 6, W - 7, 15, C.bark)
    return big


# --------------------------------------------------------------------------
# pieces of a trade


def forge(rg):
    """The smith's forge: a stone hearth two tiles wide built into the north
    wall (row 1), its glowing bed on the floor before it (row 2)."""
    big = np.vstack([np.tile(rg.face, (1, 2)), np.tile(rg.floor, (1, 2))]).astype(np.int16)
    W, H = 2 * N, 2 * N
    body = np.zeros((H, W), bool)
    body[0:29, 1:31] = True
    shadow_right(big, body, rg.shade)
    rect(big, 1, 0, 30, 28, C.ash)
    for y in range(2, 28, 4):
        for x in range((y // 4) % 2 * 4 + 2, 30, 8):
            hline(big, x, x + 5, y, C.iron)
            put(big, x + 6, y + 1, C.slate)
    rect(big, 6, 0, 25, 6, C.slate)            # the hood
    hline(big, 6, 25, 6, C.iron)
    rect(big, 4, 12, 27, 26, C.ink)            # the fire bed
    rect(big, 6, 14, 25, 24, C.blood)
    rect(big, 8, 16, 23, 22, C.ember)
    for x in range(9, 23, 3):
        vline(big, x, 17, 20, C.sun)
        put(big, x + 1, 15, C.sun)
    hline(big, 1, 30, 28, C.ink)
    return big


def anvil(rg):
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[4:15, 2:14] = True
    shadow_right(t, m, rg.shade)
    rect(t, 1, 4, 14, 7, C.iron)            # the face
    hline(t, 1, 14, 4, C.mist)
    rect(t, 0, 5, 1, 6, C.iron)             # the horn
    rect(t, 5, 8, 10, 11, C.slate)          # the waist
    rect(t, 3, 12, 12, 14, C.bark)          # the block
    hline(t, 3, 12, 12, C.leather)
    put(t, 4, 5, C.white)
    return t


def rack(rg):
    """Swords and a spear on a rack against the north wall."""
    t = rg.face.copy()
    d, m, l = rg.wood
    hline(t, 1, 14, 3, d)
    hline(t, 1, 14, 12, d)
    for x, c in ((3, C.mist), (7, C.frost), (11, C.mist)):
        vline(t, x, 1, 12, c)
        hline(t, x - 1, x + 1, 10, C.bronze)
        vline(t, x, 11, 13, C.leather)
    return t


def trough(rg):
    """A stone trough of quenching water."""
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[3:14, 1:15] = True
    shadow_right(t, m, rg.shade)
    rect(t, 1, 3, 14, 13, C.stone)
    rect(t, 3, 5, 12, 10, C.sea)
    hline(t, 4, 8, 6, C.sky)
    hline(t, 1, 14, 3, C.mist)
    rect(t, 1, 11, 14, 13, C.iron)
    return t


def cage(rg, part, beast):
    """A cage two tiles wide with a small creature inside."""
    big = canvas(rg.floor, 2, 1)
    W = 2 * N
    m = np.zeros((N, W), bool)
    m[1:15, 1:31] = True
    shadow_right(big, m, rg.shade)
    rect(big, 1, 1, 30, 14, C.slate)
    rect(big, 1, 12, 30, 14, C.bark)
    hline(big, 1, 30, 12, C.leather)
    b = ell(W, N, 16, 8, 4.5, 3.5)
    big[b] = beast[0]
    big[ell(W, N, 15, 7, 2, 1.5)] = beast[1]
    put(big, 13, 7, C.white)
    put(big, 18, 7, C.white)
    put(big, 13, 8, C.ink)
    put(big, 18, 8, C.ink)
    for x in range(2, W - 1, 3):
        vline(big, x, 1, 11, C.iron)
    hline(big, 1, 30, 1, C.mist)
    return cut(big, part, 0)


def desk(rg, part):
    """A writing desk two tiles wide heaped with papers and a lamp."""
    big = table_big(rg, 2, 1, things=(("book", 3, 4), ("scroll", 10, 5), ("scroll", 17, 3), ("candle", 25, 2)))
    return cut(big, part, 0)


def throne(rg, part):
    """The chief's high seat, two tiles tall, against the north wall."""
    big = np.vstack([rg.face, rg.floor]).astype(np.int16)
    d, m, l = rg.wood
    cd, cm, cl = rg.cloth
    m_ = np.zeros((2 * N, N), bool)
    m_[1:30, 2:14] = True
    shadow_right(big, m_, rg.shade)
    rect(big, 2, 1, 13, 29, d)
    rect(big, 4, 3, 11, 17, cm)
    hline(big, 4, 11, 3, cl)
    put(big, 7, 1, C.sun)
    put(big, 8, 1, C.sun)
    rect(big, 3, 18, 12, 24, m)
    hline(big, 3, 12, 18, l)
    rect(big, 2, 25, 3, 29, d)
    rect(big, 12, 25, 13, 29, d)
    return big[part * N:(part + 1) * N].copy()


def banner(rg, colours):
    t = rg.face.copy()
    d, m, l = colours
    hline(t, 3, 12, 1, C.bronze)
    rect(t, 4, 2, 11, 11, m)
    vline(t, 4, 2, 11, l)
    for k in range(4):
        put(t, 4 + k, 12 + k // 2, m)
        put(t, 11 - k, 12 + k // 2, m)
    put(t, 7, 6, C.sun)
    put(t, 8, 6, C.sun)
    put(t, 7, 7, C.sun)
    put(t, 8, 5, C.sun)
    return t


def altar(rg):
    """A low stone altar with spirit lights on it."""
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[4:15, 1:15] = True
    shadow_right(t, m, rg.shade)
    rect(t, 1, 4, 14, 14, C.stone)
    rect(t, 1, 4, 14, 8, C.mist)
    hline(t, 1, 14, 4, C.white)
    rect(t, 1, 12, 14, 14, C.ash)
    for x in (4, 11):
        put(t, x, 2, C.aqua)
        put(t, x, 3, C.frost)
        put(t, x, 5, C.white)
    put(t, 7, 6, C.orchid)
    put(t, 8, 6, C.orchid)
    return t


def lantern_post(rg):
    t = rg.floor.copy()
    m = np.zeros((N, N), bool)
    m[1:15, 5:11] = True
    shadow_right(t, m, rg.shade)
    vline(t, 7, 6, 14, C.ink)
    vline(t, 8, 6, 14, C.slate)
    rect(t, 5, 1, 10, 6, C.ink)
    rect(t, 6, 2, 9, 5, C.aqua)
    put(t, 7, 3, C.white)
    hline(t, 5, 10, 14, C.ink)
    return t


def bench(rg, part):
    """A long bench two tiles wide."""
    big = canvas(rg.floor, 2, 1)
    d, m, l = rg.wood
    W = 2 * N
    body = np.zeros((N, W), bool)
    body[5:13, 1:31] = True
    shadow_right(big, body, rg.shade)
    rect(big, 1, 5, 30, 9, m)
    hline(big, 1, 30, 5, l)
    hline(big, 1, 30, 10, d)
    for x in (2, 14, 28):
        rect(big, x, 11, x + 1, 13, d)
    return cut(big, part, 0)


def kegs(rg):
    """Two kegs lying on a rack, their round ends toward the room."""
    t = rg.floor.copy()
    d, m, l = rg.wood
    m_ = np.zeros((N, N), bool)
    m_[2:15, 0:16] = True
    shadow_right(t, m_, rg.shade)
    rect(t, 0, 12, 15, 14, d)                 # the rack
    hline(t, 0, 15, 12, m)
    for cx in (4, 11.5):
        e = ellipse_mask(cx, 7.5, 4, 4.5)
        t[e] = C.leather
        t[e & ~ellipse_mask(cx, 7.5, 3, 3.5)] = C.iron
        t[ellipse_mask(cx - 1, 6.5, 1.5, 1.5) & e] = C.sand
        put(t, int(cx), 8, C.ink)              # the tap
    return t


def sacks(rg):
    t = rg.floor.copy()
    for (cx, cy, c) in ((5, 10, C.skin), (11, 9, C.sand), (8, 5, C.skin)):
        e = ellipse_mask(cx, cy, 4, 3.5)
        shadow_right(t, e, rg.shade)
        t[e] = c
        t[outline(e) & ~ellipse_mask(cx, cy + 6, 4, 3.5)] = C.bronze
        put(t, cx, cy - 3, C.bark)
    return t


def clock(rg):
    """A tall clock against the north wall."""
    t = rg.face.copy()
    d, m, l = rg.wood
    rect(t, 4, 0, 11, 15, d)
    rect(t, 5, 1, 10, 6, C.frost)
    put(t, 7, 3, C.ink)
    put(t, 8, 2, C.ink)
    put(t, 7, 4, C.ink)
    rect(t, 6, 8, 9, 14, m)
    vline(t, 7, 8, 12, C.bronze)
    put(t, 7, 13, C.sun)
    return t


# --------------------------------------------------------------------------
# registering


def regions(th):
    """The three regions' floors, walls and colours."""
    from rooms import floor_tex, face_tex, wall_tex
    village = Region("village", floor_tex(th), floor_tex(th, "fb2"), face_tex(th), wall_tex(th), C.bark,
                     (C.bark, C.leather, C.sand), (C.indigo, C.azure, C.sky), C.iron,
                     rug=(C.plum, C.blood, C.rose))
    adobe = Region("adobe", adobe_floor(), adobe_floor("b"), adobe_face(), adobe_top(), C.bark,
                   (C.bark, C.leather, C.sand), (C.blood, C.ember, C.sun), C.iron)
    spirit = Region("spirit", spirit_floor(), spirit_floor("b"), spirit_face(), spirit_top(), C.ink,
                    (C.ink, C.plum, C.violet), (C.indigo, C.sea, C.aqua), C.stone)
    return {"village": village, "adobe": adobe, "spirit": spirit}


def add_interiors(A, add, th):
    """Adds every regional piece after the older interior tiles: the
    village's in the interiors' own range, the desert's and the spirits'
    in free ranges of their own."""
    from core import Allocator
    village_add = add
    ranges = {"adobe_": Allocator(A.reg, 2626, 2680, "interior"), "spirit_": Allocator(A.reg, 2696, 2760, "interior")}

    def add(name, role, passv, draw, note=""):
        for prefix, al in ranges.items():
            if name.startswith(prefix):
                al.add("interior_" + name, role, passv, draw, note=note)
                return
        village_add(name, role, passv, draw, note)
    R = regions(th)
    v, a, s = R["village"], R["adobe"], R["spirit"]

    def big_piece(prefix, big, role="wall", passv=SOLID):
        h, w = big.shape[0] // N, big.shape[1] // N
        for j in range(h):
            for i in range(w):
                add("%s_%d%d" % (prefix, i, j), role, passv, (lambda big=big, i=i, j=j: cut(big, i, j)))

    # the home and the village houses: a broad bed, a hearth, a clock
    big_piece("bed_big", bed(v))
    big_piece("hearth", fireplace(v))
    add("clock", "wall", SOLID, lambda: clock(v))
    add("face_top", "wall", SOLID, lambda: _face_top(v, th), "row 0 of the home: the upper wall under the beams")
    add("stool", "wall", SOLID, lambda: stool(v))
    add("crate", "wall", SOLID, lambda: crate(v))
    add("kegs", "wall", SOLID, lambda: kegs(v))
    add("sacks", "wall", SOLID, lambda: sacks(v))
    add("shelf_goods", "wall", SOLID, lambda: shelf(v, ("jar", "bread", "cloth", "jar")))
    add("shelf_goods_b", "wall", SOLID, lambda: shelf(v, ("cloth", "jar", "book"), "b"))
    add("shelf_red", "wall", SOLID, lambda: shelf(v, ("r", "r", "jar")))
    add("shelf_red_b", "wall", SOLID, lambda: shelf(v, ("r", "book", "r"), "b"))
    add("shelf_books", "wall", SOLID, lambda: shelf(v, ("book",), "c"))
    add("shelf_curios", "wall", SOLID, lambda: shelf(v, ("skull", "jar", "crystal", "book"), "d"))
    add("shelf_bottles", "wall", SOLID, lambda: shelf(v, ("r", "g", "b", "jar"), "e"))
    add("cauldron_red", "wall", SOLID, lambda: cauldron(v, (C.blood, C.rose)))
    big_piece("bar_table", table_big(v, 2, 2, things=(("mug", 5, 6), ("mug", 20, 9), ("plate", 11, 14))))
    big_piece("long_table", table_big(v, 4, 2, cloth=(C.blood, C.rose, C.sun),
                                      things=(("plate", 8, 8), ("candle", 20, 6), ("plate", 30, 10),
                                              ("mug", 44, 8), ("candle", 52, 6))))
    big_piece("throne", np.vstack([throne(v, 0), throne(v, 1)]))
    add("banner", "wall", SOLID, lambda: banner(v, (C.plum, C.blood, C.rose)))
    big_piece("rug_long", rug(v, 2, 4, "stripes"), role="floor", passv=FLOOR)
    big_piece("rug_round", rug(v, 2, 2, "ring"), role="floor", passv=FLOOR)
    big_piece("desk", np.hstack([desk(v, 0), desk(v, 1)]))
    big_piece("cage_a", np.hstack([cage(v, 0, (C.grass, C.lime)), cage(v, 1, (C.grass, C.lime))]))
    big_piece("cage_b", np.hstack([cage(v, 0, (C.ember, C.sun)), cage(v, 1, (C.ember, C.sun))]))
    add("counter_side_t", "wall", SOLID, lambda: counter_side(v, "t"))
    add("counter_side_m", "wall", SOLID, lambda: counter_side(v, "m"))
    add("counter_side_b", "wall", SOLID, lambda: counter_side(v, "b"))
    add("window_b", "wall", SOLID, lambda: window(v, C.azure))

    # the desert: adobe rooms, the smith's forge
    def reg(prefix, rg):
        add(prefix + "wall_top", "wall", SOLID, lambda: rg.top.copy())
        add(prefix + "wall_n_face", "wall", SOLID, lambda: rg.face.copy(), "row 1 of a room: the north wall's face")
        add(prefix + "wall_s_lip", "wall", SOLID, lambda: lip(rg.top, rg.face), "row 13 of a room")
        add(prefix + "wall_w_inner", "wall", SOLID, lambda: inner_column(rg.top, rg.face, "w"), "column 1")
        add(prefix + "wall_e_inner", "wall", SOLID, lambda: inner_column(rg.top, rg.face, "e"), "column 18")
        add(prefix + "floor", "floor", FLOOR, lambda: rg.floor.copy())
        add(prefix + "floor_b", "floor", FLOOR, lambda: rg.floor_b.copy())
        add(prefix + "floor_shadow_n", "floor", FLOOR, lambda: shadow_n(rg.floor, rg.shade), "floor under the north face")
    reg("adobe_", a)
    A_ = "adobe_"
    add(A_ + "wall_n_face_b", "wall", SOLID, lambda: adobe_face("b"))
    big_piece(A_ + "forge", forge(a))
    add(A_ + "anvil", "wall", SOLID, lambda: anvil(a))
    add(A_ + "trough", "wall", SOLID, lambda: trough(a))
    add(A_ + "rack", "wall", SOLID, lambda: rack(a))
    add(A_ + "jar", "wall", SOLID, lambda: jar(a))
    add(A_ + "barrel", "wall", SOLID, lambda: barrel(a))
    add(A_ + "sacks", "wall", SOLID, lambda: sacks(a))
    add(A_ + "window", "wall", SOLID, lambda: window(a, C.sun))
    add(A_ + "shelf_green", "wall", SOLID, lambda: shelf(a, ("g", "g", "jar")))
    add(A_ + "shelf_green_b", "wall", SOLID, lambda: shelf(a, ("g", "jar", "g"), "b"))
    add(A_ + "shelf_jars", "wall", SOLID, lambda: shelf(a, ("jar", "bread", "jar"), "c"))
    add(A_ + "cauldron", "wall", SOLID, lambda: cauldron(a, (C.moss, C.lime)))
    add(A_ + "counter_l", "wall", SOLID, lambda: counter(a, "l", (C.bronze, C.sand, C.skin)))
    add(A_ + "counter_m", "wall", SOLID, lambda: counter(a, "m", (C.bronze, C.sand, C.skin)))
    add(A_ + "counter_r", "wall", SOLID, lambda: counter(a, "r", (C.bronze, C.sand, C.skin)))
    big_piece(A_ + "bed", bed(a, 1))
    big_piece(A_ + "table", table_big(a, 2, 1, things=(("plate", 6, 4), ("mug", 20, 4))))
    add(A_ + "stool", "wall", SOLID, lambda: stool(a))
    big_piece(A_ + "rug", rug(a, 2, 2, "diamond"), role="floor", passv=FLOOR)
    add(A_ + "pillar", "wall", SOLID, lambda: pillar(a))
    add(A_ + "plant", "wall", SOLID, lambda: plant(a, (C.mud, C.olive, C.lime, C.sun)))
    big_piece(A_ + "throne", np.vstack([throne(a, 0), throne(a, 1)]))
    add(A_ + "banner", "wall", SOLID, lambda: banner(a, (C.bark, C.ember, C.sun)))
    add(A_ + "crate", "wall", SOLID, lambda: crate(a))

    # the spirits' village: dark stone, pale lights
    reg("spirit_", s)
    S_ = "spirit_"
    big_piece(S_ + "bed", bed(s))
    add(S_ + "shelf_blue", "wall", SOLID, lambda: shelf(s, ("b", "b", "crystal")))
    add(S_ + "shelf_blue_b", "wall", SOLID, lambda: shelf(s, ("b", "v", "b"), "b"))
    add(S_ + "shelf_tomes", "wall", SOLID, lambda: shelf(s, ("book", "skull", "crystal"), "c"))
    add(S_ + "cauldron", "wall", SOLID, lambda: cauldron(s, (C.indigo, C.aqua)))
    add(S_ + "counter_l", "wall", SOLID, lambda: counter(s, "l", (C.ink, C.stone, C.mist)))
    add(S_ + "counter_m", "wall", SOLID, lambda: counter(s, "m", (C.ink, C.stone, C.mist)))
    add(S_ + "counter_r", "wall", SOLID, lambda: counter(s, "r", (C.ink, C.stone, C.mist)))
    add(S_ + "altar", "wall", SOLID, lambda: altar(s))
    add(S_ + "lantern", "wall", SOLID, lambda: lantern_post(s))
    add(S_ + "pillar", "wall", SOLID, lambda: pillar(s))
    big_piece(S_ + "rug", rug(s, 2, 2, "ring"), role="floor", passv=FLOOR)
    big_piece(S_ + "table", table_big(s, 2, 1, things=(("candle", 6, 2), ("book", 19, 5))))
    add(S_ + "stool", "wall", SOLID, lambda: stool(s))
    add(S_ + "jar", "wall", SOLID, lambda: jar(s))
    add(S_ + "banner", "wall", SOLID, lambda: banner(s, (C.ink, C.indigo, C.aqua)))
    add(S_ + "rack", "wall", SOLID, lambda: rack(s))
    big_piece(S_ + "bench", np.hstack([bench(s, 0), bench(s, 1)]))
    add(S_ + "window", "wall", SOLID, lambda: window(s, C.indigo))


def column(rg, part):
    """A column one tile wide, two tall: its capital and shaft (top), the
    rest of its shaft and its base (bottom), with its shadow on the floor."""
    big = np.vstack([rg.floor, rg.floor]).astype(np.int16)
    light = C.white if rg.name == "adobe" else C.orchid if rg.name == "spirit" else C.sand
    mid = C.skin if rg.name == "adobe" else C.violet if rg.name == "spirit" else C.leather
    dark = C.sand if rg.name == "adobe" else C.indigo if rg.name == "spirit" else C.bark
    shaft = np.zeros((2 * N, N), bool)
    shaft[0:30, 3:13] = True
    sh = np.zeros_like(shaft)
    sh[26:32, 6:16] = True
    big[sh & ~shaft] = rg.shade
    rect(big, 4, 3, 11, 26, mid)
    vline(big, 5, 3, 26, light)
    vline(big, 10, 3, 26, dark)
    vline(big, 11, 3, 26, C.ink)
    for x in (7, 9):
        vline(big, x, 4, 25, dark)
    rect(big, 2, 0, 13, 3, light)              # capital
    hline(big, 2, 13, 3, dark)
    rect(big, 3, 26, 12, 30, light)            # base
    hline(big, 3, 12, 30, dark)
    hline(big, 2, 13, 31, C.ink)
    return big[part * N:(part + 1) * N].copy()


def more_pieces(reg, R):
    """Pieces added after the first set, in free ranges of their own."""
    from core import Allocator
    als = [Allocator(reg, lo, hi, "interior") for lo, hi in ((378, 393), (604, 610), (1031, 1040), (2509, 2520),
                                                           (19, 26))]

    def add(name, role, passv, draw, note=""):
        for al in als:
            try:
                return al.add("interior_" + name, role, passv, draw, note=note)
            except ValueError as e:
                if "no free tile id" not in str(e):
                    raise
        raise ValueError("no free tile id left for the furnishings")

    def big_piece(prefix, big, role="wall", passv=SOLID):
        h, w = big.shape[0] // N, big.shape[1] // N
        for j in range(h):
            for i in range(w):
                add("%s_%d%d" % (prefix, i, j), role, passv, (lambda big=big, i=i, j=j: cut(big, i, j)))
    for name, rg in (("village_", R["village"]), ("adobe_", R["adobe"]), ("spirit_", R["spirit"])):
        big_piece(name + "column", np.vstack([column(rg, 0), column(rg, 1)]))
    big_piece("adobe_rug_big", rug(R["adobe"], 3, 2, "diamond"), role="floor", passv=FLOOR)
    big_piece("spirit_rug_big", rug(R["spirit"], 3, 3, "ring"), role="floor", passv=FLOOR)
    big_piece("rug_hall", rug(R["village"], 4, 3, "diamond"), role="floor", passv=FLOOR)


def _face_top(v, th):
    """Row 0 of the home: the upper wall under the roof beams, so the north
    wall stands two tiles tall."""
    t = v.face.copy()
    rect(t, 0, 0, 15, 5, C.bark)
    hline(t, 0, 15, 0, C.plum)
    hline(t, 0, 15, 5, C.plum)
    for x in (3, 11):
        rect(t, x, 0, x + 1, 5, C.leather)
    rect(t, 0, 6, 15, 15, C.skin)
    speckle(t, rng("facetop"), [C.sand], 6)
    return t
