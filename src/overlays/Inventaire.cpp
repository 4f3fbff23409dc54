// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu of play (first version: windows, slide, items, cursor,
// crystals, heart pieces and the status lines).
#include "overlays/Inventaire.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"

namespace {
// Draws the inventory and status screen over a frozen game and runs its own animation while doing
// so. Opening and closing set a flag and play a sound; draw then moves the slide one step per
// call, freezes the game if it finds it running, and releases it once a closing slide is back at
// 0. So draw has to keep being called after closeMenu until the slide has run out. Before drawing
// a window it sets shiftX and shiftY, which blit and text add to their coordinates, so the layout
// numbers describe the windows at rest.
const char* const BorderFile = "data/images/menu/bord.png";
const char* const HeartFile = "data/images/menu/coeur.png";
const char* const EquipmentFile = "data/images/statut/objets.png";
const char* const ItemsFile = "data/images/statut/inventaire.png";
}  // namespace

// Asks for the same files with the same flags as the constructor, and the two lists have to stay
// in step. The returned pointers are dropped because the picture cache keeps the pictures.
void Inventaire::readPictures() {
    Plateforme::picture(BorderFile, true);
    Plateforme::picture(HeartFile, true);
    Plateforme::picture(EquipmentFile, false);
    Plateforme::picture(ItemsFile, false);
}

Inventaire::Inventaire(Partie* partie)
    : borderImage(Plateforme::picture(BorderFile, true)),
      heartImage(Plateforme::picture(HeartFile, true)),
      equipmentImage(Plateforme::picture(EquipmentFile, false)),
      itemsImage(Plateforme::picture(ItemsFile, false)),
      partie(partie),
      open(0),
      slide(0),
      cursorShown(0),
      cursorClock(Plateforme::ticks()),
      shiftX(0),
      shiftY(0),
      line() {
    // The buffer in text holds at most 63 characters and a terminator, so this reserve covers any
    // line it assigns.
    line.reserve(64);
}

// The pictures are the run's, kept by the picture cache.
Inventaire::~Inventaire() {}

// Restarts from slide 0 even if the windows were still on their way out.
void Inventaire::openMenu() {
    slide = 0;
    open = 1;
    if (partie && partie->getAudio()) partie->getAudio()->playSound(1);
}

// Leaves the slide and the freeze to draw: from a full slide of 200 it takes 8 more calls to reach
// 0 and unfreeze the game.
void Inventaire::closeMenu() {
    open = 0;
    if (partie && partie->getAudio()) partie->getAudio()->playSound(2);
}

// Copies a picture shifted by the current window's slide; pictures starting
// more than 14 pixels off the left or top edge are skipped, the others clipped.
void Inventaire::blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    dx += shiftX;
    dy += shiftY;
    if (!src || !dst || w <= 0 || h <= 0 || dx < -14 || dy < -14) return;
    // A 16-pixel tile landing at dx = -10 is read 10 pixels further right, 6 wide, and placed at
    // 0. The -14 limit leaves such a tile at least 2 pixels, so w and h stay positive for the
    // Uint16 casts below.
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    SDL_Rect s = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    SDL_Rect d = {(Sint16)dx, (Sint16)dy, 0, 0};
    Plateforme::blitSurface(src, &s, dst, &d);
}

void Inventaire::text(SDL_Surface* screen, int x, int y, const char* format, ...) {
    x += shiftX;
    y += shiftY;
    // Same limit as blit, but the string is passed on unclipped when it starts slightly off the
    // edge.
    if (x < -14 || y < -14) return;
    char buf[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    line.assign(buf);  // within the reserved storage: no allocation
    partie->drawString(screen, line, x, y);
}

void Inventaire::drawWindow(SDL_Surface* screen, int x, int y, int columns, int rows) {
    for (int c = 0; c < columns; c++) {
        for (int r = 0; r < rows; r++) {
            // The border sheet is a 3 by 3 grid: first, middle and last tile in each direction.
            // The middle ones repeat, so 7 columns by 9 rows give 112 by 144 pixels.
            int tx = c == 0 ? 0 : (c == columns - 1 ? 2 : 1);
            int ty = r == 0 ? 0 : (r == rows - 1 ? 2 : 1);
            blit(borderImage, 16 * tx, 16 * ty, 16, 16, screen, x + 16 * c, y + 16 * r);
        }
    }
}

void Inventaire::drawItem(SDL_Surface* screen, int index, int x, int y) {
    const Joueur* j = partie->getJoueur();
    if (index <= 8) {
        const int owned = j->item(index);
        // Bombs vanish from the grid when the count reaches 0, even though the item is still
        // owned.
        if (!owned || (index == 2 && j->getBombs() <= 0)) return;
        // Index 5 gives column 2, row 1, so (32, 17). The two cases below replace that with a
        // picture from the row at 85.
        int sx = 16 * (index % 3), sy = 17 * (index / 3);
        if (index == 0 && owned != 5) sx = 0, sy = 85;
        if (index == 8 && owned != 2) sx = 32, sy = 85;
        blit(itemsImage, sx, sy, 16, 17, screen, x, y);
    } else {
        const int content = j->bottle(index - 9);
        if (content == 1) blit(itemsImage, 0, 68, 16, 17, screen, x, y);
        // Content 3 is read at x = 16; a content outside 1 to 4 leaves the place empty.
        if (content >= 2 && content <= 4) blit(itemsImage, 16 * (content - 2), 51, 16, 17, screen, x, y);
    }
}

void Inventaire::draw(SDL_Surface* screen) {
    if (!partie || !partie->getJoueur()) return;
    const Joueur* j = partie->getJoueur();
    if (!partie->isFrozen()) partie->setFrozen(true);
    // Distance still to travel: 200 when opening starts, 0 at rest.
    const int o = 200 - slide;

    // Items window, from the left.
    shiftX = -o;
    shiftY = 0;
    drawWindow(screen, 16, 16, 7, 9);
    text(screen, 20, 20, "X");
    for (int i = 0; i < 9; i++) drawItem(screen, i, 32 + 32 * (i % 3), 32 + 32 * (i / 3));
    for (int k = 0; k < 3; k++) drawItem(screen, 9 + k, 32 + 32 * k, 128);
    if (cursorShown) {
        const int sel = j->getSelectedItem();
        const bool busy = j->getAction() >= 4 && j->getAction() <= 19;
        // Rows of three continue into the bottles: selection 10 puts the frame at (56, 120), 8
        // pixels up and left of the bottle at (64, 128).
        blit(borderImage, busy ? 80 : 48, 0, 32, 32, screen, 24 + 32 * (sel % 3), 24 + 32 * (sel / 3));
    }

    // Status window, from the top.
    shiftX = 0;
    shiftY = -o;
    drawWindow(screen, 144, 16, 10, 9);
    text(screen, 148, 20, "STATUS:");
    text(screen, 148, 44, "LIFE      : %02d/%02d", j->getLife(), j->getLifeMax());
    // The lines below the magic line move up by 16 when it is not shown.
    int row = 60;
    if (j->item(5)) {
        text(screen, 148, 60, "MAGIC     : %02d/%02d", j->getMagic(), j->getMagicMax());
        row = 76;
    }
    text(screen, 148, row, "STRENGTH  : %d", j->getSwordLevel());
    text(screen, 148, row + 16, "DEFENSE   : %d", j->getDefense());
    text(screen, 148, row + 32, "TIME      : %02d:%02d:%02d", j->playTime(2), j->playTime(1), j->playTime(0));
    if (j->getSwordLevel() > 0) blit(equipmentImage, 8 * (j->getSwordLevel() - 1), 0, 16, 16, screen, 156, 136);
    if (j->getShieldLevel() > 0) blit(equipmentImage, 48, 0, 16, 16, screen, 180, 136);
    for (int k = 0; k < 3; k++)
        if (j->pendant(k)) blit(equipmentImage, 80 + 16 * k, 0, 16, 16, screen, 204 + 24 * k, 136);
    if (j->item(9)) blit(equipmentImage, 64, 0, 16, 16, screen, 276, 136);

    // Crystals window, from the bottom.
    shiftX = 0;
    shiftY = o;
    drawWindow(screen, 16, 176, 14, 3);
    text(screen, 20, 180, "CRYSTALS:");
    for (int i = 0; i < 7; i++) blit(itemsImage, j->crystal(i) ? 16 : 32, 68, 16, 16, screen, 32 + 29 * i, 198);

    // Heart window, from the right.
    shiftX = o;
    shiftY = 0;
    blit(borderImage, 0, 0, 48, 48, screen, 256, 176);
    blit(heartImage, 16 * j->heartPiecesShown(), 0, 16, 16, screen, 272, 192);
    shiftX = shiftY = 0;

    // The blink follows the clock, while the slide below advances once per draw.
    if (Plateforme::ticks() - cursorClock > 240) {
        cursorClock = Plateforme::ticks();
        cursorShown = cursorShown ? 0 : 1;
    }
    if (open == 1) {
        slide += 25;
        if (slide > 200) slide = 200;
    } else {
        slide -= 25;
        if (slide <= 0) {
            slide = 0;
            partie->setFrozen(false);
        }
    }
}
