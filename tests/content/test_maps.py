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
