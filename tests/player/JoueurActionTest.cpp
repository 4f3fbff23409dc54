// SPDX-License-Identifier: GPL-3.0-or-later
// Entering actions, the animation clock, refills, and which picture of the
// hero sheet each pose shows.
#include "HeroWorld.h"

#include "player/Bouclier.h"

namespace {
// The hero sheet used here: every pixel tells its coordinates,
// red = x mod 256, green = y, blue = 100 + x / 256.
const int SheetW = 416, SheetH = 216;
}  // namespace

// Fixture whose hero sheet encodes its own coordinates in its colours. A test puts the hero in a
// pose, draws him on an off-screen surface and reads one pixel back through sourceAt, which tells
// exactly which pixel of the sheet landed there. The expected values are thus sheet positions, and
// no reference pictures are needed.
class JoueurAction : public HeroWorld {
protected:
    // The base SetUp comes first because the directory and the game used below belong to it. The
    // image directory has to be switched before startGame, or the new hero would not load the
    // coded sheet.
    void SetUp() override {
        HeroWorld::SetUp();
        // The directory is a static setting that outlives this fixture, so the old value is kept
        // for TearDown to put back.
        oldImages = Joueur::getImageDirectory();
        SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, SheetW, SheetH, 32, 0xff0000, 0xff00, 0xff, 0);
        // The sheet is wider than 256 pixels, so one byte cannot hold x and blue carries the rest:
        // x = 300 becomes red 44 and blue 101. Every y is below 216 and fits in green. The pitch
        // is in bytes, hence the division by 4 for 32-bit pixels.
        for (int y = 0; y < SheetH; y++)
            for (int x = 0; x < SheetW; x++)
                ((Uint32*)sheet->pixels)[y * (sheet->pitch / 4) + x] =
                    SDL_MapRGB(sheet->format, x & 0xff, y, 100 + (x >> 8));
        // The data is BMP in spite of the .png name. It is stored without loss, which matters
        // because one changed colour step would read back as another coordinate.
        SDL_SaveBMP(sheet, (dir + "/orin1.png").c_str());
        SDL_FreeSurface(sheet);
        Joueur::setImageDirectory(dir + "/");
        partie->startGame(1);  // a hero with the coded sheet
        partie->resetLists();
        // A frozen game does not advance the hero's animation, so the tests that go through update
        // need it running.
        partie->setFrozen(false);
        partie->setTextShown(false);
        room(0, 0, 320, 240);
        // The same masks as the sheet: sourceAt takes the colours apart with fixed shifts of 16, 8
        // and 0 and relies on this layout.
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
    }
    // The coded sheet is deleted and the static directory restored while the base fixture is still
    // up, so later tests do not look for images in this one's directory.
    void TearDown() override {
        SDL_FreeSurface(screen);
        std::remove((dir + "/orin1.png").c_str());
        Joueur::setImageDirectory(oldImages);
        HeroWorld::TearDown();
    }
    // Sheet coordinates of the screen pixel (x, y), or (-1, -1).
    void sourceAt(int x, int y, int& sx, int& sy) {
        Uint32 p = ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x];
        int r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // Blue 100 and 101 are the only values the sheet uses, as x / 256 is 0 or 1. A screen
        // cleared to 0 has blue 0 and gives (-1, -1).
        if (b != 100 && b != 101) {
            sx = sy = -1;
            return;
        }
        // Undoes the coding: red 112 with blue 101 gives 112 + 256 = 368.
        sx = r + 256 * (b - 100);
        sy = g;
    }
    std::string oldImages;
    SDL_Surface* screen = nullptr;
};

// Checks the top-left pixel of each pose's picture. In the plain walk a direction is a column of
// 16 pixels and two frames share a row of 24: facing 2 at frame 3 reads x = 2 * 16 = 32 and y = (3
// + 1) / 2 * 24 = 48. Wider or shifted pictures, such as swimming sideways or falling, have an
// offset from the hero's position.
TEST_F(JoueurAction, PosePictures) {
    struct Case {
        const char* name;
        int action, direction, frame, charge;
        bool rabbit;
        int offX, offY;  // screen offset of the picture's top-left from the hero
        int srcX, srcY;  // where it comes from
    } cases[] = {
        {"stand up", Joueur::Stand, 0, 0, 0, false, 0, 0, 0, 0},
        {"stand right", Joueur::Stand, 3, 0, 0, false, 0, 0, 48, 0},
        {"walk frame 1", Joueur::Walk, 1, 1, 0, false, 0, 0, 16, 24},
        {"walk frame 3", Joueur::Walk, 2, 3, 0, false, 0, 0, 32, 48},
        {"walk frame 16", Joueur::Walk, 1, 16, 0, false, 0, 0, 16, 192},
        {"charged walk", Joueur::Walk, 2, 2, 5, false, 0, 0, 160, 24},
        {"rabbit stand", Joueur::Stand, 1, 0, 0, true, 0, 0, 368, 120},
        {"rabbit walk row 3", Joueur::Walk, 1, 5, 0, true, 0, 0, 368, 168},
        {"rabbit walk row 5", Joueur::Walk, 3, 9, 0, true, 0, 0, 400, 144},
        {"swim up", Joueur::SwimStand, 0, 0, 0, false, 0, 0, 192, 120},
        {"swim down", Joueur::SwimMove, 1, 6, 0, false, 0, 0, 208, 168},
        {"swim left", Joueur::SwimMove, 2, 3, 0, false, -1, 0, 224, 144},
        {"swim right", Joueur::SwimMove, 3, 9, 0, false, -7, 0, 248, 144},
        {"push right", Joueur::Push, 3, 7, 0, false, 1, 0, 400, 48},
        {"push up", Joueur::Push, 0, 15, 0, false, 0, -1, 352, 120},
        {"hurt", Joueur::Hurt, 1, 0, 0, false, 0, 0, 80, 192},
        {"fall", Joueur::Fall, 1, 7, 0, false, -3, 5, 260, 194},
        {"dead", Joueur::Dead, 1, 0, 0, false, -4, 8, 192, 200},
    };
    partie->setCamera(60, 40);
    for (const Case& c : cases) {
        hero()->setLifeMax(10);
        hero()->setLife(10);
        hero()->setSword(1);
        place(160, 140, c.direction);
        hero()->setAction(c.action);
        // Frame, charge and rabbit form are set after the action, since entering an action sets
        // its own start frame and may clear the other two.
        hero()->setFrame(c.frame);
        hero()->setCharge(c.charge);
        hero()->setRabbit(c.rabbit);
        // Wipes the previous pose, so that a picture that is not drawn reads as -1 rather than as
        // the last case's pixel.
        SDL_FillRect(screen, nullptr, 0);
        hero()->draw(screen);
        int sx, sy;
        // With the camera at (60, 40) the hero at (160, 140) appears at (100, 100) on the screen.
        sourceAt(100 + c.offX, 100 + c.offY, sx, sy);
        EXPECT_EQ(sx, c.srcX) << c.name;
        EXPECT_EQ(sy, c.srcY) << c.name;
    }
    // Drowning shows nothing of the hero.
    hero()->setRabbit(false);
    hero()->setAction(Joueur::Drown);
    SDL_FillRect(screen, nullptr, 0);
    hero()->draw(screen);
    int sx, sy;
    // The hero still stands at screen (100, 100), so this point lies well inside the 16 by 24 area
    // of his plain picture.
    sourceAt(104, 110, sx, sy);
    EXPECT_EQ(sx, -1);
}

// A loop frame of -1 marks an action that runs once and is then left. Walk loops to 1 and not to
// 0, because row 0 is the standing picture. An action that is left after its last frame n takes n
// + 1 steps from frame 0: Fall, with 17, needs 18.
TEST_F(JoueurAction, FramesAndLoopsOfTheTable) {
    struct Case {
        int action, lastFrame, loopFrame, startFrame;
    } cases[] = {
        {Joueur::Stand, 0, 0, 0},   {Joueur::Walk, 16, 1, 1},     {Joueur::SwimMove, 11, 0, 0},
        {Joueur::Shoot, 4, -1, 0},  {Joueur::Drink, 8, -1, 0},    {Joueur::Drown, 16, -1, 0},
        {Joueur::SwimStand, 5, 0, 0}, {Joueur::Strain, 8, -1, 0}, {Joueur::CarryWalk, 11, 0, 0},
        {Joueur::Hurt, 9, -1, 0},   {Joueur::Throw, 2, -1, 0},    {Joueur::Push, 15, 0, 0},
        {Joueur::Fall, 17, -1, 0},  {Joueur::Dead, 0, 0, 0},      {Joueur::Hammer, 4, -1, 0},
    };
    for (const Case& c : cases) {
        hero()->setAction(c.action);
        EXPECT_EQ(hero()->getAction(), c.action);
        EXPECT_EQ(hero()->getLastFrame(), c.lastFrame) << c.action;
        EXPECT_EQ(hero()->getLoopFrame(), c.loopFrame) << c.action;
        EXPECT_EQ(hero()->getFrame(), c.startFrame) << c.action;
    }
    // The charge is set before Walk is entered, and the same action then has 8 as its last frame
    // instead of 16.
    hero()->setCharge(3);
    hero()->setAction(Joueur::Walk);
    EXPECT_EQ(hero()->getLastFrame(), 8);
}

// Without a sword both sword actions are refused and the hero keeps the action he had, while
// startCharge leaves the charge at 0. With sword 1 the same calls work, and a charge begins at 1.
TEST_F(JoueurAction, SwordActionsNeedASword) {
    hero()->setAction(Joueur::Swing);
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    hero()->setAction(Joueur::Spin);
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    hero()->startCharge();
    EXPECT_EQ(hero()->getCharge(), 0);
    hero()->setSword(1);
    hero()->setAction(Joueur::Swing);
    hero()->startCharge();
    EXPECT_EQ(hero()->getAction(), Joueur::Swing);
    EXPECT_EQ(hero()->getCharge(), 1);
}

TEST_F(JoueurAction, StrokeSoundsAtFrameOneAndEndsAfterFiveSteps) {
    hero()->setSword(1);
    hero()->setAction(Joueur::Swing);
    hero()->startCharge();
    EXPECT_FALSE(soundPlayed(22));
    hero()->animationStep();
    EXPECT_TRUE(soundPlayed(22));
    // These steps bring the stroke to frame 4, its last; the fifth step below leaves the action.
    for (int i = 0; i < 3; i++) hero()->animationStep();
    EXPECT_EQ(hero()->getAction(), Joueur::Swing);
    EXPECT_EQ(hero()->getCharge(), 1);  // does not grow during the stroke
    hero()->animationStep();
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    // Held after the stroke it grows from that step on: 20 after 19 steps,
    // with its sound, then 21 at most.
    EXPECT_EQ(hero()->getCharge(), 2);
    // A new audio frame forgets the sounds noted so far, so the checks that follow see only what
    // is played from here on.
    audio->beginFrame();
    // 2 + 17 = 19, one short of the value that plays the sound.
    for (int i = 0; i < 17; i++) hero()->animationStep();
    EXPECT_EQ(hero()->getCharge(), 19);
    EXPECT_FALSE(soundPlayed(23));
    hero()->animationStep();
    EXPECT_EQ(hero()->getCharge(), 20);
    EXPECT_TRUE(soundPlayed(23));
    for (int i = 0; i < 5; i++) hero()->animationStep();
    EXPECT_EQ(hero()->getCharge(), 21);
}

// Entering an action resets part of the hero's state. The table holds, for each action, whether it
// drops what he carries, starts the hurt timer at 1 and clears the charge; the push timer goes
// back to 0 in all the cases listed.
TEST_F(JoueurAction, SideEffectsOfEnteringActions) {
    hero()->setCarried(3);
    hero()->setAction(Joueur::Walk);
    EXPECT_EQ(hero()->getCarried(), 0);  // lost without a throw

    struct Case {
        int action;
        bool dropsCarried, setsHurtTimer, clearsCharge;
    } cases[] = {
        {Joueur::Drown, true, true, true},      {Joueur::SwimStand, true, false, true},
        {Joueur::Hurt, true, true, true},       {Joueur::Fall, true, true, true},
        {Joueur::Strain, false, false, true},   {Joueur::Lift, false, false, true},
        {Joueur::Push, false, false, true},     {Joueur::Dead, false, false, true},
        {Joueur::CarryStand, false, false, false}, {Joueur::Drink, false, false, false},
    };
    for (const Case& c : cases) {
        // Stand comes before the setters because entering an action can itself clear these values.
        // Set earlier, they could be gone before the action under test is entered.
        hero()->setAction(Joueur::Stand);
        hero()->setCarried(2);
        hero()->setHurtTimer(0);
        hero()->setCharge(4);
        hero()->setPushTimer(3);
        hero()->setAction(c.action);
        // Comparing two booleans checks both directions: a load that must be kept fails the test
        // when lost, just as one that must be dropped fails it when kept.
        EXPECT_EQ(hero()->getCarried() == 0, c.dropsCarried) << c.action;
        EXPECT_EQ(hero()->getHurtTimer() == 1, c.setsHurtTimer) << c.action;
        EXPECT_EQ(hero()->getCharge() == 0, c.clearsCharge) << c.action;
        EXPECT_EQ(hero()->getPushTimer(), 0) << c.action;
    }
    hero()->setRabbit(true);
    // Being hurt ends the rabbit form. The load is given only afterwards, since Hurt would drop it
    // before the throw.
    hero()->setAction(Joueur::Hurt);
    EXPECT_FALSE(hero()->isRabbit());
    hero()->setCarried(2);
    audio->beginFrame();
    hero()->setAction(Joueur::Throw);
    EXPECT_TRUE(soundPlayed(35));
    EXPECT_EQ(hero()->getCarried(), 0);
}

// Content 2 is refused when life is full and content 3 when magic is full, whatever the other
// value is. Content 4 is refused only if both are full, and content 1 is accepted even then. A
// refusal leaves the hero standing and opens a text.
TEST_F(JoueurAction, DrinkIsRefusedWhenNotNeeded) {
    struct Case {
        int content;
        bool lifeFull, magicFull, refused;
    } cases[] = {{2, true, false, true},  {2, false, true, false}, {3, false, true, true}, {3, true, false, false},
                 {4, true, true, true},   {4, true, false, false}, {1, true, true, false}};
    for (const Case& c : cases) {
        // Closes the text of a refused case, which would otherwise make the next accepted one look
        // refused.
        partie->setTextShown(false);
        hero()->setAction(Joueur::Stand);
        hero()->setLifeMax(10);
        hero()->setLife(c.lifeFull ? 10 : 6);
        // 32 is the most magic he can hold here; the refill test below shows the clamp.
        hero()->setMagic(c.magicFull ? 32 : 3);
        hero()->setBottle(1, c.content);
        hero()->setSelectedItem(10);
        hero()->setAction(Joueur::Drink);
        EXPECT_EQ(hero()->getAction(), c.refused ? Joueur::Stand : Joueur::Drink) << c.content;
        EXPECT_EQ(partie->isTextOpen(), c.refused) << c.content;
    }
}

// Each step moves one unit from all three pending amounts at once. A pending amount is used up
// even when its value is at the limit: magic goes 31, 32, 32 while 5 falls to 2, and coins go 2,
// 1, 0 while -5 rises to -2.
TEST_F(JoueurAction, RefillsArePaidOneUnitPerStep) {
    hero()->setLifeMax(10);
    hero()->setLife(5);
    hero()->addLifeToAdd(3);
    hero()->setMagic(30);
    hero()->addMagicToAdd(5);
    hero()->setCoins(3);
    hero()->addCoinsToAdd(-5);
    hero()->animationStep();  // 5 -> 6: a heart becomes whole
    EXPECT_EQ(hero()->getLife(), 6);
    EXPECT_TRUE(soundPlayed(15));
    audio->beginFrame();
    hero()->animationStep();  // 6 -> 7: no heart sound
    EXPECT_FALSE(soundPlayed(15));
    hero()->animationStep();
    EXPECT_EQ(hero()->getLife(), 8);
    EXPECT_EQ(hero()->getLifeToAdd(), 0);
    EXPECT_EQ(hero()->getMagic(), 32);    // clamped
    EXPECT_EQ(hero()->getMagicToAdd(), 2);
    EXPECT_EQ(hero()->getCoins(), 0);     // clamped at 0
    EXPECT_EQ(hero()->getCoinsToAdd(), -2);
}

// Hurt starts the timer at 1, so 38 steps bring it to 39 and the next one ends it at 0. The pose
// has only frames 0 to 9, so the timer runs on long after the action is over.
TEST_F(JoueurAction, InvulnerabilityLastsThirtyNineSteps) {
    hero()->setLifeMax(10);
    hero()->setLife(10);
    hero()->setAction(Joueur::Hurt);
    for (int i = 0; i < 38; i++) hero()->animationStep();
    EXPECT_EQ(hero()->getHurtTimer(), 39);
    hero()->animationStep();
    EXPECT_EQ(hero()->getHurtTimer(), 0);
}

TEST_F(JoueurAction, ClockStepsEveryThirdFrameAndNotWhileFrozen) {
    hero()->setAction(Joueur::Walk);
    // Sets the clock to the present so that the first step is measured from here.
    hero()->setAnimClock(Plateforme::ticks());
    int frames[6];
    for (int i = 0; i < 6; i++) {
        Plateforme::advanceClock(20);
        hero()->update(screen);
        frames[i] = hero()->getFrame();
    }
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[1], 1);
    // A step needs more than 40 ms: 20 and 40 are not enough, 60 is. The count then starts again,
    // which puts the next step at the sixth frame.
    EXPECT_EQ(frames[2], 2);  // 60 ms > 40
    EXPECT_EQ(frames[5], 3);
    partie->setFrozen(true);
    for (int i = 0; i < 6; i++) {
        Plateforme::advanceClock(20);
        hero()->update(screen);
    }
    EXPECT_EQ(hero()->getFrame(), 3);
}

// Unlike the walk, the spin makes a step at each 20 ms frame. Starting at frame 0, it is left on
// the 31st step.
TEST_F(JoueurAction, SpinRunsThirtyOneFramesAtEveryFrame) {
    hero()->setSword(1);
    hero()->setAction(Joueur::Spin);
    hero()->setAnimClock(Plateforme::ticks());
    int soundFrame = -1;
    int frames = 0;
    // The limit of 40 keeps a spin that does not end from hanging the test.
    while (hero()->getAction() == Joueur::Spin && frames < 40) {
        // Done on each turn so that a sound counts only for the frame it was played in; soundFrame
        // keeps the last such frame.
        audio->beginFrame();
        Plateforme::advanceClock(20);
        hero()->update(screen);
        frames++;
        if (soundPlayed(24)) soundFrame = hero()->getFrame();
    }
    EXPECT_EQ(frames, 31);
    EXPECT_EQ(soundFrame, 10);
}

// A shown treasure replaces the standing picture by one at x = 256, in the row at 24 or 48
// depending on the treasure. Carrying something or being a rabbit takes precedence, and 0 means no
// treasure.
TEST_F(JoueurAction, TreasurePoseWhileATreasureIsShown) {
    struct Case {
        int treasure, carried;
        bool rabbit;
        int srcX, srcY;
    } cases[] = {
        {1, 0, false, 256, 24},  {104, 0, false, 256, 24}, {33, 0, false, 256, 48},
        {33, 2, false, 16, 0},   // carrying: the plain pose
        {33, 0, true, 368, 120},  // rabbit: the rabbit pose
        {0, 0, false, 16, 0},
    };
    partie->setCamera(0, 0);
    for (const Case& c : cases) {
        place(100, 100, 1);
        hero()->setAction(Joueur::Stand);
        hero()->setShownTreasure(c.treasure);
        hero()->setCarried(c.carried);
        hero()->setRabbit(c.rabbit);
        SDL_FillRect(screen, nullptr, 0);
        hero()->draw(screen);
        int sx, sy;
        sourceAt(100, 100, sx, sy);
        EXPECT_EQ(sx, c.srcX) << c.treasure;
        EXPECT_EQ(sy, c.srcY) << c.treasure;
    }
}

// The shield of the plain pose, from a coded shield sheet (red = 8 x, green =
// 20 y, blue 110). Only the parts outside the hero's 16 columns (or, facing
// down, drawn over him) can show, since the coded hero sheet is opaque.
TEST_F(JoueurAction, ShieldFollowsTheWalkingRows) {
    // The largest values, 8 * 23 = 184 and 20 * 9 = 180, fit in a byte. Blue 110 differs from the
    // 100 and 101 of the hero sheet, so the two pictures cannot be confused.
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 10, 32, 0xff0000, 0xff00, 0xff, 0);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 24; x++)
            ((Uint32*)sheet->pixels)[y * (sheet->pitch / 4) + x] = SDL_MapRGB(sheet->format, 8 * x, 20 * y, 110);
    SDL_SaveBMP(sheet, (dir + "/bouclier1.png").c_str());
    SDL_FreeSurface(sheet);
    hero()->setShield(1);
    // Stops here if the sheet was not loaded, since each position check below would then fail
    // without showing the cause.
    ASSERT_NE(hero()->getShield()->getImage(), nullptr);
    auto shieldAt = [&](int x, int y, int& sx, int& sy) {
        Uint32 p = ((Uint32*)screen->pixels)[y * (screen->pitch / 4) + x];
        if ((p & 0xff) != 110) {
            sx = sy = -1;
            return;
        }
        sx = ((p >> 16) & 0xff) / 8;
        sy = ((p >> 8) & 0xff) / 20;
    };
    // Up shows sheet columns from 0 and down those from 8, while left and right share 16 to 23.
    // Facing left the shield starts 3 pixels outside the body; facing right its column 23 falls at
    // 18.
    struct Case {
        int direction, frame;  // walking frame f shows row (f + 1) / 2
        int column;            // screen column from the hero's left, outside his body
        int srcX;              // the shield sheet column seen there
        int top;               // the shield's top row from the hero's top
    } cases[] = {
        {0, 0, 16, 7, 9},   {0, 1, 16, 7, 8},   {0, 3, 16, 7, 7},   {0, 5, 16, 7, 9},   {0, 13, 16, 7, 7},
        {2, 0, -3, 16, 8},  {2, 3, -3, 16, 6},  {2, 5, -3, 16, 7},  {2, 7, -3, 16, 8},  {3, 11, 16, 21, 6},
        {3, 1, 18, 23, 7},  {1, 0, 0, 8, 14},   {1, 3, 3, 11, 13},  {1, 5, 7, 15, 11},  {1, 7, 0, 8, 12},
        {1, 15, 0, 8, 12},  {1, 11, 0, 8, 13},
    };
    partie->setCamera(0, 0);
    for (const Case& c : cases) {
        place(100, 100, c.direction);
        hero()->setAction(c.frame == 0 ? Joueur::Stand : Joueur::Walk);
        // Comes after setAction, which would put the walk back to its start frame 1.
        hero()->setFrame(c.frame);
        SDL_FillRect(screen, nullptr, 0);
        hero()->draw(screen);
        int sx, sy;
        shieldAt(100 + c.column, 100 + c.top, sx, sy);
        EXPECT_EQ(sx, c.srcX) << "facing " << c.direction << " frame " << c.frame;
        EXPECT_EQ(sy, 0) << "facing " << c.direction << " frame " << c.frame;
        // Row 0 at the expected height and no shield one pixel higher together fix its top edge.
        // Facing up at frame 3, (116, 107) must show row 0 and (116, 106) no shield.
        shieldAt(100 + c.column, 100 + c.top - 1, sx, sy);
        EXPECT_EQ(sx, -1) << "above, facing " << c.direction << " frame " << c.frame;
    }
    hero()->setShield(0);
    std::remove((dir + "/bouclier1.png").c_str());
}
