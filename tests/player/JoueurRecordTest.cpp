// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's record: new-game values, accessor rules, derived values, hearts,
// damage and reviving.
#include "HeroWorld.h"

#include "overlays/Jauges.h"

// Sets values on the hero's record through its own methods and reads back what became of them.
// Each test runs on a new fixture object and takes the hero from hero(), so its starting point is
// the new-game record the first test spells out: life 6, magic 32, zone 21, position (86, 24). The
// later expectations lean on those numbers, since limits such as 6 for life are the new-game
// maximums. No test here plays a frame, so the effects seen, death included, come straight from
// the calls.
class JoueurRecord : public HeroWorld {};

TEST_F(JoueurRecord, NewGameValues) {
    Joueur* j = hero();
    EXPECT_FALSE(j->isLoaded());
    EXPECT_EQ(partie->getZone(), 21);
    EXPECT_EQ(j->getEntryX(), 86);
    EXPECT_EQ(j->getEntryY(), 24);
    EXPECT_EQ(j->getRespawnX(), 86);
    EXPECT_EQ(j->getRespawnY(), 24);
    EXPECT_EQ(j->getRespawnDirection(), 1);
    EXPECT_EQ(j->getWidth(), 16);
    EXPECT_EQ(j->getHeight(), 24);
    EXPECT_EQ(j->getLife(), 6);
    EXPECT_EQ(j->getLifeMax(), 6);
    EXPECT_EQ(j->getMagic(), 32);
    EXPECT_EQ(j->getMagicMax(), 32);
    EXPECT_EQ(j->getArrowsMax(), 30);
    EXPECT_EQ(j->getBombsMax(), 10);
    EXPECT_EQ(j->getCoinsMax(), 999);
    EXPECT_EQ(j->getAction(), Joueur::Stand);
    EXPECT_EQ(j->getDefense(), 0);
    const SDL_Rect* r = j->getHitBox()->getRect();
    EXPECT_EQ(r->x, 0);
    EXPECT_EQ(r->y, 8);
    EXPECT_EQ(r->w, 16);
    EXPECT_EQ(r->h, 16);
    // The whole trail starts on the entry point, so no entry holds a position the hero never stood
    // on.
    for (int i = 0; i < Joueur::TrailLength; i++) {
        EXPECT_EQ(j->getTrailX(i), 86);
        EXPECT_EQ(j->getTrailY(i), 24);
    }
    // Map, bombs and running are always owned; nothing else is.
    for (int i = 0; i < Joueur::ItemCount; i++) EXPECT_EQ(j->item(i), (i == 2 || i == 10 || i == 11) ? 1 : 0) << i;
}

TEST_F(JoueurRecord, ClampingSetters) {
    Joueur* j = hero();
    // Pointers to members let one loop try each setter with its own getter. The limits are the
    // new-game maximums: 40 magic becomes 32, 31 arrows become 30. Life has no row below its
    // range, because reaching 0 kills the hero.
    struct Case {
        const char* name;
        void (Joueur::*set)(int);
        int (Joueur::*get)() const;
        int value, expected;
    } cases[] = {
        {"magic over", &Joueur::setMagic, &Joueur::getMagic, 40, 32},
        {"magic under", &Joueur::setMagic, &Joueur::getMagic, -3, 0},
        {"coins over", &Joueur::setCoins, &Joueur::getCoins, 1500, 999},
        {"coins under", &Joueur::setCoins, &Joueur::getCoins, -1, 0},
        {"arrows", &Joueur::setArrows, &Joueur::getArrows, 31, 30},
        {"bombs", &Joueur::setBombs, &Joueur::getBombs, 11, 10},
        {"bombs under", &Joueur::setBombs, &Joueur::getBombs, -5, 0},
        {"life over", &Joueur::setLife, &Joueur::getLife, 9, 6},
    };
    for (const Case& c : cases) {
        (j->*c.set)(c.value);
        EXPECT_EQ((j->*c.get)(), c.expected) << c.name;
    }
    // Raising the maximum also refills: 100 is cut to 64, and magic goes from 10 to 64. Whoever
    // sets both must therefore set the maximum first.
    j->setMagic(10);
    j->setMagicMax(100);
    EXPECT_EQ(j->getMagicMax(), 64);
    EXPECT_EQ(j->getMagic(), 64);
    // The maximum has a floor as well: 10 comes back as 32.
    j->setMagicMax(10);
    EXPECT_EQ(j->getMagicMax(), 32);
}

TEST_F(JoueurRecord, DefenseFromShieldAndPendants) {
    Joueur* j = hero();
    j->setShield(1);
    EXPECT_EQ(j->getDefense(), 1);
    // Pendant 2 is worth two points, pendants 0 and 1 one each. With the shield's point that makes
    // 1 + 2 = 3, then 3 + 1 + 1 = 5, and 4 once the shield is gone.
    j->addPendant(2);
    EXPECT_EQ(j->getDefense(), 3);
    j->addPendant(0);
    j->addPendant(1);
    EXPECT_EQ(j->getDefense(), 5);
    j->setShield(0);
    EXPECT_EQ(j->getShield(), nullptr);
    EXPECT_EQ(j->getDefense(), 4);
}

TEST_F(JoueurRecord, PlayTimeIsCappedAndSplit) {
    Joueur* j = hero();
    Plateforme::advanceClock(3723 * 1000 + 999);  // 1:02:03 and a bit
    // Index 2 is hours, 1 minutes, 0 seconds: 3723 = 3600 + 2 * 60 + 3. The 999 ms left over are
    // dropped, not rounded up.
    EXPECT_EQ(j->playTime(2), 1);
    EXPECT_EQ(j->playTime(1), 2);
    EXPECT_EQ(j->playTime(0), 3);
    // Runs past the cap of 359999 seconds, which is 99 * 3600 + 59 * 60 + 59, so the hours stay
    // within two digits.
    Plateforme::advanceClock(400000u * 1000u);
    EXPECT_EQ(j->totalPlaySeconds(), 359999);
    EXPECT_EQ(j->playTime(2), 99);
    EXPECT_EQ(j->playTime(1), 59);
    EXPECT_EQ(j->playTime(0), 59);
}

TEST_F(JoueurRecord, DerivedCounts) {
    Joueur* j = hero();
    // Hearts 0 to 7 are containers and pieces begin at 8. Five pieces make one whole heart of
    // four, which leaves 1 to show.
    for (int i = 8; i < 8 + 5; i++) j->setHeart(i, 1);
    j->setHeart(0, 1);  // a container is not a piece
    EXPECT_EQ(j->heartPiecesShown(), 1);
    j->setCrystal(0, 1);
    j->setCrystal(6, 1);
    EXPECT_EQ(j->crystalCount(), 2);
    j->markMonster(0);  // never counted
    j->markMonster(1);
    j->markMonster(52);
    j->markMonster(53);  // outside the table: ignored
    EXPECT_EQ(j->monsterCount(), 2);
    // Item kind 3 is the keys, and zone 15 reads dungeon 3. Zone 5 is no dungeon, so it shows 0
    // whatever the table holds.
    j->setDungeonItem(3, 3, 4);
    partie->setZone(15);
    EXPECT_EQ(j->keysHere(), 4);
    partie->setZone(5);
    EXPECT_EQ(j->keysHere(), 0);
}

TEST_F(JoueurRecord, TablesIgnoreIndicesOutside) {
    Joueur* j = hero();
    // Each index is just past an end of its table: items run 0 to 12, bottles 0 to 2, world flags
    // 10 by 15, rooms 9 by 16 by 10. Reading outside gives 0 or false.
    j->setItem(13, 1);
    j->setItem(-1, 1);
    j->setBottle(3, 2);
    j->setWorldFlag(10, 0);
    j->setWorldFlag(0, 15);
    j->markRoomVisited(9, 0, 0);
    j->markRoomVisited(0, 16, 0);
    j->markRoomVisited(0, 0, 10);
    EXPECT_EQ(j->item(13), 0);
    EXPECT_EQ(j->bottle(3), 0);
    EXPECT_FALSE(j->worldFlag(10, 0));
    EXPECT_FALSE(j->isRoomVisited(9, 0, 0));
    // The last valid cells must still work, and marking one room must leave its neighbour alone.
    j->setWorldFlag(9, 14);
    j->markRoomVisited(8, 15, 9);
    EXPECT_TRUE(j->worldFlag(9, 14));
    EXPECT_TRUE(j->isRoomVisited(8, 15, 9));
    EXPECT_FALSE(j->isRoomVisited(8, 15, 8));
}

TEST_F(JoueurRecord, TakeHeartRaisesTheBarOnEveryFourthPiece) {
    Joueur* j = hero();
    // Starts below full so the healing shows. Each heart queues the life missing after any raise:
    // 3, 3 and 3 make 9, then the maximum rises to 8 and 8 - 3 = 5 makes 14, then 10 - 3 = 7 makes
    // 21. Life itself stays 3.
    j->setLife(3);
    struct Step {
        int index, lifeMax, lifeToAdd;
    } steps[] = {
        {8, 6, 3}, {9, 6, 6}, {10, 6, 9}, {11, 8, 14},  // the fourth piece completes a heart
        {0, 10, 21},                                   // a container
    };
    for (const Step& s : steps) {
        j->takeHeart(s.index);
        EXPECT_EQ(j->getLifeMax(), s.lifeMax) << s.index;
        EXPECT_EQ(j->getLifeToAdd(), s.lifeToAdd) << s.index;
    }
    // 40 is the ceiling, so a further container no longer raises it.
    j->setLifeMax(40);
    j->takeHeart(1);
    EXPECT_EQ(j->getLifeMax(), 40);
    j->takeBossReward(4);
    EXPECT_EQ(j->crystal(4), 1);
    EXPECT_EQ(j->heart(4), 1);
}

TEST_F(JoueurRecord, LowLifeWarningAndDeath) {
    Joueur* j = hero();  // 6 of 6: warning below 2
    j->setLife(2);
    EXPECT_FALSE(soundPlayed(32));
    j->setLife(1);
    EXPECT_TRUE(soundPlayed(32));
    // A charge under way makes its reset by death visible.
    j->setCharge(5);
    j->setLife(0);
    EXPECT_EQ(j->getAction(), Joueur::Dead);
    EXPECT_EQ(j->getCharge(), 0);
    EXPECT_EQ(audio->getSpecialMusic(), 2);
}

TEST_F(JoueurRecord, ReviveAtTheEntryPoint) {
    Joueur* j = hero();
    // Puts the record out of its resting state first, so that each value checked after revive()
    // shows a real change.
    j->setProgress(6);
    j->setRabbit(true);
    j->setLifeToAdd(3);
    place(200, 150, 3);
    j->setLife(0);
    partie->getJauges()->setBossMode(1);
    j->revive();
    EXPECT_EQ(j->getX(), 86);
    EXPECT_EQ(j->getY(), 24);
    EXPECT_EQ(j->getDirection(), 1);
    EXPECT_EQ(j->getLife(), 6);
    EXPECT_EQ(j->getDeaths(), 1);
    // Reviving can take the story back a step: progress 6 returns to 4.
    EXPECT_EQ(j->getProgress(), 4);
    EXPECT_EQ(j->getHurtTimer(), 1);
    EXPECT_EQ(j->getLifeToAdd(), 0);
    EXPECT_FALSE(j->isRabbit());
    EXPECT_EQ(j->getAction(), Joueur::Stand);
    EXPECT_EQ(partie->getJauges()->getBossMode(), 0);
}
