// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Ennemi;
class Partie;

// The monsters screen (mode Monsters): four pages of framed cells, one per
// kind of enemy; a kind the hero has defeated shows its own figure, a real
// enemy of the world's class created only to be drawn.
class Bestiaire {
public:
    // A cell of a page: its panel, and the enemy kind it shows.
    struct Cell {
        int x, y, w, h, kind;
    };

    explicit Bestiaire(Partie* partie);
    ~Bestiaire();

    // The page, limited to 0..3; does not render.
    void setPage(int p);
    int getPage() const { return page; }
    // Renders the current page into the picture.
    void preparePage();
    // Turn the page, wrapping around the four, and render it.
    void previousPage();
    void nextPage();
    void draw(SDL_Surface* screen);

    SDL_Surface* getPicture() const { return monstersPicture; }
    // The cells of page p (0..3); none for another page.
    static const Cell* cells(int p, int& count);

private:
    Partie* partie;
    int page;
    Ennemi* displayList;   // the figures of the page being rendered, after a head of kind 0
    SDL_Surface* monstersPicture;
    SDL_Surface* frameImage;
};
