// SPDX-License-Identifier: GPL-3.0-or-later
// Every foe of the overworld, as the game draws it where it lives, stands
// out from the ground beneath it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Fight.h"
#include "../support/Picture.h"
#include "../support/WorldFiles.h"
#include "world/ZoneContent.h"

namespace {

struct Spot {
    int zone, type, x, y;
};

// The first spot of each kind in each overworld zone, from the zone tables.
std::vector<Spot> enemySpots() {
    std::map<std::pair<int, int>, Spot> first;
    for (int z = 1; z <= 11; ++z)
        for (const content::Placement& p : content::ZoneContent::of(z).placements)
            if (p.kind == content::PlaceEnemy) first.emplace(std::make_pair(z, p.type), Spot{z, p.type, p.x, p.y});
    std::vector<Spot> out;
    for (const auto& kv : first) out.push_back(kv.second);
    return out;
}

// The hero's feet box on floor, ice or deep water (he has the flippers).
bool afloat(const worldfiles::MapFile& m, int x, int y) {
    for (int cx = x / 8; cx <= (x + 15) / 8; cx++)
        for (int cy = (y + 8) / 8; cy <= (y + 23) / 8; cy++) {
            const int c = m.wall(cx, cy);
            if (c != 0 && c != 12 && c != 13) return false;
        }
    return true;
}

// Somewhere the hero can be a little way off the spot, on the same screen:
// the nearest of rings of places from 40 pixels off.
bool heroNear(const worldfiles::MapFile& m, const Spot& s, int& hx, int& hy) {
    for (int r = 40; r <= 136; r += 8)
        for (int k = 0; k < 24; k++) {
            const double a = k * 3.14159265 / 12;
            const int x = s.x + static_cast<int>(std::lround(r * std::cos(a)));
            const int y = s.y + static_cast<int>(std::lround(r * 0.7 * std::sin(a)));
            if (x > 0 && y > 0 && x + 16 < m.width && y + 24 < m.height && afloat(m, x, y)) {
                hx = x;
                hy = y;
                return true;
            }
        }
    return false;
}

}  // namespace

// For each kind at one of its spots the game is loaded with the hero a
// little way off, the foe at its spot. The picture the screen shows for the foe is found on its
// sheet; of its body (the pixels inside its outline) that shows, most is
// clearly apart in colour (a distance of 18 or more) from the ground tile
// drawn beneath it.
TEST(FoesOnTheirGrounds, EveryOverworldFoeStandsOutFromTheGroundBeneathIt) {
    replay::Picture tiles[2];
    for (int k = 0; k < 2; k++)
        ASSERT_TRUE(tiles[k].load(std::string(QUELVANE_SOURCE_DIR) + "/data/images/motifs/image" +
                                  std::to_string(k + 1) + ".png"));
    const std::vector<Spot> spots = enemySpots();
    ASSERT_GE(spots.size(), 30u);
    for (const Spot& s : spots) {
        SCOPED_TRACE("zone " + std::to_string(s.zone) + ", type " + std::to_string(s.type));
        const worldfiles::MapFile m = worldfiles::mapOf(s.zone);
        int hx = 0, hy = 0;
        ASSERT_TRUE(heroNear(m, s, hx, hy));
        fight::Fight f(fight::hero(s.zone, hx, hy, fight::Left, 1).item(replay::Item::Flippers, 1));
        f.mapDir.clear();
        // The zone bare but for the foe, set at its spot.
        f.bare = true;
        f.s.at(f.s.frame, "spawn enemy " + std::to_string(s.type) + " " + std::to_string(s.x) + " " +
                              std::to_string(s.y));
        f.s.wait(2);
        f.s.shot("seen.png");
        f.s.state("seen.json");
        const replay::Run& r = f.play();
        ASSERT_TRUE(r.ok()) << r.err;
        const replay::Json st = r.state("seen.json");
        const replay::Json foe = fight::last(st, "enemies");
        ASSERT_EQ(s.type, foe["type"].get<int>());
        ASSERT_LT(std::abs(foe["x"].get<int>() - s.x) + std::abs(foe["y"].get<int>() - s.y), 8);
        replay::Picture screen, sheet;
        ASSERT_TRUE(screen.load(r.file("seen.png")));
        ASSERT_TRUE(sheet.load(std::string(QUELVANE_SOURCE_DIR) + "/data/images/ennemi/ennemi" +
                               std::to_string(s.type) + ".png"));
        const int cx = st["camera"][0].get<int>(), cy = st["camera"][1].get<int>();
        const int px = foe["x"].get<int>() + foe["picture"][0].get<int>();
        const int py = foe["y"].get<int>() + foe["picture"][1].get<int>();
        const int pw = foe["picture"][2].get<int>(), ph = foe["picture"][3].get<int>();
        const int heroX = st["hero"]["x"].get<int>(), heroY = st["hero"]["y"].get<int>();
        auto key = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= sheet.w || y >= sheet.h) return true;
            const unsigned char* c = sheet.at(x, y);
            return c[0] == 0 && c[1] == 0 && c[2] == 255;
        };
        auto shown = [&](int wx, int wy) {
            const int x = wx - cx, y = wy - cy;
            const bool hero = wx >= heroX - 2 && wx < heroX + 18 && wy >= heroY - 2 && wy < heroY + 26;
            return !hero && x >= 0 && y >= 0 && x < screen.w && y < screen.h;
        };
        // The cell of the sheet the screen shows.
        int bestX = 0, bestY = 0;
        double best = 0;
        for (int sy = 0; sy + ph <= sheet.h; sy += ph)
            for (int sx = 0; sx + pw <= sheet.w; sx += pw) {
                int total = 0, same = 0;
                for (int j = 0; j < ph; j++)
                    for (int i = 0; i < pw; i++) {
                        if (key(sx + i, sy + j) || !shown(px + i, py + j)) continue;
                        total++;
                        same += std::memcmp(sheet.at(sx + i, sy + j), screen.at(px + i - cx, py + j - cy), 3) == 0;
                    }
                const double match = total >= 40 ? static_cast<double>(same) / total : 0;
                if (match > best) {
                    best = match;
                    bestX = sx;
                    bestY = sy;
                }
            }
        ASSERT_GE(best, 0.8) << "the foe is not drawn as its sheet shows it";
        // Its body that shows, against the ground drawn beneath.
        int body = 0, apart = 0;
        for (int j = 0; j < ph; j++)
            for (int i = 0; i < pw; i++) {
                const int sx = bestX + i, sy = bestY + j;
                if (key(sx, sy) || key(sx - 1, sy) || key(sx + 1, sy) || key(sx, sy - 1) || key(sx, sy + 1)) continue;
                const int wx = px + i, wy = py + j;
                if (!shown(wx, wy) || std::memcmp(sheet.at(sx, sy), screen.at(wx - cx, wy - cy), 3) != 0) continue;
                if (wx < 0 || wy < 0 || wx >= m.width || wy >= m.height) continue;
                const int id = m.tile(wx / 16, wy / 16);
                const replay::Picture& t = tiles[id / 1600 < 2 ? id / 1600 : 0];
                const int cell = id % 1600;
                const unsigned char* g = t.at((cell % 40) * 16 + wx % 16, (cell / 40) * 16 + wy % 16);
                body++;
                apart += replay::colourDistance(sheet.at(sx, sy), g) >= 18.0;
            }
        ASSERT_GE(body, 20);
        EXPECT_GE(static_cast<double>(apart) / body, 0.7) << apart << " of " << body << " body pixels stand out";
    }
}
