#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Built places of the overworld: cave mouths in cliffs, the breakable rock,
houses and their doors, the temple door, the castle with its gate and
banners, fences, bridges, spikes, stairways, shallow water, swamp, the
still shores of the zones that have no animated one, lava pools on the
volcano, rings of rock and dunes, and ruins."""
import numpy as np

from core import C, KEY, N, Allocator, FLOOR, ICE, DEEP, HOLE, SOLID, tile, rng, rect, put, hline, \
    vline, speckle, overlay, shifted, outline_mask, recolour
from paint import ground, piece_mask, PIECES, PIECE_WORD, compose, border_shade, water_tex, lava_tex, \
    foam, rock_face, bricks, leaves, sprite, place, blob, ellipse_mask
from overworld import g, GROUNDS, ROCKS, PATHS, cliff_face, cliff_s_top, neutral_floor, grass0, \
    LAKE_WATER, SHALLOW_WATER, shore_pass, bank_pass, cells_of, ice_tile

# village house colours
PLASTER = (C.bronze, C.sand, C.skin)      # dark, mid, light
TIMBER = (C.plum, C.bark, C.leather)
ROOF = (C.plum, C.blood, C.rose)
WOOD = (C.plum, C.bark, C.leather, C.sand)  # outline, dark, mid, light
CASTLE = (C.iron, C.stone, C.mist)
CASTLE_ROOF = (C.ink, C.indigo, C.azure)


def crack(t, x0, y0, colour, seed):
    """A jagged crack from (x0, y0) downwards."""
    r = rng("crack", seed)
    x, y = x0, y0
    for _ in range(12):
        put(t, x, y, colour)
        y += 1
        x += r.choice((-1, 0, 0, 1))
        if r.random() < 0.25:
            put(t, x + r.choice((-1, 1)), y, colour)
        if y > 14:
            break
    return t


def mouth(t, x0, x1, y0, y1, dark=C.ink, rim=None):
    """A dark opening with a rounded top."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            t[y, x] = dark
    if rim is not None:
        hline(t, x0, x1, y0, rim)
    return t


def pair(fn):
    """Draw a 32-wide picture once, hand out its left and right halves."""
    cache = {}

    def half(side):
        if "img" not in cache:
            cache["img"] = fn()
        a = cache["img"]
        return (a[:, :N] if side == 0 else a[:, N:]).copy()
    return half


def block(fn, w, h):
    cache = {}

    def part(i, j):
        if "img" not in cache:
            cache["img"] = fn()
        return cache["img"][j * N:(j + 1) * N, i * N:(i + 1) * N].copy()
    return part


def add_fixed(reg):
    # cave mouths that a bomb opens in the cliff face (two kinds of foot)
    A = Allocator(reg, 532, 538, "forest")
    th = "forest"
    rc = ROCKS[th]

    def cave_top(side):
        t = np.hstack([cliff_s_top(th), cliff_s_top(th)])
        yy, xx = np.mgrid[0:N, 0:32]
        m = ((xx - 15.5) / 10.0) ** 2 + ((yy - 17) / 9.0) ** 2 <= 1.0
        t[m] = C.ink
        t[outline_mask_w(m) & ~m & (yy > 6)] = rc[0]
        return t[:, side * N:(side + 1) * N].copy()

    def cave_bottom(side, foot):
        t = np.hstack([cliff_face(th, "s2", "lower"), cliff_face(th, "s2", "lower")])
        t[13:, :] = np.hstack([foot, foot])[13:, :]
        rect(t, 6, 0, 25, 15, C.ink)
        vline(t, 5, 0, 15, rc[0])
        vline(t, 26, 0, 15, rc[2])
        rect(t, 6, 13, 25, 15, C.slate)
        return t[:, side * N:(side + 1) * N].copy()

    def cracked(side, seed):
        t = cliff_face(th, "s2", "lower")
        crack(t, 9 if side == 0 else 5, 1, C.ink, seed + str(side))
        crack(t, 3 if side == 0 else 12, 4, C.ink, seed + "b" + str(side))
        return t
    A.add("cliff_cracked_l", "wall", SOLID, lambda: cracked(0, "a"), fixed=532,
          note="bomb: opens the cave mouth 534..537")
    A.add("cliff_cracked_r", "wall", SOLID, lambda: cracked(1, "a"), fixed=533,
          note="bomb: opens the cave mouth 534..537")
    A.add("cave_mouth_tl", "wall", (3, 3, 1, 0), lambda: cave_top(0), fixed=534)
    A.add("cave_mouth_tr", "wall", (3, 3, 0, 1), lambda: cave_top(1), fixed=535)
    A.add("cave_mouth_bl", "door", (1, 0, 1, 0), lambda: cave_bottom(0, g(th)), fixed=536)
    A.add("cave_mouth_br", "door", (0, 1, 0, 1), lambda: cave_bottom(1, g(th)), fixed=537)
    B = Allocator(reg, 790, 794, "mountain")
    B.add("cliff_cracked_low_l", "wall", SOLID, lambda: cracked(0, "b"), fixed=790,
          note="bomb: opens the cave mouth 534, 535, 792, 793")
    B.add("cliff_cracked_low_r", "wall", SOLID, lambda: cracked(1, "b"), fixed=791,
          note="bomb: opens the cave mouth 534, 535, 792, 793")
    B.add("cave_mouth_low_bl", "door", (1, 0, 1, 0), lambda: cave_bottom(0, g("mountain")), fixed=792)
    B.add("cave_mouth_low_br", "door", (0, 1, 0, 1), lambda: cave_bottom(1, g("mountain")), fixed=793)

    # house door (opens when walked into)
    D = Allocator(reg, 600, 612, "village")

    def house_door(opened):
        t = np.hstack([house_wall_plain(), house_wall_plain()])
        rect(t, 4, 1, 27, 15, TIMBER[1])
        rect(t, 6, 3, 25, 15, C.ink if opened else WOOD[2])
        hline(t, 4, 27, 1, TIMBER[2])
        if not opened:
            for x in (10, 15, 16, 21):
                vline(t, x, 3, 15, WOOD[1])
            hline(t, 6, 25, 3, WOOD[3])
            vline(t, 6, 3, 15, WOOD[3])
            rect(t, 19, 9, 20, 10, C.sun)
            put(t, 12, 9, C.sun)
        else:
            rect(t, 6, 3, 9, 15, WOOD[2])       # the leaf swung inside
            vline(t, 9, 3, 15, WOOD[1])
            rect(t, 10, 12, 25, 15, C.plum)
        hline(t, 4, 27, 15, TIMBER[0])
        return t
    hd_c, hd_o = pair(lambda: house_door(False)), pair(lambda: house_door(True))
    D.add("house_door_open_l", "door", FLOOR, lambda: hd_o(0), fixed=602)
    D.add("house_door_open_r", "door", FLOOR, lambda: hd_o(1), fixed=603)
    D.add("house_door_l", "door", FLOOR, lambda: hd_c(0), fixed=610, note="touched: opens into 602, 603")
    D.add("house_door_r", "door", FLOOR, lambda: hd_c(1), fixed=611, note="touched: opens into 602, 603")

    # temple door (opens when walked into)
    E = Allocator(reg, 705, 713, "village")

    def temple_door(opened):
        # framed in dark stone all round, so it sits in a front of any material
        t = np.hstack([castle_wall(), castle_wall()])
        rect(t, 0, 0, 31, 15, C.ink)
        rect(t, 3, 0, 28, 15, CASTLE[0])
        rect(t, 5, 2, 26, 15, C.ink if opened else C.bronze)
        if not opened:
            rect(t, 6, 3, 15, 15, C.leather)
            rect(t, 16, 3, 25, 15, C.leather)
            for x in (6, 16):
                vline(t, x, 3, 15, C.sand)
            vline(t, 15, 3, 15, C.bark)
            vline(t, 25, 3, 15, C.bark)
            for y in (6, 11):
                hline(t, 6, 25, y, C.bronze)
            rect(t, 13, 8, 14, 9, C.sun)
            rect(t, 17, 8, 18, 9, C.sun)
        else:
            rect(t, 5, 12, 26, 15, C.slate)
        hline(t, 3, 28, 0, CASTLE[2])
        return t
    td_c, td_o = pair(lambda: temple_door(False)), pair(lambda: temple_door(True))
    E.add("temple_door_l", "door", FLOOR, lambda: td_c(0), fixed=705, note="touched: opens into 711, 712")
    E.add("temple_door_r", "door", FLOOR, lambda: td_c(1), fixed=706, note="touched: opens into 711, 712")
    E.add("temple_door_open_l", "door", FLOOR, lambda: td_o(0), fixed=711)
    E.add("temple_door_open_r", "door", FLOOR, lambda: td_o(1), fixed=712)

    # castle gate
    G = Allocator(reg, 918, 933, "castle")

    def gate(opened):
        t = np.vstack([np.hstack([castle_wall(), castle_wall()]), np.hstack([castle_wall(), castle_wall()])])
        yy, xx = np.mgrid[0:32, 0:32]
        arch = (((xx - 15.5) / 12.0) ** 2 + ((yy - 12) / 10.0) ** 2 <= 1.0) | ((yy >= 12) & (xx >= 4) & (xx <= 27))
        t[outline_mask_w(arch) & ~arch] = CASTLE[0]
        if opened:
            t[arch] = C.ink
            t[arch & (yy >= 28)] = C.slate
            for x in range(5, 27, 3):   # the raised portcullis under the arch
                t[(yy >= 3) & (yy <= 6) & (xx == x) & arch] = C.iron
            t[(yy == 6) & arch] = C.iron
        else:
            t[arch] = C.bark
            for x in range(5, 27, 3):
                t[arch & (xx == x)] = C.iron
            for y in (10, 17, 24):
                t[arch & (yy == y)] = C.iron
            t[arch & ((xx + yy) % 3 == 0) & (xx % 3 != 2) & (yy % 7 != 3)] = C.leather
        return t
    gc, go = block(lambda: gate(False), 2, 2), block(lambda: gate(True), 2, 2)
    G.add("castle_gate_l", "door", FLOOR, lambda: gc(0, 1), fixed=918, note="touched: opens into 923..926")
    G.add("castle_gate_r", "door", FLOOR, lambda: gc(1, 1), fixed=919, note="touched: opens into 923..926")
    G.add("castle_gate_top_l", "wall", SOLID, lambda: gc(0, 0))
    G.add("castle_gate_top_r", "wall", SOLID, lambda: gc(1, 0))
    G.add("castle_gate_open_top_l", "wall", (1, 1, 0, 0), lambda: go(0, 0), fixed=923)
    G.add("castle_gate_open_top_r", "wall", (1, 1, 0, 0), lambda: go(1, 0), fixed=924)
    G.add("castle_gate_open_l", "door", FLOOR, lambda: go(0, 1), fixed=925)
    G.add("castle_gate_open_r", "door", FLOOR, lambda: go(1, 1), fixed=926)

    def stairway():
        t = tile(CASTLE[1])
        for i, y in enumerate(range(0, 16, 4)):
            c = (CASTLE[2], CASTLE[1], CASTLE[0], C.ash)[i]
            rect(t, 0, y, 15, y + 3, c)
            hline(t, 0, 15, y, CASTLE[2] if i < 2 else CASTLE[1])
            hline(t, 0, 15, y + 3, C.slate)
        vline(t, 0, 0, 15, C.mist)
        vline(t, 15, 0, 15, C.slate)
        return t
    G.add("castle_stairway", "stairs_down", FLOOR, stairway, fixed=932,
          note="zone 9: the stairway down into the castle's depths")
    # a later addition: the gate held shut until the story opens it
    G.add("castle_gate_shut_l", "wall", SOLID, lambda: gc(0, 1),
          note="the castle gate held shut by the story: drawn as 918, solid")
    G.add("castle_gate_shut_r", "wall", SOLID, lambda: gc(1, 1), note="drawn as 919, solid")

    # banners on the castle towers (upper layer, waving)
    F = Allocator(reg, 760, 767, "castle")

    def banner(frame, cloth):
        t = tile()
        vline(t, 2, 0, 15, C.bronze)
        vline(t, 3, 1, 15, C.mud)
        put(t, 2, 0, C.sun)
        for y in range(2, 12):
            w = 9 + [0, 1, 1, 0, -1, -1][(y // 2 + frame * 2) % 6]
            sh = [0, 1, 1, 0][(y // 3 + frame) % 4]
            for x in range(4, 4 + w):
                c = cloth[1]
                if y == 2 or x == 4:
                    c = cloth[2]
                if y == 11 or x == 3 + w:
                    c = cloth[0]
                if (x + sh) % 4 == 0 and 2 < y < 11:
                    c = cloth[0] if c == cloth[1] else c
                put(t, x, y + (1 if x > 9 and (frame + x) % 3 == 0 else 0), c)
        put(t, 8, 6, C.sun)
        put(t, 8, 7, C.sun)
        return t
    red = (C.plum, C.blood, C.rose)
    blue = (C.indigo, C.azure, C.sky)
    F.add("banner_red", "upper", FLOOR, lambda: banner(0, red), fixed=760, note="animated: 763, 765")
    F.add("banner_blue", "upper", FLOOR, lambda: banner(0, blue), fixed=762, note="animated: 764, 766")
    F.add("banner_red_f1", "anim_frame", FLOOR, lambda: banner(1, red), fixed=763)
    F.add("banner_blue_f1", "anim_frame", FLOOR, lambda: banner(1, blue), fixed=764)
    F.add("banner_red_f2", "anim_frame", FLOOR, lambda: banner(2, red), fixed=765)
    F.add("banner_blue_f2", "anim_frame", FLOOR, lambda: banner(2, blue), fixed=766)

    # spikes
    S = Allocator(reg, 830, 831, "dungeon")
    S.add("spikes", "spike", FLOOR, lambda: spikes(neutral_floor(), (C.iron, C.stone, C.white)), fixed=830,
          note="hurts the hero")

    # the rock the hammer breaks: a 3 x 3 heap, its lowest row is struck
    R = Allocator(reg, 954, 980, "volcano")
    rc = ROCKS["volcano"]

    def heap(opened):
        """A dam of black rock across the lava river, three tiles wide and as
        deep as the river: lava shows round the pile, its banks along the top
        and the bottom row; opened, a causeway of rubble runs through the
        middle."""
        lava = lava_tex(0)
        rows = []
        for p in ("n", "c", "s"):
            m = piece_mask(p, inset=4)
            t = compose(g("volcano", "heap"), lava, m)
            t = border_shade(t, m, inner_edge=C.sun, outer_edge=C.ink)
            rows.append(np.hstack([t, t, t]))
        t = np.vstack(rows)
        yy, xx = np.mgrid[0:48, 0:48]
        m = ((xx - 23.5) / 22.0) ** 2 + ((yy - 24) / 19.0) ** 2 <= 1.0
        face = np.tile(rock_face((C.ink, C.plum, C.ash), "heap", chunk=(5, 8)), (3, 3))
        if opened:
            mid = (xx >= 16) & (xx <= 31)
            m &= ~mid
            rub = np.tile(g("volcano", "rubble"), (3, 3))
            t[mid] = rub[mid]
            t[mid & ((xx == 16) | (xx == 31))] = C.ink
            r = rng("rubble")
            for _ in range(14):
                x, y = r.randrange(17, 31), r.randrange(2, 46)
                t[y, x] = C.ash
                if y + 1 < 48:
                    t[y + 1, x] = C.ink
        t[m] = face[m]
        t[outline_mask_w(m) & ~m] = C.ink
        # the pile's shadow on the lava below it
        sh = np.roll(m, 2, axis=0) & ~m & ~outline_mask_w(m)
        sh[:2, :] = False
        t[sh & (t != C.ink)] = C.blood
        return t
    hp, ho = block(lambda: heap(False), 3, 3), block(lambda: heap(True), 3, 3)
    ids = [954, 955, 956, 957, 958, 959, 960, 961, 962]
    for k, id_ in enumerate(ids):
        i, j = k % 3, k // 3
        note = "hammer: the heap opens into 971..979" if j == 2 else ""
        R.add("rock_heap_%d%d" % (j, i), "wall", SOLID, lambda i=i, j=j: hp(i, j), fixed=id_, note=note)
    for k in range(9):
        i, j = k % 3, k // 3
        R.add("rock_heap_open_%d%d" % (j, i), "floor" if i == 1 else "wall", FLOOR if i == 1 else SOLID,
              lambda i=i, j=j: ho(i, j), fixed=971 + k)


def outline_mask_w(m):
    """Pixels just outside a mask of any size."""
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return o & ~m


def spikes(base, col):
    dark, mid, light = col
    t = base.copy()
    for cy in (4, 12):
        for cx in (4, 12):
            for k in range(4):
                rect(t, cx - 3 + k, cy + 2 - k, cx + 3 - k, cy + 2 - k, mid)
            put(t, cx, cy - 2, light)
            put(t, cx - 1, cy - 1, light)
            hline(t, cx - 3, cx + 3, cy + 3, dark)
            vline(t, cx + 1, cy - 1, cy + 2, dark)
    return t


# --------------------------------------------------------------------------
# houses, castle, fences, bridges


def house_wall_plain():
    t = tile(PLASTER[1])
    r = rng("plaster")
    speckle(t, r, [PLASTER[2], PLASTER[0]], 8)
    hline(t, 0, 15, 0, TIMBER[1])
    hline(t, 0, 15, 15, TIMBER[0])
    return t


def castle_wall(seed="cw"):
    return bricks(CASTLE, seed, bw=8, bh=4, offset=4)


def roof_tiles(seed="roof"):
    t = tile(ROOF[1])
    for y in range(N):
        for x in range(N):
            yy, xx = y % 4, (x + (2 if (y // 4) % 2 else 0)) % 4
            if yy == 3:
                t[y, x] = ROOF[0]
            elif yy == 0 and xx != 3:
                t[y, x] = ROOF[2]
            elif xx == 3:
                t[y, x] = ROOF[0] if yy == 2 else ROOF[1]
    return t


def add_places(reg):
    A = Allocator(reg, 713, 760, "village")

    # a house four tiles wide: two rows of roof over one row of wall
    def roof(part):
        t = roof_tiles()
        if part in ("nw", "n", "ne"):
            hline(t, 0, 15, 0, ROOF[0])
            hline(t, 0, 15, 1, ROOF[2])
        if part in ("sw", "s", "se"):
            rect(t, 0, 14, 15, 15, TIMBER[0])
            hline(t, 0, 15, 13, ROOF[0])
        if part in ("nw", "w", "sw"):
            vline(t, 0, 0, 15, ROOF[0]); vline(t, 1, 0, 13, ROOF[2])
        if part in ("ne", "e", "se"):
            vline(t, 15, 0, 15, ROOF[0]); vline(t, 14, 0, 13, ROOF[0])
        return t
    for p in ("nw", "n", "ne", "w", "c", "e", "sw", "s", "se"):
        A.add("house_roof_%s" % p, "wall", SOLID, lambda p=p: roof(p))

    def chimney():
        t = roof("n")
        rect(t, 5, 0, 10, 9, C.iron)
        rect(t, 5, 0, 10, 1, C.mist)
        vline(t, 10, 0, 9, C.ash)
        rect(t, 6, 0, 9, 0, C.slate)
        return t
    A.add("house_chimney", "wall", SOLID, chimney)

    def wall(kind):
        t = house_wall_plain()
        if kind in ("l", "window_l"):
            vline(t, 0, 0, 15, TIMBER[1]); vline(t, 1, 0, 15, TIMBER[2])
        if kind in ("r", "window_r"):
            vline(t, 15, 0, 15, TIMBER[0]); vline(t, 14, 0, 15, TIMBER[1])
        if kind.startswith("window"):
            rect(t, 4, 3, 11, 10, TIMBER[1])
            rect(t, 5, 4, 10, 9, C.sky)
            rect(t, 5, 4, 6, 5, C.frost)
            vline(t, 8, 4, 9, TIMBER[1]); hline(t, 5, 10, 6, TIMBER[1])
            hline(t, 3, 12, 11, TIMBER[2])
            hline(t, 4, 11, 12, TIMBER[0])
        return t
    for k in ("plain", "l", "r", "window", "window_l", "window_r"):
        A.add("house_wall_%s" % k, "wall", SOLID, lambda k=k: wall(k))

    # fences
    def fence(kind, base=grass0, shade=C.moss):
        t = base()
        m = np.zeros((N, N), bool)
        if kind in ("h", "h_l", "h_r"):
            x0 = 4 if kind == "h_l" else 0
            x1 = 11 if kind == "h_r" else 15
            m[5:7, x0:x1 + 1] = True
            m[10:12, x0:x1 + 1] = True
            for x in (3, 12):
                if x0 <= x <= x1:
                    m[3:14, x - 1:x + 1] = True
        elif kind == "v":
            m[:, 6:10] = False
            m[:, 7:9] = True
            m[2:4, 5:11] = True
            m[10:12, 5:11] = True
        elif kind == "post":
            m[3:14, 6:10] = True
        t[m] = WOOD[2]
        top = m & ~np.roll(m, 1, 0)
        t[top] = WOOD[3]
        bot = m & ~np.roll(m, -1, 0)
        t[bot] = WOOD[1]
        right = m & ~np.roll(m, -1, 1)
        t[right & ~top] = WOOD[1]
        sh = np.roll(m, 2, 0) & ~m
        sh[:2, :] = False
        t[sh] = shade
        return t
    for k in ("h", "h_l", "h_r", "v", "post"):
        A.add("fence_%s" % k, "wall", 11 if k == "post" else SOLID, lambda k=k: fence(k))
    # the same fences in the meadows of the plains (added later, in a range of their own)
    P = Allocator(reg, 4, 26, "plains")
    from overworld import g as plains_g
    for k in ("h", "h_l", "h_r", "v", "post"):
        P.add("fence_plains_%s" % k, "wall", 11 if k == "post" else SOLID,
              lambda k=k: fence(k, lambda: plains_g("plains"), C.grass))

    # wooden bridges over water
    def bridge(kind):
        t = water_tex(0, LAKE_WATER)
        if kind.startswith("h"):
            rect(t, 0, 2, 15, 13, WOOD[2])
            for x in range(0, N, 4):
                vline(t, x + 3, 2, 13, WOOD[1])
                vline(t, x, 3, 12, WOOD[3])
            hline(t, 0, 15, 2, WOOD[0]); hline(t, 0, 15, 13, WOOD[0])
            hline(t, 0, 15, 1, WOOD[3]); hline(t, 0, 15, 14, C.sea)
            if kind == "h_l":
                t[:, :2] = grass0()[:, :2]
            if kind == "h_r":
                t[:, 14:] = grass0()[:, 14:]
        else:
            rect(t, 2, 0, 13, 15, WOOD[2])
            for y in range(0, N, 4):
                hline(t, 2, 13, y + 3, WOOD[1])
                hline(t, 3, 12, y, WOOD[3])
            vline(t, 2, 0, 15, WOOD[0]); vline(t, 13, 0, 15, WOOD[0])
            vline(t, 1, 0, 15, WOOD[3]); vline(t, 14, 0, 15, C.sea)
            if kind == "v_t":
                t[:2, :] = grass0()[:2, :]
            if kind == "v_b":
                t[14:, :] = grass0()[14:, :]
        return t
    hp = (1, 1, 0, 0)
    A.add("bridge_h", "floor", (0, 0, 0, 0), lambda: bridge("h"))
    A.add("bridge_h_l", "floor", FLOOR, lambda: bridge("h_l"))
    A.add("bridge_h_r", "floor", FLOOR, lambda: bridge("h_r"))
    A.add("bridge_v", "floor", FLOOR, lambda: bridge("v"))
    A.add("bridge_v_t", "floor", FLOOR, lambda: bridge("v_t"))
    A.add("bridge_v_b", "floor", FLOOR, lambda: bridge("v_b"))

    # village paving and a well
    A.add("village_paving", "floor", FLOOR, lambda: bricks((C.iron, C.stone, C.mist), "paving", 8, 8, 4))

    def well(part):
        big = np.tile(bricks((C.iron, C.stone, C.mist), "paving", 8, 8, 4), (2, 2))
        yy, xx = np.mgrid[0:32, 0:32]
        m = ((xx - 15.5) / 13.0) ** 2 + ((yy - 15.5) / 12.0) ** 2 <= 1.0
        inner = ((xx - 15.5) / 9.0) ** 2 + ((yy - 15.5) / 8.0) ** 2 <= 1.0
        stone = np.tile(bricks(CASTLE, "well", 6, 4, 3), (2, 2))
        big[m] = stone[m]
        w = np.tile(water_tex(0, (C.sea, C.indigo, C.azure), "well"), (2, 2))
        big[inner] = w[inner]
        big[outline_mask_w(inner) & m & (yy < 16)] = C.slate
        big[outline_mask_w(m) & ~m & (yy >= 15)] = C.ash
        i, j = part
        return big[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()
    for i, j, nm in ((0, 0, "tl"), (1, 0, "tr"), (0, 1, "bl"), (1, 1, "br")):
        A.add("well_%s" % nm, "wall", SOLID, lambda i=i, j=j: well((i, j)))

    # the castle: walls with battlements, towers
    K = Allocator(reg, 933, 954, "castle")

    def cwall(kind):
        if kind == "top":
            t = bricks((C.ash, C.iron, C.stone), "ctop", 8, 8, 4)
            return t
        t = castle_wall()
        if kind == "battlement":
            t[:6, :] = KEY
            for x0 in (0, 8):
                rect(t, x0 + 1, 0, x0 + 5, 5, CASTLE[1])
                hline(t, x0 + 1, x0 + 5, 0, CASTLE[2])
                vline(t, x0 + 5, 0, 5, CASTLE[0])
            t[t == KEY] = C.sky
            rect(t, 0, 6, 15, 6, CASTLE[2])
        if kind == "foot":
            rect(t, 0, 13, 15, 15, C.ash)
            hline(t, 0, 15, 13, CASTLE[0])
        if kind == "window":
            rect(t, 6, 3, 9, 11, C.ink)
            rect(t, 6, 3, 9, 4, CASTLE[0])
            vline(t, 10, 3, 11, CASTLE[2])
        return t
    for k in ("top", "face", "battlement", "foot", "window"):
        K.add("castle_wall_%s" % k, "wall", SOLID, lambda k=k: cwall(k))

    def tower_roof(part):
        big = np.full((32, 32), KEY, np.int16)
        yy, xx = np.mgrid[0:32, 0:32]
        m = (np.abs(xx - 15.5) <= (yy + 2) * 0.55) & (yy < 28)
        big[m] = CASTLE_ROOF[1]
        big[m & (xx < 15.5) & ((yy % 4) == 0)] = CASTLE_ROOF[2]
        big[m & (xx > 15.5)] = CASTLE_ROOF[0]
        big[m & (xx > 15.5) & ((yy % 4) == 0)] = CASTLE_ROOF[1]
        big[(yy >= 26) & (yy <= 27) & m] = C.ink
        i, j = part
        return big[j * N:(j + 1) * N, i * N:(i + 1) * N].copy()
    for i, j, nm in ((0, 0, "tl"), (1, 0, "tr"), (0, 1, "bl"), (1, 1, "br")):
        K.add("castle_tower_roof_%s" % nm, "upper", FLOOR, lambda i=i, j=j: tower_roof((i, j)))
    K.add("castle_courtyard", "floor", FLOOR, lambda: bricks((C.ash, C.stone, C.mist), "court", 16, 8, 8))
    K.add("castle_carpet", "floor", FLOOR, lambda: carpet_tile())

    # water: shallow water and static shores of sand and snow, swamp
    W = Allocator(reg, 1000, 1040, "lake")

    def shallow(p):
        m = piece_mask(p, inset=4)
        w = water_tex(0, SHALLOW_WATER, "shallow")
        t = compose(grass0(), w, m)
        return border_shade(t, m, inner_edge=C.frost, outer_edge=C.moss)
    for p in PIECES:
        W.add("shallow_%s" % PIECE_WORD[p], "floor", FLOOR, lambda p=p: shallow(p))
    W.add("water_lily", "deep", DEEP, lambda: lily())
    W.add("reeds", "floor", FLOOR, lambda: reeds())

    X = Allocator(reg, 2520, 2600, "desert")

    def static_shore(theme, p, col, froth=C.white):
        m = piece_mask(p, inset=4)
        t = compose(g(theme), water_tex(0, col, theme), m)
        t = border_shade(t, m, outer_edge=GROUNDS[theme][0][2])
        t[foam(m, 0)] = froth
        return t
    for p in PIECES[1:]:
        X.add("oasis_shore_%s" % PIECE_WORD[p], "deep", shore_pass(p),
              lambda p=p: static_shore("desert", p, (C.aqua, C.sky, C.white)))
    X.add("oasis_water", "deep", DEEP, lambda: water_tex(0, (C.aqua, C.sky, C.white), "desert"))
    X.add("desert_cactus", "wall", SOLID, cactus)
    X.add("desert_dune", "floor", FLOOR, lambda: dune())
    X.add("desert_bones", "floor", FLOOR, lambda: place(g("desert", "bn"), sprite("skull"), shadow=C.bronze))

    Y = Allocator(reg, 2600, 2680, "snow")
    for p in PIECES[1:]:
        Y.add("snow_shore_%s" % PIECE_WORD[p], "deep", shore_pass(p),
              lambda p=p: static_shore("snow", p, (C.sea, C.indigo, C.azure)))
    Y.add("snow_water", "deep", DEEP, lambda: water_tex(0, (C.sea, C.indigo, C.azure), "snow"))
    for p in PIECES[1:]:
        def snow_ice(p=p):
            m = piece_mask(p, inset=3)
            t = compose(g("snow"), ice_tile(), m)
            return border_shade(t, m, inner_edge=C.frost, outer_edge=C.mist)
        Y.add("snow_ice_%s" % PIECE_WORD[p], "ice", cells_of(piece_mask(p, 3), ICE, FLOOR), snow_ice)
    Y.add("snowman", "wall", SOLID, snowman)

    Z = Allocator(reg, 2680, 2760, "dark")
    swamp_w = (C.mud, C.moss, C.olive)
    for p in PIECES:
        def swamp(p=p):
            m = piece_mask(p, inset=4)
            t = compose(g("dark"), water_tex(0, swamp_w, "swamp", motion=(0, 0)), m)
            return border_shade(t, m, outer_edge=C.indigo, inner_nw=C.slate)
        Z.add("swamp_%s" % PIECE_WORD[p], "floor", FLOOR, swamp)
    Z.add("swamp_mud", "floor", FLOOR, lambda: ground((C.mud, C.olive, C.slate), "mud", "dirt"))
    Z.add("dark_dead_tree", "wall", SOLID, dead_tree)
    Z.add("dark_gravestone", "wall", SOLID, gravestone)

    # later additions to the village and the castle

    def snow_roof(part):
        """The house roof under snow: white drifts with the tiles' rows still
        showing, a red eave and icicles at the foot."""
        t = roof(part)
        r = rng("snowroof", part)
        body = np.ones((N, N), bool)
        if part in ("sw", "s", "se"):
            body[12:, :] = False
        if part in ("nw", "w", "sw"):
            body[:, :1] = False
        if part in ("ne", "e", "se"):
            body[:, 15:] = False
        # a blanket of snow over the courses of tiles: each course shows a
        # sliver of red under the drift of the course above
        sn = tile(C.white)
        for y in range(N):
            for x in range(N):
                k = (x + (2 if (y // 4) % 2 else 0)) % 4
                if y % 4 == 3:
                    sn[y, x] = ROOF[0] if k == 3 else ROOF[1] if k in (1, 2) else C.mist
                elif y % 4 == 2:
                    sn[y, x] = C.frost if k != 0 else C.mist
        speckle(sn, r, [C.frost], 4)
        t[body] = sn[body]
        if part in ("nw", "n", "ne"):
            hline(t, 0, 15, 0, C.mist)
        if part in ("nw", "w", "sw"):
            vline(t, 1, 0, 11 if part == "sw" else 15, C.white)
        if part in ("ne", "e", "se"):
            vline(t, 14, 0, 11 if part == "se" else 15, C.mist)
        if part in ("sw", "s", "se"):
            hline(t, 0, 15, 11, C.mist)
            for x in range(1, N, 3):              # icicles under the eave
                put(t, x, 14, C.frost)
                if x % 2:
                    put(t, x, 15, C.frost)
        return t
    for p in ("nw", "n", "ne", "w", "c", "e", "sw", "s", "se"):
        A.add("house_roof_snow_%s" % p, "wall", SOLID, lambda p=p: snow_roof(p),
              note="the house roof under snow" if p == "nw" else "")

    def snow_chimney():
        t = snow_roof("n")
        rect(t, 5, 0, 10, 9, C.iron)
        rect(t, 5, 0, 10, 1, C.white)
        vline(t, 10, 2, 9, C.ash)
        rect(t, 6, 2, 9, 2, C.slate)
        hline(t, 4, 11, 10, C.mist)
        return t
    A.add("house_chimney_snow", "wall", SOLID, snow_chimney)

    # shores of the dark land and the volcano, and lava pools on the volcano's
    # ground whose middle is the animated lava 460 (its crust stands still,
    # only its bubbles move, so these still edges meet every frame)
    V = Allocator(reg, 3060, 3200, "shores")
    waters = (("dark", (C.indigo, C.ink, C.violet), C.stone), ("volcano", (C.sea, C.indigo, C.aqua), C.frost))
    for theme, col, froth in waters:
        for p in PIECES[1:]:
            V.add("%s_shore_%s" % (theme, PIECE_WORD[p]), "deep", bank_pass(p),
                  lambda p=p, theme=theme, col=col, froth=froth: static_shore(theme, p, col, froth))
        V.add("%s_water" % theme, "deep", DEEP, lambda theme=theme, col=col: water_tex(0, col, theme),
              note="the still water inside %s_shore_*" % theme)

    def lava_edge(p):
        m = piece_mask(p, inset=4)
        t = compose(g("volcano"), lava_tex(0), m)
        t = border_shade(t, m, inner_edge=C.sun, outer_edge=C.ink)
        # the ground is scorched a pixel further out
        scorch = outline_mask(m | outline_mask(m)) & ~m
        t[scorch & (t != C.ink)] = C.plum
        return t
    for p in PIECES[1:]:
        V.add("volcano_lava_%s" % PIECE_WORD[p], "hole", bank_pass(p, HOLE, FLOOR),
              lambda p=p: lava_edge(p), note="the middle of the pool is the animated lava 460")
    # later: still shores for the plains and the mountains
    for theme, col, froth in (("plains", LAKE_WATER, C.frost), ("mountain", (C.sea, C.indigo, C.sky), C.frost)):
        for p in PIECES[1:]:
            V.add("%s_shore_%s" % (theme, PIECE_WORD[p]), "deep", bank_pass(p),
                  lambda p=p, theme=theme, col=col, froth=froth: static_shore(theme, p, col, froth))
        V.add("%s_water" % theme, "deep", DEEP, lambda theme=theme, col=col: water_tex(0, col, theme),
              note="the still water inside %s_shore_*" % theme)

    # later: rings of rock and of dunes to close a zone, like the woods
    def ring(p, fill, edge, foot):
        m = piece_mask(p, inset=3, amp=1.5, radius=5)
        theme = "mountain" if fill == "rocks" else "desert"
        mass = rock_mass() if fill == "rocks" else dune_mass()
        t = compose(g(theme, "wood"), mass, m)
        t = border_shade(t, m, inner_edge=edge)
        sh = np.roll(m, 1, axis=0) & ~m
        sh[0, :] = False
        t[sh] = foot
        return t
    for fill, edge, foot in (("rocks", C.bark, C.iron), ("dunes", C.bronze, C.bronze)):
        theme = "mountain" if fill == "rocks" else "desert"
        for p in PIECES:
            V.add("%s_%s_%s" % (theme, fill, PIECE_WORD[p]), "wall", cells_of(piece_mask(p, 3, 1.5, 5), SOLID, FLOOR),
                  lambda p=p, fill=fill, edge=edge, foot=foot: ring(p, fill, edge, foot),
                  note=("a mass of %s closing the zone, laid out like the woods (%s_wood_*)" % (fill, theme))
                  if p == "c" else "")

    # later: ruins on flagstones (40)
    V.add("ruin_statue_top", "wall", SOLID, lambda: ruin_statue()[:N].copy(),
          note="an old statue on the flagstones, over ruin_statue_bottom")
    V.add("ruin_statue_bottom", "wall", SOLID, lambda: ruin_statue()[N:].copy())
    for k in ("l", "m", "r"):
        V.add("ruin_wall_%s" % k, "wall", SOLID, lambda k=k: ruin_wall(k),
              note="a broken wall on the flagstones: _l, _m, _r along a row" if k == "l" else "")
    V.add("ruin_pillar", "wall", SOLID, ruin_pillar, note="the stump of a broken column")
    V.add("ruin_rubble", "floor", FLOOR, lambda: pebbles_on(neutral_floor(), "rubble"),
          note="fallen stones on the flagstones")


def rock_mass():
    """Boulders piled into a mass too steep to climb."""
    from overworld import stones
    rc = ROCKS["mountain"]
    return stones(rc, "mass", count=6, tone=0)


def dune_mass():
    """High sand dunes: lit crests, shaded lee slopes."""
    t = tile(C.skin)
    for x in range(N):
        for k, y0 in enumerate((2, 8, 13)):
            y = (y0 + int(round(1.5 * np.sin((x + k * 5) * np.pi / 8)))) % N
            put(t, x, y, C.white if k != 1 else C.sand)
            put(t, x, (y + 1) % N, C.sand)
            put(t, x, (y + 2) % N, C.bronze if x % 3 else C.sand)
    return t


def crag_mass():
    """Black crags of cooled lava, cracked with the glow beneath."""
    from overworld import stones
    t = stones((C.ink, C.plum, C.ash), "crag", count=6, tone=0)
    r = rng("crag-glow")
    for _ in range(3):
        x, y = r.randrange(1, 14), r.randrange(2, 14)
        put(t, x, y, C.blood)
        put(t, x + 1, y, C.ember)
    return t


def drift_mass():
    """Snow heaped in deep drifts: rounded crests, blue shade in the hollows."""
    t = tile(C.frost)
    for x in range(N):
        for k, y0 in enumerate((1, 6, 11)):
            y = (y0 + int(round(1.6 * np.sin((x + k * 6) * np.pi / 8)))) % N
            put(t, x, y, C.white)
            put(t, x, (y + 1) % N, C.white)
            put(t, x, (y + 3) % N, C.mist if (x + k) % 4 else C.sky)
            put(t, x, (y + 4) % N, C.mist)
    return t


def add_masses(reg):
    """Rings of crags and of snowdrifts that close the volcano and the snowy
    valley as the woods close the green lands."""
    A = Allocator(reg, 363, 385, "volcano")
    B = Allocator(reg, 887, 918, "snow")

    def ring(p, theme, mass, edge, foot):
        m = piece_mask(p, inset=3, amp=1.5, radius=5)
        t = compose(g(theme, "wood"), mass(), m)
        t = border_shade(t, m, inner_edge=edge)
        sh = np.roll(m, 1, axis=0) & ~m
        sh[0, :] = False
        t[sh] = foot
        return t
    for al, theme, fill, mass, edge, foot in ((A, "volcano", "crags", crag_mass, C.ink, C.plum),
                                              (B, "snow", "drifts", drift_mass, C.mist, C.mist)):
        for p in PIECES:
            al.add("%s_%s_%s" % (theme, fill, PIECE_WORD[p]), "wall", cells_of(piece_mask(p, 3, 1.5, 5), SOLID, FLOOR),
                   lambda p=p, theme=theme, mass=mass, edge=edge, foot=foot: ring(p, theme, mass, edge, foot),
                   note=("a mass of %s closing the zone, laid out like the woods" % fill) if p == "c" else "")

    def ash(seed):
        t = ground((C.ash, C.iron, C.slate, None), "ash" + seed, "dirt", 1.2)
        r = rng("ash-embers", seed)
        for _ in range(2):
            put(t, r.randrange(1, 15), r.randrange(1, 15), C.ember if seed == "b" else C.stone)
        return t
    A.add("volcano_ash", "floor", FLOOR, lambda: ash("a"), note="grey ash fallen round the lava")
    A.add("volcano_ash_b", "floor", FLOOR, lambda: ash("b"))


def pebbles_on(base, seed):
    t = base.copy()
    r = rng("rubble", seed)
    for _ in range(6):
        x, y = r.randrange(1, N - 3), r.randrange(1, N - 3)
        rect(t, x, y, x + 1, y + 1, C.stone)
        put(t, x, y, C.mist)
        put(t, x + 1, y + 1, C.iron)
        put(t, x + 2, y + 1, C.ash)
    return t


def ruin_statue():
    """A weathered knight on the flagstones, moss on its plinth."""
    from rooms import tall_statue, THEMES
    th = [x for x in THEMES if x.name == "d9"][0]
    t = tall_statue(th)
    fl = np.vstack([neutral_floor(), neutral_floor()])
    floor_like = (t == th.floor[0]) | (t == th.floor[1]) | (t == th.floor[2])
    yy, xx = np.mgrid[0:32, 0:N]
    # keep the statue and plinth, lay the flagstones around them
    statue = np.zeros_like(floor_like)
    statue[:23, :] = ~floor_like[:23, :]
    statue[23:31, 1:15] = True
    out = fl.copy()
    out[statue] = t[statue]
    r = rng("ruin moss")
    for _ in range(9):
        x, y = r.randrange(1, 15), r.randrange(10, 30)
        if statue[y, x]:
            out[y, x] = C.moss if r.random() < 0.6 else C.olive
    hline(out, 2, 15, 31, C.ash)
    return out


def ruin_wall(kind):
    """An old wall of blocks, broken off at the ends and along its top."""
    t = neutral_floor()
    w = bricks((C.bark, C.stone, C.mist), "ruin", bw=6, bh=4, offset=3, mortar=C.ash)
    top = {"l": [11, 10, 9, 7, 6, 5, 5, 3, 3, 2, 2, 2, 3, 2, 2, 2],
           "m": [2, 2, 3, 3, 2, 2, 2, 4, 5, 5, 4, 3, 2, 2, 2, 2],
           "r": [2, 2, 3, 2, 2, 2, 3, 4, 4, 5, 6, 8, 9, 10, 12, 13]}[kind]
    for x in range(N):
        y0 = top[x]
        t[y0:14, x] = w[y0:14, x]
        t[y0, x] = C.mist                      # the broken top catches the light
        if y0 + 1 < 14:
            t[y0 + 1, x] = CASTLE[2]
        t[14, x] = C.slate
        t[13, x] = C.ash
        if y0 > 0:
            t[y0 - 1, x] = C.ash                  # its edge against the flagstones
        if x + 1 < N and top[x + 1] > y0:      # a step down in the top: its lit side
            t[y0:top[x + 1] + 1, x] = CASTLE[2]
        if x > 0 and top[x - 1] > y0:
            t[y0:top[x - 1] + 1, x] = CASTLE[0]
    if kind == "r":
        vline(t, 15, 13, 13, C.ash)
    r = rng("ruin moss", kind)
    for _ in range(5):
        x = r.randrange(N)
        put(t, x, top[x], C.moss)
        put(t, x, top[x] + 1, C.olive)
    return t


def ruin_pillar():
    """The stump of a broken column on its base."""
    t = neutral_floor()
    rect(t, 1, 10, 14, 15, C.slate)
    rect(t, 3, 0, 12, 10, C.slate)
    rect(t, 2, 11, 13, 14, CASTLE[1])
    hline(t, 2, 13, 11, C.mist)
    vline(t, 13, 11, 14, CASTLE[0])
    hline(t, 2, 13, 14, C.ash)
    hline(t, 3, 14, 15, C.ash)
    rect(t, 4, 3, 11, 10, CASTLE[1])
    vline(t, 4, 3, 10, C.mist)
    vline(t, 5, 3, 10, CASTLE[2])
    vline(t, 8, 4, 10, CASTLE[0])
    vline(t, 10, 3, 10, CASTLE[0])
    vline(t, 11, 3, 10, C.ash)
    for x, y in ((4, 3), (5, 2), (6, 1), (7, 2), (8, 3), (9, 2), (10, 3), (11, 4)):
        rect(t, x, y, x, 3, C.mist)
        put(t, x, y + 1, CASTLE[2])
    put(t, 13, 10, C.stone); put(t, 14, 9, C.mist); put(t, 12, 9, C.iron)
    return t


def carpet_tile():
    t = tile(C.blood)
    hline(t, 0, 15, 0, C.sun); hline(t, 0, 15, 15, C.sun)
    hline(t, 0, 15, 1, C.bronze); hline(t, 0, 15, 14, C.bronze)
    for x in range(0, N, 4):
        put(t, x + 1, 7, C.rose)
        put(t, x + 2, 8, C.rose)
    return t


def lily():
    t = water_tex(0, LAKE_WATER)
    m = ellipse_mask(8, 8, 5, 4)
    t[m] = C.grass
    t[m & np.roll(~m, -1, 0)] = C.moss
    rect(t, 8, 5, 8, 8, C.teal)
    put(t, 6, 6, C.rose); put(t, 7, 6, C.white)
    return t


def reeds():
    t = water_tex(0, SHALLOW_WATER, "shallow")
    for x in (3, 6, 9, 12):
        vline(t, x, 3 + x % 4, 13, C.olive)
        put(t, x, 2 + x % 4, C.bark)
        put(t, x, 3 + x % 4, C.bark)
        vline(t, x + 1, 8, 13, C.moss)
    return t


def cactus():
    t = g("desert", "cactus")
    m = np.zeros((N, N), bool)
    m[2:15, 6:10] = True
    m[5:10, 2:4] = True
    m[8:10, 2:7] = True
    m[4:8, 12:14] = True
    m[7:9, 9:14] = True
    t[m] = C.grass
    t[m & np.roll(~m, 1, 1)] = C.lime
    t[m & np.roll(~m, -1, 1)] = C.moss
    t[outline_mask(m)] = C.slate
    hline(t, 6, 10, 15, C.bronze)
    return t


def dune():
    t = g("desert", "dune")
    for x in range(N):
        y = 8 + int(2 * np.sin(x / 2.5))
        put(t, x, y, C.skin)
        put(t, x, y + 1, C.bronze)
    return t


def snowman():
    t = g("snow", "man")
    m1 = ellipse_mask(8, 11, 5, 4)
    m2 = ellipse_mask(8, 5, 3.5, 3)
    m = m1 | m2
    t[m] = C.white
    t[m & np.roll(~m, -1, 1)] = C.mist
    t[m & np.roll(~m, -1, 0)] = C.mist
    t[outline_mask(m)] = C.stone
    put(t, 7, 4, C.ink); put(t, 9, 4, C.ink); put(t, 8, 5, C.ember)
    return t


def dead_tree():
    t = g("dark", "dead")
    for y in range(4, 15):
        rect(t, 7, y, 8, y, C.plum)
        put(t, 9, y, C.ink)
    for i in range(4):
        put(t, 6 - i, 7 - i, C.plum)
        put(t, 10 + i, 6 - i, C.plum)
        put(t, 10 + i, 7 - i, C.ink)
    hline(t, 5, 11, 15, C.indigo)
    return t


def gravestone():
    t = g("dark", "grave")
    m = np.zeros((N, N), bool)
    m[4:14, 4:12] = True
    m[3, 5:11] = True
    m[2, 6:10] = True
    t[m] = C.stone
    t[m & np.roll(~m, 1, 1)] = C.mist
    t[m & np.roll(~m, -1, 1)] = C.iron
    t[outline_mask(m)] = C.ink
    hline(t, 6, 9, 6, C.iron); vline(t, 8, 5, 10, C.iron)
    hline(t, 3, 13, 14, C.indigo)
    return t


def outline_mask(m):
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    return o & ~m
