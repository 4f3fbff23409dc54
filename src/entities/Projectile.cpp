// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Projectile.h"

#include "game/Partie.h"
#include "shell/Plateforme.h"

Projectile::Projectile(Partie* p, int kind, int dir, int px, int py, int value)
    : partie(p), type(0), direction(dir), x(px), y(py), frame(0), lastFrame(0), framePeriod(120),
      active(1), elevation(0), speed(value), sprite(nullptr), phase(1), distance(0), maxDistance(0),
      frameWidth(0), frameHeight(0), hitX(0), hitY(0), hitW(0), hitH(0), animClock(0) {
    setKind(kind);
    animClock = Plateforme::ticks();
}

Projectile::~Projectile() {
    if (sprite) SDL_FreeSurface(sprite);
}

void Projectile::setKind(int kind) {
    if (sprite) SDL_FreeSurface(sprite);
    sprite = nullptr;
    type = kind;
    // The kinds' settings come with the projectiles' own work.
}

void Projectile::stepAndDraw(SDL_Surface* screen) {
    Uint32 now = Plateforme::ticks();
    // Read once, as for the enemies: a shot that hurts the hero can start a
    // transition that empties this list under the walk.
    Partie* const p = partie;
    for (Projectile* e = this; e; e = e->getNext()) {
        if (e->type > 0 && e->active) {
            bool frozen = p->isFrozen();
            if (!frozen) {
                for (int i = 0; i < e->speed && e->active; ++i) {
                    if (e->phase == 1) {
                        e->x += e->direction == 2 ? -1 : e->direction == 3 ? 1 : 0;
                        e->y += e->direction == 0 ? -1 : e->direction == 1 ? 1 : 0;
                    } else {
                        e->x -= e->direction == 2 ? -1 : e->direction == 3 ? 1 : 0;
                        e->y -= e->direction == 0 ? -1 : e->direction == 1 ? 1 : 0;
                    }
                }
            }
            if (p->isScrolling()) return;
            if (e->active) e->draw(screen);
            if (now > e->animClock + static_cast<Uint32>(e->framePeriod) && !frozen) {
                e->animClock = now;
                if (++e->frame > e->lastFrame) {
                    e->frame = 0;
                    if (e->lastFrame > 0) e->active = 0;
                }
            }
        }
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

void Projectile::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    SDL_Rect src;
    src.x = static_cast<Sint16>(frame * frameWidth);
    src.y = static_cast<Sint16>(direction * frameHeight);
    src.w = static_cast<Uint16>(frameWidth);
    src.h = static_cast<Uint16>(frameHeight);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(x - partie->getCamera(0));
    dst.y = static_cast<Sint16>(y - partie->getCamera(1));
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}
