// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's walking test with corner sliding, spikes, and being hurt.
#include "../player/HeroWorld.h"

#include "overlays/Jauges.h"

class CollisionHero : public HeroWorld {};

// The hero stands at (40, 40): hitbox 40..55 x 48..63. One solid 8 x 8 cell
// makes a step of 2 pixels fail; the table says where the nudge puts him.
TEST_F(CollisionHero, CornerSlidingTable) {
    struct Case {
        const char* name;
        int facing, dx, dy;  // the candidate step
        int cellX, cellY;    // top-left pixel of the solid cell
        int keys;
        int endX, endY;
    } cases[] = {
        {"up, wall on the right half", 0, 0, -2, 48, 40, 1, 38, 40},
        {"up, wall on the left half", 0, 0, -2, 40, 40, 1, 42, 40},
        {"down, wall on the right half", 1, 0, 2, 48, 64, 1, 38, 40},
        {"down, wall on the left half", 1, 0, 2, 40, 64, 1, 42, 40},
        {"left, wall on the lower half", 2, -2, 0, 32, 56, 1, 40, 38},
        {"left, wall on the upper half", 2, -2, 0, 32, 48, 1, 40, 42},
        {"right, wall on the lower half", 3, 2, 0, 56, 56, 1, 40, 38},
        {"right, wall on the upper half", 3, 2, 0, 56, 48, 1, 40, 42},
        {"two keys held never slide", 0, 0, -2, 48, 40, 2, 40, 40},
        {"facing another way never slides", 3, 0, -2, 48, 40, 1, 40, 40},
        {"both nudges: two pixels one way and back", 0, 0, -2, 48, 56, 1, 40, 40},
    };
    for (const Case& c : cases) {
        room(0, 0, 320, 240);
        walls(c.cellX, c.cellY, 8, 8, 1);
        place(40, 40, c.facing);
        EXPECT_FALSE(partie->tryMoveHero(40 + c.dx, 48 + c.dy, 16, 16, c.keys)) << c.name;
        EXPECT_EQ(hero()->getX(), c.endX) << c.name;
        EXPECT_EQ(hero()->getY(), c.endY) << c.name;
    }
}

TEST_F(CollisionHero, DiagonalBlockedStepNeverSlides) {
    walls(48, 40, 8, 8, 1);
    place(40, 40, 0);
    EXPECT_FALSE(partie->tryMoveHero(42, 46, 16, 16, 1));
    EXPECT_EQ(hero()->getX(), 40);
    EXPECT_EQ(hero()->getY(), 40);
}

TEST_F(CollisionHero, FreeStepPassesOverHolesAndWater) {
    walls(40, 40, 16, 8, -1);
    walls(56, 48, 8, 8, 12);
    place(40, 40, 0);
    EXPECT_TRUE(partie->tryMoveHero(40, 46, 16, 16, 1));
    EXPECT_TRUE(partie->tryMoveHero(42, 48, 16, 16, 1));
    EXPECT_FALSE(partie->tryMoveHero(305, 48, 16, 16, 1));  // leaves the room
}

TEST_F(CollisionHero, SpikeDamageByDefense) {
    for (const gameworld::DefenseCase& c : gameworld::defenseCases) {
        gameworld::equip(hero(), c);
        hero()->setLifeMax(20);
        hero()->setLife(20);
        hero()->setHurtTimer(0);
        hero()->setAction(Joueur::Stand);
        room(0, 0, 320, 240);
        terrain()->setTileAt(6, 4, 830);  // pixels 96..111 x 64..79
        place(100, 40, 1);
        audio->beginFrame();
        // The candidate box's bottom-left corner (96, 71) is on the spikes.
        EXPECT_TRUE(partie->hurtHeroByTiles(96, 56)) << "defense " << hero()->getDefense();
        EXPECT_EQ(hero()->getLife(), 20 - c.damage) << "defense " << hero()->getDefense();
        EXPECT_EQ(hero()->getAction(), Joueur::Hurt);
        EXPECT_EQ(hero()->getHurtTimer(), 1);
        EXPECT_TRUE(soundPlayed(33));
        // Facing down, the knock-back is 16 pixels up, facing kept.
        EXPECT_EQ(hero()->getY(), 24);
        EXPECT_EQ(hero()->getDirection(), 1);
    }
}

TEST_F(CollisionHero, SpikesAreTestedAtTheFourCornersOnly) {
    terrain()->setTileAt(6, 4, 1892);  // 96..111 x 64..79
    place(100, 100, 1);
    EXPECT_FALSE(partie->hurtHeroByTiles(112, 48));  // corners at x 112, 127: no spike tile
    EXPECT_FALSE(partie->hurtHeroByTiles(80, 80));   // corners 80/95 x 80/95
    hero()->setHurtTimer(5);
    EXPECT_FALSE(partie->hurtHeroByTiles(96, 64));   // invulnerable
    hero()->setHurtTimer(0);
    EXPECT_TRUE(partie->hurtHeroByTiles(81, 49));    // corner (96, 64)
}

TEST_F(CollisionHero, SpikesRefuseTheStep) {
    terrain()->setTileAt(6, 4, 830);
    place(96, 40, 1);
    EXPECT_FALSE(partie->tryMoveHero(96, 50, 16, 16, 1));
    EXPECT_EQ(hero()->getAction(), Joueur::Hurt);
}

TEST_F(CollisionHero, HurtHeroKinds) {
    struct Case {
        int kind, damage, defense, life, push;
        int lifeAfter;
        int action;
        bool sound33, knocked, rabbit;
    } cases[] = {
        {12, 2, 0, 12, 3, 8, Joueur::Hurt, true, true, false},    // double damage without defense
        {12, 3, 2, 12, 3, 11, Joueur::Hurt, true, true, false},   // 3 / 2 = 1
        {12, 1, 2, 12, 3, 11, Joueur::Hurt, true, true, false},   // 1 / 2 = 0, at least 1
        {15, 2, 0, 7, 3, 3, Joueur::Hurt, true, true, false},     // half the life, rounded up
        {15, 2, 0, 1, 3, 0, Joueur::Dead, true, true, false},     // one point left: takes it
        {13, 1, 2, 12, 3, 12, Joueur::Stand, false, false, true}, // silent, may be 0, rabbit
        {14, 2, 0, 12, 3, 8, Joueur::Stand, false, false, false}, // time warp: no hurt pose
    };
    for (const Case& c : cases) {
        room(0, 0, 320, 240);
        hero()->setRabbit(false);
        hero()->setShield(c.defense > 0 ? 1 : 0);
        hero()->setPendant(0, c.defense > 1 ? 1 : 0);
        hero()->setLifeMax(12);
        hero()->setLife(c.life);
        hero()->setHurtTimer(0);
        hero()->setAction(Joueur::Stand);
        partie->setScrolling(false);
        place(100, 100, 1);
        audio->beginFrame();
        ASSERT_EQ(hero()->getDefense(), c.defense);
        EXPECT_TRUE(partie->hurtHero(100, 108, 16, 16, c.kind, c.damage, c.push)) << "kind " << c.kind;
        EXPECT_EQ(hero()->getLife(), c.lifeAfter) << "kind " << c.kind;
        EXPECT_EQ(soundPlayed(33), c.sound33) << "kind " << c.kind;
        EXPECT_EQ(hero()->isRabbit(), c.rabbit) << "kind " << c.kind;
        if (c.lifeAfter > 0) {
            EXPECT_EQ(hero()->getAction(), c.action) << "kind " << c.kind;
        }
        if (c.knocked) {
            EXPECT_EQ(hero()->getX(), 116) << "kind " << c.kind;  // pushed right 16
            EXPECT_EQ(hero()->getDirection(), 2) << "kind " << c.kind;  // facing left
        } else {
            EXPECT_EQ(hero()->getX(), 100) << "kind " << c.kind;
        }
        if (c.kind == 14) {
            EXPECT_TRUE(soundPlayed(5));
            EXPECT_TRUE(partie->isScrolling());  // the in-zone iris runs
        }
    }
}

TEST_F(CollisionHero, HurtHeroMissesAndInvulnerability) {
    place(100, 100, 1);
    EXPECT_FALSE(partie->hurtHero(100, 124, 16, 16, 12, 2, 0));  // just below the hitbox
    EXPECT_FALSE(partie->hurtHero(84, 108, 16, 16, 12, 2, 0));   // just left of it
    EXPECT_EQ(hero()->getLife(), 6);
    EXPECT_TRUE(partie->hurtHero(100, 123, 16, 16, 12, 1, 0));
    EXPECT_FALSE(partie->hurtHero(100, 108, 16, 16, 12, 1, 0));  // now invulnerable
    EXPECT_EQ(hero()->getLife(), 4);
}

TEST_F(CollisionHero, SwimmingRaisesTheHitboxBottom) {
    walls(0, 0, 320, 240, 12);
    hero()->setItem(7, 1);
    place(100, 100, 1);
    hero()->setAction(Joueur::SwimStand);
    EXPECT_FALSE(partie->hurtHero(100, 120, 16, 4, 12, 1, 0));  // rows 120..123: the raised part
    EXPECT_TRUE(partie->hurtHero(100, 119, 16, 4, 12, 1, 0));
}

TEST_F(CollisionHero, KindSevenPushesAwayFromTheAttack) {
    // The hero's hitbox is 100..115 x 108..123, its centre (108, 116); each
    // 8 x 8 attack touches it on one side.
    struct Case {
        int x, y;
        int push;  // expected direction of the knock-back
    } cases[] = {
        {110, 112, 2},  // centre right of the hero: pushed left
        {98, 112, 3},   // left: pushed right
        {104, 118, 0},  // below: pushed up
        {104, 106, 1},  // above, on the axis: pushed down
    };
    for (const Case& c : cases) {
        room(0, 0, 320, 240);
        hero()->setHurtTimer(0);
        hero()->setLifeMax(20);
        hero()->setLife(20);
        place(100, 100, 1);
        ASSERT_TRUE(partie->hurtHero(c.x, c.y, 8, 8, 7, 1, 0));
        static const int dx[4] = {0, 0, -16, 16}, dy[4] = {-16, 16, 0, 0};
        static const int facing[4] = {1, 0, 3, 2};
        EXPECT_EQ(hero()->getX(), 100 + dx[c.push]) << "push " << c.push;
        EXPECT_EQ(hero()->getY(), 100 + dy[c.push]) << "push " << c.push;
        EXPECT_EQ(hero()->getDirection(), facing[c.push]) << "push " << c.push;
    }
}

TEST_F(CollisionHero, KnockBackStopsAtWalls) {
    walls(120, 0, 8, 240, 1);
    place(100, 100, 1);
    ASSERT_TRUE(partie->hurtHero(100, 108, 16, 16, 12, 1, 3));
    EXPECT_EQ(hero()->getX(), 104);  // 104 + 16 = 120: the next step would enter the wall
}

TEST_F(CollisionHero, FireAttackLightsTorches) {
    terrain()->setTileAt(2, 2, 1455);  // 32..47
    place(200, 100, 1);
    partie->hurtHero(40, 40, 2, 2, 4, 1, 0);
    EXPECT_EQ(terrain()->getTile(40, 40), 1181);
    EXPECT_EQ(terrain()->getWall(33, 33), 1);
    terrain()->setTileAt(4, 4, 1455);
    partie->hurtHero(64, 64, 2, 2, 3, 1, 0);  // another kind leaves it
    EXPECT_EQ(terrain()->getTile(64, 64), 1455);
}

TEST_F(CollisionHero, FeetCheckSwimsDrownsAndFalls) {
    walls(96, 96, 32, 32, 12);
    place(100, 80, 1);  // feet 100..115 x 88..103: not all water
    partie->checkHeroFeet();
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    place(104, 96, 1);  // feet 104..119 x 104..119
    partie->checkHeroFeet();
    EXPECT_EQ(hero()->getAction(), Joueur::Drown);
    EXPECT_TRUE(hero()->isSplashed());

    hero()->setAction(Joueur::Stand);
    hero()->setSplashed(false);
    hero()->setItem(7, 1);
    hero()->setSelectedItem(0);
    partie->checkHeroFeet();
    EXPECT_EQ(hero()->getAction(), Joueur::SwimStand);
    EXPECT_EQ(hero()->getSelectedItem(), 7);

    place(40, 40, 1);  // out of the water: back on foot
    partie->checkHeroFeet();
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    EXPECT_FALSE(hero()->isSplashed());

    walls(40, 48, 16, 16, -1);
    audio->beginFrame();
    partie->checkHeroFeet();
    EXPECT_EQ(hero()->getAction(), Joueur::Fall);
    EXPECT_TRUE(soundPlayed(12));
}

// The time warp (kind 14) costs nothing, plays its sound, and an iris
// inside the zone carries the hero back to where he entered it; the zone's
// entities stay.
TEST_F(CollisionHero, TimeWarpReturnsTheHeroToTheZonesEntry) {
    place(40, 40, 1);
    hero()->rememberEntry();
    place(200, 150, 2);
    partie->addObjet(4, 100, 100, 0, 0);
    ASSERT_TRUE(partie->hurtHero(200, 158, 16, 16, 14, 0, 0));
    EXPECT_TRUE(soundPlayed(5));
    EXPECT_FALSE(soundPlayed(33));
    EXPECT_TRUE(partie->isScrolling());
    EXPECT_EQ(hero()->getX(), 200);  // not pushed
    EXPECT_LT(runTransition(), 200);
    EXPECT_EQ(hero()->getX(), 40);
    EXPECT_EQ(hero()->getY(), 40);
    EXPECT_EQ(hero()->getLife(), 6);
    EXPECT_EQ(hero()->getAction(), Joueur::Stand);
    EXPECT_EQ(hero()->getRespawnX(), 40);
    EXPECT_EQ(members(partie->getObjetList()), 1);
}
