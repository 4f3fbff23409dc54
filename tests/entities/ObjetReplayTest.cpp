// SPDX-License-Identifier: GPL-3.0-or-later
// Pickups in play, through the replay tool: the hero walks over them in
// zone 1 and on the open ground of tests/fixtures/maps/shots (house zone
// 28, a cave zone 22 of two rooms).
#include <gtest/gtest.h>

#include "../support/Picture.h"
#include "../support/Replay.h"

namespace {

const std::string shotMaps =
    std::string("--mute --maps '") + QUELVANE_FIXTURES + "/maps/shots' " + replay::unpopulatedWorld();

// On the open ground of the proving ground, facing right along y 352.
replay::SaveRecord onTheGround() { return replay::SaveRecord().zone(28).at(64, 352).facing(3); }

// The first recorded frame in [from, from + n) whose state has no active
// pickup of `kind` left (at `x`, when given); -1 if it stays.
int takenAt(const replay::Run& r, int from, int n, int kind, int x = -1) {
    for (int f = from; f < from + n; f++) {
        bool left = false;
        const replay::Json st = r.frame(f);
        for (const replay::Json& p : st["pickups"])
            left = left || (p["kind"] == kind && (x < 0 || p["x"] == x));
        if (!left) return f;
    }
    return -1;
}

}  // namespace

// Twenty coins taken with 990 in zone 1: they are paid out one by one with
// the coin sound at the take, and the purse stops at 999.
TEST(Pickups, TwentyCoinsAt990Give999) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(1).at(472, 584).facing(3).coins(990).write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn pickup 3 500 590 0 0");
    s.record(100);
    s.hold({"right"}, 20);
    s.wait(80);
    const replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const int taken = takenAt(r, start, 100, 3, 500);
    ASSERT_GE(taken, 0) << "the coins were never taken";
    EXPECT_TRUE(replay::soundIn(r.frame(taken), 14));
    EXPECT_LE(r.frame(taken)["hero"]["coins"].get<int>(), 991);
    const int paying = r.frame(taken + 12)["hero"]["coins"].get<int>();
    EXPECT_GT(paying, 991);
    EXPECT_LT(paying, 999);
    for (int f = taken; f < start + 100; f++) EXPECT_LE(r.frame(f)["hero"]["coins"].get<int>(), 999);
    EXPECT_EQ(999, r.frame(start + 99)["hero"]["coins"].get<int>());
}

// A heart at full life plays its sound and changes nothing else; below
// full life it is silent when taken and the refill sounds once the heart
// is whole.
TEST(Pickups, HeartSoundsWhenTakenAtFullLife) {
    struct Case {
        int life, lifeAfter;
        bool soundAtTake;
    } cases[] = {{6, 6, true}, {4, 6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("life " + std::to_string(c.life));
        shelltest::TempDir dir;
        onTheGround().life(c.life, 6).magic(20, 32).coins(5).arrows(3).bombs(2).write(dir);
        replay::Script s;
        const int start = s.loadGame();
        s.at(start, "spawn pickup 4 100 360 0 0");
        s.record(60);
        s.hold({"right"}, 20);
        s.wait(40);
        const replay::Run r = replay::run(dir, s, shotMaps);
        ASSERT_TRUE(r.ok()) << r.err;
        const int taken = takenAt(r, start, 60, 4);
        ASSERT_GE(taken, 0) << "the heart was never taken";
        EXPECT_EQ(c.soundAtTake, replay::soundIn(r.frame(taken), 15));
        int refillSounds = 0;
        for (int f = taken + 1; f < start + 60; f++) refillSounds += replay::soundIn(r.frame(f), 15);
        EXPECT_EQ(c.soundAtTake ? 0 : 1, refillSounds);
        const replay::Json hero = r.frame(start + 59)["hero"];
        EXPECT_EQ(c.lifeAfter, hero["life"].get<int>());
        EXPECT_EQ(6, hero["lifeMax"].get<int>());
        EXPECT_EQ(20, hero["magic"].get<int>());
        EXPECT_EQ(5, hero["coins"].get<int>());
        EXPECT_EQ(3, hero["arrows"].get<int>());
        EXPECT_EQ(2, hero["bombs"].get<int>());
    }
}

// A row of supplies walked over one after the other: each gives its share,
// up to its capacity, with its sound.
TEST(Pickups, SuppliesGiveTheirShareUpToTheirCapacity) {
    shelltest::TempDir dir;
    onTheGround().arrows(28).bombs(10).magic(10, 32).write(dir);
    replay::Script s;
    const int start = s.loadGame();
    struct Row {
        int kind, x, sound;
    } rows[] = {{5, 100, 13}, {6, 140, 13}, {8, 180, 37}, {7, 220, 13}};
    for (const Row& w : rows) s.at(start, "spawn pickup " + std::to_string(w.kind) + " " + std::to_string(w.x) + " 360 0 0");
    s.record(150);
    s.hold({"right"}, 110);
    s.wait(40);
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;
    for (const Row& w : rows) {
        const int taken = takenAt(r, start, 150, w.kind);
        ASSERT_GE(taken, 0) << "kind " << w.kind << " was never taken";
        EXPECT_TRUE(replay::soundIn(r.frame(taken), w.sound)) << "kind " << w.kind;
    }
    const replay::Json hero = r.frame(start + 149)["hero"];
    EXPECT_EQ(30, hero["arrows"].get<int>());  // 28 + 5, held to 30
    EXPECT_EQ(10, hero["bombs"].get<int>());   // already full
    EXPECT_EQ(22, hero["magic"].get<int>());   // 10 + 32 / 4 + 32 / 8
}

// A heart container lying loose raises the life bar by a heart, refills it
// and is presented with its text and the jingle, the world frozen; coins
// lying near go on sparkling while everything waits.
TEST(Pickups, TreasureIsPresentedWhileCoinsSparkleOn) {
    shelltest::TempDir dir;
    onTheGround().life(4, 6).write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn pickup 1 224 288 0 0");
    s.at(start, "spawn pickup 9 100 360 2 0");
    s.at(start, "spawn shot 4 600 300 0 1");
    s.record(40);
    s.hold({"right"}, 40);
    for (int k = 0; k < 4; k++) s.at(s.frame + 7 * k, "shot coin" + std::to_string(k) + ".png");
    s.wait(22);
    s.state("frozen.json");
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;
    const int taken = takenAt(r, start, 40, 9);
    ASSERT_GE(taken, 0) << "the heart container was never taken";
    EXPECT_TRUE(replay::soundIn(r.frame(taken), 19));
    const replay::Json st = r.state("frozen.json");
    EXPECT_TRUE(st["frozen"].get<bool>());
    EXPECT_TRUE(st["textOpen"].get<bool>());
    EXPECT_EQ(3, st["textId"].get<int>());
    EXPECT_EQ(8, st["hero"]["lifeMax"].get<int>());
    // The world waits: the shot has not moved since the text opened.
    EXPECT_EQ(r.frame(taken + 1)["shots"][0]["y"], st["shots"][0]["y"]);
    // The coin, at (224, 48) on the screen, changes its picture meanwhile.
    replay::Picture pics[4];
    for (int k = 0; k < 4; k++) ASSERT_TRUE(pics[k].load(r.file("coin" + std::to_string(k) + ".png")));
    int changes = 0;
    for (int k = 1; k < 4; k++) changes += pics[k].differences(pics[k - 1], 224, 48, 16, 17) > 0;
    EXPECT_GE(changes, 2);
}

// A pickup under a pot stays hidden (the pot is drawn as without it) but
// is still lying there; one on open ground shows.
TEST(Pickups, HiddenUnderLiftableTiles) {
    replay::Picture with, without;
    replay::Json st;
    for (int run = 0; run < 2; run++) {
        shelltest::TempDir dir;
        onTheGround().write(dir);
        replay::Script s;
        const int start = s.loadGame();
        if (run == 0) {
            s.at(start, "spawn pickup 4 160 320 0 0");  // under the pot of tile (10, 20)
            s.at(start, "spawn pickup 4 224 320 0 0");  // on the ground beside it
        }
        s.wait(3);
        s.shot("view.png");
        s.state("view.json");
        const replay::Run r = replay::run(dir, s, shotMaps);
        ASSERT_TRUE(r.ok()) << r.err;
        ASSERT_TRUE((run == 0 ? with : without).load(r.file("view.png")));
        if (run == 0) st = r.state("view.json");
    }
    ASSERT_EQ(std::vector<int>({0, 240}), st["camera"].get<std::vector<int>>());
    EXPECT_EQ(0, with.differences(without, 160, 80, 16, 16));  // the pot
    EXPECT_GT(with.differences(without, 224, 80, 16, 16), 20);  // the heart
    EXPECT_EQ(2u, st["pickups"].size());
}

// Leaving a cave room and coming back takes away what was dropped there
// and keeps what was placed to stay.
TEST(Pickups, DroppedOnesGoWhenTheRoomIsLeft) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(22).at(270, 100).facing(3).write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn pickup 4 100 100 0 0");
    s.at(start, "spawn pickup 6 140 160 0 1");
    s.hold({"right"}, 70);
    s.state("beyond.json");
    s.hold({"left"}, 90);
    s.state("back.json");
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json beyond = r.state("beyond.json"), back = r.state("back.json");
    ASSERT_EQ(320, beyond["room"][0].get<int>());
    ASSERT_EQ(0, back["room"][0].get<int>());
    // (the cave's own piece of heart lies in the room beyond, the whole time)
    EXPECT_TRUE(replay::firstWith(back["pickups"], "kind", 4).is_null()) << "the dropped heart is gone";
    const replay::Json kept = replay::firstWith(back["pickups"], "kind", 6);
    ASSERT_FALSE(kept.is_null()) << "the bomb placed to stay is still there";
    EXPECT_EQ(140, kept["x"].get<int>());
}

// The loose treasures, each walked over: its text is presented with the
// jingle, and what it gives at once is given.
TEST(Pickups, LooseTreasuresArePresented) {
    const std::string worldMaps = std::string("--mute --maps '") + QUELVANE_FIXTURES + "/maps/world'";
    struct Case {
        const char* what;
        int kind, zone, text, lifeMax;
        int crystal;  // the crystal it gives, -1 none
    } cases[] = {
        {"the crystal of dungeon 5, with its heart container", 11, 16, 72, 8, 4},
        {"the sword Kerrath, with the last container", 12, 28, 86, 8, -1},
        {"the first sword (given when its text closes)", 10, 28, 2, 6, -1},
        {"the bow (likewise)", 15, 28, 130, 6, -1},
        {"the relic", 14, 28, 97, 6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelltest::TempDir dir;
        const bool dungeon = c.zone >= 12 && c.zone <= 20;
        const int y = dungeon ? 100 : 352;  // open floor in front of the hero
        replay::SaveRecord().zone(c.zone).at(40, y).facing(3).life(6, 6).write(dir);
        replay::Script s;
        s.loadGame();
        if (dungeon) s.closeText();  // the dungeon's name card
        const int walk = s.frame;
        s.at(walk, "spawn pickup " + std::to_string(c.kind) + " 76 " + std::to_string(y + 2) + " 0 0");
        s.record(30);
        s.hold({"right"}, 30);
        s.wait(5);
        s.state("shown.json");
        const replay::Run r = replay::run(dir, s, c.zone == 28 ? shotMaps : worldMaps);
        ASSERT_TRUE(r.ok()) << r.err;
        const int taken = takenAt(r, walk, 30, c.kind);
        ASSERT_GE(taken, 0) << "never taken";
        EXPECT_TRUE(replay::soundIn(r.frame(taken), 19));
        const replay::Json st = r.state("shown.json");
        EXPECT_TRUE(st["textOpen"].get<bool>());
        EXPECT_EQ(c.text, st["textId"].get<int>());
        EXPECT_EQ(c.lifeMax, st["hero"]["lifeMax"].get<int>());
        for (int d = 0; d < 7; d++) EXPECT_EQ(d == c.crystal ? 1 : 0, st["hero"]["crystals"][d].get<int>()) << d;
    }
}
