// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screenshots of the replay tool read back, and compared with the pictures
// of the tile sheets the game draws from:
//
//   replay::Picture shot;
//   ASSERT_TRUE(shot.load(r.file("door.png")));
//   EXPECT_TRUE(replay::showsTile(shot, 144, 224, 1040));   // screen (144, 224)
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <string>
#include <vector>

namespace replay {

// An RGB picture in memory.
struct Picture {
    int w = 0, h = 0;
    std::vector<Uint32> rgb;  // 0xRRGGBB, row by row

    bool load(const std::string& file) {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) return false;
        w = s->w;
        h = s->h;
        rgb.assign(static_cast<size_t>(w) * h, 0);
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        const int bpp = s->format->BytesPerPixel;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * bpp;
                Uint32 v = 0;
                switch (bpp) {
                case 1: v = *p; break;
                case 2: v = *reinterpret_cast<const Uint16*>(p); break;
                case 3: v = p[0] | (p[1] << 8) | (p[2] << 16); break;
                default: v = *reinterpret_cast<const Uint32*>(p); break;
                }
                Uint8 r, g, b;
                SDL_GetRGB(v, s->format, &r, &g, &b);
                rgb[static_cast<size_t>(y) * w + x] = (Uint32(r) << 16) | (Uint32(g) << 8) | b;
            }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return true;
    }
    Uint32 at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0xffffffffu : rgb[size_t(y) * w + x]; }
};

// The 16 x 16 picture of tile `id` from the game's tile sheets (run from the
// repository root).
inline Picture tilePicture(int id) {
    static Picture sheets[2];
    const int s = id / 1600;
    if (sheets[s].w == 0) sheets[s].load("data/images/motifs/image" + std::to_string(s + 1) + ".png");
    Picture t;
    t.w = t.h = 16;
    t.rgb.assign(256, 0);
    const int index = id % 1600, sx = 16 * (index % 40), sy = 16 * (index / 40);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t.rgb[size_t(y) * 16 + x] = sheets[s].at(sx + x, sy + y);
    return t;
}

// Whether the screen shows tile `id` with its top-left at (sx, sy): every
// pixel of the tile that is not the transparent key is on the screen. A part
// (x, y, w, h within the tile) leaves out what a sprite covers; `upper` is the
// upper tile drawn over it, if any.
inline bool showsTile(const Picture& shot, int sx, int sy, int id, int px = 0, int py = 0, int pw = 16, int ph = 16,
                      int upper = 0) {
    const Picture t = tilePicture(id);
    const Picture u = upper > 0 ? tilePicture(upper) : Picture();
    int drawn = 0;
    for (int y = py; y < py + ph && y < 16; ++y)
        for (int x = px; x < px + pw && x < 16; ++x) {
            Uint32 v = t.rgb[size_t(y) * 16 + x];
            // An upper tile is drawn over the ground, its key left out.
            if (upper > 0 && u.rgb[size_t(y) * 16 + x] != 0x0000ff) v = u.rgb[size_t(y) * 16 + x];
            if (v == 0x0000ff) continue;
            ++drawn;
            if (shot.at(sx + x, sy + y) != v) return false;
        }
    return drawn > 0;
}

}  // namespace replay
