// SPDX-License-Identifier: GPL-3.0-or-later
// World interactions: attacks against the world, the action button, lifting,
// doors, switches and room events. First versions: each answers "nothing
// happened" until the interactions are written.
#include "game/Partie.h"

bool Partie::attack(int, int, int, int, int, int, int) { return false; }
bool Partie::cutAt(int, int, int) { return false; }
bool Partie::strikeEnnemiAt(int, int, int, int, int) { return false; }
void Partie::dropFromEnnemi(Ennemi*) {}
void Partie::actionButton() {}
void Partie::liftPrompt() {}
int Partie::lift() { return 0; }
void Partie::touchDoor(int, int) {}
void Partie::unlockDoor(int, int) {}
void Partie::stepSwitch(int, int) {}
void Partie::checkRoomEvents() {}
void Partie::openDoor(int, int, int) {}
void Partie::toggleBlocks() {}
