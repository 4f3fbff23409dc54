// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "entities/Ennemi.h"
#include "entities/Listable.h"
#include "entities/Objet.h"
#include "entities/Projectile.h"
#include "entities/ZoneRect.h"
#include "../game/HubWorld.h"

namespace {

struct Counted : Listable {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

}  // namespace

TEST(Listable, AppendNumbersRemoveAndDestroy) {
    Counted::alive = 0;
    Counted* head = new Counted;
    Counted* e[3];
    for (auto*& x : e) {
        x = new Counted;
        head->append(x);
    }
    EXPECT_EQ(head->getId(), 0);
    EXPECT_EQ(e[0]->getId(), 1);
    EXPECT_EQ(e[1]->getId(), 2);
    EXPECT_EQ(e[2]->getId(), 3);

    // Removing the second destroys only it and keeps the third's number.
    head->remove(e[1]);
    EXPECT_EQ(Counted::alive, 3);
    EXPECT_EQ(e[0]->getNext(), e[2]);
    EXPECT_EQ(e[2]->getId(), 3);
    // A fourth element follows the tail's number, not the count.
    Counted* fourth = new Counted;
    head->append(fourth);
    EXPECT_EQ(fourth->getId(), 4);

    // Elements of another list, the head itself and an element before the
    // caller are left alone.
    Counted* other = new Counted;
    Counted* stranger = new Counted;
    other->append(stranger);
    head->remove(stranger);
    head->remove(head);
    e[2]->remove(e[0]);
    EXPECT_EQ(Counted::alive, 6);
    EXPECT_EQ(other->getNext(), stranger);
    EXPECT_EQ(head->getNext(), e[0]);

    // A head takes its whole list with it.
    delete head;
    EXPECT_EQ(Counted::alive, 2);
    delete other;
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ZoneRect, StoresSixteenBitRectanglesAndReplacesThem) {
    ZoneRect z(-3, 40000 - 65536, 20, 70000);
    EXPECT_EQ(z.getRect()->x, -3);
    EXPECT_EQ(z.getRect()->y, 40000 - 65536);
    EXPECT_EQ(z.getRect()->w, 20);
    EXPECT_EQ(z.getRect()->h, 70000 - 65536);
    SDL_Rect* r = new SDL_Rect{1, 2, 3, 4};
    z.setRect(r);
    EXPECT_EQ(z.getRect(), r);
    z.append(new ZoneRect(new SDL_Rect{5, 6, 7, 8}));
    ASSERT_NE(z.getNext(), nullptr);
    EXPECT_EQ(z.getNext()->getRect()->h, 8);
}

using EntityLists = HubWorld;

TEST_F(EntityLists, WalkRemovesFinishedSuccessorsBeforeVisitingThem) {
    enter(28, 152, 100);
    partie->resetLists();
    // Four arrows flying right over open floor; the second and third finish
    // before the walk.
    for (int i = 0; i < 4; ++i) partie->addProjectile(1, 3, 40 + 10 * i, 50, 2);
    Projectile* head = partie->getProjectileList();
    Projectile* p1 = head->getNext();
    Projectile* p2 = p1->getNext();
    Projectile* p4 = p2->getNext()->getNext();
    p2->setActive(0);
    p2->getNext()->setActive(0);
    head->stepAndDraw(screen);
    EXPECT_EQ(members(head), 2);
    EXPECT_EQ(p1->getNext(), p4);
    // The walk went on past the removed ones.
    EXPECT_EQ(p1->getX(), 42);
    EXPECT_EQ(p4->getX(), 72);

    // A finished first member is removed by the head.
    p1->setActive(0);
    head->stepAndDraw(screen);
    EXPECT_EQ(head->getNext(), p4);
    EXPECT_EQ(p4->getX(), 74);

    // Pickups follow the same rule.
    partie->addObjet(4, 10, 10, 0, 0);
    partie->addObjet(4, 30, 10, 0, 1);
    Objet* o1 = partie->getObjetList()->getNext();
    o1->setActive(0);
    partie->getObjetList()->stepAndDraw(screen);
    EXPECT_EQ(members(partie->getObjetList()), 1);
    EXPECT_EQ(partie->getObjetList()->getNext()->getX(), 30);
}

TEST_F(EntityLists, DeadEnemiesStayAndComeBackUnlessGuardians) {
    enter(16, 40, 40);  // room (0, 0)-(320, 240)
    partie->resetLists();
    partie->addEnnemi(3, 100, 100);
    partie->addEnnemi(19, 150, 100);  // a guardian
    partie->addEnnemi(3, 200, 100);
    Ennemi* a = partie->getEnnemiList()->getNext();
    Ennemi* boss = a->getNext();
    EXPECT_EQ(partie->countRoomEnemies(), 3);
    EXPECT_EQ(partie->findEnnemi(19), boss);
    EXPECT_EQ(partie->findEnnemi(7), nullptr);
    EXPECT_EQ(partie->findEnnemi(0), nullptr);  // the head is no member
    a->setLife(0);
    boss->setLife(0);
    EXPECT_EQ(members(partie->getEnnemiList()), 3);
    EXPECT_EQ(partie->countRoomEnemies(), 1);
    // The room reset brings back the soldier at its entry point, not the guardian.
    a->setX(10);
    partie->resetRoom();
    EXPECT_GT(a->getLife(), 0);
    EXPECT_EQ(a->getX(), 100);
    EXPECT_EQ(boss->getLife(), 0);
    EXPECT_EQ(partie->countRoomEnemies(), 2);
}

TEST_F(EntityLists, RoomEnemiesAreStrictlyInsideTheRoom) {
    enter(16, 40, 40);
    partie->resetLists();
    const int cases[][3] = {
        // x, y, counted
        {0, 100, 0}, {1, 100, 1}, {319, 100, 1}, {320, 100, 0}, {100, 0, 0}, {100, 239, 1}, {100, 240, 0},
    };
    for (const auto& c : cases) {
        partie->resetLists();
        partie->addEnnemi(3, c[0], c[1]);
        EXPECT_EQ(partie->countRoomEnemies(), c[2]) << c[0] << "," << c[1];
    }
}

TEST_F(EntityLists, RoomResetDropsOnlyFleetingPickupsAndEmptiesShots) {
    enter(16, 40, 40);
    partie->resetLists();
    partie->addObjet(4, 10, 10, 0, 0);
    partie->addObjet(9, 20, 10, 3, 1);
    partie->addObjet(4, 30, 10, 0, 0);
    partie->addProjectile(1, 3, 10, 10, 1);
    partie->addSnipe(1, 50, 50, 1, 0);
    partie->addPnj(1, 60, 60, 5);
    Pnj* pnj = partie->getPnjList()->getNext();
    pnj->setX(200);
    partie->resetRoom();
    ASSERT_EQ(members(partie->getObjetList()), 1);
    EXPECT_EQ(partie->getObjetList()->getNext()->getType(), 9);
    EXPECT_EQ(members(partie->getProjectileList()), 0);
    EXPECT_EQ(members(partie->getSnipeList()), 0);
    EXPECT_EQ(pnj->getX(), 60);
}
