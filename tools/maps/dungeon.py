#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the dungeons, caves and fountains (zones 12..20, 22..27) as Tiled
maps from their room plans in content/maps/dungeons/zone<N>.txt, and writes
the rows the zone content needs (doors with their anchors and templates,
chests, pots, torches, switches, blocks, stairs) into
content/maps/dungeon-rows.tsv. Every output is byte-identical on every run.

    /usr/bin/python3 tools/maps/dungeon.py [--zones 12,13,...]

A room plan is a list of lines (a # starts a comment):

    zone N                 the zone number
    theme NAME             tile theme: d1 .. d9, cave
    stairs_tiles NAME      take the stairs of that theme (the game's stairs rows name them)
    rooms W H              the map in screens of 20 x 15 tiles
    room C R [W H] NAME    a room whose top-left screen is (C, R), W x H screens
    door C R SIDE KIND [at T] [flag F] [by WHAT from C R]
                           a door in side n, s, e or w of screen (C, R); T is
                           the door's first tile along the wall (default the
                           middle); KIND is open, key, boss, shutter, crack;
                           a shutter opens by WHAT (torches, cleared, switch,
                           sword, bosskey) in the room of screen (C, R)
    in C R                 later coordinates are tiles inside screen (C, R)
    FEATURE X Y ...        a feature at tile (X, Y) of the current screen

Features: chest X Y CONTENT [flag F] (CONTENT map, compass, bosskey, key, or
a text id); pot X Y [info V]; stone X Y; pillar X Y (two tiles tall);
statue X Y; tallstatue X Y; torch X Y lit|unlit; block X Y a|b; cswitch X Y;
switch X Y [info V]; stake X Y; keyblock X Y; stairs X Y up|down; post X Y
(a statue the hookshot catches); pit|water|lava|ice|sand|moss|pool X Y W H;
carpet X Y H; wall X Y W H (an inner wall block with its face); tile X Y NAME;
sign X Y TEXT; spot X Y WHAT (a place the zone content fills, for the rows);
keydrop X Y WHAT (enemies of this room drop a small key).

Architecture and furnishing: rug|basin X Y W H (a rug; the place's still
water); pave X Y W H (slabs of the walls' stone); dais X Y W H [steps DX N] (a platform whose last row is its face,
climbed by N steps from column X + DX); bridge X Y W H (over the pit, water
or lava laid there, along its longer side); brazier X Y; rail X Y W (a
balustrade); pillars X Y W H DX DY (a grid of pillars); face X NAME (the
north face of the screen at column X: pier, niche, banner, vines, ...);
tall X Y NAME (NAME_top over NAME_bottom: statue_tall, sarcophagus, ...);
wide X Y NAME (NAME_l beside NAME_r); fill X Y W H NAME.

The map screen's data: floor F C0 C1 R0 R1 (rooms whose top-left screen lies
in these columns and rows are on floor F, the first rule that holds wins,
else floor 0); plan F A B U V (where the plan of floor F is drawn); dot X Y F
WHAT and bossmark X Y F (the compass marks, in screen pixels).
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mapslib import ROOT, Catalogue, MAPS_DIR, Zone, write_tmx  # noqa: E402
import zonecontent  # noqa: E402

PLACED = ("enemy", "upperenemy", "pickup", "npc", "crate", "toggle")
PLANS = os.path.join(MAPS_DIR, "dungeons")
ZONE_SOURCES = os.path.join(ROOT, "src", "world", "zones")
ROWS = os.path.join(MAPS_DIR, "dungeon-rows.tsv")
TEMPLATES = os.path.join(MAPS_DIR, "door-templates.tsv")
ZONES = list(range(12, 21)) + list(range(22, 28))

CONTENTS = {"map": 67, "compass": 68, "bosskey": 69, "key": 70, "gloves": 71, "hookshot": 80,
            "lantern": 81, "flippers": 82, "hammer": 83, "firerod": 84, "icerod": 85, "book": 98}

# The event flag (of the dungeon's group) that records each boss door opened.
BOSS_FLAGS = {12: 6, 13: 5, 14: 11, 15: 6, 16: 2, 17: 6, 18: 5, 19: 4, 20: 6}

# The door kinds of openDoor: 0 a door in a horizontal wall, 1 in a vertical
# wall, 3 a cracked vertical wall, 4 a cracked horizontal wall.
TEMPLATE_OF = {("n", "open"): 0, ("n", "key"): 0, ("n", "boss"): 0, ("n", "shutter"): 0, ("n", "crack"): 4,
               ("e", "open"): 1, ("e", "key"): 1, ("e", "shutter"): 1, ("e", "crack"): 3}


def ihash(*a):
    h = 2166136261
    for v in a:
        for ch in str(v):
            h = ((h ^ ord(ch)) * 16777619) & 0xFFFFFFFF
        h = ((h ^ 0x2C) * 16777619) & 0xFFFFFFFF
    return h


class Plan:
    def __init__(self, path):
        self.path = path
        self.zone = 0
        self.theme = None
        self.rooms = []      # (c, r, w, h, name)
        self.doors = []      # dicts
        self.features = []   # (kind, x, y, args, line)
        self.origin = (0, 0)
        self.stairs_theme = None
        self.floor_rules = []  # (floor, c0, c1, r0, r1): the first that holds a room's top-left screen
        self.plans = {}        # floor -> (a, b, u, v): where the map screen draws the floor's plan
        self.marks = []        # (kind, x, y, what, floor): compass dots and boss marks of the map screen
        self.placed = []       # (table, kind, x, y, args, guards, line): what the zone content places
        self.code = []         # (table, text): rows of the zone content written as they are
        self.templates_of = 0  # the zone whose door templates this one shares
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                line = raw.split("#", 1)[0].strip()
                if not line:
                    continue
                self.line(line, n)

    def place(self, k, a, line, n):
        """enemy|upperenemy TYPE POS, pickup KIND POS INDEX PERSISTENT, npc KIND
        POS TEXT, crate TYPE POS, toggle; each may end with `when GUARD [GUARD]`.
        POS is a tile X Y of the current screen or @PX,PY in world pixels."""
        guards = []
        if "when" in line.split():
            head, tail = line.split(" when ", 1)
            guards = re.findall(r"[A-Za-z]+\([^()]*\)", tail)
            if not guards:
                self.fail(n, "cannot read the guards %r" % tail)
            a = head.split()[1:]
        args = []
        if k == "toggle":
            x = y = 0
        else:
            args.append(int(a[0]))
            if a[1].startswith("@"):
                x, y = (int(v) for v in a[1][1:].split(","))
                rest = a[2:]
            else:
                ox, oy = self.origin
                x, y = 16 * (20 * ox + int(a[1])), 16 * (15 * oy + int(a[2]))
                rest = a[3:]
            args.extend(int(v) for v in rest)
        self.placed.append((k, x, y, args, guards, n))

    def fail(self, n, msg):
        raise SystemExit("%s:%d: %s" % (self.path, n, msg))

    def line(self, line, n):
        w = line.split()
        k, a = w[0], w[1:]
        try:
            if k == "zone":
                self.zone = int(a[0])
            elif k == "theme":
                self.theme = a[0]
            elif k == "stairs_tiles":
                self.stairs_theme = a[0]
            elif k == "rooms":
                self.size = (int(a[0]), int(a[1]))
            elif k == "room":
                c, r = int(a[0]), int(a[1])
                if len(a) >= 4 and a[2].isdigit() and a[3].isdigit():
                    rw, rh, rest = int(a[2]), int(a[3]), a[4:]
                else:
                    rw, rh, rest = 1, 1, a[2:]
                drawn = None
                if "tiles" in rest:
                    i = rest.index("tiles")
                    drawn = tuple(int(v) for v in rest[i + 1:i + 5])
                    rest = rest[:i] + rest[i + 5:]
                self.rooms.append((c, r, rw, rh, " ".join(rest).strip('"'), drawn))
            elif k == "door":
                d = {"c": int(a[0]), "r": int(a[1]), "side": a[2], "kind": a[3], "at": None, "flag": None,
                     "by": None, "from": None, "line": n}
                i = 4
                while i < len(a):
                    if a[i] == "from":
                        d["from"] = (int(a[i + 1]), int(a[i + 2]))
                        i += 3
                    elif a[i] == "left":
                        d["left"] = int(a[i + 1])
                        i += 2
                    elif a[i] in ("at", "flag", "by"):
                        d[a[i]] = a[i + 1] if a[i] == "by" else int(a[i + 1])
                        i += 2
                    else:
                        self.fail(n, "unknown door word %s" % a[i])
                self.doors.append(d)
            elif k == "floor":
                self.floor_rules.append(tuple(int(v) for v in a[:5]))
            elif k == "plan":
                self.plans[int(a[0])] = tuple(int(v) for v in a[1:5])
            elif k in ("dot", "bossmark"):
                self.marks.append((k, int(a[0]), int(a[1]), " ".join(a[3:]) or "-", int(a[2])))
            elif k == "in":
                self.origin = (int(a[0]), int(a[1]))
            elif k == "templates_of":
                self.templates_of = int(a[0])
            elif k == "code":
                self.code.append((a[0], line.split(None, 2)[2]))
            elif k in PLACED:
                self.place(k, a, line, n)
            elif k == "face":
                # face X NAME: the north face of the current screen dressed at column X
                ox, oy = self.origin
                self.features.append((k, 20 * ox + int(a[0]), 15 * oy + 1, a[1:], n))
            else:
                ox, oy = self.origin
                self.features.append((k, 20 * ox + int(a[0]), 15 * oy + int(a[1]), a[2:], n))
        except (IndexError, ValueError) as e:
            self.fail(n, "cannot read %r (%s)" % (line, e))


class Builder:
    def __init__(self, plan, cat):
        self.p = plan
        self.cat = cat
        self.th = plan.theme
        W, H = plan.size
        self.W, self.H = W, H
        self.z = Zone(plan.zone, 20 * W, 15 * H)
        self.rows = []
        self.line = None  # the plan's line being laid, while features go down
        self.soft = False
        self.leaving = {}  # doors of cleared rooms that open with enemies left: anchor -> how many
        self.room_of = {}
        for (c, r, rw, rh, name, drawn) in plan.rooms:
            for i in range(rw):
                for j in range(rh):
                    if (c + i, r + j) in self.room_of:
                        raise SystemExit("%s: screen (%d, %d) in two rooms" % (plan.path, c + i, r + j))
                    self.room_of[(c + i, r + j)] = (c, r, rw, rh, name, drawn)

    def floor_of(self, c, r):
        for (f, c0, c1, r0, r1) in self.p.floor_rules:
            if c0 <= c <= c1 and r0 <= r <= r1:
                return f
        return 0

    def room_name_at(self, x, y):
        c, r = x // 320, y // 240
        rm = self.room_of.get((c, r))
        if rm and rm[5]:
            for other in self.p.rooms:
                if other[5] and 16 * other[5][0] <= x < 16 * (other[5][0] + other[5][2]) and \
                        16 * other[5][1] <= y < 16 * (other[5][1] + other[5][3]):
                    return other[4]
        return rm[4] if rm else None

    def finish_content(self):
        """The placements as rows of the zone content: (table, text, comment)."""
        self.content = []
        self.code = list(self.p.code)
        for (k, x, y, args, guards, n) in self.p.placed:
            g = "".join(", " + v for v in guards)
            where = self.room_name_at(x, y) if k != "toggle" else "-"
            if where is None:
                raise SystemExit("%s:%d: %s at (%d, %d) stands in no room" % (self.p.path, n, k, x, y))
            if k in ("enemy", "upperenemy"):
                fn = "enemy" if k == "enemy" else "upperEnemy"
                text = "%s(%d, %d, %d%s)" % (fn, args[0], x, y, g)
                table = "placements"
            elif k == "pickup":
                idx = args[1] if len(args) > 1 else 0
                per = args[2] if len(args) > 2 else 0
                text = "pickup(%d, %d, %d, %d, %d%s)" % (args[0], x, y, idx, per, g)
                table = "placements"
            elif k == "npc":
                text = "npc(%d, %d, %d, %d%s)" % (args[0], x, y, args[1], g)
                table = "people"
            elif k == "crate":
                text = "crate(%d, %d, %d%s)" % (args[0], x, y, g)
                table = "placements"
            else:
                text = "blockToggle(%s)" % ", ".join(guards)
                table = "placements"
                where = None
            self.content.append((table, text, where))

    def layout_rows(self):
        """The rooms with their floors, the plan placements and the map screen's marks."""
        out = []
        for (c, r, rw, rh, name, drawn) in self.p.rooms:
            if drawn:
                x0, y0, w, h = drawn
            else:
                x0, y0, w, h = 20 * c, 15 * r, 20 * rw, 15 * rh
            out.append(("room", 16 * x0, 16 * y0, self.floor_of(c, r), name,
                        "%d,%d" % (16 * (x0 + w), 16 * (y0 + h)), "-", "%d,%d|%d,%d" % (c, r, rw, rh)))
        for f in sorted(self.p.plans):
            a, b, u, v = self.p.plans[f]
            out.append(("plan", 0, 0, f, "-", "%d,%d" % (a, b), "-", "%d,%d" % (u, v)))
        for (k, x, y, what, f) in self.p.marks:
            out.append((k, x, y, f, what, "-", "-", "-"))
        return out

    # -- tiles -----------------------------------------------------------
    def id(self, name):
        for full in (self.th + "_" + name, name):
            if self.cat.has(full):
                return self.cat.id(full)
        raise SystemExit("%s: no tile %s for theme %s" % (self.p.path, name, self.th))

    def has(self, name):
        return self.cat.has(self.th + "_" + name) or self.cat.has(name)

    KEEP = ("door", "stairs_up", "stairs_down")

    def put(self, x, y, name_or_id, upper=None):
        if not (0 <= x < self.z.w and 0 <= y < self.z.h):
            raise SystemExit("%s: tile (%d, %d) outside the map" % (self.p.path, x, y))
        if self.line is not None:
            old = self.z.ground[x][y]
            if self.cat.role.get(old) in self.KEEP or old == 303:
                if self.soft:
                    return  # a rug or a paving goes round what stands on it
                raise SystemExit("%s:%d: tile (%d, %d) would cover the %s there" %
                                 (self.p.path, self.line, x, y, self.cat.name.get(old, "chest")))
        self.z.ground[x][y] = name_or_id if isinstance(name_or_id, int) else self.id(name_or_id)
        if upper is not None:
            self.z.upper[x][y] = upper if isinstance(upper, int) else self.id(upper)

    def cell(self, cx, cy, v):
        self.z.override[cx][cy] = v

    # -- rooms -------------------------------------------------------------
    def build(self):
        z = self.z
        for x in range(z.w):
            for y in range(z.h):
                self.put(x, y, "wall_top_b" if ihash(self.p.zone, x, y) % 5 == 0 else "wall_top")
        for (c, r, rw, rh, name, drawn) in self.p.rooms:
            if drawn:
                self.room_tiles(*drawn)
            else:
                self.room_tiles(20 * c, 15 * r, 20 * rw, 15 * rh)
        for d in self.p.doors:
            self.door(d)
        for f in self.p.features:
            self.line = f[4]
            self.soft = f[0] in ("pave", "rug", "moss", "sand")
            self.feature(*f)
        self.line = None
        self.check_doorways()
        self.furnish()
        self.dress()
        return z

    def walkable(self, x, y):
        """Every cell of tile (x, y) is floor, ice or water the hero may swim."""
        t = self.z.ground[x][y]
        if 30 <= t <= 39 or t in (1761, 1345, 1346, 1347, 1348, 2416, 2327, 2367):
            return True  # what the hero lifts, pounds, strikes down or opens with a key
        cells = [self.z.override[2 * x + (q & 1)][2 * y + (q >> 1)] for q in range(4)]
        return all((c if c is not None else d) in (0, 12, 13) for c, d in zip(cells, self.cat.pass_of(t)))

    def check_doorways(self):
        """The two tiles before every door, on both sides, are left open."""
        for r in self.rows:
            if r[0] != "door":
                continue
            tx, ty, kind = r[1], r[2], r[3]
            if kind in (0, 4):
                spots = [(tx + i, ty + j) for i in (0, 1) for j in (2, 3, -3, -4)]
            elif kind == 1:
                spots = [(tx + i, ty) for i in (-3, -4, 2, 3)]
            else:
                spots = [(tx + i, ty + j) for i in (-3, -4, 2, 3) for j in (-1, 0)]
            for (x, y) in spots:
                if not self.walkable(x, y):
                    raise SystemExit("%s: the way to the %s door at tile (%d, %d) is shut at tile (%d, %d): %s" %
                                     (self.p.path, r[4], tx, ty, x, y, self.cat.name.get(self.z.ground[x][y])))

    # Pieces of architecture for the screens that the plan leaves bare: in
    # screen tiles, kept off the middle cross (where the doors lead in) and
    # off everything the plan put down.
    MOTIFS = [
        [("wall", 3, 3, 3, 2), ("wall", 14, 3, 3, 2), ("wall", 3, 10, 3, 2), ("wall", 14, 10, 3, 2)],
        [("pillar", 4, 3), ("pillar", 15, 3), ("pillar", 4, 10), ("pillar", 15, 10),
         ("pillar", 2, 3), ("pillar", 17, 3)],
        [("tallstatue", 3, 2), ("tallstatue", 16, 2), ("statue", 3, 11), ("statue", 16, 11),
         ("pillar", 5, 3), ("pillar", 14, 3)],
        [("wall", 2, 2, 4, 2), ("wall", 14, 2, 4, 2), ("pillar", 4, 10), ("pillar", 15, 10)],
        [("pillar", 3, 3), ("pillar", 6, 3), ("pillar", 13, 3), ("pillar", 16, 3),
         ("pillar", 3, 10), ("pillar", 6, 10), ("pillar", 13, 10), ("pillar", 16, 10)],
        # the theme's own ground in the four corners
        [("surface", 3, 2, 3, 3), ("surface", 14, 2, 3, 3), ("surface", 3, 10, 3, 3), ("surface", 14, 10, 3, 3)],
        # the theme's litter strewn about, a statue at the back
        [("decor", 3, 3), ("decor", 5, 11), ("decor", 15, 4), ("decor", 16, 11), ("decor", 4, 7),
         ("statue", 15, 8)],
        # corners walled off into bays
        [("wall", 2, 2, 2, 3), ("wall", 16, 2, 2, 3), ("wall", 2, 10, 2, 3), ("wall", 16, 10, 2, 3),
         ("pillar", 5, 3), ("pillar", 14, 3)],
    ]
    SURFACES = {"d1": "moss", "d2": "water", "d3": "pit", "d4": "sand", "d5": "pit", "d6": "lava", "d7": "ice",
                "d8": "pit"}
    DECOR = {"d1": "d1_moss_c", "d3": "d3_rubble", "d4": "d4_sand_c", "d5": "d5_skull_pile", "d6": "d6_lava_c",
             "d7": "d7_ice_pillar", "d8": "d8_floor_gold", "d9": "d9_statue", "d2": "d2_statue"}

    def furnish(self):
        if self.th == "cave":
            return
        plain = self.floorish()
        for (c, r, rw, rh, name, drawn) in self.p.rooms:
            if drawn:
                continue
            for i in range(rw):
                for j in range(rh):
                    x0, y0 = 20 * (c + i), 15 * (r + j)
                    # interior tiles of this screen that the plan filled
                    filled = [(x, y) for x in range(x0 + 2, x0 + 18) for y in range(y0 + 2, y0 + 13)
                              if self.z.ground[x][y] not in plain]
                    if len(filled) > 10:
                        continue
                    motif = self.MOTIFS[ihash(self.p.zone, c + i, r + j, "motif") % len(self.MOTIFS)]
                    for piece in motif:
                        self.piece(x0, y0, piece, plain)

    def piece(self, x0, y0, piece, plain):
        kind, px, py = piece[0], x0 + piece[1], y0 + piece[2]
        if kind in ("wall", "surface"):
            w, h = piece[3], piece[4]
        elif kind in ("pillar", "tallstatue"):
            w, h = 1, 2
        else:
            w, h = 1, 1
        # keep clear of the middle cross and a tile round everything else
        lx, ly = px - x0, py - y0
        if lx + w > 7 and lx < 13 or ly + h > 5 and ly < 10:
            return
        for x in range(px - 1, px + w + 1):
            for y in range(py - 1, py + h + 1):
                if x0 + 2 <= x < x0 + 18 and y0 + 2 <= y < y0 + 13 and self.z.ground[x][y] not in plain:
                    return
                if self.z.info[x][y] or self.z.upper[x][y]:
                    return
                # nor where a fall from the floor above lands (1600 pixels to the right)
                if self.p.zone in (15, 18) and x + 100 < self.z.w and -1 in self.cat.pass_of(self.z.ground[x + 100][y]):
                    return
        if kind == "surface":
            if self.th in self.SURFACES:  # the castle's halls keep their floors whole
                self.area(self.SURFACES[self.th], px, py, w, h)
        elif kind == "decor":
            self.put(px, py, self.DECOR.get(self.th, "statue"))
        elif kind == "wall":
            for x in range(px, px + w):
                for y in range(py, py + h):
                    self.put(x, y, "wall_n_face" if y == py + h - 1 else "wall_top")
        elif kind == "pillar":
            self.put(px, py, "pillar_top")
            self.put(px, py + 1, "pillar_face")
        elif kind == "tallstatue":
            self.put(px, py, "statue_tall_top")
            self.put(px, py + 1, "statue_tall_bottom")
        else:
            self.put(px, py, "statue")

    # The theme's own faces on some of the north wall, and a flame on the face
    # at each quarter of a screen where nothing else stands.
    FACES = {"d1": "d1_wall_n_roots", "d4": "d4_wall_n_glyphs", "d8": "d8_wall_n_gold"}

    def dress(self):
        faces = {self.cat.id(n) for n in (self.th + "_wall_n_face", self.th + "_wall_n_face_b") if self.cat.has(n)}
        special = self.FACES.get(self.th)
        flame = self.cat.id("wall_flame") if self.th != "cave" else None
        pier = self.cat.id(self.th + "_wall_n_pier") if self.has("wall_n_pier") else None
        for (c, r, rw, rh, name, drawn) in self.p.rooms:
            x0, y0, w, h = drawn if drawn else (20 * c, 15 * r, 20 * rw, 15 * rh)
            y = y0 + 1
            for x in range(x0 + 2, x0 + w - 2):
                if self.z.ground[x][y] not in faces or self.z.upper[x][y]:
                    continue
                if flame is not None and (x - x0) % 20 in (4, 15) and self.z.ground[x][y + 1] in self.floorish():
                    self.z.upper[x][y] = flame
                elif pier is not None and (x - x0) % 20 in (7, 12) and self.z.ground[x][y + 1] in self.floorish():
                    self.z.ground[x][y] = pier
                    if self.z.ground[x][y - 1] == self.cat.id(self.th + "_wall_n_upper"):
                        self.z.ground[x][y - 1] = self.cat.id(self.th + "_wall_n_pier_top")
                elif special and ihash(self.p.zone, x, y, "face") % 6 == 0:
                    self.z.ground[x][y] = self.cat.id(special)

    def floorish(self):
        if not hasattr(self, "_floorish"):
            self._floorish = {self.cat.id(self.th + "_" + n) for n in ("floor", "floor_b", "floor_shadow_n",
                                                                        "floor_shadow_nw", "floor_shadow_w")
                              if self.cat.has(self.th + "_" + n)}
        return self._floorish

    def room_tiles(self, x0, y0, w, h):
        x1, y1 = x0 + w - 1, y0 + h - 1
        alt_face = self.has("wall_n_face_b")
        for x in range(x0 + 2, x1 - 1):
            self.put(x, y0 + 1, "wall_n_face_b" if alt_face and ihash(x, "f") % 4 == 0 else "wall_n_face")
            self.put(x, y1 - 1, "wall_s_lip")
        for y in range(y0 + 2, y1 - 1):
            self.put(x0 + 1, y, "wall_w_inner")
            self.put(x1 - 1, y, "wall_e_inner")
        if self.has("wall_n_upper"):
            for x in range(x0 + 2, x1 - 1):
                self.put(x, y0, "wall_n_upper")
            self.put(x0 + 1, y0, "corner_nw_upper")
            self.put(x1 - 1, y0, "corner_ne_upper")
        if self.has("corner_nw"):
            self.put(x0 + 1, y0 + 1, "corner_nw")
            self.put(x1 - 1, y0 + 1, "corner_ne")
            self.put(x0 + 1, y1 - 1, "corner_sw")
            self.put(x1 - 1, y1 - 1, "corner_se")
        for x in range(x0 + 2, x1 - 1):
            for y in range(y0 + 2, y1 - 1):
                if x == x0 + 2 and y == y0 + 2:
                    t = "floor_shadow_nw"
                elif y == y0 + 2:
                    t = "floor_shadow_n"
                elif x == x0 + 2:
                    t = "floor_shadow_w"
                else:
                    t = "floor_b" if ihash(self.p.zone, x, y, "fl") % 7 == 0 else "floor"
                self.put(x, y, t)

    # -- doors -------------------------------------------------------------
    def door(self, d):
        side, kind = d["side"], d["kind"]
        c, r = d["c"], d["r"]
        # Every door is written from the screen below or to the right of the wall.
        if side == "s":
            side, r = "n", r + 1
        elif side == "w":
            side, c = "e", c - 1
        if side == "e":
            a, b = (c, r), (c + 1, r)
        else:
            a, b = (c, r - 1), (c, r)
        for s in (a, b):
            if s not in self.room_of:
                raise SystemExit("%s:%d: door into a screen without a room %s" % (self.p.path, d["line"], s))
        if self.room_of[a] is self.room_of[b]:
            raise SystemExit("%s:%d: door inside one room" % (self.p.path, d["line"]))
        tmpl = TEMPLATE_OF.get((side, kind))
        if tmpl is None:
            raise SystemExit("%s:%d: no %s door in a %s wall" % (self.p.path, d["line"], kind, side))
        if side == "n":
            tx = 20 * c + (d["at"] if d["at"] is not None else 9)
            ty = 15 * r
            self.door_h(tx, ty, kind)
        else:
            tx = 20 * (c + 1)
            ty = 15 * r + (d["at"] if d["at"] is not None else 7)
            self.door_v(tx, ty, kind)
        if kind == "boss":
            d["flag"] = BOSS_FLAGS[self.p.zone]
        by = d["by"] or {"key": "key", "boss": "bosskey", "crack": "bombs", "open": "-"}.get(kind, "-")
        if kind == "shutter" and not (d["by"] and d["from"]):
            raise SystemExit("%s:%d: a shutter needs 'by' (torches, cleared, switch, ...) and 'from' the screen "
                             "where it opens" % (self.p.path, d["line"]))
        if d["from"] and self.room_of.get(d["from"]) not in (self.room_of[a], self.room_of[b]):
            raise SystemExit("%s:%d: 'from' is not a room beside the door" % (self.p.path, d["line"]))
        where = "%d,%d" % d["from"] if d["from"] else "-"
        if d.get("left"):
            self.leaving[(tx, ty)] = d["left"]
        self.rows.append(("door", tx, ty, tmpl, kind, by, "-" if d["flag"] is None else str(d["flag"]),
                          "%d,%d|%d,%d|%s" % (a[0], a[1], b[0], b[1], where)))

    def door_h(self, tx, ty, kind):
        if kind == "open":
            self.put(tx, ty - 2, "open_s_l")
            self.put(tx + 1, ty - 2, "open_s_r")
            self.put(tx, ty - 1, "open_wall2_l", "open_wall2_up_l")
            self.put(tx + 1, ty - 1, "open_wall2_r", "open_wall2_up_r")
            self.put(tx, ty, "open_wall_l", "open_wall_up_l")
            self.put(tx + 1, ty, "open_wall_r", "open_wall_up_r")
            self.put(tx, ty + 1, "open_n_l")
            self.put(tx + 1, ty + 1, "open_n_r")
            return
        word = {"key": "key", "boss": "boss", "shutter": "shutter", "crack": "crack"}[kind]
        self.put(tx, ty - 2, word + "_s_l")
        self.put(tx + 1, ty - 2, word + "_s_r")
        self.put(tx, ty + 1, word + "_n_l")
        self.put(tx + 1, ty + 1, word + "_n_r")
        if kind != "crack":
            self.z.upper[tx][ty] = self.id(word + "_n_top_l")
            self.z.upper[tx + 1][ty] = self.id(word + "_n_top_r")
        # The closed leaf is recessed: the hero stands against it from both
        # sides (half a tile into the lip above and the face below).
        for cx in (2 * tx + 1, 2 * tx + 2):
            self.cell(cx, 2 * ty - 4, 0)
            self.cell(cx, 2 * ty + 3, 0)

    def door_v(self, tx, ty, kind):
        if kind == "open":
            self.put(tx - 2, ty, "open_e")
            for x in (tx - 1, tx, tx + 1):
                self.put(x, ty, "passage_h")
        elif kind == "crack":
            for k, yy in ((0, ty - 1), (1, ty)):
                row = "ab"[k]
                self.put(tx - 2, yy, "crack_v_%s1" % row)
                self.put(tx - 1, yy, "crack_v_%s2" % row)
                self.put(tx, yy, "crack_v_%s2" % row)
                self.put(tx + 1, yy, "crack_v_%s3" % row)
            for yy in (2 * ty - 1, 2 * ty):
                self.cell(2 * tx - 4, yy, 0)
                self.cell(2 * tx + 3, yy, 0)
            return
        else:
            word = {"key": "key", "shutter": "shutter"}[kind]
            self.put(tx - 2, ty, word + "_e")
            self.put(tx + 1, ty, word + "_w")
            for yy in (2 * ty, 2 * ty + 1):
                self.cell(2 * tx - 4, yy, 0)
                self.cell(2 * tx + 3, yy, 0)
        if self.has("side_frame_e_top"):
            self.put(tx - 2, ty - 1, "side_frame_e_top")
            self.put(tx - 2, ty + 1, "side_frame_e_bottom")
            self.put(tx + 1, ty - 1, "side_frame_w_top")
            self.put(tx + 1, ty + 1, "side_frame_w_bottom")

    # -- features ------------------------------------------------------------
    def feature(self, k, x, y, a, n):
        def fail(msg):
            raise SystemExit("%s:%d: %s" % (self.p.path, n, msg))

        def opt(word, default=None):
            return a[a.index(word) + 1] if word in a else default

        if k == "chest":
            what = a[0]
            info = CONTENTS.get(what)
            if info is None:
                info = int(what)
            self.put(x, y, 303)
            self.z.info[x][y] = info
            self.rows.append(("chest", 16 * x, 16 * y, info, what, "-", opt("flag", "-"), "-"))
        elif k == "pot":
            self.put(x, y, 30 if self.p.zone == 20 else 31)
            info = int(opt("info", 0))
            if info:
                self.z.info[x][y] = info
            self.rows.append(("pot", 16 * x, 16 * y, info, "-", "-", "-", "-"))
        elif k == "exit":
            # the way out through the south wall: x, y the left tile of the lip
            self.put(x, y, "open_s_l")
            self.put(x + 1, y, "open_s_r")
            self.put(x, y + 1, "open_wall2_l", "open_wall2_up_l")
            self.put(x + 1, y + 1, "open_wall2_r", "open_wall2_up_r")
        elif k == "stone":
            self.put(x, y, 30)
        elif k == "pillar":
            self.put(x, y, "pillar_top")
            self.put(x, y + 1, "pillar_face")
        elif k == "statue":
            self.put(x, y, "statue")
        elif k == "post":
            self.put(x, y, "statue")
            for dx in (0, 1):
                for dy in (0, 1):
                    self.cell(2 * x + dx, 2 * y + dy, 11)
        elif k == "tallstatue":
            self.put(x, y, "statue_tall_top")
            self.put(x, y + 1, "statue_tall_bottom")
        elif k == "torch":
            self.put(x, y, 1181 if a[0] == "lit" else 1455)
            self.rows.append(("torch", 16 * x, 16 * y, 1181 if a[0] == "lit" else 1455, a[0], "-", "-", "-"))
        elif k == "block":
            which, state = a[0], (a[1] if len(a) > 1 else ("high" if a[0] == "b" else "low"))
            tid = {("a", "low"): 1345, ("b", "low"): 1346, ("a", "high"): 1347, ("b", "high"): 1348}[(which, state)]
            self.put(x, y, tid)
            self.rows.append(("block", 16 * x, 16 * y, tid, which, "-", "-", "-"))
        elif k == "cswitch":
            self.rows.append(("cswitch", 16 * x, 16 * y, 20, "-", "-", "-", "-"))
        elif k == "switch":
            self.put(x, y, 1759)
            info = int(opt("info", 0))
            if info:
                self.z.info[x][y] = info
            self.rows.append(("switch", 16 * x, 16 * y, 1759, "-", "-", "-", "-"))
        elif k == "stake":
            self.put(x, y, 1761)
        elif k == "keydrop":
            self.rows.append(("keydrop", 16 * x, 16 * y, 0, " ".join(a) or "-", "-", "-", "-"))
        elif k == "keyblock":
            self.put(x, y, 2416)
            self.rows.append(("keyblock", 16 * x, 16 * y, 2416, "-", "-", opt("flag", "-"), "-"))
        elif k == "tallblock":
            # a block two tiles tall that opens while a small key is held
            self.put(x, y, 2327)
            self.put(x, y + 1, 2367)
            self.rows.append(("tallblock", 16 * x, 16 * y, 2327, "-", "-", "-", "-"))
        elif k == "crackedfloor":
            # two tiles by two of cracked floor that a bomb breaks into a hole
            for dx in (0, 1):
                for dy in (0, 1):
                    self.put(x + dx, y + dy, "cracked_floor")
            self.rows.append(("crackedfloor", 16 * x, 16 * y, 1894, "-", "-", opt("flag", "-"), "-"))
        elif k == "stairs":
            name = "stairs_" + a[0]
            self.put(x, y, (self.p.stairs_theme + "_" + name) if self.p.stairs_theme else name)
            self.rows.append(("stairs", 16 * x, 16 * y, self.z.ground[x][y], a[0], "-", "-", "-"))
        elif k in ("pit", "water", "lava", "ice", "sand", "moss", "pool"):
            self.area(k, x, y, int(a[0]), int(a[1]))
        elif k == "carpet":
            h = int(a[0])
            for yy in range(y, y + h):
                self.put(x, yy, "carpet_w")
                self.put(x + 1, yy, "carpet")
                self.put(x + 2, yy, "carpet_e")
        elif k == "wall":
            w, h = int(a[0]), int(a[1])
            for xx in range(x, x + w):
                for yy in range(y, y + h):
                    self.put(xx, yy, "wall_n_face" if yy == y + h - 1 else "wall_top")
        elif k == "pave":
            for xx in range(x, x + int(a[0])):
                for yy in range(y, y + int(a[1])):
                    self.put(xx, yy, "paving")
        elif k == "rug":
            self.area("rug", x, y, int(a[0]), int(a[1]))
        elif k == "basin":
            self.area("basin", x, y, int(a[0]), int(a[1]))
        elif k == "dais":
            self.dais(x, y, int(a[0]), int(a[1]), a[2:], fail)
        elif k == "bridge":
            self.bridge(x, y, int(a[0]), int(a[1]))
        elif k == "brazier":
            self.put(x, y, "brazier", "wall_flame")
        elif k == "rail":
            w = int(a[0])
            for xx in range(x, x + w):
                self.put(xx, y, "rail_w" if xx == x else "rail_e" if xx == x + w - 1 else "rail")
        elif k == "pillars":
            # pillars X Y W H DX DY: a grid of pillars every DX tiles across, DY down
            w, h, dx, dy = (int(v) for v in a[:4])
            for xx in range(x, x + w, dx):
                for yy in range(y, y + h, dy):
                    self.put(xx, yy, "pillar_top")
                    self.put(xx, yy + 1, "pillar_face")
        elif k == "face":
            if self.cat.name.get(self.z.ground[x][y], "") not in (self.th + "_wall_n_face", self.th + "_wall_n_face_b"):
                fail("face %s at column %d: no plain north face there" % (a[0], x % 20))
            self.put(x, y, "wall_n_" + a[0])
            if a[0] == "pier" and self.has("wall_n_pier_top"):
                self.put(x, y - 1, "wall_n_pier_top")
        elif k == "tall":
            self.put(x, y, a[0] + "_top")
            self.put(x, y + 1, a[0] + "_bottom")
        elif k == "wide":
            self.put(x, y, a[0] + "_l")
            self.put(x + 1, y, a[0] + "_r")
        elif k == "fill":
            w, h = int(a[0]), int(a[1])
            for xx in range(x, x + w):
                for yy in range(y, y + h):
                    self.put(xx, yy, a[2])
        elif k == "tile":
            self.put(x, y, int(a[0]) if a[0].isdigit() else a[0])
            if len(a) > 1:
                self.z.info[x][y] = int(a[1])
        elif k == "upper":
            self.z.upper[x][y] = self.id(a[0])
        elif k == "sign":
            self.put(x, y, a[1] if len(a) > 1 else "d9_sign_1")
            self.z.info[x][y] = int(a[0])
        elif k == "spot":
            self.rows.append(("spot", 16 * x, 16 * y, 0, " ".join(a), "-", "-", "-"))
        elif k == "cells":
            # cells X Y W H V: an override of whole tiles' passability
            w, h, v = int(a[0]), int(a[1]), int(a[2])
            for xx in range(2 * x, 2 * (x + w)):
                for yy in range(2 * y, 2 * (y + h)):
                    self.cell(xx, yy, v)
        else:
            fail("unknown feature %s" % k)

    def dais(self, x, y, w, h, rest, fail):
        """A platform w x h: rims round its top, its south face in the last
        row with steps up (steps DX N: N steps from column x + DX)."""
        if w < 3 or h < 2:
            fail("a dais is at least 3 x 2 tiles")
        sx, sn = ((w - 1) // 2, 1) if w % 2 else (w // 2 - 1, 2)
        if rest and rest[0] == "steps":
            sx, sn = int(rest[1]), int(rest[2]) if len(rest) > 2 else 1
        for xx in range(x, x + w):
            for yy in range(y, y + h):
                col = "w" if xx == x else "e" if xx == x + w - 1 else ""
                if yy == y + h - 1:
                    part = "steps" if x + sx <= xx < x + sx + sn else ("s" + col if col else "s")
                elif yy == y:
                    part = "n" + col if col else "n"
                else:
                    part = col or "c"
                self.put(xx, yy, "dais_" + part)

    def bridge(self, x, y, w, h):
        """A bridge over the pit, water or lava laid there: running north and
        south when it is taller than wide, else east and west."""
        for xx in range(x, x + w):
            for yy in range(y, y + h):
                if h >= w:
                    part = "v_n" if yy == y else "v_s" if yy == y + h - 1 else "v"
                else:
                    part = "h_w" if xx == x else "h_e" if xx == x + w - 1 else "h"
                self.put(xx, yy, "bridge_" + part)

    def area(self, k, x, y, w, h):
        """A rectangle of a bordered surface: corners and edges from the
        theme's pieces (pit_nw, water_n, ...), centre pieces inside."""
        word = {"pit": "pit", "water": "water", "lava": "lava", "ice": "ice", "sand": "sand", "moss": "moss",
                "pool": "pool", "rug": "rug", "basin": "basin"}[k]
        prefix = {"water": "d2_water", "lava": "d6_lava", "ice": "d7_ice", "pool": "cave_pool"}.get(k)
        if k == "basin":
            prefix = {"d2": "d2_water", "cave": "cave_pool"}.get(self.th, self.th + "_basin")
        for xx in range(x, x + w):
            for yy in range(y, y + h):
                n, s, wv, e = yy == y, yy == y + h - 1, xx == x, xx == x + w - 1
                if w == 1 or h == 1:
                    part = "c"
                elif n and wv:
                    part = "nw"
                elif n and e:
                    part = "ne"
                elif s and wv:
                    part = "sw"
                elif s and e:
                    part = "se"
                elif n:
                    part = "n"
                elif s:
                    part = "s"
                elif wv:
                    part = "w"
                elif e:
                    part = "e"
                else:
                    part = "c"
                name = (prefix + "_" + part) if prefix else (word + "_" + part)
                if prefix and not self.cat.has(name):
                    name = prefix + "_c"
                self.put(xx, yy, self.cat.id(name) if prefix else name)


# What openDoor writes, per door kind, around the anchor tile (tx, ty): ground
# and upper tiles at offsets in tiles, and one rectangle of passability cells
# (offsets from the cell (2 tx, 2 ty), width, height) that becomes 0.
DOOR_TEMPLATES = {
    0: ([(0, -2, "open_s_l"), (1, -2, "open_s_r"), (0, -1, "open_wall2_l"), (1, -1, "open_wall2_r"),
         (0, 0, "open_wall_l"), (1, 0, "open_wall_r"), (0, 1, "open_n_l"), (1, 1, "open_n_r")],
        [(0, -1, "open_wall2_up_l"), (1, -1, "open_wall2_up_r"), (0, 0, "open_wall_up_l"), (1, 0, "open_wall_up_r")],
        (1, -3, 2, 7)),
    1: ([(-2, 0, "open_e"), (-1, 0, "passage_h"), (0, 0, "passage_h"), (1, 0, "passage_h")], [], (-3, 0, 7, 2)),
    3: ([(-2, -1, "open_e"), (-1, -1, "passage_h"), (0, -1, "passage_h"), (1, -1, "passage_h"),
         (-2, 0, "open_e"), (-1, 0, "passage_h"), (0, 0, "passage_h"), (1, 0, "passage_h")], [], (-3, -1, 6, 2)),
    4: ([(0, -2, "open_s_l"), (1, -2, "open_s_r"), (0, -1, "open_wall2_l"), (1, -1, "open_wall2_r"),
         (0, 0, "open_wall_l"), (1, 0, "open_wall_r"), (0, 1, "open_n_l"), (1, 1, "open_n_r")],
        [(0, -1, "open_wall2_up_l"), (1, -1, "open_wall2_up_r"), (0, 0, "open_wall_up_l"), (1, 0, "open_wall_up_r")],
        (1, -3, 2, 6)),
}


def templates_of_zone(th, cat):
    """The open-door templates of a theme: kind -> (ground, upper, cells), ids resolved."""
    out = {}
    for kind in sorted(DOOR_TEMPLATES):
        ground, upper, cells = DOOR_TEMPLATES[kind]
        names = [n for (_, _, n) in ground + upper]
        if not all(cat.has(th + "_" + n) for n in names):
            continue
        out[kind] = ([(dx, dy, cat.id(th + "_" + n)) for (dx, dy, n) in ground],
                     [(dx, dy, cat.id(th + "_" + n)) for (dx, dy, n) in upper], cells)
    return out


def write_templates(themes, cat, path=TEMPLATES):
    lines = ["# SPDX-License-Identifier: CC-BY-SA-4.0\n",
             "# Written by tools/maps/dungeon.py: the open-door templates of openDoor per zone and door kind\n",
             "# (0 a door in a horizontal wall, 1 in a vertical wall, 3 a cracked vertical wall, 4 a cracked\n",
             "# horizontal wall). ground and upper: the tile id written at (tx + dx, ty + dy); cells: the\n",
             "# rectangle of cells from (2 tx + dx, 2 ty + dy), w x h, set to value. Zones 17 and 23 share one set.\n",
             "zone\tkind\tlayer\tdx\tdy\tvalue\tw\th\n"]
    for zone in sorted(themes):
        th = themes[zone]
        for kind in sorted(DOOR_TEMPLATES):
            ground, upper, (cx, cy, w, h) = DOOR_TEMPLATES[kind]
            names = [n for (_, _, n) in ground + upper]
            if not all(cat.has(th + "_" + n) for n in names):
                continue
            for (dx, dy, n) in ground:
                lines.append("%d\t%d\tground\t%d\t%d\t%d\t-\t-\n" % (zone, kind, dx, dy, cat.id(th + "_" + n)))
            for (dx, dy, n) in upper:
                lines.append("%d\t%d\tupper\t%d\t%d\t%d\t-\t-\n" % (zone, kind, dx, dy, cat.id(th + "_" + n)))
            lines.append("%d\t%d\tcells\t%d\t%d\t0\t%d\t%d\n" % (zone, kind, cx, cy, w, h))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.writelines(lines)


def write_rows(all_rows, path=ROWS):
    lines = ["# SPDX-License-Identifier: CC-BY-SA-4.0\n",
             "# Written by tools/maps/dungeon.py from content/maps/dungeons/: what the dungeon maps hold\n",
             "# for the zone content, the map screen and the validator (world pixels unless said):\n",
             "#   room   x y = top-left, value = floor, kind = name, by = bottom-right, screens = c,r|w,h\n",
             "#   plan   value = floor, by = a,b and screens = u,v of the map screen's plan\n",
             "#   dot, bossmark   x y on the map screen, value = floor, kind = what it stands for\n",
             "#   door   x y = tile anchor of openDoor, value = its kind (0, 1, 3, 4), kind = key, boss,\n",
             "#          shutter or crack, by = what opens it, screens = the two screens|the puzzle's screen\n",
             "#   chest  value = content text id, kind = content, flag = event flag of the group\n",
             "#   pot, torch, block, cswitch, switch, keyblock, keydrop, stairs, spot\n",
             "zone\twhat\tx\ty\tvalue\tkind\tby\tflag\tscreens\n"]
    for zone, row in all_rows:
        lines.append("%d\t" % zone + "\t".join(str(v) for v in row) + "\n")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.writelines(lines)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zones", default="")
    ap.add_argument("--out", default=MAPS_DIR, help="where the TMX files and the rows go (tests)")
    ap.add_argument("--zones-out", default="", help="where the zone content goes (default src/world/zones, "
                    "or --out when that is given)")
    args = ap.parse_args()
    cat = Catalogue()
    wanted = [int(z) for z in args.zones.split(",") if z] or ZONES
    all_rows = []
    themes = {}
    builders = {}
    for zn in ZONES:
        path = os.path.join(PLANS, "zone%d.txt" % zn)
        if not os.path.exists(path):
            continue
        plan = Plan(path)
        if 12 <= zn <= 23:
            themes[zn] = plan.theme
        b = Builder(plan, cat)
        z = b.build()
        z.properties["source"] = "content/maps/dungeons/zone%d.txt" % zn
        if zn in wanted:
            write_tmx(z, os.path.join(args.out, "zone%d.tmx" % zn))
        all_rows.extend((zn, r) for r in b.layout_rows() + b.rows)
        builders[zn] = b
    write_rows(all_rows, os.path.join(args.out, "dungeon-rows.tsv"))
    write_templates(themes, cat, os.path.join(args.out, "door-templates.tsv"))
    zones_dir = args.zones_out or (ZONE_SOURCES if args.out == MAPS_DIR else args.out)
    for zn, b in builders.items():
        if zn not in wanted:
            continue
        b.finish_content()
        w = zonecontent.Writer(b, templates_of_zone(themes.get(zn, b.th), cat))
        with open(os.path.join(zones_dir, "Zone%d.cpp" % zn), "w", encoding="utf-8", newline="\n") as f:
            f.write(w.text())


if __name__ == "__main__":
    main()
