// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;

// Hero-side projectiles and effects: arrows, the hookshot, bombs, rod bolts,
// flames, thrown pots and stones, water splashes, the leaves of cut plants and
// the puffs of dying enemies and of the hero's transformation. Kind 0 is a
// list head. Each kind's settings are one row of the kind table in
// Projectile.cpp.
class Projectile : public Listable {
public:
    // The kinds the game creates by number.
    enum Kind {
        Arrow = 1,
        SilverArrow = 2,
        Hook = 3,
        Bomb = 4,
        FireBolt = 5,
        IceBolt = 6,
        Flame = 7,
        Splash = 8,
        Leaves = 9,        // 9..12, one per kind of plant
        DeathPuff = 15,
        RabbitPuff = 16,
        Thrown = 21,       // 21..26: the carried object's kind + 20
        LastThrown = 26
    };

    Projectile(Partie* partie, int kind, int direction, int x, int y, int value);
    ~Projectile() override;
    // Reads the sheet of every kind into the run's pictures.
    static void readPictures();

    // Gives the projectile the settings of `kind` (also turns a fire bolt
    // into a flame).
    void setKind(int kind);
    // The per-frame walk of the list from this element on; removes a
    // finished successor before visiting it.
    void stepAndDraw(SDL_Surface* screen);

    int getType() const { return type; }
    int getX() const { return x; }
    int getY() const { return y; }
    int getDirection() const { return direction; }
    int getActive() const { return active; }
    void setActive(int v) { active = v; }
    int getFrame() const { return frame; }
    int getLastFrame() const { return lastFrame; }
    int getElevation() const { return elevation; }
    int getSpeed() const { return speed; }
    int getPhase() const { return phase; }
    int getDistance() const { return distance; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    Projectile* getNext() const { return static_cast<Projectile*>(next); }

private:
    // One projectile's frame; false when the walk must stop at once because
    // something it did started a transition (which may have emptied the list).
    bool update(SDL_Surface* screen, Uint32 now);
    // One pixel of flight in the current direction of travel.
    void moveStep();
    void endOfFlight();
    void hitTest();
    // The hook caught a post: the hero is pulled to it.
    void pullHero();
    void breakApart();
    void animate(Uint32 now);
    void draw(SDL_Surface* screen);
    // The point a moving box leads with, for a direction of travel.
    void leadingPoint(int left, int top, int travel, int& px, int& py) const;
    int travelDirection() const;
    bool isThrown() const { return type >= Thrown && type <= LastThrown; }
    bool isArrow() const { return type == Arrow || type == SilverArrow; }

    Partie* partie;
    int type;
    int direction;
    int x, y;
    int frame;
    int lastFrame;
    int framePeriod;
    int active;
    int elevation;
    int speed;
    SDL_Surface* sprite;  // the kind's sheet: the run's picture, shared by every projectile
    int phase;
    int distance;
    int maxDistance;
    int frameWidth, frameHeight;
    int hitX, hitY, hitW, hitH;
    Uint32 animClock;
};
