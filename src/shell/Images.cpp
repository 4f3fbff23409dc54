// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Images.h"

#include <SDL/SDL_image.h>

#include <unistd.h>

#include <cstring>

namespace {

// The format an alpha picture is kept in: 32 bits, the colours in the
// screen's order where that is a 32-bit order, with alpha in the top byte.
SDL_PixelFormat alphaFormat(const SDL_PixelFormat& screen) {
    SDL_PixelFormat f = {};
    f.BitsPerPixel = 32;
    f.BytesPerPixel = 4;
    Uint32 r = 0x00ff0000, g = 0x0000ff00, b = 0x000000ff;
    if (screen.BytesPerPixel == 4 && screen.Rmask == 0x000000ff && screen.Bmask == 0x00ff0000) {
        r = 0x000000ff;
        b = 0x00ff0000;
    }
    f.Rmask = r;
    f.Gmask = g;
    f.Bmask = b;
    f.Amask = 0xff000000;
    f.Rshift = static_cast<Uint8>(__builtin_ctz(r));
    f.Gshift = 8;
    f.Bshift = static_cast<Uint8>(__builtin_ctz(b));
    f.Ashift = 24;
    f.alpha = 255;
    return f;
}

// 8-bit channels at whole bytes of a 24-bit pixel: the byte of each.
bool byteChannels(const SDL_PixelFormat* f, int& r, int& g, int& b) {
    if (f->BytesPerPixel != 3 || f->palette || f->Amask || f->Rloss || f->Gloss || f->Bloss) return false;
    if (f->Rshift % 8 || f->Gshift % 8 || f->Bshift % 8) return false;
    // Bytes in memory order: on a big-endian machine the top byte comes first.
    const bool little = SDL_BYTEORDER == SDL_LIL_ENDIAN;
    r = little ? f->Rshift / 8 : 2 - f->Rshift / 8;
    g = little ? f->Gshift / 8 : 2 - f->Gshift / 8;
    b = little ? f->Bshift / 8 : 2 - f->Bshift / 8;
    return true;
}

template <class Pixel>
void convertRows(const SDL_Surface* s, SDL_Surface* d, int r, int g, int b) {
    // What each value of each channel gives in the target's pixel.
    const SDL_PixelFormat* f = d->format;
    Pixel red[256], green[256], blue[256];
    for (Uint32 v = 0; v < 256; ++v) {
        red[v] = static_cast<Pixel>((v >> f->Rloss) << f->Rshift);
        green[v] = static_cast<Pixel>((v >> f->Gloss) << f->Gshift);
        blue[v] = static_cast<Pixel>((v >> f->Bloss) << f->Bshift);
    }
    const int w = s->w;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* from = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        Pixel* to = reinterpret_cast<Pixel*>(static_cast<Uint8*>(d->pixels) + y * d->pitch);
        for (int x = 0; x < w; ++x, from += 3) to[x] = static_cast<Pixel>(red[from[r]] | green[from[g]] | blue[from[b]]);
    }
}

}  // namespace

SDL_Surface* Images::convert(SDL_Surface* s, const SDL_PixelFormat* target) {
    int r, g, b;
    const Uint32 special = SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL | SDL_HWSURFACE;
    const int bytes = target->BytesPerPixel;
    if (!byteChannels(s->format, r, g, b) || (s->flags & special) || SDL_MUSTLOCK(s) || target->Amask ||
        (bytes != 2 && bytes != 4))
        return SDL_ConvertSurface(s, const_cast<SDL_PixelFormat*>(target), SDL_SWSURFACE);
    // The library's own conversion takes some tens of instructions a pixel;
    // this is the same arithmetic (each channel cut to its bits) done plainly.
    SDL_Surface* d = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w, s->h, target->BitsPerPixel, target->Rmask,
                                          target->Gmask, target->Bmask, 0);
    if (!d) return nullptr;
    if (bytes == 2) convertRows<Uint16>(s, d, r, g, b);
    else convertRows<Uint32>(s, d, r, g, b);
    return d;
}

SDL_Surface* Images::read(const char* path, const SDL_PixelFormat* target) {
    SDL_Surface* s = path ? IMG_Load(path) : nullptr;
    if (!s || !target) return s;
    SDL_PixelFormat f = *target;
    f.palette = nullptr;
    if (s->format->Amask) f = alphaFormat(f);
    SDL_Surface* converted = convert(s, &f);
    if (!converted) return s;
    SDL_FreeSurface(s);
    return converted;
}

Images::Images() : decodes(0) {}

Images::~Images() {
    // Views first: they borrow the pixels of pictures made before them.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (e->surface) SDL_FreeSurface(e->surface);
}

Images::Format Images::formatOf(const SDL_PixelFormat* f) {
    Format k;
    if (f) {
        k.bits = f->BitsPerPixel;
        k.r = f->Rmask;
        k.g = f->Gmask;
        k.b = f->Bmask;
    }
    return k;
}

SDL_Surface* Images::view(SDL_Surface* base, bool keyed) {
    const SDL_PixelFormat* f = base->format;
    if (f->palette) return nullptr;
    SDL_Surface* v = SDL_CreateRGBSurfaceFrom(base->pixels, base->w, base->h, f->BitsPerPixel, base->pitch, f->Rmask,
                                              f->Gmask, f->Bmask, f->Amask);
    if (!v) return nullptr;
    SDL_SetAlpha(v, base->flags & SDL_SRCALPHA, f->alpha);
    SDL_SetColorKey(v, keyed ? SDL_SRCCOLORKEY : 0, keyed ? SDL_MapRGB(v->format, 0, 0, 255) : 0);
    return v;
}

SDL_Surface* Images::get(const char* path, bool keyed, const SDL_PixelFormat* format) {
    if (!path || !*path) return nullptr;
    std::string where = path;
    if (path[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) where = std::string(cwd) + "/" + path;
    }
    const Format k = formatOf(format);
    SDL_Surface* other = nullptr;   // the same file, the other way keyed
    for (const Entry& e : entries) {
        if (e.format == k && e.path == where) {
            if (e.keyed == keyed) return e.surface;
            other = e.surface;
        }
    }
    SDL_Surface* s = nullptr;
    if (other) {
        s = view(other, keyed);
    } else {
        s = read(path, format);
        ++decodes;
        if (s && keyed) SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 0, 0, 255));
    }
    if (s) entries.push_back(Entry{where, k, keyed, s});
    return s;
}
