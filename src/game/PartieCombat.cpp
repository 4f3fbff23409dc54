// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks of the hero's side: what an attack's rectangle hits, first the
// scenery, then enemy shots and switches, then the enemies; and the drops
// of a beaten enemy.
#include "audio/Audio.h"
#include "entities/Ennemi.h"
#include "entities/Snipe.h"
#include "entities/ZoneRect.h"
#include "game/Partie.h"
#include "overlays/Jauges.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// Attack kinds that reach more than the enemies.
const int KindSword = 0;
const int KindSpin = 1;
const int KindFire = 4;
const int KindIce = 5;
const int KindBomb = 7;
const int KindHammer = 8;
const int KindCrate = 10;

const int UnlitTorch = 1455;
const int LitTorch = 1181;

// Pickup kinds.
const int Coin1 = 1, Coin5 = 2, Coin20 = 3, Heart = 4, Arrows = 5, Bomb = 6, SmallJar = 7, LargeJar = 8;
const int Crystal = 11, SmallKey = 13, Relic = 14;

struct Box {
    int x0, y0, x1, y1;  // half-open
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool holds(int px, int py) const { return px >= x0 && px < x1 && py >= y0 && py < y1; }
    void cover(const Box& b) {
        if (b.empty()) return;
        if (empty()) {
            *this = b;
            return;
        }
        if (b.x0 < x0) x0 = b.x0;
        if (b.y0 < y0) y0 = b.y0;
        if (b.x1 > x1) x1 = b.x1;
        if (b.y1 > y1) y1 = b.y1;
    }
};

Box meet(const Box& a, int x, int y, int w, int h) {
    Box b{x, y, x + w, y + h};
    if (a.x0 > b.x0) b.x0 = a.x0;
    if (a.y0 > b.y0) b.y0 = a.y0;
    if (a.x1 < b.x1) b.x1 = a.x1;
    if (a.y1 < b.y1) b.y1 = a.y1;
    return b;
}

// Where in `area` an enemy (by its weak zones, or its hit box for a crate)
// or an enemy shot can be struck: no point outside this box can hit one.
Box enemyReach(const Ennemi* head, const Box& area, int kind) {
    Box reach{0, 0, 0, 0};
    for (const Ennemi* e = head ? head->getNext() : nullptr; e; e = e->getNext()) {
        if (e->getLife() <= 0) continue;
        const ZoneRect* z = kind == KindCrate ? e->getHitBox() : e->getWeakZones();
        for (; z; z = kind == KindCrate ? nullptr : z->getNext()) {
            const SDL_Rect* r = z->getRect();
            if (r) reach.cover(meet(area, e->getX() + r->x, e->getY() + r->y, r->w, r->h));
        }
    }
    return reach;
}

Box shotReach(const Snipe* head, const Box& area) {
    Box reach{0, 0, 0, 0};
    for (const Snipe* s = head ? head->getNext() : nullptr; s; s = s->getNext())
        if (s->getActive())
            reach.cover(meet(area, static_cast<int>(s->getX()), static_cast<int>(s->getY()), s->getFrameWidth(),
                             s->getFrameHeight()));
    return reach;
}

}  // namespace

bool Partie::attack(int x, int y, int w, int h, int kind, int damage, int direction) {
    if (!terrain || w <= 0 || h <= 0) return false;
    // Column by column, each from the top: the first point that hits
    // anything ends the attack, so one stroke cuts one plant or hurts one
    // enemy. Enemies and shots are looked for only where one can be.
    const Box area{x < 0 ? 0 : x, y < 0 ? 0 : y, x + w, y + h};
    const Box enemies = enemyReach(ennemiList, area, kind);
    const bool sword = kind == KindSword || kind == KindSpin;
    const Box shots = sword ? shotReach(snipeList, area) : Box{0, 0, 0, 0};
    for (int px = area.x0; px < area.x1; px++) {
        for (int py = area.y0; py < area.y1; py++) {
            if (cutAt(px, py, kind)) return true;
            if (kind == KindIce && burnOrFreeze(px, py)) return true;
            if (kind == KindBomb && bombTile(px, py)) return true;
            if (kind == KindFire && terrain->getTile(px, py) == UnlitTorch) {
                terrain->setTileAndWalls(px, py, LitTorch, 1);
                checkRoomEvents();
                return true;
            }
            if (kind == KindHammer && hammerTile(px, py)) return true;
            if (sword) {
                if (shots.holds(px, py) && strikeSnipe(px, py, direction)) return true;
                if (swordSwitch(px, py)) return true;
            }
            if (enemies.holds(px, py) && strikeEnnemiAt(px, py, kind, damage, direction)) return true;
        }
    }
    return false;
}

bool Partie::strikeEnnemiAt(int x, int y, int kind, int damage, int direction) {
    bool hit = false;
    for (Ennemi* e = ennemiList ? ennemiList->getNext() : nullptr; e; e = e->getNext()) {
        ZoneRect* z = kind == KindCrate ? e->getHitBox() : e->getWeakZones();
        for (; z && e->getLife() > 0; z = kind == KindCrate ? nullptr : z->getNext()) {
            const SDL_Rect* r = z->getRect();
            const int zx = e->getX() + r->x, zy = e->getY() + r->y;
            if (x < zx || x >= zx + r->w || y < zy || y >= zy + r->h) continue;
            hit = true;
            e->receiveHit(kind, damage, direction);
        }
    }
    return hit;
}

void Partie::dropFromEnnemi(Ennemi* e) {
    if (!e || !joueur) return;
    int kind = 0;
    if (e->isBoss()) {
        if (jauges) jauges->setBossMode(0);
        if (zone < 19) {
            if (audio) audio->stopSpecial();
            kind = Crystal;
        } else {
            if (audio) audio->playSpecial(3);
            kind = zone == 20 ? Relic : 0;
        }
    } else {
        const int r = Plateforme::random() % 12;
        kind = r <= 3 ? e->getDrop(0) : r <= 6 ? e->getDrop(1) : r <= 8 ? e->getDrop(2) : 0;
        // Nothing the hero could not use.
        const Joueur* j = joueur;
        switch (kind) {
        case Coin1: case Coin5: case Coin20:
            if (j->getCoins() >= j->getCoinsMax()) kind = 0;
            break;
        case Heart:
            if (j->getLife() >= j->getLifeMax()) kind = 0;
            break;
        case Arrows:
            if (j->item(0) == 0 || j->getArrows() >= j->getArrowsMax()) kind = 0;
            break;
        case Bomb:
            if (j->item(2) == 0 || j->getBombs() >= j->getBombsMax()) kind = 0;
            break;
        case SmallJar: case LargeJar:
            if (j->getMagic() >= j->getMagicMax() || j->item(5) == 0) kind = 0;
            break;
        default:
            break;
        }
    }
    // The last dungeon's key falls from whatever is beaten in its vault room.
    if (zone == 20 && terrain && terrain->getRoomBound(0) == 2240 && terrain->getRoomBound(1) == 480 &&
        !joueur->worldFlag(9, 9))
        kind = SmallKey;
    if (kind != 0) addObjet(kind, e->getX() + e->getWidth() / 2 - 8, e->getY() + e->getHeight() / 2 - 8, 0, 0);
}
