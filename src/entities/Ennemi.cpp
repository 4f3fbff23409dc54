// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Ennemi.h"

#include <cstdio>

#include "audio/Audio.h"
#include "entities/EnnemiType.h"
#include "game/Partie.h"
#include "overlays/Jauges.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// Effects of the hero's projectile list that enemies leave behind.
const int SplashEffect = 8;
const int PuffEffect = 15;

// Sounds.
const int SoundFall = 6;
const int SoundHit = 7;
const int SoundDeath = 8;

// The crystal switch, whose state survives the row being applied again.
const int CrystalSwitch = 20;

}  // namespace

Ennemi::Ennemi(Partie* p, int t, int ex, int ey, int f)
    : partie(p), type(t), framePeriod(120), flying(0), swimming(0), ghost(0), range(0), mode(0),
      speed(1), contactDamage(0), pushDistance(16), frozenTimer(0), freezeTime(60), sheetLayout(0),
      attackZones(nullptr), weakZones(nullptr), hasWeapon(false), state(0),
      state2(0), vulnerability(), drops(), flag(f) {
    // A head keeps life 1 with an empty box, so no query ever finds it.
    if (type == 0) return;
    // The run's picture of the type, shared by every enemy of that type.
    char path[64];
    std::snprintf(path, sizeof path, "data/images/ennemi/ennemi%d.png", type);
    sprite = Plateforme::picture(path, true);
    x = ex;
    y = ey;
    rememberEntry();
    state = 0;
    initFromType();
}

Ennemi::~Ennemi() {
    sprite = nullptr;  // the picture belongs to the run's pictures
    delete attackZones;
    delete weakZones;
}

const EnnemiTraits& Ennemi::traits() const { return EnnemiTraits::of(type); }

bool Ennemi::isBossType(int t) { return EnnemiTraits::of(t).boss; }

bool Ennemi::isBoss() const { return traits().boss; }

void Ennemi::initFromType() {
    delete attackZones;
    delete weakZones;
    attackZones = nullptr;
    weakZones = nullptr;
    x = entryX;
    y = entryY;
    framePeriod = 240;
    pushDistance = 16;
    freezeTime = 60;
    speed = 1;
    direction = 1;
    frame = 0;
    flying = swimming = ghost = 0;
    range = 0;
    mode = 0;
    contactDamage = 0;
    frozenTimer = 0;
    sheetLayout = 0;
    state2 = 0;
    if (type != CrystalSwitch) state = 0;
    for (int& v : vulnerability) v = 2;
    for (int& d : drops) d = 0;
    width = height = 16;
    lastFrame = 0;
    hasWeapon = false;
    SDL_Rect* box = new SDL_Rect{0, 0, 0, 0};
    if (const EnnemiType* row = EnnemiType::find(type)) {
        lifeMax = row->life;
        width = row->width;
        height = row->height;
        box->x = static_cast<Sint16>(row->hitBox[0]);
        box->y = static_cast<Sint16>(row->hitBox[1]);
        box->w = static_cast<Uint16>(row->hitBox[2]);
        box->h = static_cast<Uint16>(row->hitBox[3]);
        lastFrame = row->frames - 1;
        framePeriod = row->period;
        mode = row->mode;
        range = row->range;
        speed = row->speed;
        contactDamage = row->damage;
        pushDistance = row->knock;
        freezeTime = row->freeze;
        sheetLayout = row->layout;
        flying = row->flying;
        swimming = row->swimming;
        ghost = row->ghost;
        for (int& v : vulnerability) v = row->vulnerability;
        for (const auto& e : row->exceptions)
            if (e[0] >= 0 && e[0] < AttackKinds) vulnerability[e[0]] = e[1];
        // Only the legendary sword and the best bow hurt these, as the hero
        // holds them now.
        if (traits().itemGated) {
            const Joueur* j = partie ? partie->getJoueur() : nullptr;
            if (j && j->getSwordLevel() == 5) vulnerability[0] = vulnerability[1] = 2;
            if (j && j->item(0) == 5) vulnerability[2] = 2;
        }
        for (int i = 0; i < 3; ++i) drops[i] = row->drops[i];
        for (int i = 0; i < row->attackCount; ++i) {
            ZoneRect* z = new ZoneRect(row->attack[i][0], row->attack[i][1], row->attack[i][2], row->attack[i][3]);
            if (attackZones) attackZones->append(z);
            else attackZones = z;
        }
        weakZones = new ZoneRect(row->weak[0], row->weak[1], row->weak[2], row->weak[3]);
        hasWeapon = row->weapon != 0;
        direction = row->direction;
    } else {
        // No row: no size, no zones, harmless.
        width = height = 0;
        lifeMax = 1;
    }
    hitBox->setRect(box);
    life = lifeMax;
    animClock = Plateforme::ticks();
}

int Ennemi::getVulnerability(int kind) const {
    return (kind >= 0 && kind < AttackKinds) ? vulnerability[kind] : 0;
}

int Ennemi::getDrop(int i) const { return (i >= 0 && i < 3) ? drops[i] : 0; }

bool Ennemi::overlapsRoom(int left, int top, int right, int bottom) const {
    return left < x + width && x < right && top < y + height && y < bottom;
}

bool Ennemi::onScreen() const {
    const int cx = partie->getCamera(0), cy = partie->getCamera(1);
    const SDL_Rect pic = picture();
    const int left = x + pic.x, top = y + pic.y - (type == 51 ? state : 0);
    return cx < left + pic.w && left < cx + 320 && cy < top + pic.h && top < cy + 240;
}

SDL_Rect Ennemi::picture() const {
    const EnnemiType* row = EnnemiType::find(type);
    if (row && row->picture[2] > 0 && row->picture[3] > 0)
        return SDL_Rect{static_cast<Sint16>(row->picture[0]), static_cast<Sint16>(row->picture[1]),
                        static_cast<Uint16>(row->picture[2]), static_cast<Uint16>(row->picture[3])};
    return SDL_Rect{0, 0, static_cast<Uint16>(width), static_cast<Uint16>(height)};
}

void Ennemi::stepAndDraw(SDL_Surface* screen) {
    // Read once: an enemy that hurts the hero can push him through a door or
    // over a zone edge, and the transition that starts then empties the lists
    // at once, this one (and its head) included. Nothing of the walk may be
    // touched after that; the game hub outlives it.
    Partie* const p = partie;
    const Terrain* t = p ? p->getTerrain() : nullptr;
    if (!t) return;
    Jauges* const gauge = p->getJauges();
    const Uint32 now = Plateforme::ticks();
    const int left = t->getRoomBound(0), top = t->getRoomBound(1);
    const int right = t->getRoomBound(2), bottom = t->getRoomBound(3);
    for (Ennemi* e = this; e; e = e->getNext()) {
        if (e->type == 0) continue;
        const bool boss = e->isBoss();
        if (boss && gauge) {
            gauge->setBossLife(e->life);
            gauge->setBossLifeMax(e->lifeMax);
        }
        if (e->life <= 0 || !e->overlapsRoom(left, top, right, bottom)) continue;
        const bool frozen = p->isFrozen();
        if (!frozen && (e->hurtTimer == 0 || boss) && e->frozenTimer == 0) e->act();
        if (p->isScrolling()) return;
        e->draw(screen);
        if (!frozen) e->animate(now);
    }
}

void Ennemi::animate(Uint32 now) {
    if (now <= animClock + static_cast<Uint32>(framePeriod)) return;
    animClock = now;
    if (hurtTimer != 0) {
        // A hit lasts three animation steps.
        if (++hurtTimer > 3) hurtTimer = 0;
    } else if (frozenTimer == 0) {
        if (++frame > lastFrame) frame = 0;
        if (const EnnemiShot* shot = EnnemiShot::at(type, frame))
            if (heroInRange()) fire(*shot);
        if (mode == Hand) handFrame();
    }
    if (frozenTimer > 0) {
        ++frozenTimer;
        const int period = framePeriod > 0 ? framePeriod : 1;
        if (frozenTimer >= freezeTime * 40 / period) frozenTimer = 0;
    }
}

void Ennemi::draw(SDL_Surface* screen) {
    if (!sprite || !screen || width <= 0) return;
    if (type == 51 && frame < 20) return;
    if (!onScreen()) return;
    int f = traits().picture(frame);
    if (type == 51) f = (frame >= 31 && state == 0) ? 1 : 0;
    if (mode == Statue) f = 0;
    const int column = sheetLayout == 1 ? f : sheetLayout == 2 ? direction % 2 : direction;
    int row = sheetLayout == 1 ? 0 : f;
    // A guardian flinches while it blinks after a wound, and strikes out
    // when the hero comes close (not while the world stands still, nor on
    // the monsters screen).
    if (const EnnemiPose* pose = EnnemiPose::of(type)) {
        if (hurtTimer != 0 && pose->hurtRow >= 0) row = pose->hurtRow;
        else if (pose->attackRow >= 0 && !partie->isFrozen() && heroWithin(pose->reach)) row = pose->attackRow;
    }
    const SDL_Rect pic = picture();
    const int sx = column * pic.w + (type == CrystalSwitch && state != 0 ? 16 : 0);
    const int sy = row * pic.h + (type == 52 && state > 2 ? 34 : 0);
    const int dx = x - partie->getCamera(0);
    const int dy = y - partie->getCamera(1) - (type == 51 ? state : 0);

    // The weapon, cut from the same sheet with the size of the second attack zone.
    const EnnemiWeapon* weapon = hasWeapon ? EnnemiWeapon::of(type) : nullptr;
    const ZoneRect* held = attackZones ? attackZones->getNext() : nullptr;
    const SDL_Rect* w = held ? held->getRect() : nullptr;
    auto drawWeapon = [&]() {
        if (!weapon || !w) return;
        const int* src = weapon->source[direction & 3];
        Plateforme::blit(sprite, src[0], src[1], w->w, w->h, screen, dx + w->x, y - partie->getCamera(1) + w->y);
    };
    if (direction == 0) drawWeapon();
    Plateforme::blit(sprite, sx, sy, pic.w, pic.h, screen, dx + pic.x, dy + pic.y);
    if (direction != 0) drawWeapon();
}

void Ennemi::drawShadows(SDL_Surface* screen) {
    Partie* const p = partie;
    const Terrain* t = p ? p->getTerrain() : nullptr;
    if (!t || !screen) return;
    const int left = t->getRoomBound(0), top = t->getRoomBound(1);
    const int right = t->getRoomBound(2), bottom = t->getRoomBound(3);
    for (Ennemi* e = this; e; e = e->getNext()) {
        if (e->type != 51 || e->life <= 0 || e->frame <= 20 || !e->sprite) continue;
        if (!e->overlapsRoom(left, top, right, bottom)) continue;
        Plateforme::blit(e->sprite, 2, 22, 20, 6, screen, e->x - p->getCamera(0) + 2, e->y - p->getCamera(1) + 18);
    }
}

void Ennemi::resetAll() {
    for (Ennemi* e = this; e; e = e->getNext())
        if (e->type != 0 && !e->isBoss()) e->initFromType();
}

// --- Movement ---

bool Ennemi::tryMove(int dx, int dy, int fly, int swim, int pass) {
    const SDL_Rect* b = hitBox->getRect();
    const int nx = x + b->x + dx, ny = y + b->y + dy, w = b->w, h = b->h;
    // The river lurker never leaves the water.
    if (type == 21 && !partie->isAllDeepWater(nx, ny, w, h)) return false;
    if (partie->hitsEnnemi(nx, ny, w, h, id)) return false;
    if (partie->hitsPnj(nx, ny, w, h, 0)) return false;
    if (!partie->canOccupy(nx, ny, w, h, fly != 0, swim != 0, pass != 0)) return false;
    x += dx;
    y += dy;
    return true;
}

void Ennemi::stepX(int dx) { moveX(dx, flying, swimming, ghost); }
void Ennemi::stepY(int dy) { moveY(dy, flying, swimming, ghost); }

void Ennemi::moveX(int d, int fly, int swim, int pass) { tryMove(d, 0, fly, swim, pass); }
void Ennemi::moveY(int d, int fly, int swim, int pass) { tryMove(0, d, fly, swim, pass); }

void Ennemi::knockBack(int dir) {
    // A push can carry the enemy over a hole or into deep water.
    for (int i = 0; i < pushDistance; ++i) {
        if (dir == 0) moveY(-1, 1, 1, ghost);
        else if (dir == 1) moveY(1, 1, 1, ghost);
        else if (dir == 2) moveX(-1, 1, 1, ghost);
        else moveX(1, 1, 1, ghost);
    }
    // A guardian is never lost that way: it holds its dungeon's crystal.
    if (flying || ghost || isBoss()) return;
    const SDL_Rect* b = hitBox->getRect();
    const int bx = x + b->x, by = y + b->y;
    if (partie->isAllHole(bx, by, b->w, b->h)) {
        fall(SoundFall, PuffEffect, x + width / 2 - 14, y + height / 2 - 14);
    } else if (!swimming && partie->isAllDeepWater(bx, by, b->w, b->h)) {
        fall(-1, SplashEffect, x, y);
    }
}

// Gone down a hole or under the water: no defeat recorded, no drop.
void Ennemi::fall(int soundId, int effect, int ex, int ey) {
    life = 0;
    if (soundId >= 0 && partie->getAudio()) partie->getAudio()->playSound(soundId);
    partie->addProjectile(effect, direction, ex, ey, 0);
    partie->checkRoomEvents();
}

// --- Being hit ---

void Ennemi::setLife(int value) {
    if (type == 31) {
        // The sun mask answers each wound with a burst: a ball, then one ray
        // per wound taken.
        const int old = state2;
        state2 = old + 1;
        state = old + 2;
    } else if (type == 52 && state <= 2) {
        // The birds bear two blows; the third sets the whole flock on the hero.
        if (++state == 3) partie->resetBossPhase();
    }
    if (value < 0) value = 0;
    if (value > lifeMax) value = lifeMax;
    life = value;
}

void Ennemi::resetPhase() {
    for (int& v : vulnerability) v = 0;
    framePeriod = 120;
    mode = Chase;
    speed = 2;
    state = 3;
}

void Ennemi::receiveHit(int kind, int damage, int dir) {
    const int v = getVulnerability(kind);
    if (v == 0) return;  // absorbed: the point still counts as a hit
    const bool fresh = hurtTimer == 0;
    if ((v == 2 && fresh) || kind == 10) {
        if (type == CrystalSwitch) {
            // The blocks switch, unless a raised block would close on the hero.
            partie->toggleBlocks();
            const Joueur* j = partie->getJoueur();
            if (j && !partie->tryMoveHero(j->getX(), j->getY() + 8, 16, 16, 2)) partie->toggleBlocks();
        } else {
            setLife(life - damage);
        }
    }
    if (life <= 0) {
        death(dir);
        return;
    }
    if (kind == 5 && fresh) frozenTimer = 1;
    if (kind == 4 && fresh) frozenTimer = 0;
    if (v == 2 && fresh && partie->getAudio()) partie->getAudio()->playSound(SoundHit);
    if (!(isBoss() && !fresh)) knockBack(dir);
    if (hurtTimer == 0) hurtTimer = 1;
}

void Ennemi::death(int dir) {
    if (Joueur* j = partie->getJoueur()) j->markMonster(type);
    if (partie->getAudio()) partie->getAudio()->playSound(SoundDeath);
    partie->addProjectile(PuffEffect, dir, x + width / 2 - 14, y + height / 2 - 14, 0);
    partie->dropFromEnnemi(this);
    partie->checkRoomEvents();
}
