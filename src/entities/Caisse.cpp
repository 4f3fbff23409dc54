// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Caisse.h"

#include "audio/Audio.h"
#include "game/Partie.h"
#include "shell/Plateforme.h"

namespace {
const char* const Sheet = "data/images/objet/caisse.png";
}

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
    sprite = Plateforme::picture(Sheet, false);
    sourceX = 16 * ((kind - 1) % 3);
    sourceY = 16 * ((kind - 1) / 3);
}

// The sheet is the run's picture, shared by every crate: the character base
// must not free it.
Caisse::~Caisse() { sprite = nullptr; }

void Caisse::readPictures() { Plateforme::picture(Sheet, false); }

int Caisse::push(int dir) {
    if (pendingX != 0 || pendingY != 0) return 0;
    const int d = dir & 3;
    // Never within 32 pixels of the screen's edge in the push direction, so
    // that a crate cannot be pushed out of the player's sight.
    const int camX = partie->getCamera(0), camY = partie->getCamera(1);
    bool room = false;
    switch (d) {
    case 0: room = y > camY + 32; break;
    case 1: room = y < camY + 208; break;
    case 2: room = x > camX + 32; break;
    default: room = x < camX + 288; break;
    }
    static const int dx[4] = {0, 0, -16, 16};
    static const int dy[4] = {-16, 16, 0, 0};
    const int left = x + dx[d], top = y + dy[d];
    if (room && partie->isWalkable(left, top, true, true, false) && partie->isWalkable(left + 15, top, true, true, false) &&
        partie->isWalkable(left, top + 15, true, true, false) &&
        partie->isWalkable(left + 15, top + 15, true, true, false)) {
        pendingX = dx[d];
        pendingY = dy[d];
        pushDirection = d;
        if (partie->getAudio()) partie->getAudio()->playSound(39);
    }
    return 1;
}

void Caisse::stepAndDraw(SDL_Surface* screen) {
    Partie* const p = partie;
    const int camX = p->getCamera(0), camY = p->getCamera(1);
    for (Caisse* e = this; e; e = e->getNext()) {
        // Crates off the screen wait, costing nothing.
        if (e->type == 0 || e->life == 0) continue;
        if (!(camX < e->x + 16 && e->x <= camX + 320 && camY < e->y + 16 && e->y <= camY + 240)) continue;
        // The slide goes on even while the world is paused: 2 pixels a
        // frame, 8 frames a tile.
        if (e->pendingX != 0) {
            const int s = e->pendingX > 0 ? 2 : -2;
            e->x += s;
            e->pendingX -= s;
        }
        if (e->pendingY != 0) {
            const int s = e->pendingY > 0 ? 2 : -2;
            e->y += s;
            e->pendingY -= s;
        }
        if (e->pendingX == 0 && e->pendingY == 0 && p->isAllHole(e->x, e->y, 16, 16)) {
            e->life = 0;
            if (p->getAudio()) p->getAudio()->playSound(6);
            continue;
        }
        // A crate crushes what it covers. Its attack reaches enemies only,
        // through their whole box, so the rectangle test comes first.
        if (!p->isFrozen() && p->hitsEnnemi(e->x, e->y, 16, 16, 0)) {
            p->attack(e->x, e->y, 16, 16, 10, 999, e->pushDirection);
            // What the crushed enemy set off may have emptied the lists.
            if (p->isScrolling()) return;
        }
        e->draw(screen);
    }
}

void Caisse::resetAll() {
    for (Caisse* e = this; e; e = e->getNext()) {
        e->x = e->entryX;
        e->y = e->entryY;
        e->life = 1;
        // A slide cut short by leaving the room does not go on from the
        // entry point.
        e->pendingX = 0;
        e->pendingY = 0;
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
