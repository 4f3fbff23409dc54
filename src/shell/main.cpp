// SPDX-License-Identifier: GPL-3.0-or-later
// Quelvane: the program entry and the 20 ms frame loop.
#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "shell/Jeu.h"
#include "shell/Plateforme.h"

int main(int, char**) {
    unsigned int seed = static_cast<unsigned int>(std::time(nullptr));
    std::srand(seed);
    Plateforme::seedRandom(seed);

    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        std::exit(-1);
    }
    std::atexit(SDL_Quit);

    SDL_WM_SetCaption("Quelvane", nullptr);
    if (SDL_Surface* icon = SDL_LoadBMP("data/images/logos/aurelith.ico")) {
        SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 0, 0, 0));
        SDL_WM_SetIcon(icon, nullptr);
        SDL_FreeSurface(icon);
    }
    SDL_ShowCursor(SDL_DISABLE);

    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    if (!screen) {
        std::fprintf(stderr, "Quelvane: could not open a 320x240 window: %s\n", SDL_GetError());
        std::exit(1);
    }

    // The handheld's buttons are joystick 0; without one the keyboard plays.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    if (SDL_NumJoysticks() > 0) SDL_JoystickOpen(0);
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_ShowCursor(SDL_DISABLE);

    Jeu* jeu = new Jeu(screen);

    Uint32 previous = Plateforme::ticks();
    int quit = 0;
    while (quit != -1) {
        quit = jeu->frame();
        // Sleep out the rest of the 20 ms; a late frame is followed at once.
        Uint32 rest = Jeu::restOfFrame(previous, Plateforme::ticks());
        if (rest > 0) Plateforme::delay(rest);
        previous = Plateforme::ticks();
    }

    delete jeu;
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
    std::exit(0);
}
