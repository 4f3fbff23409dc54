// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screenshot of the replay tool read back as 24-bit pixels, to compare
// pictures of the real game.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

namespace replay {

// A screenshot as 24-bit pixels.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool load(const std::string& file) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) return false;
        w = s->w;
        h = s->h;
        rgb.assign(static_cast<size_t>(w) * h * 3, 0);
        SDL_LockSurface(s);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
                Uint32 px = 0;
                std::memcpy(&px, p, s->format->BytesPerPixel);
                SDL_GetRGB(px, s->format, &rgb[(y * w + x) * 3], &rgb[(y * w + x) * 3 + 1], &rgb[(y * w + x) * 3 + 2]);
            }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return true;
    }
    bool black(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        const unsigned char* p = &rgb[(y * w + x) * 3];
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    }
    // Pixels that differ from `o` inside the rectangle.
    int differences(const Picture& o, int x0, int y0, int rw, int rh) const {
        int n = 0;
        for (int y = y0; y < y0 + rh; y++)
            for (int x = x0; x < x0 + rw; x++)
                if (std::memcmp(&rgb[(y * w + x) * 3], &o.rgb[(y * w + x) * 3], 3) != 0) n++;
        return n;
    }
};

}  // namespace replay
