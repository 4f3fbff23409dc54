// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

// The one seam through which time, events and randomness reach the game.
// The game proper runs on the real clock and the library's event queue; the
// replay tool switches it to headless mode, where the clock moves exactly
// 20 ms a frame, nothing ever sleeps and the random generator has a fixed seed.
class Plateforme {
public:
    static void setHeadless(bool headless);
    static bool isHeadless();

    // Milliseconds since start-up (the library's tick counter, or the replay clock).
    static Uint32 ticks();
    // Sleep; a no-op when headless.
    static void delay(Uint32 ms);
    // Headless only: move the replay clock forward.
    static void advanceClock(Uint32 ms);

    // The game's random generator: deterministic for a given seed, values 0..0x7fffffff.
    static void seedRandom(unsigned int seed);
    static int random();

    static int pollEvent(SDL_Event* event);
    static int pushEvent(SDL_Event* event);
    // Shows the finished frame; headless there is no display to show it on.
    static int flip(SDL_Surface* screen);

private:
    static bool headless;
    static Uint32 clock;
    static unsigned int randomState;
};
