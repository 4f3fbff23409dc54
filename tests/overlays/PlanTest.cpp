// SPDX-License-Identifier: GPL-3.0-or-later
// The map screen's tables against the dungeons' plan pictures: every floor
// has its place and both looks of its plan, the plan fits the plan panel, the
// look of rooms not yet seen is the darker one, and every compass mark lies
// on a room of its floor.
#include <gtest/gtest.h>

#include <string>

#include "../support/Picture.h"
#include "overlays/Plan.h"

namespace {

using replay::Picture;

std::string planName(const char* look, int zone, int floor) {
    return std::string("data/images/carte/") + look + std::to_string(zone - 11) + "e" + std::to_string(floor) + ".png";
}

// Mean brightness of the pixels that are not the transparent key.
double brightness(const Picture& p) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            const unsigned char* c = p.at(x, y);
            if (c[0] == 0 && c[1] == 0 && c[2] == 255) continue;
            sum += c[0] + c[1] + c[2];
            n++;
        }
    return n ? sum / n : 0;
}

// Whether screen point (x, y) falls on a room of the plan of (zone, floor).
bool onRoom(int zone, int floor, int x, int y) {
    const Plan::FloorPlace* place = Plan::floorPlace(zone, floor);
    Picture plan;
    if (!place || !plan.load(planName("d", zone, floor))) return false;
    const int px = x - 128 - 16 * place->a, py = y - 48 - 16 * place->b;
    if (px < 0 || py < 0 || px >= plan.w || py >= plan.h) return false;
    const unsigned char* c = plan.at(px, py);
    return !(c[0] == 0 && c[1] == 0 && c[2] == 255);
}

}  // namespace

TEST(PlanTables, EveryFloorHasItsPlaceAndBothLooksOfItsPlan) {
    Picture probe;
    if (!probe.load(planName("d", 12, 0))) GTEST_SKIP() << "no dungeon plans built";
    for (int zone = 12; zone <= 20; zone++) {
        const Plan::Dungeon* dg = Plan::dungeon(zone);
        ASSERT_NE(nullptr, dg) << zone;
        for (int floor = dg->lowest; floor <= dg->highest; floor++) {
            SCOPED_TRACE("zone " + std::to_string(zone) + " floor " + std::to_string(floor));
            const Plan::FloorPlace* place = Plan::floorPlace(zone, floor);
            ASSERT_NE(nullptr, place);
            Picture seen, unseen;
            ASSERT_TRUE(seen.load(planName("d", zone, floor)));
            ASSERT_TRUE(unseen.load(planName("nd", zone, floor)));
            EXPECT_EQ(seen.w, unseen.w);
            EXPECT_EQ(seen.h, unseen.h);
            EXPECT_EQ(0, seen.w % 16);
            EXPECT_EQ(0, seen.h % 16);
            // Inside the plan panel of the dungeon background.
            EXPECT_LE(128 + 16 * place->a + seen.w, 304);
            EXPECT_LE(48 + 16 * place->b + seen.h, 208);
            EXPECT_LT(brightness(unseen), brightness(seen)) << "rooms not seen are not darker";
        }
        // No place for a floor the dungeon does not have.
        EXPECT_EQ(nullptr, Plan::floorPlace(zone, dg->lowest - 1));
        EXPECT_EQ(nullptr, Plan::floorPlace(zone, dg->highest + 1));
    }
}

TEST(PlanTables, CompassMarksLieOnRoomsOfTheirFloor) {
    Picture probe;
    if (!probe.load(planName("d", 12, 0))) GTEST_SKIP() << "no dungeon plans built";
    int count = 0;
    const Plan::CompassDot* dots = Plan::compassDots(count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; i++)
        EXPECT_TRUE(onRoom(dots[i].zone, dots[i].floor, dots[i].x, dots[i].y))
            << "dot " << i << " of zone " << dots[i].zone << " at " << dots[i].x << ", " << dots[i].y;
    for (int zone = 12; zone <= 20; zone++) {
        const Plan::BossMark* boss = Plan::bossMark(zone);
        ASSERT_NE(nullptr, boss) << zone;
        EXPECT_TRUE(onRoom(zone, boss->floor, boss->x + 4, boss->y + 4)) << "the guardian of zone " << zone;
    }
}
