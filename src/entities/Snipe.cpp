// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Snipe.h"

#include "game/Partie.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

Snipe::Snipe(Partie* p, int kind, double sx, double sy, double svx, double svy)
    : partie(p), type(kind), x(sx), y(sy), vx(svx), vy(svy), frame(0), lastFrame(0), framePeriod(120),
      active(1), elevation(0), sprite(nullptr), frameWidth(8), frameHeight(8), reflected(false),
      damage(0), reflectable(false), hurtKind(4), trail(), animClock(Plateforme::ticks()) {
    for (auto& t : trail) {
        t[0] = x;
        t[1] = y;
    }
}

Snipe::~Snipe() {
    if (sprite) SDL_FreeSurface(sprite);
}

bool Snipe::reflect(int) {
    if (!reflectable || reflected) return false;
    reflected = true;
    vx = -vx;
    vy = -vy;
    return true;
}

void Snipe::stepAndDraw(SDL_Surface* screen) {
    Uint32 now = Plateforme::ticks();
    // Read once, as for the enemies: a shot that hurts the hero can start a
    // transition that empties this list under the walk.
    Partie* const p = partie;
    for (Snipe* e = this; e; e = e->getNext()) {
        if (e->type > 0 && e->active) {
            bool frozen = p->isFrozen();
            if (!frozen) {
                for (int i = TrailLength - 1; i > 0; --i) {
                    e->trail[i][0] = e->trail[i - 1][0];
                    e->trail[i][1] = e->trail[i - 1][1];
                }
                e->trail[0][0] = e->x;
                e->trail[0][1] = e->y;
                e->x += e->vx;
                e->y += e->vy;
                // A shot that leaves the room is finished.
                const Terrain* t = p->getTerrain();
                if (t && (e->x < t->getRoomBound(0) || e->x >= t->getRoomBound(2) || e->y < t->getRoomBound(1) ||
                          e->y >= t->getRoomBound(3)))
                    e->active = 0;
            }
            if (p->isScrolling()) return;
            if (e->active) e->draw(screen);
            if (now > e->animClock + static_cast<Uint32>(e->framePeriod) && !frozen) {
                e->animClock = now;
                if (++e->frame > e->lastFrame) e->frame = 0;
            }
        }
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

void Snipe::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    SDL_Rect src;
    src.x = static_cast<Sint16>(frame * frameWidth);
    src.y = 0;
    src.w = static_cast<Uint16>(frameWidth);
    src.h = static_cast<Uint16>(frameHeight);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(static_cast<int>(x) - frameWidth / 2 - partie->getCamera(0));
    dst.y = static_cast<Sint16>(static_cast<int>(y) - frameHeight / 2 - partie->getCamera(1));
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}
