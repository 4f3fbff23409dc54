// SPDX-License-Identifier: GPL-3.0-or-later
// Quelvane: the program entry. The frame loop itself lives in the game library.
#include <SDL/SDL.h>
#include <cstdio>
#include <cstdlib>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        std::exit(-1);
    }
    std::atexit(SDL_Quit);
    SDL_WM_SetCaption("Quelvane", nullptr);
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    if (!screen) {
        std::fprintf(stderr, "Could not set the 320x240 video mode: %s\n", SDL_GetError());
        std::exit(1);
    }
    std::exit(0);
}
