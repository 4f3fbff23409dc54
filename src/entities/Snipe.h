// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Listable.h"

class Partie;
class Terrain;

// A shot fired by an enemy: arrows, orbs and rays of the turrets and
// guardians, the bouncing ball and the statues' shots. It flies with a
// fractional velocity, leaves a short trail, passes over ledges, hurts the
// hero on contact and, for some kinds, can be sent back by a strong sword,
// after which it hurts enemies. Kind 0 is a list head.
class Snipe : public Listable {
public:
    static const int TrailLength = 8;
    static const int KindCount = 8;

    // What every kind of shot is, one row per kind 1..8.
    struct Kind {
        const char* sheet;    // picture file, shared by every shot of the kind
        int wideW, wideH;     // its rectangle while flying horizontally (vx != 0)
        int tallW, tallH;     // otherwise
        int damage;           // to the hero, and to enemies once sent back
        int hurtKind;         // for hurtHero; once sent back, the attack kind
        bool reflectable;     // the sword (level 3 and above) can send it back
        int lastFrame;        // animation frames - 1
        int look;             // how it is drawn (Snipe.cpp)
        bool bounces;         // reverses at walls instead of ending
        bool ray;             // stands still, hangs from its top edge, stays on
                              // the hero and vanishes after its animation
    };
    // The row of `kind`, or null outside 1..8.
    static const Kind* kindOf(int kind);

    Snipe(Partie* partie, int kind, double x, double y, double vx, double vy);
    ~Snipe() override;

    // The per-frame walk of the list from this element on: move, draw, hit
    // test, animate; removes a finished successor before visiting it.
    // Returns at once when a hit starts a zone transition (the lists may be
    // gone then).
    void stepAndDraw(SDL_Surface* screen);
    // The hero's sword, swung facing `heroDirection`, sends the shot back;
    // whether it did.
    bool reflect(int heroDirection);

    int getType() const { return type; }
    double getX() const { return x; }
    double getY() const { return y; }
    double getVX() const { return vx; }
    double getVY() const { return vy; }
    int getActive() const { return active; }
    void setActive(int v) { active = v; }
    int getElevation() const { return elevation; }
    bool isReflected() const { return reflected; }
    int getDamage() const { return damage; }
    int getHurtKind() const { return hurtKind; }
    bool isReflectable() const { return reflectable; }
    int getFrame() const { return frame; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    Snipe* getNext() const { return static_cast<Snipe*>(next); }

private:
    void move();
    void bounce(const Terrain* t);
    void hitTest();
    void draw(SDL_Surface* screen);
    void reshape();
    // The way it flies: 0 up, 1 down, 2 left, 3 right.
    int flightDirection() const;

    Partie* partie;
    int type;
    double x, y;
    double vx, vy;
    int frame;
    int lastFrame;
    int framePeriod;
    int active;
    int elevation;
    SDL_Surface* sprite;  // the hub's sheet of the kind; not owned
    int frameWidth, frameHeight;
    bool reflected;
    int damage;
    bool reflectable;
    int hurtKind;
    double trail[TrailLength][2];
    Uint32 animClock;
};
