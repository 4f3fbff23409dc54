// SPDX-License-Identifier: GPL-3.0-or-later
// World interactions: what attacks do to the scenery, the action button
// (signs, chests, talking), doors that open when walked into, locked doors,
// floor switches, room events and crystal blocks. The tile roles are the
// tables below; what is where in each zone is the zone's content
// (world/ZoneContent.h).
#include "audio/Audio.h"
#include "entities/Pnj.h"
#include "game/Partie.h"
#include "overlays/Jauges.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"
#include "world/ZoneContent.h"

using namespace content;

namespace {

const int SoundSurprise = 9;
const int SoundDoor = 20;

// --- Plants ---

// A cuttable plant, what it becomes, its leaf effect (a hero projectile) and
// the range of its drop roll.
struct Plant {
    int tile, cut, effect, roll;
};
const Plant kPlants[] = {
    {26, 29, 9, 15},
    {385, 386, 10, 30},
    {48, 49, 11, 45},
};

// What a roll of the drop leaves, when the hero could use it.
enum DropNeed { NeedCoins, NeedLife, NeedArrows, NeedBombs, NeedMagic };
struct PlantDrop {
    int roll, pickup, need;
};
const PlantDrop kPlantDrops[] = {
    {1, 1, NeedCoins},
    {2, 4, NeedLife},
    {3, 5, NeedArrows},
    {4, 6, NeedBombs},
    {5, 7, NeedMagic},
};

bool dropUseful(const Joueur* j, int need) {
    switch (need) {
    case NeedCoins: return j->getCoins() < j->getCoinsMax();
    case NeedLife: return j->getLife() < j->getLifeMax();
    case NeedArrows: return j->item(0) != 0 && j->getArrows() < j->getArrowsMax();
    case NeedBombs: return j->item(2) != 0 && j->getBombs() < j->getBombsMax();
    case NeedMagic: return j->item(5) != 0 && j->getMagic() < j->getMagicMax();
    default: return false;
    }
}

// --- Water and torches ---

const int TorchUnlit = 1455;
const int TorchLitTile = 1181;
bool freezable(int t) { return t == 28 || t == 463 || t == 466 || (t >= 1305 && t <= 1317); }

// --- Walls that bombs and the hammer open ---

// A tile of a cracked wall or a rock heap: where the anchor of its door lies
// from it (in tiles), and the door's kind.
struct Breakable {
    int tile, dx, dy, kind;
};
const Breakable kBombWalls[] = {
    // The overworld's cracked cliffs (left and right halves).
    {532, 0, -1, 0}, {533, -1, -1, 0}, {790, 0, -1, 1}, {791, -1, -1, 1},
    // Cracked walls of the dungeons, two tiles wide, opened with kind 4: the
    // face of the upper room and the face of the lower room.
    {1092, 0, -1, 4}, {1093, -1, -1, 4}, {1094, 0, 2, 4}, {1095, -1, 2, 4},
    // Cracked side walls, four tiles wide (the walls of both rooms) and two
    // high, opened with kind 3 from either room: their ends answer, and the
    // anchor is the third column of the lower row.
    {1099, 2, 1, 3}, {1101, -1, 1, 3}, {1102, 2, 0, 3}, {1104, -1, 0, 3},
    {1457, 2, 1, 3}, {1459, -1, 1, 3}, {1460, 2, 0, 3}, {1462, -1, 0, 3},
    {2388, 2, 1, 3}, {2390, -1, 1, 3}, {2391, 2, 0, 3}, {2393, -1, 0, 3},
};
const Breakable kRockHeap[] = {
    // The bottom row of the heap: the door is anchored on its top-left tile.
    {960, 0, -2, 2}, {961, -1, -2, 2}, {962, -2, -2, 2},
};
const int CrackedFloor = 1894;
const int BrokenFloorKind = 5;
const int KeyBlockKind = 6;

struct Stake {
    int tile;
};
const Stake kStakes[] = {{393}, {126}, {1761}, {987}};

const int SwordSwitch = 2276;

// --- Doors ---

// Doors that open when walked into: the closed pair, the open pair, and the
// pair written on the row above (0 for none).
struct TouchDoor {
    int closedLeft, closedRight, openLeft, openRight, aboveLeft, aboveRight;
};
const TouchDoor kTouchDoors[] = {
    {610, 611, 602, 603, 0, 0},
    {705, 706, 711, 712, 0, 0},
    {918, 919, 925, 926, 923, 924},
};

// Locked door tiles: what opens them, where the anchor of the door lies from
// the tile, and the door's kind.
enum Lock { BossLock, KeyLock };
struct LockedTile {
    int tile, lock, dx, dy, kind;
};
#define BOSS_DOOR(l) {l, BossLock, 0, -1, 0}, {l + 1, BossLock, -1, -1, 0}
#define BOSS_DOOR_S(s) {s, BossLock, 0, 2, 0}, {s + 1, BossLock, -1, 2, 0}
#define KEY_DOOR(n) {n, KeyLock, 0, -1, 0}, {n + 1, KeyLock, -1, -1, 0}, {n + 2, KeyLock, 0, 2, 0}, {n + 3, KeyLock, -1, 2, 0}
#define SIDE_DOOR(e, w) {e, KeyLock, 2, 0, 1}, {w, KeyLock, -1, 0, 1}
const LockedTile kLockedTiles[] = {
    // Boss doors in a north wall, seen from below: left and right halves.
    BOSS_DOOR(1170), BOSS_DOOR(1303), BOSS_DOOR(1445), BOSS_DOOR(1591), BOSS_DOOR(1708),
    BOSS_DOOR(1868), BOSS_DOOR(1987), BOSS_DOOR(2133), BOSS_DOOR(2265),
    // Boss doors in a south wall, seen from above (anchored two rows below):
    // the water, mountain and dark temples, whose guardians lie below their doors.
    BOSS_DOOR_S(1212), BOSS_DOOR_S(1412), BOSS_DOOR_S(1672),
    // Small-key doors in horizontal walls: in a north wall seen from below,
    // then in a south wall seen from above (anchored two rows below).
    KEY_DOOR(1132), KEY_DOOR(1265), KEY_DOOR(1425), KEY_DOOR(1571), KEY_DOOR(1959), KEY_DOOR(2093),
    KEY_DOOR(2225),
    // Small-key doors in side walls, seen from the west room (in its east
    // wall) and from the east room: the anchor is the east room's wall.
    SIDE_DOOR(1141, 1146), SIDE_DOOR(1274, 1279), SIDE_DOOR(1434, 1439), SIDE_DOOR(1580, 1585),
    SIDE_DOOR(1689, 1694), SIDE_DOOR(1837, 1842), SIDE_DOOR(2102, 2107), SIDE_DOOR(2234, 2239),
    SIDE_DOOR(2350, 2355),
};
#undef BOSS_DOOR
#undef BOSS_DOOR_S
#undef KEY_DOOR
#undef SIDE_DOOR
const int KeyBlock = 2416;

const int FloorSwitchUp = 1759;
const int FloorSwitchDown = 1760;

// --- The action button ---

// Tiles read from below when they carry a text id: the signposts, and the
// shops' counters, whose info names the ware in front of it or speaks for
// the seller behind it.
const int Signs[] = {33, 34, 36, 2435, 2437, 2439, 2962, 2963, 2964, 2650, 2651, 2652, 2712, 2713, 2714};
const int ChestGameAsk = 152;
const int ChestGamePrize = 3;
const int ChestGameWon = 156;
const int ChestGameAgain = 153;
const int ChestGameLost = 157;

// --- Crystal blocks ---

const int BlockALow = 1345, BlockBLow = 1346, BlockAHigh = 1347, BlockBHigh = 1348;

template <class T, int N>
const T* findTile(const T (&rows)[N], int tile) {
    for (const T& r : rows)
        if (r.tile == tile) return &r;
    return nullptr;
}

// The point in front of the hero that the action button looks at.
void pointInFront(const Joueur* j, int& px, int& py) {
    const int x = j->getX(), y = j->getY();
    switch (j->getDirection()) {
    case 0: px = x + 8; py = y + 3; break;
    case 1: px = x + 8; py = y + 26; break;
    case 2: px = x - 3; py = y + 16; break;
    default: px = x + 18; py = y + 16; break;
    }
}

}  // namespace

// --- What attacks do to the scenery ---

bool Partie::cutAt(int x, int y, int kind) {
    if (!terrain || !joueur) return false;
    if (kind != 0 && kind != 1 && kind != 4 && kind != 5 && kind != 7) return false;
    const Plant* plant = findTile(kPlants, terrain->getTile(x, y));
    if (!plant) return false;
    const int left = x - x % 16, top = y - y % 16;
    terrain->setTile(x, y, plant->cut, -1, 0, 0);
    addProjectile(plant->effect, 0, left - 5, top - 13, 0);
    const int roll = Plateforme::random() % plant->roll;
    for (const PlantDrop& d : kPlantDrops)
        if (d.roll == roll && dropUseful(joueur, d.need)) addObjet(d.pickup, left, top, 0, 0);
    return true;
}

bool Partie::burnOrFreeze(int x, int y) {
    if (!terrain) return false;
    const int t = terrain->getTile(x, y);
    if (t == TorchLitTile) {
        terrain->setTileAndWalls(x, y, TorchUnlit, 1);
        checkRoomEvents();
        return true;
    }
    if (freezable(t)) {
        // Not along the room's border, so that ice never closes a way out.
        if (x > terrain->getRoomBound(0) + 31 && y > terrain->getRoomBound(1) + 31 &&
            x < terrain->getRoomBound(2) - 20 && y < terrain->getRoomBound(3) - 20)
            terrain->setTile(x, y, 27, -1, 13, 0);
    } else if (t == 540 || t == 543) {
        // A shore corner: ice, with its outer corner solid.
        terrain->setTileAndWalls(x, y, t == 540 ? 980 : 981, 13);
        const int cx = (x / 16) * 2 + (t == 540 ? 0 : 1), cy = (y / 16) * 2;
        terrain->setWallCell(cx, cy, 2);
    }
    return false;
}

bool Partie::bombTile(int x, int y) {
    if (!terrain || x < 0 || y < 0) return false;
    const int tx = x / 16, ty = y / 16;
    const int t = terrain->getTileAt(tx, ty);
    int ax = 0, ay = 0, kind = -1;
    if (const Breakable* b = findTile(kBombWalls, t)) {
        ax = tx + b->dx;
        ay = ty + b->dy;
        kind = b->kind;
    } else if (t == CrackedFloor) {
        // The crack is found from its top-left tile.
        ax = tx;
        ay = ty;
        while (terrain->getTileAt(ax - 1, ay) == CrackedFloor) --ax;
        while (terrain->getTileAt(ax, ay - 1) == CrackedFloor) --ay;
        kind = BrokenFloorKind;
    } else {
        return false;
    }
    openDoor(ax, ay, kind);
    recordDoor(ax, ay, kind);
    if (audio) audio->playSound(SoundSurprise);
    return true;
}

bool Partie::hammerTile(int x, int y) {
    if (!terrain || x < 0 || y < 0) return false;
    const int t = terrain->getTile(x, y);
    if (findTile(kStakes, t)) {
        terrain->setTile(x, y, t + 1, -1, 0, 0);
        return true;
    }
    if (const Breakable* b = findTile(kRockHeap, t)) {
        const int ax = x / 16 + b->dx, ay = y / 16 + b->dy;
        openDoor(ax, ay, b->kind);
        recordDoor(ax, ay, b->kind);
        if (audio) audio->playSound(SoundSurprise);
        return true;
    }
    return false;
}

bool Partie::swordSwitch(int x, int y) {
    if (!terrain || x < 0 || y < 0 || terrain->getTile(x, y) != SwordSwitch) return false;
    if (terrain->openDoor(zone, x / 16, y / 16 - 1, 0) && audio) audio->playSound(SoundDoor);
    return true;
}

// --- The action button ---

void Partie::actionButton() {
    if (!terrain || !joueur) return;
    int px, py;
    pointInFront(joueur, px, py);
    const int t = terrain->getTile(px, py), info = terrain->getInfo(px, py), wall = terrain->getWall(px, py);
    const bool facingUp = joueur->getDirection() == 0;

    // A sign, or a ware on the counter, is read from below.
    if (wall != 0 && info != 0 && facingUp) {
        for (int s : Signs)
            if (t == s) {
                openText(info, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
                return;
            }
    }

    // A chest is opened from below.
    if (wall != 0 && t == 303 && facingUp) {
        if (info == ChestGameAsk) {
            openText(ChestGameAsk, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
            return;
        }
        // The chest game: every chest opens at once; the prize is a piece of heart.
        const ZoneContent& z = ZoneContent::of(zone);
        int gameHeart = -1;
        for (const Chest& c : z.chests)
            if (c.content == ChestGameAsk && c.opened.subject == HeartEntry) gameHeart = c.opened.a;
        if (gameHeart >= 0 && (info == 0 || info == ChestGamePrize)) {
            for (const Chest& c : z.chests)
                if (c.content == ChestGameAsk) terrain->setTile(c.x, c.y, 304, -1, 1, 0);
            Pnj* keeper = storyNpc();
            if (info == ChestGamePrize) {
                if (keeper) keeper->setTextId(ChestGameWon);
                joueur->takeHeart(gameHeart);
                showItemText(3);
            } else {
                if (keeper) keeper->setTextId(ChestGameAgain);
                openText(ChestGameLost, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
            }
            return;
        }
        terrain->setTile(px, py, 304, -1, 1, 0);
        // A chest with nothing in it opens empty.
        if (info != 0) {
            openedChestTx = px / 16;
            openedChestTy = py / 16;
            showItemText(info);
        }
        return;
    }

    // Someone is talked to from any side.
    for (Pnj* p = pnjList ? pnjList->getNext() : nullptr; p; p = p->getNext()) {
        // A character that has left the scene is not there to answer.
        if (p->getLife() <= 0) continue;
        const SDL_Rect* box = p->getHitBox() ? p->getHitBox()->getRect() : nullptr;
        const int bx = box ? box->x + box->w : 0, by = box ? box->y + box->h : 0;
        if (p->getX() <= px && px < p->getX() + bx && p->getY() <= py && py < p->getY() + by) {
            if (p->getTextId() == 0) return;
            talkedNpc = p->getId();
            openText(p->getTextId(), true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH);
            return;
        }
    }
}

Pnj* Partie::storyNpc() const {
    Pnj* first = pnjList ? pnjList->getNext() : nullptr;
    for (Pnj* p = first; p; p = p->getNext())
        if (talkedNpc != 0 && p->getId() == talkedNpc) return p;
    return first;
}

// --- Doors and switches touched while walking ---

void Partie::touchDoor(int x, int y) {
    if (!terrain || x < 0 || y < 0) return;
    const int tx = x / 16, ty = y / 16, t = terrain->getTileAt(tx, ty);
    for (const TouchDoor& d : kTouchDoors) {
        if (t != d.closedLeft && t != d.closedRight) continue;
        const int left = t == d.closedLeft ? tx : tx - 1;
        terrain->setTileAt(left, ty, d.openLeft);
        terrain->setTileAt(left + 1, ty, d.openRight);
        if (d.aboveLeft != 0) {
            terrain->setTileAt(left, ty - 1, d.aboveLeft);
            terrain->setTileAt(left + 1, ty - 1, d.aboveRight);
        }
        if (audio) audio->playSound(SoundDoor);
        return;
    }
}

void Partie::unlockDoor(int x, int y) {
    if (!terrain || !joueur || x + 7 < 0 || y < 0) return;
    const int d = zone - 12;
    const int px = x + 7, py = y + 8;
    if (const LockedTile* l = findTile(kLockedTiles, terrain->getTile(px, py))) {
        const int keys = joueur->dungeonItem(d, SmallKeys);
        if (l->lock == BossLock ? joueur->dungeonItem(d, BossKey) == 0 : keys <= 0) return;
        const int ax = px / 16 + l->dx, ay = py / 16 + l->dy;
        // A door the zone has no picture for stays shut and keeps the key.
        if (!terrain->openDoor(zone, ax, ay, l->kind)) return;
        recordDoor(ax, ay, l->kind);
        if (audio) audio->playSound(SoundDoor);
        // The boss key stays; a small key is used up.
        if (l->lock == KeyLock) joueur->setDungeonItem(d, SmallKeys, keys - 1);
        return;
    }
    if (terrain->getTile(px, y) == KeyBlock) {
        const int keys = joueur->dungeonItem(d, SmallKeys);
        if (keys <= 0 || !terrain->openDoor(zone, px / 16, y / 16, KeyBlockKind)) return;
        if (audio) audio->playSound(SoundDoor);
        recordDoor(px / 16, y / 16, KeyBlockKind);
        joueur->setDungeonItem(d, SmallKeys, keys - 1);
    }
}

void Partie::stepSwitch(int x, int y) {
    if (!terrain || x < 0 || y < 0 || terrain->getTile(x, y) != FloorSwitchUp) return;
    const int left = terrain->getRoomBound(0);
    for (const FloorSwitch& s : ZoneContent::of(zone).floorSwitches) {
        if (s.roomLeft != AnyRoom && s.roomLeft != left) continue;
        if (s.sound && audio) audio->playSound(s.sound);
        openDoor(s.tx, s.ty, s.kind);
        terrain->setTile(x, y, FloorSwitchDown, -1, 0, s.pressedInfo);
        return;
    }
}

void Partie::openDoor(int tx, int ty, int doorKind) {
    if (terrain) terrain->openDoor(zone, tx, ty, doorKind);
}

void Partie::recordDoor(int tx, int ty, int kind) {
    if (!joueur) return;
    for (const Door& d : ZoneContent::of(zone).doors)
        if (d.tx == tx && d.ty == ty && d.kind == kind && d.opened.subject == Flag)
            joueur->setWorldFlag(d.opened.a, d.opened.b);
}

// --- Room events and crystal blocks ---

void Partie::checkRoomEvents() {
    if (!terrain || !joueur) return;
    const int left = terrain->getRoomBound(0), top = terrain->getRoomBound(1);
    for (const RoomEvent& e : ZoneContent::of(zone).roomEvents) {
        if (e.roomLeft != AnyRoom && (e.roomLeft != left || e.roomTop != top)) continue;
        if (!guardHolds(e.when, joueur)) continue;
        if (e.enemiesAtMost != NotCounted && countRoomEnemies() > e.enemiesAtMost) continue;
        bool tilesHold = true;
        for (const TileTest& t : e.tests) {
            if (t.check == NoCheck) continue;
            const bool isId = terrain->getTileAt(t.tx, t.ty) == t.id;
            if (isId != (t.check == Shows)) tilesHold = false;
        }
        if (!tilesHold) continue;
        // An event that would change nothing has happened already.
        if (!terrain->openDoor(zone, e.tx, e.ty, e.templ)) continue;
        if (e.sound && audio) audio->playSound(e.sound);
        if (e.heroDX) joueur->moveByX(e.heroDX);
        if (e.heroDY) joueur->moveByY(e.heroDY);
        if (e.music && audio) audio->playSpecial(e.music);
        if (e.bossGauge && jauges) jauges->setBossMode(1);
    }
}

void Partie::toggleBlocks() {
    if (!terrain) return;
    const ZoneContent& z = ZoneContent::of(zone);
    if (z.blockAreas.empty()) return;
    const bool raiseFirst = terrain->getTileAt(z.blockReferenceTx, z.blockReferenceTy) == BlockBHigh;
    for (const BlockArea& a : z.blockAreas) {
        const bool raised = (a.group == 0) == raiseFirst;
        const int tile = a.group == 0 ? (raised ? BlockAHigh : BlockALow) : (raised ? BlockBHigh : BlockBLow);
        for (int c = 0; c < a.columns; ++c)
            for (int r = 0; r < a.rows; ++r) terrain->setTileAndWalls(16 * (a.tx + c), 16 * (a.ty + r), tile, raised ? 2 : 0);
    }
    setCrystalState(raiseFirst ? 1 : 0);
}
