// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu and the quit box played through the real game: the world
// stays frozen while the windows are in or still sliding, and play goes on
// once they are out.
#include <gtest/gtest.h>

#include "../support/Replay.h"

namespace {

// A loaded game in the home, the hero on open floor facing down.
replay::SaveRecord homeSave() {
    replay::SaveRecord save;
    save.zone(21).at(86, 40).facing(1);
    return save;
}

}  // namespace

TEST(MenuReplay, ClosingTheMenuGivesPlayBackOnceTheWindowsAreOut) {
    shelltest::TempDir dir;
    homeSave().write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.state("before.json");
    s.press();  // opens: 8 frames of slide
    s.wait(10);
    s.state("open.json");
    const int close = s.frame;
    s.record(14);
    s.press();  // closes: 8 more frames of slide
    s.wait(8);
    s.hold({"down"}, 10);
    s.state("walked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;

    const replay::Json before = r.state("before.json");
    ASSERT_FALSE(before.is_null());
    EXPECT_FALSE(before["frozen"].get<bool>());
    const replay::Json open = r.state("open.json");
    EXPECT_TRUE(open["menuOpen"].get<bool>());
    EXPECT_TRUE(open["frozen"].get<bool>());
    // Pressed on frame `close`: the slide out runs for 8 frames, frozen all along.
    EXPECT_FALSE(r.frame(close + 1)["menuOpen"].get<bool>());
    EXPECT_TRUE(r.frame(close + 3)["frozen"].get<bool>());
    int unfrozen = -1;
    for (int f = close; f < close + 14; f++)
        if (!r.frame(f)["frozen"].get<bool>()) {
            unfrozen = f;
            break;
        }
    ASSERT_NE(-1, unfrozen) << "the world never thawed after the menu closed";
    // Eight frames of slide, the frame of the press included; the last one thaws the world.
    EXPECT_EQ(close + 7, unfrozen);
    const replay::Json walked = r.state("walked.json");
    EXPECT_FALSE(walked["frozen"].get<bool>());
    EXPECT_GT(walked["hero"]["y"].get<int>(), before["hero"]["y"].get<int>()) << "the hero cannot walk";
}

TEST(MenuReplay, ContinueInTheQuitBoxGivesPlayBack) {
    shelltest::TempDir dir;
    homeSave().write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.state("before.json");
    s.press("escape");
    s.wait(10);
    s.state("asked.json");
    s.press();  // the whole page
    s.press();  // "Continue", the choice the box opens on
    s.wait(3);
    s.hold({"down"}, 10);
    s.state("walked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;

    const replay::Json asked = r.state("asked.json");
    EXPECT_TRUE(asked["textOpen"].get<bool>());
    EXPECT_EQ(215, asked["textId"].get<int>());
    EXPECT_TRUE(asked["frozen"].get<bool>());
    const replay::Json walked = r.state("walked.json");
    EXPECT_FALSE(walked["textOpen"].get<bool>());
    EXPECT_FALSE(walked["frozen"].get<bool>());
    EXPECT_GT(walked["hero"]["y"].get<int>(), r.state("before.json")["hero"]["y"].get<int>());
}
