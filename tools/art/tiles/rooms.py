#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rooms seen from above at a slant: the nine dungeons, the caves and the
house interiors share one set of pieces, drawn in each place's colours.

A room is 20 x 15 tiles. Its walls are two tiles thick on every side: the
north wall shows its top (row 0) and its face (row 1); the south wall shows
its lip (row 13) and its top (row 14); the west and east walls show their
top and an inner column (columns 1 and 18). Between two rooms stacked
vertically a door therefore spans four rows: the lip and top of the upper
room's south wall, then the top and face of the lower room's north wall.

Door pieces, by row of that four-row stack (names end in _l / _r for the
left and right half of a door two tiles wide):
    *_s_*          the door as seen from the room above, on the south lip
    open_wall2_*   the upper room's south wall top, opened (with upper tile)
    open_wall_*    the lower room's north wall top, opened (with upper tile)
    *_n_*          the door in the north face, seen from the room below
Doors in the west and east walls are one tile high: key_e / key_w on the
inner column, with frame pieces above and below. A door in the north face
may wear its lintel (key_n_top_*, boss_n_top_*, shutter_n_top_*), an upper
tile over the wall top above it, so that it stands taller than the face.
"""
import numpy as np

from core import C, KEY, N, Allocator, FLOOR, ICE, DEEP, HOLE, SOLID, tile, rng, rect, put, hline, \
    vline, speckle, overlay, shifted, outline_mask, recolour
from paint import ground, piece_mask, PIECES, PIECE_WORD, compose, border_shade, water_tex, lava_tex, foam, \
    rock_face, bricks, leaves, sprite, place, blob, ellipse_mask
from overworld import neutral_floor, ice_tile, cells_of, pebbles
from places import crack, spikes, carpet_tile, outline_mask_w


class Theme:
    def __init__(self, name, lo, hi, wall, face, floor, accent, door, floor_style="flags",
                 wall_style="bricks", pit=(C.ink, C.black), fixed=None, label=None):
        self.name, self.lo, self.hi = name, lo, hi
        self.wall, self.face, self.floor, self.accent, self.door = wall, face, floor, accent, door
        self.floor_style, self.wall_style, self.pit = floor_style, wall_style, pit
        self.fixed = fixed or {}
        self.label = label or name


def door_fixed(k0, boss, k1=None):
    """Fixed ids of the key doors: four tiles from k0, side doors at k0+9, k0+14."""
    d = {"key_n_l": k0, "key_n_r": k0 + 1, "key_s_l": k0 + 2, "key_s_r": k0 + 3,
         "key_e": k0 + 9, "key_w": k0 + 14, "boss_n_l": boss, "boss_n_r": boss + 1}
    return d


def crack_v_fixed(a):
    return {"crack_v_a1": a, "crack_v_a2": a + 1, "crack_v_a3": a + 2,
            "crack_v_b1": a + 3, "crack_v_b2": a + 4, "crack_v_b3": a + 5}


D1 = dict(door_fixed(1132, 1170), stairs_up=1172, stairs_down=1178,
          open_n_l=1068, open_n_r=1069, open_s_l=1071, open_s_r=1072,
          open_wall_l=1150, open_wall_r=1151, open_wall_up_l=1152, open_wall_up_r=1153,
          open_wall2_l=1154, open_wall2_r=1155, open_wall2_up_l=1156, open_wall2_up_r=1157,
          crack_n_l=1092, crack_n_r=1093, crack_s_l=1094, crack_s_r=1095, **crack_v_fixed(1099))
D2 = dict(door_fixed(1265, 1303))
D3 = dict(door_fixed(1425, 1445), shutter_n_l=1447, shutter_n_r=1448, stairs_up=1476, stairs_down=1482,
          **crack_v_fixed(1457))
D4 = dict(door_fixed(1571, 1591), stairs_up=1613, stairs_down=1619)
D5 = dict(door_fixed(1680, 1708), stairs_up=1738, stairs_down=1744)
D6 = dict(door_fixed(1828, 1868), stairs_up=1870, stairs_down=1876)
D7 = dict(door_fixed(1959, 1987), stairs_up=1989, stairs_down=1995,
          pit_nw=1997, pit_n=1998, pit_ne=1999, pit_w=2000, pit_c=2001, pit_e=2002,
          pit_sw=2003, pit_s=2004, pit_se=2005)
D8 = dict(door_fixed(2093, 2133))
D9 = dict(door_fixed(2225, 2265), floor=2304, stairs_up=2243, stairs_down=2244, **crack_v_fixed(2388))

THEMES = [
    Theme("d1", 1040, 1200, wall=(C.slate, C.moss, C.olive), face=(C.slate, C.mud, C.moss),
          floor=(C.mud, C.bronze, C.olive), accent=(C.moss, C.grass, C.lime), door=(C.plum, C.bark, C.leather),
          floor_style="flags", wall_style="rock", fixed=D1, label="forest dungeon"),
    Theme("d2", 1200, 1400, wall=(C.indigo, C.sea, C.azure), face=(C.ink, C.indigo, C.sea),
          floor=(C.sea, C.teal, C.aqua), accent=(C.sea, C.aqua, C.frost), door=(C.ink, C.indigo, C.mist),
          floor_style="tiles", fixed=D2, label="water dungeon"),
    Theme("d3", 1400, 1530, wall=(C.bark, C.leather, C.sand), face=(C.plum, C.bark, C.leather),
          floor=(C.ash, C.stone, C.mist), accent=(C.iron, C.mist, C.frost), door=(C.plum, C.bark, C.leather),
          floor_style="rough", wall_style="rock", fixed=D3, label="mountain dungeon"),
    Theme("d4", 1530, 1660, wall=(C.bronze, C.sand, C.skin), face=(C.bark, C.leather, C.sand),
          floor=(C.sand, C.skin, C.white), accent=(C.blood, C.ember, C.sun), door=(C.plum, C.bronze, C.sun),
          floor_style="tiles", fixed=D4, label="desert dungeon"),
    Theme("d5", 1660, 1780, wall=(C.ink, C.plum, C.violet), face=(C.ink, C.indigo, C.violet),
          floor=(C.ink, C.indigo, C.violet), accent=(C.plum, C.orchid, C.rose), door=(C.ink, C.plum, C.stone),
          floor_style="flags", fixed=D5, label="dark dungeon"),
    Theme("d6", 1780, 1890, wall=(C.plum, C.bark, C.leather), face=(C.ink, C.plum, C.bark),
          floor=(C.plum, C.bark, C.leather), accent=(C.blood, C.ember, C.sun), door=(C.ink, C.iron, C.stone),
          floor_style="rough", wall_style="rock", fixed=D6, label="fire dungeon"),
    Theme("d7", 1890, 2050, wall=(C.azure, C.sky, C.frost), face=(C.indigo, C.azure, C.sky),
          floor=(C.mist, C.frost, C.white), accent=(C.sky, C.aqua, C.white), door=(C.indigo, C.sea, C.frost),
          floor_style="tiles", fixed=D7, label="ice dungeon"),
    Theme("d8", 2050, 2200, wall=(C.slate, C.teal, C.grass), face=(C.ink, C.slate, C.teal),
          floor=(C.slate, C.ash, C.olive), accent=(C.bronze, C.sun, C.white), door=(C.ink, C.bronze, C.sun),
          floor_style="mosaic", fixed=D8, label="hidden dungeon"),
    Theme("d9", 2200, 2440, wall=(C.iron, C.stone, C.mist), face=(C.ash, C.iron, C.stone),
          floor=(C.slate, C.ash, C.iron), accent=(C.plum, C.blood, C.rose), door=(C.plum, C.bronze, C.sun),
          floor_style="flags", fixed=D9, label="castle dungeon"),
    Theme("cave", 2760, 2900, wall=(C.plum, C.bark, C.leather), face=(C.ink, C.plum, C.bark),
          floor=(C.bark, C.leather, C.sand), accent=(C.teal, C.aqua, C.frost), door=(C.plum, C.bark, C.leather),
          floor_style="rough", wall_style="rock", label="caves and fountains"),
    Theme("interior", 2900, 3060, wall=(C.bark, C.leather, C.sand), face=(C.bronze, C.sand, C.skin),
          floor=(C.bark, C.leather, C.sand), accent=(C.blood, C.rose, C.sun), door=(C.plum, C.bark, C.leather),
          floor_style="planks", wall_style="plaster", label="house interiors"),
]


# --------------------------------------------------------------------------
# surfaces


def floor_tex(th, seed="f"):
    d, m, l = th.floor
    s = th.floor_style
    if s == "flags":
        return bricks((d, m, l), th.name + seed, bw=8, bh=8, offset=4)
    if s == "tiles":
        t = bricks((d, m, l), th.name + seed, bw=8, bh=8, offset=0)
        for y in (3, 11):
            for x in (3, 11):
                put(t, x, y, l)
                put(t, x + 1, y + 1, d)
        return t
    if s == "mosaic":
        t = bricks((d, m, l), th.name + seed, bw=16, bh=16, offset=0)
        for k in range(4, 12):
            put(t, k, k, th.accent[0]); put(t, 15 - k, k, th.accent[0])
        put(t, 7, 7, th.accent[1]); put(t, 8, 8, th.accent[1])
        return t
    if s == "planks":
        t = tile(m)
        for y in range(0, N, 4):
            hline(t, 0, 15, y + 3, d)
            hline(t, 0, 15, y, l)
            off = (y // 4) * 5 % 16
            vline(t, (off + 7) % 16, y, y + 3, d)
        return t
    # rough stone floor
    return ground((m, l, d, None), th.name + seed, "gravel", 1.2)


def wall_tex(th, seed="w"):
    """The flat top of a wall: large capstones, lit from the top left."""
    d, m, l = th.wall
    if th.wall_style == "rock":
        return rock_face((d, m, l), th.name + seed, chunk=(5, 9))
    if th.wall_style == "plaster":
        # the tops of a house's walls: dark beams, so the room stands out
        t = tile(C.plum)
        for y in range(0, N, 4):
            hline(t, 0, 15, y + 1, C.bark)
            hline(t, 0, 15, y + 3, C.ink)
            put(t, (y * 5 + 3) % N, y + 1, C.leather)
            put(t, (y * 5 + 11) % N, y + 2, C.bark)
        return t
    t = bricks((d, m, l), th.name + seed, bw=16, bh=8, offset=8)
    r = rng("cap", th.name, seed)
    speckle(t, r, [l], 3, avoid_edge=2)
    return t


# The places whose north wall stands two tiles tall: the face of row 1 has
# its upper part in row 0 (wall_n_upper, under a coping), so the face of
# row 1 carries no edge at its top.
TALL = ["d%d" % i for i in range(1, 10)] + ["cave"]


def face_tex(th, seed="face", lower=None):
    """The upright face of the north wall: darker, with a shadowed foot; the
    lower half of a tall wall (lower) runs on from the part above it."""
    if lower is None:
        lower = th.name in TALL
    d, m, l = th.face
    if th.wall_style == "rock":
        t = rock_face((d, m, l), th.name + seed, chunk=(6, 9))
    elif th.wall_style == "plaster":
        # plaster under a ceiling beam, over a panelled wainscot
        t = tile(l)
        speckle(t, rng(th.name, seed), [m], 7)
        rect(t, 0, 2, 15, 3, C.bark)
        hline(t, 0, 15, 4, m)
        rect(t, 0, 8, 15, 14, C.bark)
        hline(t, 0, 15, 8, C.leather)
        hline(t, 0, 15, 14, C.plum)
        for x in range(0, N, 8):
            rect(t, x + 2, 10, x + 5, 12, C.leather)
            hline(t, x + 2, x + 5, 12, C.plum)
            vline(t, x + 5, 10, 12, C.plum)
    else:
        t = bricks((d, m, l), th.name + seed, bw=8, bh=4, offset=4)
    if not lower:
        hline(t, 0, 15, 0, th.wall[2])   # the lit edge where the top meets the face
        hline(t, 0, 15, 1, th.wall[0])   # and the shadow under it
    hline(t, 0, 15, 14, d)
    hline(t, 0, 15, 15, C.ink if th.wall_style != "plaster" else th.wall[0])
    return t


def w_inner(th, seed="wi"):
    """Column 1: the west wall's top, its edge and a sliver of its face,
    which looks east into the room and lies in shade."""
    t = wall_tex(th, seed)
    vline(t, 12, 0, 15, th.wall[0])
    vline(t, 13, 0, 15, th.face[1])
    vline(t, 14, 0, 15, th.face[1])
    vline(t, 15, 0, 15, th.face[0])
    for y in range(2, N, 4):             # the face's courses
        put(t, 14, y, th.face[0])
    return t


def e_inner(th, seed="ei"):
    """Column 18: the east wall's face catches the light from the west."""
    t = wall_tex(th, seed)
    vline(t, 0, 0, 15, th.face[1])
    vline(t, 1, 0, 15, th.face[2])
    vline(t, 2, 0, 15, th.face[2])
    vline(t, 3, 0, 15, th.wall[2])
    for y in range(2, N, 4):
        put(t, 1, y, th.face[1])
    return t


def s_lip(th, seed="sl"):
    t = wall_tex(th, seed)
    hline(t, 0, 15, 0, th.wall[2])
    hline(t, 0, 15, 1, th.face[2])
    return t


def floor_shadow(th, sides, seed="f"):
    t = floor_tex(th, seed)
    d = th.floor[0]
    sh = th.face[0]
    if "n" in sides:
        t[0:2, :] = sh
        t[2, :] = np.where(np.arange(N) % 2 == 0, sh, d)
    if "w" in sides:
        t[:, 0:2] = sh
        t[:, 2] = np.where(np.arange(N) % 2 == 0, sh, t[:, 2])
    return t


# --------------------------------------------------------------------------
# doors


def door_leaf(th, kind, w=32, h=16):
    """A door picture two tiles wide in the north face: key door, shutter,
    boss door, or the open doorway."""
    t = np.hstack([face_tex(th, "dface"), face_tex(th, "dface")])
    dd, dm, dl = th.door
    frame = C.sun if kind == "boss" else th.accent[1] if kind == "key" else th.wall[2]
    yy, xx = np.mgrid[0:N, 0:32]
    # the doorway: 16 pixels wide under a round head, in a frame three wide
    arch = ((xx >= 8) & (xx <= 23) & (yy >= 5)) | (((xx - 15.5) / 8.0) ** 2 + ((yy - 5.5) / 4.5) ** 2 <= 1.0)
    ring = (xx >= 5) & (xx <= 26)
    shade = C.bronze if kind == "boss" else th.face[1] if kind == "key" else th.face[0]
    t[ring & ~arch] = frame
    t[ring & ~arch & (xx >= 25)] = shade                   # the jamb in shade
    t[ring & ~arch & (xx == 5)] = C.white if kind == "boss" else th.wall[2]
    t[outline_mask_w(arch) & ~arch & (xx > 15)] = shade    # the reveal inside the frame
    t[outline_mask_w(ring) & ~ring] = th.face[0]
    if kind == "open":
        t[arch] = C.ink
        t[arch & (yy >= 13)] = th.floor[0]
        return t
    t[arch] = dm
    t[arch & ~np.roll(arch, 1, 0)] = dl          # the lit head of the leaf
    if kind == "key":
        for x in (11, 20):
            t[arch & (xx == x)] = dd
        t[arch & (xx == 8)] = dl
        t[arch & ((yy == 4) | (yy == 14))] = dd
        rect(t, 13, 6, 18, 12, C.sun)        # the lock plate
        rect(t, 13, 6, 18, 6, C.white)
        vline(t, 18, 6, 12, C.bronze)
        hline(t, 13, 18, 12, C.bronze)
        rect(t, 15, 8, 16, 9, C.ink)
        put(t, 15, 10, C.ink); put(t, 16, 10, C.ink)
    elif kind == "shutter":
        for x in range(9, 23, 3):
            t[arch & (xx == x)] = dl
            t[arch & (xx == x + 1)] = dd
        t[arch & ((yy == 7) | (yy == 12))] = dd
    elif kind == "boss":
        t[arch] = th.accent[0]
        t[arch & ((xx == 8) | (xx == 23))] = C.bronze
        t[arch & (yy == 10)] = C.bronze
        # a skull emblem over a big lock
        rect(t, 12, 3, 19, 8, C.frost)
        rect(t, 13, 9, 18, 9, C.mist)
        put(t, 13, 5, C.ink); put(t, 14, 5, C.ink); put(t, 17, 5, C.ink); put(t, 18, 5, C.ink)
        put(t, 15, 7, C.ink); put(t, 16, 7, C.ink)
        vline(t, 19, 3, 8, C.mist)
        rect(t, 13, 11, 18, 15, C.sun)
        vline(t, 18, 11, 15, C.bronze)
        rect(t, 15, 12, 16, 14, C.ink)
    return t


def door_from_above(th, kind):
    """The same door on the south lip, seen from the room above."""
    t = np.hstack([s_lip(th, "ds"), s_lip(th, "ds")])
    dd, dm, dl = th.door
    frame = C.sun if kind == "boss" else th.accent[1] if kind == "key" else th.wall[2]
    # the same frame as the door in the north face: three wide round a
    # doorway of sixteen, so an open door lines up with the passage
    rect(t, 5, 0, 26, 12, frame)
    vline(t, 5, 0, 12, C.white if kind == "boss" else th.wall[2])
    rect(t, 25, 0, 26, 12, C.bronze if kind == "boss" else th.face[0])
    hline(t, 5, 26, 12, th.face[0])
    vline(t, 4, 0, 12, th.face[0])
    vline(t, 27, 0, 12, th.face[0])
    if kind == "open":
        rect(t, 8, 0, 23, 15, th.floor[1])
        vline(t, 8, 0, 15, th.face[0])
        vline(t, 23, 0, 15, th.face[2])
        hline(t, 8, 23, 0, th.floor[0])
        return t
    col = th.accent[0] if kind == "boss" else dm
    rect(t, 8, 0, 23, 10, col)
    hline(t, 8, 23, 1, dl)
    hline(t, 8, 23, 10, dd)
    if kind in ("key", "boss"):
        rect(t, 13, 2, 18, 8, C.sun); rect(t, 15, 4, 16, 6, C.ink)
        vline(t, 18, 2, 8, C.bronze)
    if kind == "shutter":
        for x in range(9, 23, 3):
            vline(t, x, 2, 9, dd)
    if kind == "boss":
        for x in (8, 23):
            vline(t, x, 0, 10, C.sun)
    return t


def wall_upper_tex(th, seed="up"):
    """Row 0 of a tall north wall: the coping along its top, the face below
    running on into the face of row 1."""
    t = face_tex(th, seed)
    d, m, l = th.wall
    hline(t, 0, 15, 0, l)
    rect(t, 0, 1, 15, 2, m)
    for x in range(0, N, 8):
        put(t, x + 3, 1, l)
        vline(t, x + 7, 1, 2, d)
    hline(t, 0, 15, 3, d)
    hline(t, 0, 15, 4, th.face[0])
    # the face of row 1 brings its own foot; this half runs on without one
    t[14:, :] = face_tex(th, seed)[6:8, :]
    return t


def open_wall(th, second):
    """A passage through the wall top: floor in the middle 16 pixels. In a
    tall north wall (row 0) the passage runs through the face's upper part."""
    if not second and th.name in TALL:
        t = np.hstack([wall_upper_tex(th, "ow"), wall_upper_tex(th, "ow")])
        rect(t, 8, 0, 23, 15, th.floor[1])
        vline(t, 8, 0, 15, th.face[0])
        vline(t, 9, 0, 15, th.floor[0])
        vline(t, 23, 0, 15, th.face[1])
        vline(t, 7, 0, 15, C.ink)
        vline(t, 24, 0, 15, th.face[0])
        return t
    t = np.hstack([wall_tex(th, "ow"), wall_tex(th, "ow")])
    rect(t, 8, 0, 23, 15, th.floor[1])
    vline(t, 8, 0, 15, th.face[0])
    vline(t, 9, 0, 15, th.floor[0])
    vline(t, 23, 0, 15, th.face[1])
    if second:
        for x in range(10, 23, 4):
            hline(t, x, x + 1, 7, th.floor[0])
    return t


def open_wall_upper(th, face=False):
    """Drawn over the hero in a passage: the rims of the wall on both sides;
    through a tall north wall, the jambs of its face and the coping over them."""
    t = np.full((N, 32), KEY, np.int16)
    if face:
        w = np.hstack([wall_upper_tex(th, "ow"), wall_upper_tex(th, "ow")])
        t[:, 4:8] = w[:, 4:8]
        t[:, 24:28] = w[:, 24:28]
        t[0:4, 4:28] = w[0:4, 4:28]
        hline(t, 8, 23, 4, C.ink)
        vline(t, 7, 4, 15, C.ink)
        vline(t, 24, 4, 15, th.face[0])
        return t
    w = np.hstack([wall_tex(th, "ow"), wall_tex(th, "ow")])
    t[:, 4:8] = w[:, 4:8]
    t[:, 24:28] = w[:, 24:28]
    vline(t, 7, 0, 15, th.face[0])
    vline(t, 24, 0, 15, th.wall[2])
    return t


def side_door(th, side, kind):
    """A door one tile high in the west or east wall's inner column."""
    t = e_inner(th, "sd") if side == "e" else w_inner(th, "sd")
    dd, dm, dl = th.door
    if kind == "open":
        t[:, :] = floor_tex(th, "sdo")
        hline(t, 0, 15, 0, th.face[0])
        hline(t, 0, 15, 1, th.face[1])
        return t
    x0, x1 = (0, 9) if side == "e" else (6, 15)
    frame = th.accent[1] if kind == "key" else th.wall[2]
    rect(t, x0, 0, x1, 15, frame)
    rect(t, x0 + 1, 1, x1 - 1, 14, dm)
    hline(t, x0 + 1, x1 - 1, 1, dl)
    vline(t, x0 + 1, 1, 14, dl)
    hline(t, x0, x1, 15, th.face[0])
    vline(t, x1 if side == "w" else x1, 0, 15, th.face[0])
    if kind == "key":
        for y in (4, 11):
            hline(t, x0 + 1, x1 - 1, y, dd)
        cx = (x0 + x1) // 2
        rect(t, cx - 2, 5, cx + 2, 10, C.sun)
        vline(t, cx + 2, 5, 10, C.bronze)
        put(t, cx, 7, C.ink); put(t, cx, 8, C.ink)
    elif kind == "shutter":
        for y in range(3, 14, 3):
            hline(t, x0 + 1, x1 - 1, y, dd)
    return t


def side_frame(th, side, part):
    t = e_inner(th, "sf") if side == "e" else w_inner(th, "sf")
    x0, x1 = (0, 6) if side == "e" else (9, 15)
    if part == "top":
        rect(t, x0, 12, x1, 15, th.face[0])
        hline(t, x0, x1, 12, th.wall[2])
    else:
        rect(t, x0, 0, x1, 3, th.face[0])
        hline(t, x0, x1, 3, th.face[1])
    return t


def stairs(th, up):
    t = tile(th.floor[1])
    d, m, l = th.face
    if up:
        for i in range(4):
            y = 12 - i * 4
            rect(t, 1, y, 14, y + 3, (m, l, l, th.wall[2])[i])
            hline(t, 1, 14, y, th.wall[2])
            hline(t, 1, 14, y + 3, d)
        vline(t, 0, 0, 15, d); vline(t, 15, 0, 15, d)
        vline(t, 1, 0, 15, l)
    else:
        rect(t, 1, 1, 14, 15, C.ink)
        for i in range(4):
            y = 1 + i * 4
            c = (l, m, d, C.ink)[i]
            rect(t, 2 + i, y, 13 - i, y + 2, c)
            hline(t, 2 + i, 13 - i, y, th.wall[2] if i < 2 else m)
        vline(t, 0, 0, 15, th.wall[1]); vline(t, 15, 0, 15, th.wall[0])
        hline(t, 0, 15, 0, th.wall[2])
    return t


def pit(th, p):
    """A hole in the floor: its far (north) wall shows as a band below the
    north rim, the bottom is dark."""
    m = piece_mask(p, inset=3, amp=0.0, radius=3)
    t = floor_tex(th, "pit")
    t[m] = th.pit[1]
    # the bottom is not flat black: dust and rubble far below catch a little light
    for y in range(N):
        for x in range(N):
            if m[y, x] and (x * 5 + y * 3) % 11 == 0:
                t[y, x] = th.pit[0]
    # the far wall going down: its lit top course, two courses of blocks,
    # then it sinks into the dark
    f0, f1, f2 = th.face
    band = (f2, f1, f1, f0, f1, f0, f0, C.ink, C.ink)
    for y in range(N):
        for x in range(N):
            if not m[y, x]:
                continue
            for k in range(1, len(band) + 1):
                yk = y - k
                if yk < 0:
                    break
                if not m[yk, x]:
                    c = band[k - 1]
                    if k in (2, 3) and x % 6 == 5 or k in (5, 6) and x % 6 == 2:
                        c = f0                       # the joints between blocks
                    if k == 7 and x % 2:
                        c = C.ink
                    t[y, x] = c
                    break
    edge = outline_mask(m) & ~m
    t[edge] = th.floor[0]
    # the rim on the near (south) side catches the light
    south = np.zeros_like(m)
    south[:-1, :] = m[1:, :]
    t[edge & ~south] = th.floor[0]
    return t


def crystal_block(raised, colour):
    """Blocks that rise and sink when a crystal switch is struck."""
    dark, mid, light = colour
    t = neutral_floor()
    if raised:
        rect(t, 1, 1, 14, 14, mid)
        rect(t, 1, 1, 14, 2, light)
        vline(t, 1, 1, 14, light)
        rect(t, 1, 12, 14, 14, dark)
        vline(t, 14, 1, 14, dark)
        rect(t, 5, 5, 10, 9, light)
        put(t, 5, 5, C.white)
        hline(t, 1, 15, 15, C.ink)
    else:
        rect(t, 2, 2, 13, 13, dark)
        hline(t, 2, 13, 2, C.ink)
        vline(t, 2, 2, 13, C.ink)
        rect(t, 5, 5, 10, 10, mid)
        hline(t, 3, 13, 13, mid)
    return t


def torch(lit, frame=0):
    t = neutral_floor()
    # stone pedestal
    rect(t, 4, 8, 11, 15, C.stone)
    vline(t, 4, 8, 15, C.mist)
    vline(t, 11, 8, 15, C.iron)
    hline(t, 4, 11, 15, C.ash)
    # the bowl
    rect(t, 2, 5, 13, 8, C.iron)
    hline(t, 2, 13, 5, C.mist)
    hline(t, 3, 12, 8, C.ash)
    hline(t, 4, 11, 9, C.slate)
    if not lit:
        rect(t, 4, 4, 11, 5, C.slate)
        put(t, 6, 4, C.ash); put(t, 9, 4, C.ash)
        return t
    sway = (0, 1, -1)[frame]
    flame = [(5, 4, C.blood), (6, 3, C.ember), (7, 2, C.ember), (8, 1, C.sun), (9, 2, C.ember),
             (10, 3, C.ember), (10, 4, C.blood)]
    rect(t, 4, 3, 11, 4, C.ember)
    rect(t, 5, 2 - (frame == 1), 10, 3, C.ember)
    rect(t, 6 + sway, 1, 9 + sway, 2, C.sun)
    rect(t, 7 + sway, 0, 8 + sway, 1, C.sun if frame != 2 else C.white)
    put(t, 7, 3, C.white)
    put(t, 4 - sway, 2, C.blood)
    put(t, 11, 1 + frame, C.ember)
    return t


def wall_flame(frame):
    """A flame in a wall bracket, drawn over everything (upper layer)."""
    t = tile()
    rect(t, 6, 9, 9, 11, C.iron)
    hline(t, 6, 9, 9, C.mist)
    rect(t, 7, 12, 8, 15, C.ash)
    h = (5, 7, 6)[frame]
    sway = (0, 1, -1)[frame]
    for k in range(h):
        y = 8 - k
        w = max(1, 3 - k // 2)
        c = C.blood if k == 0 else C.ember if k < h - 2 else C.sun
        rect(t, 8 - w + (sway if k > 2 else 0), y, 7 + w + (sway if k > 2 else 0), y, c)
    put(t, 7 + sway, 8 - h + 1, C.white)
    return t


def floor_switch(th, down):
    t = floor_tex(th, "sw")
    rect(t, 2, 2, 13, 13, C.iron)
    hline(t, 2, 13, 2, C.mist); vline(t, 2, 2, 13, C.mist)
    hline(t, 2, 13, 13, C.ink); vline(t, 13, 2, 13, C.ink)
    if down:
        rect(t, 4, 5, 11, 11, C.slate)
        rect(t, 5, 6, 10, 10, C.ash)
    else:
        rect(t, 4, 4, 11, 10, C.blood)
        hline(t, 4, 11, 4, C.rose)
        rect(t, 4, 11, 11, 11, C.plum)
        put(t, 5, 5, C.white)
    return t


def sword_switch(th):
    t = floor_tex(th, "ss")
    rect(t, 5, 7, 10, 15, C.stone)
    vline(t, 5, 7, 15, C.mist); vline(t, 10, 7, 15, C.iron)
    m = ellipse_mask(8, 5, 4.5, 4.5)
    t[m] = C.azure
    t[m & ellipse_mask(7, 4, 2, 2)] = C.sky
    put(t, 6, 3, C.white)
    t[outline_mask(m)] = C.indigo
    hline(t, 4, 11, 15, C.ash)
    return t


def key_block(th, tall=None):
    t = floor_tex(th, "kb")
    top = 1 if tall != "bottom" else 0
    bot = 14 if tall != "top" else 15
    rect(t, 1, top, 14, bot, C.bronze)
    if tall != "bottom":
        hline(t, 1, 14, top, C.sun)
    vline(t, 1, top, bot, C.sun)
    vline(t, 14, top, bot, C.mud)
    if tall != "top":
        hline(t, 1, 14, bot, C.mud)
    if tall != "bottom":
        rect(t, 6, 5 if tall is None else 9, 9, 9 if tall is None else 13, C.sun)
        rect(t, 7, 7 if tall is None else 11, 8, 8 if tall is None else 12, C.ink)
    return t


DUNGEONS = ["d%d" % i for i in range(1, 10)]


def door_crown(th, kind):
    """The lintel of a door in the north face, drawn over the wall top above
    it so that the door stands taller than the face: a stone beam with a
    keystone, a gold crest with horns over the boss door, iron over a shutter."""
    t = np.full((N, 32), KEY, np.int16)
    frame = C.sun if kind == "boss" else th.accent[1] if kind == "key" else th.wall[2]
    shade = C.bronze if kind == "boss" else th.face[1] if kind == "key" else th.face[0]
    lit = C.white if kind == "boss" else th.wall[2]
    rect(t, 4, 11, 27, 15, frame)
    rect(t, 26, 11, 27, 15, shade)
    hline(t, 4, 27, 11, lit)
    vline(t, 4, 11, 15, lit)
    hline(t, 3, 28, 10, th.face[0])
    vline(t, 3, 10, 15, th.face[0])
    vline(t, 28, 10, 15, th.face[0])
    if kind == "shutter":
        for x in (8, 23):
            rect(t, x, 12, x + 1, 14, C.iron)
            put(t, x, 12, C.mist)
    # the keystone
    rect(t, 13, 7, 18, 12, frame)
    vline(t, 18, 7, 12, shade)
    hline(t, 13, 18, 7, lit)
    hline(t, 12, 19, 6, th.face[0])
    vline(t, 12, 6, 10, th.face[0]); vline(t, 19, 6, 10, th.face[0])
    hline(t, 13, 18, 13, shade)
    if kind == "key":
        rect(t, 15, 9, 16, 12, C.sun)
        put(t, 15, 9, C.white)
    if kind == "boss":
        # horns curling up from the ends of the beam, a red gem in the keystone
        for i, (dx, dy) in enumerate(((0, 0), (1, -1), (1, -2), (2, -3), (3, -4), (4, -4))):
            put(t, 6 - dx, 10 + dy, C.sun if i < 4 else C.white)
            put(t, 7 - dx, 10 + dy, C.bronze)
            put(t, 25 + dx, 10 + dy, C.bronze)
            put(t, 24 + dx, 10 + dy, C.sun if i < 4 else C.mist)
        rect(t, 14, 9, 17, 12, C.blood)
        rect(t, 14, 9, 15, 10, C.rose)
        put(t, 17, 12, C.plum)
    return t


def tall_statue(th):
    """A knight on a plinth, two tiles tall, carved in the wall's stone: a
    crested helm whose slit glows in the place's accent colour, a shield on
    his left arm, his sword planted before him. Lit from the top left."""
    d, m, l = th.wall
    t = np.vstack([floor_tex(th, "ts"), floor_tex(th, "ts")])
    yy, xx = np.mgrid[0:32, 0:N]
    # the plinth
    rect(t, 1, 23, 14, 30, th.face[1])
    hline(t, 1, 14, 23, th.face[2])
    vline(t, 1, 23, 30, th.face[2])
    vline(t, 14, 23, 30, th.face[0])
    hline(t, 1, 14, 30, th.face[0])
    hline(t, 2, 15, 31, th.floor[0])
    hline(t, 3, 12, 26, th.face[0])
    hline(t, 3, 12, 27, th.face[2])

    def box(x0, y0, x1, y1):
        return (xx >= x0) & (xx <= x1) & (yy >= y0) & (yy <= y1)
    helm = box(5, 3, 10, 8) & ~(box(5, 3, 5, 3) | box(10, 3, 10, 3))
    crest = box(7, 0, 8, 2) | box(6, 1, 9, 1)
    shoulders = box(3, 9, 12, 11) & ~(box(3, 9, 3, 9) | box(12, 9, 12, 9))
    torso = box(5, 11, 10, 18)
    legs = box(5, 19, 7, 22) | box(9, 19, 11, 22)
    shield = box(1, 11, 5, 18) & ~(box(1, 18, 1, 18) | box(5, 18, 5, 18)) | box(2, 19, 4, 19)
    blade = box(11, 11, 12, 22)
    hilt = box(10, 9, 13, 9) | box(11, 7, 12, 8)
    body = helm | crest | shoulders | torso | legs
    t[body] = m
    t[body & (xx <= 6)] = l
    t[body & (xx >= 10)] = d
    t[box(5, 3, 10, 3) & helm] = l
    hline(t, 6, 9, 5, C.ink)                     # the helm's slit and its glow
    put(t, 6, 5, th.accent[1]); put(t, 9, 5, th.accent[2])
    hline(t, 5, 10, 18, d)                        # belt
    t[shield] = l
    t[shield & ((xx == 5) | (yy >= 18))] = m
    t[box(3, 13, 3, 16) | box(2, 14, 4, 14)] = th.accent[1]   # the shield's cross
    t[blade] = th.face[2]
    t[blade & (xx == 12)] = m
    put(t, 11, 22, d); put(t, 12, 22, d)
    t[hilt] = d
    put(t, 11, 7, l)
    shape = body | shield | blade | hilt
    t[outline_mask_w(shape) & (yy < 23)] = C.ink if d != C.ink else th.face[0]
    return t


def statue(th):
    """A guardian statue on a plinth, in the wall's stone."""
    t = floor_tex(th, "st")
    d, m, l = th.wall
    rect(t, 2, 11, 13, 15, th.face[1])
    hline(t, 2, 13, 11, th.face[2])
    hline(t, 2, 13, 15, th.face[0])
    body = ellipse_mask(8, 9, 4.5, 3.5)
    head = ellipse_mask(8, 4.5, 3.5, 3.5)
    wings = np.zeros((N, N), bool)
    wings[5:11, 2:4] = True
    wings[5:11, 12:14] = True
    sh = body | head | wings
    t[sh] = m
    t[sh & ellipse_mask(6.5, 3.5, 2, 2)] = l
    t[wings & (np.mgrid[0:N, 0:N][1] < 8)] = l
    t[body & ellipse_mask(10, 10, 3, 2)] = d
    put(t, 6, 4, C.ink); put(t, 9, 4, C.ink)
    put(t, 6, 5, th.accent[1]); put(t, 9, 5, th.accent[1])
    t[outline_mask(sh)] = d
    return t


def pillar(th, part):
    if part == "top":
        t = floor_tex(th, "pl")
        rect(t, 2, 2, 13, 15, th.wall[1])
        hline(t, 2, 13, 2, th.wall[2]); vline(t, 2, 2, 15, th.wall[2])
        vline(t, 13, 2, 15, th.wall[0])
        return t
    t = face_tex(th, "pf", lower=False)
    t[:, :2] = floor_tex(th, "pf")[:, :2]
    t[:, 14:] = floor_tex(th, "pf")[:, 14:]
    vline(t, 13, 0, 15, th.face[0])
    hline(t, 2, 15, 15, th.floor[0])
    return t


def add_theme(reg, th):
    A = Allocator(reg, th.lo, th.hi, th.name)
    fx = th.fixed
    pre = th.name + "_"
    reserved = set(fx.values()) | set(RESERVED.get(th.name, ()))

    def add(kind, role, passv, draw, note=""):
        A.add(pre + kind, role, passv, draw, fixed=fx.get(kind), reserved=reserved, note=note)

    # fixed pieces first, so their ids stay where the game expects them
    order = sorted(KINDS, key=lambda k: (k[0] not in fx, fx.get(k[0], 0)))
    for kind, role, passv, fn, note in order:
        if kind in ONLY and th.name not in ONLY[kind]:
            continue
        add(kind, role, passv, (lambda fn=fn: fn(th)), note)
    EXTRAS.get(th.name, lambda A, add, th: None)(A, add, th)
    # added later than the rest, so they come after every older id of the place
    if th.name in DUNGEONS:
        for kind, word in (("key", "key"), ("boss", "boss"), ("shutter", "shutter")):
            for side in (0, 1):
                add("%s_n_top_%s" % (word, "lr"[side]), "upper", FLOOR,
                    (lambda kind=kind, side=side: door_crown(th, kind)[:, side * N:(side + 1) * N].copy()),
                    "upper tile over the wall top above %s_n_%s: the door's lintel" % (word, "lr"[side])
                    if side == 0 else "")
    if th.name in DUNGEONS or th.name == "cave":
        add("statue_tall_top", "wall", SOLID, lambda: tall_statue(th)[:N].copy(),
            "a guardian statue two tiles tall, over statue_tall_bottom")
        add("statue_tall_bottom", "wall", SOLID, lambda: tall_statue(th)[N:].copy())


def two(fn, side):
    return lambda th: fn(th)[:, side * N:(side + 1) * N].copy()


KINDS = [
    ("wall_top", "wall", SOLID, lambda th: wall_tex(th), ""),
    ("wall_top_b", "wall", SOLID, lambda th: wall_tex(th, "wb"), ""),
    ("wall_n_face", "wall", SOLID, lambda th: face_tex(th), "row 1 of a room: the north wall's face"),
    ("wall_n_face_b", "wall", SOLID, lambda th: face_tex(th, "fb"), ""),
    ("wall_s_lip", "wall", SOLID, lambda th: s_lip(th), "row 13 of a room: the south wall's edge"),
    ("wall_w_inner", "wall", SOLID, lambda th: w_inner(th), "column 1: the west wall's edge"),
    ("wall_e_inner", "wall", SOLID, lambda th: e_inner(th), "column 18: the east wall's edge"),
    ("floor", "floor", FLOOR, lambda th: floor_tex(th), ""),
    ("floor_b", "floor", FLOOR, lambda th: floor_tex(th, "fb2"), ""),
    ("floor_shadow_n", "floor", FLOOR, lambda th: floor_shadow(th, "n"), "floor under the north face"),
    ("floor_shadow_w", "floor", FLOOR, lambda th: floor_shadow(th, "w"), "floor beside the west wall"),
    ("floor_shadow_nw", "floor", FLOOR, lambda th: floor_shadow(th, "nw"), ""),
    ("key_n_l", "door", SOLID, two(lambda th: door_leaf(th, "key"), 0), "key door in a north wall (from below)"),
    ("key_n_r", "door", SOLID, two(lambda th: door_leaf(th, "key"), 1), ""),
    ("key_s_l", "door", SOLID, two(lambda th: door_from_above(th, "key"), 0), "key door in a south wall (from above)"),
    ("key_s_r", "door", SOLID, two(lambda th: door_from_above(th, "key"), 1), ""),
    ("key_e", "door", SOLID, lambda th: side_door(th, "e", "key"), "key door in an east wall"),
    ("key_w", "door", SOLID, lambda th: side_door(th, "w", "key"), "key door in a west wall"),
    ("boss_n_l", "door", SOLID, two(lambda th: door_leaf(th, "boss"), 0), "boss door (needs the boss key)"),
    ("boss_n_r", "door", SOLID, two(lambda th: door_leaf(th, "boss"), 1), ""),
    ("boss_s_l", "door", SOLID, two(lambda th: door_from_above(th, "boss"), 0), "boss door from inside"),
    ("boss_s_r", "door", SOLID, two(lambda th: door_from_above(th, "boss"), 1), ""),
    ("shutter_n_l", "door", SOLID, two(lambda th: door_leaf(th, "shutter"), 0), "closed door opened by a puzzle"),
    ("shutter_n_r", "door", SOLID, two(lambda th: door_leaf(th, "shutter"), 1), ""),
    ("shutter_s_l", "door", SOLID, two(lambda th: door_from_above(th, "shutter"), 0), ""),
    ("shutter_s_r", "door", SOLID, two(lambda th: door_from_above(th, "shutter"), 1), ""),
    ("shutter_e", "door", SOLID, lambda th: side_door(th, "e", "shutter"), ""),
    ("shutter_w", "door", SOLID, lambda th: side_door(th, "w", "shutter"), ""),
    ("open_n_l", "door", (1, 0, 1, 0), two(lambda th: door_leaf(th, "open"), 0), "open doorway in a north wall"),
    ("open_n_r", "door", (0, 1, 0, 1), two(lambda th: door_leaf(th, "open"), 1), ""),
    ("open_s_l", "door", (1, 0, 1, 0), two(lambda th: door_from_above(th, "open"), 0), "open doorway in a south wall"),
    ("open_s_r", "door", (0, 1, 0, 1), two(lambda th: door_from_above(th, "open"), 1), ""),
    ("open_wall_l", "door", (1, 0, 1, 0), two(lambda th: open_wall(th, False), 0), "passage through a north wall top"),
    ("open_wall_r", "door", (0, 1, 0, 1), two(lambda th: open_wall(th, False), 1), ""),
    ("open_wall_up_l", "upper", FLOOR, two(lambda th: open_wall_upper(th, th.name in TALL), 0),
     "upper tile over open_wall"),
    ("open_wall_up_r", "upper", FLOOR, two(lambda th: open_wall_upper(th, th.name in TALL), 1), ""),
    ("open_wall2_l", "door", (1, 0, 1, 0), two(lambda th: open_wall(th, True), 0), "passage through a south wall top"),
    ("open_wall2_r", "door", (0, 1, 0, 1), two(lambda th: open_wall(th, True), 1), ""),
    ("open_wall2_up_l", "upper", FLOOR, two(lambda th: open_wall_upper(th), 0), "upper tile over open_wall2"),
    ("open_wall2_up_r", "upper", FLOOR, two(lambda th: open_wall_upper(th), 1), ""),
    ("side_frame_e_top", "wall", SOLID, lambda th: side_frame(th, "e", "top"), ""),
    ("side_frame_e_bottom", "wall", SOLID, lambda th: side_frame(th, "e", "bottom"), ""),
    ("side_frame_w_top", "wall", SOLID, lambda th: side_frame(th, "w", "top"), ""),
    ("side_frame_w_bottom", "wall", SOLID, lambda th: side_frame(th, "w", "bottom"), ""),
    ("open_e", "door", FLOOR, lambda th: side_door(th, "e", "open"), "open passage in a side wall"),
    ("passage_h", "floor", FLOOR, lambda th: side_door(th, "w", "open"), ""),
    ("stairs_up", "stairs_up", FLOOR, lambda th: stairs(th, True), ""),
    ("stairs_down", "stairs_down", FLOOR, lambda th: stairs(th, False), ""),
    ("crack_n_l", "wall", SOLID, lambda th: crack(face_tex(th, "cr"), 9, 2, C.ink, th.name + "cnl"),
     "bomb: opens the wall"),
    ("crack_n_r", "wall", SOLID, lambda th: crack(face_tex(th, "cr"), 5, 2, C.ink, th.name + "cnr"), "bomb"),
    ("crack_s_l", "wall", SOLID, lambda th: crack(s_lip(th, "cr"), 10, 2, C.ink, th.name + "csl"), "bomb"),
    ("crack_s_r", "wall", SOLID, lambda th: crack(s_lip(th, "cr"), 5, 2, C.ink, th.name + "csr"), "bomb"),
    ("crack_v_a1", "wall", SOLID, lambda th: crack(e_inner(th, "cv"), 4, 1, C.ink, th.name + "va1"),
     "bomb: opens a passage through a side wall"),
    ("crack_v_a2", "wall", SOLID, lambda th: crack(wall_tex(th, "cv"), 8, 1, th.wall[0], th.name + "va2"), ""),
    ("crack_v_a3", "wall", SOLID, lambda th: crack(w_inner(th, "cv"), 11, 1, C.ink, th.name + "va3"), "bomb"),
    ("crack_v_b1", "wall", SOLID, lambda th: crack(e_inner(th, "cw"), 5, 1, C.ink, th.name + "vb1"), "bomb"),
    ("crack_v_b2", "wall", SOLID, lambda th: crack(wall_tex(th, "cw"), 7, 1, th.wall[0], th.name + "vb2"), ""),
    ("crack_v_b3", "wall", SOLID, lambda th: crack(w_inner(th, "cw"), 10, 1, C.ink, th.name + "vb3"), "bomb"),
    ("statue", "wall", SOLID, statue, ""),
    ("pillar_top", "wall", SOLID, lambda th: pillar(th, "top"), ""),
    ("pillar_face", "wall", SOLID, lambda th: pillar(th, "face"), ""),
]
for _p in PIECES:
    KINDS.append(("pit_" + PIECE_WORD[_p], "hole", cells_of(piece_mask(_p, 3, 0.0, 3), HOLE, FLOOR),
                  (lambda th, _p=_p: pit(th, _p)), ""))

# ids that a place's own extras take later, kept free meanwhile
RESERVED = {
    "d2": range(1305, 1344),
    "d6": range(1860, 1866),
    "d7": (1892, 1894),
    "d9": (2276, 2327, 2367, 2350, 2355, 2416, 2435, 2437, 2439),
}

# kinds drawn only in some places
ONLY = {}
for _k in ("key_n_l", "key_n_r", "key_s_l", "key_s_r", "key_e", "key_w", "boss_n_l", "boss_n_r", "boss_s_l",
           "boss_s_r", "crack_n_l", "crack_n_r", "crack_s_l", "crack_s_r", "crack_v_a1", "crack_v_a2",
           "crack_v_a3", "crack_v_b1", "crack_v_b2", "crack_v_b3", "shutter_e", "shutter_w"):
    ONLY[_k] = ["d%d" % i for i in range(1, 10)]
ONLY["statue"] = ["d%d" % i for i in range(1, 10)] + ["cave"]


# --------------------------------------------------------------------------
# what each place has of its own


def add_shared(reg):
    """Tiles every dungeon uses: torches, crystal blocks, switches, stakes."""
    A = Allocator(reg, 1181, 1200, "dungeon")
    A.add("torch_lit", "torch", SOLID, lambda: torch(True, 0), fixed=1181,
          note="animated: 1182, 1183; ice puts it out (1455)")
    A.add("torch_lit_f1", "anim_frame", SOLID, lambda: torch(True, 1), fixed=1182)
    A.add("torch_lit_f2", "anim_frame", SOLID, lambda: torch(True, 2), fixed=1183)
    A.add("wall_flame", "upper", FLOOR, lambda: wall_flame(0), fixed=1193, note="animated: 1194, 1195")
    A.add("wall_flame_f1", "anim_frame", FLOOR, lambda: wall_flame(1), fixed=1194)
    A.add("wall_flame_f2", "anim_frame", FLOOR, lambda: wall_flame(2), fixed=1195)
    B = Allocator(reg, 1455, 1456, "dungeon")
    B.add("torch_unlit", "torch", SOLID, lambda: torch(False), fixed=1455, note="fire lights it (1181)")
    K = Allocator(reg, 1345, 1349, "dungeon")
    orange = (C.bark, C.ember, C.sun)
    blue = (C.indigo, C.azure, C.sky)
    K.add("crystal_block_a_low", "floor", FLOOR, lambda: crystal_block(False, orange), fixed=1345)
    K.add("crystal_block_b_low", "floor", FLOOR, lambda: crystal_block(False, blue), fixed=1346)
    K.add("crystal_block_a_high", "wall", 2, lambda: crystal_block(True, orange), fixed=1347)
    K.add("crystal_block_b_high", "wall", 2, lambda: crystal_block(True, blue), fixed=1348)
    S = Allocator(reg, 1759, 1763, "dungeon")
    th5 = THEMES[4]
    S.add("switch_up", "switch", FLOOR, lambda: floor_switch(th5, False), fixed=1759, note="stepped on: 1760")
    S.add("switch_down", "switch", FLOOR, lambda: floor_switch(th5, True), fixed=1760)

    def stake(down):
        t = floor_tex(th5, "stk")
        top = 9 if down else 3
        rect(t, 5, top, 10, 13, C.leather)
        rect(t, 5, top, 10, top + 1, C.sand)
        vline(t, 10, top, 13, C.bark)
        hline(t, 5, 10, 13, C.bark)
        hline(t, 6, 11, 14, C.ink)
        return t
    S.add("stake_dungeon", "stake", 11, lambda: stake(False), fixed=1761, note="hammer: becomes 1762")
    S.add("stake_dungeon_down", "floor", FLOOR, lambda: stake(True), fixed=1762)


def extras_d2(A, add, th):
    # animated water of the water dungeon: 13 pieces, each with two more frames 13 and 26 ids on
    W = Allocator(A.reg, 1305, 1344, "d2")
    col = (C.azure, C.sea, C.sky)
    offsets = (0, 1, 2)
    for k, p in enumerate(PIECES):
        for f, off in enumerate(offsets):
            def draw(p=p, off=off):
                m = piece_mask(p, inset=3, amp=0.0, radius=3)
                t = compose(floor_tex(th, "pool"), water_tex(off, col, "d2"), m)
                t = border_shade(t, m, outer_edge=th.face[0])
                t[foam(m, off)] = C.frost
                return t
            id_ = 1305 + k + 13 * f
            name = "d2_water_%s" % PIECE_WORD[p] + ("" if f == 0 else "_f%d" % f)
            W.add(name, "deep" if f == 0 else "anim_frame", cells_of(piece_mask(p, 3, 0.0, 3), DEEP, FLOOR),
                  draw, fixed=id_, note=("animated: %d, %d; freezes into 27" % (id_ + 13, id_ + 26)) if f == 0 else "")
    add("fountain_spout", "wall", SOLID, lambda: spout(th))


def spout(th):
    t = face_tex(th, "sp")
    m = ellipse_mask(8, 7, 4, 4)
    t[m] = th.wall[1]
    t[m & ellipse_mask(7, 6, 2, 2)] = th.wall[2]
    rect(t, 7, 8, 8, 15, C.sky)
    vline(t, 8, 9, 15, C.frost)
    return t


def pieces_of(add, th, word, role, pass_in, inner_fn, inset=3, edge=None):
    for p in PIECES:
        def draw(p=p):
            m = piece_mask(p, inset=inset, amp=1.0, radius=3)
            t = compose(floor_tex(th, word), inner_fn(), m)
            return border_shade(t, m, outer_edge=edge if edge is not None else th.floor[0])
        add("%s_%s" % (word, PIECE_WORD[p]), role if p == "c" else role,
            cells_of(piece_mask(p, inset, 1.0, 3), pass_in, FLOOR), draw)


def extras_d1b(A, add, th):
    moss = lambda: ground((C.moss, C.grass, C.slate, None), "d1moss", "grass")
    pieces_of(add, th, "moss", "floor", FLOOR, moss)

    def roots():
        t = face_tex(th, "roots")
        for x in (3, 9, 13):
            for y in range(0, 16):
                put(t, x + (y // 4) % 2, y, C.bark)
                put(t, x + 1 + (y // 4) % 2, y, C.plum)
        return t
    add("wall_n_roots", "wall", SOLID, roots)


def extras_d3(A, add, th):
    add("boulder", "wall", SOLID, lambda: place(floor_tex(th, "bd"), blob((C.bark, C.leather, C.sand, C.skin),
        "d3b", outline_c=C.plum), shadow=th.floor[0]))
    add("rubble", "floor", FLOOR, lambda: pebbles(floor_tex(th, "rb"), (C.ash, C.stone, C.mist)))


def extras_d4(A, add, th):
    sand = lambda: ground((C.sand, C.skin, C.bronze, None), "d4sand", "sand")
    pieces_of(add, th, "sand", "floor", FLOOR, sand)

    def glyphs():
        t = face_tex(th, "gl")
        for x, y in ((3, 4), (8, 4), (12, 4), (5, 9), (10, 9)):
            rect(t, x, y, x + 1, y + 2, th.accent[0])
            put(t, x + 1, y, th.accent[2])
        return t
    add("wall_n_glyphs", "wall", SOLID, glyphs)


def extras_d5(A, add, th):
    add("skull_pile", "floor", FLOOR, lambda: place(floor_tex(th, "sk"), sprite("skull"), shadow=C.ink))
    add("floor_rune", "floor", FLOOR, lambda: rune(th))


def rune(th):
    t = floor_tex(th, "rn")
    m = ellipse_mask(8, 8, 6, 6) & ~ellipse_mask(8, 8, 4.5, 4.5)
    t[m] = th.accent[0]
    t[ellipse_mask(8, 8, 1.5, 1.5)] = th.accent[1]
    return t


def extras_d6(A, add, th):
    # lava pools (animated lava lives on the overworld sheet at 460)
    lava = lambda: lava_tex(0)
    pieces_of(add, th, "lava", "hole", HOLE, lava, edge=C.ink)
    # the bars that close behind the hero in the cave (zone 23): two columns, three rows
    F = Allocator(A.reg, 1860, 1866, "d6")

    def bars():
        t = np.tile(floor_tex(th, "bars"), (3, 2))
        rect(t, 0, 0, 11, 47, th.wall[1])
        t[:, 0:12] = np.tile(e_inner(th, "bars"), (3, 1))[:, 0:12]
        rect(t, 12, 0, 31, 2, th.face[0])
        for x in range(14, 31, 4):
            rect(t, x, 2, x + 1, 45, C.iron)
            vline(t, x, 2, 45, C.stone)
        for y in (10, 24, 38):
            rect(t, 12, y, 31, y + 1, C.iron)
            hline(t, 12, 31, y, C.stone)
        rect(t, 12, 45, 31, 47, C.ink)
        return t
    bb = {}

    def part(i, j):
        if "b" not in bb:
            bb["b"] = bars()
        return bb["b"][j * N:(j + 1) * N, i * N:(i + 1) * N].copy()
    names = ("bars_tl", "bars_tr", "bars_ml", "bars_mr", "bars_bl", "bars_br")
    for k, nm in enumerate(names):
        F.add("d6_" + nm, "wall", (1, 6, 1, 6) if k % 2 == 0 else (6, 2, 6, 2),
              lambda k=k: part(k % 2, k // 2), fixed=1860 + k,
              note="the bars that close a cave room (zone 23)" if k == 1 else "")


def extras_d7(A, add, th):
    F = Allocator(A.reg, 1892, 1895, "d7")
    F.add("d7_spikes", "spike", FLOOR, lambda: spikes(floor_tex(th, "spk"), (C.indigo, C.sky, C.white)),
          fixed=1892, note="hurts the hero")

    def cracked_floor():
        t = floor_tex(th, "cf")
        crack(t, 4, 0, C.azure, "cf1")
        crack(t, 11, 3, C.azure, "cf2")
        for x in range(2, 14, 3):
            put(t, x, 8 + x % 3, C.stone)
        return t
    F.add("d7_cracked_floor", "floor", FLOOR, cracked_floor, fixed=1894, note="bomb: breaks into the hole 1997..2005")
    pieces_of(add, th, "ice", "ice", ICE, ice_tile, edge=th.floor[0])
    add("ice_pillar", "wall", SOLID, lambda: place(floor_tex(th, "ip"), blob((C.azure, C.sky, C.frost, C.white),
        "ip", rx=5.5, ry=7, outline_c=C.indigo), shadow=th.floor[0]))


def extras_d8(A, add, th):
    def ornament():
        t = face_tex(th, "or")
        rect(t, 4, 3, 11, 10, C.bronze)
        rect(t, 5, 4, 10, 9, C.sun)
        put(t, 7, 6, C.white)
        vline(t, 11, 3, 10, C.mud)
        return t
    add("wall_n_gold", "wall", SOLID, ornament)
    add("floor_gold", "floor", FLOOR, lambda: rune(th))


def extras_d9(A, add, th):
    F = Allocator(A.reg, 2276, 2440, "d9")
    F.add("d9_sword_switch", "switch", SOLID, lambda: sword_switch(th), fixed=2276,
          note="struck with the sword: opens the door above")
    F.add("d9_key_block_tall_top", "wall", SOLID, lambda: key_block(th, "top"), fixed=2327,
          note="opens while a small key is held")
    F.add("d9_key_block_tall_bottom", "wall", SOLID, lambda: key_block(th, "bottom"), fixed=2367)
    F.add("d9_key_e_low", "door", SOLID, lambda: side_door(th, "e", "key"), fixed=2350, note="key door in an east wall")
    F.add("d9_key_w_low", "door", SOLID, lambda: side_door(th, "w", "key"), fixed=2355, note="key door in a west wall")
    F.add("d9_key_block", "wall", SOLID, lambda: key_block(th), fixed=2416, note="a small key opens it into 2304")
    for k, id_ in enumerate((2435, 2437, 2439)):
        F.add("d9_sign_%d" % (k + 1), "sign", SOLID, lambda: place(floor_tex(th), sprite("sign"), shadow=th.floor[0]),
              fixed=id_, note="read from below")
    def runner():
        """The middle of a carpet running north and south: no seam where two
        tiles meet, a diamond of rose every tile down its middle."""
        t = tile(C.blood)
        for y in range(N):
            d = abs(y - 8)
            for x in (8 - (4 - d), 7 + (4 - d)) if d <= 4 else ():
                put(t, x, y, C.rose)
        put(t, 7, 8, C.sun)
        put(t, 8, 8, C.sun)
        for y in range(0, N, 2):
            put(t, 0, y, C.plum)
            put(t, 15, y + 1, C.plum)
        return t
    add("carpet", "floor", FLOOR, runner)

    def carpet_edge(side):
        t = tile(C.blood)
        fl = floor_tex(th, "ce")
        if side == "w":
            t[:, :3] = fl[:, :3]
            vline(t, 3, 0, 15, C.sun)
            vline(t, 4, 0, 15, C.bronze)
            for y in range(2, N, 4):
                put(t, 9, y, C.rose)
        if side == "e":
            t[:, 13:] = fl[:, 13:]
            vline(t, 12, 0, 15, C.sun)
            vline(t, 11, 0, 15, C.bronze)
            for y in range(2, N, 4):
                put(t, 6, y, C.rose)
        return t
    add("carpet_w", "floor", FLOOR, lambda: carpet_edge("w"))
    add("carpet_e", "floor", FLOOR, lambda: carpet_edge("e"))

    def throne(part):
        big = np.tile(carpet_tile(), (2, 2))
        yy, xx = np.mgrid[0:32, 0:32]
        back = (xx >= 6) & (xx <= 25) & (yy >= 1) & (yy <= 20)
        seat = (xx >= 4) & (xx <= 27) & (yy >= 16) & (yy <= 29)
        big[back] = C.bronze
        big[back & ((xx == 6) | (yy == 1))] = C.sun
        big[(xx >= 9) & (xx <= 22) & (yy >= 4) & (yy <= 16)] = C.blood
        big[seat] = C.bronze
        big[seat & (yy == 16)] = C.sun
        big[(xx >= 7) & (xx <= 24) & (yy >= 18) & (yy <= 22)] = C.rose
        big[seat & (yy == 29)] = C.mud
        i, j = part
        return big[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()
    for i, j, nm in ((0, 0, "tl"), (1, 0, "tr"), (0, 1, "bl"), (1, 1, "br")):
        add("throne_" + nm, "wall", SOLID, lambda i=i, j=j: throne((i, j)))


def extras_cave(A, add, th):
    water = lambda: water_tex(0, (C.aqua, C.sky, C.white), "fairy")
    pieces_of(add, th, "pool", "deep", DEEP, water, edge=th.floor[0])
    add("crystals", "wall", SOLID, lambda: cave_crystals(th))
    add("rock", "wall", SOLID, lambda: place(floor_tex(th, "rk"), blob((C.plum, C.bark, C.leather, C.sand), "cr",
        outline_c=C.plum), shadow=th.floor[0]))


def cave_crystals(th):
    t = floor_tex(th, "cc")
    for cx, h in ((5, 9), (9, 12), (12, 7)):
        for y in range(15 - h, 15):
            w = 1 if y < 15 - h + 2 else 2
            rect(t, cx - w + 1, y, cx + w - 1, y, C.aqua)
            put(t, cx + w - 1, y, C.sea)
            put(t, cx - w + 1, y, C.frost)
    return t


def extras_interior(A, add, th):
    def furniture(kind):
        t = floor_tex(th, "fu" + kind)
        if kind == "table":
            rect(t, 1, 3, 14, 11, C.leather)
            hline(t, 1, 14, 3, C.sand)
            rect(t, 1, 10, 14, 11, C.bark)
            rect(t, 2, 12, 3, 15, C.bark)
            rect(t, 12, 12, 13, 15, C.bark)
        elif kind == "chair":
            rect(t, 4, 2, 11, 5, C.bark)
            rect(t, 4, 6, 11, 11, C.leather)
            hline(t, 4, 11, 6, C.sand)
            rect(t, 4, 12, 5, 14, C.bark); rect(t, 10, 12, 11, 14, C.bark)
        elif kind == "barrel":
            m = ellipse_mask(8, 8, 6, 7)
            t[m] = C.leather
            t[m & ((np.mgrid[0:N, 0:N][0] % 5) == 2)] = C.iron
            t[m & ellipse_mask(6, 6, 2.5, 3)] = C.sand
            t[outline_mask(m)] = C.plum
        elif kind == "shelf":
            t = face_tex(th, "sh")
            rect(t, 1, 0, 14, 15, C.bark)
            for y in (4, 9, 14):
                hline(t, 1, 14, y, C.leather)
            for x, c in ((2, C.blood), (4, C.azure), (6, C.grass), (9, C.sun), (11, C.violet)):
                rect(t, x, 1, x + 1, 3, c); rect(t, x + 1, 6, x + 2, 8, c)
        elif kind == "plant":
            rect(t, 5, 10, 10, 15, C.blood)
            hline(t, 5, 10, 10, C.rose)
            t = overlay(t, blob((C.slate, C.moss, C.grass, C.lime), "plant", cx=8, cy=6, rx=5, ry=5,
                                outline_c=C.slate))
        elif kind == "rug":
            rect(t, 0, 0, 15, 15, C.blood)
            rect(t, 2, 2, 13, 13, C.rose)
            rect(t, 4, 4, 11, 11, C.blood)
            put(t, 7, 7, C.sun); put(t, 8, 8, C.sun)
        elif kind == "fireplace":
            t = face_tex(th, "fp")
            rect(t, 1, 1, 14, 15, C.iron)
            hline(t, 1, 14, 1, C.mist)
            rect(t, 4, 6, 11, 15, C.ink)
            rect(t, 5, 10, 10, 14, C.ember)
            rect(t, 6, 8, 9, 11, C.sun)
        elif kind == "window":
            t = face_tex(th, "wi")
            rect(t, 3, 1, 12, 8, C.bark)
            rect(t, 4, 2, 11, 7, C.sky)
            rect(t, 4, 2, 5, 3, C.frost)
            vline(t, 7, 2, 7, C.bark)
        elif kind == "mat":
            rect(t, 1, 4, 14, 15, C.blood)
            hline(t, 1, 14, 4, C.rose)
            for x in range(2, 14, 2):
                put(t, x, 15, C.sun)
        return t
    add("table", "wall", SOLID, lambda: furniture("table"))
    add("chair", "floor", FLOOR, lambda: furniture("chair"))
    add("barrel", "wall", SOLID, lambda: furniture("barrel"))
    add("bookshelf", "wall", SOLID, lambda: furniture("shelf"))
    add("plant_pot", "wall", SOLID, lambda: furniture("plant"))
    add("rug", "floor", FLOOR, lambda: furniture("rug"))
    add("fireplace", "wall", SOLID, lambda: furniture("fireplace"))
    add("window", "wall", SOLID, lambda: furniture("window"))
    add("door_mat", "floor", FLOOR, lambda: furniture("mat"), "the way out at the bottom of a room")

    # bed (1 x 2) and counters
    def bed(part):
        big = np.vstack([floor_tex(th, "bd"), floor_tex(th, "bd")])
        rect(big, 2, 1, 13, 30, C.bark)
        rect(big, 3, 2, 12, 8, C.white)
        hline(big, 3, 12, 8, C.frost)
        rect(big, 3, 9, 12, 29, C.azure)
        hline(big, 3, 12, 9, C.sky)
        vline(big, 12, 9, 29, C.indigo)
        hline(big, 2, 13, 30, C.plum)
        return big[part * N:(part + 1) * N].copy()
    add("bed_top", "wall", SOLID, lambda: bed(0))
    add("bed_bottom", "wall", SOLID, lambda: bed(1))

    def counter(part, bar=False):
        t = floor_tex(th, "ct")
        top = (C.bronze, C.sand, C.skin) if not bar else (C.plum, C.bark, C.leather)
        rect(t, 0, 2, 15, 13, top[1])
        hline(t, 0, 15, 2, top[2])
        rect(t, 0, 9, 15, 13, top[0])
        hline(t, 0, 15, 14, C.ink)
        if part == "l":
            t[:, :1] = floor_tex(th, "ct")[:, :1]
            vline(t, 1, 2, 13, top[2])
        if part == "r":
            t[:, 15:] = floor_tex(th, "ct")[:, 15:]
            vline(t, 14, 2, 13, top[0])
        if bar and part == "m":
            rect(t, 6, 3, 8, 7, C.sun)
            put(t, 6, 3, C.white)
        return t
    for p in ("l", "m", "r"):
        add("counter_%s" % p, "wall", SOLID, lambda p=p: counter(p), "shop counter: info names the ware")
    for p in ("l", "m", "r"):
        add("bar_%s" % p, "wall", SOLID, lambda p=p: counter(p, True))
    # the furnishings of each region, added after every older interior tile
    import interiors
    interiors.add_interiors(A, add, th)
    interiors.more_pieces(A.reg, interiors.regions(th))


EXTRAS = {"d2": extras_d2, "d1": extras_d1b, "d3": extras_d3, "d4": extras_d4, "d5": extras_d5,
          "d6": extras_d6, "d7": extras_d7, "d8": extras_d8, "d9": extras_d9, "cave": extras_cave,
          "interior": extras_interior}


def add_all(reg):
    add_shared(reg)
    for th in THEMES:
        add_theme(reg, th)
