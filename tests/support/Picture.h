// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screenshot of the replay tool read back as 24-bit pixels, to compare
// pictures of the real game; and the pictures a screen should show, put
// together in a test from the cells of the game's own sheets:
//
//   replay::Picture shot, world, marker;
//   shot.load(r.file("map.png"));
//   world.load("data/images/carte/monde.png");
//   marker.load("data/images/carte/orin.png");
//   replay::Picture expected = world;
//   expected.paste(marker, 0, 0, 14, 12, 120, 80, true);   // pure blue left out
//   EXPECT_EQ(0, shot.differences(expected, 0, 0, 320, 240));
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "text/Dialogue.h"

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
    // A w x h picture of one colour.
    static Picture filled(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
        Picture p;
        p.w = w;
        p.h = h;
        p.rgb.resize(static_cast<size_t>(w) * h * 3);
        for (size_t i = 0; i < p.rgb.size(); i += 3) {
            p.rgb[i] = r;
            p.rgb[i + 1] = g;
            p.rgb[i + 2] = b;
        }
        return p;
    }
    const unsigned char* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
    // Copies the w x h part of `src` at (sx, sy) to (dx, dy), clipped to both
    // pictures as the game's copies are; keyed leaves pure blue out.
    void paste(const Picture& src, int sx, int sy, int cw, int ch, int dx, int dy, bool keyed) {
        for (int y = 0; y < ch; y++)
            for (int x = 0; x < cw; x++) {
                const int fx = sx + x, fy = sy + y, tx = dx + x, ty = dy + y;
                if (fx < 0 || fy < 0 || fx >= src.w || fy >= src.h || tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
                const unsigned char* p = src.at(fx, fy);
                if (keyed && p[0] == 0 && p[1] == 0 && p[2] == 255) continue;
                std::memcpy(&rgb[(static_cast<size_t>(ty) * w + tx) * 3], p, 3);
            }
    }
    // A line of text in the game's font (its sheet `font`), 6 pixels a letter.
    void letter(const Picture& font, const std::string& text, int x, int y) {
        for (size_t i = 0; i < text.size(); i++) {
            int left = 0, top = 0;
            if (Dialogue::fontCell(text[i], left, top)) paste(font, left, top, 8, 16, x + 6 * static_cast<int>(i), y, true);
        }
    }
    // Pixels that differ from `o` inside the rectangle.
    int differences(const Picture& o, int x0, int y0, int rw, int rh) const {
        if (o.w != w || o.h != h) return rw * rh;
        int n = 0;
        for (int y = y0; y < y0 + rh; y++)
            for (int x = x0; x < x0 + rw; x++)
                if (std::memcmp(&rgb[(y * w + x) * 3], &o.rgb[(y * w + x) * 3], 3) != 0) n++;
        return n;
    }
};

// How far apart two colours look: the distance of their CIE Lab values
// (D65), about 2 for a barely seen difference, 18 for two distinct tones.
inline double colourDistance(const unsigned char* a, const unsigned char* b) {
    auto lab = [](const unsigned char* c, double out[3]) {
        double v[3];
        for (int i = 0; i < 3; i++) {
            const double s = c[i] / 255.0;
            v[i] = s > 0.04045 ? std::pow((s + 0.055) / 1.055, 2.4) : s / 12.92;
        }
        const double xyz[3] = {(0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047,
                               0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2],
                               (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883};
        double f[3];
        for (int i = 0; i < 3; i++) f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116.0;
        out[0] = 116 * f[1] - 16;
        out[1] = 500 * (f[0] - f[1]);
        out[2] = 200 * (f[1] - f[2]);
    };
    double la[3], lb[3];
    lab(a, la);
    lab(b, lb);
    return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                     (la[2] - lb[2]) * (la[2] - lb[2]));
}

}  // namespace replay
