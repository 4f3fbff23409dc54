#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks of the two tile sheets and the tile catalogue the maps are made from."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SHEETS = [os.path.join(REPO, "data", "images", "motifs", "image%d.png" % k) for k in (1, 2)]
CATALOGUE = os.path.join(REPO, "content", "tiles", "catalogue.tsv")
PALETTE = os.path.join(REPO, "content", "palette.txt")
KEY = (0, 0, 255)


def read_palette():
    cols = set()
    with open(PALETTE, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if len(line) == 3:
                cols.add(tuple(int(line[2][i:i + 2], 16) for i in (0, 2, 4)))
    return cols


def read_catalogue():
    header, rows = None, []
    with open(CATALOGUE, encoding="utf-8") as f:
        first = f.readline()
        assert "SPDX-License-Identifier: CC-BY-SA-4.0" in first, "catalogue lacks its licence line"
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if header is None:
                header = cols
                continue
            rows.append(dict(zip(header, cols)))
    return header, rows


# Animated families: the id the map holds and the frames the game shows instead.
def families():
    fam = {1: (128, 129), 1181: (1182, 1183), 760: (763, 765), 762: (764, 766), 1193: (1194, 1195)}
    for t in list(range(425, 453)) + list(range(457, 467)) + [540, 543]:
        fam[t] = (t + 1, t + 2)
    for t in range(1305, 1318):
        fam[t] = (t + 13, t + 26)
    return fam


# Ids the game gives a meaning, with the role their picture must show.
FIXED_ROLES = [
    ((26, 385, 48), "plant"), ((29, 386, 49), "floor"),
    ((30, 31), "pot"), ((32, 35, 37, 38, 39), "stone"),
    ((33, 34, 36, 2435, 2437, 2439), "sign"), ((303, 304), "chest"),
    ((1181, 1455), "torch"), ((1759, 1760), "switch"), ((2276,), "switch"),
    ((393, 126, 1761, 987), "stake"), ((394, 127, 1762, 988), "floor"),
    ((830, 1892), "spike"), ((27, 980, 981), "ice"), ((28, 463, 466), "deep"),
    ((1172, 1476, 1613, 1738, 1870, 1989), "stairs_up"),
    ((1178, 1482, 1619, 1744, 1876, 1995, 932), "stairs_down"),
    ((610, 611, 602, 603, 705, 706, 711, 712, 918, 919, 925, 926), "door"),
    ((1170, 1171, 1303, 1304, 1445, 1446, 1591, 1592, 1708, 1709, 1868, 1869, 1987, 1988,
      2133, 2134, 2265, 2266), "door"),
    (tuple(range(1132, 1136)) + tuple(range(1265, 1269)) + tuple(range(1425, 1429)) +
     tuple(range(1571, 1575)) + tuple(range(1959, 1963)) + tuple(range(2093, 2097)) +
     tuple(range(2225, 2229)), "door"),
    ((1141, 1146, 1274, 1279, 1434, 1439, 1580, 1585, 1689, 1694, 1837, 1842, 2102, 2107,
      2234, 2239, 2350, 2355), "door"),
    ((1997, 1999, 2003, 2005), "hole"),
]
# Cracked walls, rocks and blocks: drawn, and solid until opened.
SOLID_IDS = [532, 533, 790, 791, 960, 961, 962, 1092, 1093, 1094, 1095, 1099, 1101, 1102, 1104,
             1457, 1459, 1460, 1462, 2388, 2390, 2391, 2393, 2416, 2327, 1347, 1348, 303, 304]


class TileSheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sheets = []
        for p in SHEETS:
            with Image.open(p) as im:
                cls.sheets.append(im.convert("RGB"))
        header, rows = read_catalogue()
        cls.header, cls.rows = header, rows
        cls.by_id = {int(r["id"]): r for r in rows}

    def tile(self, id_):
        s, i = divmod(id_, 1600)
        x, y = (i % 40) * 16, (i // 40) * 16
        return self.sheets[s].crop((x, y, x + 16, y + 16))

    def colours(self, id_):
        return {c for _, c in self.tile(id_).getcolors(256)}

    def test_sheets_are_640_square_in_the_palette(self):
        allowed = read_palette() | {KEY}
        self.assertNotIn(KEY, read_palette(), "the palette must not hold the key colour")
        for path, im in zip(SHEETS, self.sheets):
            self.assertEqual(im.size, (640, 640), path)
            used = {c for _, c in im.getcolors(1 << 16)}
            self.assertFalse(used - allowed, "%s uses colours outside the palette: %s" % (path, used - allowed))

    def test_catalogue_columns_names_and_passability(self):
        self.assertEqual(self.header[:4], ["id", "name", "role", "pass"])
        names = [r["name"] for r in self.rows]
        ids = [int(r["id"]) for r in self.rows]
        self.assertEqual(len(names), len(set(names)), "tile names repeat")
        self.assertEqual(len(ids), len(set(ids)), "tile ids repeat")
        for r in self.rows:
            self.assertRegex(r["name"], r"^[a-z0-9]+(_[a-z0-9]+)*$")
            self.assertTrue(re.match(r"^[a-z_0-9]+$", r["role"]), r["role"])
            cells = [int(v) for v in r["pass"].split(",")]
            self.assertEqual(len(cells), 4, r["name"])
            for v in cells:
                self.assertIn(v, range(-1, 14), r["name"])
            self.assertTrue(0 <= int(r["id"]) < 3200 and int(r["id"]) % 1600 != 999, r["name"])

    def test_every_catalogued_tile_is_drawn(self):
        empty = [id_ for id_ in self.by_id if self.colours(id_) == {KEY}]
        self.assertFalse(empty, "catalogued tiles left empty: %s" % empty[:20])
        # ground tiles cover every pixel: the scenery pass never clears the screen
        holes = [id_ for id_, r in self.by_id.items()
                 if r["role"] not in ("upper", "anim_frame") and KEY in self.colours(id_)]
        self.assertFalse(holes, "ground tiles with transparent pixels: %s" % holes[:20])

    def test_never_drawn_index_is_transparent(self):
        # 999 also serves as an upper tile that shows nothing
        for id_ in (999, 2599):
            self.assertEqual(self.colours(id_), {KEY})
            self.assertNotIn(id_, self.by_id)

    def test_animated_families_have_distinct_frames(self):
        for base, frames in sorted(families().items()):
            ids = (base,) + frames
            for id_ in ids:
                self.assertIn(id_, self.by_id, "frame %d of family %d is not catalogued" % (id_, base))
            pics = [self.tile(i).tobytes() for i in ids]
            self.assertEqual(len(set(pics)), 3, "family %d has equal frames" % base)

    def test_fixed_ids_show_their_role(self):
        for ids, role in FIXED_ROLES:
            for id_ in ids:
                self.assertIn(id_, self.by_id, "tile %d (%s) missing" % (id_, role))
                self.assertEqual(self.by_id[id_]["role"], role, "tile %d" % id_)
        for id_ in SOLID_IDS:
            cells = [int(v) for v in self.by_id[id_]["pass"].split(",")]
            self.assertTrue(all(v > 0 for v in cells), "tile %d should be solid" % id_)
        for id_, cells in ((1345, "0,0,0,0"), (1346, "0,0,0,0"), (1347, "2,2,2,2"), (1348, "2,2,2,2"),
                           (27, "13,13,13,13"), (28, "12,12,12,12"), (980, "2,13,13,13"), (981, "13,2,13,13")):
            self.assertEqual(self.by_id[id_]["pass"], cells, "tile %d" % id_)

    def test_build_is_deterministic(self):
        tool = os.path.join(REPO, "tools", "art", "tiles", "build.py")
        outs = []
        for _ in range(2):
            with tempfile.TemporaryDirectory(prefix="quelvane-tiles-") as d:
                subprocess.run(["/usr/bin/python3", tool, "--out", d, "--no-review"], check=True,
                               stdout=subprocess.DEVNULL)
                pics = []
                for k in (1, 2):
                    with open(os.path.join(d, "images", "motifs", "image%d.png" % k), "rb") as f:
                        pics.append(f.read())
                outs.append(pics)
        self.assertEqual(outs[0], outs[1])

    def test_catalogue_matches_the_definitions(self):
        # the maps are made from the catalogue: it must be what the sheets were drawn from
        tool = os.path.join(REPO, "tools", "art", "tiles", "build.py")
        with tempfile.TemporaryDirectory(prefix="quelvane-tiles-") as d:
            run = subprocess.run(["/usr/bin/python3", tool, "--out", d, "--no-review", "--check-catalogue"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:])
