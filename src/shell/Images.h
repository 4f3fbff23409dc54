// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

#include <string>
#include <vector>

// The run's pictures, each read from its file and converted to the screen's
// pixel format once, however many games, screens and objects draw it. The
// cache owns them: a picture it gives stays valid until the cache is
// emptied (at the end of the run), and is never freed or changed by its
// users. The keyed and the plain picture of one file share their pixels.
// One instance, owned by Plateforme (Plateforme::picture).
class Images {
public:
    Images();
    ~Images();

    // The picture of `path` in `format` (null: as read), with pure blue as
    // its transparent key when `keyed`; null when the file is missing or
    // bad (it is looked for again at the next asking). A relative path is
    // taken from the working directory of the asking.
    SDL_Surface* get(const char* path, bool keyed, const SDL_PixelFormat* format);
    // How many files were decoded so far.
    int decoded() const { return decodes; }

    // One picture read from `path` and converted to `target` (null: as
    // read; alpha pictures keep their alpha, in 32 bits); owned by the caller.
    static SDL_Surface* read(const char* path, const SDL_PixelFormat* target);
    // A new picture of `s` in `target`, as SDL_ConvertSurface makes it;
    // owned by the caller, null on failure.
    static SDL_Surface* convert(SDL_Surface* s, const SDL_PixelFormat* target);

private:
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    struct Format {
        Uint8 bits = 0;
        Uint32 r = 0, g = 0, b = 0;
        bool operator==(const Format& o) const { return bits == o.bits && r == o.r && g == o.g && b == o.b; }
    };
    struct Entry {
        std::string path;
        Format format;
        bool keyed;
        SDL_Surface* surface;
    };
    static Format formatOf(const SDL_PixelFormat* f);
    // A second picture over the pixels of `base`, keyed or not.
    static SDL_Surface* view(SDL_Surface* base, bool keyed);

    std::vector<Entry> entries;   // views come after the pictures they share
    int decodes;
};
