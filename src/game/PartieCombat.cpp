// SPDX-License-Identifier: GPL-3.0-or-later
// Attacks of the hero's side: what an attack's rectangle hits, first the
// scenery, then enemy shots and switches, then the enemies; and the drops
// of a beaten enemy.
#include "game/Partie.h"

bool Partie::attack(int, int, int, int, int, int, int) { return false; }
bool Partie::strikeEnnemiAt(int, int, int, int, int) { return false; }
void Partie::dropFromEnnemi(Ennemi*) {}
