// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Pnj.h"

#include <cstdio>

#include "game/Partie.h"
#include "shell/Plateforme.h"

Pnj::Pnj(Partie* p, int kind, int px, int py, int text)
    : partie(p), type(kind), textId(text), sheetLayout(0), still(0), behaviour(4) {
    if (kind == 0) return;
    char path[64];
    std::snprintf(path, sizeof path, "data/images/personnage/personnage%d.png", kind);
    sprite = Plateforme::loadPicture(path, true);
    x = px;
    y = py;
    rememberEntry();
    lastFrame = 1;
    // The kinds' sizes and boxes come with the characters' own work.
    width = 16;
    height = 24;
    SDL_Rect* box = new SDL_Rect;
    box->x = 0;
    box->y = 8;
    box->w = 16;
    box->h = 16;
    hitBox->setRect(box);
}

Pnj::~Pnj() {}

void Pnj::stepAndDraw(SDL_Surface* screen) {
    const Uint32 now = Plateforme::ticks();
    const Partie* const p = partie;
    for (Pnj* e = this; e; e = e->getNext()) {
        if (e->type == 0 || e->life <= 0) continue;
        e->draw(screen);
        // One animation step every 240 ms while the world runs.
        if (now > e->animClock + 240 && !p->isFrozen()) {
            e->animClock = now;
            if (++e->frame > e->lastFrame) e->frame = 0;
        }
    }
}

void Pnj::resetAll() {
    if (partie && partie->getZone() == 20) return;
    for (Pnj* e = this; e; e = e->getNext()) {
        if (e->type == 0) continue;
        e->x = e->entryX;
        e->y = e->entryY;
        e->life = 1;
    }
}

void Pnj::moveX(int d) { x += d; }
void Pnj::moveY(int d) { y += d; }

void Pnj::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    int column = sheetLayout == 0 ? direction : sheetLayout == 1 ? 0 : direction % 2;
    SDL_Rect src;
    src.x = static_cast<Sint16>(column * width);
    src.y = static_cast<Sint16>(frame * height);
    src.w = static_cast<Uint16>(width);
    src.h = static_cast<Uint16>(height);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(x - partie->getCamera(0));
    dst.y = static_cast<Sint16>(y - partie->getCamera(1));
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}
