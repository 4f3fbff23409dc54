// SPDX-License-Identifier: GPL-3.0-or-later
#include "../game/HubWorld.h"

using EnnemiTypes = HubWorld;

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
