#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The map build: deterministic, and every map file it writes follows the
game's format (sizes, tile ids, passability values, the two lists)."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUILD = os.path.join(ROOT, "tools", "maps", "build.py")
sys.path.insert(0, os.path.join(ROOT, "tools", "maps"))
import mapslib  # noqa: E402


def build(out):
    subprocess.run(["/usr/bin/python3", BUILD, "--out", out, "--no-tilesets"], check=True,
                   stdout=subprocess.DEVNULL)
    files = {}
    for base, _, names in os.walk(out):
        for n in names:
            p = os.path.join(base, n)
            with open(p, "rb") as f:
                files[os.path.relpath(p, out)] = f.read()
    return files


def parse(text):
    v = [int(t) for t in text.split()]
    w, h = v[0], v[1]
    assert w > 0 and h > 0 and w % 16 == 0 and h % 16 == 0 and w <= 5600 and h <= 5600, (w, h)
    tw, th = w // 16, h // 16
    i = 2
    for _ in range(tw * th):
        tid, cells = v[i], v[i + 1:i + 5]
        assert 0 <= tid < 3200, tid
        assert all(-1 <= c <= 13 for c in cells), cells
        i += 5
    for _ in range(2):
        n = v[i]
        i += 1
        for k in range(n):
            tx, ty = v[i], v[i + 1]
            assert 0 <= tx < tw and 0 <= ty < th, (tx, ty)
            i += 3
    assert i == len(v), "data after the lists"
    return w, h


class MapBuildTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.first = build(os.path.join(cls.tmp.name, "a"))
        cls.second = build(os.path.join(cls.tmp.name, "b"))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_build_is_byte_identical(self):
        self.assertEqual(sorted(self.first), sorted(self.second))
        for name in self.first:
            self.assertEqual(self.first[name], self.second[name], name)

    def test_every_zone_is_built_and_parses(self):
        sizes = {}
        for z in mapslib.ZONES:
            name = os.path.join("map", "carte%d.map" % z)
            self.assertIn(name, self.first)
            sizes[z] = parse(self.first[name].decode("ascii"))
        # Sizes the exit table fixes (an edge that fires at x > 1576 means 1600 wide, ...).
        expected = {1: (960, 1200), 2: (1600, 960), 3: (2240, 960), 4: (1920, 720), 5: (2240, 720),
                    7: (1920, 960), 8: (960, 960), 9: (1600, 960), 10: (2560, 720), 21: (320, 240)}
        for z, size in expected.items():
            self.assertEqual(sizes[z], size, z)
        for z in range(28, 45):
            self.assertEqual(sizes[z][1], 240, z)
        # The dungeons: floors side by side as the stairs and the floor rules say, and never
        # more than the 16 x 10 rooms of the visited-room table.
        dungeons = {12: (2560, 1200), 13: (2240, 1440), 14: (5120, 1920), 15: (4800, 960), 16: (2880, 960),
                    17: (2240, 2160), 18: (3200, 1200), 19: (1280, 1920), 20: (2880, 1680), 22: (960, 960),
                    23: (960, 960), 24: (320, 240), 25: (320, 240), 26: (320, 240), 27: (320, 240)}
        for z, size in dungeons.items():
            self.assertEqual(sizes[z], size, z)
            self.assertLessEqual(size[0], 5120, z)
            self.assertLessEqual(size[1], 2400, z)

    def test_dungeon_maps_are_what_their_room_plans_build(self):
        # The TMX sources of the dungeons and their zone contents are written from their room plans:
        # rebuilt, they match.
        with tempfile.TemporaryDirectory() as d:
            subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "tools", "maps", "dungeon.py"), "--out", d],
                           check=True, stdout=subprocess.DEVNULL)
            for name in sorted(os.listdir(d)):
                # the zone contents beside the maps: src/world/zones/ZoneN.cpp
                where = os.path.join(ROOT, "src", "world", "zones") if name.endswith(".cpp") else mapslib.MAPS_DIR
                with open(os.path.join(d, name), "rb") as a, open(os.path.join(where, name), "rb") as b:
                    self.assertEqual(a.read(), b.read(), name + " is not what tools/maps/dungeon.py writes")

    def test_dungeon_plans_have_a_cell_per_room(self):
        from PIL import Image
        import io
        rows = [line.rstrip("\n").split("\t") for line in open(os.path.join(mapslib.MAPS_DIR, "dungeon-rows.tsv"))
                if not line.startswith("#") and not line.startswith("zone\t")]
        plans = {(int(r[0]), int(r[4])): tuple(int(v) for v in r[8].split(",")) for r in rows if r[1] == "plan"}
        self.assertEqual(sorted({z for z, _ in plans}), list(range(12, 21)))
        for (zone, floor), (u, v) in sorted(plans.items()):
            rooms = [(int(r[2]), int(r[3])) + tuple(int(x) for x in r[6].split(",")) for r in rows
                     if r[1] == "room" and int(r[0]) == zone and int(r[4]) == floor]
            cells = set()
            for (x0, y0, x1, y1) in rooms:
                for c in range(x0 // 320, (x1 + 319) // 320):
                    for rr in range(y0 // 240, (y1 + 239) // 240):
                        cells.add((c - u, rr - v))
            self.assertTrue(rooms, (zone, floor))
            self.assertGreaterEqual(min(c for c, _ in cells), 0, (zone, floor))
            self.assertGreaterEqual(min(r for _, r in cells), 0, (zone, floor))
            size = (16 * (max(c for c, _ in cells) + 1), 16 * (max(r for _, r in cells) + 1))
            pics = {}
            for look in ("d", "nd"):
                name = os.path.join("images", "carte", "%s%de%d.png" % (look, zone - 11, floor))
                self.assertIn(name, self.first)
                pics[look] = Image.open(io.BytesIO(self.first[name])).convert("RGB")
                self.assertEqual(pics[look].size, size, name)
            for c in range(size[0] // 16):
                for r in range(size[1] // 16):
                    centre = (16 * c + 8, 16 * r + 8)
                    lit, dark = pics["d"].getpixel(centre), pics["nd"].getpixel(centre)
                    if (c, r) in cells:
                        # a room half a screen off the grid covers half of each of its two cells
                        box = (16 * c, 16 * r, 16 * c + 16, 16 * r + 16)
                        lits = [p for p in pics["d"].crop(box).getdata() if p != (0, 0, 255)]
                        darks = [p for p in pics["nd"].crop(box).getdata() if p != (0, 0, 255)]
                        self.assertGreaterEqual(len(lits), 60, (zone, floor, c, r))
                        self.assertLess(sum(map(sum, darks)) / len(darks), sum(map(sum, lits)) / len(lits),
                                        "the unvisited look is darker %s" % ((zone, floor, c, r),))
                    elif not any(x0 % 320 for (x0, _, _, _) in rooms):
                        self.assertEqual(lit, (0, 0, 255), (zone, floor, c, r))
                        self.assertEqual(dark, (0, 0, 255), (zone, floor, c, r))

    def test_world_map_is_the_screen_size_in_palette_colours(self):
        from PIL import Image
        import io
        img = Image.open(io.BytesIO(self.first[os.path.join("images", "carte", "monde.png")])).convert("RGB")
        self.assertEqual(img.size, (320, 240))
        palette = set()
        with open(os.path.join(ROOT, "content", "palette.txt")) as f:
            for line in f:
                p = line.split()
                if len(p) >= 3 and not line.startswith("#"):
                    palette.add(tuple(int(p[2][k:k + 2], 16) for k in (0, 2, 4)))
        colours = {c for _, c in img.getcolors(320 * 240)}
        self.assertTrue(colours <= palette, colours - palette)
        self.assertNotIn((0, 0, 255), colours)

    def test_tiled_sources_round_trip(self):
        # What the draft writes reads back to the same zone (the TMX reader and writer agree).
        cat = mapslib.Catalogue()
        path = os.path.join(mapslib.MAPS_DIR, "zone21.tmx")
        z = mapslib.read_tmx(path)
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "zone21.tmx")
            mapslib.write_tmx(z, out)
            self.assertEqual(mapslib.map_text(mapslib.read_tmx(out), cat), mapslib.map_text(z, cat))


if __name__ == "__main__":
    unittest.main()
