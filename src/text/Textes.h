// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "text/Touches.h"

// The table of every text of the game, keyed by text id (1..236).
// An entry sets the page, and may add a second page, a follow-up id, a number,
// or switch to another id according to the hero's state. The lookup reads the
// hero only through a Contexte, so that the table can be checked on its own.
class Textes {
public:
    // What the texts look at: the hero's record and the current zone.
    struct Contexte {
        int zone = 21;
        int pieces = 0;          // pieces of heart taken (hearts 8..43)
        int crystalCount = 0;    // crystals taken
        int monsterKinds = 0;    // kinds 1..52 defeated
        int coins = 0, coinsToAdd = 0;
        int life = 6, lifeToAdd = 0, lifeMax = 6;
        int magic = 32, magicToAdd = 0, magicMax = 32;
        int arrows = 0, arrowsMax = 30;
        int bombs = 0, bombsMax = 10;
        int items[13] = {0};
        int bottles[3] = {0};
        int swordLevel = 0;
        int selectedItem = 0;
        int hearts[44] = {0};
        int progress = 0;
    };

    // Result of a lookup. `id` is the id finally shown (after redirects).
    struct Texte {
        int id = 0;
        std::string page;
        std::string rest;
        int nextId = 0;
    };

    // The lookup: the text shown for `id` in the given state, controls named
    // as this build names them (or as `names` does). An id without an entry
    // gives an empty page.
    static Texte lookup(int id, const Contexte& c);
    static Texte lookup(int id, const Contexte& c, Touches::Set names);
    // Whether `id` has an entry in the table.
    static bool exists(int id);
    // The box a text opens in: the standard box, the story box (228..232) or
    // the ending box (223).
    static void boxFor(int id, int& x, int& y, int& width, int& height, bool& framed);

    static const int FirstId = 1;
    static const int LastId = 236;
};
