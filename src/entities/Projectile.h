// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;

// Hero-side projectiles and effects (arrows, bolts, bombs, thrown pots,
// splashes, death puffs...). Kind 0 is a list head.
class Projectile : public Listable {
public:
    Projectile(Partie* partie, int kind, int direction, int x, int y, int value);
    ~Projectile() override;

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
    Projectile* getNext() const { return static_cast<Projectile*>(next); }

private:
    void draw(SDL_Surface* screen);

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
    SDL_Surface* sprite;  // owned
    int phase;
    int distance;
    int maxDistance;
    int frameWidth, frameHeight;
    int hitX, hitY, hitW, hitH;
    Uint32 animClock;
};
