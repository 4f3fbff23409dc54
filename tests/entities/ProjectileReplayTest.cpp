// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's projectiles played through the real game in small rooms: arrows
// over ledges and into walls, the hookshot's flight and pull, bombs, rod
// bolts and flames, and the short effects others create.
#include <gtest/gtest.h>

#include <set>

#include "../support/Picture.h"
#include "../support/Replay.h"

namespace {

using replay::Item::Bow;
using replay::Item::Hookshot;
using replay::Json;

const int Arrow = 1, SilverArrow = 2, Hook = 3, Bomb = 4, FireBolt = 5, IceBolt = 6, Flame = 7;
const int Splash = 8, Leaves = 9, DeathPuff = 15, RabbitPuff = 16;

// Actions of the hero.
const int Stand = 0, Shoot = 5, Hookshotting = 6, FireRodding = 8, IceRodding = 9, Lanterning = 10;

// A loaded game in a test room of zone 38 (a house: the camera shows the
// whole one-screen room).
replay::SaveRecord inRoom(int x, int y, int facing) {
    replay::SaveRecord save;
    save.zone(38).at(x, y).facing(facing);
    return save;
}

// The only projectile of `kind` still in play in a state, or null (a
// finished one stays listed until the next frame's walk removes it).
Json only(const Json& st, int kind) {
    Json found;
    int n = 0;
    for (const Json& p : replay::where(st["projectiles"], "kind", kind))
        if (p["active"].get<bool>()) {
            found = p;
            ++n;
        }
    return n == 1 ? found : Json();
}

}  // namespace

// Shot from a plateau, the arrow rises over the cliff's 24 pixels, flies over
// the rock below without stopping, comes down over 24 pixels of rising ground
// and sticks in the next rock. The bow spends one arrow, with its sound, when
// the drawing ends.
TEST(ArrowReplay, OffALedgeItPassesOverWallsUntilItComesDown) {
    for (int bow : {2, 5}) {
        SCOPED_TRACE(bow);
        shelltest::TempDir dir;
        inRoom(24, 8, 1).item(Bow, bow).arrows(5).write(dir);
        replay::Script s;
        s.loadGame();
        const int press = s.frame;
        s.record(45);
        s.press("x");
        s.wait(45 - 6);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/ledge"));
        ASSERT_TRUE(r.ok()) << r.err;

        const int kind = bow == 5 ? SilverArrow : Arrow;
        int first = -1, overRock = 0, stuckY = -1;
        for (int f = press; f < press + 45; f++) {
            const Json st = r.frame(f);
            const Json a = only(st, kind);
            if (a.is_null()) continue;
            if (first < 0) {
                first = f;
                EXPECT_EQ(4, st["hero"]["arrows"].get<int>());
                EXPECT_EQ(26, a["x"].get<int>());
            }
            // The arrow's leading point (11 pixels below its top) over the
            // rock of rows 4 and 5 (y 64..95).
            const int lead = a["y"].get<int>() + 11;
            if (lead >= 64 && lead < 96) {
                ++overRock;
                EXPECT_GT(a["elevation"].get<int>(), 0) << "frame " << f;
            }
            if (a["lastFrame"].get<int>() == 5 && stuckY < 0) {
                stuckY = a["y"].get<int>();
                EXPECT_EQ(0, a["elevation"].get<int>());
            }
        }
        ASSERT_GE(first, 0) << "no arrow flew";
        EXPECT_EQ(Shoot, r.frame(press)["hero"]["action"].get<int>());
        EXPECT_EQ(first, r.soundFrame(press, press + 45, 25)) << "the shot sounds as the arrow leaves";
        EXPECT_GE(first, press + 12) << "the arrow leaves only when the bow's drawing ends";
        EXPECT_GT(overRock, 0);
        // Stuck with its point just above the rock of row 10 (y 160).
        EXPECT_EQ(160 - 11 - 1, stuckY);
    }
}

// Either way along either lane, a ledge falling away lifts an arrow over
// the rock beyond it, and the ground rising again brings it down before the
// next rock, where it sticks.
TEST(ArrowReplay, LedgesCarryItOverRockWhicheverWayItFlies) {
    struct Case {
        int direction, x, y;
        int stuckX, stuckY;
    };
    // Column 2 (rock in rows 4 and 5, y 64..95) down and up; row 12 (rock in
    // columns 5 to 7, x 80..127) right and left.
    const Case cases[] = {{1, 26, 15, 26, 148}, {0, 26, 130, 26, 12}, {3, 20, 192, 292, 192}, {2, 280, 192, 12, 192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        shelltest::TempDir dir;
        inRoom(152, 120, 1).write(dir);
        replay::Script s;
        s.loadGame();
        const int start = s.frame;
        s.at(start, "spawn projectile 1 " + std::to_string(c.direction) + " " + std::to_string(c.x) + " " +
                        std::to_string(c.y) + " 8");
        s.record(45);
        s.wait(45);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/ledge"));
        ASSERT_TRUE(r.ok()) << r.err;
        // The arrow's leading point, by the way it flies.
        static const int lead[4][2] = {{7, 4}, {7, 11}, {4, 7}, {11, 7}};
        int overRock = 0;
        Json stuck;
        for (int f = start; f < start + 45 && stuck.is_null(); f++) {
            const Json a = only(r.frame(f), Arrow);
            ASSERT_FALSE(a.is_null()) << "frame " << f;
            const int px = a["x"].get<int>() + lead[c.direction][0], py = a["y"].get<int>() + lead[c.direction][1];
            const bool rock = c.direction < 2 ? py >= 64 && py < 96 : px >= 80 && px < 128;
            if (rock) {
                ++overRock;
                EXPECT_GT(a["elevation"].get<int>(), 0) << "frame " << f;
            }
            if (a["lastFrame"].get<int>() == 5) stuck = a;
        }
        EXPECT_GT(overRock, 0);
        ASSERT_FALSE(stuck.is_null()) << "the arrow never stuck";
        EXPECT_EQ(c.stuckX, stuck["x"].get<int>());
        EXPECT_EQ(c.stuckY, stuck["y"].get<int>());
        EXPECT_EQ(0, stuck["elevation"].get<int>());
    }
}

// At ground level an arrow stops at the first rock and shows its five stuck
// frames there before it goes; without arrows the bow is drawn in vain.
TEST(ArrowReplay, InAWallItShowsItsStuckFramesThenGoes) {
    shelltest::TempDir dir;
    inRoom(152, 160, 0).item(Bow, 2).arrows(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn projectile 1 1 96 20 8");
    const int start = s.frame;
    s.record(60);
    s.press("x");
    s.wait(60 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/ledge"));
    ASSERT_TRUE(r.ok()) << r.err;

    std::set<int> stuckFrames;
    int stuckAt = -1, gone = -1, stuckY = -1;
    for (int f = start; f < start + 60; f++) {
        const Json a = only(r.frame(f), Arrow);
        if (a.is_null()) {
            if (stuckAt >= 0 && gone < 0) gone = f;
            continue;
        }
        if (a["lastFrame"].get<int>() != 5) continue;
        if (stuckAt < 0) {
            stuckAt = f;
            stuckY = a["y"].get<int>();
        }
        EXPECT_EQ(stuckY, a["y"].get<int>()) << "a stuck arrow does not move";
        EXPECT_EQ(96, a["x"].get<int>());
        stuckFrames.insert(a["frame"].get<int>());
    }
    ASSERT_GE(stuckAt, 0) << "the arrow never stuck";
    // Rock from row 6 (y 96) in its column: the point stops just above it.
    EXPECT_EQ(96 - 11 - 1, stuckY);
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5}), stuckFrames);
    ASSERT_GE(gone, 0) << "the stuck arrow never went";
    // Five frames of 120 ms, at 20 ms a frame: about 35 frames.
    EXPECT_NEAR(35, gone - stuckAt, 7);
    // The bow without arrows: the pose, no arrow, no sound.
    EXPECT_EQ(Shoot, r.frame(start)["hero"]["action"].get<int>());
    EXPECT_EQ(-1, r.soundFrame(start, start + 60, 25));
    EXPECT_EQ(Stand, r.frame(start + 30)["hero"]["action"].get<int>());
}

// The hook flies 208 steps, turns back by itself and, wound in, gives the
// hero back his standing pose; he waits in the hookshot pose meanwhile.
TEST(HookshotReplay, ComesBackAfter208StepsAndReturnsTheHeroToStanding) {
    shelltest::TempDir dir;
    inRoom(16, 184, 3).item(Hookshot, 1).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(1);
    const int press = s.frame;
    s.record(70);
    s.press("x");
    s.wait(70 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/hook"));
    ASSERT_TRUE(r.ok()) << r.err;

    int farthest = 0, turned = -1, back = -1, farthestX = 0;
    for (int f = press; f < press + 70; f++) {
        const Json st = r.frame(f);
        const Json h = only(st, Hook);
        if (h.is_null()) {
            if (turned >= 0 && back < 0) back = f;
            continue;
        }
        EXPECT_EQ(Hookshotting, st["hero"]["action"].get<int>()) << "frame " << f;
        EXPECT_EQ(194, h["y"].get<int>());
        if (h["distance"].get<int>() > farthest) {
            farthest = h["distance"].get<int>();
            farthestX = h["x"].get<int>();
        }
        if (h["phase"].get<int>() == 2 && turned < 0) turned = f;
    }
    EXPECT_EQ(press, r.soundFrame(press, press + 70, 26));
    EXPECT_EQ(208, farthest);
    EXPECT_EQ(18 + 208, farthestX);
    ASSERT_GE(turned, 0) << "the hook never turned back";
    ASSERT_GE(back, 0) << "the hook never came back";
    EXPECT_EQ(Stand, r.frame(back)["hero"]["action"].get<int>());
    EXPECT_EQ(16, r.frame(back)["hero"]["x"].get<int>());
}

// A hook post stops the hook, and the hero is pulled up against it.
TEST(HookshotReplay, PullsTheHeroToAHookPost) {
    struct Case {
        int x, y, facing, endX, endY;
    };
    // Right to the post at tile (14, 5); up to the post at tile (17, 2).
    const Case cases[] = {{16, 72, 3, 224 - 17, 72}, {272, 184, 0, 272, 48 - 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        shelltest::TempDir dir;
        inRoom(c.x, c.y, c.facing).item(Hookshot, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.selectItem(1);
        s.press("x");
        s.wait(40);
        s.state("end.json");
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/hook"));
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("end.json");
        EXPECT_EQ(c.endX, st["hero"]["x"].get<int>());
        EXPECT_EQ(c.endY, st["hero"]["y"].get<int>());
        EXPECT_EQ(Stand, st["hero"]["action"].get<int>());
        EXPECT_TRUE(replay::where(st["projectiles"], "kind", Hook).empty());
    }
}

// A fire bolt that ends its flight becomes a flame where it stopped, with the
// burning sound; the flame burns through its six frames and goes.
TEST(RodReplay, AFireBoltEndsAsAFlameThatBurnsOn) {
    shelltest::TempDir dir;
    inRoom(48, 40, 3).item(replay::Item::FireRod, 1).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(3);
    const int press = s.frame;
    s.record(90);
    s.press("x");
    s.wait(90 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
    ASSERT_TRUE(r.ok()) << r.err;

    int bolt = -1, flame = -1, flameGone = -1, boltX = 0;
    std::set<int> flameFrames;
    for (int f = press; f < press + 90; f++) {
        const Json st = r.frame(f);
        const Json b = only(st, FireBolt), fl = only(st, Flame);
        if (!b.is_null()) {
            if (bolt < 0) bolt = f;
            boltX = b["x"].get<int>();
        }
        if (!fl.is_null()) {
            if (flame < 0) {
                flame = f;
                // The rock at column 16 (x 256) stops the bolt's point (12
                // pixels into it) and the flame burns there.
                EXPECT_EQ(256 - 12 - 1, fl["x"].get<int>());
                EXPECT_EQ(40 + 8, fl["y"].get<int>());
                EXPECT_EQ(0, fl["speed"].get<int>());
            }
            flameFrames.insert(fl["frame"].get<int>());
        } else if (flame >= 0 && flameGone < 0) {
            flameGone = f;
        }
    }
    ASSERT_GE(bolt, 0) << "no bolt";
    EXPECT_EQ(FireRodding, r.frame(press)["hero"]["action"].get<int>());
    EXPECT_EQ(bolt, r.soundFrame(press, press + 90, 28));
    EXPECT_EQ(28, r.frame(bolt)["hero"]["magic"].get<int>());
    ASSERT_GT(flame, bolt) << "the bolt never became a flame";
    EXPECT_LT(boltX, 256 - 12 - 1) << "the bolt flew until it stopped";
    EXPECT_EQ(flame, r.soundFrame(bolt, press + 90, 29));
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), flameFrames);
    EXPECT_GT(flameGone, flame);
}

// The rods cost four magic and fire only with more than three: with seven,
// the first swing fires and the second is only a swing.
TEST(RodReplay, TwoRodsInARowWithSevenMagicFireOnce) {
    shelltest::TempDir dir;
    inRoom(48, 40, 3).item(replay::Item::IceRod, 1).magic(7, 32).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(4);
    const int start = s.frame;
    s.press("x");
    s.wait(20);
    const int second = s.frame;
    s.press("x");
    s.wait(20);
    const int end = s.frame;
    s.frame = start;
    s.record(end - start);
    s.frame = end;
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
    ASSERT_TRUE(r.ok()) << r.err;

    int bolts = 0;
    bool seen = false;
    for (int f = start; f < end; f++) {
        const bool now = !only(r.frame(f), IceBolt).is_null();
        if (now && !seen) ++bolts;
        seen = now;
    }
    EXPECT_EQ(1, bolts);
    EXPECT_EQ(IceRodding, r.frame(second)["hero"]["action"].get<int>()) << "the second swing";
    EXPECT_EQ(3, r.frame(end - 1)["hero"]["magic"].get<int>());
    EXPECT_EQ(-1, r.soundFrame(second, end, 28)) << "no magic sound without a bolt";
}

// The lantern needs two magic for its flame; with one it does nothing and
// leaves the hero standing. With enough, the hero holds it up until the
// flame has burnt out.
TEST(LanternReplay, WithOneMagicItDoesNothingWithMoreTheHeroWaitsForTheFlame) {
    for (int magic : {1, 4}) {
        SCOPED_TRACE(magic);
        shelltest::TempDir dir;
        inRoom(48, 40, 3).item(replay::Item::Lantern, 1).magic(magic, 32).write(dir);
        replay::Script s;
        s.loadGame();
        s.selectItem(5);
        const int press = s.frame;
        s.record(60);
        s.press("x");
        s.wait(60 - 6);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;
        if (magic == 1) {
            for (int f = press; f < press + 60; f++) {
                const Json st = r.frame(f);
                EXPECT_EQ(Stand, st["hero"]["action"].get<int>()) << "frame " << f;
                EXPECT_TRUE(st["projectiles"].empty());
                EXPECT_EQ(1, st["hero"]["magic"].get<int>());
            }
            EXPECT_EQ(-1, r.soundFrame(press, press + 60, 29));
            continue;
        }
        const Json lit = r.frame(press);
        const Json flame = only(lit, Flame);
        ASSERT_FALSE(flame.is_null());
        EXPECT_EQ(48 + 16, flame["x"].get<int>());
        EXPECT_EQ(40 + 5, flame["y"].get<int>());
        EXPECT_EQ(2, lit["hero"]["magic"].get<int>());
        EXPECT_EQ(press, r.soundFrame(press, press + 60, 29));
        int out = -1;
        for (int f = press; f < press + 60 && out < 0; f++) {
            const Json st = r.frame(f);
            if (only(st, Flame).is_null()) out = f;
            else EXPECT_EQ(Lanterning, st["hero"]["action"].get<int>()) << "frame " << f;
        }
        ASSERT_GE(out, 0) << "the flame never went out";
        EXPECT_EQ(Stand, r.frame(out)["hero"]["action"].get<int>());
    }
}

// The bomb is set down at once and the hero is free again in the same frame;
// thirty frames later it blasts a 32-pixel square that hurts the hero
// standing beside it.
TEST(BombReplay, PlacedAtOnceItsBlastHurtsTheHeroInReach) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(11).at(104, 88).facing(0).life(20, 20).bombs(3).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(2);
    const int press = s.frame;
    s.record(240);
    s.press("x");
    s.wait(240 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/crack"));
    ASSERT_TRUE(r.ok()) << r.err;

    const Json placed = r.frame(press);
    const Json bomb = only(placed, Bomb);
    ASSERT_FALSE(bomb.is_null());
    EXPECT_EQ(104, bomb["x"].get<int>());
    EXPECT_EQ(88 + 8, bomb["y"].get<int>());
    EXPECT_EQ(2, placed["hero"]["bombs"].get<int>());
    EXPECT_EQ(Stand, placed["hero"]["action"].get<int>());
    EXPECT_EQ(press, r.soundFrame(press, press + 1, 27));

    const int blast = r.soundFrame(press, press + 240, 16);
    ASSERT_GT(blast, press) << "the bomb never blew up";
    // Thirty frames of 120 ms.
    EXPECT_NEAR(30 * 7, blast - press, 8);
    const Json boom = only(r.frame(blast), Bomb);
    ASSERT_FALSE(boom.is_null());
    EXPECT_EQ(32, boom["width"].get<int>());
    EXPECT_EQ(104 - 8, boom["x"].get<int>());
    const Json after = r.frame(blast + 1);
    EXPECT_EQ(20 - 10, after["hero"]["life"].get<int>()) << "five points, doubled without a shield";
    EXPECT_EQ(19, after["hero"]["action"].get<int>());
    // Gone once its last frame has shown.
    EXPECT_TRUE(replay::where(r.frame(blast + 10)["projectiles"], "kind", Bomb).empty());
}

// The short effects of the world and of enemies: each plays its frames and
// ends by itself.
TEST(EffectReplay, SplashLeavesAndPuffsPlayOutAndEnd) {
    struct Case {
        int kind, frames, periodFrames;
    };
    // Frames, and the frames of 20 ms each needs to pass its period.
    const Case cases[] = {{Splash, 4, 3}, {Leaves, 7, 7}, {Leaves + 3, 7, 7}, {DeathPuff, 7, 4}, {RabbitPuff, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        shelltest::TempDir dir;
        inRoom(48, 200, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        const int spawn = s.frame;
        s.at(spawn, "spawn projectile " + std::to_string(c.kind) + " 1 200 100 0");
        s.record(70);
        s.at(spawn, "shot first.png");
        s.at(spawn + 69, "shot last.png");
        s.wait(70);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;
        std::set<int> shown;
        int gone = -1;
        for (int f = spawn; f < spawn + 70; f++) {
            const Json e = only(r.frame(f), c.kind);
            if (e.is_null()) {
                if (gone < 0) gone = f;
                continue;
            }
            shown.insert(e["frame"].get<int>());
        }
        EXPECT_EQ(static_cast<size_t>(c.frames), shown.size());
        ASSERT_GT(gone, spawn) << "the effect never ended";
        EXPECT_NEAR(c.frames * c.periodFrames, gone - spawn, 2);
        // Drawn while it plays, and nothing left of it after: the ground
        // around the spot shows again.
        replay::Picture first, last;
        ASSERT_TRUE(first.load(r.file("first.png")));
        ASSERT_TRUE(last.load(r.file("last.png")));
        EXPECT_GT(first.differences(last, 200 - 24, 100, 28 + 48, 43), 20);
    }
}

// An arrow that meets an enemy hurts it and is gone at once, where one that
// meets rock sticks there (above).
TEST(ArrowReplay, InAnEnemyItGoesAtOnce) {
    shelltest::TempDir dir;
    inRoom(160, 176, 0).item(Bow, 2).arrows(5).write(dir);
    replay::Script s;
    s.loadGame();
    // A turret that stays where it is put; one arrow kills it.
    s.at(s.frame, "spawn enemy 10 160 64");
    const int press = s.frame;
    s.record(45);
    s.press("x");
    s.wait(45 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/ledge"));
    ASSERT_TRUE(r.ok()) << r.err;

    int flew = -1, gone = -1;
    for (int f = press; f < press + 45; f++) {
        const Json a = only(r.frame(f), Arrow);
        if (!a.is_null()) {
            if (flew < 0) flew = f;
            EXPECT_EQ(0, a["lastFrame"].get<int>()) << "the arrow stuck in the enemy";
        } else if (flew >= 0 && gone < 0) {
            gone = f;
        }
    }
    ASSERT_GE(flew, 0) << "no arrow flew";
    ASSERT_GT(gone, flew) << "the arrow flew on";
    const Json hit = r.frame(gone);
    ASSERT_EQ(1u, hit["enemies"].size());
    EXPECT_EQ(0, hit["enemies"][0]["life"].get<int>());
    EXPECT_FALSE(only(hit, DeathPuff).is_null()) << "the enemy leaves its puff";
    EXPECT_TRUE(replay::where(r.frame(gone + 1)["projectiles"], "kind", Arrow).empty());
}

// A fire bolt that strikes an enemy becomes a flame right there, which burns
// on through its six frames.
TEST(RodReplay, AFireBoltThatHitsKeepsBurningAsAFlame) {
    shelltest::TempDir dir;
    inRoom(48, 40, 3).item(replay::Item::FireRod, 1).life(20, 20).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(3);
    s.at(s.frame, "spawn enemy 10 160 40");
    const int press = s.frame;
    s.record(90);
    s.press("x");
    s.wait(90 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
    ASSERT_TRUE(r.ok()) << r.err;

    int flame = -1, flameX = -1;
    std::set<int> frames;
    for (int f = press; f < press + 90; f++) {
        const Json fl = only(r.frame(f), Flame);
        if (fl.is_null()) continue;
        if (flame < 0) {
            flame = f;
            flameX = fl["x"].get<int>();
        }
        frames.insert(fl["frame"].get<int>());
    }
    ASSERT_GE(flame, 0) << "no flame";
    EXPECT_LT(flameX, 160) << "the flame burns where the bolt met the enemy, short of the rock";
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4, 5}), frames);
    EXPECT_EQ(flame, r.soundFrame(press, press + 90, 29));
    EXPECT_EQ(0, r.frame(flame)["enemies"][0]["life"].get<int>());
}

// The blast opens the cracked cliff beside the hero, who then walks up into
// the cave's mouth where the rock was.
TEST(BombReplay, ItsBlastOpensACrackedWall) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(11).at(104, 88).facing(0).life(20, 20).bombs(3).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(2);
    s.press("x");
    s.wait(240);
    s.state("blasted.json");
    s.hold({"up"}, 40);
    s.state("walked.json");
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/crack"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json blasted = r.state("blasted.json");
    EXPECT_LT(blasted["hero"]["life"].get<int>(), 20);
    EXPECT_LT(r.state("walked.json")["hero"]["y"].get<int>(), 80) << "the rock still stands";
}

// An ice bolt freezes the water it flies over: the hero, who cannot swim,
// then walks across the pond on the ice it left.
TEST(RodReplay, AnIceBoltFreezesTheWaterItCrosses) {
    for (bool cast : {false, true}) {
        SCOPED_TRACE(cast);
        shelltest::TempDir dir;
        inRoom(80, 88, 3).item(replay::Item::IceRod, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.selectItem(4);
        if (cast) s.press("x");
        s.wait(40);
        const int walk = s.frame;
        s.record(40);
        s.hold({"right"}, 40);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;
        bool drowned = false;
        for (int f = walk; f < walk + 40; f++) drowned = drowned || r.frame(f)["hero"]["action"].get<int>() == 13;
        EXPECT_EQ(!cast, drowned);
        if (cast) {
            EXPECT_GT(r.frame(walk + 39)["hero"]["x"].get<int>(), 144) << "not across the pond";
        }
    }
}
