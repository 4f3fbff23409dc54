// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lives in each zone and what the hero's record changes in it, written as
// constant tables: one file per zone, src/world/zones/ZoneNN.cpp, which defines
// `zones::zoneN` (every zone 1..44 has its file, most of them short). Adding a
// zone's content is writing rows in its file; nothing else changes.
//
//   #include "world/ZoneContent.h"
//   namespace zones {
//   using namespace content;
//   namespace {
//   constexpr Placement placements[] = {
//       heartPiece(8, 80, 112),                       // guarded by hearts entry 8
//       pickup(10, 800, 1080, 0, 0, swordIn(0, 0)),   // the sword, until it is taken
//       enemy(4, 592, 1064),
//       oneOf(1, npc(12, 1800, 320, 32, bottleHeld(1))),  // the first row of choice 1
//       oneOf(1, npc(12, 1800, 320, 27)),                  // whose guards hold is placed
//   };
//   constexpr Chest chests[] = {chest(240, 160, 1, shieldIn(1, 9))};
//   }  // namespace
//   extern const ZoneContent zone21;
//   constexpr ZoneContent zone21 = ZoneContent().withPlacements(placements).withChests(chests);
//   }  // namespace zones
//
// Coordinates: placements, chests and pots are in world pixels, as the
// creation operations take them; everything that names a tile (doors,
// templates, tile tests, writes, blocks, switches) is in tile indices, as
// openDoor takes them (tile = pixel / 16, cell = pixel / 8).
//
// Guards. A Guard is one value of the hero's record and an inclusive range:
// it holds when min <= value <= max. The builders below read as they are
// named: heartFree(8), crystalTaken(0), itemOwned(8), bottleHeld(1),
// holds(0, BossKey), keysAtLeast(8, 1), flagSet(1, 6), progressIn(2, 4),
// swordIn(0, 4), magicMaxIs(64), crystalsAtLeast(7)... A default Guard{}
// always holds; never() never does. Rows that take two guards need both.
//
// The tables of a zone, in the order the game uses them:
//
// 1. Chests (applyPersistentState, at every map load): chest (x, y, content,
//    opened). When `opened` holds the chest is drawn open (tile 304, walls 1,
//    info 0), otherwise closed (tile 303, walls 1) with the content's text id
//    as its info: 67 map, 68 compass, 69 boss key, 70 small key, 71 gloves,
//    80.. items (the text table's ids). The guard of a small-key chest is the
//    event flag it sets when its key text closes: flagSet (g, i) with g =
//    dungeon index + 1. A chest game's chests hold 152 and are opened by the
//    game's hearts entry (heartTaken (35)); the chest game finds its chests
//    and its prize in these rows.
// 2. Doors (applyPersistentState): door (tx, ty, kind, opened): openDoor
//    (tx, ty, kind) runs when `opened` holds. These rows are also where the
//    game finds the flag that records a door: when a bomb, a hammer, a key or
//    the boss key opens a door at (tx, ty) with `kind`, the flag of the row
//    with that place and kind is set. Overworld passages use group 0; a
//    dungeon's boss door uses the dungeon's boss flag: zone 12 (1, 6), 13
//    (2, 5), 14 (3, 11), 15 (4, 6), 16 (5, 2), 17 (6, 6), 18 (7, 5), 19 (8, 4),
//    20 (9, 6). Where the anchor of a door lies from each of its tiles (locked
//    doors, cracked walls, the rock heap) are the tile tables of
//    src/game/PartieInteractions.cpp; a locked door's tiles must leave the
//    half the hero comes from walkable, so that his feet reach the door tile.
// 3. Writes (applyPersistentState, after the chests and doors): tile writes
//    (tx, ty, tile, walls, info, upper), each part Keep to leave it, with up to
//    two guards: the shops' counter infos, gates opened by the story.
// 4. Placements (populate, after the map load): enemy, upperEnemy, pickup,
//    heartPiece, npc, crate and blockToggle rows, placed in table order when
//    their guards hold. A zone's people (withPeople: its characters, and what
//    the story places with them) are a second table of the same rows, placed
//    after the first; the two share their choice numbers, so the people's
//    choices are numbered from 32 on. Rows with the same `choice` number n > 0 form a choice:
//    only the first of them whose guards hold is placed (a character's text by
//    the story's progress). A crystal switch (enemy type 20) also makes the
//    four cells of the tile under its centre solid (2).
// 5. Pots (restorePots, on every room entry of zones 12..20): pot (x, y,
//    count): `count` pots from (x, y), one every 16 pixels to the right, tile
//    `potTile` (31; zone 20 uses 30) with walls 1.
// 6. Door templates (openDoor in dungeons and caves): what a door of each
//    kind rewrites around its anchor tile (tx, ty): kind 0 a door in a
//    horizontal wall (a passage two cells wide and seven high), 1 a door in a
//    vertical wall (seven wide, two high), 3 and 4 the cracked walls (six by
//    two, two by six), and numbers from 10 on for the zone's own pictures (a
//    closed boss door, bars, a key block) that room events apply. A zone may
//    share another zone's templates (withDoorTemplatesOf (17)): its own rows
//    come first, then the other zone's. The overworld's
//    templates (kinds 0, 1, 2) and the two built-in ones (kind 5, the broken
//    floor of 1894 tiles; kind 6, the key block 2416 opened) are the game's own.
// 7. Room events (checkRoomEvents): each row tests the room (roomLeft and
//    roomTop, or AnyRoom), a guard, the number of enemies left in the room and
//    up to six tiles, and when everything holds applies a template at (tx, ty),
//    plays its sound, moves the hero, starts a special music and shows the boss
//    gauge. A row whose template would change nothing does nothing, so a door
//    opens once and a closed door closes once. Builders: bossDoorCloses,
//    bossDoorReopens, torchDoor, clearedRoom, doorWhen, rewrite.
// 8. Crystal blocks (toggleBlocks): block areas of group 0 and group 1 and a
//    reference tile: while the reference shows 1348 (a raised block of the
//    second group) a toggle raises group 0 (1347, walls 2) and lowers group 1
//    (1346, walls 0); otherwise it lowers group 0 (1345) and raises group 1
//    (1348).
// 9. Floor switches (stepSwitch): the first row whose room left matches (or
//    AnyRoom) opens door `kind` at (tx, ty) when the hero steps on a raised
//    switch (1759); the switch becomes 1760 with walls 0 and `pressedInfo`.
//
// Chest flags of the small-key text: closing text 70 sets the flag of the chest
// row at the chest just opened; withKeyFlagFallback (g, i) names a flag set
// when no chest row matches (zone 16).
#include <climits>
#include <initializer_list>

namespace content {

// Leaves a part of a tile as the map has it.
constexpr int Keep = INT_MIN;
// An info value of a template that writes 0 (an info of 0 in a template leaves it).
constexpr int Cleared = INT_MIN + 1;
// An upper tile of a template that removes it (an upper of 0 leaves it).
constexpr int NoUpper = -1;
// Every room of the zone.
constexpr int AnyRoom = INT_MIN;
// A room event that does not count the enemies.
constexpr int NotCounted = -1;

// Kinds of the dungeon items table (Joueur::dungeonItem).
enum DungeonItemKind { Map = 0, Compass = 1, BossKey = 2, SmallKeys = 3 };

// --- Guards ---

enum Subject {
    Always = 0,
    Never,
    HeartEntry,    // a: hearts entry
    Crystal,       // a: dungeon index
    Pendant,       // a: fountain 0..2
    Item,          // a: items entry
    Bottle,        // a: bottle 0..2
    DungeonItem,   // a: dungeon index, b: kind
    Flag,          // a: group, b: index (value 0 or 1)
    Progress,
    SwordLevel,
    ShieldLevel,
    MagicMax,
    CrystalCount,
    MonsterCount
};

struct Guard {
    int subject = Always;
    int a = 0, b = 0;
    int min = 0, max = 0;
};

constexpr int Most = INT_MAX;

constexpr Guard always() { return Guard{}; }
constexpr Guard never() { return Guard{Never, 0, 0, 0, 0}; }
constexpr Guard heartFree(int n) { return Guard{HeartEntry, n, 0, 0, 0}; }
constexpr Guard heartTaken(int n) { return Guard{HeartEntry, n, 0, 1, Most}; }
constexpr Guard crystalFree(int d) { return Guard{Crystal, d, 0, 0, 0}; }
constexpr Guard crystalTaken(int d) { return Guard{Crystal, d, 0, 1, Most}; }
constexpr Guard pendantFree(int i) { return Guard{Pendant, i, 0, 0, 0}; }
constexpr Guard pendantGiven(int i) { return Guard{Pendant, i, 0, 1, Most}; }
constexpr Guard itemOwned(int i) { return Guard{Item, i, 0, 1, Most}; }
constexpr Guard itemMissing(int i) { return Guard{Item, i, 0, 0, 0}; }
constexpr Guard itemIn(int i, int lo, int hi) { return Guard{Item, i, 0, lo, hi}; }
constexpr Guard bottleHeld(int i) { return Guard{Bottle, i, 0, 1, Most}; }
constexpr Guard bottleMissing(int i) { return Guard{Bottle, i, 0, 0, 0}; }
constexpr Guard holds(int d, int kind) { return Guard{DungeonItem, d, kind, 1, Most}; }
constexpr Guard lacks(int d, int kind) { return Guard{DungeonItem, d, kind, 0, 0}; }
constexpr Guard keysAtLeast(int d, int n) { return Guard{DungeonItem, d, SmallKeys, n, Most}; }
constexpr Guard flagSet(int g, int i) { return Guard{Flag, g, i, 1, 1}; }
constexpr Guard flagClear(int g, int i) { return Guard{Flag, g, i, 0, 0}; }
constexpr Guard progressIn(int lo, int hi) { return Guard{Progress, 0, 0, lo, hi}; }
constexpr Guard progressIs(int p) { return progressIn(p, p); }
constexpr Guard progressAtLeast(int p) { return progressIn(p, Most); }
constexpr Guard swordIn(int lo, int hi) { return Guard{SwordLevel, 0, 0, lo, hi}; }
constexpr Guard shieldIn(int lo, int hi) { return Guard{ShieldLevel, 0, 0, lo, hi}; }
constexpr Guard magicMaxIs(int v) { return Guard{MagicMax, 0, 0, v, v}; }
constexpr Guard crystalsIn(int lo, int hi) { return Guard{CrystalCount, 0, 0, lo, hi}; }
constexpr Guard crystalsAtLeast(int n) { return crystalsIn(n, Most); }
constexpr Guard monstersAtLeast(int n) { return Guard{MonsterCount, 0, 0, n, Most}; }

// --- Placements (populate) ---

enum PlacementKind { PlaceEnemy = 1, PlaceUpperEnemy, PlacePickup, PlaceNpc, PlaceCrate, PlaceBlockToggle };

struct Placement {
    int kind = 0;
    int type = 0;        // enemy type, pickup kind, character kind, crate type
    int x = 0, y = 0;    // world pixels
    int value = 0;       // pickup: its index (hearts entry); character: its text id
    int persistent = 0;  // pickup: kept by the room reset
    int choice = 0;      // rows sharing a number n > 0: the first whose guards hold
    Guard when[2] = {};
};

constexpr Placement place(int kind, int type, int x, int y, int value, int persistent, Guard a, Guard b) {
    Placement p;
    p.kind = kind;
    p.type = type;
    p.x = x;
    p.y = y;
    p.value = value;
    p.persistent = persistent;
    p.when[0] = a;
    p.when[1] = b;
    return p;
}
constexpr Placement enemy(int type, int x, int y, Guard a = {}, Guard b = {}) {
    return place(PlaceEnemy, type, x, y, 0, 0, a, b);
}
constexpr Placement upperEnemy(int type, int x, int y, Guard a = {}, Guard b = {}) {
    return place(PlaceUpperEnemy, type, x, y, 0, 0, a, b);
}
constexpr Placement pickup(int kind, int x, int y, int index = 0, int persistent = 0, Guard a = {}, Guard b = {}) {
    return place(PlacePickup, kind, x, y, index, persistent, a, b);
}
// A piece of heart (or a container) while its hearts entry is free.
constexpr Placement heartPiece(int index, int x, int y, int persistent = 0) {
    return pickup(9, x, y, index, persistent, heartFree(index));
}
constexpr Placement npc(int kind, int x, int y, int textId, Guard a = {}, Guard b = {}) {
    return place(PlaceNpc, kind, x, y, textId, 0, a, b);
}
constexpr Placement crate(int type, int x, int y, Guard a = {}, Guard b = {}) {
    return place(PlaceCrate, type, x, y, 0, 0, a, b);
}
// Swaps the zone's crystal blocks once (zone 13 with the hookshot).
constexpr Placement blockToggle(Guard a = {}, Guard b = {}) { return place(PlaceBlockToggle, 0, 0, 0, 0, 0, a, b); }
constexpr Placement oneOf(int choice, Placement p) {
    p.choice = choice;
    return p;
}

// --- Chests, doors, writes, pots (applyPersistentState, restorePots) ---

struct Chest {
    int x = 0, y = 0;   // world pixels of the chest tile
    int content = 0;    // text id shown and granted
    Guard opened = {};
};
constexpr Chest chest(int x, int y, int content, Guard opened) {
    Chest c;
    c.x = x;
    c.y = y;
    c.content = content;
    c.opened = opened;
    return c;
}

struct Door {
    int tx = 0, ty = 0;  // anchor tile
    int kind = 0;
    Guard opened = {};
};
constexpr Door door(int tx, int ty, int kind, Guard opened) {
    Door d;
    d.tx = tx;
    d.ty = ty;
    d.kind = kind;
    d.opened = opened;
    return d;
}

struct TileWrite {
    int tx = 0, ty = 0;
    int tile = Keep, walls = Keep, info = Keep, upper = Keep;
    Guard when[2] = {};
};
constexpr TileWrite tileWrite(int tx, int ty, int tile, int walls, int info, int upper, Guard a = {}, Guard b = {}) {
    TileWrite w;
    w.tx = tx;
    w.ty = ty;
    w.tile = tile;
    w.walls = walls;
    w.info = info;
    w.upper = upper;
    w.when[0] = a;
    w.when[1] = b;
    return w;
}
constexpr TileWrite infoWrite(int tx, int ty, int info, Guard a = {}, Guard b = {}) {
    return tileWrite(tx, ty, Keep, Keep, info, Keep, a, b);
}

struct Pot {
    int x = 0, y = 0;  // world pixels
    int count = 1;     // pots from (x, y), one every 16 pixels to the right
};
constexpr Pot pot(int x, int y, int count = 1) {
    Pot p;
    p.x = x;
    p.y = y;
    p.count = count;
    return p;
}

// --- Door templates (openDoor) ---

constexpr int TemplateTiles = 4;
constexpr int TemplateCells = 8;

struct DoorTemplate {
    int kind = 0;
    // The tiles rewritten: `columns` x `rows` from (tx + left, ty + top).
    int left = 0, top = 0, columns = 0, rows = 0;
    int ground[TemplateTiles][TemplateTiles] = {};  // [row][column]: a ground id, or Keep
    int upper[TemplateTiles][TemplateTiles] = {};   // 0 leaves the upper tile, NoUpper removes it
    int info[TemplateTiles][TemplateTiles] = {};    // 0 leaves the info, Cleared writes 0
    // The cells rewritten: `cellColumns` x `cellRows` from (2 tx + cellLeft, 2 ty + cellTop).
    int cellLeft = 0, cellTop = 0, cellColumns = 0, cellRows = 0;
    int cells[TemplateCells][TemplateCells] = {};   // [row][column]: a passability value, or Keep
};

// --- Room events (checkRoomEvents) ---

enum TileCheck { NoCheck = 0, Shows, ShowsNot };

struct TileTest {
    int check = NoCheck;
    int tx = 0, ty = 0;
    int id = 0;
};
constexpr TileTest shows(int tx, int ty, int id) { return TileTest{Shows, tx, ty, id}; }
constexpr TileTest showsNot(int tx, int ty, int id) { return TileTest{ShowsNot, tx, ty, id}; }

constexpr int TileTestCount = 6;
constexpr int TorchLit = 1181;

struct RoomEvent {
    int roomLeft = AnyRoom, roomTop = AnyRoom;
    Guard when = {};
    int enemiesAtMost = NotCounted;
    TileTest tests[TileTestCount] = {};
    int tx = 0, ty = 0, templ = 0;  // the template applied at tile (tx, ty)
    int sound = 20;
    int heroDX = 0, heroDY = 0;
    int music = 0;      // special music started (0 none)
    int bossGauge = 0;  // 1 shows the boss gauge
};

constexpr RoomEvent roomEvent(int roomLeft, int roomTop, Guard when, std::initializer_list<TileTest> tests, int tx,
                              int ty, int templ) {
    RoomEvent e;
    e.roomLeft = roomLeft;
    e.roomTop = roomTop;
    e.when = when;
    int i = 0;
    for (const TileTest& t : tests)
        if (i < TileTestCount) e.tests[i++] = t;
    e.tx = tx;
    e.ty = ty;
    e.templ = templ;
    return e;
}
// The boss door shuts behind the hero: in the boss room, while the boss is not
// beaten, when the door shows open; the hero steps 16 pixels into the room
// (up; or, when the boss room lies below its door, down by heroDY 32, past the
// door's two rows of wall), the boss music starts and the gauge comes up.
constexpr RoomEvent bossDoorCloses(int roomLeft, int roomTop, Guard notBeaten, TileTest showsOpen, int tx, int ty,
                                   int closedTemplate, int music, int heroDY = -16) {
    RoomEvent e = roomEvent(roomLeft, roomTop, notBeaten, {showsOpen}, tx, ty, closedTemplate);
    e.heroDY = heroDY;
    e.music = music;
    e.bossGauge = 1;
    return e;
}
// ... and opens again once the boss is beaten.
constexpr RoomEvent bossDoorReopens(int roomLeft, int roomTop, Guard beaten, TileTest showsClosed, int tx, int ty,
                                    int kind) {
    return roomEvent(roomLeft, roomTop, beaten, {showsClosed}, tx, ty, kind);
}
struct TilePoint {
    int tx, ty;
};
// A door that opens when every torch shows lit.
constexpr RoomEvent torchDoor(int roomLeft, int roomTop, std::initializer_list<TilePoint> torches, TileTest showsClosed,
                              int tx, int ty, int kind) {
    RoomEvent e = roomEvent(roomLeft, roomTop, Guard{}, {showsClosed}, tx, ty, kind);
    int i = 1;
    for (const TilePoint& t : torches)
        if (i < TileTestCount) e.tests[i++] = shows(t.tx, t.ty, TorchLit);
    return e;
}
// A door that opens when at most `atMost` enemies are left in the room.
constexpr RoomEvent clearedRoom(int roomLeft, int roomTop, int atMost, TileTest showsClosed, int tx, int ty, int kind) {
    RoomEvent e = roomEvent(roomLeft, roomTop, Guard{}, {showsClosed}, tx, ty, kind);
    e.enemiesAtMost = atMost;
    return e;
}
// A door that opens while a guard holds (the legendary sword, the boss key).
constexpr RoomEvent doorWhen(int roomLeft, int roomTop, Guard when, TileTest showsClosed, int tx, int ty, int kind) {
    return roomEvent(roomLeft, roomTop, when, {showsClosed}, tx, ty, kind);
}
// Any other rewrite, moving the hero by (dx, dy) when it happens.
constexpr RoomEvent rewrite(int roomLeft, int roomTop, Guard when, std::initializer_list<TileTest> tests, int tx, int ty,
                            int templ, int dx, int dy) {
    RoomEvent e = roomEvent(roomLeft, roomTop, when, tests, tx, ty, templ);
    e.heroDX = dx;
    e.heroDY = dy;
    return e;
}

// --- Crystal blocks and floor switches ---

struct BlockArea {
    int group = 0;  // 0 or 1
    int tx = 0, ty = 0;
    int columns = 1, rows = 1;
};
constexpr BlockArea blocks(int group, int tx, int ty, int columns = 1, int rows = 1) {
    BlockArea b;
    b.group = group;
    b.tx = tx;
    b.ty = ty;
    b.columns = columns;
    b.rows = rows;
    return b;
}

struct FloorSwitch {
    int roomLeft = AnyRoom;
    int tx = 0, ty = 0, kind = 0;  // the door it opens
    int pressedInfo = 0;           // the pressed switch's info
    int sound = 20;                // 0: silent
};
constexpr FloorSwitch floorSwitch(int roomLeft, int tx, int ty, int kind, int pressedInfo, int sound) {
    FloorSwitch s;
    s.roomLeft = roomLeft;
    s.tx = tx;
    s.ty = ty;
    s.kind = kind;
    s.pressedInfo = pressedInfo;
    s.sound = sound;
    return s;
}

// --- A zone ---

template <class T>
struct Rows {
    const T* rows = nullptr;
    int count = 0;
    constexpr Rows() = default;
    template <int N>
    constexpr Rows(const T (&a)[N]) : rows(a), count(N) {}
    constexpr const T* begin() const { return rows; }
    constexpr const T* end() const { return rows + count; }
    constexpr bool empty() const { return count == 0; }
};

struct ZoneContent {
    Rows<Placement> placements;
    Rows<Placement> people;
    Rows<Chest> chests;
    Rows<Door> doors;
    Rows<TileWrite> writes;
    Rows<Pot> pots;
    int potTile = 31;
    Rows<DoorTemplate> doorTemplates;
    int doorTemplatesOf = 0;
    Rows<RoomEvent> roomEvents;
    Rows<BlockArea> blockAreas;
    int blockReferenceTx = -1, blockReferenceTy = -1;
    Rows<FloorSwitch> floorSwitches;
    int keyFlagGroup = -1, keyFlagIndex = -1;

    constexpr ZoneContent withPlacements(Rows<Placement> r) const { ZoneContent z = *this; z.placements = r; return z; }
    constexpr ZoneContent withPeople(Rows<Placement> r) const { ZoneContent z = *this; z.people = r; return z; }
    constexpr ZoneContent withChests(Rows<Chest> r) const { ZoneContent z = *this; z.chests = r; return z; }
    constexpr ZoneContent withDoors(Rows<Door> r) const { ZoneContent z = *this; z.doors = r; return z; }
    constexpr ZoneContent withWrites(Rows<TileWrite> r) const { ZoneContent z = *this; z.writes = r; return z; }
    constexpr ZoneContent withPots(Rows<Pot> r, int tile = 31) const {
        ZoneContent z = *this;
        z.pots = r;
        z.potTile = tile;
        return z;
    }
    constexpr ZoneContent withDoorTemplates(Rows<DoorTemplate> r) const { ZoneContent z = *this; z.doorTemplates = r; return z; }
    constexpr ZoneContent withDoorTemplatesOf(int zone) const { ZoneContent z = *this; z.doorTemplatesOf = zone; return z; }
    constexpr ZoneContent withRoomEvents(Rows<RoomEvent> r) const { ZoneContent z = *this; z.roomEvents = r; return z; }
    constexpr ZoneContent withBlocks(Rows<BlockArea> r, int referenceTx, int referenceTy) const {
        ZoneContent z = *this;
        z.blockAreas = r;
        z.blockReferenceTx = referenceTx;
        z.blockReferenceTy = referenceTy;
        return z;
    }
    constexpr ZoneContent withFloorSwitches(Rows<FloorSwitch> r) const { ZoneContent z = *this; z.floorSwitches = r; return z; }
    constexpr ZoneContent withKeyFlagFallback(int g, int i) const {
        ZoneContent z = *this;
        z.keyFlagGroup = g;
        z.keyFlagIndex = i;
        return z;
    }

    // The content of zone 1..44 (an empty one for any other number).
    static const ZoneContent& of(int zone);
    // Puts other content in place of a zone's own (tests in small rooms of
    // their own); nullptr gives the zone its own back.
    static void replace(int zone, const ZoneContent* content);
    // Leaves a zone its chests, doors, writes and events but none of its
    // placements or people (tests in small worlds of their own, whose
    // enemies and pickups are the test's); replace (zone, nullptr) gives
    // the zone its own back.
    static void unpopulate(int zone);
    // The door template of `kind` that zone `zone` uses, or null.
    static const DoorTemplate* doorTemplate(int zone, int kind);
};

}  // namespace content

class Joueur;
namespace content {
// Whether a guard holds for the hero's record (without a hero only Always holds).
bool guardHolds(const Guard& g, const Joueur* hero);
// Both guards of a row.
inline bool guardsHold(const Guard (&g)[2], const Joueur* hero) { return guardHolds(g[0], hero) && guardHolds(g[1], hero); }
}  // namespace content
