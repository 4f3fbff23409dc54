// SPDX-License-Identifier: GPL-3.0-or-later
// Sending enemy shots back with the sword: which shots turn, and how.
#include "../player/HeroWorld.h"

class SnipeReflect : public HeroWorld {};

// The sword turns a shot the way the hero faces, keeping the speed across
// that way; a shot that only flew across it takes that speed along it.
TEST_F(SnipeReflect, TurnsTheWayTheHeroFaces) {
    struct Case {
        const char* what;
        int kind, sword;
        double vx, vy;
        int facing;
        bool turned;
        double vxAfter, vyAfter;
        int w, h;
    } cases[] = {
        {"a diagonal orb struck facing up flies up, keeping its sideways speed", 1, 3, 1.5, 2, 0, true, 1.5, -2, 7, 7},
        {"a level run orb struck facing down flies down at its speed", 1, 5, -2, 0, 1, true, 0, 2, 7, 7},
        {"a ray struck facing left flies left and lies down", 3, 3, 0, 2.5, 2, true, -2.5, 0, 8, 16},
        {"a curse struck facing right flies right", 8, 3, -1, 1, 3, true, 1, 1, 7, 7},
        {"the first sword is too weak", 1, 1, 0, 2, 0, false, 0, 2, 7, 7},
        {"an arrow of light cannot be sent back", 2, 5, 0, 2, 0, false, 0, 2, 7, 16},
        {"nor the ball", 7, 5, 2, 2, 0, false, 2, 2, 22, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero()->setSword(c.sword);
        partie->resetLists();
        partie->addSnipe(c.kind, 100, 100, c.vx, c.vy);
        Snipe* shot = partie->getSnipeList()->getNext();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(c.turned, shot->reflect(c.facing));
        EXPECT_EQ(c.turned, shot->isReflected());
        EXPECT_DOUBLE_EQ(c.vxAfter, shot->getVX());
        EXPECT_DOUBLE_EQ(c.vyAfter, shot->getVY());
        EXPECT_EQ(c.w, shot->getFrameWidth());
        EXPECT_EQ(c.h, shot->getFrameHeight());
        EXPECT_FALSE(shot->reflect(c.facing == 0 ? 1 : 0));  // never twice
    }
}

// A shot sent back still hurts the hero it meets on its way, and is used up.
TEST_F(SnipeReflect, ASentBackShotStillHurtsTheHero) {
    hero()->setSword(3);
    place(100, 100, 0);
    partie->addSnipe(1, 108, 90, 0, 2);
    Snipe* shot = partie->getSnipeList()->getNext();
    ASSERT_TRUE(shot->reflect(1));  // struck facing down: on it goes, down
    for (int i = 0; i < 20 && hero()->getLife() == 6; i++) frame();
    EXPECT_EQ(2, hero()->getLife());
    frame();
    EXPECT_EQ(nullptr, partie->getSnipeList()->getNext());
}
