// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's hands played through the real game: lifting and straining,
// throwing what he carries, dropping it when he falls into water, and
// drinking a potion.
#include <gtest/gtest.h>

#include <set>

#include "../support/Replay.h"

namespace {

using replay::Item::Flippers;
using replay::Item::Gloves;
using replay::Json;

const int Stand = 0, Drink = 12, Drown = 13, SwimStand = 14, Strain = 15, Lift = 16, CarryStand = 17;
const int Splash = 8;
// A pot is carried as kind 2 and flies as projectile kind 22.
const int ThrownPot = 22, ThrownStone = 23;

// The field room: the hero at (48, 104) with a pot on his right, deep water
// two tiles past it, a heavy stone on his left, a pot below him with a pit
// two tiles under it and a stone above him.
replay::SaveRecord inField(int facing, int gloves) {
    replay::SaveRecord save;
    save.zone(38).at(48, 104).facing(facing).item(Gloves, gloves);
    return save;
}

std::vector<Json> live(const Json& st, int kind) {
    std::vector<Json> out;
    for (const Json& p : replay::where(st["projectiles"], "kind", kind))
        if (p["active"].get<bool>()) out.push_back(p);
    return out;
}

}  // namespace

// What the hero can lift depends on his gloves: with none he strains at
// everything, with the first gloves he lifts pots and stones but strains at a
// heavy stone, the upgraded gloves lift that too. What he lifts leaves
// open ground behind, so that he can step where it stood.
TEST(LiftReplay, TheGlovesDecideBetweenLiftingAndStraining) {
    struct Case {
        int gloves, facing, action, carried;
        const char* key;
    };
    const Case cases[] = {
        {1, 2, Strain, 0, "c"},  // the heavy stone on his left
        {2, 2, Lift, 6, "c"},
        {0, 3, Strain, 0, "c"},  // the pot on his right
        {1, 3, Lift, 2, "x"},    // through the gloves on the use key
        {1, 0, Lift, 3, "c"},    // the stone above him
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gloves) + " gloves facing " + std::to_string(c.facing));
        shelltest::TempDir dir;
        inField(c.facing, c.gloves).write(dir);
        replay::Script s;
        s.loadGame();
        if (std::string(c.key) == "x") s.selectItem(8);
        const int press = s.frame;
        s.record(40);
        s.press(c.key);
        s.wait(40 - 6);
        const std::string arrow = c.facing == 2 ? "left" : c.facing == 3 ? "right" : "up";
        s.hold({arrow}, 12);
        s.state("stepped.json");
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;

        EXPECT_EQ(c.action, r.frame(press)["hero"]["action"].get<int>());
        const Json settled = r.frame(press + 39);
        EXPECT_EQ(c.carried, settled["hero"]["carried"].get<int>());
        const Json stepped = r.state("stepped.json");
        if (c.action == Strain) {
            EXPECT_EQ(Stand, settled["hero"]["action"].get<int>());
            EXPECT_EQ(-1, r.soundFrame(press, press + 40, 34));
            EXPECT_EQ(48, stepped["hero"]["x"].get<int>()) << "the stone is still in his way";
        } else {
            EXPECT_EQ(CarryStand, settled["hero"]["action"].get<int>());
            EXPECT_GT(r.soundFrame(press, press + 40, 34), press);
            const int moved = c.facing == 2 ? 48 - stepped["hero"]["x"].get<int>()
                              : c.facing == 3 ? stepped["hero"]["x"].get<int>() - 48
                                              : 104 - stepped["hero"]["y"].get<int>();
            EXPECT_GE(moved, 8) << "the lifted tile's ground does not let him through";
        }
    }
}

// Thrown, a pot flies 64 pixels (a stone thrown up 56): over deep water it
// makes a splash, over a pit it vanishes with the falling sound, on the
// ground it breaks into pieces that spread and go.
TEST(ThrowReplay, WhereAThrownObjectLandsDecidesItsEnd) {
    struct Case {
        int facing, kind, endX, endY;
        bool splash;
        int sound;
    };
    const Case cases[] = {
        {3, ThrownPot, 48 + 64, 104, true, 31},
        {1, ThrownPot, 48, 104 + 64, false, 6},
        {0, ThrownStone, 48, 104 - 56, false, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        shelltest::TempDir dir;
        inField(c.facing, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.press("c");
        s.wait(34);
        const int throwAt = s.frame;
        s.record(60);
        s.press("c");
        s.wait(60 - 6);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;

        EXPECT_EQ(20, r.frame(throwAt)["hero"]["action"].get<int>()) << "the throw";
        EXPECT_EQ(0, r.frame(throwAt)["hero"]["carried"].get<int>());
        EXPECT_EQ(throwAt, r.soundFrame(throwAt, throwAt + 1, 35));
        int lastX = -1, lastY = -1, landed = -1;
        std::set<int> sizes;
        for (int f = throwAt; f < throwAt + 60; f++) {
            const std::vector<Json> flying = live(r.frame(f), c.kind);
            if (flying.empty()) continue;
            const Json& o = flying[0];
            if (o["speed"].get<int>() > 0) {
                lastX = o["x"].get<int>();
                lastY = o["y"].get<int>();
            } else {
                if (landed < 0) landed = f;
                sizes.insert(o["width"].get<int>());
            }
        }
        EXPECT_EQ(c.endX, lastX);
        EXPECT_EQ(c.endY, lastY);
        const int heard = r.soundFrame(throwAt + 1, throwAt + 60, c.sound);
        EXPECT_GT(heard, throwAt) << "sound " << c.sound;
        const std::vector<Json> splashes = live(r.frame(heard), Splash);
        if (c.splash) {
            ASSERT_EQ(1u, splashes.size());
            EXPECT_EQ(c.endX, splashes[0]["x"].get<int>());
            EXPECT_EQ(c.endY, splashes[0]["y"].get<int>());
        } else {
            EXPECT_TRUE(splashes.empty());
        }
        if (c.sound == 36) {
            // Broken on the ground: 16, 24, then 32 pixels of pieces.
            EXPECT_EQ((std::set<int>{16, 24, 32}), sizes);
        } else {
            EXPECT_EQ(-1, landed) << "it never lies on the ground";
            EXPECT_EQ(-1, r.soundFrame(throwAt, throwAt + 60, 36));
        }
        EXPECT_TRUE(live(r.frame(throwAt + 59), c.kind).empty());
    }
}

// Walking into deep water with a pot over his head, the hero lets it go: it
// breaks where he stands, whether he swims (with the flippers) or drowns.
TEST(ThrowReplay, FallingIntoWaterDropsWhatTheHeroCarries) {
    for (int flippers : {0, 1}) {
        SCOPED_TRACE(flippers);
        shelltest::TempDir dir;
        inField(3, 1).item(Flippers, flippers).write(dir);
        replay::Script s;
        s.loadGame();
        s.press("c");
        s.wait(34);
        const int walk = s.frame;
        s.record(60);
        s.hold({"right"}, 60);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;

        EXPECT_EQ(2, r.frame(walk)["hero"]["carried"].get<int>());
        int wet = -1;
        for (int f = walk; f < walk + 60 && wet < 0; f++) {
            const int a = r.frame(f)["hero"]["action"].get<int>();
            if (a == Drown || a == SwimStand) wet = f;
        }
        ASSERT_GE(wet, 0) << "the hero never reached the water";
        const Json st = r.frame(wet);
        EXPECT_EQ(flippers ? SwimStand : Drown, st["hero"]["action"].get<int>());
        EXPECT_EQ(0, st["hero"]["carried"].get<int>());
        const std::vector<Json> pot = live(st, ThrownPot);
        ASSERT_EQ(1u, pot.size());
        EXPECT_EQ(0, pot[0]["speed"].get<int>());
        EXPECT_EQ(st["hero"]["x"].get<int>(), pot[0]["x"].get<int>());
        EXPECT_GE(pot[0]["frame"].get<int>(), 1) << "a dropped pot breaks at once";
        EXPECT_EQ(wet, r.soundFrame(wet, wet + 1, 36));
        // And the water takes the hero in with a splash.
        EXPECT_EQ(1u, live(st, Splash).size());
        EXPECT_EQ(wet, r.soundFrame(wet, wet + 1, 31));
    }
}

// A potion that is not needed is refused with a word and stays in its
// bottle; a needed one is drunk, refills over the next steps with its sound,
// and leaves the bottle empty.
TEST(DrinkReplay, APotionIsRefusedWhenNotNeededAndDrunkWhenItIs) {
    struct Case {
        int potion, life, magic;
        bool refused;
    };
    const Case cases[] = {{2, 6, 32, true}, {3, 6, 10, false}, {2, 2, 32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.potion) + " at life " + std::to_string(c.life) + ", magic " +
                     std::to_string(c.magic));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(38).at(48, 40).facing(1).life(c.life, 6).magic(c.magic, 32).bottle(0, c.potion);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.selectItem(9);
        const int press = s.frame;
        s.record(120);
        s.press("x");
        s.wait(120 - 6);
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;

        const Json first = r.frame(press);
        const Json last = r.frame(press + 119);
        if (c.refused) {
            EXPECT_TRUE(first["textOpen"].get<bool>());
            EXPECT_EQ(160, first["textId"].get<int>());
            EXPECT_EQ(Stand, first["hero"]["action"].get<int>());
            EXPECT_EQ(c.potion, last["hero"]["bottles"][0].get<int>());
            continue;
        }
        EXPECT_EQ(Drink, first["hero"]["action"].get<int>());
        EXPECT_FALSE(first["textOpen"].get<bool>());
        EXPECT_EQ(1, last["hero"]["bottles"][0].get<int>()) << "the bottle is empty";
        EXPECT_EQ(6, last["hero"]["life"].get<int>());
        EXPECT_EQ(32, last["hero"]["magic"].get<int>());
        // The magic potion sounds as it starts working; the heart potion does not.
        const int charge = r.soundFrame(press, press + 120, 37);
        if (c.potion == 3) {
            EXPECT_GT(charge, press);
        } else {
            EXPECT_EQ(-1, charge);
        }
    }
}

// The hammer comes down at the end of its swing, not before: a turret in the
// square in front of the hero still stands two steps into the swing and is
// gone by its fourth.
TEST(HammerReplay, ItStrikesTheSquareInFrontAtTheEndOfTheSwing) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(38).at(160, 40).facing(3).life(20, 20).item(replay::Item::Hammer, 1).write(dir);
    replay::Script s;
    s.loadGame();
    s.selectItem(6);
    s.at(s.frame, "spawn enemy 10 176 48");
    const int press = s.frame;
    s.record(20);
    s.press("x");
    s.wait(20 - 6);
    const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_EQ(11, r.frame(press)["hero"]["action"].get<int>());
    // Three frames of 20 ms to an animation step: two steps by then.
    EXPECT_EQ(1, r.frame(press + 6)["enemies"][0]["life"].get<int>());
    EXPECT_EQ(0, r.frame(press + 12)["enemies"][0]["life"].get<int>());
    EXPECT_GT(r.soundFrame(press, press + 20, 30), press + 6);
}

// The hammer comes down at the end of its swing and pounds the stake in
// front of the hero into the ground, so that he can walk over it.
TEST(HammerReplay, ItsStrikePoundsAStakeFlat) {
    for (bool hammer : {false, true}) {
        SCOPED_TRACE(hammer);
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(38).at(160, 152).facing(3).item(replay::Item::Hammer, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.selectItem(6);
        const int press = s.frame;
        s.record(20);
        if (hammer) s.press("x");
        s.wait(20);
        s.hold({"right"}, 30);
        s.state("walked.json");
        const replay::Run r = replay::run(dir, s, replay::fixtureRoom("items/field"));
        ASSERT_TRUE(r.ok()) << r.err;
        const int x = r.state("walked.json")["hero"]["x"].get<int>();
        if (!hammer) {
            EXPECT_EQ(160, x) << "the stake stands in his way";
            continue;
        }
        EXPECT_EQ(11, r.frame(press)["hero"]["action"].get<int>());
        EXPECT_GT(r.soundFrame(press, press + 20, 30), press);
        EXPECT_GT(x, 176) << "the stake was not pounded";
    }
}
