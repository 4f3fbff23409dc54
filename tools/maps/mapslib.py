#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared pieces of the map tools: the tile catalogue, the Tiled sources
(TMX with CSV layers) and the game's map files."""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CATALOGUE = os.path.join(ROOT, "content", "tiles", "catalogue.tsv")
MAPS_DIR = os.path.join(ROOT, "content", "maps")
TILESET_DIR = os.path.join(MAPS_DIR, "tilesets")

# Global tile ids of the Tiled sources: tile id n of the sheets is gid n + 1;
# the passability-override values and the info values have tilesets of their own.
SHEET_FIRSTGID = (1, 1601)
PASS_FIRSTGID = 3201
INFO_FIRSTGID = 3301
INFO_COUNT = 256
# Order of the override tiles in pass.png: index -> passability value.
PASS_VALUES = [0, 13, 12, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]
QUARTERS = ("tl", "tr", "bl", "br")

OVERWORLD = list(range(1, 12))
# Where each overworld zone lies in the world, in screens of 20 x 15 tiles
# (the edge exits' offsets follow from these).
ORIGINS = {1: (0, 0), 2: (-5, 3), 3: (-7, 7), 4: (-6, 0), 5: (-13, 0), 6: (0, 5), 7: (-13, 7),
           8: (-8, 3), 9: (-13, 3), 10: (-13, 11), 11: (-5, 11)}
INTERIORS = [21] + list(range(28, 45))
DUNGEONS = list(range(12, 21))
CAVES = list(range(22, 28))
ZONES = OVERWORLD + DUNGEONS + INTERIORS + CAVES


class Catalogue:
    def __init__(self, path=CATALOGUE):
        self.name = {}
        self.role = {}
        self.passes = {}
        self.by_name = {}
        header = None
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                cols = line.split("\t")
                if header is None:
                    header = cols
                    continue
                try:
                    tid = int(cols[0])
                except ValueError:
                    continue
                self.name[tid] = cols[1]
                self.role[tid] = cols[2]
                self.passes[tid] = tuple(int(v) for v in cols[3].split(","))
                self.by_name[cols[1]] = tid

    def id(self, name):
        return self.by_name[name]

    def has(self, name):
        return name in self.by_name

    def pass_of(self, tid):
        return self.passes.get(tid, (0, 0, 0, 0))


class Zone:
    """One zone in memory: tile grids indexed [x][y] in tiles, and the
    passability override of each 8-pixel cell (None = catalogue default)."""

    def __init__(self, number, w, h):
        self.number = number
        self.w, self.h = w, h
        self.ground = [[0] * h for _ in range(w)]
        self.upper = [[0] * h for _ in range(w)]
        self.info = [[0] * h for _ in range(w)]
        self.override = [[None] * (2 * h) for _ in range(2 * w)]
        self.properties = {}

    def cells(self, cat, tx, ty):
        """The four passability values of a tile, overrides applied."""
        base = cat.pass_of(self.ground[tx][ty])
        out = []
        for q, (dx, dy) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
            o = self.override[2 * tx + dx][2 * ty + dy]
            out.append(base[q] if o is None else o)
        return out


def _csv(rows_w, rows_h, value):
    lines = []
    for y in range(rows_h):
        lines.append(",".join(str(value(x, y)) for x in range(rows_w)))
    return ",\n".join(lines)


def write_tmx(zone, path):
    """Writes a zone as a Tiled map; the same zone always gives the same bytes."""
    w, h = zone.w, zone.h
    layers = []

    def layer(lid, name, value):
        layers.append(
            ' <layer id="%d" name="%s" width="%d" height="%d">\n  <data encoding="csv">\n%s\n</data>\n </layer>\n'
            % (lid, name, w, h, _csv(w, h, value)))

    layer(1, "ground", lambda x, y: zone.ground[x][y] + 1)
    layer(2, "upper", lambda x, y: zone.upper[x][y] + 1 if zone.upper[x][y] > 0 else 0)
    layer(3, "info", lambda x, y: INFO_FIRSTGID + zone.info[x][y] if 0 < zone.info[x][y] < INFO_COUNT else 0)

    # The override layers: "pass" holds a value for all four cells of a tile,
    # "pass-tl" .. "pass-br" a value for one quarter (they win over "pass").
    def uniform(x, y):
        vals = [zone.override[2 * x + dx][2 * y + dy] for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1))]
        if vals[0] is not None and all(v == vals[0] for v in vals):
            return PASS_FIRSTGID + PASS_VALUES.index(vals[0])
        return 0

    layer(4, "pass", uniform)
    for i, (q, (dx, dy)) in enumerate(zip(QUARTERS, ((0, 0), (1, 0), (0, 1), (1, 1)))):
        def quarter(x, y, dx=dx, dy=dy):
            if uniform(x, y):
                return 0
            v = zone.override[2 * x + dx][2 * y + dy]
            return 0 if v is None else PASS_FIRSTGID + PASS_VALUES.index(v)
        layer(5 + i, "pass-" + q, quarter)

    props = "".join(' <property name="%s" value="%s"/>\n' % (k, v) for k, v in sorted(zone.properties.items()))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->\n'
            '<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" '
            'width="%d" height="%d" tilewidth="16" tileheight="16" infinite="0" nextlayerid="9" nextobjectid="1">\n'
            ' <properties>\n  <property name="zone" type="int" value="%d"/>\n%s </properties>\n'
            ' <tileset firstgid="%d" source="tilesets/motifs1.tsx"/>\n'
            ' <tileset firstgid="%d" source="tilesets/motifs2.tsx"/>\n'
            ' <tileset firstgid="%d" source="tilesets/pass.tsx"/>\n'
            ' <tileset firstgid="%d" source="tilesets/info.tsx"/>\n'
            % (w, h, zone.number, props.replace(" <property", "  <property"),
               SHEET_FIRSTGID[0], SHEET_FIRSTGID[1], PASS_FIRSTGID, INFO_FIRSTGID))
    text += "".join(layers) + "</map>\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


_LAYER_RE = re.compile(r'<layer\b([^>]*)>\s*<data encoding="csv">(.*?)</data>', re.S)
_ATTR_RE = re.compile(r'(\w+)="([^"]*)"')


def read_tmx(path):
    """Reads a Tiled map written by Tiled or by write_tmx (CSV layers, no
    compression) into a Zone. Unknown layers are ignored."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<map\b([^>]*)>", text)
    if not m:
        raise ValueError("%s: not a Tiled map" % path)
    attrs = dict(_ATTR_RE.findall(m.group(1)))
    w, h = int(attrs["width"]), int(attrs["height"])
    if attrs.get("tilewidth") != "16" or attrs.get("tileheight") != "16":
        raise ValueError("%s: tiles must be 16 x 16" % path)
    zm = re.search(r'<property name="zone"[^>]*value="(-?\d+)"', text)
    zone = Zone(int(zm.group(1)) if zm else 0, w, h)
    for pm in re.finditer(r'<property name="(\w+)" value="([^"]*)"', text):
        if pm.group(1) != "zone":
            zone.properties[pm.group(1)] = pm.group(2)
    layers = {}
    for lm in _LAYER_RE.finditer(text):
        la = dict(_ATTR_RE.findall(lm.group(1)))
        vals = [int(v) & 0x1FFFFFFF for v in lm.group(2).replace("\n", "").split(",") if v.strip()]
        if len(vals) != w * h:
            raise ValueError("%s: layer %s has %d values, expected %d" % (path, la.get("name"), len(vals), w * h))
        layers[la.get("name")] = vals
    if "ground" not in layers:
        raise ValueError("%s: no ground layer" % path)

    def at(name, x, y):
        lay = layers.get(name)
        return lay[y * w + x] if lay else 0

    for x in range(w):
        for y in range(h):
            g = at("ground", x, y)
            zone.ground[x][y] = g - 1 if 0 < g < PASS_FIRSTGID else 0
            u = at("upper", x, y)
            zone.upper[x][y] = u - 1 if 0 < u < PASS_FIRSTGID else 0
            i = at("info", x, y)
            zone.info[x][y] = i - INFO_FIRSTGID if INFO_FIRSTGID <= i < INFO_FIRSTGID + INFO_COUNT else 0
            p = at("pass", x, y)
            if PASS_FIRSTGID <= p < PASS_FIRSTGID + len(PASS_VALUES):
                v = PASS_VALUES[p - PASS_FIRSTGID]
                for dx in (0, 1):
                    for dy in (0, 1):
                        zone.override[2 * x + dx][2 * y + dy] = v
            for q, (dx, dy) in zip(QUARTERS, ((0, 0), (1, 0), (0, 1), (1, 1))):
                p = at("pass-" + q, x, y)
                if PASS_FIRSTGID <= p < PASS_FIRSTGID + len(PASS_VALUES):
                    zone.override[2 * x + dx][2 * y + dy] = PASS_VALUES[p - PASS_FIRSTGID]
    return zone


def map_text(zone, cat):
    """The game's map file: width and height in pixels, then per tile column,
    per tile row: tile id and its four cells, then the upper and info lists."""
    out = ["%d %d" % (zone.w * 16, zone.h * 16)]
    for x in range(zone.w):
        for y in range(zone.h):
            c = zone.cells(cat, x, y)
            out.append("%d %d %d %d %d" % (zone.ground[x][y], c[0], c[1], c[2], c[3]))
    ups = [(x, y, zone.upper[x][y]) for x in range(zone.w) for y in range(zone.h) if zone.upper[x][y] > 0]
    out.append(str(len(ups)))
    out.extend("%d %d %d" % t for t in ups)
    infos = [(x, y, zone.info[x][y]) for x in range(zone.w) for y in range(zone.h) if zone.info[x][y] != 0]
    out.append(str(len(infos)))
    out.extend("%d %d %d" % t for t in infos)
    return "\n".join(out) + "\n"
