// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Objet.h"

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// Each pickup kind is one row of data, so its picture, effect, sound and text all come from this
// table. stepAndDraw runs from the list head once a frame, drawing and animating what is active
// and visible. take applies the row to the hero but only clears the active flag; the walk deletes
// the element later, through its predecessor. resetAll uses the same predecessor pattern to drop
// what does not persist.
const Objet::Kind kinds[Objet::KindCount] = {
    // sx   sy   w   h  silver   frames gain                amount sound full text
    {0, 17, 16, 17, -1, -1, 3, Objet::Coins, 1, 14, 14, 0},          // 1 coin
    {48, 17, 16, 17, -1, -1, 3, Objet::Coins, 5, 14, 14, 0},         // 5 coins
    {0, 34, 16, 17, -1, -1, 3, Objet::Coins, 20, 14, 14, 0},         // 20 coins
    {48, 34, 16, 17, -1, -1, 0, Objet::Life, 2, 0, 15, 0},           // heart
    {64, 34, 16, 17, 208, 17, 0, Objet::Arrows, 5, 13, 13, 0},       // arrows
    {0, 0, 16, 17, -1, -1, 0, Objet::Bombs, 1, 13, 13, 0},           // bomb
    {80, 34, 16, 17, -1, -1, 0, Objet::MagicShare, 8, 13, 13, 0},    // small magic jar
    {96, 34, 16, 17, -1, -1, 0, Objet::MagicShare, 4, 37, 13, 0},    // large magic jar
    {80, 0, 16, 17, -1, -1, 0, Objet::Heart, 0, 0, 0, 3},            // heart piece or container
    {96, 17, 16, 17, -1, -1, 0, Objet::NoGain, 0, 0, 0, 2},          // the first sword
    {112, 0, 16, 17, -1, -1, 0, Objet::Crystal, 0, 0, 0, 72},        // the dungeon's crystal
    {160, 0, 16, 22, -1, -1, 0, Objet::Kerrath, 0, 0, 0, 86},        // the sword Kerrath
    {32, 0, 16, 17, -1, -1, 0, Objet::SmallKey, 0, 0, 0, 70},        // a small key
    {166, 26, 26, 25, -1, -1, 0, Objet::NoGain, 0, 0, 0, 97},        // the relic Aurelith
    {144, 34, 16, 17, -1, -1, 0, Objet::NoGain, 0, 0, 0, 130},       // the bow
};

}  // namespace

// Kinds count from 1 and rows from 0, so kind 1 reads row 0 and kind 15 row 14. The list head's
// kind 0 gives null, which callers must check.
const Objet::Kind* Objet::kindOf(int kind) { return kind >= 1 && kind <= KindCount ? &kinds[kind - 1] : nullptr; }

Objet::Objet(Partie* p, int ox, int oy, int kind, int idx, int pers)
    : partie(p), active(1), x(ox), y(oy), type(kind), index(idx), framePeriod(120), frame(0),
      frameWidth(16), frameHeight(17), lastFrame(0), persistent(pers), animClock(Plateforme::ticks()),
      sprite(p ? p->getObjectsImage() : nullptr) {
    const Kind* k = kindOf(kind);
    // A coin row's 3 sparkle frames give a last frame of 2, cycling 0, 1, 2. Rows with 0 leave
    // lastFrame at 0, and the walk then never animates them.
    if (k && k->sparkleFrames > 1) lastFrame = k->sparkleFrames - 1;
}

Objet::~Objet() {}

void Objet::take() {
    // Cleared before the early return below, so the pickup goes even when there is no row or hero
    // to act on.
    active = 0;
    const Kind* k = kindOf(type);
    Joueur* j = partie ? partie->getJoueur() : nullptr;
    if (!k || !j) return;
    bool full = false;
    switch (k->gain) {
    case Coins:
        j->addCoinsToAdd(k->amount);
        break;
    case Life:
        // Fullness is read before the refill is queued, since it describes the meter the hero had
        // on touching the pickup.
        full = j->getLife() >= j->getLifeMax();
        j->addLifeToAdd(k->amount);
        break;
    case Arrows:
        j->setArrows(j->getArrows() + k->amount);
        break;
    case Bombs:
        j->setBombs(j->getBombs() + k->amount);
        break;
    case MagicShare:
        full = j->getMagic() >= j->getMagicMax();
        // Here the amount is a divisor: with a maximum of 32, the small jar's 8 gives 4 and the
        // large jar's 4 gives 8.
        j->addMagicToAdd(j->getMagicMax() / k->amount);
        break;
    case Heart:
        j->takeHeart(index);
        break;
    case Crystal:
        // Rewards are numbered from zone 12, so zone 15 passes 3.
        j->takeBossReward(partie->getZone() - 12);
        break;
    case Kerrath:
        j->takeHeart(7);
        break;
    case SmallKey:
        j->setWorldFlag(9, 9);
        break;
    case NoGain:
        break;
    }
    const int sound = full ? k->soundWhenFull : k->sound;
    Audio* audio = partie->getAudio();
    if (sound > 0 && audio) audio->playSound(sound);
    if (k->text > 0) partie->showItemText(k->text);
}

bool Objet::isHidden() const {
    const Terrain* t = partie ? partie->getTerrain() : nullptr;
    if (!t) return false;
    const int under = t->getTile(x + 8, y + 8);
    return under >= 30 && under <= 39;
}

void Objet::stepAndDraw(SDL_Surface* screen) {
    const Uint32 now = Plateforme::ticks();
    // Kept in a local because this element may itself be gone after a transition, and the check
    // below must not read a member.
    const Partie* const p = partie;
    for (Objet* e = this; e; e = e->getNext()) {
        if (e->type != 0 && e->active && !e->isHidden()) {
            e->draw(screen);
            // The sparkle runs on while the world is frozen.
            if (e->lastFrame > 0 && now > e->animClock + static_cast<Uint32>(e->framePeriod)) {
                e->animClock = now;
                if (++e->frame > e->lastFrame) e->frame = 0;
            }
        }
        // Nothing here starts a transition today; should it ever, the lists
        // may be gone.
        if (p->isScrolling()) return;
        // A taken successor goes before the walk reaches it.
        while (e->getNext() && !e->getNext()->active) e->remove(e->getNext());
    }
}

void Objet::resetAll() {
    Objet* e = this;
    while (e) {
        while (e->getNext() && !e->getNext()->persistent) e->remove(e->getNext());
        // The next element is now persistent or null, so moving on skips nothing. The starting
        // element is never tested itself.
        e = e->getNext();
    }
}

void Objet::draw(SDL_Surface* screen) {
    const Kind* k = kindOf(type);
    if (!k) return;
    // Set before the screen test, so the size getters are right for pickups that are off screen
    // too.
    frameWidth = k->w;
    frameHeight = k->h;
    const int cx = partie->getCamera(0), cy = partie->getCamera(1);
    // Touching an edge is not visible: with the camera at 100, a 16-pixel pickup at x 84 ends
    // exactly at 100 and is skipped.
    if (!sprite || !screen || x + k->w <= cx || x >= cx + 320 || y + k->h <= cy || y >= cy + 240) return;
    int sx = k->sx + 16 * frame, sy = k->sy;
    if (k->silverSx >= 0) {
        const Joueur* j = partie->getJoueur();
        // Only the arrows row has a silver picture; it replaces both sheet coordinates.
        if (j && j->item(0) == 5) {
            sx = k->silverSx;
            sy = k->silverSy;
        }
    }
    Plateforme::blit(sprite, sx, sy, k->w, k->h, screen, x - cx, y - cy);
}
