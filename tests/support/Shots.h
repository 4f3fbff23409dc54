// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screenshots of the replay tool compared with the pictures of the tile
// sheets the game draws from:
//
//   replay::Picture shot;
//   ASSERT_TRUE(shot.load(r.file("door.png")));
//   EXPECT_TRUE(replay::showsTile(shot, 144, 224, 1040));   // screen (144, 224)
#include <SDL/SDL.h>

#include <string>

#include "Picture.h"

namespace replay {

// The pixel at (x, y) as 0xRRGGBB; 0xffffffff outside the picture.
inline Uint32 pixelAt(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.w || y >= p.h) return 0xffffffffu;
    const unsigned char* c = &p.rgb[(static_cast<size_t>(y) * p.w + x) * 3];
    return (Uint32(c[0]) << 16) | (Uint32(c[1]) << 8) | c[2];
}

// The pixel (x, y) of tile `id` from the game's tile sheets (run from the
// repository root).
inline Uint32 tilePixel(int id, int x, int y) {
    static Picture sheets[2];
    const int s = id / 1600;
    if (sheets[s].w == 0) sheets[s].load("data/images/motifs/image" + std::to_string(s + 1) + ".png");
    const int index = id % 1600;
    return pixelAt(sheets[s], 16 * (index % 40) + x, 16 * (index / 40) + y);
}

// Whether the screen shows tile `id` with its top-left at (sx, sy): every
// pixel of the tile that is not the transparent key is on the screen. A part
// (x, y, w, h within the tile) leaves out what a sprite covers; `upper` is the
// upper tile drawn over it, if any.
inline bool showsTile(const Picture& shot, int sx, int sy, int id, int px = 0, int py = 0, int pw = 16, int ph = 16,
                      int upper = 0) {
    const Uint32 key = 0x0000ff;
    int drawn = 0;
    for (int y = py; y < py + ph && y < 16; ++y)
        for (int x = px; x < px + pw && x < 16; ++x) {
            Uint32 v = tilePixel(id, x, y);
            // An upper tile is drawn over the ground, its key left out.
            if (upper > 0 && tilePixel(upper, x, y) != key) v = tilePixel(upper, x, y);
            if (v == key) continue;
            ++drawn;
            if (pixelAt(shot, sx + x, sy + y) != v) return false;
        }
    return drawn > 0;
}

}  // namespace replay
