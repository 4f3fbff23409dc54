// SPDX-License-Identifier: GPL-3.0-or-later
// World interactions: what attacks do to the scenery, the action button,
// doors, switches and room events. First versions: each answers "nothing
// happened" until the interactions are written.
#include "game/Partie.h"

bool Partie::cutAt(int, int, int) { return false; }
bool Partie::burnOrFreeze(int, int) { return false; }
bool Partie::bombTile(int, int) { return false; }
bool Partie::hammerTile(int, int) { return false; }
bool Partie::swordSwitch(int, int) { return false; }
void Partie::actionButton() {}
void Partie::touchDoor(int, int) {}
void Partie::unlockDoor(int, int) {}
void Partie::stepSwitch(int, int) {}
void Partie::checkRoomEvents() {}
void Partie::openDoor(int, int, int) {}
void Partie::toggleBlocks() {}
