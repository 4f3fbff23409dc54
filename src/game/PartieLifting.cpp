// SPDX-License-Identifier: GPL-3.0-or-later
// Lifting what lies in front of the hero: bushes, pots and stones.
#include "game/Partie.h"

void Partie::liftPrompt() {}
int Partie::lift() { return 0; }
