#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drawing helpers for the first drafts of the maps: grounds, woods, cliffs,
water, paths, houses, temple doors, cave mouths, signs and gates."""
import random
import sys
import os

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from mapslib import Zone  # noqa: E402

# How many more trees than the first drafts had each zone takes (groves).
TREE_BOOST = {1: 1.0, 2: 1.0, 3: 2.2, 4: 1.5, 6: 1.0, 9: 2.0, 10: 1.3, 11: 2.5}

PIECES = ("c", "n", "s", "w", "e", "nw", "ne", "sw", "se", "inner_nw", "inner_ne", "inner_sw", "inner_se")

# What closes a zone and stands in its masses, where it is not a wood.
MASS = {"mountain": "mountain_rocks", "desert": "desert_dunes", "volcano": "volcano_crags", "snow": "snow_drifts"}


def mass_family(theme):
    return MASS.get(theme, theme + "_wood")


class Canvas(Zone):
    def __init__(self, cat, number, w, h, theme, seed=None):
        super().__init__(number, w, h)
        self.cat = cat
        self.theme = theme
        self.rng = random.Random(seed if seed is not None else number * 7919)
        self.placements = []   # (kind, x, y, what, needs)
        self.fill_ground(0, 0, w, h, theme)

    # -- basics --------------------------------------------------------
    def T(self, name):
        return self.cat.id(name)

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def set(self, x, y, tid, upper=None, info=None, cells=None):
        if not self.inside(x, y):
            return
        self.ground[x][y] = tid
        for dx in (0, 1):
            for dy in (0, 1):
                self.override[2 * x + dx][2 * y + dy] = None
        if upper is not None:
            self.upper[x][y] = upper
        if info is not None:
            self.info[x][y] = info
        if cells is not None:
            self.set_cells(x, y, cells)

    def set_cells(self, x, y, cells):
        if isinstance(cells, int):
            cells = (cells,) * 4
        for q, (dx, dy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
            self.override[2 * x + dx][2 * y + dy] = cells[q]

    def ground_tile(self, theme=None):
        theme = theme or self.theme
        if not self.cat.has(theme + "_ground"):
            return self.T(theme + "_floor")
        r = self.rng.random()
        if r < 0.78:
            return self.T(theme + "_ground")
        if r < 0.88:
            return self.T(theme + "_ground_b")
        if r < 0.96:
            return self.T(theme + "_ground_c")
        return self.T(theme + "_ground_decor")

    def fill_ground(self, x0, y0, x1, y1, theme=None):
        for x in range(max(0, x0), min(self.w, x1)):
            for y in range(max(0, y0), min(self.h, y1)):
                self.set(x, y, self.ground_tile(theme))
                self.upper[x][y] = 0
                self.info[x][y] = 0

    def fill(self, x0, y0, x1, y1, tid):
        for x in range(max(0, x0), min(self.w, x1)):
            for y in range(max(0, y0), min(self.h, y1)):
                self.set(x, y, tid)

    def walkable_tile(self, x, y):
        return self.inside(x, y) and all(v in (0, 13) for v in self.cells(self.cat, x, y))

    # -- 13-piece families --------------------------------------------
    def autotile(self, mask, family, edge_inside=True, centre=None):
        """Paints every cell of mask with the family piece that matches its
        neighbours (a piece is named after where the other terrain lies)."""
        def inn(x, y):
            if not self.inside(x, y):
                return edge_inside
            return (x, y) in mask
        for (x, y) in sorted(mask):
            if not self.inside(x, y):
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
                p = "c"
            if p == "c" and centre is not None:
                self.set(x, y, centre)
            else:
                self.set(x, y, self.T(family + "_" + p))

    @staticmethod
    def rect(x0, y0, x1, y1):
        return {(x, y) for x in range(x0, x1) for y in range(y0, y1)}

    def wood(self, mask, theme=None, edge_inside=True):
        """The zone's mass: woods in the green lands, rock in the mountains,
        dunes in the desert, crags on the volcano, drifts in the snow."""
        theme = theme or self.theme
        self.autotile(mask, mass_family(theme), edge_inside)

    def path(self, mask, theme=None):
        theme = theme or self.theme
        self.autotile(mask, theme + "_path", edge_inside=True)

    def water(self, mask, family="water_shore", deep=None, edge_inside=True):
        """Deep water with its shore ring; every cell of it is deep water."""
        deep = deep if deep is not None else self.T("water_deep")
        self.autotile(mask, family, edge_inside, centre=deep)
        for (x, y) in mask:
            if self.inside(x, y):
                self.set_cells(x, y, 12)

    def cliff(self, x0, y0, x1, y1, theme=None):
        """A height seen from the south: its face two tiles tall runs straight
        along rows y1 - 2 and y1 - 1, its rim wanders inside the rectangle
        above. Its top is ground out of reach; every cell of it is solid."""
        from relief import height_mask, draw_height
        mask = height_mask(x0, y0, x1 - x0, y1 - y0, self.number * 101 + x0 * 7 + y0)
        draw_height(self, mask, theme or self.theme)

    def tree(self, x, y, theme=None, kind=None):
        """A tree on the 2 x 2 tiles from (x, y). Its kind comes from the
        spot: the round tree, a tall broad tree whose crown reaches over the
        row above, or a slim tree (a pine, a palm) whose top does; crowns
        over the row above are upper tiles, so the hero walks under them."""
        theme = theme or self.theme
        if kind is None:
            h = (x * 73856093 ^ y * 19349663 ^ self.number * 83492791) % 10
            kind = "round" if h < 5 else "tall" if h < 8 else "slim"
        room_above = y >= 1 and self.walkable_tile(x, y - 1) and self.walkable_tile(x + 1, y - 1) \
            and not self.upper[x][y - 1] and not self.upper[x + 1][y - 1] and not self.info[x][y - 1]
        if kind != "round" and room_above and self.cat.has("%s_tall_tree_00" % theme):
            if kind == "tall":
                for i in range(2):
                    self.upper[x + i][y - 1] = self.T("%s_tall_tree_%d0" % (theme, i))
                    for j in (1, 2):
                        self.set(x + i, y + j - 1, self.T("%s_tall_tree_%d%d" % (theme, i, j)))
            else:
                # two slim trees side by side, the second a row lower
                self.upper[x][y - 1] = self.T("%s_slim_tree_0" % theme)
                self.set(x, y, self.T("%s_slim_tree_1" % theme))
                self.set(x + 1, y, self.ground_tile(theme))
                self.upper[x + 1][y] = self.T("%s_slim_tree_0" % theme)
                self.set(x + 1, y + 1, self.T("%s_slim_tree_1" % theme))
                self.set(x, y + 1, self.ground_tile(theme))
            return
        for (dx, dy), part in zip(((0, 0), (1, 0), (0, 1), (1, 1)), ("tl", "tr", "bl", "br")):
            self.set(x + dx, y + dy, self.T("%s_tree_%s" % (theme, part)))

    def scatter(self, x0, y0, x1, y1, tid, count, keep=()):
        """Puts single obstacles on plain ground, away from kept tiles."""
        keepset = set(keep)
        for _ in range(count * 4):
            if count <= 0:
                break
            x = self.rng.randrange(x0, x1)
            y = self.rng.randrange(y0, y1)
            if (x, y) in keepset or not self.plain(x, y):
                continue
            self.set(x, y, tid)
            count -= 1

    def plain(self, x, y):
        """Open ground of the zone: its ground tiles with their own cells
        (not the top of a height, which has solid cells of its own)."""
        if not self.inside(x, y):
            return False
        name = self.cat.name.get(self.ground[x][y], "")
        if "_high_ground" in name or any(self.override[2 * x + dx][2 * y + dy] is not None
                                          for dx in (0, 1) for dy in (0, 1)):
            return False
        return name.endswith("_ground") or name.endswith("_ground_b") or name.endswith("_ground_c") \
            or name.endswith("_ground_decor")

    def scatter_trees(self, x0, y0, x1, y1, count, keep=(), grove=0.55):
        """Trees in groves: a spot is taken only where the grove noise is
        high, so trees gather in clumps with open glades between them."""
        from dress import fbm
        keepset = set(keep)
        count = int(count * TREE_BOOST.get(self.number, 1.0))
        for tries in range(count * 30):
            if count <= 0:
                break
            x = self.rng.randrange(x0, x1 - 1)
            y = self.rng.randrange(y0, y1 - 1)
            if tries < count * 24 and fbm(x, y, self.number * 17 + 5, 9.0) < grove:
                continue
            block = [(x + a, y + b) for a in (-1, 0, 1, 2) for b in (-1, 0, 1, 2)]
            if any(p in keepset or not self.plain(*p) for p in block):
                continue
            self.tree(x, y)
            count -= 1

    # -- buildings -----------------------------------------------------
    def house(self, door_col, door_row, width=6, doors=None, back_door=None, style=None):
        """A house whose door tiles are at (door_col, door_row) and
        (door_col + 1, door_row); the roof is the three rows above. style
        'adobe' or 'spirit' builds the house of the desert or of the
        spirits' village instead of the village's timber and tiles."""
        doors = doors or [door_col]
        hp = "house_%s_" % style if style else "house_"
        left = door_col - (width - 2) // 2
        top = door_row - 3
        for x in range(left, left + width):
            for y in range(top, door_row):
                if y == top:
                    n = "nw" if x == left else "ne" if x == left + width - 1 else "n"
                elif y == door_row - 1:
                    n = "sw" if x == left else "se" if x == left + width - 1 else "s"
                else:
                    n = "w" if x == left else "e" if x == left + width - 1 else "c"
                self.set(x, y, self.T(hp + "roof_" + n))
            if x == left + width - 2:
                self.set(x, top, self.T(hp + "chimney"))
        for x in range(left, left + width):
            if x == left:
                t = hp + "wall_l"
            elif x == left + width - 1:
                t = hp + "wall_r"
            elif (x - left) % 3 == 1:
                t = hp + "wall_window"
            else:
                t = hp + "wall_plain"
            self.set(x, door_row, self.T(t))
        for d in doors:
            self.set(d, door_row, self.T("house_door_l"))
            self.set(d + 1, door_row, self.T("house_door_r"))
            self.upper[d][door_row] = self.T(hp + "eave_l")
            self.upper[d + 1][door_row] = self.T(hp + "eave_r")
        if back_door is not None:
            # A second door on the north side, one row above the roof.
            for x in range(left, left + width):
                self.set(x, top - 1, self.T("house_wall_plain"))
            self.set(left, top - 1, self.T("house_wall_l"))
            self.set(left + width - 1, top - 1, self.T("house_wall_r"))
            self.set(back_door, top - 1, self.T("house_door_l"))
            self.set(back_door + 1, top - 1, self.T("house_door_r"))
        return (left, top, left + width, door_row + 1)

    MATERIAL = {"forest": "forest", "lake": "water", "mountain": "mountain", "desert": "desert", "dark": "dark",
                "volcano": "fire", "plains": "mountain", "snow": "ice"}

    def temple(self, door_col, door_row, theme=None, width=8, height=5, material=None):
        """A temple front of its material: a roof with a crown over the door,
        pillars, an arch whose lintel is drawn over the hero as he enters,
        and steps before the double door at the bottom."""
        theme = theme or self.theme
        m = "temple_%s_" % (material or self.MATERIAL[theme])
        left = door_col - (width - 2) // 2
        right = left + width - 1
        top = door_row - height + 1
        T = self.T
        for x in range(left, right + 1):
            for y in range(top, door_row + 1):
                if y == top:
                    n = "roof_l" if x == left else "roof_r" if x == right else \
                        "crown_l" if x == door_col else "crown_r" if x == door_col + 1 else "roof_m"
                elif x == left:
                    n = "wall_l"
                elif x == right:
                    n = "wall_r"
                elif x in (left + 1, right - 1) and width >= 6:
                    n = "pillar_base" if y == door_row else "pillar"
                elif y == door_row:
                    n = "base_m"
                elif y == door_row - 1 and x in (door_col, door_col + 1):
                    n = "arch_l" if x == door_col else "arch_r"
                else:
                    n = "wall_m"
                self.set(x, y, T(m + n))
                self.upper[x][y] = 0
        self.set(door_col, door_row, T("temple_door_l"))
        self.set(door_col + 1, door_row, T("temple_door_r"))
        self.upper[door_col][door_row] = T(m + "lintel_l")
        self.upper[door_col + 1][door_row] = T(m + "lintel_r")
        for x in (door_col, door_col + 1):
            if self.walkable_tile(x, door_row + 1):
                self.set(x, door_row + 1, T(m + "steps"))
        return (left, top, right + 1, door_row + 1)

    def cave(self, col, row, cracked=None, theme=None, around=3):
        """A cave mouth two tiles wide whose passage is the middle 16 pixels
        (col * 16 + 8); row is its upper row. cracked = 'high' or 'low'
        draws the wall a bomb opens instead."""
        theme = theme or self.theme
        self.cliff(col - around, row - 2, col + 2 + around, row + 2, theme)
        if cracked is None:
            for (dx, dy), name in zip(((0, 0), (1, 0), (0, 1), (1, 1)),
                                      ("cave_mouth_tl", "cave_mouth_tr", "cave_mouth_bl", "cave_mouth_br")):
                self.set(col + dx, row + dy, self.T(name))
        else:
            self.set(col, row, self.T(theme + "_rock_face"), cells=1)
            self.set(col + 1, row, self.T(theme + "_rock_face"), cells=1)
            low = cracked == "low"
            self.set(col, row + 1, self.T("cliff_cracked_low_l" if low else "cliff_cracked_l"))
            self.set(col + 1, row + 1, self.T("cliff_cracked_low_r" if low else "cliff_cracked_r"))

    def sign(self, x, y, text, tid=None):
        tid = tid if tid is not None else self.T("sign_path")
        self.set(x, y, tid, info=text)

    def clear(self, mask, theme=None):
        for (x, y) in mask:
            if self.inside(x, y):
                self.set(x, y, self.ground_tile(theme))
                self.upper[x][y] = 0
                self.info[x][y] = 0

    def place(self, kind, x, y, what, needs="-", box=None):
        """A fixed spot for the zone content; box is the part of it that must
        not stand on solid ground (offset x, y and size)."""
        if box is None:
            box = (0, 0, 16, 16) if kind != "enemy" else (0, 8, 16, 16)
        self.placements.append((kind, x, y, what, needs) + tuple(box))
