// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Motifs.h"

#include <cstdio>
#include <cstring>

#include "shell/Plateforme.h"

namespace {

// The opaque pixels of each row of one 16 by 16 tile, bit x for column x
// (rows outside the surface are transparent). The surface is unlocked
// software memory of 2 or 4 bytes a pixel.
template <class Pixel>
void tileRowMasks(const SDL_Surface* s, int tx, int ty, Pixel key, Uint16 masks[16]) {
    // Columns past the sheet's right edge keep bit 0, like the rows below its bottom, so a tile
    // partly or wholly outside the sheet reads as transparent there.
    for (int r = 0; r < 16; ++r) {
        masks[r] = 0;
        const int y = ty * 16 + r;
        if (y >= s->h) continue;
        // The pitch counts bytes, so the row is reached through a byte pointer; only after the
        // cast does tx * 16 count pixels.
        const Pixel* row = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch) + tx * 16;
        const int w = s->w - tx * 16 < 16 ? s->w - tx * 16 : 16;
        unsigned m = 0;
        // A row opaque only in columns 0 and 3 gives 1 + 8 = 9.
        for (int c = 0; c < w; ++c) m |= static_cast<unsigned>(row[c] != key) << c;
        masks[r] = static_cast<Uint16>(m);
    }
}

// The alpha mask is left out of the comparison; prepare() tests it separately on the source.
bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

}  // namespace

// The empty initialisers zero every member: format.bits of 0 matches no real depth, so the first
// prepare() does its work, and ownsSheet stays false because the pictures loaded here are not
// freed by this object.
Motifs::Motifs() : sheets(), ownsSheet(), drawSheets(), ownsDrawSheet(), format(), keyedTiles(), masks() {
    for (int i = 0; i < 2; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "data/images/motifs/image%d.png", i + 1);
        sheets[i] = Plateforme::picture(path, true);
    }
    // The run's pictures are in the screen's format: ready them for it now.
    if (SDL_Surface* s = sheets[0] ? sheets[0] : sheets[1]) prepare(s->format);
}

// The drawing surfaces go first, since they may be views of the pixels of the sheets freed after
// them.
Motifs::~Motifs() {
    freeDrawSheets();
    for (int i = 0; i < 2; ++i)
        if (ownsSheet[i] && sheets[i]) SDL_FreeSurface(sheets[i]);
}

void Motifs::freeDrawSheets() {
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) {
            // A draw sheet that is the source sheet itself is not owned here; freeing it would
            // leave sheets[i] dangling.
            if (ownsDrawSheet[i][k] && drawSheets[i][k]) SDL_FreeSurface(drawSheets[i][k]);
            drawSheets[i][k] = nullptr;
            ownsDrawSheet[i][k] = false;
        }
}

void Motifs::setSheet(int i, SDL_Surface* sheet) {
    if (i < 0 || i > 1) return;
    // Both sheets' drawing surfaces are dropped, as the next prepare() rebuilds the two together,
    // and before the old sheet goes, because they may use its pixels.
    freeDrawSheets();
    // Giving the current sheet again must not free it, hence the comparison. A null sheet just
    // empties the slot.
    if (ownsSheet[i] && sheets[i] && sheets[i] != sheet) SDL_FreeSurface(sheets[i]);
    sheets[i] = sheet;
    ownsSheet[i] = sheet != nullptr;
    if (sheet) SDL_SetColorKey(sheet, SDL_SRCCOLORKEY, SDL_MapRGB(sheet->format, 0, 0, 255));
    format.bits = 0;  // prepared again at the next drawing
}

void Motifs::prepare(const SDL_PixelFormat* f) {
    // Depth and colour masks alone decide, so a repeated call for the same format costs four
    // comparisons.
    if (f->BitsPerPixel == format.bits && f->Rmask == format.rmask && f->Gmask == format.gmask &&
        f->Bmask == format.bmask)
        return;
    freeDrawSheets();
    format.bits = f->BitsPerPixel;
    format.rmask = f->Rmask;
    format.gmask = f->Gmask;
    format.bmask = f->Bmask;
    // Until it is scanned, a tile counts as keyed with no opaque pixel. Tiles of a missing sheet,
    // or of one that could not be converted, keep this state.
    std::memset(keyedTiles, 1, sizeof keyedTiles);
    std::memset(masks, 0, sizeof masks);
    // The target format without alpha: a loss of 8 means that none of the eight alpha bits is
    // kept.
    SDL_PixelFormat plainFormat = *f;
    plainFormat.Amask = 0;
    plainFormat.Ashift = 0;
    plainFormat.Aloss = 8;
    plainFormat.palette = nullptr;
    for (int i = 0; i < 2; ++i) {
        SDL_Surface* src = sheets[i];
        if (!src) continue;
        SDL_Surface* plain = nullptr;
        // Pixels are shared only with a plain software surface; alpha blending, run-length
        // encoding or hardware memory sends the sheet through the conversion below.
        const Uint32 special = SDL_SRCALPHA | SDL_RLEACCEL | SDL_HWSURFACE;
        if (sameFormat(src->format, f) && src->format->Amask == 0 && !(src->flags & special) && !SDL_MUSTLOCK(src) &&
            (f->BytesPerPixel == 2 || f->BytesPerPixel == 4)) {
            // Already in the screen's format (the run's pictures are): the
            // sheet itself is the keyed picture, and a view of its pixels
            // without the key the plain one.
            plain = SDL_CreateRGBSurfaceFrom(src->pixels, src->w, src->h, f->BitsPerPixel, src->pitch, f->Rmask,
                                             f->Gmask, f->Bmask, 0);
            // If the view cannot be created, plain stays null and the conversion is tried instead.
            if (plain) {
                drawSheets[i][0] = plain;
                ownsDrawSheet[i][0] = true;
                drawSheets[i][1] = src;
                ownsDrawSheet[i][1] = false;
            }
        }
        if (!plain) {
            // Converted once: the pixels without the key (and without alpha),
            // then the same pixels with it.
            const Uint32 flags = src->flags & SDL_SRCCOLORKEY;
            const Uint32 key = src->format->colorkey;
            // The key is lifted so that the blue pixels are copied like any others and the plain
            // picture carries no key.
            SDL_SetColorKey(src, 0, 0);
            plain = SDL_ConvertSurface(src, &plainFormat, SDL_SWSURFACE);
            // Restored before the result is tested, so the source keeps its key even when the
            // conversion fails.
            if (flags) SDL_SetColorKey(src, SDL_SRCCOLORKEY, key);
            if (!plain) continue;
            SDL_SetAlpha(plain, 0, 255);
            drawSheets[i][0] = plain;
            ownsDrawSheet[i][0] = true;
            // A second view of plain's pixels, not a copy: plain has to live as long as this
            // surface, and freeDrawSheets() releases both together.
            SDL_Surface* keyed = SDL_CreateRGBSurfaceFrom(plain->pixels, plain->w, plain->h, plainFormat.BitsPerPixel,
                                                          plain->pitch, plainFormat.Rmask, plainFormat.Gmask,
                                                          plainFormat.Bmask, 0);
            if (keyed) {
                drawSheets[i][1] = keyed;
                ownsDrawSheet[i][1] = true;
            }
        }
        SDL_Surface* keyed = drawSheets[i][1];
        if (!keyed) continue;
        if (keyed != src) SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, SDL_MapRGB(keyed->format, 0, 0, 255));
        // The key as a pixel value of this format: with five blue bits in the lowest places,
        // 0x001f.
        const Uint32 blue = SDL_MapRGB(keyed->format, 0, 0, 255);
        const int bpp = keyed->format->BytesPerPixel;
        // The scan reads pixels directly as 2 or 4 byte values, so other depths and surfaces that
        // need locking are left with empty masks.
        if ((bpp != 2 && bpp != 4) || SDL_MUSTLOCK(keyed)) continue;
        // A sheet is read as 40 tiles a row: t = 41 is column 1, row 1, and on the second sheet
        // its id is 1641.
        for (int t = 0; t < 1600; ++t) {
            Uint16* m = masks[i * 1600 + t];
            if (bpp == 4) tileRowMasks<Uint32>(keyed, t % 40, t / 40, blue, m);
            else tileRowMasks<Uint16>(keyed, t % 40, t / 40, static_cast<Uint16>(blue), m);
            bool any = false;
            // One row short of 0xffff is enough to make the tile keyed.
            for (int r = 0; r < 16; ++r) any = any || m[r] != 0xffff;
            keyedTiles[i * 1600 + t] = any;
        }
    }
}
