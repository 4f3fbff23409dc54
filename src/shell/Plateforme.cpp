// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Plateforme.h"

#include <cstring>

#include "shell/Images.h"

// Keeps the program's clock, random numbers, event queue, screen flip and pictures behind static
// functions that share one set of state. Headless mode replaces the library's ticks with a counter
// that moves only through advanceClock, and drops sleeps. setScreen stores the pixel format to
// which loadPicture, picture and createPicture then match their surfaces, so it belongs before
// them. That match lets blitSurface copy rows itself; a pair of surfaces that fails sameFormat
// goes to SDL_BlitSurface.
bool Plateforme::headless = false;
Uint32 Plateforme::clock = 0;
unsigned int Plateforme::randomState = 1;
bool Plateforme::screenKnown = false;
SDL_PixelFormat Plateforme::screenFormat;
Images* Plateforme::images = nullptr;

// Either switch restarts the replay clock at 0, so a replay counts its ticks from its own
// beginning.
void Plateforme::setHeadless(bool h) { headless = h; clock = 0; }
bool Plateforme::isHeadless() { return headless; }

Uint32 Plateforme::ticks() { return headless ? clock : SDL_GetTicks(); }

void Plateforme::delay(Uint32 ms) {
    if (!headless) SDL_Delay(ms);
}

void Plateforme::advanceClock(Uint32 ms) { clock += ms; }

void Plateforme::seedRandom(unsigned int seed) { randomState = seed; }

// The product wraps modulo 2^32, and dropping the lowest bit keeps the int from being negative.
// From state 1 the next state is 1103527590 and the result 551763795.
int Plateforme::random() {
    // 32-bit linear congruential step; the top 31 bits are the result.
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>(randomState >> 1);
}

// The display's own keys (full screen) never reach the game.
int Plateforme::pollEvent(SDL_Event* event) {
    // An event the display consumes is dropped and the next one tried, so 0 means the queue is
    // empty.
    while (SDL_PollEvent(event))
        if (!displayEvent(*event)) return 1;
    return 0;
}

int Plateforme::pushEvent(SDL_Event* event) { return SDL_PushEvent(event); }

int Plateforme::flip(SDL_Surface* screen) {
    // The enlarged frame goes through presentFrame even when headless; its bool becomes the 0 or
    // -1 of SDL_Flip.
    if (screen && screen == frame) return presentFrame() ? 0 : -1;
    if (!headless) return SDL_Flip(screen);
    // Headless the frame is drawn off screen; copying it to the display
    // stands for the flip's copy to the screen memory, so that it is counted.
    SDL_Surface* display = SDL_GetVideoSurface();
    if (!screen || !display || display == screen) return 0;
    return blitSurface(screen, nullptr, display, nullptr);
}

void Plateforme::setScreen(SDL_Surface* screen) {
    if (!screen) releasePictures();
    // Only true-colour screens: a palette would have to outlive the surface.
    screenKnown = screen && screen->format->BytesPerPixel >= 2;
    if (screenKnown) {
        // Copied by value, because the surface may be freed or replaced while pictures are still
        // being converted.
        screenFormat = *screen->format;
        screenFormat.palette = nullptr;
    }
}

namespace {

// One clipped part of a picture, pixels of `key` left out when keyed.
template <class Pixel>
void copyPart(const SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy, bool keyed) {
    // Pitch counts bytes and may exceed the row's pixels, so rows advance by pitch and only
    // columns scale with the pixel size.
    const Uint8* from = static_cast<const Uint8*>(src->pixels) + sy * src->pitch + sx * static_cast<int>(sizeof(Pixel));
    Uint8* to = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch + dx * static_cast<int>(sizeof(Pixel));
    if (!keyed) {
        for (int r = 0; r < h; ++r, from += src->pitch, to += dst->pitch)
            std::memcpy(to, from, static_cast<size_t>(w) * sizeof(Pixel));
        return;
    }
    const Pixel key = static_cast<Pixel>(src->format->colorkey);
    for (int r = 0; r < h; ++r, from += src->pitch, to += dst->pitch) {
        const Pixel* s = reinterpret_cast<const Pixel*>(from);
        Pixel* d = reinterpret_cast<Pixel*>(to);
        for (int x = 0; x < w; ++x)
            if (s[x] != key) d[x] = s[x];
    }
}

// Both plain software surfaces of one format with no alpha: a straight copy.
bool sameFormat(const SDL_Surface* src, const SDL_Surface* dst) {
    const SDL_PixelFormat* a = src->format;
    const SDL_PixelFormat* b = dst->format;
    const Uint32 special = SDL_HWSURFACE | SDL_SRCALPHA | SDL_RLEACCEL;
    // With no alpha mask on either side, a pixel can be copied whole and compared directly with
    // the colour key.
    return (a->BytesPerPixel == 4 || a->BytesPerPixel == 2) && a->BytesPerPixel == b->BytesPerPixel &&
           a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == 0 && b->Amask == 0 &&
           !(src->flags & special) && !(dst->flags & (SDL_HWSURFACE | SDL_RLEACCEL)) && !SDL_MUSTLOCK(src) &&
           !SDL_MUSTLOCK(dst) && src->pixels && dst->pixels;
}

}  // namespace

void Plateforme::blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    // The rectangles as the library holds them.
    SDL_Rect from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect to = {static_cast<Sint16>(dx), static_cast<Sint16>(dy), 0, 0};
    blitSurface(src, &from, dst, &to);
}

int Plateforme::blitSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect) {
    if (!src || !dst) return -1;
    if (!sameFormat(src, dst)) return SDL_BlitSurface(src, srcRect, dst, dstRect);
    // Clipped to the picture, then to the target's clip rectangle, as the
    // library clips; the target rectangle becomes the part drawn.
    int fx = 0, fy = 0, cw = src->w, ch = src->h;
    if (srcRect) {
        fx = srcRect->x;
        fy = srcRect->y;
        cw = srcRect->w;
        ch = srcRect->h;
    }
    int tx = dstRect ? dstRect->x : 0, ty = dstRect ? dstRect->y : 0;
    // A part starting left of the picture loses that width and lands further right: fx -4 and cw
    // 16 become fx 0 and cw 12, with tx 4 greater.
    if (fx < 0) { cw += fx; tx -= fx; fx = 0; }
    if (fy < 0) { ch += fy; ty -= fy; fy = 0; }
    if (cw > src->w - fx) cw = src->w - fx;
    if (ch > src->h - fy) ch = src->h - fy;
    const SDL_Rect& clip = dst->clip_rect;
    int cut = clip.x - tx;
    if (cut > 0) { cw -= cut; tx += cut; fx += cut; }
    // Overhang on the right: tx 310 and cw 16 against a clip ending at 320 give cut 6, leaving 10
    // columns.
    cut = tx + cw - clip.x - clip.w;
    if (cut > 0) cw -= cut;
    cut = clip.y - ty;
    if (cut > 0) { ch -= cut; ty += cut; fy += cut; }
    cut = ty + ch - clip.y - clip.h;
    if (cut > 0) ch -= cut;
    // Nothing visible still counts as success; the target rectangle keeps its position but gets an
    // empty size.
    if (cw <= 0 || ch <= 0) {
        if (dstRect) dstRect->w = dstRect->h = 0;
        return 0;
    }
    if (dstRect) {
        dstRect->x = static_cast<Sint16>(tx);
        dstRect->y = static_cast<Sint16>(ty);
        dstRect->w = static_cast<Uint16>(cw);
        dstRect->h = static_cast<Uint16>(ch);
    }
    const bool keyed = (src->flags & SDL_SRCCOLORKEY) != 0;
    // sameFormat admits only 4 or 2 bytes a pixel, so the else branch is always 16-bit.
    if (src->format->BytesPerPixel == 4) copyPart<Uint32>(src, fx, fy, cw, ch, dst, tx, ty, keyed);
    else copyPart<Uint16>(src, fx, fy, cw, ch, dst, tx, ty, keyed);
    return 0;
}

const SDL_PixelFormat* Plateforme::pictureFormat() {
    if (screenKnown) return &screenFormat;
    SDL_Surface* display = SDL_GetVideoSurface();
    return display && display->format->BytesPerPixel >= 2 ? display->format : nullptr;
}

SDL_Surface* Plateforme::loadPicture(const char* path, bool keyed) {
    SDL_Surface* s = Images::read(path, pictureFormat());
    // The key is mapped with the loaded surface's own format, since the same blue has different
    // pixel values at different depths.
    if (s && keyed) SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    return s;
}

SDL_Surface* Plateforme::picture(const char* path, bool keyed) {
    if (!images) images = new Images();
    return images->get(path, keyed, pictureFormat());
}

SDL_Surface* Plateforme::createPicture(int w, int h) {
    // The alpha mask of 0 keeps these surfaces eligible for the direct row copy.
    if (const SDL_PixelFormat* f = pictureFormat())
        return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
}

int Plateforme::picturesDecoded() { return images ? images->decoded() : 0; }

// Pointers handed out by picture() must no longer be in use here. Clearing the pointer lets the
// next picture() build a new cache, and picturesDecoded reads 0 until then.
void Plateforme::releasePictures() {
    delete images;
    images = nullptr;
}
