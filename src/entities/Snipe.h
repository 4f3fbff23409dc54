// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;

// An enemy shot. Kind 0 is a list head.
class Snipe : public Listable {
public:
    static const int TrailLength = 8;

    Snipe(Partie* partie, int kind, double x, double y, double vx, double vy);
    ~Snipe() override;

    // The per-frame walk of the list from this element on; removes a
    // finished successor before visiting it.
    void stepAndDraw(SDL_Surface* screen);
    // The hero's sword sends it back; whether it did.
    bool reflect(int heroDirection);

    int getType() const { return type; }
    double getX() const { return x; }
    double getY() const { return y; }
    double getVX() const { return vx; }
    double getVY() const { return vy; }
    int getActive() const { return active; }
    void setActive(int v) { active = v; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    Snipe* getNext() const { return static_cast<Snipe*>(next); }

private:
    void draw(SDL_Surface* screen);

    Partie* partie;
    int type;
    double x, y;
    double vx, vy;
    int frame;
    int lastFrame;
    int framePeriod;
    int active;
    int elevation;
    SDL_Surface* sprite;  // owned
    int frameWidth, frameHeight;
    bool reflected;
    int damage;
    bool reflectable;
    int hurtKind;
    double trail[TrailLength][2];
    Uint32 animClock;
};
