#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The dressing of the overworld drafts: woods whose edges wander, groves
instead of evenly spread trees, winding paths, patches of flowers, tall
grass and pebbles, and the odd rock or bush on open ground.

Everything here only ever adds walls where the ground is wide open (far from
doors, signs, paths, water and the fixed spots), so no way the plan needs is
closed; the validator proves it after every build."""
import math

from canvas import MASS, mass_family

# Ground patches of each theme: (tile name, noise salt, threshold). A tile
# whose noise value passes the threshold takes the patch tile.
PATCHES = {
    "forest": [("grass_flowers", 11, 0.80), ("forest_tall_grass", 23, 0.74), ("forest_ground_decor", 37, 0.83)],
    "plains": [("plains_ground_decor", 11, 0.78), ("plains_tall_grass", 23, 0.72)],
    "lake": [("lake_ground_decor", 11, 0.80), ("lake_tall_grass", 23, 0.72)],
    "mountain": [("mountain_ground_decor", 11, 0.78), ("mountain_tall_grass", 23, 0.80)],
    "desert": [("desert_dune", 11, 0.74), ("desert_ground_decor", 23, 0.82), ("desert_tall_grass", 37, 0.86)],
    "dark": [("dark_tall_grass", 11, 0.74), ("dark_ground_decor", 23, 0.80)],
    "volcano": [("volcano_ground_decor", 11, 0.78), ("volcano_tall_grass", 23, 0.84)],
    "snow": [("snow_ground_decor", 11, 0.78), ("snow_tall_grass", 23, 0.80)],
}

# Lone obstacles for open ground: (tile name, share).
ROCKS = {
    "forest": [("forest_boulder", 2), ("bush", 3), ("stone_grass", 1)],
    "plains": [("plains_boulder", 2), ("bush", 2), ("stone_grass", 1)],
    "lake": [("lake_boulder", 2), ("bush", 1)],
    "mountain": [("mountain_boulder", 3), ("stone_dirt", 1)],
    "desert": [("desert_cactus", 3), ("desert_boulder", 1), ("skull_dirt", 1)],
    "dark": [("dark_boulder", 2), ("dark_dead_tree", 2), ("bush_dark", 1)],
    "volcano": [("volcano_boulder", 3)],
    "snow": [("snow_boulder", 3), ("snowman", 0)],
}

DIRS = ((0, -1), (0, 1), (-1, 0), (1, 0))


def _hash(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, seed, scale=6.0):
    """Smooth value noise in 0..1, the same on every run."""
    fx, fy = x / scale, y / scale
    ix, iy = int(math.floor(fx)), int(math.floor(fy))
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = _hash(ix, iy, seed) + (_hash(ix + 1, iy, seed) - _hash(ix, iy, seed)) * tx
    b = _hash(ix, iy + 1, seed) + (_hash(ix + 1, iy + 1, seed) - _hash(ix, iy + 1, seed)) * tx
    return a + (b - a) * ty


def fbm(x, y, seed, scale=6.0):
    return (noise(x, y, seed, scale) * 2 + noise(x, y, seed + 101, scale / 2.5)) / 3


def is_wood(c, x, y):
    if not c.inside(x, y):
        return False
    name = c.cat.name.get(c.ground[x][y], "")
    return "_wood_" in name or any(name.startswith(m + "_") for m in MASS.values())


def is_tree(c, x, y):
    return c.inside(x, y) and "_tree_" in c.cat.name.get(c.ground[x][y], "")


def soft(c, x, y):
    """Open ground a dressing may change: plain ground, or a patch on it."""
    if not c.inside(x, y):
        return False
    name = c.cat.name.get(c.ground[x][y], "")
    if c.upper[x][y] or c.info[x][y]:
        return False
    if any(v is not None for v in (c.override[2 * x][2 * y], c.override[2 * x + 1][2 * y],
                                   c.override[2 * x][2 * y + 1], c.override[2 * x + 1][2 * y + 1])):
        return False
    return c.plain(x, y) or name.endswith("_tall_grass") or name in ("grass_flowers", "dirt_pebbles",
                                                                    "desert_dune", "swamp_mud")


def protected_set(c, keep=(), radius=3, ignore=frozenset()):
    """Tiles a wall must not reach: near anything that is neither open
    ground, wood nor a tree, near the fixed spots, and the kept tiles."""
    prot = set(keep)
    for x in range(c.w):
        for y in range(c.h):
            if soft(c, x, y) or is_wood(c, x, y) or (x, y) in ignore:
                continue
            name = c.cat.name.get(c.ground[x][y], "")
            r = 1 if is_tree(c, x, y) or "_path_" in name or name == "village_paving" else radius
            for dx in range(-r, r + 1):
                for dy in range(-r, r + 1):
                    prot.add((x + dx, y + dy))
    for p in c.placements:
        _, px, py = p[0], p[1], p[2]
        bx, by, bw, bh = p[5], p[6], p[7], p[8]
        for x in range((px + bx) // 16 - 2, (px + bx + bw - 1) // 16 + 3):
            for y in range((py + by) // 16 - 2, (py + by + bh - 1) // 16 + 3):
                prot.add((x, y))
    # The two rings of tiles along the zone's edge stay as they are.
    for x in range(c.w):
        for y in range(c.h):
            if x < 2 or y < 2 or x >= c.w - 2 or y >= c.h - 2:
                prot.add((x, y))
    return prot


def grow_woods(c, prot, seed, depth=4, clear=5):
    """Lets the woods bulge into open ground: each step adds the open tiles
    next to a wood whose noise allows it, when at least `clear` open tiles
    lie beyond it, so every gap keeps its width."""
    theme = c.theme
    family = mass_family(theme)
    if not c.cat.has(family + "_c"):
        return
    grown = set()
    level = {}
    for step in range(1, depth + 1):
        add = []
        for x in range(c.w):
            for y in range(c.h):
                if (x, y) in prot or (x, y) in grown or not soft(c, x, y):
                    continue
                want = int(fbm(x, y, seed, 7.0) * (depth + 2.2)) - 1
                if want < step:
                    continue
                for dx, dy in DIRS:
                    sx, sy = x - dx, y - dy
                    if not (is_wood(c, sx, sy) or (sx, sy) in grown):
                        continue
                    if (sx, sy) in grown and level[(sx, sy)] != step - 1:
                        continue
                    if all(c.walkable_tile(x + k * dx, y + k * dy) and (x + k * dx, y + k * dy) not in grown
                           for k in range(1, clear + 1)):
                        add.append((x, y))
                        break
        for p in add:
            grown.add(p)
            level[p] = step
    # No wood one tile thick: drop grown tiles that would be a sliver.
    wood = {(x, y) for x in range(c.w) for y in range(c.h) if is_wood(c, x, y)}
    changed = True
    while changed:
        changed = False
        allw = wood | grown
        for (x, y) in sorted(grown):
            n, s = (x, y - 1) in allw, (x, y + 1) in allw
            w, e = (x - 1, y) in allw, (x + 1, y) in allw
            diag = sum(((x + a, y + b) in allw) for a in (-1, 1) for b in (-1, 1))
            if (not n and not s) or (not w and not e) or diag == 0:
                grown.discard((x, y))
                changed = True
                break
    if not grown:
        return
    # Redraw the whole wood of the theme so the new edges meet the old.
    mask = wood | grown
    themed = {p for p in mask if c.cat.name[c.ground[p[0]][p[1]]].startswith(family + "_") or p in grown}
    keep_cells = {}
    for (x, y) in themed:
        keep_cells[(x, y)] = [c.override[2 * x + dx][2 * y + dy] for dy in (0, 1) for dx in (0, 1)]
    c.autotile(themed, family, edge_inside=True)
    for (x, y), cells in keep_cells.items():
        if any(v is not None for v in cells):
            c.set_cells(x, y, tuple(v if v is not None else 1 for v in cells))


def grow_water(c, mask, seed, family="water_shore", deep=None, depth=2, clear=5, keep=()):
    """Gives a rectangle of water a wandering shore: open ground next to it
    turns to water where the noise says, never near a feature and never
    where fewer than `clear` open tiles lie beyond. Returns the new mask."""
    mask = {p for p in mask if c.inside(*p)}
    prot = protected_set(c, keep, ignore=mask)
    grown = set()
    for step in range(1, depth + 1):
        add = []
        for x in range(c.w):
            for y in range(c.h):
                if (x, y) in mask or (x, y) in grown or (x, y) in prot or not soft(c, x, y):
                    continue
                if int(fbm(x, y, seed, 6.0) * (depth + 2.4)) - 1 < step:
                    continue
                for dx, dy in DIRS:
                    if (x - dx, y - dy) in mask or (x - dx, y - dy) in grown:
                        if all(c.walkable_tile(x + k * dx, y + k * dy) and (x + k * dx, y + k * dy) not in grown
                               and (x + k * dx, y + k * dy) not in mask for k in range(1, clear + 1)):
                            add.append((x, y))
                            break
        grown |= set(add)
    allw = mask | grown
    changed = True
    while changed:
        changed = False
        for (x, y) in sorted(grown):
            n, s_ = (x, y - 1) in allw, (x, y + 1) in allw
            w, e = (x - 1, y) in allw, (x + 1, y) in allw
            if (not n and not s_) or (not w and not e):
                grown.discard((x, y))
                allw.discard((x, y))
                changed = True
    c.water(grown | mask, family=family, deep=deep)
    return grown | mask


def lone_rocks(c, prot, seed, density=0.012, names=None):
    """A boulder, a bush or a stone here and there, always with open ground
    all round it (two tiles), so it never narrows a way."""
    names = names or ROCKS.get(c.theme, [])
    pool = []
    for n, share in names:
        if c.cat.has(n):
            pool += [c.T(n)] * share
    if not pool:
        return
    for x in range(3, c.w - 3):
        for y in range(3, c.h - 3):
            if (x, y) in prot or _hash(x, y, seed) > density:
                continue
            if all(soft(c, x + a, y + b) for a in range(-2, 3) for b in range(-2, 3)):
                c.set(x, y, pool[int(_hash(y, x, seed + 5) * len(pool)) % len(pool)])


def patches(c, seed, extra=()):
    """Patches of flowers, tall grass, pebbles on the open ground."""
    spec = list(PATCHES.get(c.theme, [])) + list(extra)
    for x in range(c.w):
        for y in range(c.h):
            if not c.plain(x, y):
                continue
            for name, salt, thr in spec:
                if c.cat.has(name) and fbm(x, y, seed + salt, 5.0) > thr:
                    c.set(x, y, c.T(name))
                    break


def dress(c, keep=(), grow=True, rocks=0.012, seed=None):
    seed = seed if seed is not None else c.number * 131
    if grow:
        grow_woods(c, protected_set(c, keep), seed)
    if rocks:
        lone_rocks(c, protected_set(c, keep, radius=2), seed + 7, rocks)
    patches(c, seed + 13)


def wind(rects, seed, amp=2.0, clamp=None):
    """Winding paths: every long straight piece (x0, y0, x1, y1) sways
    sideways along its length, with its two ends where they were, so the
    pieces still meet. clamp maps a piece's index to the least and most
    sideways offset it may take. Returns the set of tiles."""
    out = set()
    for i, (x0, y0, x1, y1) in enumerate(rects):
        w, h = x1 - x0, y1 - y0
        horizontal = w >= h
        length = w if horizontal else h
        across = h if horizontal else w
        if length < 10 or across > 5:
            out |= {(x, y) for x in range(x0, x1) for y in range(y0, y1)}
            continue
        phase = _hash(i, length, seed) * 6.28
        waves = max(1, length // 14)
        prev = 0
        for t in range(length):
            u = t / (length - 1)
            env = math.sin(math.pi * u)
            off = env * amp * math.sin(waves * math.pi * u + phase)
            off = int(round(off))
            if clamp and i in clamp:
                off = max(clamp[i][0], min(clamp[i][1], off))
            # At most one tile of sideways step from one slice to the next.
            off = max(prev - 1, min(prev + 1, off))
            prev = off
            lo = off
            hi = across + off
            # A little breathing of the width.
            if noise(t, i, seed + 3, 4.0) > 0.7 and not (clamp and i in clamp and clamp[i][1] <= 0):
                hi += 1
            for a in range(lo, hi):
                if horizontal:
                    out.add((x0 + t, y0 + a))
                else:
                    out.add((x0 + a, y0 + t))
        # Ends back where they were: a straight tail of two tiles.
        for t in list(range(2)) + list(range(length - 2, length)):
            for a in range(across):
                out.add((x0 + t, y0 + a) if horizontal else (x0 + a, y0 + t))
    return out


# Ground patches that belong to one theme only, and what they become in a
# band that takes another theme's look.
FOREIGN = {"grass_flowers": "_ground_decor", "dirt_pebbles": "_ground_decor"}


def retheme(c, x, y, theme):
    """Gives one tile the look of another theme: the same piece of the other
    theme's family (ground, path, wood, tree, cliff, boulder, ...), when the
    catalogue has it with the same passability. Cell overrides stay."""
    cat = c.cat
    name = cat.name.get(c.ground[x][y], "")
    own = c.theme + "_"
    # A cliff keeps its own rock whole, its top (solid cells) with it.
    if "_cliff_" in name or any(c.override[2 * x + dx][2 * y + dy] is not None for dx in (0, 1) for dy in (0, 1)):
        return
    mine, theirs = mass_family(c.theme) + "_", mass_family(theme) + "_"
    if name.startswith(mine):
        new = theirs + name[len(mine):]
    elif name.startswith(own):
        new = theme + "_" + name[len(own):]
    elif name in FOREIGN:
        new = theme + FOREIGN[name]
    else:
        return
    if cat.has(new) and cat.pass_of(cat.id(new)) == cat.pass_of(c.ground[x][y]):
        c.ground[x][y] = cat.id(new)


def pave_ends(c, depth=6):
    """The village paving turns into the theme's road for the last tiles
    before the zone's edge, so its roads meet the neighbours' roads."""
    pave = c.T("village_paving")
    paving = {(x, y) for x in range(c.w) for y in range(c.h) if c.ground[x][y] == pave}
    band = {(x, y) for (x, y) in paving if min(x, y, c.w - 1 - x, c.h - 1 - y) < depth}
    if not band:
        return
    keep = {p: c.ground[p[0]][p[1]] for p in paving - band}
    c.path(paving)
    for (x, y), tid in keep.items():
        c.ground[x][y] = tid


def blend_edges(zones, origins, themes, seed=4441):
    """Where two overworld zones of different looks meet, the zone of the
    higher number takes its neighbour's look in a band along the shared edge
    (three to seven tiles deep, wandering), so ground, roads and woods run on
    across the edge and the change of land happens inside the zone."""
    by_number = {c.number: c for c in zones}

    def owner(wx, wy):
        for n, z in by_number.items():
            if n not in origins:
                continue
            ox, oy = origins[n][0] * 20, origins[n][1] * 15
            if 0 <= wx - ox < z.w and 0 <= wy - oy < z.h:
                return n
        return None

    for c in zones:
        if c.number not in origins:
            continue
        ox, oy = origins[c.number][0] * 20, origins[c.number][1] * 15
        band = {}
        for si, side in enumerate("LRTB"):
            length = c.h if side in "LR" else c.w
            last = None
            for t in range(length):
                x, y = {"L": (-1, t), "R": (c.w, t), "T": (t, -1), "B": (t, c.h)}[side]
                m = owner(ox + x, oy + y)
                if m is None or m > c.number or themes[m] == c.theme:
                    last = None
                    continue
                # the depth wanders slowly, a tile at most from one row to the next
                d = max(3, min(7, 3 + int(fbm(t, si * 57, seed + c.number, 14.0) * 5)))
                if last is not None:
                    d = max(last - 1, min(last + 1, d))
                last = d
                for k in range(d):
                    tx, ty = {"L": (k, t), "R": (c.w - 1 - k, t), "T": (t, k), "B": (t, c.h - 1 - k)}[side]
                    band.setdefault((tx, ty), themes[m])
        for (tx, ty), th in band.items():
            retheme(c, tx, ty, th)
        soften_band(c, band)


def soften_band(c, band):
    """Where the neighbour's ground meets the zone's own, the band's edge
    takes the blend pieces of the two grounds, so the land changes along a
    wandering line instead of in steps of whole tiles."""
    cat = c.cat
    for th in sorted(set(band.values())):
        family = "blend_%s_%s" % (th, c.theme)
        if not cat.has(family + "_n"):
            continue
        cells = {p for p, t in band.items() if t == th}

        def inn(x, y):
            return (x, y) in cells or not c.inside(x, y)
        for (x, y) in sorted(cells):
            name = cat.name.get(c.ground[x][y], "")
            if not name.startswith(th + "_ground") or c.upper[x][y] or c.info[x][y]:
                continue
            if any(c.override[2 * x + dx][2 * y + dy] is not None for dx in (0, 1) for dy in (0, 1)):
                continue
            n, s, w, e = inn(x, y - 1), inn(x, y + 1), inn(x - 1, y), inn(x + 1, y)
            if not n and not w:
                p = "nw"
            elif not n and not e:
                p = "ne"
            elif not s and not w:
                p = "sw"
            elif not s and not e:
                p = "se"
            elif not n:
                p = "n"
            elif not s:
                p = "s"
            elif not w:
                p = "w"
            elif not e:
                p = "e"
            elif not inn(x - 1, y - 1):
                p = "inner_nw"
            elif not inn(x + 1, y - 1):
                p = "inner_ne"
            elif not inn(x - 1, y + 1):
                p = "inner_sw"
            elif not inn(x + 1, y + 1):
                p = "inner_se"
            else:
                continue
            c.ground[x][y] = cat.id(family + "_" + p)
