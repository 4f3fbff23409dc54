// SPDX-License-Identifier: GPL-3.0-or-later
// The characters: their kinds, wandering, turning to the hero, following,
// standing still, the story's walks and the room reset, frame by frame on
// small maps.
#include <filesystem>

#include "../support/GameWorld.h"
#include "../support/MapWriter.h"

class Characters : public GameWorld {
protected:
    std::string mapDirectory() const override { return dir + "/maps/"; }
    void removeMaps() override {
        std::error_code ec;
        std::filesystem::remove_all(dir + "/maps", ec);
    }
    void go(const replay::MapWriter& map, int zone, int x, int y) {
        map.write(dir + "/maps", zone);
        if (partie->getZone() == zone) enter(zone == 44 ? 43 : 44, 0, 0);
        enter(zone, x, y);
    }
    Pnj* add(int kind, int x, int y, int text = 7) {
        partie->addPnj(kind, x, y, text);
        Pnj* last = nullptr;
        for (Pnj* p = partie->getPnjList()->getNext(); p; p = p->getNext()) last = p;
        return last;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

// A few rows of the kind table, told by what they do: size, frames, whether
// the kind stands still, and the box the hero talks to.
TEST_F(Characters, KindsGiveSizeFramesStillnessAndBox) {
    go(replay::MapWriter(640, 480, 0), 2, 500, 400);
    struct Case {
        int kind, w, h, lastFrame, layout, still, bx, by, bw, bh;
    } cases[] = {
        {1, 16, 25, 1, 0, 0, 0, 0, 16, 25},  {6, 15, 16, 1, 2, 0, 0, 0, 15, 16},
        {15, 16, 23, 1, 0, 1, 0, 7, 16, 16}, {16, 32, 48, 1, 1, 1, 0, 0, 32, 52},
        {28, 25, 35, 4, 1, 1, 0, 0, 25, 35}, {33, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Pnj* p = add(c.kind, 100, 100);
        EXPECT_EQ(p->getWidth(), c.w) << "kind " << c.kind;
        EXPECT_EQ(p->getHeight(), c.h) << "kind " << c.kind;
        EXPECT_EQ(p->getLastFrame(), c.lastFrame) << "kind " << c.kind;
        EXPECT_EQ(p->getSheetLayout(), c.layout) << "kind " << c.kind;
        EXPECT_EQ(p->getStill(), c.still) << "kind " << c.kind;
        const SDL_Rect* r = p->getHitBox()->getRect();
        EXPECT_EQ(r->x, c.bx) << "kind " << c.kind;
        EXPECT_EQ(r->y, c.by) << "kind " << c.kind;
        EXPECT_EQ(r->w, c.bw) << "kind " << c.kind;
        EXPECT_EQ(r->h, c.bh) << "kind " << c.kind;
    }
}

// Wandering characters move about but never into a wall, another character,
// an enemy or the hero.
TEST_F(Characters, WanderersNeverWalkIntoAnything) {
    replay::MapWriter map(320, 240, 0);
    map.fill(0, 0, 20, 1, 1, 1).fill(0, 14, 20, 1, 1, 1).fill(0, 0, 1, 15, 1, 1).fill(19, 0, 1, 15, 1, 1);
    map.fill(9, 4, 1, 8, 1, 1);
    go(map, 2, 250, 60);
    partie->addEnnemi(4, 60, 160);
    Pnj* a = add(1, 40, 40);
    Pnj* b = add(5, 60, 40);
    Pnj* c = add(11, 200, 160);
    auto overlap = [](const Personnage* p, int x, int y, int w, int h) {
        const SDL_Rect* r = p->getHitBox()->getRect();
        const int px = p->getX() + r->x, py = p->getY() + r->y;
        return px < x + w && x < px + r->w && py < y + h && y < py + r->h;
    };
    const int ax = a->getX(), ay = a->getY();
    for (int i = 0; i < 800; ++i) {
        frame();
        for (const Pnj* p : {a, b, c}) {
            const SDL_Rect* r = p->getHitBox()->getRect();
            const int x = p->getX() + r->x, y = p->getY() + r->y;
            ASSERT_TRUE(partie->isAreaWalkable(x, y, r->w, r->h)) << "frame " << i;
            ASSERT_FALSE(partie->hitsEnnemi(x, y, r->w, r->h, 0)) << "frame " << i;
            ASSERT_FALSE(partie->hitsPnj(x, y, r->w, r->h, p->getId())) << "frame " << i;
            const SDL_Rect* hb = hero()->getHitBox()->getRect();
            ASSERT_FALSE(overlap(p, hero()->getX() + hb->x, hero()->getY() + hb->y, hb->w, hb->h)) << "frame " << i;
        }
    }
    EXPECT_GT(std::abs(a->getX() - ax) + std::abs(a->getY() - ay), 0) << "the wanderer wandered";
}

// A wanderer turns to a hero who comes within 23 pixels of its centre and
// stands; it walks again when he leaves. A still character keeps its facing
// and animates without moving.
TEST_F(Characters, CharactersTurnToTheHeroAndStand) {
    go(replay::MapWriter(640, 480, 0), 2, 300, 300);
    Pnj* w = add(1, 100, 100);
    Pnj* s = add(2, 400, 100);
    place(100 + 8 - 8 - 20, 100 + 12 - 16);  // the hero's centre 20 pixels left of the wanderer's
    const int x = w->getX(), y = w->getY();
    frames(50);
    EXPECT_EQ(w->getX(), x);
    EXPECT_EQ(w->getY(), y);
    EXPECT_EQ(w->getDirection(), 2);
    place(100, 100 + 12 + 20 - 16);  // below it
    frames(2);
    EXPECT_EQ(w->getDirection(), 1);
    place(160, 160);
    frames(200);
    EXPECT_NE(std::abs(w->getX() - x) + std::abs(w->getY() - y), 0);
    // The still one.
    const int facing = s->getDirection();
    place(400 - 20, 100);
    int frameSeen = s->getFrame(), changes = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        if (s->getFrame() != frameSeen) {
            ++changes;
            frameSeen = s->getFrame();
        }
    }
    EXPECT_EQ(s->getX(), 400);
    EXPECT_EQ(s->getY(), 100);
    EXPECT_EQ(s->getDirection(), facing);
    EXPECT_GT(changes, 2) << "it still animates";
}

// Nothing moves while the world is frozen.
TEST_F(Characters, AFrozenWorldHoldsEveryone) {
    go(replay::MapWriter(640, 480, 0), 2, 500, 400);
    Pnj* w = add(1, 100, 100);
    partie->setFrozen(true);
    frames(100);
    EXPECT_EQ(w->getX(), 100);
    EXPECT_EQ(w->getY(), 100);
}

// Far off the screen a wanderer costs nothing and stays where it is; a
// follower goes on judging the distance.
TEST_F(Characters, FarOffTheScreenWanderersRest) {
    go(replay::MapWriter(1600, 960, 0), 2, 100, 100);
    Pnj* w = add(1, 1400, 800);
    Pnj* f = add(1, 1400, 700);
    f->setBehaviour(Pnj::Follow);
    hero()->setProgress(6);
    frames(100);
    EXPECT_EQ(w->getX(), 1400);
    EXPECT_EQ(w->getY(), 800);
    EXPECT_EQ(hero()->getProgress(), 5) << "the follower is lost";
}

// The room reset puts every character back where it was placed, except in
// the castle's depths, where the companion follows from room to room.
TEST_F(Characters, TheRoomResetPutsCharactersBackButNotInTheCastle) {
    for (int zone : {12, 20}) {
        go(replay::MapWriter(960, 480, 0), zone, 500, 400);
        Pnj* p = add(1, 100, 100);
        p->setX(130);
        p->setY(140);
        partie->resetRoom();
        EXPECT_EQ(p->getX(), zone == 20 ? 130 : 100) << "zone " << zone;
        EXPECT_EQ(p->getY(), zone == 20 ? 140 : 100) << "zone " << zone;
    }
}

// The servant walks his path while the story is at 4, facing up; otherwise
// he only turns left or right toward the hero.
TEST_F(Characters, TheServantWalksHisPath) {
    go(replay::MapWriter(960, 960, 0), 8, 800, 800);
    Pnj* s = add(3, 470, 470);
    frames(5);
    EXPECT_EQ(s->getY(), 470);
    EXPECT_EQ(s->getDirection(), 3) << "facing the hero to the right";
    hero()->setProgress(4);
    frames(10);
    EXPECT_EQ(s->getY(), 480);
    EXPECT_EQ(s->getX(), 470);
    frames(40);
    EXPECT_EQ(s->getX(), 448);
    EXPECT_EQ(s->getY(), 480);
    EXPECT_EQ(s->getDirection(), 0);
}

// The escort to the castle gate: the companion walks left, down, then left
// to the gate, opens it and goes in; the story reaches 7 and the controls
// come back.
TEST_F(Characters, TheEscortEndsAtTheCastleGate) {
    replay::MapWriter map(1600, 960, 0);
    map.tile(64, 20, 920, 1).tile(65, 20, 921, 1).tile(64, 21, 918, 1).tile(65, 21, 919, 1);
    go(map, 9, 1250, 420);
    hero()->setProgress(6);
    hero()->setSceneLock(true);
    Pnj* p = add(15, 1200, 330, 90);
    frames(5);
    EXPECT_EQ(p->getX(), 1200) << "still until she is told to go";
    p->setStill(0);
    frames(24);
    EXPECT_EQ(p->getX(), 1176);
    EXPECT_EQ(p->getDirection(), 2);
    frames(22);
    EXPECT_EQ(p->getY(), 352);
    EXPECT_EQ(p->getDirection(), 1);
    frames(127);
    EXPECT_EQ(p->getX(), 1049);
    EXPECT_EQ(hero()->getProgress(), 6);
    frame();
    EXPECT_EQ(p->getLife(), 0);
    EXPECT_EQ(hero()->getProgress(), 7);
    EXPECT_FALSE(hero()->isSceneLock());
    EXPECT_EQ(terrain()->getTileAt(64, 20), 923);
    EXPECT_EQ(terrain()->getTileAt(65, 20), 924);
    EXPECT_EQ(terrain()->getTileAt(64, 21), 925);
    EXPECT_EQ(terrain()->getTileAt(65, 21), 926);
    EXPECT_EQ(terrain()->getWallCell(128, 42), 0) << "the way in is open";
    EXPECT_EQ(terrain()->getWallCell(128, 40), 1) << "the arch is not";
    // Leaving and coming back finds the gate open.
    go(map, 9, 1250, 420);
    EXPECT_EQ(terrain()->getTileAt(64, 21), 925);
    EXPECT_EQ(terrain()->getWallCell(129, 43), 0);
}
