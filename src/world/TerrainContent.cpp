// SPDX-License-Identifier: GPL-3.0-or-later
// What lives in each zone, run from the zone tables (world/ZoneContent.h and
// world/zones/): the hero's lasting changes reapplied after a map load, the
// population, the pots put back on room entry, and the door templates.
#include "game/Partie.h"
#include "player/Joueur.h"
#include "world/Terrain.h"
#include "world/ZoneContent.h"

using namespace content;

namespace {

// Choice numbers of the placements (rows sharing one place only the first
// whose guards hold).
const int ChoiceCount = 64;

const int ChestClosed = 303;
const int ChestOpen = 304;
const int CrystalSwitch = 20;

}  // namespace

// Chests come first, then doors, then tile writes. Without a game the hero passed to the guards is
// null.
void Terrain::applyPersistentState(int zone) {
    const ZoneContent& z = ZoneContent::of(zone);
    const Joueur* hero = partie ? partie->getJoueur() : nullptr;
    for (const Chest& c : z.chests) {
        // Both states block the way with wall 1. They differ in the info value: a closed chest
        // carries its content there, an opened one 0.
        if (guardHolds(c.opened, hero)) setTile(c.x, c.y, ChestOpen, -1, 1, 0);
        else setTile(c.x, c.y, ChestClosed, -1, 1, c.content);
    }
    for (const Door& d : z.doors)
        if (guardHolds(d.opened, hero)) openDoor(zone, d.tx, d.ty, d.kind);
    // Runs last, so where a write covers the same tile as a chest or a door, the write wins.
    applyWrites(zone);
}

void Terrain::applyWrites(int zone) {
    const Joueur* hero = partie ? partie->getJoueur() : nullptr;
    for (const TileWrite& w : ZoneContent::of(zone).writes) {
        // The grids are indexed directly below, so a write outside them is dropped whole.
        if (!guardsHold(w.when, hero) || w.tx < 0 || w.tx >= MaxTiles || w.ty < 0 || w.ty >= MaxTiles) continue;
        // This bypasses the setters and so does not widen the covered area: a write beyond the
        // zone's map could survive the next clearing.
        if (w.tile != Keep) tiles[w.tx][w.ty] = w.tile;
        // One value goes to the tile's four cells: tile (5, 7) sets cells (10, 14), (11, 14), (10,
        // 15) and (11, 15).
        if (w.walls != Keep)
            for (int i = 0; i < 4; ++i) walls[2 * w.tx + i % 2][2 * w.ty + i / 2] = w.walls;
        if (w.info != Keep) infos[w.tx][w.ty] = w.info;
        if (w.upper != Keep) upperTiles[w.tx][w.ty] = w.upper;
    }
}

void Terrain::populate(int zone) {
    if (!partie) return;
    const Joueur* hero = partie->getJoueur();
    // Declared outside both loops, so a choice taken in the placements is also taken for the
    // people.
    bool chosen[ChoiceCount] = {};
    const ZoneContent& content = ZoneContent::of(zone);
    for (const Rows<Placement>& table : {content.placements, content.people}) {
        for (const Placement& p : table) {
            // A choice number outside 1 to 63 puts the row in no group: it depends on its own
            // guards alone.
            const bool inChoice = p.choice > 0 && p.choice < ChoiceCount;
            if (inChoice && chosen[p.choice]) continue;
            if (!guardsHold(p.when, hero)) continue;
            // Marked only once the guards hold, so a failing row leaves the choice open. If three
            // rows share choice 5 and only the last two hold, the second is placed and the third
            // skipped.
            if (inChoice) chosen[p.choice] = true;
            switch (p.kind) {
            case PlaceEnemy:
                partie->addEnnemi(p.type, p.x, p.y);
                // A crystal switch stands in the way.
                if (p.type == CrystalSwitch) {
                    // Adding 8 picks the nearest tile: x = 100 gives 108 / 16 = 6, x = 104 gives
                    // 7.
                    const int tx = (p.x + 8) / 16, ty = (p.y + 8) / 16;
                    for (int i = 0; i < 4; ++i) setWallCell(2 * tx + i % 2, 2 * ty + i / 2, 2);
                }
                break;
            case PlaceUpperEnemy: partie->addUpperEnnemi(p.type, p.x, p.y); break;
            case PlacePickup: partie->addObjet(p.type, p.x, p.y, p.value, p.persistent); break;
            case PlaceNpc: partie->addPnj(p.type, p.x, p.y, p.value); break;
            case PlaceCrate: partie->addCaisse(p.type, p.x, p.y); break;
            case PlaceBlockToggle: partie->toggleBlocks(); break;
            default: break;
            }
        }
    }
}

void Terrain::restorePots(int zone) {
    const ZoneContent& z = ZoneContent::of(zone);
    // A count of 0 or less still means one pot. Further pots follow to the right, 16 pixels apart:
    // count 3 at x = 32 fills 32, 48 and 64.
    for (const Pot& p : z.pots)
        for (int i = 0; i < (p.count > 0 ? p.count : 1); ++i) setTileAndWalls(p.x + 16 * i, p.y, z.potTile, 1);
}

bool Terrain::openDoor(int zone, int tx, int ty, int kind) {
    const DoorTemplate* t = ZoneContent::doorTemplate(zone, kind);
    return t && applyTemplate(tx, ty, *t);
}

// Each value is compared before it is written, so applying the same template twice in a row
// returns false the second time.
bool Terrain::applyTemplate(int tx, int ty, const DoorTemplate& t) {
    bool changed = false;
    for (int r = 0; r < t.rows && r < TemplateTiles; ++r) {
        for (int c = 0; c < t.columns && c < TemplateTiles; ++c) {
            const int x = tx + t.left + c, y = ty + t.top + r;
            // Only the part outside the grid is skipped; the rest of the template still applies.
            if (x < 0 || x >= MaxTiles || y < 0 || y >= MaxTiles) continue;
            const int ground = t.ground[r][c];
            // Only Keep leaves the ground alone; 0 gets no special treatment, unlike in the two
            // layers below.
            if (ground != Keep && tiles[x][y] != ground) {
                tiles[x][y] = ground;
                changed = true;
            }
            // In this layer both 0 and Keep mean no change, so emptying an upper tile needs the
            // separate value NoUpper. Info does the same with Cleared.
            const int upper = t.upper[r][c] == NoUpper ? 0 : t.upper[r][c];
            if (t.upper[r][c] != 0 && t.upper[r][c] != Keep && upperTiles[x][y] != upper) {
                upperTiles[x][y] = upper;
                changed = true;
            }
            const int info = t.info[r][c] == Cleared ? 0 : t.info[r][c];
            if (t.info[r][c] != 0 && t.info[r][c] != Keep && infos[x][y] != info) {
                infos[x][y] = info;
                changed = true;
            }
        }
    }
    for (int r = 0; r < t.cellRows && r < TemplateCells; ++r) {
        for (int c = 0; c < t.cellColumns && c < TemplateCells; ++c) {
            // Offsets here count 8-pixel cells from the tile's first cell: tx = 10 with cellLeft =
            // -1 starts at cell 19.
            const int x = 2 * tx + t.cellLeft + c, y = 2 * ty + t.cellTop + r;
            if (x < 0 || x >= MaxCells || y < 0 || y >= MaxCells) continue;
            const int v = t.cells[r][c];
            if (v != Keep && walls[x][y] != v) {
                walls[x][y] = v;
                changed = true;
            }
        }
    }
    return changed;
}
