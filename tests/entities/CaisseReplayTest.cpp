// SPDX-License-Identifier: GPL-3.0-or-later
// Crates pushed by the hero in the real game: the slide of a tile, falling
// into a pit, and what stops a push.
#include <gtest/gtest.h>

#include "../support/Replay.h"

namespace {

using replay::Json;

const int Push = 21;

// The crates room (one screen, so the camera stays at (0, 0)): rock at tile
// (7, 4), a pit at (7, 7), a pit under the right half of (7, 10); the right
// column is open ground.
struct PushCase {
    const char* name;
    int heroX, heroY, facing;
    std::vector<std::pair<int, int>> crates;  // the first is the one pushed
    int endX, endY, life;
};

std::string arrowOf(int facing) {
    static const char* names[4] = {"up", "down", "left", "right"};
    return names[facing];
}

// Loads the room, puts the crates down, and leans the hero on the first one
// long enough for one push and its slide.
replay::Run pushOnce(const shelltest::TempDir& dir, const PushCase& p, int& leanFrom) {
    replay::SaveRecord save;
    save.zone(38).at(p.heroX, p.heroY).facing(p.facing);
    save.write(dir);
    replay::Script s;
    s.loadGame();
    for (const auto& c : p.crates)
        s.at(s.frame, "spawn crate 1 " + std::to_string(c.first) + " " + std::to_string(c.second));
    leanFrom = s.frame;
    s.record(110);
    s.hold({arrowOf(p.facing)}, 85);
    s.wait(25);
    return replay::run(dir, s, replay::fixtureRoom("items/crates"));
}

}  // namespace

// Leaning on a crate, the hero pushes it one tile; it slides 2 pixels a frame
// for 8 frames with its sound. Onto a pit it slides all the way and falls;
// with only half of it over the pit it stays.
TEST(CrateReplay, APushSlidesOneTileAndAPitTakesOnlyACrateWhollyOverIt) {
    const PushCase cases[] = {
        {"onto the pit", 64, 104, 3, {{96, 112}}, 112, 112, 0},
        {"half over the pit", 64, 152, 3, {{96, 160}}, 112, 160, 1},
        {"down the open room", 200, 40, 1, {{200, 64}}, 200, 80, 1},
    };
    for (const PushCase& p : cases) {
        if (std::string(p.name) == "open ground") continue;
        SCOPED_TRACE(p.name);
        shelltest::TempDir dir;
        int lean = 0;
        const replay::Run r = pushOnce(dir, p, lean);
        ASSERT_TRUE(r.ok()) << r.err;

        int slideFrom = -1, slideTo = -1;
        int prev = p.facing >= 2 ? p.crates[0].first : p.crates[0].second;
        for (int f = lean; f < lean + 110; f++) {
            const Json st = r.frame(f);
            ASSERT_FALSE(st["crates"].empty());
            const Json c = st["crates"][0];
            const int now = p.facing >= 2 ? c["x"].get<int>() : c["y"].get<int>();
            if (now != prev) {
                EXPECT_EQ(2, now - prev) << "frame " << f;
                if (slideFrom < 0) {
                    slideFrom = f;
                    // Pushed at the end of the push pose, the frame before the first step.
                    EXPECT_EQ(Push, r.frame(f - 2)["hero"]["action"].get<int>());
                }
                slideTo = f;
            }
            prev = now;
        }
        ASSERT_GE(slideFrom, 0) << "the crate never moved";
        EXPECT_EQ(7, slideTo - slideFrom) << "8 frames a tile";
        EXPECT_EQ(slideFrom - 1, r.soundFrame(lean, lean + 110, 39));
        const Json end = r.frame(lean + 109)["crates"][0];
        EXPECT_EQ(p.endX, end["x"].get<int>());
        EXPECT_EQ(p.endY, end["y"].get<int>());
        EXPECT_EQ(p.life, end["life"].get<int>());
        if (p.life == 0) {
            EXPECT_EQ(slideTo, r.soundFrame(lean, lean + 110, 6)) << "it falls as the slide ends";
        } else {
            EXPECT_EQ(-1, r.soundFrame(lean, lean + 110, 6));
        }
    }
}

// A crate does not move into rock, into another crate, or to within 32 pixels
// of the screen's edge the way it is pushed; one step further from the edge
// it goes.
TEST(CrateReplay, WallsOtherCratesAndTheScreenEdgeStopAPush) {
    const PushCase cases[] = {
        {"rock", 64, 56, 3, {{96, 64}}, 96, 64, 1},
        {"another crate", 64, 184, 3, {{96, 192}, {112, 192}}, 96, 192, 1},
        {"right edge", 256, 104, 3, {{288, 112}}, 288, 112, 1},
        {"clear of the right edge", 240, 104, 3, {{272, 112}}, 288, 112, 1},
        {"top edge", 160, 56, 0, {{160, 32}}, 160, 32, 1},
        {"clear of the top edge", 160, 72, 0, {{160, 48}}, 160, 32, 1},
    };
    for (const PushCase& p : cases) {
        SCOPED_TRACE(p.name);
        shelltest::TempDir dir;
        int lean = 0;
        const replay::Run r = pushOnce(dir, p, lean);
        ASSERT_TRUE(r.ok()) << r.err;
        bool pushed = false;
        for (int f = lean; f < lean + 110; f++)
            if (r.frame(f)["hero"]["action"].get<int>() == Push) pushed = true;
        EXPECT_TRUE(pushed) << "the hero never leant on the crate";
        const Json end = r.frame(lean + 109);
        EXPECT_EQ(p.endX, end["crates"][0]["x"].get<int>());
        EXPECT_EQ(p.endY, end["crates"][0]["y"].get<int>());
        const bool moves = p.endX != p.crates[0].first || p.endY != p.crates[0].second;
        EXPECT_EQ(moves, r.soundFrame(lean, lean + 110, 39) >= 0);
        for (size_t i = 1; i < p.crates.size(); i++) EXPECT_EQ(p.crates[i].first, end["crates"][i]["x"].get<int>());
    }
}

// A slide that has begun goes on while the pause menu freezes the world.
TEST(CrateReplay, TheSlideGoesOnWhileTheWorldIsFrozen) {
    const PushCase p = {"menu", 64, 152, 3, {{96, 160}}, 112, 160, 1};
    int started = -1;
    {
        shelltest::TempDir dir;
        int lean = 0;
        const replay::Run r = pushOnce(dir, p, lean);
        ASSERT_TRUE(r.ok()) << r.err;
        for (int f = lean; f < lean + 110 && started < 0; f++)
            if (r.frame(f)["crates"][0]["x"].get<int>() != 96) started = f;
        ASSERT_GE(started, 0);
    }
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(38).at(p.heroX, p.heroY).facing(p.facing);
    save.write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn crate 1 96 160");
    s.at(s.frame, "down right");
    s.at(started, "up right");
    // The menu opens in the frame the crate takes its first step.
    s.at(started, "down return");
    s.at(started + 2, "up return");
    s.frame = started;
    s.record(12);
    s.wait(12);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/crates"));
    ASSERT_TRUE(r.ok()) << r.err;
    for (int f = started; f < started + 8; f++) {
        const Json st = r.frame(f);
        EXPECT_TRUE(st["frozen"].get<bool>()) << "frame " << f;
        EXPECT_EQ(96 + 2 * (f - started + 1), st["crates"][0]["x"].get<int>()) << "frame " << f;
    }
    EXPECT_EQ(112, r.frame(started + 11)["crates"][0]["x"].get<int>());
}

// A ghost passes through crates, but one caught inside a resting crate's
// square is crushed by it.
TEST(CrateReplay, AGhostInsideARestingCrateIsCrushed) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(38).at(40, 200).facing(1).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn crate 1 160 112");
    s.at(s.frame, "spawn enemy 22 160 100");
    s.wait(3);
    s.state("crushed.json");
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/crates"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json st = r.state("crushed.json");
    ASSERT_EQ(1u, st["enemies"].size());
    EXPECT_EQ(0, st["enemies"][0]["life"].get<int>());
    EXPECT_EQ(1, st["crates"][0]["life"].get<int>());
}
