// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Objet.h"

#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

Objet::Objet(Partie* p, int ox, int oy, int kind, int idx, int pers)
    : partie(p), active(1), x(ox), y(oy), type(kind), index(idx), framePeriod(120), frame(0),
      frameWidth(16), frameHeight(17), lastFrame(kind < 4 ? 2 : 0), persistent(pers),
      animClock(Plateforme::ticks()), sprite(p ? p->getObjectsImage() : nullptr) {
    if (kind == 0) lastFrame = 0;
}

Objet::~Objet() {}

void Objet::take() {
    // The effects of each kind come with the pickups' own work.
    active = 0;
}

void Objet::stepAndDraw(SDL_Surface* screen) {
    Uint32 now = Plateforme::ticks();
    const Partie* const p = partie;
    for (Objet* e = this; e; e = e->getNext()) {
        if (e->type != 0 && e->active) {
            e->draw(screen);
            if (now > e->animClock + static_cast<Uint32>(e->framePeriod) && !p->isFrozen()) {
                e->animClock = now;
                if (++e->frame > e->lastFrame) e->frame = 0;
            }
        }
        // A taken successor goes before the walk reaches it.
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

void Objet::resetAll() {
    Objet* e = this;
    while (e) {
        while (e->getNext() && !e->getNext()->persistent) e->remove(e->getNext());
        e = e->getNext();
    }
}

void Objet::draw(SDL_Surface* screen) {
    // Hidden under pots, stones and bushes (ground tiles 30..39).
    const Terrain* t = partie->getTerrain();
    if (t) {
        int under = t->getTile(x + 8, y + 8);
        if (under >= 30 && under <= 39) return;
    }
    int sx = 0, sy = 0, w = 16, h = 17;
    switch (type) {
    case 1: sx = 16 * frame; sy = 17; break;
    case 2: sx = 16 * frame + 48; sy = 17; break;
    case 3: sx = 16 * frame; sy = 34; break;
    case 4: sx = 48; sy = 34; break;
    case 5: {
        const Joueur* j = partie->getJoueur();
        if (j && j->item(0) == 5) {
            sx = 208;
            sy = 17;
        } else {
            sx = 64;
            sy = 34;
        }
        break;
    }
    case 6: break;
    case 7: sx = 80; sy = 34; break;
    case 8: sx = 96; sy = 34; break;
    case 9: sx = 80; break;
    case 10: sx = 96; sy = 17; break;
    case 11: sx = 112; break;
    case 12: sx = 160; h = 22; break;
    case 13: sx = 32; break;
    case 14: sx = 166; sy = 26; w = 26; h = 25; break;
    case 15: sx = 144; sy = 34; break;
    default: return;
    }
    frameWidth = w;
    frameHeight = h;
    if (!sprite || !screen) return;
    SDL_Rect from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect to = {static_cast<Sint16>(x - partie->getCamera(0)), static_cast<Sint16>(y - partie->getCamera(1)), 0, 0};
    Plateforme::blitSurface(sprite, &from, screen, &to);
}
