// SPDX-License-Identifier: GPL-3.0-or-later
// The map screen played through the real game from crafted saves: the world
// map with the hero's marker where he stands; in every dungeon, without the
// map, with the map, with the map and the compass: the name, the items found,
// the floor list, the plan of each floor by rooms seen, the compass marks and
// the hero's marker, compared with the cells of the pictures they come from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../support/Picture.h"
#include "../support/Replay.h"
#include "overlays/Plan.h"
#include "world/ZoneExits.h"

namespace {

using replay::Picture;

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
    Picture world, marker;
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

        Picture shot, floors;
        ASSERT_TRUE(shot.load(r.file("map.png")) && floors.load(r.file("floors.png")));
        Picture expected = world;
        expected.paste(marker, 0, 0, 14, 12, c.x / 16 + c.dx - 7, c.y / 16 + 30 + c.dy - 6, true);
        EXPECT_EQ(0, shot.differences(expected, 0, 0, 320, 240));
        EXPECT_GT(shot.differences(world, 0, 0, 320, 240), 0) << "no marker drawn";
        // The overworld has no floors: up and down leave the picture as it was.
        EXPECT_EQ(0, floors.differences(shot, 0, 0, 320, 240));
    }
}

namespace {

// Where a door of the overworld leads into `zone`.
bool entrance(int zone, int& x, int& y) {
    int n = 0;
    const ZoneExit* rows = ZoneExits::all(n);
    for (int i = 0; i < n; i++)
        if (rows[i].kind == ExitDoor && rows[i].zone < 12 && rows[i].target == zone) {
            x = rows[i].tx;
            y = rows[i].ty;
            return true;
        }
    return false;
}

struct DungeonSheets {
    Picture back, labels, lit, marker, marks, objects, font;
    bool load() {
        return back.load("data/images/carte/donjon.png") && labels.load("data/images/carte/level.png") &&
               lit.load("data/images/carte/level2.png") && marker.load("data/images/carte/orin.png") &&
               marks.load("data/images/carte/boussole.png") && objects.load("data/images/objet/objets.png") &&
               font.load("data/images/texte/font.png");
    }
};

// What one crafted save holds of a dungeon.
struct Record {
    int zone = 12, x = 0, y = 0;
    bool map = false, compass = false, bossKey = false, crystal = false;
    int sword = 1;
    std::set<std::pair<int, int>> visited;  // rooms (column, row)
    std::set<int> flags;                    // of the dungeon's group
    std::set<int> items;

    void write(const shelltest::TempDir& dir) const {
        const int d = zone - 12;
        replay::SaveRecord save;
        save.zone(zone).at(x, y).facing(0).sword(sword);
        save.dungeonItem(d, 0, map).dungeonItem(d, 1, compass).dungeonItem(d, 2, bossKey);
        if (crystal && d < 7) save.crystal(d);
        for (const auto& room : visited) save.visited(d, room.first, room.second);
        for (int f : flags) save.flag(zone - 11, f);
        for (int i : items) save.item(i, 1);
        save.write(dir);
    }
    bool taken(const Plan::CompassDot& dot) const {
        switch (dot.kind) {
        case Plan::BossKey: return bossKey;
        case Plan::Flag: return flags.count(dot.index) > 0;
        case Plan::Item: return items.count(dot.index) > 0;
        }
        return false;
    }
    bool bossShown(const Plan::BossMark& b) const {
        switch (b.rule) {
        case Plan::UntilCrystal: return !crystal;
        case Plan::WhileSwordAtMostFour: return sword <= 4;
        case Plan::Always: return true;
        }
        return false;
    }
};

// The dungeon screen as its pictures' cells make it, showing floor `shown`
// to a hero on floor `heroFloor`.
Picture dungeonScreen(const DungeonSheets& sh, const Record& rec, int heroFloor, int shown) {
    const Plan::Dungeon* dg = Plan::dungeon(rec.zone);
    Picture p = sh.back;
    p.letter(sh.font, dg->name, 128, 25);
    if (rec.map) p.paste(sh.objects, 48, 0, 16, 16, 28, 192, true);
    if (rec.compass) p.paste(sh.objects, 96, 0, 16, 16, 48, 192, true);
    if (rec.bossKey) p.paste(sh.objects, 16, 0, 16, 16, 68, 192, true);
    if (!rec.map) return p;
    for (int f = dg->lowest; f <= dg->highest; f++) p.paste(f == shown ? sh.lit : sh.labels, 0, 32 - 16 * f, 32, 16, 40, 96 - 16 * f, false);
    p.paste(sh.marker, 0, 0, 14, 12, 25, 98 - 16 * heroFloor, true);
    const Plan::FloorPlace* place = Plan::floorPlace(rec.zone, shown);
    if (!place) return p;
    const std::string n = std::to_string(rec.zone - 11) + "e" + std::to_string(shown) + ".png";
    Picture seen, unseen;
    if (seen.load("data/images/carte/d" + n) && unseen.load("data/images/carte/nd" + n)) {
        const int x0 = 128 + 16 * place->a, y0 = 48 + 16 * place->b;
        p.paste(seen, 0, 0, seen.w, seen.h, x0, y0, true);
        for (int row = 0; row < seen.h / 16; row++)
            for (int column = 0; column < seen.w / 16; column++)
                if (!rec.visited.count({column + place->u, row + place->v}))
                    p.paste(unseen, 16 * column, 16 * row, 16, 16, x0 + 16 * column, y0 + 16 * row, true);
    }
    if (rec.compass) {
        int count = 0;
        const Plan::CompassDot* dots = Plan::compassDots(count);
        for (int i = 0; i < count; i++)
            if (dots[i].zone == rec.zone && dots[i].floor == shown && !rec.taken(dots[i]))
                p.paste(sh.marks, 0, 0, 2, 2, dots[i].x, dots[i].y, true);
        const Plan::BossMark* boss = Plan::bossMark(rec.zone);
        if (boss && rec.bossShown(*boss)) {
            if (boss->floor == shown) p.paste(sh.marks, 2, 0, 8, 8, boss->x, boss->y, true);
            p.paste(sh.marks, 2, 0, 8, 8, 76, 100 - 16 * boss->floor, true);
        }
    }
    if (heroFloor == shown)
        p.paste(sh.marker, 0, 0, 14, 12, 122 + 16 * (place->a - place->u) + rec.x / 20,
                41 + 16 * (place->b - place->v) + rec.y / 15, true);
    return p;
}

int count(const replay::Json& sounds, int id) {
    int n = 0;
    for (const auto& s : sounds) n += s.get<int>() == id;
    return n;
}

}  // namespace

// In each dungeon: without the map only the name and the items found, and the
// floor keys do nothing; with the map the floor list and every floor's plan in
// turn (up from the top floor wraps to the lowest), rooms not yet seen in the
// darker look; with the compass the treasures not taken and the guardian.
TEST(PlanReplay, DungeonScreensShowWhatTheHeroFoundAndSaw) {
    DungeonSheets sheets;
    Picture plan;
    if (!sheets.load() || !plan.load("data/images/carte/d1e0.png")) GTEST_SKIP() << "no dungeon plans built";
    struct Case {
        int zone;
        bool map, compass;
        bool takeFirst;   // the first treasure of the floor list taken
        bool crystal;
        int sword;
    };
    std::vector<Case> cases;
    for (int zone = 12; zone <= 20; zone++) {
        cases.push_back({zone, false, false, false, false, 1});
        cases.push_back({zone, true, false, false, false, 1});
        cases.push_back({zone, true, true, true, false, 1});
    }
    // The guardian's mark goes once the crystal is taken, in the hidden temple
    // once the sword is stronger than 4; the castle's always shows.
    cases.push_back({12, true, true, false, true, 1});
    cases.push_back({19, true, true, false, false, 5});
    cases.push_back({20, true, true, false, true, 5});

    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone) + (c.map ? " map" : "") + (c.compass ? " compass" : "") +
                     (c.crystal ? " crystal" : "") + " sword " + std::to_string(c.sword));
        const Plan::Dungeon* dg = Plan::dungeon(c.zone);
        ASSERT_NE(nullptr, dg);
        Record rec;
        rec.zone = c.zone;
        ASSERT_TRUE(entrance(c.zone, rec.x, rec.y)) << "no way into the dungeon";
        rec.map = c.map;
        rec.compass = c.compass;
        rec.crystal = c.crystal;
        rec.sword = c.sword;
        // Every other column of rooms seen, on every floor.
        for (int column = 0; column < 16; column += 2)
            for (int row = 0; row < 10; row++) rec.visited.insert({column, row});
        if (c.takeFirst) {
            int n = 0;
            const Plan::CompassDot* dots = Plan::compassDots(n);
            for (int i = 0; i < n; i++)
                if (dots[i].zone == c.zone) {
                    if (dots[i].kind == Plan::BossKey) rec.bossKey = true;
                    if (dots[i].kind == Plan::Flag) rec.flags.insert(dots[i].index);
                    if (dots[i].kind == Plan::Item) rec.items.insert(dots[i].index);
                    break;
                }
        }
        shelltest::TempDir dir;
        rec.write(dir);

        const int floors = dg->highest - dg->lowest + 1;
        replay::Script s;
        s.loadGame();
        s.closeText();  // the dungeon's name card
        s.wait(3);
        s.press("p");
        s.shot("f0.png");
        s.state("f0.json");
        for (int k = 1; k <= floors; k++) {
            s.at(s.frame, "state press" + std::to_string(k) + ".json");
            s.press("up");
            s.shot("f" + std::to_string(k) + ".png");
            s.state("f" + std::to_string(k) + ".json");
        }
        s.press();
        s.state("back.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;

        const replay::Json first = r.state("f0.json");
        ASSERT_EQ(12, first["mode"].get<int>());
        EXPECT_EQ(0, first["mapFloor"].get<int>()) << "the hero enters on the ground floor";
        const int heroFloor = first["mapFloor"].get<int>();
        // The rooms of the hero's room are seen once he stands in them.
        const auto room = first["room"];
        for (int column = room[0].get<int>() / 320; column * 320 < room[2].get<int>(); column++)
            for (int row = room[1].get<int>() / 240; row * 240 < room[3].get<int>(); row++) rec.visited.insert({column, row});

        int shown = heroFloor;
        for (int k = 0; k <= floors; k++) {
            SCOPED_TRACE("after " + std::to_string(k) + " presses of up");
            if (k > 0) {
                const int before = shown;
                if (c.map) shown = shown == dg->highest ? dg->lowest : shown + 1;
                const replay::Json pressed = r.state("press" + std::to_string(k) + ".json");
                const int clicks = !c.map || c.zone == 13 || c.zone == 19 ? 0 : (shown != before ? 2 : 1);
                EXPECT_EQ(clicks, count(pressed["lastSounds"], 3));
            }
            const replay::Json st = r.state("f" + std::to_string(k) + ".json");
            EXPECT_EQ(shown, st["mapFloor"].get<int>());
            Picture shot;
            ASSERT_TRUE(shot.load(r.file("f" + std::to_string(k) + ".png")));
            EXPECT_EQ(0, shot.differences(dungeonScreen(sheets, rec, heroFloor, shown), 0, 0, 320, 240));
        }
        EXPECT_EQ(0, r.state("back.json")["mode"].get<int>());
    }
}
