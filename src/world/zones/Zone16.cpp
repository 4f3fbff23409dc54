// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 16: the dark temple (dungeon index 4, flags of group 5). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone16.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(18, 144, 80),  // Back porch
    enemy(18, 80, 176),  // Back porch
    enemy(18, 144, 400),  // Chapel of bones
    enemy(30, 48, 288),  // Chapel of bones
    enemy(18, 80, 592),  // Front porch
    enemy(18, 224, 592),  // Front porch
    upperEnemy(51, 512, 160),  // Upper crypt
    enemy(12, 480, 128),  // Upper crypt
    enemy(18, 384, 64),  // Upper crypt
    enemy(18, 448, 416),  // Crypt of candles
    enemy(30, 576, 416),  // Crypt of candles
    enemy(18, 768, 288),  // Flooded crypt
    enemy(18, 816, 416),  // Flooded crypt
    enemy(12, 784, 160),  // Drowned stair
    enemy(12, 1744, 384),  // Deep landing
    enemy(18, 1664, 416),  // Deep landing
    enemy(18, 1344, 400),  // Hammer shrine
    enemy(18, 1520, 400),  // Hammer shrine
    enemy(12, 2112, 112),  // Switch hall
    enemy(30, 2160, 32),  // Switch hall
    upperEnemy(51, 1744, 176),  // Ossuary
    enemy(12, 1696, 112),  // Ossuary
    enemy(12, 1808, 112),  // Ossuary
    enemy(12, 2064, 384),  // Hall of shades
    enemy(18, 1984, 352),  // Hall of shades
    enemy(18, 2160, 352),  // Hall of shades
    upperEnemy(51, 2304, 304),  // Hall of the hand
    upperEnemy(51, 2384, 352),  // Hall of the hand
    enemy(12, 2384, 144),  // Bell room
    enemy(30, 2288, 48),  // Bell room
    enemy(30, 2496, 48),  // Bell room
    enemy(18, 2704, 176),  // Boss key room
    enemy(18, 2352, 592),  // Crystal hall
    enemy(30, 2288, 528),  // Crystal hall
    upperEnemy(51, 2624, 640),  // Stake gallery
    enemy(12, 2720, 592),  // Stake gallery
    enemy(18, 2800, 592),  // Stake gallery
    enemy(35, 2704, 752, crystalFree(4)),  // Guardian's crypt
    enemy(20, 2384, 544),  // a crystal switch
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(192, 560, 67, holds(4, Map)),
    chest(1424, 352, 83, itemOwned(6)),
    chest(1744, 112, 70, flagSet(5, 0)),
    chest(2064, 352, 68, holds(4, Compass)),
    chest(2704, 112, 69, holds(4, BossKey)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(160, 7, 1, flagSet(5, 1)),  // key
    door(169, 45, 0, flagSet(5, 2)),  // boss
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1686, 1687}, {1693, 1695}, {1688, 1690}, {1684, 1685}}, {{0, 0}, {1696, 1697}, {1691, 1692}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1702, 1703, 1703, 1703}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1702, 1703, 1703, 1703}, {1702, 1703, 1703, 1703}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1686, 1687}, {1693, 1695}, {1688, 1690}, {1684, 1685}}, {{0, 0}, {1696, 1697}, {1691, 1692}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1672, 1673}, {1661, 1660}, {1743, 1743}, {1708, 1709}}, {{0, 0}, {NoUpper, NoUpper}, {1736, 1737}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(2560, 720, crystalFree(4), shows(169, 46, 1684), 169, 45, 10, 1, 32),  // the boss door shuts behind the hero
    bossDoorReopens(2560, 720, crystalTaken(4), shows(169, 46, 1708), 169, 45, 0),  // and opens again once the guardian is beaten
};

// The crystal blocks of the two groups; the reference tile tells how they stand.
constexpr BlockArea blockAreas[] = {
    blocks(1, 156, 36, 2, 3),
    blocks(0, 143, 40, 2, 1),
};

// Floor switches.
constexpr FloorSwitch switches[] = {
    floorSwitch(AnyRoom, 129, 15, 0, 0, 20),
};

}  // namespace

extern const ZoneContent zone16;
constexpr ZoneContent zone16 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withDoorTemplates(templates)
    .withKeyFlagFallback(5, 0)
    .withRoomEvents(events)
    .withBlocks(blockAreas, 156, 36)
    .withFloorSwitches(switches);

}  // namespace zones
