// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Bestiaire.h"

#include <cstdio>

#include "game/Partie.h"
#include "shell/Plateforme.h"

namespace {

struct Cell {
    int x, y, w, h, kind;
};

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

const Cell* const pages[4] = {page0, page1, page2, page3};
const int pageSizes[4] = {15, 12, 10, 9};

void frame(SDL_Surface* s, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r[4] = {
        {Sint16(x), Sint16(y), Uint16(w), 1}, {Sint16(x), Sint16(y + h - 1), Uint16(w), 1},
        {Sint16(x), Sint16(y), 1, Uint16(h)}, {Sint16(x + w - 1), Sint16(y), 1, Uint16(h)},
    };
    for (SDL_Rect& rect : r) SDL_FillRect(s, &rect, colour);
}

} // namespace

Bestiaire::Bestiaire(Partie* p) : partie(p), page(0) {
    monstersPicture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    frameImage = Plateforme::loadPicture("data/images/logos/cadres.png", false);
}

Bestiaire::~Bestiaire() {
    if (monstersPicture) SDL_FreeSurface(monstersPicture);
    if (frameImage) SDL_FreeSurface(frameImage);
}

void Bestiaire::setPage(int p) { page = p < 0 ? 0 : (p > 3 ? 3 : p); }

void Bestiaire::preparePage() {
    if (!monstersPicture) return;
    // A first monsters screen: the title and the empty frames of the page.
    SDL_FillRect(monstersPicture, nullptr, SDL_MapRGB(monstersPicture->format, 40, 48, 40));
    Uint32 light = SDL_MapRGB(monstersPicture->format, 200, 192, 160);
    char title[24];
    std::snprintf(title, sizeof title, "MONSTERS %d", page + 1);
    partie->drawString(monstersPicture, title, 40, 17);
    for (int i = 0; i < pageSizes[page]; i++) {
        const Cell& c = pages[page][i];
        frame(monstersPicture, c.x, c.y, c.w, c.h, light);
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
    SDL_Rect dst = {0, 0, 320, 240};
    Plateforme::blitSurface(monstersPicture, nullptr, screen, &dst);
}
