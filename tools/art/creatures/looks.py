#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the enemies read: the families that may share a body, the grounds
each kind lives on, and the two measures the content check and the review
sheets use.

- Silhouette overlap of two kinds: their filled shapes at their true size,
  standing on the same spot (feet aligned at the bottom centre), moved
  against each other by up to two pixels for the best fit; the share of the
  union both cover (intersection over union). Views the two have in common
  are compared with each other (up with up...), a kind with one view with
  every view of the other; the overlap is the mean. Kinds of one family may
  share a body; kinds of different families must not.
- Standing out from a ground: the share of the figure's body (its pixels
  inside the outline, which on a dark ground is lost anyway) whose colour
  lies far (CIE Lab distance) from every colour that makes up the ground
  around the places the kind lives.
"""
import os
import re

import numpy as np

import layouts

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

# Tiers of one family, which may share a silhouette told apart by colour and
# gear. Every other kind is a family of its own.
FAMILIES = {
    "soldiers": (1, 5, 29, 37),
    "goblins": (8, 9, 41),
    "bats": (13, 18),
    "lizardmen": (15, 33, 38),
    "sorcerers": (16, 30),
    "boarmen": (34, 39),
    "statues": (36, 49),
    "knights": (44, 46, 47, 48),
}


def family(t):
    for name, kinds in FAMILIES.items():
        if t in kinds:
            return name
    return layouts.ENEMY_NAMES[t]


# Where each kind lives: overworld zones 1..11 (their built maps, round the
# enemies the zone tables src/world/zones/ZoneN.cpp place), dungeons 12..20 (the floor of the
# dungeon's theme) and the caves 22, 23 (the cave floor). The overworld
# zones must match the placements; the dungeons and caves follow the world
# plan until their maps exist.
HABITATS = {
    1: (1, 2), 2: (12,), 3: (1,), 4: (1, 12), 5: (2, 9), 6: (12,), 7: (1, 2, 12), 8: (2, 4, 9),
    9: (3, 9, 13), 10: (3, 15), 11: (4, 14), 12: (6, 16, 23), 13: (4, 14), 14: (5, 15), 15: (13,),
    16: (14,), 17: (14,), 18: (6, 16, 23), 19: (12,), 20: (13, 16, 20, 22), 21: (2, 3, 13),
    22: (5, 23), 23: (4, 7), 24: (13,), 25: (3, 4), 26: (3, 6, 7, 22), 27: (5, 15), 28: (14,),
    29: (5, 7), 30: (15, 16), 31: (15,), 32: (6,), 33: (6, 11), 34: (7,), 35: (16,),
    36: (17,), 37: (7, 17), 38: (9, 18), 39: (10, 11), 40: (17,), 41: (10, 18), 42: (7, 17),
    43: (18,), 44: (9, 20), 45: (19,), 46: (9, 20), 47: (10, 19, 20), 48: (11, 20),
    49: (19, 20), 50: (20,), 51: (16,), 52: (2, 8),
}

DUNGEON_THEMES = {12 + i: "d%d" % (i + 1) for i in range(9)}
CAVES = (22, 23)


def frame0_views(pictures, t):
    """The first frame of each view the kind shows: {view: index image}."""
    layout = layouts.ENEMIES[t][3]
    if layout == 0:
        return {v: pictures["f0 " + v] for v in ("up", "down", "left")}
    if layout == 2:
        return {"left": pictures["f0 left"]}
    return {"side": pictures["f0"]}


# ---- silhouettes ---------------------------------------------------------
def _feet_aligned(a, b, pad):
    h = max(a.shape[0], b.shape[0])
    w = max(a.shape[1], b.shape[1])

    def place(m):
        out = np.zeros((h + 2 * pad, w + 2 * pad), bool)
        y = pad + h - m.shape[0]
        x = pad + (w - m.shape[1]) // 2
        out[y:y + m.shape[0], x:x + m.shape[1]] = m
        return out
    return place(a), place(b)


def shape_overlap(a, b, reach=2):
    """Best intersection over union of two masks standing on one spot."""
    A, B = _feet_aligned(a, b, reach)
    best = 0.0
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            moved = np.roll(np.roll(B, dy, axis=0), dx, axis=1)
            union = (A | moved).sum()
            if union:
                best = max(best, (A & moved).sum() / union)
    return best


def silhouette_overlap(views_a, views_b):
    """Mean overlap of the views of two kinds (index images, -1 the key)."""
    common = [v for v in views_a if v in views_b]
    if common:
        pairs = [(views_a[v], views_b[v]) for v in common]
    else:
        pairs = [(x, y) for x in views_a.values() for y in views_b.values()]
    return float(np.mean([shape_overlap(x >= 0, y >= 0) for x, y in pairs]))


# ---- grounds -------------------------------------------------------------
def _lab(rgb):
    """CIE Lab (D65) of an array of sRGB triples in 0..255."""
    c = np.asarray(rgb, float) / 255.0
    c = np.where(c > 0.04045, ((c + 0.055) / 1.055) ** 2.4, c / 12.92)
    m = np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]])
    xyz = c @ m.T / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > 0.008856, np.cbrt(xyz), 7.787 * xyz + 16 / 116.0)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]), 200 * (f[..., 1] - f[..., 2])], -1)


def ground_colours(rgb_pixels, share=0.08):
    """The colours that make up a ground: each at least `share` of it."""
    px = np.asarray(rgb_pixels).reshape(-1, 3)
    cols, counts = np.unique(px, axis=0, return_counts=True)
    keep = counts >= share * counts.sum()
    return cols[keep]


def body(figure):
    """The figure's pixels inside its outline: drawn pixels whose four
    neighbours are all drawn."""
    m = figure >= 0
    inner = m.copy()
    inner[1:, :] &= m[:-1, :]
    inner[:-1, :] &= m[1:, :]
    inner[:, 1:] &= m[:, :-1]
    inner[:, :-1] &= m[:, 1:]
    inner[0, :] = inner[-1, :] = False
    inner[:, 0] = inner[:, -1] = False
    return inner


def standing_out(figure, palette, ground, far=18.0):
    """Share of the figure's body (inside its outline) whose colour lies far
    from every ground colour. figure: index image; palette: index -> RGB;
    ground: RGB colours."""
    drawn = figure[body(figure)]
    if not len(drawn) or not len(ground):
        return 0.0
    pal = np.asarray(palette, float)
    fig = _lab(pal[drawn])
    gr = _lab(np.asarray(ground, float))
    d = np.sqrt(((fig[:, None, :] - gr[None, :, :]) ** 2).sum(-1)).min(1)
    return float((d >= far).mean())


class Grounds:
    """The pictures of the grounds the kinds live on, read from the built
    tile sheets and the zone sources."""

    def __init__(self, data_dir=os.path.join(ROOT, "data")):
        import sys
        sys.path.insert(0, os.path.join(ROOT, "tools", "maps"))
        import mapslib
        from PIL import Image
        self.mapslib = mapslib
        self.cat = mapslib.Catalogue()
        self.sheets = []
        for k in (1, 2):
            p = os.path.join(data_dir, "images", "motifs", "image%d.png" % k)
            self.sheets.append(np.asarray(Image.open(p).convert("RGB")) if os.path.exists(p) else None)
        self.zones = {}
        self.spots = {}
        # The enemies of the overworld's zone tables (src/world/zones/ZoneN.cpp),
        # whose rows read enemy(type, x, y, ...).
        row = re.compile(r"\benemy\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)")
        zdir = os.path.join(ROOT, "src", "world", "zones")
        for name in sorted(os.listdir(zdir)):
            m = re.match(r"Zone(\d+)\.cpp$", name)
            # The overworld's: the dungeons and caves are seen on their floors.
            if not m or int(m.group(1)) > 11:
                continue
            with open(os.path.join(zdir, name), encoding="utf-8") as f:
                for t, x, y in row.findall(f.read()):
                    self.spots.setdefault((int(m.group(1)), int(t)), []).append((int(x), int(y)))

    def available(self):
        return all(s is not None for s in self.sheets)

    def tile(self, tid):
        s, i = divmod(tid, 1600)
        sheet = self.sheets[s]
        return sheet[16 * (i // 40):16 * (i // 40) + 16, 16 * (i % 40):16 * (i % 40) + 16]

    def zone(self, n):
        if n not in self.zones:
            self.zones[n] = self.mapslib.read_tmx(os.path.join(self.mapslib.MAPS_DIR, "zone%d.tmx" % n))
        return self.zones[n]

    def patch(self, n, x, y, tiles=5):
        """The ground layer round a world spot of overworld zone n, as RGB."""
        z = self.zone(n)
        tx0 = max(0, min(z.w - tiles, x // 16 - tiles // 2))
        ty0 = max(0, min(z.h - tiles, y // 16 - tiles // 2))
        out = np.zeros((16 * tiles, 16 * tiles, 3), np.uint8)
        for i in range(tiles):
            for j in range(tiles):
                out[16 * j:16 * j + 16, 16 * i:16 * i + 16] = self.tile(z.ground[tx0 + i][ty0 + j])
        return out

    def floor(self, names, tiles=5):
        ids = [self.cat.id(n) for n in names if self.cat.has(n)]
        out = np.zeros((16 * tiles, 16 * tiles, 3), np.uint8)
        for i in range(tiles):
            for j in range(tiles):
                out[16 * j:16 * j + 16, 16 * i:16 * i + 16] = self.tile(ids[(i * 3 + j * 2) % len(ids)])
        return out

    def of(self, t, place):
        """(label, RGB picture) of each ground kind t lives on in `place`."""
        if place in DUNGEON_THEMES:
            d = DUNGEON_THEMES[place]
            return [("zone %d floor" % place, self.floor([d + "_floor", d + "_floor_b"]))]
        if place in CAVES:
            return [("zone %d floor" % place, self.floor(["cave_floor", "cave_floor_b"]))]
        return [("zone %d (%d, %d)" % (place, x, y), self.patch(place, x, y))
                for x, y in self.spots.get((place, t), [])]
