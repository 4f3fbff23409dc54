// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 15: the desert temple (dungeon index 3, flags of group 4). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone15.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(27, 720, 816),  // Hall of the sun
    enemy(27, 864, 816),  // Hall of the sun
    enemy(10, 368, 800),  // West hall
    enemy(10, 576, 800),  // West hall
    enemy(27, 464, 880),  // West hall
    enemy(14, 96, 816),  // Sand pit room
    enemy(27, 224, 784),  // Sand pit room
    enemy(27, 1120, 784),  // East hall
    enemy(14, 1072, 880),  // East hall
    enemy(27, 1040, 560),  // Boss key vault
    enemy(27, 1184, 640),  // Boss key vault
    enemy(27, 1088, 656),  // Boss key vault
    enemy(10, 1344, 848),  // Stair of the dunes
    enemy(27, 1504, 848),  // Stair of the dunes
    enemy(31, 784, 512, crystalFree(3)),  // Guardian's court
    enemy(27, 3024, 880),  // Upper landing
    enemy(30, 2624, 768),  // Hall of glyphs
    enemy(30, 2800, 768),  // Hall of glyphs
    enemy(27, 2704, 880),  // Hall of glyphs
    enemy(14, 2352, 864),  // Corridor of urns
    enemy(27, 2384, 784),  // Corridor of urns
    enemy(27, 2000, 896),  // Scarab room
    enemy(27, 2144, 896),  // Scarab room
    enemy(14, 2048, 784),  // Scarab room
    enemy(30, 1968, 528),  // Hall of mirrors
    enemy(30, 2176, 656),  // Hall of mirrors
    enemy(10, 2064, 512),  // Hall of mirrors
    enemy(27, 2016, 304),  // Sun stair
    enemy(10, 2176, 304),  // Sun stair
    enemy(27, 2768, 560),  // Pit chamber
    enemy(27, 3616, 384),  // Sun terrace
    enemy(30, 3888, 304),  // Hall of winds
    enemy(30, 4096, 304),  // Hall of winds
    enemy(14, 3952, 304),  // Hall of winds
    enemy(27, 4304, 384),  // Dune gallery
    enemy(10, 4416, 400),  // Dune gallery
    enemy(27, 4256, 576),  // Collapsing floor
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(464, 832, 67, holds(3, Map)),
    chest(144, 832, 70, flagSet(4, 0)),
    chest(144, 560, 82, itemOwned(7)),
    chest(1152, 576, 69, holds(3, BossKey)),
    chest(2704, 832, 68, holds(3, Compass)),
    chest(2064, 832, 70, flagSet(4, 1)),
    chest(2064, 352, 70, flagSet(4, 2)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(49, 45, 0, flagSet(4, 6)),  // boss
    door(140, 52, 1, flagSet(4, 3)),  // key
    door(129, 30, 0, flagSet(4, 4)),  // key
    door(240, 22, 1, flagSet(4, 5)),  // key
};

// Pots put back on room entry.
constexpr Pot pots[] = {
    pot(2304, 768, 2),
    pot(2464, 768, 2),
    pot(2304, 896),
    pot(2480, 896),
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1552, 1553}, {1558, 1559}, {1554, 1555}, {1550, 1551}}, {{0, 0}, {1560, 1561}, {1556, 1557}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1566, 1567, 1567, 1567}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1566, 1567, 1567, 1567}, {1566, 1567, 1567, 1567}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1552, 1553}, {1558, 1559}, {1554, 1555}, {1550, 1551}}, {{0, 0}, {1560, 1561}, {1556, 1557}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1542, 1543}, {1530, 1530}, {1626, 1626}, {1591, 1592}}, {{0, 0}, {NoUpper, NoUpper}, {1620, 1621}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(640, 480, crystalFree(3), shows(49, 46, 1550), 49, 45, 10, 1),  // the boss door shuts behind the hero
    bossDoorReopens(640, 480, crystalTaken(3), shows(49, 46, 1591), 49, 45, 0),  // and opens again once the guardian is beaten
    torchDoor(AnyRoom, AnyRoom, {{7, 47}, {12, 47}}, shows(9, 46, 1544), 9, 45, 0),  // the torches of the sand pit room
    clearedRoom(960, 480, 0, shows(69, 46, 1544), 69, 45, 0),  // the boss key vault cleared
};

}  // namespace

extern const ZoneContent zone15;
constexpr ZoneContent zone15 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withPots(pots)
    .withDoorTemplates(templates)
    .withRoomEvents(events);

}  // namespace zones
