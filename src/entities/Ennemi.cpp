// SPDX-License-Identifier: GPL-3.0-or-later
#include "entities/Ennemi.h"

#include <cstdio>

#include "game/Partie.h"
#include "overlays/Jauges.h"
#include "shell/Plateforme.h"
#include "player/Joueur.h"
#include "world/Terrain.h"

namespace {

// One row per enemy type: the values every (re-)initialisation applies.
struct EnnemiType {
    int type, life, width, height;
    int hitBox[4];
    int frames, period, mode, range, speed, damage, knock, freeze, layout;
    int flying, swimming, ghost;
    int vulnerability;         // for all sixteen attack kinds ...
    int exceptions[2][2];      // ... but these (kind, value); kind -1 = none
    int drops[3];
    int attackCount;
    int attack[3][4];
    int weak[4];
    int weapon;
    int direction;
};

const EnnemiType kTypes[] = {
    {1, 3, 16, 26, {0, 10, 16, 16}, 2, 240, 1, 160, 1, 2, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {6, 5, 3}, 1, {{0, 0, 16, 26}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 26}, 0, 1},
    {2, 12, 21, 26, {2, 10, 16, 16}, 2, 240, 1, 300, 1, 8, 8, 30, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 3, 7}, 1, {{0, 0, 21, 26}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 21, 26}, 0, 1},
    {3, 2, 28, 17, {0, 1, 28, 16}, 3, 240, 1, 200, 1, 1, 16, 60, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {4, 1, 2}, 1, {{0, 0, 28, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 28, 17}, 0, 1},
    {4, 1, 16, 17, {0, 1, 16, 16}, 3, 240, 1, 100, 1, 1, 16, 60, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {4, 1, 2}, 1, {{0, 0, 16, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 17}, 0, 1},
    {5, 3, 16, 26, {0, 10, 16, 16}, 2, 240, 1, 200, 1, 2, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {5, 2, 4}, 2, {{0, 0, 16, 26}, {0, 15, 5, 13}, {0, 0, 0, 0}}, {0, 0, 16, 26}, 1, 1},
    {6, 5, 16, 37, {0, 21, 16, 16}, 10, 30, 3, 30, 1, 2, 8, 60, 1, 0, 0, 0, 1, {{-1, 0}, {-1, 0}}, {5, 2, 4}, 1, {{0, 5, 16, 32}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 5, 16, 32}, 0, 1},
    {7, 1, 16, 16, {0, 1, 16, 16}, 2, 240, 1, 100, 1, 1, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {4, 1, 2}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 1},
    {8, 4, 16, 24, {0, 8, 16, 16}, 2, 240, 1, 160, 1, 2, 16, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 2, 3}, 1, {{0, 0, 16, 24}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 24}, 0, 1},
    {9, 3, 16, 24, {0, 8, 16, 16}, 2, 240, 1, 160, 1, 2, 16, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {5, 4, 3}, 1, {{0, 0, 16, 24}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 24}, 0, 1},
    {10, 1, 16, 16, {0, 0, 16, 16}, 2, 1240, 2, 200, 1, 2, 0, 100, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {5, 4, 3}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 0},
    {11, 1, 16, 21, {0, 0, 16, 16}, 3, 240, 3, 60, 1, 2, 8, 60, 1, 0, 0, 0, 0, {{-1, 0}, {-1, 0}}, {6, 2, 4}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 1},
    {12, 10, 17, 17, {0, 0, 17, 17}, 3, 240, 1, 150, 1, 3, 16, 30, 2, 0, 0, 1, 1, {{-1, 0}, {-1, 0}}, {2, 7, 4}, 1, {{0, 0, 17, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 17, 17}, 0, 3},
    {13, 5, 32, 15, {7, 0, 18, 15}, 2, 150, 3, 100, 1, 2, 16, 100, 1, 1, 0, 1, 2, {{-1, 0}, {-1, 0}}, {1, 2, 4}, 1, {{7, 0, 18, 15}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {7, 0, 18, 15}, 0, 0},
    {14, 5, 41, 16, {0, 0, 41, 16}, 2, 240, 1, 160, 1, 4, 16, 100, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {6, 5, 3}, 1, {{0, 0, 41, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 41, 16}, 0, 0},
    {15, 10, 24, 31, {4, 15, 16, 16}, 21, 120, 1, 200, 1, 8, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 5, 4}, 1, {{0, 0, 24, 31}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 24, 31}, 0, 1},
    {16, 6, 16, 24, {0, 8, 16, 16}, 10, 240, 2, 200, 1, 5, 0, 40, 0, 0, 0, 0, 1, {{12, 2}, {-1, 0}}, {5, 4, 3}, 1, {{0, 0, 16, 24}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 24}, 0, 1},
    {17, 1, 16, 16, {0, 0, 16, 16}, 1, 240, 6, 0, 2, 1, 0, 0, 1, 1, 0, 0, 0, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 1},
    {18, 1, 16, 14, {0, 0, 16, 14}, 2, 240, 3, 70, 1, 1, 16, 60, 1, 1, 0, 1, 2, {{-1, 0}, {-1, 0}}, {4, 1, 2}, 1, {{0, 0, 16, 14}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 14}, 0, 0},
    {19, 8, 64, 32, {0, 0, 64, 32}, 3, 240, 1, 300, 1, 2, 4, 60, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 64, 32}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 64, 32}, 0, 1},
    {20, 1, 16, 16, {0, 0, 16, 16}, 1, 240, 0, 200, 1, 1, 0, 0, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 1},
    {21, 2, 16, 15, {0, 0, 16, 15}, 2, 240, 1, 200, 1, 2, 16, 30, 2, 0, 1, 0, 2, {{-1, 0}, {-1, 0}}, {5, 2, 4}, 1, {{0, 0, 16, 15}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 15}, 0, 3},
    {22, 2, 16, 23, {0, 0, 16, 23}, 2, 240, 1, 200, 1, 2, 16, 30, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {5, 2, 4}, 1, {{0, 0, 16, 23}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 23}, 0, 0},
    {23, 2, 26, 17, {0, 1, 26, 16}, 2, 240, 1, 200, 1, 2, 16, 30, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {5, 2, 4}, 1, {{0, 0, 26, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 26, 17}, 0, 0},
    {24, 16, 32, 53, {0, 0, 32, 53}, 2, 240, 1, 300, 1, 2, 4, 60, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 32, 53}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 32, 53}, 0, 1},
    {25, 7, 28, 30, {6, 14, 16, 16}, 2, 240, 1, 160, 1, 2, 8, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 3, 4}, 1, {{0, 0, 28, 30}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 28, 30}, 0, 1},
    {26, 2, 14, 16, {0, 0, 14, 16}, 2, 240, 3, 100, 1, 2, 16, 60, 1, 1, 0, 1, 2, {{-1, 0}, {-1, 0}}, {1, 7, 4}, 1, {{0, 0, 14, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 14, 16}, 0, 0},
    {27, 3, 16, 17, {0, 1, 16, 16}, 11, 240, 1, 300, 1, 2, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {5, 7, 6}, 1, {{0, 0, 16, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 17}, 0, 1},
    {28, 16, 32, 38, {8, 22, 16, 16}, 2, 240, 1, 300, 1, 2, 4, 60, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 32, 38}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 32, 38}, 0, 1},
    {29, 1, 16, 26, {0, 10, 16, 16}, 2, 240, 1, 300, 1, 4, 16, 100, 0, 0, 0, 0, 1, {{4, 2}, {-1, 0}}, {2, 7, 8}, 1, {{0, 0, 16, 26}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 26}, 0, 1},
    {30, 3, 16, 24, {0, 8, 16, 16}, 10, 240, 2, 200, 1, 4, 0, 40, 0, 0, 0, 0, 1, {{12, 2}, {-1, 0}}, {2, 4, 7}, 1, {{0, 0, 16, 24}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 24}, 0, 1},
    {31, 16, 32, 32, {0, 0, 32, 32}, 10, 120, 2, 300, 1, 4, 0, 40, 1, 0, 0, 0, 1, {{12, 2}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 32, 32}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 32, 32}, 0, 1},
    {32, 5, 16, 23, {0, 7, 16, 16}, 3, 240, 1, 200, 1, 4, 16, 100, 1, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {1, 2, 3}, 1, {{0, 0, 16, 23}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 23}, 0, 1},
    {33, 10, 22, 25, {3, 9, 16, 16}, 2, 240, 1, 300, 1, 6, 16, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 7, 5}, 1, {{0, 0, 22, 25}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 22, 25}, 0, 1},
    {34, 15, 24, 25, {4, 9, 16, 16}, 2, 240, 1, 300, 1, 8, 8, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {3, 3, 3}, 1, {{0, 0, 24, 25}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 24, 25}, 0, 1},
    {35, 24, 32, 32, {0, 0, 32, 32}, 3, 240, 1, 300, 1, 8, 4, 40, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 32, 32}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 32, 32}, 0, 1},
    {36, 1, 16, 16, {0, 0, 16, 16}, 10, 120, 8, 300, 1, 0, 0, 0, 1, 0, 0, 0, 0, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 0},
    {37, 9, 16, 26, {0, 10, 16, 16}, 2, 240, 1, 160, 1, 5, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {6, 5, 3}, 1, {{0, 0, 16, 26}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 26}, 0, 1},
    {38, 15, 22, 25, {3, 9, 16, 16}, 2, 240, 1, 300, 1, 8, 16, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {3, 7, 8}, 1, {{0, 0, 22, 25}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 22, 25}, 0, 1},
    {39, 20, 24, 25, {4, 9, 16, 16}, 2, 240, 1, 300, 1, 10, 8, 100, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {3, 3, 3}, 1, {{0, 0, 24, 25}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 24, 25}, 0, 1},
    {40, 24, 54, 42, {0, 0, 54, 42}, 3, 240, 1, 300, 1, 10, 4, 100, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 54, 42}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 54, 42}, 0, 1},
    {41, 9, 16, 24, {0, 8, 16, 16}, 2, 240, 1, 300, 1, 6, 16, 30, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 7, 8}, 1, {{0, 0, 16, 24}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 24}, 0, 1},
    {42, 3, 26, 19, {0, 0, 26, 19}, 2, 240, 1, 300, 1, 10, 16, 10, 1, 0, 0, 0, 1, {{4, 2}, {-1, 0}}, {7, 7, 8}, 1, {{0, 0, 26, 19}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 26, 19}, 0, 0},
    {43, 24, 32, 32, {0, 0, 32, 32}, 3, 240, 1, 300, 1, 10, 4, 30, 0, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 32, 32}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 32, 32}, 0, 1},
    {44, 9, 22, 26, {3, 10, 16, 16}, 2, 240, 1, 300, 1, 8, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 5, 4}, 2, {{0, 0, 22, 26}, {0, 20, 7, 15}, {0, 0, 0, 0}}, {0, 0, 22, 26}, 1, 1},
    {45, 30, 66, 76, {0, 0, 66, 76}, 4, 240, 1, 300, 1, 10, 4, 40, 1, 0, 0, 1, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 3, {{0, 0, 66, 64}, {0, 67, 16, 9}, {50, 59, 16, 9}}, {27, 39, 12, 17}, 0, 1},
    {46, 10, 22, 27, {3, 11, 16, 16}, 2, 240, 1, 300, 1, 9, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {1, 7, 8}, 2, {{0, 0, 22, 27}, {0, 21, 5, 16}, {0, 0, 0, 0}}, {0, 0, 22, 27}, 1, 1},
    {47, 15, 22, 27, {3, 11, 16, 16}, 2, 240, 1, 300, 1, 14, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {2, 5, 6}, 2, {{0, 0, 22, 27}, {0, 21, 5, 16}, {0, 0, 0, 0}}, {0, 0, 22, 27}, 1, 1},
    {48, 20, 22, 27, {3, 11, 16, 16}, 2, 240, 1, 300, 1, 19, 16, 60, 0, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {3, 4, 4}, 2, {{0, 0, 22, 27}, {0, 21, 5, 17}, {0, 0, 0, 0}}, {0, 0, 22, 27}, 1, 1},
    {49, 1, 16, 16, {0, 0, 16, 16}, 10, 120, 8, 300, 1, 0, 0, 0, 1, 0, 0, 0, 0, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 16, 16}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 16}, 0, 0},
    {50, 100, 52, 36, {0, 0, 52, 36}, 2, 240, 1, 300, 1, 20, 4, 0, 0, 0, 0, 1, 1, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 52, 36}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 52, 36}, 0, 1},
    {51, 1, 24, 22, {0, 0, 24, 22}, 41, 120, 7, 300, 1, 0, 0, 0, 1, 0, 0, 1, 0, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 24, 22}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 24, 22}, 0, 1},
    {52, 100, 16, 17, {0, 1, 16, 16}, 2, 240, 4, 1000, 1, 1, 16, 0, 2, 0, 0, 0, 2, {{-1, 0}, {-1, 0}}, {0, 0, 0}, 1, {{0, 0, 16, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {0, 0, 16, 17}, 0, 1},

};
const int kTypeCount = static_cast<int>(sizeof kTypes / sizeof kTypes[0]);

const EnnemiType* typeRow(int type) {
    return (type >= 1 && type <= kTypeCount && kTypes[type - 1].type == type) ? &kTypes[type - 1] : nullptr;
}

}  // namespace

Ennemi::Ennemi(Partie* p, int t, int ex, int ey, int f)
    : partie(p), type(t), framePeriod(120), flying(0), swimming(0), ghost(0), range(0), mode(0),
      speed(1), contactDamage(0), pushDistance(16), frozenTimer(0), freezeTime(60), sheetLayout(0),
      attackZones(nullptr), weakZones(nullptr), ownsSprite(false), hasWeapon(false), state(0),
      state2(0), vulnerability(), drops(), flag(f) {
    // A head keeps life 1 with an empty box, so no query ever finds it.
    if (type == 0) return;
    Ennemi* same = partie ? partie->findEnnemi(type) : nullptr;
    if (same && same != this) {
        sprite = same->sprite;
    } else {
        char path[64];
        std::snprintf(path, sizeof path, "data/images/ennemi/ennemi%d.png", type);
        sprite = Plateforme::loadPicture(path, true);
        ownsSprite = true;
    }
    x = ex;
    y = ey;
    rememberEntry();
    state = 0;
    initFromType();
}

Ennemi::~Ennemi() {
    if (!ownsSprite) sprite = nullptr;
    delete attackZones;
    delete weakZones;
}

bool Ennemi::isBossType(int t) {
    switch (t) {
    case 19: case 24: case 28: case 31: case 35: case 40: case 43: case 45: case 50: return true;
    default: return false;
    }
}

bool Ennemi::isBoss() const { return isBossType(type); }

void Ennemi::initFromType() {
    delete attackZones;
    delete weakZones;
    attackZones = nullptr;
    weakZones = nullptr;
    x = entryX;
    y = entryY;
    framePeriod = 240;
    pushDistance = 16;
    freezeTime = 60;
    speed = 1;
    direction = 1;
    frame = 0;
    flying = swimming = ghost = 0;
    range = 0;
    mode = 0;
    contactDamage = 0;
    frozenTimer = 0;
    sheetLayout = 0;
    state2 = 0;
    if (type != 20) state = 0;
    for (int& v : vulnerability) v = 2;
    for (int& d : drops) d = 0;
    width = height = 16;
    lastFrame = 0;
    SDL_Rect* box = new SDL_Rect{0, 0, 0, 0};
    if (const EnnemiType* row = typeRow(type)) {
        lifeMax = row->life;
        width = row->width;
        height = row->height;
        box->x = static_cast<Sint16>(row->hitBox[0]);
        box->y = static_cast<Sint16>(row->hitBox[1]);
        box->w = static_cast<Uint16>(row->hitBox[2]);
        box->h = static_cast<Uint16>(row->hitBox[3]);
        lastFrame = row->frames - 1;
        framePeriod = row->period;
        mode = row->mode;
        range = row->range;
        speed = row->speed;
        contactDamage = row->damage;
        pushDistance = row->knock;
        freezeTime = row->freeze;
        sheetLayout = row->layout;
        flying = row->flying;
        swimming = row->swimming;
        ghost = row->ghost;
        for (int& v : vulnerability) v = row->vulnerability;
        for (const auto& e : row->exceptions)
            if (e[0] >= 0 && e[0] < AttackKinds) vulnerability[e[0]] = e[1];
        // The guards that only the legendary sword and the best bow can hurt.
        if (type == 12 || type == 50) {
            const Joueur* j = partie ? partie->getJoueur() : nullptr;
            if (j && j->getSwordLevel() == 5) vulnerability[0] = vulnerability[1] = 2;
            if (j && j->item(0) == 5) vulnerability[2] = 2;
        }
        for (int i = 0; i < 3; ++i) drops[i] = row->drops[i];
        for (int i = 0; i < row->attackCount; ++i) {
            ZoneRect* z = new ZoneRect(row->attack[i][0], row->attack[i][1], row->attack[i][2], row->attack[i][3]);
            if (attackZones) attackZones->append(z);
            else attackZones = z;
        }
        weakZones = new ZoneRect(row->weak[0], row->weak[1], row->weak[2], row->weak[3]);
        hasWeapon = row->weapon != 0;
        direction = row->direction;
    } else {
        attackZones = new ZoneRect(0, 0, width, height);
        weakZones = new ZoneRect(0, 0, width, height);
    }
    hitBox->setRect(box);
    life = lifeMax;
    animClock = Plateforme::ticks();
}

int Ennemi::getVulnerability(int kind) const {
    return (kind >= 0 && kind < AttackKinds) ? vulnerability[kind] : 0;
}

int Ennemi::getDrop(int i) const { return (i >= 0 && i < 3) ? drops[i] : 0; }

bool Ennemi::overlapsRoom() const {
    const Terrain* t = partie->getTerrain();
    if (!t) return false;
    return t->getRoomBound(0) < x + width && x < t->getRoomBound(2) && t->getRoomBound(1) < y + height &&
           y < t->getRoomBound(3);
}

void Ennemi::stepAndDraw(SDL_Surface* screen) {
    Uint32 now = Plateforme::ticks();
    // Read once: an enemy that hurts the hero can push him through a door or
    // over a zone edge, and the transition that starts then empties the lists
    // at once, this one (and its head) included. Nothing of the walk may be
    // touched after that; the game hub outlives it.
    Partie* const p = partie;
    for (Ennemi* e = this; e; e = e->getNext()) {
        if (e->isBoss() && p->getJauges()) {
            p->getJauges()->setBossLife(e->life);
            p->getJauges()->setBossLifeMax(e->lifeMax);
        }
        if (e->type == 0 || e->life <= 0 || !e->overlapsRoom()) continue;
        bool frozen = p->isFrozen();
        if (!frozen && (e->hurtTimer == 0 || e->isBoss()) && e->frozenTimer == 0) e->act();
        if (p->isScrolling()) return;
        e->draw(screen);
        if (now > e->animClock + static_cast<Uint32>(e->framePeriod) && !frozen) {
            e->animClock = now;
            if (e->hurtTimer != 0) {
                if (++e->hurtTimer > 3) e->hurtTimer = 0;
            } else if (e->frozenTimer == 0) {
                if (++e->frame > e->lastFrame) e->frame = 0;
            }
            if (e->frozenTimer > 0) {
                ++e->frozenTimer;
                int period = e->framePeriod > 0 ? e->framePeriod : 1;
                if (e->frozenTimer >= e->freezeTime * 40 / period) e->frozenTimer = 0;
            }
        }
    }
}

void Ennemi::drawShadows(SDL_Surface*) {
    // Only the grabbing hand casts a shadow; it comes with that enemy.
}

void Ennemi::resetAll() {
    for (Ennemi* e = this; e; e = e->getNext())
        if (e->type != 0 && !e->isBoss()) e->initFromType();
}

void Ennemi::resetPhase() {
    state = 0;
    state2 = 0;
}

void Ennemi::act() {
    // Behaviour modes arrive with the enemies' own work.
}

void Ennemi::draw(SDL_Surface* screen) {
    if (!sprite || !screen) return;
    int f = frame;
    switch (type) {
    case 16: case 30: f = frame / 5; break;
    case 15: f = frame < 18 ? frame % 2 : 2; break;
    case 27: f = frame < 6 ? frame % 2 : frame < 8 ? 2 : 3; break;
    case 31: if (frame > 3) f = 3; break;
    case 51: f = (frame >= 31 && state == 0) ? 1 : 0; break;
    default: break;
    }
    if (mode == 8) f = 0;
    if (type == 51 && frame < 20) return;
    int column = sheetLayout == 1 ? f : sheetLayout == 2 ? direction % 2 : direction;
    int row = sheetLayout == 1 ? 0 : f;
    SDL_Rect src;
    src.x = static_cast<Sint16>(column * width + (type == 20 && state != 0 ? 16 : 0));
    src.y = static_cast<Sint16>(row * height + (type == 52 && state > 2 ? 34 : 0));
    src.w = static_cast<Uint16>(width);
    src.h = static_cast<Uint16>(height);
    SDL_Rect dst;
    dst.x = static_cast<Sint16>(x - partie->getCamera(0));
    dst.y = static_cast<Sint16>(y - partie->getCamera(1) - (type == 51 ? state : 0));
    Plateforme::blitSurface(sprite, &src, screen, &dst);
}

void Ennemi::stepX(int dx) { moveX(dx, flying, swimming, ghost); }
void Ennemi::stepY(int dy) { moveY(dy, flying, swimming, ghost); }

void Ennemi::moveX(int d, int, int, int) { x += d; }
void Ennemi::moveY(int d, int, int, int) { y += d; }

void Ennemi::knockBack(int dir) {
    for (int i = 0; i < pushDistance; ++i) {
        if (dir == 0) moveY(-1, 1, 1, ghost);
        else if (dir == 1) moveY(1, 1, 1, ghost);
        else if (dir == 2) moveX(-1, 1, 1, ghost);
        else moveX(1, 1, 1, ghost);
    }
}

void Ennemi::setLife(int value) {
    if (value < 0) value = 0;
    if (value > lifeMax) value = lifeMax;
    life = value;
}

void Ennemi::receiveHit(int kind, int damage, int dir) {
    int v = getVulnerability(kind);
    if (v == 0) return;
    if ((v == 2 && hurtTimer == 0) || kind == 10) setLife(life - damage);
    if (life > 0 && v >= 1) {
        if (!(isBoss() && hurtTimer != 0)) knockBack(dir);
        if (hurtTimer == 0) hurtTimer = 1;
    }
}
