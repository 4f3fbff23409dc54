// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the world, played through the replay tool: the crowns of the
// tall trees are drawn over the hero who walks under them, every house lets
// him in from its door past its furniture, and a sign shows no square of
// another ground round it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../support/Picture.h"
#include "../support/Replay.h"
#include "../support/WorldFiles.h"

namespace {

using worldfiles::MapFile;
using replay::Picture;

// A 16 x 16 tile of a sheet as 24-bit pixels; `opaque` marks what is not the
// transparent key.
struct TilePicture {
    unsigned char rgb[16][16][3];
    bool opaque[16][16];
};

TilePicture tileOf(const Picture& sheet, int id) {
    TilePicture t{};
    const int i = id % 1600, x0 = (i % 40) * 16, y0 = (i / 40) * 16;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            const unsigned char* p = &sheet.rgb[((y0 + y) * sheet.w + x0 + x) * 3];
            for (int k = 0; k < 3; k++) t.rgb[y][x][k] = p[k];
            t.opaque[y][x] = !(p[0] == 0 && p[1] == 0 && p[2] == 255);
        }
    return t;
}

// The screen may hold fewer bits per colour than the sheet.
bool near(const unsigned char* a, const unsigned char* b) {
    for (int k = 0; k < 3; k++)
        if (std::abs(int(a[k]) - int(b[k])) > 8) return false;
    return true;
}

// A tall tree's crown over open ground with its trunk below, in zone 1,
// where the camera is not held by the map's edge.
bool findCrown(const MapFile& m, const std::map<int, std::string>& names, int& tx, int& ty, int& id) {
    const int rows = m.height / 16;
    for (int x = 12; x < m.width / 16 - 12; x++)
        for (int y = 9; y < rows - 9; y++) {
            const int u = m.upperAt(x, y);
            auto n = names.find(u);
            if (n == names.end() || n->second.find("_tall_tree_00") == std::string::npos) continue;
            if (!m.open(16 * x, 16 * y - 8)) continue;
            tx = x;
            ty = y;
            id = u;
            return true;
        }
    return false;
}

}  // namespace

TEST(WorldLooks, TheCrownOfATallTreeIsDrawnOverTheHeroUnderIt) {
    const MapFile forest = worldfiles::mapOf(1);
    int tx = 0, ty = 0, crown = 0;
    ASSERT_TRUE(findCrown(forest, worldfiles::tileNames(), tx, ty, crown)) << "no tall tree in the forest";
    // The hero stands with his feet on the row under the crown, his head on
    // the row above it.
    shelltest::TempDir dir;
    replay::SaveRecord().zone(1).at(16 * tx, 16 * ty - 8).facing(1).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(20);
    s.state("under.json");
    s.shot("under.png");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json st = r.state("under.json");
    ASSERT_EQ(1, st["zone"].get<int>());
    ASSERT_EQ(16 * tx, st["hero"]["x"].get<int>());
    const int sx = 16 * tx - st["camera"][0].get<int>(), sy = 16 * ty - st["camera"][1].get<int>();
    ASSERT_TRUE(sx >= 0 && sy >= 8 && sx + 16 <= 320 && sy + 16 <= 240) << sx << ", " << sy;

    Picture shot, sheet;
    ASSERT_TRUE(shot.load(r.file("under.png")));
    ASSERT_TRUE(sheet.load(std::string(QUELVANE_SOURCE_DIR) + "/data/images/motifs/image1.png"));
    const TilePicture c = tileOf(sheet, crown);
    const TilePicture under = tileOf(sheet, forest.tile(tx, ty));
    const TilePicture above = tileOf(sheet, forest.tile(tx, ty - 1));
    // Every pixel of the crown shows on screen, though the hero stands there.
    int crownPixels = 0, crownShown = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            if (!c.opaque[y][x]) continue;
            crownPixels++;
            crownShown += near(&shot.rgb[((sy + y) * shot.w + sx + x) * 3], c.rgb[y][x]);
        }
    ASSERT_GT(crownPixels, 64);
    EXPECT_EQ(crownPixels, crownShown);
    // Where the crown is open the hero is seen over the ground, and his head
    // shows on the row above.
    int heroPixels = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (!c.opaque[y][x] && !near(&shot.rgb[((sy + y) * shot.w + sx + x) * 3], under.rgb[y][x])) heroPixels++;
    for (int y = 8; y < 16; y++)
        for (int x = 0; x < 16; x++)
            if (!near(&shot.rgb[((sy - 16 + y) * shot.w + sx + x) * 3], above.rgb[y][x])) heroPixels++;
    EXPECT_GT(heroPixels, 10) << "the hero is not drawn at all";
}

// From the door every house lets the hero walk up into the middle of the
// room: the furniture stands clear of the way in.
TEST(WorldLooks, EveryHouseLetsTheHeroInFromItsDoor) {
    std::vector<int> houses = {21};
    for (int z = 28; z <= 44; z++) houses.push_back(z);
    for (int zone : houses) {
        SCOPED_TRACE("zone " + std::to_string(zone));
        shelltest::TempDir dir;
        replay::SaveRecord().zone(zone).at(152, 200).facing(0).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(4);
        s.state("door.json");
        s.hold({"up"}, 40);
        s.state("inside.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json door = r.state("door.json"), inside = r.state("inside.json");
        ASSERT_EQ(zone, inside["zone"].get<int>());
        ASSERT_EQ(200, door["hero"]["y"].get<int>());
        EXPECT_LE(inside["hero"]["y"].get<int>(), 200 - 64);
    }
}

// The sign of the mountain temple stands in the mountain road and took the
// picture of that road: on screen, in play, the ground round the sign shows
// the colour the sign's own tile is drawn on, so no square of another
// ground shows round it.
TEST(WorldLooks, ASignShowsNoSquareOfAnotherGround) {
    const MapFile mountains = worldfiles::mapOf(4);
    const int signTile = mountains.tile(24, 16);
    ASSERT_TRUE(signTile == 33 || signTile == 34 || signTile == 36) << signTile;
    // the hero waits a few tiles away, so he covers none of it
    int hx = 24 * 16, hy = 0;
    for (int y = 20 * 16 - 8; y < 26 * 16 && !hy; y += 16)
        if (mountains.open(hx, y)) hy = y;
    ASSERT_NE(0, hy);
    shelltest::TempDir dir;
    replay::SaveRecord().zone(4).at(hx, hy).facing(1).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(10);
    s.state("sign.json");
    s.shot("sign.png");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json st = r.state("sign.json");
    ASSERT_EQ(4, st["zone"].get<int>());
    const int sx = 24 * 16 - st["camera"][0].get<int>(), sy = 16 * 16 - st["camera"][1].get<int>();
    ASSERT_TRUE(sx >= 2 && sy >= 2 && sx + 18 <= 320 && sy + 18 <= 240) << sx << ", " << sy;
    Picture shot;
    ASSERT_TRUE(shot.load(r.file("sign.png")));
    auto px = [&](int x, int y) { return &shot.rgb[(y * shot.w + x) * 3]; };
    // the colour the sign's tile shows most along its border: its ground
    std::map<std::vector<int>, int> ring;
    for (int k = 0; k < 16; k++)
        for (const auto& q : {std::make_pair(sx + k, sy), std::make_pair(sx + k, sy + 15), std::make_pair(sx, sy + k),
                              std::make_pair(sx + 15, sy + k)}) {
            const unsigned char* p = px(q.first, q.second);
            ring[{p[0], p[1], p[2]}]++;
        }
    std::vector<int> ground;
    int most = 0;
    for (const auto& [colour, n] : ring)
        if (n > most) most = n, ground = colour;
    // each side of the sign: the row of ground just outside it
    const int sides[4][4] = {{sx, sy - 1, 1, 0}, {sx, sy + 16, 1, 0}, {sx - 1, sy, 0, 1}, {sx + 16, sy, 0, 1}};
    for (const auto& side : sides) {
        int same = 0;
        for (int k = 0; k < 16; k++) {
            const unsigned char* p = px(side[0] + k * side[2], side[1] + k * side[3]);
            const unsigned char g[3] = {static_cast<unsigned char>(ground[0]), static_cast<unsigned char>(ground[1]),
                                        static_cast<unsigned char>(ground[2])};
            same += near(p, g);
        }
        EXPECT_GE(same, 4) << "side at " << side[0] << ", " << side[1];
    }
}
