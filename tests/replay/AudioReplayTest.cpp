// SPDX-License-Identifier: GPL-3.0-or-later
// The built sound and music in the real game, with the mixer open: every
// effect loads, and so does the music of the places a game starts in.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/Replay.h"

// The home, then each dungeon piece (in four, seven, six, five and four):
// a game loaded there starts the place's music and holds all 40 effects. The
// dungeons are played on a plain fixture floor, so that only the music differs.
TEST(AudioReplay, EffectsAndPlaceMusicLoadInTheGame) {
    for (int zone : {21, 12, 15, 16, 19, 20}) {
        shelltest::TempDir dir;
        const std::string maps = dir.file("maps");
        std::filesystem::create_directories(maps);
        std::filesystem::copy_file(std::string(QUELVANE_SOURCE_DIR) + "/data/map/carte21.map", maps + "/carte21.map");
        if (zone != 21)
            std::filesystem::copy_file(std::string(QUELVANE_FIXTURES) + "/maps/world/carte16.map",
                                       maps + "/carte" + std::to_string(zone) + ".map");
        replay::SaveRecord().zone(zone).at(zone == 21 ? 86 : 160, zone == 21 ? 40 : 120).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(5);
        s.state("play.json");
        replay::Run r = replay::run(dir, s, "--maps '" + maps + "'");
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json st = r.state("play.json");
        ASSERT_FALSE(st.is_null()) << "zone " << zone;
        EXPECT_EQ(zone, st["zone"].get<int>());
        EXPECT_EQ(zone, st["music"]["current"].get<int>());
        EXPECT_TRUE(st["musicLoaded"].get<bool>()) << "zone " << zone;
        EXPECT_EQ(40, st["soundsLoaded"].get<int>()) << "zone " << zone;
    }
}
