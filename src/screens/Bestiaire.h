// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Partie;

// The monsters screen (mode Monsters): four pages of defeated enemy kinds.
class Bestiaire {
public:
    explicit Bestiaire(Partie* partie);
    ~Bestiaire();

    void setPage(int p);
    int getPage() const { return page; }
    void preparePage();
    void previousPage();
    void nextPage();
    void draw(SDL_Surface* screen);

    SDL_Surface* getPicture() const { return monstersPicture; }

private:
    Partie* partie;
    int page;
    SDL_Surface* monstersPicture;
    SDL_Surface* frameImage;
};
