// SPDX-License-Identifier: GPL-3.0-or-later
// The map screen played through the real game from crafted saves: the world
// map with the hero's marker where he stands, compared with the map picture
// and the marker's cell.
#include <gtest/gtest.h>

#include "../support/Picture.h"
#include "../support/Replay.h"

namespace {

// Opens the map screen in play, takes its picture, tries the floor keys and
// goes back to play.
replay::Script mapScript() {
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.press("p");
    s.shot("map.png");
    s.state("map.json");
    s.press("up");
    s.press("down");
    s.shot("floors.png");
    s.press();
    s.state("back.json");
    return s;
}

}  // namespace

TEST(PlanReplay, WorldMapShowsTheMarkerWhereTheHeroStands) {
    replay::Picture world, marker;
    if (!world.load("data/images/carte/monde.png") || !marker.load("data/images/carte/orin.png"))
        GTEST_SKIP() << "no map pictures built";
    // Where each zone lies on the world map, one pixel a tile.
    struct Case {
        int zone, x, y, dx, dy;
    } cases[] = {{1, 600, 500, 249, 0}, {6, 100, 1300, 253, 75}, {10, 2000, 400, 2, 165}, {4, 312, 216, 140, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(c.zone).at(c.x, c.y);
        save.write(dir);
        replay::Run r = replay::run(dir, mapScript());
        ASSERT_TRUE(r.ok()) << r.err;
        EXPECT_EQ(12, r.state("map.json")["mode"].get<int>());
        EXPECT_EQ(0, r.state("back.json")["mode"].get<int>());

        replay::Picture shot, floors;
        ASSERT_TRUE(shot.load(r.file("map.png")) && floors.load(r.file("floors.png")));
        replay::Picture expected = world;
        expected.paste(marker, 0, 0, 14, 12, c.x / 16 + c.dx - 7, c.y / 16 + 30 + c.dy - 6, true);
        EXPECT_EQ(0, shot.differences(expected, 0, 0, 320, 240));
        EXPECT_GT(shot.differences(world, 0, 0, 320, 240), 0) << "no marker drawn";
        // The overworld has no floors: up and down leave the picture as it was.
        EXPECT_EQ(0, floors.differences(shot, 0, 0, 320, 240));
    }
}
