// SPDX-License-Identifier: GPL-3.0-or-later
// The position check after every hero step: the feet tests, the exits of the
// zone, the room edges of dungeons and caves, and the follower.
#include "audio/Audio.h"
#include "entities/Pnj.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"
#include "world/ZoneExits.h"

namespace {

bool inRange(int v, int lo, int hi) { return (lo == ExitAny || v >= lo) && (hi == ExitAny || v <= hi); }

// The hero's step into zone 20 from zone 9's stairway, and the barrier that
// keeps him out of the last dungeon's square until he holds the seven crystals.
const int StairwayTile = 932;
const int BarrierX0 = 992, BarrierX1 = 1071, BarrierY0 = 496, BarrierY1 = 511;
const Uint32 BarrierWait = 1500;

}  // namespace

Uint32 Partie::getBarrierWait() const {
    if (barrierUntil == 0) return 0;
    const Uint32 now = Plateforme::ticks();
    return now >= barrierUntil ? 0 : barrierUntil - now;
}

void Partie::barrierStep() {
    if (Plateforme::ticks() < barrierUntil) return;
    barrierUntil = 0;
    if (joueur) joueur->restoreRespawnPoint();
    frozen = textOpen;
}

bool Partie::stairsExit(int stairsTile, bool up, int dx, int dy) {
    const int hx = joueur->getX(), hy = joueur->getY();
    if (terrain->getTile(hx, hy + (up ? 15 : 16)) != stairsTile) return false;
    if (audio) audio->playSound(up ? 10 : 11);
    if (!terrain->requestZoneChange(zone, hx + dx, hy + dy)) return false;
    // In the last dungeon the character following the hero takes the stairs too.
    if (zone == 20 && joueur->getProgress() == 6 && pnjList && pnjList->getNext()) {
        Pnj* follower = pnjList->getNext();
        follower->setX(follower->getX() + dx);
        follower->setY(follower->getY() + dy);
    }
    return true;
}

bool Partie::checkZoneExits() {
    const int hx = joueur->getX(), hy = joueur->getY();
    const int left = terrain->getRoomBound(0), top = terrain->getRoomBound(1);
    const int right = terrain->getRoomBound(2), bottom = terrain->getRoomBound(3);
    // The edges of this zone's own map: an edge row that starts a zone scroll
    // loads the next map, and the rows after it must still test this one.
    const int mapWidth = terrain->getWidth(), mapHeight = terrain->getHeight();
    bool started = false;
    int count = 0;
    const ZoneExit* rows = ZoneExits::forZone(zone, count);
    for (int i = 0; i < count; ++i) {
        const ZoneExit& e = rows[i];
        bool guard = true;
        switch (e.guard) {
        case GuardRoom: guard = left == e.guardA && top == e.guardB; break;
        case GuardHeroYAtLeast: guard = hy >= e.guardA; break;
        case GuardHeroXBelow: guard = hx < e.guardA; break;
        case GuardHeroXAtLeast: guard = hx >= e.guardA; break;
        case GuardRoomLeftAtMost: guard = left <= e.guardA; break;
        case GuardRoomLeftAbove: guard = left > e.guardA; break;
        case GuardRoomTopIs: guard = top == e.guardA; break;
        case GuardRoomTopIsNot: guard = top != e.guardA; break;
        case GuardRoomLeftIs: guard = left == e.guardA; break;
        case GuardRoomLeftIsNot: guard = left != e.guardA; break;
        case GuardProgressBelow: guard = joueur->getProgress() < e.guardA; break;
        case GuardProgressIsNot: guard = joueur->getProgress() != e.guardA; break;
        case GuardProgressIs: guard = joueur->getProgress() == e.guardA; break;
        default: break;
        }
        if (!guard) continue;
        switch (e.kind) {
        case ExitEdge: {
            // A zone whose map did not load has no edges to cross.
            if (mapWidth <= 0 || mapHeight <= 0) break;
            bool crossed = false;
            switch (e.side) {
            case EdgeLeft: crossed = hx < 6 && inRange(hy, e.y0, e.y1); break;
            case EdgeRight: crossed = hx > mapWidth - 24 && inRange(hy, e.y0, e.y1); break;
            case EdgeTop: crossed = hy < 6 && inRange(hx, e.x0, e.x1); break;
            default: crossed = hy > mapHeight - 28 && inRange(hx, e.x0, e.x1); break;
            }
            if (crossed) {
                if (terrain->scrollToZone(e.target, e.tx, e.ty, e.direction)) started = true;
            }
            break;
        }
        case ExitDoor:
            if (inRange(hx, e.x0, e.x1) && inRange(hy, e.y0, e.y1)) {
                if (terrain->requestZoneChange(e.target, e.tx, e.ty)) started = true;
            }
            break;
        case ExitLeave: {
            const bool out = e.guard == GuardTopEdge ? hy < top + 6 : hy > bottom - 28;
            if (out) {
                if (terrain->requestZoneChange(e.target, e.tx, e.ty)) started = true;
            }
            break;
        }
        case ExitBlocked:
            // The way is shut for now: the hero is told so and steps back.
            if (inRange(hx, e.x0, e.x1) && inRange(hy, e.y0, e.y1)) {
                joueur->setX(hx + e.tx);
                joueur->setY(hy + e.ty);
                openText(e.target, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
            }
            break;
        case ExitStairs:
            if (stairsExit(e.direction, e.side == 0, e.tx, e.ty)) started = true;
            break;
        default:
            break;
        }
    }
    (void)right;

    if (zone == 9) {
        if (terrain->getTile(hx, hy + 16) == StairwayTile) {
            if (joueur->getProgress() == 6) {
                openText(96, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
                joueur->setY(hy - 4);
                joueur->setDirection(0);
            } else {
                if (terrain->requestZoneChange(20, 1432, 136)) {
                    if (audio) audio->playSound(11);
                    started = true;
                }
            }
        }
        if (hx >= BarrierX0 && hx <= BarrierX1 && hy >= BarrierY0 && hy <= BarrierY1 && joueur->crystalCount() <= 6) {
            if (audio) audio->playSound(5);
            // The whole picture holds still for the wait (everything drawn,
            // nothing moving), then the hero is put back.
            barrierUntil = Plateforme::ticks() + BarrierWait;
            if (barrierUntil == 0) barrierUntil = 1;
            frozen = true;
            started = true;
        }
    }
    return started;
}

void Partie::checkHeroPosition() {
    if (scrolling || barrierUntil != 0 || !joueur || !terrain) return;
    checkHeroFeet();
    if (checkZoneExits() || scrolling) return;
    if (!hasRooms()) return;

    const int hx = joueur->getX(), hy = joueur->getY();
    // A room on the border of the map has no neighbour beyond that border:
    // scrolling there would carry the hero off the map.
    const int left = terrain->getRoomBound(0), top = terrain->getRoomBound(1);
    const int right = terrain->getRoomBound(2), bottom = terrain->getRoomBound(3);
    int direction = -1;
    if (hy < top + 6 && top > 0) direction = 0;
    else if (hy > bottom - 28 && bottom < terrain->getHeight()) direction = 1;
    else if (hx < left + 6 && left > 0) direction = 2;
    else if (hx > right - 24 && right < terrain->getWidth()) direction = 3;
    if (direction < 0) return;
    terrain->startRoomScroll(direction);

    // The character following the hero crosses with him.
    if (joueur->getProgress() != 6) return;
    static const int heroDX[4] = {0, 0, -16, 16}, heroDY[4] = {-16, 16, 0, 0};
    static const int followerDX[4] = {0, 0, -6, -10}, followerDY[4] = {-8, -13, 1, 1};
    joueur->setX(joueur->getX() + heroDX[direction]);
    joueur->setY(joueur->getY() + heroDY[direction]);
    if (pnjList && pnjList->getNext()) {
        Pnj* follower = pnjList->getNext();
        follower->setX(joueur->getX() + followerDX[direction]);
        follower->setY(joueur->getY() + followerDY[direction]);
    }
}
