// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Personnage.h"

class Partie;
struct EnnemiShot;
struct EnnemiTraits;

// Every hostile creature (and a few things that behave like one: the crystal
// switch, shooting statues, the grabbing hand). One class for the 52 types;
// the type number selects a row of the type table (EnnemiType) and the
// traits single types add to it. Type 0 is a list head.
//
// The common behaviour is here and in EnnemiBehaviour.cpp (acting by mode,
// facing, shots, the hand, the guardian's bursts, the birds).
class Ennemi : public Personnage {
public:
    static const int AttackKinds = 16;

    // Behaviour modes.
    enum Mode { Still = 0, Chase = 1, Turret = 2, Asleep = 3, Wander = 4, Patrol = 6, Hand = 7, Statue = 8 };

    Ennemi(Partie* partie, int type, int x, int y, int flag = 0);
    ~Ennemi() override;

    // Defaults, then the type's row; puts the enemy back at its entry point.
    void initFromType();
    // The per-frame walk of the list from this element to the tail: act,
    // draw, animate. Ends at once when a transition starts.
    void stepAndDraw(SDL_Surface* screen);
    // The shadow pass of the upper list (the grabbing hand's shadow).
    void drawShadows(SDL_Surface* screen);
    // Room entry: every enemy of the list that is not a guardian starts again.
    void resetAll();

    // One attempted one-pixel move with the enemy's own flags, and with
    // explicit ones. A move is refused when it leaves deep water (the river
    // lurker), meets another enemy or a character, or the place cannot be
    // occupied (walls, crates, holes, deep water).
    void stepX(int dx);
    void stepY(int dy);
    void moveX(int d, int flying, int swimming, int ghost);
    void moveY(int d, int flying, int swimming, int ghost);
    void knockBack(int direction);
    // Runs the hooks of the types that count their hits, then stores the
    // value within 0..lifeMax.
    void setLife(int value);
    bool isBoss() const;
    // The answer to one attack point inside a weak zone (or the hit box for a
    // crate): damage, freezing and thawing, knock-back, death and drop.
    void receiveHit(int kind, int damage, int direction);

    int getType() const { return type; }
    int getVulnerability(int kind) const;
    int getDrop(int i) const;
    ZoneRect* getWeakZones() const { return weakZones; }
    ZoneRect* getAttackZones() const { return attackZones; }
    int getFrozenTimer() const { return frozenTimer; }
    void setFrozenTimer(int v) { frozenTimer = v; }
    void setHurtTimer(int v) { hurtTimer = v; }
    int getState() const { return state; }
    void setState(int v) { state = v; }
    int getState2() const { return state2; }
    int getMode() const { return mode; }
    int getFrame() const { return frame; }
    int getRange() const { return range; }
    int getSpeed() const { return speed; }
    int getFramePeriod() const { return framePeriod; }
    // Where the picture of a frame is drawn from the position, and its size:
    // the frame itself, or the larger picture of a guardian round it.
    SDL_Rect picture() const;
    // The birds' anger: every bird turns on the hero at once.
    void resetPhase();
    Ennemi* getNext() const { return static_cast<Ennemi*>(next); }

    static bool isBossType(int type);

private:
    const EnnemiTraits& traits() const;
    void act();
    void draw(SDL_Surface* screen);
    void animate(Uint32 now);
    bool overlapsRoom(int left, int top, int right, int bottom) const;
    bool onScreen() const;
    bool tryMove(int dx, int dy, int flying, int swimming, int ghost);
    void fall(int soundId, int effect, int ex, int ey);

    // EnnemiBehaviour.cpp
    bool heroInRange() const;
    // The hero's body overlaps the hit box grown by `reach` on every side.
    bool heroWithin(int reach) const;
    void chaseStep();
    void faceHero();
    void reshapeZones();
    void wakeIfNear();
    void wanderStep();
    void patrolStep();
    void handStep();
    void handFrame();
    void hurtOnContact();
    void fire(const EnnemiShot& shot);
    void death(int direction);

    Partie* partie;
    int type;
    int framePeriod;
    int flying;
    int swimming;
    int ghost;
    int range;
    int mode;
    int speed;
    int contactDamage;
    int pushDistance;
    int frozenTimer;
    int freezeTime;
    int sheetLayout;
    ZoneRect* attackZones;
    ZoneRect* weakZones;
    bool hasWeapon;
    int state;
    int state2;
    int vulnerability[AttackKinds];
    int drops[3];
    int flag;
};
