// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

// A list element carrying one rectangle, relative to its owner's position:
// collision boxes, the zones where an enemy hurts and where it can be hit.
class ZoneRect : public Listable {
public:
    // Takes ownership of `rect`.
    explicit ZoneRect(SDL_Rect* rect);
    ZoneRect(int x, int y, int w, int h);
    ~ZoneRect() override;

    SDL_Rect* getRect() const { return rect; }
    // Frees the current rectangle and takes ownership of `r`.
    void setRect(SDL_Rect* r);
    ZoneRect* getNext() const { return static_cast<ZoneRect*>(next); }

private:
    SDL_Rect* rect;
};
