// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

#include <string>

class Partie;

// The pause menu of play: the items window with the selection cursor, the
// hero's status, the crystals and the pieces of heart. Four windows slide in
// from the four sides of the screen in 8 frames and out again in 8.
class Inventaire {
public:
    explicit Inventaire(Partie* partie);
    ~Inventaire();
    // Reads the menu's pictures into the run's pictures.
    static void readPictures();

    Inventaire(const Inventaire&) = delete;
    Inventaire& operator=(const Inventaire&) = delete;

    void openMenu();
    void closeMenu();
    int getSlide() const { return slide; }
    bool isOpen() const { return open != 0; }
    int getCursorShown() const { return cursorShown; }

    void draw(SDL_Surface* screen);

private:
    void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);
    void drawWindow(SDL_Surface* screen, int x, int y, int columns, int rows);
    void drawItem(SDL_Surface* screen, int index, int x, int y);
    // Writes one status line (printf-style) at (x, y) of the window being
    // drawn, through `line`, so that drawing allocates nothing.
    void text(SDL_Surface* screen, int x, int y, const char* format, ...) __attribute__((format(printf, 5, 6)));

    SDL_Surface* borderImage;
    SDL_Surface* heartImage;
    SDL_Surface* equipmentImage;
    SDL_Surface* itemsImage;
    Partie* partie;
    Uint8 open;
    int slide;
    int cursorShown;
    Uint32 cursorClock;
    // Shift of the window being drawn (the slide), applied by blit.
    int shiftX, shiftY;
    // The text line being drawn; its storage is kept from frame to frame.
    std::string line;
};
