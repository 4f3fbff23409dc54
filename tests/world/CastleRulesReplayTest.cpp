// SPDX-License-Identifier: GPL-3.0-or-later
// The castle's own rules played on its built map: the west switch room's
// floor switch opens the side door to the armoury, the key block of the boss
// key vault takes a small key and records its flag, and the treasury's tall
// block opens while a small key is held (the key kept).
#include <gtest/gtest.h>

#include <string>

#include "../support/Replay.h"
#include "../support/Shots.h"

namespace {

using replay::Json;

const int kCastle = 8;  // the castle's dungeon index, its flags group 9

// A save in the castle at (x, y) with `keys` small keys.
replay::SaveRecord inCastle(int x, int y, int facing, int keys) {
    replay::SaveRecord save;
    save.zone(20).at(x, y).facing(facing).life(40, 40).sword(3).shield(3);
    save.dungeonItem(kCastle, 3, keys);
    return save;
}

}  // namespace

// Stepping on the switch: it goes down with sound 20 and the side door of
// the room's east wall opens (tiles (18, 51) and (19, 51) of the map).
TEST(CastleRules, TheWestSwitchOpensTheArmouryDoor) {
    shelltest::TempDir dir;
    inCastle(80, 904, 0, 0).write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();
    s.shot("before.png");
    const int walk = s.frame;
    s.record(24);
    s.hold({"up"}, 24);
    s.wait(2);
    s.shot("after.png");
    replay::Run r = replay::run(dir, s, "--mute --no-enemies");
    ASSERT_TRUE(r.ok()) << r.err;
    bool rang = false;
    for (int f = walk; f < walk + 24; f++) rang = rang || replay::soundIn(r.frame(f), 20);
    EXPECT_TRUE(rang) << "the switch's sound";
    replay::Picture before, after;
    ASSERT_TRUE(before.load(r.file("before.png")));
    ASSERT_TRUE(after.load(r.file("after.png")));
    EXPECT_TRUE(replay::showsTile(before, 80, 160, 1759)) << "the switch is up";
    EXPECT_FALSE(replay::showsTile(before, 288, 96, 2241)) << "the door is shut";
    EXPECT_TRUE(replay::showsTile(after, 288, 96, 2241) && replay::showsTile(after, 304, 96, 2242)) << "the door is open";
}

// The key block before the boss key's alcove: with a key the hero walks into
// it, the key is spent and flag 8 kept; without one it stays.
TEST(CastleRules, TheKeyBlockTakesAKeyAndKeepsItsFlag) {
    for (int keys : {1, 0}) {
        SCOPED_TRACE(keys);
        shelltest::TempDir dir;
        inCastle(2704, 1608, 0, keys).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.hold({"up"}, 30);
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        EXPECT_EQ(keys == 1, replay::flagIn(st, kCastle + 1, 8));
        EXPECT_EQ(0, st["hero"]["dungeonItems"][kCastle][3].get<int>());
        // through the opened block the hero walks on into the alcove
        if (keys) {
            EXPECT_LT(st["hero"]["y"].get<int>(), 1584);
        } else {
            EXPECT_GE(st["hero"]["y"].get<int>(), 1584);
        }
    }
}

// The treasury's tall block: a hero with a key walks down through it to the
// hearts, and keeps the key; a hero without one stays north of it.
TEST(CastleRules, TheTallBlockOpensWhileAKeyIsHeld) {
    for (int keys : {1, 0}) {
        SCOPED_TRACE(keys);
        shelltest::TempDir dir;
        inCastle(2704, 320, 1, keys).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.hold({"down"}, 60);
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies");
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        EXPECT_EQ(keys, st["hero"]["dungeonItems"][kCastle][3].get<int>()) << "the key is kept";
        EXPECT_EQ(240, st["room"][1].get<int>());
        if (keys) {
            EXPECT_GT(st["hero"]["y"].get<int>(), 368) << "through the block";
        } else {
            EXPECT_LT(st["hero"]["y"].get<int>(), 352) << "stopped by the block";
        }
    }
}
