#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The landmarks of the overworld: the temple fronts, each a building of its
theme's material with a roof and crown, pillars, an arch over the door and
steps before it; the houses of the desert and of the spirits' village; the
towers of the castle.

A temple front is laid from pieces (see tools/maps/draft/canvas.py):

    roof_l  roof_m ... crown_l crown_r ... roof_m  roof_r      row 0
    wall_l  pillar  wall_m  wall_m  wall_m  wall_m  pillar  wall_r   rows 1, 2
    wall_l  pillar  wall_m  arch_l  arch_r  wall_m  pillar  wall_r   row 3
    wall_l  pillar_base base_m  door  door  base_m pillar_base wall_r row 4
                            steps   steps                            row 5

with lintel_l, lintel_r as upper tiles over the door, drawn over the hero
as he walks in."""
import numpy as np

from core import C, KEY, N, Allocator, FLOOR, SOLID, tile, rng, rect, put, hline, vline, speckle
from paint import bricks, rock_face

# material: stone (dark, mid, light), roof (dark, mid, light), accent (dark, light), style
MATERIALS = {
    "forest": ((C.slate, C.moss, C.olive), (C.plum, C.bark, C.leather), (C.moss, C.lime), "leaf"),
    "water": ((C.sea, C.mist, C.frost), (C.indigo, C.sea, C.azure), (C.azure, C.aqua), "wave"),
    "ice": ((C.azure, C.sky, C.frost), (C.sky, C.frost, C.white), (C.azure, C.white), "flake"),
    "mountain": ((C.bark, C.leather, C.sand), (C.ash, C.stone, C.mist), (C.bronze, C.sun), "peak"),
    "desert": ((C.bronze, C.sand, C.skin), (C.leather, C.ember, C.sun), (C.blood, C.sun), "sun"),
    "dark": ((C.ink, C.plum, C.violet), (C.ink, C.indigo, C.violet), (C.plum, C.orchid), "eye"),
    "fire": ((C.ink, C.ash, C.iron), (C.plum, C.blood, C.ember), (C.ember, C.sun), "flame"),
}
TEMPLE_PIECES = ("roof_l", "roof_m", "roof_r", "crown_l", "crown_r", "wall_l", "wall_m", "wall_r", "pillar",
                 "arch_l", "arch_r", "base_m", "pillar_base", "steps", "lintel_l", "lintel_r")


def masonry(stone, seed):
    """Dressed stone in courses, lit from the top left."""
    return bricks(stone, seed, bw=8, bh=4, offset=4)


def emblem(t, style, acc, x0, y0):
    """The temple's sign, 12 x 10 pixels from (x0, y0), on a 32-wide crown."""
    d, l = acc
    if style == "leaf":
        for k in range(9):
            w = 4 - abs(k - 4)
            hline(t, x0 + 6 - w, x0 + 6 + w, y0 + k, d if k % 2 else l)
        vline(t, x0 + 6, y0, y0 + 9, C.moss)
    elif style == "wave":
        for x in range(12):
            y = int(round(2 * np.sin(x * np.pi / 4)))
            put(t, x0 + x, y0 + 4 + y, l)
            put(t, x0 + x, y0 + 5 + y, d)
            put(t, x0 + x, y0 + 8 + y, l)
    elif style == "flake":
        for k in range(-4, 5):
            put(t, x0 + 6 + k, y0 + 5, l)
            put(t, x0 + 6, y0 + 5 + k, l)
            put(t, x0 + 6 + k, y0 + 5 + k, d)
            put(t, x0 + 6 + k, y0 + 5 - k, d)
    elif style == "peak":
        for k in range(6):
            hline(t, x0 + 6 - k, x0 + 6 + k, y0 + 3 + k, d)
        hline(t, x0 + 5, x0 + 7, y0 + 4, l)
        put(t, x0 + 6, y0 + 3, C.white)
    elif style == "sun":
        yy, xx = np.mgrid[0:t.shape[0], 0:t.shape[1]]
        d2 = (xx - x0 - 6) ** 2 + (yy - y0 - 5) ** 2
        t[d2 <= 9] = l
        t[(d2 > 12) & (d2 <= 20) & (((xx + yy) % 2) == 0)] = d
    elif style == "eye":
        for x in range(12):
            h = int(round(3 * np.sin((x + 0.5) * np.pi / 12)))
            put(t, x0 + x, y0 + 5 - h, l)
            put(t, x0 + x, y0 + 5 + h, l)
        rect(t, x0 + 5, y0 + 4, x0 + 7, y0 + 6, d)
        put(t, x0 + 6, y0 + 5, C.rose)
    elif style == "flame":
        for k in range(9):
            w = max(0, 3 - abs(k - 5) // 2) if k > 2 else 1
            hline(t, x0 + 6 - w, x0 + 6 + w, y0 + k, l if k < 5 else d)
        put(t, x0 + 6, y0 + 5, C.white)


def temple_piece(material, piece):
    stone, roof, acc, style = MATERIALS[material]
    sd, sm, sl = stone
    rd, rm, rl = roof
    wall = masonry(stone, "temple" + material)
    if piece in ("roof_l", "roof_m", "roof_r"):
        t = tile(rm)
        for y in range(0, N, 4):            # rows of tiles or slabs
            hline(t, 0, 15, y + 3, rd)
            hline(t, 0, 15, y, rl)
            for x in range((y // 4) % 2 * 4, N, 8):
                vline(t, x, y, y + 3, rd)
        rect(t, 0, 13, 15, 15, sd)          # the cornice
        hline(t, 0, 15, 13, sl)
        if piece == "roof_l":
            # the hipped end of the roof, shaded, capped with the cornice's stone
            for y in range(13):
                for x in range(max(0, 6 - y // 2)):
                    t[y, x] = sd if x < 2 else rd
            vline(t, 0, 0, 15, sd)
            vline(t, 1, 0, 12, sl)
        if piece == "roof_r":
            for y in range(13):
                for x in range(min(16, 10 + y // 2), 16):
                    t[y, x] = C.ink if x > 13 else rd
            vline(t, 15, 0, 15, C.ink)
        return t
    if piece in ("crown_l", "crown_r"):
        big = np.hstack([temple_piece(material, "roof_m")] * 2)
        # a gable rising over the door, with the temple's sign in it
        for y in range(13):
            w = 4 + y
            x0, x1 = 16 - w, 15 + w
            rect(big, max(0, x0), y, min(31, x1), y, sm)
            put(big, max(0, x0), y, sl)
            put(big, min(31, x1), y, sd)
        hline(big, 0, 31, 13, sl)
        rect(big, 0, 14, 31, 15, sd)
        emblem(big, style, acc, 10, 2)
        return big[:, :N].copy() if piece == "crown_l" else big[:, N:].copy()
    if piece == "wall_m":
        return wall
    if piece in ("wall_l", "wall_r"):
        t = wall.copy()
        if piece == "wall_l":
            vline(t, 0, 0, 15, sd)
            vline(t, 1, 0, 15, sl)
        else:
            vline(t, 15, 0, 15, C.ink)
            vline(t, 14, 0, 15, sd)
        return t
    if piece in ("pillar", "pillar_base"):
        t = wall.copy()
        rect(t, 3, 0, 12, 15, sm)
        vline(t, 3, 0, 15, sd)
        vline(t, 4, 0, 15, sl)
        vline(t, 5, 0, 15, C.white if sl in (C.frost, C.white) else sl)
        vline(t, 11, 0, 15, sd)
        vline(t, 12, 0, 15, C.ink)
        for x in (7, 9):
            vline(t, x, 0, 15, sd)
        if piece == "pillar_base":
            rect(t, 2, 11, 13, 15, sl)
            hline(t, 2, 13, 11, C.white if sl in (C.frost, C.white) else sl)
            hline(t, 2, 13, 15, sd)
            vline(t, 13, 11, 15, sd)
        else:
            rect(t, 2, 0, 13, 2, sl)
            hline(t, 2, 13, 2, sd)
        return t
    if piece == "base_m":
        t = wall.copy()
        rect(t, 0, 12, 15, 15, sd)
        hline(t, 0, 15, 12, sl)
        return t
    if piece in ("arch_l", "arch_r"):
        big = np.hstack([wall, wall])
        yy, xx = np.mgrid[0:N, 0:2 * N]
        r = np.hypot(xx + 0.5 - 16, yy + 0.5 - 18)
        big[(r <= 15) & (r > 12)] = acc[0]
        big[(r <= 13) & (r > 12)] = acc[1]
        big[r <= 12] = C.ink
        out = big[:, :N] if piece == "arch_l" else big[:, N:]
        return out.copy()
    if piece == "steps":
        t = tile(sm)
        for y in (0, 5, 10):
            hline(t, 0, 15, y, sl)
            rect(t, 0, y + 3, 15, y + 4, sd)
        return t
    if piece in ("lintel_l", "lintel_r"):
        # the top of the doorway's arch, over the door and whoever enters it
        big = np.full((N, 2 * N), KEY, np.int16)
        rect(big, 0, 0, 31, 3, sm)
        hline(big, 0, 31, 0, sl)
        hline(big, 0, 31, 3, sd)
        rect(big, 0, 4, 3, 7, sm)
        rect(big, 28, 4, 31, 7, sm)
        vline(big, 3, 4, 7, sd)
        vline(big, 28, 4, 7, sl)
        rect(big, 14, 0, 17, 3, acc[1])
        put(big, 15, 1, C.white)
        return big[:, :N].copy() if piece == "lintel_l" else big[:, N:].copy()
    raise KeyError(piece)


def add_temples(reg):
    A = Allocator(reg, 187, 303, "landmark")
    for material in MATERIALS:
        for piece in TEMPLE_PIECES:
            upper = piece.startswith("lintel")
            floor = piece == "steps"
            role = "upper" if upper else "floor" if floor else "wall"
            note = ""
            if piece == "roof_l":
                note = "the front of the %s temple (tools/art/tiles/landmarks.py)" % material
            if upper:
                note = "upper tile over the door: the lintel of its arch"
            A.add("temple_%s_%s" % (material, piece), role, FLOOR if (upper or floor) else SOLID,
                  (lambda m=material, p=piece: temple_piece(m, p)), note=note)


# --------------------------------------------------------------------------
# houses of the regions: adobe with a flat roof, and the spirits' houses of
# dark stone under a steep violet roof

HOUSES = {
    "adobe": dict(wall=(C.bronze, C.sand, C.skin), roof=(C.leather, C.sand, C.skin), trim=(C.bark, C.leather),
                  window=C.ink),
    "spirit": dict(wall=(C.ink, C.indigo, C.mist), roof=(C.ink, C.plum, C.violet), trim=(C.ink, C.orchid),
                   window=C.aqua),
}
HOUSE_PIECES = ("roof_nw", "roof_n", "roof_ne", "roof_w", "roof_c", "roof_e", "roof_sw", "roof_s", "roof_se",
                "wall_l", "wall_plain", "wall_window", "wall_r", "chimney")


def house_piece(kind, piece):
    h = HOUSES[kind]
    wd, wm, wl = h["wall"]
    rd, rm, rl = h["roof"]
    td, tl = h["trim"]
    if piece.startswith("roof") or piece == "chimney":
        if kind == "adobe":
            # a flat roof of beaten clay with a raised parapet round it
            t = tile(rm)
            speckle(t, rng("adobe-roof", piece), [rl, rd], 10)
            side = piece[5:] if piece != "chimney" else "n"
            if "n" in side:
                rect(t, 0, 0, 15, 2, rl)
                hline(t, 0, 15, 3, rd)
            if "s" in side:
                rect(t, 0, 12, 15, 15, rl)
                hline(t, 0, 15, 11, rd)
                hline(t, 0, 15, 15, td)
            if "w" in side:
                rect(t, 0, 0, 2, 15, rl)
                vline(t, 3, 0, 15, rd)
            if "e" in side:
                rect(t, 13, 0, 15, 15, rl)
                vline(t, 12, 0, 15, rd)
                vline(t, 15, 0, 15, td)
            if piece == "chimney":
                # the round vent of the oven, and the poles of an awning
                yy, xx = np.mgrid[0:N, 0:N]
                d = (xx - 8) ** 2 + (yy - 9) ** 2
                t[d <= 16] = rl
                t[d <= 6] = C.ink
                put(t, 6, 7, C.ash)
            if side == "s":
                for x in (2, 9):
                    rect(t, x, 13, x + 1, 14, C.bark)     # roof beams sticking out
            return t
        # spirit house: steep roof of violet slates with a pale ridge
        t = tile(rm)
        for y in range(0, N, 3):
            hline(t, 0, 15, y + 2, rd)
            for x in range((y // 3) % 2 * 3, N, 6):
                put(t, x, y, rl)
                put(t, x + 1, y, rl)
        side = piece[5:] if piece != "chimney" else "n"
        if "n" in side:
            rect(t, 0, 0, 15, 1, tl)
            hline(t, 0, 15, 2, td)
        if "s" in side:
            hline(t, 0, 15, 14, rl)
            hline(t, 0, 15, 15, td)
            for x in range(0, N, 4):
                put(t, x + 1, 13, tl)
        if "w" in side:
            vline(t, 0, 0, 15, td)
            vline(t, 1, 0, 15, rl)
        if "e" in side:
            vline(t, 15, 0, 15, td)
            vline(t, 14, 0, 15, rd)
        if piece == "chimney":
            rect(t, 6, 0, 9, 8, C.ink)
            rect(t, 7, 1, 8, 3, C.aqua)
            put(t, 7, 1, C.white)
        if side in ("nw", "ne"):
            # the upturned horn at each end of the ridge
            x = 1 if side == "nw" else 14
            rect(t, x - 1, 0, x, 3, tl)
        return t
    # walls
    if kind == "adobe":
        t = tile(wm)
        speckle(t, rng("adobe-wall", piece), [wl, wd], 12)
        hline(t, 0, 15, 0, td)
        hline(t, 0, 15, 15, wd)
    else:
        t = bricks((wd, wm, wl), "spirit-wall" + piece, bw=8, bh=4, offset=4)
        hline(t, 0, 15, 0, td)
        hline(t, 0, 15, 15, C.ink)
    if piece == "wall_l":
        vline(t, 0, 0, 15, wl)
        vline(t, 1, 0, 15, wd if kind == "adobe" else wm)
    if piece == "wall_r":
        vline(t, 15, 0, 15, td)
        vline(t, 14, 0, 15, wd)
    if piece == "wall_window":
        if kind == "adobe":
            rect(t, 4, 3, 11, 10, td)
            rect(t, 5, 4, 10, 10, h["window"])
            for x in range(5, 11, 2):
                vline(t, x, 4, 10, C.leather)          # a wooden grille
            hline(t, 3, 12, 11, wl)
        else:
            rect(t, 5, 3, 10, 11, C.ink)
            rect(t, 6, 5, 9, 11, h["window"])
            put(t, 7, 4, h["window"])
            put(t, 8, 4, h["window"])
            put(t, 6, 6, C.white)
    return t


def eave(roof_s, side):
    """The lower edge of a roof, overhanging the door: an upper tile over the
    door's tile, so the roof passes over the hero's head as he goes in."""
    t = np.full((N, N), KEY, np.int16)
    t[0:5, :] = roof_s[11:16, :]
    t[5, :] = C.ink
    if side == "l":
        t[0:6, 0] = roof_s[11:16, 0].tolist() + [C.ink]
    return t


def add_eaves(reg):
    A = Allocator(reg, 2512, 2520, "landmark")
    for style, roof in (("", "house_roof_s"), ("adobe_", "house_adobe_roof_s"), ("spirit_", "house_spirit_roof_s")):
        for side in ("l", "r"):
            A.add("house_%seave_%s" % (style, side), "upper", FLOOR,
                  (lambda roof=roof, side=side: eave(reg.by_name[roof].draw(), side)),
                  note="upper tile over a house door: the roof's edge over whoever goes in" if side == "l" else "")


def add_houses(reg):
    A = Allocator(reg, 3157, 3200, "landmark")
    for kind in HOUSES:
        for piece in HOUSE_PIECES:
            A.add("house_%s_%s" % (kind, piece), "wall", SOLID, (lambda k=kind, p=piece: house_piece(k, p)),
                  note="the houses of the %s" % ("desert" if kind == "adobe" else "spirits' village")
                  if piece == "roof_nw" else "")


# --------------------------------------------------------------------------
# the castle: round towers at the corners of its walls

CASTLE = (C.ash, C.stone, C.mist)


def tower_piece(part):
    """A round tower two tiles wide, three tall: a crenellated top (row 0),
    its body (row 1) and its foot (row 2)."""
    big = np.full((3 * N, 2 * N), KEY, np.int16)
    body = bricks(CASTLE, "tower", bw=8, bh=4, offset=4, w=2 * N, h=3 * N)
    yy, xx = np.mgrid[0:3 * N, 0:2 * N]
    inside = np.ones((3 * N, 2 * N), bool)
    big[inside] = body[inside]
    # round shading: light on the left, dark on the right
    shade = xx + 0.5 - 16
    big[inside & (shade > 9)] = C.ash
    big[inside & (shade > 13)] = C.slate
    big[inside & (shade < -11)] = C.mist
    # crenellations on the top
    rect(big, 0, 0, 31, 5, C.stone)
    for x in range(0, 32, 8):
        rect(big, x, 0, x + 3, 2, C.mist)
        rect(big, x + 4, 0, x + 7, 2, C.ash)
    hline(big, 0, 31, 5, C.slate)
    # an arrow slit
    rect(big, 15, 16, 16, 24, C.ink)
    hline(big, 14, 17, 19, C.ink)
    # the foot: a sloped plinth
    rect(big, 0, 40, 31, 47, C.iron)
    hline(big, 0, 31, 40, C.mist)
    hline(big, 0, 31, 47, C.slate)
    i, j = part
    return big[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()


def add_castle(reg):
    A = Allocator(reg, 2536, 2599, "castle")
    for j in range(3):
        for i in range(2):
            A.add("castle_tower_%d%d" % (i, j), "wall", SOLID, (lambda p=(i, j): tower_piece(p)),
                  note="a round tower two tiles wide, three tall" if (i, j) == (0, 0) else "")
