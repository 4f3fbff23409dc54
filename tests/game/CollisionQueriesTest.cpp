// SPDX-License-Identifier: GPL-3.0-or-later
// Passability and overlap queries, with their exact pixel rules.
#include "../player/HeroWorld.h"

#include "entities/Caisse.h"
#include "entities/Ennemi.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "entities/Snipe.h"
#include "entities/ZoneRect.h"

// Checks the pixel rules of walking, occupying, overlapping and striking by placing one obstacle
// or box at a known position and asking just inside and just outside its edge. Most tests first
// paint wall values with walls() or add a crate, character, pickup or shot, then question partie,
// which reads that same state. Later walls() calls overwrite earlier ones, so their order inside a
// test decides what is under the box. Boxes are given as a corner and a size, and the far edge is
// excluded: 16 pixels from 40 end at 55.
class CollisionQueries : public HeroWorld {};

// Values 0 and 13 pass with no flag at all. A hole (-1) needs allowHole, while deep water (12)
// passes with either allowWater or allowHole, so the two flags are not symmetrical. The -7 row
// shows that a hole is recognised by its exact value, not by being negative. Other values are
// solid unless ignoreWalls is set.
TEST_F(CollisionQueries, IsWalkableByValueAndFlags) {
    room(320, 240, 640, 480);
    struct Case {
        int wall;
        bool allowHole, allowWater, ignoreWalls, expected;
    } cases[] = {
        {0, false, false, false, true},  {13, false, false, false, true}, {-1, false, false, false, false},
        {-1, true, false, false, true},  {12, false, false, false, false}, {12, false, true, false, true},
        {12, true, false, false, true},  {5, true, true, false, false},    {11, true, true, false, false},
        {1, false, false, true, true},   {-7, true, true, false, false},
    };
    for (const Case& c : cases) {
        // The cell covers 400..407 x 304..311, well inside the room, so only its value and the
        // flags can decide the answer. Each case repaints it.
        walls(400, 304, 8, 8, c.wall);
        EXPECT_EQ(partie->isWalkable(403, 304, c.allowHole, c.allowWater, c.ignoreWalls), c.expected)
            << "wall " << c.wall << " hole " << c.allowHole << " water " << c.allowWater << " ignore "
            << c.ignoreWalls;
    }
}

// With bounds 320, 240, 640, 480 the accepted pixels are 320..639 x 240..479: the near edges
// belong to the room and the far ones do not.
TEST_F(CollisionQueries, RoomWindowIsHalfOpen) {
    room(320, 240, 640, 480);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{320, 240, true}, {639, 479, true}, {640, 300, false}, {400, 480, false},
                 {319, 300, false}, {400, 239, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(partie->isWalkable(c.x, c.y, true, true, false), c.inside) << c.x << "," << c.y;
        // Outside the window even ignoring walls is refused.
        EXPECT_EQ(partie->isWalkable(c.x, c.y, true, true, true), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(CollisionQueries, AreaWalkableNeedsEveryPixel) {
    EXPECT_TRUE(partie->isAreaWalkable(40, 40, 16, 16));
    // The hole fills the lower right quarter of the box up to row 55 and the water its upper left
    // quarter; the other two quarters stay floor.
    walls(48, 48, 8, 8, -1);
    walls(40, 40, 8, 8, 12);
    EXPECT_TRUE(partie->isAreaWalkable(40, 40, 16, 16));  // holes and water count as walkable
    walls(48, 56, 8, 8, 3);
    // A height of 17 covers rows 40..56, and the wall starts at row 56, so one extra row is enough
    // to refuse.
    EXPECT_FALSE(partie->isAreaWalkable(40, 40, 16, 17));  // the last row meets the wall
    EXPECT_TRUE(partie->isAreaWalkable(40, 40, 16, 16));   // stops just before it
    EXPECT_FALSE(partie->isAreaWalkable(310, 40, 16, 16)); // crosses the room's right edge
}

// No wall value is painted here: the crate alone blocks 64..79 on both axes, and ignoring walls
// ignores it too.
TEST_F(CollisionQueries, ActiveCrateBlocksItsSquare) {
    partie->addCaisse(1, 64, 64);
    EXPECT_FALSE(partie->isWalkable(64, 64, true, true, false));
    EXPECT_FALSE(partie->isWalkable(79, 79, true, true, false));
    EXPECT_TRUE(partie->isWalkable(80, 64, true, true, false));
    EXPECT_TRUE(partie->isWalkable(64, 80, true, true, false));
    EXPECT_TRUE(partie->isWalkable(70, 70, true, true, true));
    // The box covers 50..65 on both axes and so overlaps the crate by 2 x 2 pixels; the next one
    // ends at 63 and only touches it.
    EXPECT_FALSE(partie->isAreaWalkable(50, 50, 16, 16));
    EXPECT_TRUE(partie->isAreaWalkable(48, 48, 16, 16));
}

TEST_F(CollisionQueries, ScansSkipTheZeroRowAndColumnAndUseOnlyFarEdges) {
    // Room to the right and below: the scans still count pixels left of and
    // above it, and skip those at or past its right and bottom edges.
    room(320, 240, 640, 480);
    // The layers must be painted in this order: floor everywhere, a hole in the room's last 16 x
    // 16 pixels, then floor explicitly past both far edges. If pixels beyond those edges were
    // counted, that floor would make the first check fail.
    walls(0, 0, 640, 480, 0);
    walls(624, 464, 16, 16, -1);
    walls(640, 464, 16, 16, 0);
    walls(624, 480, 32, 16, 0);
    EXPECT_TRUE(partie->isAllHole(624, 464, 32, 32));     // only 624..639 x 464..479 counted
    EXPECT_FALSE(partie->isAllHole(100, 100, 16, 16));    // floor left of the room is counted
    // The column x = 0 and the row y = 0 are skipped.
    EXPECT_TRUE(partie->isAllHole(0, 100, 1, 16));
    EXPECT_FALSE(partie->isAllHole(1, 100, 1, 16));
    // The whole rectangle lies on row 0, so nothing is counted and "all water" holds with no water
    // there; one row lower the floor counts and the answer flips.
    EXPECT_TRUE(partie->isAllDeepWater(100, 0, 16, 1));
    EXPECT_FALSE(partie->isAllDeepWater(100, 1, 16, 1));
    // A rectangle with no counted pixel is wholly hole and wholly water, and no ice.
    walls(0, 0, 16, 16, 13);
    // "All" compares matching pixels with counted ones, and 0 equals 0; touching ice needs at
    // least one match, so the same emptiness gives false.
    EXPECT_TRUE(partie->isAllHole(-16, -16, 16, 16));
    EXPECT_TRUE(partie->isAllDeepWater(-16, 4, 16, 16));
    EXPECT_FALSE(partie->touchesIce(-16, 4, 16, 16));
    EXPECT_FALSE(partie->touchesIce(0, 0, 1, 16));
    EXPECT_TRUE(partie->touchesIce(0, 0, 2, 2));  // pixel (1, 1) is counted
}

// Each refusal comes from a single extra line of floor: row 56 for the water, column 39 for the
// hole. Ice works the other way round, one pixel being enough.
TEST_F(CollisionQueries, AllWaterAllHoleAndIceNeedTheirPixels) {
    walls(40, 40, 16, 16, 12);
    EXPECT_TRUE(partie->isAllDeepWater(40, 40, 16, 16));
    EXPECT_FALSE(partie->isAllDeepWater(40, 40, 16, 17));
    walls(40, 40, 16, 16, -1);
    EXPECT_TRUE(partie->isAllHole(40, 40, 16, 16));
    EXPECT_FALSE(partie->isAllHole(39, 40, 16, 16));
    walls(56, 56, 8, 8, 13);
    EXPECT_TRUE(partie->touchesIce(41, 41, 16, 16));   // reaches pixel (56, 56)
    EXPECT_FALSE(partie->touchesIce(40, 40, 16, 16));  // ends at 55
}

// Holes and water refuse the box only when they fill it entirely, so a half covered box may stand
// without any crossing flag. A solid value refuses it even when partial. crossHoles also lets the
// box over water, but crossWater does not let it over a hole.
TEST_F(CollisionQueries, CanOccupyWithItsCrossingRules) {
    struct Case {
        int wall;      // value under the whole 16 x 16 box
        bool partial;  // only the left half has that value, the rest is floor
        bool crossHoles, crossWater, ignoreWalls, expected;
    } cases[] = {
        {0, false, false, false, false, true},  {-1, true, false, false, false, true},
        {-1, false, false, false, false, false}, {-1, false, true, false, false, true},
        {-1, false, false, true, false, false},  {-1, false, false, false, true, true},
        {12, true, false, false, false, true},   {12, false, false, false, false, false},
        {12, false, false, true, false, true},   {12, false, true, false, false, true},
        {12, false, false, false, true, true},   {4, true, true, true, false, false},
        {4, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        // Clears the full square first; otherwise a previous case's value would remain in the
        // right half of a partial case.
        walls(96, 96, 16, 16, 0);
        walls(96, 96, c.partial ? 8 : 16, 16, c.wall);
        EXPECT_EQ(partie->canOccupy(96, 96, 16, 16, c.crossHoles, c.crossWater, c.ignoreWalls), c.expected)
            << "wall " << c.wall << " partial " << c.partial << " holes " << c.crossHoles << " water "
            << c.crossWater << " ignore " << c.ignoreWalls;
    }
}

TEST_F(CollisionQueries, CanOccupyStaysInTheRoomAndOffCrates) {
    room(320, 240, 640, 480);
    // At x 624 the box ends at column 639, the room's last; at 625 it would need column 640. The
    // rows behave alike, 464 being the last that fits above 480.
    struct Case {
        int x, y;
        bool ignoreWalls, expected;
    } cases[] = {
        {320, 240, false, true},  {319, 240, false, false}, {320, 239, false, false},
        {624, 464, false, true},  {625, 464, false, false}, {624, 465, false, false},
        {319, 240, true, false},  // the window holds even through walls
        {400, 300, false, false}, // a crate's square meets the box
        {400, 300, true, true},   // unless walls are ignored
        {417, 300, false, true},  // just right of the crate
    };
    partie->addCaisse(1, 400, 304);  // 400..415 x 304..319
    for (const Case& c : cases)
        EXPECT_EQ(partie->canOccupy(c.x, c.y, 16, 16, false, false, c.ignoreWalls), c.expected)
            << c.x << "," << c.y << " ignore " << c.ignoreWalls;
}

TEST_F(CollisionQueries, HitsHeroUsesHalfOpenOverlap) {
    place(100, 100, 1);  // hitbox 100..115 x 108..123
    // A box at x 84 ends at column 99 and misses, while one at 85 reaches column 100 and hits.
    // Vertically the hitbox starts 8 pixels below the hero's own y, hence the limits at 108 and
    // 124.
    struct Case {
        int x, y, w, h;
        bool hit;
    } cases[] = {{84, 108, 16, 16, false}, {85, 108, 16, 16, true}, {116, 108, 4, 4, false},
                 {115, 123, 4, 4, true},   {100, 92, 16, 16, false}, {100, 93, 16, 16, true},
                 {100, 124, 16, 16, false}};
    for (const Case& c : cases) EXPECT_EQ(partie->hitsHero(c.x, c.y, c.w, c.h), c.hit) << c.x << "," << c.y;
    // The same box that lies exactly over the hitbox no longer hits once he has no life left.
    hero()->setLife(0);
    EXPECT_FALSE(partie->hitsHero(100, 108, 16, 16));
}

TEST_F(CollisionQueries, HitsCharactersSkipSelfAndTheDead) {
    partie->addPnj(1, 160, 120, 0);
    partie->addEnnemi(1, 40, 160);
    // getNext() on the list head gives the first real member, here the one just added.
    Pnj* pnj = partie->getPnjList()->getNext();
    Ennemi* foe = partie->getEnnemiList()->getNext();
    ASSERT_NE(pnj, nullptr);
    ASSERT_NE(foe, nullptr);
    const SDL_Rect* pr = pnj->getHitBox()->getRect();
    // The hitbox rectangle is relative to the character's position, so both are added to get map
    // pixels.
    const int px = pnj->getX() + pr->x, py = pnj->getY() + pr->y;
    ASSERT_GT(pr->w, 0);
    // A 4 pixel box starting 3 before the corner covers exactly one pixel of the hitbox; starting
    // 4 before, it ends right at the edge and misses.
    EXPECT_TRUE(partie->hitsPnj(px - 3, py - 3, 4, 4, 0));
    EXPECT_FALSE(partie->hitsPnj(px - 4, py - 4, 4, 4, 0));
    EXPECT_TRUE(partie->hitsPnj(px + pr->w - 1, py + pr->h - 1, 4, 4, 0));
    EXPECT_FALSE(partie->hitsPnj(px + pr->w, py, 4, 4, 0));
    // The last argument is the id of a character to leave out, which lets a caller test its own
    // surroundings without finding itself.
    EXPECT_FALSE(partie->hitsPnj(px, py, 4, 4, pnj->getId()));

    const SDL_Rect* er = foe->getHitBox()->getRect();
    const int ex = foe->getX() + er->x, ey = foe->getY() + er->y;
    ASSERT_GT(foe->getLife(), 0);
    ASSERT_GT(er->w, 0);
    EXPECT_TRUE(partie->hitsEnnemi(ex, ey, 1, 1, 0));
    EXPECT_FALSE(partie->hitsEnnemi(ex, ey, 1, 1, foe->getId()));
    EXPECT_FALSE(partie->hitsEnnemi(ex + er->w, ey, 1, 1, 0));
    foe->setLife(0);
    EXPECT_FALSE(partie->hitsEnnemi(ex, ey, 1, 1, 0));
    // List heads are never found.
    EXPECT_FALSE(partie->hitsEnnemi(0, 0, 1, 1, 5));
}

// The point must lie within the crate's 64..79 square: 80 is already past it, and 79, 79 is its
// last pixel. With no crate in the list the answer is false.
TEST_F(CollisionQueries, PushCaisseFindsTheCrateUnderThePoint) {
    EXPECT_FALSE(partie->pushCaisse(70, 70, 3));
    partie->addCaisse(1, 64, 64);
    EXPECT_FALSE(partie->pushCaisse(80, 70, 3));
    EXPECT_TRUE(partie->pushCaisse(79, 79, 3));
}

TEST_F(CollisionQueries, CollectPickupsUsesItsInsetBox) {
    partie->addObjet(1, 100, 100, 0, 0);
    Objet* o = partie->getObjetList()->getNext();
    ASSERT_NE(o, nullptr);
    const int ow = o->getFrameWidth();
    // The box loses 2 pixels on each side, so a frame of 4 pixels or less would leave no width to
    // touch.
    ASSERT_GT(ow, 4);
    // Needs ox + 2 < x + w, x < ox + ow - 2, oy + 2 < y + h - 4 and y < oy + oh - 2.
    partie->collectPickups(100 + ow - 2, 100, 16, 16);  // x = ox + ow - 2: not taken
    EXPECT_TRUE(o->getActive());
    // Here y is 90, and 90 + 16 - 4 = 102 equals oy + 2, which the strict comparison refuses. One
    // pixel lower gives 103 and the pickup is taken. The misses come first because taking it makes
    // it inactive.
    partie->collectPickups(100, 100 + 6 - 16, 16, 16);  // oy + 2 = y + h - 4: not taken
    EXPECT_TRUE(o->getActive());
    partie->collectPickups(100, 100 + 7 - 16, 16, 16);
    EXPECT_FALSE(o->getActive());
}

TEST_F(CollisionQueries, StrikeSnipeUsesTheShotsBoxFromItsPosition) {
    // Sword level 1 is too weak to turn a shot; with level 3 the outcome depends on the kind
    // alone.
    hero()->setSword(3);
    for (int kind = 1; kind <= 8; kind++) {
        // Empties the lists so that getNext() below returns this round's shot and not one left
        // from the previous kind.
        partie->resetLists();
        partie->addSnipe(kind, 100.0, 100.0, 1.0, 0.5);
        Snipe* shot = partie->getSnipeList()->getNext();
        ASSERT_NE(shot, nullptr);
        const int w = shot->getFrameWidth(), h = shot->getFrameHeight();
        if (w <= 0 || h <= 0) continue;
        // Starts a new sound frame, so that a sound 7 from an earlier kind does not count for this
        // one.
        audio->beginFrame();
        // The shot's box spans x 100..100 + w - 1, so these two points lie one column past its
        // right edge and one before its left. They must leave the shot unturned, since it can be
        // sent back only once.
        EXPECT_FALSE(partie->strikeSnipe(100 + w, 100, 2)) << kind;
        EXPECT_FALSE(partie->strikeSnipe(99, 100 + h - 1, 2)) << kind;
        EXPECT_FALSE(shot->isReflected()) << kind;
        const bool struck = partie->strikeSnipe(100 + w - 1, 100 + h - 1, 2);  // swung facing left
        EXPECT_EQ(struck, shot->isReflected()) << kind;  // told it was struck
        EXPECT_EQ(struck, Snipe::kindOf(kind)->reflectable) << kind;
        if (struck) {
            // The shot flew right at 1.0; swung at facing left, it keeps that speed with the sign
            // reversed.
            EXPECT_EQ(shot->getVX(), -1.0) << kind;
        }
        EXPECT_EQ(struck, soundPlayed(7)) << kind;
    }
}
