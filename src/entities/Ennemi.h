// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include "entities/Personnage.h"

class Partie;

// Every hostile creature (and a few things that behave like one: the crystal
// switch, shooting statues, the grabbing hand). One class for the 52 types;
// the type number selects a row of the type table. Type 0 is a list head.
class Ennemi : public Personnage {
public:
    static const int AttackKinds = 16;

    Ennemi(Partie* partie, int type, int x, int y, int flag = 0);
    ~Ennemi() override;

    // Defaults, then the type's row; puts the enemy back at its entry point.
    void initFromType();
    // The per-frame walk of the list from this element to the tail.
    void stepAndDraw(SDL_Surface* screen);
    // The shadow pass of the upper list (the grabbing hand's shadow).
    void drawShadows(SDL_Surface* screen);
    // Room entry: every enemy of the list that is not a guardian starts again.
    void resetAll();

    void stepX(int dx);
    void stepY(int dy);
    void moveX(int d, int flying, int swimming, int ghost);
    void moveY(int d, int flying, int swimming, int ghost);
    void knockBack(int direction);
    void setLife(int value);
    bool isBoss() const;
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
    // The boss's phase reset (the last guardian).
    void resetPhase();
    Ennemi* getNext() const { return static_cast<Ennemi*>(next); }

    static bool isBossType(int type);

private:
    void act();
    void draw(SDL_Surface* screen);
    bool overlapsRoom() const;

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
    bool ownsSprite;
    bool hasWeapon;
    int state;
    int state2;
    int vulnerability[AttackKinds];
    int drops[3];
    int flag;
};
