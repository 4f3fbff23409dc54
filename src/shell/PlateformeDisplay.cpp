// SPDX-License-Identifier: GPL-3.0-or-later
// The display: the window or the full screen that shows the game's frame.
#include "shell/Plateforme.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

SDL_Surface* Plateforme::frame = nullptr;
SDL_Surface* Plateforme::shown = nullptr;
bool Plateforme::fullScreen = false;
int Plateforme::windowFactor = 1;
int Plateforme::factor = 1;
int Plateforme::desktopWidth = 0;
int Plateforme::desktopHeight = 0;

namespace {

// Height kept free around a window for its title bar and the desktop's
// panels, so that a window of the chosen size is seen whole.
const int WindowRoom = 64;

#ifndef QUELVANE_HANDHELD

// Set when the whole shown surface must go to the screen at the next frame
// (a new mode, an exposed window), not only the picture in its middle.
bool refreshAll = false;

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
    return a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
           a->Bmask == b->Bmask;
}

// One row of the frame, each pixel repeated k times.
template <class Pixel>
void enlargeRow(const Uint8* from, Uint8* to, int width, int k) {
    const Pixel* s = reinterpret_cast<const Pixel*>(from);
    Pixel* d = reinterpret_cast<Pixel*>(to);
    if (k == 1) {
        std::memcpy(d, s, static_cast<size_t>(width) * sizeof(Pixel));
        return;
    }
    for (int x = 0; x < width; x++) {
        const Pixel p = s[x];
        for (int i = 0; i < k; i++) *d++ = p;
    }
}

void enlargeRow3(const Uint8* from, Uint8* to, int width, int k) {
    for (int x = 0; x < width; x++, from += 3)
        for (int i = 0; i < k; i++, to += 3) std::memcpy(to, from, 3);
}

Uint32 readPixel(const Uint8* p, int bytes) {
    switch (bytes) {
    case 1: return *p;
    case 2: return *reinterpret_cast<const Uint16*>(p);
    case 3: return static_cast<Uint32>(p[0]) | static_cast<Uint32>(p[1]) << 8 | static_cast<Uint32>(p[2]) << 16;
    default: return *reinterpret_cast<const Uint32*>(p);
    }
}

void writePixel(Uint8* p, int bytes, Uint32 v) {
    switch (bytes) {
    case 1: *p = static_cast<Uint8>(v); break;
    case 2: *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(v); break;
    case 3:
        p[0] = static_cast<Uint8>(v);
        p[1] = static_cast<Uint8>(v >> 8);
        p[2] = static_cast<Uint8>(v >> 16);
        break;
    default: *reinterpret_cast<Uint32*>(p) = v; break;
    }
}

// The frame enlarged k times into `to` at (ox, oy). Both of one format: rows
// are enlarged once and copied k - 1 times. Of two formats (a full screen of
// another depth than the window): each pixel converted on the way.
void enlarge(SDL_Surface* from, SDL_Surface* to, int ox, int oy, int k) {
    const int bytes = to->format->BytesPerPixel;
    const int rowBytes = from->w * k * bytes;
    const bool same = sameFormat(from->format, to->format);
    for (int y = 0; y < from->h; y++) {
        const Uint8* src = static_cast<const Uint8*>(from->pixels) + y * from->pitch;
        Uint8* dst = static_cast<Uint8*>(to->pixels) + (oy + y * k) * to->pitch + ox * bytes;
        if (same && bytes == 4) enlargeRow<Uint32>(src, dst, from->w, k);
        else if (same && bytes == 2) enlargeRow<Uint16>(src, dst, from->w, k);
        else if (same && bytes == 3) enlargeRow3(src, dst, from->w, k);
        else {
            const int fromBytes = from->format->BytesPerPixel;
            for (int x = 0; x < from->w; x++) {
                Uint8 r, g, b;
                SDL_GetRGB(readPixel(src + x * fromBytes, fromBytes), from->format, &r, &g, &b);
                const Uint32 v = SDL_MapRGB(to->format, r, g, b);
                for (int i = 0; i < k; i++) writePixel(dst + (x * k + i) * bytes, bytes, v);
            }
        }
        for (int i = 1; i < k; i++) std::memcpy(dst + i * to->pitch, dst, static_cast<size_t>(rowBytes));
    }
}

#endif

}  // namespace

int Plateforme::scaleToFit(int width, int height) {
    int k = 1;
    while (k < MaxScale && FrameWidth * (k + 1) <= width && FrameHeight * (k + 1) <= height) k++;
    return k;
}

int Plateforme::windowScale(int desktopW, int desktopH) { return scaleToFit(desktopW, desktopH - WindowRoom); }

int Plateforme::parseScale(const char* text) {
    if (!text || *text < '0' || *text > '9') return 0;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || v < 1 || v > MaxScale) return 0;
    return static_cast<int>(v);
}

void Plateforme::desktopSize(int& width, int& height) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    width = info ? info->current_w : 0;
    height = info ? info->current_h : 0;
}

#ifdef QUELVANE_HANDHELD

// The handheld's screen is the frame: nothing to enlarge, nothing to switch.
SDL_Surface* Plateforme::openDisplay(int, bool, int, int) {
    closeDisplay();
    shown = frame = SDL_SetVideoMode(FrameWidth, FrameHeight, 0, 0);
    factor = windowFactor = 1;
    fullScreen = true;
    return frame;
}

void Plateforme::closeDisplay() { shown = frame = nullptr; }
bool Plateforme::toggleFullScreen() { return false; }
SDL_Surface* Plateforme::setMode(bool) { return shown; }
bool Plateforme::displayEvent(const SDL_Event&) { return false; }
bool Plateforme::presentFrame() { return shown && SDL_Flip(shown) == 0; }

#else

SDL_Surface* Plateforme::setMode(bool full) {
    int w = FrameWidth * windowFactor, h = FrameHeight * windowFactor;
    if (full && desktopWidth >= FrameWidth && desktopHeight >= FrameHeight) {
        w = desktopWidth;
        h = desktopHeight;
    }
    const Uint32 flags = full ? SDL_FULLSCREEN : 0;
    SDL_Surface* s = SDL_SetVideoMode(w, h, 0, flags);
    // The frame is true colour: a display with a palette gets a 32-bit
    // surface that the library converts as it shows it.
    if (s && s->format->BytesPerPixel < 2) s = SDL_SetVideoMode(w, h, 32, flags);
    if (!s) return nullptr;
    factor = full ? scaleToFit(s->w, s->h) : windowFactor;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    refreshAll = true;
    return s;
}

SDL_Surface* Plateforme::openDisplay(int scale, bool full, int desktopW, int desktopH) {
    closeDisplay();
    desktopWidth = desktopW;
    desktopHeight = desktopH;
    windowFactor = scale > 0 ? scale : windowScale(desktopW, desktopH);
    shown = setMode(full);
    if (!shown && full) {
        full = false;
        shown = setMode(false);
    }
    if (!shown) return nullptr;
    fullScreen = full;
    const SDL_PixelFormat* f = shown->format;
    frame = SDL_CreateRGBSurface(SDL_SWSURFACE, FrameWidth, FrameHeight, f->BitsPerPixel, f->Rmask, f->Gmask,
                                 f->Bmask, 0);
    if (frame) SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 0, 0, 0));
    return frame;
}

void Plateforme::closeDisplay() {
    if (frame) SDL_FreeSurface(frame);
    frame = nullptr;
    shown = nullptr;   // the library's own
    fullScreen = false;
    factor = windowFactor = 1;
}

bool Plateforme::toggleFullScreen() {
    if (!frame) return false;
    if (SDL_Surface* s = setMode(!fullScreen)) {
        shown = s;
        fullScreen = !fullScreen;
        return true;
    }
    // Refused: back to the mode that was on show.
    std::fprintf(stderr, "Quelvane: could not switch to %s: %s\n", fullScreen ? "a window" : "full screen",
                 SDL_GetError());
    shown = setMode(fullScreen);
    return false;
}

bool Plateforme::displayEvent(const SDL_Event& e) {
    if (!frame) return false;
    if (e.type == SDL_VIDEOEXPOSE) refreshAll = true;
    if (e.type != SDL_KEYDOWN) return false;
    const SDLKey key = e.key.keysym.sym;
    if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
        toggleFullScreen();
        return true;
    }
    return false;
}

bool Plateforme::presentFrame() {
    if (!shown || !frame) return false;
    if (shown->w < FrameWidth || shown->h < FrameHeight) {
        // A screen smaller than the frame (the library gave less than was
        // asked): its middle, clipped by the library.
        SDL_Rect to = {static_cast<Sint16>((shown->w - FrameWidth) / 2),
                       static_cast<Sint16>((shown->h - FrameHeight) / 2), 0, 0};
        SDL_BlitSurface(frame, nullptr, shown, &to);
        return SDL_Flip(shown) == 0;
    }
    if (SDL_MUSTLOCK(shown) && SDL_LockSurface(shown) < 0) return false;
    int k = factor;
    if (FrameWidth * k > shown->w || FrameHeight * k > shown->h) k = scaleToFit(shown->w, shown->h);
    const int ox = (shown->w - FrameWidth * k) / 2, oy = (shown->h - FrameHeight * k) / 2;
    enlarge(frame, shown, ox, oy, k);
    if (SDL_MUSTLOCK(shown)) SDL_UnlockSurface(shown);
    if (refreshAll) {
        refreshAll = false;
        return SDL_Flip(shown) == 0;
    }
    SDL_UpdateRect(shown, ox, oy, static_cast<Uint32>(FrameWidth * k), static_cast<Uint32>(FrameHeight * k));
    return true;
}

#endif

bool Plateforme::isFullScreen() { return shown && fullScreen; }
int Plateforme::shownScale() { return shown ? factor : 0; }
SDL_Surface* Plateforme::shownSurface() { return shown; }
