// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Plateforme.h"

bool Plateforme::headless = false;
Uint32 Plateforme::clock = 0;
unsigned int Plateforme::randomState = 1;

void Plateforme::setHeadless(bool h) { headless = h; clock = 0; }
bool Plateforme::isHeadless() { return headless; }

Uint32 Plateforme::ticks() { return headless ? clock : SDL_GetTicks(); }

void Plateforme::delay(Uint32 ms) {
    if (!headless) SDL_Delay(ms);
}

void Plateforme::advanceClock(Uint32 ms) { clock += ms; }

void Plateforme::seedRandom(unsigned int seed) { randomState = seed; }

int Plateforme::random() {
    // 32-bit linear congruential step; the top 31 bits are the result.
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>(randomState >> 1);
}

int Plateforme::pollEvent(SDL_Event* event) { return SDL_PollEvent(event); }
int Plateforme::pushEvent(SDL_Event* event) { return SDL_PushEvent(event); }
int Plateforme::flip(SDL_Surface* screen) { return headless ? 0 : SDL_Flip(screen); }
