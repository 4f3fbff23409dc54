// SPDX-License-Identifier: GPL-3.0-or-later
// Enemies fought through the real game: the sword's strokes against them,
// knock-back into holes and water, immunity, freezing, guardians, the birds
// and the grabbing hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fight.h"
#include "../support/Picture.h"

using fight::Down;
using fight::Left;
using fight::Right;
using fight::Up;
using fight::last;

namespace {

// Hurt kinds and attack kinds the scripts use.
const int Sword = 0;
const int Fire = 4;
const int Ice = 5;
const int Crate = 10;

std::string attack(int x, int y, int w, int h, int kind, int damage, int direction) {
    return "attack " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
           std::to_string(h) + " " + std::to_string(kind) + " " + std::to_string(damage) + " " +
           std::to_string(direction);
}

bool played(const replay::Json& state, int sound) {
    for (const auto& s : state["lastSounds"])
        if (s.get<int>() == sound) return true;
    return false;
}

}  // namespace

// A soldier pinned against the pillar takes a whole stroke, five animation
// steps of the sword over it, and loses one point: a hit within three of its
// own animation steps of the last costs nothing. A crate still crushes it.
TEST(EnemyHits, ASecondHitWhileBlinkingCostsNoLifeButACrateStillCrushes) {
    fight::Fight f(fight::hero(2, 158, 90, Right, 1));
    f.s.at(f.s.frame, "spawn enemy 1 176 86");
    f.s.hold({"z"}, 2);
    f.s.wait(16);
    f.s.state("stroke.json");
    f.s.at(f.s.frame, attack(176, 86, 16, 26, Crate, 1, Right));
    f.s.wait(1);
    f.s.state("crate.json");
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json stroke = last(r.state("stroke.json"), "enemies");
    EXPECT_EQ(2, stroke["life"].get<int>());
    EXPECT_GT(stroke["hurt"].get<int>(), 0);
    EXPECT_EQ(176, stroke["x"].get<int>());  // pushed against the pillar, no further
    EXPECT_EQ(40, r.state("stroke.json")["hero"]["life"].get<int>());
    EXPECT_EQ(1, last(r.state("crate.json"), "enemies")["life"].get<int>());
}

// A stroke pushes the enemy 16 pixels: a walking soldier goes down the lava
// pit or under the pond without a drop or a defeat on record; a ghost hovers
// over the pit unharmed.
TEST(EnemyHits, KnockedIntoAHoleOrDeepWater) {
    struct Case {
        int type, y;      // the enemy at x 370, the pit above, the pond below
        int life;         // after the stroke
        int effect;       // left in the hero's projectile list, 0 none
        int sound;        // played on the frame it went, 0 none
    } cases[] = {
        {1, 90, 0, 15, 6},    // the soldier falls, in a puff
        {1, 282, 0, 8, 0},    // and drowns with a splash
        {22, 96, 1, 0, 0},    // the lantern wraith floats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.y);
        fight::Fight f(fight::hero(2, 352, c.y + 4, Right, 1));
        f.s.at(f.s.frame, "spawn enemy " + std::to_string(c.type) + " 370 " + std::to_string(c.y));
        f.s.record(16);
        f.s.hold({"z"}, 2);
        f.s.wait(14);
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json end = r.frame(f.s.frame - 1);
        const replay::Json e = last(end, "enemies");
        EXPECT_EQ(c.life, e["life"].get<int>());
        EXPECT_GT(e["x"].get<int>(), 384);  // pushed in
        EXPECT_TRUE(end["pickups"].empty());
        EXPECT_EQ(0, end["hero"]["monsters"][c.type].get<int>());
        // The splash is over within a dozen frames: look for the effect
        // over the whole recorded span.
        bool effect = false, sound = false;
        for (int fr = f.start; fr < f.s.frame; fr++) {
            const replay::Json st = r.frame(fr);
            for (const auto& p : st["projectiles"]) effect = effect || p["kind"].get<int>() == c.effect;
            sound = sound || (c.sound && played(st, c.sound));
        }
        EXPECT_EQ(c.effect != 0, effect);
        EXPECT_EQ(c.sound != 0, sound);
    }
}

// A guardian holds its dungeon's crystal: pushed out over the lava pit, the
// rock golem hovers there instead of being lost with it.
TEST(EnemyHits, AGuardianIsNeverLostDownAHole) {
    fight::Fight f(fight::hero(2, 300, 300, Up, 1));
    f.s.at(f.s.frame, "spawn enemy 28 373 78");  // its box at x 381, the pit from 384
    f.s.at(f.s.frame, attack(373, 78, 32, 38, Sword, 1, Right));
    f.s.wait(1);
    f.s.state("pushed.json");
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json golem = last(r.state("pushed.json"), "enemies");
    EXPECT_GE(golem["x"].get<int>() + 8, 384);
    EXPECT_EQ(15, golem["life"].get<int>());
}

// An immune statue in front of a soldier takes the stroke's first point, and
// the stroke ends there: neither is touched. Without the statue the soldier
// is hit.
TEST(EnemyHits, AnImmuneEnemyAbsorbsTheStroke) {
    for (bool statue : {true, false}) {
        SCOPED_TRACE(statue);
        fight::Fight f(fight::hero(2, 100, 200, Right, 1));
        if (statue) f.s.at(f.s.frame, "spawn enemy 36 117 204");
        f.s.at(f.s.frame, "spawn enemy 1 124 200");
        f.s.hold({"z"}, 2);
        f.s.wait(16);
        f.s.state("after.json");
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json st = r.state("after.json");
        const replay::Json soldier = last(st, "enemies");
        EXPECT_EQ(statue ? 3 : 2, soldier["life"].get<int>());
        if (statue) {
            EXPECT_EQ(0, soldier["hurt"].get<int>());
            EXPECT_EQ(1, st["enemies"][st["enemies"].size() - 2]["life"].get<int>());
            EXPECT_EQ(0, st["enemies"][st["enemies"].size() - 2]["hurt"].get<int>());
        }
    }
}

// Ice freezes a soldier: it stays where the blow left it and the hero walks
// into it unhurt. Fire thaws it at once, long before the cold wears off, and
// it chases and hurts again.
TEST(EnemyHits, AFrozenEnemyNeitherMovesNorHurtsAndFireThawsIt) {
    fight::Fight f(fight::hero(2, 100, 200, Right, 1));
    f.s.at(f.s.frame, "spawn enemy 1 122 200");
    f.s.at(f.s.frame, attack(122, 200, 16, 26, Ice, 1, Right));
    f.s.wait(1);
    f.s.state("frozen.json");
    f.s.hold({"right"}, 30);  // into the soldier
    f.s.wait(20);
    f.s.state("still.json");
    const int thaw = f.s.frame;
    f.s.at(thaw, attack(120, 180, 60, 60, Fire, 1, Right));
    f.s.record(100);
    f.s.wait(100);
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json frozen = last(r.state("frozen.json"), "enemies");
    ASSERT_TRUE(frozen["frozen"].get<bool>());
    EXPECT_EQ(2, frozen["life"].get<int>());
    const replay::Json still = r.state("still.json");
    EXPECT_TRUE(last(still, "enemies")["frozen"].get<bool>());
    EXPECT_EQ(frozen["x"], last(still, "enemies")["x"]);
    EXPECT_EQ(frozen["y"], last(still, "enemies")["y"]);
    EXPECT_GE(still["hero"]["x"].get<int>() + 16, last(still, "enemies")["x"].get<int>());  // touching it
    EXPECT_EQ(40, still["hero"]["life"].get<int>());

    const replay::Json thawed = last(r.frame(thaw), "enemies");
    EXPECT_FALSE(thawed["frozen"].get<bool>());
    EXPECT_EQ(1, thawed["life"].get<int>());
    bool moved = false, hurt = false;
    for (int fr = thaw; fr < f.s.frame; fr++) {
        const replay::Json st = r.frame(fr);
        moved = moved || last(st, "enemies")["x"] != thawed["x"] || last(st, "enemies")["y"] != thawed["y"];
        hurt = hurt || st["hero"]["life"].get<int>() < 40;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(hurt);
}

// Two blows in one frame: a guardian is pushed by the first only and keeps
// coming while it blinks; a soldier is pushed by both. Either loses life
// once.
TEST(EnemyHits, AGuardianIsNotPushedWhileBlinking) {
    struct Case {
        int zone, type, push, life;
    } cases[] = {
        {14, 28, 4, 14},  // the rock golem: pushed 4 of its 16
        {14, 1, 32, 1},   // a soldier: 16 and 16 more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        fight::Fight f(fight::hero(c.zone, 260, 420, Up, 1));
        f.s.at(f.s.frame, "spawn enemy " + std::to_string(c.type) + " 100 300");
        f.s.wait(1);
        f.s.state("before.json");
        for (int k = 0; k < 2; k++) f.s.at(f.s.frame, attack(100, 300, 48, 16, Sword, 2, Right));
        f.s.wait(1);
        f.s.state("pushed.json");
        f.s.wait(10);
        f.s.state("later.json");
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json before = last(r.state("before.json"), "enemies");
        const replay::Json pushed = last(r.state("pushed.json"), "enemies");
        const replay::Json later = last(r.state("later.json"), "enemies");
        EXPECT_EQ(c.life, pushed["life"].get<int>());
        EXPECT_GT(pushed["hurt"].get<int>(), 0);
        // The guardian chases on while hurt (one step a frame); the soldier waits.
        const int dx = pushed["x"].get<int>() - before["x"].get<int>();
        EXPECT_LE(std::abs(dx - c.push), c.type == 28 ? 1 : 0);
        if (c.type == 28) {
            EXPECT_GT(later["x"].get<int>(), pushed["x"].get<int>());
        } else {
            EXPECT_EQ(pushed["x"], later["x"]);
        }
    }
}

// Birds bear two blows each; the third on any one of them sets the whole
// flock on the hero, fast and immune, hurting by contact.
TEST(EnemyHits, TheThirdBlowOnABirdAngersEveryBird) {
    fight::Fight f(fight::hero(2, 300, 200, Down, 1));
    f.s.at(f.s.frame, "spawn enemy 52 72 376");
    f.s.at(f.s.frame, "spawn enemy 52 152 376");
    const std::string penA = attack(64, 368, 32, 32, Sword, 1, Down);
    const std::string penB = attack(144, 368, 32, 32, Sword, 1, Down);
    const char* names[] = {"a1.json", "a2.json", "b1.json", "a3.json", "b2.json"};
    const std::string* blows[] = {&penA, &penA, &penB, &penA, &penB};
    for (int k = 0; k < 5; k++) {
        f.s.wait(60);  // each bird has stopped blinking
        f.s.at(f.s.frame, *blows[k]);
        f.s.wait(1);
        f.s.state(names[k]);
    }
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    auto birds = [&](const char* name) {
        const replay::Json st = r.state(name);
        const size_t n = st["enemies"].size();
        return std::make_pair(st["enemies"][n - 2], st["enemies"][n - 1]);
    };
    auto [a, b] = birds("b1.json");
    EXPECT_EQ(2, a["state"].get<int>());
    EXPECT_EQ(1, b["state"].get<int>());
    EXPECT_EQ(4, a["mode"].get<int>());
    EXPECT_EQ(4, b["mode"].get<int>());
    EXPECT_EQ(98, a["life"].get<int>());  // calm birds are hurt by the sword
    auto [a3, b3] = birds("a3.json");
    for (const replay::Json& bird : {a3, b3}) {
        EXPECT_EQ(3, bird["state"].get<int>());
        EXPECT_EQ(1, bird["mode"].get<int>());
    }
    EXPECT_EQ(b3["life"], birds("b2.json").second["life"]);  // immune now
}

// The sun mask is wounded only by its own orbs sent back (attack kind 12).
// After its second wound it fires a bouncing ball, then two rays, then its
// orbs again, one shot per cycle, from 16 pixels below its centre.
TEST(EnemyHits, TheSunMaskAnswersItsSecondWoundWithABallThenTwoRays) {
    const int Reflected = 12;
    fight::Fight f(fight::hero(15, 152, 420, Up, 3));
    f.s.at(f.s.frame, "spawn enemy 31 144 300");
    f.s.at(f.s.frame, attack(144, 300, 32, 32, Sword, 2, Up));  // a sword does nothing to it
    f.s.wait(1);
    f.s.state("sword.json");
    f.s.wait(30);  // it has stopped blinking from the push
    f.s.at(f.s.frame, attack(144, 300, 32, 32, Reflected, 2, Up));
    f.s.wait(30);
    f.s.at(f.s.frame, attack(144, 300, 32, 32, Reflected, 2, Up));
    const int second = f.s.frame;
    f.s.record(300);
    f.s.wait(300);
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json sword = last(r.state("sword.json"), "enemies");
    EXPECT_EQ(16, sword["life"].get<int>());
    const replay::Json wounded = last(r.frame(second), "enemies");
    EXPECT_EQ(12, wounded["life"].get<int>());
    EXPECT_EQ(2, wounded["state2"].get<int>());
    // The kind of the shot made on each frame that played a shot's sound.
    std::vector<int> kinds;
    for (int fr = second; fr < f.s.frame; fr++) {
        const replay::Json st = r.frame(fr);
        if (!played(st, 35) && !played(st, 28)) continue;
        const replay::Json shot = last(st, "shots");
        kinds.push_back(shot["kind"].get<int>());
        if (kinds.size() == 1) {
            EXPECT_NEAR(160, shot["x"].get<int>(), 4);
            EXPECT_NEAR(332, shot["y"].get<int>(), 4);
        }
    }
    ASSERT_GE(kinds.size(), 4u);
    EXPECT_EQ((std::vector<int>{7, 6, 6, 5}), std::vector<int>(kinds.begin(), kinds.begin() + 4));
}

// The hand appears high over where the hero stood, falls, and closes only
// once it has landed: a hero who stays is sent back through the iris to
// where he entered the zone; one who walks away while it falls is missed.
TEST(EnemyHits, TheHandGrabsOnlyOnceLandedAndSendsTheHeroBackToTheEntry) {
    for (bool stays : {true, false}) {
        SCOPED_TRACE(stays);
        fight::Fight f(fight::hero(2, 200, 240, Right, 1));
        f.s.hold({"right"}, 40);  // away from where he came in
        f.s.at(f.s.frame, "spawn upper 51 0 0");
        const int spawned = f.s.frame;
        f.s.record(400);
        if (!stays) {
            f.s.wait(150);  // the hand is falling now
            f.s.hold({"down"}, 40);
        }
        f.s.wait(400 - (f.s.frame - spawned));
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        const int walkedTo = r.frame(spawned)["hero"]["x"].get<int>();
        EXPECT_GT(walkedTo, 220);
        int grab = -1;
        for (int fr = spawned + 1; fr < f.s.frame && grab < 0; fr++) {
            const replay::Json st = r.frame(fr);
            if (st["scrolling"].get<bool>()) {
                grab = fr;
                // Closed on the ground, not in the air.
                EXPECT_EQ(0, r.frame(fr - 1)["upperEnemies"][0]["state"].get<int>());
                EXPECT_TRUE(played(st, 5));
            }
        }
        if (!stays) {
            EXPECT_EQ(-1, grab);
            continue;
        }
        ASSERT_GT(grab, 0);
        const replay::Json end = r.frame(f.s.frame - 1);
        EXPECT_FALSE(end["scrolling"].get<bool>());
        EXPECT_EQ(200, end["hero"]["x"].get<int>());
        EXPECT_EQ(240, end["hero"]["y"].get<int>());
        EXPECT_EQ(40, end["hero"]["life"].get<int>());
    }
}

// What a beaten enemy leaves where it stood: a guardian its dungeon's crystal
// (the last dungeon the sacred relic, the hidden temple nothing) and the boss
// gauge goes; the last dungeon's vault room gives up its key once; an enemy
// whose every drop is money leaves nothing to a hero whose purse is full.
TEST(EnemyDrops, ByTypeZoneRoomAndWhatTheHeroCanUse) {
    struct Case {
        int zone, x, y;          // where the hero and the enemy are
        int type, halfWidth, coins;
        int drop;                // the kind left (0 nothing), on some seed of the first eight
        bool always;             // on every seed (of the first three)
    } cases[] = {
        {14, 100, 300, 28, 16, 0, 11, true},
        {19, 100, 280, 45, 33, 0, 0, true},
        {20, 100, 300, 50, 26, 0, 14, true},
        {20, 2340, 560, 1, 8, 0, 13, true},
        {2, 100, 300, 34, 12, 0, 3, false},
        {2, 100, 300, 34, 12, 999, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.zone);
        bool seen = false;
        for (int seed = 1; seed <= (c.always ? 3 : 8) && !(seen && !c.always); seed++) {
            replay::SaveRecord save = fight::hero(c.zone, c.x, c.y + 120, Up, 5);
            save.coins(c.coins);
            fight::Fight f(save);
            f.s.at(f.s.frame, "spawn enemy " + std::to_string(c.type) + " " + std::to_string(c.x) + " " +
                                  std::to_string(c.y));
            f.s.wait(1);
            f.s.state("alive.json");
            f.s.at(f.s.frame, attack(c.x, c.y, 66, 76, Sword, 100, Up));
            f.s.wait(1);
            f.s.state("dead.json");
            const replay::Run& r = f.play(seed);
            ASSERT_TRUE(r.ok()) << r.err;
            const replay::Json alive = last(r.state("alive.json"), "enemies");
            const replay::Json dead = r.state("dead.json");
            ASSERT_EQ(0, last(dead, "enemies")["life"].get<int>());
            EXPECT_EQ(1, dead["hero"]["monsters"][c.type].get<int>());
            EXPECT_EQ(0, dead["bossGauge"]["mode"].get<int>());
            const size_t before = r.state("alive.json")["pickups"].size();
            if (dead["pickups"].size() == before) {
                EXPECT_FALSE(c.always && c.drop != 0) << "seed " << seed;
                continue;
            }
            ASSERT_EQ(before + 1, dead["pickups"].size());
            const replay::Json p = dead["pickups"].back();
            EXPECT_EQ(c.drop, p["kind"].get<int>()) << "seed " << seed;
            // Centred on the enemy as it fell (pushed up by the blow first).
            EXPECT_EQ(alive["x"].get<int>() + c.halfWidth - 8, p["x"].get<int>());
            seen = true;
        }
        EXPECT_EQ(c.drop != 0, seen);
    }
}

// Zone 1 as it is: the soldier east of the hero walks into the sword. Each
// stroke that lands takes one point of its three (sword level 1); the third
// beats it, with the death sound, a defeat on record and, on most rolls, a
// drop where it fell.
TEST(EnemyHits, InZoneOneThreeStrokesBeatASoldierWhoLeavesItsDrop) {
    bool dropped = false;
    for (int seed = 1; seed <= 6 && !dropped; seed++) {
        SCOPED_TRACE(seed);
        fight::Fight f(fight::hero(1, 690, 432, Right, 1));
        f.mapDir.clear();
        f.s.record(200);
        for (int k = 0; k < 10; k++) {
            f.s.hold({"z"}, 2);
            f.s.wait(16);
        }
        const replay::Run& r = f.play(seed);
        ASSERT_TRUE(r.ok()) << r.err;
        // The soldier placed at (720, 432).
        const replay::Json first = r.frame(f.start);
        int id = -1;
        for (const auto& e : first["enemies"])
            if (e["type"].get<int>() == 1 && std::abs(e["x"].get<int>() - 720) < 16 && e["y"].get<int>() > 400)
                id = e["id"].get<int>();
        ASSERT_GE(id, 0);
        auto soldier = [&](const replay::Json& st) {
            for (const auto& e : st["enemies"])
                if (e["id"].get<int>() == id) return e;
            return replay::Json();
        };
        std::vector<int> lives{3};
        int death = -1;
        for (int fr = f.start; fr < f.start + 200 && death < 0; fr++) {
            const replay::Json st = r.frame(fr);
            const int life = soldier(st)["life"].get<int>();
            if (life == lives.back()) continue;
            lives.push_back(life);
            EXPECT_EQ(2, st["hero"]["action"].get<int>()) << "a stroke, frame " << fr;
            if (life == 0) death = fr;
        }
        ASSERT_EQ((std::vector<int>{3, 2, 1, 0}), lives);
        const replay::Json dead = r.frame(death);
        const replay::Json before = soldier(dead);
        EXPECT_TRUE(played(dead, 8));
        EXPECT_EQ(1, dead["hero"]["monsters"][1].get<int>());
        for (const auto& p : dead["pickups"]) {
            const int kind = p["kind"].get<int>();
            bool placed = false;  // by the zone, before the fight
            for (const auto& q : first["pickups"]) placed = placed || q == p;
            if (placed) continue;
            EXPECT_TRUE(kind == 6 || kind == 5 || kind == 3) << kind;
            EXPECT_EQ(before["x"].get<int>(), p["x"].get<int>());
            EXPECT_EQ(before["y"].get<int>() + 5, p["y"].get<int>());
            dropped = true;
        }
    }
    EXPECT_TRUE(dropped);
}

// The sword held after a stroke charges, one step every third frame;
// released at 19 it does nothing, at 20 the hero spins, and the spin hits
// with twice the sword's level.
TEST(EnemyHits, ReleasedAtTwentyTheSwordSpinsAndHitsTwiceAsHard) {
    auto held = [](int releaseAfter) {
        fight::Fight f(fight::hero(2, 100, 200, Right, 3));
        f.s.at(f.s.frame, "down z");
        f.s.record(releaseAfter + 60);
        f.s.wait(releaseAfter);
        f.s.at(f.s.frame, "up z");
        f.s.wait(60);
        return f;
    };
    fight::Fight probe = held(100);
    const replay::Run& p = probe.play();
    ASSERT_TRUE(p.ok()) << p.err;
    int at19 = -1, at20 = -1;
    for (int fr = probe.start; fr < probe.start + 100; fr++) {
        const int charge = p.frame(fr)["hero"]["charge"].get<int>();
        if (charge == 19 && at19 < 0) at19 = fr;
        if (charge == 20 && at20 < 0) at20 = fr;
    }
    ASSERT_GT(at19, 0);
    ASSERT_GT(at20, at19);

    for (bool twenty : {false, true}) {
        SCOPED_TRACE(twenty);
        const int release = (twenty ? at20 : at19) + 1;
        fight::Fight f = held(release - probe.start);
        // An ogre comes at him from the front as the sword is let go (had it
        // touched the held sword, the charge would have been lost).
        f.s.at(release, "spawn enemy 2 121 196");
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        bool spun = false;
        for (int fr = release; fr < release + 60; fr++) spun = spun || r.frame(fr)["hero"]["action"].get<int>() == 3;
        EXPECT_EQ(twenty, spun);
        const replay::Json end = r.frame(release + 30);
        EXPECT_EQ(twenty ? 12 - 2 * 3 : 12, last(end, "enemies")["life"].get<int>());
        EXPECT_EQ(0, end["hero"]["charge"].get<int>());
    }
}

// Each guardian is beaten by a hero who faces it from the foot of its room
// and strikes as it comes, with the sword and the defence he has by then;
// it leaves its dungeon's crystal (the hidden temple's colossus nothing, the
// demon king the sacred relic). The sun mask takes its own orbs sent back,
// the demon king only the legendary sword: a lesser one just pushes him.
TEST(EnemyGuardians, EachFallsToTheHeroOfItsDungeon) {
    struct Case {
        int type, zone, sword, pendants;
        bool falls;
        int drop;
    } cases[] = {
        {19, 12, 1, 0, true, 11}, {24, 13, 1, 0, true, 11}, {28, 14, 2, 0, true, 11},
        {31, 15, 3, 0, true, 11}, {35, 16, 3, 0, true, 11}, {40, 17, 3, 1, true, 11},
        {43, 18, 3, 1, true, 11}, {45, 19, 3, 1, true, 0},  {50, 20, 5, 1, true, 14},
        {50, 20, 3, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.sword);
        replay::SaveRecord save = fight::hero(c.zone, 152, 420, Up, c.sword);
        save.shield(3);
        for (int p = 0; p < 3; p++) save.pendant(p, c.pendants);
        fight::Fight f(save);
        f.s.at(f.s.frame, "spawn enemy " + std::to_string(c.type) + " 140 270");
        f.s.wait(1);
        f.s.state("start.json");  // what the zone itself holds (the hidden temple's sword)
        for (int k = 0; k < 70; k++) {
            if (c.type == 31) {
                f.s.at(f.s.frame, attack(140, 270, 32, 32, 12, 2, Up));  // an orb sent back
                f.s.wait(30);
            } else {
                f.s.hold({"z"}, 2);
                f.s.wait(16);
            }
            if (k % 5 == 4) f.s.state("s" + std::to_string(k / 5) + ".json");
        }
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        int fell = -1;
        for (int k = 0; k < 14 && fell < 0; k++)
            if (last(r.state("s" + std::to_string(k) + ".json"), "enemies")["life"].get<int>() == 0) fell = k;
        if (!c.falls) {
            EXPECT_EQ(-1, fell);
            EXPECT_EQ(100, last(r.state("s13.json"), "enemies")["life"].get<int>());
            continue;
        }
        ASSERT_GE(fell, 0);
        const replay::Json st = r.state("s" + std::to_string(fell) + ".json");
        EXPECT_GT(st["hero"]["life"].get<int>(), 0);
        EXPECT_EQ(1, st["hero"]["monsters"][c.type].get<int>());
        const size_t before = r.state("start.json")["pickups"].size();
        ASSERT_EQ(before + (c.drop ? 1u : 0u), st["pickups"].size());
        if (c.drop) {
            EXPECT_EQ(c.drop, st["pickups"][before]["kind"].get<int>());
        }
    }
}

// Every type is drawn where it stands: on a still field (zone 3 of the test
// maps), eight at a time, each one's frame changes at least a fifth of its
// rectangle from the empty field of the frame before. (The hand is drawn
// only once it appears over the hero: its own test shows it.)
TEST(EnemyDrawing, EveryTypeIsDrawnWhereItStands) {
    std::vector<int> types;
    for (int t = 1; t <= 52; t++)
        if (t != 51) types.push_back(t);
    for (size_t first = 0; first < types.size(); first += 8) {
        fight::Fight f(fight::hero(3, 286, 196, Up, 1));
        f.s.wait(1);
        f.s.shot("field.png");
        const size_t n = std::min<size_t>(8, types.size() - first);
        for (size_t k = 0; k < n; k++)
            f.s.at(f.s.frame, "spawn enemy " + std::to_string(types[first + k]) + " " +
                                  std::to_string(20 + 66 * (k % 4)) + " " + std::to_string(50 + 84 * (k / 4)));
        f.s.wait(1);
        const std::string shot = "enemies" + std::to_string(first / 8) + ".png";
        f.s.shot(shot);
        f.s.state("enemies.json");
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        replay::Picture field, drawn;
        ASSERT_TRUE(field.load(r.file("field.png")));
        ASSERT_TRUE(drawn.load(r.file(shot)));
        const replay::Json st = r.state("enemies.json");
        ASSERT_EQ(0, st["camera"][0].get<int>());
        ASSERT_EQ(0, st["camera"][1].get<int>());
        for (size_t k = 0; k < n; k++) {
            const replay::Json e = st["enemies"][st["enemies"].size() - n + k];
            SCOPED_TRACE(e["type"].get<int>());
            const int x = e["x"].get<int>(), y = e["y"].get<int>();
            // The frame sizes of the type table.
            static const int size[53][2] = {
                {0, 0},   {16, 26}, {21, 26}, {28, 17}, {16, 17}, {16, 26}, {16, 37}, {16, 16}, {16, 24}, {16, 24},
                {16, 16}, {16, 21}, {17, 17}, {32, 15}, {41, 16}, {24, 31}, {16, 24}, {16, 16}, {16, 14}, {64, 32},
                {16, 16}, {16, 15}, {16, 23}, {26, 17}, {32, 53}, {28, 30}, {14, 16}, {16, 17}, {32, 38}, {16, 26},
                {16, 24}, {32, 32}, {16, 23}, {22, 25}, {24, 25}, {32, 32}, {16, 16}, {16, 26}, {22, 25}, {24, 25},
                {54, 42}, {16, 24}, {26, 19}, {32, 32}, {22, 26}, {66, 76}, {22, 27}, {22, 27}, {22, 27}, {16, 16},
                {52, 36}, {24, 22}, {16, 17}};
            const int w = size[e["type"].get<int>()][0], h = size[e["type"].get<int>()][1];
            EXPECT_GE(drawn.differences(field, x, y, w, h), w * h / 5);
        }
    }
}

// A crystal switch takes a stroke without losing anything: it rings as hit
// and blinks for three of its animation steps; it never moves nor hurts the
// hero who stands against it.
TEST(EnemyHits, ACrystalSwitchRingsAndKeepsItsLife) {
    fight::Fight f(fight::hero(2, 100, 196, Right, 1));
    f.s.at(f.s.frame, "spawn enemy 20 117 204");
    f.s.record(120);
    f.s.hold({"z"}, 2);
    f.s.wait(118);
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    bool rang = false;
    int blinking = 0;
    for (int fr = f.start; fr < f.start + 120; fr++) {
        const replay::Json st = r.frame(fr);
        const replay::Json sw = last(st, "enemies");
        rang = rang || played(st, 7);
        blinking += sw["hurt"].get<int>() > 0;
        EXPECT_EQ(1, sw["life"].get<int>());
        EXPECT_EQ(117, sw["x"].get<int>());
        EXPECT_EQ(40, st["hero"]["life"].get<int>());
    }
    EXPECT_TRUE(rang);
    EXPECT_GT(blinking, 3 * 12);  // three steps of 240 ms at least
}

// Beaten in one room, a soldier is back at its place with all its life when
// the hero leaves and comes back; a beaten guardian stays beaten.
TEST(EnemyHits, ARoomComesBackWithItsEnemiesButNotItsGuardian) {
    fight::Fight f(fight::hero(14, 270, 344, Right, 1));
    f.s.at(f.s.frame, "spawn enemy 1 100 300");
    f.s.at(f.s.frame, "spawn enemy 28 100 380");
    f.s.at(f.s.frame + 1, attack(100, 300, 16, 26, Sword, 100, Up));
    f.s.at(f.s.frame + 1, attack(100, 380, 32, 38, Sword, 100, Up));
    f.s.wait(2);
    f.s.state("beaten.json");
    f.s.hold({"right"}, 90);  // through the doorway into the next room
    f.s.wait(10);
    f.s.state("away.json");
    const int leaving = f.s.frame;
    f.s.record(100);
    f.s.hold({"left"}, 90);
    f.s.wait(10);
    f.s.state("back.json");
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json beaten = r.state("beaten.json");
    const size_t n = beaten["enemies"].size();
    EXPECT_EQ(0, beaten["enemies"][n - 2]["life"].get<int>());
    EXPECT_EQ(0, beaten["enemies"][n - 1]["life"].get<int>());
    EXPECT_EQ(320, r.state("away.json")["room"][0].get<int>());
    const replay::Json back = r.state("back.json");
    EXPECT_EQ(0, back["room"][0].get<int>());
    const replay::Json soldier = back["enemies"][n - 2];
    EXPECT_EQ(3, soldier["life"].get<int>());
    EXPECT_EQ(0, back["enemies"][n - 1]["life"].get<int>());
    // Put back where it was placed: there on the first frame after the scroll.
    int arrived = leaving;
    while (arrived < leaving + 99 && (r.frame(arrived)["scrolling"].get<bool>() || r.frame(arrived)["room"][0] != 0))
        arrived++;
    const replay::Json first = r.frame(arrived)["enemies"][n - 2];
    EXPECT_NEAR(100, first["x"].get<int>(), 1);
    EXPECT_NEAR(300, first["y"].get<int>(), 1);
}

// The shooters fire on their own frames of the cycle, while the hero is in
// range: the archer and the spitter stand still from the frame they stop
// walking until their cycle starts again; turrets and statues never move.
TEST(EnemyShots, EachShooterFiresOnItsFramesAndStandsToShoot) {
    struct Case {
        int type;
        std::vector<int> frames;  // the frames a shot leaves on
        int kind, sound;
        int stillFrom;            // the first frame it stands still (0: always)
    } cases[] = {
        {15, {20}, 2, 29, 18}, {27, {8}, 4, 35, 6},     {10, {1}, 1, 35, 0}, {16, {5, 7, 9}, 3, 28, 0},
        {30, {5}, 3, 28, 0},   {36, {8}, 1, 35, 0},     {49, {8}, 8, 35, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        fight::Fight f(fight::hero(2, 290, 200, Left, 1));
        f.s.at(f.s.frame, "spawn enemy " + std::to_string(c.type) + " 150 196");
        f.s.record(400);
        f.s.wait(400);
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        int shots = 0;
        replay::Json before = last(r.frame(f.start), "enemies");
        for (int fr = f.start + 1; fr < f.start + 400; fr++) {
            const replay::Json st = r.frame(fr);
            const replay::Json e = last(st, "enemies");
            const int frame = e["frame"].get<int>();
            if (played(st, c.sound)) {
                ++shots;
                EXPECT_NE(c.frames.end(), std::find(c.frames.begin(), c.frames.end(), frame)) << frame;
                EXPECT_EQ(c.kind, last(st, "shots")["kind"].get<int>());
            }
            const bool still = c.stillFrom == 0 || (frame >= c.stillFrom && before["frame"].get<int>() >= c.stillFrom);
            if (still) {
                EXPECT_EQ(before["x"], e["x"]) << "frame " << frame;
                EXPECT_EQ(before["y"], e["y"]) << "frame " << frame;
            }
            before = e;
        }
        EXPECT_GE(shots, 1);
    }
}

// A blade runs up and down its pen two pixels a frame and rings as it
// turns at each wall.
TEST(EnemyHits, ABladePatrolsItsPenAndRingsAtEachTurn) {
    fight::Fight f(fight::hero(2, 100, 300, Down, 1));
    f.s.at(f.s.frame, "spawn enemy 17 72 372");
    f.s.record(60);
    f.s.wait(60);
    const replay::Run& r = f.play();
    ASSERT_TRUE(r.ok()) << r.err;
    int turns = 0, lowest = 1000, highest = 0;
    for (int fr = f.start + 1; fr < f.start + 60; fr++) {
        const replay::Json st = r.frame(fr);
        const replay::Json blade = last(st, "enemies");
        const int y = blade["y"].get<int>();
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        const bool turned = blade["direction"] != last(r.frame(fr - 1), "enemies")["direction"];
        turns += turned;
        EXPECT_EQ(turned, played(st, 21)) << "frame " << fr;
        EXPECT_EQ(72, blade["x"].get<int>());
    }
    EXPECT_GE(turns, 3);
    EXPECT_EQ(368, lowest);
    EXPECT_EQ(384, highest);
}
