// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;

// A pickup lying in the world (coins, hearts, arrows, bombs, magic jars and
// the few loose treasures), taken by walking over it. Kind 0 is a list head.
// The picture is the hub's shared objects sheet.
class Objet : public Listable {
public:
    static const int KindCount = 15;

    // What taking a pickup gives.
    enum Gain {
        NoGain,     // only the text (the text's closing gives the treasure)
        Coins,      // `amount` coins, through the pending change
        Life,       // `amount` half-hearts of pending refill
        Arrows,     // `amount` arrows, up to the quiver's capacity
        Bombs,      // `amount` bombs, up to the bag's capacity
        MagicShare, // magic maximum / `amount` of pending magic
        Heart,      // the heart container or piece of the pickup's index
        Crystal,    // the current dungeon's crystal and heart container
        Kerrath,    // the legendary sword's heart container (entry 7)
        SmallKey    // the key of the last dungeon's chest flag
    };
    // One row per kind 1..15: where it is on the objects sheet, what it
    // gives, what it sounds like and which text it shows.
    struct Kind {
        int sx, sy, w, h;
        int silverSx, silverSy;  // its look once the bow shoots silver arrows, -1 none
        int sparkleFrames;  // frames of its sparkle (16 pixels apart), 0 for still pictures
        Gain gain;
        int amount;
        int sound;          // while its meter is below the maximum, 0 none
        int soundWhenFull;  // when it is already full
        int text;           // shown with the treasure jingle, 0 none
    };
    // The row of `kind`, or null outside 1..15.
    static const Kind* kindOf(int kind);

    Objet(Partie* partie, int x, int y, int kind, int index, int persistent);
    ~Objet() override;

    // Runs the kind's effect, sound and text and takes the pickup out of the
    // world. Also used on a pickup that is in no list (a shop's ware).
    void take();
    // The per-frame walk of the list from this element on: draws every
    // pickup that is not hidden under a liftable tile and runs its sparkle
    // (even while the world is frozen); removes a taken successor before
    // visiting it.
    void stepAndDraw(SDL_Surface* screen);
    // Room entry: every non-persistent pickup after this element goes.
    void resetAll();

    int getX() const { return x; }
    int getY() const { return y; }
    int getType() const { return type; }
    int getIndex() const { return index; }
    int getFrame() const { return frame; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int getActive() const { return active; }
    int getPersistent() const { return persistent; }
    void setActive(int v) { active = v; }
    // Whether a liftable tile (ground ids 30..39) lies over its centre.
    bool isHidden() const;
    Objet* getNext() const { return static_cast<Objet*>(next); }

private:
    void draw(SDL_Surface* screen);

    Partie* partie;
    int active;
    int x, y;
    int type;
    int index;
    int framePeriod;
    int frame;
    int frameWidth, frameHeight;
    int lastFrame;
    int persistent;
    Uint32 animClock;
    SDL_Surface* sprite;  // not owned
};
