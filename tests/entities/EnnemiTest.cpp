// SPDX-License-Identifier: GPL-3.0-or-later
#include "../game/HubWorld.h"
#include "overlays/Jauges.h"
#include "world/ZoneContent.h"

// The enemies of these tests are the ones each adds: the fixture's zone 2
// holds none of its own.
class EnnemiTypes : public HubWorld {
protected:
    void SetUp() override {
        content::ZoneContent::unpopulate(2);
        HubWorld::SetUp();
    }
    void TearDown() override {
        HubWorld::TearDown();
        content::ZoneContent::replace(2, nullptr);
    }
};

namespace {
int zoneCount(ZoneRect* z) {
    int n = 0;
    for (; z; z = z->getNext()) ++n;
    return n;
}
}  // namespace

TEST_F(EnnemiTypes, RowsSetSizeBoxesZonesAndSensitivity) {
    enter(28, 152, 100);
    struct Case {
        int type, life, w, h, boxX, boxY, boxW, boxH, attackZones, weakX, weakY, weakW, weakH, direction;
    } cases[] = {
        {1, 3, 16, 26, 0, 10, 16, 16, 1, 0, 0, 16, 26, 1},
        {5, 3, 16, 26, 0, 10, 16, 16, 2, 0, 0, 16, 26, 1},
        {6, 5, 16, 37, 0, 21, 16, 16, 1, 0, 5, 16, 32, 1},
        {13, 5, 32, 15, 7, 0, 18, 15, 1, 7, 0, 18, 15, 0},
        {45, 30, 66, 76, 0, 0, 66, 76, 3, 27, 39, 12, 17, 1},
        {52, 100, 16, 17, 0, 1, 16, 16, 1, 0, 0, 16, 17, 1},
    };
    for (const Case& c : cases) {
        partie->resetLists();
        partie->addEnnemi(c.type, 40, 50);
        Ennemi* e = partie->getEnnemiList()->getNext();
        EXPECT_EQ(e->getLife(), c.life) << c.type;
        EXPECT_EQ(e->getLifeMax(), c.life);
        EXPECT_EQ(e->getWidth(), c.w);
        EXPECT_EQ(e->getHeight(), c.h);
        const SDL_Rect* b = e->getHitBox()->getRect();
        EXPECT_EQ(b->x, c.boxX);
        EXPECT_EQ(b->y, c.boxY);
        EXPECT_EQ(b->w, c.boxW);
        EXPECT_EQ(b->h, c.boxH);
        EXPECT_EQ(zoneCount(e->getAttackZones()), c.attackZones) << c.type;
        const SDL_Rect* w = e->getWeakZones()->getRect();
        EXPECT_EQ(w->x, c.weakX);
        EXPECT_EQ(w->y, c.weakY);
        EXPECT_EQ(w->w, c.weakW);
        EXPECT_EQ(w->h, c.weakH);
        EXPECT_EQ(e->getDirection(), c.direction) << c.type;
        EXPECT_EQ(e->getEntryX(), 40);
    }
    // Sensitivity: one value for all kinds, with exceptions.
    partie->resetLists();
    partie->addEnnemi(16, 0, 0);
    partie->addEnnemi(12, 0, 0);
    partie->addEnnemi(11, 0, 0);
    Ennemi* mage = partie->getEnnemiList()->getNext();
    Ennemi* guard = mage->getNext();
    EXPECT_EQ(mage->getVulnerability(0), 1);
    EXPECT_EQ(mage->getVulnerability(12), 2);
    EXPECT_EQ(guard->getVulnerability(0), 1);
    EXPECT_EQ(guard->getNext()->getVulnerability(7), 0);
    EXPECT_EQ(mage->getDrop(0), 5);
    EXPECT_EQ(mage->getDrop(2), 3);
    // The legendary sword makes the ghost guard vulnerable to it.
    hero()->setSword(5);
    guard->initFromType();
    EXPECT_EQ(guard->getVulnerability(0), 2);
    EXPECT_EQ(guard->getVulnerability(1), 2);
    EXPECT_EQ(guard->getVulnerability(2), 1);
}

namespace {

// The first member of the ground enemy list of type `type`.
Ennemi* enemy(Partie* partie, int type) { return partie->findEnnemi(type); }

}  // namespace

// One attempted step: refused by a wall, another living enemy, a character,
// a place wholly over a hole or deep water (unless the enemy flies, swims or
// passes through everything), and for the river lurker any place that is not
// wholly water. The hero never blocks.
TEST_F(EnnemiTypes, AStepIsRefusedByWallsOthersHolesAndWater) {
    enter(2, 300, 300);
    struct Case {
        const char* what;
        int type;
        int cell;          // passability written under where the step goes (0 leaves the floor)
        bool blocker;      // a living soldier stands there
        bool character;    // a character stands there
        int fly, swim, ghost;
        bool moves;
    } cases[] = {
        {"floor", 1, 0, false, false, 0, 0, 0, true},
        {"wall", 1, 1, false, false, 0, 0, 0, false},
        {"wall, ghost", 1, 1, false, false, 0, 0, 1, true},
        {"another enemy", 1, 0, true, false, 0, 0, 1, false},
        {"a character", 1, 0, false, true, 0, 0, 1, false},
        {"hole", 1, -1, false, false, 0, 0, 0, false},
        {"hole, flying", 1, -1, false, false, 1, 0, 0, true},
        {"deep water", 1, 12, false, false, 0, 0, 0, false},
        {"deep water, swimming", 1, 12, false, false, 0, 1, 0, true},
        {"lurker onto land", 21, 0, false, false, 0, 1, 0, false},
        {"lurker in the water", 21, 12, false, false, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        partie->resetLists();
        for (int cx = 0; cx < 80; cx++)
            for (int cy = 0; cy < 60; cy++) terrain()->setWallCell(cx, cy, 0);
        // The enemy's box starts at x 104 (cells 13 and 14); the step right
        // brings its right edge into cell 15.
        partie->addEnnemi(c.type, 104, 96);
        Ennemi* e = enemy(partie, c.type);
        const SDL_Rect* b = e->getHitBox()->getRect();
        const int top = (96 + b->y) / 8, bottom = (96 + b->y + b->h - 1) / 8;
        for (int cy = top; cy <= bottom; cy++) {
            // The lurker starts in the water; a hole or deep water is under
            // the whole new box, a wall in its new column only.
            for (int cx = 13; cx <= 14; cx++)
                if (c.type == 21 || (c.cell != 0 && c.cell != 1)) terrain()->setWallCell(cx, cy, c.type == 21 ? 12 : c.cell);
            if (c.cell != 0) terrain()->setWallCell(15, cy, c.cell);
        }
        if (c.blocker) partie->addEnnemi(1, 120, 96);
        if (c.character) partie->addPnj(1, 120, 96 + b->y - 8, 1);
        place(105, 90);  // the hero right over it
        e->moveX(1, c.fly, c.swim, c.ghost);
        EXPECT_EQ(c.moves ? 105 : 104, e->getX());
    }
}

// Asleep, a sentinel cannot be touched and a sand worm only pushed; once the
// hero comes near they wake into the chase, and what could not touch them
// pushes them, what pushed them hurts them, and the hammer always hurts.
// The magic sent back (kinds 12 and over) stays as it was.
TEST_F(EnnemiTypes, WakingChangesWhatHurts) {
    enter(2, 300, 300);
    struct Case {
        int type, near;
        int asleep, awake, hammer, magic, range;
    } cases[] = {
        {11, 50, 0, 1, 2, 0, 190},
        {6, 20, 1, 2, 2, 1, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        partie->resetLists();
        place(300, 300);
        partie->addEnnemi(c.type, 100, 100);
        Ennemi* e = enemy(partie, c.type);
        frame();
        EXPECT_EQ(Ennemi::Asleep, e->getMode());
        EXPECT_EQ(c.asleep, e->getVulnerability(0));
        place(100, 100 + e->getHitBox()->getRect()->y + e->getHitBox()->getRect()->h - 8 + c.near);
        frame();
        EXPECT_EQ(Ennemi::Chase, e->getMode());
        EXPECT_EQ(c.awake, e->getVulnerability(0));
        EXPECT_EQ(c.awake, e->getVulnerability(11));
        EXPECT_EQ(c.hammer, e->getVulnerability(8));
        EXPECT_EQ(c.magic, e->getVulnerability(12));
        EXPECT_EQ(c.range, e->getRange());
    }
}

// The spear soldier's spear follows its facing and its step: facing right it
// is (7 + 5f, 19, 13, 5).
TEST_F(EnnemiTypes, TheSpearFollowsTheFacingAndTheStep) {
    enter(2, 300, 300);
    partie->addEnnemi(5, 100, 100);
    Ennemi* e = enemy(partie, 5);
    place(190, 100);
    bool seen[2] = {false, false};
    for (int n = 0; n < 60; n++) {
        frame();
        const SDL_Rect* spear = e->getAttackZones()->getNext()->getRect();
        ASSERT_EQ(3, e->getDirection());
        // The zone is shaped on the turn, before the frame moves on.
        const int f = spear->x == 7 ? 0 : 1;
        seen[f] = true;
        EXPECT_EQ(7 + 5 * f, spear->x);
        EXPECT_EQ(19, spear->y);
        EXPECT_EQ(13, spear->w);
        EXPECT_EQ(5, spear->h);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// A turret aims at the hero's middle at the square root of 12 pixels a frame;
// a statue's straight shot flies 4 pixels a frame the way it faces.
TEST_F(EnnemiTypes, AimedShotsFlyAtTheHeroStraightOnesAhead) {
    enter(2, 300, 300);
    place(200, 180);
    partie->addEnnemi(10, 100, 100);  // its centre (108, 108); the hero's (208, 196)
    const Snipe* shot = nullptr;
    for (int n = 0; n < 200 && !shot; n++) {
        frame();
        shot = partie->getSnipeList()->getNext();
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(1, shot->getType());
    EXPECT_TRUE(soundPlayed(35));
    EXPECT_NEAR(12.0, shot->getVX() * shot->getVX() + shot->getVY() * shot->getVY(), 1e-9);
    EXPECT_NEAR(100.0 / 88.0, shot->getVX() / shot->getVY(), 1e-9);

    partie->resetLists();
    partie->addEnnemi(30, 100, 100);  // a fire sorcerer, turning to face the hero below it
    place(100, 260);
    shot = nullptr;
    for (int n = 0; n < 300 && !shot; n++) {
        frame();
        shot = partie->getSnipeList()->getNext();
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(3, shot->getType());
    EXPECT_EQ(0.0, shot->getVX());
    EXPECT_EQ(4.0, shot->getVY());
}

// A guardian hands its life to the boss gauge every frame; shown, the gauge
// rises over 50 frames and stays up while the guardian lives.
TEST_F(EnnemiTypes, AGuardianFeedsTheBossGaugeWhichRisesOverFiftyFrames) {
    enter(2, 300, 300);
    partie->addEnnemi(24, 100, 100);
    Jauges* gauge = partie->getJauges();
    gauge->setBossMode(1);
    for (int n = 1; n <= 50; n++) {
        frame();
        EXPECT_EQ(50 - n, gauge->getBossSlide());
    }
    EXPECT_EQ(16, gauge->getBossLife());
    EXPECT_EQ(16, gauge->getBossLifeMax());
}

// What each kind of attack does to the types that single out one: hurt
// (with the hit sound), pushed only, or absorbed; every answer stops the
// attack, and any but absorbing makes it blink. The ghost guard and the
// demon king yield only to the legendary sword and the best bow. (Turrets
// and statues are never moved.)
TEST_F(EnnemiTypes, EachTypeAnswersTheAttacksItFears) {
    enter(2, 300, 300);
    const int Absorbs = 0, Pushed = 1, Hurt = 2;
    struct Case {
        int type, kind, sword, bow, answer;
        bool moves;
    } cases[] = {
        {29, 0, 1, 0, Pushed, true}, {29, 4, 1, 0, Hurt, true},    {42, 2, 1, 0, Pushed, true},
        {42, 4, 1, 0, Hurt, true},   {16, 0, 1, 0, Pushed, false}, {16, 12, 1, 0, Hurt, false},
        {30, 1, 1, 0, Pushed, false}, {30, 12, 1, 0, Hurt, false}, {36, 0, 1, 0, Absorbs, false},
        {12, 0, 3, 0, Pushed, true}, {12, 0, 5, 0, Hurt, true},    {12, 2, 5, 1, Pushed, true},
        {12, 2, 1, 5, Hurt, true},   {50, 1, 3, 5, Pushed, true},  {50, 1, 5, 0, Hurt, true},
        {17, 7, 1, 0, Absorbs, false}, {1, 15, 1, 0, Hurt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.kind);
        partie->resetLists();
        hero()->setSword(c.sword);
        hero()->setItem(0, c.bow);
        place(300, 300);
        partie->addEnnemi(c.type, 100, 100);
        Ennemi* e = enemy(partie, c.type);
        const int x = e->getX();
        frame();
        EXPECT_TRUE(partie->attack(100, 100, 8, 8, c.kind, 0, 3));
        EXPECT_EQ(c.answer == Hurt, soundPlayed(7));
        EXPECT_EQ(c.answer != Absorbs ? 1 : 0, e->getHurtTimer());
        EXPECT_EQ(c.moves, e->getX() > x);
    }
}

// The bats of the caves fall asleep again as soon as the hero is out of
// their reach, which stays as short as it was.
TEST_F(EnnemiTypes, BatsSleepAgainWhenTheHeroLeaves) {
    enter(2, 300, 300);
    for (int type : {13, 18}) {
        SCOPED_TRACE(type);
        partie->resetLists();
        partie->addEnnemi(type, 100, 100);
        Ennemi* e = enemy(partie, type);
        const int range = e->getRange();
        place(300, 300);
        frame();
        EXPECT_EQ(Ennemi::Asleep, e->getMode());
        place(110, 110);
        frame();
        EXPECT_EQ(Ennemi::Chase, e->getMode());
        place(400, 400);
        frame();
        EXPECT_EQ(Ennemi::Asleep, e->getMode());
        EXPECT_EQ(range, e->getRange());
    }
}
