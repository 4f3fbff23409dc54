// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the dungeons and caves (zones 12..20, 22..27): their built maps
// against the rows their room plans wrote (content/maps/dungeon-rows.tsv), the
// door templates (content/maps/door-templates.tsv), the stairs of the exit
// table and the room tables of the game (RoomLayout).
//
// The walk runs on a grid of 8 pixels: position (cx, cy) is the hero at x = 8 cx
// with his feet box on cells cx..cx + 1, cy..cy + 1. A step of 8 pixels along an
// axis passes only over cells that one of its two ends covers, so the grid walk
// finds exactly the places the hero can walk to. From every entrance it opens
// what the hero can open with the items he has on arrival (the world plan's
// order) and what the dungeon gives him, and tries every order of spending the
// small keys: no order may leave a room or a chest out of reach for good.
#pragma once

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MapCheck.h"
#include "entities/EnnemiType.h"
#include "world/RoomLayout.h"
#include "world/ZoneContent.h"

namespace mapcheck {

// Reads tab-separated plan rows and door templates, tests a built zone against them, and adds
// faults and a summary line to a Report. Dungeons::load fills the two tables; Dungeons::check
// builds a fresh Run for the zone, so no search result carries over from another zone. Run::gather
// must come first, because the later checks work on the lists it sorts the rows into. The search
// in explore repeats reach for different sets of opened key doors and keeps the unions of what was
// reached, which the final messages and the summary then use.
struct DungeonRow {
    int zone = 0;
    std::string what;
    int x = 0, y = 0, value = 0;
    std::string kind, by, flag, screens;
};

// The cx, cy, w and h describe one rectangle in cells of 8 pixels, counted from the first cell of
// the door's tile: for a door at tile (10, 8), a cx of -1 starts it at cell column 19. Without a
// cells row w and h stay 0, and applyTemplate clears nothing.
struct DoorTemplate {
    std::vector<std::array<int, 3>> ground, upper;  // dx, dy, id
    int cx = 0, cy = 0, w = 0, h = 0;
};

// The tile roles of the game's door handling (small-key doors, boss doors and
// the cracked walls that bombs open), by door kind.
inline bool isKeyDoorTile(int t, int kind) {
    static const int k0[] = {1132, 1265, 1425, 1571, 1959, 2093, 2225};
    static const int k1[] = {1141, 1146, 1274, 1279, 1434, 1439, 1580, 1585, 1689, 1694, 1837, 1842,
                             2102, 2107, 2234, 2239, 2350, 2355};
    // Kind 0 matches runs of four tiles, so the entry 1132 accepts 1132 to 1135. Other kinds fall
    // through to the second table, which is matched tile by tile.
    if (kind == 0) {
        for (int a : k0)
            if (t >= a && t <= a + 3) return true;
        return false;
    }
    for (int a : k1)
        if (t == a) return true;
    return false;
}
inline bool isBossDoorTile(int t) {
    static const int b[] = {1170, 1303, 1445, 1591, 1708, 1868, 1987, 2133, 2265};
    // An entry is the first tile of a pair: 1170 accepts 1170 and 1171.
    for (int a : b)
        if (t == a || t == a + 1) return true;
    return false;
}
inline bool isCrackTile(int t, int kind) {
    // Kind 4 is one unbroken run of tiles. Every other kind is compared with the list below, which
    // has gaps, so it can't be shortened to a range: 1099 and 1101 match but 1100 does not.
    if (kind == 4) return t >= 1092 && t <= 1095;
    static const int k3[] = {1099, 1101, 1102, 1104, 1457, 1459, 1460, 1462, 2388, 2390, 2391, 2393};
    for (int a : k3)
        if (t == a) return true;
    return false;
}

// Gives the name for the summary line. A zone without a case of its own gets the default text, so
// a new zone needs a case here to be told apart by name.
inline const char* placeName(int zone) {
    switch (zone) {
    case 12: return "Forest Temple";
    case 13: return "Water Temple";
    case 14: return "Mountain Temple";
    case 15: return "Desert Temple";
    case 16: return "Dark Temple";
    case 17: return "Fire Temple";
    case 18: return "Ice Temple";
    case 19: return "Hidden Temple";
    case 20: return "Vastra Castle";
    case 22: return "the cave of the lake";
    case 23: return "the cave of the dark land";
    default: return "a fairy's fountain";
    }
}

class Dungeons {
public:
    // Each gathered Door points at its row in this vector, so the vector must not change while a
    // check runs. The room rows of a zone must also stand before its door rows, because gather
    // looks up a door's room while it is still reading the rows.
    std::vector<DungeonRow> rows;
    std::map<std::pair<int, int>, DoorTemplate> templates;  // (zone, door kind)

    // Returns false with an error in the report as soon as one of the two files can't be opened.
    // The rows file is read first, so a failure on the templates leaves the rows filled and the
    // templates empty on a fresh object.
    bool load(const std::string& rowsPath, const std::string& templatesPath, Report& rep) {
        std::ifstream f(rowsPath);
        if (!f) {
            rep.error("dungeons: cannot read " + rowsPath);
            return false;
        }
        std::string line;
        while (std::getline(f, line)) {
            if (line.empty() || line[0] == '#' || line.compare(0, 5, "zone\t") == 0) continue;
            std::vector<std::string> c = split(line);
            // A row with fewer than nine columns is dropped without a message. As split loses an
            // empty last cell, a row whose screens column is empty counts eight and is dropped
            // too.
            if (c.size() < 9) continue;
            DungeonRow r;
            r.zone = std::atoi(c[0].c_str());
            r.what = c[1];
            r.x = std::atoi(c[2].c_str());
            r.y = std::atoi(c[3].c_str());
            r.value = std::atoi(c[4].c_str());
            r.kind = c[5];
            r.by = c[6];
            r.flag = c[7];
            r.screens = c[8];
            rows.push_back(r);
        }
        std::ifstream t(templatesPath);
        if (!t) {
            rep.error("dungeons: cannot read " + templatesPath);
            return false;
        }
        while (std::getline(t, line)) {
            if (line.empty() || line[0] == '#' || line.compare(0, 5, "zone\t") == 0) continue;
            std::vector<std::string> c = split(line);
            if (c.size() < 8) continue;
            // The first row of a zone and door kind creates the entry, and later rows with the
            // same pair add to it. Ground and upper rows pile up in their lists, while a second
            // cells row replaces the rectangle of the first.
            DoorTemplate& d = templates[{std::atoi(c[0].c_str()), std::atoi(c[1].c_str())}];
            const int dx = std::atoi(c[3].c_str()), dy = std::atoi(c[4].c_str()), v = std::atoi(c[5].c_str());
            if (c[2] == "ground") d.ground.push_back({dx, dy, v});
            else if (c[2] == "upper") d.upper.push_back({dx, dy, v});
            else if (c[2] == "cells") {
                d.cx = dx; d.cy = dy;
                d.w = std::atoi(c[6].c_str());
                d.h = std::atoi(c[7].c_str());
            }
        }
        return true;
    }

    // Everything about one zone: faults into rep.errors, a summary into rep.lines.
    void check(const World& w, int zone, Report& rep) const {
        auto mi = w.maps.find(zone);
        if (mi == w.maps.end()) {
            rep.error("zone " + std::to_string(zone) + ": no map");
            return;
        }
        // Run holds references to the map, the world and this object, so it lives no longer than
        // this call and nothing has to be reset between zones.
        Run run(*this, w, mi->second, rep);
        run.go();
    }

private:
    // Empty cells between two tabs are kept, so the columns hold their positions. An empty cell
    // after the last tab is lost, because getline finds nothing more to read there: "a, tab, b,
    // tab" gives two cells.
    static std::vector<std::string> split(const std::string& line) {
        std::vector<std::string> c;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) c.push_back(cell);
        return c;
    }

    // The pixel bounds are half open: x1 and y1 belong to the next room. A screen is 320 x 240
    // pixels, so a room at screen (2, 1) that is 2 wide and 1 high spans x 640 to 1280 and y 240
    // to 480.
    struct Room {
        int x0, y0, x1, y1, floor;
        std::string name;
        int c, r, w, h;  // screens
    };
    // The tile (tx, ty) is the anchor from which the template, the tile checks and the standing
    // places are measured. A fromX0 of -1 means that no room was found for the puzzle;
    // conditionHolds then treats the room as not reached, and a shutter stays shut.
    struct Door {
        const DungeonRow* row;
        int tx, ty, tmpl;
        std::string kind, by;
        int fromX0 = -1, fromY0 = -1, fromX1 = -1, fromY1 = -1;  // the puzzle's room
        bool keyed() const { return kind == "key"; }
    };
    // The info number decides what reach hands out: 69 the boss key, 70 a small key, and 71 and 80
    // to 85 an item. Other values count as a reached chest but change nothing the hero can do.
    struct Chest {
        int tx, ty, info;
        std::string kind, flag;
    };

    // Holds one zone's lists and search results. The grid is twice as wide and high as the map in
    // tiles, since a tile of 16 pixels covers 2 x 2 cells. The maps here are changed as copies; M
    // itself stays as built.
    class Run {
    public:
        Run(const Dungeons& d, const World& w, const MapData& m, Report& rep)
            : D(d), W(w), M(m), rep(rep), zone(m.zone), gw(2 * m.tw), gh(2 * m.th) {}

        // The order matters after gather too: explore fills the reached sets and the boss door
        // note, checkMarks and checkContent do the counting, and summary prints what they left. A
        // fault does not stop the run, so one pass reports the problems of all the checks.
        void go() {
            const std::string z = "zone " + std::to_string(zone) + ": ";
            gather();
            // A room screen is 320 x 240 pixels, so 16 x 10 of them give the limits 5120 and 2400.
            // A map of exactly that size passes.
            if (M.w > 5120 || M.h > 2400)
                rep.error(z + "the map is " + std::to_string(M.w) + " x " + std::to_string(M.h) +
                          ", more than the 16 x 10 rooms of the visited-room table");
            checkLayout();
            checkDoorsFit();
            checkFlags();
            explore();
            checkMarks();
            checkContent();
            summary();
        }

    private:
        const Dungeons& D;
        const World& W;
        const MapData& M;
        Report& rep;
        const int zone, gw, gh;
        std::vector<Room> rooms;
        std::vector<Door> doors;
        std::vector<Door*> keyDoors;  // doors and key blocks that take a key, in a fixed order
        std::vector<Chest> chests;
        std::vector<std::array<int, 2>> keyBlocks, keyDrops;  // tiles; rooms (pixels)
        std::vector<std::array<int, 2>> seeds;                // grid positions
        std::vector<const ZoneExit*> stairs;
        std::vector<std::array<int, 2>> stairTiles;
        bool cswitch = false;
        Items entry;
        // Results of the search.
        std::set<int> allRooms, allChests, allStairs;
        int states = 0, deadEnds = 0;
        bool bossOpened = false, bossDoor = false;
        std::string deadEndNote;

        std::string z() const { return "zone " + std::to_string(zone) + ": "; }

        void gather() {
            for (const DungeonRow& r : D.rows) {
                if (r.zone != zone) continue;
                if (r.what == "room") {
                    Room rm;
                    rm.x0 = r.x; rm.y0 = r.y; rm.floor = r.value; rm.name = r.kind;
                    // For a room row the column named by holds the far corner "x1,y1", and screens
                    // holds "c,r|w,h". The text "2,1|2,1" therefore gives column 2, row 1, a width
                    // of 2 screens and a height of 1.
                    std::sscanf(r.by.c_str(), "%d,%d", &rm.x1, &rm.y1);
                    std::sscanf(r.screens.c_str(), "%d,%d|%d,%d", &rm.c, &rm.r, &rm.w, &rm.h);
                    rooms.push_back(rm);
                } else if (r.what == "door") {
                    Door d;
                    d.row = &r;
                    d.tx = r.x; d.ty = r.y; d.tmpl = r.value; d.kind = r.kind; d.by = r.by;
                    // The text after the last bar names the screen of the puzzle's room. Without a
                    // bar, or without two numbers behind it, the from bounds keep their -1.
                    const size_t bar = r.screens.rfind('|');
                    int fc = -1, fr = -1;
                    if (bar != std::string::npos && std::sscanf(r.screens.c_str() + bar + 1, "%d,%d", &fc, &fr) == 2) {
                        const Room* rm = roomOfScreen(fc, fr);
                        // The bounds are copied instead of keeping the pointer, because a later
                        // room row can make the rooms vector grow and move its elements.
                        if (rm) { d.fromX0 = rm->x0; d.fromY0 = rm->y0; d.fromX1 = rm->x1; d.fromY1 = rm->y1; }
                    }
                    doors.push_back(d);
                } else if (r.what == "chest") {
                    chests.push_back({r.x / 16, r.y / 16, r.value, r.kind, r.flag});
                } else if (r.what == "cswitch") {
                    cswitch = true;
                } else if (r.what == "keyblock") {
                    keyBlocks.push_back({r.x / 16, r.y / 16});
                } else if (r.what == "keydrop") {
                    keyDrops.push_back({r.x, r.y});
                }
            }
            // The pointers are taken after the loop above has added the last door. Adding to doors
            // later could move the elements and leave both keyDoors and the open sets of the
            // search pointing at nothing.
            for (Door& d : doors)
                if (d.keyed()) keyDoors.push_back(&d);
            // Entrances: the doors of other zones that lead here, and the stairway of the courtyard.
            for (const ZoneExit& e : W.exits) {
                if (e.target != zone || e.zone == zone) continue;
                // The target is a hero position in pixels. The feet box begins 8 pixels below it,
                // so the row is (ty + 8) / 8: a target of (160, 200) becomes the grid position
                // (20, 26).
                if (e.kind == ExitDoor) seeds.push_back({e.tx / 8, (e.ty + 8) / 8});
            }
            // This entrance is written out by hand, as it does not come from the door exits
            // searched above. It gives the grid position (179, 18).
            if (zone == 20) seeds.push_back({1432 / 8, (136 + 8) / 8});
            for (const ZoneExit& e : W.exits)
                if (e.zone == zone && e.kind == ExitStairs) stairs.push_back(&e);
            for (int tx = 0; tx < M.tw; ++tx)
                for (int ty = 0; ty < M.th; ++ty)
                    for (const ZoneExit* e : stairs)
                        if (M.tile(tx, ty) == e->direction) {
                            stairTiles.push_back({tx, ty});
                            break;
                        }
            // What the hero holds when he first comes in (the world plan's order).
            int owned = 3;
            switch (zone) {
            case 12: owned = 1; break;
            case 13: owned = 3; break;
            case 14: owned = 4; break;
            case 15: owned = 6; break;
            case 16: owned = 7; break;
            case 17: owned = 8; break;
            case 18: owned = 9; break;
            case 19: owned = 10; break;
            case 20: owned = 12; break;
            case 23: owned = 8; break;
            default: owned = 3; break;
            }
            // The hero gets the first items in the order of the item numbers, so that order has to
            // agree with the counts above. Zone 12 starts with item 0 alone, zone 14 with items 0
            // to 3.
            for (int i = 0; i < owned; ++i) entry.has[i] = true;
        }

        // Works in screens, not pixels, and returns null where no room covers the screen. The
        // pointer goes into rooms and is good only until that vector grows.
        const Room* roomOfScreen(int c, int r) const {
            for (const Room& rm : rooms)
                if (c >= rm.c && c < rm.c + rm.w && r >= rm.r && r < rm.r + rm.h) return &rm;
            return nullptr;
        }
        int roomIndexAt(int x, int y) const {
            for (size_t i = 0; i < rooms.size(); ++i)
                if (x >= rooms[i].x0 && x < rooms[i].x1 && y >= rooms[i].y0 && y < rooms[i].y1) return int(i);
            return -1;
        }
        // The room window the game computes for a hero at (x, y).
        void window(int x, int y, int& l, int& t, int& r, int& b) const {
            // The integer division finds the screen's corner: (400, 250) gives a left of 320 and a
            // top of 240, so the window ends at 640 and 480. RoomLayout::merge then gets the four
            // values by reference and may widen them to a room of several screens.
            l = x / 320 * 320; t = y / 240 * 240; r = l + 320; b = t + 240;
            RoomLayout::merge(zone, l, t, r, b);
        }

        void checkLayout() {
            for (const Room& rm : rooms) {
                const std::string where = "room \"" + rm.name + "\" " + xy(rm.x0, rm.y0);
                for (int c = rm.c; c < rm.c + rm.w; ++c)
                    for (int r = rm.r; r < rm.r + rm.h; ++r) {
                        // Each screen of the room is tried on its own, since the hero can stand in
                        // any of them. A wide room must come out with the plan's bounds from every
                        // screen, and a room of one screen must come out unchanged.
                        int l = 320 * c, t = 240 * r, rr = l + 320, b = t + 240;
                        RoomLayout::merge(zone, l, t, rr, b);
                        const bool wide = rm.w > 1 || rm.h > 1;
                        const bool same = l == rm.x0 && t == rm.y0 && rr == rm.x1 && b == rm.y1;
                        if (wide && !same)
                            rep.error(z() + where + ": the game's room table makes screen " + xy(c, r) + " the room " +
                                      xy(l, t) + "-" + xy(rr, b));
                        if (!wide && !(l == 320 * c && t == 240 * r && rr == l + 320 && b == t + 240))
                            rep.error(z() + where + ": the game's room table widens it to " + xy(l, t) + "-" + xy(rr, b));
                    }
                // The floor is compared for the zones listed here; the others have their room
                // bounds checked and nothing more.
                if (zone <= 20 || zone == 22 || zone == 23) {
                    const int f = RoomLayout::floorOf(zone, rm.x0, rm.y0);
                    if (f != rm.floor)
                        rep.error(z() + where + " lies on floor " + std::to_string(rm.floor) +
                                  " of its plan, but the game says floor " + std::to_string(f));
                }
            }
        }

        // Every closed door stands where its template opens it, in the tiles the game knows.
        void checkDoorsFit() {
            for (const Door& d : doors) {
                const std::string where = d.kind + " door at tile " + xy(d.tx, d.ty);
                if (d.kind == "open") continue;
                if (!D.templates.count({zone, d.tmpl})) {
                    rep.error(z() + where + ": no template of kind " + std::to_string(d.tmpl) + " for this zone");
                    continue;
                }
                std::vector<int> ids;
                // The wall is four tiles thick, and the tiles tested are its two outer rows or
                // columns. For kinds 0 and 4 at tile (10, 8) those are columns 10 and 11 in rows 9
                // and 6. Kind 1 is one tile high, and the remaining kinds are two tiles high, in
                // rows ty - 1 and ty.
                if (d.tmpl == 0 || d.tmpl == 4)
                    ids = {M.tile(d.tx, d.ty + 1), M.tile(d.tx + 1, d.ty + 1), M.tile(d.tx, d.ty - 2), M.tile(d.tx + 1, d.ty - 2)};
                else if (d.tmpl == 1)
                    ids = {M.tile(d.tx - 2, d.ty), M.tile(d.tx + 1, d.ty)};
                else
                    ids = {M.tile(d.tx - 2, d.ty - 1), M.tile(d.tx + 1, d.ty - 1), M.tile(d.tx - 2, d.ty), M.tile(d.tx + 1, d.ty)};
                for (int t : ids) {
                    bool ok = true;
                    // Keyed doors and cracked walls have all their tiles checked. For other kinds
                    // ok stays true here, and the boss door gets its own test of a single tile
                    // below.
                    if (d.kind == "key") ok = isKeyDoorTile(t, d.tmpl);
                    else if (d.kind == "crack") ok = isCrackTile(t, d.tmpl);
                    if (!ok) {
                        rep.error(z() + where + ": tile " + std::to_string(t) + " is not one the game opens that way");
                        break;
                    }
                }
                if (d.kind == "boss" && !isBossDoorTile(M.tile(d.tx, d.ty + 1)))
                    rep.error(z() + where + ": the boss door's tile " + std::to_string(M.tile(d.tx, d.ty + 1)) +
                              " is not a boss door of the game");
                // The template's cells join the two rooms: with it applied the hero walks through.
                MapData o = M;
                // The template is applied to a copy, so each door is tried with the other doors
                // still shut and the map stays as built.
                applyTemplate(o, d);
                if (!passes(o, d))
                    rep.error(z() + where + ": its opened template leaves no way through the wall");
                if (d.fromX0 < 0 && d.kind == "shutter")
                    rep.error(z() + where + ": its puzzle's room is not beside it");
                if (d.kind == "shutter" && d.by == "torches") {
                    int n = 0;
                    for (const DungeonRow& r : D.rows)
                        if (r.zone == zone && r.what == "torch" && r.x >= d.fromX0 && r.x < d.fromX1 && r.y >= d.fromY0 &&
                            r.y < d.fromY1)
                            ++n;
                    // A torch puzzle counts as fit from two torches on. A door whose room was not
                    // found has bounds of -1, holds no torch row inside them, and is reported here
                    // as well.
                    if (n < 2) rep.error(z() + where + ": opened by torches, but its room holds " + std::to_string(n));
                }
            }
        }

        void applyTemplate(MapData& o, const Door& d) const {
            auto it = D.templates.find({zone, d.tmpl});
            if (it == D.templates.end()) return;
            const DoorTemplate& t = it->second;
            // Clears passability cells and leaves the tile numbers alone, so the tile tests
            // elsewhere give the same answer before and after a door opens. An unknown template
            // returns above without a change.
            for (int cx = 0; cx < t.w; ++cx)
                for (int cy = 0; cy < t.h; ++cy) o.setCell(2 * d.tx + t.cx + cx, 2 * d.ty + t.cy + cy, 0);
        }

        // Is there a straight way through the opened door, from the half cell before the wall on
        // one side to the one on the other?
        bool passes(const MapData& o, const Door& d) const {
            // The hero's feet cover 2 x 2 cells, and all four must be walkable. Flippers are
            // passed as false, so water does not count as a way through.
            auto ok = [&](int cx, int cy) {
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j)
                        if (!World::walkableCell(o.cell(cx + i, cy + j), false)) return false;
                return true;
            };
            if (d.tmpl == 0 || d.tmpl == 4) {
                // The feet are centred in an opening two tiles wide. For a door at tile (10, 8)
                // they keep to cell columns 21 and 22 and move from row 12 to row 18, which covers
                // rows 12 to 19 and so the whole wall, tiles 6 to 9.
                const int cx = 2 * d.tx + 1;
                for (int cy = 2 * d.ty - 4; cy <= 2 * d.ty + 2; ++cy)
                    if (!ok(cx, cy)) return false;
                return true;
            }
            // A kind 1 opening is one tile high, so the feet fill that tile. The other side doors
            // are two tiles high, and the row 2 ty - 1 puts the feet half on each tile.
            const int cy = d.tmpl == 1 ? 2 * d.ty : 2 * d.ty - 1;
            for (int cx = 2 * d.tx - 4; cx <= 2 * d.tx + 2; ++cx)
                if (!ok(cx, cy)) return false;
            return true;
        }

        void checkFlags() {
            std::map<std::string, int> seen;
            auto use = [&](const std::string& f, const std::string& what) {
                if (f == "-" || f.empty()) return;
                // The test for exactly 2 reports a shared flag once, however many more users it
                // has. A dash or an empty text means no flag and is not counted.
                if (++seen[f] == 2) rep.error(z() + "event flag " + f + " is used twice (" + what + ")");
            };
            for (const Door& d : doors) use(d.row->flag, d.kind + " door");
            for (const Chest& c : chests) use(c.flag, "chest");
            for (const Door& d : doors)
                if ((d.kind == "key" || d.kind == "boss" || d.kind == "crack") && d.row->flag == "-" && zone <= 20)
                    rep.error(z() + d.kind + " door at tile " + xy(d.tx, d.ty) + " has no event flag");
            for (const Chest& c : chests)
                if (c.info == 70 && c.flag == "-" && zone <= 20)
                    rep.error(z() + "small key chest at tile " + xy(c.tx, c.ty) + " has no event flag");
        }

        // -- the search ---------------------------------------------------
        struct State {
            // The seen grid is stored row by row, at cy * gw + cx. The chests set holds chest
            // indices from 0 up and, for keys dropped by guards, negative marks, so its size
            // counts both.
            std::vector<unsigned char> seen;  // grid positions reached
            std::set<int> rooms, chests, stairsUsed;
            std::set<const Door*> open;
            int keys = 0, spent = 0;
            bool bossKey = false;
            Items it;
        };

        bool standable(const MapData& o, int cx, int cy, const Items& it) const {
            // The position needs its whole 2 x 2 feet box inside the grid. A row below 2 is
            // refused as well, which keeps the hero's y = 8 cy - 8 at 8 or more.
            if (cx < 0 || cy < 2 || cx + 1 >= gw || cy + 1 >= gh) return false;
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    if (!World::walkableCell(o.cell(cx + i, cy + j), it.has[Flippers])) return false;
            return true;
        }

        // The passability once the hero's items, the opened doors and the puzzles have done their work.
        MapData cellsFor(const State& s) const {
            // Starts from the map as the hero's items change it and adds the zone's own effects.
            // The tile numbers are read from M and the results written to the copy, so one tile's
            // change can't influence the test of another.
            MapData o = opened(M, s.it);
            for (int tx = 0; tx < M.tw; ++tx)
                for (int ty = 0; ty < M.th; ++ty) {
                    const int t = M.tile(tx, ty);
                    auto fill = [&](int v) {
                        for (int i = 0; i < 2; ++i)
                            for (int j = 0; j < 2; ++j) o.setCell(2 * tx + i, 2 * ty + j, v);
                    };
                    if (t >= 1345 && t <= 1348 && cswitch) fill(0);
                    if ((t == 2327 || t == 2367) && s.keys - s.spent >= 1) fill(0);
                    if (t >= 1305 && t <= 1317 && s.it.has[IceRod]) {
                        int l, tp, r, b;
                        window(16 * tx, 16 * ty, l, tp, r, b);
                        // Cells change to 13, a value checkContent also takes as ground, within a
                        // margin from the room's edges. In a room from (0, 0) to (320, 240) this
                        // covers tile columns 2 to 17 and rows 2 to 12. The merged window is used,
                        // so inner screen borders of a wide room get no margin.
                        if (16 * tx > l + 31 && 16 * ty > tp + 31 && 16 * tx + 15 < r - 20 && 16 * ty + 15 < b - 20) fill(13);
                    }
                }
            // The opened doors come after the tile pass, so the cells they clear are not filled
            // again.
            for (const Door* d : s.open) applyTemplate(o, *d);
            for (const auto& kb : keyBlocks)
                for (const Door* d : s.open)
                    if (d->tx == kb[0] && d->ty == kb[1] && d->kind == "keyblock")
                        for (int i = 0; i < 2; ++i)
                            for (int j = 0; j < 2; ++j) o.setCell(2 * kb[0] + i, 2 * kb[1] + j, 0);
            return o;
        }

        bool reachedBox(const State& s, int x0, int y0, int x1, int y1) const {
            // The box is given in hero positions in pixels and includes both ends. Rows get the 8
            // pixels down to the feet added before the division, so a y range of 56 to 86 covers
            // grid rows 8 to 11. The limits are clamped to the grid, as a door near the edge gives
            // values outside it.
            for (int cx = std::max(0, x0 / 8); cx <= std::min(gw - 1, x1 / 8); ++cx)
                for (int cy = std::max(0, (y0 + 8) / 8); cy <= std::min(gh - 1, (y1 + 8) / 8); ++cy)
                    if (s.seen[size_t(cy) * gw + cx]) return true;
            return false;
        }
        bool roomReached(const State& s, int x0, int y0, int x1, int y1) const {
            for (int r : s.rooms)
                if (rooms[size_t(r)].x0 == x0 && rooms[size_t(r)].y0 == y0 && rooms[size_t(r)].x1 == x1 &&
                    rooms[size_t(r)].y1 == y1)
                    return true;
            return false;
        }
        // Can the hero stand against the door from one of its sides?
        bool beside(const State& s, const Door& d) const {
            if (d.kind == "keyblock")
                return reachedBox(s, 16 * d.tx - 24, 16 * d.ty - 40, 16 * d.tx + 24, 16 * d.ty + 24);
            // Tries both sides of the wall, since a door can be opened from either. For tile (10,
            // 8) these are grid columns 19 to 23, in rows 8 to 11 above and 18 to 22 below.
            if (d.tmpl == 0 || d.tmpl == 4)
                return reachedBox(s, 16 * d.tx - 8, 16 * (d.ty - 2) - 40, 16 * d.tx + 24, 16 * (d.ty - 2) - 10) ||
                       reachedBox(s, 16 * d.tx - 8, 16 * (d.ty + 1) - 2, 16 * d.tx + 24, 16 * (d.ty + 1) + 24);
            const int y0 = d.tmpl == 1 ? 16 * d.ty - 24 : 16 * (d.ty - 1) - 24;
            return reachedBox(s, 16 * (d.tx - 2) - 30, y0, 16 * (d.tx - 2) - 6, 16 * d.ty + 8) ||
                   reachedBox(s, 16 * (d.tx + 1) + 6, y0, 16 * (d.tx + 1) + 30, 16 * d.ty + 8);
        }
        bool conditionHolds(const State& s, const Door& d) const {
            // Puzzle doors depend on the room that holds the puzzle, not on standing beside the
            // door. Boss doors and cracked walls need the hero next to them as well as the boss
            // key or the bombs. Key doors get false here, because explore alone decides when a key
            // is spent.
            const bool fromRoom = d.fromX0 >= 0 && roomReached(s, d.fromX0, d.fromY0, d.fromX1, d.fromY1);
            if (d.kind == "boss") return s.bossKey && beside(s, d);
            if (d.kind == "crack") return s.it.has[Bombs] && beside(s, d);
            if (d.kind != "shutter") return false;
            if (d.by == "torches") return fromRoom && (s.it.has[Lantern] || s.it.has[FireRod]);
            if (d.by == "sword") return fromRoom && s.it.has[Legend];
            if (d.by == "bosskey") return fromRoom && s.bossKey;
            return fromRoom;  // cleared rooms and floor switches
        }

        // The whole reach of one choice of opened key doors, with every other door
        // opened as soon as its condition holds and the chests' gifts taken.
        void reach(State& s) const {
            // Repeats the walk until a pass brings no new chest, key drop or open door. Each of
            // these enters its set once, so the loop ends. Reached positions are kept from pass to
            // pass, and an item found in one pass helps from the next one on.
            s.seen.assign(size_t(gw) * gh, 0);
            for (bool changed = true; changed;) {
                changed = false;
                // The grid is rebuilt at the start of a pass and stays fixed during the walk.
                // Without the rebuild, a door opened or an item found in the last pass would have
                // no effect.
                const MapData o = cellsFor(s);
                std::vector<std::array<int, 2>> q;
                for (const auto& p : seeds)
                    if (standable(o, p[0], p[1], s.it) && !s.seen[size_t(p[1]) * gw + p[0]]) {
                        s.seen[size_t(p[1]) * gw + p[0]] = 1;
                        q.push_back(p);
                    }
                for (int cx = 0; cx < gw; ++cx)
                    for (int cy = 0; cy < gh; ++cy)
                        if (s.seen[size_t(cy) * gw + cx]) q.push_back({cx, cy});
                // A starting position can be queued twice, once as a seed and once by the scan
                // above. This grid lets it be expanded once per pass.
                std::vector<unsigned char> done(size_t(gw) * gh, 0);
                while (!q.empty()) {
                    const auto p = q.back();
                    q.pop_back();
                    if (done[size_t(p[1]) * gw + p[0]]) continue;
                    done[size_t(p[1]) * gw + p[0]] = 1;
                    auto add = [&](int cx, int cy) {
                        if (cx < 0 || cy < 0 || cx >= gw || cy >= gh) return;
                        // The range test must come before this index into the grid. Marking the
                        // position as it is queued, not when it is taken out, keeps several
                        // neighbours from queueing it again.
                        unsigned char& v = s.seen[size_t(cy) * gw + cx];
                        if (v || !standable(o, cx, cy, s.it)) return;
                        v = 1;
                        q.push_back({cx, cy});
                    };
                    static const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& dd : dirs) add(p[0] + dd[0], p[1] + dd[1]);
                    jumps(o, s, p[0], p[1], add);
                }
                // Rooms and chests reached; what the chests give.
                for (int cx = 0; cx < gw; ++cx)
                    for (int cy = 0; cy < gh; ++cy)
                        if (s.seen[size_t(cy) * gw + cx]) {
                            // The point (8 cx + 8, 8 cy + 8) is the middle of the feet box of 16 x
                            // 16 pixels, so a hero in a doorway counts for the room that holds
                            // this middle.
                            const int r = roomIndexAt(8 * cx + 8, 8 * cy + 8);
                            if (r >= 0) s.rooms.insert(r);
                        }
                for (size_t i = 0; i < chests.size(); ++i) {
                    const Chest& c = chests[i];
                    if (s.chests.count(int(i))) continue;
                    bool got = false;
                    // A chest is opened from below. For one at tile (10, 5) the hero may be at
                    // grid columns 19 and 20 in rows 11 and 12, where row 12 is the first one
                    // fully under the chest.
                    for (int cx = 2 * c.tx - 1; cx <= 2 * c.tx && !got; ++cx)
                        for (int cy = 2 * c.ty + 1; cy <= 2 * c.ty + 2 && !got; ++cy)
                            if (cx >= 0 && cy < gh && s.seen[size_t(cy) * gw + cx]) got = true;
                    if (!got) continue;
                    s.chests.insert(int(i));
                    changed = true;
                    switch (c.info) {
                    case 69: s.bossKey = true; break;
                    case 70: ++s.keys; break;
                    case 71: s.it.has[Gloves] = true; break;
                    case 80: s.it.has[Hookshot] = true; break;
                    case 81: s.it.has[Lantern] = true; break;
                    case 82: s.it.has[Flippers] = true; break;
                    case 83: s.it.has[Hammer] = true; break;
                    case 84: s.it.has[FireRod] = true; break;
                    case 85: s.it.has[IceRod] = true; break;
                    default: break;
                    }
                }
                for (const auto& kd : keyDrops) {
                    const int r = roomIndexAt(kd[0], kd[1]);
                    // Key drops share the chests set under negative marks, which can't meet a
                    // chest index: room 3 gets -1003. The mark makes a room give its key once,
                    // although the pass comes by here repeatedly.
                    const int mark = -1000 - r;
                    if (r >= 0 && s.rooms.count(r) && !s.chests.count(mark)) {
                        s.chests.insert(mark);
                        ++s.keys;
                        changed = true;
                    }
                }
                for (const Door& d : doors)
                    if (!d.keyed() && d.kind != "open" && !s.open.count(&d) && conditionHolds(s, d)) {
                        s.open.insert(&d);
                        changed = true;
                    }
            }
        }

        // Stairs, falls to the floor below and the hookshot's pull.
        template <class Add>
        void jumps(const MapData& o, State& s, int cx, int cy, Add&& add) const {
            // Turns the grid position back into the hero's pixel position, whose y lies 8 above
            // the feet. The exit table, its guards and the room windows work with these values.
            const int x = 8 * cx, y = 8 * cy - 8;
            for (const ZoneExit* e : stairs) {
                const bool up = e->side == 0;
                // Stairs of side 0 are probed one pixel higher than the others, and this matters
                // on odd rows. At cy = 31, y is 240: y + 15 = 255 lies in tile row 15, but y + 16
                // = 256 lies in row 16.
                if (M.tile(x / 16, (y + (up ? 15 : 16)) / 16) != e->direction) continue;
                int l, t, r, b;
                window(x, y, l, t, r, b);
                bool g = true;
                // The guards compare the left and top of the merged room window, so one staircase
                // tile can lead to different places depending on the room. A guard without a case
                // here lets the exit through.
                switch (e->guard) {
                case GuardRoom: g = l == e->guardA && t == e->guardB; break;
                case GuardRoomLeftAtMost: g = l <= e->guardA; break;
                case GuardRoomLeftAbove: g = l > e->guardA; break;
                case GuardRoomTopIs: g = t == e->guardA; break;
                case GuardRoomTopIsNot: g = t != e->guardA; break;
                case GuardRoomLeftIs: g = l == e->guardA; break;
                case GuardRoomLeftIsNot: g = l != e->guardA; break;
                default: break;
                }
                if (!g) continue;
                // For stairs tx and ty are a shift in pixels added to the hero's position, not a
                // target as they are for doors. A tx of 1600 moves him 200 cells to the right.
                const int ncx = cx + e->tx / 8, ncy = cy + e->ty / 8;
                // Packs the tile as column * 1000 + row, the same form explore looks up for
                // stairTiles. It is stored before the landing is tested, so stairs with a blocked
                // landing count as taken and give one message, not two.
                s.stairsUsed.insert((x / 16) * 1000 + (y + (up ? 15 : 16)) / 16);
                if (!standable(o, ncx, ncy, s.it)) {
                    noteOnce("the stairs at tile " + xy(x / 16, (y + (up ? 15 : 16)) / 16) + " land on " +
                             xy(x + e->tx, y + e->ty) + ", which is not open floor");
                    continue;
                }
                // Landing on the other staircase would send the hero straight back.
                const int nx = x + e->tx, ny = y + e->ty;
                for (const ZoneExit* f : stairs)
                    if (f->side != e->side && M.tile(nx / 16, (ny + (f->side == 0 ? 15 : 16)) / 16) == f->direction)
                        noteOnce("the stairs at tile " + xy(x / 16, (y + (up ? 15 : 16)) / 16) +
                                 " land on the other staircase at " + xy(nx, ny));
                add(ncx, ncy);
            }
            const bool falls = zone == 15 || (zone == 18 && x > 1600);
            if (falls) {
                // A step of two cells puts the whole feet box beyond the present one. The hero
                // falls where all four of its cells are -1, so a hole one cell wide does not
                // swallow him.
                static const int dirs[4][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
                for (const auto& dd : dirs) {
                    const int qx = cx + dd[0], qy = cy + dd[1];
                    bool hole = qx >= 0 && qy >= 0 && qx + 1 < gw && qy + 1 < gh;
                    for (int i = 0; i < 2 && hole; ++i)
                        for (int j = 0; j < 2 && hole; ++j) hole = o.cell(qx + i, qy + j) == -1;
                    if (!hole) continue;
                    if (zone == 15 && 8 * qx < 1600) {
                        noteOnce("a hole of the lowest floor at " + xy(8 * qx, 8 * qy - 8) + " has no floor below it");
                        continue;
                    }
                    if (!standable(o, qx - 200, qy, s.it)) {
                        noteOnce("the hole at " + xy(8 * qx, 8 * qy - 8) + " drops the hero onto " +
                                 xy(8 * qx - 1600, 8 * qy - 8) + ", which is not open floor");
                        continue;
                    }
                    // The floor below lies 200 cells, or 1600 pixels, to the left at the same
                    // height. A fall at column 250, x 2000, lands at column 50, x 400.
                    add(qx - 200, qy);
                }
            }
            // The pull is tried from positions that fill one tile exactly. It looks up to seven
            // tiles along each axis for a post, and stops at the map's edge or at a tile with a
            // solid cell.
            if (s.it.has[Hookshot] && cx % 2 == 0 && cy % 2 == 0) {
                const int i = cx / 2, j = cy / 2;
                static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& dd : d) {
                    bool crossed = false;
                    for (int k = 1; k <= 7; ++k) {
                        const int ti = i + k * dd[0], tj = j + k * dd[1];
                        if (ti < 0 || tj < 0 || ti >= M.tw || tj >= M.th) break;
                        int solid = 0, post = 0, open4 = 0;
                        for (int qd = 0; qd < 4; ++qd) {
                            const int v = o.cell(2 * ti + (qd & 1), 2 * tj + (qd >> 1));
                            if (v == 11) ++post;
                            else if (v >= 1 && v <= 10) ++solid;
                            else if (World::walkableCell(v, s.it.has[Flippers])) ++open4;
                        }
                        if (post == 4) {
                            // The hero lands on the tile in front of the post: from tile (5, 4)
                            // with a post at (10, 4) he reaches tile (9, 4), grid position (18,
                            // 8). Without a crossed gap he could have walked there, so nothing is
                            // added. The add call still refuses a landing he can't stand on.
                            if (k >= 2 && crossed) add(2 * (ti - dd[0]), 2 * (tj - dd[1]));
                            break;
                        }
                        if (solid) break;
                        if (open4 < 4) crossed = true;
                    }
                }
            }
        }

        mutable std::set<std::string> noted;
        // The same staircase or hole is met again in later passes and in other states of the
        // search, and the set keeps its message to one. It is mutable because reach and jumps are
        // const.
        void noteOnce(const std::string& s) const {
            if (noted.insert(s).second) rep.error(z() + s);
        }

        void explore() {
            if (seeds.empty()) {
                rep.error(z() + "no door of the world leads in");
                return;
            }
            std::set<std::vector<int>> visited;
            std::vector<State> done;
            // Each call stands for one set of opened key doors, lets reach work out everything
            // that follows from it, and then spends one more key at each door where this is
            // possible. The state is passed by value, so the branches can't disturb one another.
            std::function<void(State)> dfs = [&](State base) {
                std::vector<int> key;
                for (size_t i = 0; i < keyDoors.size(); ++i) key.push_back(base.open.count(keyDoors[i]) ? 1 : 0);
                // The key has one entry per keyed door, in the order of keyDoors. Two orders that
                // end with the same doors open are searched once: opening A then B and B then A
                // meet in the same key.
                if (!visited.insert(key).second) return;
                State s = base;
                s.it = entry;
                for (int i = 0; i < ItemCount; ++i)
                    if (base.it.has[i]) s.it.has[i] = true;
                reach(s);
                ++states;
                if (everSeen.empty()) everSeen.assign(s.seen.size(), 0);
                // Positions are joined over all states, since a way out of the zone may be open
                // after one choice and not after another. The grid gets its size from the first
                // state.
                for (size_t i = 0; i < s.seen.size(); ++i) everSeen[i] |= s.seen[i];
                for (int r : s.rooms) allRooms.insert(r);
                for (int c : s.chests) allChests.insert(c);
                for (int st : s.stairsUsed) allStairs.insert(st);
                bool moved = false;
                for (Door* d : keyDoors) {
                    if (s.open.count(d) || s.keys - s.spent < 1 || !beside(s, *d)) continue;
                    // The new state starts with no positions, rooms, chests or keys. Had it kept
                    // the keys but not the chests, reach would count the same keys a second time.
                    State n;
                    n.open = s.open;
                    n.open.insert(d);
                    n.spent = s.spent + 1;
                    n.it = s.it;
                    // Keys are counted again from the chests in the next reach.
                    n.spent = int(std::count_if(n.open.begin(), n.open.end(), [](const Door* x) { return x->keyed(); }));
                    moved = true;
                    dfs(n);
                }
                for (const Door& d : doors)
                    if (d.kind == "boss" && s.open.count(&d)) bossOpened = true;
                // The state is moved away, so this has to stay after the last use of s in the
                // call.
                done.push_back(std::move(s));
                (void)moved;
            };
            // Key blocks take a key as key doors do.
            for (const auto& kb : keyBlocks) {
                Door d;
                d.row = nullptr;
                d.tx = kb[0]; d.ty = kb[1]; d.tmpl = -1; d.kind = "keyblock";
                blockDoors.push_back(d);
            }
            // The addresses are taken once all blocks are in blockDoors, because a growing vector
            // would move them. The list must also be complete before the search starts, as its
            // length and order give the visited keys their meaning.
            for (Door& d : blockDoors) keyDoors.push_back(&d);
            dfs(State());
            // No order of opening may end short of the whole dungeon.
            for (const State& s : done) {
                bool canMove = false;
                // A state that can still open a door is not an end, and the states after it are
                // judged instead. This repeats the test with which the search moved on.
                for (Door* d : keyDoors)
                    if (!s.open.count(d) && s.keys - s.spent >= 1 && beside(s, *d)) canMove = true;
                if (canMove) continue;
                // The two totals are unions over all states, so a state's own sets are always part
                // of them. A smaller size therefore means that something is missing, without
                // comparing the members.
                if (s.rooms.size() < allRooms.size() || s.chests.size() < allChests.size()) {
                    ++deadEnds;
                    // All dead ends are counted, but the first one found is described. That keeps
                    // the report to one message per zone.
                    if (deadEndNote.empty()) {
                        std::string opened;
                        for (Door* d : keyDoors)
                            if (s.open.count(d)) opened += " " + d->kind + xy(d->tx, d->ty);
                        deadEndNote = "opening" + (opened.empty() ? std::string(" nothing") : opened) + " leaves " +
                                      std::to_string(allRooms.size() - s.rooms.size()) + " rooms and " +
                                      std::to_string(allChests.size() - s.chests.size()) +
                                      " chests out of reach with no key left";
                    }
                }
            }
            if (deadEnds) rep.error(z() + "the small keys can lock the player out: " + deadEndNote);
            for (size_t i = 0; i < rooms.size(); ++i)
                if (!allRooms.count(int(i)))
                    rep.error(z() + "room \"" + rooms[i].name + "\" " + xy(rooms[i].x0, rooms[i].y0) + " is never reached");
            for (size_t i = 0; i < chests.size(); ++i)
                if (!allChests.count(int(i)))
                    rep.error(z() + "the chest at tile " + xy(chests[i].tx, chests[i].ty) + " (" + chests[i].kind +
                              ") is never reached");
            for (const auto& st : stairTiles)
                if (!allStairs.count(st[0] * 1000 + st[1]))
                    rep.error(z() + "the stairs at tile " + xy(st[0], st[1]) + " are never taken");
            for (const Door& d : doors)
                if (d.kind == "boss") bossDoor = true;
            if (bossDoor && !bossOpened) rep.error(z() + "the boss door is never reached with the boss key");
            // Every way out of the zone is walked through: the hero gets past its edge of the room.
            for (const ZoneExit& e : W.exits) {
                if (e.zone != zone || e.kind != ExitLeave) continue;
                bool ok = false;
                for (int cx = 0; cx < gw && !ok; ++cx)
                    for (int cy = 0; cy < gh && !ok; ++cy) {
                        if (everSeen.empty() || !everSeen[size_t(cy) * gw + cx]) continue;
                        const int x = 8 * cx, y = 8 * cy - 8;
                        int l, t, r, b;
                        window(x, y, l, t, r, b);
                        if (e.guard == GuardRoom && !(l == e.guardA && t == e.guardB)) continue;
                        // In a room that ends at 480, the hero must get past y = 452. The first
                        // grid position to do so is cy = 58 with y = 456, whose feet fill the last
                        // 16 pixels of the room. At the top edge, y must be less than 6 pixels
                        // below the room's top.
                        ok = e.guard == GuardTopEdge ? y < t + 6 : y > b - 28;
                    }
                if (!ok)
                    rep.error(z() + "the way out" + (e.guard == GuardRoom ? " from room " + xy(e.guardA, e.guardB) : "") +
                              " is never walked through");
                // A door in the wall the way out fires at is never a door: walking into it leaves the zone.
                for (const Door& d : doors) {
                    if (d.tmpl != 0 && d.tmpl != 4) continue;
                    const int wallY = 16 * d.ty;  // the top of the lower room
                    const bool bottom = e.guard != GuardTopEdge;
                    int l, t, r, b;
                    // The window is taken on the side of the wall where the way out lies, one
                    // pixel above wallY for a bottom edge. A door at ty = 15 has wallY = 240, and
                    // a room ending at 240 is a fault. If merging joins the two screens, b is 480
                    // and the door stands inside one room.
                    window(16 * d.tx, bottom ? wallY - 1 : wallY, l, t, r, b);
                    if (e.guard == GuardRoom && !(l == e.guardA && t == e.guardB)) continue;
                    if ((bottom && b == wallY) || (!bottom && t == wallY))
                        rep.error(z() + "the " + d.kind + " door at tile " + xy(d.tx, d.ty) +
                                  " leads out of the zone: the way out of its room fires first");
                }
            }
        }
        std::vector<Door> blockDoors;
        std::vector<unsigned char> everSeen;  // every position reached in any order

        // The map screen's compass dots stand in the rooms of their chests, the boss marks in the guardians'.
        void checkMarks() {
            // For each floor, the first two numbers are the plan's origin on the map screen in
            // steps of 16 pixels, and the last two are the screen of the dungeon drawn there.
            std::map<int, std::array<int, 4>> plans;
            for (const DungeonRow& r : D.rows)
                if (r.zone == zone && r.what == "plan") {
                    std::array<int, 4> p{};
                    std::sscanf(r.by.c_str(), "%d,%d", &p[0], &p[1]);
                    std::sscanf(r.screens.c_str(), "%d,%d", &p[2], &p[3]);
                    plans[r.value] = p;
                }
            marks = 0;
            for (const DungeonRow& r : D.rows) {
                if (r.zone != zone || (r.what != "dot" && r.what != "bossmark")) continue;
                auto pi = plans.find(r.value);
                if (pi == plans.end()) {
                    rep.error(z() + "a mark of the map screen on floor " + std::to_string(r.value) + ", which has no plan");
                    continue;
                }
                const auto& p = pi->second;
                // Boss marks are shifted by 4 pixels before the division, which decides the step
                // they fall in. A mark at x = 188 gives (192 - 128) / 16 = 4, while without the
                // shift it would be 3.
                const int px = r.what == "dot" ? r.x : r.x + 4, py = r.what == "dot" ? r.y : r.y + 4;
                // Converts a point of the map screen to a dungeon screen. With a plan of 1, 0, 4,
                // 2, a dot at (176, 80) gives column 48 / 16 - 1 + 4 = 6 and row 32 / 16 - 0 + 2 =
                // 4.
                const int c = (px - 128) / 16 - p[0] + p[2], rw = (py - 48) / 16 - p[1] + p[3];
                const Room* room = roomOfScreen(c, rw);
                const std::string where = r.what + " " + xy(r.x, r.y) + " (" + r.kind + ")";
                if (!room) {
                    rep.error(z() + where + " falls on screen " + xy(c, rw) + ", where no room is");
                    continue;
                }
                if (room->floor != r.value) {
                    rep.error(z() + where + " is drawn on floor " + std::to_string(r.value) + " but its room lies on floor " +
                              std::to_string(room->floor));
                    continue;
                }
                bool found = false;
                if (r.what == "bossmark") {
                    for (const DungeonRow& s : D.rows)
                        if (s.zone == zone && s.what == "spot" && s.kind.find("guardian") != std::string::npos &&
                            s.x >= room->x0 && s.x < room->x1 && s.y >= room->y0 && s.y < room->y1)
                            found = true;
                } else {
                    for (const Chest& ch : chests) {
                        const bool inRoom = 16 * ch.tx >= room->x0 && 16 * ch.tx < room->x1 && 16 * ch.ty >= room->y0 &&
                                            16 * ch.ty < room->y1;
                        // A dot kind that begins with "flag " names one chest by its event flag,
                        // and the rest of the text is that flag. Other kinds match every chest of
                        // the same kind in the room.
                        const bool same = r.kind.compare(0, 5, "flag ") == 0 ? ch.flag == r.kind.substr(5) : ch.kind == r.kind;
                        if (inRoom && same) found = true;
                    }
                }
                if (!found)
                    rep.error(z() + where + " marks room \"" + room->name + "\", which holds no such " +
                              (r.what == "dot" ? "chest" : "guardian"));
                else
                    ++marks;
            }
        }
        int marks = 0;

        // The zone content's rows against the map: every enemy stands on ground it
        // can stand on inside one room, every chest row on a chest of the map, and
        // the doors its flags open again have a template of their kind.
        void checkContent() {
            const content::ZoneContent& zc = content::ZoneContent::of(zone);
            std::set<int> kinds;
            for (const content::Rows<content::Placement>* table : {&zc.placements, &zc.people})
                for (const content::Placement& p : *table) {
                    if (p.kind != content::PlaceEnemy && p.kind != content::PlaceUpperEnemy) continue;
                    const EnnemiType* t = EnnemiType::find(p.type);
                    const std::string what = "enemy " + std::to_string(p.type) + " at " + xy(p.x, p.y);
                    if (!t) {
                        rep.error(z() + what + " is no type of the game");
                        continue;
                    }
                    ++enemies;
                    kinds.insert(p.type);
                    const int x0 = p.x + t->hitBox[0], y0 = p.y + t->hitBox[1];
                    // The hit box holds an offset and then a size, and the -1 gives the last pixel
                    // that belongs to it. A box 16 wide at x = 320 ends at 335 and covers cells 40
                    // and 41; without the -1, cell 42 would be tested too.
                    const int x1 = x0 + t->hitBox[2] - 1, y1 = y0 + t->hitBox[3] - 1;
                    int l, tp, r, b;
                    // The window comes from the top left corner of the hit box. If the far corner
                    // lies outside it, the box crosses a room border, which is reported before the
                    // ground is looked at.
                    window(x0, y0, l, tp, r, b);
                    if (x0 < l || y0 < tp || x1 >= r || y1 >= b) {
                        rep.error(z() + what + ": its hit box is not inside one room");
                        continue;
                    }
                    // Ghosts and enemies of the upper kind are held to the room test above and are
                    // free of the ground test. They already count as placed enemies.
                    if (t->ghost || p.kind == content::PlaceUpperEnemy) continue;
                    bool ok = true;
                    for (int cx = x0 / 8; cx <= x1 / 8 && ok; ++cx)
                        for (int cy = y0 / 8; cy <= y1 / 8 && ok; ++cy) {
                            const int v = M.cell(cx, cy);
                            // Cells of 0 and 13 carry every enemy. Flying and swimming ones may
                            // also be over 12, and flying ones alone over -1.
                            ok = v == 0 || v == 13 || ((t->flying || t->swimming) && v == 12) || (t->flying && v == -1);
                            // a crystal switch stands on its own tile, made solid as it is placed
                            if (p.type == 20) ok = true;
                        }
                    if (!ok) rep.error(z() + what + ": its hit box stands on walls, a hole or water");
                }
            kindsPlaced = int(kinds.size());
            for (const content::Chest& c : zc.chests) {
                const int t = M.tile(c.x / 16, c.y / 16);
                // Chest rows are in pixels and must lie exactly on a tile corner. A row at (170,
                // 80) fails through 170 % 16 = 10, even if the tile below it is a chest.
                if (c.x % 16 || c.y % 16 || (t != 303 && t != 304))
                    rep.error(z() + "the chest row at " + xy(c.x, c.y) + " stands on no chest of the map");
            }
            for (const content::Door& d : zc.doors)
                if (!content::ZoneContent::doorTemplate(zone, d.kind))
                    rep.error(z() + "the door row at tile " + xy(d.tx, d.ty) + " has no template of kind " +
                              std::to_string(d.kind));
        }
        int enemies = 0, kindsPlaced = 0;

        static std::string count(size_t n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        }

        // Reads the results of the earlier steps and changes none of them, so it has to run last.
        // Parts with nothing to tell, such as compass marks, enemies, key blocks or the boss door,
        // are left out of the line.
        void summary() {
            int keys = 0;
            for (const Chest& c : chests)
                if (c.info == 70) ++keys;
            int keyDoorsOnly = 0, shutters = 0, cracks = 0;
            for (const Door& d : doors) {
                if (d.kind == "key") ++keyDoorsOnly;
                if (d.kind == "shutter") ++shutters;
                if (d.kind == "crack") ++cracks;
            }
            // A set is used because several rooms share a floor; its size is the number of
            // different floors in the plan.
            std::set<int> floorsSeen;
            for (const Room& r : rooms) floorsSeen.insert(r.floor);
            const size_t chestsReached = allChests.size() - (keyDrops.empty() ? 0 : 1);
            std::string s = "zone " + std::to_string(zone) + " (" + placeName(zone) + "): " +
                            count(rooms.size(), "room", "rooms") + " on " + count(floorsSeen.size(), "floor", "floors") +
                            ", " + std::to_string(allRooms.size()) + " reached from " +
                            count(seeds.size(), "entrance", "entrances") + "; " + count(chests.size(), "chest", "chests") +
                            " (" + count(size_t(keys), "small key", "small keys") +
                            (keyDrops.empty() ? "" : " and a key carried by guards") + "), " +
                            std::to_string(chestsReached) + " reached; " +
                            count(size_t(keyDoorsOnly), "key door", "key doors") + (keyBlocks.empty() ? "" : " and a key block") +
                            ", " + count(size_t(shutters), "puzzle door", "puzzle doors") + ", " +
                            count(size_t(cracks), "cracked wall", "cracked walls") + (bossDoor ? ", a boss door" : "") + "; " +
                            count(size_t(states), "order of spending keys", "orders of spending keys") + ", " +
                            (deadEnds ? std::to_string(deadEnds) + " lock the player out" : std::string("none locks the player out")) +
                            "; " + count(allStairs.size(), "staircase", "staircases") + " taken" +
                            (marks ? "; " + count(size_t(marks), "compass mark agrees", "compass marks agree") : "") +
                            (enemies ? "; " + count(size_t(enemies), "enemy", "enemies") + " of " +
                                           count(size_t(kindsPlaced), "kind", "kinds") + " on open ground"
                                     : "");
            rep.lines.push_back(s);
        }
    };
};

}  // namespace mapcheck
