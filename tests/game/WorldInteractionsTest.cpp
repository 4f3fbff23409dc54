// SPDX-License-Identifier: GPL-3.0-or-later
// What the scenery answers: plants cut with their drops, fire and ice, bombs,
// the hammer, switches, touched and locked doors, the door templates, room
// events and crystal blocks, on small maps written by each test and the
// zones' own content.
#include <filesystem>

#include "../support/GameWorld.h"
#include "../support/MapWriter.h"
#include "world/ZoneContent.h"

using namespace content;

class WorldInteractions : public GameWorld {
protected:
    std::string mapDirectory() const override { return dir + "/maps/"; }
    void removeMaps() override {
        std::error_code ec;
        std::filesystem::remove_all(dir + "/maps", ec);
        for (int z = 1; z <= 44; ++z) ZoneContent::replace(z, nullptr);
    }
    // Writes `map` as zone `zone` and enters it with the hero at (x, y); the
    // zone keeps its rules but none of its own enemies and pickups.
    void play(const replay::MapWriter& map, int zone, int x, int y, int direction = 0) {
        map.write(dir + "/maps", zone);
        if (ZoneContent::of(zone).placements.count || ZoneContent::of(zone).people.count) ZoneContent::unpopulate(zone);
        // Another zone first, so that the map is loaded again.
        if (partie->getZone() == zone) enter(zone == 44 ? 43 : 44, 0, 0);
        enter(zone, x, y);
        hero()->setDirection(direction);
        hero()->setLastPosition(hero()->getX(), hero()->getY());
        audio->beginFrame();
    }
    int tile(int tx, int ty) { return terrain()->getTileAt(tx, ty); }
    int cell(int cx, int cy) { return terrain()->getWallCell(cx, cy); }
};

// --- Plants ---

// A sword cuts each kind of plant into its stump with its leaf effect; a
// hammer blow does not cut.
TEST_F(WorldInteractions, PlantsAreCutIntoStumpsWithTheirLeaves) {
    struct Case {
        int plant, cut, effect;
    } cases[] = {{26, 29, 9}, {385, 386, 10}, {48, 49, 11}};
    for (const Case& c : cases) {
        replay::MapWriter map(320, 240, 0);
        map.tile(5, 5, c.plant, 1).upper(5, 5, 760).info(5, 5, 7);
        play(map, 2, 150, 150);
        EXPECT_FALSE(partie->cutAt(85, 85, 8)) << "the hammer does not cut";
        EXPECT_EQ(tile(5, 5), c.plant);
        EXPECT_TRUE(partie->cutAt(85, 85, 0));
        EXPECT_EQ(tile(5, 5), c.cut);
        EXPECT_EQ(cell(10, 10), 0);
        EXPECT_EQ(cell(11, 11), 0);
        EXPECT_EQ(terrain()->getUpperAt(5, 5), 760) << "the upper tile stays";
        EXPECT_EQ(terrain()->getInfoAt(5, 5), 0);
        const Projectile* leaf = partie->getProjectileList()->getNext();
        ASSERT_NE(leaf, nullptr);
        EXPECT_EQ(leaf->getType(), c.effect);
        EXPECT_EQ(leaf->getX(), 80 - 5);
        EXPECT_EQ(leaf->getY(), 80 - 13);
        EXPECT_FALSE(partie->cutAt(85, 85, 0)) << "a stump is not cut again";
    }
}

// The drop roll of a bush (one chance in 15 for each of five drops) leaves
// only what the hero can use: the roll of a coin gives nothing at full money.
TEST_F(WorldInteractions, CutBushesDropOnlyWhatTheHeroCanUse) {
    // Seeds whose first roll of 15 is 1 (a coin) and 2 (a heart).
    auto seedFor = [](int roll) {
        for (unsigned seed = 1; seed < 10000; ++seed) {
            Plateforme::seedRandom(seed);
            if (Plateforme::random() % 15 == roll) return seed;
        }
        return 0u;
    };
    struct Case {
        int roll, kind;
        bool full;
    } cases[] = {{1, 1, false}, {1, 1, true}, {2, 4, false}, {2, 4, true}};
    for (const Case& c : cases) {
        replay::MapWriter map(320, 240, 0);
        map.tile(5, 5, 26, 1);
        play(map, 2, 150, 150);
        hero()->setCoins(c.full ? 999 : 10);
        hero()->setLife(c.full ? hero()->getLifeMax() : 2);
        Plateforme::seedRandom(seedFor(c.roll));
        ASSERT_TRUE(partie->cutAt(88, 90, 1));
        const Objet* drop = partie->getObjetList()->getNext();
        if (c.full) {
            EXPECT_EQ(drop, nullptr) << "roll " << c.roll;
        } else {
            ASSERT_NE(drop, nullptr) << "roll " << c.roll;
            EXPECT_EQ(drop->getType(), c.kind);
            EXPECT_EQ(drop->getX(), 80);
            EXPECT_EQ(drop->getY(), 80);
        }
    }
}

// --- Fire and ice ---

TEST_F(WorldInteractions, IcePutsOutTorchesAndFreezesWaterAwayFromTheWalls) {
    replay::MapWriter map(320, 240, 0);
    map.tile(5, 5, 1181, 1).tile(8, 8, 28, 12).tile(1, 1, 28, 12).tile(10, 3, 540, 12).tile(12, 3, 543, 12);
    play(map, 2, 150, 150);
    EXPECT_TRUE(partie->burnOrFreeze(85, 85));
    EXPECT_EQ(tile(5, 5), 1455);
    EXPECT_FALSE(partie->burnOrFreeze(133, 133));
    EXPECT_EQ(tile(8, 8), 27);
    EXPECT_EQ(cell(16, 16), 13);
    partie->burnOrFreeze(20, 20);
    EXPECT_EQ(tile(1, 1), 28) << "water by the room's border stays water";
    partie->burnOrFreeze(165, 50);
    EXPECT_EQ(tile(10, 3), 980);
    EXPECT_EQ(cell(20, 6), 2);
    EXPECT_EQ(cell(21, 6), 13);
    partie->burnOrFreeze(197, 50);
    EXPECT_EQ(tile(12, 3), 981);
    EXPECT_EQ(cell(25, 6), 2);
    EXPECT_EQ(cell(24, 6), 13);
}

// --- Bombs and the hammer ---

// A bomb at either half of the forest's cracked cliff opens the cave mouth
// above it and records flag (0, 0), so the next load opens it again.
TEST_F(WorldInteractions, BombsOpenCrackedCliffsForGood) {
    for (int half = 0; half < 2; ++half) {
        replay::MapWriter map(960, 480, 0);
        map.fill(55, 0, 2, 1, 2, 1).tile(55, 1, 532, 1).tile(56, 1, 533, 1);
        hero()->clearWorldFlag(0, 0);
        play(map, 1, 880, 100);
        EXPECT_TRUE(partie->bombTile(half ? 900 : 885, 20));
        EXPECT_TRUE(soundPlayed(9));
        EXPECT_EQ(tile(55, 0), 534);
        EXPECT_EQ(tile(56, 0), 535);
        EXPECT_EQ(tile(55, 1), 536);
        EXPECT_EQ(tile(56, 1), 537);
        for (int cx = 110; cx < 114; ++cx)
            for (int cy = 0; cy < 4; ++cy) EXPECT_EQ(cell(cx, cy), 0);
        EXPECT_TRUE(hero()->worldFlag(0, 0));
    }
    // The next load.
    replay::MapWriter map(960, 480, 0);
    map.fill(55, 0, 2, 1, 2, 1).tile(55, 1, 532, 1).tile(56, 1, 533, 1);
    play(map, 1, 880, 100);
    EXPECT_EQ(tile(55, 1), 536);
    EXPECT_FALSE(partie->bombTile(500, 300)) << "grass does not answer a bomb";
}

// Each cliff of the lake records its own passage: the low one flag (0, 2).
TEST_F(WorldInteractions, EachCrackedCliffRecordsItsOwnPassage) {
    replay::MapWriter map(960, 960, 0);
    map.tile(36, 51, 790, 1).tile(37, 51, 791, 1);
    play(map, 3, 580, 860);
    EXPECT_TRUE(partie->bombTile(37 * 16 + 4, 51 * 16 + 4));
    EXPECT_EQ(tile(36, 51), 792);
    EXPECT_EQ(tile(37, 50), 535);
    EXPECT_TRUE(hero()->worldFlag(0, 2));
    EXPECT_FALSE(hero()->worldFlag(0, 1));
}

// A bomb on a cracked floor of the ice temple breaks the whole 2 x 2 crack,
// found from any of its tiles, into a hole.
TEST_F(WorldInteractions, BombsBreakCrackedFloorsIntoHoles) {
    replay::MapWriter map(640, 480, 1960);
    map.fill(10, 10, 2, 2, 1894, 0);
    play(map, 18, 100, 100);
    EXPECT_TRUE(partie->bombTile(11 * 16 + 3, 11 * 16 + 3));
    EXPECT_EQ(tile(10, 10), 1997);
    EXPECT_EQ(tile(11, 10), 1999);
    EXPECT_EQ(tile(10, 11), 2003);
    EXPECT_EQ(tile(11, 11), 2005);
    for (int cx = 20; cx < 24; ++cx)
        for (int cy = 20; cy < 24; ++cy) EXPECT_EQ(cell(cx, cy), -1);
}

// The hammer pounds stakes flat and breaks the volcano's rock heap open in
// its middle column, recorded by flag (0, 6).
TEST_F(WorldInteractions, TheHammerPoundsStakesAndBreaksTheRockHeap) {
    replay::MapWriter map(960, 960, 0);
    map.tile(3, 3, 393, 11).tile(4, 3, 126, 11).tile(5, 3, 1761, 11).tile(6, 3, 987, 11);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) map.tile(40 + c, 27 + r, 954 + 3 * r + c, 1).info(40 + c, 27 + r, 5);
    play(map, 7, 500, 300);
    for (int tx = 3; tx <= 6; ++tx) {
        const int stake = tile(tx, 3);
        EXPECT_TRUE(partie->hammerTile(16 * tx + 8, 56));
        EXPECT_EQ(tile(tx, 3), stake + 1);
        EXPECT_EQ(cell(2 * tx, 6), 0);
    }
    EXPECT_TRUE(partie->hammerTile(16 * 42 + 2, 16 * 29 + 2));  // the heap's right end
    EXPECT_TRUE(soundPlayed(9));
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) EXPECT_EQ(tile(40 + c, 27 + r), 971 + 3 * r + c);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(terrain()->getUpperAt(41, 27 + r), 999);
        EXPECT_EQ(terrain()->getInfoAt(41, 27 + r), 0);
        EXPECT_EQ(terrain()->getInfoAt(40, 27 + r), 5) << "the sides keep theirs";
        EXPECT_EQ(cell(82, 54 + 2 * r), 0);
        EXPECT_EQ(cell(80, 54 + 2 * r), 1);
    }
    EXPECT_TRUE(hero()->worldFlag(0, 6));
}

// --- Doors ---

// The forest temple's door template, as the zone's table gives it.
TEST_F(WorldInteractions, DungeonDoorsFollowTheirZonesTemplate) {
    replay::MapWriter map(640, 480, 1047, 1);
    play(map, 12, 100, 100);
    partie->openDoor(5, 6, 0);
    const int ground[4][2] = {{1071, 1072}, {1154, 1155}, {1150, 1151}, {1068, 1069}};
    const int upper[4][2] = {{0, 0}, {1156, 1157}, {1152, 1153}, {0, 0}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(tile(5 + c, 4 + r), ground[r][c]);
            EXPECT_EQ(terrain()->getUpperAt(5 + c, 4 + r), upper[r][c]);
        }
    for (int cy = 0; cy < 20; ++cy)
        for (int cx = 8; cx < 16; ++cx) {
            const bool passage = (cx == 11 || cx == 12) && cy >= 9 && cy <= 15;
            EXPECT_EQ(cell(cx, cy), passage ? 0 : 1) << cx << ", " << cy;
        }
}

// Doors that open when walked into: either half of the pair opens the whole
// pair, and the castle gate also opens its arch.
TEST_F(WorldInteractions, TouchedDoorsOpenAsAPair) {
    replay::MapWriter map(640, 480, 0);
    map.tile(4, 4, 610, 0).tile(5, 4, 611, 0).tile(10, 4, 705, 0).tile(11, 4, 706, 0);
    map.tile(20, 5, 918, 1).tile(21, 5, 919, 1).tile(20, 4, 920, 1).tile(21, 4, 921, 1);
    play(map, 2, 300, 300);
    partie->touchDoor(5 * 16 + 3, 4 * 16 + 3);
    EXPECT_EQ(tile(4, 4), 602);
    EXPECT_EQ(tile(5, 4), 603);
    EXPECT_TRUE(soundPlayed(20));
    partie->touchDoor(10 * 16 + 3, 4 * 16 + 3);
    EXPECT_EQ(tile(10, 4), 711);
    EXPECT_EQ(tile(11, 4), 712);
    partie->touchDoor(21 * 16, 5 * 16);
    EXPECT_EQ(tile(20, 5), 925);
    EXPECT_EQ(tile(21, 5), 926);
    EXPECT_EQ(tile(20, 4), 923);
    EXPECT_EQ(tile(21, 4), 924);
    EXPECT_EQ(cell(40, 10), 1) << "only the pictures change";
}

// A small key opens a key door and is used up; the boss key opens the boss
// door and stays; without a key nothing opens.
TEST_F(WorldInteractions, KeysOpenTheirDoors) {
    replay::MapWriter map(640, 480, 1047);
    map.tile(5, 8, 1132, 1).tile(6, 8, 1133, 1).tile(12, 8, 1170, 1).tile(13, 8, 1171, 1);
    play(map, 12, 100, 200);
    partie->unlockDoor(6 * 16 - 7, 8 * 16);
    EXPECT_EQ(tile(6, 8), 1133) << "no key";
    hero()->setDungeonItem(0, 3, 2);
    partie->unlockDoor(6 * 16 - 7 + 4, 8 * 16);
    EXPECT_EQ(tile(5, 8), 1068);
    EXPECT_EQ(tile(6, 8), 1069);
    EXPECT_EQ(cell(11, 15), 0);
    EXPECT_EQ(hero()->dungeonItem(0, 3), 1);
    EXPECT_TRUE(soundPlayed(20));
    partie->unlockDoor(13 * 16 - 7 + 2, 8 * 16);
    EXPECT_EQ(tile(13, 8), 1171) << "a small key does not open the boss door";
    EXPECT_EQ(hero()->dungeonItem(0, 3), 1);
    hero()->setDungeonItem(0, 2, 1);
    partie->unlockDoor(13 * 16 - 7 + 2, 8 * 16);
    EXPECT_EQ(tile(12, 8), 1068);
    EXPECT_EQ(hero()->dungeonItem(0, 2), 1) << "the boss key stays";
    EXPECT_EQ(hero()->dungeonItem(0, 3), 1);
}

// Side doors take their key from either room, and a door the zone has no
// picture for stays shut and keeps the key.
TEST_F(WorldInteractions, SideDoorsOpenFromEitherRoom) {
    static const DoorTemplate templates[] = {{1, -2, 0, 4, 1, {{5, 5, 5, 5}}, {}, {}, -3, 0, 7, 2, {}}};
    static const ZoneContent side = ZoneContent().withDoorTemplates(templates);
    static const ZoneContent bare{};
    for (int fromWest = 0; fromWest <= 1; ++fromWest) {
        replay::MapWriter map(640, 480, 1200);
        map.tile(18, 22, 1274, 0, 1, 0, 1).tile(21, 22, 1279, 1, 0, 1, 0);
        ZoneContent::replace(13, &bare);
        play(map, 13, 100, 100);
        hero()->setDungeonItem(1, 3, 1);
        const int x = fromWest ? 18 * 16 + 4 - 7 : 21 * 16 + 12 - 7;
        partie->unlockDoor(x, 22 * 16);
        EXPECT_EQ(hero()->dungeonItem(1, 3), 1) << "no picture for the door: it stays shut";
        ZoneContent::replace(13, &side);
        partie->unlockDoor(x, 22 * 16);
        for (int c = 18; c <= 21; ++c) EXPECT_EQ(tile(c, 22), 5) << "from the " << (fromWest ? "west" : "east");
        EXPECT_EQ(cell(37, 45), 0);
        EXPECT_EQ(hero()->dungeonItem(1, 3), 0);
    }
}

// The key block of the castle opens into floor with a small key.
TEST_F(WorldInteractions, AKeyOpensTheKeyBlock) {
    replay::MapWriter map(640, 480, 2304);
    map.tile(5, 5, 2416, 1).info(5, 5, 9);
    play(map, 20, 100, 200);
    partie->unlockDoor(5 * 16 - 7 + 3, 5 * 16 + 2);
    EXPECT_EQ(tile(5, 5), 2416);
    hero()->setDungeonItem(8, 3, 1);
    partie->unlockDoor(5 * 16 - 7 + 3, 5 * 16 + 2);
    EXPECT_EQ(tile(5, 5), 2304);
    EXPECT_EQ(cell(10, 10), 0);
    EXPECT_EQ(terrain()->getInfoAt(5, 5), 0);
    EXPECT_EQ(hero()->dungeonItem(8, 3), 0);
}

// Floor switches press down into the info of their zone; other zones ignore them.
TEST_F(WorldInteractions, FloorSwitchesPressDown) {
    struct Case {
        int zone, info;
        bool pressed;
    } cases[] = {{16, 0, true}, {17, 51, true}, {20, 51, true}, {12, 0, false}};
    for (const Case& c : cases) {
        replay::MapWriter map(640, 480, 1047);
        map.tile(5, 5, 1759, 0);
        play(map, c.zone, 100, 200);
        partie->stepSwitch(88, 84);
        EXPECT_EQ(tile(5, 5), c.pressed ? 1760 : 1759) << "zone " << c.zone;
        if (c.pressed) {
            EXPECT_EQ(terrain()->getInfoAt(5, 5), c.info) << "zone " << c.zone;
            EXPECT_TRUE(soundPlayed(20)) << "zone " << c.zone;
        }
    }
}

// --- Room events and blocks ---

// After the boss, its door opens again; a guard that holds already and a
// door already open make no second sound.
TEST_F(WorldInteractions, TheBossDoorOpensAgainAfterTheBoss) {
    replay::MapWriter map(2240, 1200, 1047);
    map.tile(119, 16, 1068, 1, 0, 1, 0).tile(120, 16, 1069, 0, 1, 0, 1);
    play(map, 12, 1912, 150);  // the room events run as the hero comes in
    EXPECT_EQ(tile(119, 16), 1170) << "shut behind the hero";
    EXPECT_EQ(cell(239, 28), 1);
    EXPECT_EQ(hero()->getY(), 134);
    hero()->setCrystal(0, 1);
    audio->beginFrame();
    partie->checkRoomEvents();
    EXPECT_EQ(tile(119, 16), 1068);
    EXPECT_EQ(cell(239, 28), 0);
    EXPECT_TRUE(soundPlayed(20));
    audio->beginFrame();
    partie->checkRoomEvents();
    EXPECT_FALSE(soundPlayed(20));
}

// The mountain temple's torch doors open once both torches beside them burn.
TEST_F(WorldInteractions, TorchDoorsOpenWhenTheirTorchesBurn) {
    replay::MapWriter map(1600, 960, 1407);
    map.tile(67, 42, 1455, 1).tile(72, 42, 1455, 1).tile(69, 46, 1447, 1).tile(70, 46, 1448, 1);
    play(map, 14, 1100, 800);
    terrain()->setTileAndWalls(67 * 16, 42 * 16, 1181, 1);
    partie->checkRoomEvents();
    EXPECT_EQ(tile(69, 46), 1447) << "one torch is not enough";
    terrain()->setTileAndWalls(72 * 16, 42 * 16, 1181, 1);
    partie->checkRoomEvents();
    EXPECT_NE(tile(69, 46), 1447);
    EXPECT_TRUE(soundPlayed(20));
}

// The cave of the dark land bars the way out of its first room once, pushing
// the hero out of the bars.
TEST_F(WorldInteractions, TheCaveBarsItsRoomOnce) {
    replay::MapWriter map(640, 480, 1840);
    play(map, 23, 290, 100);  // the room events run as the hero comes in
    const int bars[3][2] = {{1860, 1861}, {1862, 1863}, {1864, 1865}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(tile(18 + c, 6 + r), bars[r][c]);
    for (int cy = 12; cy < 18; ++cy) {
        EXPECT_EQ(cell(36, cy), 0);
        EXPECT_EQ(cell(37, cy), 1);
        EXPECT_EQ(cell(38, cy), 6);
        EXPECT_EQ(cell(39, cy), 2);
    }
    EXPECT_EQ(hero()->getX(), 274);
    partie->checkRoomEvents();
    EXPECT_EQ(hero()->getX(), 274);
}

// Rooms that open when cleared count the enemies left inside.
TEST_F(WorldInteractions, ClearedRoomsOpenTheirDoor) {
    static const DoorTemplate templates[] = {{0, 0, 0, 1, 1, {{2}}, {}, {}, 0, 0, 2, 2, {}}};
    static const RoomEvent events[] = {clearedRoom(0, 0, 0, shows(10, 10, 1), 10, 10, 0)};
    static const ZoneContent room = ZoneContent().withDoorTemplates(templates).withRoomEvents(events);
    ZoneContent::replace(22, &room);
    replay::MapWriter map(320, 240, 0);
    map.tile(10, 10, 1, 1);
    play(map, 22, 100, 100);
    terrain()->setTileAt(10, 10, 1);  // shut again, with an enemy in the room
    partie->addEnnemi(4, 60, 60);
    partie->checkRoomEvents();
    EXPECT_EQ(tile(10, 10), 1);
    partie->getEnnemiList()->getNext()->setLife(0);
    partie->checkRoomEvents();
    EXPECT_EQ(tile(10, 10), 2);
    EXPECT_EQ(cell(20, 20), 0);
}

// Crystal blocks swap their two groups from the reference block, tell every
// switch the new state, and swap back.
TEST_F(WorldInteractions, CrystalBlocksSwapTheirGroups) {
    static const BlockArea areas[] = {blocks(0, 2, 2, 3, 1), blocks(1, 2, 5, 1, 2)};
    static const ZoneContent room = ZoneContent().withBlocks(areas, 2, 5);
    ZoneContent::replace(13, &room);
    replay::MapWriter map(320, 240, 1200);
    map.fill(2, 2, 3, 1, 1345, 0).fill(2, 5, 1, 2, 1348, 2);
    play(map, 13, 200, 100);
    partie->addEnnemi(20, 150, 150);
    partie->toggleBlocks();
    EXPECT_EQ(tile(4, 2), 1347);
    EXPECT_EQ(cell(8, 4), 2);
    EXPECT_EQ(tile(2, 6), 1346);
    EXPECT_EQ(cell(4, 13), 0);
    EXPECT_EQ(partie->getEnnemiList()->getNext()->getState(), 1);
    partie->toggleBlocks();
    EXPECT_EQ(tile(4, 2), 1345);
    EXPECT_EQ(tile(2, 6), 1348);
    EXPECT_EQ(cell(4, 13), 2);
    EXPECT_EQ(partie->getEnnemiList()->getNext()->getState(), 0);
}
