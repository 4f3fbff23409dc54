// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

// The two tile sheets, ready to draw from: each in the screen's pixel
// format as a plain and a colour-keyed picture, and the opaque pixels of
// every row of every tile, so that a tile without any transparent pixel is
// copied plainly and a keyed one only by its opaque runs. The game's sheets
// are prepared once per run (the game hub keeps them for every game and
// zone); a world drawn with sheets of its own has its own.
class Motifs {
public:
    static const int TileCount = 3200;   // ids of both sheets

    // The game's two sheets, the run's pictures.
    Motifs();
    ~Motifs();

    // Replaces sheet i (0 or 1) by `sheet`, given with its ownership.
    void setSheet(int i, SDL_Surface* sheet);
    // Readies the sheets for drawing onto `format`; again only when it changes.
    void prepare(const SDL_PixelFormat* format);

    SDL_Surface* getSheet(int i) const { return sheets[i]; }
    SDL_Surface* drawSheet(int sheet, bool keyed) const { return drawSheets[sheet][keyed ? 1 : 0]; }
    // Whether tile `id` has a transparent pixel.
    bool isKeyed(int id) const { return keyedTiles[id]; }
    // The opaque pixels of the 16 rows of tile `id`, bit x for column x.
    const Uint16* rowMasks(int id) const { return masks[id]; }

private:
    Motifs(const Motifs&) = delete;
    Motifs& operator=(const Motifs&) = delete;
    void freeDrawSheets();

    SDL_Surface* sheets[2];
    bool ownsSheet[2];
    SDL_Surface* drawSheets[2][2];
    bool ownsDrawSheet[2][2];
    struct Format {
        Uint8 bits;
        Uint32 rmask, gmask, bmask;
    } format;
    bool keyedTiles[TileCount];
    Uint16 masks[TileCount][16];
};
