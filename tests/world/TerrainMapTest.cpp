// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "world/Terrain.h"
#include "world/ZoneContent.h"

namespace {

// A Terrain without a game, reading maps from a scratch directory or the fixtures.
class MapReader : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quelvane-maps-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        oldDir = Terrain::getMapDirectory();
        Terrain::setMapDirectory(dir + "/");
        terrain.reset(new Terrain(nullptr));
    }
    void TearDown() override {
        for (int z = 1; z <= 44; ++z) std::remove((dir + "/carte" + std::to_string(z) + ".map").c_str());
        rmdir(dir.c_str());
        Terrain::setMapDirectory(oldDir);
    }
    void write(int zone, const std::string& text) {
        std::FILE* f = std::fopen((dir + "/carte" + std::to_string(zone) + ".map").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text.c_str(), f);
        std::fclose(f);
    }
    void useFixtures() { Terrain::setMapDirectory(std::string(QUELVANE_FIXTURES) + "/maps/world/"); }
    // Whether any tile, cell, upper tile or info value of the first 40 x 40 tiles is set.
    bool anyTrace() const {
        for (int tx = 0; tx < 40; ++tx)
            for (int ty = 0; ty < 40; ++ty)
                if (terrain->getTileAt(tx, ty) || terrain->getUpperAt(tx, ty) || terrain->getInfoAt(tx, ty) ||
                    terrain->getWallCell(2 * tx, 2 * ty) || terrain->getWallCell(2 * tx + 1, 2 * ty + 1))
                    return true;
        return false;
    }
    std::string dir, oldDir;
    std::unique_ptr<Terrain> terrain;
};

}  // namespace

TEST_F(MapReader, ReadsColumnsFirstWithTheTwoLists) {
    useFixtures();
    ASSERT_TRUE(terrain->loadMap(1));
    EXPECT_EQ(terrain->getWidth(), 640);
    EXPECT_EQ(terrain->getHeight(), 480);
    // Column-major: (18, 12) is a torch, (12, 18) flowers.
    EXPECT_EQ(terrain->getTileAt(18, 12), 1181);
    EXPECT_EQ(terrain->getTileAt(12, 18), 1);
    EXPECT_EQ(terrain->getTile(18 * 16 + 15, 12 * 16), 1181);
    EXPECT_EQ(terrain->getWallCell(8, 8), 12);
    EXPECT_EQ(terrain->getWall(8 * 8 - 1, 8 * 8), 0);
    EXPECT_EQ(terrain->getUpperAt(12, 2), 760);
    EXPECT_EQ(terrain->getInfoAt(20, 14), 7);
    EXPECT_EQ(terrain->getInfo(20 * 16, 14 * 16 + 15), 7);

    // A map 320 wide has 20 columns: nothing lands in column 20.
    ASSERT_TRUE(terrain->loadMap(28));
    EXPECT_EQ(terrain->getTileAt(19, 0), 1650);
    EXPECT_EQ(terrain->getTileAt(20, 0), 0);
    EXPECT_EQ(terrain->getTileAt(1, 1), 1600);
    EXPECT_EQ(terrain->getWallCell(1, 1), 1);
    EXPECT_EQ(terrain->getWallCell(2, 2), 0);
    // The larger map left no trace.
    EXPECT_EQ(terrain->getUpperAt(12, 2), 0);
    EXPECT_EQ(terrain->getInfoAt(20, 14), 0);
    EXPECT_EQ(terrain->getTileAt(30, 20), 0);
}

TEST_F(MapReader, RefusesHostileFilesAndKeepsTheZoneEmpty) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {"5616 240 1 1 1 1 1 0 0", "size exceeds 5600"},
        {"320 5632 1 1 1 1 1 0 0", "size exceeds 5600"},
        {"-16 240 1 1 1 1 1 0 0", "negative size"},
        {"32 -32 0 0", "negative size"},
        {"330 240 1 1 1 1 1 0 0", "not a multiple of 16"},
        {"32 24 1 1 1 1 1 0 0", "not a multiple of 16"},
        {"16 16 7 1 1 1 1  1 350 0 5  0", "upper tile outside the grid"},
        {"16 16 7 1 1 1 1  2 0 0 5 0 -1 5  0", "upper tile outside the grid"},
        {"16 16 7 1 1 1 1  0  1 3 350 9", "info outside the grid"},
    };
    for (const Case& c : cases) {
        useFixtures();
        ASSERT_TRUE(terrain->loadMap(1));
        Terrain::setMapDirectory(dir + "/");
        write(5, c.text);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(terrain->loadMap(5)) << c.text;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("carte5.map"), std::string::npos) << err;
        EXPECT_NE(err.find(c.fault), std::string::npos) << c.text << " -> " << err;
        EXPECT_FALSE(anyTrace()) << c.text;
        EXPECT_EQ(terrain->getWidth(), 0);
        EXPECT_EQ(terrain->getHeight(), 0);
    }
}

TEST_F(MapReader, ShortOrDamagedFilesKeepTheClearedGridsForWhatTheyLack) {
    // Ends inside the second tile.
    write(3, "32 32  5 1 2 3 4  6 7");
    EXPECT_TRUE(terrain->loadMap(3));
    EXPECT_EQ(terrain->getWidth(), 32);
    EXPECT_EQ(terrain->getTileAt(0, 0), 5);
    EXPECT_EQ(terrain->getWallCell(1, 0), 2);
    EXPECT_EQ(terrain->getWallCell(1, 1), 4);
    EXPECT_EQ(terrain->getTileAt(0, 1), 6);
    EXPECT_EQ(terrain->getWallCell(0, 2), 7);
    EXPECT_EQ(terrain->getWallCell(1, 2), 0);
    EXPECT_EQ(terrain->getTileAt(1, 0), 0);

    // A word in the middle ends the reading there, lists included.
    write(3, "16 32  5 1 1 1 1  6 x 1 1 1  1 0 0 9  0");
    EXPECT_TRUE(terrain->loadMap(3));
    EXPECT_EQ(terrain->getTileAt(0, 0), 5);
    EXPECT_EQ(terrain->getTileAt(0, 1), 6);
    EXPECT_EQ(terrain->getWallCell(0, 2), 0);
    EXPECT_EQ(terrain->getUpperAt(0, 0), 0);

    // A number too large for the reader is no number.
    write(3, "16 16 99999999999 1 1 1 1 0 0");
    EXPECT_TRUE(terrain->loadMap(3));
    EXPECT_EQ(terrain->getTileAt(0, 0), 0);

    // A missing file clears the grids and the size: nothing of the last
    // zone is left to be mistaken for this one.
    EXPECT_FALSE(terrain->loadMap(4));
    EXPECT_EQ(terrain->getWidth(), 0);
    EXPECT_EQ(terrain->getHeight(), 0);
    EXPECT_FALSE(anyTrace());
}

TEST_F(MapReader, PixelLookupsTruncateTowardZeroAndStayInsideTheGrids) {
    terrain->setTileAt(0, 0, 77);
    terrain->setWallCell(0, 0, 3);
    const int zeroTile[][2] = {{-1, 0}, {-15, -15}, {0, -1}, {15, 15}};
    for (const auto& p : zeroTile) EXPECT_EQ(terrain->getTile(p[0], p[1]), 77) << p[0] << "," << p[1];
    EXPECT_EQ(terrain->getWall(-7, -7), 3);
    // Outside the grids everything reads 0 and nothing is written.
    const int outside[][2] = {{-16, 0}, {0, -16}, {5600, 0}, {0, 5600}, {-100000, 100000}};
    for (const auto& p : outside) {
        terrain->setTile(p[0], p[1], 9, 9, 9, 9);
        EXPECT_EQ(terrain->getTile(p[0], p[1]), 0);
        EXPECT_EQ(terrain->getWall(p[0], p[1]), 0);
        EXPECT_EQ(terrain->getUpperTile(p[0], p[1]), 0);
        EXPECT_EQ(terrain->getInfo(p[0], p[1]), 0);
    }
    terrain->setWallCell(700, 0, 5);
    terrain->setInfoAt(350, 0, 5);
    EXPECT_EQ(terrain->getTileAt(0, 0), 77);
}

TEST_F(MapReader, SetTileKeepsTheUpperTileOnMinusOneButAlwaysWritesTheInfo) {
    terrain->setTile(40, 40, 303, 12, 1, 70);
    EXPECT_EQ(terrain->getTile(40, 40), 303);
    EXPECT_EQ(terrain->getUpperTile(40, 40), 12);
    EXPECT_EQ(terrain->getInfo(40, 40), 70);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(terrain->getWallCell(4 + c % 2, 4 + c / 2), 1);
    terrain->setTile(47, 33, 304, -1, 2, 0);
    EXPECT_EQ(terrain->getTile(40, 40), 304);
    EXPECT_EQ(terrain->getUpperTile(40, 40), 12);
    EXPECT_EQ(terrain->getInfo(40, 40), 0);
    EXPECT_EQ(terrain->getWall(40, 40), 2);
}

// A map clears only what maps and writes covered since the last one: nothing
// any writer left anywhere in the grids survives the next map.
TEST_F(MapReader, TheNextMapLeavesNothingOfWhatAnyWriterLeft) {
    // 2 x 1 tiles, every value 7, an upper tile and an info on the far side of the grids.
    write(1, "32 16 7 7 7 7 7 7 7 7 7 7 1 349 349 5 1 348 2 9");
    write(2, "16 16 3 0 0 0 0 0 0");
    struct Writer {
        const char* name;
        void (*touch)(Terrain&);
        int tx, ty;   // a tile it sets
    } writers[] = {
        {"map file", [](Terrain& t) { t.loadMap(1); }, 349, 349},
        {"setTileAt", [](Terrain& t) { t.setTileAt(340, 200, 5); }, 340, 200},
        {"setUpperAt", [](Terrain& t) { t.setUpperAt(10, 345, 5); }, 10, 345},
        {"setInfoAt", [](Terrain& t) { t.setInfoAt(200, 10, 5); }, 200, 10},
        {"setWallCell", [](Terrain& t) { t.setWallCell(699, 699, 5); }, 349, 349},
        {"setTile", [](Terrain& t) { t.setTile(16 * 300, 16 * 301, 5, 6, 1, 7); }, 300, 301},
    };
    for (const Writer& w : writers) {
        w.touch(*terrain);
        const bool set = terrain->getTileAt(w.tx, w.ty) || terrain->getUpperAt(w.tx, w.ty) ||
                         terrain->getInfoAt(w.tx, w.ty) || terrain->getWallCell(2 * w.tx + 1, 2 * w.ty + 1);
        EXPECT_TRUE(set) << w.name;
        ASSERT_TRUE(terrain->loadMap(2)) << w.name;
        EXPECT_EQ(3, terrain->getTileAt(0, 0)) << w.name;
        EXPECT_EQ(0, terrain->getTileAt(w.tx, w.ty)) << w.name;
        EXPECT_EQ(0, terrain->getUpperAt(w.tx, w.ty)) << w.name;
        EXPECT_EQ(0, terrain->getInfoAt(w.tx, w.ty)) << w.name;
        for (int c = 0; c < 4; c++) EXPECT_EQ(0, terrain->getWallCell(2 * w.tx + c % 2, 2 * w.ty + c / 2)) << w.name;
        EXPECT_EQ(0, terrain->getTileAt(1, 0)) << w.name;
    }
    // A missing file clears too.
    terrain->setTileAt(349, 0, 4);
    EXPECT_FALSE(terrain->loadMap(9));
    EXPECT_EQ(0, terrain->getTileAt(349, 0));
}

// The reader takes the file in blocks: numbers and signs that straddle the
// end of a block read whole, whatever the spacing.
TEST_F(MapReader, NumbersAcrossTheReadersBlocksReadWhole) {
    for (int pad = 16370; pad <= 16390; pad += 3) {
        std::string text = "16 16 1234 -5 0 1 2";
        text += std::string(static_cast<size_t>(pad) - text.size(), ' ');
        text += "1 7 8 -12345";
        text += std::string(16384 - 7, '\n') + " 1 3 4 99";
        write(3, text);
        ASSERT_TRUE(terrain->loadMap(3)) << pad;
        EXPECT_EQ(1234, terrain->getTileAt(0, 0)) << pad;
        EXPECT_EQ(-5, terrain->getWallCell(0, 0)) << pad;
        EXPECT_EQ(2, terrain->getWallCell(1, 1)) << pad;
        EXPECT_EQ(-12345, terrain->getUpperAt(7, 8)) << pad;
        EXPECT_EQ(99, terrain->getInfoAt(3, 4)) << pad;
    }
}

// A map clears only what maps and the world's writers covered; the zone
// content writes the grids directly, so it must write inside its map: each
// zone's content, applied whole (its writes, chests and doors as loaded, then
// every door, room event and floor switch opened), leaves nothing outside.
TEST(ZoneContentBounds, EveryZonesContentWritesInsideItsMap) {
    const std::string old = Terrain::getMapDirectory();
    Terrain::setMapDirectory(std::string(QUELVANE_SOURCE_DIR) + "/data/map/");
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    int zones = 0;
    for (int zone = 1; zone <= 44; zone++) {
        if (!Terrain::mapExists(zone) || !t->loadMap(zone)) continue;
        zones++;
        const content::ZoneContent& z = content::ZoneContent::of(zone);
        for (const content::Door& d : z.doors) t->openDoor(zone, d.tx, d.ty, d.kind);
        for (const content::RoomEvent& e : z.roomEvents)
            if (e.templ) t->openDoor(zone, e.tx, e.ty, e.templ);
        for (const content::FloorSwitch& s : z.floorSwitches) t->openDoor(zone, s.tx, s.ty, s.kind);
        const int columns = t->getWidth() / 16, rows = t->getHeight() / 16;
        int outside = 0;
        for (int tx = 0; tx < Terrain::MaxTiles; tx++)
            for (int ty = 0; ty < Terrain::MaxTiles; ty++) {
                if (tx < columns && ty < rows) continue;
                outside += t->getTileAt(tx, ty) != 0 || t->getUpperAt(tx, ty) != 0 || t->getInfoAt(tx, ty) != 0;
                for (int c = 0; c < 4; c++) outside += t->getWallCell(2 * tx + c % 2, 2 * ty + c / 2) != 0;
            }
        EXPECT_EQ(0, outside) << "zone " << zone << " writes outside its " << columns << " x " << rows << " tiles";
    }
    EXPECT_GT(zones, 20) << "no built maps: run sh tools/build-data.sh";
    Terrain::setMapDirectory(old);
}
