// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Bestiaire.h"

#include <cstdio>

#include "entities/Ennemi.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "screens/Ecrans.h"
#include "shell/Plateforme.h"

namespace {

using Cell = Bestiaire::Cell;

const Cell page0[] = {
    {152, 8, 32, 32, 4},    {208, 8, 32, 32, 7},    {264, 8, 32, 32, 11},  {16, 48, 48, 48, 12},
    {96, 48, 48, 48, 10},   {176, 48, 48, 48, 9},   {256, 48, 48, 48, 8},  {16, 112, 48, 48, 1},
    {96, 112, 48, 48, 6},   {176, 112, 48, 48, 5},  {256, 112, 48, 48, 16}, {16, 176, 48, 48, 15},
    {96, 176, 48, 48, 3},   {176, 176, 48, 48, 13}, {252, 176, 56, 48, 14},
};
const Cell page1[] = {
    {16, 48, 48, 48, 18},  {96, 48, 48, 48, 26},  {176, 48, 48, 48, 21},  {256, 48, 48, 48, 27},
    {16, 112, 48, 48, 32}, {96, 112, 48, 48, 22}, {176, 112, 48, 48, 30}, {256, 112, 48, 48, 23},
    {16, 176, 48, 48, 42}, {96, 176, 48, 48, 37}, {176, 176, 48, 48, 41}, {256, 176, 48, 48, 29},
};
const Cell page2[] = {
    {16, 48, 48, 48, 2},   {96, 48, 48, 48, 25},  {176, 48, 48, 48, 33},  {256, 48, 48, 48, 34},
    {16, 112, 48, 48, 38}, {96, 112, 48, 48, 39}, {176, 112, 48, 48, 44}, {256, 112, 48, 48, 46},
    {16, 176, 48, 48, 47}, {96, 176, 48, 48, 48},
};
const Cell page3[] = {
    {16, 48, 80, 48, 19},   {112, 44, 48, 56, 24}, {176, 48, 48, 48, 28},  {240, 48, 48, 48, 31},
    {16, 112, 48, 48, 35},  {80, 108, 64, 56, 40}, {160, 112, 48, 48, 43}, {224, 104, 80, 88, 45},
    {16, 176, 64, 48, 50},
};

struct Page {
    const Cell* cells;
    int count;
};
const Page pages[4] = {
    {page0, sizeof page0 / sizeof page0[0]},
    {page1, sizeof page1 / sizeof page1[0]},
    {page2, sizeof page2 / sizeof page2[0]},
    {page3, sizeof page3 / sizeof page3[0]},
};

// The picture in the display's own pixel format when it is a true-colour one,
// so that copying it every frame is a plain copy.
SDL_Surface* newPicture() {
    SDL_Surface* display = SDL_GetVideoSurface();
    if (display && display->format->BytesPerPixel >= 2) {
        const SDL_PixelFormat* f = display->format;
        return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    }
    return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
}

} // namespace

Bestiaire::Bestiaire(Partie* p)
    : partie(p), page(0), displayList(new Ennemi(p, 0, 0, 0)), monstersPicture(newPicture()),
      frameImage(Plateforme::picture("data/images/logos/cadres.png", false)) {}

Bestiaire::~Bestiaire() {
    delete displayList;
    if (monstersPicture) SDL_FreeSurface(monstersPicture);
}

void Bestiaire::setPage(int p) { page = p < 0 ? 0 : (p > 3 ? 3 : p); }

const Bestiaire::Cell* Bestiaire::cells(int p, int& count) {
    if (p < 0 || p > 3) {
        count = 0;
        return nullptr;
    }
    count = pages[p].count;
    return pages[p].cells;
}

void Bestiaire::preparePage() {
    if (!monstersPicture || !partie) return;
    const Joueur* j = partie->getJoueur();
    Ecrans::paintBanner(frameImage, monstersPicture, 112);
    char title[24];
    std::snprintf(title, sizeof title, "MONSTERS %d", page + 1);
    partie->drawString(monstersPicture, title, 40, 17);

    // Each defeated kind is a real enemy of the world's class, placed so that
    // it draws itself centred in its cell (enemies draw at their place less
    // the camera).
    const int cameraX = partie->getCamera(0), cameraY = partie->getCamera(1);
    for (int i = 0; i < pages[page].count; i++) {
        const Cell& c = pages[page].cells[i];
        Ecrans::paintPanel(frameImage, monstersPicture, c.x, c.y, c.w, c.h);
        if (!j || !j->monsterDefeated(c.kind)) continue;
        Ennemi* figure = new Ennemi(partie, c.kind, c.x + cameraX, c.y + cameraY);
        // Centred by what is drawn: a guardian's picture is larger than its body.
        const SDL_Rect drawn = figure->picture();
        figure->setX(c.x + cameraX + (c.w - drawn.w) / 2 - drawn.x);
        figure->setY(c.y + cameraY + (c.h - drawn.h) / 2 - drawn.y);
        displayList->append(figure);
        // Each figure is drawn on its own, kept inside its cell.
        SDL_Rect inside = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), static_cast<Uint16>(c.w),
                           static_cast<Uint16>(c.h)};
        SDL_SetClipRect(monstersPicture, &inside);
        // Drawn with the world frozen, so that it neither acts nor animates.
        partie->setFrozen(true);
        displayList->stepAndDraw(monstersPicture);
        partie->setFrozen(false);
        SDL_SetClipRect(monstersPicture, nullptr);
        delete displayList;
        displayList = new Ennemi(partie, 0, 0, 0);
    }
}

void Bestiaire::previousPage() {
    page = page == 0 ? 3 : page - 1;
    preparePage();
}

void Bestiaire::nextPage() {
    page = page == 3 ? 0 : page + 1;
    preparePage();
}

void Bestiaire::draw(SDL_Surface* screen) {
    if (!monstersPicture || !screen) return;
    Plateforme::blit(monstersPicture, 0, 0, 320, 240, screen, 0, 0);
}
