// SPDX-License-Identifier: GPL-3.0-or-later
// What lives in each zone: the persistent changes reapplied after a map load,
// the population, and the pots put back on room entry. Level data, one
// branch per zone.
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/Terrain.h"

void Terrain::applyPersistentState(int zone) {
    (void)zone;
}

void Terrain::populate(int zone) {
    if (!partie) return;
    const Joueur* j = partie->getJoueur();
    switch (zone) {
    case 1:
        if (j && j->getSwordLevel() == 0) partie->addObjet(10, 800, 1080, 0, 0);
        if (j && !j->heart(8)) partie->addObjet(9, 80, 112, 8, 0);
        if (j && !j->heart(9)) partie->addObjet(9, 288, 272, 9, 0);
        if (j && !j->heart(10)) partie->addObjet(9, 144, 896, 10, 0);
        if (j && !j->heart(11)) partie->addObjet(9, 144, 1168, 11, 0);
        partie->addEnnemi(4, 592, 1064);
        partie->addEnnemi(4, 592, 1081);
        partie->addEnnemi(4, 128, 976);
        partie->addEnnemi(4, 16, 640);
        partie->addEnnemi(3, 896, 1008);
        partie->addEnnemi(3, 896, 1120);
        partie->addEnnemi(3, 896, 832);
        partie->addEnnemi(1, 720, 432);
        partie->addEnnemi(1, 864, 432);
        partie->addEnnemi(1, 480, 80);
        partie->addEnnemi(1, 560, 80);
        break;
    case 21:
        partie->addObjet(4, 32, 28, 0, 0);
        partie->addObjet(4, 32, 44, 0, 0);
        partie->addObjet(4, 32, 60, 0, 0);
        break;
    default:
        break;
    }
}

void Terrain::restorePots(int zone) {
    static const int zone12[][2] = {{624, 384}, {640, 384}, {352, 352}, {1792, 32},
                                    {2032, 32}, {1792, 192}, {2032, 192}, {1728, 912}};
    switch (zone) {
    case 12:
        for (const auto& p : zone12) setTileAndWalls(p[0], p[1], 31, 1);
        break;
    default:
        break;
    }
}
