// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a thing may stand at a place, whether a rectangle touches an
// entity, the hero's walking test with its corner sliding, and the hero being
// hurt. Everything is decided in whole pixels; rectangles are half-open
// (x <= px < x + w). The area tests give the pixel-by-pixel answer but walk
// the 8-pixel passability cells under the rectangle: every pixel of a cell
// holds its value.
#include <cstdlib>

#include "audio/Audio.h"
#include "entities/Caisse.h"
#include "entities/Ennemi.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "entities/Snipe.h"
#include "entities/ZoneRect.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/Terrain.h"

namespace {

const int Floor = 0;
const int Ice = 13;
const int DeepWater = 12;
const int Hole = -1;

// Spike tiles.
const int SpikeTileA = 830;
const int SpikeTileB = 1892;
// An unlit torch, and the lit one a fire attack (kind 4) turns it into.
const int UnlitTorch = 1455;
const int LitTorch = 1181;

bool overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

bool crateAt(const Caisse* head, int px, int py) {
    for (const Caisse* c = head ? head->getNext() : nullptr; c; c = c->getNext()) {
        if (c->getLife() != 0 && px >= c->getX() && px < c->getX() + 16 && py >= c->getY() &&
            py < c->getY() + 16)
            return true;
    }
    return false;
}

// Whether some active crate's square meets the rectangle (so the per-pixel
// crate test can be skipped when none does).
bool crateNear(const Caisse* head, int x, int y, int w, int h) {
    for (const Caisse* c = head ? head->getNext() : nullptr; c; c = c->getNext()) {
        if (c->getLife() != 0 && overlaps(x, y, w, h, c->getX(), c->getY(), 16, 16)) return true;
    }
    return false;
}

// The end of the run of pixels from p on that fall into p's cell (p / 8,
// truncated toward zero: -7..7 all fall into cell 0).
inline int cellRunEnd(int p) {
    const int c = p / 8;
    if (p >= 0) return 8 * (c + 1);
    return c == 0 ? 8 : 8 * c + 1;
}

// Whether every pixel of [x0, x1) x [y0, y1) lies on a cell the walking test
// passes (floor, ice, hole or deep water).
bool walkableCells(const Terrain* t, int x0, int y0, int x1, int y1) {
    for (int px = x0; px < x1; px = cellRunEnd(px)) {
        const int cx = px / 8;
        for (int py = y0; py < y1; py = cellRunEnd(py)) {
            const int v = t->getWallCell(cx, py / 8);
            if (v != Floor && v != Ice && v != Hole && v != DeepWater) return false;
        }
    }
    return true;
}

// The value scans of holes, deep water and ice: the counted pixels are those
// with 0 < px < right and 0 < py < bottom. Returns the number of counted
// pixels and how many of them hold `value`, cell by cell.
void scanValue(const Terrain* t, int x, int y, int w, int h, int value, int& counted, int& matching) {
    counted = 0;
    matching = 0;
    const int right = t->getRoomBound(2);
    const int bottom = t->getRoomBound(3);
    const int x0 = x < 1 ? 1 : x;
    const int y0 = y < 1 ? 1 : y;
    const int x1 = x + w < right ? x + w : right;
    const int y1 = y + h < bottom ? y + h : bottom;
    if (x0 >= x1 || y0 >= y1) return;
    counted = (x1 - x0) * (y1 - y0);
    for (int px = x0; px < x1;) {
        const int pxEnd = cellRunEnd(px) < x1 ? cellRunEnd(px) : x1;
        const int cx = px / 8;
        for (int py = y0; py < y1;) {
            const int pyEnd = cellRunEnd(py) < y1 ? cellRunEnd(py) : y1;
            if (t->getWallCell(cx, py / 8) == value) matching += (pxEnd - px) * (pyEnd - py);
            py = pyEnd;
        }
        px = pxEnd;
    }
}

// Whether every pixel of the rectangle is inside the room window (an empty
// rectangle has no pixel to fail).
bool insideRoom(const Terrain* t, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return true;
    return x >= t->getRoomBound(0) && y >= t->getRoomBound(1) && x + w <= t->getRoomBound(2) &&
           y + h <= t->getRoomBound(3);
}

}  // namespace

bool Partie::isWalkable(int x, int y, bool allowHole, bool allowWater, bool ignoreWalls) const {
    if (!terrain) return false;
    if (x < terrain->getRoomBound(0) || x >= terrain->getRoomBound(2) || y < terrain->getRoomBound(1) ||
        y >= terrain->getRoomBound(3))
        return false;
    if (ignoreWalls) return true;
    if (crateAt(caisseList, x, y)) return false;
    int v = terrain->getWall(x, y);
    if (v == Floor || v == Ice) return true;
    if (v == Hole) return allowHole;
    if (v == DeepWater) return allowHole || allowWater;
    return false;
}

bool Partie::isAreaWalkable(int x, int y, int w, int h) const {
    if (!terrain) return false;
    if (w <= 0 || h <= 0) return true;
    // Every pixel inside the room window, none on an active crate (a crate's
    // square meeting the rectangle shares a pixel with it), none on a solid cell.
    if (!insideRoom(terrain, x, y, w, h) || crateNear(caisseList, x, y, w, h)) return false;
    return walkableCells(terrain, x, y, x + w, y + h);
}

bool Partie::isAllHole(int x, int y, int w, int h) const {
    if (!terrain) return false;
    int counted, matching;
    scanValue(terrain, x, y, w, h, Hole, counted, matching);
    return matching == counted;
}

bool Partie::isAllDeepWater(int x, int y, int w, int h) const {
    if (!terrain) return false;
    int counted, matching;
    scanValue(terrain, x, y, w, h, DeepWater, counted, matching);
    return matching == counted;
}

bool Partie::touchesIce(int x, int y, int w, int h) const {
    if (!terrain) return false;
    int counted, matching;
    scanValue(terrain, x, y, w, h, Ice, counted, matching);
    return matching > 0;
}

bool Partie::canOccupy(int x, int y, int w, int h, bool crossHoles, bool crossWater, bool ignoreWalls) const {
    if (!terrain) return false;
    // Every pixel inside the room window and, unless walls are ignored, off
    // active crates and solid cells (holes and deep water pass here).
    // Enemies ask this for every step they take.
    if (w > 0 && h > 0) {
        if (!insideRoom(terrain, x, y, w, h)) return false;
        if (!ignoreWalls && (crateNear(caisseList, x, y, w, h) || !walkableCells(terrain, x, y, x + w, y + h)))
            return false;
    }
    int counted, matching;
    scanValue(terrain, x, y, w, h, Hole, counted, matching);
    if (counted > 0 && matching == counted && !crossHoles && !ignoreWalls) return false;
    scanValue(terrain, x, y, w, h, DeepWater, counted, matching);
    if (matching < counted) return true;
    return crossHoles || crossWater || ignoreWalls;
}

bool Partie::hitsEnnemi(int x, int y, int w, int h, int exceptId) const {
    for (const Ennemi* e = ennemiList ? ennemiList->getNext() : nullptr; e; e = e->getNext()) {
        if (e->getLife() <= 0 || e->getId() == exceptId || !e->getHitBox()) continue;
        const SDL_Rect* r = e->getHitBox()->getRect();
        if (r && overlaps(x, y, w, h, e->getX() + r->x, e->getY() + r->y, r->w, r->h)) return true;
    }
    return false;
}

bool Partie::hitsPnj(int x, int y, int w, int h, int exceptId) const {
    for (const Pnj* p = pnjList ? pnjList->getNext() : nullptr; p; p = p->getNext()) {
        if (p->getLife() <= 0 || p->getId() == exceptId || !p->getHitBox()) continue;
        const SDL_Rect* r = p->getHitBox()->getRect();
        if (r && overlaps(x, y, w, h, p->getX() + r->x, p->getY() + r->y, r->w, r->h)) return true;
    }
    return false;
}

bool Partie::hitsHero(int x, int y, int w, int h) const {
    if (!joueur || joueur->getLife() <= 0) return false;
    const SDL_Rect* r = joueur->getHitBox() ? joueur->getHitBox()->getRect() : nullptr;
    if (!r) return false;
    return overlaps(x, y, w, h, joueur->getX() + r->x, joueur->getY() + r->y, r->w, r->h);
}

void Partie::collectPickups(int x, int y, int w, int h) {
    for (Objet* o = objetList ? objetList->getNext() : nullptr; o; o = o->getNext()) {
        if (!o->getActive()) continue;
        int ox = o->getX(), oy = o->getY(), ow = o->getFrameWidth(), oh = o->getFrameHeight();
        if (ox + 2 < x + w && x < ox + ow - 2 && oy + 2 < y + h - 4 && y < oy + oh - 2) o->take();
    }
}

bool Partie::pushCaisse(int x, int y, int direction) {
    for (Caisse* c = caisseList ? caisseList->getNext() : nullptr; c; c = c->getNext()) {
        if (c->getLife() != 0 && x >= c->getX() && x < c->getX() + 16 && y >= c->getY() && y < c->getY() + 16)
            return c->push(direction) != 0;
    }
    return false;
}

bool Partie::strikeSnipe(int x, int y, int direction) {
    for (Snipe* s = snipeList ? snipeList->getNext() : nullptr; s; s = s->getNext()) {
        if (!s->getActive()) continue;
        int sx = (int)s->getX(), sy = (int)s->getY();
        if (x >= sx && x < sx + s->getFrameWidth() && y >= sy && y < sy + s->getFrameHeight()) {
            if (!s->reflect(direction)) return false;
            if (audio) audio->playSound(7);
            return true;
        }
    }
    return false;
}

bool Partie::tryMoveHero(int x, int y, int w, int h, int slideMode) {
    if (!terrain || !joueur) return false;
    touchDoor(x + 8, y);
    unlockDoor(x, y);
    stepSwitch(x + 8, y + 4);
    if (hurtHeroByTiles(x, y)) return false;

    if (isAreaWalkable(x, y, w, h)) return true;

    if (slideMode != 1) return false;
    // The hero's current hitbox.
    const SDL_Rect* r = joueur->getHitBox() ? joueur->getHitBox()->getRect() : nullptr;
    const int hx = joueur->getX() + (r ? r->x : 0);
    const int hy = joueur->getY() + (r ? r->y : 8);
    const bool sameX = x == hx, sameY = y == hy;
    if (sameX == sameY) return false;  // a diagonal step, or no step at all
    const int xe = x + w, ye = y + h;
    const int facing = joueur->getDirection();
    auto W = [this](int a, int b) { return isWalkable(a, b, true, true, false); };

    if (sameX && y < hy && facing == 0) {
        if (W(x - 2, y) && W(x - 2, ye - 1) && W(x, y) && W(x + 7, y)) joueur->moveByX(-2);
        if (W(x + 8, y) && W(xe - 1, y) && W(xe + 1, y) && W(xe + 1, ye - 1)) joueur->moveByX(2);
    } else if (sameX && y > hy && facing == 1) {
        if (W(x - 2, y) && W(x - 2, ye - 1) && W(x, ye - 1) && W(x + 7, ye - 1)) joueur->moveByX(-2);
        if (W(x + 8, ye - 1) && W(xe - 1, ye - 1) && W(xe + 1, y) && W(xe + 1, ye - 1)) joueur->moveByX(2);
    } else if (sameY && x < hx && facing == 2) {
        if (W(x, y - 2) && W(xe - 1, y - 2) && W(x, y) && W(x, y + 7)) joueur->moveByY(-2);
        if (W(x, y + 8) && W(x, ye - 1) && W(x, ye + 1) && W(xe + 1, ye + 1)) joueur->moveByY(2);
    } else if (sameY && x > hx && facing == 3) {
        if (W(x, y - 2) && W(xe - 1, y - 2) && W(xe - 1, y) && W(xe - 1, y + 7)) joueur->moveByY(-2);
        if (W(xe - 1, y + 8) && W(xe - 1, ye - 1) && W(x, ye + 1) && W(xe + 1, ye + 1)) joueur->moveByY(2);
    }
    return false;
}

bool Partie::hurtHeroByTiles(int x, int y) {
    if (!terrain || !joueur) return false;
    if (joueur->getHurtTimer() != 0 || joueur->getLife() <= 0) return false;
    const int corners[4][2] = {{x, y}, {x + 15, y}, {x, y + 15}, {x + 15, y + 15}};
    bool spikes = false;
    for (const auto& c : corners) {
        int t = terrain->getTile(c[0], c[1]);
        if (t == SpikeTileA || t == SpikeTileB) spikes = true;
    }
    if (!spikes) return false;
    if (audio) audio->playSound(33);
    int damage = 4;
    int defense = joueur->getDefense();
    if (defense > 0) {
        damage = 2 / defense;
        if (damage < 1) damage = 1;
    }
    joueur->setLife(joueur->getLife() - damage);
    joueur->setAction(Joueur::Hurt);
    // Knock-back: 16 pixels away from the facing, in tested 2-pixel steps.
    const int d = joueur->getDirection();
    for (int i = 0; i < 8; i++) {
        switch (d) {
            case 0: joueur->moveY(2, 2); break;
            case 1: joueur->moveY(-2, 2); break;
            case 2: joueur->moveX(2, 2); break;
            default: joueur->moveX(-2, 2); break;
        }
    }
    checkHeroPosition();
    return true;
}

bool Partie::hurtHero(int x, int y, int w, int h, int kind, int damage, int pushDirection) {
    if (!terrain || !joueur) return false;
    if (joueur->getHurtTimer() != 0 || joueur->getLife() <= 0) return false;
    if (kind == 4 && w > 0 && h > 0 && x + w > 0 && y + h > 0) {
        // A fire attack lights the unlit torches it touches. A torch is a
        // whole tile, so each tile the rectangle meets is looked at once.
        bool lit = false;
        const int x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
        for (int tx = x0 / 16; tx <= (x + w - 1) / 16; tx++) {
            for (int ty = y0 / 16; ty <= (y + h - 1) / 16; ty++) {
                if (terrain->getTileAt(tx, ty) == UnlitTorch) {
                    terrain->setTileAndWalls(16 * tx, 16 * ty, LitTorch, 1);
                    lit = true;
                }
            }
        }
        if (lit) checkRoomEvents();
    }
    const SDL_Rect* r = joueur->getHitBox() ? joueur->getHitBox()->getRect() : nullptr;
    int bx = joueur->getX() + (r ? r->x : 0), by = joueur->getY() + (r ? r->y : 8);
    int bw = r ? r->w : 16, bh = r ? r->h : 16;
    if (joueur->getAction() == Joueur::SwimMove || joueur->getAction() == Joueur::SwimStand) bh -= 4;
    if (!overlaps(x, y, w, h, bx, by, bw, bh)) return false;

    const bool silent = kind == 13 || kind == 14;
    if (!silent && audio) audio->playSound(33);
    int defense = joueur->getDefense();
    damage = defense > 0 ? damage / defense : damage * 2;
    if (kind == 15) damage = (joueur->getLife() + 1) / 2;
    if (!silent && damage < 1) damage = 1;
    joueur->setLife(joueur->getLife() - damage);

    if (kind != 14) joueur->setAction(Joueur::Hurt);
    if (kind == 13) joueur->becomeRabbit();
    if (kind == 14) {
        if (audio) audio->playSound(5);
        terrain->requestZoneChange(zone, joueur->getEntryX(), joueur->getEntryY());
    }

    int push = pushDirection;
    if (kind == 7) {
        int dx = (x + w / 2) - (joueur->getX() + 8);
        int dy = (y + h / 2) - (joueur->getY() + 16);
        if (std::abs(dy) < std::abs(dx))
            push = dx > 0 ? 2 : 3;
        else
            push = dy > 0 ? 0 : 1;
    }
    if (!silent) {
        static const int opposite[4] = {1, 0, 3, 2};
        joueur->setDirection(opposite[push & 3]);
        for (int i = 0; i < 8; i++) {
            switch (push & 3) {
                case 0: joueur->moveY(-2, 2); break;
                case 1: joueur->moveY(2, 2); break;
                case 2: joueur->moveX(-2, 2); break;
                default: joueur->moveX(2, 2); break;
            }
        }
    }
    checkHeroPosition();
    return true;
}

void Partie::checkHeroFeet() {
    if (!terrain || !joueur) return;
    const int fx = joueur->getX(), fy = joueur->getY() + 8;
    collectPickups(fx, fy, 16, 16);
    if (isAllDeepWater(fx, fy, 16, 16)) {
        joueur->enterDeepWater();
    } else {
        joueur->setSplashed(false);
        if (joueur->getAction() == Joueur::SwimMove || joueur->getAction() == Joueur::SwimStand)
            joueur->setAction(Joueur::Stand);
    }
    if (isAllHole(fx, fy, 16, 16)) {
        if (audio) audio->playSound(12);
        joueur->setAction(Joueur::Fall);
    }
}
