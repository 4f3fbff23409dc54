// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/ZoneRect.h"

// Holds one heap rectangle that setRect and the destructor free with delete, so a rectangle passed
// in must come from new.
ZoneRect::ZoneRect(SDL_Rect* r) : rect(r) {}

ZoneRect::ZoneRect(int x, int y, int w, int h) : rect(new SDL_Rect) {
    rect->x = static_cast<Sint16>(x);
    rect->y = static_cast<Sint16>(y);
    rect->w = static_cast<Uint16>(w);
    rect->h = static_cast<Uint16>(h);
}

ZoneRect::~ZoneRect() { delete rect; }

void ZoneRect::setRect(SDL_Rect* r) {
    // Setting the rectangle already held must not free it.
    if (r == rect) return;
    delete rect;
    rect = r;
}
