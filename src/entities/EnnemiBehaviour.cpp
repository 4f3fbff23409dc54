// SPDX-License-Identifier: GPL-3.0-or-later
// What enemies do on their own: acting by mode, turning to the hero, the
// zones that follow the facing, the shots, the grabbing hand, and the harm
// they do by contact.
#include <cmath>
#include <cstdlib>

#include "audio/Audio.h"
#include "entities/Ennemi.h"
#include "entities/EnnemiType.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"

namespace {

const int SoundHandFalls = 6;
const int SoundBladeTurns = 21;
const int SoundBurst = 28;

// Hurt kinds of the hero.
const int HurtByContact = 12;
const int HurtSendsBack = 14;

// Shots fly 4 pixels a frame; aimed ones at the square root of 12.
const double ShotSpeed = 4.0;
const double AimedSquare = 12.0;

// The grabbing hand's cycle.
const int HandAppears = 20;
const int HandLands = 30;
const int HandGrabFirst = 32;
const int HandGrabLast = 35;
const int HandRises = 36;
const int HandGone = 40;
const int HandHeight = 240;

ZoneRect* nthZone(ZoneRect* z, int n) {
    for (; z && n > 0; --n) z = z->getNext();
    return z;
}

double clampShot(double v) { return v < -ShotSpeed ? -ShotSpeed : v > ShotSpeed ? ShotSpeed : v; }

}  // namespace

void Ennemi::act() {
    Partie* const p = partie;
    switch (mode) {
    case Chase:
        for (int i = 0; i < speed && mode == Chase; ++i) chaseStep();
        break;
    case Turret:
        faceHero();
        break;
    case Asleep:
        wakeIfNear();
        break;
    case Wander:
        wanderStep();
        break;
    case Patrol:
        for (int i = 0; i < speed; ++i) patrolStep();
        break;
    case Hand:
        handStep();
        // A grab sends the hero away through a transition: nothing more.
        if (p->isScrolling()) return;
        break;
    default:
        break;
    }
    hurtOnContact();
}

bool Ennemi::heroInRange() const { return heroWithin(range); }

bool Ennemi::heroWithin(int reach) const {
    const Joueur* j = partie->getJoueur();
    if (!j) return false;
    const SDL_Rect* b = hitBox->getRect();
    const int ax = x + b->x - reach, ay = y + b->y - reach;
    const int aw = b->w + 2 * reach, ah = b->h + 2 * reach;
    const int hx = j->getX(), hy = j->getY() + 8;
    return ax < hx + 16 && hx < ax + aw && ay < hy + 16 && hy < ay + ah;
}

void Ennemi::chaseStep() {
    if (!heroInRange()) {
        if (traits().sleepsAgain) mode = Asleep;
        return;
    }
    const int moveFrames = traits().moveFrames;
    if (moveFrames != 0 && frame >= moveFrames) return;
    const Joueur* j = partie->getJoueur();
    const SDL_Rect* b = hitBox->getRect();
    const int cx = x + b->x + b->w / 2;
    const int hx = j->getX() + 8;
    if (cx < hx) stepX(1);
    else if (cx > hx) stepX(-1);
    const int by = y + b->y + b->h;
    const int ty = j->getY() + 24 - 7 * flying;
    if (by < ty) stepY(1);
    else if (by > ty) stepY(-1);
    faceHero();
}

void Ennemi::faceHero() {
    const Joueur* j = partie->getJoueur();
    if (!j) return;
    const SDL_Rect* b = hitBox->getRect();
    const int dh = x + b->x + b->w / 2 - j->getX() - 8;
    const int dv = y + b->y + b->h - j->getY() - 24;
    if (!traits().vertical && (std::abs(dv) < std::abs(dh) || sheetLayout == 2))
        direction = dh <= 0 ? 3 : 2;
    else
        direction = dv <= 0 ? 1 : 0;
    reshapeZones();
}

void Ennemi::reshapeZones() {
    const int f = frame;
    EnnemiShape::forEach(type, direction, f, [this, f](const EnnemiShape& s) {
        ZoneRect* z = s.zone == 0 ? hitBox : nthZone(attackZones, s.zone - 1);
        SDL_Rect* r = z ? z->getRect() : nullptr;
        if (!r) return;
        int v[4] = {r->x, r->y, r->w, r->h};
        for (int i = 0; i < 4; ++i)
            if (s.value[i][0] != EnnemiShape::Keep) v[i] = s.value[i][0] + s.value[i][1] * f;
        r->x = static_cast<Sint16>(v[0]);
        r->y = static_cast<Sint16>(v[1]);
        r->w = static_cast<Uint16>(v[2] < 0 ? 0 : v[2]);
        r->h = static_cast<Uint16>(v[3] < 0 ? 0 : v[3]);
    });
}

void Ennemi::wakeIfNear() {
    frame = lastFrame + 1;  // the sleeping picture
    if (!heroInRange()) return;
    mode = Chase;
    if (!traits().sleepsAgain) range += 130;
    // Awake, it can be hurt by what only pushed it, and pushed by what
    // could not touch it; the hammer always tells.
    for (int k = 0; k <= 11; ++k) vulnerability[k] = vulnerability[k] <= 0 ? 1 : 2;
    vulnerability[8] = 2;
    frame = 0;
}

void Ennemi::wanderStep() {
    const int r = Plateforme::random() % 100;
    switch (r) {
    case 1: stepX(-1); direction = 2; break;
    case 2: stepX(1); direction = 3; break;
    case 3: stepY(-1); direction = 0; break;
    case 4: stepY(1); direction = 1; break;
    case 5: case 6: case 7: case 8: break;
    default:
        if (direction == 0) stepY(-1);
        else if (direction == 1) stepY(1);
        else if (direction == 2) stepX(-1);
        else stepX(1);
        break;
    }
}

void Ennemi::patrolStep() {
    if (direction != 0 && direction != 1) return;
    const int before = y;
    stepY(direction == 0 ? -1 : 1);
    if (y != before) return;
    direction = direction == 0 ? 1 : 0;
    if (onScreen() && partie->getAudio()) partie->getAudio()->playSound(SoundBladeTurns);
}

// Acting, for the hand: it falls, grabs once it has landed, and rises again.
void Ennemi::handStep() {
    if (state > 0) {
        state -= 4;
        if (state < 0) state = 0;
    }
    if (frame >= HandGrabFirst && frame <= HandGrabLast) {
        const SDL_Rect* r = attackZones ? attackZones->getRect() : nullptr;
        if (r) partie->hurtHero(x + r->x, y + r->y, r->w, r->h, HurtSendsBack, 0, direction);
    } else if (frame >= HandRises) {
        state += 8;
    }
}

// The hand's frame rules, on each animation step: it appears high over the
// hero, waits to land before closing, and waits to be out of sight before
// starting again.
void Ennemi::handFrame() {
    if (frame == HandAppears) {
        if (const Joueur* j = partie->getJoueur()) {
            x = j->getX() - 4;
            y = j->getY();
        }
        state = HandHeight;
        if (partie->getAudio()) partie->getAudio()->playSound(SoundHandFalls);
    } else if (frame == HandLands && state > 0) {
        frame = HandLands - 1;
    } else if (frame == HandGone && state < HandHeight) {
        frame = HandGone - 1;
    }
}

void Ennemi::hurtOnContact() {
    const EnnemiTraits& t = traits();
    if (t.contact == EnnemiContact::Never || contactDamage == 0) return;
    if (t.contact == EnnemiContact::WhenAngry && state < 3) return;
    Partie* const p = partie;
    for (ZoneRect* z = attackZones; z; z = z->getNext()) {
        const SDL_Rect* r = z->getRect();
        // Once hurt the hero cannot be hurt again at once, and the hurt may
        // have started a transition that took this enemy with its list.
        if (p->hurtHero(x + r->x, y + r->y, r->w, r->h, HurtByContact, contactDamage, direction)) return;
    }
}

void Ennemi::fire(const EnnemiShot& shot) {
    const Joueur* j = partie->getJoueur();
    if (!j) return;
    const double ox = x + width / 2;
    const double oy = y + height / 2 + shot.originDY;
    int kind = shot.kind;
    int sound = shot.sound;
    if (shot.burst && state != 0) {
        // The burst after a wound: the ball first, then the rays.
        const int old = state;
        state = old - 1;
        kind = old == state2 + 1 ? 7 : 6;
        sound = SoundBurst;
    }
    double vx = 0, vy = 0;
    if (shot.aim == EnnemiShot::Straight) {
        if (direction == 0) vy = -ShotSpeed;
        else if (direction == 1) vy = ShotSpeed;
        else if (direction == 2) vx = -ShotSpeed;
        else vx = ShotSpeed;
    } else {
        const double dx = j->getX() + 8 - ox;
        const double dy = j->getY() + 16 - oy;
        if (dx == 0) {
            vy = dy < 0 ? -ShotSpeed : ShotSpeed;
        } else if (dy == 0) {
            vx = dx < 0 ? -ShotSpeed : ShotSpeed;
        } else {
            vx = std::sqrt(AimedSquare / (1 + (dy / dx) * (dy / dx)));
            vy = std::sqrt(AimedSquare / (1 + (dx / dy) * (dx / dy)));
            if (dx < 0) vx = -vx;
            if (dy < 0) vy = -vy;
        }
        vx = clampShot(vx);
        vy = clampShot(vy);
    }
    partie->addSnipe(kind, ox, oy, vx, vy);
    if (partie->getAudio()) partie->getAudio()->playSound(sound);
}
