// SPDX-License-Identifier: GPL-3.0-or-later
// What entering a room does to the crates and to the hero's hook and flame.
#include "../player/HeroWorld.h"

#include "entities/Caisse.h"
#include "entities/Projectile.h"

class RoomEntryItems : public HeroWorld {};

// A crate pushed into a pit is gone from the room; entering the room again
// puts it back where it was placed, and a slide cut short by leaving the
// room does not go on from there.
TEST_F(RoomEntryItems, CratesComeBackToTheirPlaces) {
    walls(96, 64, 16, 16, -1);
    partie->addCaisse(1, 80, 64);
    partie->addCaisse(2, 160, 64);
    Caisse* fallen = partie->getCaisseList()->getNext();
    Caisse* sliding = fallen->getNext();
    ASSERT_EQ(1, fallen->push(3));
    for (int i = 0; i < 9; i++) frame();
    ASSERT_EQ(0, fallen->getLife()) << "the crate did not fall";
    EXPECT_TRUE(partie->isWalkable(100, 70, true, true, false)) << "a fallen crate blocks nothing";
    ASSERT_EQ(1, sliding->push(1));
    frame();
    ASSERT_NE(0, sliding->getPendingY());

    partie->resetRoom();
    EXPECT_EQ(1, fallen->getLife());
    EXPECT_EQ(80, fallen->getX());
    EXPECT_EQ(64, fallen->getY());
    EXPECT_EQ(64, sliding->getY());
    EXPECT_EQ(0, sliding->getPendingY());
    for (int i = 0; i < 10; i++) frame();
    EXPECT_EQ(64, sliding->getY()) << "the slide went on after the room was entered";
    EXPECT_EQ(1, fallen->getLife());
}

// The hookshot and the lantern hold the hero until their hook or flame is
// done; when entering a room sweeps them away, the hero is free at once.
TEST_F(RoomEntryItems, TheHeroIsNotLeftWaitingForAHookOrFlameThatIsGone) {
    for (int action : {Joueur::Hookshot, Joueur::Lantern}) {
        SCOPED_TRACE(action);
        place(152, 100, 1);
        hero()->setMagic(32);
        hero()->setAction(action);
        frame();
        ASSERT_EQ(action, hero()->getAction());
        ASSERT_NE(nullptr, partie->getProjectileList()->getNext());
        partie->resetRoom();
        frame();
        EXPECT_EQ(Joueur::Stand, hero()->getAction());
    }
}
