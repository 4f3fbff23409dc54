// SPDX-License-Identifier: GPL-3.0-or-later
// Orin's movement: tested steps of whole pixels, leaning on obstacles, the
// ice slide, the trail of recent positions and entering deep water.
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/Terrain.h"

// Changes the hero's coordinates and what follows from them. moveByX and moveByY shift him
// untested, while moveX and moveY first try the target box against the room, the characters and
// the obstacles. All four leave the unsigned size of the step in lastStep, which slideOnIce reuses
// to push him on through the tested moves. recordPosition keeps a trail of where he has been, and
// enterDeepWater picks between swimming and drowning.
void Joueur::moveByX(int d) {
    x += d;
    lastStep = d < 0 ? -d : d;
}

void Joueur::moveByY(int d) {
    y += d;
    lastStep = d < 0 ? -d : d;
}

void Joueur::moveX(int dx, int keys) {
    if (!partie || !partie->getTerrain()) return;
    const Terrain* t = partie->getTerrain();
    const int nx = x + dx;
    // Both bounds are exclusive: with bounds 0 and 320, nx may run from 1 to 303. A step refused
    // here or by a character returns before the push timer can start.
    if (!(nx > t->getRoomBound(0)) || nx + 16 >= t->getRoomBound(2)) return;
    if (partie->hitsPnj(nx, y + 8, 16, 16, 0)) return;
    if (partie->tryMoveHero(nx, y + 8, 16, 16, keys)) {
        x += dx;
        pushTimer = 0;
        lastStep = dx < 0 ? -dx : dx;
        return;
    }
    if (partie->touchesIce(x, y + 8, 16, 16) || partie->isAllDeepWater(x, y + 8, 16, 16)) return;
    // The timer starts only from zero, so repeated blocked steps do not set a running count back
    // to 1.
    if (pushTimer != 0 || charge != 0) return;
    if (carried == 0 && !rabbit && action != Hurt) pushTimer = 1;
}

// Vertical twin of moveX, on bounds 1 and 3. As each axis is tested alone, a diagonal slide
// blocked on one can still advance on the other.
void Joueur::moveY(int dy, int keys) {
    if (!partie || !partie->getTerrain()) return;
    const Terrain* t = partie->getTerrain();
    const int ny = y + dy;
    if (!(ny > t->getRoomBound(1)) || ny + 16 >= t->getRoomBound(3)) return;
    if (partie->hitsPnj(x, ny + 8, 16, 16, 0)) return;
    if (partie->tryMoveHero(x, ny + 8, 16, 16, keys)) {
        y += dy;
        pushTimer = 0;
        lastStep = dy < 0 ? -dy : dy;
        return;
    }
    if (partie->touchesIce(x, y + 8, 16, 16) || partie->isAllDeepWater(x, y + 8, 16, 16)) return;
    if (pushTimer != 0 || charge != 0) return;
    if (carried == 0 && !rabbit && action != Hurt) pushTimer = 1;
}

void Joueur::recordPosition() {
    if (x == trailX[0] && y == trailY[0]) return;
    // Shifts from the oldest end, since going forward would copy entry 0 over the whole trail.
    for (int i = TrailLength - 1; i > 0; i--) {
        trailX[i] = trailX[i - 1];
        trailY[i] = trailY[i - 1];
    }
    trailX[0] = x;
    trailY[0] = y;
}

namespace {
// Eight-way code of a motion: 0 none, 1 up-left, 2 up, 3 up-right, 4 left,
// 5 right, 6 down-left, 7 down, 8 down-right.
int eightWay(int dx, int dy) {
    static const int codes[3][3] = {{1, 2, 3}, {4, 0, 5}, {6, 7, 8}};
    int row = dy < 0 ? 0 : (dy == 0 ? 1 : 2);
    int col = dx < 0 ? 0 : (dx == 0 ? 1 : 2);
    return codes[row][col];
}
}  // namespace

void Joueur::slideOnIce() {
    if (!partie || partie->isFrozen()) return;
    if ((action == Stand || action == Walk) && partie->touchesIce(x, y, 16, 16)) {
        const int code = eightWay(x - lastX, y - lastY);
        const int old = iceDirection;
        iceDirection = code;
        if (code == old && slideLeft == 0) {
            iceMomentum += 4;
            if (iceMomentum > 64) iceMomentum = 64;
            return;
        }
        // A change of direction spends the momentum along the old one: 64 lasts 16 calls at 4
        // each.
        if (code != old && slideLeft == 0) {
            slideDirection = old;
            slideLeft = iceMomentum;
        }
        if (slideLeft < 4) return;
        slideLeft -= 4;
        const int step = lastStep;
        const int d = slideDirection;
        if (d == 1 || d == 4 || d == 6) moveX(-step, 2);
        if (d == 3 || d == 5 || d == 8) moveX(step, 2);
        if (d == 1 || d == 2 || d == 3) moveY(-step, 2);
        if (d == 6 || d == 7 || d == 8) moveY(step, 2);
        partie->checkHeroPosition();
    } else {
        iceMomentum = 0;
        slideLeft = 0;
    }
}

void Joueur::enterDeepWater() {
    if (action == SwimStand || action == SwimMove || action == Drown || action == Hurt) return;
    // The splash comes before the life test, so a hero without life still makes it but keeps his
    // action.
    if (!splashed) {
        if (partie) partie->addProjectile(8, direction, x, y, 0);
        splashed = true;
    }
    if (life <= 0) return;
    if (items[7] == 0 || rabbit) {
        setAction(Drown);
    } else {
        setAction(SwimStand);
        selectedItem = 7;
    }
}
