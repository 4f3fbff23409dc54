// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Partie;

// The map screen (mode MapView): a picture prepared once when the map key is
// pressed, copied to the display every frame of the mode.
class Plan {
public:
    explicit Plan(Partie* partie);
    ~Plan();

    // Draw the whole screen into the picture.
    void prepare();
    // up true: the floor above, false: the floor below.
    void changeFloor(bool up);
    void draw(SDL_Surface* screen);

    int getShownFloor() const { return shownFloor; }
    SDL_Surface* getPicture() const { return picture; }

private:
    Partie* partie;
    int shownFloor;
    SDL_Surface* picture;
};
