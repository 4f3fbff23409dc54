// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 17: the fire temple (dungeon index 5, flags of group 6). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone17.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(37, 720, 2016),  // West gate
    enemy(37, 864, 2016),  // West gate
    enemy(34, 464, 2096),  // Hall of urns
    enemy(37, 1104, 2080),  // Lava moat
    enemy(36, 1008, 2032),  // Lava moat
    enemy(36, 1216, 2032),  // Lava moat
    enemy(37, 1408, 1984),  // East gate
    enemy(37, 1776, 1984),  // East gate
    enemy(34, 1600, 2096),  // East gate
    enemy(37, 784, 1744),  // Ember room
    enemy(36, 688, 1872),  // Ember room
    enemy(34, 1104, 1856),  // Stair of ash
    enemy(37, 1024, 1792),  // Stair of ash
    enemy(36, 1328, 1728),  // Boss key vault
    enemy(36, 1536, 1728),  // Boss key vault
    enemy(37, 1104, 1616),  // Smoke hall
    enemy(36, 1008, 1616),  // Smoke hall
    enemy(36, 1216, 1616),  // Smoke hall
    enemy(37, 1024, 1312),  // Switch room
    enemy(37, 1200, 1312),  // Switch room
    enemy(34, 1104, 1136),  // Forge
    enemy(36, 1008, 1072),  // Forge
    enemy(36, 1216, 1072),  // Forge
    enemy(37, 784, 1120),  // Bellows room
    enemy(34, 704, 1136),  // Bellows room
    enemy(37, 464, 1136),  // Slag hall
    enemy(36, 464, 1008),  // Slag hall
    enemy(37, 464, 816),  // Cinder walk
    enemy(36, 352, 752),  // Cinder walk
    enemy(36, 560, 752),  // Cinder walk
    enemy(34, 464, 576),  // West balcony
    enemy(37, 64, 656),  // Ash shrine
    enemy(37, 240, 656),  // Ash shrine
    enemy(34, 1424, 1104),  // Anvil room
    enemy(37, 1344, 1088),  // Anvil room
    enemy(37, 1680, 1072),  // Lava steps
    enemy(37, 1824, 1072),  // Lava steps
    enemy(29, 2064, 1040),  // Magma hall
    enemy(29, 2080, 1120),  // Magma hall
    enemy(42, 1952, 1056),  // Magma hall
    enemy(42, 2176, 1056),  // Magma hall
    enemy(29, 2016, 864),  // Vent room
    enemy(29, 2128, 864),  // Vent room
    enemy(42, 2064, 768),  // Vent room
    enemy(29, 1984, 656),  // Key altar
    enemy(29, 2160, 656),  // Key altar
    enemy(42, 1744, 592),  // Stake walk
    enemy(37, 1856, 592),  // Stake walk
    enemy(29, 1680, 400),  // Hall of sparks
    enemy(29, 1824, 400),  // Hall of sparks
    enemy(42, 1744, 384),  // Hall of sparks
    enemy(42, 1744, 96),  // Crown of fire
    enemy(29, 1664, 48),  // Crown of fire
    enemy(29, 1840, 48),  // Crown of fire
    enemy(42, 1424, 112),  // Smelter
    enemy(29, 1344, 112),  // Smelter
    enemy(29, 1520, 112),  // Smelter
    enemy(36, 1008, 176),  // Fire rod shrine
    enemy(36, 1216, 176),  // Fire rod shrine
    enemy(29, 400, 336),  // Guardian's stair
    enemy(29, 544, 336),  // Guardian's stair
    enemy(42, 672, 336),  // East balcony above
    enemy(42, 896, 352),  // East balcony above
    enemy(40, 444, 32, crystalFree(5)),  // Guardian's crucible
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(1104, 2032, 67, holds(5, Map)),
    chest(784, 1792, 70, flagSet(6, 1)),
    chest(1424, 1760, 69, holds(5, BossKey)),
    chest(784, 1072, 68, holds(5, Compass)),
    chest(144, 592, 70, flagSet(6, 0)),
    chest(2064, 592, 70, flagSet(6, 2)),
    chest(1104, 80, 84, itemOwned(3)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(80, 112, 1, flagSet(6, 3)),  // key
    door(100, 67, 1, flagSet(6, 4)),  // key
    door(120, 37, 1, flagSet(6, 5)),  // key
    door(29, 15, 0, flagSet(6, 6)),  // boss
};

// Pots put back on room entry.
constexpr Pot pots[] = {
    pot(1104, 1264),
    pot(1056, 1280),
    pot(1168, 1280),
    pot(1056, 1344),
    pot(1168, 1344),
    pot(1120, 1360),
    pot(432, 1968, 6),
    pot(1616, 1968, 12),
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1802, 1803}, {1808, 1809}, {1804, 1805}, {1800, 1801}}, {{0, 0}, {1810, 1811}, {1806, 1807}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1816, 1817, 1817, 1817}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1816, 1817, 1817, 1817}, {1816, 1817, 1817, 1817}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1802, 1803}, {1808, 1809}, {1804, 1805}, {1800, 1801}}, {{0, 0}, {1810, 1811}, {1806, 1807}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1792, 1793}, {1780, 1780}, {1881, 1881}, {1868, 1869}}, {{0, 0}, {NoUpper, NoUpper}, {1874, 1875}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(320, 0, crystalFree(5), shows(29, 16, 1800), 29, 15, 10, 1),  // the boss door shuts behind the hero
    bossDoorReopens(320, 0, crystalTaken(5), shows(29, 16, 1868), 29, 15, 0),  // and opens again once the guardian is beaten
    clearedRoom(1920, 960, 1, shows(129, 61, 1794), 129, 60, 0),  // the magma hall cleared but for one
    clearedRoom(1920, 720, 1, shows(129, 46, 1794), 129, 45, 0),  // the vent room cleared but for one
};

// Floor switches.
constexpr FloorSwitch switches[] = {
    floorSwitch(AnyRoom, 69, 75, 0, 51, 20),
};

}  // namespace

extern const ZoneContent zone17;
constexpr ZoneContent zone17 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withPots(pots)
    .withDoorTemplates(templates)
    .withRoomEvents(events)
    .withFloorSwitches(switches);

}  // namespace zones
