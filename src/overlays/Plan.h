// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Partie;

// The map screen (mode MapView): a picture prepared once when the map key is
// pressed, copied to the display every frame of the mode. In the overworld it
// is the world map with the hero's marker; in a dungeon, the dungeon's name
// and the items found there and, with the dungeon's map, the floor list and
// the plan of one floor by rooms seen, with the compass marks once the
// compass is found.
class Plan {
public:
    explicit Plan(Partie* partie);
    ~Plan();

    // Draw the whole screen into the picture; in a dungeon the floor shown is
    // the hero's.
    void prepare();
    // up true: the floor above, false: the floor below; wraps around the
    // dungeon's floors. Only in a dungeon whose map the hero has.
    void changeFloor(bool up);
    void draw(SDL_Surface* screen);

    int getShownFloor() const { return shownFloor; }
    SDL_Surface* getPicture() const { return picture; }

    // The tables the screen is drawn from (the tests read them too).
    struct Dungeon {
        int zone;
        const char* name;
        int lowest, highest;   // the floors, wrapped around by changeFloor
    };
    // Where a floor's plan lies on the screen, (128 + 16 a, 48 + 16 b), and
    // where the floor lies in the dungeon's map, in rooms (u, v).
    struct FloorPlace {
        int zone, floor, a, b, u, v;
    };
    enum TreasureKind { BossKey, Flag, Item };
    // A treasure shown by the compass while not taken: the dungeon's boss
    // key, one of its world flags, or an item found in it.
    struct CompassDot {
        int zone, floor, x, y;
        TreasureKind kind;
        int index;
    };
    enum BossRule { UntilCrystal, WhileSwordAtMostFour, Always };
    struct BossMark {
        int zone, floor, x, y;
        BossRule rule;
    };
    static const Dungeon* dungeon(int zone);
    static const FloorPlace* floorPlace(int zone, int floor);
    static const CompassDot* compassDots(int& count);
    static const BossMark* bossMark(int zone);
    // Where the world map puts an overworld zone (zones 1..11); false elsewhere.
    static bool worldPlace(int zone, int& dx, int& dy);

private:
    void prepareWorld();
    void prepareDungeon();
    void drawPlan(int zone, int d, const FloorPlace& place);
    void drawCompass(int zone);
    bool taken(const CompassDot& dot) const;
    bool bossShown(const BossMark& mark) const;
    int heroFloor() const;

    Partie* partie;
    int shownFloor;
    SDL_Surface* picture;
};
