// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Personnage.h"
#include "shell/Plateforme.h"

// Holds the state characters share: each allocates its own hit box and deletes it, frees a sprite
// still set at destruction, and can save its position and facing as its entry point.
Personnage::Personnage()
    : x(0), y(0), entryX(0), entryY(0), life(1), lifeMax(1), hurtTimer(0), direction(1),
      height(0), width(0), frame(0), lastFrame(0), entryDirection(1), sprite(nullptr),
      animClock(Plateforme::ticks()), hitBox(new ZoneRect(0, 0, 0, 0)) {}

Personnage::~Personnage() {
    if (sprite) SDL_FreeSurface(sprite);
    delete hitBox;
}

void Personnage::rememberEntry() {
    entryX = x;
    entryY = y;
    entryDirection = direction;
}
