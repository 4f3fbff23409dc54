// SPDX-License-Identifier: GPL-3.0-or-later
// Lifting what lies in front of the hero: bushes, pots and stones.
#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/Terrain.h"

namespace {

// What each liftable tile leaves behind and the kind of object the hero then
// carries (the picture of the object held and thrown). Heavy stones need the
// upgraded gloves; the desert has its own sand under some of them.
struct Liftable {
    int tile;
    int leaves;
    int desertLeaves;  // in zone 5
    int kind;
    int gloves;        // gloves level needed
};
const Liftable Liftables[] = {
    {30, 40, 40, 1, 1}, {31, 40, 40, 2, 1}, {32, 41, 41, 3, 1}, {33, 42, 42, 4, 1}, {34, 43, 43, 4, 1},
    {35, 44, 46, 3, 1}, {36, 45, 47, 4, 1}, {37, 44, 44, 5, 1}, {38, 41, 41, 6, 2}, {39, 44, 46, 6, 2},
};
const int DesertZone = 5;

// Markers under a pot in dungeons: the pot hid a floor switch.
const int PressedSwitchInfo = 51;
const int SwitchInfo = 50;
const int PressedSwitch = 1760;
const int RaisedSwitch = 1759;

const Liftable* liftableAt(const Terrain* t, int px, int py) {
    const int tile = t->getTile(px, py);
    for (const Liftable& l : Liftables)
        if (l.tile == tile) return &l;
    return nullptr;
}

// The point in front of the hero that he lifts from.
void liftPoint(const Joueur* j, int& px, int& py) {
    switch (j->getDirection()) {
    case 0: px = j->getX() + 8, py = j->getY() + 5; break;
    case 1: px = j->getX() + 8, py = j->getY() + 26; break;
    case 2: px = j->getX() - 3, py = j->getY() + 16; break;
    default: px = j->getX() + 18, py = j->getY() + 16; break;
    }
}

}  // namespace

void Partie::liftPrompt() {
    if (!joueur || !terrain) return;
    int px, py;
    liftPoint(joueur, px, py);
    const Liftable* l = liftableAt(terrain, px, py);
    if (!l) return;
    const int gloves = joueur->item(8);
    if (gloves >= l->gloves) joueur->setAction(Joueur::Lift);
    else if (gloves <= 1) joueur->setAction(Joueur::Strain);
}

int Partie::lift() {
    if (!joueur || !terrain) return 0;
    int px, py;
    liftPoint(joueur, px, py);
    const Liftable* l = liftableAt(terrain, px, py);
    if (!l || joueur->item(8) < l->gloves) return 0;
    int leaves = zone == DesertZone ? l->desertLeaves : l->leaves;
    if (isDungeon()) {
        const int info = terrain->getInfo(px, py);
        if (info == PressedSwitchInfo) leaves = PressedSwitch;
        if (info == SwitchInfo) leaves = RaisedSwitch;
    }
    terrain->setTileAndWalls(px, py, leaves, 0);
    if (audio) audio->playSound(34);
    return l->kind;
}
