// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Personnage.h"

class Partie;

// A non-player character. Kind 0 is a list head.
class Pnj : public Personnage {
public:
    Pnj(Partie* partie, int kind, int x, int y, int textId);
    ~Pnj() override;

    void stepAndDraw(SDL_Surface* screen);
    // Room entry: every character goes back to its entry point with life 1
    // (not in zone 20).
    void resetAll();

    void moveX(int d);
    void moveY(int d);

    int getType() const { return type; }
    int getTextId() const { return textId; }
    void setTextId(int v) { textId = v; }
    void setBehaviour(int v) { behaviour = v; }
    int getBehaviour() const { return behaviour; }
    void setStill(int v) { still = v; }
    Pnj* getNext() const { return static_cast<Pnj*>(next); }

private:
    void draw(SDL_Surface* screen);

    Partie* partie;
    int type;
    int textId;
    int sheetLayout;
    int still;
    int behaviour;
};
