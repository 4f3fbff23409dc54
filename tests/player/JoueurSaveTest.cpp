// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: its byte layout, the round trip, the temporary file, and
// damaged files of every sort.
#include "HeroWorld.h"

namespace {

// Saves the hero to slot 1, inspects or alters the bytes on disk, and loads them again through a
// new game. The file is 7072 bytes: little-endian four-byte integers up to offset 1312, then one
// four-byte record per dungeon room. Tests usually call fill() to give the record contents,
// saveNow() to write and fetch the bytes, putAt() and writeFile() to damage them, and reload() to
// see what the game makes of the result. The file on disk is what carries data from one game to
// the next, so the order save, change, reload matters.
int intAt(const std::vector<unsigned char>& b, int offset) {
    return (int)((Uint32)b[offset] | ((Uint32)b[offset + 1] << 8) | ((Uint32)b[offset + 2] << 16) |
                 ((Uint32)b[offset + 3] << 24));
}

// Writes the low byte first, the reverse of intAt(). The cast to unsigned makes negative values
// come out as two's complement: -3 is stored as fd ff ff ff. The vector must already hold offset +
// 3, as nothing here extends it.
void putAt(std::vector<unsigned char>& b, int offset, int v) {
    for (int i = 0; i < 4; i++) b[offset + i] = (unsigned char)(((Uint32)v >> (8 * i)) & 0xff);
}

// A missing file and an empty one both give an empty vector, so callers check the size before
// reading at an offset.
std::vector<unsigned char> readFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    // Must be an int: in a char, the byte 0xff could not be told from EOF.
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
    std::fclose(f);
    return bytes;
}

// Replaces the whole file; an empty vector leaves one of zero length. The function has to return
// void for ASSERT_NE to compile, and a failed assert leaves only this helper, not the test that
// called it.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Offsets of the file.
const int OffZone = 4, OffX = 8, OffY = 12, OffDirection = 16, OffLife = 20, OffLifeMax = 24;
const int OffMagic = 28, OffMagicMax = 32, OffArrows = 36, OffBombs = 40, OffCoins = 44;
// Bytes 64 to 67, between the life and the coins still to add, hold the magic to add; the layout
// test reads them by plain number.
const int OffShield = 48, OffSword = 52, OffDeaths = 56, OffLifeToAdd = 60, OffCoinsToAdd = 68;
// The distance between two offsets gives a table's size in integers: (252 - 76) / 4 = 44 hearts,
// then 7 crystals, 3 pendants and 13 items. Changing one size moves all that follows.
const int OffProgress = 72, OffHearts = 76, OffCrystals = 252, OffPendants = 280, OffItems = 292;
// Likewise 3 bottles, 53 monsters, 9 * 4 = 36 dungeon items and 10 * 15 = 150 world flags. The
// rooms take 9 * 16 * 10 records of four bytes, so the file ends at 1312 + 5760 = 7072.
const int OffBottles = 344, OffMonsters = 356, OffDungeon = 568, OffFlags = 712, OffRooms = 1312;

}  // namespace

class JoueurSave : public HeroWorld {
protected:
    // The dungeons these tests save in need a map, or a loaded game would
    // start at the home.
    void prepareMaps() override {
        HeroWorld::prepareMaps();
        // Zone 14 serves the zone rules, 16 the round trip and 12 the damaged values. A test that
        // loads a game in another dungeon must add its zone here and in removeMaps().
        for (int zone : {12, 14, 16}) {
            FILE* f = std::fopen(Terrain::mapFileName(zone).c_str(), "w");
            ASSERT_NE(f, nullptr);
            // Only the size is written. 5120 by 2400 is 16 by 10 rooms of 320 by 240, the same
            // grid as the table of visited rooms.
            std::fprintf(f, "5120 2400\n");
            std::fclose(f);
        }
    }
    void removeMaps() override {
        for (int zone : {12, 14, 16}) std::remove(Terrain::mapFileName(zone).c_str());
        HeroWorld::removeMaps();
    }
    // A record with something in every part of the file.
    void fill(Joueur* j) {
        // The maximum goes first, since setLife() clamps to it: under the new-game maximum of 6,
        // the 9 would be cut.
        j->setLifeMax(14);
        j->setLife(9);
        // Same order for magic, and for a second reason: raising the maximum refills magic to 64,
        // which would overwrite the 50.
        j->setMagicMax(64);
        j->setMagic(50);
        j->setArrows(17);
        j->setBombs(4);
        j->setCoins(321);
        j->setShield(1);
        j->setSword(3);
        j->setDeaths(7);
        j->setLifeToAdd(2);
        j->setMagicToAdd(5);
        // Coins to add may be negative, as a debt being paid; this checks that the sign survives
        // the file.
        j->setCoinsToAdd(-12);
        j->setProgress(3);
        j->setHeart(0, 1);
        j->setHeart(43, 1);
        j->setCrystal(6, 1);
        j->addPendant(1);
        j->setItem(0, 5);
        j->setItem(8, 2);
        j->setItem(12, 1);
        j->setBottle(2, 4);
        j->markMonster(52);
        // Corner cells such as the last dungeon and kind, the last flag and the last room would
        // land elsewhere if rows and columns were swapped.
        j->setDungeonItem(8, 3, 6);
        j->setDungeonItem(2, 0, 1);
        j->setWorldFlag(9, 14);
        j->setWorldFlag(3, 2);
        // Two rooms of one column with a gap between them, so the layout test can see how records
        // repeat the rooms that follow.
        j->markRoomVisited(0, 0, 0);
        j->markRoomVisited(0, 0, 2);
        j->markRoomVisited(8, 15, 9);
        j->markRoomVisited(4, 7, 3);
    }
    // Uses the hero of the moment, so it also works after reload(). The bytes come from the disk
    // and show what was really written.
    std::vector<unsigned char> saveNow() {
        hero()->save();
        return readFile(Joueur::savePath(1));
    }
    // A fresh game reading slot 1.
    Joueur* reload() {
        // Tests go on with the hero returned here rather than with a pointer taken before the new
        // game.
        partie->startGame(1);
        return hero();
    }
};

TEST_F(JoueurSave, LayoutOfTheFile) {
    Joueur* j = hero();
    fill(j);
    Plateforme::advanceClock(61000);
    std::vector<unsigned char> b = saveNow();
    // Has to stop the test: intAt() indexes the vector without checking its bounds.
    ASSERT_EQ(b.size(), 7072u);
    // Item 2 is in the list although fill() never sets it, because a new game already owns it.
    struct Field {
        int offset, value;
    } fields[] = {
        {0, 61},           {OffZone, 21},       {OffX, 86},          {OffY, 24},        {OffDirection, 1},
        {OffLife, 9},      {OffLifeMax, 14},    {OffMagic, 50},      {OffMagicMax, 64}, {OffArrows, 17},
        {OffBombs, 4},     {OffCoins, 321},     {OffShield, 1},      {OffSword, 3},     {OffDeaths, 7},
        {OffLifeToAdd, 2}, {64, 5},             {OffCoinsToAdd, -12}, {OffProgress, 3}, {OffHearts, 1},
        {OffHearts + 43 * 4, 1}, {OffCrystals + 6 * 4, 1}, {OffPendants + 4, 1}, {OffItems, 5},
        {OffItems + 8 * 4, 2}, {OffItems + 12 * 4, 1}, {OffItems + 2 * 4, 1}, {OffBottles + 8, 4},
        {OffMonsters + 52 * 4, 1},
        // Dungeon items column by column: k * 9 + d.
        {OffDungeon + (3 * 9 + 8) * 4, 6}, {OffDungeon + (0 * 9 + 2) * 4, 1},
        // World flags column by column: i * 10 + g.
        {OffFlags + (14 * 10 + 9) * 4, 1}, {OffFlags + (2 * 10 + 3) * 4, 1},
    };
    for (const Field& f : fields) EXPECT_EQ(intAt(b, f.offset), f.value) << "offset " << f.offset;
    // The sixteen are 2 hearts, 1 crystal, 1 pendant, 6 items (three from fill(), three always
    // owned), 1 bottle, 1 monster, 2 dungeon items and 2 flags. An entry added to fill() in these
    // tables changes the count. The visited rooms lie past the range and have their own test.
    int nonZero = 0;
    for (int off = OffHearts; off < OffRooms; off += 4) nonZero += intAt(b, off) != 0;
    EXPECT_EQ(nonZero, 16);  // nothing else was written into the tables
}

TEST_F(JoueurSave, VisitedRoomsAreFourByteRecords) {
    Joueur* j = hero();
    fill(j);
    std::vector<unsigned char> b = saveNow();
    // Record order: row, then column, then dungeon fastest.
    auto record = [&](int d, int column, int row) { return OffRooms + 4 * ((row * 16 + column) * 9 + d); };
    EXPECT_EQ(b[record(0, 0, 0)], 1);
    // The next three bytes repeat the rooms that follow in the table (row fastest):
    // (0, 0, 1), (0, 0, 2), (0, 0, 3).
    EXPECT_EQ(b[record(0, 0, 0) + 1], 0);
    // Set because fill() visited room (0, 0, 2), two places further in the table.
    EXPECT_EQ(b[record(0, 0, 0) + 2], 1);
    EXPECT_EQ(b[record(0, 0, 0) + 3], 0);
    // Room (0, 0, 1) is not visited; its record still shows (0, 0, 2) in its second byte.
    EXPECT_EQ(b[record(0, 0, 1)], 0);
    EXPECT_EQ(b[record(0, 0, 1) + 1], 1);
    // A cell away from the edges proves the order: ((3 * 16 + 7) * 9 + 4) * 4 = 1996, so its
    // record starts at 3308.
    EXPECT_EQ(b[record(4, 7, 3)], 1);
    // The last room of the table: the bytes past its end are zero.
    EXPECT_EQ(intAt(b, record(8, 15, 9)), 1);
    // The last record is number 1439 and starts at 1312 + 5756 = 7068, so it closes the file with
    // no bytes after it.
    EXPECT_EQ(b.size(), (size_t)(record(8, 15, 9) + 4));
}

TEST_F(JoueurSave, ZoneRulesInAndOutsideDungeons) {
    Joueur* j = hero();
    // Away from the entry point on purpose: outside a dungeon the save must hold the home and its
    // start, not where the hero stands.
    place(200, 180, 3);
    partie->setZone(5);
    std::vector<unsigned char> b = saveNow();
    EXPECT_EQ(intAt(b, OffZone), 21);
    EXPECT_EQ(intAt(b, OffX), 86);
    EXPECT_EQ(intAt(b, OffY), 24);
    EXPECT_EQ(intAt(b, OffDirection), 1);

    // In a dungeon the zone is kept and the position is that of the entry. The hero still stands
    // where place() put him, and the file must show (664, 1400).
    partie->setZone(14);
    j->setEntryX(664);
    j->setEntryY(1400);
    j->setEntryDirection(0);
    b = saveNow();
    EXPECT_EQ(intAt(b, OffZone), 14);
    EXPECT_EQ(intAt(b, OffX), 664);
    EXPECT_EQ(intAt(b, OffY), 1400);
    EXPECT_EQ(intAt(b, OffDirection), 0);
}

TEST_F(JoueurSave, PlayTimeIsCappedInTheFile) {
    // Six seconds over the cap of 359999.
    Plateforme::advanceClock(360005u * 1000u);
    std::vector<unsigned char> b = saveNow();
    EXPECT_EQ(intAt(b, 0), 359999);
}

TEST_F(JoueurSave, RoundTripIsByteExact) {
    fill(hero());
    partie->setZone(16);
    hero()->setEntryX(400);
    hero()->setEntryY(500);
    hero()->setEntryDirection(2);
    // Zone 16 is dungeon 4, and (400, 500) lies in column 400 / 320 = 1, row 500 / 240 = 2.
    // Loading visits that room, so without this mark the second file would hold one room more than
    // the first.
    hero()->markRoomVisited(4, 1, 2);  // the room the loaded game starts in
    std::vector<unsigned char> first = saveNow();
    Joueur* j = reload();
    EXPECT_TRUE(j->isLoaded());
    EXPECT_EQ(partie->getZone(), 16);
    EXPECT_EQ(j->getX(), 400);
    EXPECT_EQ(j->getY(), 500);
    EXPECT_EQ(j->getDirection(), 2);
    EXPECT_EQ(j->getRespawnX(), 400);
    EXPECT_EQ(j->getShieldLevel(), 1);
    EXPECT_NE(j->getShield(), nullptr);
    // One point from the shield and one from pendant 1, so both came through the file.
    EXPECT_EQ(j->getDefense(), 2);
    EXPECT_EQ(j->getSwordLevel(), 3);
    EXPECT_TRUE(j->isRoomVisited(4, 7, 3));
    // Its record has a 1 in the second byte, repeated from room (0, 0, 2). Loading must go by the
    // first byte alone.
    EXPECT_FALSE(j->isRoomVisited(0, 0, 1));
    partie->setZone(16);
    std::vector<unsigned char> second = saveNow();
    ASSERT_EQ(first.size(), second.size());
    // Compares integer by integer so that a failure names the offset of the field; the size is a
    // multiple of four.
    for (size_t i = 0; i < first.size(); i += 4)
        EXPECT_EQ(intAt(first, (int)i), intAt(second, (int)i)) << "offset " << i;
}

TEST_F(JoueurSave, WritesThroughATemporaryFile) {
    hero()->setCoins(5);
    saveNow();
    std::vector<unsigned char> old = readFile(Joueur::savePath(1));
    // A save that cannot be written leaves the old file whole: make the
    // temporary name a directory so it cannot be opened.
    const std::string temporary = Joueur::savePath(1) + ".tmp";
    // Opening a directory for writing fails, so this save cannot even begin its temporary file.
    ASSERT_EQ(mkdir(temporary.c_str(), 0755), 0);
    hero()->setCoins(9);
    hero()->save();
    // Has to go before the next save, which needs the name for a real file.
    rmdir(temporary.c_str());
    EXPECT_EQ(readFile(Joueur::savePath(1)), old);
    hero()->save();
    EXPECT_EQ(intAt(readFile(Joueur::savePath(1)), OffCoins), 9);
    FILE* f = std::fopen(temporary.c_str(), "rb");
    EXPECT_EQ(f, nullptr);  // no temporary file left behind
    if (f) std::fclose(f);
}

TEST_F(JoueurSave, ItemsTheGameAlwaysGivesSurviveAFileWithout) {
    std::vector<unsigned char> b = saveNow();
    // Clears what every game owns, items 2, 10 and 11, to see the load give them back. The shield
    // and sword levels set to 0 below are a valid state and must stay 0, leaving no shield and no
    // sword image.
    putAt(b, OffItems + 2 * 4, 0);
    putAt(b, OffItems + 10 * 4, 0);
    putAt(b, OffItems + 11 * 4, 0);
    putAt(b, OffShield, 0);
    putAt(b, OffSword, 0);
    writeFile(Joueur::savePath(1), b);
    Joueur* j = reload();
    EXPECT_EQ(j->item(2), 1);
    EXPECT_EQ(j->item(10), 1);
    EXPECT_EQ(j->item(11), 1);
    EXPECT_EQ(j->getShield(), nullptr);
    EXPECT_EQ(j->getSwordImage(), nullptr);
}

TEST_F(JoueurSave, ShortFilesKeepNewGameValuesForWhatTheyLack) {
    fill(hero());
    std::vector<unsigned char> full = saveNow();
    // A field counts only when all four of its bytes are there. Coins lie at 44 to 47, so 48 bytes
    // give 321 and 28 bytes leave the new-game 0; 26 bytes cut lifeMax, at 24 to 27, in half, so
    // it stays 6.
    struct Case {
        size_t size;
        int coins, lifeMax;
        bool lastRoom;
    } cases[] = {
        {0, 0, 6, false},         // zero length: a new game, but loaded
        {26, 0, 6, false},        // stops inside lifeMax
        {28, 0, 14, false},       // lifeMax whole, coins missing
        {48, 321, 14, false},
        {7071, 321, 14, false},   // the last record is one byte short
        {7072, 321, 14, true},
    };
    for (const Case& c : cases) {
        // Each case is cut from the full file, not from the one before.
        writeFile(Joueur::savePath(1), std::vector<unsigned char>(full.begin(), full.begin() + c.size));
        Joueur* j = reload();
        EXPECT_TRUE(j->isLoaded()) << c.size;
        EXPECT_EQ(j->getCoins(), c.coins) << c.size;
        EXPECT_EQ(j->getLifeMax(), c.lifeMax) << c.size;
        EXPECT_EQ(j->isRoomVisited(8, 15, 9), c.lastRoom) << c.size;
        // 21 in each case: the short files fall back to the home, and the longer ones were saved
        // there.
        EXPECT_EQ(partie->getZone(), 21) << c.size;
    }
}

TEST_F(JoueurSave, DamagedValuesAreBroughtBack) {
    std::vector<unsigned char> clean = saveNow();
    // Each row damages one integer of an otherwise good save. Most values are clamped, but not
    // all: life -4 becomes 6, since 0 would load a dead hero, and sword levels drop to the nearest
    // that exists among 0, 1, 3 and 5, so 2 gives 1, 4 gives 3 and 80 gives 5. A bow of 3 becomes
    // 2, yet the 5 from fill() survives the round trip, so that rule is no plain maximum either.
    struct Case {
        const char* name;
        int offset, value;
        // A plain function pointer is enough because the lambdas capture nothing. Both objects are
        // passed since the zone belongs to the Partie and the rest to the hero.
        int (*check)(Joueur*, Partie*);
        int expected;
    } cases[] = {
        {"zone 0", OffZone, 0, [](Joueur*, Partie* p) { return p->getZone(); }, 21},
        {"zone 45", OffZone, 45, [](Joueur*, Partie* p) { return p->getZone(); }, 21},
        {"zone 12 kept", OffZone, 12, [](Joueur*, Partie* p) { return p->getZone(); }, 12},
        {"negative x", OffX, -500, [](Joueur* j, Partie*) { return j->getX(); }, 86},
        {"huge y", OffY, 1 << 30, [](Joueur* j, Partie*) { return j->getY(); }, 24},
        {"huge y resets the zone", OffY, 1 << 30, [](Joueur*, Partie* p) { return p->getZone(); }, 21},
        {"direction 7", OffDirection, 7, [](Joueur* j, Partie*) { return j->getDirection(); }, 1},
        {"lifeMax 0", OffLifeMax, 0, [](Joueur* j, Partie*) { return j->getLifeMax(); }, 6},
        {"lifeMax huge", OffLifeMax, 9999, [](Joueur* j, Partie*) { return j->getLifeMax(); }, 40},
        {"life over max", OffLife, 500, [](Joueur* j, Partie*) { return j->getLife(); }, 6},
        {"life negative", OffLife, -4, [](Joueur* j, Partie*) { return j->getLife(); }, 6},
        {"magicMax 1000", OffMagicMax, 1000, [](Joueur* j, Partie*) { return j->getMagicMax(); }, 64},
        {"magic negative", OffMagic, -1, [](Joueur* j, Partie*) { return j->getMagic(); }, 0},
        {"arrows", OffArrows, 99, [](Joueur* j, Partie*) { return j->getArrows(); }, 30},
        {"bombs", OffBombs, -3, [](Joueur* j, Partie*) { return j->getBombs(); }, 0},
        {"coins", OffCoins, 100000, [](Joueur* j, Partie*) { return j->getCoins(); }, 999},
        {"shield 7", OffShield, 7, [](Joueur* j, Partie*) { return j->getShieldLevel(); }, 1},
        {"shield -2", OffShield, -2, [](Joueur* j, Partie*) { return j->getShieldLevel(); }, 0},
        {"sword 4", OffSword, 4, [](Joueur* j, Partie*) { return j->getSwordLevel(); }, 3},
        {"sword 2", OffSword, 2, [](Joueur* j, Partie*) { return j->getSwordLevel(); }, 1},
        {"sword 80", OffSword, 80, [](Joueur* j, Partie*) { return j->getSwordLevel(); }, 5},
        {"sword -1", OffSword, -1, [](Joueur* j, Partie*) { return j->getSwordLevel(); }, 0},
        {"deaths", OffDeaths, -9, [](Joueur* j, Partie*) { return j->getDeaths(); }, 0},
        {"lifeToAdd", OffLifeToAdd, -50, [](Joueur* j, Partie*) { return j->getLifeToAdd(); }, 0},
        {"coinsToAdd", OffCoinsToAdd, -(1 << 30), [](Joueur* j, Partie*) { return j->getCoinsToAdd(); }, -999},
        {"progress", OffProgress, -2, [](Joueur* j, Partie*) { return j->getProgress(); }, 0},
        {"heart 9", OffHearts + 8 * 4, 9, [](Joueur* j, Partie*) { return j->heartPiecesShown(); }, 1},
        {"bow 3", OffItems, 3, [](Joueur* j, Partie*) { return j->item(0); }, 2},
        {"gloves 9", OffItems + 8 * 4, 9, [](Joueur* j, Partie*) { return j->item(8); }, 2},
        {"lantern 4", OffItems + 5 * 4, 4, [](Joueur* j, Partie*) { return j->item(5); }, 1},
        {"bottle 5", OffBottles, 5, [](Joueur* j, Partie*) { return j->bottle(0); }, 1},
        {"bottle -1", OffBottles + 4, -1, [](Joueur* j, Partie*) { return j->bottle(1); }, 0},
        {"keys -3", OffDungeon + (3 * 9 + 0) * 4, -3, [](Joueur* j, Partie*) { return j->dungeonItem(0, 3); }, 0},
        {"keys 500", OffDungeon + (3 * 9 + 1) * 4, 500, [](Joueur* j, Partie*) { return j->dungeonItem(1, 3); }, 99},
        {"play time", 0, -7, [](Joueur* j, Partie*) { return j->getPlaySeconds(); }, 0},
    };
    for (const Case& c : cases) {
        // A new copy for each row, so that damage does not add up.
        std::vector<unsigned char> b = clean;
        putAt(b, c.offset, c.value);
        writeFile(Joueur::savePath(1), b);
        Joueur* j = reload();
        EXPECT_EQ(c.check(j, partie), c.expected) << c.name;
    }
}

TEST_F(JoueurSave, RandomFilesAlwaysGiveAPlayableHero) {
    // A fixed seed gives the same forty files on each run, so a failure can be repeated.
    Plateforme::seedRandom(12345);
    for (int round = 0; round < 40; round++) {
        // Sizes stay below 7200, so a file may be empty, cut anywhere, or somewhat longer than the
        // 7072 bytes of a real save.
        const size_t size = (size_t)(Plateforme::random() % 7200);
        std::vector<unsigned char> b(size);
        for (unsigned char& c : b) c = (unsigned char)(Plateforme::random() >> 7);
        writeFile(Joueur::savePath(1), b);
        Joueur* j = reload();
        const int zone = partie->getZone();
        EXPECT_GE(zone, 1);
        EXPECT_LE(zone, 44);
        EXPECT_GE(j->getX(), 0);
        EXPECT_GE(j->getY(), 0);
        EXPECT_LT(j->getX(), 5600);
        EXPECT_LT(j->getY(), 5600);
        EXPECT_GE(j->getDirection(), 0);
        EXPECT_LE(j->getDirection(), 3);
        EXPECT_GE(j->getLifeMax(), 6);
        EXPECT_LE(j->getLifeMax(), 40);
        // At least 1, as a loaded hero must be alive.
        EXPECT_GE(j->getLife(), 1);
        EXPECT_LE(j->getLife(), j->getLifeMax());
        EXPECT_LE(j->getMagic(), j->getMagicMax());
        EXPECT_GE(j->getCoins(), 0);
        EXPECT_LE(j->getCoins(), 999);
        for (int i = 0; i < 3; i++) {
            EXPECT_GE(j->bottle(i), 0);
            EXPECT_LE(j->bottle(i), 4);
        }
        const int sword = j->getSwordLevel();
        EXPECT_TRUE(sword == 0 || sword == 1 || sword == 3 || sword == 5) << sword;
        EXPECT_GE(j->heartPieceCount(), 0);
        // The first eight hearts are containers, which leaves 44 - 8 = 36 pieces at most, even
        // when random bytes fill the whole table.
        EXPECT_LE(j->heartPieceCount(), static_cast<int>(Joueur::HeartCount) - 8);
        EXPECT_LE(j->crystalCount(), static_cast<int>(Joueur::CrystalCount));
        for (int d = 0; d < Joueur::DungeonCount; d++) {
            EXPECT_GE(j->dungeonItem(d, 3), 0);
            EXPECT_LE(j->dungeonItem(d, 3), 99);
        }
        EXPECT_GE(j->getDeaths(), 0);
        // The hero can be drawn and stepped there.
        SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
        // Plays a real frame, so the loaded values are put to use and not just compared with their
        // ranges.
        partie->playFrame(screen);
        SDL_FreeSurface(screen);
    }
}
