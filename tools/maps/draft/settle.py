#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sets every fixed object of a zone on the ground it is drawn on. A sign
takes the picture of the ground round it; a boulder, a stump, a post or a
fence takes its kind of the ground it stands on; an object the game knows by
its id (a bush, a stone, a stake) keeps its id, and the ground round it
becomes its own (a footing, blended into the ground beyond, or the path
drawn back where it would run into the object)."""

PIECES = ("c", "n", "s", "w", "e", "nw", "ne", "sw", "se", "inner_nw", "inner_ne", "inner_sw", "inner_se")

# The ground each fixed id is drawn on.
OBJECT_GROUND = {"bush": "grass", "bush_cut": "grass", "stone_grass": "grass", "sign_grass": "grass",
                 "stone_heavy_grass": "grass", "stake_grass": "grass", "bush_dark": "dark", "sign_path": "sand",
                 "shrub_desert": "sand", "stone_dirt": "dirt", "sign_dirt": "dirt", "skull_dirt": "dirt",
                 "stone_heavy_dirt": "dirt", "stake_dirt": "dirt", "stake_snow": "snow", "snowman": "snow", "pot": "slab", "pot_castle": "slab",
                 "desert_cactus": "sand", "dark_gravestone": "dark", "dark_dead_tree": "dark"}
SIGNS = {"grass": "sign_grass", "sand": "sign_path", "dirt": "sign_dirt"}
THEMES = ("forest", "plains", "lake", "mountain", "desert", "dark", "volcano", "snow")
# The ground a theme's own pieces are drawn on, and the ground of its path.
THEME_GROUND = {"forest": "grass", "lake": "grass", "plains": "plains", "mountain": "mountain",
                "desert": "sand", "dark": "dark", "volcano": "volcano", "snow": "snow"}
PATH_GROUND = {"forest": "sand", "plains": "sand", "lake": "sand", "mountain": "dirt", "desert": "desert_path",
               "dark": "dark_path", "volcano": "volcano_path", "snow": "snow_path"}
# Footing families: (object's ground, ground round it) -> family and its middle.
FOOTINGS = {("grass", "plains"): ("footing_grass_plains", "grass_plain"),
            ("grass", "mountain"): ("footing_grass_mountain", "grass_plain"),
            ("dirt", "desert"): ("footing_dirt_desert", "dirt_plain"),
            ("dirt", "sand"): ("footing_dirt_desert", "dirt_plain"),
            ("dirt", "dark"): ("footing_dirt_dark", "dirt_plain"),
            ("dirt", "volcano"): ("footing_dirt_volcano", "dirt_plain"),
            ("dirt", "snow"): ("footing_dirt_snow", "dirt_plain"),
            ("dirt", "mountain"): ("mountain_path", "mountain_path_c"),
            ("sand", "plains"): ("plains_path", "plains_path_c"),
            ("sand", "grass"): ("forest_path", "forest_path_c")}


def ground_of(name):
    """The ground a floor tile shows (None for what is no plain ground)."""
    if name in ("grass_plain", "grass_flowers", "grass_dent", "grass_post_hole", "bush_cut", "stake_grass_down"):
        return "grass"
    if name in ("dirt_plain", "dirt_pebbles", "dirt_dent", "dirt_post_hole", "stake_dirt_down"):
        return "dirt"
    if name in ("sand_dent", "sand_post_hole", "shrub_desert_cut"):
        return "sand"
    if name.startswith("volcano_ash"):
        return "ash"
    for th in THEMES:
        if name.startswith(th + "_ground") or name == th + "_tall_grass":
            return THEME_GROUND[th]
        if name.startswith(th + "_path_"):
            return PATH_GROUND[th]
        if name.startswith("footing_") and name.split("_")[2] == th:
            return name.split("_")[1]
    return None


def object_ground(name):
    if name in OBJECT_GROUND:
        return OBJECT_GROUND[name]
    if name.startswith("fence_plains_"):
        return "plains"
    if name.startswith("fence_"):
        return "grass"
    for th in THEMES:
        for kind in ("_boulder", "_stump", "_hook_post"):
            if name == th + kind:
                return THEME_GROUND[th]
    return None


def family_of(name):
    """(family, theme) of a 13-piece tile such as forest_path_ne."""
    for th in THEMES:
        if name.startswith(th + "_path_"):
            return th + "_path"
    if name.startswith("footing_"):
        return "_".join(name.split("_")[:3])
    return None


def neighbours(c, x, y):
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        if c.inside(x + dx, y + dy):
            yield x + dx, y + dy


def facing_ground(name, side):
    """The ground along one side (n, s, w, e) of a floor tile: a piece of a
    path or a footing shows the ground beyond on its outer sides."""
    gr = ground_of(name)
    fam = family_of(name)
    if gr is None or fam is None:
        return gr
    piece = name[len(fam) + 1:]
    if piece.startswith("inner") or piece == "c" or side not in piece:
        return gr
    if fam.startswith("footing_"):
        return THEME_GROUND[fam.split("_")[2]]
    return THEME_GROUND[fam[:-5]]


def mismatches(c, x, y, mine):
    out = []
    for (nx, ny) in neighbours(c, x, y):
        n = c.cat.name.get(c.ground[nx][ny], "")
        if c.cat.role.get(c.ground[nx][ny]) != "floor":
            continue
        side = "s" if ny < y else "n" if ny > y else "e" if nx < x else "w"
        gr = facing_ground(n, side)
        if gr is not None and gr != mine:
            out.append((nx, ny, gr))
    return out


def swap_kind(c, name, ground):
    """The same kind of object drawn on the given ground, if there is one."""
    if name.startswith("fence_"):
        kind = name[len("fence_plains_"):] if name.startswith("fence_plains_") else name[len("fence_"):]
        want = ("fence_plains_" if ground == "plains" else "fence_") + kind
        return want if c.cat.has(want) else None
    for th in THEMES:
        for kind in ("_boulder", "_stump", "_hook_post"):
            if name == th + kind:
                for th2 in THEMES:
                    if THEME_GROUND[th2] == ground and c.cat.has(th2 + kind):
                        return th2 + kind
    return None


def repaint(c, family, cells, centre):
    """Paints cells with the family pieces that fit, judged by every cell of
    the family round them (so a patch joins a path it meets)."""
    def member(x, y):
        if not c.inside(x, y):
            return True
        n = c.cat.name.get(c.ground[x][y], "")
        return (x, y) in cells or family_of(n) == family or n == centre or n in ("grass_plain", "dirt_plain") \
            and centre == n
    todo = set(cells)
    for (x, y) in list(cells):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if c.inside(*p) and family_of(c.cat.name.get(c.ground[p[0]][p[1]], "")) == family:
                    todo.add(p)
    for (x, y) in sorted(todo):
        if not c.inside(x, y):
            continue
        n, s, w, e = member(x, y - 1), member(x, y + 1), member(x - 1, y), member(x + 1, y)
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
        elif not member(x - 1, y - 1):
            p = "inner_nw"
        elif not member(x + 1, y - 1):
            p = "inner_ne"
        elif not member(x - 1, y + 1):
            p = "inner_sw"
        elif not member(x + 1, y + 1):
            p = "inner_se"
        else:
            p = "c"
        name = centre if p == "c" else family + "_" + p
        if c.cat.has(name):
            c.set(x, y, c.T(name))


def repaint_near(c, family, cells):
    """Paints again the given cells of a family after its mask changed."""
    repaint(c, family, {p for p in cells if family_of(c.cat.name.get(c.ground[p[0]][p[1]], "")) == family},
            family + "_c")


# Ids the game treats alike (the same lift, the same hammer, the same reading).
SAME_USE = {"stone_grass": ("stone_dirt",), "stone_dirt": ("stone_grass",),
            "stone_heavy_grass": ("stone_heavy_dirt",), "stone_heavy_dirt": ("stone_heavy_grass",),
            "stake_grass": ("stake_dirt", "stake_snow"), "stake_dirt": ("stake_grass", "stake_snow"),
            "stake_snow": ("stake_grass", "stake_dirt"),
            "sign_grass": ("sign_path", "sign_dirt"), "sign_path": ("sign_grass", "sign_dirt"),
            "sign_dirt": ("sign_grass", "sign_path"), "fence_post": ("fence_plains_post",)}
for _th in THEMES:
    SAME_USE.setdefault("fence_post", ())
    SAME_USE["fence_post"] += (_th + "_hook_post",)
    SAME_USE[_th + "_hook_post"] = tuple(t + "_hook_post" for t in THEMES if t != _th)


def fixable(c, mine, bad):
    return all((mine, g) in FOOTINGS or family_of(c.cat.name.get(c.ground[nx][ny], "")) for (nx, ny, g) in bad)


def settle(c):
    """One pass over the zone; returns the objects it could not settle."""
    left = []
    objects = []
    for x in range(c.w):
        for y in range(c.h):
            name = c.cat.name.get(c.ground[x][y], "")
            mine = object_ground(name)
            if mine is not None:
                objects.append((x, y, name, mine))
    footings, carve = {}, {}
    for (x, y, name, mine) in objects:
        bad = mismatches(c, x, y, mine)
        if not bad:
            continue
        # the id, or another of the same use, or its kind on another ground,
        # that leaves the fewest sides on a foreign ground
        choices = [name] + [n for n in SAME_USE.get(name, ())]
        choices += [v for v in (swap_kind(c, name, g) for (_, _, g) in bad) if v]
        own = THEME_GROUND.get(c.theme)
        road = PATH_GROUND.get(c.theme)

        def rank(cand, cb):
            g = object_ground(cand)
            return (len(cb), not fixable(c, g, cb), 0 if g == own else 1 if g == road else 2, cand != name)
        best, best_bad = name, bad
        for cand in choices:
            if not c.cat.has(cand):
                continue
            cb = mismatches(c, x, y, object_ground(cand))
            if rank(cand, cb) < rank(best, best_bad):
                best, best_bad = cand, cb
        if best != name:
            c.set(x, y, c.T(best), info=c.info[x][y] or None)
            name, mine, bad = best, object_ground(best), best_bad
        if not bad:
            continue
        if name in ("desert_cactus", "snowman", "dark_gravestone", "dark_dead_tree", "pot") \
                or name.endswith(("_boulder", "_stump")):
            # scenery that strayed onto a neighbour's ground: the ground takes its place
            c.set(x, y, c.T(c.cat.name[c.ground[bad[0][0]][bad[0][1]]]))
            continue
        for (nx, ny, g) in bad:
            key = (mine, g)
            fam = family_of(c.cat.name.get(c.ground[nx][ny], ""))
            if key in FOOTINGS:
                footings.setdefault(key, set()).update({(x, y), (nx, ny)})
            elif fam and fam.endswith("_path"):
                # the path stops short of the object, which stands on the ground beside it
                carve.setdefault(fam, set()).add((nx, ny))
                under = THEME_GROUND[fam[:-5]]
                if under != mine and (mine, under) in FOOTINGS:
                    footings.setdefault((mine, under), set()).update({(x, y), (nx, ny)})
            else:
                left.append((x, y, name, g))
    for fam, cells in carve.items():
        theme = fam[:-5]
        for (x, y) in cells:
            c.set(x, y, c.T(theme + "_ground"))
        near = set()
        for (x, y) in cells:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    p = (x + dx, y + dy)
                    if c.inside(*p) and family_of(c.cat.name.get(c.ground[p[0]][p[1]], "")) == fam:
                        near.add(p)
        repaint_near(c, fam, near)
    for key, cells in footings.items():
        family, centre = FOOTINGS[key]
        grown = set(cells)
        for (x, y) in cells:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    p = (x + dx, y + dy)
                    if c.inside(*p) and ground_of(c.cat.name.get(c.ground[p[0]][p[1]], "")) == key[1] \
                            and c.cat.role.get(c.ground[p[0]][p[1]]) == "floor":
                        grown.add(p)
        obj = {(x, y): c.ground[x][y] for (x, y) in grown if object_ground(c.cat.name.get(c.ground[x][y], ""))}
        info = {(x, y): c.info[x][y] for (x, y) in obj}
        repaint(c, family, grown, centre)
        for (x, y), t in obj.items():
            c.set(x, y, t, info=info[(x, y)] or None)
    return left


def settle_zone(c, rounds=3):
    left = []
    for _ in range(rounds):
        left = settle(c)
    return left
