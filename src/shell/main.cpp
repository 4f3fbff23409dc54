// SPDX-License-Identifier: GPL-3.0-or-later
// Quelvane: the program entry and the 20 ms frame loop.
#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "player/Joueur.h"
#include "shell/Jeu.h"
#include "shell/Lancement.h"
#include "shell/Plateforme.h"

int main(int argc, char** argv) {
    const Lancement launch = Lancement::read(argc, argv, std::getenv("QUELVANE_SCALE"));
    if (launch.help || !launch.error.empty()) {
        if (!launch.error.empty()) std::fprintf(stderr, "quelvane: %s\n", launch.error.c_str());
        std::fputs(Lancement::usage(), launch.help ? stdout : stderr);
        return launch.help ? 0 : 2;
    }
    if (!launch.warning.empty()) std::fprintf(stderr, "quelvane: %s\n", launch.warning.c_str());
    if (!launch.saveDirectory.empty()) Joueur::setSaveDirectory(launch.saveDirectory);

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

    // The game draws 320 x 240; the display shows it as large as the desktop
    // allows (the handheld's screen is that size).
    int desktopWidth = 0, desktopHeight = 0;
    Plateforme::desktopSize(desktopWidth, desktopHeight);
    SDL_Surface* screen = Plateforme::openDisplay(launch.scale, launch.fullScreen, desktopWidth, desktopHeight);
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
    Plateforme::closeDisplay();
    SDL_ShowCursor(SDL_ENABLE);
    SDL_Quit();
    std::exit(0);
}
