// SPDX-License-Identifier: GPL-3.0-or-later
// The dungeons played through the replay tool on the built maps: the hero
// walks in by the temple doors of the overworld, through the first rooms, and
// up and down stairs; the state files say which zone, room window and floor
// he is in.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../support/Replay.h"

namespace {

using replay::Json;

struct Place {
    int zone;
    std::array<int, 4> room;
    int floor;
};

std::string describe(const Json& s) {
    if (s.is_null()) return "no state";
    return "zone " + std::to_string(s["zone"].get<int>()) + " room " + s["room"].dump() + " floor " +
           std::to_string(s["floor"].get<int>()) + " hero (" + std::to_string(s["hero"]["x"].get<int>()) + ", " +
           std::to_string(s["hero"]["y"].get<int>()) + ")" + (s["textOpen"].get<bool>() ? " text open" : "") +
           (s["menuOpen"].get<bool>() ? " menu open" : "");
}

bool at(const Json& s, const Place& p) {
    if (s.is_null() || s["scrolling"].get<bool>()) return false;
    std::array<int, 4> room{};
    for (int i = 0; i < 4; ++i) room[size_t(i)] = s["room"][size_t(i)].get<int>();
    return s["zone"].get<int>() == p.zone && room == p.room && s["floor"].get<int>() == p.floor;
}

// Plays `legs` (a key held for some frames each; "text" waits for the name
// card of a dungeon and closes it) from a save, recording the state every 4
// frames, and checks that the hero comes through `places` in that order.
void play(const replay::SaveRecord& save, const std::vector<std::pair<std::string, int>>& legs,
          const std::vector<Place>& places) {
    shelltest::TempDir dir;
    save.write(dir);
    replay::Script s;
    const int first = s.loadGame();
    for (const auto& leg : legs) {
        if (leg.first == "text") {
            s.wait(90);  // the iris ends and the one-page card is shown whole
            s.press();   // which closes it
            continue;
        }
        s.hold({leg.first}, leg.second);
        s.wait(8);
    }
    s.wait(80);  // the last iris or scroll ends
    for (int f = first; f < s.frame; f += 4) s.at(f, "state s" + std::to_string(f) + ".json");
    // The temples' guards are left out: the way through is what counts here.
    replay::Run r = replay::run(dir, s, "--mute --no-enemies");
    ASSERT_TRUE(r.ok()) << r.err;
    size_t next = 0;
    std::string seen;
    for (int f = first; f < s.frame && next < places.size(); f += 4) {
        const Json st = r.frame(f);
        if (at(st, places[next])) ++next;
        if (f % 40 == first % 40) seen += "\n  frame " + std::to_string(f) + ": " + describe(st);
    }
    EXPECT_EQ(places.size(), next) << "the hero never reached place " << next << " (zone " << places[next].zone
                                   << " room " << places[next].room[0] << ", " << places[next].room[1] << " floor "
                                   << places[next].floor << "); on the way:" << seen;
}

replay::SaveRecord standing(int zone, int x, int y, int facing) {
    replay::SaveRecord save;
    save.zone(zone).at(x, y).facing(facing).sword(1).item(replay::Item::Gloves, 1);
    return save;
}

// From the temple doors of the overworld into each dungeon's entrance room,
// and on through its first open door.
TEST(DungeonReplay, TheTempleDoorsLeadIntoTheEntranceRoomsAndOnThroughTheFirstDoor) {
    struct Case {
        const char* name;
        int zone, x, y;  // the save: just below the door's trigger, facing up
        std::vector<std::pair<std::string, int>> legs;
        std::vector<Place> places;
    };
    const std::vector<Case> cases = {
        {"forest, west door", 1, 464, 322, {{"up", 12}, {"text", 0}, {"up", 200}},
         {{12, {0, 960, 320, 1200}, 0}, {12, {0, 720, 320, 960}, 0}}},
        {"forest, east door", 1, 784, 312, {{"up", 12}, {"text", 0}}, {{12, {320, 960, 960, 1200}, 0}}},
        {"water", 3, 1072, 202, {{"up", 12}, {"text", 0}, {"up", 48}, {"left", 120}},
         {{13, {640, 720, 960, 960}, 0}, {13, {320, 720, 640, 960}, 0}}},
        {"mountain, west door", 4, 336, 234, {{"up", 12}, {"text", 0}, {"up", 200}},
         {{14, {320, 1440, 640, 1680}, 0}, {14, {320, 1200, 640, 1440}, 0}}},
        {"desert", 5, 480, 154, {{"up", 12}, {"text", 0}, {"up", 48}, {"right", 120}},
         {{15, {640, 720, 960, 960}, 0}, {15, {960, 720, 1280, 960}, 0}}},
        {"dark, front door, down the chapel's stairs", 6, 480, 330, {{"up", 12}, {"text", 0}, {"up", 190}},
         {{16, {0, 480, 320, 720}, 0}, {16, {0, 240, 320, 480}, 0}, {16, {320, 240, 640, 480}, -1}}},
        {"fire, west gate", 7, 960, 650, {{"up", 12}, {"text", 0}, {"up", 200}},
         {{17, {640, 1920, 960, 2160}, 0}, {17, {640, 1680, 960, 1920}, 0}}},
        {"ice", 3, 1072, 554, {{"up", 12}, {"text", 0}, {"up", 48}, {"right", 120}},
         {{18, {320, 720, 640, 960}, 0}, {18, {640, 720, 960, 960}, 0}}},
        {"castle, west door", 9, 928, 346, {{"up", 12}, {"text", 0}, {"up", 200}},
         {{20, {0, 960, 320, 1200}, 0}, {20, {0, 720, 320, 960}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(standing(c.zone, c.x, c.y, 0), c.legs, c.places);
    }
}

// The stairs between floors: each lands the hero in the room of the other
// floor that the map screen shows, with the floor label's floor.
TEST(DungeonReplay, StairsChangeTheFloor) {
    struct Case {
        const char* name;
        int zone, x, y, facing;
        const char* key;
        Place from, to;
    };
    const std::vector<Case> cases = {
        {"forest, down to the root cellar", 12, 240, 370, 1, "down", {12, {0, 240, 320, 480}, 0},
         {12, {1280, 240, 1600, 480}, -1}},
        {"mountain, up from the stair landing", 14, 464, 580, 0, "up", {14, {320, 480, 640, 720}, 0},
         {14, {2880, 480, 3200, 720}, 1}},
        {"desert, up the stair of the dunes", 15, 1424, 840, 0, "up", {15, {1280, 720, 1600, 960}, 0},
         {15, {2880, 720, 3200, 960}, 1}},
        {"fire, up the stair of ash", 17, 1104, 1800, 0, "up", {17, {960, 1680, 1280, 1920}, 0},
         {17, {320, 240, 640, 480}, 1}},
        {"ice, up the stair of frost", 18, 464, 600, 0, "up", {18, {320, 480, 640, 720}, 0},
         {18, {1920, 480, 2240, 720}, 1}},
        {"castle, down from the stairway landing", 20, 1344, 80, 1, "down", {20, {1280, 0, 1600, 240}, 0},
         {20, {1600, 240, 1920, 480}, -2}},
        {"lake cave, up to the east gallery", 22, 144, 840, 0, "up", {22, {0, 720, 320, 960}, -1},
         {22, {640, 720, 960, 960}, 0}},
        {"dark land cave, up to the shrine", 23, 384, 840, 0, "up", {23, {320, 720, 640, 960}, -1},
         {23, {0, 0, 320, 240}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, int>> legs;
        if (c.zone <= 20) legs.push_back({"text", 0});
        legs.push_back({c.key, 16});
        play(standing(c.zone, c.x, c.y, c.facing), legs, {c.from, c.to});
    }
}

// The great hall of the hidden temple spans four screens; its east door leads
// on to the east cloister.
TEST(DungeonReplay, TheHiddenTemplesGreatHallIsOneRoom) {
    play(standing(19, 632, 1384, 0), {{"text", 0}, {"up", 40}, {"right", 160}},
         {{19, {320, 960, 960, 1440}, 0}, {19, {960, 1200, 1280, 1440}, 0}});
}

// While Imara follows the hero (progress 6) the castle's other ways out stop
// him with her words: the stair back down from the stairway landing, the gate
// hall and the west hall. Before she follows, the west hall lets him out.
TEST(DungeonReplay, ImaraStopsTheHeroOnTheWaysSheDoesNotTake) {
    struct Case {
        const char* name;
        int progress, x, y;
        int text;     // the text shown, 0 for none
        int zone;     // where the hero is once the walk is over
    };
    const Case cases[] = {
        {"back down from the stairway landing", 6, 1344, 80, 93, 20},
        {"out by the gate hall", 6, 792, 1140, 94, 20},
        {"out by the west hall", 6, 152, 1140, 95, 20},
        {"out by the west hall before she follows", 5, 152, 1140, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::TempDir dir;
        replay::SaveRecord save = standing(20, c.x, c.y, 1);
        save.progress(c.progress).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(90);
        s.press();  // the castle's name card
        s.hold({"down"}, 30);
        s.wait(2);
        s.state("walked.json");
        s.wait(100);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        const Json walked = r.state("walked.json"), after = r.state("after.json");
        EXPECT_EQ(c.text != 0, walked["textOpen"].get<bool>()) << describe(walked);
        if (c.text) {
            EXPECT_EQ(c.text, walked["textId"].get<int>());
        }
        EXPECT_EQ(c.zone, after["zone"].get<int>()) << describe(after);
        if (c.text) {
            EXPECT_LT(walked["hero"]["y"].get<int>(), c.y + 30) << "the hero is pushed back";
        }
    }
}

// The forest temple's entrance hall with its guards: the hero fights them
// where he comes in, turning between strokes, then under the sleeping bats;
// once the last falls the shutter of the key chamber opens and he walks
// through it.
TEST(DungeonReplay, TheForestEntranceHallOpensOnceItsGuardsFall) {
    shelltest::TempDir dir;
    replay::SaveRecord save = standing(12, 632, 1160, 0);
    save.life(40, 40).shield(1);
    save.write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();
    const char* turns[] = {"left", "up", "right", "up"};
    auto strike = [&](int n) {
        for (int k = 0; k < n; k++) {
            s.hold({turns[k % 4]}, 1);
            s.hold({"z"}, 2);
            s.wait(12);
        }
    };
    strike(60);
    // then under the two bats that sleep at the head of the nave
    s.hold({"up"}, 44);
    s.hold({"left"}, 28);
    strike(20);
    s.hold({"right"}, 64);
    strike(20);
    s.state("fought.json");
    // along the nave to the east wall, down to the shutter's row and through
    s.hold({"right"}, 120);
    s.hold({"down"}, 8);
    s.hold({"right"}, 80);
    s.wait(50);
    s.state("through.json");
    replay::Run r = replay::run(dir, s, "--mute");
    ASSERT_TRUE(r.ok()) << r.err;
    const Json fought = r.state("fought.json");
    std::string left;
    for (const auto& e : fought["enemies"]) {
        const int x = e["x"].get<int>(), y = e["y"].get<int>();
        if (x >= 320 && x < 960 && y >= 960 && y < 1200 && e["life"].get<int>() > 0)
            left += " type " + std::to_string(e["type"].get<int>()) + " at (" + std::to_string(x) + ", " +
                    std::to_string(y) + ")";
    }
    EXPECT_EQ("", left) << "the hall's guards still stand";
    EXPECT_GT(fought["hero"]["life"].get<int>(), 0) << describe(fought);
    const Json through = r.state("through.json");
    EXPECT_EQ(std::vector<int>({960, 960, 1280, 1200}), through["room"].get<std::vector<int>>()) << describe(through);
}

// The lake cave's crystal switch: struck in the bat cave, it lowers the
// blocks round the piece of heart of the crystal grotto next door, and the
// hero walks in to take it; left alone, the blocks keep him out.
TEST(DungeonReplay, TheLakeCavesSwitchLowersTheBlocksRoundItsHeart) {
    for (bool strike : {true, false}) {
        SCOPED_TRACE(strike);
        shelltest::TempDir dir;
        replay::SaveRecord save = standing(22, 80, 160, 0);
        save.life(40, 40);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(10);
        if (strike) s.hold({"z"}, 2);
        s.wait(30);
        // round the switch, up to the grotto's door and on east
        s.hold({"left"}, 8);
        s.hold({"up"}, 28);
        s.hold({"right"}, 260);
        s.wait(10);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        EXPECT_EQ(strike ? 1 : 0, st["hero"]["hearts"][33].get<int>()) << describe(st);
        if (!strike) {
            EXPECT_LT(st["hero"]["x"].get<int>(), 448) << "the blocks stand";
        }
    }
}

// The shrine of the lost tongue in the cave of the dark land: from the porch
// its bars open and the hero walks through into the shrine; there they fall
// across the passage behind him, and walking back east he stays in the shrine.
TEST(DungeonReplay, TheShrinesBarsOpenFromThePorchAndFallBehindTheHero) {
    shelltest::TempDir dir;
    standing(23, 420, 90, 2).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(10);
    s.hold({"left"}, 110);
    s.wait(50);
    s.state("in.json");
    s.hold({"right"}, 160);
    s.wait(50);
    s.state("back.json");
    replay::Run r = replay::run(dir, s, "--mute --no-enemies");
    ASSERT_TRUE(r.ok()) << r.err;
    const Json in = r.state("in.json"), back = r.state("back.json");
    const std::vector<int> shrine = {0, 0, 320, 240};
    EXPECT_EQ(shrine, in["room"].get<std::vector<int>>()) << describe(in);
    EXPECT_EQ(shrine, back["room"].get<std::vector<int>>()) << describe(back);
    EXPECT_LT(back["hero"]["x"].get<int>(), 288) << "west of the bars, from " << describe(in);
    EXPECT_GT(back["hero"]["x"].get<int>(), in["hero"]["x"].get<int>() + 40) << "up to them";
}

// The hidden temple's sword shrine: once the legendary sword is taken from its
// stand, the shrine's west door opens and the hero walks through; without it
// the door stays shut.
TEST(DungeonReplay, TheSwordShrinesDoorOpensForTheLegendarySword) {
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        shelltest::TempDir dir;
        replay::SaveRecord save = standing(19, 472, 110, 0);
        save.sword(3).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        if (take) {
            s.hold({"up"}, 24);
            s.closeText();
            s.wait(10);
            s.state("taken.json");
            s.hold({"down"}, 16);  // back to the door's row
        } else {
            s.hold({"up"}, 3);
        }
        s.hold({"left"}, 140);
        s.wait(50);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        if (take) {
            const Json taken = r.state("taken.json");
            EXPECT_EQ(5, taken["hero"]["swordLevel"].get<int>()) << describe(taken);
            EXPECT_FALSE(taken["textOpen"].get<bool>());
        }
        const Json st = r.state("after.json");
        EXPECT_EQ(take ? 0 : 320, st["room"][0].get<int>()) << describe(st);
    }
}

// The fire temple's switch room: one of its ring of pots hides the floor
// switch; lifted with the gloves and thrown away, it leaves the switch, which
// the hero steps on to open the forge's door, and walks through it.
TEST(DungeonReplay, TheFireTemplesHiddenSwitchOpensTheForge) {
    shelltest::TempDir dir;
    standing(17, 1168, 1352, 0).write(dir);  // below the pot at tile (73, 84), facing it
    replay::Script s;
    s.loadGame();
    s.closeText();
    s.hold({"c"}, 2);
    s.wait(30);
    s.hold({"c"}, 2);  // thrown
    s.wait(40);
    const int step = s.frame;
    s.record(16);
    s.hold({"up"}, 6);
    s.wait(10);
    // past the pot before the door, then into its middle and through
    s.hold({"left"}, 22);
    s.hold({"up"}, 50);
    s.hold({"left"}, 8);
    s.hold({"up"}, 100);
    s.wait(50);
    s.state("through.json");
    replay::Run r = replay::run(dir, s, "--mute --no-enemies");
    ASSERT_TRUE(r.ok()) << r.err;
    bool rang = false;
    for (int f = step; f < step + 16; f++) rang = rang || replay::soundIn(r.frame(f), 20);
    EXPECT_TRUE(rang) << "the switch pressed";
    const Json st = r.state("through.json");
    EXPECT_EQ(std::vector<int>({960, 960, 1280, 1200}), st["room"].get<std::vector<int>>()) << describe(st);
}

// The dark temple's switch hall: the switch in its floor opens the door down
// to the hall of shades; without it the door stays shut.
TEST(DungeonReplay, TheDarkTemplesSwitchOpensTheHallOfShades) {
    for (bool step : {true, false}) {
        SCOPED_TRACE(step);
        shelltest::TempDir dir;
        standing(16, 2144, step ? 176 : 184, 0).write(dir);  // below the switch at tile (134, 10)
        replay::Script s;
        s.loadGame();
        s.closeText();
        if (step) s.hold({"up"}, 16);
        s.wait(10);
        s.hold({"left"}, 36);
        s.hold({"down"}, 100);
        s.wait(50);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        EXPECT_EQ(step ? 240 : 0, st["room"][1].get<int>()) << describe(st);
    }
}

}  // namespace
