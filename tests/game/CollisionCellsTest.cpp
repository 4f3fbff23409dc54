// SPDX-License-Identifier: GPL-3.0-or-later
// The area tests walk 8-pixel cells; their answers are those of the pixel
// rules, checked here pixel by pixel on a varied world: every passability
// value, rooms not aligned to the cells, crates, rectangles of every size at
// every offset, off the map's top-left corner too.
#include "../player/HeroWorld.h"

#include <map>
#include <string>

namespace {

// The pixel rules, straight.
struct PixelRules {
    const Partie* partie;
    const Terrain* terrain;

    bool areaWalkable(int x, int y, int w, int h) const {
        for (int px = x; px < x + w; px++)
            for (int py = y; py < y + h; py++)
                if (!partie->isWalkable(px, py, true, true, false)) return false;
        return true;
    }
    // Counted pixels of the value scans, and how many hold `value`.
    void scan(int x, int y, int w, int h, int value, int& counted, int& matching) const {
        counted = matching = 0;
        for (int px = x; px < x + w; px++)
            for (int py = y; py < y + h; py++) {
                if (!(px > 0 && px < terrain->getRoomBound(2) && py > 0 && py < terrain->getRoomBound(3))) continue;
                counted++;
                matching += terrain->getWall(px, py) == value;
            }
    }
    bool allOf(int x, int y, int w, int h, int value) const {
        int counted, matching;
        scan(x, y, w, h, value, counted, matching);
        return counted == matching;
    }
    bool touches(int x, int y, int w, int h, int value) const {
        int counted, matching;
        scan(x, y, w, h, value, counted, matching);
        return matching > 0;
    }
    bool canOccupy(int x, int y, int w, int h, bool holes, bool water, bool ignore) const {
        for (int px = x; px < x + w; px++)
            for (int py = y; py < y + h; py++)
                if (!partie->isWalkable(px, py, true, true, ignore)) return false;
        int counted, matching;
        scan(x, y, w, h, -1, counted, matching);
        if (counted > 0 && matching == counted && !holes && !ignore) return false;
        scan(x, y, w, h, 12, counted, matching);
        if (matching < counted) return true;
        return holes || water || ignore;
    }
};

}  // namespace

class CollisionCells : public HeroWorld {
protected:
    // Every value a cell can hold, spread so that neighbouring cells differ,
    // with blocks of one value (whole holes, whole water) among them.
    void varyTheWorld() {
        const int values[] = {0, 13, 12, -1, 1, 3, 11, 0, 0, 12, -1, 13, 5};
        for (int cx = 0; cx < 70; cx++)
            for (int cy = 0; cy < 50; cy++) {
                const unsigned h = (static_cast<unsigned>(cx) * 73856093u) ^ (static_cast<unsigned>(cy) * 19349663u);
                int v = values[(h >> 7) % 13];
                if (cx >= 20 && cx < 26 && cy >= 10 && cy < 16) v = -1;
                if (cx >= 30 && cx < 36 && cy >= 20 && cy < 26) v = 12;
                if (cx < 4 && cy < 4) v = (cx + cy) % 2 ? -1 : 12;
                terrain()->setWallCell(cx, cy, v);
            }
        partie->addCaisse(1, 37, 45);
        partie->addCaisse(1, 200, 96);
    }
};

TEST_F(CollisionCells, AreaTestsGiveThePixelRulesAnswers) {
    varyTheWorld();
    const PixelRules rules{partie, terrain()};
    const int rooms[][4] = {{0, 0, 320, 240}, {13, 21, 413, 333}, {160, 120, 480, 360}, {-40, -24, 280, 216}};
    const int sizes[] = {-3, 0, 1, 7, 8, 9, 16, 17, 24};
    long checked = 0;
    std::string first;
    int wrong = 0;
    std::map<std::string, std::pair<long, long>> answers;   // trues and falses of each test
    auto expect = [&](bool cells, bool pixels, const char* what, int x, int y, int w, int h) {
        checked++;
        (pixels ? answers[what].first : answers[what].second)++;
        if (cells == pixels) return;
        if (wrong++ == 0)
            first = std::string(what) + " at " + std::to_string(x) + "," + std::to_string(y) + " " +
                    std::to_string(w) + "x" + std::to_string(h) + " gives " + (cells ? "true" : "false");
    };
    for (const auto& r : rooms) {
        terrain()->setRoom(r[0], r[1], r[2], r[3]);
        for (int x = r[0] - 21; x < r[2] + 10; x += 19) {
            for (int y = r[1] - 17; y < r[3] + 10; y += 17) {
                for (int w : sizes) {
                    for (int h : sizes) {
                        expect(partie->isAreaWalkable(x, y, w, h), rules.areaWalkable(x, y, w, h), "isAreaWalkable", x,
                               y, w, h);
                        expect(partie->isAllHole(x, y, w, h), rules.allOf(x, y, w, h, -1), "isAllHole", x, y, w, h);
                        expect(partie->isAllDeepWater(x, y, w, h), rules.allOf(x, y, w, h, 12), "isAllDeepWater", x,
                               y, w, h);
                        expect(partie->touchesIce(x, y, w, h), rules.touches(x, y, w, h, 13), "touchesIce", x, y, w,
                               h);
                        for (int flags = 0; flags < 8; flags++) {
                            const bool holes = flags & 1, water = flags & 2, ignore = flags & 4;
                            expect(partie->canOccupy(x, y, w, h, holes, water, ignore),
                                   rules.canOccupy(x, y, w, h, holes, water, ignore), "canOccupy", x, y, w, h);
                        }
                        // The hero's walking test without corner sliding is
                        // the area test (no door, switch or spike here).
                        expect(partie->tryMoveHero(x, y, w, h, 2), rules.areaWalkable(x, y, w, h), "tryMoveHero", x,
                               y, w, h);
                    }
                }
            }
        }
    }
    EXPECT_EQ(0, wrong) << "first: " << first << " (of " << checked << ")";
    // The world is varied enough that every test answers both ways often.
    ASSERT_EQ(6u, answers.size());
    for (const auto& a : answers) {
        EXPECT_GT(a.second.first, 1000) << a.first << " is hardly ever true";
        EXPECT_GT(a.second.second, 1000) << a.first << " is hardly ever false";
    }
}
