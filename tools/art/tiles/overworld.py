#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Overworld tiles: zone grounds with their paths, cliffs, trees and forest
edges; lake water with its animated shores; the objects the hero lifts, cuts,
reads and opens; houses, fences, bridges and the castle."""
import numpy as np

from core import C, KEY, N, REG, Allocator, FLOOR, ICE, DEEP, HOLE, SOLID, tile, rng, rect, \
    wobble, memo, put, hline, vline, speckle, overlay, shifted, outline_mask, recolour
from paint import ground, piece_mask, PIECES, PIECE_WORD, compose, border_shade, water_tex, \
    lava_tex, foam, rock_face, bricks, leaves, even_points, crown, sprite, place, blob, ellipse_mask, shadow_under

# Ground colour sets of the overworld zones (base, light, dark, accent) and
# the style of their texture.
GROUNDS = {
    "forest":   ((C.grass, C.lime, C.moss, None), "grass"),
    "plains":   ((C.lime, C.sun, C.grass, None), "grass"),
    "lake":     ((C.grass, C.lime, C.teal, C.aqua), "grass"),
    "mountain": ((C.stone, C.mist, C.iron, C.leather), "gravel"),
    "desert":   ((C.sand, C.skin, C.bronze, None), "sand"),
    "dark":     ((C.violet, C.orchid, C.indigo, None), "grass"),
    "volcano":  ((C.bark, C.leather, C.plum, C.blood), "dirt"),
    "snow":     ((C.frost, C.white, C.mist, None), "snow"),
}
# The path that crosses each ground (base, light, dark).
PATHS = {
    "forest": (C.sand, C.skin, C.bronze), "plains": (C.sand, C.skin, C.bronze),
    "lake": (C.sand, C.skin, C.bronze), "mountain": (C.leather, C.sand, C.bark),
    "desert": (C.stone, C.mist, C.iron), "dark": (C.stone, C.mist, C.ash),
    "volcano": (C.ash, C.iron, C.slate), "snow": (C.mist, C.frost, C.stone),
}
# Cliff rock (dark, mid, light) per ground.
ROCKS = {
    "forest": (C.ash, C.stone, C.mist), "plains": (C.leather, C.sand, C.skin),
    "lake": (C.ash, C.stone, C.mist), "mountain": (C.bark, C.leather, C.sand),
    "desert": (C.bark, C.leather, C.sand), "dark": (C.ink, C.plum, C.violet),
    "volcano": (C.ink, C.plum, C.ash), "snow": (C.indigo, C.mist, C.white),
}
# Leaves (dark, mid, light, highlight) and trunk (dark, mid) per ground.
TREES = {
    "forest": ((C.slate, C.moss, C.teal, C.grass), (C.plum, C.bark)),
    "plains": ((C.moss, C.grass, C.lime, C.sun), (C.bark, C.leather)),
    "lake": ((C.slate, C.teal, C.grass, C.lime), (C.bark, C.leather)),
    "mountain": ((C.slate, C.moss, C.olive, C.lime), (C.bark, C.leather)),
    "dark": ((C.ink, C.plum, C.violet, C.orchid), (C.ink, C.plum)),
    "snow": ((C.slate, C.teal, C.frost, C.white), (C.plum, C.bark)),
    "volcano": ((C.ink, C.plum, C.bark, C.leather), (C.ink, C.plum)),
    "desert": ((C.moss, C.olive, C.lime, C.sun), (C.bark, C.leather)),
}

LAKE_WATER = (C.azure, C.sea, C.sky)       # deep: base, wave, glint
SHALLOW_WATER = (C.sky, C.azure, C.aqua)
ICE_COL = (C.aqua, C.frost, C.white, C.sky)  # base, light, highlight, dark


def g(theme, seed="plain", density=1.0):
    col, style = GROUNDS[theme]
    return ground(col, theme + seed, style, density)


# The ground on top of a height, lighter than the land below it, so the
# height stands out in the sun.
HIGH = {
    "forest": (C.lime, C.sun, C.grass, None), "plains": (C.grass, C.lime, C.moss, None),
    "lake": (C.lime, C.sun, C.grass, C.aqua), "mountain": (C.mist, C.frost, C.stone, C.leather),
    "desert": (C.skin, C.white, C.sand, None), "dark": (C.indigo, C.violet, C.ink, None),
    "volcano": (C.leather, C.sand, C.bark, C.ember), "snow": (C.white, C.white, C.frost, None),
}


def high(theme, seed="top"):
    return ground(HIGH[theme], theme + seed, GROUNDS[theme][1], 1.0)


def path_ground(theme, seed="p"):
    return ground(PATHS[theme], "path" + theme + seed, "dirt", 0.8)


def grass0():
    return g("forest")


def neutral_floor():
    """The slab that pots, chests and torches stand on in every building: a
    bevelled stone square, so it reads the same on any floor around it."""
    t = tile(C.iron)
    rect(t, 0, 0, 15, 0, C.stone)
    rect(t, 0, 0, 0, 15, C.stone)
    rect(t, 1, 15, 15, 15, C.slate)
    rect(t, 15, 1, 15, 15, C.slate)
    rect(t, 1, 1, 14, 1, C.mist)
    rect(t, 1, 1, 1, 14, C.mist)
    rect(t, 2, 14, 14, 14, C.ash)
    rect(t, 14, 2, 14, 14, C.ash)
    for x, y in ((4, 5), (10, 9), (7, 12), (12, 4)):
        put(t, x, y, C.ash)
    return t


def ice_tile(seed="ice"):
    base, light, hi, dark = ICE_COL
    t = tile(base)
    r = rng(seed)
    for k in range(3):
        x, y = r.randrange(N), r.randrange(N)
        for i in range(4):
            put(t, (x + i) % N, (y - i) % N, light)
    put(t, 3, 3, hi)
    put(t, 11, 9, hi)
    return t


def spot(theme_tile, colour, hole=False):
    """The ground left where something lay: a patch of bare earth."""
    t = theme_tile.copy()
    m = ellipse_mask(8, 9, 5.5, 4.2)
    t[m] = colour[0]
    t[outline_mask(~m) & m] = colour[1]
    t[m & np.roll(~m, -1, 0)] = colour[2]
    if hole:
        rect(t, 7, 8, 8, 9, C.ink)
    return t


# --------------------------------------------------------------------------
# fixed tiles and their neighbours


def add_fixed_objects(reg):
    A = Allocator(reg, 0, 130, "overworld")
    dirt = ((C.leather, C.sand, C.bark, None), "dirt")
    dirt_g = lambda s="d": ground(dirt[0], "dirt" + s, "dirt")
    sand_g = lambda s="s": g("desert", s)
    earth = (C.bark, C.leather, C.plum)

    A.add("grass_plain", "floor", FLOOR, grass0, fixed=0)

    def flowers(sway):
        t = grass0()
        r = rng("flowers")
        for (x, y, c) in ((3, 4, C.white), (10, 2, C.sun), (6, 10, C.rose), (13, 11, C.white),
                          (1, 13, C.sun)):
            sx = x + (sway if y % 2 == 0 else 0)
            put(t, sx, y + 1, C.moss)
            put(t, x, y + 2, C.moss)
            for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
                put(t, sx + dx, y + dy, c)
            put(t, sx, y, C.sun if c != C.sun else C.ember)
        return t
    A.add("grass_flowers", "floor", FLOOR, lambda: flowers(0), fixed=1,
          note="animated: shows 128 and 129 in turn")
    A.add("grass_flowers_sway_l", "anim_frame", FLOOR, lambda: flowers(-1), fixed=128)
    A.add("grass_flowers_sway_r", "anim_frame", FLOOR, lambda: flowers(1), fixed=129)

    bush_col = (C.slate, C.teal, C.grass, C.lime)
    A.add("bush", "plant", SOLID, lambda: place(grass0(), leafy_bush(bush_col, "bush", C.slate), shadow=C.moss),
          fixed=26,
          note="cut: becomes 29")
    A.add("bush_cut", "floor", FLOOR, lambda: place(grass0(), stump(C.moss, C.teal)), fixed=29)
    A.add("ice", "ice", ICE, ice_tile, fixed=27)
    A.add("water_still", "deep", DEEP, lambda: water_tex(0, (C.azure, C.sea, C.sky), "still"), fixed=28,
          note="freezes into 27")
    A.add("pot_castle", "pot", SOLID, lambda: place(neutral_floor(), sprite("pot"),
          mapping={C.leather: C.sea, C.sand: C.azure, C.skin: C.frost, C.bark: C.indigo}, shadow=C.ash),
          fixed=30, note="lift kind 1, leaves 40")
    A.add("pot", "pot", SOLID, lambda: place(neutral_floor(), sprite("pot"), shadow=C.ash), fixed=31,
          note="lift kind 2, leaves 40")
    A.add("stone_grass", "stone", SOLID, lambda: place(grass0(), sprite("stone"), shadow=C.moss), fixed=32,
          note="lift kind 3, leaves 41")
    A.add("sign_grass", "sign", SOLID, lambda: place(grass0(), sprite("sign"), shadow=C.moss), fixed=33,
          note="read from below; lift kind 4, leaves 42")
    A.add("sign_path", "sign", SOLID, lambda: place(path_ground("forest"), sprite("sign"), shadow=C.bronze),
          fixed=34, note="read from below; lift kind 4, leaves 43")
    A.add("stone_dirt", "stone", SOLID, lambda: place(dirt_g(), sprite("stone"), shadow=C.bark), fixed=35,
          note="lift kind 3, leaves 44 (46 in the desert)")
    A.add("sign_dirt", "sign", SOLID, lambda: place(dirt_g(), sprite("sign"), shadow=C.bark), fixed=36,
          note="read from below; lift kind 4, leaves 45 (47 in the desert)")
    A.add("skull_dirt", "stone", SOLID, lambda: place(dirt_g(), sprite("skull"), shadow=C.bark), fixed=37,
          note="lift kind 5, leaves 44")
    A.add("stone_heavy_grass", "stone", SOLID, lambda: place(grass0(), sprite("stone_heavy"), shadow=C.moss),
          fixed=38, note="needs gloves level 2; lift kind 6, leaves 41")
    A.add("stone_heavy_dirt", "stone", SOLID, lambda: place(dirt_g(), sprite("stone_heavy"), shadow=C.bark),
          fixed=39, note="needs gloves level 2; lift kind 6, leaves 44 (46 in the desert)")
    A.add("floor_flagstone", "floor", FLOOR, neutral_floor, fixed=40)
    A.add("grass_dent", "floor", FLOOR, lambda: spot(grass0(), earth), fixed=41)
    A.add("grass_post_hole", "floor", FLOOR, lambda: spot(grass0(), earth, True), fixed=42)
    A.add("path_post_hole", "floor", FLOOR,
          lambda: spot(path_ground("forest"), (C.bronze, C.sand, C.bark), True), fixed=43)
    A.add("dirt_dent", "floor", FLOOR, lambda: spot(dirt_g(), earth), fixed=44)
    A.add("dirt_post_hole", "floor", FLOOR, lambda: spot(dirt_g(), earth, True), fixed=45)
    A.add("sand_dent", "floor", FLOOR, lambda: spot(sand_g(), (C.bronze, C.sand, C.bark)), fixed=46)
    A.add("sand_post_hole", "floor", FLOOR, lambda: spot(sand_g(), (C.bronze, C.sand, C.bark), True), fixed=47)
    shrub_col = (C.mud, C.olive, C.lime, C.sun)
    A.add("shrub_desert", "plant", SOLID, lambda: place(sand_g(), blob(shrub_col, "shrub", rx=6.5, ry=6,
          outline_c=C.mud), shadow=C.bronze), fixed=48, note="cut: becomes 49")
    A.add("shrub_desert_cut", "floor", FLOOR, lambda: place(sand_g(), stump(C.mud, C.olive)), fixed=49)
    A.add("dirt_plain", "floor", FLOOR, dirt_g)
    A.add("dirt_pebbles", "floor", FLOOR, lambda: pebbles(dirt_g("p"), (C.bark, C.stone, C.mist)))

    def stake(ground_t, down, sh):
        t = ground_t.copy()
        top = 9 if down else 3
        rect(t, 5, top, 10, 13, C.leather)
        rect(t, 5, top, 10, top + 1, C.sand)
        vline(t, 10, top, 13, C.bark)
        rect(t, 5, 13, 10, 13, C.bark)
        hline(t, 6, 11, 14, sh)
        t[top, 5] = C.skin
        if not down:
            rect(t, 5, top, 10, top, C.skin)
        return t
    A.add("stake_grass", "stake", 11, lambda: stake(grass0(), False, C.moss), fixed=126,
          note="hammer: becomes 127")
    A.add("stake_grass_down", "floor", FLOOR, lambda: stake(grass0(), True, C.moss), fixed=127)

    reg2 = Allocator(reg, 300, 425, "overworld")
    reg2.add("chest_closed", "chest", SOLID, lambda: place(neutral_floor(), sprite("chest_closed"), shadow=C.ash),
             fixed=303, note="info = text id of the content; opens into 304")
    reg2.add("chest_open", "chest", SOLID, lambda: place(neutral_floor(), sprite("chest_open"), shadow=C.ash),
             fixed=304)
    dark_bush = (C.ink, C.plum, C.violet, C.orchid)
    reg2.add("bush_dark", "plant", SOLID, lambda: place(g("dark"), leafy_bush(dark_bush, "dbush", C.ink)),
             fixed=385, note="cut: becomes 386")
    reg2.add("bush_dark_cut", "floor", FLOOR, lambda: place(g("dark"), stump(C.ink, C.plum)), fixed=386)
    reg2.add("stake_dirt", "stake", 11, lambda: stake(dirt_g(), False, C.bark), fixed=393,
             note="hammer: becomes 394")
    reg2.add("stake_dirt_down", "floor", FLOOR, lambda: stake(dirt_g(), True, C.bark), fixed=394)
    A3 = Allocator(reg, 980, 999, "snow")
    A3.add("stake_snow", "stake", 11, lambda: stake(g("snow"), False, C.mist), fixed=987, note="hammer: becomes 988")
    A3.add("stake_snow_down", "floor", FLOOR, lambda: stake(g("snow"), True, C.mist), fixed=988)
    return stake


def leafy_bush(col, seed, outline_c):
    """A round bush of leaf clumps, lit from the top left, with its shadow."""
    t, m = crown(col, seed, N, N, 8, 8, 7.5, 7.0, rad=(2.8, 3.4), step=4.6)
    t[outline_mask(m)] = KEY
    o = np.zeros((N, N), bool)
    yy, xx = np.mgrid[0:N, 0:N]
    edge = m & ~(np.roll(m, -1, 0) & np.roll(m, -1, 1))
    t[edge & ((xx + yy) > 14)] = outline_c
    sh = np.zeros((N, N), bool)
    sh[15, 3:14] = True
    t[sh & (t == KEY)] = C.slate
    return t


def stump(dark, mid):
    t = tile()
    m = ellipse_mask(8, 10, 5, 3)
    t[m] = mid
    t[outline_mask(m)] = dark
    for x, y in ((5, 9), (8, 8), (10, 10), (7, 11)):
        put(t, x, y, dark)
    return t


def pebbles(t, col):
    t = t.copy()
    r = rng("pebbles", int(t.sum()))
    for _ in range(4):
        x, y = r.randrange(1, N - 2), r.randrange(1, N - 2)
        t[y, x] = col[2]
        t[y, x + 1] = col[1]
        t[y + 1, x] = col[1]
        t[y + 1, x + 1] = col[0]
    return t


# --------------------------------------------------------------------------
# lake water with animated shores


def shore(piece, frame, theme="forest", col=LAKE_WATER):
    land = g(theme)
    m = piece_mask(piece, inset=4)
    w = water_tex(frame, col)
    t = compose(land, w, m)
    lc = GROUNDS[theme][0]
    # the bank: a dark line of earth above the water, foam on the water side
    t = border_shade(t, m, outer_edge=lc[2])
    f = foam(m, frame)
    t[f] = C.frost
    return t


def add_lake(reg):
    A = Allocator(reg, 425, 470, "lake")
    fam = ["n", "s", "w", "e", "nw", "ne", "sw", "se", "isw", "ise"]
    for k, p in enumerate(fam):
        base = 425 + 3 * k
        word = PIECE_WORD[p]
        A.add("water_shore_%s" % word, "deep", shore_pass(p), lambda p=p: shore(p, 0), fixed=base,
              note="animated: shows %d and %d in turn" % (base + 1, base + 2))
        for f in (1, 2):
            A.add("water_shore_%s_f%d" % (word, f), "anim_frame", shore_pass(p),
                  lambda p=p, f=f: shore(p, f), fixed=base + f)

    def waterfall(frame):
        t = tile(C.sky)
        r = rng("fall")
        for x in range(N):
            c = (C.azure, C.sky, C.aqua, C.frost)[(x * 7 + 3) % 4]
            t[:, x] = c
        # streaks of foam falling in three groups, each a frame behind the
        # next, so that at every step most of them fall and few start over
        for k in range(12):
            x, y = r.randrange(N), r.randrange(N)
            y += 3 * ((frame + k) % 3)
            for i in range(3):
                t[(y + i) % N, x] = C.white if i < 2 else C.frost
        vline(t, 15, 0, 15, C.sea)
        vline(t, 0, 0, 15, C.frost)
        return t
    for f, id_ in ((0, 457), (1, 458), (2, 459)):
        A.add("waterfall" if f == 0 else "waterfall_f%d" % f, "wall" if f == 0 else "anim_frame", SOLID,
              lambda f=f: waterfall(f), fixed=id_)

    def lava(frame):
        return lava_tex(frame)
    A.add("lava", "hole", HOLE, lambda: lava(0), fixed=460, note="animated: shows 461 and 462 in turn")
    A.add("lava_f1", "anim_frame", HOLE, lambda: lava(1), fixed=461)
    A.add("lava_f2", "anim_frame", HOLE, lambda: lava(2), fixed=462)
    A.add("water_deep", "deep", DEEP, lambda: water_tex(0, LAKE_WATER), fixed=463,
          note="animated; freezes into 27")
    A.add("water_deep_f1", "anim_frame", DEEP, lambda: water_tex(1, LAKE_WATER), fixed=464)
    A.add("water_deep_f2", "anim_frame", DEEP, lambda: water_tex(2, LAKE_WATER), fixed=465)
    dw = (C.sea, C.indigo, C.azure)
    A.add("water_deeper", "deep", DEEP, lambda: water_tex(0, dw, "deeper"), fixed=466,
          note="animated; freezes into 27")
    A.add("water_deeper_f1", "anim_frame", DEEP, lambda: water_tex(1, dw, "deeper"), fixed=467)
    A.add("water_deeper_f2", "anim_frame", DEEP, lambda: water_tex(2, dw, "deeper"), fixed=468)

    B = Allocator(reg, 538, 546, "lake")
    for base, p in ((540, "inw"), (543, "ine")):
        word = PIECE_WORD[p]
        B.add("water_shore_%s" % word, "deep", shore_pass(p), lambda p=p: shore(p, 0), fixed=base,
              note="animated; freezes into %d" % (980 if p == "inw" else 981))
        for f in (1, 2):
            B.add("water_shore_%s_f%d" % (word, f), "anim_frame", shore_pass(p),
                  lambda p=p, f=f: shore(p, f), fixed=base + f)

    def ice_corner(p):
        m = piece_mask(p, inset=4)
        t = compose(grass0(), ice_tile(), m)
        return border_shade(t, m, outer_edge=C.moss, inner_edge=C.frost)
    C2 = Allocator(reg, 980, 987, "lake")
    C2.add("ice_shore_inner_nw", "ice", (2, ICE, ICE, ICE), lambda: ice_corner("inw"), fixed=980)
    C2.add("ice_shore_inner_ne", "ice", (ICE, 2, ICE, ICE), lambda: ice_corner("ine"), fixed=981)


def shore_pass(p):
    """Deep water in the cells the water covers, land (solid bank) elsewhere."""
    m = piece_mask(p, inset=4)
    out = []
    for cy in (0, 8):
        for cx in (0, 8):
            cell = m[cy:cy + 8, cx:cx + 8]
            out.append(DEEP if cell.mean() > 0.5 else 1)
    return tuple(out)


def bank_pass(p, inner=DEEP, bank=1, most=0.8):
    """Cells of a shore piece: the inner terrain (deep water, lava) only where
    it fills most of the cell, the bank wherever the land shows."""
    m = piece_mask(p, inset=4)
    return tuple(inner if m[cy:cy + 8, cx:cx + 8].mean() >= most else bank
                 for cy in (0, 8) for cx in (0, 8))


def cells_of(mask, inside, outside):
    out = []
    for cy in (0, 8):
        for cx in (0, 8):
            out.append(inside if mask[cy:cy + 8, cx:cx + 8].mean() > 0.5 else outside)
    return tuple(out)


# --------------------------------------------------------------------------
# per-zone vocabulary


def add_theme(reg, theme, lo, hi):
    A = Allocator(reg, lo, hi, theme)
    col, style = GROUNDS[theme]
    A.add("%s_ground" % theme, "floor", FLOOR, lambda: g(theme))
    A.add("%s_ground_b" % theme, "floor", FLOOR, lambda: g(theme, "b", 1.6))
    A.add("%s_ground_c" % theme, "floor", FLOOR, lambda: g(theme, "c", 0.4))

    def decor():
        t = g(theme, "d")
        r = rng("decor", theme)
        if theme in ("forest", "plains", "lake"):
            for _ in range(4):
                x, y = r.randrange(2, 14), r.randrange(2, 14)
                c = r.choice((C.white, C.sun, C.rose, C.orchid))
                for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
                    put(t, x + dx, y + dy, c)
                put(t, x, y, C.sun if c != C.sun else C.ember)
        elif theme == "dark":
            for _ in range(4):
                x, y = r.randrange(2, 14), r.randrange(2, 14)
                put(t, x, y, C.rose)
                put(t, x, y + 1, C.plum)
        elif theme == "volcano":
            for _ in range(5):
                x, y = r.randrange(1, 15), r.randrange(1, 15)
                put(t, x, y, C.ember)
                put(t, x + 1, y, C.blood)
        else:
            t = pebbles(t, ROCKS[theme])
        return t
    A.add("%s_ground_decor" % theme, "floor", FLOOR, decor)

    # a path through the ground
    pc = PATHS[theme]
    for p in PIECES:
        def draw(p=p):
            m = piece_mask(p, inset=3, amp=1.0)
            t = compose(g(theme), path_ground(theme), m)
            return border_shade(t, m, inner_nw=pc[2], outer_edge=col[2])
        A.add("%s_path_%s" % (theme, PIECE_WORD[p]), "floor", FLOOR, draw)

    add_cliffs(A, theme)
    add_trees(A, theme)

    # single decorations: a boulder and a small bush that do not move
    rc = ROCKS[theme]
    A.add("%s_boulder" % theme, "wall", SOLID,
          lambda: place(g(theme), blob((rc[0], rc[1], rc[2], rc[2]), "boulder" + theme, outline_c=rc[0]),
                        shadow=col[2]))
    A.add("%s_tall_grass" % theme, "floor", FLOOR, lambda: tall_grass(theme))
    # later additions: they come after every older id of the zone
    A.add("%s_hook_post" % theme, "wall", 11, lambda: hook_post(theme), note="the hookshot catches it")
    for part in ("top", "face"):
        A.add("%s_cliff_stairs_%s" % (theme, part), "floor", FLOOR,
              lambda part=part: cliff_stairs(theme, part),
              note=("wooden steps up the south face: in place of a s_top and the s_face under it"
                    if part == "top" else ""))
    A.add("%s_stump" % theme, "wall", SOLID, lambda: tree_stump(theme), note="a felled tree's stump")
    if theme in ("forest", "plains", "lake", "dark"):
        A.add("%s_reeds" % theme, "floor", FLOOR, lambda: reeds_on(theme), note="reeds on the bank")
    if theme in ("plains", "lake"):
        A.add("%s_flowers" % theme, "floor", FLOOR, lambda: flowers_on(g(theme), 0),
              note="the flowers of 1 on this ground (they do not sway)")


def tree_stump(theme):
    """The stump of a felled tree: rings on its cut, bark, roots in the ground."""
    lc, tc = TREES[theme]
    col = GROUNDS[theme][0]
    t = g(theme, "stump")
    hline(t, 2, 13, 15, col[2])
    hline(t, 3, 12, 14, col[2])
    body = np.zeros((N, N), bool)
    body[6:14, 3:13] = True
    body[13, 1:15] = True          # roots
    body[12, 2:14] = True
    t[body] = tc[1]
    t[body & (np.arange(N)[None, :] >= 10)] = tc[0]
    for y in range(7, 13):
        put(t, 5 + (y % 3), y, tc[0])
    top = ellipse_mask(8, 6, 5.5, 3.2)
    t[top] = C.sand
    t[top & ~ellipse_mask(8, 6, 4.5, 2.4)] = C.leather
    ring = ellipse_mask(8, 6, 3.0, 1.7)
    t[ring & ~ellipse_mask(8, 6, 2.0, 1.0)] = C.skin
    t[outline_mask(ring) & top & ellipse_mask(8, 6, 4.5, 2.4)] = C.bronze
    rect(t, 7, 6, 8, 6, C.bronze)
    t[outline_mask(top | body)] = C.plum if tc[0] != C.ink else C.ink
    return t


def reeds_on(theme):
    """Reeds and cattails standing on the ground of a bank."""
    t = g(theme, "reeds")
    col = GROUNDS[theme][0]
    stalk = C.olive if theme != "dark" else C.orchid
    for k, x in enumerate((2, 5, 8, 11, 13)):
        top = 3 + (k * 5) % 4
        vline(t, x, top, 14, stalk)
        vline(t, x + 1, top + 4, 14, col[2])
        if k % 2 == 0:
            rect(t, x, top - 2, x, top, C.bark)
            put(t, x, top - 2, C.leather)
        else:
            put(t, x - 1, top + 1, stalk)
            put(t, x - 2, top, stalk)
    hline(t, 1, 14, 15, col[2])
    return t


def flowers_on(ground_t, sway):
    """White, yellow and rose flowers on a ground (the pattern of tile 1)."""
    t = ground_t.copy()
    for (x, y, c) in ((3, 4, C.white), (10, 2, C.sun), (6, 10, C.rose), (13, 11, C.white), (1, 13, C.sun)):
        sx = x + (sway if y % 2 == 0 else 0)
        put(t, sx, y + 1, C.moss)
        put(t, x, y + 2, C.moss)
        for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
            put(t, sx + dx, y + dy, c)
        put(t, sx, y, C.sun if c != C.sun else C.ember)
    return t


def hook_post(theme):
    """A round wooden post with a big iron ring on its front, for the hookshot."""
    t = g(theme, "post")
    col = GROUNDS[theme][0]
    hline(t, 5, 12, 15, col[2])                    # its shadow
    put(t, 4, 14, col[2])
    rect(t, 5, 3, 10, 14, C.leather)
    vline(t, 6, 3, 14, C.sand)
    vline(t, 9, 3, 14, C.bark)
    vline(t, 10, 3, 14, C.plum)
    hline(t, 5, 10, 14, C.plum)
    vline(t, 4, 3, 14, C.plum)
    vline(t, 11, 3, 14, C.plum)
    rect(t, 5, 1, 10, 3, C.skin)                   # the cut top
    hline(t, 6, 9, 2, C.sand)
    hline(t, 5, 10, 0, C.plum)
    put(t, 4, 1, C.plum); put(t, 11, 1, C.plum); put(t, 4, 2, C.plum); put(t, 11, 2, C.plum)
    # the ring, wider than the post
    ring = [(5, 6), (4, 7), (3, 8), (3, 9), (4, 10), (5, 11), (6, 11), (7, 11), (8, 11), (9, 11), (10, 11),
            (11, 10), (12, 9), (12, 8), (11, 7), (10, 6)]
    for x, y in ring:
        put(t, x, y, C.stone)
    for x, y in ring[:4]:
        put(t, x, y, C.white)
    for x, y in ring[8:12]:
        put(t, x, y, C.iron)
    for x, y in ring:
        if y >= 10:
            put(t, x, y + 1, C.ink if x in (5, 6, 7, 8, 9, 10) else C.plum)
    rect(t, 7, 5, 8, 6, C.ash)                     # the staple
    put(t, 7, 5, C.mist)
    return t


def cliff_stairs(theme, part):
    """A wooden stair set into the south face of a plateau, ten pixels wide,
    two tiles tall like the face around it."""
    rc = ROCKS[theme]
    face = tall_face(theme)
    top = g(theme, "top")
    whole = np.vstack([top[:6], face])          # 32 rows: plateau edge over the face
    x0, x1 = 3, 12
    # the cut in the rock, its west wall lit and its east wall in shade
    rect(whole, x0 - 1, 6, x0 - 1, 29, rc[2])
    rect(whole, x1 + 1, 6, x1 + 1, 29, rc[0])
    for k, y in enumerate(range(6, 30, 3)):
        rect(whole, x0, y, x1, y + 2, C.leather)
        hline(whole, x0, x1, y, C.sand)          # the lit nosing of each step
        hline(whole, x0, x1, y + 2, C.bark)
        put(whole, x1, y + 1, C.bark)
        put(whole, x0 + 2 + (k * 3) % 6, y + 1, C.bark)    # nail heads
    hline(whole, x0, x1, 5, C.sand)
    low = g(theme, "low")
    rect(whole, x0 - 1, 30, x1 + 1, 31, -2)
    whole[30:32][whole[30:32] == -2] = low[14:16][whole[30:32] == -2]
    hline(whole, x0, x1, 30, GROUNDS[theme][0][2])
    return (whole[:N] if part == "top" else whole[N:]).copy()


def tall_grass(theme):
    t = g(theme, "tg")
    col = GROUNDS[theme][0]
    for x in range(0, N, 3):
        for y in (5, 12):
            put(t, x, y, col[2])
            put(t, x + 1, y - 1, col[1])
            put(t, x + 1, y - 2, col[1])
            put(t, x + 2, y, col[2])
    return t


def add_cliffs(A, theme):
    """A raised plateau of the zone's ground. Its south face is a wall of
    rock two tiles tall; its north, west and east sides drop away in bands of
    rock five pixels wide, lit from the top left: the west side catches the
    light, the east side lies in shade. Every piece paints the same stone
    pattern at the same place, so the pieces meet without a seam.
    Passability uses the ledge values so that arrows fly over the rim."""
    low_edge = lambda u, s: 3 + wobble(u, s, 0.8)    # where the low ground ends, per column or row

    def paint(kinds):
        """kinds: 16x16 of 'L' low ground, 'T' plateau top, 'n'/'w'/'e' rim rock
        facing that way, digits: rows of the south face (chr(48 + row))."""
        low, top = g(theme, "low"), high(theme)
        rims = {k: rim_rock(theme, k) for k in "nwe"}
        face = tall_face(theme)
        t = tile()
        for y in range(N):
            for x in range(N):
                k = kinds[y][x]
                if k == "L":
                    t[y, x] = low[y, x]
                elif k == "T":
                    t[y, x] = top[y, x]
                elif k in rims:
                    t[y, x] = rims[k][y, x]
                else:
                    t[y, x] = face[ord(k) - 48, x]
        return rim_edges(theme, t, kinds)

    def grid(fn):
        return [[fn(x, y) for x in range(N)] for y in range(N)]

    def band_n(x, y):
        return low_edge(x, 1) <= y <= 7

    def band_w(x, y):
        return low_edge(y, 3) <= x <= 7

    def band_e(x, y):
        return 8 <= x <= N - 1 - low_edge(y, 7)

    def face_row(y, first):
        return chr(48 + y - 6 + first) if first == 0 else chr(48 + y + first)

    def n():
        return paint(grid(lambda x, y: "L" if y < low_edge(x, 1) else "n" if y <= 7 else "T"))

    def w():
        return paint(grid(lambda x, y: "L" if x < low_edge(y, 3) else "w" if x <= 7 else "T"))

    def e():
        return paint(grid(lambda x, y: "T" if x < 8 else "e" if band_e(x, y) else "L"))

    def s_top_k(x, y):
        return "T" if y < 6 else chr(48 + y - 6)

    def s_face_k(x, y):
        return chr(48 + 10 + y)

    def s_upper():
        return paint(grid(s_top_k))

    def s_lower():
        return paint(grid(s_face_k))

    def corner(x, y, cx, cy, r=4.5):
        return (x - cx) ** 2 + (y - cy) ** 2 > r * r

    def nw():
        def k(x, y):
            if y < low_edge(x, 1) or x < low_edge(y, 3):
                return "L"
            if x < 8 and y < 8:
                if corner(x, y, 7.5, 7.5):
                    return "L"
                return "w" if x < y else "n"
            if y <= 7:
                return "n"
            if x <= 7:
                return "w"
            return "T"
        return paint(grid(k))

    def ne():
        def k(x, y):
            if y < low_edge(x, 1) or not x <= N - 1 - low_edge(y, 7):
                return "L"
            if x >= 8 and y < 8:
                if corner(x, y, 7.5, 7.5):
                    return "L"
                return "e" if (15 - x) < y else "n"
            if y <= 7:
                return "n"
            if x >= 8:
                return "e"
            return "T"
        return paint(grid(k))

    def sw_upper():
        def k(x, y):
            if x < low_edge(y, 3):
                return "L"
            if y < 6:
                return "w" if x <= 7 else "T"
            return s_top_k(x, y)
        return paint(grid(k))

    def sw_lower():
        return paint(grid(lambda x, y: "L" if x < low_edge(y, 3) else s_face_k(x, y)))

    def se_upper():
        def k(x, y):
            if not x <= N - 1 - low_edge(y, 7):
                return "L"
            if y < 6:
                return "e" if x >= 8 else "T"
            return s_top_k(x, y)
        return paint(grid(k))

    def se_lower():
        return paint(grid(lambda x, y: "L" if not x <= N - 1 - low_edge(y, 7) else s_face_k(x, y)))

    def inner(c):
        """Concave corners of the plateau, where two rims meet."""
        def k(x, y):
            if c == "nw":          # the north rim comes in from the left, the west rim goes up
                if x < low_edge(y, 3) and y < low_edge(x, 1):
                    return "L"
                if x <= 7 and y <= 7 and (band_n(x, y) or band_w(x, y)):
                    return "w" if (x <= 7 and y < low_edge(x, 1)) or x < y else "n"
                return "T"
            if c == "ne":
                if not x <= N - 1 - low_edge(y, 7) and y < low_edge(x, 1):
                    return "L"
                if x >= 8 and y <= 7 and (band_n(x, y) or band_e(x, y)):
                    return "e" if y < low_edge(x, 1) or (15 - x) < y else "n"
                return "T"
            # the face of the plateau on one side ends against the rim of the
            # part that reaches further south on the other
            if y < 6:
                return "T"
            if c == "sw":
                return s_top_k(x, y) if x < low_edge(y, 3) else "w" if x <= 7 else "T"
            return s_top_k(x, y) if x > N - 1 - low_edge(y, 7) else "e" if x >= 8 else "T"
        return paint(grid(k))

    A.add("%s_cliff_n" % theme, "ledge", (4, 4, 4, 4), n,
          note="plateau rim; the plateau's top inside the rims is %s_ground (solid cells if out of reach)" % theme)
    A.add("%s_cliff_s_top" % theme, "ledge", (0, 0, 3, 3), s_upper)
    A.add("%s_cliff_s_face" % theme, "ledge", (3, 3, 3, 3), s_lower)
    A.add("%s_cliff_w" % theme, "ledge", (6, 6, 6, 6), w)
    A.add("%s_cliff_e" % theme, "ledge", (5, 5, 5, 5), e)
    A.add("%s_cliff_nw" % theme, "ledge", (10, 10, 10, 10), nw)
    A.add("%s_cliff_ne" % theme, "ledge", (9, 9, 9, 9), ne)
    A.add("%s_cliff_sw_top" % theme, "ledge", (6, 6, 8, 8), sw_upper)
    A.add("%s_cliff_sw_face" % theme, "ledge", (8, 8, 8, 8), sw_lower)
    A.add("%s_cliff_se_top" % theme, "ledge", (5, 5, 7, 7), se_upper)
    A.add("%s_cliff_se_face" % theme, "ledge", (7, 7, 7, 7), se_lower)
    A.add("%s_cliff_inner_nw" % theme, "ledge", (10, 4, 6, 0), lambda: inner("nw"))
    A.add("%s_cliff_inner_ne" % theme, "ledge", (4, 9, 0, 5), lambda: inner("ne"))
    A.add("%s_cliff_inner_sw" % theme, "ledge", (6, 0, 8, 3), lambda: inner("sw"))
    A.add("%s_cliff_inner_se" % theme, "ledge", (0, 5, 3, 7), lambda: inner("se"))
    A.add("%s_rock_face" % theme, "wall", SOLID, lambda: stones(ROCKS[theme], theme + "face", sy=0.5),
          note="a wall of bare rock, as the south face; not the top of a plateau")


@memo
def stones(rc, seed, sx=1.0, sy=1.0, count=9, tone=0):
    """Rock made of stones (a pattern that wraps at the tile's edges): each
    stone lit on its upper left edge, cracked dark on its lower right.
    sy < 1 stretches the stones upright (a cliff face); tone 1 turns the
    stones to the light, -1 into shade. rc = (dark, mid, light)."""
    dark, mid, light = rc
    r = rng("stones", seed)
    pts = even_points(r, count, 4.2)
    yy, xx = np.mgrid[0:N, 0:N]
    best = np.full((N, N), 1e9)
    cell = np.zeros((N, N), np.int16)
    rel = np.zeros((N, N))
    for i, (x, y) in enumerate(pts):
        dx = (xx - x + N // 2) % N - N // 2
        dy = (yy - y + N // 2) % N - N // 2
        d = (dx * sx) ** 2 + (dy * sy) ** 2
        nearer = d < best
        best = np.where(nearer, d, best)
        cell = np.where(nearer, i, cell)
        rel = np.where(nearer, dx + dy, rel)
    t = tile(mid)
    if tone > 0:
        t[rel < 0] = light
    elif tone < 0:
        t[rel > -1] = dark
    below = np.roll(cell, -1, 0) != cell
    right = np.roll(cell, -1, 1) != cell
    above = np.roll(cell, 1, 0) != cell
    left = np.roll(cell, 1, 1) != cell
    t[(above | left) & ~(below | right)] = light if tone >= 0 else mid
    t[below | right] = dark if tone > -1 else C.ink if dark != C.ink else dark
    return t


@memo
def rim_rock(theme, facing):
    """The stones of a rim: lit on the west side, shaded on the east."""
    tone = {"w": 1, "n": 0, "e": -1}[facing]
    return stones(ROCKS[theme], theme + "rim", count=10, tone=tone)


@memo
def tall_face(theme):
    """The south face of a plateau, 26 pixels tall: a lit lip with the
    plateau's grass hanging over it, upright stones, and a dark foot with
    its shadow on the low ground (the last two rows)."""
    rc = ROCKS[theme]
    col = GROUNDS[theme][0]
    s = stones(rc, theme + "face", sy=0.5)
    f = np.vstack([s, s])[:26].copy()
    hline(f, 0, 15, 0, rc[2])
    top = g(theme, "top")
    for x in range(N):             # tufts of the plateau over the lip
        if wobble(x, 4, 1.0) > 0:
            f[0, x] = top[5, x]
        if wobble(x, 2, 1.0) > 0:
            f[1, x] = rc[2]
    hline(f, 0, 15, 22, rc[0])
    f[23, :] = np.where(np.arange(N) % 3 == 0, rc[0], C.ink if rc[0] != C.ink else C.slate)
    low = g(theme, "low")
    f[24:26, :] = col[2]
    f[25, :] = np.where((np.arange(N) + 1) % 4 == 0, low[15, :], col[2])
    return f


def rim_edges(theme, t, kinds):
    """Outlines where the rim meets the ground: the low ground gets a dark
    line along the foot of the rock, the plateau a lit lip along its edge."""
    rc = ROCKS[theme]
    col = GROUNDS[theme][0]
    t = t.copy()
    for y in range(N):
        for x in range(N):
            k = kinds[y][x]
            if k not in "nwe":
                continue
            nb = {(dx, dy): kinds[y + dy][x + dx] for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0))
                  if 0 <= y + dy < N and 0 <= x + dx < N}
            if "T" in nb.values():
                t[y, x] = rc[2] if k != "e" else rc[1]
            elif "L" in nb.values():
                t[y, x] = rc[0]
            if k == "e":            # the shaded east side casts a little shadow
                for dx in (1, 2):
                    if x + dx < N and kinds[y][x + dx] == "L" and (dx == 1 or (x + y) % 2):
                        t[y, x + dx] = col[2]
    return t


def cliff_face(theme, seed, which):
    """The south face: 'lower' is the face's second tile (s_face), 'upper'
    its first ten rows over the plateau's edge (as in s_top)."""
    if which == "lower":
        return tall_face(theme)[10:26].copy()
    return cliff_s_top(theme)


def cliff_s_top(theme):
    t = high(theme)
    t[6:, :] = tall_face(theme)[:10, :]
    return t


def add_trees(A, theme):
    lc, tc = TREES[theme]
    gc = GROUNDS[theme][0]

    def canopy_big(part):
        """A round tree two tiles wide: its crown covers the top row and the
        upper half of the bottom row; the trunk stands below."""
        yy, xx = np.mgrid[0:32, 0:32]
        big, m = crown(lc, "tree" + theme, 32, 32, 16, 12.5, 15.5, 12.5)
        big[outline_mask_big(m) & ((xx + yy) > 30)] = C.ink if lc[0] != C.ink else lc[0]
        # trunk
        trunk = (xx >= 12) & (xx <= 19) & (yy >= 23) & (yy <= 29)
        big[trunk & ~m] = tc[1]
        big[trunk & ~m & (xx >= 18)] = tc[0]
        big[(yy == 30) & (xx >= 10) & (xx <= 22)] = gc[2]
        if theme == "snow":
            big[m & (yy < 10) & ((xx + yy) % 5 == 0)] = C.white
        grd = np.tile(g(theme, "tree"), (2, 2))
        big[big == KEY] = grd[big == KEY]
        y0, x0 = (0 if part[0] == "t" else 16), (0 if part[1] == "l" else 16)
        return big[y0:y0 + 16, x0:x0 + 16].copy()

    for part in ("tl", "tr", "bl", "br"):
        A.add("%s_tree_%s" % (theme, part), "wall", SOLID if part[0] == "t" else (1, 1, 0, 11) if part[1] == "r"
              else (1, 1, 11, 0), lambda part=part: canopy_big(part))
    # a dense wood: leaves everywhere, with edges toward open ground
    for p in PIECES:
        def draw(p=p):
            m = piece_mask(p, inset=3, amp=1.5, radius=5)
            lv = leaves(lc, "wood" + theme, 20)
            t = compose(g(theme, "wood"), lv, m)
            t = border_shade(t, m, inner_edge=lc[0])
            if p in ("s", "sw", "se"):
                sh = np.roll(m, 1, axis=0) & ~m
                t[sh] = gc[2]
                # trunks showing under the lower edge of the wood
                for x in (4, 12):
                    col_m = np.nonzero(m[:, x])[0]
                    if len(col_m) == 0 or col_m[-1] >= N - 3 or x < 2 or x > N - 3:
                        continue
                    yb = col_m[-1]
                    if not (m[yb, x - 1] and m[yb, x + 1]):
                        continue
                    rect(t, x - 1, yb + 1, x + 1, yb + 2, tc[1])
                    vline(t, x + 1, yb + 1, yb + 2, tc[0])
                    hline(t, x - 2, x + 2, yb + 3, gc[2])
            return t
        A.add("%s_wood_%s" % (theme, PIECE_WORD[p]), "wall", cells_of(piece_mask(p, 3, 1.5, 5), SOLID, FLOOR),
              draw)


def outline_mask_big(m):
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return m & ~(np.roll(m, 1, 0) & np.roll(m, -1, 0) & np.roll(m, 1, 1) & np.roll(m, -1, 1))


# --------------------------------------------------------------------------
# footings: a patch of the ground a fixed object is drawn on, laid into the
# ground of another zone round it (a trodden patch of earth round a
# signpost in the snow, a tuft of lush grass round a bush in the meadow)

# (inner ground, outer ground): the families the maps use
FOOTINGS = [("grass", "plains"), ("grass", "mountain"), ("dirt", "desert"), ("dirt", "dark"),
            ("dirt", "volcano"), ("dirt", "snow")]


def footing_ground(kind):
    if kind == "grass":
        return grass0()
    if kind == "ash":
        return ground((C.ash, C.iron, C.slate, None), "asha", "dirt", 1.2)
    return ground((C.leather, C.sand, C.bark, None), "dirtd", "dirt")


def add_footings(reg, footings=None, A=None):
    A = A or Allocator(reg, 50, 126, "overworld")
    for inner, outer in footings or FOOTINGS:
        col = GROUNDS[outer][0]
        for p in PIECES:
            if p == "c":
                continue        # the middle is the object's own ground: grass_plain or dirt_plain

            def draw(p=p, inner=inner, outer=outer, col=col):
                m = piece_mask(p, inset=3, amp=1.0)
                t = compose(g(outer), footing_ground(inner), m)
                return border_shade(t, m, outer_edge=col[2])
            A.add("footing_%s_%s_%s" % (inner, outer, PIECE_WORD[p]), "floor", FLOOR, draw,
                  note="%s round a fixed object on %s ground" % (inner, outer) if p == "n" else "")


# --------------------------------------------------------------------------
# more kinds of tree: a tall broad tree and a slim one (a pine; a palm in the
# desert), whose tops are upper tiles, so the hero walks under their crowns

TALL_LEAVES = {
    "forest": (C.mud, C.olive, C.lime, C.sun), "plains": (C.slate, C.teal, C.grass, C.lime),
    "lake": (C.moss, C.olive, C.lime, C.sun), "mountain": (C.bark, C.bronze, C.olive, C.sun),
    "desert": (C.mud, C.olive, C.lime, C.sun), "dark": (C.ink, C.indigo, C.violet, C.orchid),
    "volcano": (C.ink, C.bark, C.leather, C.ember), "snow": (C.sea, C.teal, C.frost, C.white),
}
SLIM_LEAVES = {
    "forest": (C.ink, C.slate, C.moss, C.teal), "plains": (C.slate, C.moss, C.teal, C.grass),
    "lake": (C.ink, C.slate, C.teal, C.grass), "mountain": (C.ink, C.slate, C.moss, C.teal),
    "desert": (C.moss, C.olive, C.lime, C.sun), "dark": (C.ink, C.plum, C.violet, C.orchid),
    "volcano": (C.ink, C.ash, C.iron, C.stone), "snow": (C.ink, C.slate, C.teal, C.white),
}


def tall_tree(theme):
    """A broad tree two tiles wide and three tall: 32 x 48 pixels, the key
    colour round the crown in the top row, the ground below."""
    lc = TALL_LEAVES[theme]
    tc = TREES[theme][1]
    gc = GROUNDS[theme][0]
    yy, xx = np.mgrid[0:48, 0:32]
    big, m = crown(lc, "tall" + theme, 32, 48, 16, 19, 15.5, 18, rad=(3.8, 4.8), step=6.0)
    big[outline_mask_big(m) & ((xx + yy) > 36)] = C.ink if lc[0] != C.ink else lc[0]
    trunk = (xx >= 12) & (xx <= 19) & (yy >= 34) & (yy <= 45)
    big[trunk & ~m] = tc[1]
    big[trunk & ~m & (xx >= 17)] = tc[0]
    big[(yy == 46) & (xx >= 9) & (xx <= 23) & ~m] = gc[2]
    if theme == "snow":
        big[m & (yy < 20) & ((xx * 3 + yy) % 7 == 0)] = C.white
    grd = np.tile(g(theme, "tall"), (3, 2))
    low = big.copy()
    low[:16][low[:16] == KEY] = KEY
    low[16:][low[16:] == KEY] = grd[16:][low[16:] == KEY]
    return low


def slim_tree(theme):
    """A slim tree one tile wide and two tall: a pine of layered boughs (a
    palm of fronds in the desert); the top row keeps the key colour round it."""
    lc = SLIM_LEAVES[theme]
    tc = TREES[theme][1]
    gc = GROUNDS[theme][0]
    t = np.full((32, 16), KEY, np.int16)
    dark, mid, light, hi = lc
    if theme == "desert":
        # a palm: a curved trunk and a spray of fronds
        for y in range(12, 29):
            x = 7 + int(round(2 * np.sin((y - 12) / 17.0 * 1.6)))
            t[y, x:x + 3] = tc[1]
            t[y, x + 2] = tc[0]
            if y % 3 == 0:
                t[y, x] = tc[0]
        for k, (dx, dy) in enumerate(((-7, 2), (7, 2), (-6, -3), (6, -3), (0, -6), (-4, 5), (4, 5))):
            for s in range(8):
                x = 8 + int(round(dx * s / 7.0))
                y = 11 + int(round(dy * s / 7.0 + 0.12 * s * s))
                if 0 <= x < 16 and 0 <= y < 32:
                    t[y, x] = mid if s < 5 else dark
                    if 0 <= y - 1 < 32 and s < 6:
                        t[y - 1, x] = light if k % 2 == 0 else mid
        t[10:13, 7:10] = hi
    else:
        # a pine: four tiers of boughs, each wider than the one above
        for tier, (y0, hw) in enumerate(((1, 3), (7, 5), (13, 6), (19, 7))):
            for y in range(y0, y0 + 8):
                w = max(1, int(round(hw * (y - y0 + 1) / 8.0)))
                for x in range(8 - w, 8 + w):
                    if 0 <= x < 16:
                        c = light if x < 7 else mid if x < 10 else dark
                        if y == y0 + 7 or (x + y) % 5 == 0:
                            c = dark
                        t[y, x] = c
            if theme == "snow":
                for x in range(8 - hw + 1, 8 + hw - 1, 2):
                    t[y0 + 7 - 1, x] = C.white
        t[0, 7:9] = hi
        t[27:31, 7:9] = tc[1]
        t[27:31, 9] = tc[0]
    t[31, 5:12][t[31, 5:12] == KEY] = gc[2]
    grd = np.tile(g(theme, "slim"), (2, 1))
    t[16:][t[16:] == KEY] = grd[16:][t[16:] == KEY]
    return t


def add_tree_kinds(reg):
    ranges = [Allocator(reg, 395, 425, "trees"), Allocator(reg, 668, 705, "trees")]

    def take(name, role, passv, draw, note=""):
        for al in ranges:
            try:
                return al.add(name, role, passv, draw, note=note)
            except ValueError as e:
                if "no free tile id" not in str(e):
                    raise
        raise ValueError("no free tile id left for the trees")
    for theme in GROUNDS:
        for j in range(3):
            for i in range(2):
                upper = j == 0
                passv = FLOOR if upper else (SOLID if j == 1 else ((1, 1, 11, 0) if i == 0 else (1, 1, 0, 11)))
                take("%s_tall_tree_%d%d" % (theme, i, j), "upper" if upper else "wall", passv,
                     (lambda th=theme, i=i, j=j: tall_tree(th)[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()),
                     note="upper tile: the crown of a tall tree over the ground above it" if upper and i == 0 else "")
        take("%s_slim_tree_0" % theme, "upper", FLOOR, (lambda th=theme: slim_tree(th)[:N].copy()),
             note="upper tile: the top of a slim tree (a pine, a palm)")
        take("%s_slim_tree_1" % theme, "wall", SOLID, (lambda th=theme: slim_tree(th)[N:].copy()))


def add_ash(reg):
    """The edge of an ash field round the lava pools of the volcano."""
    add_footings(reg, [("ash", "volcano")], Allocator(reg, 2497, 2520, "volcano"))


def add_high_grounds(reg):
    A = Allocator(reg, 1015, 1040, "heights")
    for theme in GROUNDS:
        A.add("%s_high_ground" % theme, "floor", FLOOR, (lambda th=theme: high(th)),
              note="the top of a height (<zone>_cliff_*), out of reach: lay it with solid cells")
        A.add("%s_high_ground_b" % theme, "floor", FLOOR, (lambda th=theme: high(th, "top-b")))


# --------------------------------------------------------------------------
# where the land of one zone gives way to the next: the neighbour's ground
# (inner) meets the zone's own (outer) along a soft, wandering edge

BLENDS = [("desert", "plains"), ("forest", "dark"), ("forest", "mountain"), ("forest", "plains"),
          ("lake", "dark"), ("lake", "forest"), ("lake", "plains"), ("lake", "snow"), ("lake", "volcano"),
          ("mountain", "desert"), ("mountain", "plains"), ("plains", "dark"), ("plains", "lake"),
          ("plains", "mountain"), ("snow", "forest"), ("volcano", "plains"), ("volcano", "snow")]
# free ids of the overworld's own ranges, in order
BLEND_RANGES = [(2542, 2599), (2668, 2680), (2731, 2760), (3025, 3060), (3185, 3200), (944, 954),
                (963, 971), (989, 999), (900, 918), (9, 26)]


def blend_tile(inner, outer, p):
    m = piece_mask(p, inset=4, amp=1.5, radius=5)
    a, b = g(outer, "blend"), g(inner, "blend")
    t = compose(a, b, m)
    # a dithered seam two pixels wide, so neither ground ends on a line
    o = outline_mask(m) | outline_mask(~m)
    yy, xx = np.mgrid[0:N, 0:N]
    chk = ((xx + yy) % 2) == 0
    t[o & chk] = a[o & chk]
    t[o & ~chk] = b[o & ~chk]
    return t


def add_blends(reg):
    als = [Allocator(reg, lo, hi, "blend") for lo, hi in BLEND_RANGES]

    def take(name, draw, note):
        for al in als:
            try:
                return al.add(name, "floor", FLOOR, draw, note=note)
            except ValueError as e:
                if "no free tile id" not in str(e):
                    raise
        raise ValueError("no free tile id left for the blends")
    for inner, outer in BLENDS:
        for p in PIECES:
            if p == "c":
                continue
            take("blend_%s_%s_%s" % (inner, outer, PIECE_WORD[p]), (lambda i=inner, o=outer, p=p: blend_tile(i, o, p)),
                 "%s ground giving way to %s ground at a zone's edge" % (inner, outer) if p == "n" else "")
