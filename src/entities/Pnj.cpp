// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Pnj.h"

#include <cstdio>
#include <cstdlib>

#include "entities/Caisse.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

// One row per character kind: frame size, frames, sheet layout (0 column =
// direction, 1 one column, 2 column = direction mod 2), whether it stays
// still, and its hit box when it is not the whole frame.
struct PnjKind {
    int kind, width, height, frames, layout, still;
    // Offset x, y, then width and height, relative to the character's position. A width of 0
    // selects the whole frame.
    int box[4];
};
const PnjKind kKinds[] = {
    {1, 16, 25, 2, 0, 0, {0, 0, 0, 0}},   {2, 16, 24, 2, 1, 1, {0, 0, 0, 0}},
    {3, 16, 23, 2, 2, 1, {0, 0, 0, 0}},   {4, 16, 17, 4, 1, 0, {0, 0, 0, 0}},
    {5, 13, 16, 2, 0, 0, {0, 0, 0, 0}},   {6, 15, 16, 2, 2, 0, {0, 0, 0, 0}},
    {7, 16, 25, 2, 1, 1, {0, 0, 0, 0}},   {8, 16, 23, 2, 1, 1, {0, 0, 0, 0}},
    {9, 16, 27, 2, 1, 1, {0, 0, 0, 0}},   {10, 16, 26, 4, 1, 1, {0, 0, 0, 0}},
    {11, 16, 24, 2, 0, 0, {0, 0, 0, 0}},  {12, 16, 25, 2, 1, 1, {0, 0, 0, 0}},
    {13, 16, 25, 2, 0, 0, {0, 0, 0, 0}},  {14, 16, 25, 2, 0, 0, {0, 0, 0, 0}},
    {15, 16, 23, 2, 0, 1, {0, 7, 16, 16}}, {16, 32, 48, 2, 1, 1, {0, 0, 32, 52}},
    {17, 18, 25, 2, 1, 1, {0, 0, 0, 0}},  {18, 16, 24, 2, 1, 1, {0, 0, 0, 0}},
    {19, 16, 25, 2, 1, 1, {0, 0, 0, 0}},  {20, 16, 26, 4, 1, 1, {0, 0, 0, 0}},
    {21, 17, 25, 2, 1, 1, {0, 0, 0, 0}},  {22, 16, 29, 4, 1, 1, {0, 0, 0, 0}},
    {23, 16, 25, 2, 0, 0, {0, 0, 0, 0}},  {24, 16, 21, 2, 1, 1, {0, 0, 0, 0}},
    {25, 16, 25, 2, 1, 1, {0, 0, 0, 0}},  {26, 39, 30, 4, 1, 1, {0, 0, 0, 0}},
    {27, 16, 17, 2, 1, 1, {0, 0, 0, 0}},  {28, 25, 35, 5, 1, 1, {0, 0, 0, 0}},
    {29, 21, 27, 5, 1, 1, {0, 0, 0, 0}},  {30, 16, 17, 2, 1, 1, {0, 0, 0, 0}},
    {31, 16, 17, 2, 1, 1, {0, 0, 0, 0}},  {32, 16, 23, 2, 1, 1, {0, 0, 0, 0}},
};

// Searches by the kind column, not by position, so rows may be in any order. Returns null for a
// kind without a row.
const PnjKind* kindRow(int kind) {
    for (const PnjKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// The servant's walk of the story (kind 3, at progress 4) and the escort of
// the companion to the castle gate (kind 15, in zone 9 at progress 6).
const int Servant = 3;
const int ServantProgress = 4;
const int ServantBottom = 480, ServantLeft = 448;
const int Companion = 15;
const int EscortZone = 9;
const int EscortProgress = 6;
// Pixel positions of the escort's corners: left to x 1176, down to y 352, then left again until x
// is below 1049.
const int EscortTurn = 1176, EscortBottom = 352, EscortEnd = 1049;

// A character turns to a hero this close to its centre, and a follower is
// lost beyond this distance.
const int TalkReach = 23;
// The comparison is strict, so a gap of 128 still follows and 129 is lost.
const int FollowReach = 129;

// Characters farther than this outside the screen do not wander.
const int ScreenMargin = 64;

}  // namespace

Pnj::Pnj(Partie* p, int kind, int px, int py, int text)
    : partie(p), type(kind), textId(text), sheetLayout(0), still(0), behaviour(Wander) {
    // A list head gets no picture, size or hit box; the walks recognise it by its type 0 and pass
    // over it.
    if (kind == 0) return;
    char path[64];
    std::snprintf(path, sizeof path, "data/images/personnage/personnage%d.png", kind);
    // The run's picture of the kind, shared by every character of that kind.
    sprite = Plateforme::picture(path, true);
    x = px;
    y = py;
    // Must come after the position is set, because resetAll sends the character back to the point
    // saved here.
    rememberEntry();
    lastFrame = 1;
    const PnjKind* k = kindRow(kind);
    if (!k) return;  // an unknown kind has no size
    width = k->width;
    height = k->height;
    lastFrame = k->frames - 1;
    sheetLayout = k->layout;
    still = k->still;
    SDL_Rect* box = new SDL_Rect;
    // Kind 15 uses its own box, rows 7 to 22 of a 23-pixel frame. Kind 16's box is 52 high, 4
    // pixels below its 48-pixel frame.
    const bool whole = k->box[2] == 0;
    box->x = static_cast<Sint16>(whole ? 0 : k->box[0]);
    box->y = static_cast<Sint16>(whole ? 0 : k->box[1]);
    box->w = static_cast<Uint16>(whole ? width : k->box[2]);
    box->h = static_cast<Uint16>(whole ? height : k->box[3]);
    hitBox->setRect(box);
}

Pnj::~Pnj() {
    // This runs before the base destructor, which would otherwise free a picture that other
    // characters of the kind still use.
    sprite = nullptr;  // the picture belongs to the run's pictures
}

void Pnj::stepAndDraw(SDL_Surface* screen) {
    const Uint32 now = Plateforme::ticks();
    const bool frozen = partie->isFrozen();
    for (Pnj* e = this; e; e = e->getNext()) {
        // A character with life 0 stays in the list, neither acting nor drawn, until resetAll
        // gives it life again.
        if (e->type == 0 || e->life == 0) continue;
        if (!frozen) e->update();
        if (e->life == 0) continue;  // the scene just ended
        e->draw(screen);
        // One animation step every 240 ms while the world runs.
        if (e->lastFrame != 0 && now > e->animClock + 240 && !frozen) {
            e->animClock = now;
            if (++e->frame > e->lastFrame) e->frame = 0;
        }
    }
}

void Pnj::resetAll() {
    if (partie && partie->getZone() == 20) return;
    for (Pnj* e = this; e; e = e->getNext()) {
        if (e->type == 0) continue;
        e->x = e->entryX;
        e->y = e->entryY;
        e->life = 1;
    }
}

bool Pnj::scene() {
    Joueur* hero = partie->getJoueur();
    if (type == Servant) {
        if (hero->getProgress() == ServantProgress) {
            // This kind's sheet layout takes direction modulo 2, so 0 shows the first column
            // whichever way it walks. Below, 3 gives the second column and 2 the first.
            direction = 0;
            if (y < ServantBottom) ++y;
            else if (x > ServantLeft) --x;
        } else {
            direction = x < hero->getX() ? 3 : 2;
        }
        return false;
    }
    // The escort changes x and y directly instead of through moveX and moveY, so nothing can block
    // it.
    if (type == Companion && !still && partie->getZone() == EscortZone && hero->getProgress() == EscortProgress) {
        // From x 1200, y 300 it takes 24 frames left, 52 down, then 128 left to x 1048, where the
        // scene ends.
        if (x > EscortTurn) {
            --x;
            direction = 2;
        } else if (y < EscortBottom) {
            ++y;
            direction = 1;
        } else {
            --x;
            direction = 2;
            if (x < EscortEnd) {
                // She opens the gate and goes in.
                hero->setSceneLock(false);
                life = 0;
                // Leaving progress 6 keeps the escort from starting again once resetAll restores
                // her life.
                hero->setProgress(7);
                if (Terrain* t = partie->getTerrain()) t->applyWrites(EscortZone);
            }
        }
        return true;
    }
    return false;
}

void Pnj::update() {
    // The scene runs before the still test, because the servant's row is marked still and would
    // otherwise never walk.
    if (scene() || still) return;
    const Joueur* hero = partie->getJoueur();
    const int hx = hero->getX(), hy = hero->getY();
    // Followers skip the screen test so that they keep closing in, or are noticed as lost, while
    // off screen.
    if (behaviour != Follow && !nearScreen()) return;

    // Close to the hero: turn to him and stand.
    const int dx = (hx + 8) - (x + width / 2), dy = (hy + 16) - (y + height / 2);
    // The larger gap chooses the facing and a tie goes sideways: dx -10 with dy 4 turns left.
    const int adx = std::abs(dx), ady = std::abs(dy);
    if (adx <= TalkReach && ady <= TalkReach) {
        if (ady > adx) direction = dy < 0 ? 0 : 1;
        else direction = dx < 0 ? 2 : 3;
        return;
    }

    if (behaviour == Follow) {
        const SDL_Rect* box = hitBox->getRect();
        const int feet = y + box->y + box->h, middle = x + box->x + box->w / 2;
        const int dv = std::abs(feet - hy - 24), dh = std::abs(middle - hx - 8);
        Joueur* leader = partie->getJoueur();
        // Distance is the larger of the two gaps, not their sum.
        if ((dv > dh ? dv : dh) < FollowReach) {
            // Progress 5 and 6 switch as the follower is lost and found again; other values are
            // left alone.
            if (leader->getProgress() == 5) leader->setProgress(6);
            if (dv < dh) direction = middle <= hx + 8 ? 3 : 2;
            else direction = feet <= hy + 24 ? 1 : 0;
            // Each axis is tried separately, so a follower blocked on one can still slide along
            // the other. The second test reads the updated x, so a step that reaches hx is not
            // undone.
            if (hx < x) moveX(-1);
            if (x < hx) moveX(1);
            if (hy < y) moveY(-1);
            if (y < hy) moveY(1);
        } else if (leader->getProgress() == 6) {
            leader->setProgress(5);
        }
        return;
    }

    if (behaviour == Wander) {
        // Of the remainders 0 to 99, 1 to 4 each turn and step, 5 to 8 pause, and the other 92
        // carry on in the current direction. A turn takes effect even when its step is refused.
        switch (Plateforme::random() % 100) {
        case 1: moveX(-1); direction = 2; break;
        case 2: moveX(1); direction = 3; break;
        case 3: moveY(-1); direction = 0; break;
        case 4: moveY(1); direction = 1; break;
        case 5: case 6: case 7: case 8: break;
        default:
            switch (direction) {
            case 0: moveY(-1); break;
            case 1: moveY(1); break;
            case 2: moveX(-1); break;
            default: moveX(1); break;
            }
            break;
        }
    }
}

bool Pnj::canStep(int dx, int dy) const {
    const SDL_Rect* r = hitBox->getRect();
    const int bx = x + r->x + dx, by = y + r->y + dy;
    if (partie->hitsHero(bx, by, r->w, r->h)) return false;
    if (partie->hitsEnnemi(bx, by, r->w, r->h, 0)) return false;
    if (partie->hitsPnj(bx, by, r->w, r->h, id)) return false;
    // False from openGround means undecided, not blocked; only then is the costlier canOccupy
    // asked.
    return openGround(bx, by, r->w, r->h) || partie->canOccupy(bx, by, r->w, r->h, false, false, false);
}

bool Pnj::openGround(int bx, int by, int w, int h) const {
    // The common case, cell by cell rather than pixel by pixel: inside the
    // room, on floor or ice only, no crate near. Anything else is for the
    // full test.
    const Terrain* t = partie->getTerrain();
    // A character of unknown kind has an empty box and goes to the full test.
    if (!t || w < 2 || h < 2) return false;
    if (bx < t->getRoomBound(0) || by < t->getRoomBound(1) || bx + w > t->getRoomBound(2) || by + h > t->getRoomBound(3))
        return false;
    // The last pixel is x + w - 1: a box at 10, 16 wide, covers pixels 10 to 25 and so cells 1 to
    // 3.
    for (int cx = bx / 8; cx <= (bx + w - 1) / 8; ++cx)
        for (int cy = by / 8; cy <= (by + h - 1) / 8; ++cy) {
            const int v = t->getWallCell(cx, cy);
            if (v != 0 && v != 13) return false;
        }
    // Starts after the list head. A crate at x 100 counts as near for a box ending past 84 and
    // starting before 132, if the rows are near too.
    for (const Caisse* c = partie->getCaisseList() ? partie->getCaisseList()->getNext() : nullptr; c; c = c->getNext())
        if (c->getLife() != 0 && c->getX() < bx + w + 16 && bx < c->getX() + 32 && c->getY() < by + h + 16 &&
            by < c->getY() + 32)
            return false;
    return true;
}

void Pnj::moveX(int d) {
    // Only the destination is tested, not the path to it, so callers pass one pixel at a time.
    if (canStep(d, 0)) x += d;
}

void Pnj::moveY(int d) {
    if (canStep(0, d)) y += d;
}

bool Pnj::nearScreen() const {
    const int cx = partie->getCamera(0), cy = partie->getCamera(1);
    return x + width > cx - ScreenMargin && x < cx + 320 + ScreenMargin && y + height > cy - ScreenMargin &&
           y < cy + 240 + ScreenMargin;
}

void Pnj::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    const int sx = x - partie->getCamera(0), sy = y - partie->getCamera(1);
    if (sx + width <= 0 || sx >= 320 || sy + height <= 0 || sy >= 240) return;
    // Facing 3 reads column 3 in layout 0, column 0 in layout 1 and column 1 in layout 2;
    // animation frames run down the rows.
    const int column = sheetLayout == 0 ? direction : sheetLayout == 1 ? 0 : direction % 2;
    SDL_Rect src;
    src.x = static_cast<Sint16>(column * width);
    src.y = static_cast<Sint16>(frame * height);
    src.w = static_cast<Uint16>(width);
    src.h = static_cast<Uint16>(height);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(sx);
    dst.y = static_cast<Sint16>(sy);
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}
