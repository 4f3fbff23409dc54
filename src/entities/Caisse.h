// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Personnage.h"

class Partie;

// A pushable crate, 16 by 16. Kind 0 is a list head.
class Caisse : public Personnage {
public:
    Caisse(Partie* partie, int kind, int x, int y);
    ~Caisse() override;
    // Reads the crates' sheet into the run's pictures.
    static void readPictures();

    // Starts a slide; 0 when already sliding, 1 otherwise.
    int push(int direction);
    void stepAndDraw(SDL_Surface* screen);
    // Room entry: every crate from this one on goes back to its entry point
    // with life 1.
    void resetAll();

    int getType() const { return type; }
    int getPendingX() const { return pendingX; }
    int getPendingY() const { return pendingY; }
    // The direction of the last push.
    int getPushDirection() const { return pushDirection; }
    Caisse* getNext() const { return static_cast<Caisse*>(next); }

private:
    void draw(SDL_Surface* screen);

    Partie* partie;
    int type;
    int pendingX;
    int pendingY;
    int pushDirection;
    int sourceX, sourceY;
};
