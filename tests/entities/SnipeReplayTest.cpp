// SPDX-License-Identifier: GPL-3.0-or-later
// Enemy shots in play, through the replay tool, on the proving ground of
// tests/fixtures/maps/shots (house zone 28): ledges and walls, the bouncing
// ball, and what each hurt does to the hero.
#include <gtest/gtest.h>

#include "../support/Replay.h"

namespace {

const std::string shotMaps =
    std::string("--mute --maps '") + QUELVANE_FIXTURES + "/maps/shots' " + replay::unpopulatedWorld();

// The hero standing on the low ground of the ledge lane, under the shots.
replay::SaveRecord inTheLane() { return replay::SaveRecord().zone(28).at(56, 72).facing(0).life(6, 6); }

struct Track {
    std::vector<replay::Json> states;
    // The shot of `kind` at frame i of the record, null once it is gone.
    replay::Json shot(size_t i, int kind) const { return replay::firstWith(states[i]["shots"], "kind", kind); }
};

Track recorded(const replay::Run& r, int from, int n) {
    Track t;
    for (int f = from; f < from + n; f++) t.states.push_back(r.frame(f));
    return t;
}

}  // namespace

// A shot flying down off a plateau rises over the low ground, flies over a
// rock and over the hero without hurting him, comes down on the next
// plateau and ends at the rock behind it. One flying up into the plateau's
// face ends there, and one fired along the low ground hits the hero.
TEST(EnemyShots, PassOverLedgesAndStopAtWalls) {
    shelltest::TempDir dir;
    inTheLane().write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn shot 4 64 24 0 2");    // down from the first plateau's top
    s.at(start, "spawn shot 2 200 100 0 -2"); // up from the low ground into the face
    s.record(90);
    s.wait(90);
    const int second = s.frame;
    s.at(second, "spawn shot 1 64 66 0 2");   // along the low ground, at the hero
    s.record(12);
    s.wait(12);
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;

    const Track over = recorded(r, start, 90);
    bool overTheHero = false, overTheRock = false;
    int last = -1;
    for (size_t i = 0; i < over.states.size(); i++) {
        ASSERT_FALSE(over.states[i].is_null()) << "frame " << start + i;
        EXPECT_EQ(6, over.states[i]["hero"]["life"].get<int>()) << "frame " << start + i;
        const replay::Json a = over.shot(i, 4);
        if (a.is_null()) continue;
        const int y = a["y"].get<int>();
        EXPECT_EQ(64, a["x"].get<int>());
        if (y >= 80 && y < 96) overTheHero = true;
        if (y >= 112 && y < 128) overTheRock = true;
        last = y;
    }
    EXPECT_TRUE(overTheHero);
    EXPECT_TRUE(overTheRock);
    EXPECT_EQ(174, last);  // the rock at y 176 ends it
    EXPECT_TRUE(over.shot(over.states.size() - 1, 4).is_null());

    // The rising shot ends at the plateau's face (y 48..63).
    int lastUp = -1;
    for (size_t i = 0; i < over.states.size(); i++) {
        const replay::Json b = over.shot(i, 2);
        if (!b.is_null()) lastUp = b["y"].get<int>();
    }
    EXPECT_EQ(64, lastUp);

    // At ground level the shot hits: 2 doubled without a shield, and the
    // hero is pushed 16 pixels the way it flew.
    const Track hit = recorded(r, second, 12);
    const replay::Json& after = hit.states.back();
    EXPECT_EQ(2, after["hero"]["life"].get<int>());
    EXPECT_EQ(88, after["hero"]["y"].get<int>());
    EXPECT_EQ(0, after["hero"]["direction"].get<int>());  // facing back at it
    EXPECT_TRUE(hit.shot(hit.states.size() - 1, 1).is_null());  // used up
}

// The ball turns back on the axis of the wall it meets and keeps the
// other: at the right wall it goes left still falling, at the floor's edge
// it rises still going left. It stays put on the frame it turns.
TEST(EnemyShots, BallReversesOnlyItsBlockedAxis) {
    shelltest::TempDir dir;
    inTheLane().write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn shot 7 400 100 3 1");
    s.record(150);
    s.wait(150);
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;
    const Track t = recorded(r, start, 150);

    std::vector<std::pair<int, int>> steps;  // (dx, dy) frame to frame
    for (size_t i = 1; i < t.states.size(); i++) {
        const replay::Json a = t.shot(i - 1, 7), b = t.shot(i, 7);
        ASSERT_FALSE(a.is_null() || b.is_null()) << "the ball is gone at frame " << start + i;
        steps.emplace_back(b["x"].get<int>() - a["x"].get<int>(), b["y"].get<int>() - a["y"].get<int>());
    }
    std::vector<size_t> turns;
    for (size_t i = 0; i < steps.size(); i++)
        if (steps[i] == std::make_pair(0, 0)) turns.push_back(i);
    ASSERT_EQ(2u, turns.size());
    const std::pair<int, int> before1 = steps[turns[0] - 1], after1 = steps[turns[0] + 1];
    const std::pair<int, int> before2 = steps[turns[1] - 1], after2 = steps[turns[1] + 1];
    EXPECT_EQ(std::make_pair(3, 1), before1);
    EXPECT_EQ(std::make_pair(-3, 1), after1);   // off the right wall: only x turns
    EXPECT_EQ(std::make_pair(-3, 1), before2);
    EXPECT_EQ(std::make_pair(-3, -1), after2);  // off the bottom wall: only y turns
    EXPECT_EQ(622, t.shot(turns[0], 7)["x"].get<int>());
    EXPECT_EQ(223, t.shot(turns[1], 7)["y"].get<int>());
}

// What each shot's hurt does to a hero it meets, flying right into him.
TEST(EnemyShots, HurtKindsReachTheHero) {
    struct Case {
        const char* what;
        int kind, life, lifeAfter;
        bool rabbit, hurtSound;
        int x;  // after the hit
        int action;
    } cases[] = {
        {"the ball turns him into a rabbit, silently, in place", 7, 6, 6, true, false, 480, 0},
        {"the curse takes half his life, rounded up", 8, 9, 4, false, true, 496, 19},
        {"an orb takes its doubled damage", 1, 9, 5, false, true, 496, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelltest::TempDir dir;
        replay::SaveRecord().zone(28).at(480, 100).facing(2).life(c.life, 12).write(dir);
        replay::Script s;
        const int start = s.loadGame();
        s.at(start, "spawn shot " + std::to_string(c.kind) + " 400 116 2 0");
        s.record(40);
        s.wait(40);
        const replay::Run r = replay::run(dir, s, shotMaps);
        ASSERT_TRUE(r.ok()) << r.err;
        int hitFrame = -1;
        for (int f = start; f < start + 40 && hitFrame < 0; f++) {
            const replay::Json h = r.frame(f)["hero"];
            if (h["life"] != c.life || h["rabbit"] == true) hitFrame = f;
        }
        ASSERT_GE(hitFrame, 0) << "the shot never met the hero";
        const replay::Json hit = r.frame(hitFrame);
        EXPECT_TRUE(r.frame(hitFrame + 1)["shots"].empty());  // used up
        EXPECT_EQ(c.hurtSound, replay::soundIn(hit, 33));
        const replay::Json hero = hit["hero"];
        EXPECT_EQ(c.lifeAfter, hero["life"].get<int>());
        EXPECT_EQ(c.rabbit, hero["rabbit"].get<bool>());
        EXPECT_EQ(c.x, hero["x"].get<int>());
        EXPECT_EQ(c.action, hero["action"].get<int>());
        EXPECT_EQ(100, hero["y"].get<int>());
    }
}

// A shot that knocks the hero out through the house's door starts the way
// out at once: the lists are emptied in the middle of the shots' own walk,
// which stops there (a shot made after it is never visited again), and the
// hero arrives outside.
TEST(EnemyShots, AHitThatSendsTheHeroOutStopsTheWalk) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(28).at(488, 440).facing(0).life(6, 6).write(dir);
    replay::Script s;
    const int start = s.loadGame();
    s.at(start, "spawn shot 1 496 380 0 2");
    s.at(start, "spawn shot 4 100 30 0 0.5");
    s.record(40);
    s.wait(110);
    s.state("outside.json");
    const replay::Run r = replay::run(dir, s, shotMaps);
    ASSERT_TRUE(r.ok()) << r.err;
    int hit = -1;
    for (int f = start; f < start + 40 && hit < 0; f++)
        if (r.frame(f)["hero"]["life"] != 6) hit = f;
    ASSERT_GE(hit, 0) << "the shot never met the hero";
    const replay::Json st = r.frame(hit);
    EXPECT_EQ(2, st["hero"]["life"].get<int>());
    EXPECT_EQ(456, st["hero"]["y"].get<int>());
    EXPECT_TRUE(st["scrolling"].get<bool>());
    EXPECT_TRUE(st["shots"].empty());
    const replay::Json out = r.state("outside.json");
    EXPECT_EQ(8, out["zone"].get<int>());
    EXPECT_EQ(328, out["hero"]["x"].get<int>());
    EXPECT_EQ(472, out["hero"]["y"].get<int>());
    EXPECT_FALSE(out["scrolling"].get<bool>());
}

// An orb flying at a hero who swings the sword as it comes: a sword of
// level 3 sends it back up the way he faces, and it strikes down the
// sleeping bat it flies into; the first sword is too weak, and the orb hurts
// him instead.
TEST(EnemyShots, ASentBackOrbHurtsEnemies) {
    struct Case {
        int sword;
        bool sentBack;
    } cases[] = {{3, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sword " + std::to_string(c.sword));
        shelltest::TempDir dir;
        replay::SaveRecord().zone(28).at(480, 150).facing(0).life(6, 6).sword(c.sword).write(dir);
        replay::Script s;
        const int start = s.loadGame();
        s.at(start, "spawn enemy 18 480 30");    // a bat, asleep out of its reach
        s.at(start, "spawn shot 1 488 90 0 1");  // an orb coming down at the hero
        s.record(140);
        s.wait(44);  // the orb is 15 pixels above his head: a stroke meets it
        s.hold({"z"}, 2);
        s.wait(94);
        const replay::Run r = replay::run(dir, s, shotMaps);
        ASSERT_TRUE(r.ok()) << r.err;
        int turned = -1, lowest = 0;
        bool struck = false;
        for (int f = start + 1; f < start + 140; f++) {
            const replay::Json a = r.frame(f - 1)["shots"], b = r.frame(f)["shots"];
            if (a.empty() || b.empty()) continue;
            lowest = std::max(lowest, b[0]["y"].get<int>());
            if (turned < 0 && b[0]["y"].get<int>() < a[0]["y"].get<int>()) turned = f;
        }
        for (int f = start; f < start + 140; f++) struck = struck || replay::soundIn(r.frame(f), 7);
        const replay::Json end = r.frame(start + 139);
        ASSERT_EQ(1u, end["enemies"].size());
        EXPECT_EQ(c.sentBack, turned >= 0);
        EXPECT_EQ(c.sentBack, struck);
        EXPECT_TRUE(end["shots"].empty());
        if (c.sentBack) {
            EXPECT_LT(lowest, 140);  // turned before it reached him
            EXPECT_EQ(6, end["hero"]["life"].get<int>());
            EXPECT_EQ(0, end["enemies"][0]["life"].get<int>());
        } else {
            EXPECT_EQ(2, end["hero"]["life"].get<int>());
            EXPECT_GT(end["enemies"][0]["life"].get<int>(), 0);
        }
    }
}
