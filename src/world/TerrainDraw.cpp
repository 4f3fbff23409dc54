// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the scenery: the lower pass under the sprites, the upper pass over
// them, the floor label and the iris overlay; the tile animation counter.
#include <cstring>

#include "game/Partie.h"
#include "shell/Plateforme.h"
#include "world/Motifs.h"
#include "world/RoomLayout.h"
#include "world/Terrain.h"

namespace {

// In C++ the remainder keeps the sign, so -3 % 16 is -3; adding 16 gives 13, the right offset for
// a camera at a negative position.
inline int positiveMod16(int v) { return ((v % 16) + 16) % 16; }

// Copies a w by h cell of BPP-byte pixels; with `masks` (the opaque pixels of
// each row, shifted right by `srcDX`) only the opaque runs.
template <int BPP>
__attribute__((noinline)) void copyCell(const Uint8* from, int fromPitch, Uint8* to, int toPitch, int w, int h,
                                        const Uint16* masks, int srcDX) {
    // Whole cells get their own loop because a constant copy size lets the compiler expand memcpy
    // in place.
    if (!masks && w == 16) {
        for (int row = 0; row < h; ++row, from += fromPitch, to += toPitch) std::memcpy(to, from, 16 * BPP);
        return;
    }
    if (!masks) {
        for (int row = 0; row < h; ++row, from += fromPitch, to += toPitch)
            std::memcpy(to, from, static_cast<size_t>(w) * BPP);
        return;
    }
    const unsigned full = (1u << w) - 1;
    for (int row = 0; row < h; ++row, from += fromPitch, to += toPitch) {
        // After the shift, bit 0 stands for the first column copied. `from` already starts at
        // srcDX, so pixels and mask agree.
        unsigned mask = (static_cast<unsigned>(masks[row]) >> srcDX) & full;
        if (mask == full) {
            if (w == 16) std::memcpy(to, from, 16 * BPP);
            else std::memcpy(to, from, static_cast<size_t>(w) * BPP);
            continue;
        }
        int x = 0;
        // Each turn skips a transparent run and copies an opaque one. Mask 0b110010: skip 1, copy
        // column 1, skip 2, copy columns 4 and 5. The loop condition matters, as __builtin_ctz is
        // undefined for 0.
        while (mask) {
            const int skip = __builtin_ctz(mask);
            mask >>= skip;
            x += skip;
            const int run = __builtin_ctz(~mask);
            std::memcpy(to + x * BPP, from + x * BPP, static_cast<size_t>(run) * BPP);
            mask >>= run;
            x += run;
        }
    }
}

}  // namespace

void Terrain::setTileSheet(int i, SDL_Surface* sheet) {
    if (i < 0 || i > 1) return;
    // The first replacement gives the world its own Motifs, so the sheets shared through the game
    // hub stay untouched. The shared object is not deleted here, as the world does not own it.
    if (!ownsMotifs) {
        motifs = new Motifs();
        ownsMotifs = true;
    }
    motifs->setSheet(i, sheet);
}

void Terrain::setFloorImage(SDL_Surface* image) {
    // The old picture is freed only if the world owns it, and not when the same one is set again,
    // which would leave a dangling pointer.
    if (ownsFloorImage && floorImage && floorImage != image) SDL_FreeSurface(floorImage);
    floorImage = image;
    ownsFloorImage = image != nullptr;
    // Pure blue becomes the transparent colour of the label.
    if (image) SDL_SetColorKey(image, SDL_SRCCOLORKEY, SDL_MapRGB(image->format, 0, 0, 255));
}

void Terrain::blitCell(SDL_Surface* screen, int id, int srcDX, int srcDY, int w, int h, int sx, int sy,
                       bool upper) {
    // Two sheets of 1600 tiles, 40 to a row. Id 1690 is index 90 of sheet 1: column 10, row 2, so
    // pixel (160, 32).
    if (id < 0 || id >= 3200) return;
    const int sheet = id / 1600, index = id % 1600;
    // Tiles without a transparent pixel are copied plainly in both passes:
    // the result is the same as a keyed copy.
    (void)upper;
    const bool keyed = motifs->isKeyed(id);
    SDL_Surface* src = motifs->drawSheet(sheet, keyed);
    if (!src) return;
    const int fx = (index % 40) * 16 + srcDX, fy = (index / 40) * 16 + srcDY;
    // The common case, a 32- or 16-bit software screen (the sheets are in its
    // format): copy the rows directly.
    const int bpp = screen->format->BytesPerPixel;
    // Raw copying needs equal pixel sizes, surfaces that need no locking, a start inside the
    // screen and a source cell inside the sheet. Otherwise SDL does the blit and the clipping.
    if ((bpp == 4 || bpp == 2) && src->format->BytesPerPixel == bpp && !SDL_MUSTLOCK(screen) && !SDL_MUSTLOCK(src) &&
        sx >= 0 && sy >= 0 && fx + w <= src->w && fy + h <= src->h) {
        // memcpy does not clip, so the right and bottom edges are cut here. At sx = 312 on a
        // 320-pixel screen w becomes 8; at sx = 320 it becomes 0 and nothing is drawn.
        if (sx + w > screen->w) w = screen->w - sx;
        if (sy + h > screen->h) h = screen->h - sy;
        if (w <= 0 || h <= 0) return;
        const Uint8* from = static_cast<const Uint8*>(src->pixels) + fy * src->pitch + fx * bpp;
        Uint8* to = static_cast<Uint8*>(screen->pixels) + sy * screen->pitch + sx * bpp;
        // The row masks start at srcDY like the pixels; the column shift by srcDX is left to
        // copyCell.
        const Uint16* masks = keyed ? motifs->rowMasks(id) + srcDY : nullptr;
        if (bpp == 4) copyCell<4>(from, src->pitch, to, screen->pitch, w, h, masks, srcDX);
        else copyCell<2>(from, src->pitch, to, screen->pitch, w, h, masks, srcDX);
        return;
    }
    SDL_Rect from;
    from.x = static_cast<Sint16>(fx);
    from.y = static_cast<Sint16>(fy);
    from.w = static_cast<Uint16>(w);
    from.h = static_cast<Uint16>(h);
    SDL_Rect to;
    to.x = static_cast<Sint16>(sx);
    to.y = static_cast<Sint16>(sy);
    SDL_BlitSurface(src, &from, screen, &to);
}

// Gives the id to show and leaves the grid as it is. Tiles without a rule come back unchanged.
int Terrain::animatedLower(int t, int f) {
    if (t == 1) {
        // Odd frames keep id 1, so the cycle is 128, 1, 129, 1.
        if (f % 4 == 0) t = 128;
        else if (f % 4 == 2) t = 129;
    }
    if ((t >= 425 && t <= 452) || (t >= 457 && t <= 466) || t == 540 || t == 543) {
        if (f % 3 == 0) return t + 1;
        if (f % 3 == 1) return t + 2;
        return t;
    }
    // Runs forth and back over four frames: 1181, 1182, 1183, 1182.
    if (t == 1181) {
        const int m = f % 4;
        return m == 2 ? 1183 : (m == 1 || m == 3) ? 1182 : 1181;
    }
    // Each picture lasts two frames, forth and back: 1305 shows as 1318, 1331, 1318, 1305 over
    // eight frames.
    if (t >= 1305 && t <= 1317) {
        const int m = f % 8;
        if (m == 2 || m == 3) return t + 26;
        if (m == 6 || m == 7) return t;
        return t + 13;
    }
    return t;
}

int Terrain::animatedUpper(int u, int f) {
    if (u == 760) return f % 3 == 0 ? 763 : f % 3 == 1 ? 765 : 760;
    if (u == 762) return f % 3 == 0 ? 764 : f % 3 == 1 ? 766 : 762;
    // From frame 0 the cycle is 1194, 1195, 1194, 1193.
    if (u == 1193) {
        const int m = f % 4;
        return m == 1 ? 1195 : (m == 0 || m == 2) ? 1194 : 1193;
    }
    return u;
}

// Must run before drawUpper with the same camera, because it collects the cells that pass replays.
// With a null screen nothing is drawn, but the cells are still collected and the animation still
// advances.
void Terrain::drawLower(SDL_Surface* screen, int cx, int cy) {
    upperCount = 0;
    if (screen) {
        const SDL_PixelFormat* f = screen->format;
        motifs->prepare(f);
        // The iris picture in the screen's format too, so that laying it over
        // the screen converts nothing.
        const SDL_PixelFormat* t = transitionSurface ? transitionSurface->format : nullptr;
        // Only the pixel layout is compared. If the new surface cannot be made, the old one stays
        // in use and overlayIris converts its colours.
        if (t && (f->BytesPerPixel == 2 || f->BytesPerPixel == 4) &&
            (t->BitsPerPixel != f->BitsPerPixel || t->Rmask != f->Rmask || t->Gmask != f->Gmask || t->Bmask != f->Bmask)) {
            SDL_Surface* made = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask,
                                                     f->Bmask, 0);
            if (made) {
                SDL_FreeSurface(transitionSurface);
                transitionSurface = made;
                SDL_FillRect(made, nullptr, SDL_MapRGB(made->format, 0, 0, 0));
                // The new picture is all black, so the recorded hole of the old one no longer
                // applies.
                irisHoleX = NoIrisHole;
            }
        }
    }
    const int offX = positiveMod16(cx), offY = positiveMod16(cy);
    // The first column is cut to the camera's offset and the others are whole: cx = 37 gives offX
    // = 5, a first width of 11, then steps of 16. For every offset this makes 21 columns and 16
    // rows, exactly UpperCellCapacity.
    for (int sx = 0; sx <= 320; sx += (sx == 0 ? 16 - offX : 16)) {
        const int w = sx == 0 ? 16 - offX : 16;
        const int dx = sx == 0 ? offX : 0;
        for (int sy = 0; sy <= 240; sy += (sy == 0 ? 16 - offY : 16)) {
            const int h = sy == 0 ? 16 - offY : 16;
            const int dy = sy == 0 ? offY : 0;
            const int wx = cx + sx, wy = cy + sy;
            if (getUpperTile(wx, wy) > 0 && upperCount < UpperCellCapacity) {
                // The screen position is stored, not the tile; drawUpper adds the camera again to
                // find the tile.
                upperCells[upperCount][0] = sx;
                upperCells[upperCount][1] = sy;
                ++upperCount;
            }
            int id = getTile(wx, wy);
            if (id != 999) id = animatedLower(id, animFrame);
            // Ids 999 and 2599 draw nothing and leave the screen's pixels as they were.
            if (id % 1600 == 999) continue;
            if (screen) blitCell(screen, id, dx, dy, w, h, sx, sy, false);
        }
    }
    const Uint32 now = Plateforme::ticks();
    // At most one frame per call, however long the wait. A frozen game stops the animation unless
    // it is scrolling.
    if (now > lastAnimTick + 120 && (!partie || !partie->isFrozen() || partie->isScrolling())) {
        lastAnimTick = now;
        // Frames run from 0 to 59; 60 is a multiple of 3 and 4, so those cycles wrap without a
        // jump.
        animFrame = animFrame >= 59 ? 0 : animFrame + 1;
    }
}

void Terrain::drawUpper(SDL_Surface* screen, int cx, int cy) {
    const int offX = positiveMod16(cx), offY = positiveMod16(cy);
    for (int i = 0; i < upperCount; ++i) {
        const int sx = upperCells[i][0], sy = upperCells[i][1];
        // The id is read afresh, so an upper tile removed since the lower pass is skipped. One
        // added since then waits for the next drawLower.
        const int u = getUpperTile(cx + sx, cy + sy);
        if (u <= 0) continue;
        const int w = sx == 0 ? 16 - offX : 16, h = sy == 0 ? 16 - offY : 16;
        if (screen) blitCell(screen, animatedUpper(u, animFrame), sx == 0 ? offX : 0, sy == 0 ? offY : 0, w, h, sx, sy, true);
    }
    if (floorTimer > 0) {
        // The label belongs to floors, so on the overworld the remaining time is dropped.
        if (!partie || partie->isOverworld()) {
            floorTimer = 0;
        } else {
            // The countdown is in calls of this method and pauses during a scroll or a freeze,
            // while the label stays visible.
            if (!partie->isScrolling() && !partie->isFrozen()) --floorTimer;
            if (floorImage && screen) {
                // The picture holds the highest floor on top: floor 2 is row 0, floor 0 is row 2
                // (y = 32), floor -1 is row 3 (y = 48).
                const int row = 2 - getFloor();
                SDL_Rect from = {0, static_cast<Sint16>(16 * row), 32, 16};
                SDL_Rect to = {288, 0, 0, 0};
                SDL_BlitSurface(floorImage, &from, screen, &to);
            }
        }
    }
    // Comes last, so that the iris also covers the sprites, the upper tiles and the label.
    if (partie && partie->isScrolling() && irisStep > 10 && transitionSurface && screen) overlayIris(screen);
}

// Lays `transitionSurface` over the screen, its pure blue left out. A keyed
// copy of the whole screen costs some fifty instructions a pixel, so the
// opaque part is copied row by row instead: the hole is one filled ellipse,
// so each row holds at most one run of key pixels, and that run contains the
// ellipse's centre column; its ends are found by halving. (The lower pass
// keeps the picture in the screen's format; should they differ, each new
// colour is converted once: the picture is black.)
void Terrain::overlayIris(SDL_Surface* screen) {
    SDL_Surface* s = transitionSurface;
    const SDL_PixelFormat* a = s->format;
    const SDL_PixelFormat* b = screen->format;
    const int sbpp = a->BytesPerPixel, bpp = b->BytesPerPixel;
    // The fast path reads pixels directly and probes the hole's centre column. Other pixel sizes,
    // a surface without a colour key, one that needs locking, or a centre outside the picture go
    // to SDL's own blit.
    if ((sbpp != 2 && sbpp != 4) || (bpp != 2 && bpp != 4) || !(s->flags & SDL_SRCCOLORKEY) || SDL_MUSTLOCK(s) ||
        SDL_MUSTLOCK(screen) || (irisHoleX != NoIrisHole && (irisHoleX < 0 || irisHoleX >= s->w))) {
        SDL_Rect to = {0, 0, 0, 0};
        SDL_BlitSurface(s, nullptr, screen, &to);
        return;
    }
    const bool same = sbpp == bpp && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask;
    auto pixel = [sbpp](const Uint8* row, int x) -> Uint32 {
        return sbpp == 4 ? reinterpret_cast<const Uint32*>(row)[x] : reinterpret_cast<const Uint16*>(row)[x];
    };
    Uint32 lastFrom = 0, lastTo = 0;
    // Needed because 0 is a valid pixel value: without the flag, a first pixel of 0 would pass for
    // one already converted.
    bool converted = false;
    auto copy = [&](const Uint8* from, Uint8* to, int x, int n) {
        if (same) {
            std::memcpy(to + x * bpp, from + x * bpp, static_cast<size_t>(n) * bpp);
            return;
        }
        for (int i = x; i < x + n; ++i) {
            const Uint32 p = pixel(from, i);
            if (!converted || p != lastFrom) {
                Uint8 r, g, bl;
                SDL_GetRGB(p, a, &r, &g, &bl);
                lastFrom = p;
                lastTo = SDL_MapRGB(b, r, g, bl);
                converted = true;
            }
            if (bpp == 2) reinterpret_cast<Uint16*>(to)[i] = static_cast<Uint16>(lastTo);
            else reinterpret_cast<Uint32*>(to)[i] = lastTo;
        }
    };
    const Uint32 key = a->colorkey;
    // Masks out bits outside the colour channels, which could make a key pixel look different.
    const Uint32 rgb = a->Rmask | a->Gmask | a->Bmask;
    const int w = s->w < screen->w ? s->w : screen->w;
    const int h = s->h < screen->h ? s->h : screen->h;
    const int hole = irisHoleX;
    for (int y = 0; y < h; ++y) {
        const Uint8* from = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Uint8* to = static_cast<Uint8*>(screen->pixels) + y * screen->pitch;
        // A hole in this row would contain the centre column, so a centre pixel that is not the
        // key means the whole row is opaque.
        if (hole == NoIrisHole || (pixel(from, hole) & rgb) != key) {
            copy(from, to, 0, w);
            continue;
        }
        int lo = 0, hi = hole;  // first key pixel of the run
        // With the centre at 160 and a run starting at 100, the first probes are 80 (opaque, lo =
        // 81), 120 (key, hi = 120) and 100 (key, hi = 100); the rest close in on 100.
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if ((pixel(from, mid) & rgb) == key) hi = mid;
            else lo = mid + 1;
        }
        const int first = lo;
        lo = hole;
        hi = w - 1;  // last key pixel of the run
        while (lo < hi) {
            // Rounds up because lo = mid must make progress: with lo = 5 and hi = 6, rounding down
            // would give 5 for ever.
            const int mid = (lo + hi + 1) / 2;
            if ((pixel(from, mid) & rgb) == key) lo = mid;
            else hi = mid - 1;
        }
        copy(from, to, 0, first);
        // What remains starts just after the last key pixel; when the run reaches the right edge
        // the length is 0.
        copy(from, to, lo + 1, w - 1 - lo);
    }
}

int Terrain::getFloor() const {
    // The floor follows from the zone and the room's top left corner, so it changes with the room
    // window. Without a game, zone 0 is used.
    return RoomLayout::floorOf(partie ? partie->getZone() : 0, roomLeft, roomTop);
}
