// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 12: the forest temple (dungeon index 0, flags of group 1). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone12.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(4, 64, 1056),  // West vestibule
    enemy(4, 240, 1104),  // West vestibule
    enemy(2, 464, 1088),  // Entrance hall
    enemy(2, 752, 1088),  // Entrance hall
    enemy(7, 576, 1024),  // Entrance hall
    enemy(7, 704, 1024),  // Entrance hall
    enemy(7, 640, 1136),  // Entrance hall
    enemy(7, 1104, 1136),  // Key chamber
    enemy(7, 1232, 1104),  // Key chamber
    enemy(4, 992, 1136),  // Key chamber
    enemy(4, 112, 816),  // Well room
    enemy(4, 160, 880),  // Well room
    enemy(7, 256, 784),  // Well room
    enemy(2, 448, 528),  // Great hall
    enemy(2, 816, 528),  // Great hall
    enemy(2, 448, 784),  // Great hall
    enemy(2, 816, 784),  // Great hall
    enemy(4, 640, 848),  // Great hall
    enemy(7, 512, 656),  // Great hall
    enemy(7, 752, 656),  // Great hall
    enemy(7, 1024, 848),  // Compass room
    enemy(7, 1200, 848),  // Compass room
    enemy(4, 1120, 656),  // Stump hall
    enemy(4, 1104, 576),  // Stump hall
    enemy(7, 1168, 560),  // Stump hall
    enemy(6, 1008, 48),  // Moss chapel
    enemy(6, 1216, 48),  // Moss chapel
    enemy(6, 576, 112),  // North gallery
    enemy(6, 656, 144),  // North gallery
    enemy(7, 416, 32),  // North gallery
    enemy(7, 848, 32),  // North gallery
    enemy(4, 80, 128),  // Hidden shrine
    enemy(4, 224, 128),  // Hidden shrine
    enemy(2, 64, 416),  // Boss key vault
    enemy(7, 64, 640),  // Stone passage
    enemy(7, 240, 640),  // Stone passage
    enemy(4, 1376, 416),  // Root cellar
    enemy(7, 1456, 320),  // Root cellar
    enemy(4, 1856, 432),  // Sunken hall
    enemy(4, 1968, 432),  // Sunken hall
    enemy(4, 1920, 512),  // Sunken hall
    enemy(6, 1824, 288),  // Sunken hall
    enemy(6, 2000, 288),  // Sunken hall
    enemy(7, 1648, 304),  // Sunken hall
    enemy(7, 2176, 656),  // Sunken hall
    enemy(2, 1744, 864),  // Moss gallery
    enemy(2, 2080, 880),  // Moss gallery
    enemy(7, 1920, 784),  // Moss gallery
    enemy(19, 1888, 32, crystalFree(0)),  // Guardian's glade
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(800, 1072, 67, holds(0, Map)),
    chest(1120, 1072, 70, flagSet(1, 0)),
    chest(48, 880, 70, flagSet(1, 2)),
    chest(1120, 832, 68, holds(0, Compass)),
    chest(1120, 336, 71, itemOwned(8)),
    chest(640, 112, 70, flagSet(1, 1)),
    chest(144, 352, 69, holds(0, BossKey)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(29, 60, 0, flagSet(1, 3)),  // key
    door(9, 45, 0, flagSet(1, 4)),  // key
    door(20, 52, 3, flagSet(1, 7)),  // crack
    door(9, 15, 4, flagSet(1, 8)),  // crack
    door(69, 30, 0, flagSet(1, 5)),  // key
    door(119, 15, 0, flagSet(1, 6)),  // boss
};

// Pots put back on room entry.
constexpr Pot pots[] = {
    pot(1792, 32),
    pot(2032, 32),
    pot(1792, 192),
    pot(2032, 192),
    pot(352, 352),
    pot(624, 384, 2),
    pot(1728, 912),
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1071, 1072}, {1154, 1155}, {1150, 1151}, {1068, 1069}}, {{0, 0}, {1156, 1157}, {1152, 1153}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1064, 1065, 1065, 1065}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1064, 1065, 1065, 1065}, {1064, 1065, 1065, 1065}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1071, 1072}, {1154, 1155}, {1150, 1151}, {1068, 1069}}, {{0, 0}, {1156, 1157}, {1152, 1153}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1052, 1053}, {1041, 1040}, {1118, 1118}, {1170, 1171}}, {{0, 0}, {NoUpper, NoUpper}, {1112, 1113}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(1760, 0, crystalFree(0), shows(119, 16, 1068), 119, 15, 10, 1),  // the boss door shuts behind the hero
    bossDoorReopens(1760, 0, crystalTaken(0), shows(119, 16, 1170), 119, 15, 0),  // and opens again once the guardian is beaten
    clearedRoom(320, 960, 0, shows(58, 67, 1058), 60, 67, 1),  // the entrance hall cleared
};

}  // namespace

extern const ZoneContent zone12;
constexpr ZoneContent zone12 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withPots(pots)
    .withDoorTemplates(templates)
    .withRoomEvents(events);

}  // namespace zones
