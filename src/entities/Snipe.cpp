// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Snipe.h"

#include <cmath>

#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// How a kind is drawn.
enum Look {
    Dot,    // a round shot with two dots behind it
    Bolt,   // an arrow of light turned with its flight, two frames
    Beam,   // a short ray turned with its flight, two frames
    Plain,  // one still picture
    Orb,    // a big orb with two fading pieces behind it
    Ray,    // the guardian's standing ray, five frames
    Ball    // the bouncing ball, two frames
};

const Snipe::Kind kinds[Snipe::KindCount] = {
    // sheet                                   wide     tall    dmg hurt refl last look   bounce ray
    {"data/images/objet/projectiles2.png", 7, 7, 7, 7, 2, 4, true, 0, Dot, false, false},
    {"data/images/objet/projectiles3.png", 16, 7, 7, 16, 4, 4, false, 1, Bolt, false, false},
    {"data/images/objet/projectiles4.png", 8, 16, 16, 8, 4, 12, true, 1, Beam, false, false},
    {"data/images/objet/projectiles5.png", 8, 13, 8, 13, 2, 6, false, 0, Plain, false, false},
    {"data/images/objet/projectiles6.png", 16, 16, 16, 16, 2, 12, true, 1, Orb, false, false},
    {"data/images/objet/projectiles8.png", 83, 148, 83, 148, 6, 12, false, 4, Ray, false, true},
    {"data/images/objet/projectiles7.png", 22, 22, 22, 22, 0, 13, false, 1, Ball, true, false},
    {"data/images/objet/projectiles9.png", 7, 7, 7, 7, 0, 15, true, 0, Dot, false, false},
};

// Passability values: walls stop a shot at ground level; the ledge values
// raise or lower it by the way it crosses them.
bool isWall(int v) { return v == 1 || v == 11; }

// How crossing a cell of value `v` changes the height of a shot flying with
// (vx, vy): a ledge seen from its high side lifts the shot above the low
// ground, seen from its low side it lowers it (below 0: the shot hits it).
int ledgeChange(int v, double vx, double vy) {
    int d = 0;
    if (vy < 0) {
        if (v == 3 || v == 7 || v == 8) d--;
        if (v == 4 || v == 9 || v == 10) d++;
    } else if (vy > 0) {
        if (v == 3 || v == 7 || v == 8) d++;
        if (v == 4 || v == 9 || v == 10) d--;
    }
    if (vx < 0) {
        if (v == 5 || v == 7 || v == 9) d--;
        if (v == 6 || v == 8 || v == 10) d++;
    } else if (vx > 0) {
        if (v == 5 || v == 7 || v == 9) d++;
        if (v == 6 || v == 8 || v == 10) d--;
    }
    return d;
}

}  // namespace

const Snipe::Kind* Snipe::kindOf(int kind) { return kind >= 1 && kind <= KindCount ? &kinds[kind - 1] : nullptr; }

Snipe::Snipe(Partie* p, int kind, double sx, double sy, double svx, double svy)
    : partie(p), type(kind), x(sx), y(sy), vx(svx), vy(svy), frame(0), lastFrame(0), framePeriod(120),
      active(1), elevation(0), sprite(nullptr), frameWidth(0), frameHeight(0), reflected(false), damage(0),
      reflectable(false), hurtKind(4), trail(), animClock(0) {
    for (auto& t : trail) {
        t[0] = x;
        t[1] = y;
    }
    if (const Kind* k = kindOf(kind)) {
        damage = k->damage;
        hurtKind = k->hurtKind;
        reflectable = k->reflectable;
        lastFrame = k->lastFrame;
        if (k->ray) vx = vy = 0;
        reshape();
        sprite = p ? p->getShotSheet(kind) : nullptr;
    }
    animClock = Plateforme::ticks();
}

Snipe::~Snipe() {}

void Snipe::reshape() {
    const Kind* k = kindOf(type);
    if (!k) return;
    frameWidth = vx != 0 ? k->wideW : k->tallW;
    frameHeight = vx != 0 ? k->wideH : k->tallH;
}

int Snipe::flightDirection() const {
    if (std::fabs(vx) > std::fabs(vy)) return vx >= 0 ? 3 : 2;
    return vy >= 0 ? 1 : 0;
}

bool Snipe::reflect(int d) {
    const Joueur* j = partie ? partie->getJoueur() : nullptr;
    if (reflected || !reflectable || !j || j->getSwordLevel() < 3) return false;
    if (d == 0 || d == 1) {
        vy = std::fabs(vy);
        if (vy == 0) {
            vy = std::fabs(vx);
            vx = 0;
        }
        if (d == 0) vy = -vy;
    } else {
        vx = std::fabs(vx);
        if (vx == 0) {
            vx = std::fabs(vy);
            vy = 0;
        }
        if (d == 2) vx = -vx;
    }
    reshape();
    reflected = true;
    return true;
}

void Snipe::stepAndDraw(SDL_Surface* screen) {
    const Uint32 now = Plateforme::ticks();
    // Read once: a hit can start a transition that empties the lists, this
    // one included, under the walk.
    Partie* const p = partie;
    for (Snipe* e = this; e; e = e->getNext()) {
        if (e->type > 0 && e->active) {
            const bool frozen = p->isFrozen();
            if (!frozen) e->move();
            if (e->active) {
                e->draw(screen);
                if (e->elevation == 0) {
                    e->hitTest();
                    if (p->isScrolling()) return;
                }
            }
            if (!frozen && now > e->animClock + static_cast<Uint32>(e->framePeriod)) {
                e->animClock = now;
                if (++e->frame > e->lastFrame) {
                    e->frame = 0;
                    const Kind* k = kindOf(e->type);
                    if (k && k->ray) e->active = 0;
                }
            }
        }
        // A finished successor goes before the walk reaches it.
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

void Snipe::move() {
    const Terrain* t = partie->getTerrain();
    if (!t) return;
    const double nx = x + vx, ny = y + vy;
    if (t->getRoomBound(0) < nx && nx < t->getRoomBound(2) && t->getRoomBound(1) < ny && ny < t->getRoomBound(3)) {
        const int w = t->getWall(static_cast<int>(nx), static_cast<int>(ny));
        const int height = elevation + ledgeChange(w, vx, vy);
        if (height >= 0 && (!isWall(w) || height > 0)) {
            elevation = height;
            for (int i = TrailLength - 1; i > 0; --i) {
                trail[i][0] = trail[i - 1][0];
                trail[i][1] = trail[i - 1][1];
            }
            trail[0][0] = x;
            trail[0][1] = y;
            x = nx;
            y = ny;
            return;
        }
    }
    // Out of the room, into a wall at ground level or into a ledge's face.
    const Kind* k = kindOf(type);
    if (k && k->bounces) bounce(t);
    else active = 0;
}

void Snipe::bounce(const Terrain* t) {
    // The ball turns back on the axis that is blocked and keeps the other;
    // it stays where it is for this frame.
    const bool a = isWall(t->getWall(static_cast<int>(x + vx), static_cast<int>(y)));
    const bool b = isWall(t->getWall(static_cast<int>(x), static_cast<int>(y + vy)));
    const double nx = x + vx, ny = y + vy;
    if (a && b) {
        vx = -vx;
        vy = -vy;
    } else if (nx <= t->getRoomBound(0) || nx >= t->getRoomBound(2) || a) {
        vx = -vx;
    } else if (ny <= t->getRoomBound(1) || ny >= t->getRoomBound(3) || b) {
        vy = -vy;
    } else {
        // Neither axis alone is blocked (the tip of a corner met head on, or
        // a ledge's face): it goes back the way it came rather than stick.
        vx = -vx;
        vy = -vy;
    }
}

void Snipe::hitTest() {
    // A hit can start a transition that destroys this shot with its list:
    // after each call only the hub, kept here, may be asked anything.
    Partie* const p = partie;
    const int d = flightDirection();
    const Kind* k = kindOf(type);
    const int rx = static_cast<int>(x - frameWidth / 2.0);
    if (k && k->ray) {
        p->hurtHero(rx, static_cast<int>(y), frameWidth, frameHeight, hurtKind, damage, d);
        return;
    }
    const int ry = static_cast<int>(y - frameHeight / 2.0);
    const bool hurt = p->hurtHero(rx, ry, frameWidth, frameHeight, hurtKind, damage, d);
    if (p->isScrolling()) return;
    if (hurt) active = 0;
    if (!reflected || !active) return;
    const bool struck = p->attack(rx, ry, frameWidth, frameHeight, hurtKind, damage, d);
    if (p->isScrolling()) return;
    if (struck) active = 0;
}

void Snipe::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    const Kind* k = kindOf(type);
    if (!k) return;
    const int cx = partie->getCamera(0), cy = partie->getCamera(1);
    // Nothing of a shot reaches further than its trail: skip it off screen.
    const double reach = frameWidth + frameHeight + 8 * (std::fabs(vx) + std::fabs(vy));
    if (x + reach < cx || x - reach > cx + 320 || y + reach < cy || y - reach > cy + 240) return;
    auto put = [&](int sx, int sy, int w, int h, double dx, double dy) {
        Plateforme::blit(sprite, sx, sy, w, h, screen, static_cast<int>(dx) - cx, static_cast<int>(dy) - cy);
    };
    const int w = frameWidth, h = frameHeight, f = frame;
    const double left = x - w / 2.0, top = y - h / 2.0;
    switch (k->look) {
    case Dot:
        put(11, 0, 3, 3, trail[4][0] - 1.5, trail[4][1] - 1.5);
        put(7, 0, 4, 4, trail[2][0] - 2, trail[2][1] - 2);
        put(0, 0, w, h, left, top);
        break;
    case Bolt:
        if (vx < 0) put(28, h * f, w, h, left, top);
        else if (vx > 0) put(44, h * f, w, h, left, top);
        else if (vy < 0) put(w * f, 0, w, h, left, top);
        else put(w * (f + 2), 0, w, h, left, top);
        break;
    case Beam:
        if (vx < 0) put(w * f + 32, 0, w, h, left, top);
        else if (vx > 0) put(w * f + 48, 0, w, h, left, top);
        else if (vy < 0) put(0, h * f, w, h, left, top);
        else put(w, h * f, w, h, left, top);
        break;
    case Orb:
        put(28, 16 * f, 8, 8, trail[6][0] - 4, trail[6][1] - 4);
        put(16, 16 * f, 12, 12, trail[3][0] - 6, trail[3][1] - 6);
        put(0, 16 * f, w, h, left, top);
        break;
    case Ray:
        put(w * f, 0, w, h, left, y);
        break;
    case Ball:
        put(0, h * f, w, h, left, top);
        break;
    default:
        put(0, 0, w, h, left, top);
        break;
    }
}
