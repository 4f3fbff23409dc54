// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Personnage.h"

class Partie;

// A person or animal the hero can talk to: villagers, shopkeepers, guards,
// the companion who follows him for a while, and the characters that walk a
// story scene. Each says the text id it holds; the zone content gives it, the
// text actions change it. Kind 0 is a list head.
class Pnj : public Personnage {
public:
    // Behaviour values.
    static const int Wander = 4;
    static const int Follow = 5;

    Pnj(Partie* partie, int kind, int x, int y, int textId);
    ~Pnj() override;

    // The per-frame walk of the list from this element on: act, draw, animate.
    void stepAndDraw(SDL_Surface* screen);
    // Room entry: every character goes back to its entry point with life 1
    // (not in zone 20, where the companion keeps following).
    void resetAll();

    // One attempted step; refused into the hero, an enemy, another character,
    // a wall or a place wholly over a hole or deep water.
    void moveX(int d);
    void moveY(int d);

    int getType() const { return type; }
    int getTextId() const { return textId; }
    void setTextId(int v) { textId = v; }
    void setBehaviour(int v) { behaviour = v; }
    int getBehaviour() const { return behaviour; }
    void setStill(int v) { still = v; }
    int getStill() const { return still; }
    int getSheetLayout() const { return sheetLayout; }
    int getFrame() const { return frame; }
    int getLastFrame() const { return lastFrame; }
    Pnj* getNext() const { return static_cast<Pnj*>(next); }

private:
    void update();
    void draw(SDL_Surface* screen);
    // The story scenes of kinds 3 and 15; whether the frame's work is done.
    bool scene();
    bool canStep(int dx, int dy) const;
    bool openGround(int bx, int by, int w, int h) const;
    // Whether the character is well inside or near the screen.
    bool nearScreen() const;

    Partie* partie;
    int type;
    int textId;
    int sheetLayout;
    int still;
    int behaviour;
};
