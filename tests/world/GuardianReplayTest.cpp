// SPDX-License-Identifier: GPL-3.0-or-later
// Each dungeon's guardian in its own room of the built maps: the hero comes
// to the boss door with the boss key and the sword and shield of his journey
// so far, walks through, the door shuts behind him, the guardian stands in
// the room with the boss gauge up, and the hero, striking where he stands,
// beats it there: it leaves its crystal (the hidden temple's colossus
// nothing, the castle's demon king the relic); once the crystal is his, the
// door opens again and he walks out.
#include <gtest/gtest.h>

#include <string>

#include "../support/Replay.h"

namespace {

using replay::Json;

// The enemy of that type in a state, or null.
Json enemyOf(const Json& st, int type) { return replay::firstWith(st["enemies"], "type", type); }

struct Case {
    const char* name;
    int zone, type;
    int tx, ty;     // the boss door's anchor tile
    bool below;     // the guardian's room lies below its door
    int bossFlag;   // the door's flag, of the dungeon's group
    int sword;      // the sword the hero has by then
    int drop;       // what the guardian leaves: 11 a crystal, 14 the relic, 0 nothing
};

const Case kCases[] = {
    {"forest", 12, 19, 119, 15, false, 6, 1, 11},  {"water", 13, 24, 69, 60, true, 5, 1, 11},
    {"mountain", 14, 28, 89, 90, true, 11, 2, 11}, {"desert", 15, 31, 49, 45, false, 6, 3, 11},
    {"dark", 16, 35, 169, 45, true, 2, 3, 11},     {"fire", 17, 40, 29, 15, false, 6, 3, 11},
    {"ice", 18, 43, 149, 30, false, 5, 3, 11},     {"hidden", 19, 45, 29, 60, false, 4, 3, 0},
    {"castle", 20, 50, 49, 90, false, 6, 5, 14},
};

const int kRounds = 24;  // states taken during the fight, every ten strokes

}  // namespace

TEST(GuardianReplay, EachBossDoorLetsTheHeroInShutsAndTheGuardianFallsInItsRoom) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        shelltest::TempDir dir;
        const int d = c.zone - 12;
        const int x = 16 * c.tx + 8, y = c.below ? 16 * c.ty - 58 : 16 * c.ty + 26;
        replay::SaveRecord save;
        save.zone(c.zone).at(x, y).facing(c.below ? 1 : 0).life(40, 40).sword(c.sword).shield(3);
        save.dungeonItem(d, 2, 1);
        for (int p = 0; p < 3; p++) save.pendant(p, 1);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.state("before.json");
        s.hold({c.below ? "down" : "up"}, 60);
        s.wait(20);
        s.state("in.json");
        for (int k = 0; k < 10 * kRounds; k++) {
            s.hold({"z"}, 2);
            s.wait(14);
            if (k % 10 == 9) s.state("f" + std::to_string(k / 10) + ".json");
        }
        const replay::Script fight = s;
        replay::Run r = replay::run(dir, s, "--mute");
        ASSERT_TRUE(r.ok()) << r.err;

        EXPECT_FALSE(replay::flagIn(r.state("before.json"), d + 1, c.bossFlag));
        const Json in = r.state("in.json");
        const Json g = enemyOf(in, c.type);
        ASSERT_FALSE(g.is_null()) << "no guardian; room " << in["room"].dump();
        const std::vector<int> room = in["room"].get<std::vector<int>>();
        EXPECT_TRUE(room[0] <= g["x"].get<int>() && g["x"].get<int>() < room[2] && room[1] <= g["y"].get<int>() &&
                    g["y"].get<int>() < room[3])
            << "the hero is in the guardian's room " << in["room"].dump();
        EXPECT_TRUE(c.below ? in["hero"]["y"].get<int>() > 16 * c.ty + 16 : in["hero"]["y"].get<int>() < 16 * c.ty)
            << "the hero is past the door: " << in["hero"]["y"].get<int>();
        EXPECT_TRUE(replay::flagIn(in, d + 1, c.bossFlag)) << "the boss key opened the door";
        EXPECT_EQ(1, in["bossGauge"]["mode"].get<int>());

        int fell = -1;
        for (int k = 0; k < kRounds && fell < 0; k++) {
            const Json e = enemyOf(r.state("f" + std::to_string(k) + ".json"), c.type);
            if (e.is_null() || e["life"].get<int>() <= 0) fell = k;
        }
        ASSERT_GE(fell, 0) << "the guardian still stands, life "
                           << enemyOf(r.state("f" + std::to_string(kRounds - 1) + ".json"), c.type)["life"];
        const Json st = r.state("f" + std::to_string(fell) + ".json");
        EXPECT_GT(st["hero"]["life"].get<int>(), 0);
        EXPECT_EQ(1, st["hero"]["monsters"][c.type].get<int>());
        if (c.drop) {
            EXPECT_FALSE(replay::firstWith(st["pickups"], "kind", c.drop).is_null()) << "what it leaves";
        }
        if (c.drop != 11) continue;

        // Once its crystal is the hero's and its texts are read, the door
        // stands open again and the hero walks out through it. The crystal is
        // the one the guardian left when it lies on his way out (he takes it
        // as he goes), otherwise one put a step before him.
        const Json end = r.state("f" + std::to_string(kRounds - 1) + ".json");
        const int hx = end["hero"]["x"].get<int>(), hy = end["hero"]["y"].get<int>();
        const Json left = replay::firstWith(end["pickups"], "kind", 11);
        ASSERT_FALSE(left.is_null());
        const int cx = left["x"].get<int>(), cy = left["y"].get<int>();
        const bool onTheWay = cx > hx - 16 && cx < hx + 16 && (c.below ? cy < hy : cy > hy);
        const char* out = c.below ? "up" : "down";
        replay::Script taken = fight;
        auto read = [&taken]() {
            for (int k = 0; k < 8; ++k) {
                taken.wait(4);
                taken.press();
            }
            taken.wait(4);
        };
        if (onTheWay) {
            taken.hold({out}, 40);
        } else {
            taken.at(taken.frame, "spawn pickup 11 " + std::to_string(hx) + " " + std::to_string(hy + (c.below ? 10 : -10)) +
                                      " 0 0");
            taken.hold({c.below ? "down" : "up"}, 4);
        }
        read();
        taken.state("read.json");
        taken.hold({out}, 60);
        taken.wait(40);
        taken.state("out.json");
        shelltest::TempDir again;
        save.write(again);
        replay::Run t = replay::run(again, taken, "--mute");
        ASSERT_TRUE(t.ok()) << t.err;
        const Json done = t.state("read.json");
        EXPECT_FALSE(done["textOpen"].get<bool>());
        EXPECT_FALSE(done["menuOpen"].get<bool>());
        EXPECT_EQ(1, done["hero"]["crystals"][d].get<int>());
        const Json gone = t.state("out.json");
        EXPECT_NE(in["room"], gone["room"]) << "out through the open door: " << gone["hero"]["y"].get<int>();
    }
}
