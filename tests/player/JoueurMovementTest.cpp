// SPDX-License-Identifier: GPL-3.0-or-later
// Tested steps, leaning and pushing, the trail, ice and deep water.
#include "HeroWorld.h"

#include "entities/Caisse.h"

// Fixture with two ways to let time pass. The method steps calls animationStep directly and suits
// tests that count animation frames; frame moves the clock and runs the whole update, which the
// ice tests need because sliding happens there.
class JoueurMovement : public HeroWorld {
protected:
    // Animation steps as the hero's clock would make them.
    void steps(int n) {
        for (int i = 0; i < n; i++) hero()->animationStep();
    }
    // One frame of the hero's own operation, drawn nowhere.
    void frame() {
        // One call is 20 ms, while a walking hero's animation needs more than 40 ms for a step, so
        // frames and steps are not interchangeable counts.
        Plateforme::advanceClock(20);
        hero()->update(nullptr);
    }
};

// A step that would touch a bound is refused whole, not shortened. The top is measured from the
// hero's y, the bottom from his feet, which cover y + 8 to y + 23: at 184 they end at 207, just
// inside 208.
TEST_F(JoueurMovement, StepsAgainstTheRoomBounds) {
    room(32, 48, 288, 208);
    struct Case {
        int x, y, dx, dy;
        int endX, endY;
    } cases[] = {
        {36, 100, -2, 0, 34, 100},   // 34 > 32: allowed
        {34, 100, -2, 0, 34, 100},   // 32 is on the bound: refused
        {268, 100, 2, 0, 270, 100},  // 270 + 16 = 286 < 288
        {270, 100, 2, 0, 270, 100},  // 272 + 16 reaches 288: refused
        {100, 50, 0, -2, 100, 50},   // 48 is on the top bound
        {100, 52, 0, -2, 100, 50},
        {100, 182, 0, 2, 100, 184},  // feet end at 207
        {100, 184, 0, 2, 100, 184},  // the feet would leave the room
    };
    for (const Case& c : cases) {
        place(c.x, c.y, 1);
        if (c.dx) hero()->moveX(c.dx, 1);
        if (c.dy) hero()->moveY(c.dy, 1);
        EXPECT_EQ(hero()->getX(), c.endX) << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
        EXPECT_EQ(hero()->getY(), c.endY) << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    }
}

// A step that succeeds stores its size and ends any lean in progress, here one already at 4.
TEST_F(JoueurMovement, SuccessfulStepRecordsItsSize) {
    place(100, 100, 3);
    hero()->setPushTimer(4);
    hero()->moveX(4, 1);
    EXPECT_EQ(hero()->getX(), 104);
    EXPECT_EQ(hero()->getLastStep(), 4);
    EXPECT_EQ(hero()->getPushTimer(), 0);
}

TEST_F(JoueurMovement, NonPlayerCharacterBlocksOnFreeGround) {
    partie->addPnj(1, 140, 100, 0);
    place(100, 100, 3);
    // Twenty steps of 2 would bring him to 140 if nothing stood in the way.
    for (int i = 0; i < 20; i++) hero()->moveX(2, 1);
    EXPECT_LT(hero()->getX(), 140);
    EXPECT_GT(hero()->getX(), 100);
    const int stopped = hero()->getX();
    // Tests the feet, 16 by 16 from y + 8 = 108, one step further on: he stopped because of the
    // character and as close as steps of 2 allow.
    EXPECT_TRUE(partie->hitsPnj(stopped + 2, 108, 16, 16, 0));
}

// The wall refuses the step in all cases, but only a hero on plain ground with nothing else going
// on starts to lean. Ice, deep water, a charge, a load, the rabbit form or being hurt each leave
// the push timer at 0.
TEST_F(JoueurMovement, LeaningStartsAPushOnlyWhenFree) {
    struct Case {
        const char* name;
        int floor;  // value under the hero
        int charge, carried;
        bool rabbit;
        int action;
        int pushTimer;  // expected
    } cases[] = {
        {"plain", 0, 0, 0, false, Joueur::Walk, 1},
        {"on ice", 13, 0, 0, false, Joueur::Walk, 0},
        {"in deep water", 12, 0, 0, false, Joueur::SwimMove, 0},
        {"charging", 0, 3, 0, false, Joueur::Walk, 0},
        {"carrying", 0, 0, 2, false, Joueur::CarryWalk, 0},
        {"rabbit", 0, 0, 0, true, Joueur::Walk, 0},
        {"hurt", 0, 0, 0, false, Joueur::Hurt, 0},
    };
    for (const Case& c : cases) {
        room(0, 0, 320, 240);
        walls(96, 96, 32, 32, c.floor);
        walls(128, 96, 8, 32, 5);
        place(112, 96, 3);  // feet 112..127 x 104..119, wall at 128
        hero()->setAction(c.action);
        // State is set after the action, because entering one can clear the charge, the load and
        // the timer.
        hero()->setCharge(c.charge);
        hero()->setCarried(c.carried);
        hero()->setRabbit(c.rabbit);
        hero()->setPushTimer(0);
        hero()->moveX(2, 1);
        EXPECT_EQ(hero()->getX(), 112) << c.name;
        EXPECT_EQ(hero()->getPushTimer(), c.pushTimer) << c.name;
    }
}

TEST_F(JoueurMovement, PushPoseAfterTenStepsEndsAtFrameFourteen) {
    // The crate's top is level with his feet at 96 + 8 = 104, and its left side touches them at
    // 112 + 16 = 128.
    partie->addCaisse(1, 128, 104);
    Caisse* crate = partie->getCaisseList()->getNext();
    ASSERT_NE(crate, nullptr);
    place(112, 96, 3);
    hero()->setAction(Joueur::Walk);
    hero()->moveX(2, 1);
    ASSERT_EQ(hero()->getPushTimer(), 1);
    hero()->moveX(2, 1);  // already leaning: nothing changes
    EXPECT_EQ(hero()->getPushTimer(), 1);
    // The lean began at 1 and grows with animation steps, not with further attempts to move. Eight
    // steps make 9, and the next reaches 10, where the push pose starts and the timer returns to
    // 0.
    steps(8);
    EXPECT_EQ(hero()->getAction(), Joueur::Walk);
    steps(1);
    EXPECT_EQ(hero()->getAction(), Joueur::Push);
    EXPECT_EQ(hero()->getPushTimer(), 0);
    steps(13);
    EXPECT_EQ(hero()->getAction(), Joueur::Push);
    EXPECT_EQ(hero()->getFrame(), 13);
    // Push has frames up to 15, but the action is left here at 14, so a free push does not reach
    // its last frame.
    steps(1);  // frame 14: the push, then standing again
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    EXPECT_EQ(hero()->getPushTimer(), 0);
}

// At frame 14 the hero pushes the crate under the point in front of him:
// (x + 8, y) up, (x + 8, y + 32) down, (x - 8, y + 16) left, (x + 24, y + 16)
// right. Each crate here holds that point in its far corner only.
TEST_F(JoueurMovement, PushAtFrameFourteenReachesTheCrateInFront) {
    struct Case {
        int direction;
        int crateX, crateY;  // the crate's top-left, from the hero at (112, 96)
    } cases[] = {
        {0, 112 + 8, 96 - 15},        // point (120, 96): the crate's bottom-left pixel
        {1, 112 + 8 - 15, 96 + 32},   // point (120, 128): its top-right pixel
        {2, 112 - 8, 96 + 16 - 15},   // point (104, 112): its bottom-left pixel
        {3, 112 + 24 - 15, 96 + 16},  // point (136, 112): its top-right pixel
    };
    for (const Case& c : cases) {
        // Empties the lists so that the crate fetched below is the one just added and the last
        // case's crate is not in the way.
        partie->resetLists();
        partie->addCaisse(1, c.crateX, c.crateY);
        Caisse* crate = partie->getCaisseList()->getNext();
        ASSERT_NE(crate, nullptr);
        place(112, 96, c.direction);
        hero()->setAction(Joueur::Push);
        // Skips the start of the pose: the next two steps give frame 13 and then 14.
        hero()->setFrame(12);
        hero()->animationStep();  // frame 13: not yet
        EXPECT_EQ(crate->getPendingX(), 0) << "facing " << c.direction;
        EXPECT_EQ(crate->getPendingY(), 0) << "facing " << c.direction;
        hero()->animationStep();  // frame 14: the crate starts its slide of a tile his way
        // Indexed by direction: up, down, left, right. The crate still has the full 16 pixels
        // ahead of it when the push has just begun.
        static const int slide[4][2] = {{0, -16}, {0, 16}, {-16, 0}, {16, 0}};
        EXPECT_EQ(crate->getPendingX(), slide[c.direction][0]) << "facing " << c.direction;
        EXPECT_EQ(crate->getPendingY(), slide[c.direction][1]) << "facing " << c.direction;
        EXPECT_EQ(crate->getPushDirection(), c.direction) << "facing " << c.direction;
        EXPECT_EQ(hero()->getAction(), Joueur::Stand) << "facing " << c.direction;
    }
}

TEST_F(JoueurMovement, StandingCancelsALeanThatHasNotStarted) {
    walls(128, 96, 8, 32, 5);
    place(112, 96, 3);
    hero()->setAction(Joueur::Walk);
    hero()->moveX(2, 1);
    // The timer is at 1 + 5 = 6, below the 10 that start a push. The ten steps after standing
    // would pass that mark if the lean were still counting.
    steps(5);
    hero()->setAction(Joueur::Stand);
    steps(10);
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
}

// Ten different positions are recorded, x = 10 to 28, so the two oldest, 10 and 12, fall out.
// Index 0 is the newest at 28 and index 7 the oldest at 14.
TEST_F(JoueurMovement, TrailKeepsTheLastEightDistinctPositions) {
    place(10, 10, 1);
    hero()->recordPosition();
    hero()->recordPosition();  // standing still adds nothing
    for (int i = 1; i <= 9; i++) {
        place(10 + 2 * i, 10, 3);
        hero()->recordPosition();
    }
    for (int i = 0; i < 8; i++) EXPECT_EQ(hero()->getTrailX(i), 28 - 2 * i) << i;
    EXPECT_EQ(hero()->getTrailY(7), 10);
}

// Seventeen steps of 2 lead from 40 to 74 and leave a momentum of 64. Once he stands, this is
// spent as 16 frames of 2 pixels, a slide of 32.
TEST_F(JoueurMovement, IceBuildsMomentumThenSlides) {
    walls(0, 0, 320, 240, 13);
    place(40, 100, 3);
    hero()->setAction(Joueur::Walk);
    frame();
    for (int i = 0; i < 17; i++) {
        hero()->moveX(2, 1);
        frame();
    }
    EXPECT_EQ(hero()->getIceMomentum(), 64);
    const int stoppedAt = hero()->getX();
    EXPECT_EQ(stoppedAt, 74);
    hero()->setAction(Joueur::Stand);
    for (int i = 0; i < 16; i++) {
        frame();
        EXPECT_EQ(hero()->getX(), stoppedAt + 2 * (i + 1)) << "slide frame " << i;
    }
    // Two frames more than the slide needs, to show that it has really stopped.
    frame();
    frame();
    EXPECT_EQ(hero()->getX(), stoppedAt + 32);
    EXPECT_EQ(hero()->getSlideLeft(), 0);
}

TEST_F(JoueurMovement, LeavingTheIceClearsTheMomentum) {
    walls(0, 0, 160, 240, 13);
    place(40, 100, 3);
    hero()->setAction(Joueur::Walk);
    for (int i = 0; i < 6; i++) {
        hero()->moveX(2, 1);
        frame();
    }
    // Makes sure there was momentum to lose; otherwise the zeros below would prove nothing.
    EXPECT_GT(hero()->getIceMomentum(), 0);
    // The ice ends at x = 160, so this is plain ground.
    place(200, 100, 3);
    frame();
    EXPECT_EQ(hero()->getIceMomentum(), 0);
    EXPECT_EQ(hero()->getSlideLeft(), 0);
}

// The outcome depends on item 7: without it he drowns, with it he swims, the item becomes the
// selected one and his load is lost. The rabbit form drowns even though the item is still owned.
TEST_F(JoueurMovement, DeepWaterSplashesOnceAndDrownsOrSwims) {
    walls(96, 96, 64, 64, 12);
    place(112, 112, 1);
    hero()->enterDeepWater();
    EXPECT_EQ(hero()->getAction(), Joueur::Drown);
    EXPECT_TRUE(hero()->isSplashed());
    hero()->enterDeepWater();  // already drowning: nothing
    EXPECT_EQ(hero()->getAction(), Joueur::Drown);

    hero()->setAction(Joueur::Stand);
    hero()->setItem(7, 1);
    hero()->setCarried(2);
    hero()->enterDeepWater();
    EXPECT_EQ(hero()->getAction(), Joueur::SwimStand);
    EXPECT_EQ(hero()->getSelectedItem(), 7);
    EXPECT_EQ(hero()->getCarried(), 0);

    hero()->setAction(Joueur::Stand);
    hero()->setRabbit(true);
    hero()->enterDeepWater();
    EXPECT_EQ(hero()->getAction(), Joueur::Drown);  // a rabbit cannot swim
}

TEST_F(JoueurMovement, DrowningReturnsToTheOldestTrailEntry) {
    walls(96, 96, 64, 64, 12);
    // Fills all eight trail entries with x from 40 to 54, so (40, 40) is the oldest.
    for (int i = 0; i < 8; i++) {
        place(40 + 2 * i, 40, 3);
        hero()->recordPosition();
    }
    place(112, 112, 1);
    hero()->setLifeMax(6);
    hero()->setLife(6);
    hero()->enterDeepWater();
    // Drown ends with frame 16, so the 17th step leaves it. That costs one unit of life, puts him
    // back on land and starts the hurt timer.
    steps(17);
    EXPECT_EQ(hero()->getLife(), 5);
    EXPECT_EQ(hero()->getX(), 40);
    EXPECT_EQ(hero()->getY(), 40);
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    EXPECT_GT(hero()->getHurtTimer(), 0);

    // When the oldest place is not walkable, the respawn point is used.
    walls(32, 32, 32, 32, 5);
    place(112, 112, 1);
    hero()->setAction(Joueur::Stand);
    hero()->setSplashed(false);
    hero()->enterDeepWater();
    steps(17);
    EXPECT_EQ(hero()->getX(), hero()->getRespawnX());
    EXPECT_EQ(hero()->getY(), hero()->getRespawnY());
}

TEST_F(JoueurMovement, FallCostsByDefenseAndReturnsToRespawn) {
    for (const gameworld::DefenseCase& c : gameworld::defenseCases) {
        gameworld::equip(hero(), c);
        hero()->setLifeMax(10);
        hero()->setLife(10);
        place(60, 60, 2);
        // The saved point includes the direction. He is then moved away and turned, so both
        // position and facing show that he was brought back.
        hero()->saveRespawnPoint();
        place(150, 150, 1);
        hero()->setAction(Joueur::Fall);
        // Fall ends with frame 17, hence 18 steps. The damage comes from the shared table of
        // defence cases, and life is refilled to 10 for each of them.
        steps(18);
        EXPECT_EQ(hero()->getLife(), 10 - c.damage) << "defense " << hero()->getDefense();
        EXPECT_EQ(hero()->getX(), 60);
        EXPECT_EQ(hero()->getDirection(), 2);
        EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    }
}

// In this part of zone 18 the end of a fall does not bring him back to the respawn point: the game
// starts to scroll and the hero is suspended meanwhile.
TEST_F(JoueurMovement, FallThroughTheUpperFloorOfZoneEighteen) {
    partie->setZone(18);
    room(1600, 0, 1920, 240);
    place(1700, 100, 1);
    hero()->setAction(Joueur::Fall);
    steps(18);
    EXPECT_EQ(hero()->getLife(), 6);
    EXPECT_TRUE(hero()->isSuspended());
    EXPECT_TRUE(partie->isScrolling());
}
