#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The overworld, the home and the houses, written as Tiled maps into
content/maps/ (the overworld dressed by dress.py). docs/world-plan.md says
which zones are still made here and which are edited in Tiled by hand:
regenerate only the former (--zones), never a zone edited by hand.

    /usr/bin/python3 tools/maps/draft/draft.py [--zones 1,2,...]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
from mapslib import Catalogue, MAPS_DIR, ORIGINS, write_tmx  # noqa: E402
from canvas import Canvas  # noqa: E402
from dress import blend_edges, dress, grow_water, pave_ends, wind  # noqa: E402
from interiors import home, interiors  # noqa: E402
from settle import settle_zone  # noqa: E402
from relief import fit_heights, lava_field  # noqa: E402

# Where each zone's border opens onto its neighbour (tile ranges along the
# edge, inclusive). Both sides of a crossing use the same world stretch.
CROSSINGS = {
    1: [("L", 11, 14), ("L", 52, 55), ("B", 20, 23)],
    2: [("R", 7, 10), ("R", 44, 47), ("T", 40, 43), ("B", 70, 73), ("L", 30, 33)],
    3: [("T", 110, 113), ("T", 20, 23), ("R", 30, 33), ("L", 20, 23)],
    4: [("R", 11, 14), ("B", 60, 63), ("L", 20, 23)],
    5: [("R", 20, 23), ("B", 30, 33), ("B", 110, 113)],
    6: [("T", 20, 23), ("L", 14, 17), ("L", 60, 63)],
    7: [("R", 20, 23), ("T", 20, 23), ("B", 40, 43)],
    8: [("R", 30, 33), ("B", 40, 43), ("T", 10, 13), ("L", 36, 39)],
    9: [("R", 36, 39), ("T", 30, 33), ("B", 20, 23)],
    10: [("T", 40, 43), ("R", 20, 23)],
    11: [("L", 20, 23)],
}

SIZES = {1: (60, 75), 2: (100, 60), 3: (140, 60), 4: (120, 45), 5: (140, 45), 6: (60, 90),
         7: (120, 60), 8: (60, 60), 9: (100, 60), 10: (160, 45), 11: (60, 45)}
THEMES = {1: "forest", 2: "plains", 3: "lake", 4: "mountain", 5: "desert", 6: "dark",
          7: "volcano", 8: "plains", 9: "plains", 10: "snow", 11: "forest"}


def border(c, thickness=2, thin=()):
    """The wood all around the zone, open at the crossings; thin lists tiles
    that stay open ground inside the ring."""
    w, h = c.w, c.h
    mask = {(x, y) for x in range(w) for y in range(h)
            if x < thickness or y < thickness or x >= w - thickness or y >= h - thickness}
    for side, lo, hi in CROSSINGS[c.number]:
        for t in range(lo, hi + 1):
            for d in range(thickness + 1):
                if side == "L":
                    mask.discard((d, t))
                elif side == "R":
                    mask.discard((w - 1 - d, t))
                elif side == "T":
                    mask.discard((t, d))
                else:
                    mask.discard((t, h - 1 - d))
    for p in thin:
        mask.discard(p)
    c.wood(mask)
    return mask


def gate_path(c, side, lo, hi, depth=6):
    """A path from a crossing into the zone."""
    w, h = c.w, c.h
    if side == "L":
        m = c.rect(0, lo, depth, hi + 1)
    elif side == "R":
        m = c.rect(w - depth, lo, w, hi + 1)
    elif side == "T":
        m = c.rect(lo, 0, hi + 1, depth)
    else:
        m = c.rect(lo, h - depth, hi + 1, h)
    return m


def thin_out(mask):
    """Drops the tiles of a path or wood mask that would be one tile thick."""
    mask = set(mask)
    changed = True
    while changed:
        changed = False
        for (x, y) in sorted(mask):
            n, s = (x, y - 1) in mask, (x, y + 1) in mask
            w, e = (x - 1, y) in mask, (x + 1, y) in mask
            if (not n and not s) or (not w and not e):
                mask.discard((x, y))
                changed = True
    return mask


def paths(c, rects, winding=True, straight=(), clamp=None):
    mask = set()
    if winding:
        mask = thin_out(wind(rects, c.number * 53, clamp=clamp))
        for r in straight:
            mask |= c.rect(*r)
    else:
        for r in rects:
            mask |= c.rect(*r)
    for side, lo, hi in CROSSINGS.get(c.number, []):
        mask |= gate_path(c, side, lo, hi)
    mask = {(x, y) for (x, y) in mask if c.inside(x, y)}
    c.path(mask)
    return mask


def clear_box(c, px, py, w=16, h=16, theme=None):
    """Open ground under a placement (pixel box)."""
    for x in range(px // 16, (px + w - 1) // 16 + 1):
        for y in range(py // 16, (py + h - 1) // 16 + 1):
            if not c.walkable_tile(x, y):
                old = c.ground[x][y] if c.inside(x, y) else 0
                c.set(x, y, c.ground_tile(theme))
                # A roof over the spot stays, drawn above (a bird's perch).
                if c.cat.name.get(old, "").startswith(("house_roof", "house_chimney")):
                    c.upper[x][y] = old


def place_enemies(c, spots):
    """Marks the enemies' spots (type, x, y) and opens the ground under
    every placement of the zone, so that nothing fixed stands in a wall."""
    for t, x, y in spots:
        c.place("enemy", x, y, "type %d" % t)
    for p in c.placements:
        clear_box(c, p[1], p[2] + 8)


def ring(x0, y0, x1, y1):
    """The tiles around a rectangle (x1, y1 exclusive), one tile thick."""
    out = set()
    for x in range(x0 - 1, x1 + 1):
        out.add((x, y0 - 1))
        out.add((x, y1))
    for y in range(y0, y1):
        out.add((x0 - 1, y))
        out.add((x1, y))
    return out


def pocket(c, x0, y0, x1, y1, gate, obstacle, wall="wood"):
    """A walled pocket (inner rectangle x0..x1-1, y0..y1-1) whose only way in
    is the gate tiles, filled with the obstacle tile (or deep water when
    obstacle is 'water')."""
    outer = set()
    for x in range(x0 - 2, x1 + 2):
        for y in range(y0 - 2, y1 + 2):
            if not (x0 <= x < x1 and y0 <= y < y1):
                outer.add((x, y))
    gates = set(gate)
    for (gx, gy) in list(gate):
        # A gate goes through both rings of the wall.
        if gy in (y1, y1 + 1):
            gates |= {(gx, y1), (gx, y1 + 1)}
        elif gy in (y0 - 1, y0 - 2):
            gates |= {(gx, y0 - 1), (gx, y0 - 2)}
        elif gx in (x1, x1 + 1):
            gates |= {(x1, gy), (x1 + 1, gy)}
        elif gx in (x0 - 1, x0 - 2):
            gates |= {(x0 - 1, gy), (x0 - 2, gy)}
    gate = sorted(gates)
    outer -= gates
    c.clear(c.rect(x0, y0, x1, y1))
    if wall == "wood":
        c.wood(outer, edge_inside=True)
    else:
        for (x, y) in outer:
            c.set(x, y, wall)
    for (x, y) in gate:
        if obstacle == "water":
            c.set(x, y, c.T("water_deep"), cells=12)
        else:
            c.set(x, y, obstacle)


def water_moat(c, x0, y0, x1, y1, width=2):
    """Deep water all around an inner rectangle: an island."""
    m = set()
    for x in range(x0 - width, x1 + width):
        for y in range(y0 - width, y1 + width):
            if not (x0 <= x < x1 and y0 <= y < y1):
                m.add((x, y))
    c.water(m)


# ---------------------------------------------------------------- zones
def brook(c, mask, crossing_names=("bridge_h_l", "bridge_h", "bridge_h_r")):
    """A brook of deep water; where it meets a path a bridge carries the path
    over it (the bridge runs across the brook, one plank row per path tile)."""
    pathy = {(x, y) for (x, y) in mask if c.inside(x, y)
             and ("_path_" in c.cat.name.get(c.ground[x][y], "") or c.ground[x][y] == c.T("village_paving"))}
    c.water(mask - pathy)
    for (x, y) in sorted(pathy):
        c.set(x, y, c.T(crossing_names[1]))
    # The bridge's ends rest on the banks.
    for (x, y) in sorted(pathy):
        if (x - 1, y) not in mask and (x - 1, y) not in pathy:
            c.set(x, y, c.T(crossing_names[0]))
        if (x + 1, y) not in mask and (x + 1, y) not in pathy:
            c.set(x, y, c.T(crossing_names[2]))


def ruins(c, x0, y0, w, h, statue=True):
    """An old shrine: flagstones, broken walls, a statue in the middle."""
    T = c.T
    from dress import _hash
    for x in range(x0, x0 + w):
        for y in range(y0, y0 + h):
            if _hash(x, y, c.number) > 0.3 or x in (x0, x0 + w - 1):
                c.set(x, y, T("floor_flagstone"))
    for (x, y) in ((x0, y0), (x0 + 1, y0), (x0 + w - 1, y0), (x0, y0 + 1), (x0 + w - 1, y0 + h - 1),
                   (x0 + w - 2, y0 + h - 1)):
        c.set(x, y, T("castle_wall_face"))
    if statue:
        mx, my = x0 + w // 2, y0 + h // 2 - 1
        c.set(mx, my, T("cave_statue_tall_top"))
        c.set(mx, my + 1, T("cave_statue_tall_bottom"))


def garden(c, x0, y0, x1, y1, flower=None, gate=None):
    """A fenced garden (fence tiles on the rectangle's rim, x1, y1 exclusive)
    with flowers inside; gate is an open tile in the fence, if any."""
    T = c.T
    flower = flower or T("grass_flowers" if c.theme == "forest" else c.theme + "_ground_decor")
    for x in range(x0, x1):
        for y in range(y0, y1):
            rim_x = x in (x0, x1 - 1)
            rim_y = y in (y0, y1 - 1)
            if rim_x and rim_y:
                c.set(x, y, T("fence_post"))
            elif rim_y:
                c.set(x, y, T("fence_h"))
            elif rim_x:
                c.set(x, y, T("fence_v"))
            else:
                c.set(x, y, flower)
    if gate:
        c.set(gate[0], gate[1], T("dirt_plain"))


def blob(c, x0, y0, x1, y1, seed, threshold=0.5):
    """An organic patch inside a rectangle, on open ground only."""
    from dress import fbm, soft
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    rx, ry = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    m = set()
    for x in range(x0, x1):
        for y in range(y0, y1):
            d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
            if soft(c, x, y) and fbm(x, y, seed, 4.0) + 0.6 * (1 - d) > threshold + 0.3:
                m.add((x, y))
    return thin_out(m)


def rounded(x0, y0, x1, y1, seed, straight=""):
    """A rounded body (of water) inside a rectangle: a squared ellipse whose
    rim wanders a tile or two; the sides named in straight ('n', 's', 'w',
    'e') run on to the rectangle's edge there."""
    from dress import fbm
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    rx, ry = (x1 - x0) / 2.0, (y1 - y0) / 2.0
    m = set()
    for x in range(x0, x1):
        for y in range(y0, y1):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if ("e" in straight and dx > 0) or ("w" in straight and dx < 0):
                dx = 0
            if ("s" in straight and dy > 0) or ("n" in straight and dy < 0):
                dy = 0
            if dx ** 4 + dy ** 4 <= 0.75 + 0.5 * fbm(x, y, seed, 5.0):
                m.add((x, y))
    return thin_out(m)


def tree_if_free(c, x, y):
    """A tree where its 2 x 2 tiles and the ring round them are open ground."""
    if all(c.plain(x + a, y + b) for a in (-1, 0, 1, 2) for b in (-1, 0, 1, 2)):
        c.tree(x, y)


def flower_beds(c, box):
    """Flowers along the front wall of a house, either side of its door."""
    left, top, right, bottom = box
    for x in range(left, right):
        y = bottom
        if c.plain(x, y) and (x == left or x == right - 1 or x == left + 1 or x == right - 2):
            c.set(x, y, c.T("grass_flowers" if c.theme == "forest" else c.theme + "_ground_decor"))


def glade(c, outer, inner, ways, bush="bush"):
    """A hidden glade: a ring of wood (outer minus inner, rectangles x0, y0,
    x1, y1) whose only ways in are bushes the sword cuts."""
    c.wood(c.rect(*outer) - c.rect(*inner))
    c.clear(c.rect(*inner))
    for (x, y) in ways:
        c.set(x, y, c.T(bush))


def zone1(cat):
    c = Canvas(cat, 1, *SIZES[1], "forest")
    T = c.T
    # The first walk: from the home door down to the fork of the west road,
    # east over the brook's bridge and down to the sword, a way that passes
    # out of reach of every creature of the south until the sword is in hand.
    paths(c, [(28, 36, 32, 54), (8, 48, 32, 52), (20, 50, 24, 75), (32, 50, 53, 54), (49, 50, 53, 70),
              (38, 22, 41, 36), (28, 20, 32, 24), (30, 20, 52, 23), (48, 19, 52, 23),
              (38, 5, 41, 24), (48, 8, 52, 20), (54, 2, 58, 10), (2, 11, 40, 15), (19, 5, 41, 7)],
          clamp={1: (-2, 0), 12: (-2, 0), 13: (-1, 1)}, straight=[(2, 48, 10, 52), (2, 48, 6, 56)])
    border(c, thin=[(1, y) for y in range(38, 44)])
    # The belt of woods between the home and the temples; the sword opens it.
    belt = c.rect(2, 24, 38, 26) | c.rect(41, 24, 58, 26)
    c.wood(belt)
    for x in (38, 39, 40):
        for y in (24, 25):
            c.set(x, y, T("bush"))
    # A hidden glade north of the belt: a ring of wood round piece 9, whose
    # only way in is two bushes on its east side that look like the hedge.
    ring_mask = c.rect(14, 15, 24, 24) - c.rect(16, 17, 22, 22)
    c.wood(ring_mask)
    c.clear(c.rect(16, 17, 22, 22))
    for y in (18, 19):
        c.set(22, y, T("bush"))
        c.set(23, y, T("bush"))
    for (x, y) in ((16, 17), (17, 21), (20, 21), (21, 17), (21, 20)):
        c.set(x, y, T("grass_flowers"))
    # A brook from the woods to the pond of the east, under a bridge.
    c.tree(20, 28)
    c.tree(44, 30)
    c.tree(12, 40)
    brook(c, c.rect(40, 42, 47, 47) | c.rect(41, 41, 46, 48) | c.rect(43, 47, 45, 73))
    c.scatter_trees(4, 28, 56, 72, 60, keep=c.rect(26, 30, 35, 40) | c.rect(45, 64, 56, 72)
                    | c.rect(34, 64, 40, 70) | c.rect(6, 52, 20, 64) | c.rect(0, 38, 4, 44)
                    | c.rect(52, 50, 60, 72) | c.rect(3, 64, 16, 75) | c.rect(20, 31, 40, 41))
    c.scatter_trees(4, 3, 56, 22, 22, keep=c.rect(24, 12, 56, 24) | c.rect(2, 4, 10, 12) | c.rect(16, 14, 21, 19)
                    | c.rect(28, 3, 38, 8) | c.rect(44, 0, 60, 12) | c.rect(10, 2, 24, 11) | c.rect(12, 14, 26, 25))
    # The creatures of the south-east keep behind hedges until the hero has
    # his sword: the crabs in a pen along the east edge, whose bushes (a gate
    # by the sword) let him in to fight them; the soldiers in the meadow
    # north-east of the pond, out of the way up to the belt.
    c.wood(c.rect(54, 44, 58, 46) | c.rect(54, 46, 56, 73))
    c.clear(c.rect(56, 46, 58, 73))
    for (x, y) in ((54, 67), (55, 67), (54, 68), (55, 68)):
        c.set(x, y, T("bush"))
    c.wood(c.rect(42, 26, 44, 41))
    # The old shrine in the north-west woods.
    ruins(c, 13, 3, 7, 6)
    # Home: its door is the trigger at (464, 552).
    c.house(29, 35)
    c.fill_ground(33, 33, 36, 36)
    c.sign(33, 36, 11, T("sign_grass"))
    # The signpost at the fork of the west road.
    c.sign(27, 47, 12, T("sign_grass"))
    # Orin's garden west of the house, the well, a woodpile of barrels.
    garden(c, 22, 33, 27, 37)
    for (x, y), name in zip(((35, 33), (36, 33), (35, 34), (36, 34)), ("well_tl", "well_tr", "well_bl", "well_br")):
        c.set(x, y, T(name))
    # The forest temple's two doors, (464, 304) and (784, 288).
    c.temple(29, 19, "forest", width=8)
    c.temple(49, 18, "forest", width=8)
    c.sign(27, 21, 48, T("sign_grass"))
    # The dark temple's back door (784, 64), behind heavy stones.
    c.temple(49, 4, "forest", width=6, height=5, material="dark")
    c.wood(c.rect(45, 5, 49, 10))
    c.wood(c.rect(51, 5, 53, 10))
    c.fill_ground(49, 5, 51, 9)
    c.set(49, 9, T("stone_heavy_grass"))
    c.set(50, 9, T("stone_heavy_grass"))
    # The fountain: a cracked cliff at the top edge (bombs, flag (0, 0)).
    c.cave(55, 0, cracked="high", around=2)
    c.clear(c.rect(54, 2, 58, 5))
    # West crossing to the plains: the road comes in a little south of the
    # way east (so both zones' views agree when they scroll) and turns up
    # to it; light stones bar the way on.
    c.wood(c.rect(2, 42, 10, 48))
    c.wood(c.rect(6, 52, 10, 54))
    c.wood(c.rect(2, 56, 6, 60))
    for y in range(48, 52):
        c.set(8, y, T("stone_grass"))
        c.set(9, y, T("stone_grass"))
    # South crossing to the dark land: a stream (flippers).
    c.wood(c.rect(14, 66, 20, 73))
    c.wood(c.rect(24, 66, 30, 73))
    c.water(c.rect(16, 67, 28, 69))
    # Pieces of heart: 8 (80, 112) behind heavy stones, 9 (288, 272) in the
    # north woods, 10 (144, 896) behind light stones, 11 (144, 1168) behind water.
    pocket(c, 3, 5, 8, 9, [(5, 10), (6, 10)], T("stone_heavy_grass"))
    pocket(c, 8, 55, 11, 58, [(11, 56), (12, 56)], T("stone_grass"))
    # The last piece lies by the bottom edge, on an island of the pond.
    c.water(c.rect(6, 68, 13, 74))
    c.clear(c.rect(8, 71, 11, 74))
    # Keep the bottom edge closed under the island (one tile of wood).
    c.wood(c.rect(6, 74, 13, 75))
    c.clear(c.rect(8, 71, 11, 74))
    pond11 = {p for p in c.rect(4, 66, 15, 74) if c.cells(c.cat, *p) == [12, 12, 12, 12]}
    for (px, py) in ((80, 112), (288, 272), (144, 896), (144, 1168), (800, 1080)):
        clear_box(c, px, py)
    enemies = [(4, 592, 1064), (4, 592, 1081), (4, 128, 976), (4, 16, 640), (3, 896, 1008), (3, 896, 1120),
               (3, 896, 832), (1, 720, 432), (1, 864, 432), (1, 480, 80), (1, 560, 80)]
    for t, x, y in enemies:
        box = {1: (0, 10, 16, 16), 3: (0, 1, 28, 16), 4: (0, 1, 16, 16)}[t]
        clear_box(c, x + box[0], y + box[1], box[2], box[3])
        c.place("enemy", x, y, "type %d" % t, box=box)
    c.place("heart", 80, 112, "piece 8", "gloves2")
    c.place("heart", 288, 272, "piece 9", "sword")
    c.place("heart", 144, 896, "piece 10", "gloves")
    c.place("heart", 144, 1168, "piece 11", "flippers")
    c.place("item", 800, 1080, "sword", "-")
    grow_water(c, pond11, 1 * 977, depth=2)
    return c


def zone2(cat):
    c = Canvas(cat, 2, *SIZES[2], "plains")
    T = c.T
    # The road south to the lake goes round the researcher's house.
    paths(c, [(6, 30, 96, 33), (40, 6, 44, 33), (64, 30, 68, 48), (64, 44, 74, 48), (70, 44, 74, 56),
              (72, 40, 74, 44), (82, 7, 96, 11), (82, 7, 86, 33)])
    border(c)
    c.scatter_trees(4, 4, 86, 56, 70, keep=c.rect(4, 40, 24, 58) | c.rect(74, 40, 86, 50) | c.rect(66, 33, 80, 44)
                    | c.rect(60, 30, 76, 50) | c.rect(4, 26, 98, 36)
                    | c.rect(36, 2, 48, 30) | c.rect(66, 40, 78, 60) | c.rect(80, 4, 98, 14)
                    | c.rect(20, 10, 30, 18) | c.rect(52, 46, 60, 52))
    c.house(72, 39)
    c.sign(75, 41, 13)
    c.sign(44, 34, 14)
    # The river of the east: the crossing to the dark land lies beyond it.
    c.water(c.rect(86, 36, 89, 58))
    c.water(c.rect(86, 35, 98, 38))
    c.clear(c.rect(89, 38, 98, 58))
    c.path(c.rect(90, 44, 100, 48))
    river = c.rect(86, 36, 89, 58) | c.rect(86, 35, 98, 38)
    # Piece 12 in the open, 13 behind light stones, 14 on an island that the
    # hookshot reaches from its post.
    c.place("heart", 24 * 16, 14 * 16, "piece 12", "-")
    pocket(c, 54, 47, 58, 50, [(56, 51), (57, 51)], T("stone_grass"))
    c.place("heart", 55 * 16, 48 * 16, "piece 13", "gloves")
    # The pond of piece 14: round, with lilies and reeds; its island keeps
    # the post the hookshot catches, in reach from the west shore of row 46.
    pond = (c.rect(8, 42, 20, 54) - {(8, 42), (19, 42), (8, 53), (19, 53), (9, 53), (18, 53)}) \
        | c.rect(6, 47, 8, 52) | c.rect(20, 47, 22, 52) | c.rect(11, 54, 17, 56)
    c.water(pond)
    c.clear(c.rect(12, 46, 16, 50))
    c.set(13, 46, T("fence_post"))
    for (x, y) in ((9, 44), (18, 51), (10, 52), (20, 49)):
        c.set(x, y, T("water_lily"), cells=12)
    for (x, y) in ((5, 47), (5, 48), (22, 45), (22, 47), (12, 56), (15, 56), (7, 44)):
        if c.plain(x, y):
            c.set(x, y, T(c.theme + "_reeds"))
    # Piece 12 lies in a ring of old stones in the north-west meadow.
    ruins(c, 21, 11, 7, 6, statue=False)
    # The researcher's paddock by his house.
    garden(c, 76, 42, 84, 48, flower=T("plains_tall_grass"), gate=(80, 42))
    c.place("heart", 14 * 16, 48 * 16, "piece 14", "hookshot")
    for t, x, y in ((1, 300, 150), (1, 900, 300), (5, 1200, 400), (7, 500, 700), (8, 1300, 200),
                    (52, 1100, 560), (52, 1180, 580)):
        clear_box(c, x, y + 8)
        c.place("enemy", x, y, "type %d" % t)
    for p in c.placements:
        if p[0] == "heart":
            clear_box(c, p[1], p[2])
    grow_water(c, {p for p in river if c.cells(c.cat, *p) == [12, 12, 12, 12]}, 2 * 977, depth=2)
    return c


def zone3(cat):
    c = Canvas(cat, 3, *SIZES[3], "lake")
    T = c.T
    paths(c, [(20, 2, 24, 10), (6, 8, 120, 11), (110, 2, 114, 11), (6, 8, 10, 50), (2, 20, 10, 24),
              (66, 11, 70, 15), (10, 55, 42, 58), (106, 30, 138, 34), (6, 48, 10, 58)])
    border(c)
    # The lake fills the middle; its east shore is cut off by water (flippers).
    lake = rounded(30, 16, 106, 46, 3 * 61, straight="e") | c.rect(96, 44, 106, 58) | c.rect(104, 14, 138, 18)
    c.water(lake)
    c.clear(c.rect(60, 24, 76, 38))
    water_moat(c, 60, 24, 76, 38, 0)
    c.scatter_trees(12, 2, 28, 50, 10, keep=c.rect(6, 6, 28, 30) | c.rect(18, 44, 42, 58))
    c.scatter_trees(108, 20, 136, 56, 8, keep=c.rect(104, 28, 140, 36))
    c.scatter_trees(30, 2, 100, 8, 10, keep=c.rect(60, 2, 76, 16))
    # Water temple on the north shore; ice temple on the island.
    c.temple(67, 12, "lake", width=8, height=5)
    c.sign(65, 13, 49)
    c.temple(67, 34, "lake", width=8, height=5, material="ice")
    # Cave 22: a cracked cliff in the west (bombs, flag (0, 1)) and a low
    # cracked wall in the south (bombs, flags (0, 1) and (0, 2)).
    c.cave(16, 24, cracked="high", around=2)
    c.cave(36, 50, cracked="low", around=2)
    # The fountain of the lake, behind light stones.
    c.cave(23, 50, around=2)
    c.wood(c.rect(19, 52, 23, 55))
    c.wood(c.rect(25, 52, 29, 55))
    c.clear(c.rect(23, 52, 25, 54))
    c.set(23, 54, T("stone_grass"))
    c.set(24, 54, T("stone_grass"))
    c.sign(12, 10, 15)
    c.sign(108, 10, 16)
    c.place("heart", 90 * 16, 6 * 16, "piece 15", "-")
    c.water(c.rect(40, 2, 50, 7))
    c.clear(c.rect(43, 3, 47, 6))
    c.set(44, 3, T("fence_post"))
    c.place("heart", 45 * 16, 4 * 16, "piece 16", "hookshot")
    c.place("heart", 130 * 16, 50 * 16, "piece 17", "flippers")
    for t, x, y in ((21, 700, 500), (21, 1100, 400), (9, 300, 300), (10, 1700, 150), (26, 500, 850),
                    (9, 1900, 700)):
        c.place("enemy", x, y, "type %d" % t)
    for p in c.placements:
        if p[0] == "heart" or (p[0] == "enemy" and p[3] != "type 21"):
            clear_box(c, p[1], p[2] + 8)
    # The lake's shore wanders; what was the lake stays water.
    water_now = {p for p in lake if c.inside(*p) and c.cells(c.cat, *p) == [12, 12, 12, 12]}
    grow_water(c, water_now, 3 * 977, depth=4)
    # A fishing pier runs out from the south shore (far from the island).
    shore = []
    for col in (80, 81):
        y = c.h - 3
        while y > 40 and c.cells(c.cat, col, y) != [12, 12, 12, 12]:
            y -= 1
        shore.append(y)
    for col in (80, 81):
        for k in range(4):
            c.set(col, max(shore) - k, T("bridge_v_t" if k == 3 else "bridge_v"))
    return c


def zone4(cat):
    c = Canvas(cat, 4, *SIZES[4], "mountain")
    T = c.T
    paths(c, [(60, 30, 64, 45), (56, 11, 118, 15), (56, 6, 60, 34), (2, 20, 40, 24), (20, 15, 24, 24),
              (36, 15, 40, 24), (30, 22, 34, 40)])
    border(c)
    # The river that splits the mountains; a post on its west bank.
    c.water(c.rect(50, 2, 53, 43))
    # The river falls out of the northern heights.
    for x in range(50, 53):
        for y in (2, 3):
            c.set(x, y, T("waterfall"))
    c.set(47, 8, T("fence_post"))
    for y in range(2, 43):
        if y not in range(6, 11):
            pass
    # Cliffs.
    c.cliff(4, 3, 16, 12)
    c.cliff(70, 14, 86, 22)
    c.cliff(92, 24, 110, 32)
    c.cliff(6, 30, 22, 40)
    c.cliff(64, 34, 76, 42)
    c.temple(21, 14, "mountain", width=8)
    c.temple(37, 14, "mountain", width=8)
    c.sign(24, 16, 50)
    c.sign(96, 11, 17)
    c.sign(6, 25, 18)
    # Piece 18 lies in a hidden glade under the eastern cliff, behind two
    # bushes of its west side.
    glade(c, (96, 34, 106, 43), (98, 36, 104, 41), [(96, 37), (97, 37), (96, 38), (97, 38)])
    c.place("heart", 100 * 16, 38 * 16, "piece 18", "-")
    pocket(c, 78, 36, 82, 39, [(80, 40), (81, 40)], T("stone_heavy_dirt"))
    c.place("heart", 79 * 16, 37 * 16, "piece 19", "gloves2")
    pocket(c, 42, 34, 46, 37, [(44, 38), (45, 38)], T("stake_dirt"))
    c.place("heart", 43 * 16, 35 * 16, "piece 20", "hammer")
    place_enemies(c, ((8, 1500, 300), (11, 900, 500), (13, 400, 420), (23, 1700, 600), (25, 200, 300)))
    return c


def zone5(cat):
    c = Canvas(cat, 5, *SIZES[5], "desert")
    T = c.T
    paths(c, [(100, 16, 138, 20), (100, 14, 102, 28), (100, 25, 126, 28), (110, 17, 114, 45),
              (30, 16, 34, 45), (20, 33, 114, 36), (60, 16, 100, 19)])
    border(c)
    # The village of the smith: houses 34 .. 38.
    c.house(121, 13, style="adobe")
    c.house(121, 23, style="adobe")
    c.house(112, 13, style="adobe")
    c.house(103, 23, style="adobe")
    c.house(103, 13, style="adobe")
    c.sign(108, 16, 19)
    # The village well, on the first open spot south of the square.
    spots = [(x, y) for y in range(24, 34) for x in range(104, 120)]
    for (x, y) in spots:
        if all(c.plain(x + a, y + b) for a in range(-1, 3) for b in range(-1, 3)):
            for (dx, dy), name in zip(((0, 0), (1, 0), (0, 1), (1, 1)), ("well_tl", "well_tr", "well_bl", "well_br")):
                c.set(x + dx, y + dy, T(name))
            break
    # The fountain of the desert, behind a cracked cliff (bombs, flag (0, 3)).
    c.cave(131, 23, cracked="high", around=2)
    c.clear(c.rect(130, 25, 134, 28))
    # The desert temple behind heavy stones.
    c.temple(30, 9, "desert", width=8)
    c.sign(28, 11, 51)
    c.wood(c.rect(22, 14, 30, 16))
    c.wood(c.rect(34, 14, 42, 16))
    for x in range(30, 34):
        c.set(x, 14, T("stone_heavy_dirt"))
        c.set(x, 15, T("stone_heavy_dirt"))
    c.wood(c.rect(22, 2, 24, 14))
    c.wood(c.rect(40, 2, 42, 14))
    # Oasis.
    c.water(c.rect(60, 26, 70, 32), family="oasis_shore", deep=T("oasis_water"))
    # Palms round the oasis, whose shore wanders.
    grow_water(c, c.rect(60, 26, 70, 32), 5 * 977, family="oasis_shore", deep=T("oasis_water"), depth=3)
    for (x, y) in ((57, 24), (71, 25), (57, 31), (72, 31), (66, 33), (61, 22)):
        tree_if_free(c, x, y)
    # The south: a line of rocks with heavy stones where the roads to the
    # castle and the village come up.
    c.wood(c.rect(2, 37, 138, 39))
    for x in list(range(30, 34)) + list(range(110, 114)):
        c.set(x, 37, T("stone_heavy_dirt"))
        c.set(x, 38, T("stone_heavy_dirt"))
    for _ in range(1):
        c.scatter(4, 4, 136, 42, T("desert_cactus"), 60, keep=c.rect(98, 8, 128, 30) | c.rect(18, 6, 46, 36)
                  | c.rect(126, 18, 140, 30) | c.rect(56, 22, 74, 36) | c.rect(0, 32, 140, 45))
    c.sign(112, 34, 20)
    c.place("heart", 64 * 16, 24 * 16, "piece 21", "-")
    pocket(c, 4, 4, 8, 7, [(6, 8), (7, 8)], T("stone_heavy_dirt"))
    c.place("heart", 5 * 16, 5 * 16, "piece 22", "gloves2")
    place_enemies(c, ((14, 1300, 300), (22, 800, 200), (27, 500, 600), (29, 1500, 550)))
    return c


def zone6(cat):
    c = Canvas(cat, 6, *SIZES[6], "dark")
    T = c.T
    paths(c, [(20, 2, 24, 70), (2, 14, 24, 18), (2, 60, 46, 64), (8, 44, 46, 47), (42, 40, 46, 68),
              (28, 22, 32, 47), (12, 64, 16, 68), (44, 64, 48, 86), (8, 47, 12, 50), (28, 52, 32, 56)])
    border(c)
    # The village of the spirits: houses 39 .. 43.
    c.house(43, 40, style="spirit")
    c.house(13, 64, style="spirit")
    c.house(29, 52, style="spirit")
    c.house(43, 64, style="spirit")
    c.house(10, 48, style="spirit")
    c.sign(19, 44, 21)
    # The dark temple.
    c.temple(30, 20, "dark", width=8)
    c.sign(28, 22, 52)
    # The cave to the secret land.
    c.cave(52, 80, around=2)
    c.wood(c.rect(48, 82, 50, 88))
    c.wood(c.rect(56, 82, 58, 88))
    c.wood(c.rect(50, 86, 56, 88))
    c.clear(c.rect(50, 82, 56, 86))
    for y in (83, 84):
        c.set(48, y, T("stake_dirt"))
        c.set(49, y, T("stake_dirt"))
    c.sign(46, 81, 22)
    c.water(c.rect(34, 70, 46, 80), family="water_shore")
    c.scatter(34, 2, 56, 40, T("dark_dead_tree"), 20)
    c.place("heart", 40 * 16, 74 * 16, "piece 23", "flippers")
    c.clear(c.rect(39, 73, 42, 76))
    pocket(c, 50, 6, 54, 9, [(52, 10), (53, 10)], T("stake_dirt"))
    c.place("heart", 51 * 16, 7 * 16, "piece 24", "hammer")
    for t, x, y in ((18, 300, 400), (26, 700, 300), (32, 400, 1200), (33, 300, 1250), (12, 600, 900)):
        c.place("enemy", x, y, "type %d" % t)
    for p in c.placements:
        if p[0] != "heart" or p[3] != "piece 23":
            clear_box(c, p[1], p[2] + 8)
    # A marsh in the open ground east of the dark temple.
    c.autotile(blob(c, 36, 24, 54, 36, 6 * 41, 0.4), "swamp", centre=T("swamp_c"))
    # The spirits' graveyard: gravestones in rows, two tiles of way between.
    from dress import protected_set
    near = protected_set(c, radius=1)
    for x in range(6, 30, 3):
        for y in range(72, 86, 3):
            if (x, y) not in near and all(c.plain(x + a, y + b) for a in (-1, 0, 1) for b in (-1, 0, 1)):
                c.set(x, y, T("dark_gravestone"))
    pond = {p for p in c.rect(34, 70, 46, 80) if c.cells(c.cat, *p) == [12, 12, 12, 12]}
    grow_water(c, pond, 6 * 977, depth=3)
    return c


def zone7(cat):
    c = Canvas(cat, 7, *SIZES[7], "volcano")
    T = c.T
    paths(c, [(20, 2, 24, 26), (20, 20, 118, 24), (40, 20, 44, 60), (26, 4, 32, 8)])
    border(c)
    # The fountain of the volcano (bombs, flag (0, 4)).
    c.cave(28, 2, cracked="high", around=2)
    c.clear(c.rect(27, 4, 31, 7))
    # A lava flow cuts the south from the north; the rock heap is the way
    # through (hammer, flag (0, 6)).
    # It winds, three tiles thick, moving at most one row from one column
    # to the next; by the heap and at the zone's edges it lies straight.
    from dress import fbm
    lava, off = set(), 0
    for x in range(2, 118):
        want = -1 if 36 <= x <= 46 else int(round(fbm(x, 0, 7 * 31, 9.0) * 6 - 2.5))
        want = max(-1, min(3, want))
        if x > 2:
            want = max(off - 1, min(off + 1, want))
        off = want
        lava |= {(x, y) for y in range(28 + off, 31 + off)}
    c.autotile(lava, "volcano_lava", centre=T("lava"))
    for (x, y) in lava:
        if x <= 3 or x >= 116:
            c.set(x, y, T("lava"))
    for x in range(40, 43):
        for y in range(27, 30):
            c.set(x, y, T("rock_heap_%d%d" % (y - 27, x - 40)))
    c.fill(40, 30, 43, 31, T("volcano_path_c"))
    c.fill(40, 26, 43, 27, T("volcano_path_c"))
    # the road ends on the river's banks either side of the heap
    from settle import repaint_near
    repaint_near(c, "volcano_path", {p for p in c.rect(34, 20, 50, 37)
                                     if c.cat.name.get(c.ground[p[0]][p[1]], "").startswith("volcano_path_")})
    # The fire temple's two doors, south of the lava.
    c.temple(60, 40, "volcano", width=8)
    c.temple(76, 40, "volcano", width=8)
    c.path(c.rect(40, 42, 80, 45) | c.rect(60, 41, 62, 44) | c.rect(76, 41, 78, 44))
    c.sign(58, 42, 54)
    c.sign(18, 12, 23)
    c.sign(44, 34, 24)
    c.scatter(4, 4, 116, 56, T("volcano_boulder"), 50, keep=c.rect(16, 0, 46, 60) | c.rect(54, 30, 84, 46)
              | c.rect(0, 18, 120, 26) | c.rect(26, 0, 34, 10))
    c.place("heart", 100 * 16, 10 * 16, "piece 25", "-")
    pocket(c, 100, 48, 104, 51, [(102, 52), (103, 52)], T("stone_heavy_dirt"))
    c.place("heart", 101 * 16, 49 * 16, "piece 26", "gloves2")
    place_enemies(c, ((29, 900, 200), (34, 1500, 250), (37, 500, 700), (42, 1200, 800)))
    return c


def zone8(cat):
    c = Canvas(cat, 8, *SIZES[8], "plains")
    T = c.T
    pave = c.rect(10, 2, 14, 22) | c.rect(10, 18, 52, 22) | c.rect(26, 18, 30, 50) | c.rect(10, 30, 60, 34) \
        | c.rect(0, 36, 30, 40) | c.rect(26, 44, 44, 48) | c.rect(40, 44, 44, 60) | c.rect(18, 17, 24, 19) \
        | c.rect(36, 17, 40, 19) | c.rect(20, 29, 22, 31) | c.rect(37, 29, 39, 31) | c.rect(37, 39, 39, 44) \
        | c.rect(20, 42, 22, 44) | c.rect(14, 42, 26, 45) | c.rect(18, 33, 24, 35)
    for (x, y) in pave:
        c.set(x, y, T("village_paving"))
    for side, lo, hi in CROSSINGS[8]:
        pass
    border(c, thin=[])
    houses = [c.house(20, 28), c.house(37, 28), c.house(20, 41, back_door=20), c.house(37, 38),
              c.house(18, 16, width=10, doors=[16, 20]), c.house(37, 16)]
    for (x, y), name in zip(((46, 24), (47, 24), (46, 25), (47, 25)), ("well_tl", "well_tr", "well_bl", "well_br")):
        c.set(x, y, T(name))
    c.sign(24, 22, 25)
    c.sign(41, 34, 26)
    c.sign(9, 40, 43)
    # The paddock of the south-west, the chief's kitchen garden behind his
    # house, the orchard of the north-east, a pond with reeds by piece 27.
    garden(c, 2, 46, 15, 56, flower=T("plains_tall_grass"), gate=(8, 46))
    for x in (5, 11):
        c.set(x, 50, T("bush"))
    garden(c, 15, 5, 25, 11, flower=T("plains_tall_grass"), gate=(20, 10))
    for x in range(16, 24, 2):
        for y in (6, 8):
            c.set(x, y, T("plains_ground_decor"))
    for (x, y) in ((31, 4), (35, 5), (39, 3), (43, 6), (47, 4), (51, 7), (33, 9), (38, 10), (48, 10),
                   (54, 4), (53, 12), (4, 6), (5, 12), (4, 20), (6, 26), (52, 36), (56, 40), (54, 44),
                   (44, 26), (50, 26), (55, 26), (4, 33), (9, 27), (2, 41), (7, 41), (12, 41)):
        tree_if_free(c, x, y)
    c.water(c.rect(46, 52, 51, 57) | c.rect(47, 51, 50, 58))
    for (x, y) in ((45, 53), (45, 54), (51, 55), (48, 50), (49, 50), (46, 57)):
        if c.plain(x, y):
            c.set(x, y, T(c.theme + "_reeds"))
    c.set(48, 54, T("water_lily"), cells=12)
    c.set(49, 55, T("water_lily"), cells=12)
    c.scatter_trees(44, 36, 58, 58, 6, keep=pave | c.rect(36, 34, 42, 40) | c.rect(44, 49, 54, 59))
    c.scatter_trees(16, 48, 40, 58, 6, keep=pave | c.rect(16, 42, 26, 50))
    for box in houses:
        flower_beds(c, box)
    # Pots by the doors of the shops.
    for (x, y) in ((33, 29), (32, 39)):
        if c.plain(x, y):
            c.set(x, y, T("pot"))
    c.place("heart", 52 * 16, 52 * 16, "piece 27", "-")
    # The north crossing to the desert lies only over the west two screens.
    place_enemies(c, ((52, 700, 600), (52, 720, 630)))
    return c


def zone9(cat):
    c = Canvas(cat, 9, *SIZES[9], "plains")
    T = c.T
    paths(c, [(30, 2, 34, 44), (20, 40, 100, 44), (20, 40, 24, 60), (62, 32, 67, 42), (84, 36, 100, 40)])
    border(c)
    # The castle of Vastra: a curtain wall with round towers at its corners
    # and either side of the gate, and behind it the keep under its slate
    # roof, between two towers of its own.
    for x in range(52, 80):
        for y in range(6, 22):
            c.set(x, y, T("castle_wall_top"))
    for x in range(52, 80):
        c.set(x, 19, T("castle_wall_battlement"))
        c.set(x, 20, T("castle_wall_face"))
        c.set(x, 21, T("castle_wall_foot"))
        c.set(x, 6, T("castle_wall_battlement"))
    for x in range(56, 78, 4):
        c.set(x, 20, T("castle_wall_window"))
    # the inner ward, seen over the walls (out of reach)
    c.fill(55, 8, 77, 18, T("castle_courtyard"))
    for x in range(55, 77):
        for y in range(8, 18):
            c.set_cells(x, y, 1)
    for x in range(55, 77):
        c.set(x, 8, T("castle_wall_face"))
    # the keep
    for x in range(60, 72):
        for y in range(10, 14):
            n = "roof_l" if x == 60 else "roof_r" if x == 71 else "crown_l" if (x, y) == (65, 10) else \
                "crown_r" if (x, y) == (66, 10) else "roof_m"
            c.set(x, y, T("temple_mountain_" + n))
        c.set(x, 14, T("castle_wall_window" if x % 3 == 1 else "castle_wall_face"))
        c.set(x, 15, T("castle_wall_face"))
        c.set(x, 16, T("castle_wall_foot"))
    c.set(65, 16, T("temple_door_l"), cells=1)
    c.set(66, 16, T("temple_door_r"), cells=1)

    def tower(x, y, roof=True):
        for i in range(2):
            for j in range(3):
                c.set(x + i, y + j, T("castle_tower_%d%d" % (i, j)))
        if roof:
            for (dx, dy), n in zip(((0, -2), (1, -2), (0, -1), (1, -1)), ("tl", "tr", "bl", "br")):
                if y + dy >= 0:
                    c.upper[x + dx][y + dy] = T("castle_tower_roof_" + n)
    for (x, y) in ((52, 6), (78, 6), (58, 13), (72, 13)):
        tower(x, y)
    for (x, y) in ((52, 19), (78, 19), (62, 19), (66, 19)):
        tower(x, y, roof=False)
    c.set(64, 20, T("castle_gate_top_l"))
    c.set(65, 20, T("castle_gate_top_r"))
    # The gate is held shut by the story (drawn as the gate, solid) until
    # Imara opens it at the end of the escort.
    c.set(64, 21, T("castle_gate_shut_l"))
    c.set(65, 21, T("castle_gate_shut_r"))
    c.set(58, 21, T("temple_door_l"))
    c.set(59, 21, T("temple_door_r"))
    # The stairway into the depths, in an alcove of the east wing.
    c.set(73, 21, T("castle_courtyard"))
    c.set(74, 21, T("castle_stairway"))
    c.upper[62][19] = T("banner_red")
    c.upper[67][19] = T("banner_blue")
    # The courtyard, closed by walls; the barrier square is its only way in.
    c.fill(55, 22, 78, 30, T("castle_courtyard"))
    c.fill(62, 22, 67, 33, T("castle_carpet"))
    for y in range(22, 33):
        c.set(54, y, T("castle_wall_top"))
        c.set(78, y, T("castle_wall_top"))
    for x in range(54, 79):
        if not 62 <= x <= 66:
            c.set(x, 30, T("castle_wall_face"))
            c.set(x, 31, T("castle_wall_foot"))
    c.sign(61, 34, 44)
    c.sign(34, 45, 45)
    # The moat along the castle's flanks, and the avenue to the barrier:
    # statues and hedges either side, flower beds between them.
    for x0 in (48, 80):
        brook(c, c.rect(x0, 8, x0 + 3, 33))
    for x in (59, 69):
        c.set(x, 36, T("cave_statue_tall_top"))
        c.set(x, 37, T("cave_statue_tall_bottom"))
        for y in (39, 40):
            c.set(x, y, T("bush"))
    for (x, y) in ((60, 36), (60, 37), (68, 36), (68, 37), (60, 39), (68, 39)):
        c.set(x, y, T("plains_ground_decor"))
    c.scatter_trees(4, 4, 50, 38, 14, keep=c.rect(26, 0, 38, 46))
    c.scatter_trees(36, 46, 96, 56, 10, keep=c.rect(16, 38, 30, 60))
    # Piece 28 lies in a hidden glade of the north-east, behind two bushes
    # of its south side.
    glade(c, (86, 2, 98, 13), (88, 4, 96, 11), [(90, 11), (91, 11), (90, 12), (91, 12)])
    c.scatter_trees(82, 14, 96, 34, 5)
    c.place("heart", 90 * 16, 8 * 16, "piece 28", "-")
    place_enemies(c, ((5, 500, 500), (38, 1200, 700), (44, 1400, 600), (46, 700, 800)))
    return c


def zone10(cat):
    c = Canvas(cat, 10, *SIZES[10], "snow")
    T = c.T
    paths(c, [(40, 2, 44, 24), (20, 20, 158, 24), (100, 10, 104, 36)])
    border(c)
    c.water(rounded(58, 27, 92, 41, 10 * 61), family="snow_shore", deep=T("snow_water"))
    c.scatter(4, 4, 156, 42, T("snow_boulder"), 40, keep=c.rect(36, 0, 48, 26) | c.rect(16, 18, 160, 26)
              | c.rect(96, 6, 108, 38))
    c.scatter_trees(4, 4, 156, 42, 30, keep=c.rect(36, 0, 48, 26) | c.rect(16, 18, 160, 26)
                    | c.rect(96, 6, 108, 38) | c.rect(56, 26, 94, 42))
    c.set(30, 12, T("snowman"))
    c.sign(45, 10, 46)
    c.place("heart", 75 * 16, 34 * 16, "piece 29", "flippers")
    c.clear(c.rect(73, 32, 78, 36))
    pocket(c, 140, 6, 144, 9, [(142, 10), (143, 10)], T("stake_snow"))
    c.place("heart", 141 * 16, 7 * 16, "piece 30", "hammer")
    for t, x, y in ((39, 1000, 150), (41, 1800, 250), (47, 2200, 500)):
        c.place("enemy", x, y, "type %d" % t)
    for p in c.placements:
        if p[3] != "piece 29":
            clear_box(c, p[1], p[2] + 8)
    # A frozen pond where the valley's north path ends, snowmen by it.
    c.autotile(blob(c, 94, 3, 111, 10, 10 * 41, 0.35), "snow_ice", centre=T("ice"))
    for (x, y) in ((93, 8), (111, 6), (98, 11)):
        if c.plain(x, y):
            c.set(x, y, T("snowman"))
    lake = {p for p in c.rect(58, 27, 92, 41) if c.cells(c.cat, *p) == [12, 12, 12, 12]}
    grow_water(c, lake, 10 * 977, family="snow_shore", deep=T("snow_water"), depth=3)
    return c


def zone11(cat):
    c = Canvas(cat, 11, *SIZES[11], "forest")
    T = c.T
    paths(c, [(2, 20, 40, 24), (30, 12, 34, 24), (12, 24, 16, 34), (36, 24, 40, 38)])
    border(c)
    # The hidden temple behind a cracked cliff (bombs, flag (0, 5)).
    c.cave(31, 10, cracked="high", around=4)
    c.sign(29, 13, 55)
    # Two old statues keep watch either side of the cracked cliff.
    for x in (26, 37):
        c.set(x, 10, T("cave_statue_tall_top"))
        c.set(x, 11, T("cave_statue_tall_bottom"))
    # The cave back to the dark land.
    c.cave(13, 32, around=2)
    c.scatter_trees(4, 4, 56, 42, 20, keep=c.rect(0, 18, 44, 26) | c.rect(22, 6, 42, 26) | c.rect(8, 26, 20, 40)
                    | c.rect(46, 32, 58, 44)
                    | c.rect(34, 22, 42, 40))
    c.sign(20, 19, 47)
    c.place("heart", 38 * 16, 36 * 16, "piece 31", "-")
    pocket(c, 50, 36, 54, 39, [(52, 40), (53, 40)], T("stone_heavy_grass"))
    c.place("heart", 51 * 16, 37 * 16, "piece 32", "gloves2")
    place_enemies(c, ((48, 300, 500), (33, 700, 200), (39, 500, 600)))
    return c


# How each zone is dressed (see dress.py): the village keeps its open
# ground free of rocks.
DRESS = {8: {"rocks": 0}, 9: {"rocks": 0.008}}

BUILDERS = {1: zone1, 2: zone2, 3: zone3, 4: zone4, 5: zone5, 6: zone6, 7: zone7, 8: zone8, 9: zone9,
            10: zone10, 11: zone11}


def crowns_on_trunks(c):
    """Drops a tree's crown left over ground whose trunk some later change
    took away, and a crown over anything but open ground."""
    for x in range(c.w):
        for y in range(c.h - 1):
            name = c.cat.name.get(c.upper[x][y], "")
            if "_tall_tree_" in name:
                below = c.cat.name.get(c.ground[x][y + 1], "")
                ok = below == name[:-1] + "1"
            elif "_slim_tree_0" in name:
                ok = c.cat.name.get(c.ground[x][y + 1], "") == name[:-1] + "1"
            else:
                continue
            if not ok or not c.walkable_tile(x, y):
                c.upper[x][y] = 0


def relief(c):
    """Heights, lava fields and frozen pools on the open ground of a zone."""
    n = c.number
    big = [(14, 9), (12, 8), (10, 7), (8, 6), (7, 5)]
    small = [(8, 6), (7, 5), (6, 5)]
    if n == 4:
        fit_heights(c, 4 * 73, big, 7)
    elif n == 5:
        fit_heights(c, 5 * 73, small, 4, terrace=False)
    elif n == 7:
        fit_heights(c, 7 * 73, big[1:], 5)
        lava_field(c, 3, 3, c.w - 3, c.h - 3, 7 * 79, threshold=0.6)
    elif n == 10:
        fit_heights(c, 10 * 73, big[1:], 5)
    elif n in (2, 6, 9, 11):
        fit_heights(c, n * 73, small, 2, terrace=False)


def after_relief(c):
    """What grows on the open ground the heights left: trees in the bare
    lands, frozen puddles in the snow."""
    T = c.T
    n = c.number
    # nothing grows on the zone's fixed spots or next to them
    spots = set()
    for p in c.placements:
        px, py, bx, by, bw, bh = p[1], p[2], p[5], p[6], p[7], p[8]
        for x in range((px + bx) // 16 - 2, (px + bx + bw - 1) // 16 + 3):
            for y in range((py + by) // 16 - 2, (py + by + bh - 1) // 16 + 3):
                spots.add((x, y))
    # outcrops of the zone's mass (rock, dunes, crags, drifts) out in the open
    if n in (4, 5, 7, 10):
        from dress import protected_set
        from dress import soft as _soft
        guard = protected_set(c, radius=3) | spots
        made = 0
        for k in range(40):
            if made >= {4: 6, 5: 4, 7: 5, 10: 5}[n]:
                break
            x0 = 4 + (k * 37 + n * 11) % max(1, c.w - 16)
            y0 = 4 + (k * 23 + n * 7) % max(1, c.h - 12)
            m = blob(c, x0, y0, x0 + 8, y0 + 6, n * 97 + k, 0.45)
            ring = {(x + a, y + b) for (x, y) in m for a in range(-2, 3) for b in range(-2, 3)}
            if len(m) < 10 or any(q in guard or not _soft(c, *q) for q in ring):
                continue
            c.wood(m)
            made += 1
    if n == 4:
        # pines and hardy trees in the sheltered ground between the heights
        c.scatter_trees(4, 4, 116, 41, 16, keep=spots)
    elif n == 5:
        # palms round the village and along the way to the oasis
        c.scatter_trees(50, 4, 136, 33, 12, keep=c.rect(98, 8, 128, 30) | c.rect(126, 18, 140, 30) | spots)
    elif n == 6:
        # the dark land's twisted trees
        c.scatter_trees(4, 4, 56, 86, 16, keep=c.rect(4, 70, 32, 88) | spots)
    elif n == 7:
        # a few charred trees that still stand
        c.scatter_trees(4, 4, 116, 56, 8, keep=c.rect(16, 0, 46, 60) | c.rect(54, 30, 84, 46) | spots)
    elif n == 10:
        # frozen puddles out in the open snow, away from the ways
        from dress import protected_set
        near = protected_set(c, radius=3)
        for k, (x0, y0, x1, y1) in enumerate(((6, 26, 20, 36), (120, 28, 136, 38), (112, 4, 126, 12), (24, 4, 36, 12))):
            puddle = {p for p in blob(c, x0, y0, x1, y1, 10 * 43 + k, 0.4) if p not in near and p not in spots}
            puddle = {(x, y) for (x, y) in puddle if {(x + 1, y), (x - 1, y)} & puddle and {(x, y + 1), (x, y - 1)} & puddle}
            if len(puddle) >= 6:
                c.autotile(puddle, "snow_ice", centre=T("ice"))


def build_all(cat):
    zones = []
    for n in sorted(BUILDERS):
        c = BUILDERS[n](cat)
        relief(c)
        after_relief(c)
        dress(c, **DRESS.get(n, {}))
        if n == 8:
            pave_ends(c)
        zones.append(c)
    blend_edges(zones, ORIGINS, THEMES)
    for z in zones:
        settle_zone(z)
        crowns_on_trunks(z)
    h = home(cat)
    h.properties["role"] = "Orin's home"
    zones.append(h)
    zones.extend(interiors(cat))
    return zones


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=MAPS_DIR)
    ap.add_argument("--zones", default="")
    args = ap.parse_args()
    cat = Catalogue()
    wanted = {int(z) for z in args.zones.split(",") if z}
    # The spots a zone keeps clear for what its content places are the zone
    # tables' (src/world/zones/); the validator checks them against the maps.
    for z in build_all(cat):
        if wanted and z.number not in wanted:
            continue
        write_tmx(z, os.path.join(args.out, "zone%d.tmx" % z.number))

if __name__ == "__main__":
    main()
