#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the enemy, puff and character sheets the creature tool builds:
every sheet the game loads exists at the size its cells need, uses only the
palette and the key, has a drawing in every cell the game copies, and
shows frames that really differ; enemies of different families have
shapes of their own, and each stands out from the grounds it lives on."""
import itertools
import os
import sys
import tempfile
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art", "creatures"))

import build  # noqa: E402
import layouts  # noqa: E402
import kit  # noqa: E402
import looks  # noqa: E402

KEY = (0, 0, 255)
ALLOWED = set(kit.PAL) | {KEY}


def sheets_of(out):
    """(relative path, cells) of every sheet the game reads."""
    items = [("images/ennemi/ennemi%d.png" % t, layouts.enemy_cells(t)) for t in range(1, 53)]
    items.append(("images/ennemi/explo.png", layouts.EXPLO))
    items += [("images/personnage/personnage%d.png" % k, layouts.character_cells(k)) for k in range(1, 33)]
    return [(os.path.join(out, rel), rel, cells) for rel, cells in items]


class CreatureSheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        build.write(cls.out, None)
        cls.images = {}
        for path, rel, cells in sheets_of(cls.out):
            if os.path.exists(path):
                cls.images[rel] = Image.open(path).convert("RGB")

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_sheet_exists_at_the_size_of_its_cells(self):
        for path, rel, cells in sheets_of(self.out):
            with self.subTest(sheet=rel):
                self.assertIn(rel, self.images, "missing")
                self.assertEqual(self.images[rel].size, layouts.sheet_size(cells))

    def test_sizes_the_game_cuts_from(self):
        # (sheet, width, height) for sheets whose size follows from more than
        # frame size x frame count: weapons, sleeping pictures, second states
        cases = [
            ("ennemi/ennemi1.png", 64, 52),      # 4 directions x 2 frames of 16x26
            ("ennemi/ennemi5.png", 77, 52),      # spear pictures up to x 64 + 13
            ("ennemi/ennemi44.png", 103, 52),    # sword pictures up to x 95 + 7, y 14 + 15
            ("ennemi/ennemi46.png", 104, 54),
            ("ennemi/ennemi48.png", 105, 54),    # the halberd is one pixel longer
            ("ennemi/ennemi6.png", 176, 37),     # ten frames and the sleeping mound
            ("ennemi/ennemi13.png", 96, 15),     # two frames and the folded bat
            ("ennemi/ennemi15.png", 96, 93),     # three pictures for 21 frames
            ("ennemi/ennemi20.png", 32, 16),     # the switch's second state 16 px right
            ("ennemi/ennemi31.png", 256, 128),   # four 64 px pictures and their hurt row
            ("ennemi/ennemi28.png", 128, 192),   # two 64 px pictures, attack and hurt rows
            ("ennemi/ennemi43.png", 224, 280),   # 56 px pictures: four directions, 3 frames, 2 poses
            ("ennemi/ennemi51.png", 48, 28),     # two hands and the shadow under them
            ("ennemi/ennemi52.png", 32, 68),     # calm birds and angry birds 34 px lower
            ("ennemi/ennemi45.png", 264, 228),   # four pictures, attack and hurt rows
            ("ennemi/explo.png", 196, 28),       # seven 28 px puffs
            ("personnage/personnage16.png", 32, 96),
            ("personnage/personnage28.png", 25, 175),
            ("personnage/personnage1.png", 64, 50),
            ("personnage/personnage6.png", 30, 32),
        ]
        for rel, w, h in cases:
            with self.subTest(sheet=rel):
                self.assertEqual(self.images["images/" + rel].size, (w, h))

    def test_cells_never_overlap(self):
        # a weapon or a second state laid over a frame would corrupt both
        for path, rel, cells in sheets_of(self.out):
            for i, (na, xa, ya, wa, ha) in enumerate(cells):
                for nb, xb, yb, wb, hb in cells[i + 1:]:
                    with self.subTest(sheet=rel, cells=(na, nb)):
                        apart = xa + wa <= xb or xb + wb <= xa or ya + ha <= yb or yb + hb <= ya
                        self.assertTrue(apart)

    def test_only_palette_colours_and_the_key(self):
        for rel, img in self.images.items():
            with self.subTest(sheet=rel):
                used = {c for _, c in img.getcolors(1 << 16)}
                self.assertLessEqual(used, ALLOWED, "colours outside the palette")
                self.assertNotIn((0, 0, 0), used, "pure black on a coloured sprite")

    def test_every_cell_holds_a_drawing(self):
        for path, rel, cells in sheets_of(self.out):
            img = self.images[rel]
            for name, x, y, w, h in cells:
                with self.subTest(sheet=rel, cell=name):
                    region = img.crop((x, y, x + w, y + h))
                    drawn = sum(n for n, c in region.getcolors(1 << 16) if c != KEY)
                    # a figure, not a stray pixel: at least a sixth of the frame
                    # (the hand's shadow and the weapons are small cells)
                    least = 12 if (name == "shadow" or name.startswith("weapon")) else (w * h) // 6
                    if rel.endswith("explo.png") and name == "puff 6":
                        least = 8
                    self.assertGreaterEqual(drawn, least)

    def test_frames_really_differ(self):
        for path, rel, cells in sheets_of(self.out):
            img = self.images[rel]
            for group in layouts.frame_groups(cells):
                crops = [img.crop((x, y, x + w, y + h)).tobytes() for _, x, y, w, h in group]
                with self.subTest(sheet=rel, cells=[g[0] for g in group]):
                    self.assertEqual(len(set(crops)), len(crops), "two frames are the same picture")

    def test_views_of_one_frame_differ(self):
        # the four directions of a walker are four pictures, not one repeated
        for path, rel, cells in sheets_of(self.out):
            img = self.images[rel]
            byframe = {}
            for name, x, y, w, h in cells:
                parts = name.split()
                if len(parts) == 2 and parts[1] in layouts.DIRS and parts[0].startswith("f"):
                    byframe.setdefault(parts[0], []).append(img.crop((x, y, x + w, y + h)).tobytes())
            for f, crops in byframe.items():
                with self.subTest(sheet=rel, frame=f):
                    self.assertEqual(len(set(crops)), len(crops), "two directions are the same picture")

    def test_rebuild_is_byte_identical(self):
        with tempfile.TemporaryDirectory() as again:
            build.write(again, None)
            for path, rel, cells in sheets_of(self.out):
                with self.subTest(sheet=rel):
                    with open(path, "rb") as a, open(os.path.join(again, rel), "rb") as b:
                        self.assertTrue(a.read() == b.read(), "bytes differ between two builds")



class CreatureLooks(unittest.TestCase):
    """Told apart at a glance, and readable where they live."""

    @classmethod
    def setUpClass(cls):
        enemy = build.drawers()[0]
        cls.views = {t: looks.frame0_views(enemy[t](), t) for t in sorted(layouts.ENEMIES)}

    def test_the_overlap_measure_sees_one_shape_and_two(self):
        square = np.full((16, 16), 3)
        moved = kit.shift(np.pad(square, ((0, 0), (0, 2)), constant_values=-1), 1, 0)
        thin = np.full((16, 6), 3)
        self.assertEqual(1.0, looks.silhouette_overlap({"side": square}, {"side": moved}))
        self.assertLess(looks.silhouette_overlap({"side": square}, {"side": thin}), 0.5)

    def test_families_do_not_share_a_silhouette(self):
        # tiers of one family may share a body; kinds of different families
        # overlap by less than 0.85 standing on the same spot
        for a, b in itertools.combinations(sorted(self.views), 2):
            if looks.family(a) == looks.family(b):
                continue
            with self.subTest(kinds=(layouts.ENEMY_NAMES[a], layouts.ENEMY_NAMES[b])):
                self.assertLess(looks.silhouette_overlap(self.views[a], self.views[b]), 0.85)

    def test_the_standing_out_measure_tells_a_figure_on_its_own_colour(self):
        figure = np.full((12, 12), 10)
        figure[0, :] = figure[-1, :] = figure[:, 0] = figure[:, -1] = 14
        grass = [kit.PAL[10], kit.PAL[9]]
        sand = [kit.PAL[6], kit.PAL[7]]
        self.assertEqual(0.0, looks.standing_out(figure, kit.PAL, grass))
        self.assertEqual(1.0, looks.standing_out(figure, kit.PAL, sand))

    def test_the_habitats_match_the_placements_of_the_maps(self):
        grounds = looks.Grounds()
        for (zone, t), spots in sorted(grounds.spots.items()):
            with self.subTest(zone=zone, kind=t):
                self.assertIn(zone, looks.HABITATS.get(t, ()))
        for t, places in looks.HABITATS.items():
            for zone in places:
                if zone <= 11:
                    with self.subTest(zone=zone, kind=t):
                        self.assertIn((zone, t), grounds.spots)

    def test_every_kind_stands_out_from_the_grounds_it_lives_on(self):
        # most of each view's body (inside its outline) differs from every
        # colour of the ground round the places it lives
        grounds = looks.Grounds()
        self.assertTrue(grounds.available(), "no tile sheets: build the data first (tools/build-data.sh)")
        for t, views in self.views.items():
            for place in looks.HABITATS[t]:
                for label, ground in grounds.of(t, place):
                    colours = looks.ground_colours(ground)
                    for view, img in views.items():
                        with self.subTest(kind=layouts.ENEMY_NAMES[t], ground=label, view=view):
                            self.assertGreaterEqual(looks.standing_out(img, kit.PAL, colours), 0.7)


if __name__ == "__main__":
    unittest.main()
