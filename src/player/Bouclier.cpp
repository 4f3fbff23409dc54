// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/Bouclier.h"

#include "player/Joueur.h"
#include "shell/Plateforme.h"

#include <string>

// Loads the shield sheet of one level and copies parts of it to the screen, remembering the last
// destination asked for, even when nothing could be drawn.
Bouclier::Bouclier(int level) : level(level), image(nullptr), zone() {
    std::string path = Joueur::getImageDirectory() + "bouclier" + std::to_string(level) + ".png";
    image = Plateforme::picture(path.c_str(), true);
}

// The picture is the run's, kept by the picture cache.
Bouclier::~Bouclier() {}

void Bouclier::draw(SDL_Surface* screen, int sx, int sy, int w, int h, int dx, int dy) {
    zone.x = (Sint16)dx;
    zone.y = (Sint16)dy;
    zone.w = (Uint16)w;
    zone.h = (Uint16)h;
    if (!image || !screen) return;
    SDL_Rect src = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    // A copy is passed so that zone keeps the requested rectangle whatever the blit writes into
    // its own.
    SDL_Rect dst = zone;
    Plateforme::blitSurface(image, &src, screen, &dst);
}
