// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"
#include "entities/ZoneRect.h"

// Base of the characters: the hero, enemies, non-player characters, crates.
class Personnage : public Listable {
public:
    Personnage();
    ~Personnage() override;

    int getX() const { return x; }
    int getY() const { return y; }
    int getEntryX() const { return entryX; }
    int getEntryY() const { return entryY; }
    int getLife() const { return life; }
    int getLifeMax() const { return lifeMax; }
    int getHurtTimer() const { return hurtTimer; }
    int getDirection() const { return direction; }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getEntryDirection() const { return entryDirection; }
    ZoneRect* getHitBox() const { return hitBox; }

    void setX(int v) { x = v; }
    void setY(int v) { y = v; }
    void setEntryX(int v) { entryX = v; }
    void setEntryY(int v) { entryY = v; }
    void setEntryDirection(int v) { entryDirection = v; }
    void setDirection(int v) { direction = v; }

    // The entry point becomes the current position and facing.
    void rememberEntry();

protected:
    int x, y;
    int entryX, entryY;
    int life;
    int lifeMax;
    int hurtTimer;
    int direction;
    int height;
    int width;
    int frame;
    int lastFrame;
    int entryDirection;
    SDL_Surface* sprite;  // owned unless a subclass clears it before destruction
    Uint32 animClock;
    ZoneRect* hitBox;
};
