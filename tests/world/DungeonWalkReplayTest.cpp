// SPDX-License-Identifier: GPL-3.0-or-later
// Each dungeon's way from its entrance to its guardian's door, walked on the
// built maps by holding arrow keys: the hero starts where the temple door
// puts him, holding what he has by the time he reaches the guardian (the
// items found so far, the boss key, the key doors on the way unlocked), and
// walks room by room, each stretch planned again from where the game says he
// stands, up to the tile in front of the boss door; then through it.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../support/Replay.h"
#include "../support/Walk.h"

namespace {

namespace Item = replay::Item;
using replay::Json;

// What the hero does once he stands on a waypoint.
enum Then { Nothing, LiftUp, SlideUp, StairDown, StairUp };

// A spot of the way: the hero's position to walk to, and the room window (as
// the state dumps give it) and floor he is in once he has done `then` there
// (for a stair, where he lands).
struct Waypoint {
    int x, y;
    std::array<int, 4> room;
    int floor;
    Then then = Nothing;
    const char* off = nullptr;  // after a stair, the key that steps off the landing
};

// Cells (bounds included) that the game opens on the way: key doors unlocked
// by their flags, stones lifted. The walk plans over them as open floor.
struct Cells {
    int cx0, cy0, cx1, cy1;
};

struct Case {
    const char* name;
    int zone;
    int x, y;                               // where the temple door puts the hero
    std::vector<std::pair<int, int>> items;  // item index, level
    int sword, shield;
    std::vector<int> doorFlags;              // the key doors on the way, of the dungeon's group
    int bossFlag;
    bool below;                              // the guardian's room lies below its door
    std::vector<Cells> opened;
    std::vector<walk::Square> stairs;        // hero positions on stairs not taken
    std::vector<Waypoint> way;               // the last one stands in front of the boss door
};

// What the hero has found before each dungeon, in the order of the world plan.
const std::vector<std::pair<int, int>> kToForest = {{Item::Gloves, 1}};
const std::vector<std::pair<int, int>> kToWater = {{Item::Gloves, 1}, {Item::Bombs, 1}, {Item::Hookshot, 1}};
const std::vector<std::pair<int, int>> kToMountain = {
    {Item::Gloves, 1}, {Item::Bombs, 1}, {Item::Hookshot, 1}, {Item::Lantern, 1}};
const std::vector<std::pair<int, int>> kToDesert = {
    {Item::Gloves, 2}, {Item::Bombs, 1}, {Item::Hookshot, 1}, {Item::Lantern, 1}, {Item::Flippers, 1}};
const std::vector<std::pair<int, int>> kToFire = {
    {Item::Gloves, 2}, {Item::Bombs, 1}, {Item::Hookshot, 1}, {Item::Lantern, 1}, {Item::Flippers, 1},
    {Item::Hammer, 1}, {Item::FireRod, 1}};
const std::vector<std::pair<int, int>> kToIce = {
    {Item::Gloves, 2}, {Item::Bombs, 1}, {Item::Hookshot, 1}, {Item::Lantern, 1}, {Item::Flippers, 1},
    {Item::FireRod, 1}, {Item::IceRod, 1}, {Item::Hammer, 1}};
const std::vector<std::pair<int, int>> kToHidden = {
    {Item::Gloves, 2}, {Item::Bombs, 1}, {Item::Hookshot, 1}, {Item::Lantern, 1}, {Item::Flippers, 1},
    {Item::FireRod, 1}, {Item::IceRod, 1}, {Item::Hammer, 1}};

const Case kCases[] = {
    {"forest temple", 12, 632, 1160, kToForest, 1, 1, {3, 4, 5}, 6, false,
     {{59, 116, 60, 123},   // the key door north of the entrance hall
      {18, 66, 19, 67}},    // the stone of the stone passage's gap
     {{1500, 356, 1540, 399}},  // the root cellar's stair back up
     {{472, 880, {320, 240, 960, 960}, 0},              // through the key door into the great hall
      {144, 536, {0, 480, 320, 720}, 0, LiftUp},        // the stone passage, the gap's stone lifted
      {152, 420, {0, 240, 320, 480}, 0},                // up into the boss key vault
      {240, 370, {1280, 240, 1600, 480}, -1, StairDown, "right"},  // down its stair to the root cellar
      {1912, 266, {1600, 240, 2240, 720}, -1}}},        // the sunken hall, before the guardian's door
    {"water temple", 13, 792, 920, kToWater, 1, 1, {0, 1, 2, 3}, 5, true, {}, {},
     {{800, 800, {640, 720, 960, 960}, 0},     // the flooded porch, by its east door
      {1000, 830, {960, 720, 1280, 960}, 0},   // into the east basin by its west door
      {1112, 902, {960, 720, 1280, 960}, 0}}},  // before the guardian's door, south
    {"mountain temple, east gate", 14, 1112, 1640, kToMountain, 2, 1, {4, 5, 6}, 11, true, {}, {},
     {{1112, 1320, {960, 1200, 1280, 1440}, 0},   // up into the pillar hall
      {1340, 1380, {1280, 1200, 1600, 1440}, 0},  // east into the antechamber
      {1432, 1382, {1280, 1200, 1600, 1440}, 0}}},  // before the guardian's door, south
    {"desert temple", 15, 792, 920, kToDesert, 3, 2, {3, 4, 5}, 6, false, {}, {},
     {{792, 820, {640, 720, 960, 960}, 0},     // up the hall of the sun
      {792, 746, {640, 720, 960, 960}, 0}}},   // before the guardian's door, north
    {"fire temple, west gate", 17, 792, 2120, kToFire, 3, 2, {3, 4, 5}, 6, false, {},
     {{450, 334, 494, 351}},  // the guardian's stair back down
     {{1000, 2040, {960, 1920, 1280, 2160}, 0},      // east into the lava moat
      {1112, 1848, {960, 1680, 1280, 1920}, 0},       // north into the stair of ash
      {1104, 1800, {320, 240, 640, 480}, 1, StairUp},  // its stair, up to the guardian's stair
      {472, 266, {320, 240, 640, 480}, 1}}},          // before the guardian's door, north
    {"ice temple", 18, 472, 920, kToIce, 3, 3, {2, 3}, 5, false,
     {{59, 86, 60, 93}},        // the key door north of the frozen porch
     {{2048, 574, 2094, 600}},  // the upper landing's stair back down
     {{472, 794, {320, 480, 640, 720}, 0, SlideUp},  // the frozen porch, over its ice through the key door
      {464, 600, {1920, 480, 2240, 720}, 1, StairUp}, // the stair of frost, up to the upper landing
      {2392, 506, {2240, 480, 2560, 720}, 1}}},      // before the guardian's door, north
    {"hidden temple", 19, 632, 1384, kToHidden, 3, 3, {2, 3}, 4, false, {}, {},
     {{632, 1200, {320, 960, 960, 1440}, 0},    // up the great hall
      {472, 986, {320, 960, 960, 1440}, 0}}},   // before the guardian's door, north
};

std::string describe(const Json& s) {
    if (!s.is_object()) return "no state";
    return "zone " + std::to_string(s["zone"].get<int>()) + " room " + s["room"].dump() + " floor " +
           std::to_string(s["floor"].get<int>()) + " hero (" + std::to_string(s["hero"]["x"].get<int>()) + ", " +
           std::to_string(s["hero"]["y"].get<int>()) + ")";
}

// The state at the end of the script so far, from a run of its own.
Json probe(const replay::SaveRecord& save, replay::Script s) {
    shelltest::TempDir dir;
    save.write(dir);
    s.wait(1);
    s.state("here.json");
    const replay::Run r = replay::run(dir, s, "--mute --no-enemies");
    return r.ok() ? r.state("here.json") : Json();
}

}  // namespace

TEST(DungeonWalkReplay, EachDungeonIsWalkedFromItsEntranceToTheGuardiansDoor) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const int d = c.zone - 12, g = c.zone - 11;
        worldfiles::MapFile map = worldfiles::mapOf(c.zone);
        ASSERT_GT(map.width, 0);
        for (const Cells& o : c.opened)
            for (int cx = o.cx0; cx <= o.cx1; ++cx)
                for (int cy = o.cy0; cy <= o.cy1; ++cy) map.walls[size_t(cx * (map.height / 8) + cy)] = 0;
        replay::SaveRecord save;
        save.zone(c.zone).at(c.x, c.y).facing(0).life(40, 40).sword(c.sword).shield(c.shield);
        for (const auto& it : c.items) save.item(it.first, it.second);
        save.dungeonItem(d, 2, 1);
        for (int f : c.doorFlags) save.flag(g, f);
        replay::Script s;
        s.loadGame();
        s.closeText();  // the dungeon's name card
        for (size_t w = 0; w < c.way.size(); ++w) {
            const Waypoint& p = c.way[w];
            // A stair is stepped on squarely.
            const int near = p.then == StairDown || p.then == StairUp ? 0 : 2;
            const bool walked = walk::walkTo(
                [&] {
                    const Json st = probe(save, s);
                    walk::Spot at;
                    at.present = st.is_object();
                    if (!at.present) return at;
                    at.stop = st["zone"].get<int>() != c.zone;
                    at.x = st["hero"]["x"].get<int>(), at.y = st["hero"]["y"].get<int>();
                    return at;
                },
                [&](const char* key, int n) { s.hold({key}, n); }, map,
                [&](int x, int y) { return std::abs(x - p.x) <= near && std::abs(y - p.y) <= near; }, c.stairs);
            ASSERT_TRUE(walked) << "no way to waypoint " << w << " from " << describe(probe(save, s));
            if (p.then == LiftUp) {
                s.hold({"up"}, 2);  // facing the stone
                s.press("c");       // lifted
                s.wait(30);
                s.press("c");       // and thrown on
                s.wait(30);
            } else if (p.then == SlideUp) {
                s.hold({"up"}, 60);  // over the ice and on through the door ahead
                s.wait(10);
            } else if (p.then == StairDown || p.then == StairUp) {
                const char* key = p.then == StairDown ? "down" : "up";
                s.hold({key}, 16);
                s.wait(40);
                if (p.off) {
                    s.hold({p.off}, 16);  // beside the stair back, not onto it
                    s.wait(4);
                }
            }
            s.wait(2);
            s.state("w" + std::to_string(w) + ".json");
        }
        // On through the boss door, which the boss key opens.
        s.hold({c.below ? "down" : "up"}, 60);
        s.wait(20);
        s.state("in.json");

        shelltest::TempDir dir;
        save.write(dir);
        const replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        for (size_t w = 0; w < c.way.size(); ++w) {
            const Waypoint& p = c.way[w];
            const Json st = r.state("w" + std::to_string(w) + ".json");
            ASSERT_TRUE(st.is_object()) << "waypoint " << w;
            EXPECT_EQ(c.zone, st["zone"].get<int>()) << "waypoint " << w;
            EXPECT_EQ(p.floor, st["floor"].get<int>()) << "waypoint " << w;
            EXPECT_EQ(std::vector<int>(p.room.begin(), p.room.end()), st["room"].get<std::vector<int>>())
                << "waypoint " << w << ": " << describe(st);
            if (p.then == Nothing || p.then == LiftUp) {
                EXPECT_LE(std::abs(st["hero"]["x"].get<int>() - p.x), 2) << "waypoint " << w << ": " << describe(st);
                EXPECT_LE(std::abs(st["hero"]["y"].get<int>() - p.y), 2) << "waypoint " << w << ": " << describe(st);
            }
        }
        const Json front = r.state("w" + std::to_string(c.way.size() - 1) + ".json");
        ASSERT_TRUE(front.is_object());
        EXPECT_EQ(1, front["hero"]["dungeonItems"][d][2].get<int>()) << "the boss key held at the door";
        EXPECT_FALSE(replay::flagIn(front, g, c.bossFlag)) << "the boss door still shut";
        const Json in = r.state("in.json");
        ASSERT_TRUE(in.is_object());
        EXPECT_TRUE(replay::flagIn(in, g, c.bossFlag)) << "the boss key opened the door";
        EXPECT_NE(front["room"], in["room"]) << "through the door into the guardian's room: " << describe(in);
    }
}
