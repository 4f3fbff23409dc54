// SPDX-License-Identifier: GPL-3.0-or-later
// What the hero's side puts into the world: flight one pixel at a time over
// the ledges, what ends each kind's flight, what each kind hits, the hook's
// grab and pull, the bomb's blast, and the pictures of every kind.
#include "entities/Projectile.h"

#include <string>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// Where a kind's sheet lives.
enum Folder { ObjectFolder, EnemyFolder, HeroFolder };

// The settings a kind gets when it is set; hit box = the whole frame unless
// the kind says otherwise in setKind.
struct KindRow {
    int first, last;
    Folder folder;
    const char* sheet;
    int width, height;
    int lastFrame;
    int framePeriod;
    int maxDistance;
    int sound;  // played when the kind is set; -1 none
};

const KindRow Kinds[] = {
    {Projectile::Arrow, Projectile::Arrow, ObjectFolder, "projectiles.png", 16, 16, 0, 120, 0, -1},
    {Projectile::SilverArrow, Projectile::SilverArrow, ObjectFolder, "projectilesarg.png", 16, 16, 0, 120, 0, -1},
    {Projectile::Hook, Projectile::Hook, ObjectFolder, "grappin.png", 12, 12, 0, 120, 208, -1},
    {Projectile::Bomb, Projectile::Bomb, ObjectFolder, "bombe.png", 16, 16, 30, 120, 0, -1},
    {Projectile::FireBolt, Projectile::IceBolt, ObjectFolder, "magie.png", 17, 17, 0, 120, 0, -1},
    {Projectile::Flame, Projectile::Flame, ObjectFolder, "feu.png", 16, 16, 5, 120, 0, -1},
    {Projectile::Splash, Projectile::Splash, ObjectFolder, "plouf.png", 16, 16, 3, 40, 0, 31},
    {Projectile::Leaves, 12, ObjectFolder, "buisson.png", 27, 43, 6, 120, 0, 38},
    {Projectile::DeathPuff, Projectile::DeathPuff, EnemyFolder, "explo.png", 28, 28, 6, 60, 0, -1},
    {Projectile::RabbitPuff, Projectile::RabbitPuff, HeroFolder, "exploLapin.png", 28, 28, 3, 60, 0, -1},
    {Projectile::Thrown, Projectile::LastThrown, HeroFolder, "objets.png", 16, 16, 0, 120, 64, -1},
};

const KindRow* rowOf(int kind) {
    for (const KindRow& r : Kinds)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// Passability values read at a flying projectile's leading point.
const int PlainWall = 1;
const int HookPost = 11;

// How a ledge value changes the height of what flies over it, by direction
// of travel (0 up, 1 down, 2 left, 3 right): +1 rises, -1 comes down.
int ledgeChange(int value, int travel) {
    switch (travel) {
    case 0:
        if (value == 3 || value == 7 || value == 8) return -1;
        if (value == 4 || value == 9 || value == 10) return 1;
        return 0;
    case 1:
        if (value == 3 || value == 7 || value == 8) return 1;
        if (value == 4 || value == 9 || value == 10) return -1;
        return 0;
    case 2:
        if (value == 5 || value == 7 || value == 9) return -1;
        if (value == 6 || value == 8 || value == 10) return 1;
        return 0;
    default:
        if (value == 5 || value == 7 || value == 9) return 1;
        if (value == 6 || value == 8 || value == 10) return -1;
        return 0;
    }
}

// The run's picture of a kind's sheet: arrows, leaves and puffs come in
// bursts, and none of them reads a file.
SDL_Surface* sheetOf(const KindRow& row) {
    std::string path;
    switch (row.folder) {
    case ObjectFolder: path = "data/images/objet/"; break;
    case EnemyFolder: path = "data/images/ennemi/"; break;
    default: path = Joueur::getImageDirectory(); break;
    }
    return Plateforme::picture((path + row.sheet).c_str(), true);
}

const int Dx[4] = {0, 0, -1, 1};
const int Dy[4] = {-1, 1, 0, 0};
const int Opposite[4] = {1, 0, 3, 2};

}  // namespace

Projectile::Projectile(Partie* p, int kind, int dir, int px, int py, int value)
    : partie(p), type(0), direction(dir & 3), x(px), y(py), frame(0), lastFrame(0), framePeriod(120),
      active(1), elevation(0), speed(value), sprite(nullptr), phase(1), distance(0), maxDistance(0),
      frameWidth(0), frameHeight(0), hitX(0), hitY(0), hitW(0), hitH(0), animClock(0) {
    setKind(kind);
    animClock = Plateforme::ticks();
}

// The sheet is the run's picture, not the projectile's.
Projectile::~Projectile() {}

void Projectile::readPictures() {
    for (const KindRow& row : Kinds) sheetOf(row);
}

void Projectile::setKind(int kind) {
    sprite = nullptr;
    type = kind;
    const KindRow* row = rowOf(kind);
    if (!row) {
        // A kind without settings has nothing to show or do; it waits to be
        // removed with its list.
        if (kind != 0) speed = 0;
        return;
    }
    sprite = sheetOf(*row);
    frameWidth = hitW = row->width;
    frameHeight = hitH = row->height;
    hitX = hitY = 0;
    lastFrame = row->lastFrame;
    framePeriod = row->framePeriod;
    maxDistance = row->maxDistance;
    const bool vertical = direction < 2;
    if (isArrow()) {
        hitX = vertical ? 4 : 0;
        hitY = vertical ? 0 : 4;
        hitW = vertical ? 7 : 16;
        hitH = vertical ? 16 : 7;
    } else if (kind == Hook) {
        hitW = vertical ? 12 : 8;
        hitH = vertical ? 8 : 12;
    } else if (isThrown()) {
        if (direction == 0) maxDistance = 56;
        if (speed == 0) {
            // Set down rather than thrown: it breaks where it is.
            frame = 1;
            lastFrame = 4;
            if (partie && partie->getAudio()) partie->getAudio()->playSound(36);
        }
    }
    if (row->sound >= 0 && partie && partie->getAudio()) partie->getAudio()->playSound(row->sound);
}

void Projectile::stepAndDraw(SDL_Surface* screen) {
    const Uint32 now = Plateforme::ticks();
    for (Projectile* e = this; e; e = e->getNext()) {
        if (e->type > 0 && e->active && !e->update(screen, now)) return;
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

bool Projectile::update(SDL_Surface* screen, Uint32 now) {
    Partie* const p = partie;
    const Joueur* hero = p->getJoueur();
    if (type == Hook && hero && (hero->getAction() == Joueur::Hurt || hero->getAction() == Joueur::Fall)) {
        active = 0;
        return true;
    }
    const bool frozen = p->isFrozen();
    if (!frozen) {
        // Hits can hurt the hero, move him or start a transition: after each
        // one, a transition means this projectile may be gone.
        for (int i = 0; i < speed && active; ++i) {
            moveStep();
            if (p->isScrolling()) return false;
            if (active && (elevation == 0 || isThrown())) {
                hitTest();
                if (p->isScrolling()) return false;
            }
        }
        if (active && speed == 0 && (elevation == 0 || isThrown())) {
            hitTest();
            if (p->isScrolling()) return false;
        }
    }
    if (active) draw(screen);
    animate(now);
    return true;
}

int Projectile::travelDirection() const { return phase == 1 ? direction : Opposite[direction]; }

void Projectile::leadingPoint(int left, int top, int travel, int& px, int& py) const {
    switch (travel) {
    case 0: px = left + hitW / 2, py = top + 4; break;
    case 1: px = left + hitW / 2, py = top + hitH - 5; break;
    case 2: px = left + 4, py = top + hitH / 2; break;
    default: px = left + hitW - 5, py = top + hitH / 2; break;
    }
}

void Projectile::moveStep() {
    // An arrow stuck in a wall stays where it is.
    if (isArrow() && lastFrame > 0) return;
    const Terrain* t = partie->getTerrain();
    if (!t) return;
    const int travel = travelDirection();
    const int nx = x + Dx[travel], ny = y + Dy[travel];
    const int left = nx + hitX, top = ny + hitY, right = left + hitW, bottom = top + hitH;
    if (!(t->getRoomBound(0) < left && right < t->getRoomBound(2) && t->getRoomBound(1) < top &&
          bottom < t->getRoomBound(3))) {
        endOfFlight();
        return;
    }
    if (type == Hook && elevation == 0) {
        // The front edge of the moved head: a hook post there holds it.
        int fx, fy;
        switch (direction) {
        case 0: fx = left + hitW / 2, fy = top; break;
        case 1: fx = left + hitW / 2, fy = bottom - 1; break;
        case 2: fx = left, fy = top + hitH / 2; break;
        default: fx = right - 1, fy = top + hitH / 2; break;
        }
        if (t->getWall(fx, fy) == HookPost) {
            active = 0;
            pullHero();
            return;
        }
    }
    int px, py;
    leadingPoint(left, top, travel, px, py);
    const int value = t->getWall(px, py);
    int height = elevation;
    if (value == PlainWall || value == HookPost) {
        if (height == 0) height = -1;
    } else {
        height += ledgeChange(value, travel);
    }
    if (phase == 1 && (height < 0 || (maxDistance > 0 && distance >= maxDistance))) {
        endOfFlight();
        return;
    }
    x = nx;
    y = ny;
    elevation = height;
    distance += phase == 1 ? 1 : -1;
    if (type == Hook && phase == 2 && distance <= 0) {
        // Wound back in.
        active = 0;
        Joueur* hero = partie->getJoueur();
        if (hero && hero->getAction() == Joueur::Hookshot) hero->setAction(Joueur::Stand);
    }
}

void Projectile::endOfFlight() {
    Audio* audio = partie->getAudio();
    if (isArrow()) {
        frame = 1;
        lastFrame = 5;
    } else if (type == Hook) {
        if (phase == 1) {
            phase = 2;
        } else {
            // Nothing can stop it on its way back along its own path; if
            // something does, it is wound in there rather than left hanging.
            active = 0;
            Joueur* hero = partie->getJoueur();
            if (hero && hero->getAction() == Joueur::Hookshot) hero->setAction(Joueur::Stand);
        }
    } else if (type == FireBolt) {
        setKind(Flame);
        speed = 0;
        if (audio) audio->playSound(29);
    } else if (isThrown()) {
        const bool far = distance >= maxDistance;
        if (far && partie->isAllDeepWater(x, y, frameWidth, frameHeight)) {
            active = 0;
            partie->addProjectile(Splash, direction, x, y, 0);
        } else if (far && partie->isAllHole(x, y, frameWidth, frameHeight)) {
            active = 0;
            if (audio) audio->playSound(6);
        } else {
            breakApart();
        }
    } else {
        active = 0;
    }
}

void Projectile::breakApart() {
    speed = 0;
    frame = 1;
    lastFrame = 4;
    if (partie->getAudio()) partie->getAudio()->playSound(36);
    animClock = Plateforme::ticks();
}

void Projectile::hitTest() {
    // An attack can end in a transition that empties this list: nothing of
    // this projectile is touched after one starts.
    Partie* const p = partie;
    const int left = x + hitX, top = y + hitY, w = hitW, h = hitH, d = direction;
    switch (type) {
    case Arrow:
    case SilverArrow:
    case Hook: {
        if (type == Hook && phase != 1) return;
        int px, py;
        leadingPoint(left, top, d, px, py);
        const bool hook = type == Hook;
        const bool hit = hook ? p->attack(px, py, 1, 1, 3, 1, d) : p->attack(px, py, 1, 1, 2, type == Arrow ? 2 : 5, d);
        if (!hit || p->isScrolling()) return;
        if (hook) phase = 2;
        else active = 0;
        return;
    }
    case Bomb:
        if (frame != 30) return;
        p->attack(left, top, w, h, 7, 5, d);
        if (p->isScrolling()) return;
        p->hurtHero(left, top, w, h, 7, 5, d);
        return;
    case FireBolt:
        if (p->attack(left, top, w, h, 4, 3, d) && !p->isScrolling()) {
            setKind(Flame);
            speed = 0;
            if (p->getAudio()) p->getAudio()->playSound(29);
        }
        return;
    case IceBolt:
        if (p->attack(left, top, w, h, 5, 3, d) && !p->isScrolling()) active = 0;
        return;
    case Flame:
        // Burns whatever it touches for as long as it lasts.
        p->attack(left, top, w, h, 4, 1, d);
        return;
    default:
        if (!isThrown()) return;
        if (p->attack(left, top, w, h, 9, type == LastThrown ? 4 : 2, d) && !p->isScrolling() && speed != 0)
            breakApart();
        return;
    }
}

void Projectile::pullHero() {
    Joueur* hero = partie->getJoueur();
    if (!hero) return;
    const int fromX = hero->getX(), fromY = hero->getY();
    // The hero lands against the post, then steps back toward where he
    // stood until his box is free; the way back is the way the hook came,
    // so the search ends at his old place at the latest.
    int stepX = 0, stepY = 0;
    switch (direction) {
    case 0: hero->setY(y + hitY - 11), stepY = 2; break;
    case 1: hero->setY(y + hitY - 17), stepY = -2; break;
    case 2: hero->setX(x + hitX + 1), stepX = 2; break;
    default: hero->setX(x + hitX - 9), stepX = -2; break;
    }
    const int span = (stepX != 0 ? fromX - hero->getX() : fromY - hero->getY()) / 2;
    const int steps = (span < 0 ? -span : span) + 2;
    for (int i = 0; i < steps && !hero->boxIsFree(); ++i) {
        if (stepX != 0) hero->moveByX(stepX);
        else hero->moveByY(stepY);
    }
    if (!hero->boxIsFree()) {
        hero->setX(fromX);
        hero->setY(fromY);
    }
    hero->setAction(Joueur::Stand);
    partie->checkHeroPosition();
}

void Projectile::animate(Uint32 now) {
    if (partie->isFrozen() || now <= animClock + static_cast<Uint32>(framePeriod)) return;
    animClock = now;
    frame += 1;
    if (frame > lastFrame) {
        frame = 0;
        const bool oneShot = isArrow() || type == Bomb || (type >= Flame && type <= LastThrown);
        if (oneShot && lastFrame > 0) active = 0;
        if (type == Flame) {
            Joueur* hero = partie->getJoueur();
            if (hero && hero->getAction() == Joueur::Lantern) hero->setAction(Joueur::Stand);
        }
    }
    if (type == Bomb && frame == 30) {
        x -= 8;
        y -= 8;
        frameWidth = frameHeight = hitW = hitH = 32;
        hitX = hitY = 0;
        if (partie->getAudio()) partie->getAudio()->playSound(16);
    }
    if (isThrown() && (frame == 2 || frame == 3)) {
        // The pieces fly apart: 24, then 32 pixels, about the same middle.
        const int size = frame == 2 ? 24 : 32;
        x -= 4;
        y -= 4;
        frameWidth = frameHeight = hitW = hitH = size;
        hitX = hitY = 0;
    }
}

void Projectile::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    const int camX = partie->getCamera(0), camY = partie->getCamera(1);
    const int sx = x - camX, sy = y - camY;
    // Nothing of a projectile this far off the screen shows (the ice trail
    // and the splash's drops reach 34 pixels out; the chain leads back to
    // the hero, who is always on screen).
    if (type != Hook && (sx + frameWidth + 40 < 0 || sx - 40 > 320 || sy + frameHeight + 40 < 0 || sy - 40 > 240))
        return;
    int srcX = direction * frameWidth, srcY = frame * frameHeight;
    const int w = frameWidth, h = frameHeight;
    switch (type) {
    case Arrow:
    case SilverArrow:
        if (frame >= 4) srcY = (frame - 2) * frameHeight;
        break;
    case Hook: {
        // The chain, from the head back toward the hero.
        static const int first[4][2] = {{2, 8}, {2, -8}, {8, 2}, {-8, 2}};
        int cx = sx + first[direction][0], cy = sy + first[direction][1];
        const int back = Opposite[direction];
        int piece = 0;
        for (int left = distance; left > 16; left -= 8, ++piece) {
            Plateforme::blit(sprite, 48, (piece & 1) * 8, 8, 8, screen, cx, cy);
            cx += 8 * Dx[back];
            cy += 8 * Dy[back];
        }
        srcY = 0;
        break;
    }
    case Bomb:
        if (frame == 30) {
            Plateforme::blit(sprite, 144, 0, 32, 32, screen, sx, sy);
            return;
        }
        srcX = frame < 22 ? 0 : 16 * frame - 336;
        srcY = 8;
        break;
    case FireBolt:
        srcX += 51;
        break;
    case IceBolt: {
        const int back = Opposite[direction];
        if (distance >= 34) Plateforme::blit(sprite, 0, srcY, w, h, screen, sx + 34 * Dx[back], sy + 34 * Dy[back]);
        if (distance > 16) Plateforme::blit(sprite, 17, srcY, w, h, screen, sx + 17 * Dx[back], sy + 17 * Dy[back]);
        srcX = 34;
        break;
    }
    case Flame:
        srcX = frame >= 4 ? 32 : frameWidth * (frame % 2);
        srcY = 0;
        break;
    case Splash:
        // Two drops moving apart.
        Plateforme::blit(sprite, 0, 0, w, h, screen, sx - 4 * frame - 8, sy);
        Plateforme::blit(sprite, 16, 0, w, h, screen, sx + 4 * frame + 8, sy);
        return;
    case DeathPuff:
    case RabbitPuff:
        srcX = frame * 28;
        srcY = 0;
        break;
    default:
        if (type >= Leaves && type <= 12) {
            srcX = frame * 27;
            srcY = (type - Leaves) * 43;
        } else if (isThrown()) {
            static const int pieces[4][2] = {{112, 0}, {64, 74}, {56, 90}, {80, 74}};
            const int f = frame > 3 ? 3 : frame;
            srcX = pieces[f][0];
            srcY = f == 0 ? (type - Thrown) * 16 : pieces[f][1];
        }
        break;
    }
    Plateforme::blit(sprite, srcX, srcY, w, h, screen, sx, sy);
}
