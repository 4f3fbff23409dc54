// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu's slide, freeze and cursor clock.
#include "../player/HeroWorld.h"

#include "overlays/Inventaire.h"

// Drives the pause menu one draw call at a time and checks what has changed after each call.
// Opening and closing play their sound at once, but the slide moves on with draw, so a test has to
// draw once for each frame it expects. The cursor follows the platform clock instead, which the
// tests advance by hand. The menu is borrowed from partie and not freed here, while the screen is
// created and freed around each test.
class InventaireTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        menu = partie->getInventaire();
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
    }
    void TearDown() override {
        SDL_FreeSurface(screen);
        HeroWorld::TearDown();
    }
    Inventaire* menu = nullptr;
    SDL_Surface* screen = nullptr;
};

TEST_F(InventaireTest, SlidesInAndOutInEightFramesEach) {
    ASSERT_NE(menu, nullptr);
    menu->openMenu();
    EXPECT_TRUE(soundPlayed(1));
    for (int i = 1; i <= 8; i++) {
        menu->draw(screen);
        EXPECT_EQ(menu->getSlide(), 25 * i);
        EXPECT_TRUE(partie->isFrozen());
    }
    // A ninth draw must leave the slide at 200 instead of adding another 25.
    menu->draw(screen);
    EXPECT_EQ(menu->getSlide(), 200);
    menu->closeMenu();
    EXPECT_TRUE(soundPlayed(2));
    // Seven draws take the slide from 175 down to 25 with the game still frozen. The eighth, after
    // the loop, reaches 0 and is the one that unfreezes it.
    for (int i = 1; i <= 7; i++) {
        menu->draw(screen);
        EXPECT_EQ(menu->getSlide(), 200 - 25 * i);
        EXPECT_TRUE(partie->isFrozen()) << "frame " << i;
    }
    menu->draw(screen);
    EXPECT_EQ(menu->getSlide(), 0);
    EXPECT_FALSE(partie->isFrozen());
}

TEST_F(InventaireTest, CursorFlashesEveryQuarterSecond) {
    menu->openMenu();
    const int first = menu->getCursorShown();
    Plateforme::advanceClock(240);
    menu->draw(screen);
    EXPECT_EQ(menu->getCursorShown(), first);  // not more than 240 ms yet
    Plateforme::advanceClock(1);
    menu->draw(screen);
    EXPECT_NE(menu->getCursorShown(), first);
    // The wait starts again from the flip at 241 ms, so another 241 ms is needed to bring the
    // first state back.
    Plateforme::advanceClock(241);
    menu->draw(screen);
    EXPECT_EQ(menu->getCursorShown(), first);
}

// The status lines, drawn by a menu built where none of its sheets exist so
// that only the text shows, against the same lines drawn directly.
TEST_F(InventaireTest, StatusLinesShowTheRecord) {
    FILE* probe = std::fopen("data/images/texte/font.png", "rb");
    if (!probe) GTEST_SKIP() << "no font built";
    std::fclose(probe);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The sheets are looked for relative to the working directory, so the menu has to be built
    // while dir is current. The old directory comes back straight afterwards, before the rest of
    // the test runs.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Inventaire* bare = new Inventaire(partie);
    ASSERT_EQ(chdir(cwd), 0);
    SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);

    struct Line {
        const char* text;
        int x, y;
    };
    // With the lantern, a MAGIC line goes in at y 60 and pushes STRENGTH, DEFENSE and TIME down by
    // 16 pixels each; CRYSTALS stays at 180.
    struct Case {
        bool lantern;
        std::vector<Line> lines;
    } cases[] = {
        {false,
         {{"X", 20, 20}, {"STATUS:", 148, 20}, {"LIFE      : 06/12", 148, 44}, {"STRENGTH  : 3", 148, 60},
          {"DEFENSE   : 1", 148, 76}, {"TIME      : 01:02:03", 148, 92}, {"CRYSTALS:", 20, 180}}},
        {true,
         {{"X", 20, 20}, {"STATUS:", 148, 20}, {"LIFE      : 06/12", 148, 44}, {"MAGIC     : 07/64", 148, 60},
          {"STRENGTH  : 3", 148, 76}, {"DEFENSE   : 1", 148, 92}, {"TIME      : 01:02:03", 148, 108},
          {"CRYSTALS:", 20, 180}}},
    };
    hero()->setLifeMax(12);
    hero()->setLife(6);
    hero()->setSword(3);
    hero()->setShield(1);
    hero()->setMagicMax(64);
    hero()->setMagic(7);
    Plateforme::advanceClock(3723 * 1000);  // 1 hour 2 minutes 3 seconds
    bare->openMenu();
    // The listed positions hold for a menu at rest, so the slide is run to its end before anything
    // is compared.
    for (int i = 0; i < 8; i++) bare->draw(screen);
    ASSERT_EQ(bare->getSlide(), 200);
    for (const Case& c : cases) {
        hero()->setItem(5, c.lantern ? 1 : 0);
        SDL_FillRect(screen, nullptr, 0);
        bare->draw(screen);
        SDL_FillRect(expected, nullptr, 0);
        for (const Line& l : c.lines) partie->drawString(expected, l.text, l.x, l.y);
        // Two blank surfaces would also match, so lit proves that the expected text drew
        // something. The pitch is in bytes, hence the division by 4 to index 32-bit pixels.
        int differing = 0, lit = 0;
        for (int y = 0; y < 240; y++) {
            for (int x = 0; x < 320; x++) {
                const Uint32 a = ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x];
                const Uint32 b = ((Uint32*)expected->pixels)[y * (expected->pitch / 4) + x];
                differing += a != b;
                lit += b != 0;
            }
        }
        EXPECT_GT(lit, 0) << "the font draws something";
        EXPECT_EQ(differing, 0) << "lantern " << c.lantern;
    }
    SDL_FreeSurface(expected);
    delete bare;
}
