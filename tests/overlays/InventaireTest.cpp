// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu's slide, freeze and cursor clock.
#include "../player/HeroWorld.h"

#include "overlays/Inventaire.h"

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
    menu->draw(screen);
    EXPECT_EQ(menu->getSlide(), 200);
    menu->closeMenu();
    EXPECT_TRUE(soundPlayed(2));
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
    Plateforme::advanceClock(241);
    menu->draw(screen);
    EXPECT_EQ(menu->getCursorShown(), first);
}
