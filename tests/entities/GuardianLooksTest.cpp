// SPDX-License-Identifier: GPL-3.0-or-later
// How the nine guardians look in the real game: each is drawn with the
// picture of its sheet that fits what it does — walking while the hero is
// far, striking out once he comes close, flinching while it blinks after a
// wound — at its full size round its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fight.h"
#include "../support/Picture.h"

using fight::Left;
using fight::Up;
using fight::last;

namespace {

const int Sword = 0;

struct Guardian {
    int type, zone;
    int picture[4];  // x, y, w, h of the picture from the enemy's position
    int box[4];      // its hit box
    int walkRows;    // rows of walking pictures at the top of its sheet
    int attackRow;   // -1: it has no attack pose
    int hurtRow;
};

const Guardian kGuardians[] = {
    {19, 12, {0, 0, 64, 32}, {0, 0, 64, 32}, 1, 1, 2},
    {24, 13, {0, 0, 32, 53}, {0, 0, 32, 53}, 1, 1, 2},
    {28, 14, {-16, -26, 64, 64}, {8, 22, 16, 16}, 1, 1, 2},
    {31, 15, {-16, -16, 64, 64}, {0, 0, 32, 32}, 1, -1, 1},
    {35, 16, {-16, -28, 64, 64}, {0, 0, 32, 32}, 1, 1, 2},
    {40, 17, {0, 0, 54, 42}, {0, 0, 54, 42}, 1, 1, 2},
    {43, 18, {-12, -24, 56, 56}, {0, 0, 32, 32}, 3, 3, 4},
    {45, 19, {0, 0, 66, 76}, {0, 0, 66, 76}, 1, 1, 2},
    {50, 20, {-14, -28, 80, 64}, {0, 0, 52, 36}, 2, 2, 3},
};

std::string attack(int x, int y, int w, int h, int kind, int damage, int direction) {
    return "attack " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
           std::to_string(h) + " " + std::to_string(kind) + " " + std::to_string(damage) + " " +
           std::to_string(direction);
}

std::string spawn(int type, int x, int y) {
    return "spawn enemy " + std::to_string(type) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Which picture of the sheet the screen shows for one enemy: the cell whose
// drawn pixels best match the screen where the enemy's picture goes, leaving
// out the hero drawn over it.
struct Seen {
    int row = -1;
    double match = 0;
};

Seen seen(const replay::Picture& screen, const replay::Picture& sheet, const Guardian& g, const replay::Json& st) {
    const replay::Json e = last(st, "enemies");
    const int cx = st["camera"][0].get<int>(), cy = st["camera"][1].get<int>();
    const int left = e["x"].get<int>() + g.picture[0] - cx, top = e["y"].get<int>() + g.picture[1] - cy;
    const int hx = st["hero"]["x"].get<int>() - cx - 2, hy = st["hero"]["y"].get<int>() - cy - 2;
    const int pw = g.picture[2], ph = g.picture[3];
    Seen best;
    for (int r = 0; r < sheet.h / ph; r++)
        for (int c = 0; c < sheet.w / pw; c++) {
            int total = 0, same = 0;
            for (int j = 0; j < ph; j++)
                for (int i = 0; i < pw; i++) {
                    const unsigned char* s = &sheet.rgb[((r * ph + j) * sheet.w + c * pw + i) * 3];
                    if (s[0] == 0 && s[1] == 0 && s[2] == 255) continue;
                    const int x = left + i, y = top + j;
                    if (x < 0 || y < 0 || x >= screen.w || y >= screen.h) continue;
                    if (x >= hx && x < hx + 20 && y >= hy && y < hy + 28) continue;
                    const unsigned char* p = &screen.rgb[(y * screen.w + x) * 3];
                    total++;
                    same += p[0] == s[0] && p[1] == s[1] && p[2] == s[2];
                }
            const double m = total >= 100 ? static_cast<double>(same) / total : 0;
            if (m > best.match) best = {r, m};
        }
    return best;
}

}  // namespace

// Far from the hero a guardian walks; struck, it flinches for as long as it
// blinks; and once the hero stands within its reach (but outside the zones
// that hurt him) it strikes out, unless it is the sun mask, whose blows are
// its shots. Every picture is drawn whole, from the first pixel of its box.
TEST(GuardianLooks, EachPoseIsDrawnAtItsFullSize) {
    for (const Guardian& g : kGuardians) {
        SCOPED_TRACE(g.type);
        replay::Picture sheet;
        ASSERT_TRUE(sheet.load(std::string(QUELVANE_SOURCE_DIR) + "/data/images/ennemi/ennemi" +
                               std::to_string(g.type) + ".png"));
        // The picture's corner at (48, 40) of the screen, the hero far off.
        const int gx = 48 - g.picture[0], gy = 240 + 40 - g.picture[1];
        const std::string name = std::to_string(g.type) + ".png";
        fight::Fight far(fight::hero(g.zone, 260, 420, Left, 1));
        far.s.at(far.s.frame, spawn(g.type, gx, gy));
        far.s.wait(2);
        far.s.shot("far" + name);
        far.s.state("far.json");
        far.s.at(far.s.frame, attack(gx + g.box[0], gy + g.box[1], g.box[2], g.box[3], Sword, 1, Up));
        far.s.wait(2);
        far.s.shot("hurt" + name);
        far.s.state("hurt.json");
        const replay::Run& r = far.play();
        ASSERT_TRUE(r.ok()) << r.err;
        replay::Picture shot;
        ASSERT_TRUE(shot.load(r.file("far" + name)));
        const Seen walking = seen(shot, sheet, g, r.state("far.json"));
        EXPECT_LT(walking.row, g.walkRows);
        EXPECT_GE(walking.match, 0.97);
        ASSERT_GT(last(r.state("hurt.json"), "enemies")["hurt"].get<int>(), 0);
        ASSERT_TRUE(shot.load(r.file("hurt" + name)));
        const Seen hurt = seen(shot, sheet, g, r.state("hurt.json"));
        EXPECT_EQ(g.hurtRow, hurt.row);
        EXPECT_GE(hurt.match, 0.97);

        // The hero 20 pixels right of its hit box, level with its top.
        const int hx = 200, hy = 320;
        fight::Fight near(fight::hero(g.zone, hx, hy, Left, 1));
        near.s.at(near.s.frame, spawn(g.type, hx - 20 - g.box[0] - g.box[2], hy + 8 - g.box[1]));
        near.s.wait(1);
        near.s.shot("near" + name);
        near.s.state("near.json");
        const replay::Run& n = near.play();
        ASSERT_TRUE(n.ok()) << n.err;
        const replay::Json st = n.state("near.json");
        EXPECT_EQ(40, st["hero"]["life"].get<int>());
        ASSERT_TRUE(shot.load(n.file("near" + name)));
        const Seen striking = seen(shot, sheet, g, st);
        if (g.attackRow >= 0) {
            EXPECT_EQ(g.attackRow, striking.row);
        } else {
            EXPECT_LT(striking.row, g.walkRows);
        }
        EXPECT_GE(striking.match, 0.97);
    }
}
