#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the maps look: no map is a copy of another of its size, and every
fixed object (a sign, a stone, a stake, a post, a pot...) is drawn on the
ground it stands on, so none carries a square of another ground."""
import itertools
import os
import sys
import unittest
from collections import Counter

from PIL import Image

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "maps"))
import mapslib  # noqa: E402

SHEETS = [os.path.join(REPO, "data", "images", "motifs", "image%d.png" % k) for k in (1, 2)]

# Roles of the catalogue that are single objects laid on a ground, and the
# names of the scenery objects of that kind.
OBJECT_ROLES = {"sign", "stone", "pot", "stake", "plant"}
OBJECT_NAMES = ("_boulder", "_hook_post", "_stump", "_cactus", "snowman", "_gravestone", "_dead_tree",
                "fence_post")


def share_outside_floor(a, b):
    """Of the cells where either map shows something else than its most
    common tile, the part where both maps hold the same tile."""
    fa = Counter(t for col in a for t in col).most_common(1)[0][0]
    fb = Counter(t for col in b for t in col).most_common(1)[0][0]
    same = counted = 0
    for x in range(len(a)):
        for y in range(len(a[0])):
            ta, tb = a[x][y], b[x][y]
            if ta == fa and tb == fb:
                continue
            counted += 1
            same += ta == tb
    return same / counted if counted else 1.0


class Sheets:
    def __init__(self):
        self.im = [Image.open(p).convert("RGB") for p in SHEETS]
        self.cache = {}

    def tile(self, tid):
        if tid not in self.cache:
            s, i = divmod(tid, 1600)
            self.cache[tid] = self.im[s].crop((16 * (i % 40), 16 * (i // 40), 16 * (i % 40) + 16,
                                               16 * (i // 40) + 16)).load()
        return self.cache[tid]


def strip(px, side, depth=2):
    """The pixels along one side of a tile, depth deep."""
    out = []
    for k in range(16):
        for d in range(depth):
            x, y = {"n": (k, d), "s": (k, 15 - d), "w": (d, k), "e": (15 - d, k)}[side]
            out.append(px[x, y])
    return out


def background(px):
    """The colour an object's tile shows most round its border: the ground
    it was drawn on."""
    ring = Counter()
    for side in "nswe":
        ring.update(strip(px, side))
    return ring.most_common(1)[0][0]


def same_ground(obj_px, ground_px, opposite):
    """The neighbour's facing side is mostly of the object's ground colour
    (a quarter at least: textures and the edges of paths mix in others)."""
    theirs = strip(ground_px, opposite)
    return sum(c == background(obj_px) for c in theirs) >= 0.25 * len(theirs)


def misplaced_objects(zone, cat, sheets):
    """(x, y, object, neighbour) for every side of a fixed object that meets
    open ground drawn in other colours than the object's own."""
    out = []
    opposite = {"n": "s", "s": "n", "w": "e", "e": "w"}
    for x in range(zone.w):
        for y in range(zone.h):
            t = zone.ground[x][y]
            name = cat.name.get(t, "")
            if cat.role.get(t) not in OBJECT_ROLES and not name.endswith(OBJECT_NAMES):
                continue
            for side, (dx, dy) in (("n", (0, -1)), ("s", (0, 1)), ("w", (-1, 0)), ("e", (1, 0))):
                nx, ny = x + dx, y + dy
                if not (0 <= nx < zone.w and 0 <= ny < zone.h):
                    continue
                n = zone.ground[nx][ny]
                # paving, flagstones and planks have edges of their own
                if cat.role.get(n) not in ("floor", "ice") or cat.name.get(n, "").startswith(
                        ("bridge", "interior", "village_paving", "floor_flagstone", "castle_")):
                    continue
                if not same_ground(sheets.tile(t), sheets.tile(n), opposite[side]):
                    out.append((x, y, name, cat.name.get(n, str(n))))
    return out


class MapLooksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cat = mapslib.Catalogue()
        cls.zones = {z: mapslib.read_tmx(os.path.join(mapslib.MAPS_DIR, "zone%d.tmx" % z)) for z in mapslib.ZONES}

    def test_no_two_maps_of_one_size_are_alike(self):
        by_size = {}
        for n, z in self.zones.items():
            by_size.setdefault((z.w, z.h), []).append(n)
        pairs = 0
        for size, numbers in by_size.items():
            for a, b in itertools.combinations(sorted(numbers), 2):
                pairs += 1
                share = share_outside_floor(self.zones[a].ground, self.zones[b].ground)
                self.assertLessEqual(share, 0.75, "zones %d and %d share %.0f%% of their cells" % (a, b, 100 * share))
        self.assertGreater(pairs, 0, "no two maps of one size to compare")

    def test_the_likeness_measure_sees_a_copy_and_a_changed_room(self):
        a = [[1] * 15 for _ in range(20)]
        for x in range(20):
            a[x][0] = a[x][14] = 2
        b = [col[:] for col in a]
        self.assertEqual(share_outside_floor(a, b), 1.0)
        for x in range(20):
            b[x][14] = 3
        self.assertLess(share_outside_floor(a, b), 0.75)

    def test_every_fixed_object_is_drawn_on_the_ground_it_stands_on(self):
        sheets = Sheets()
        faults = []
        for n in mapslib.OVERWORLD:
            for (x, y, obj, ground) in misplaced_objects(self.zones[n], self.cat, sheets):
                faults.append("zone %d tile (%d, %d): %s beside %s" % (n, x, y, obj, ground))
        self.assertEqual(faults, [], "\n".join(faults))

    def test_a_sign_of_grass_on_mountain_gravel_is_seen(self):
        sheets = Sheets()
        z = mapslib.Zone(0, 3, 3)
        cat = self.cat
        for x in range(3):
            for y in range(3):
                z.ground[x][y] = cat.id("mountain_ground")
        z.ground[1][1] = cat.id("sign_grass")
        self.assertEqual(len(misplaced_objects(z, cat, sheets)), 4)
        for x in range(3):
            for y in range(3):
                z.ground[x][y] = cat.id("forest_ground")
        z.ground[1][1] = cat.id("sign_grass")
        self.assertEqual(misplaced_objects(z, cat, sheets), [])


if __name__ == "__main__":
    unittest.main()
