// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlays/Plan.h"

#include "game/Partie.h"
#include "shell/Plateforme.h"

namespace {

void fillFrame(SDL_Surface* s, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r[4] = {
        {Sint16(x), Sint16(y), Uint16(w), 2}, {Sint16(x), Sint16(y + h - 2), Uint16(w), 2},
        {Sint16(x), Sint16(y), 2, Uint16(h)}, {Sint16(x + w - 2), Sint16(y), 2, Uint16(h)},
    };
    for (SDL_Rect& rect : r) SDL_FillRect(s, &rect, colour);
}

} // namespace

Plan::Plan(Partie* p) : partie(p), shownFloor(0) {
    picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

Plan::~Plan() {
    if (picture) SDL_FreeSurface(picture);
}

void Plan::prepare() {
    if (!picture) return;
    // A first map screen: a framed page with its title and the floor shown.
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 24, 32, 56));
    fillFrame(picture, 8, 8, 304, 224, SDL_MapRGB(picture->format, 200, 176, 112));
    fillFrame(picture, 12, 12, 296, 216, SDL_MapRGB(picture->format, 96, 72, 40));
    partie->drawString(picture, "MAP", 148, 20);
    if (partie->isDungeon()) {
        const char* floors[5] = {"FLOOR -2", "FLOOR -1", "FLOOR 0", "FLOOR 1", "FLOOR 2"};
        partie->drawString(picture, floors[shownFloor + 2], 136, 40);
    }
}

void Plan::changeFloor(bool up) {
    int f = shownFloor + (up ? 1 : -1);
    if (f < -2 || f > 2) return;
    shownFloor = f;
    prepare();
}

void Plan::draw(SDL_Surface* screen) {
    if (!picture || !screen) return;
    SDL_Rect dst = {0, 0, 320, 240};
    Plateforme::blitSurface(picture, nullptr, screen, &dst);
}
