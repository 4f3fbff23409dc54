// SPDX-License-Identifier: GPL-3.0-or-later
// The hero against walls, holes and deep water, played through the replay
// tool on a map written for the test: he stops at the wall's first pixel,
// falls into a hole only once his feet are wholly over it, and swims (or
// sinks) only in water wholly under his feet.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../support/Replay.h"

namespace {

// Zone 1, one screen of floor: a wall from x 200, a hole from y 160 and deep
// water from x 40 to 80, each an 8-pixel cell grid (values by cell).
void writeMap(const std::string& file) {
    auto cell = [](int cx, int cy) {
        if (cx >= 25) return 3;                            // wall: x >= 200
        if (cy >= 20 && cx >= 12) return -1;               // hole: y >= 160, x >= 96
        if (cy >= 20 && cx >= 5 && cx < 10) return 12;     // deep water: y >= 160, 40 <= x < 80
        return 0;
    };
    std::ofstream out(file);
    out << "320 240\n";
    for (int tx = 0; tx < 20; tx++)
        for (int ty = 0; ty < 15; ty++)
            out << 0 << ' ' << cell(2 * tx, 2 * ty) << ' ' << cell(2 * tx + 1, 2 * ty) << ' '
                << cell(2 * tx, 2 * ty + 1) << ' ' << cell(2 * tx + 1, 2 * ty + 1) << '\n';
    out << "0\n0\n";
}

replay::Json walk(const shelltest::TempDir& dir, int x, int y, const std::string& key, int frames) {
    replay::SaveRecord().zone(1).at(x, y).write(dir);
    writeMap(dir.file("carte1.map"));
    replay::Script s;
    s.loadGame();
    s.hold({key}, frames);
    s.wait(2);
    s.state("after.json");
    replay::Run r = replay::run(dir, s, "--mute --maps '" + dir.path + "'");
    EXPECT_TRUE(r.ok()) << r.err;
    return r.state("after.json");
}

}  // namespace

TEST(CollisionReplay, TheHeroStopsAtTheWallsFirstPixel) {
    shelltest::TempDir dir;
    const replay::Json st = walk(dir, 120, 60, "right", 80);
    ASSERT_FALSE(st.is_null());
    EXPECT_EQ(200 - 16, st["hero"]["x"].get<int>());   // his 16-pixel box ends just before x 200
    EXPECT_EQ(60, st["hero"]["y"].get<int>());
}

TEST(CollisionReplay, HolesAndDeepWaterTakeTheHeroOnlyWhollyUnderHisFeet) {
    struct Case {
        int x, y;
        const char* key;
        int frames;
        int action;   // 22 falling, else not
    } cases[] = {
        {150, 100, "down", 60, 22},   // walks on into the hole
        {88, 100, "down", 60, -1},    // feet half over the hole, half over floor: no fall
    };
    for (const Case& c : cases) {
        shelltest::TempDir dir;
        const replay::Json st = walk(dir, c.x, c.y, c.key, c.frames);
        ASSERT_FALSE(st.is_null());
        if (c.action == 22) EXPECT_EQ(22, st["hero"]["action"].get<int>()) << c.x;
        else EXPECT_NE(22, st["hero"]["action"].get<int>()) << c.x;
    }
    // Into the deep water without flippers: once his feet are wholly in it,
    // the water takes him (he drowns); half in it, he walks on.
    struct Water {
        int x;
        bool drowns;
    } water[] = {{52, true}, {32, false}};
    for (const Water& w : water) {
        shelltest::TempDir dir;
        const replay::Json st = walk(dir, w.x, 100, "down", 60);
        ASSERT_FALSE(st.is_null());
        EXPECT_EQ(w.drowns, st["hero"]["action"].get<int>() == 13) << w.x << " action " << st["hero"]["action"];
    }
}
