#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The architecture and furnishing of the dungeon rooms, drawn after every
other tile so that no older id moves: the corners where the walls meet,
piers, niches and banners in the north face, rugs, raised daises with their
steps, bridges over pits, water and lava, braziers, balustrades, still pools,
and each place's own furniture (roots and mushrooms in the forest, mine rails
in the mountain, sarcophagi and obelisks in the desert, coffins and candles in
the dark, anvils in the fire, drifts in the ice, lamps in the hidden temple,
armour, tables and shelves in the castle).

Every piece is drawn in the place's own colours from the same textures as its
floors and walls (rooms.py), so it meets them without a seam. A place takes
its ids from the free end of its own range first, then from the spare ranges
that no place fills (SPARE)."""
import numpy as np

from core import C, KEY, N, FLOOR, DEEP, HOLE, SOLID, tile, rng, rect, put, hline, vline, outline_mask
from paint import piece_mask, compose, border_shade, water_tex, blob, place, sprite, ellipse_mask
from places import crack, outline_mask_w
from rooms import THEMES, DUNGEONS, floor_tex, wall_tex, face_tex, wall_upper_tex, w_inner, e_inner, s_lip

# Free ids of sheet 2 that no place's own tiles reach: a place whose range is
# full goes on here, in this order.
SPARE = [(2283, 2440), (2135, 2200), (2006, 2050), (1349, 1400), (1485, 1530)]


class Ids:
    """Hands out a place's ids: its own free ones first, then the spare ones."""

    def __init__(self, reg, th):
        self.reg, self.th = reg, th
        self.ranges = [(th.lo, th.hi)] + SPARE
        self.next = th.lo

    def take(self):
        lo, hi = self.ranges[0]
        i = self.next
        while True:
            if i >= hi:
                self.ranges.pop(0)
                if not self.ranges:
                    raise ValueError("no free tile id left for the %s rooms" % self.th.name)
                lo, hi = self.ranges[0]
                i = lo
                continue
            if self.reg.free(i):
                self.next = i + 1
                return i
            i += 1

    def add(self, kind, role, passv, draw, note=""):
        self.reg.add(self.take(), self.th.name + "_" + kind, role, passv, self.th.name, draw, note)


# --------------------------------------------------------------------------
# the walls


def corner(th, which):
    """Where the north face or the south lip meets a side wall's inner
    column: the face runs into the corner, the side wall's edge stands over it."""
    t = wall_tex(th, "cn" + which)
    f = face_tex(th, "cn" + which)
    if which == "nw":
        t[:, 12:] = f[:, 12:]
        vline(t, 12, 0, 15, th.wall[0])
        put(t, 12, 0, th.wall[2])
    elif which == "ne":
        t[:, :4] = f[:, :4]
        vline(t, 3, 1, 15, th.face[2])
        vline(t, 4, 0, 15, th.wall[2])
    elif which == "sw":
        rect(t, 12, 0, 15, 1, th.face[1])
        hline(t, 12, 15, 0, th.wall[2])
        vline(t, 12, 0, 1, th.wall[0])
        vline(t, 15, 0, 1, th.face[0])
    else:
        rect(t, 0, 0, 3, 1, th.face[2])
        hline(t, 0, 3, 0, th.wall[2])
        vline(t, 3, 0, 1, th.wall[2])
    return t


def corner_upper(th, which):
    """Row 0 of a tall north wall where it meets a side wall."""
    t = wall_tex(th, "cu" + which)
    f = wall_upper_tex(th, "cu" + which)
    if which == "nw":
        t[:, 12:] = f[:, 12:]
        vline(t, 12, 0, 15, th.wall[0])
    else:
        t[:, :4] = f[:, :4]
        vline(t, 3, 4, 15, th.face[2])
        vline(t, 4, 0, 15, th.wall[2])
    return t


def pier_top(th):
    """The upper part of a pier, under the wall's coping: its capital."""
    t = wall_upper_tex(th, "piertop")
    d, m, l = th.wall
    rect(t, 5, 5, 10, 15, m)
    vline(t, 5, 5, 15, l)
    vline(t, 6, 6, 15, l)
    vline(t, 10, 5, 15, d)
    vline(t, 11, 7, 15, th.face[0])
    rect(t, 3, 3, 12, 6, m)
    hline(t, 3, 12, 3, l)
    vline(t, 3, 3, 6, l)
    hline(t, 3, 12, 6, d)
    vline(t, 12, 3, 6, d)
    return t


def face_pier(th):
    """A pier standing out of the north face: lit on its west side, with a
    capital under the wall top and a plinth at its foot."""
    t = face_tex(th, "pier")
    d, m, l = th.wall
    rect(t, 5, 1, 10, 15, m)
    vline(t, 5, 1, 15, l)
    vline(t, 6, 2, 13, l)
    vline(t, 10, 1, 15, d)
    rect(t, 4, 1, 11, 2, l)
    hline(t, 4, 11, 3, d)
    rect(t, 4, 12, 11, 14, m)
    hline(t, 4, 11, 12, l)
    vline(t, 11, 12, 14, d)
    hline(t, 3, 12, 15, C.ink)
    vline(t, 11, 4, 11, th.face[0])
    return t


def face_niche(th):
    """A round-headed niche in the north face, an idol of the place inside."""
    t = face_tex(th, "niche")
    yy, xx = np.mgrid[0:N, 0:N]
    arch = ((xx >= 4) & (xx <= 11) & (yy >= 6) & (yy <= 13)) | (((xx - 7.5) / 4.0) ** 2 + ((yy - 6) / 4.0) ** 2 <= 1)
    arch &= yy >= 2
    t[outline_mask_w(arch) & ~arch] = th.wall[2]
    t[outline_mask_w(arch) & ~arch & (xx >= 8)] = th.face[0]
    t[arch] = C.ink
    t[arch & (xx <= 5)] = th.face[0]
    # the idol: a small figure in the accent colour on a block
    rect(t, 6, 11, 9, 13, th.wall[1])
    hline(t, 6, 9, 11, th.wall[2])
    rect(t, 6, 7, 9, 10, th.accent[1])
    rect(t, 7, 5, 8, 6, th.accent[1])
    vline(t, 6, 7, 10, th.accent[2])
    put(t, 7, 5, th.accent[2])
    vline(t, 9, 7, 10, th.accent[0])
    hline(t, 3, 12, 14, th.wall[2])
    return t


def face_banner(th):
    """A banner of the place hung on the north face from a bronze rod."""
    t = face_tex(th, "banner")
    a0, a1, a2 = th.accent
    hline(t, 3, 12, 2, C.bronze)
    put(t, 3, 2, C.sun)
    put(t, 12, 2, C.mud)
    rect(t, 4, 3, 11, 12, a1)
    vline(t, 4, 3, 12, a2)
    vline(t, 11, 3, 12, a0)
    hline(t, 4, 11, 3, a2)
    # the swallowtail
    put(t, 7, 12, th.face[1]); put(t, 8, 12, th.face[1])
    put(t, 6, 13, a0); put(t, 9, 13, a0)
    put(t, 4, 13, a1); put(t, 5, 13, a1); put(t, 10, 13, a0); put(t, 11, 13, a0)
    # its emblem: a diamond in the light colour
    for k in range(3):
        hline(t, 8 - k, 7 + k, 5 + k, a2)
        hline(t, 8 - k, 7 + k, 10 - k, a2)
    put(t, 7, 7, a0); put(t, 8, 8, a0)
    hline(t, 5, 11, 14, th.face[0])
    return t


# --------------------------------------------------------------------------
# rugs

RUGS = {  # field, border dark, border light, motif
    "d1": (C.moss, C.bark, C.leather, C.olive),
    "d2": (C.indigo, C.sea, C.aqua, C.frost),
    "d3": (C.bark, C.iron, C.stone, C.sand),
    "d4": (C.blood, C.bronze, C.sun, C.sand),
    "d5": (C.plum, C.ink, C.violet, C.orchid),
    "d6": (C.ink, C.blood, C.ember, C.sun),
    "d7": (C.azure, C.indigo, C.frost, C.white),
    "d8": (C.teal, C.bronze, C.sun, C.aqua),
    "d9": (C.blood, C.bronze, C.sun, C.rose),
}
PARTS = ("nw", "n", "ne", "w", "c", "e", "sw", "s", "se")


def sides_of(part):
    return ("n" in part, "s" in part, "w" in part, "e" in part)


def rug(th, part):
    """A rug laid on the floor: a border of two bands round a field with a
    lattice of diamonds; its south and east edges cast a line of shade."""
    field, bd, bl, motif = RUGS[th.name]
    n, s, w, e = sides_of(part if part != "c" else "")
    t = floor_tex(th, "rug")
    yy, xx = np.mgrid[0:N, 0:N]
    inside = np.ones((N, N), bool)
    if n:
        inside &= yy >= 2
    if s:
        inside &= yy <= 13
    if w:
        inside &= xx >= 2
    if e:
        inside &= xx <= 13
    t[inside] = field
    # the diamonds of the field, one in every tile, seamless across tiles
    dd = np.abs(xx - 7.5) + np.abs(yy - 7.5)
    t[inside & (np.abs(dd - 5) < 0.6)] = motif
    t[inside & (dd < 1.6)] = bl
    # the border: from the rug's edge, a light band, a dark band
    dist = np.full((N, N), 99)
    if n:
        dist = np.minimum(dist, yy - 2)
    if s:
        dist = np.minimum(dist, 13 - yy)
    if w:
        dist = np.minimum(dist, xx - 2)
    if e:
        dist = np.minimum(dist, 13 - xx)
    t[inside & (dist <= 3)] = bd
    t[inside & (dist == 1)] = bl
    t[inside & (dist == 3) & ((xx + yy) % 2 == 0)] = bl
    if s:
        hline(t, 2 if w else 0, 14 if e else 15, 14, th.floor[0])
    if e:
        vline(t, 14, 3 if n else 0, 14 if s else 15, th.floor[0])
    return t


# --------------------------------------------------------------------------
# daises: a platform raised by one step of wall, climbed by steps

def lighter(th, t):
    d, m, l = th.floor
    out = t.copy()
    out[t == m] = l
    out[t == d] = m
    return out


def dais(th, part):
    low = floor_tex(th, "dlow")
    top = lighter(th, floor_tex(th, "dtop"))
    d, m, l = th.wall
    if part in ("sw", "s", "se", "steps"):
        t = face_tex(th, "dface")
        hline(t, 0, 15, 0, th.wall[2])
        hline(t, 0, 15, 1, th.face[2])
        if part == "steps":
            t = low.copy()
            for i in range(4):
                y = 12 - i * 4
                rect(t, 1, y, 14, y + 3, (th.face[1], th.face[2], th.wall[1], th.wall[2])[i])
                hline(t, 1, 14, y, th.wall[2])
                hline(t, 1, 14, y + 3, th.face[0])
            vline(t, 0, 0, 15, th.face[0])
            vline(t, 15, 0, 15, th.face[0])
            t[0, 1:15] = top[0, 1:15]
        if part == "sw":
            t[:, :5] = low[:, :5]
            vline(t, 5, 0, 15, th.wall[2])
            vline(t, 6, 0, 15, th.face[2])
            hline(t, 5, 15, 15, C.ink)
        elif part == "se":
            t[:, 11:] = low[:, 11:]
            vline(t, 10, 0, 15, th.face[0])
            vline(t, 11, 1, 15, C.ink)
            hline(t, 0, 10, 15, C.ink)
        elif part == "s":
            hline(t, 0, 15, 15, C.ink)
        return t
    t = top.copy()
    n, s, w, e = sides_of(part if part != "c" else "")
    yy, xx = np.mgrid[0:N, 0:N]
    if n:
        t[yy < 5] = low[yy < 5]
        hline(t, 0, 15, 5, th.face[0])
        hline(t, 0, 15, 6, th.wall[2])
    if w:
        t[xx < 5] = low[xx < 5]
        vline(t, 5, 0, 15, th.wall[2])
        vline(t, 6, 5 if n else 0, 15, th.face[2])
    if e:
        t[xx > 10] = low[xx > 10]
        vline(t, 10, 0, 15, th.face[0])
        vline(t, 11, 0, 15, C.ink)
    if n and w:
        t[(yy < 5) | (xx < 5)] = low[(yy < 5) | (xx < 5)]
        hline(t, 5, 15, 5, th.face[0])
        hline(t, 5, 15, 6, th.wall[2])
        vline(t, 5, 5, 15, th.wall[2])
    if n and e:
        t[(yy < 5) | (xx > 10)] = low[(yy < 5) | (xx > 10)]
        hline(t, 0, 10, 5, th.face[0])
        hline(t, 0, 10, 6, th.wall[2])
        vline(t, 10, 5, 15, th.face[0])
        vline(t, 11, 5, 15, C.ink)
    return t


DAIS_PASS = {"nw": (10, 4, 6, 0), "n": (4, 4, 0, 0), "ne": (4, 9, 0, 5), "w": (6, 0, 6, 0), "c": FLOOR,
             "e": (0, 5, 0, 5), "sw": (8, 8, 8, 8), "s": (3, 3, 3, 3), "se": (7, 7, 7, 7), "steps": FLOOR}


# --------------------------------------------------------------------------
# bridges over the place's pits, water or lava

def bridge(th, under, axis, end):
    """A deck one tile wide over `under` (the drawn hazard piece), planks of
    wood in the forest, mountain and dark places, stone slabs elsewhere."""
    t = under.copy()
    wood = th.name in ("d1", "d3", "d5", "cave")
    deck = (C.bark, C.leather, C.sand) if wood else (th.wall[0], th.wall[1], th.wall[2])
    if axis == "v":
        rect(t, 3, 0, 12, 15, deck[1])
        for y in range(0, N, 4):
            hline(t, 4, 11, y, deck[0] if wood else th.face[0])
            hline(t, 4, 11, y + 1, deck[2])
        vline(t, 3, 0, 15, deck[2])
        vline(t, 4, 0, 15, deck[0])
        vline(t, 11, 0, 15, deck[0])
        vline(t, 12, 0, 15, C.ink)
        vline(t, 13, 0, 15, C.ink)
        if end == "n":
            hline(t, 3, 12, 0, th.floor[0])
        if end == "s":
            hline(t, 3, 13, 15, th.floor[0])
    else:
        rect(t, 0, 3, 15, 12, deck[1])
        for x in range(0, N, 4):
            vline(t, x, 4, 11, deck[0] if wood else th.face[0])
            vline(t, x + 1, 4, 11, deck[2])
        hline(t, 0, 15, 3, deck[2])
        hline(t, 0, 15, 4, deck[0])
        hline(t, 0, 15, 11, deck[0])
        hline(t, 0, 15, 12, C.ink)
        hline(t, 0, 15, 13, C.ink)
        if end == "w":
            vline(t, 0, 3, 13, th.floor[0])
        if end == "e":
            vline(t, 15, 3, 13, th.floor[0])
    return t


# --------------------------------------------------------------------------
# objects of every place

def brazier(th):
    """A bowl of coals on a stand; the game's wall flame (an upper tile) burns
    in it, its bracket over the stand's stem."""
    t = floor_tex(th, "brz")
    metal = (C.ink, C.iron, C.mist) if th.name not in ("d4", "d8", "d9") else (C.mud, C.bronze, C.sun)
    d, m, l = metal
    # feet and stem
    for x in (4, 11):
        vline(t, x, 12, 14, m)
    hline(t, 3, 5, 15, d)
    hline(t, 10, 12, 15, d)
    rect(t, 7, 9, 8, 14, m)
    vline(t, 7, 9, 14, l)
    hline(t, 4, 11, 12, m)
    hline(t, 4, 11, 13, d)
    # the bowl and its glowing coals
    rect(t, 2, 7, 13, 10, m)
    hline(t, 2, 13, 7, l)
    hline(t, 3, 12, 10, d)
    hline(t, 4, 11, 11, d)
    rect(t, 3, 5, 12, 6, C.blood)
    hline(t, 4, 11, 5, C.ember)
    put(t, 6, 5, C.sun); put(t, 9, 5, C.sun)
    vline(t, 13, 7, 10, d)
    hline(t, 5, 13, 15, th.floor[0])
    return t


def paving(th):
    """Slabs of the walls' stone laid in the floor: an aisle, a path, a border."""
    d, m, l = th.wall
    t = tile(m)
    r = rng("pave", th.name)
    for _ in range(7):
        put(t, r.randrange(2, 14), r.randrange(2, 14), l if r.random() < 0.5 else d)
    hline(t, 0, 15, 0, l)
    vline(t, 0, 0, 15, l)
    hline(t, 1, 15, 15, th.face[0])
    vline(t, 15, 1, 15, th.face[0])
    put(t, 0, 15, m)
    put(t, 15, 0, m)
    return t


def grate(th):
    t = floor_tex(th, "gr")
    rect(t, 2, 2, 13, 13, th.face[0])
    rect(t, 3, 3, 12, 12, C.ink)
    for k in range(3, 13, 3):
        vline(t, k, 3, 12, C.iron)
        hline(t, 3, 12, k, C.iron)
    hline(t, 2, 13, 2, th.wall[2])
    vline(t, 2, 2, 13, th.wall[2])
    hline(t, 2, 13, 13, th.floor[0])
    return t


def cracked_floor(th):
    t = floor_tex(th, "crk")
    crack(t, 5, 1, th.face[0], th.name + "c1")
    crack(t, 11, 4, th.face[0], th.name + "c2")
    for x, y in ((3, 12), (12, 13), (8, 9)):
        put(t, x, y, th.floor[0])
        put(t, x + 1, y, th.floor[2])
    return t


def pillar_broken(th):
    """The stump of a fallen pillar in a scatter of its stones."""
    t = floor_tex(th, "pb")
    d, m, l = th.wall
    rect(t, 3, 6, 12, 13, m)
    hline(t, 3, 12, 6, l)
    vline(t, 3, 6, 13, l)
    vline(t, 12, 6, 13, d)
    hline(t, 3, 12, 13, d)
    # the broken top
    for x, y in ((4, 5), (5, 4), (6, 5), (8, 4), (9, 3), (10, 5), (11, 4)):
        vline(t, x, y, 6, l if x < 8 else m)
    hline(t, 4, 12, 14, C.ink)
    for x, y in ((1, 13), (13, 10), (14, 14), (2, 9)):
        rect(t, x, y, x + 1, y + 1, m)
        put(t, x, y, l)
    return t


def rail(th, part):
    """A balustrade: a coping on short posts, floor seen between them."""
    t = floor_tex(th, "rl")
    d, m, l = th.wall
    rect(t, 0, 4, 15, 7, m)
    hline(t, 0, 15, 4, l)
    hline(t, 0, 15, 7, d)
    for x in range(1, N, 5):
        rect(t, x, 8, x + 2, 13, m)
        vline(t, x, 8, 13, l)
        vline(t, x + 2, 8, 13, d)
        hline(t, x, x + 3, 14, C.ink)
    hline(t, 0, 15, 8, C.ink)
    if part == "w":
        t[:, :2] = floor_tex(th, "rl")[:, :2]
        rect(t, 2, 3, 5, 14, m)
        vline(t, 2, 3, 14, l)
        hline(t, 2, 5, 3, l)
        vline(t, 5, 3, 14, d)
    if part == "e":
        t[:, 14:] = floor_tex(th, "rl")[:, 14:]
        rect(t, 10, 3, 13, 14, m)
        vline(t, 10, 3, 14, l)
        hline(t, 10, 13, 3, l)
        vline(t, 13, 3, 14, d)
    return t


def still_water(col):
    return water_tex(0, col, "still", motion=(0, 0))


POOLS = {"d1": (C.sea, C.teal, C.aqua), "d5": (C.ink, C.indigo, C.sea), "d8": (C.sea, C.teal, C.aqua),
         "d9": (C.indigo, C.sea, C.sky)}


def pool_piece(th, part):
    if part == "c":
        m = np.ones((N, N), bool)
    else:
        m = piece_mask(part, inset=3, amp=0.0, radius=3)
    t = compose(floor_tex(th, "pool"), still_water(POOLS[th.name]), m)
    t = border_shade(t, m, outer_edge=th.face[0])
    # the pool's coping stones on the lit far side, the water's shadow under them
    n = np.zeros_like(m)
    n[1:, :] = m[1:, :] & ~m[:-1, :]
    t[n] = C.ink
    return t


def cells(mask, inside, outside):
    out = []
    for cy in (0, 8):
        for cx in (0, 8):
            out.append(inside if mask[cy:cy + 8, cx:cx + 8].mean() > 0.5 else outside)
    return tuple(out)


# --------------------------------------------------------------------------
# what each place has of its own

def tall(fn):
    """A drawing two tiles tall, handed out in halves (0 top, 1 bottom)."""
    cache = {}

    def half(part):
        if "a" not in cache:
            cache["a"] = fn()
        return cache["a"][part * N:(part + 1) * N].copy()
    return half


def wide(fn):
    cache = {}

    def half(part):
        if "a" not in cache:
            cache["a"] = fn()
        return cache["a"][:, part * N:(part + 1) * N].copy()
    return half


def on_floor(th, seed, shape_col, mask, outline=None):
    t = floor_tex(th, seed)
    t[mask] = shape_col
    if outline is not None:
        t[outline_mask(mask)] = outline
    return t


def d1_pieces(A, th):
    def stump():
        t = floor_tex(th, "stp")
        m = ellipse_mask(8, 9, 6, 5)
        t[m] = C.leather
        t[m & ellipse_mask(8, 7.5, 5, 3.5)] = C.sand
        for r in (3.2, 1.6):
            t[m & ~ellipse_mask(8, 7.5, r + 0.7, r * 0.7 + 0.7) & ellipse_mask(8, 7.5, r + 1.2, r * 0.7 + 1.2)] = C.leather
        t[m & (np.mgrid[0:N, 0:N][0] >= 11)] = C.bark
        t[outline_mask(m)] = C.plum
        for x in (3, 12):
            put(t, x, 14, C.bark)
            put(t, x + (1 if x < 8 else -1), 15, C.plum)
        return t

    def mushrooms():
        t = floor_tex(th, "msh")
        for cx, cy, r, col in ((5, 9, 3, C.blood), (11, 6, 2.5, C.rose), (10, 12, 2, C.blood)):
            vline(t, int(cx), int(cy), int(cy + r + 1), C.skin)
            m = ellipse_mask(cx + 0.5, cy, r, r * 0.7)
            t[m] = col
            put(t, int(cx - 1), int(cy - 1), C.white)
            t[outline_mask(m)] = C.plum
        return t

    def fern():
        t = floor_tex(th, "fern")
        r = rng("fern", th.name)
        for ang in range(7):
            a = -2.6 + ang * 0.55
            for k in range(1, 7):
                x = int(round(8 + np.cos(a) * k * 1.1))
                y = int(round(11 + np.sin(a) * k * 0.9))
                put(t, x, y, C.grass if k < 4 else C.lime)
                if k % 2 == 0:
                    put(t, x, y + 1, C.moss)
        put(t, 8, 12, C.moss)
        put(t, r.randrange(3, 13), 14, C.moss)
        return t

    def vines():
        t = face_tex(th, "vines")
        for x0, h in ((2, 12), (6, 8), (9, 14), (13, 10)):
            for y in range(1, h):
                x = x0 + (1 if (y // 3) % 2 else 0)
                put(t, x, y, C.moss if y % 3 else C.grass)
                if y % 3 == 1:
                    put(t, x + 1, y, C.lime)
                    put(t, x - 1, y + 1, C.grass)
        return t
    A.add("stump", "wall", SOLID, stump)
    A.add("mushrooms", "floor", FLOOR, mushrooms)
    A.add("fern", "floor", FLOOR, fern)
    A.add("wall_n_vines", "wall", SOLID, vines)


def d2_pieces(A, th):
    def waterfall(part):
        t = face_tex(th, "wf")
        rect(t, 4, 0, 11, 15, C.sky)
        for x in range(4, 12):
            for y in range(N):
                if (x * 3 + y * 2 + part * 5) % 7 == 0:
                    put(t, x, y, C.frost)
                elif (x + y + part) % 5 == 0:
                    put(t, x, y, C.azure)
        vline(t, 4, 0, 15, C.frost)
        vline(t, 11, 0, 15, C.azure)
        vline(t, 3, 0, 15, th.face[0])
        vline(t, 12, 0, 15, th.face[0])
        return t

    def shells():
        t = floor_tex(th, "shl")
        for cx, cy, col in ((4, 5, C.rose), (11, 9, C.skin), (6, 12, C.frost)):
            m = ellipse_mask(cx, cy, 2.6, 2)
            t[m] = col
            put(t, cx - 1, cy - 1, C.white)
            t[outline_mask(m)] = C.ink
        return t
    A.add("wall_n_waterfall", "wall", SOLID, lambda: waterfall(0), "water pouring down the north face")
    A.add("shells", "floor", FLOOR, shells)


def d3_pieces(A, th):
    def stalagmite():
        t = floor_tex(th, "stg")
        m = np.zeros((N, N), bool)
        for y in range(2, 15):
            w = (y - 1) * 0.45
            m[y, max(0, int(8 - w)):int(8 + w) + 1] = True
        t[m] = C.stone
        t[m & (np.mgrid[0:N, 0:N][1] < 7)] = C.mist
        t[m & (np.mgrid[0:N, 0:N][1] > 9)] = C.iron
        t[outline_mask(m)] = C.plum
        hline(t, 3, 13, 15, th.floor[0])
        return t

    def rails(axis):
        t = floor_tex(th, "rls")
        if axis == "h":
            for y in (3, 12):
                hline(t, 0, 15, y, C.iron)
                hline(t, 0, 15, y - 1, C.mist)
            for x in (1, 6, 11):
                rect(t, x, 1, x + 2, 14, C.bark)
                vline(t, x, 1, 14, C.leather)
                hline(t, x, x + 2, 3, C.iron)
                hline(t, x, x + 2, 12, C.iron)
        else:
            for x in (3, 12):
                vline(t, x, 0, 15, C.iron)
                vline(t, x - 1, 0, 15, C.mist)
            for y in (1, 6, 11):
                rect(t, 1, y, 14, y + 2, C.bark)
                hline(t, 1, 14, y, C.leather)
                vline(t, 3, y, y + 2, C.iron)
                vline(t, 12, y, y + 2, C.iron)
        return t

    def ore():
        t = face_tex(th, "ore")
        for x, y in ((3, 4), (4, 5), (9, 8), (10, 7), (11, 8), (6, 11), (12, 3)):
            put(t, x, y, C.aqua)
            put(t, x + 1, y, C.frost)
            put(t, x, y + 1, C.sea)
        return t
    A.add("stalagmite", "wall", SOLID, stalagmite)
    A.add("rails_h", "floor", FLOOR, lambda: rails("h"), "mine rails running east and west")
    A.add("rails_v", "floor", FLOOR, lambda: rails("v"))
    A.add("wall_n_ore", "wall", SOLID, ore)


def d4_pieces(A, th):
    def sarcophagus():
        t = np.vstack([floor_tex(th, "sar"), floor_tex(th, "sar")])
        yy, xx = np.mgrid[0:32, 0:N]
        body = (xx >= 2) & (xx <= 13) & (yy >= 1) & (yy <= 29)
        t[body] = C.sun
        t[body & (xx >= 11)] = C.bronze
        t[body & (xx <= 3)] = C.white
        # the face and crossed arms of the king carved in the lid
        rect(t, 5, 3, 10, 9, C.skin)
        rect(t, 5, 3, 10, 4, C.blood)
        put(t, 6, 6, C.ink); put(t, 9, 6, C.ink)
        rect(t, 7, 10, 8, 12, C.bronze)
        for k in range(6):
            put(t, 4 + k, 14 + k, C.blood)
            put(t, 11 - k, 14 + k, C.azure)
        for y in range(21, 29, 2):
            hline(t, 4, 11, y, C.bronze)
        t[outline_mask_big(body)] = C.mud
        hline(t, 2, 14, 30, C.mud)
        hline(t, 3, 14, 31, th.floor[0])
        return t

    def urn():
        t = floor_tex(th, "urn")
        m = ellipse_mask(8, 9.5, 5, 5) | ((np.mgrid[0:N, 0:N][0] >= 2) & (np.mgrid[0:N, 0:N][0] <= 5) &
                                          (np.abs(np.mgrid[0:N, 0:N][1] - 7.5) <= 2.5))
        t[m] = C.ember
        t[m & ellipse_mask(6, 7.5, 2.5, 3)] = C.sand
        t[m & ellipse_mask(10.5, 12, 3, 3)] = C.bark
        hline(t, 5, 10, 2, C.leather)
        hline(t, 4, 11, 9, C.blood)
        t[outline_mask(m)] = C.plum
        hline(t, 5, 12, 15, th.floor[0])
        return t

    def obelisk():
        t = np.vstack([floor_tex(th, "ob"), floor_tex(th, "ob")])
        yy, xx = np.mgrid[0:32, 0:N]
        w = np.clip((yy - 2) * 0.13 + 2.5, 2.5, 5.5)
        body = (np.abs(xx - 7.5) <= w) & (yy >= 3) & (yy <= 26)
        tip = (np.abs(xx - 7.5) <= (yy - 0.5)) & (yy >= 0) & (yy < 3)
        base = (xx >= 1) & (xx <= 14) & (yy >= 26) & (yy <= 30)
        t[body | tip] = C.sand
        t[(body | tip) & (xx < 7)] = C.skin
        t[(body | tip) & (xx > 9)] = C.bronze
        t[tip] = C.sun
        for y in range(6, 25, 4):
            put(t, 7, y, C.blood); put(t, 8, y + 1, C.blood)
        t[base] = C.bronze
        t[base & (yy == 26)] = C.sand
        t[outline_mask_big(body | tip | base)] = C.mud
        hline(t, 2, 15, 31, th.floor[0])
        return t
    sar = tall(sarcophagus)
    obl = tall(obelisk)
    A.add("sarcophagus_top", "wall", SOLID, lambda: sar(0), "a king's coffin, two tiles tall")
    A.add("sarcophagus_bottom", "wall", SOLID, lambda: sar(1))
    A.add("urn", "wall", SOLID, urn)
    A.add("obelisk_top", "wall", SOLID, lambda: obl(0), "a needle of stone, two tiles tall")
    A.add("obelisk_bottom", "wall", SOLID, lambda: obl(1))


def d5_pieces(A, th):
    def coffin():
        t = np.vstack([floor_tex(th, "cof"), floor_tex(th, "cof")])
        yy, xx = np.mgrid[0:32, 0:N]
        w = np.where(yy < 9, 3 + yy * 0.45, 7 - (yy - 9) * 0.13)
        body = (np.abs(xx - 7.5) <= w) & (yy >= 1) & (yy <= 29)
        t[body] = C.bark
        t[body & (xx < 6)] = C.leather
        t[body & (xx > 10)] = C.plum
        rect(t, 7, 6, 8, 20, C.stone)
        rect(t, 4, 10, 11, 11, C.stone)
        put(t, 7, 6, C.mist)
        t[outline_mask_big(body)] = C.ink
        hline(t, 4, 13, 30, C.ink)
        return t

    def candles():
        t = floor_tex(th, "cnd")
        for x, h in ((3, 6), (7, 9), (11, 5), (9, 4)):
            rect(t, x, 14 - h, x + 1, 14, C.frost)
            vline(t, x + 1, 14 - h, 14, C.mist)
            put(t, x, 13 - h, C.sun)
            put(t, x, 12 - h, C.ember)
            put(t, x + 1, 14, C.stone)
        hline(t, 2, 13, 15, C.ink)
        return t

    def bones():
        t = floor_tex(th, "bn")
        for (x0, y0, x1, y1) in ((2, 4, 9, 8), (6, 12, 13, 10), (10, 3, 13, 6)):
            n = max(abs(x1 - x0), abs(y1 - y0))
            for k in range(n + 1):
                put(t, x0 + (x1 - x0) * k // n, y0 + (y1 - y0) * k // n, C.frost)
            for (x, y) in ((x0, y0), (x1, y1)):
                put(t, x - 1, y, C.mist)
                put(t, x, y + 1, C.mist)
        return t

    def tombstone():
        t = floor_tex(th, "tmb")
        yy, xx = np.mgrid[0:N, 0:N]
        m = ((xx >= 3) & (xx <= 12) & (yy >= 6) & (yy <= 14)) | (((xx - 7.5) / 4.8) ** 2 + ((yy - 6) / 4.5) ** 2 <= 1)
        m &= yy >= 1
        t[m] = C.stone
        t[m & (xx <= 4)] = C.mist
        t[m & (xx >= 11)] = C.iron
        rect(t, 7, 4, 8, 10, C.ash)
        rect(t, 5, 6, 10, 7, C.ash)
        t[outline_mask(m)] = C.ink
        hline(t, 2, 14, 15, C.ink)
        return t
    cof = tall(coffin)
    A.add("coffin_top", "wall", SOLID, lambda: cof(0), "a coffin, two tiles tall")
    A.add("coffin_bottom", "wall", SOLID, lambda: cof(1))
    A.add("candles", "wall", SOLID, candles)
    A.add("bones", "floor", FLOOR, bones)
    A.add("tombstone", "wall", SOLID, tombstone)


def d6_pieces(A, th):
    def anvil():
        t = floor_tex(th, "anv")
        rect(t, 2, 4, 13, 7, C.iron)
        hline(t, 2, 13, 4, C.mist)
        rect(t, 0, 5, 2, 6, C.iron)
        put(t, 0, 5, C.mist)
        rect(t, 5, 8, 10, 10, C.ash)
        rect(t, 3, 11, 12, 13, C.iron)
        hline(t, 3, 12, 11, C.mist)
        hline(t, 3, 12, 14, C.ink)
        vline(t, 13, 4, 7, C.ash)
        put(t, 6, 4, C.white)
        return t

    def vent():
        t = floor_tex(th, "vnt")
        rect(t, 2, 2, 13, 13, C.ink)
        rect(t, 3, 3, 12, 12, C.blood)
        rect(t, 5, 5, 10, 10, C.ember)
        rect(t, 7, 7, 8, 8, C.sun)
        for k in range(3, 13, 3):
            vline(t, k, 3, 12, C.ink)
            hline(t, 3, 12, k, C.ink)
        hline(t, 2, 13, 2, th.wall[2])
        return t

    def obsidian():
        return place(floor_tex(th, "obs"), blob((C.ink, C.plum, C.violet, C.orchid), "obs", rx=6, ry=6,
                                                 outline_c=C.ink), shadow=th.floor[0])

    def chains():
        t = face_tex(th, "chn")
        for x in (4, 11):
            for y in range(1, 14):
                put(t, x, y, C.iron if y % 3 else C.mist)
                if y % 3 == 0:
                    put(t, x - 1, y, C.iron)
                    put(t, x + 1, y, C.iron)
            rect(t, x - 1, 13, x + 1, 14, C.ash)
        return t
    A.add("anvil", "wall", SOLID, anvil)
    A.add("vent", "floor", FLOOR, vent, "a grating over embers")
    A.add("obsidian", "wall", SOLID, obsidian)
    A.add("wall_n_chains", "wall", SOLID, chains)


def d7_pieces(A, th):
    def drift():
        t = floor_tex(th, "drf")
        m = ellipse_mask(8, 10, 7, 4.5) | ellipse_mask(5, 8, 4, 3)
        t[m] = C.white
        t[m & ~ellipse_mask(7, 8.5, 6, 3.5)] = C.frost
        t[outline_mask(m) & (np.mgrid[0:N, 0:N][0] > 9)] = C.mist
        return t

    def icicles():
        t = face_tex(th, "icc")
        for x, h in ((2, 6), (4, 10), (7, 5), (9, 12), (12, 7), (14, 4)):
            for y in range(1, h):
                put(t, x, y, C.frost if y < h - 2 else C.white)
            put(t, x + 1, 1, C.white)
            put(t, x, h, C.sky)
        return t

    def frost_statue():
        t = floor_tex(th, "fst")
        body = ellipse_mask(8, 9, 4.5, 4) | ellipse_mask(8, 4.5, 3.5, 3.5)
        t[body] = C.sky
        t[body & ellipse_mask(6.5, 4, 2, 2)] = C.white
        t[body & ellipse_mask(10, 10, 3, 3)] = C.azure
        t[outline_mask(body)] = C.indigo
        rect(t, 3, 12, 12, 15, C.frost)
        hline(t, 3, 12, 12, C.white)
        hline(t, 3, 12, 15, C.indigo)
        put(t, 7, 4, C.indigo); put(t, 9, 4, C.indigo)
        return t
    A.add("drift", "floor", FLOOR, drift)
    A.add("wall_n_icicles", "wall", SOLID, icicles)
    A.add("frost_statue", "wall", SOLID, frost_statue)


def d8_pieces(A, th):
    def lamp():
        t = floor_tex(th, "lmp")
        rect(t, 7, 5, 8, 13, C.bronze)
        vline(t, 7, 5, 13, C.sun)
        rect(t, 4, 13, 11, 14, C.bronze)
        hline(t, 4, 11, 13, C.sun)
        hline(t, 4, 12, 15, th.floor[0])
        m = ellipse_mask(8, 3.5, 3.5, 3)
        t[m] = C.sun
        t[m & ellipse_mask(7, 3, 1.5, 1.5)] = C.white
        t[outline_mask(m)] = C.bronze
        return t

    def mural():
        t = face_tex(th, "mur")
        rect(t, 2, 2, 13, 13, C.bronze)
        rect(t, 3, 3, 12, 12, C.teal)
        m = ellipse_mask(8, 8, 3.5, 3.5)
        t[m] = C.sun
        put(t, 7, 7, C.white)
        for k in (3, 12):
            put(t, k, 7, C.sun); put(t, 7, k, C.sun)
        hline(t, 2, 13, 2, C.sun)
        return t
    A.add("lamp", "wall", SOLID, lamp)
    A.add("wall_n_mural", "wall", SOLID, mural)


def d9_pieces(A, th):
    def armour():
        t = np.vstack([floor_tex(th, "arm"), floor_tex(th, "arm")])
        yy, xx = np.mgrid[0:32, 0:N]

        def box(x0, y0, x1, y1):
            return (xx >= x0) & (xx <= x1) & (yy >= y0) & (yy <= y1)
        helm = box(5, 2, 10, 8)
        plume = box(7, 0, 8, 1)
        body = box(4, 9, 11, 18) | box(2, 9, 13, 11)
        legs = box(5, 19, 7, 26) | box(8, 19, 10, 26)
        stand = box(3, 27, 12, 29)
        halberd = box(13, 1, 13, 28) | box(12, 2, 14, 5)
        shape = helm | body | legs | stand
        t[shape] = C.stone
        t[shape & (xx <= 5)] = C.mist
        t[shape & (xx >= 10)] = C.iron
        t[plume] = C.blood
        hline(t, 6, 9, 5, C.ink)
        t[box(6, 12, 9, 16)] = C.blood
        hline(t, 4, 11, 18, C.bronze)
        t[stand] = C.bark
        t[halberd] = C.iron
        t[box(12, 2, 14, 5) & (xx == 14)] = C.mist
        t[outline_mask_big(shape | plume | halberd)] = C.ink
        hline(t, 2, 15, 30, C.ink)
        return t

    def table(part):
        t = np.hstack([floor_tex(th, "tbl"), floor_tex(th, "tbl")])
        rect(t, 1, 3, 30, 10, C.leather)
        hline(t, 1, 30, 3, C.sand)
        for x in range(4, 30, 7):
            vline(t, x, 4, 9, C.bark)
        rect(t, 1, 11, 30, 12, C.bark)
        for x in (2, 28):
            rect(t, x, 13, x + 1, 15, C.plum)
        hline(t, 1, 30, 13, C.plum)
        # a candlestick and a plate
        rect(t, 9, 1, 10, 5, C.sun)
        put(t, 9, 0, C.ember)
        m = np.zeros((N, 32), bool)
        m[5:8, 19:25] = True
        t[m] = C.frost
        hline(t, 20, 23, 6, C.white)
        return t[:, part * N:(part + 1) * N].copy()

    def shelf():
        t = face_tex(th, "shf")
        rect(t, 1, 1, 14, 15, C.bark)
        for y in (5, 10, 15):
            hline(t, 1, 14, y, C.leather)
        r = rng("books", th.name)
        for row in (1, 6, 11):
            x = 2
            while x < 14:
                w = r.choice((1, 2, 2))
                c = r.choice((C.blood, C.azure, C.moss, C.violet, C.bronze, C.sea))
                rect(t, x, row + r.randrange(0, 2), min(13, x + w - 1), row + 3, c)
                x += w + (1 if r.random() < 0.3 else 0)
        vline(t, 1, 1, 15, C.plum)
        vline(t, 14, 1, 15, C.plum)
        return t

    def barrel():
        t = floor_tex(th, "brl")
        m = ellipse_mask(8, 8.5, 6, 6.5)
        t[m] = C.leather
        t[m & ellipse_mask(7, 7, 4, 3.5)] = C.sand
        t[m & ellipse_mask(8, 7.5, 2, 1.6)] = C.bark
        t[m & ~ellipse_mask(8, 8.5, 4.8, 5.3)] = C.iron
        t[outline_mask(m)] = C.plum
        return t

    def bars():
        t = floor_tex(th, "bar")
        rect(t, 0, 0, 15, 15, C.ink)
        for x in range(1, N, 4):
            rect(t, x, 0, x + 1, 15, C.iron)
            vline(t, x, 0, 15, C.mist)
        hline(t, 0, 15, 2, C.stone)
        hline(t, 0, 15, 12, C.stone)
        return t

    def rack():
        t = face_tex(th, "rck")
        hline(t, 1, 14, 3, C.bark)
        hline(t, 1, 14, 12, C.bark)
        for x, c in ((3, C.mist), (7, C.stone), (11, C.mist)):
            vline(t, x, 1, 14, c)
            put(t, x - 1, 2, C.mist)
            put(t, x + 1, 2, C.mist)
            put(t, x, 0, C.white)
        return t
    arm = tall(armour)
    A.add("armour_top", "wall", SOLID, lambda: arm(0), "a suit of armour with a halberd, two tiles tall")
    A.add("armour_bottom", "wall", SOLID, lambda: arm(1))
    A.add("table_l", "wall", SOLID, lambda: table(0), "a table two tiles wide")
    A.add("table_r", "wall", SOLID, lambda: table(1))
    A.add("wall_n_shelf", "wall", SOLID, shelf, "shelves of books in the north face")
    A.add("barrel", "wall", SOLID, barrel)
    A.add("cell_bars", "wall", SOLID, bars, "the bars of a cell")
    A.add("wall_n_rack", "wall", SOLID, rack, "spears racked on the north face")


def cave_pieces(A, th):
    def stalagmite():
        t = floor_tex(th, "stg")
        m = np.zeros((N, N), bool)
        for y in range(3, 15):
            w = (y - 2) * 0.42
            m[y, max(0, int(8 - w)):int(8 + w) + 1] = True
        t[m] = C.leather
        t[m & (np.mgrid[0:N, 0:N][1] < 7)] = C.sand
        t[m & (np.mgrid[0:N, 0:N][1] > 9)] = C.bark
        t[outline_mask(m)] = C.plum
        return t

    def glow():
        t = floor_tex(th, "glw")
        for cx, cy in ((4, 6), (10, 4), (12, 11), (6, 12)):
            m = ellipse_mask(cx, cy, 1.8, 1.4)
            t[m] = C.aqua
            put(t, cx - 1, cy - 1, C.frost)
            vline(t, cx - 1, cy + 1, cy + 2, C.teal)
        return t
    A.add("stalagmite", "wall", SOLID, stalagmite)
    A.add("glowcaps", "floor", FLOOR, glow, "pale mushrooms that shine in the dark")


def outline_mask_big(m):
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return o & ~m


OWN = {"d1": d1_pieces, "d2": d2_pieces, "d3": d3_pieces, "d4": d4_pieces, "d5": d5_pieces, "d6": d6_pieces,
       "d7": d7_pieces, "d8": d8_pieces, "d9": d9_pieces, "cave": cave_pieces}


def hazard(reg, th, part):
    """The picture of the place's pit (water in the water temple, lava in the
    fire temple) for a border piece."""
    name = {"d2": "d2_water_%s", "d6": "d6_lava_%s"}.get(th.name, th.name + "_pit_%s") % part
    return reg.by_name[name].draw()


def add_halls(reg):
    for th in THEMES:
        if th.name not in DUNGEONS and th.name != "cave":
            continue
        A = Ids(reg, th)
        A.add("wall_n_upper", "wall", SOLID, lambda th=th: wall_upper_tex(th),
              "row 0 of a room: the upper part of the north wall's face, under its coping")
        A.add("corner_nw_upper", "wall", SOLID, lambda th=th: corner_upper(th, "nw"))
        A.add("corner_ne_upper", "wall", SOLID, lambda th=th: corner_upper(th, "ne"))
        for w in ("nw", "ne", "sw", "se"):
            A.add("corner_" + w, "wall", SOLID, lambda w=w, th=th: corner(th, w),
                  "where the north face or the south lip meets a side wall" if w == "nw" else "")
        for p in ("nw", "n", "ne", "w", "c", "e", "sw", "s", "se", "steps"):
            A.add("dais_" + p, "ledge" if DAIS_PASS[p] != FLOOR else "floor", DAIS_PASS[p],
                  lambda p=p, th=th: dais(th, p), "a platform one step high, climbed by dais_steps" if p == "nw" else "")
        for p, axis, end in (("v_n", "v", "n"), ("v", "v", ""), ("v_s", "v", "s"),
                             ("h_w", "h", "w"), ("h", "h", ""), ("h_e", "h", "e")):
            under = {"v_n": "n", "v": "c", "v_s": "s", "h_w": "w", "h": "c", "h_e": "e"}[p]
            A.add("bridge_" + p, "floor", FLOOR,
                  lambda th=th, under=under, axis=axis, end=end: bridge(th, hazard(reg, th, under), axis, end),
                  "a bridge over the place's pit, water or lava" if p == "v_n" else "")
        A.add("brazier", "wall", SOLID, lambda th=th: brazier(th), "wants the wall flame (1193) as its upper tile")
        if th.name == "cave":
            OWN[th.name](A, th)
            continue
        A.add("wall_n_pier", "wall", SOLID, lambda th=th: face_pier(th))
        A.add("wall_n_pier_top", "wall", SOLID, lambda th=th: pier_top(th), "over wall_n_pier, in row 0")
        A.add("wall_n_niche", "wall", SOLID, lambda th=th: face_niche(th))
        A.add("wall_n_banner", "wall", SOLID, lambda th=th: face_banner(th))
        for p in PARTS:
            A.add("rug_" + p, "floor", FLOOR, lambda p=p, th=th: rug(th, p), "a rug, laid like the pits" if p == "nw" else "")
        A.add("grate", "floor", FLOOR, lambda th=th: grate(th))
        A.add("paving", "floor", FLOOR, lambda th=th: paving(th), "slabs of the walls' stone in the floor")
        A.add("floor_cracked", "floor", FLOOR, lambda th=th: cracked_floor(th))
        A.add("pillar_broken", "wall", SOLID, lambda th=th: pillar_broken(th))
        for p in ("w", "", "e"):
            A.add("rail" + ("_" + p if p else ""), "wall", SOLID, lambda p=p, th=th: rail(th, p),
                  "a balustrade" if p == "w" else "")
        if th.name in POOLS:
            for p in PARTS:
                m = np.ones((N, N), bool) if p == "c" else piece_mask(p, inset=3, amp=0.0, radius=3)
                A.add("basin_" + p, "deep", cells(m, DEEP, FLOOR), lambda p=p, th=th: pool_piece(th, p),
                      "still deep water" if p == "nw" else "")
        OWN[th.name](A, th)
