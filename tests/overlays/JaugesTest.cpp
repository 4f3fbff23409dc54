// SPDX-License-Identifier: GPL-3.0-or-later
// The HUD: every picture is checked against where it came from, using sheets
// whose every pixel tells its own sheet and coordinates; then screenshots
// with the real sheets.
#include <png.h>

#include "../player/HeroWorld.h"
#include "overlays/Jauges.h"

namespace {

// Sheet colours: (x * sx, y * sy, tag); the tag tells the sheet.
const int StatusTag = 7, DigitsTag = 11, ItemsTag = 9;
// One made-up sheet: its size, the factors that spread x over red and y over green, and the tag
// held in blue. Every product has to fit in 8 bits or the coordinates could not be read back; the
// largest is 55 * 4 = 220, in the status sheet. Tags must differ from each other and from 0, which
// stands for nothing drawn.
struct SheetSpec {
    const char* name;
    int w, h, sx, sy, tag;
} sheets[] = {{"statut.png", 208, 56, 1, 4, StatusTag},
              {"chiffres.png", 40, 32, 5, 6, DigitsTag},
              {"inventaire.png", 48, 102, 4, 2, ItemsTag}};

// Where a screen pixel was copied from: the sheet's tag and the position inside that sheet, or tag
// 0 with -1, -1 when no sheet matches.
struct Source {
    int tag, x, y;
};

SDL_Surface* makeScreen() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(s, nullptr, 0);
    return s;
}

// Undoes the sheet colouring: blue picks the sheet, then red and green are divided by its factors.
// A digits pixel of colour (160, 144, 11) gives x 160 / 5 = 32 and y 144 / 6 = 24. This relies on
// the screen's masks, with red in the high byte of the three, and on pixels being copied without
// blending.
Source sourceAt(SDL_Surface* screen, int x, int y) {
    Uint32 p = ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x];
    int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    for (const SheetSpec& s : sheets)
        if (b == s.tag) return {b, r / s.sx, g / s.sy};
    return {0, -1, -1};
}

// Writes the surface as an 8-bit RGB PNG, three bytes per pixel. Returns false if the file can't
// be opened or libpng reports an error.
bool savePng(SDL_Surface* s, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so this has to be set before the first call that
    // writes; the branch then releases the PNG structures and the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, s->w, s->h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(3 * s->w);
    for (int y = 0; y < s->h; y++) {
        for (int x = 0; x < s->w; x++) {
            Uint8 r, g, b;
            SDL_GetRGB(((Uint32*)s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
            row[3 * x] = r;
            row[3 * x + 1] = g;
            row[3 * x + 2] = b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return true;
}

}  // namespace

// Gives each test a HUD built from the made-up sheets and a black screen to draw it on. A test
// sets values on the hero, partie or the gauges, calls redraw, then asks which sheet pixel landed
// at a given place. Both the position on the screen and the choice of picture are checked that
// way.
class JaugesTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        // The image directory is shared by all Jauges, so the old one is kept for TearDown to put
        // back, and for the test that uses the real sheets.
        oldImages = Jauges::getImageDirectory();
        for (const SheetSpec& s : sheets) {
            SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, s.w, s.h, 32, 0xff0000, 0xff00, 0xff, 0);
            for (int y = 0; y < s.h; y++)
                for (int x = 0; x < s.w; x++)
                    ((Uint32*)sheet->pixels)[y * (sheet->pitch / 4) + x] =
                        SDL_MapRGB(sheet->format, x * s.sx, y * s.sy, s.tag);
            SDL_SaveBMP(sheet, (dir + "/" + s.name).c_str());  // the loader reads it whatever its name
            SDL_FreeSurface(sheet);
        }
        // The directory has to be set before the HUD is built, so that the new object takes its
        // pictures from the made-up sheets.
        Jauges::setImageDirectory(dir + "/");
        jauges = new Jauges(partie);
        screen = makeScreen();
    }
    void TearDown() override {
        delete jauges;
        SDL_FreeSurface(screen);
        for (const SheetSpec& s : sheets) std::remove((dir + "/" + s.name).c_str());
        Jauges::setImageDirectory(oldImages);
        HeroWorld::TearDown();
    }
    // Clearing to black first keeps an earlier picture from passing for a new one. Each call also
    // counts as one frame for the boss gauge's slide.
    void redraw() {
        SDL_FillRect(screen, nullptr, 0);
        jauges->draw(screen);
    }
    void expectFrom(int x, int y, int tag, int sx, int sy, const std::string& what) {
        Source s = sourceAt(screen, x, y);
        EXPECT_EQ(s.tag, tag) << what;
        EXPECT_EQ(s.x, sx) << what;
        EXPECT_EQ(s.y, sy) << what;
    }
    void expectEmpty(int x, int y, const std::string& what) { EXPECT_EQ(sourceAt(screen, x, y).tag, 0) << what; }
    // The digit picture at (x, y): d in the plain or the full colour.
    void expectDigit(int x, int y, int d, bool full, const std::string& what) {
        // The digits are 8 pixels square, five to a row, and the full colour starts 16 pixels
        // lower. A full 9 therefore comes from x 8 * 4 = 32, y 8 * 1 + 16 = 24.
        expectFrom(x, y, DigitsTag, 8 * (d % 5), 8 * (d / 5) + (full ? 16 : 0), what);
    }

    std::string oldImages;
    Jauges* jauges = nullptr;
    SDL_Surface* screen = nullptr;
};

// The counter shows three digits, padded with zeros, so 5 reads 005. The full colour comes in at
// 999 exactly, which is why 998 is tried as well.
TEST_F(JaugesTest, CoinCounter) {
    struct Case {
        int coins;
        int digits[3];
        bool full;
    } cases[] = {{5, {0, 0, 5}, false}, {999, {9, 9, 9}, true}, {640, {6, 4, 0}, false}, {998, {9, 9, 8}, false}};
    for (const Case& c : cases) {
        hero()->setCoins(c.coins);
        redraw();
        expectFrom(129, 10, StatusTag, 52, 0, "coin icon");
        for (int i = 0; i < 3; i++) expectDigit(121 + 8 * i, 20, c.digits[i], c.full, std::to_string(c.coins));
    }
}

TEST_F(JaugesTest, BombArrowAndKeyCounters) {
    hero()->setBombs(10);
    redraw();
    expectFrom(157, 10, StatusTag, 80, 0, "bomb icon");
    expectDigit(153, 20, 1, true, "bombs full");
    expectDigit(161, 20, 0, true, "bombs full");
    expectEmpty(178, 10, "no bow, no arrows");
    expectEmpty(89, 10, "no keys outside dungeons");

    hero()->setItem(0, 5);
    hero()->setArrows(7);
    // The key counter needs a dungeon zone: zone 13 reads the keys stored under index 1, as zone
    // 14 reads those under index 2 in the last test.
    partie->setZone(13);
    hero()->setDungeonItem(1, 3, 3);
    redraw();
    expectFrom(178, 10, StatusTag, 101, 21, "silver arrow icon");
    expectDigit(177, 20, 0, false, "arrows 07");
    expectDigit(185, 20, 7, false, "arrows 07");
    expectFrom(89, 10, StatusTag, 50, 28, "key icon");
    expectDigit(89, 20, 3, false, "3 keys");
    expectEmpty(81, 20, "one digit below 10");

    // The value of item 0 picks the arrow icon: 5 gives the silver one, 2 the plain one.
    hero()->setItem(0, 2);
    hero()->setDungeonItem(1, 3, 12);
    redraw();
    expectFrom(178, 10, StatusTag, 101, 0, "plain arrow icon");
    expectDigit(81, 20, 1, false, "12 keys");
    expectDigit(89, 20, 2, false, "12 keys");
}

// Life counts in half hearts: a maximum of 12 gives six hearts, and a life of 7 fills three,
// halves the fourth and leaves two empty.
TEST_F(JaugesTest, Hearts) {
    struct Case {
        int lifeMax, life;
        const char* expected;  // per heart: F full, H half, E empty
    } cases[] = {{12, 7, "FFFHEE"}, {6, 6, "FFF"}, {6, 1, "HEE"}, {6, 0, "EEE"},
                 {40, 40, "FFFFFFFFFFFFFFFFFFFF"}, {40, 21, "FFFFFFFFFFHEEEEEEEEE"}};
    for (const Case& c : cases) {
        hero()->setLifeMax(c.lifeMax);
        hero()->setLife(c.life);
        hero()->setAction(Joueur::Stand);
        redraw();
        expectFrom(250, 10, StatusTag, 158, 0, "LIFE label");
        const std::string pattern = c.expected;
        for (size_t i = 0; i < pattern.size(); i++) {
            const int sx = pattern[i] == 'F' ? 141 : (pattern[i] == 'H' ? 149 : 157);
            // Hearts are 8 pixels apart, ten to a row, so heart 10 starts the second row at (233,
            // 27).
            expectFrom(233 + 8 * (i % 10), 19 + 8 * (i / 10), StatusTag, sx, 9,
                       pattern + " heart " + std::to_string(i));
        }
        // The place after the last heart must be blank, which catches a row drawn one heart too
        // long.
        const size_t next = pattern.size();
        expectEmpty(233 + 8 * (next % 10), 19 + 8 * (next / 10), pattern + " no more hearts");
    }
}

// The fill grows upwards from a fixed bottom: 16 pixels with their top at y 34 end just above y
// 50. Checking y 34 and y 33 together pins the height exactly.
TEST_F(JaugesTest, MagicMeter) {
    redraw();
    expectEmpty(14, 40, "no lantern, no meter");
    expectEmpty(10, 10, "no lantern, no frame");
    hero()->setItem(5, 1);
    hero()->setMagic(16);
    redraw();
    expectFrom(10, 10, StatusTag, 0, 0, "meter frame");
    expectFrom(14, 34, StatusTag, 124, 8, "top of a 16 pixel fill");
    expectFrom(14, 33, StatusTag, 4, 23, "frame above the fill");
    // Doubling both the maximum and the magic keeps the fill at 16 pixels, so the height follows
    // the ratio and not the raw value.
    hero()->setMagicMax(64);
    hero()->setMagic(32);
    redraw();
    expectFrom(10, 10, StatusTag, 186, 37, "doubled mark");
    expectFrom(14, 34, StatusTag, 124, 8, "32 of 64 is 16 pixels");
    expectFrom(14, 33, StatusTag, 4, 23, "no higher");
}

// The point (30, 18) lies 3 pixels inside the item frame drawn from (17, 5). Status pixel (20, 8)
// there means that the frame shows through and no item was drawn. An itemIndex of -1 marks the
// bottle cases, which are set by the bottle's content.
TEST_F(JaugesTest, SelectedItem) {
    struct Case {
        const char* name;
        int selected, itemIndex, itemValue, bombs, bottleContent;
        int tag, sx, sy;  // what shows at (30, 18)
    } cases[] = {
        {"bombs with none left", 2, 2, 1, 0, 0, StatusTag, 20, 8},
        {"bombs", 2, 2, 1, 3, 0, ItemsTag, 32, 0},
        {"plain bow", 0, 0, 2, 0, 0, ItemsTag, 0, 85},
        {"silver bow", 0, 0, 5, 0, 0, ItemsTag, 0, 0},
        {"bow not owned", 0, 0, 0, 0, 0, StatusTag, 20, 8},
        {"first gloves", 8, 8, 1, 0, 0, ItemsTag, 32, 85},
        {"upgraded gloves", 8, 8, 2, 0, 0, ItemsTag, 32, 34},
        {"lantern", 5, 5, 1, 0, 0, ItemsTag, 32, 17},
        {"red potion", 9, -1, 0, 0, 2, ItemsTag, 0, 51},
        {"blue potion", 9, -1, 0, 0, 4, ItemsTag, 32, 51},
        {"empty bottle", 9, -1, 0, 0, 1, ItemsTag, 0, 68},
        {"no bottle", 9, -1, 0, 0, 0, StatusTag, 20, 8},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, so that a picture can't come from an item owned
        // earlier. Item 2 is passed over; the bomb cases set it themselves and differ in the
        // number of bombs.
        for (int i = 0; i < 9; i++)
            if (i != 2) hero()->setItem(i, 0);
        hero()->setBottle(0, c.bottleContent);
        if (c.itemIndex >= 0) hero()->setItem(c.itemIndex, c.itemValue);
        hero()->setBombs(c.bombs);
        hero()->setSelectedItem(c.selected);
        redraw();
        expectFrom(27, 15, StatusTag, 17, 5, std::string(c.name) + ": item frame");
        expectFrom(30, 18, c.tag, c.sx, c.sy, c.name);
    }
}

// The slide is an offset that runs from 50, hidden, to 0, at rest, by one step per draw. Stopping
// after 49 draws checks the step before the end.
TEST_F(JaugesTest, BossGaugeSlidesInAndOut) {
    redraw();
    EXPECT_EQ(jauges->getBossSlide(), 50);
    expectEmpty(110, 230, "hidden");
    jauges->setBossLifeMax(10);
    jauges->setBossLife(10);
    jauges->setBossMode(1);
    for (int i = 0; i < 49; i++) redraw();
    EXPECT_EQ(jauges->getBossSlide(), 1);
    redraw();
    EXPECT_EQ(jauges->getBossSlide(), 0);
    expectFrom(110, 220, StatusTag, 100, 45, "gauge frame at rest");
    expectFrom(115, 220, StatusTag, 5, 45, "full fill, 90 wide");
    jauges->setBossLife(5);
    redraw();
    // The fill's source starts at 95 minus its width: 95 - 90 = 5 at full life, and 95 - 45 = 50
    // at 5 of 10.
    expectFrom(115, 220, StatusTag, 50, 45, "half fill, 45 wide");
    jauges->setBossLife(0);
    redraw();
    EXPECT_EQ(jauges->getBossSlide(), 0);  // mode 1 with no life: stays
    jauges->setBossMode(0);
    for (int i = 0; i < 50; i++) redraw();
    EXPECT_EQ(jauges->getBossSlide(), 50);
    redraw();
    expectEmpty(110, 235, "hidden again");
}

// The game's own sheets (built by tools/build-data.sh) draw every part of
// the HUD: each part's area shows something other than the ground under it,
// and changes with the value it shows. The pictures are kept for looking at
// when QUELVANE_KEEP_SHOTS names a folder.
TEST_F(JaugesTest, TheGamesOwnSheetsDrawEveryPart) {
    Jauges::setImageDirectory(oldImages);
    FILE* probe = std::fopen((oldImages + "statut.png").c_str(), "rb");
    if (!probe) GTEST_SKIP() << "no HUD pictures built";
    std::fclose(probe);
    // The HUD from SetUp holds the made-up sheets, so it is replaced after the directory changes.
    // TearDown deletes the new one.
    delete jauges;
    jauges = new Jauges(partie);
    const char* keep = std::getenv("QUELVANE_KEEP_SHOTS");
    struct Shot {
        const char* name;
        int zone, lifeMax, life, coins, keys;
        bool lantern, boss;
    } shots[] = {
        {"home-full-life-5-coins", 21, 6, 6, 5, 0, false, false},
        {"home-partial-life-999-coins-lantern", 21, 14, 7, 999, 0, true, false},
        {"dungeon-partial-life-lantern-boss", 14, 40, 23, 5, 3, true, true},
        {"dungeon-full-life-999-coins", 14, 20, 20, 999, 12, false, false},
    };
    const Uint32 ground = SDL_MapRGB(screen->format, 40, 72, 48);
    // The areas of the parts: x, y, w, h.
    struct Area {
        int x, y, w, h;
    };
    const Area hearts = {233, 19, 80, 16}, coins = {121, 20, 24, 8}, keys = {81, 10, 16, 18},
               magic = {10, 10, 16, 40}, boss = {110, 215, 100, 14}, item = {27, 15, 22, 22};
    // Counts the pixels in an area that differ from the ground colour. The ground isn't black, so
    // black parts of a picture count as drawn too.
    auto drawn = [&](const Area& a) {
        int n = 0;
        for (int y = a.y; y < a.y + a.h; y++)
            for (int x = a.x; x < a.x + a.w; x++)
                n += ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x] != ground;
        return n;
    };
    // Copies an area's pixels row by row, because the screen is painted over by the next shot.
    auto picture = [&](const Area& a) {
        std::vector<Uint32> v;
        for (int y = a.y; y < a.y + a.h; y++)
            for (int x = a.x; x < a.x + a.w; x++) v.push_back(((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x]);
        return v;
    };
    std::vector<std::vector<Uint32>> coinPictures, heartPictures;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        partie->setZone(s.zone);
        hero()->setLifeMax(s.lifeMax);
        hero()->setLife(s.life);
        hero()->setAction(Joueur::Stand);
        hero()->setCoins(s.coins);
        // The lantern flag also decides the bow and the selected item: the lantern itself when it
        // is owned, the bombs otherwise.
        hero()->setItem(5, s.lantern ? 1 : 0);
        hero()->setItem(0, s.lantern ? 5 : 0);
        hero()->setArrows(12);
        hero()->setBombs(4);
        hero()->setMagic(20);
        hero()->setSelectedItem(s.lantern ? 5 : 2);
        hero()->setDungeonItem(2, 3, s.keys);
        jauges->setBossMode(s.boss ? 1 : 0);
        jauges->setBossLife(7);
        // Sixty draws are more than the 50 the boss gauge needs, so it is at rest, in or out,
        // before the areas are examined. The last shot needs this to lose the gauge left by the
        // one before.
        for (int i = 0; i < 60; i++) {
            SDL_FillRect(screen, nullptr, ground);
            jauges->draw(screen);
        }
        EXPECT_GT(drawn(hearts), 0);
        EXPECT_GT(drawn(coins), 0);
        EXPECT_GT(drawn(item), 0);
        EXPECT_EQ(s.lantern, drawn(magic) > 0);
        EXPECT_EQ(s.keys > 0, drawn(keys) > 0);
        EXPECT_EQ(s.boss, drawn(boss) > 0);
        coinPictures.push_back(picture(coins));
        heartPictures.push_back(picture(hearts));
        if (keep) {
            // The result isn't looked at, since the folder may already exist; if it can't be used,
            // savePng returns false and the expectation fails.
            mkdir(keep, 0755);
            EXPECT_TRUE(savePng(screen, std::string(keep) + "/hud-" + s.name + ".png"));
        }
    }
    EXPECT_NE(coinPictures[0], coinPictures[1]) << "5 and 999 coins look alike";
    // Both shots have 999 coins but differ in zone, life and items, so the coin area must not
    // depend on those.
    EXPECT_EQ(coinPictures[1], coinPictures[3]);
    EXPECT_NE(heartPictures[0], heartPictures[1]) << "3 full hearts and 7 of 14 look alike";
}
