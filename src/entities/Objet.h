// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;

// A pickup lying in the world (hearts, coins, arrows, keys, the sword...).
// Kind 0 is a list head. The picture is the hub's shared objects sheet.
class Objet : public Listable {
public:
    Objet(Partie* partie, int x, int y, int kind, int index, int persistent);
    ~Objet() override;

    // Runs the kind's effect and takes the pickup out of the world.
    void take();
    // The per-frame walk of the list from this element on; removes a taken
    // successor before visiting it.
    void stepAndDraw(SDL_Surface* screen);
    // Room entry: every non-persistent pickup after this element goes.
    void resetAll();

    int getX() const { return x; }
    int getY() const { return y; }
    int getType() const { return type; }
    int getIndex() const { return index; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int getActive() const { return active; }
    int getPersistent() const { return persistent; }
    void setActive(int v) { active = v; }
    Objet* getNext() const { return static_cast<Objet*>(next); }

private:
    void draw(SDL_Surface* screen);

    Partie* partie;
    int active;
    int x, y;
    int type;
    int index;
    int framePeriod;
    int frame;
    int frameWidth, frameHeight;
    int lastFrame;
    int persistent;
    Uint32 animClock;
    SDL_Surface* sprite;  // not owned
};
