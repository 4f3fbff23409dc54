// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Caisse.h"

#include "game/Partie.h"
#include "shell/Plateforme.h"

Caisse::Caisse(Partie* p, int kind, int cx, int cy)
    : partie(p), type(kind), pendingX(0), pendingY(0), pushDirection(0), sourceX(0), sourceY(0) {
    x = entryX = cx;
    y = entryY = cy;
    width = height = 16;
    if (kind == 0) return;
    SDL_Rect* box = new SDL_Rect;
    box->x = 0;
    box->y = 0;
    box->w = 16;
    box->h = 16;
    hitBox->setRect(box);
    // Three pictures a row; the sheet has no colour key.
    sprite = Plateforme::loadPicture("data/images/objet/caisse.png", false);
    sourceX = 16 * ((kind - 1) % 3);
    sourceY = 16 * ((kind - 1) / 3);
}

Caisse::~Caisse() {}

int Caisse::push(int dir) {
    if (pendingX != 0 || pendingY != 0) return 0;
    pushDirection = dir;
    // The slide itself comes with the crates' own work.
    return 1;
}

void Caisse::stepAndDraw(SDL_Surface* screen) {
    for (Caisse* e = this; e; e = e->getNext()) {
        if (e->type == 0 || e->life <= 0) continue;
        e->draw(screen);
    }
}

void Caisse::resetAll() {
    for (Caisse* e = this; e; e = e->getNext()) {
        e->x = e->entryX;
        e->y = e->entryY;
        e->life = 1;
    }
}

void Caisse::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    SDL_Rect src;
    src.x = static_cast<Sint16>(sourceX);
    src.y = static_cast<Sint16>(sourceY);
    src.w = 16;
    src.h = 16;
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(x - partie->getCamera(0));
    dst.y = static_cast<Sint16>(y - partie->getCamera(1));
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}
