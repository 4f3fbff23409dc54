// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"
#include "../support/GameWorld.h"

#include "overlays/Plan.h"
#include "screens/Bestiaire.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"
#include "world/Terrain.h"

namespace {

// Play on the fixture overworld (zone 1, 640 x 480, open grass away from its pond).
class PlayTest : public ShellFixture {
protected:
    // The map directory and the headless flag are set before the base SetUp builds the game, so
    // whatever is loaded from then on comes from the fixture maps. The mode is set last because
    // handleModeInput acts for the current mode, and the tests expect play.
    void SetUp() override {
        oldMapDir = Terrain::getMapDirectory();
        Terrain::setMapDirectory(std::string(QUELVANE_FIXTURES) + "/maps/world/");
        Plateforme::setHeadless(true);
        ShellFixture::SetUp();
        partie->startGame(1);
        enter(1, 400, 300);
        manette->setMode(Manette::Play);
    }
    // The game is deleted first, while the fixture settings still hold. The flag and the map
    // directory are static, so leaving them changed would leak into later tests of the same
    // process.
    void TearDown() override {
        ShellFixture::TearDown();
        Plateforme::setHeadless(false);
        Terrain::setMapDirectory(oldMapDir);
    }
    // The zone change leaves the world unfrozen. Standing is forced here because a busy action,
    // such as a hurt, would make the next key do nothing.
    void enter(int zone, int x, int y) {
        gameworld::enter(partie, zone, x, y);
        hero()->setAction(Joueur::Stand);
    }
    Joueur* hero() { return partie->getJoueur(); }
    void place(int x, int y) {
        hero()->setX(x);
        hero()->setY(y);
    }
    // A text in the standard box, its first page revealed at once by confirm.
    void showText(int id) {
        partie->openText(id, true, true, 8, 152, 304, 80);
        // The check keeps a page that is already complete from being advanced past its first text.
        // The assertion below ends this helper alone: the calling test goes on after a failure.
        if (!partie->getDialogue()->isPageComplete()) partie->getDialogue()->advance();
        ASSERT_TRUE(partie->getDialogue()->isPageComplete());
    }
    // The flags describe the latest input step. They must be read before the next hold, which can
    // drop a flag the previous one set, as the lift request shows when its key stays down.
    int calls() const { return manette->getPlayCalls(); }

    std::string oldMapDir;
};

} // namespace

TEST_F(PlayTest, StepsFollowTheFourPixelGrid) {
    // Running needs item 10 plus shift or caps lock. From 102 the first step is 2 pixels, to reach
    // 104, then steps are 4: 108, 112. Without the item the same keys give 104, 106, 108. Left
    // from 401 takes full steps (397, 393), while up from 301 takes steps of 2 (299, 297).
    struct Case { int x, y; bool boots; std::vector<SDLKey> held; std::vector<int> positions; bool horizontal; } cases[] = {
        {102, 300, true, {SDLK_RIGHT, SDLK_LSHIFT}, {104, 108, 112}, true},
        {102, 300, true, {SDLK_RIGHT, SDLK_CAPSLOCK}, {104, 108, 112}, true},
        {102, 300, false, {SDLK_RIGHT, SDLK_LSHIFT}, {104, 106, 108}, true},
        {400, 300, true, {SDLK_RIGHT}, {402, 404}, true},
        {401, 300, true, {SDLK_LEFT, SDLK_LSHIFT}, {397, 393}, true},
        {400, 302, true, {SDLK_DOWN, SDLK_LSHIFT}, {304, 308}, false},
        {400, 301, true, {SDLK_UP, SDLK_LSHIFT}, {299, 297}, false},
        {400, 300, true, {SDLK_UP, SDLK_LSHIFT}, {296, 292}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << "," << c.y);
        place(c.x, c.y);
        hero()->setItem(10, c.boots ? 1 : 0);
        for (int expected : c.positions) {
            // The keys are set by hand because hold takes an initializer_list, which a vector
            // cannot become.
            std::fill(keys, keys + Manette::KeyCount, 0);
            for (SDLKey k : c.held) keys[k] = 1;
            manette->handleModeInput(keys);
            EXPECT_EQ(expected, c.horizontal ? hero()->getX() : hero()->getY());
            EXPECT_EQ(Joueur::Walk, hero()->getAction());
            EXPECT_TRUE(calls() & Manette::CallCheckPosition);
        }
        // Releasing the keys must end the walk at once. It also gives the next case a standing
        // hero.
        hold({});
        EXPECT_EQ(Joueur::Stand, hero()->getAction());
    }
}

TEST_F(PlayTest, FacingKeepsAHeldPerpendicularDirection) {
    // The expected values give the codes: 0 up, 1 down, 2 left, 3 right. Facing up with up and
    // right held stays 0, since that direction is still held. Facing right with left and up held
    // turns to 2. With a charge of 3 or 5 the old facing stays whatever is held.
    struct Case { int facing; std::vector<SDLKey> held; int charge; int expected; } cases[] = {
        {1, {SDLK_UP, SDLK_RIGHT}, 0, 3},    // right first, then up keeps the held right
        {0, {SDLK_UP, SDLK_RIGHT}, 0, 0},
        {3, {SDLK_LEFT, SDLK_UP}, 0, 2},
        {2, {SDLK_DOWN}, 0, 1},
        {0, {SDLK_LEFT}, 0, 2},
        {1, {SDLK_LEFT}, 5, 1},              // a charged sword keeps the facing
        {1, {SDLK_UP, SDLK_LEFT}, 3, 1},
    };
    for (const Case& c : cases) {
        place(400, 300);
        hero()->setAction(Joueur::Stand);
        hero()->setDirection(c.facing);
        hero()->setCharge(c.charge);
        std::fill(keys, keys + Manette::KeyCount, 0);
        for (SDLKey k : c.held) keys[k] = 1;
        keys[SDLK_z] = c.charge ? 1 : 0;   // the sword key stays held while charged
        manette->handleModeInput(keys);
        EXPECT_EQ(c.expected, hero()->getDirection()) << "facing " << c.facing;
        // The charge is cleared before the release, so that letting go of the sword key is not
        // handled as the end of a charge. The empty step then frees the key for the next case.
        hero()->setCharge(0);
        hold({});
    }
}

TEST_F(PlayTest, LookAroundAndBack) {
    place(400, 300);
    for (int i = 1; i <= 40; i++) {
        hold({SDLK_LCTRL, SDLK_RIGHT, SDLK_UP});
        // Both axes move 2 pixels a frame, up being negative. The limit of 64 is reached at frame
        // 32, and the last eight rounds check that it holds.
        EXPECT_EQ(std::min(2 * i, 64), partie->getLookX());
        EXPECT_EQ(-std::min(2 * i, 64), partie->getLookY());
    }
    EXPECT_EQ(400, hero()->getX());   // nothing moves while looking
    int frames = 0;
    // The view comes back 4 pixels a frame, so 64 pixels take 16 frames. The bound of 100 turns a
    // view that never returns into a failed count instead of an endless loop.
    while (partie->getLookX() != 0 && frames < 100) {
        hold({});
        frames++;
    }
    EXPECT_EQ(16, frames);
    EXPECT_EQ(0, partie->getLookY());
    // A scene lock also blocks looking around, so the offset must stay at zero.
    hero()->setSceneLock(true);
    hold({SDLK_LCTRL, SDLK_LEFT});
    EXPECT_EQ(0, partie->getLookX());
}

TEST_F(PlayTest, NoWalkingWhileFrozenLockedOrBusy) {
    // Each case raises one obstacle, so a hero who moves points to the check that failed. The
    // position check must not be requested either.
    struct Case { const char* name; bool frozen; bool lock; int action; } cases[] = {
        {"frozen", true, false, Joueur::Stand},
        {"scene lock", false, true, Joueur::Stand},
        {"hammering", false, false, Joueur::Hammer},
        {"hurt", false, false, Joueur::Hurt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(400, 300);
        partie->setFrozen(c.frozen);
        hero()->setSceneLock(c.lock);
        hero()->setAction(c.action);
        hold({SDLK_RIGHT});
        EXPECT_EQ(400, hero()->getX());
        EXPECT_FALSE(calls() & Manette::CallCheckPosition);
        // The freeze and the lock would outlast the case. The action needs no reset, as each case
        // sets its own.
        partie->setFrozen(false);
        hero()->setSceneLock(false);
    }
}

TEST_F(PlayTest, SwordStrokeOncePerPressAndSpinAfterALongCharge) {
    hero()->setSword(1);
    hold({SDLK_z});
    EXPECT_EQ(Joueur::Swing, hero()->getAction());
    // The press starts the stroke, counts the first unit of charge and sets the latch that blocks
    // a second stroke until release.
    EXPECT_EQ(1, hero()->getCharge());
    EXPECT_EQ(1, manette->getSwordLatch());
    // The stroke ends with the key still held: no second stroke.
    hero()->setAction(Joueur::Stand);
    hero()->setCharge(0);
    // The held key changes from z to w with no empty step between, and this must not start another
    // stroke.
    hold({SDLK_w});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    hold({});
    EXPECT_EQ(0, manette->getSwordLatch());

    // The threshold is 20: a release at 20 spins, one at 19 just stands. In each case the charge
    // drops to zero. The charge is set directly, so no long run of held frames is needed.
    struct Release { int charge; int action; } releases[] = {{20, Joueur::Spin}, {19, Joueur::Stand}, {1, Joueur::Stand}};
    for (const Release& r : releases) {
        hero()->setAction(Joueur::Stand);
        hero()->setCharge(r.charge);
        hold({});
        EXPECT_EQ(r.action, hero()->getAction()) << "charge " << r.charge;
        EXPECT_EQ(0, hero()->getCharge());
    }
    // A rabbit, a hero without a sword, a frozen world: no stroke.
    hero()->setAction(Joueur::Stand);
    hero()->setRabbit(true);
    hold({SDLK_z});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    // An empty step follows each refused press to clear the latch. Otherwise the next refusal
    // could come from the latch and not from the condition being tested.
    hold({});
    hero()->setRabbit(false);
    partie->setFrozen(true);
    hold({SDLK_z});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    partie->setFrozen(false);
    hold({});
    hero()->setSword(0);
    hold({SDLK_z});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
}

TEST_F(PlayTest, UseTheSelectedObject) {
    // A bomb is put down at once: the action is over and one bomb is gone.
    struct Case { int selected; int item; int action; int bombs; } cases[] = {
        {0, 0, Joueur::Shoot, 5},  {1, 1, Joueur::Hookshot, 5}, {2, 2, Joueur::Stand, 4}, {3, 3, Joueur::FireRod, 5},
        {4, 4, Joueur::IceRod, 5}, {5, 5, Joueur::Lantern, 5},  {6, 6, Joueur::Hammer, 5}, {7, 7, Joueur::Stand, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        hero()->setAction(Joueur::Stand);
        hero()->setSelectedItem(c.selected);
        // Bombs and magic are refilled for each row, so an earlier use cannot make a later one
        // fail.
        hero()->setBombs(5);
        hero()->setMagic(10);
        hero()->setItem(c.item, 0);
        hold({SDLK_x});   // not owned: nothing, but the press is spent
        EXPECT_EQ(Joueur::Stand, hero()->getAction());
        EXPECT_EQ(1, manette->getUseLatch());
        // Getting the item while the key is still down must not use it. It takes a release and a
        // new press.
        hero()->setItem(c.item, 1);
        hold({SDLK_x});
        EXPECT_EQ(Joueur::Stand, hero()->getAction());
        hold({});
        hold({SDLK_x});
        EXPECT_EQ(c.action, hero()->getAction());
        EXPECT_EQ(c.bombs, hero()->getBombs());
        hold({});
    }
    // Bombs need bombs, the lantern needs magic.
    hero()->setAction(Joueur::Stand);
    // Items 2 and 5 are still owned from the loop, so these refusals can come only from the empty
    // supplies.
    hero()->setSelectedItem(2);
    hero()->setBombs(0);
    hold({SDLK_x});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    hold({});
    hero()->setSelectedItem(5);
    hero()->setMagic(0);
    hold({SDLK_x});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    hold({});
    // A bottle with something in it is drunk.
    hero()->setSelectedItem(10);
    // The bottle index is the selection minus 9: selection 10 reads bottle 1, and selection 9
    // reads bottle 0, which is emptied below.
    hero()->setBottle(1, 2);
    hero()->setLife(2);
    hold({SDLK_x});
    EXPECT_EQ(Joueur::Drink, hero()->getAction());
    hold({});
    hero()->setAction(Joueur::Stand);
    hero()->setSelectedItem(9);
    hero()->setBottle(0, 0);
    hold({SDLK_x});
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    hold({});
}

TEST_F(PlayTest, GlovesAndCarryKeyLiftOrThrow) {
    hero()->setItem(8, 1);
    hero()->setSelectedItem(8);
    hold({SDLK_x});
    EXPECT_TRUE(calls() & Manette::CallLift);
    hold({});
    // The input step just requests a lift, so the carrying state is set by hand. The same key then
    // throws.
    hero()->setAction(Joueur::CarryStand);
    hold({SDLK_x});
    EXPECT_EQ(Joueur::Throw, hero()->getAction());
    hold({});

    hero()->setSelectedItem(0);   // the carry key needs no gloves selected
    hero()->setAction(Joueur::Stand);
    hold({SDLK_c});
    EXPECT_TRUE(calls() & Manette::CallLift);
    hold({SDLK_c});
    EXPECT_FALSE(calls() & Manette::CallLift);   // once per press
    hold({});
    hero()->setAction(Joueur::CarryWalk);
    hold({SDLK_c});
    EXPECT_EQ(Joueur::Throw, hero()->getAction());
    hold({});
}

TEST_F(PlayTest, ActionKeyEveryFrameUntilTheWorldFreezes) {
    hold({SDLK_SPACE});
    EXPECT_TRUE(calls() & Manette::CallActionButton);
    hold({SDLK_SPACE});
    EXPECT_TRUE(calls() & Manette::CallActionButton);   // no latch
    partie->setFrozen(true);
    hold({SDLK_SPACE});
    EXPECT_FALSE(calls() & Manette::CallActionButton);
    partie->setFrozen(false);
    // A busy hero blocks the action key too, even in a world that is not frozen.
    hero()->setAction(Joueur::Hammer);
    hold({SDLK_SPACE});
    EXPECT_FALSE(calls() & Manette::CallActionButton);
}

TEST_F(PlayTest, ConfirmOpensAndClosesTheMenuOncePerPress) {
    hold({SDLK_RETURN});
    EXPECT_TRUE(partie->isMenuOpen());
    EXPECT_TRUE(calls() & Manette::CallOpenMenu);
    // Without a latch the held key would close the menu on the next frame.
    hold({SDLK_RETURN});
    EXPECT_TRUE(partie->isMenuOpen());
    hold({});
    hold({SDLK_RETURN});
    EXPECT_FALSE(partie->isMenuOpen());
    EXPECT_TRUE(calls() & Manette::CallCloseMenu);
}

TEST_F(PlayTest, ConfirmComesFirst) {
    // Opening the menu freezes the world before the sword and the walk are looked at.
    hero()->setSword(1);
    place(400, 300);
    // All three keys arrive in one step. If walking were handled before confirm, the hero would
    // already be at 402.
    hold({SDLK_RETURN, SDLK_z, SDLK_RIGHT});
    EXPECT_TRUE(partie->isMenuOpen());
    EXPECT_EQ(Joueur::Stand, hero()->getAction());
    EXPECT_EQ(400, hero()->getX());
}

TEST_F(PlayTest, ConfirmRevivesTheDeadAndPagesTexts) {
    hero()->setAction(Joueur::Dead);
    hero()->setLife(0);
    hold({SDLK_RETURN});
    EXPECT_TRUE(calls() & Manette::CallRevive);
    // Reviving restores full life and uses up the press, so the menu stays shut.
    EXPECT_EQ(hero()->getLifeMax(), hero()->getLife());
    EXPECT_FALSE(partie->isMenuOpen());
    hold({});
    hero()->setAction(Joueur::Stand);
    showText(215);
    hold({SDLK_RETURN});
    EXPECT_TRUE(calls() & Manette::CallAdvanceText);
    EXPECT_FALSE(partie->isMenuOpen());
    hold({});
    // Frozen for another reason (a transition): confirm does nothing.
    while (partie->isTextOpen()) {
        hold({SDLK_RETURN});
        hold({});
    }
    // No text is open by now, so the freeze alone must stop confirm from opening the menu.
    partie->setFrozen(true);
    hold({SDLK_RETURN});
    EXPECT_EQ(0, calls() & (Manette::CallOpenMenu | Manette::CallAdvanceText));
}

TEST_F(PlayTest, MenuCursorWrapsOnTheGrid) {
    // The grid has 3 columns and 4 rows: the column is the index modulo 3, the row the index
    // divided by 3. Down from 10 (row 3, column 1) wraps to 1. Left and up together from 4 go
    // through 3 to 0.
    struct Case { int from; std::vector<SDLKey> held; int to; } cases[] = {
        {2, {SDLK_RIGHT}, 0}, {10, {SDLK_DOWN}, 1}, {1, {SDLK_UP}, 10}, {0, {SDLK_LEFT}, 2},
        {4, {SDLK_LEFT}, 3},  {4, {SDLK_RIGHT}, 5}, {4, {SDLK_UP}, 1},  {4, {SDLK_DOWN}, 7},
        {9, {SDLK_LEFT}, 11}, {4, {SDLK_LEFT, SDLK_UP}, 0}, {0, {SDLK_RIGHT, SDLK_DOWN}, 4},
    };
    partie->setMenuOpen(true);
    for (const Case& c : cases) {
        hero()->setSelectedItem(c.from);
        // Starting a new audio frame resets the sound count, so the check below sees one sound per
        // direction held.
        audio->beginFrame();
        std::fill(keys, keys + Manette::KeyCount, 0);
        for (SDLKey k : c.held) keys[k] = 1;
        manette->handleModeInput(keys);
        EXPECT_EQ(c.to, hero()->getSelectedItem()) << "from " << c.from;
        EXPECT_EQ(static_cast<int>(c.held.size()), audio->getFrameSoundCount());
        manette->handleModeInput(keys);   // held: no repeat
        EXPECT_EQ(c.to, hero()->getSelectedItem());
        hold({});
    }
}

TEST_F(PlayTest, AnswersOfQuestions) {
    // Pairs such as 27 and 28 switch with either left or right. The lists 215 to 217 and 225 to
    // 226 move with up and down and stop at their ends. A key of the other axis changes nothing.
    struct Case { int id; SDLKey key; int to; } cases[] = {
        {27, SDLK_RIGHT, 28}, {28, SDLK_RIGHT, 27}, {28, SDLK_LEFT, 27}, {106, SDLK_LEFT, 107},
        {177, SDLK_RIGHT, 176}, {215, SDLK_UP, 215}, {215, SDLK_DOWN, 216}, {216, SDLK_DOWN, 217},
        {217, SDLK_DOWN, 217}, {217, SDLK_UP, 216}, {225, SDLK_UP, 225}, {225, SDLK_DOWN, 226},
        {226, SDLK_DOWN, 226}, {27, SDLK_DOWN, 27}, {215, SDLK_RIGHT, 215},
    };
    hero()->setBottle(0, 1);   // an empty bottle, so that the bottle offers are asked
    Dialogue* d = partie->getDialogue();
    // The box is drawn every frame, as in play, so a variant one letter longer is revealed.
    auto frame = [&](std::initializer_list<SDLKey> held) {
        hold(held);
        Plateforme::advanceClock(20);
        d->draw(screen);
    };
    for (const Case& c : cases) {
        showText(c.id);
        frame({c.key});
        EXPECT_EQ(c.to, d->getTextId()) << c.id;
        frame({c.key});   // held: no repeat
        frame({c.key});
        EXPECT_EQ(c.to, d->getTextId()) << c.id;
        for (int i = 0; i < 4; i++) frame({});   // released while the last letters show
        EXPECT_EQ(0, manette->getChoiceLatch());
    }
}

TEST_F(PlayTest, MapAndMonstersKeys) {
    hero()->setItem(11, 0);
    hero()->setItem(12, 0);
    hold({SDLK_p});
    EXPECT_EQ(Manette::Play, manette->getMode());   // no map yet
    hold({});
    hero()->setItem(11, 1);
    hold({SDLK_p});
    EXPECT_EQ(Manette::MapView, manette->getMode());
    EXPECT_TRUE(calls() & Manette::CallPrepareMap);
    // Play is restored by hand without a release, so the latch is what must keep p from opening
    // the map again.
    manette->setMode(Manette::Play);
    hold({SDLK_p});   // still held when play resumes
    EXPECT_EQ(Manette::Play, manette->getMode());
    hold({});

    // A page other than the first is set beforehand, so that the later check proves opening the
    // list goes back to page 0.
    jeu->getBestiaire()->setPage(2);
    hold({SDLK_SEMICOLON});
    EXPECT_EQ(Manette::Play, manette->getMode());
    hold({});
    hero()->setItem(12, 1);
    for (SDLKey k : {SDLK_m, SDLK_SEMICOLON}) {
        jeu->getBestiaire()->setPage(2);
        manette->setMode(Manette::Play);
        hold({k});
        EXPECT_EQ(Manette::Monsters, manette->getMode());
        EXPECT_EQ(0, jeu->getBestiaire()->getPage());
        EXPECT_TRUE(calls() & Manette::CallPrepareMonsters);
        manette->setMode(Manette::Play);   // the key is released in play
        hold({});
    }

    // Houses have no map.
    manette->setMode(Manette::Play);
    // Item 11 is still owned and p was released, so it is the zone that refuses the map.
    enter(28, 100, 100);
    hold({SDLK_p});
    EXPECT_EQ(Manette::Play, manette->getMode());
}
