// SPDX-License-Identifier: GPL-3.0-or-later
// The built sound and music in the real game, with the mixer open: every
// effect loads, and so does the music of the places a game starts in.
#include <gtest/gtest.h>

#include "../support/Replay.h"

// The home, the desert temple (a piece in seven), the hidden temple (in five)
// and the castle: the game starts the place's music and holds all 40 effects.
TEST(AudioReplay, EffectsAndPlaceMusicLoadInTheGame) {
    for (int zone : {21, 15, 19, 20}) {
        shelltest::TempDir dir;
        replay::SaveRecord().zone(zone).at(160, 120).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(5);
        s.state("play.json");
        replay::Run r = replay::run(dir, s, "");
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json st = r.state("play.json");
        ASSERT_FALSE(st.is_null()) << "zone " << zone;
        EXPECT_EQ(zone, st["zone"].get<int>());
        EXPECT_EQ(zone, st["music"]["current"].get<int>());
        EXPECT_TRUE(st["musicLoaded"].get<bool>()) << "zone " << zone;
        EXPECT_EQ(40, st["soundsLoaded"].get<int>()) << "zone " << zone;
    }
}
