// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool's test seam: entities created by script lines.
#include <gtest/gtest.h>

#include "../support/Replay.h"

// "spawn" lines create entities through the game's own operations, in list
// order, and the state file lists them; a spawn before any game is an error.
TEST(ReplayTool, SpawnCreatesEntitiesThatTheStateLists) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(86, 40).write(dir);
    replay::Script s;
    s.at(1, "spawn enemy 4 40 60");
    s.loadGame();
    // A crystal switch: it never moves, so it stays where it was put.
    s.at(s.frame, "spawn enemy 20 100 60");
    s.at(s.frame, "spawn pickup 1 60 80 0 0");
    s.at(s.frame, "spawn crate 1 120 100");
    s.wait(1);
    s.state("spawned.json");
    replay::Run r = replay::run(dir, s);
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("no game to spawn into"));
    const replay::Json st = r.state("spawned.json");
    ASSERT_EQ(1u, st["enemies"].size());
    EXPECT_EQ(20, st["enemies"][0]["type"].get<int>());
    EXPECT_EQ(100, st["enemies"][0]["x"].get<int>());
    ASSERT_EQ(1u, st["crates"].size());
    EXPECT_EQ(120, st["crates"][0]["x"].get<int>());
}

// An "attack" line is the game's area attack before the frame: it strikes
// what it covers. One with a missing argument is refused with its line.
TEST(ReplayTool, AttackLinesStrikeAndMalformedOnesAreNamed) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(86, 40).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn enemy 36 100 60");
    s.at(s.frame + 1, "attack 100 60 16 16 0 1 1");
    s.wait(2);
    s.state("struck.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_EQ(0, r.state("struck.json")["enemies"][0]["hurt"].get<int>());  // a statue absorbs it
    s.at(s.frame, "spawn enemy 1 100 60");
    s.at(s.frame + 1, "attack 100 60 16 16 0 1 1");
    s.wait(2);
    s.state("hit.json");
    r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_EQ(2, r.state("hit.json")["enemies"][1]["life"].get<int>());

    replay::Script bad;
    bad.at(3, "attack 1 2 3 4 5 6");
    r = replay::run(dir, bad);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("script.txt:2: attack")) << r.err;  // after "1 quit"
}
