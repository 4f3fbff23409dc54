// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/Partie.h"
#include "player/Joueur.h"
#include "screens/Ecrans.h"
#include "shell/Jeu.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"

namespace {

// Each marker colour differs from the others and from the black of a fresh surface, so one pixel
// read back tells which cell of a source picture was copied there, or that none was.
const Uint32 FullHeart = 0xff0000, HalfHeart = 0x00ff00, EmptyHeart = 0xffff00;
const Uint32 CrystalTaken = 0xff00ff, CrystalMissing = 0x00ffff, Mark = 0x804020, NoMark = 0x204080;

// Assumes 32-bit pixels and a point inside the surface. The pitch counts bytes, so the row is
// reached through a byte pointer before the cast to 32-bit pixels. The mask drops the top byte,
// which holds no colour, so that the result compares directly with the constants above.
Uint32 pixel(SDL_Surface* s, int x, int y) {
    return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] & 0xffffff;
}

// The masks put red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, with no alpha, so a
// 0xRRGGBB constant is already the pixel value and needs no SDL_MapRGB. The caller frees the
// surface.
SDL_Surface* picture(int w, int h) { return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0); }

// The colour is written as a raw pixel value, so the surface must have the layout that picture()
// gives.
void fill(SDL_Surface* s, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r = {(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    SDL_FillRect(s, &r, colour);
}

// A save file of 7072 bytes with a few values set (offset in bytes -> value).
void writeSave(const std::string& path, const std::vector<std::pair<int, int>>& values) {
    // The 7072 bytes are 1768 words, zero unless set. The defaults are a life maximum of 6 (byte
    // 24) and a magic maximum of 32 (byte 32). The caller's values are stored after them and so
    // win; an offset must be a multiple of 4 below 7072.
    std::vector<Sint32> words(7072 / 4, 0);
    words[24 / 4] = 6;
    words[32 / 4] = 32;
    for (auto& v : values) words[v.first / 4] = v.second;
    FILE* f = std::fopen(path.c_str(), "wb");
    // A fatal assertion leaves only this helper; the test that called it runs on with the failure
    // recorded.
    ASSERT_TRUE(f);
    std::fwrite(words.data(), 4, words.size(), f);
    std::fclose(f);
}

// Every screen test runs in a folder of its own, with pictures whose cells
// are flat colours, so that what was drawn where can be read back.
class EcransTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/quelvane-ecrans-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        // Must be read before the chdir below: TearDown needs it to find the way back.
        ASSERT_TRUE(getcwd(oldDir, sizeof oldDir));
        ASSERT_EQ(0, chdir(dir.c_str()));
        // Parents come before their children, since mkdir makes one level at a time.
        for (const char* d : {"data", "data/images", "data/images/statut", "data/images/logos", "data/save"})
            mkdir(d, 0755);
        // Pictures are written as bitmaps: the image loader reads them by their content.
        SDL_Surface* statut = picture(176, 32);
        // The three heart cells are 7 x 7 and stand 8 pixels apart. The black left around them
        // makes a copy taken from a shifted place show up.
        fill(statut, 141, 9, 7, 7, FullHeart);
        fill(statut, 149, 9, 7, 7, HalfHeart);
        fill(statut, 157, 9, 7, 7, EmptyHeart);
        SDL_SaveBMP(statut, "data/images/statut/statut.png");
        SDL_FreeSurface(statut);
        SDL_Surface* inventory = picture(64, 96);
        fill(inventory, 16, 68, 16, 17, CrystalTaken);
        fill(inventory, 32, 68, 16, 17, CrystalMissing);
        SDL_SaveBMP(inventory, "data/images/statut/inventaire.png");
        SDL_FreeSurface(inventory);
        SDL_Surface* objects = picture(176, 32);
        fill(objects, 128, 0, 17, 16, Mark);
        fill(objects, 145, 0, 17, 16, NoMark);
        SDL_SaveBMP(objects, "data/images/statut/objets.png");
        SDL_FreeSurface(objects);
        // The path is relative, so it leads into the temporary folder only because of the chdir
        // above.
        Joueur::setSaveDirectory("data/save/");
        Plateforme::setHeadless(true);
    }
    void TearDown() override {
        Plateforme::setHeadless(false);
        // Leave the folder before removing it; otherwise the process would stand in a deleted
        // directory and the getcwd of the next SetUp would fail.
        ASSERT_EQ(0, chdir(oldDir));
        std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(0, std::system(command.c_str()));
    }
    std::string dir;
    char oldDir[4096];
};

}  // namespace

// Two life points make one heart: 7 of 12 gives three full, one half and two empty hearts. Life
// above the maximum is cut to it, so 25 of 20 shows ten full hearts and no eleventh.
TEST_F(EcransTest, SlotSummaryShowsHeartsCrystalsAndTheCompletionMark) {
    // Slot 1: life 7 of 12 and two crystals; slot 2: life 25 of 20 and the
    // completion mark; slot 3: life 40 of 40, two rows of hearts.
    writeSave("data/save/kesh1.dat", {{20, 7}, {24, 12}, {252, 1}, {252 + 4 * 3, 1}});
    // Byte 556, the word with index 50 counted from byte 356, is what makes the completion mark
    // appear.
    writeSave("data/save/kesh2.dat", {{20, 25}, {24, 20}, {356 + 4 * 50, 1}});
    writeSave("data/save/kesh3.dat", {{20, 40}, {24, 40}});
    Ecrans ecrans(nullptr);
    ecrans.prepareFileSelect();
    SDL_Surface* p = ecrans.getPrepared();
    // Hearts stand 8 pixels apart, ten to a row, and slots 48 apart; the +3 hits the middle of a 7
    // x 7 heart. Heart 13 of the third slot is read at x 72 + 24 + 3 = 99, y 57 + 96 + 8 + 3 =
    // 164.
    auto heart = [&](int slot, int i) { return pixel(p, 72 + 8 * (i % 10) + 3, 57 + 48 * slot + 8 * (i / 10) + 3); };
    const Uint32 slot1[] = {FullHeart, FullHeart, FullHeart, HalfHeart, EmptyHeart, EmptyHeart};
    for (int i = 0; i < 6; i++) EXPECT_EQ(slot1[i], heart(0, i)) << "heart " << i;
    for (int i = 6; i < 10; i++) EXPECT_NE(EmptyHeart, heart(0, i)) << "no heart " << i;
    for (int i = 0; i < 10; i++) EXPECT_EQ(FullHeart, heart(1, i)) << "heart " << i;
    // Heart 10 would open a second row, at (75, 116).
    EXPECT_NE(FullHeart, heart(1, 10));
    for (int i = 0; i < 20; i++) EXPECT_EQ(FullHeart, heart(2, i)) << "heart " << i;
    // Only crystals 0 and 3 were set in the save of slot 1. They stand 13 pixels apart, so crystal
    // 3 is read at x 168 + 39 + 1 = 208.
    for (int k = 0; k < 7; k++)
        EXPECT_EQ(k == 0 || k == 3 ? CrystalTaken : CrystalMissing, pixel(p, 168 + 13 * k + 1, 56 + 8)) << k;
    EXPECT_EQ(Mark, pixel(p, 272 + 8, 56 + 48 + 8));
    EXPECT_NE(Mark, pixel(p, 272 + 8, 56 + 8));
}

// The fixture's folder is new, so no save file exists. The points read are those of the first
// heart and first crystal of each slot. A missing crystal has a picture of its own, so its absence
// tells an empty slot from a saved game without crystals.
TEST_F(EcransTest, EmptySlotShowsNothing) {
    Ecrans ecrans(nullptr);
    ecrans.prepareFileSelect();
    for (int s = 0; s < 3; s++) {
        EXPECT_NE(FullHeart, pixel(ecrans.getPrepared(), 75, 60 + 48 * s));
        EXPECT_NE(CrystalMissing, pixel(ecrans.getPrepared(), 169, 64 + 48 * s));
    }
}

// 7265 seconds are 2 hours, 1 minute and 5 seconds. 359999 is the last value that fits two digits
// of hours; from 360000 on the display stays at 99:59:59.
TEST(EcransTime, BestTimeIsShownAsHoursMinutesSeconds) {
    struct { int seconds; const char* shown; } cases[] = {
        {0, "00:00:00"}, {7265, "02:01:05"}, {5400, "01:30:00"}, {359999, "99:59:59"},
        {360000, "99:59:59"}, {999999999, "99:59:59"},
    };
    for (auto& c : cases) EXPECT_EQ(c.shown, Ecrans::formatTime(c.seconds)) << c.seconds;
}

namespace {

// A finished game worth `pieces` pieces of heart, `objects` objects and
// `monsters` kinds (objects counted the way the results count them).
Ecrans::Bilan finishedGame(int pieces, int objects, int monsters) {
    // Three hours and three deaths keep the speed and death ranks out of the results, and a life
    // maximum of 40 keeps the ultimate rank out, unless a test changes them.
    Ecrans::Bilan b;
    b.pieces = pieces;
    b.monsterKinds = monsters;
    b.hours = 3;
    b.deaths = 3;
    b.lifeMax = 40;
    int left = objects;
    // Spends one object of the budget on a field and does nothing once the budget is gone. The
    // order of the calls below thus decides which objects a given number stands for.
    auto take = [&left](int& field, int value) {
        if (left > 0) {
            field = value;
            left--;
        }
    };
    // The running total is 27 dungeon items, 34 with the crystals, 41 with the single items, 44
    // with the pendants, 47 with the bottles, then shield, magic and first sword for 50.
    for (int d = 0; d < 9; d++)
        for (int k = 0; k < 3; k++) take(b.dungeonItems[d][k], 1);
    for (int i = 0; i < 7; i++) take(b.crystals[i], 1);
    for (int i : {1, 3, 4, 5, 6, 7, 9}) take(b.items[i], 1);
    for (int i = 0; i < 3; i++) take(b.pendants[i], 1);
    for (int i = 0; i < 3; i++) take(b.bottles[i], 2);
    take(b.shieldLevel, 1);
    take(b.magicMax, 64);
    take(b.swordLevel, 1);
    // From here each call raises a field by a step that counts as one more object, up to 56. The
    // smaller value has to come first, or a later call would lower the field again.
    take(b.items[0], 2);
    take(b.items[8], 1);
    take(b.items[0], 5);
    take(b.items[8], 2);
    take(b.swordLevel, 3);
    take(b.swordLevel, 5);
    return b;
}

// The position must match exactly. An empty result means no line stands there, which is how the
// tests check that a rank is absent.
std::string lineAt(const Ecrans::Resultats& r, int x, int y) {
    for (int i = 0; i < r.lineCount; i++)
        if (r.lines[i].x == x && r.lines[i].y == y) return r.lines[i].text;
    return "";
}

}  // namespace

TEST(EcransResults, ObjectCount) {
    Ecrans::Bilan none;
    EXPECT_EQ(0, Ecrans::countObjects(none));
    Ecrans::Bilan all = finishedGame(36, 50, 46);
    ASSERT_EQ(50, Ecrans::countObjects(all));
    // 50 objects already include the first sword step. The bow adds two, the gloves two and the
    // sword its two further steps: 56.
    all.items[0] = 5;    // bow and silver arrows: two
    all.items[8] = 2;    // gloves upgraded: two
    all.swordLevel = 5;  // three sword steps
    EXPECT_EQ(56, Ecrans::countObjects(all));
    all.swordLevel = 3;  // the tempered sword is the second step only
    EXPECT_EQ(55, Ecrans::countObjects(all));
    all.swordLevel = 5;
    all.items[2] = 1;    // bombs do not count
    all.items[10] = all.items[11] = all.items[12] = 1;
    EXPECT_EQ(56, Ecrans::countObjects(all));
}

TEST(EcransResults, LinesAndRanks) {
    // 30 + 50 + 40 is 120 out of 36 + 56 + 46 = 138, or 86.96 percent, and the result shows 86:
    // the fraction is dropped, not rounded.
    Ecrans::Resultats r = Ecrans::computeResults(finishedGame(30, 50, 40));
    EXPECT_EQ(50, r.objects);
    EXPECT_EQ(86, r.percent);
    EXPECT_EQ("RESULTS:", lineAt(r, 136, 10));
    EXPECT_EQ("Game time: 03:00:00", lineAt(r, 10, 30));
    EXPECT_EQ("Dead 3 times", lineAt(r, 10, 50));
    EXPECT_EQ("Pieces of heart: 30 / 36", lineAt(r, 10, 70));
    EXPECT_EQ("Objects: 50 / 56", lineAt(r, 10, 90));
    EXPECT_EQ("Defeated all kinds of enemies: 40 / 46", lineAt(r, 10, 110));
    EXPECT_EQ("You completed the game with 86%, congratulations!", lineAt(r, 10, 130));
    EXPECT_EQ("RANK: ", lineAt(r, 10, 170));
    EXPECT_EQ(" - Keyboard professional", lineAt(r, 52, 170));
    // With three deaths and three hours no second rank is earned, so the row below the first stays
    // empty.
    EXPECT_EQ("", lineAt(r, 52, 190));
    EXPECT_FALSE(r.complete || r.ultimate || r.speed);

    // The cases come to 100, 95, 91, 80 and 0 percent, one for each of the other completion ranks.
    struct { int pieces, objects, monsters; const char* rank; } byPercent[] = {
        {36, 56, 46, " - Hero of Vastra"}, {36, 56, 40, " - Perfectionist"}, {30, 56, 40, " - Imara Fan"},
        {30, 50, 31, " - Experienced"}, {0, 0, 0, " - Novice"},
    };
    for (auto& c : byPercent)
        EXPECT_EQ(c.rank, lineAt(Ecrans::computeResults(finishedGame(c.pieces, c.objects, c.monsters)), 52, 170));
    EXPECT_TRUE(Ecrans::computeResults(finishedGame(36, 56, 46)).complete);
}

TEST(EcransResults, DeathsAndSpeed) {
    // Ranks fill the rows at y 190 and 210 without a gap: the speed rank takes the second row
    // unless a death rank holds it. The cases sit on the limits: 20 deaths earn a rank and 19 do
    // not, 7200 seconds are fast and 7201 are not. Only one death is written in the singular.
    struct { int deaths, seconds; const char* second, * third; const char* dead; } cases[] = {
        {20, 7200, " - Kamikaze", " - Vastra Marathon Runner", "Dead 20 times"},
        {19, 7200, " - Vastra Marathon Runner", "", "Dead 19 times"},
        {50, 7201, " - Living dead", "", "Dead 50 times"},
        {1, 7201, "", "", "Dead 1 time"},
        {0, 60, " - Vastra Marathon Runner", "", "Dead 0 times"},
    };
    for (auto& c : cases) {
        Ecrans::Bilan b = finishedGame(10, 10, 10);
        b.deaths = c.deaths;
        // The total is split the way the results hold it: 7201 seconds become 2 hours, 0 minutes
        // and 1 second.
        b.hours = c.seconds / 3600;
        b.minutes = c.seconds % 3600 / 60;
        b.seconds = c.seconds % 60;
        Ecrans::Resultats r = Ecrans::computeResults(b);
        EXPECT_EQ(c.second, lineAt(r, 52, 190)) << c.deaths << " " << c.seconds;
        EXPECT_EQ(c.third, lineAt(r, 52, 210)) << c.deaths << " " << c.seconds;
        EXPECT_EQ(c.dead, lineAt(r, 10, 50));
        EXPECT_EQ(c.seconds <= 7200, r.speed);
    }
}

// Starts from a full game and takes away the bottles, pendants, shield and larger magic meter,
// then lowers the life maximum. The count falls to 48 of 56, so this rank cannot hang on full
// completion.
TEST(EcransResults, UltimateRankReplacesTheCompletionRank) {
    Ecrans::Bilan b = finishedGame(36, 56, 46);
    b.deaths = 0;
    b.bottles[0] = b.bottles[1] = b.bottles[2] = 0;
    b.pendants[0] = b.pendants[1] = b.pendants[2] = 0;
    b.lifeMax = 20;
    b.magicMax = 32;
    b.shieldLevel = 0;
    b.items[0] = 5;
    b.items[8] = 2;
    b.swordLevel = 5;
    b.monsterKinds = 46;
    Ecrans::Resultats r = Ecrans::computeResults(b);
    EXPECT_TRUE(r.ultimate);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(" - Swanky", lineAt(r, 52, 170));
    // The first row alone would not show whether the completion rank had been added further down,
    // so every line is searched.
    for (int i = 0; i < r.lineCount; i++) EXPECT_EQ(std::string::npos, r.lines[i].text.find("Hero of Vastra"));
    // One condition missed and the completion rank is back.
    b.shieldLevel = 1;
    EXPECT_FALSE(Ecrans::computeResults(b).ultimate);
}

TEST(EcransHelp, LinesFollowWhatThePlayerOwns) {
    // The handheld's lines, and the keyboard's, which name the keys instead.
    struct { int page, sword, gloves, book; int count; const char* handheld; const char* keyboard; } cases[] = {
        {1, 0, 0, 0, 5, "Item selection: B", "Item selection: ENTER"},
        {1, 1, 0, 0, 7, "Item selection: B", "Item selection: ENTER"},
        {2, 0, 0, 0, 5, "Quit without saving: MENU, SELECT, R, L", "Quit without saving: ALT and F4"},
        {2, 0, 1, 1, 7, "Quit without saving: MENU, SELECT, R, L", "Quit without saving: ALT and F4"},
    };
    // Page 1 has five lines and two more with a sword; page 2 has five and one more each for the
    // gloves and the book. Seven is therefore the most that the array has to hold. The last line
    // is checked because the optional ones are put in before it.
    for (auto& c : cases) {
        for (Touches::Set set : {Touches::Handheld, Touches::Keyboard}) {
            const char* lines[7] = {};
            int n = Ecrans::helpLines(c.page, c.sword, c.gloves, c.book, lines, set);
            ASSERT_EQ(c.count, n) << c.page << c.sword << c.gloves;
            EXPECT_STREQ(set == Touches::Handheld ? c.handheld : c.keyboard, lines[n - 1]);
        }
    }
    const char* lines[7] = {};
    Ecrans::helpLines(1, 1, 0, 0, lines, Touches::Handheld);
    EXPECT_STREQ("Use sword: A", lines[4]);
    EXPECT_STREQ("Spin attack: Hold A", lines[5]);
    Ecrans::helpLines(1, 1, 0, 0, lines, Touches::Keyboard);
    EXPECT_STREQ("Read / Open / Speak: SPACE", lines[0]);
    EXPECT_STREQ("Run: Hold SHIFT and ARROWS", lines[3]);
    EXPECT_STREQ("Spin attack: Hold Z", lines[5]);
    Ecrans::helpLines(2, 0, 0, 1, lines, Touches::Handheld);
    EXPECT_STREQ("See the map: SELECT and LEFT", lines[1]);
    EXPECT_STREQ("See defeated monsters: SELECT and RIGHT", lines[2]);
    // With both gloves and book, two optional lines stand before this one, which moves it from
    // index 2 to index 4.
    Ecrans::helpLines(2, 0, 1, 1, lines, Touches::Keyboard);
    EXPECT_STREQ("Carry without select gloves: C", lines[1]);
    EXPECT_STREQ("Look around: Hold CTRL and ARROWS", lines[4]);
    EXPECT_STREQ("Return to the game: B - Next: RIGHT", Ecrans::helpFooter(1, Touches::Handheld));
    EXPECT_STREQ("Return to the game: ENTER - Previous: LEFT", Ecrans::helpFooter(2, Touches::Keyboard));
}

// Every line of either set stays inside the page's panels (x 16 to 304, text
// from x 24, 6 pixels a character).
TEST(EcransHelp, EveryLineFitsItsPanelWithEitherSet) {
    for (Touches::Set set : {Touches::Handheld, Touches::Keyboard}) {
        for (int page = 1; page <= 2; page++) {
            // Owning everything brings out all the optional lines, so none escapes the width
            // check.
            const char* lines[7] = {};
            int n = Ecrans::helpLines(page, 1, 1, 1, lines, set);
            ASSERT_EQ(7, n);
            // The limit of 296 leaves room for 45 characters: 24 + 6 * 45 is 294, while 46 would
            // reach 300.
            for (int k = 0; k < n; k++) EXPECT_LE(24 + 6 * (int)std::strlen(lines[k]), 304 - 8) << lines[k];
            EXPECT_LE(24 + 6 * (int)std::strlen(Ecrans::helpFooter(page, set)), 304 - 8) << page;
        }
    }
}

namespace {

// A picture whose every pixel has a colour of its own (x in red, y in green),
// so that any shift of a copied area shows.
void writeGradient(const char* path, int w, int h) {
    // Each channel is one byte, so the width may be at most 128 (127 * 2 = 254) and the height at
    // most 64 (63 * 4 = 252); beyond that a value would spill into the next channel.
    SDL_Surface* s = picture(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) fill(s, x, y, 1, 1, (Uint32)(x * 2) << 16 | (Uint32)(y * 4) << 8 | 0x40);
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
}

void writeFlat(const char* path, int w, int h, Uint32 colour) {
    SDL_Surface* s = picture(w, h);
    fill(s, 0, 0, w, h, colour);
    SDL_SaveBMP(s, path);
    SDL_FreeSurface(s);
}

}  // namespace

TEST_F(EcransTest, OptionsCursorAndVolumeMarks) {
    const Uint32 Cursor = 0xc08000, Level = 0x00c080;
    writeFlat("data/images/logos/curseur.png", 16, 21, Cursor);
    writeFlat("data/images/logos/niveau.png", 8, 16, Level);
    Ecrans ecrans(nullptr);
    SDL_Surface* screen = picture(320, 240);
    // Music volume 24 (level 3), sounds 64 (level 8), cursor on the sounds row.
    ecrans.prepareOptions();
    // A mark stands at x 136 + 16 * level: 184 for level 3 and 264 for level 8. The checks just
    // outside 184 to 191 pin its width of 8. The cursor's row for the music would be 64 pixels
    // higher, at y 69.
    ecrans.drawOptions(screen, 1, 3, 8);
    EXPECT_EQ(Level, pixel(screen, 184, 72));
    EXPECT_EQ(Level, pixel(screen, 191, 87));
    EXPECT_NE(Level, pixel(screen, 183, 72));
    EXPECT_NE(Level, pixel(screen, 192, 72));
    EXPECT_EQ(Level, pixel(screen, 264, 136));
    EXPECT_EQ(Cursor, pixel(screen, 26, 133));
    EXPECT_EQ(Cursor, pixel(screen, 41, 153));
    EXPECT_NE(Cursor, pixel(screen, 26, 69));
    SDL_FreeSurface(screen);
}

TEST_F(EcransTest, StoryBackgroundScrollsAndComesBackAfter32Steps) {
    writeGradient("data/images/logos/fond1.png", 128, 64);
    writeGradient("data/images/logos/fond2.png", 64, 32);
    // These colours have no blue while each gradient pixel has 0x40, so a story picture cannot be
    // mistaken for the background.
    const Uint32 pictures[5] = {0x110000, 0x220000, 0x330000, 0x440000, 0x550000};
    for (int n = 0; n < 5; n++) {
        std::string path = "data/images/logos/intro" + std::to_string(n + 1) + ".png";
        writeFlat(path.c_str(), 320, 111, pictures[n]);
    }
    Ecrans ecrans(nullptr);
    SDL_Surface* screen = picture(320, 240);
    ecrans.prepareIntro();
    // Returns a copy, so later draws leave an earlier frame intact for comparison. Reading 320 *
    // 240 pixels in one run relies on rows that follow each other without padding, which holds for
    // 320 pixels of 4 bytes.
    auto frameAfter = [&](int ms, int page) {
        Plateforme::advanceClock(ms);
        ecrans.drawIntro(screen, page);
        return std::vector<Uint32>((Uint32*)screen->pixels, (Uint32*)screen->pixels + 320 * 240);
    };
    // 40 ms is not yet more than 40: nothing moves; one more millisecond does.
    std::vector<Uint32> start = frameAfter(40, 0);
    EXPECT_EQ(0, ecrans.getIntroCounter());
    EXPECT_EQ(start, frameAfter(0, 0));
    // The 40 ms that passed before still count, so this single millisecond makes 41 and takes the
    // first step.
    std::vector<Uint32> moved = frameAfter(1, 0);
    EXPECT_EQ(1, ecrans.getIntroCounter());
    EXPECT_NE(start, moved);
    // 41 ms is the shortest time that moves the background, so each draw makes one step. The 31
    // draws here bring the total to 32, where the counter is back at 0.
    for (int step = 2; step <= 32; step++) frameAfter(41, 0);
    EXPECT_EQ(0, ecrans.getIntroCounter());
    EXPECT_EQ(start, frameAfter(0, 0));
    // The story picture of the page lies over rows 17 to 127.
    for (int page = 0; page < 5; page++) {
        // No time passes, so only the page changes. The picture is 111 rows high and fills rows 17
        // to 127; rows 16 and 128 must stay free of it.
        frameAfter(0, page);
        EXPECT_EQ(pictures[page], pixel(screen, 0, 17)) << page;
        EXPECT_EQ(pictures[page], pixel(screen, 319, 127)) << page;
        EXPECT_NE(pictures[page], pixel(screen, 0, 16)) << page;
        EXPECT_NE(pictures[page], pixel(screen, 0, 128)) << page;
    }
    SDL_FreeSurface(screen);
}

// The night and ending pictures are read once, not looked for on every frame
// (a missing one simply stays undrawn).
TEST_F(EcransTest, NightAndEndingPicturesAreNotReadPerFrame) {
    const Uint32 Night = 0x203040, End = 0x405060;
    Ecrans ecrans(nullptr);
    SDL_Surface* screen = picture(320, 240);
    // The first draws happen while both files are missing, and that failed search has to be
    // remembered.
    ecrans.startNight();
    ecrans.drawNight(screen);
    ecrans.drawEndScene(screen);
    // The pictures appear while their screens are on show.
    writeFlat("data/images/logos/fin.png", 320, 240, End);
    writeFlat("data/images/logos/nuit.png", 320, 240, Night);
    // A zero pixel is the black of the new surface: the file is there by now, so any second search
    // would have drawn its colour.
    ecrans.drawEndScene(screen);
    EXPECT_EQ(0u, pixel(screen, 160, 120)) << "the ending picture was looked for again";
    ecrans.drawNight(screen);
    EXPECT_EQ(0u, pixel(screen, 160, 120)) << "the night picture was looked for again";
    // The next night scene finds it.
    ecrans.startNight();
    // Starting the night again is what renews the search; drawing alone does not.
    ecrans.drawNight(screen);
    EXPECT_EQ(Night, pixel(screen, 160, 120));
    SDL_FreeSurface(screen);
}
