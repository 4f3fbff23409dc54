// SPDX-License-Identifier: GPL-3.0-or-later
#include "../shell/ShellSupport.h"
#include "HubWorld.h"
#include "shell/Plateforme.h"
#include "overlays/Inventaire.h"
#include "text/Dialogue.h"

// Checks the game object on the fixture maps: starting and loading a game, changing zone, camera
// limits, the text and menu flags, and what a frame moves. The fixture's tests share one running
// game; they call enter() or place() to set a scene, then read the state back through getters,
// some after frame() or updateCamera(). Two plain tests do without the fixture, one building a
// Partie with no game started, the other loading pictures. The entity lists begin with a
// placeholder head once reset, so tests reach the first real entity through getNext().
class PartieHub : public HubWorld {
protected:
    bool withMusic() const override { return true; }
};

TEST_F(PartieHub, NewGameStartsAtHomeWithoutNameCard) {
    EXPECT_EQ(partie->getZone(), 21);
    EXPECT_FALSE(partie->isTextOpen());
    EXPECT_FALSE(partie->isFrozen());
    ASSERT_NE(partie->getTerrain(), nullptr);
    ASSERT_NE(partie->getJauges(), nullptr);
    ASSERT_NE(partie->getInventaire(), nullptr);
    // The home's three hearts, nothing else.
    EXPECT_EQ(members(partie->getObjetList()), 3);
    EXPECT_EQ(members(partie->getEnnemiList()), 0);
    EXPECT_EQ(audio->getCurrentMusic(), 21);
}

TEST_F(PartieHub, SaveMadeInADungeonOpensItsNameCardAtOnce) {
    enter(16, 100, 100);
    hero()->save();
    // No frame runs between loading and the checks, so the card has to be opened by startGame
    // itself. Its text id is the zone plus 194, here 210.
    partie->startGame(1);
    ASSERT_EQ(partie->getZone(), 16);
    EXPECT_TRUE(partie->isTextOpen());
    EXPECT_TRUE(partie->isFrozen());
    EXPECT_EQ(partie->getDialogue()->getTextId(), 16 + 194);
    // The save lives on disk, so it is removed lest a later test find slot 1 filled.
    std::remove(Joueur::savePath(1).c_str());
}

TEST_F(PartieHub, CameraCentresTheHeroAndStaysInsideTheRoom) {
    enter(1, 300, 200);  // 640 x 480, whole map
    struct Case {
        int x, y, lookX, lookY, camX, camY;
    } cases[] = {
        {300, 200, 0, 0, 148, 96},  {0, 0, 0, 0, 0, 0},        {630, 470, 0, 0, 320, 240},
        {300, 200, 64, 0, 212, 96}, {300, 200, -64, -64, 84, 32}, {600, 440, 64, 64, 320, 240},
        {10, 10, -64, -64, 0, 0},
    };
    // Without limits the camera is the hero's position minus (152, 104) plus the look offset: 300
    // - 152 + 64 = 212. It is then held between 0 and map size less screen size, 640 - 320 = 320
    // and 480 - 240 = 240.
    for (const Case& c : cases) {
        place(c.x, c.y);
        partie->setLookX(c.lookX);
        partie->setLookY(c.lookY);
        partie->updateCamera();
        EXPECT_EQ(partie->getCamera(0), c.camX) << c.x << "," << c.y;
        EXPECT_EQ(partie->getCamera(1), c.camY) << c.x << "," << c.y;
    }
    // A room narrower and shorter than the screen: the far clamps win.
    terrain()->setRoom(0, 0, 200, 100);
    // The last case leaves the hero at (10, 10) looking by -64, which the near limit raises to 0.
    // The far limit, applied after it, gives 200 - 320 = -120 and 100 - 240 = -140; in the
    // opposite order both would end at 0.
    partie->updateCamera();
    EXPECT_EQ(partie->getCamera(0), -120);
    EXPECT_EQ(partie->getCamera(1), -140);
    // A dungeon room limits the camera even with the look offset.
    enter(16, 100, 300);
    // Unlimited, the view would be at 100 - 152 + 64 = 12 and 300 - 104 + 64 = 260; the room holds
    // it at 0 and 240.
    partie->setLookX(64);
    partie->setLookY(64);
    partie->updateCamera();
    EXPECT_EQ(partie->getCamera(0), 0);
    EXPECT_EQ(partie->getCamera(1), 240);
}

TEST_F(PartieHub, ZoneChangeTurnsTheHeroAndRestoresWalking) {
    hero()->setDirection(1);
    enter(16, 100, 100);
    EXPECT_EQ(hero()->getDirection(), 0);  // dungeons are entered facing up
    EXPECT_EQ(hero()->getEntryX(), 100);   // the entry point of the zone left behind
    hero()->setDirection(2);
    enter(4, 672, 72);
    EXPECT_EQ(hero()->getDirection(), 3);
    // Set back to 2 so that the next entry, at the same coordinates but in zone 1, shows that the
    // position alone does not turn the hero.
    hero()->setDirection(2);
    enter(1, 672, 72);
    EXPECT_EQ(hero()->getDirection(), 2);

    hero()->setAction(Joueur::CarryWalk);
    enter(1, 300, 300);  // same zone: only the room
    EXPECT_EQ(hero()->getAction(), Joueur::Walk);
    hero()->setSuspended(true);
    enter(28, 152, 200);
    EXPECT_FALSE(hero()->isSuspended());
    EXPECT_EQ(audio->getCurrentMusic(), 28);
}

TEST_F(PartieHub, TextAndMenuFlags) {
    audio->beginFrame();
    partie->showItemText(70);
    EXPECT_TRUE(partie->isFrozen());
    EXPECT_TRUE(partie->isTextOpen());
    EXPECT_EQ(hero()->getShownTreasure(), 70);
    EXPECT_TRUE(soundPlayed(19));
    // The default box leaves 8 pixels at the sides and bottom of a 320 x 240 screen: 8 + 304 + 8
    // and 152 + 80 + 8.
    EXPECT_EQ(partie->getDialogue()->getBoxX(), 8);
    EXPECT_EQ(partie->getDialogue()->getBoxY(), 152);
    EXPECT_EQ(partie->getDialogue()->getBoxWidth(), 304);
    EXPECT_EQ(partie->getDialogue()->getBoxHeight(), 80);
    partie->setTextShown(false);
    EXPECT_FALSE(partie->isFrozen());
    EXPECT_FALSE(partie->isTextOpen());

    partie->openText(12, false, false, 20, 30, 100, 60);
    EXPECT_TRUE(partie->isTextOpen());
    EXPECT_EQ(partie->getDialogue()->getBoxY(), 30);
    EXPECT_FALSE(partie->getDialogue()->isFramed());
    // Closing the text lifts its freeze, so the one checked next can come only from the menu.
    partie->setTextShown(false);

    partie->setMenuOpen(true);
    EXPECT_TRUE(partie->isMenuOpen());
    EXPECT_TRUE(partie->isFrozen());
    partie->setMenuOpen(false);
    EXPECT_FALSE(partie->isMenuOpen());
    EXPECT_TRUE(partie->isFrozen());  // the menu clears it when it has closed
}

TEST_F(PartieHub, FramesRunTheListsOnlyOutsideTransitions) {
    enter(28, 152, 100);
    partie->addProjectile(1, 3, 10, 10, 1);
    Projectile* shot = partie->getProjectileList()->getNext();
    frame();
    EXPECT_EQ(shot->getX(), 11);
    partie->setFrozen(true);
    frame();
    EXPECT_EQ(shot->getX(), 11);  // frozen: drawn, not moved
    // Unfrozen first, so that scrolling alone accounts for the shot standing still.
    partie->setFrozen(false);
    partie->setScrolling(true);
    const int camX = partie->getCamera(0);
    // Moving the hero gives a camera update something to follow; otherwise an unchanged camera
    // would prove little.
    hero()->setX(300);
    frame();
    EXPECT_EQ(shot->getX(), 11);
    EXPECT_EQ(partie->getCamera(0), camX);  // no camera update while scrolling
}

TEST(PartieLists, CreationBeforeAnyGameMakesTheFirstEntityTheHead) {
    // The headless setting outlives this Partie, so it is switched off again at the end.
    Plateforme::setHeadless(true);
    Partie partie(nullptr);
    EXPECT_EQ(partie.getEnnemiList(), nullptr);
    partie.addEnnemi(3, 10, 10);
    ASSERT_NE(partie.getEnnemiList(), nullptr);
    EXPECT_EQ(partie.getEnnemiList()->getType(), 3);
    partie.addEnnemi(4, 20, 10);
    EXPECT_EQ(partie.getEnnemiList()->getNext()->getId(), 1);
    // After a reset the head is a type 0 placeholder, unlike the type 3 enemy that headed the list
    // before.
    partie.resetLists();
    EXPECT_EQ(partie.getEnnemiList()->getType(), 0);
    EXPECT_EQ(partie.getEnnemiList()->getNext(), nullptr);
    EXPECT_NE(partie.getPnjList(), nullptr);
    EXPECT_NE(partie.getSnipeList(), nullptr);
    Plateforme::setHeadless(false);
}

TEST_F(PartieHub, QueriesOverTheEnemies) {
    enter(28, 152, 100);
    partie->addEnnemi(52, 50, 50);
    // The switch stands between the two birds, so a walk that stopped at the first other type
    // would miss the second bird.
    partie->addEnnemi(20, 80, 50);
    partie->addEnnemi(52, 110, 50);
    Ennemi* a = partie->getEnnemiList()->getNext();
    Ennemi* sw = a->getNext();
    Ennemi* b = sw->getNext();
    // The birds' phase: every bird turns angry, the switch does not.
    partie->resetBossPhase();
    for (Ennemi* bird : {a, b}) {
        EXPECT_EQ(bird->getState(), 3);
        EXPECT_EQ(bird->getMode(), Ennemi::Chase);
        EXPECT_EQ(bird->getVulnerability(0), 0);
        EXPECT_EQ(bird->getSpeed(), 2);
        EXPECT_EQ(bird->getFramePeriod(), 120);
    }
    EXPECT_EQ(sw->getState(), 0);
    EXPECT_EQ(sw->getMode(), Ennemi::Still);
    partie->setCrystalState(7);
    EXPECT_EQ(sw->getState(), 7);
    EXPECT_EQ(a->getState(), 3);
    // The crystal switch keeps its state through a room reset.
    partie->resetRoom();
    EXPECT_EQ(sw->getState(), 7);
}

TEST(PartiePictures, LoadedInTheDisplayFormatWithTheBlueKey) {
    shelltest::startVideo();
    shelltest::TempDir dir;
    // A 24-bit picture: pure blue, then red.
    SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(source, nullptr);
    SDL_Rect left = {0, 0, 1, 1}, right = {1, 0, 1, 1};
    SDL_FillRect(source, &left, SDL_MapRGB(source->format, 0, 0, 255));
    SDL_FillRect(source, &right, SDL_MapRGB(source->format, 255, 0, 0));
    const std::string file = dir.file("two.bmp");
    ASSERT_EQ(SDL_SaveBMP(source, file.c_str()), 0);
    SDL_FreeSurface(source);

    const SDL_PixelFormat* display = SDL_GetVideoSurface()->format;
    for (bool keyed : {true, false}) {
        SDL_Surface* p = Plateforme::loadPicture(file.c_str(), keyed);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->format->BitsPerPixel, display->BitsPerPixel);
        EXPECT_EQ(p->format->Rmask, display->Rmask);
        EXPECT_EQ(p->format->Bmask, display->Bmask);
        EXPECT_EQ((p->flags & SDL_SRCCOLORKEY) != 0, keyed);
        // SDL surfaces with RLE need locking before their pixels are touched; the direct read
        // below relies on its absence.
        EXPECT_EQ(p->flags & SDL_RLEACCEL, 0u);
        if (keyed) {
            EXPECT_EQ(p->format->colorkey, SDL_MapRGB(p->format, 0, 0, 255));
        }
        Uint8 r, g, b;
        // Pixel 1 is the red one. The cast takes four bytes per pixel, so it holds only for a
        // 32-bit display format.
        SDL_GetRGB(static_cast<Uint32*>(p->pixels)[1], p->format, &r, &g, &b);
        EXPECT_EQ(r, 255);
        EXPECT_EQ(b, 0);
        SDL_FreeSurface(p);
    }
    EXPECT_EQ(Plateforme::loadPicture(dir.file("missing.png").c_str(), true), nullptr);
}
