// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the built maps against the exit table and the world plan, shared
// by the quelvane-validate tool and the map validation test.
//
// Rules (the game's): passability 0 and 13 are walkable, 12 is deep water
// (walkable with the flippers), -1 a hole, 1..11 solid. The hero stands at
// (x, y) with his feet box 16 x 16 at (x, y + 8); he moves while 1 <= x <= width - 17
// and 1 <= y, with the feet box inside the map.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "entities/EnnemiType.h"
#include "world/RoomLayout.h"
#include "world/ZoneContent.h"
#include "world/ZoneExits.h"

namespace mapcheck {

struct MapData {
    int zone = 0;
    int w = 0, h = 0;      // pixels
    int tw = 0, th = 0;    // tiles
    std::vector<int> tiles, upper, infos;  // [tx * th + ty]
    std::vector<int> cells;                // [cx * (2 * th) + cy]
    int tile(int tx, int ty) const {
        return (tx < 0 || ty < 0 || tx >= tw || ty >= th) ? -1 : tiles[tx * th + ty];
    }
    int info(int tx, int ty) const {
        return (tx < 0 || ty < 0 || tx >= tw || ty >= th) ? 0 : infos[tx * th + ty];
    }
    int cell(int cx, int cy) const {
        return (cx < 0 || cy < 0 || cx >= 2 * tw || cy >= 2 * th) ? 1 : cells[cx * 2 * th + cy];
    }
    void setCell(int cx, int cy, int v) {
        if (cx >= 0 && cy >= 0 && cx < 2 * tw && cy < 2 * th) cells[cx * 2 * th + cy] = v;
    }
};

// Reads the game's map format strictly: every rule of the format and of the
// grids (350 x 350 tiles at most) is checked; err says what is wrong.
inline bool parseMap(const std::string& text, MapData& m, std::string& err) {
    std::vector<long> v;
    const char* p = text.c_str();
    while (*p) {
        while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t') ++p;
        if (!*p) break;
        char* end = nullptr;
        const long n = std::strtol(p, &end, 10);
        if (end == p) {
            err = "not an integer at byte " + std::to_string(p - text.c_str());
            return false;
        }
        v.push_back(n);
        p = end;
    }
    size_t i = 0;
    auto next = [&](long& out) {
        if (i >= v.size()) return false;
        out = v[i++];
        return true;
    };
    long w = 0, h = 0;
    if (!next(w) || !next(h)) { err = "no size"; return false; }
    if (w <= 0 || h <= 0 || w > 5600 || h > 5600 || w % 16 || h % 16) {
        err = "bad size " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    m.w = int(w); m.h = int(h); m.tw = m.w / 16; m.th = m.h / 16;
    m.tiles.assign(size_t(m.tw) * m.th, 0);
    m.upper.assign(m.tiles.size(), 0);
    m.infos.assign(m.tiles.size(), 0);
    m.cells.assign(size_t(m.tw) * m.th * 4, 0);
    for (int tx = 0; tx < m.tw; ++tx)
        for (int ty = 0; ty < m.th; ++ty) {
            long id = 0;
            if (!next(id)) { err = "file ends inside the tiles"; return false; }
            if (id < 0 || id > 3199) { err = "tile id " + std::to_string(id) + " out of 0..3199"; return false; }
            m.tiles[size_t(tx) * m.th + ty] = int(id);
            for (int q = 0; q < 4; ++q) {
                long c = 0;
                if (!next(c)) { err = "file ends inside the tiles"; return false; }
                if (c < -1 || c > 13) { err = "passability " + std::to_string(c) + " out of -1..13"; return false; }
                m.setCell(2 * tx + (q & 1), 2 * ty + (q >> 1), int(c));
            }
        }
    for (int list = 0; list < 2; ++list) {
        long n = 0;
        if (!next(n) || n < 0 || n > long(m.tiles.size())) { err = "bad list count"; return false; }
        for (long k = 0; k < n; ++k) {
            long tx = 0, ty = 0, val = 0;
            if (!next(tx) || !next(ty) || !next(val)) { err = "file ends inside a list"; return false; }
            if (tx < 0 || ty < 0 || tx >= m.tw || ty >= m.th || tx > 349 || ty > 349) {
                err = "list entry outside the map";
                return false;
            }
            (list == 0 ? m.upper : m.infos)[size_t(tx) * m.th + ty] = int(val);
        }
    }
    if (i != v.size()) { err = "data after the info list"; return false; }
    return true;
}

// Everything the hero can own that changes where he can walk, in the plan's order.
enum Item {
    Sword, Gloves, Bombs, Hookshot, Lantern, Gloves2, Flippers, Hammer, FireRod, IceRod, Legend,
    Crystals7, GateOpen, ItemCount
};
inline const char* itemName(int i) {
    static const char* names[] = {"sword", "gloves", "bombs", "hookshot", "lantern", "upgraded gloves",
                                  "flippers", "hammer", "fire rod", "ice rod", "legendary sword",
                                  "seven crystals", "castle gate (story progress 7)"};
    return names[i];
}
struct Items {
    bool has[ItemCount] = {};
};

// The walk's steps: 0 the start (nothing but the home's shield), k the walk
// once item k - 1 is had too.
constexpr int StepCount = ItemCount + 1;
constexpr int NotReached = StepCount;
inline std::string stepName(int step) {
    return step <= 0 ? std::string("the start") : step >= StepCount ? std::string("never") : itemName(step - 1);
}

// A row of a zone's placements or people, as the validator sees it: where its
// box lies (relative to (x, y)), what may stand there, and the guards that
// place it.
struct Placement {
    int zone = 0, x = 0, y = 0, bx = 0, by = 0, bw = 16, bh = 16;
    std::string kind, what, needs;  // kind: enemy, upper, pickup, heart, item, npc, crate
    int type = 0, index = 0;        // enemy type, pickup kind, character kind, crate type; a heart's entry
    bool flying = false, swimming = false, ghost = false;
    int choice = 0;
    content::Guard when[2] = {};
};

// Whether a guard may hold for the record the hero has at a step of the walk:
// the items of the plan's order, the sword's level and the crystals of the
// temples done are known; what the walk does not follow (the story's
// progress, pieces of heart, flags, bottles, pendants) may be anything.
inline bool guardAt(const content::Guard& g, int step) {
    static const int temple[7] = {Gloves, Hookshot, Lantern, Flippers, Hammer, FireRod, IceRod};
    auto had = [step](int item) { return step > item ? 1 : 0; };
    int v = 0;
    switch (g.subject) {
    case content::Always: return true;
    case content::Never: return false;
    case content::Item:
        switch (g.a) {
        case 1: v = had(Hookshot); break;
        case 2: v = had(Bombs); break;
        case 3: v = had(FireRod); break;
        case 4: v = had(IceRod); break;
        case 5: v = had(Lantern); break;
        case 6: v = had(Hammer); break;
        case 7: v = had(Flippers); break;
        case 8: v = had(Gloves2) ? 2 : had(Gloves); break;
        case 10: case 11: v = 1; break;
        default: return true;  // the bow, the book and the monster book come outside the walk
        }
        break;
    case content::Crystal: v = g.a >= 0 && g.a < 7 ? had(temple[g.a]) : 0; break;
    case content::CrystalCount:
        for (int t : temple) v += had(t);
        break;
    case content::SwordLevel:
        // The smith tempers the sword to 3 somewhere after it is had.
        if (had(Legend)) v = 5;
        else if (had(Sword)) return g.min <= 3 && g.max >= 1;
        else v = 0;
        break;
    default: return true;
    }
    return g.min <= v && v <= g.max;
}
inline bool presentAt(const Placement& p, int step) { return guardAt(p.when[0], step) && guardAt(p.when[1], step); }

inline bool isSign(int t) { return t == 33 || t == 34 || t == 36 || t == 2435 || t == 2437 || t == 2439; }
// The shops' counters, read from below when their info names a ware or
// speaks for the seller behind.
inline bool isCounter(int t) { return (t >= 2962 && t <= 2964) || (t >= 2650 && t <= 2652) || (t >= 2712 && t <= 2714); }

// Whether the zone's content places a crystal switch, which lowers its
// crystal blocks when struck.
inline bool hasCrystalSwitch(int zone) {
    for (const content::Placement& p : content::ZoneContent::of(zone).placements)
        if (p.kind == content::PlaceEnemy && p.type == 20) return true;
    return false;
}

// The passability of a zone once the hero's items have opened what they open.
inline MapData opened(const MapData& m, const Items& it) {
    MapData o = m;
    const bool blocksLower = hasCrystalSwitch(m.zone);
    auto fill = [&](int tx, int ty, int a, int b, int c, int d) {
        o.setCell(2 * tx, 2 * ty, a); o.setCell(2 * tx + 1, 2 * ty, b);
        o.setCell(2 * tx, 2 * ty + 1, c); o.setCell(2 * tx + 1, 2 * ty + 1, d);
    };
    for (int tx = 0; tx < m.tw; ++tx)
        for (int ty = 0; ty < m.th; ++ty) {
            const int t = m.tile(tx, ty);
            bool clear = false;
            if ((t == 26 || t == 385 || t == 48) && it.has[Sword]) clear = true;
            if (t >= 30 && t <= 37 && it.has[Gloves]) clear = true;
            if ((t == 38 || t == 39) && it.has[Gloves2]) clear = true;
            if ((t == 393 || t == 126 || t == 1761 || t == 987) && it.has[Hammer]) clear = true;
            // The castle gate, held shut by the story (922, 927) or a door (918, 919).
            if ((t == 918 || t == 919 || t == 922 || t == 927) && it.has[GateOpen]) clear = true;
            if (t >= 1345 && t <= 1348 && blocksLower) clear = true;
            if (clear) fill(tx, ty, 0, 0, 0, 0);
            if ((t == 920 || t == 921) && it.has[GateOpen]) fill(tx, ty, 1, 1, 0, 0);
            if (t == 960 && it.has[Hammer])
                for (int dy = -2; dy <= 0; ++dy) fill(tx + 1, ty + dy, 0, 0, 0, 0);
            if ((t == 532 || t == 790) && it.has[Bombs]) {
                fill(tx, ty - 1, 3, 3, 1, 0);
                fill(tx + 1, ty - 1, 3, 3, 0, 1);
                fill(tx, ty, 1, 0, 1, 0);
                fill(tx + 1, ty, 0, 1, 0, 1);
            }
        }
    return o;
}

struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> lines;  // the walk
    void error(const std::string& s) { errors.push_back(s); }
};

inline std::string xy(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Where a new game puts the hero: Orin's bed corner of the home (Joueur::StartX, StartY).
constexpr int StartZone = 21, StartX = 86, StartY = 24;

class World {
public:
    std::map<int, MapData> maps;
    std::vector<ZoneExit> exits;
    std::vector<Placement> placements;

    bool hasMap(int z) const { return maps.count(z) != 0; }

    // Loads data/map/carte<N>.map for the zones given; missing files are skipped.
    void load(const std::string& dataDir, const std::vector<int>& zones, Report& r) {
        for (int z : zones) {
            std::ifstream f(dataDir + "/map/carte" + std::to_string(z) + ".map");
            if (!f) continue;
            std::stringstream ss;
            ss << f.rdbuf();
            MapData m;
            std::string err;
            if (!parseMap(ss.str(), m, err)) {
                r.error("zone " + std::to_string(z) + ": map file: " + err);
                continue;
            }
            m.zone = z;
            maps[z] = m;
        }
        int n = 0;
        const ZoneExit* rows = ZoneExits::all(n);
        exits.assign(rows, rows + n);
    }

    // Every row of the zones' placements and people tables (world/zones/),
    // with the box each kind stands on: an enemy's hit box, a pickup's or a
    // crate's square, a character's feet.
    void loadPlacements() {
        placements.clear();
        for (int z = 1; z <= 44; ++z) {
            const content::ZoneContent& c = content::ZoneContent::of(z);
            for (const content::Rows<content::Placement>* table : {&c.placements, &c.people})
                for (const content::Placement& row : *table) {
                    Placement p;
                    p.zone = z;
                    p.x = row.x;
                    p.y = row.y;
                    p.type = row.type;
                    p.choice = row.choice;
                    p.when[0] = row.when[0];
                    p.when[1] = row.when[1];
                    p.needs = "-";
                    switch (row.kind) {
                    case content::PlaceEnemy:
                    case content::PlaceUpperEnemy: {
                        p.kind = row.kind == content::PlaceEnemy ? "enemy" : "upper";
                        p.what = "type " + std::to_string(row.type);
                        const EnnemiType* t = EnnemiType::find(row.type);
                        if (t) {
                            p.bx = t->hitBox[0]; p.by = t->hitBox[1]; p.bw = t->hitBox[2]; p.bh = t->hitBox[3];
                            p.flying = t->flying != 0;
                            p.swimming = t->swimming != 0;
                            p.ghost = t->ghost != 0;
                        }
                        break;
                    }
                    case content::PlacePickup: {
                        static const char* treasures[] = {"sword", "crystal", "legendary sword", "small key",
                                                          "relic", "bow"};
                        p.index = row.value;
                        if (row.type == 9) {
                            p.kind = "heart";
                            p.what = "piece " + std::to_string(row.value);
                        } else if (row.type >= 10 && row.type <= 15) {
                            p.kind = "item";
                            p.what = treasures[row.type - 10];
                        } else {
                            p.kind = "pickup";
                            p.what = "kind " + std::to_string(row.type);
                        }
                        break;
                    }
                    case content::PlaceNpc:
                        p.kind = "npc";
                        p.what = "kind " + std::to_string(row.type) + " text " + std::to_string(row.value);
                        // The feet of a character drawn 16 wide from (x, y).
                        p.by = 8;
                        break;
                    case content::PlaceCrate:
                        p.kind = "crate";
                        p.what = "type " + std::to_string(row.type);
                        break;
                    default: continue;  // the block toggle places nothing
                    }
                    placements.push_back(p);
                }
        }
    }

    // The pieces of heart of the world plan (docs/world-plan.md): where each
    // lies and the item of the walk that first reaches it.
    struct PlannedPiece {
        int index = 0, zone = 0, x = 0, y = 0, step = 0;
    };
    std::vector<PlannedPiece> plannedPieces;

    // Reads the plan's table of pieces; false with `err` when the file or the
    // table cannot be read.
    bool loadPlan(const std::string& path, std::string& err) {
        plannedPieces.clear();
        std::ifstream f(path);
        if (!f) { err = "cannot read " + path; return false; }
        std::string line;
        bool inTable = false;
        while (std::getline(f, line)) {
            if (line.compare(0, 3, "## ") == 0) inTable = line.find("Pieces of heart") != std::string::npos;
            if (!inTable || line.empty() || line[0] != '|') continue;
            std::vector<std::string> c;
            std::stringstream ss(line.substr(1));
            std::string cell;
            while (std::getline(ss, cell, '|')) {
                const size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
                c.push_back(a == std::string::npos ? std::string() : cell.substr(a, b - a + 1));
            }
            if (c.size() < 5 || c[0].empty() || c[0].find_first_not_of("0123456789") != std::string::npos) continue;
            PlannedPiece p;
            p.index = std::atoi(c[0].c_str());
            p.zone = std::atoi(c[1].c_str());
            if (std::sscanf(c[2].c_str(), "(%d, %d)", &p.x, &p.y) != 2) {
                err = "piece " + c[0] + ": no position in \"" + c[2] + "\"";
                return false;
            }
            // The longest item name the "reached with" column begins with.
            p.step = -1;
            size_t best = 0;
            for (int i = 0; i < ItemCount; ++i) {
                const std::string n = itemName(i);
                if (c[4].compare(0, n.size(), n) == 0 && n.size() > best) { best = n.size(); p.step = i + 1; }
            }
            if (p.step < 0) {
                err = "piece " + c[0] + ": no item of the walk in \"" + c[4] + "\"";
                return false;
            }
            plannedPieces.push_back(p);
        }
        if (plannedPieces.empty()) { err = path + " has no table of pieces of heart"; return false; }
        return true;
    }

    // -- walking ------------------------------------------------------
    static bool walkableCell(int v, bool flippers) { return v == 0 || v == 13 || (flippers && v == 12); }

    static bool standable(const MapData& m, int x, int y, bool flippers) {
        if (x < 1 || y < 1 || x > m.w - 17 || y + 23 > m.h - 1) return false;
        for (int cx = x >> 3; cx <= (x + 15) >> 3; ++cx)
            for (int cy = (y + 8) >> 3; cy <= (y + 23) >> 3; ++cy)
                if (!walkableCell(m.cell(cx, cy), flippers)) return false;
        return true;
    }

    static bool inBarrier(int zone, int x, int y) { return zone == 9 && x >= 992 && x <= 1071 && y >= 496 && y <= 511; }

    static bool hasRooms(int zone) { return (zone >= 12 && zone <= 20) || (zone >= 22 && zone <= 27); }

    // The room window of the game for a hero at (x, y): the whole map outside
    // the dungeons and caves, else the screen widened by the room table.
    static void roomWindow(const MapData& m, int x, int y, int& l, int& t, int& r, int& b) {
        if (!hasRooms(m.zone)) {
            l = 0; t = 0; r = m.w; b = m.h;
            return;
        }
        l = x / 320 * 320; t = y / 240 * 240; r = l + 320; b = t + 240;
        RoomLayout::merge(m.zone, l, t, r, b);
    }

    // Does the staircase row e send the hero at (x, y) on?
    static bool stairsFire(const ZoneExit& e, const MapData& m, int x, int y) {
        if (e.kind != ExitStairs) return false;
        if (m.tile(x / 16, (y + (e.side == 0 ? 15 : 16)) / 16) != e.direction) return false;
        int l, t, r, b;
        roomWindow(m, x, y, l, t, r, b);
        switch (e.guard) {
        case GuardRoom: return l == e.guardA && t == e.guardB;
        case GuardRoomLeftAtMost: return l <= e.guardA;
        case GuardRoomLeftAbove: return l > e.guardA;
        case GuardRoomTopIs: return t == e.guardA;
        case GuardRoomTopIsNot: return t != e.guardA;
        case GuardRoomLeftIs: return l == e.guardA;
        case GuardRoomLeftIsNot: return l != e.guardA;
        default: return true;
        }
    }

    // Does the exit row fire with the hero at (x, y) in map m?
    static bool fires(const ZoneExit& e, const MapData& m, int x, int y) {
        auto in = [](int v, int lo, int hi) { return (lo == ExitAny || v >= lo) && (hi == ExitAny || v <= hi); };
        int rl, rt, rr, rb;
        roomWindow(m, x, y, rl, rt, rr, rb);
        (void)rr;
        if (e.guard == GuardRoom && !(rl == e.guardA && rt == e.guardB)) return false;
        switch (e.guard) {
        case GuardRoom: break;
        case GuardHeroYAtLeast: if (y < e.guardA) return false; break;
        case GuardHeroXBelow: if (x >= e.guardA) return false; break;
        case GuardHeroXAtLeast: if (x < e.guardA) return false; break;
        case GuardNone: case GuardTopEdge: break;
        default: return false;  // room guards belong to dungeons and caves
        }
        switch (e.kind) {
        case ExitEdge:
            switch (e.side) {
            case EdgeLeft: return x < 6 && in(y, e.y0, e.y1);
            case EdgeRight: return x > m.w - 24 && in(y, e.y0, e.y1);
            case EdgeTop: return y < 6 && in(x, e.x0, e.x1);
            default: return y > m.h - 28 && in(x, e.x0, e.x1);
            }
        case ExitDoor: return in(x, e.x0, e.x1) && in(y, e.y0, e.y1);
        case ExitLeave: return e.guard == GuardTopEdge ? y < rt + 6 : y > rb - 28;
        default: return false;
        }
    }

    // Where an edge row puts the hero in the neighbour (the zone-scroll rule).
    static void edgeArrival(const ZoneExit& e, int x, int y, int& ax, int& ay) {
        ax = x - 320 * e.tx;
        ay = y - 240 * e.ty;
        switch (e.direction) {
        case 0: ay -= 36; break;
        case 1: ay += 32; break;
        case 2: ax -= 28; break;
        default: ax += 28; break;
        }
    }

    // The game's camera: the hero at (152, 104) on screen, held inside the map.
    static int camera(int hero, int offset, int size, int screen) {
        return std::max(0, std::min(size - screen, hero - offset));
    }

    // How far the camera moves, along the edge, when the zone scroll of edge row e
    // from (x, y) in m hands over to t (0 when the two screens stay where they were).
    static int cameraStep(const ZoneExit& e, const MapData& m, const MapData& t, int x, int y) {
        if (e.direction == 2 || e.direction == 3)
            return camera(y - 240 * e.ty, 104, t.h, 240) - (camera(y, 104, m.h, 240) - 240 * e.ty);
        return camera(x - 320 * e.tx, 152, t.w, 320) - (camera(x, 152, m.w, 320) - 320 * e.tx);
    }

    struct Seed { int zone, x, y; };

    // Where each dungeon, cave or fountain without a map sends the hero back.
    std::vector<const ZoneExit*> leavesOf(int zone) const {
        std::vector<const ZoneExit*> out;
        for (const ZoneExit& e : exits)
            if (e.zone == zone && e.kind == ExitLeave) out.push_back(&e);
        return out;
    }

    // What a place without a map needs before the hero comes back out of it
    // through any of its ways (the world plan's order).
    static bool placeDone(int zone, const Items& it) {
        switch (zone) {
        case 12: return it.has[Sword];
        case 13: return it.has[Gloves];
        case 14: return it.has[Hookshot];
        case 15: return it.has[Lantern];
        case 16: return it.has[Flippers];
        case 17: return it.has[Hammer];
        case 18: return it.has[FireRod];
        case 19: return it.has[IceRod];
        case 20: return it.has[Legend] && it.has[Crystals7];
        default: return true;
        }
    }

    struct Reach {
        std::map<int, std::vector<unsigned char>> seen;  // per zone, one byte per pixel position
        std::set<int> zones;                             // zones entered (with or without a map)
        std::set<int> rowsFired;                         // indices into exits
        bool stairway = false;
        bool seenAt(const MapData& m, int x, int y) const {
            auto it = seen.find(m.zone);
            if (it == seen.end() || x < 0 || y < 0 || x >= m.w || y >= m.h) return false;
            return it->second[size_t(y) * m.w + x] != 0;
        }
    };

    Reach walk(const Items& it) const {
        Reach r;
        std::map<int, MapData> open;
        for (const auto& kv : maps) open[kv.first] = opened(kv.second, it);
        std::vector<Seed> work{{StartZone, StartX, StartY}};
        std::set<int> placesSeeded;
        r.zones.insert(21);
        auto seedPlace = [&](int zone, int ax, int ay) {
            r.zones.insert(zone);
            // The dungeons are walked on their own (DungeonCheck.h); here they count as done or not.
            if (open.count(zone) && !(zone >= 12 && zone <= 20)) { work.push_back({zone, ax, ay}); return; }
            // A place without a map: back out through the way in, or every way once it is done.
            const bool done = placeDone(zone, it);
            for (const ZoneExit* l : leavesOf(zone)) {
                const bool sameRoom = l->guard != GuardRoom ||
                                      (l->guardA == ax / 320 * 320 && l->guardB == ay / 240 * 240);
                if (done || sameRoom) work.push_back({l->target, l->tx, l->ty});
            }
        };
        while (!work.empty()) {
            const Seed s = work.back();
            work.pop_back();
            auto mi = open.find(s.zone);
            if (mi == open.end()) continue;
            const MapData& m = mi->second;
            std::vector<unsigned char>& seen = r.seen[m.zone];
            if (seen.empty()) seen.assign(size_t(m.w) * m.h, 0);
            const bool fl = it.has[Flippers];
            auto ok = [&](int x, int y) {
                return standable(m, x, y, fl) && !(inBarrier(m.zone, x, y) && !it.has[Crystals7]);
            };
            if (!ok(s.x, s.y) || seen[size_t(s.y) * m.w + s.x]) continue;
            std::vector<std::pair<int, int>> q{{s.x, s.y}};
            seen[size_t(s.y) * m.w + s.x] = 1;
            std::vector<std::pair<int, int>> fresh;
            while (!q.empty()) {
                const auto p = q.back();
                q.pop_back();
                fresh.push_back(p);
                static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& dd : d) {
                    const int nx = p.first + dd[0], ny = p.second + dd[1];
                    if (nx < 0 || ny < 0 || nx >= m.w || ny >= m.h) continue;
                    unsigned char& sv = seen[size_t(ny) * m.w + nx];
                    if (sv || !ok(nx, ny)) continue;
                    sv = 1;
                    q.push_back({nx, ny});
                }
            }
            // The hookshot pulls the hero over water and holes to a post.
            if (it.has[Hookshot])
                for (const auto& p : fresh) {
                    if (p.first % 16 || (p.second + 8) % 16) continue;
                    const int i = p.first / 16, j = (p.second + 8) / 16;
                    static const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                    for (const auto& dd : d) {
                        bool crossed = false;
                        for (int k = 1; k <= 7; ++k) {
                            const int ti = i + k * dd[0], tj = j + k * dd[1];
                            if (ti < 0 || tj < 0 || ti >= m.tw || tj >= m.th) break;
                            int solid = 0, post = 0, open4 = 0;
                            for (int qd = 0; qd < 4; ++qd) {
                                const int v = m.cell(2 * ti + (qd & 1), 2 * tj + (qd >> 1));
                                if (v == 11) ++post;
                                else if (v >= 1 && v <= 10) ++solid;
                                else if (walkableCell(v, fl)) ++open4;
                            }
                            if (post == 4) {
                                const int lx = 16 * (ti - dd[0]), ly = 16 * (tj - dd[1]) - 8;
                                if (k >= 2 && crossed && ok(lx, ly)) work.push_back({m.zone, lx, ly});
                                break;
                            }
                            if (solid) break;
                            if (open4 < 4) crossed = true;
                        }
                    }
                }
            // Exits fired from the positions just reached.
            for (size_t k = 0; k < exits.size(); ++k) {
                const ZoneExit& e = exits[k];
                if (e.zone != m.zone) continue;
                if (e.kind == ExitStairs) {
                    for (const auto& p : fresh)
                        if (stairsFire(e, m, p.first, p.second)) {
                            r.rowsFired.insert(int(k));
                            work.push_back({m.zone, p.first + e.tx, p.second + e.ty});
                        }
                    continue;
                }
                for (const auto& p : fresh) {
                    if (!fires(e, m, p.first, p.second)) continue;
                    r.rowsFired.insert(int(k));
                    if (e.kind == ExitEdge) {
                        int ax, ay;
                        edgeArrival(e, p.first, p.second, ax, ay);
                        r.zones.insert(e.target);
                        work.push_back({e.target, ax, ay});
                    } else {
                        seedPlace(e.target, e.tx, e.ty);
                        break;
                    }
                }
            }
            if (m.zone == 9)
                for (const auto& p : fresh)
                    if (m.tile(p.first / 16, (p.second + 16) / 16) == 932) {
                        if (!r.stairway) seedPlace(20, 1432, 136);
                        r.stairway = true;
                        break;
                    }
        }
        return r;
    }

    static bool collects(const Reach& r, const MapData& m, int ox, int oy) {
        // A pickup 16 x 16 at (ox, oy) is taken when the feet box meets it (less a margin).
        for (int x = ox - 13; x < ox + 14; ++x)
            for (int y = oy - 17; y < oy + 6; ++y)
                if (r.seenAt(m, x, y)) return true;
        return false;
    }

    // -- the checks -----------------------------------------------------
    void checkStatic(Report& rep) const {
        Items all;
        for (bool& b : all.has) b = true;
        std::map<int, MapData> open;
        for (const auto& kv : maps) open[kv.first] = opened(kv.second, all);
        // A new game starts with the feet box on open floor of the home.
        if (hasMap(StartZone) && !standable(maps.at(StartZone), StartX, StartY, false))
            rep.error("zone " + std::to_string(StartZone) + ": the new-game start " + xy(StartX, StartY) +
                      " is not open ground");
        for (const auto& kv : maps) {
            const MapData& m = kv.second;
            const std::string z = "zone " + std::to_string(m.zone) + ": ";
            if (m.tw > 350 || m.th > 350) rep.error(z + "larger than the 350 x 350 grids");
            for (int tx = 0; tx < m.tw; ++tx)
                for (int ty = 0; ty < m.th; ++ty)
                    if (isSign(m.tile(tx, ty)) && m.info(tx, ty) == 0)
                        rep.error(z + "sign without a text id at tile " + xy(tx, ty));
            // Edges the hero can stand on must belong to an edge exit.
            if (m.zone >= 1 && m.zone <= 11) {
                const MapData& o = open[m.zone];
                int bad = 0, bx = 0, by = 0;
                for (int x = 1; x <= m.w - 17; ++x)
                    for (int y = 1; y + 23 <= m.h - 1; ++y) {
                        if (!(x < 6 || x > m.w - 24 || y < 6 || y > m.h - 28)) {
                            y = std::max(y, m.h - 29);
                            continue;
                        }
                        if (!standable(o, x, y, true)) continue;
                        bool covered = false;
                        for (const ZoneExit& e : exits)
                            if (e.zone == m.zone && e.kind == ExitEdge && fires(e, o, x, y)) covered = true;
                        const bool onEdge = x < 6 || x > m.w - 24 || y < 6 || y > m.h - 28;
                        bool door = false;
                        for (const ZoneExit& e : exits)
                            if (e.zone == m.zone && e.kind == ExitDoor && fires(e, o, x, y)) door = true;
                        if (onEdge && !covered && !door) { if (!bad) { bx = x; by = y; } ++bad; }
                    }
                if (bad) rep.error(z + "passable edge with no exit at " + xy(bx, by) + " (" + std::to_string(bad) + " positions)");
            }
        }
        for (const ZoneExit& e : exits) {
            const std::string z = "zone " + std::to_string(e.zone) + " exit to " + std::to_string(e.target) + ": ";
            if (e.kind == ExitEdge) {
                if (!hasMap(e.zone) || !hasMap(e.target)) continue;
                const MapData& m = open.at(e.zone);
                const MapData& t = open.at(e.target);
                int bad = 0, bx = 0, by = 0, jumps = 0, jx = 0, jy = 0, jd = 0;
                for (int x = 1; x <= m.w - 17; ++x)
                    for (int y = 1; y + 23 <= m.h - 1; ++y) {
                        if (!fires(e, m, x, y) || !standable(m, x, y, false)) continue;
                        int ax, ay;
                        edgeArrival(e, x, y, ax, ay);
                        if (!standable(t, ax, ay, false)) { if (!bad) { bx = x; by = y; } ++bad; }
                        // The scroll shows both screens from the old zone's camera; the new
                        // zone's own camera must then stand at the same world place.
                        const int d = cameraStep(e, m, t, x, y);
                        if (d != 0) { if (!jumps) { jx = x; jy = y; jd = d; } ++jumps; }
                    }
                if (bad) rep.error(z + "edge arrival not walkable, from " + xy(bx, by) + " (" + std::to_string(bad) + " positions)");
                if (jumps)
                    rep.error(z + "edge scroll jumps by " + std::to_string(jd) + " pixels after it, from " + xy(jx, jy) +
                              " (" + std::to_string(jumps) + " positions)");
                continue;
            }
            if (e.kind != ExitDoor && e.kind != ExitLeave) continue;
            if (!hasMap(e.target)) continue;
            const MapData& t = maps.at(e.target);
            if (!standable(t, e.tx, e.ty, false)) {
                rep.error(z + "arrival " + xy(e.tx, e.ty) + " is solid, a hole or deep water");
                continue;
            }
            for (const ZoneExit& o : exits)
                if (o.zone == e.target && fires(o, t, e.tx, e.ty))
                    rep.error(z + "arrival " + xy(e.tx, e.ty) + " lies inside an exit of zone " + std::to_string(e.target));
        }
        checkPlacements(rep, open);
    }

    // The passability cells under a placement's box.
    template <class F>
    static void eachCell(const MapData& m, const Placement& p, F f) {
        for (int cx = (p.x + p.bx) >> 3; cx <= (p.x + p.bx + p.bw - 1) >> 3; ++cx)
            for (int cy = (p.y + p.by) >> 3; cy <= (p.y + p.by + p.bh - 1) >> 3; ++cy) f(m.cell(cx, cy));
    }
    static bool boxesMeet(const Placement& a, const Placement& b) {
        return a.x + a.bx < b.x + b.bx + b.bw && b.x + b.bx < a.x + a.bx + a.bw && a.y + a.by < b.y + b.by + b.bh &&
               b.y + b.by < a.y + a.by + a.bh;
    }
    // Whether two rows can stand in the zone at once at some step of the walk.
    static bool together(const Placement& a, const Placement& b) {
        if (a.choice > 0 && a.choice == b.choice) return false;
        for (int s = 0; s < StepCount; ++s)
            if (presentAt(a, s) && presentAt(b, s)) return true;
        return false;
    }

    // Every placement on ground its kind can stand on: a walker on floor or
    // ice, a swimmer wholly in deep water, a flier off the walls (a ghost
    // anywhere in the map); a crate on floor; a pickup or a character off the
    // walls once everything that lifts or cuts has cleared the way. No two
    // things that block each other start on one another. The dungeons, caves
    // and fountains (12 .. 20, 22 .. 27) are the room check's (DungeonCheck.h),
    // which reads their rows room by room.
    static bool roomZone(int zone) { return (zone >= 12 && zone <= 20) || (zone >= 22 && zone <= 27); }
    void checkPlacements(Report& rep, const std::map<int, MapData>& open) const {
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            auto mi = maps.find(p.zone);
            if (mi == maps.end() || roomZone(p.zone)) continue;
            const MapData& m = mi->second;
            const std::string where = "zone " + std::to_string(p.zone) + ": " + p.kind + " " + p.what + " at " + xy(p.x, p.y);
            if (p.x + p.bx < 0 || p.y + p.by < 0 || p.x + p.bx + p.bw > m.w || p.y + p.by + p.bh > m.h) {
                rep.error(where + " lies outside the map");
                continue;
            }
            int solid = 0, water = 0, floor = 0, cells = 0;
            const MapData& ground = (p.kind == "enemy" || p.kind == "crate") ? m : open.at(p.zone);
            eachCell(ground, p, [&](int v) {
                ++cells;
                if (v >= 1 && v <= 11) ++solid;
                else if (v == 12) ++water;
                else ++floor;
            });
            if (p.kind == "enemy" && !p.ghost) {
                if (p.swimming ? water != cells : p.flying ? solid != 0 : floor != cells)
                    rep.error(where + (p.swimming ? " is not wholly in deep water"
                                                  : p.flying ? " is inside a wall" : " does not stand on open ground"));
            } else if (p.kind == "crate") {
                if (floor != cells) rep.error(where + " does not stand on open ground");
            } else if (p.kind == "npc") {
                // Only the feet of a character are known here: its centre column.
                // A seller or the barman may lean on his counter: he is spoken
                // to across it.
                const int v = ground.cell((p.x + 8) >> 3, (p.y + 16) >> 3);
                const int under = m.tile((p.x + 8) >> 4, (p.y + 16) >> 4);
                if (v >= 1 && v <= 11 && !isCounter(under) && !(under >= 2966 && under <= 2968))
                    rep.error(where + " stands inside a wall");
            } else if (p.kind != "enemy" && p.kind != "upper") {
                // A pickup may lean on a wall, but not lie in it.
                const int v = ground.cell((p.x + 8) >> 3, (p.y + 8) >> 3);
                if (v >= 1 && v <= 11) rep.error(where + " stands on solid ground");
            }
            const bool blocks = p.kind == "enemy" || p.kind == "npc" || p.kind == "crate";
            if (!blocks) continue;
            for (size_t k = i + 1; k < placements.size(); ++k) {
                const Placement& q = placements[k];
                if (q.zone != p.zone || !(q.kind == "enemy" || q.kind == "npc" || q.kind == "crate")) continue;
                if (p.kind == "npc" && q.kind == "npc") continue;  // the story's cast is placed by its own rows
                if (boxesMeet(p, q) && together(p, q))
                    rep.error(where + " starts on " + q.kind + " " + q.what + " at " + xy(q.x, q.y));
            }
        }
    }

    // Whether the hero's feet, at a position the walk reached, come within
    // `margin` pixels of a placement's box.
    static bool approaches(const Reach& r, const MapData& m, const Placement& p, int margin) {
        const int l = p.x + p.bx - margin, t = p.y + p.by - margin;
        const int rr = p.x + p.bx + p.bw + margin, b = p.y + p.by + p.bh + margin;
        for (int x = l - 15; x < rr; ++x)
            for (int y = t - 23; y < b - 8; ++y)
                if (r.seenAt(m, x, y)) return true;
        return false;
    }

    // The walk from the home with the items in the plan's order.
    // What the walk found of each placement: the first step at which it
    // stands in the zone within the hero's reach (NotReached when it does not),
    // and, when `keepTiles` is set before the walk, the first step at which
    // the hero's feet reach each tile of each zone walked.
    std::vector<int> reachedAt;
    bool keepTiles = false;
    std::map<int, std::vector<unsigned char>> tileStep;  // [tx * th + ty]

    static bool walkedHere(int zone) { return !(zone >= 12 && zone <= 20); }

    void observe(int step, const Reach& r, Report& rep) {
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            auto mi = maps.find(p.zone);
            if (reachedAt[i] != NotReached || mi == maps.end() || !walkedHere(p.zone) || !presentAt(p, step)) continue;
            const MapData& m = mi->second;
            const bool pickup = p.kind == "heart" || p.kind == "item" || p.kind == "pickup";
            // Wares on a shop's counter are bought across it.
            const bool onCounter = isCounter(m.tile((p.x + 8) >> 4, std::min(m.th - 1, ((p.y + 8) >> 4) + 1)));
            if (pickup ? collects(r, m, p.x, p.y) || (onCounter && approaches(r, m, p, 24))
                       : approaches(r, m, p, p.kind == "npc" ? 24 : 16))
                reachedAt[i] = step;
            // Before the sword, nothing may reach a hero who cannot fight back.
            if (step == 0 && (p.kind == "enemy" || p.kind == "upper") && approaches(r, m, p, 32))
                rep.error("zone " + std::to_string(p.zone) + ": enemy " + p.what + " at " + xy(p.x, p.y) +
                          " stands in the way of a new game before the sword");
        }
        if (!keepTiles) return;
        for (const auto& kv : r.seen) {
            const MapData& m = maps.at(kv.first);
            std::vector<unsigned char>& t = tileStep[kv.first];
            if (t.empty()) t.assign(size_t(m.tw) * m.th, NotReached);
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) {
                    if (!kv.second[size_t(y) * m.w + x]) continue;
                    const int tx = (x + 8) / 16, ty = std::min(m.th - 1, (y + 16) / 16);
                    unsigned char& c = t[size_t(tx) * m.th + ty];
                    if (c > step) c = static_cast<unsigned char>(step);
                }
        }
    }

    void checkWalk(Report& rep) {
        Items it;
        reachedAt.assign(placements.size(), NotReached);
        tileStep.clear();
        Reach before = walk(it);
        observe(0, before, rep);
        auto describe = [&](const Reach& a, const Reach& b) {
            std::vector<std::string> parts;
            std::string zs;
            for (int z : b.zones) if (!a.zones.count(z)) zs += " " + std::to_string(z);
            if (!zs.empty()) parts.push_back("places" + zs);
            std::string ds;
            for (int k : b.rowsFired)
                if (!a.rowsFired.count(k) && exits[size_t(k)].kind == ExitDoor)
                    ds += " " + std::to_string(exits[size_t(k)].zone) + "->" + std::to_string(exits[size_t(k)].target) +
                          xy(exits[size_t(k)].x0, exits[size_t(k)].y0);
            if (!ds.empty()) parts.push_back("doors" + ds);
            std::string hs;
            for (const Placement& p : placements) {
                if (p.kind != "heart" && p.kind != "item") continue;
                auto mi = maps.find(p.zone);
                if (mi == maps.end()) continue;
                if (!collects(a, mi->second, p.x, p.y) && collects(b, mi->second, p.x, p.y))
                    hs += " " + p.what + " (zone " + std::to_string(p.zone) + ")";
            }
            if (!hs.empty()) parts.push_back("pickups" + hs);
            std::string out;
            for (const std::string& s : parts) out += (out.empty() ? "" : "; ") + s;
            return out.empty() ? std::string("nothing new on the overworld") : out;
        };
        rep.lines.push_back("start (home, zone 21): " + describe(Reach(), before));
        for (int item = 0; item < ItemCount; ++item) {
            bool available = false;
            std::string where;
            switch (item) {
            case Sword: available = hasMap(1) && collects(before, maps.at(1), 800, 1080); where = "zone 1 (800, 1080)"; break;
            case Gloves: available = before.zones.count(12) && placeDone(12, it); where = "forest temple (zone 12)"; break;
            case Bombs: available = before.zones.count(32) != 0; where = "the village chief (zone 32)"; break;
            case Hookshot: available = before.zones.count(13) && placeDone(13, it); where = "water temple (zone 13)"; break;
            case Lantern: available = before.zones.count(14) && placeDone(14, it); where = "mountain temple (zone 14)"; break;
            case Gloves2: available = before.zones.count(35) && it.has[Gloves]; where = "the smith (zone 35)"; break;
            case Flippers: available = before.zones.count(15) && placeDone(15, it); where = "desert temple (zone 15)"; break;
            case Hammer: available = before.zones.count(16) && placeDone(16, it); where = "dark temple (zone 16)"; break;
            case FireRod: available = before.zones.count(17) && placeDone(17, it); where = "fire temple (zone 17)"; break;
            case IceRod: available = before.zones.count(18) && placeDone(18, it); where = "ice temple (zone 18)"; break;
            case Legend: available = before.zones.count(19) && placeDone(19, it); where = "hidden temple (zone 19)"; break;
            case Crystals7: available = it.has[IceRod]; where = "the seven temples 12 .. 18"; break;
            case GateOpen: available = before.stairway && it.has[Legend]; where = "Imara led out of the depths (zone 20 by the stairway)"; break;
            default: break;
            }
            if (!available) {
                rep.error(std::string("walk: the ") + itemName(item) + " cannot be had (" + where + " not reached)");
                break;
            }
            it.has[item] = true;
            Reach after = walk(it);
            observe(item + 1, after, rep);
            rep.lines.push_back(std::string(itemName(item)) + " from " + where + ": " + describe(before, after));
            before = std::move(after);
        }
        // What stays out of reach with everything.
        for (size_t k = 0; k < exits.size(); ++k) {
            const ZoneExit& e = exits[k];
            if (!hasMap(e.zone) || before.rowsFired.count(int(k)) || (e.zone >= 12 && e.zone <= 20)) continue;
            if (e.guard != GuardNone && e.guard != GuardHeroYAtLeast && e.guard != GuardHeroXBelow &&
                e.guard != GuardHeroXAtLeast && e.guard != GuardTopEdge)
                continue;
            rep.error("zone " + std::to_string(e.zone) + ": exit to " + std::to_string(e.target) + " at " +
                      xy(e.x0, e.y0) + " is not reachable on foot");
        }
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            if (!hasMap(p.zone) || !walkedHere(p.zone) || reachedAt[i] != NotReached) continue;
            bool ever = false;
            for (int s = 0; s < StepCount; ++s) ever = ever || presentAt(p, s);
            if (ever)
                rep.error("zone " + std::to_string(p.zone) + ": " + p.kind + " " + p.what + " at " + xy(p.x, p.y) +
                          " is never reachable");
        }
        checkPieces(rep);
        bool final = false;
        for (size_t k = 0; k < exits.size(); ++k)
            if (exits[k].zone == 9 && exits[k].target == 20 && exits[k].x0 == 1024 && before.rowsFired.count(int(k)))
                final = true;
        rep.lines.push_back(final ? "the castle gate leads to the last dungeon: the game can be finished"
                                  : "the castle gate is never reached");
        if (!final) rep.error("walk: the castle gate is never reached");
    }

    // The pieces of heart lie where the plan puts them, and each is first
    // reached with the item the plan names: the obstacle before it holds
    // until then.
    void checkPieces(Report& rep) const {
        if (plannedPieces.empty()) return;
        std::set<int> planned;
        for (const PlannedPiece& q : plannedPieces) {
            planned.insert(q.index);
            if (!hasMap(q.zone)) continue;
            int found = -1;
            for (size_t i = 0; i < placements.size(); ++i)
                if (placements[i].kind == "heart" && placements[i].index == q.index) found = int(i);
            const std::string name = "piece " + std::to_string(q.index);
            if (found < 0) {
                rep.error("zone " + std::to_string(q.zone) + ": " + name + " of the plan is not placed");
                continue;
            }
            const Placement& p = placements[size_t(found)];
            if (p.zone != q.zone || p.x != q.x || p.y != q.y) {
                rep.error(name + " lies in zone " + std::to_string(p.zone) + " at " + xy(p.x, p.y) +
                          ", the plan says zone " + std::to_string(q.zone) + " at " + xy(q.x, q.y));
                continue;
            }
            if (reachedAt.size() == placements.size() && reachedAt[size_t(found)] != NotReached &&
                reachedAt[size_t(found)] != q.step)
                rep.error("zone " + std::to_string(q.zone) + ": " + name + " is first reached with " +
                          stepName(reachedAt[size_t(found)]) + ", the plan says with " + stepName(q.step));
        }
        for (const Placement& p : placements)
            if (p.kind == "heart" && !planned.count(p.index))
                rep.error("zone " + std::to_string(p.zone) + ": " + p.what + " at " + xy(p.x, p.y) +
                          " is not in the plan's table of pieces");
    }

    // The review files of the walk, for tools/maps/render.py: `dir`/spots.tsv,
    // one line per placement with the step that first reaches it, and
    // `dir`/reach<N>.txt, one line per tile row of zone N with the step that
    // first reaches each tile (0..9, then a, b, c, d; '.' never).
    bool writeDump(const std::string& dir, std::string& err) const {
        std::ofstream f(dir + "/spots.tsv");
        if (!f) { err = "cannot write " + dir + "/spots.tsv"; return false; }
        f << "zone\tkind\ttype\tx\ty\tbox_x\tbox_y\tbox_w\tbox_h\twhat\tguards\treached\n";
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& p = placements[i];
            std::string guards;
            for (const content::Guard& g : p.when) {
                if (g.subject == content::Always) continue;
                guards += (guards.empty() ? "" : " and ") + guardText(g);
            }
            const int step = i < reachedAt.size() ? reachedAt[i] : NotReached;
            f << p.zone << '\t' << p.kind << '\t' << p.type << '\t' << p.x << '\t' << p.y << '\t' << p.bx << '\t'
              << p.by << '\t' << p.bw << '\t' << p.bh << '\t' << p.what << '\t' << (guards.empty() ? "-" : guards)
              << '\t' << (walkedHere(p.zone) ? stepName(step) : "-") << '\n';
        }
        for (const auto& kv : tileStep) {
            const MapData& m = maps.at(kv.first);
            std::ofstream r(dir + "/reach" + std::to_string(kv.first) + ".txt");
            if (!r) { err = "cannot write the reach files in " + dir; return false; }
            for (int ty = 0; ty < m.th; ++ty) {
                std::string row(size_t(m.tw), '.');
                for (int tx = 0; tx < m.tw; ++tx) {
                    const int st = kv.second[size_t(tx) * m.th + ty];
                    if (st < NotReached) row[size_t(tx)] = char(st < 10 ? '0' + st : 'a' + st - 10);
                }
                r << row << '\n';
            }
        }
        return true;
    }

    static std::string guardText(const content::Guard& g) {
        static const char* subjects[] = {"always", "never", "hearts entry", "crystal", "pendant", "item",
                                         "bottle", "dungeon item", "flag", "progress", "sword", "shield",
                                         "magic max", "crystals", "monsters"};
        std::string s = g.subject >= 0 && g.subject <= content::MonsterCount ? subjects[g.subject] : "?";
        if (g.subject == content::HeartEntry || g.subject == content::Crystal || g.subject == content::Pendant ||
            g.subject == content::Item || g.subject == content::Bottle)
            s += " " + std::to_string(g.a);
        if (g.subject == content::DungeonItem || g.subject == content::Flag)
            s += " " + std::to_string(g.a) + "," + std::to_string(g.b);
        s += " " + std::to_string(g.min) + ".." + (g.max == content::Most ? std::string("") : std::to_string(g.max));
        return s;
    }
};

}  // namespace mapcheck
