// SPDX-License-Identifier: GPL-3.0-or-later
// The population of the world, played through the real game on the built
// maps: each region's own enemies come out and go about their business, a
// piece of heart waits behind its obstacle for the hero with the right item,
// and the zone tables place every kind of the overworld somewhere.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../support/Replay.h"
#include "screens/Bestiaire.h"
#include "world/ZoneContent.h"

namespace {

using replay::Json;

// The enemy types a zone's table may place, whatever their guards.
std::set<int> tableKinds(int zone) {
    std::set<int> kinds;
    for (const content::Placement& p : content::ZoneContent::of(zone).placements)
        if (p.kind == content::PlaceEnemy) kinds.insert(p.type);
    return kinds;
}

}  // namespace

// A hero with the gear a region expects arrives on open ground; the enemies
// of that region, and only its own, are there and on the move a second later.
TEST(Population, EachRegionsOwnEnemiesComeOutAndMove) {
    struct Case {
        int zone, x, y, sword;
        const char* region;
    };
    const Case cases[] = {
        {2, 384, 248, 1, "the plains"},
        {3, 464, 300, 1, "the lake"},
        {7, 272, 560, 3, "the volcano"},
        {10, 1200, 600, 3, "the frozen land"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        shelltest::TempDir dir;
        replay::SaveRecord().zone(c.zone).at(c.x, c.y).facing(1).life(40, 40).sword(c.sword).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(1);
        s.state("arrived.json");
        s.wait(50);
        s.state("later.json");
        const replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json a = r.state("arrived.json"), b = r.state("later.json");
        ASSERT_EQ(c.zone, a["zone"].get<int>());
        ASSERT_GE(a["enemies"].size(), 6u) << "a populated region";
        const std::set<int> own = tableKinds(c.zone);
        std::map<int, std::pair<int, int>> at;
        for (const Json& e : a["enemies"]) {
            EXPECT_TRUE(own.count(e["type"].get<int>())) << "type " << e["type"].get<int>();
            at[e["id"].get<int>()] = {e["x"].get<int>(), e["y"].get<int>()};
        }
        int moved = 0;
        for (const Json& e : b["enemies"]) {
            auto it = at.find(e["id"].get<int>());
            if (it != at.end() && it->second != std::make_pair(e["x"].get<int>(), e["y"].get<int>())) ++moved;
        }
        EXPECT_GE(moved, 2) << "the region's enemies act";
    }
}

// The plains' piece of heart lies in a ring of hedges whose only gap the
// stones fill: with the gloves the hero lifts and throws two of them, walks
// in and takes the piece; without, he strains and the piece stays.
TEST(Population, APieceOfHeartWaitsBehindTheStonesForTheGloves) {
    for (int gloves = 0; gloves <= 1; ++gloves) {
        SCOPED_TRACE(gloves ? "with the gloves" : "without");
        shelltest::TempDir dir;
        replay::SaveRecord()
            .zone(2)
            .at(896, 824)
            .facing(0)
            .life(40, 40)
            .sword(1)
            .item(replay::Item::Gloves, gloves)
            .write(dir);
        replay::Script s;
        const int t0 = s.loadGame();
        // The slime that keeps the gap, struck down first.
        s.at(t0, "attack 880 832 64 64 0 50 0");
        for (int stone = 0; stone < 2; ++stone) {
            s.press("c");  // lift the stone ahead
            s.wait(30);
            s.press("c");  // and throw it on into the ring
            s.wait(30);
            s.hold({"up"}, 8);
        }
        s.hold({"up"}, 14);
        s.hold({"left"}, 10);
        s.wait(2);
        s.state("end.json");
        const replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json end = r.state("end.json");
        EXPECT_EQ(gloves, end["hero"]["hearts"][13].get<int>());
        bool lying = false;
        for (const Json& p : end["pickups"]) lying = lying || (p["kind"] == 9 && p["x"] == 880 && p["y"] == 768);
        EXPECT_EQ(!gloves, lying);
    }
}

// Every kind of the monsters screen that lives outside the dungeons (the
// world plan's table of where the enemies live) is placed by some overworld
// zone, where the hero can meet and beat it.
TEST(Population, EveryKindOfTheOpenWorldIsPlacedThere) {
    const int openWorld[] = {1,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 18, 21, 22, 23,
                             25, 26, 27, 29, 32, 33, 34, 37, 38, 39, 41, 42, 44, 46, 47, 48};
    std::set<int> placed;
    for (int z = 1; z <= 11; ++z) {
        const std::set<int> k = tableKinds(z);
        placed.insert(k.begin(), k.end());
    }
    for (int kind : openWorld) EXPECT_TRUE(placed.count(kind)) << "type " << kind;
}

// The village pen: its gate is stopped by a crate with a row of crates
// behind; three pushes up the middle, and the hero steps aside to the coins
// in the far corner.
TEST(Population, TheVillagePensCratesGiveWayToThreePushes) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(8).at(320, 168).facing(0).life(12, 12).sword(1).coins(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(1);
    s.state("before.json");
    s.hold({"up"}, 300);
    s.state("pushed.json");
    s.hold({"left"}, 40);
    s.hold({"up"}, 20);
    s.wait(80);
    s.state("end.json");
    const replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const Json before = r.state("before.json"), pushed = r.state("pushed.json"), end = r.state("end.json");
    ASSERT_EQ(3u, before["crates"].size());
    bool gateCrateMoved = false;
    for (const Json& c : pushed["crates"])
        gateCrateMoved = gateCrateMoved || (c["x"] == 320 && c["y"].get<int>() <= 112);
    EXPECT_TRUE(gateCrateMoved) << pushed["crates"].dump();
    EXPECT_LT(pushed["hero"]["y"].get<int>(), 136) << "the hero is in the pen";
    EXPECT_EQ(20, end["hero"]["coins"].get<int>());
}

// Every kind the monsters screen shows (46 of them) is placed by some zone of
// the world, the dungeons' guardians included, and so can be met and beaten.
TEST(Population, EveryKindOfTheMonstersScreenIsPlacedSomewhere) {
    std::set<int> placed;
    for (int z = 1; z <= 44; ++z)
        for (const content::Placement& p : content::ZoneContent::of(z).placements)
            if (p.kind == content::PlaceEnemy || p.kind == content::PlaceUpperEnemy) placed.insert(p.type);
    int kinds = 0;
    for (int page = 0; page < 4; ++page) {
        int count = 0;
        const Bestiaire::Cell* cells = Bestiaire::cells(page, count);
        for (int i = 0; i < count; ++i, ++kinds) EXPECT_TRUE(placed.count(cells[i].kind)) << "type " << cells[i].kind;
    }
    EXPECT_EQ(46, kinds);
}
