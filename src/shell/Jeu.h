// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Audio;
class Partie;
class Plan;
class Bestiaire;
class Manette;
class Ecrans;

// The program's long-lived objects and one frame of the loop, shared by the
// game and the replay tool.
class Jeu {
public:
    // Creates Audio, Partie, Plan, Bestiaire, Manette (mode Logo) and Ecrans in
    // that order, hands the Manette and the Ecrans to the Partie and shows the logo.
    explicit Jeu(SDL_Surface* screen);
    // Destroys Bestiaire, Ecrans, Manette, Plan, Partie, Audio, in that order.
    ~Jeu();

    // One frame: poll, draw the current mode, flip. Returns poll's result
    // (-1: the program ends; the frame is still drawn and flipped).
    int frame();
    // The draw call of a mode into the display surface.
    void drawMode(int mode);
    // Milliseconds to sleep so that a frame ended at `now` fills the 20 ms
    // after the previous frame's end; 0 for a late frame, which never waits.
    // Compared on unsigned 32-bit tick values.
    static Uint32 restOfFrame(Uint32 previousEnd, Uint32 now);

    SDL_Surface* getScreen() const { return screen; }
    Audio* getAudio() const { return audio; }
    Partie* getPartie() const { return partie; }
    Plan* getPlan() const { return plan; }
    Bestiaire* getBestiaire() const { return bestiaire; }
    Manette* getManette() const { return manette; }
    Ecrans* getEcrans() const { return ecrans; }

private:
    SDL_Surface* screen;
    Audio* audio;
    Partie* partie;
    Plan* plan;
    Bestiaire* bestiaire;
    Manette* manette;
    Ecrans* ecrans;
};
