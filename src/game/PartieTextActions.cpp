// SPDX-License-Identifier: GPL-3.0-or-later
// Actions bound to texts. First version: no text has an action yet.
#include "game/Partie.h"

bool Partie::onTextClosed(int) { return false; }
