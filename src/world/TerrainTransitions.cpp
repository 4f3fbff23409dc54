// SPDX-License-Identifier: GPL-3.0-or-later
// Transitions: the iris of doors and stairs, the room scroll of dungeons and
// caves, the overworld zone scroll through a temporary two-screen map, and the
// room window.
#include <SDL/SDL_gfxPrimitives.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/RoomLayout.h"
#include "world/Terrain.h"

namespace {

// The % operator keeps the sign of its left operand, so a plain remainder would go below zero for
// coordinates left of or above a zone's origin: positiveMod(-8, 16) gives 8, not -8. m must be
// above zero.
inline int positiveMod(int v, int m) { return ((v % m) + m) % m; }

// Zone 21 falls between the two ranges and has no rooms; computeRoom gives it, like the other
// zones outside them, the whole map as one room.
bool hasRoomsZone(int zone) { return (zone >= 12 && zone <= 20) || (zone >= 22 && zone <= 27); }

}  // namespace

// The zone last refused is remembered, so repeated attempts return at once, without another map
// check or another message. Accepting a zone clears the memory, and the zone the hero is already
// in is accepted without looking for its map.
bool Terrain::refuseZone(int zone) const {
    if (zone == refusedZone && zone != partie->getZone()) return true;
    if (zone == partie->getZone() || mapExists(zone)) {
        refusedZone = 0;
        return false;
    }
    std::fprintf(stderr, "Quelvane: no way into zone %d: its map %s is missing\n", zone,
                 mapFileName(zone).c_str());
    refusedZone = zone;
    return true;
}

// Nothing is loaded here: the destination is stored and irisStep is armed, then irisStepFrame
// applies the change at IrisMiddle. A refusal returns before anything is frozen, so the caller can
// carry on as if nothing had been asked.
bool Terrain::requestZoneChange(int zone, int x, int y) {
    if (refuseZone(zone)) return false;
    partie->setFrozen(true);
    partie->setScrolling(true);
    if (zone == partie->getZone()) floorTimer = 100;
    else partie->resetLists();
    partie->setDestZone(zone);
    partie->setDestX(x);
    partie->setDestY(y);
    irisStep = 10;
    return true;
}

// Direction 0 is up, 1 down, 2 left and any other value right. The distances are one step of 8
// longer than a screen because the last step of roomScrollFrame only ends the scroll: 248 gives 30
// camera moves of 8, which is 240.
void Terrain::startRoomScroll(int direction) {
    Joueur* j = partie->getJoueur();
    if (j->getAction() == Joueur::CarryWalk) j->setAction(Joueur::Walk);
    partie->setFrozen(true);
    partie->setScrolling(true);
    int left = roomLeft, top = roomTop;
    switch (direction) {
    case 0:
        scrollDY = -248;
        j->setY(j->getY() - 4);
        // A room can span several screens, so the column comes from the hero's own position: at x
        // = 700 the next room starts at 640.
        left = (j->getX() / 320) * 320;
        top = roomTop - 240;
        break;
    case 1:
        scrollDY = 248;
        j->setY(j->getY() + 20);
        left = (j->getX() / 320) * 320;
        top = roomBottom;
        break;
    case 2:
        scrollDX = -328;
        j->setX(j->getX() - 4);
        left = roomLeft - 320;
        top = (j->getY() / 240) * 240;
        break;
    default:
        scrollDX = 328;
        j->setX(j->getX() + 20);
        left = roomRight;
        top = (j->getY() / 240) * 240;
        break;
    }
    // These bounds cover a single screen and serve during the scroll; computeRoom works out the
    // real, possibly merged, room when it ends.
    setRoom(left, top, left + 320, top + 240);
}

// ox and oy are the distance between the two zones' origins, counted in screens of 320 by 240. The
// old and new screens are laid side by side in a small map, the hero and camera are moved into it,
// and roomScrollFrame then scrolls it like a dungeon room.
bool Terrain::scrollToZone(int zone, int ox, int oy, int direction) {
    if (refuseZone(zone)) return false;
    Joueur* j = partie->getJoueur();
    if (j->getAction() == Joueur::CarryWalk) j->setAction(Joueur::Walk);
    const int cx = partie->getCamera(0), cy = partie->getCamera(1);
    const int hx = j->getX(), hy = j->getY();
    partie->setFrozen(true);
    partie->setScrolling(true);
    partie->resetLists();
    partie->setDestZone(zone);
    scrollDX = scrollDY = 0;

    std::memset(swapTiles, 0, sizeof swapTiles);
    std::memset(swapUpper, 0, sizeof swapUpper);
    // A camera that is not aligned on a tile shows part of one more column or row, hence 21 or 16
    // instead of 20 or 15.
    const int cols = positiveMod(cx, 16) != 0 ? 21 : 20;
    const int rows = positiveMod(cy, 16) != 0 ? 16 : 15;

    // The old screen.
    int g = 0, f = 0;
    // Going up or left, the new screen takes the start of the map and the old one is pushed behind
    // it; otherwise the old one comes first.
    if (direction == 0) f = rows;
    else if (direction == 2) g = cols;
    // This copy has to come before loadMap, after which getTileAt and getUpperAt read the new
    // zone.
    for (int jx = 0; jx < cols; ++jx)
        for (int k = 0; k < rows; ++k) {
            swapTiles[g + jx][f + k] = getTileAt(cx / 16 + jx, cy / 16 + k);
            swapUpper[g + jx][f + k] = getUpperAt(cx / 16 + jx, cy / 16 + k);
        }

    loadMap(zone);

    // The neighbouring screen of the new zone.
    int w = cx - 320 * ox, a = cy - 240 * oy;
    int nx = w, ny = a;
    g = f = 0;
    switch (direction) {
    case 0: ny = a - 240; break;
    case 1: ny = a + 240; f = rows; break;
    case 2: nx = w - 320; break;
    default: nx = w + 320; g = cols; break;
    }
    for (int jx = 0; jx < cols; ++jx)
        for (int k = 0; k < rows; ++k) {
            swapTiles[g + jx][f + k] = getTileAt(nx / 16 + jx, ny / 16 + k);
            swapUpper[g + jx][f + k] = getUpperAt(nx / 16 + jx, ny / 16 + k);
        }
    cover(SwapW, SwapH);
    for (int tx = 0; tx < SwapW; ++tx)
        for (int ty = 0; ty < SwapH; ++ty) {
            tiles[tx][ty] = swapTiles[tx][ty];
            upperTiles[tx][ty] = swapUpper[tx][ty];
        }

    // The hero and the camera in the temporary map.
    w = positiveMod(w, 16);
    a = positiveMod(a, 16);
    int px = hx - cx + w, py = hy - cy + a;
    switch (direction) {
    case 0:
        px = positiveMod(px, 320);
        py = positiveMod(py, 240) + 240;
        scrollDY = -248;
        // The camera starts on the old screen, which lies below the new one, 16 or 15 rows down.
        // The left case does the same with 21 or 20 columns.
        a += positiveMod(cy, 16) != 0 ? 256 : 240;
        break;
    case 1:
        px = positiveMod(px, 320);
        py = positiveMod(py, 240) + 16;
        scrollDY = 248;
        break;
    case 2:
        px = positiveMod(px, 320) + 316;
        py = positiveMod(py, 240);
        scrollDX = -328;
        w += positiveMod(cx, 16) != 0 ? 336 : 320;
        break;
    default:
        px = positiveMod(px, 320) + 20;
        py = positiveMod(py, 240);
        scrollDX = 328;
        break;
    }
    j->setX(px);
    j->setY(py);
    partie->setCamera(w, a);

    // The hero's final place in the new zone, including the distance walked during the scroll. To
    // the right, hx = 1264 with ox = 4 gives -16 + 28 = 12; the 28 is the 20 added above plus one
    // step of 8 in roomScrollFrame.
    int dx = hx - 320 * ox, dy = hy - 240 * oy;
    switch (direction) {
    case 0: dy -= 36; break;
    case 1: dy += 32; break;
    case 2: dx -= 28; break;
    default: dx += 28; break;
    }
    partie->setDestX(dx);
    partie->setDestY(dy);
    return true;
}

// Advances one frame per call. The iris comes first, and a call with neither transition running
// does nothing.
void Terrain::transitionStep() {
    if (irisStep > 0) irisStepFrame();
    else if (scrollDX != 0 || scrollDY != 0) roomScrollFrame();
}

void Terrain::drawIris() {
    if (!transitionSurface) return;
    SDL_Surface* s = transitionSurface;
    const Uint32 black = SDL_MapRGB(s->format, 0, 0, 0);
    const int bpp = s->format->BytesPerPixel;
    const bool plain = (bpp == 4 || bpp == 2) && !SDL_MUSTLOCK(s);
    // Clearing row by row costs a fraction of a filled rectangle.
    if (plain && black == 0) {
        // Zero bytes are only black when black maps to 0, and direct writes need a surface without
        // locking. Rows advance by pitch, which may be larger than the visible width.
        Uint8* row = static_cast<Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y, row += s->pitch) std::memset(row, 0, static_cast<size_t>(s->w) * bpp);
    } else {
        SDL_FillRect(s, nullptr, black);
    }
    irisHoleX = NoIrisHole;
    // The hole shrinks from radius 300 at step 20 to 20 at step 300, is absent from 310 to 340,
    // and grows again from 20 at step 350.
    if (irisStep < 310 || irisStep >= 350) {
        const int r = irisStep <= 320 ? 320 - irisStep : irisStep - 330;
        // Without a hero the hole is centred on the screen: the offsets below turn 152, 104 into
        // 160, 120.
        int hx = 152, hy = 104;
        if (const Joueur* j = partie->getJoueur()) {
            hx = j->getX() - partie->getCamera(0);
            hy = j->getY() - partie->getCamera(1);
        }
        fillIrisHole(hx + 8, hy + 16, r, 2 * r / 3, plain);
        irisHoleX = hx + 8;
    }
    // Blue becomes the transparent colour, so blitting this surface leaves the game visible
    // through the hole and black around it.
    SDL_SetColorKey(transitionSurface, SDL_SRCCOLORKEY, SDL_MapRGB(transitionSurface->format, 0, 0, 255));
}

// The filled ellipse in pure blue. A wide ellipse would have the drawing
// primitive write some 70,000 pixels one by one, so the rectangle well inside
// it (seven tenths of each radius, less a pixel) is filled plainly and the
// ellipse drawn only in the four bands around that rectangle: the same
// picture for a third of the pixel writes.
void Terrain::fillIrisHole(int cx, int cy, int rx, int ry, bool plain) {
    SDL_Surface* s = transitionSurface;
    // At seven tenths of both radii the corner gives 0.49 + 0.49 = 0.98, just inside the ellipse.
    // Radii of 300 and 200 give 209 and 139.
    const int ax = rx * 7 / 10 - 1, ay = ry * 7 / 10 - 1;
    const Sint16 x = static_cast<Sint16>(cx), y = static_cast<Sint16>(cy);
    const Sint16 hrx = static_cast<Sint16>(rx), hry = static_cast<Sint16>(ry);
    if (!plain || ax < 2 || ay < 2) {
        filledEllipseRGBA(s, x, y, hrx, hry, 0, 0, 255, 255);
        return;
    }
    // The inner rectangle, clipped to the picture.
    const int l = cx - ax < 0 ? 0 : cx - ax, r = cx + ax + 1 > s->w ? s->w : cx + ax + 1;
    // The row copies below bypass SDL's clipping, so the rectangle must be cut to the surface
    // first; r and b are exclusive.
    const int t = cy - ay < 0 ? 0 : cy - ay, b = cy + ay + 1 > s->h ? s->h : cy + ay + 1;
    if (l >= r || t >= b) {
        filledEllipseRGBA(s, x, y, hrx, hry, 0, 0, 255, 255);
        return;
    }
    // One row of blue, copied into every row of the rectangle.
    const int bpp = s->format->BytesPerPixel;
    const Uint32 blue = SDL_MapRGB(s->format, 0, 0, 255);
    Uint32 blueRow[320];
    const int n = r - l > 320 ? 320 : r - l;
    if (bpp == 4) std::fill(blueRow, blueRow + n, blue);
    else std::fill(reinterpret_cast<Uint16*>(blueRow), reinterpret_cast<Uint16*>(blueRow) + n, static_cast<Uint16>(blue));
    for (int row = t; row < b; ++row) {
        Uint8* p = static_cast<Uint8*>(s->pixels) + row * s->pitch;
        std::memcpy(p + l * bpp, blueRow, static_cast<size_t>(n) * bpp);
    }
    // Above and below at full width, then left and right between t and b, so the bands neither
    // overlap nor touch the filled rectangle.
    const SDL_Rect bands[4] = {
        {0, 0, static_cast<Uint16>(s->w), static_cast<Uint16>(t)},
        {0, static_cast<Sint16>(b), static_cast<Uint16>(s->w), static_cast<Uint16>(s->h - b)},
        {0, static_cast<Sint16>(t), static_cast<Uint16>(l), static_cast<Uint16>(b - t)},
        {static_cast<Sint16>(r), static_cast<Sint16>(t), static_cast<Uint16>(s->w - r), static_cast<Uint16>(b - t)},
    };
    for (const SDL_Rect& band : bands) {
        if (band.w == 0 || band.h == 0) continue;
        SDL_Rect clip = band;
        SDL_SetClipRect(s, &clip);
        filledEllipseRGBA(s, x, y, hrx, hry, 0, 0, 255, 255);
    }
    // Without this reset, later drawing on the surface would stay confined to the last band.
    SDL_SetClipRect(s, nullptr);
}

void Terrain::irisStepFrame() {
    irisStep += 10;
    drawIris();
    if (irisStep == IrisMiddle) {
        partie->applyZoneChange();
        if (Joueur* j = partie->getJoueur()) {
            // Hurt and Dead survive the change of zone; other actions end in Stand.
            if (j->getAction() != Joueur::Hurt && j->getAction() != Joueur::Dead) j->setAction(Joueur::Stand);
        }
        return;
    }
    if (irisStep >= IrisEnd) {
        partie->checkRoomEvents();
        // The text test follows checkRoomEvents, so the hero stays frozen if a text is open by
        // then.
        if (!partie->isTextOpen()) partie->setFrozen(false);
        partie->setScrolling(false);
        irisStep = 0;
    }
}

void Terrain::roomScrollFrame() {
    Joueur* j = partie->getJoueur();
    bool ended = false;
    if (scrollDX > 0) {
        // The hero walks only during the first steps. Rightwards that is one step of 8, which with
        // the 20 from startRoomScroll makes 28; leftwards it is three steps plus 4, also 28.
        if (scrollDX > 323) j->setX(j->getX() + 8);
        scrollDX -= 8;
        if (scrollDX > 0) partie->setCamera(partie->getCamera(0) + 8, partie->getCamera(1));
        else ended = true;
    } else if (scrollDX < 0) {
        if (scrollDX < -307) j->setX(j->getX() - 8);
        scrollDX += 8;
        if (scrollDX < 0) partie->setCamera(partie->getCamera(0) - 8, partie->getCamera(1));
        else ended = true;
    } else if (scrollDY > 0) {
        if (scrollDY > 239) j->setY(j->getY() + 8);
        scrollDY -= 8;
        if (scrollDY > 0) partie->setCamera(partie->getCamera(0), partie->getCamera(1) + 8);
        else ended = true;
    } else if (scrollDY < 0) {
        // Four steps of 8 up, so that the hero crosses 36 pixels as he does downwards.
        if (scrollDY < -216) j->setY(j->getY() - 8);
        scrollDY += 8;
        if (scrollDY < 0) partie->setCamera(partie->getCamera(0), partie->getCamera(1) - 8);
        else ended = true;
    }
    if (!ended) return;
    scrollDX = scrollDY = 0;
    // With rooms the map is unchanged and only the room is recomputed. Otherwise the temporary map
    // is on show, and applyZoneChange takes the hero to the destination scrollToZone stored.
    if (partie->hasRooms()) {
        computeRoom(partie->getZone());
        j->saveRespawnPoint();
    } else {
        partie->applyZoneChange();
    }
    if (!partie->isTextOpen()) partie->setFrozen(false);
    partie->setScrolling(false);
}

void Terrain::mergeRoom(int zone, int& left, int& top, int& right, int& bottom) {
    RoomLayout::merge(zone, left, top, right, bottom);
}

// The hero's position picks the screen, 700, 500 giving left 640 and top 480, and mergeRoom may
// widen it. Without a hero the screen at the origin is used.
void Terrain::computeRoom(int zone) {
    setRoom(0, 0, width, height);
    if (!hasRoomsZone(zone)) return;
    const Joueur* j = partie ? partie->getJoueur() : nullptr;
    const int hx = j ? j->getX() : 0, hy = j ? j->getY() : 0;
    int left = (hx / 320) * 320, top = (hy / 240) * 240;
    int right = left + 320, bottom = top + 240;
    mergeRoom(zone, left, top, right, bottom);
    setRoom(left, top, right, bottom);
    if (zone == 19 && left == 320 && top == 960 && right == 960 && bottom == 1440 && partie->getAudio())
        partie->getAudio()->stopSpecial();
    // Together with the early return this leaves zones 12 to 20, numbered 0 to 8. Each screen of a
    // merged room is marked: 320 to 960 covers columns 1 and 2.
    if (zone <= 20 && partie && partie->getJoueur()) {
        for (int c = left / 320; c * 320 < right; ++c)
            for (int r = top / 240; r * 240 < bottom; ++r) partie->getJoueur()->markRoomVisited(zone - 12, c, r);
    }
    // Skipped while a map is loading. The bounds are set before this point because room events are
    // matched against the current room.
    if (!loading && partie) {
        partie->resetRoom();
        partie->checkRoomEvents();
    }
}
