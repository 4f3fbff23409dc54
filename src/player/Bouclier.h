// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

// The hero's shield picture: the sheet "data/images/orin/bouclier<level>.png"
// and the place it was last drawn at.
class Bouclier {
public:
    explicit Bouclier(int level);
    ~Bouclier();

    Bouclier(const Bouclier&) = delete;
    Bouclier& operator=(const Bouclier&) = delete;

    int getLevel() const { return level; }
    SDL_Surface* getImage() const { return image; }
    // The destination rectangle of the last picture drawn (screen pixels).
    const SDL_Rect& getZone() const { return zone; }

    // Draws the part (sx, sy, w, h) of the sheet at (dx, dy) of the screen.
    void draw(SDL_Surface* screen, int sx, int sy, int w, int h, int dx, int dy);

private:
    int level;
    SDL_Surface* image;
    SDL_Rect zone;
};
