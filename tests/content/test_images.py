#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the pictures drawn by the sprite tool, as the game reads them from
data/images: each sheet exists with the size its layout needs, uses only the
palette (plus the key where the sheet has one), every cell the game copies
holds a drawing, and the frames of each animation differ."""
import os
import struct
import sys
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "art", "common"))
sys.path.insert(0, os.path.join(REPO, "tools", "art", "sprites"))

from PIL import Image  # noqa: E402

import layouts  # noqa: E402
import pixelart as px  # noqa: E402

IMAGES = os.path.join(REPO, "data", "images")
SHEETS = layouts.sheets()
ALLOWED = px.PALETTE.allowed()


def load(path):
    return Image.open(os.path.join(IMAGES, path)).convert("RGB")


def pieces(img, x, y, w, h):
    """The 8-connected groups of drawn (non-key) pixels of a cell."""
    todo = {(i, j) for j in range(h) for i in range(w) if img.getpixel((x + i, y + j)) != px.KEY}
    groups = []
    while todo:
        stack = [todo.pop()]
        group = set(stack)
        while stack:
            i, j = stack.pop()
            for di in (-1, 0, 1):
                for dj in (-1, 0, 1):
                    q = (i + di, j + dj)
                    if q in todo:
                        todo.discard(q)
                        group.add(q)
                        stack.append(q)
        groups.append(group)
    return groups


class SheetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        missing = [p for p in SHEETS if not os.path.isfile(os.path.join(IMAGES, p))]
        if missing:
            raise AssertionError("pictures missing (run tools/build-data.sh): %s" % ", ".join(missing[:8]))
        cls.images = {p: load(p) for p in SHEETS}

    def test_sizes_and_cells_inside(self):
        for path, spec in SHEETS.items():
            with self.subTest(path=path):
                img = self.images[path]
                self.assertEqual(img.size, spec["size"])
                W, H = img.size
                for name, x, y, w, h in spec["cells"]:
                    self.assertTrue(0 <= x and 0 <= y and x + w <= W and y + h <= H,
                                    "%s: cell %s outside the sheet" % (path, name))

    def test_palette_only(self):
        for path, spec in SHEETS.items():
            with self.subTest(path=path):
                used = px.used_colours(self.images[path])
                self.assertEqual(used - ALLOWED, set(), "colours outside the palette")
                if not spec["key"]:
                    # read without a colour key: key blue would show as blue
                    self.assertNotIn(px.KEY, used)

    def test_every_cell_holds_a_drawing(self):
        for path, spec in SHEETS.items():
            img = self.images[path]
            for name, x, y, w, h in spec["cells"]:
                with self.subTest(path=path, cell=name):
                    cols = {c for _, c in img.crop((x, y, x + w, y + h)).getcolors(1 << 16)}
                    cols.discard(px.KEY)
                    if w * h == 1 or name in spec["plain"]:
                        self.assertEqual(len(cols), 1)
                    else:
                        # a drawing, not an empty or flat area
                        self.assertGreaterEqual(len(cols), 2)

    def test_animation_frames_differ(self):
        for path, spec in SHEETS.items():
            img = self.images[path]
            cells = {n: (x, y, w, h) for n, x, y, w, h in spec["cells"]}
            for group in spec["groups"]:
                with self.subTest(path=path, group=group[0]):
                    frames = [img.crop((cells[n][0], cells[n][1], cells[n][0] + cells[n][2],
                                        cells[n][1] + cells[n][3])).tobytes() for n in group]
                    self.assertEqual(len(set(frames)), len(frames), "identical frames in %s" % group)

    def test_sword_cells_hold_one_piece(self):
        # the held-out sword is read at y 70 on every sheet, inside the long
        # sword's 20-pixel stroke rows: every stroke and held cell must show
        # one connected shape, never a stray bit of a neighbouring picture
        for level in (1, 3, 5):
            path = "orin/epee%d.png" % level
            img = self.images[path]
            for name, x, y, w, h in SHEETS[path]["cells"]:
                with self.subTest(path=path, cell=name):
                    self.assertEqual(len(pieces(img, x, y, w, h)), 1)

    def test_font_letters_fit_their_advance(self):
        # characters are 6 pixels apart in 8-pixel cells: the letter stays in
        # columns 0..6 and its light body in 1..5, so neighbours never cover it
        img = self.images["texte/font.png"]
        light = {px.PALETTE.rgb("white"), px.PALETTE.rgb("frost")}
        for ch, x, y in layouts.FONT_CHARS:
            with self.subTest(char=ch):
                body, any_px = set(), set()
                for j in range(16):
                    for i in range(8):
                        c = img.getpixel((x + i, y + j))
                        if c != px.KEY:
                            any_px.add(i)
                        if c in light:
                            body.add(i)
                self.assertTrue(body, "no light letter body")
                self.assertLessEqual(max(any_px), 6)
                self.assertTrue(min(body) >= 1 and max(body) <= 5)

    def test_hero_walk_bobs_and_swaps_legs(self):
        # walking rows alternate the legs and bob the head by one pixel
        img = self.images["orin/orin1.png"]

        def top(x, y):
            for j in range(24):
                if any(img.getpixel((x + i, y + j)) != px.KEY for i in range(16)):
                    return j
        for d in range(4):
            with self.subTest(direction=d):
                tops = [top(16 * d, 24 * r) for r in range(9)]
                self.assertEqual(len(set(tops)), 2, tops)
                legs = {img.crop((16 * d, 24 * r + 19, 16 * d + 16, 24 * r + 24)).tobytes() for r in range(1, 9)}
                self.assertGreaterEqual(len(legs), 3)

    def test_results_tile_repeats_every_96_pixels(self):
        # the results screen copies the tile at x = 0, 96, 192: its last
        # 32 columns must match its first ones
        img = self.images["logos/arbre.png"]
        self.assertEqual(img.crop((96, 0, 128, 48)).tobytes(), img.crop((0, 0, 32, 48)).tobytes())

    def test_results_background_is_a_scene_the_text_reads_over(self):
        import numpy as np
        tile = self.images["logos/arbre.png"]
        # the results screen as the game composes it, copies at x 0, 96, 192
        # and every 48 rows down
        screen = Image.new("RGB", (320, 240))
        for y in range(0, 289, 48):
            for x in (0, 96, 192):
                screen.paste(tile, (x, y))
        rgb = np.asarray(screen).astype(np.float64)
        lum = 0.299 * rgb[..., 0] + 0.587 * rgb[..., 1] + 0.114 * rgb[..., 2]
        # the white, ink-edged letters need a dark, quiet ground on every line
        for y in (10, 30, 50, 70, 90, 110, 130, 170, 190, 210):
            band = lum[y:y + 16, 10:310]
            self.assertLess(band.mean(), 95, "line at y %d sits on a bright ground" % y)
            self.assertLess(np.percentile(band, 95), 150, "bright patches behind the line at y %d" % y)
        # a picture, not a pattern: the 96 x 48 repeat holds no smaller one,
        # and it meets its own copies without a seam
        a = np.asarray(tile).astype(np.int64)[:, :96]
        for dx in range(0, 96, 4):
            for dy in range(0, 48, 4):
                if dx or dy:
                    same = np.mean(np.all(a == np.roll(np.roll(a, dy, 0), dx, 1), axis=2))
                    self.assertLess(same, 0.5, "repeats itself at a shift of (%d, %d)" % (dx, dy))
        self.assertGreaterEqual(len(set(tile.getdata())), 8)
        inner_rows = np.mean(np.abs(a[1:] - a[:-1]))
        inner_cols = np.mean(np.abs(a[:, 1:] - a[:, :-1]))
        self.assertLess(np.mean(np.abs(a[0] - a[-1])), 1.6 * inner_rows, "seam between stacked copies")
        self.assertLess(np.mean(np.abs(a[:, 0] - a[:, -1])), 1.6 * inner_cols, "seam between side-by-side copies")

    def test_story_layers_tile(self):
        # the story background copies 16x16 areas of fond2 at (16-k, k) and
        # 32x32 areas of fond1 at (c, c): both must repeat with that period
        f2 = self.images["logos/fond2.png"]
        f1 = self.images["logos/fond1.png"]
        for half in (0, 32):
            self.assertEqual(f2.crop((half, 0, half + 16, 16)).tobytes(),
                             f2.crop((half + 16, 16, half + 32, 32)).tobytes())
        for half in (0, 64):
            self.assertEqual(f1.crop((half, 0, half + 32, 32)).tobytes(),
                             f1.crop((half + 32, 32, half + 64, 64)).tobytes())


class IconTest(unittest.TestCase):
    def test_icon_is_a_windows_bitmap_on_black(self):
        path = os.path.join(IMAGES, layouts.ICON["path"])
        with open(path, "rb") as f:
            head = f.read(26)
        self.assertEqual(head[:2], b"BM")
        w, h = struct.unpack("<ii", head[18:26])
        self.assertEqual((w, abs(h)), layouts.ICON["size"])
        img = Image.open(path).convert("RGB")
        used = px.used_colours(img)
        self.assertIn((0, 0, 0), used)
        self.assertGreater(len(used), 3)
        self.assertEqual(used - ALLOWED, set())
        self.assertEqual(img.getpixel((0, 0)), (0, 0, 0))


if __name__ == "__main__":
    unittest.main()
