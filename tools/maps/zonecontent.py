#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the zone content of a dungeon, cave or fountain,
src/world/zones/Zone<N>.cpp, from its room plan as tools/maps/dungeon.py built
it: the chests with the guards that keep them open, the doors that flags open
again, the pots, the door templates, the room events (the boss door shutting
and opening again, torch doors, cleared rooms, doors that open for the sword
or the boss key, the tall key block), the crystal blocks and floor switches,
and the placements the plan names (enemies, pickups, characters, crates).
The row format is world/ZoneContent.h's; rows the plan cannot derive are
written in it as `code TABLE ROW` lines and copied as they are."""

# What a chest's content is, and the guard that keeps it open once taken.
ITEMS = {71: 8, 80: 1, 81: 5, 82: 7, 83: 6, 84: 3, 85: 4, 98: 9}
# The guardian's room: beaten when (close while not, open again when so).
BEATEN = {19: ("swordIn(0, 4)", "swordIn(5, 5)"), 20: ("always()", None)}
# The special music of the guardians' fights.
FIGHT_MUSIC = {20: 4}
# What a floor switch keeps under it once pressed.
PRESSED_INFO = {16: 0, 17: 51, 20: 51}
# The cells of a boss door shut again (rows 2 ty - 3 .. 2 ty + 3 of its two columns).
SHUT_CELLS = "{{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}"
SHUT_BELOW = "{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}"
NAMES = {12: "the forest temple", 13: "the water temple", 14: "the mountain temple", 15: "the desert temple",
         16: "the dark temple", 17: "the fire temple", 18: "the ice temple", 19: "the hidden temple",
         20: "the depths of the castle", 22: "the cave of the lake", 23: "the cave of the dark land",
         24: "the fountain of the desert", 25: "the fountain of the forest", 26: "the fountain of the lake",
         27: "the fountain of the volcano"}


def guard_of_chest(zone, info, flag):
    d = zone - 12
    if info == 67:
        return "holds(%d, Map)" % d
    if info == 68:
        return "holds(%d, Compass)" % d
    if info == 69:
        return "holds(%d, BossKey)" % d
    if info == 70:
        return "flagSet(%d, %s)" % (d + 1, flag)
    if info in ITEMS:
        return "itemOwned(%d)" % ITEMS[info]
    raise SystemExit("zone %d: no guard for a chest of text %d" % (zone, info))


class Writer:
    def __init__(self, builder, templates):
        self.b = builder
        self.p = builder.p
        self.zone = builder.p.zone
        self.cat = builder.cat
        self.templates = templates  # kind -> (ground, upper, cells) from door-templates
        self.rows = builder.rows

    def tid(self, name):
        return self.cat.id(self.b.th + "_" + name)

    def room_at_screen(self, c, r):
        rm = self.b.room_of[(c, r)]
        c0, r0, rw, rh, name, drawn = rm
        if drawn:
            return 16 * drawn[0], 16 * drawn[1], name
        return 320 * c0, 240 * r0, name

    # -- the tables ---------------------------------------------------------
    def placements(self):
        out = {"placements": [], "people": []}
        for (table, text, comment) in self.b.content:
            out[table].append((text, comment))
        for r in self.rows:
            if r[0] == "cswitch":
                out["placements"].append(("enemy(20, %d, %d)" % (r[1], r[2]), "a crystal switch"))
        return out

    def chests(self):
        out = []
        for r in self.rows:
            if r[0] != "chest":
                continue
            out.append("chest(%d, %d, %d, %s)" % (r[1], r[2], r[3], guard_of_chest(self.zone, r[3], r[6])))
        return out

    def doors(self):
        g = self.zone - 11
        out = []
        for r in self.rows:
            if r[0] == "door" and r[6] != "-":
                out.append(("door(%d, %d, %d, flagSet(%d, %s))" % (r[1], r[2], r[3], g, r[6]), r[4]))
            elif r[0] in ("keyblock", "crackedfloor") and r[6] != "-":
                kind = 6 if r[0] == "keyblock" else 5
                out.append(("door(%d, %d, %d, flagSet(%d, %s))" % (r[1] // 16, r[2] // 16, kind, g, r[6]),
                            "the key block" if kind == 6 else "the cracked floor"))
        return out

    def pots(self):
        cells = sorted((r[2], r[1]) for r in self.rows if r[0] == "pot")
        runs = []
        for y, x in cells:
            if runs and runs[-1][1] == y and runs[-1][0] + 16 * runs[-1][2] == x:
                runs[-1][2] += 1
            else:
                runs.append([x, y, 1])
        return ["pot(%d, %d)" % (x, y) if n == 1 else "pot(%d, %d, %d)" % (x, y, n) for x, y, n in runs]

    def template_rows(self):
        out = []
        # a zone that shares another's templates keeps only its own pictures
        for kind in ([] if self.p.templates_of else sorted(self.templates)):
            ground, upper, (cx, cy, w, h) = self.templates[kind]
            xs = [dx for (dx, dy, _) in ground + upper]
            ys = [dy for (dx, dy, _) in ground + upper]
            left, top = min(xs), min(ys)
            cols, rows = max(xs) - left + 1, max(ys) - top + 1
            g = [["Keep"] * cols for _ in range(rows)]
            u = [["0"] * cols for _ in range(rows)]
            for (dx, dy, v) in ground:
                g[dy - top][dx - left] = str(v)
            for (dx, dy, v) in upper:
                u[dy - top][dx - left] = str(v)
            out.append((kind, left, top, cols, rows, g, u, cx, cy, w, h, "{}"))
        shut = self.shut_boss_door()
        if shut:
            out.append(shut)
        tall = self.tall_block_template()
        if tall:
            out.append(tall)
        return out

    def boss_door(self):
        for r in self.rows:
            if r[0] == "door" and r[4] == "boss":
                return r
        return None

    def guardian_room(self):
        """The room of the two beside the boss door that holds the guardian's
        spot: (screen, left, top, whether it lies below the door)."""
        boss = self.boss_door()
        a, bb = boss[7].split("|")[0], boss[7].split("|")[1]
        spots = [r for r in self.rows if r[0] == "spot" and "guardian" in r[4]]
        sa = tuple(int(v) for v in a.split(","))
        sb = tuple(int(v) for v in bb.split(","))
        room = None
        for sc in (sa, sb):
            left, top, _ = self.room_at_screen(*sc)
            rw = self.b.room_of[sc]
            x1 = left + (16 * rw[5][2] if rw[5] else 320 * rw[2])
            y1 = top + (16 * rw[5][3] if rw[5] else 240 * rw[3])
            if any(left <= sp[1] < x1 and top <= sp[2] < y1 for sp in spots):
                room = (sc, left, top, sc == sb)
        if room is None:
            raise SystemExit("zone %d: the boss door leads to no room with the guardian's spot" % self.zone)
        return room

    def shut_boss_door(self):
        """Kind 10: the boss door as the map has it, drawn over the open one."""
        r = self.boss_door()
        if not r:
            return None
        tx, ty = r[1], r[2]
        z = self.b.z
        g = [[str(z.ground[tx + c][ty + dy]) for c in (0, 1)] for dy in (-2, -1, 0, 1)]
        opened = self.templates.get(0, ([], [], None))[1]
        open_upper = {(dx, dy) for (dx, dy, _) in opened}
        u = []
        for dy in (-2, -1, 0, 1):
            row = []
            for c in (0, 1):
                v = z.upper[tx + c][ty + dy]
                row.append(str(v) if v > 0 else ("NoUpper" if (c, dy) in open_upper else "0"))
            u.append(row)
        # below its door, the guardian's room is shut by wall all through
        return (10, 0, -2, 2, 4, g, u, 1, -3, 2, 7, SHUT_BELOW if self.guardian_room()[3] else SHUT_CELLS)

    def tall_block_template(self):
        for r in self.rows:
            if r[0] == "tallblock":
                return (11, 0, 0, 1, 2, [[str(self.cat.id("d9_floor"))], [str(self.cat.id("d9_floor"))]],
                        [["0"], ["0"]], 0, 0, 2, 4, "{}")
        return None

    def closed_test(self, r):
        """The tile that shows the door closed, and its id."""
        tx, ty, kind, word = r[1], r[2], r[3], r[4]
        if kind == 0:
            return tx, ty + 1, self.b.z.ground[tx][ty + 1]
        return tx - 2, ty, self.b.z.ground[tx - 2][ty]

    def events(self):
        out = []
        d = self.zone - 12
        boss = self.boss_door()
        if boss:
            tx, ty = boss[1], boss[2]
            s, left, top, below = self.guardian_room()
            close, reopen = BEATEN.get(self.zone, ("crystalFree(%d)" % d, "crystalTaken(%d)" % d))
            music = FIGHT_MUSIC.get(self.zone, 1)
            open_id = self.tid("open_n_l")
            shut_id = self.b.z.ground[tx][ty + 1]
            # coming down, the hero steps on past the door's two rows of wall
            step = ", 32" if below else ""
            out.append(("bossDoorCloses(%d, %d, %s, shows(%d, %d, %d), %d, %d, 10, %d%s)" %
                        (left, top, close, tx, ty + 1, open_id, tx, ty, music, step),
                        "the boss door shuts behind the hero"))
            if reopen:
                out.append(("bossDoorReopens(%d, %d, %s, shows(%d, %d, %d), %d, %d, 0)" %
                            (left, top, reopen, tx, ty + 1, shut_id, tx, ty),
                            "and opens again once the guardian is beaten"))
        for r in self.rows:
            if r[0] != "door" or r[4] != "shutter":
                continue
            by = r[5]
            where = r[7].split("|")[2]
            c, rr = (int(v) for v in where.split(","))
            left, top, name = self.room_at_screen(c, rr)
            ctx, cty, cid = self.closed_test(r)
            if by == "torches":
                rm = self.b.room_of[(c, rr)]
                x1 = left + 320 * rm[2]
                y1 = top + 240 * rm[3]
                torches = ["{%d, %d}" % (t[1] // 16, t[2] // 16) for t in self.rows
                           if t[0] == "torch" and left <= t[1] < x1 and top <= t[2] < y1]
                out.append(("torchDoor(AnyRoom, AnyRoom, {%s}, shows(%d, %d, %d), %d, %d, %d)" %
                            (", ".join(torches), ctx, cty, cid, r[1], r[2], r[3]), "the torches of the " + name.lower()))
            elif by == "cleared":
                left_n = self.b.leaving.get((r[1], r[2]), 0)
                out.append(("clearedRoom(%d, %d, %d, shows(%d, %d, %d), %d, %d, %d)" %
                            (left, top, left_n, ctx, cty, cid, r[1], r[2], r[3]),
                            "the " + name.lower() + " cleared" + (" but for one" if left_n else "")))
            elif by == "sword":
                out.append(("doorWhen(%d, %d, swordIn(5, 5), shows(%d, %d, %d), %d, %d, %d)" %
                            (left, top, ctx, cty, cid, r[1], r[2], r[3]), "the legendary sword in hand"))
            elif by == "bosskey":
                out.append(("doorWhen(%d, %d, holds(%d, BossKey), shows(%d, %d, %d), %d, %d, %d)" %
                            (left, top, d, ctx, cty, cid, r[1], r[2], r[3]), "the boss key in hand"))
        for r in self.rows:
            if r[0] == "tallblock":
                tx, ty = r[1] // 16, r[2] // 16
                left, top, name = self.room_at_screen(tx // 20, ty // 15)
                out.append(("rewrite(%d, %d, keysAtLeast(%d, 1), {shows(%d, %d, 2327)}, %d, %d, 11, 0, -16)" %
                            (left, top, d, tx, ty, tx, ty), "the tall block, while a small key is held"))
        return out

    def switches(self):
        doors = [r for r in self.rows if r[0] == "door" and r[4] == "shutter" and r[5] == "switch"]
        out = []
        for i, r in enumerate(doors):
            where = r[7].split("|")[2]
            c, rr = (int(v) for v in where.split(","))
            left, top, name = self.room_at_screen(c, rr)
            room = "AnyRoom" if i == len(doors) - 1 else str(left)
            out.append("floorSwitch(%s, %d, %d, %d, %d, 20)" % (room, r[1], r[2], r[3], PRESSED_INFO.get(self.zone, 0)))
        return out

    def blocks(self):
        cells = {}
        for r in self.rows:
            if r[0] == "block":
                cells[(r[1] // 16, r[2] // 16)] = 0 if r[4] == "a" else 1
        areas = []
        done = set()
        for (x, y) in sorted(cells, key=lambda p: (p[1], p[0])):
            if (x, y) in done:
                continue
            g = cells[(x, y)]
            w = 1
            while (x + w, y) in cells and cells[(x + w, y)] == g and (x + w, y) not in done:
                w += 1
            h = 1
            while all((x + i, y + h) in cells and cells[(x + i, y + h)] == g and (x + i, y + h) not in done
                      for i in range(w)):
                h += 1
            for i in range(w):
                for j in range(h):
                    done.add((x + i, y + j))
            areas.append((g, x, y, w, h))
        if not areas:
            return [], None
        ref = next(((x, y) for (g, x, y, w, h) in areas if g == 1), (areas[0][1], areas[0][2]))
        return ["blocks(%d, %d, %d, %d, %d)" % a for a in areas], ref

    # -- the file -------------------------------------------------------------
    def text(self):
        z = self.zone
        L = []
        L.append("// SPDX-License-Identifier: GPL-3.0-or-later")
        desc = "Zone %d: %s" % (z, NAMES.get(z, "a dungeon"))
        if z <= 20:
            desc += " (dungeon index %d, flags of group %d)" % (z - 12, z - 11)
        L.append("// " + desc + ". Written by tools/maps/dungeon.py from")
        L.append("// content/maps/dungeons/zone%d.txt, the room plan that also builds its map:" % z)
        L.append("// change the plan and run the tool, not this file. The row format is")
        L.append("// described in world/ZoneContent.h.")
        L.append('#include "world/ZoneContent.h"')
        L.append("")
        L.append("namespace zones {")
        L.append("using namespace content;")
        L.append("")
        L.append("namespace {")
        chain = []

        def table(ctype, name, rows, with_name, comment=None):
            if not rows:
                return
            L.append("")
            if comment:
                L.append("// " + comment)
            L.append("constexpr %s %s[] = {" % (ctype, name))
            for row in rows:
                if isinstance(row, tuple):
                    text, note = row
                    L.append("    %s,%s" % (text, "  // " + note if note else ""))
                else:
                    L.append("    %s," % row)
            L.append("};")
            chain.append(with_name % name)

        pl = self.placements()
        code = {}
        for (tab, text) in self.b.code:
            code.setdefault(tab, []).append((text, None))
        table("Placement", "placements", pl["placements"] + code.get("placements", []), ".withPlacements(%s)",
              "Enemies room by room, the guardian while it stands, crystal switches.")
        table("Placement", "people", pl["people"] + code.get("people", []), ".withPeople(%s)")
        table("Chest", "chests", self.chests(), ".withChests(%s)",
              "Chests, open once what they hold is the hero's.")
        table("Door", "doors", self.doors(), ".withDoors(%s)", "Doors that their flags open again.")
        pots = self.pots()
        if pots or z == 20:
            table("Pot", "pots", pots, ".withPots(%s" + (", 30)" if z == 20 else ")"), "Pots put back on room entry.")
        trows = self.template_rows()
        if trows or code.get("templates"):
            L.append("")
            L.append("// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4")
            L.append("// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.")
            L.append("constexpr DoorTemplate templates[] = {")
            for (kind, left, top, cols, rows, g, u, cx, cy, w, h, cells) in trows:
                gs = "{" + ", ".join("{" + ", ".join(row) + "}" for row in g) + "}"
                us = "{" + ", ".join("{" + ", ".join(row) + "}" for row in u) + "}"
                if all(v == "0" for row in u for v in row):
                    us = "{}"
                L.append("    {%d, %d, %d, %d, %d, %s, %s, {}, %d, %d, %d, %d, %s}," %
                         (kind, left, top, cols, rows, gs, us, cx, cy, w, h, cells))
            for text, _ in code.get("templates", []):
                L.append("    %s," % text)
            L.append("};")
            chain.append(".withDoorTemplates(templates)")
        if self.p.templates_of:
            chain.append(".withDoorTemplatesOf(%d)" % self.p.templates_of)
        for text, _ in code.get("zone", []):
            chain.append("." + text)
        table("RoomEvent", "events", self.events() + code.get("events", []), ".withRoomEvents(%s)",
              "Room events.")
        areas, ref = self.blocks()
        if areas:
            L.append("")
            L.append("// The crystal blocks of the two groups; the reference tile tells how they stand.")
            L.append("constexpr BlockArea blockAreas[] = {")
            for a in areas:
                L.append("    %s," % a)
            L.append("};")
            chain.append(".withBlocks(blockAreas, %d, %d)" % ref)
        table("FloorSwitch", "switches", self.switches(), ".withFloorSwitches(%s)", "Floor switches.")
        L.append("")
        L.append("}  // namespace")
        L.append("")
        L.append("extern const ZoneContent zone%d;" % z)
        if chain:
            L.append("constexpr ZoneContent zone%d = ZoneContent()" % z)
            for i, c in enumerate(chain):
                L.append("    " + c + (";" if i == len(chain) - 1 else ""))
        else:
            L.append("constexpr ZoneContent zone%d{};" % z)
        L.append("")
        L.append("}  // namespace zones")
        return "\n".join(L) + "\n"
