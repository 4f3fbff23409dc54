// SPDX-License-Identifier: GPL-3.0-or-later
// The built maps against the exit table and the world plan, and the checker
// itself against small worlds that each hold one fault.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../../tools/maps/DungeonCheck.h"
#include "../../tools/maps/MapCheck.h"
#include "../../tools/maps/StoryCheck.h"
#include "world/ZoneContent.h"

namespace {

using mapcheck::MapData;
using mapcheck::Report;
using mapcheck::World;

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v) s += e + "\n";
    return s;
}

TEST(MapValidation, BuiltMapsPassEveryCheckAndTheGameCanBeFinished) {
    const std::string data = std::string(QUELVANE_SOURCE_DIR) + "/data";
    if (!std::ifstream(data + "/map/carte1.map")) GTEST_SKIP() << "maps not built (tools/maps/build.py)";
    std::vector<int> zones;
    for (int z = 1; z <= 44; ++z) zones.push_back(z);
    World w;
    Report r;
    w.load(data, zones, r);
    w.loadPlacements();
    std::string err;
    ASSERT_TRUE(w.loadPlan(std::string(QUELVANE_SOURCE_DIR) + "/docs/world-plan.md", err)) << err;
    // Every zone of the overworld, the home and the houses is built.
    for (int z : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 28, 30, 32, 44}) EXPECT_TRUE(w.hasMap(z)) << z;
    EXPECT_EQ(w.maps.at(1).w, 960);
    EXPECT_EQ(w.maps.at(1).h, 1200);
    EXPECT_EQ(w.maps.at(21).tile(15, 10), 303);
    EXPECT_EQ(w.maps.at(21).info(15, 10), 1);
    w.checkStatic(r);
    w.checkWalk(r);
    // Every dungeon, cave and fountain, walked from its entrances.
    mapcheck::Dungeons d;
    ASSERT_TRUE(d.load(std::string(QUELVANE_SOURCE_DIR) + "/content/maps/dungeon-rows.tsv",
                       std::string(QUELVANE_SOURCE_DIR) + "/content/maps/door-templates.tsv", r));
    for (int z = 12; z <= 27; ++z) {
        if (z == 21) continue;
        EXPECT_TRUE(w.hasMap(z)) << z;
        d.check(w, z, r);
    }
    // What the zone contents say and give.
    const mapcheck::StoryCounts counts = mapcheck::checkStory(w, r);
    for (int h : {8, 9, 10, 11, 35, 36, 37, 38, 43}) EXPECT_TRUE(counts.pieces.count(h)) << "piece " << h;
    EXPECT_TRUE(r.errors.empty()) << joined(r.errors) << joined(r.lines);
}

// The content check against zone contents that each hold one fault: a
// character, a chest and a counter's ware that say a text the table lacks, a
// sign with no text, a piece of heart placed in two zones, zones emptied of
// the pieces, objects and kinds the results screen counts.
TEST(MapValidation, StoryCheckFindsEachFault) {
    using namespace content;
    static constexpr Placement talker[] = {npc(2, 40, 40, 999)};
    static constexpr Placement piece[] = {heartPiece(9, 40, 40)};
    static constexpr Chest box[] = {chest(48, 48, 998, never())};
    static constexpr TileWrite ware[] = {tileWrite(3, 3, 2963, 1, 997, Keep)};
    static constexpr ZoneContent withTalker = ZoneContent().withPeople(talker);
    static constexpr ZoneContent withPiece = ZoneContent().withPlacements(piece);
    static constexpr ZoneContent withBox = ZoneContent().withChests(box);
    static constexpr ZoneContent withWare = ZoneContent().withWrites(ware);
    static constexpr ZoneContent empty = ZoneContent();
    struct Case {
        int zone;
        const ZoneContent* content;
        bool blankSign;
        const char* says;
    } cases[] = {
        {2, &withTalker, false, "zone 2: the character of kind 2 at (40, 40) says text 999"},
        {3, &withBox, false, "zone 3: the chest at (48, 48) says text 998"},
        {31, &withWare, false, "zone 31: the ware on the counter at tile (3, 3) says text 997"},
        {4, &withPiece, false, "piece of heart 9 is placed in zone 1 and in zone 4"},
        {5, nullptr, true, "zone 5: the sign at tile (2, 2) has no text"},
        {2, &empty, false, " of the 36 pieces of heart (missing: "},
        {12, &empty, false, " of the 56 objects (missing: "},
        {12, &empty, false, " of the 46 monster kinds (missing: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        World w;
        MapData m;
        m.zone = c.zone;
        m.tw = m.th = 8;
        m.w = m.h = 128;
        m.tiles.assign(64, 0);
        m.upper.assign(64, 0);
        m.infos.assign(64, 0);
        m.cells.assign(256, 0);
        if (c.blankSign) m.tiles[2 * 8 + 2] = 33;
        w.maps[c.zone] = m;
        ZoneContent::replace(c.zone, c.content);
        Report r;
        mapcheck::checkStory(w, r);
        ZoneContent::replace(c.zone, nullptr);
        bool found = false;
        for (const std::string& e : r.errors) found = found || e.find(c.says) != std::string::npos;
        EXPECT_TRUE(found) << joined(r.errors);
    }
}

// A small dungeon of three rooms: (0, 0) with the entrance and a small key,
// (1, 0) east of it behind a key door, (0, 1) south of it behind another key
// door with a second key. Opening the east door first spends the only key on
// an empty room and shuts the player out of the south.
struct DungeonFixture {
    World w;
    mapcheck::Dungeons d;
    DungeonFixture() {
        MapData m;
        m.zone = 13;
        m.w = 640; m.h = 480; m.tw = 40; m.th = 30;
        m.tiles.assign(1200, 0); m.upper.assign(1200, 0); m.infos.assign(1200, 0);
        m.cells.assign(4800, 1);
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r)
                for (int cx = 40 * c + 4; cx < 40 * c + 36; ++cx)
                    for (int cy = 30 * r + 4; cy < 30 * r + 26; ++cy) m.setCell(cx, cy, 0);
        // East key door between (0, 0) and (1, 0), anchor (20, 7): key tiles and their half cells.
        m.tiles[18 * 30 + 7] = 1141; m.tiles[21 * 30 + 7] = 1146;
        for (int cy : {14, 15}) m.setCell(36, cy, 0), m.setCell(43, cy, 0);
        // South key door between (0, 0) and (0, 1), anchor (9, 15).
        m.tiles[9 * 30 + 16] = 1132; m.tiles[10 * 30 + 16] = 1133;
        m.tiles[9 * 30 + 13] = 1134; m.tiles[10 * 30 + 13] = 1135;
        for (int cx : {19, 20}) m.setCell(cx, 26, 0), m.setCell(cx, 33, 0);
        w.maps[13] = m;
        w.exits = {{ExitDoor, 1, 0, 100, 100, 115, 115, GuardNone, 0, 0, 13, 152, 120, 0}};
        auto row = [&](const char* what, int x, int y, int v, const char* kind, const char* by, const char* flag,
                       const char* screens) {
            mapcheck::DungeonRow r;
            r.zone = 13; r.what = what; r.x = x; r.y = y; r.value = v; r.kind = kind; r.by = by; r.flag = flag;
            r.screens = screens;
            d.rows.push_back(r);
        };
        row("room", 0, 0, 0, "start", "320,240", "-", "0,0|1,1");
        row("room", 320, 0, 0, "east", "640,240", "-", "1,0|1,1");
        row("room", 0, 240, 0, "south", "320,480", "-", "0,1|1,1");
        row("door", 20, 7, 1, "key", "key", "3", "0,0|1,0|-");
        row("door", 9, 15, 0, "key", "key", "4", "0,0|0,1|-");
        chest(5, 4, "0");
        chest(5, 19, "1");
        mapcheck::DoorTemplate t0, t1;
        t0.cx = 1; t0.cy = -3; t0.w = 2; t0.h = 7;
        t1.cx = -3; t1.cy = 0; t1.w = 7; t1.h = 2;
        d.templates[{13, 0}] = t0;
        d.templates[{13, 1}] = t1;
    }
    void chest(int tx, int ty, const char* flag) {
        w.maps[13].tiles[size_t(tx) * 30 + ty] = 303;
        for (int q = 0; q < 4; ++q) w.maps[13].setCell(2 * tx + (q & 1), 2 * ty + (q >> 1), 1);
        mapcheck::DungeonRow r;
        r.zone = 13; r.what = "chest"; r.x = 16 * tx; r.y = 16 * ty; r.value = 70; r.kind = "key"; r.by = "-";
        r.flag = flag; r.screens = "-";
        d.rows.push_back(r);
    }
    // The zone's content during the check: none, unless a case gives its own.
    const content::ZoneContent* zoneContent = &bare;
    std::vector<std::string> errors() {
        Report r;
        content::ZoneContent::replace(13, zoneContent);
        d.check(w, 13, r);
        content::ZoneContent::replace(13, nullptr);
        return r.errors;
    }
    static const content::ZoneContent bare;
};
const content::ZoneContent DungeonFixture::bare{};

// Zone content for the fixture: a soldier on the open floor of the start, a
// second one in the wall below it, and a chest row where the map has none.
constexpr content::Placement kFixturePlacements[] = {content::enemy(2, 150, 100), content::enemy(2, 150, 214)};
constexpr content::Chest kFixtureChests[] = {content::chest(200, 200, 70, content::flagSet(2, 0))};
constexpr content::ZoneContent kFixtureContent =
    content::ZoneContent().withPlacements(kFixturePlacements).withChests(kFixtureChests);

TEST(MapValidation, DungeonCheckerCountsKeysInEveryOrder) {
    {
        DungeonFixture f;
        const std::string all = joined(f.errors());
        EXPECT_NE(all.find("the small keys can lock the player out"), std::string::npos) << all;
    }
    {
        // A key in the east room gives the spent key back: no order shuts anything.
        DungeonFixture f;
        f.chest(25, 7, "2");
        EXPECT_TRUE(f.errors().empty()) << joined(f.errors());
    }
}

TEST(MapValidation, DungeonCheckerFindsEachFault) {
    struct Case {
        const char* fault;
        void (*make)(DungeonFixture&);
    };
    const Case cases[] = {
        {"is never reached", [](DungeonFixture& f) {
             // The south door's leaf without its half cells: no one touches it from either side.
             f.w.maps[13].setCell(19, 26, 1); f.w.maps[13].setCell(20, 26, 1);
             f.w.maps[13].setCell(19, 33, 1); f.w.maps[13].setCell(20, 33, 1);
         }},
        {"is not one the game opens that way", [](DungeonFixture& f) { f.w.maps[13].tiles[18 * 30 + 7] = 1058; }},
        {"no template of kind 1", [](DungeonFixture& f) { f.d.templates.erase({13, 1}); }},
        {"is used twice", [](DungeonFixture& f) { f.chest(25, 7, "3"); }},
        {"land on", [](DungeonFixture& f) {
             // Stairs under the start whose jump lands inside the wall.
             f.w.maps[13].tiles[9 * 30 + 8] = 1178;
             f.w.exits.push_back({ExitStairs, 13, 1, 0, 0, 0, 0, GuardNone, 0, 0, 13, 0, -96, 1178});
         }},
        {"the way out from room (320, 0) is never walked through", [](DungeonFixture& f) {
             // A way out by the bottom of the east room, whose south wall has no opening.
             f.w.exits.push_back({ExitLeave, 13, 0, ExitAny, ExitAny, ExitAny, ExitAny, GuardRoom, 320, 0, 1, 100, 100, 0});
         }},
        {"leads out of the zone", [](DungeonFixture& f) {
             // A way out by the bottom of the first room, where its door to the south is.
             f.w.exits.push_back({ExitLeave, 13, 0, ExitAny, ExitAny, ExitAny, ExitAny, GuardRoom, 0, 0, 1, 100, 100, 0});
         }},
        {"the game's room table", [](DungeonFixture& f) {
             f.d.rows[0].by = "640,240";
             f.d.rows[0].screens = "0,0|2,1";
         }},
        {"which holds no such chest", [](DungeonFixture& f) {
             mapcheck::DungeonRow plan, dot;
             plan.zone = dot.zone = 13;
             plan.what = "plan"; plan.value = 0; plan.by = "0,0"; plan.screens = "0,0";
             dot.what = "dot"; dot.x = 150; dot.y = 60; dot.value = 0; dot.kind = "flag 1";  // falls on (1, 0)
             f.d.rows.push_back(plan);
             f.d.rows.push_back(dot);
             f.chest(25, 7, "2");
         }},
        {"the chest row at (200, 200) stands on no chest", [](DungeonFixture& f) { f.zoneContent = &kFixtureContent; }},
    };
    for (const Case& c : cases) {
        DungeonFixture f;
        c.make(f);
        const std::string all = joined(f.errors());
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.fault << "\n" << all;
    }
}

// The zone content's enemies stand on open ground: the one on the floor passes,
// the one in the wall is named.
TEST(MapValidation, DungeonCheckerWantsEnemiesOnOpenGround) {
    DungeonFixture f;
    f.chest(25, 7, "2");
    f.zoneContent = &kFixtureContent;
    const std::string all = joined(f.errors());
    EXPECT_NE(all.find("enemy 2 at (150, 214): its hit box stands on walls"), std::string::npos) << all;
    EXPECT_EQ(all.find("(150, 100)"), std::string::npos) << all;
}

// A world of two 320 x 240 screens side by side (zones 1 and 2), open ground
// inside a frame of solid cells, with an edge crossing in the middle row.
struct Fixture {
    World w;
    std::vector<ZoneExit> rows;
    Fixture() {
        for (int z : {1, 2}) {
            MapData m;
            m.zone = z;
            m.w = 320; m.h = 240; m.tw = 20; m.th = 15;
            m.tiles.assign(300, 0); m.upper.assign(300, 0); m.infos.assign(300, 0);
            m.cells.assign(1200, 0);
            for (int cx = 0; cx < 40; ++cx)
                for (int cy = 0; cy < 30; ++cy)
                    if (cx < 2 || cy < 2 || cx >= 38 || cy >= 28) m.setCell(cx, cy, 1);
            // The crossing: rows 10..13 of cells open through the shared edge.
            for (int cy = 10; cy < 14; ++cy) {
                m.setCell(z == 1 ? 38 : 0, cy, 0); m.setCell(z == 1 ? 39 : 1, cy, 0);
            }
            w.maps[z] = m;
        }
        rows = {
            {ExitEdge, 1, EdgeRight, ExitAny, ExitAny, ExitAny, ExitAny, GuardNone, 0, 0, 2, 1, 0, 3},
            {ExitEdge, 2, EdgeLeft, ExitAny, ExitAny, ExitAny, ExitAny, GuardNone, 0, 0, 1, -1, 0, 2},
        };
    }
    std::vector<std::string> errors() {
        w.exits = rows;
        Report r;
        w.checkStatic(r);
        return r.errors;
    }
};

// A walking enemy of zone 1 whose 16 x 16 box lies at (x, y + 8).
static mapcheck::Placement foe(int x, int y) {
    mapcheck::Placement p;
    p.zone = 1; p.x = x; p.y = y; p.by = 8; p.kind = "enemy"; p.what = "type 1";
    return p;
}

TEST(MapValidation, CheckerFindsEachFault) {
    {
        Fixture f;
        EXPECT_TRUE(f.errors().empty()) << joined(f.errors());
    }
    struct Case {
        const char* fault;
        void (*make)(Fixture&);
    };
    const Case cases[] = {
        {"sign without a text id", [](Fixture& f) { f.w.maps[1].tiles[5 * 15 + 5] = 34; }},
        {"passable edge with no exit", [](Fixture& f) { f.rows.pop_back(); }},
        {"edge arrival not walkable", [](Fixture& f) {
             for (int cy = 10; cy < 14; ++cy) f.w.maps[2].setCell(3, cy, 1);
         }},
        {"is solid, a hole or deep water", [](Fixture& f) {
             f.rows.push_back({ExitDoor, 1, 0, 100, 100, 115, 115, GuardNone, 0, 0, 2, 8, 8, 0});
         }},
        {"lies inside an exit", [](Fixture& f) {
             f.rows.push_back({ExitDoor, 1, 0, 100, 100, 115, 115, GuardNone, 0, 0, 2, 100, 100, 0});
             f.rows.push_back({ExitDoor, 2, 0, 96, 96, 120, 120, GuardNone, 0, 0, 1, 150, 150, 0});
         }},
        {"stands on solid ground", [](Fixture& f) {
             mapcheck::Placement p;
             p.zone = 1; p.x = 4; p.y = 4; p.kind = "heart"; p.what = "piece 8";
             f.w.placements.push_back(p);
         }},
        {"is not wholly in deep water", [](Fixture& f) {
             // A swimmer on the open floor of the fixture.
             f.w.placements.push_back(foe(100, 100));
             f.w.placements.back().swimming = true;
         }},
        {"does not stand on open ground", [](Fixture& f) { f.w.placements.push_back(foe(8, 100)); }},
        {"lies outside the map", [](Fixture& f) { f.w.placements.push_back(foe(312, 100)); }},
        {"starts on enemy", [](Fixture& f) {
             f.w.placements.push_back(foe(100, 100));
             f.w.placements.push_back(foe(108, 104));
         }},
        {"edge scroll jumps by", [](Fixture& f) {
             // Zone 2 two screens high, one screen up: the crossing lies where its
             // camera is held at the bottom of the map but zone 1's is not.
             MapData& m = f.w.maps[2];
             m.h = 480; m.th = 30;
             m.tiles.assign(600, 0); m.upper.assign(600, 0); m.infos.assign(600, 0);
             m.cells.assign(2400, 0);
             for (int cx = 0; cx < 40; ++cx)
                 for (int cy = 0; cy < 60; ++cy)
                     if ((cx < 2 && (cy < 40 || cy >= 44)) || cy < 2 || cx >= 38 || cy >= 58) m.setCell(cx, cy, 1);
             f.rows[0].ty = -1;
             f.rows[1].ty = 1;
         }},
        {"the new-game start (86, 24) is not open ground", [](Fixture& f) {
             // A home whose floor is open but for one cell under the feet box's last column.
             f.w.maps[21] = f.w.maps[2];
             f.w.maps[21].zone = 21;
             f.w.maps[21].setCell(12, 5, 1);
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.make(f);
        const std::string all = joined(f.errors());
        EXPECT_NE(all.find(c.fault), std::string::npos) << c.fault << "\n" << all;
    }
}

TEST(MapValidation, WalkReachesOnlyWhatTheItemsOpen) {
    Fixture f;
    // A wall across zone 1 with bushes in its gap: only the sword gets the hero through.
    for (int cy = 0; cy < 30; ++cy) f.w.maps[1].setCell(32, cy, 1), f.w.maps[1].setCell(33, cy, 1);
    for (int cy = 10; cy < 14; cy += 2) {
        f.w.maps[1].tiles[16 * 15 + cy / 2] = 26;
        for (int q = 0; q < 4; ++q) f.w.maps[1].setCell(32 + (q & 1), cy + (q >> 1), 1);
    }
    f.w.exits = f.rows;
    // The walk starts in zone 21: give the fixture a door from it into zone 1.
    MapData home = f.w.maps[2];
    home.zone = 21;
    f.w.maps[21] = home;
    f.w.exits.push_back({ExitLeave, 21, 0, ExitAny, ExitAny, ExitAny, ExitAny, GuardNone, 0, 0, 1, 40, 100, 0});
    for (int cx = 18; cx < 22; ++cx) f.w.maps[21].setCell(cx, 28, 0), f.w.maps[21].setCell(cx, 29, 0);
    mapcheck::Items none, sword;
    sword.has[mapcheck::Sword] = true;
    EXPECT_FALSE(f.w.walk(none).zones.count(2));
    EXPECT_TRUE(f.w.walk(sword).zones.count(2));
}

TEST(MapValidation, MapFormatRules) {
    MapData m;
    std::string err;
    EXPECT_TRUE(mapcheck::parseMap("16 16 5 0 0 0 0 1 0 0 7 1 0 0 33", m, err)) << err;
    EXPECT_EQ(m.tile(0, 0), 5);
    EXPECT_EQ(m.info(0, 0), 33);
    const char* bad[] = {
        "15 16 5 0 0 0 0 0 0",            // not whole tiles
        "5616 16",                        // wider than the grids
        "16 16 5 0 0 0",                  // ends inside the tiles
        "16 16 3200 0 0 0 0 0 0",         // tile id past the two sheets
        "16 16 5 0 0 14 0 0 0",           // no such passability
        "16 16 5 0 0 0 0 1 1 0 7 0",      // upper tile outside the map
        "16 16 5 0 0 0 0 0 0 9",          // data after the lists
        "16 16 5 0 x 0 0 0 0",            // not an integer
    };
    for (const char* text : bad) EXPECT_FALSE(mapcheck::parseMap(text, m, err)) << text;
}

// Run from a folder without the built maps, the validator says so and fails,
// instead of reporting the walk of an empty world as map faults.
TEST(MapValidation, ValidatorWithoutMapsSaysSoAndFails) {
    std::string tool = QUELVANE_BUILT_REPLAY;
    tool = tool.substr(0, tool.rfind('/') + 1) + "quelvane-validate";
    ASSERT_TRUE(std::ifstream(tool).good()) << tool << " is not built";
    const std::string cmd = "cd /tmp && '" + tool + "' --data /nonexistent-quelvane-data 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
    EXPECT_NE(out.find("no maps in /nonexistent-quelvane-data/map"), std::string::npos) << out;
    EXPECT_EQ(out.find("walk:"), std::string::npos) << out;
}

}  // namespace
