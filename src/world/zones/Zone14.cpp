// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 14: the mountain temple (dungeon index 2, flags of group 3). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone14.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(25, 448, 1568),  // West gate
    enemy(13, 720, 1600),  // Gatehouse
    enemy(13, 864, 1600),  // Gatehouse
    enemy(25, 784, 1488),  // Gatehouse
    enemy(25, 1040, 1552),  // East gate
    enemy(11, 1184, 1600),  // East gate
    enemy(28, 1424, 1504, crystalFree(2)),  // Guardian's hall
    enemy(25, 464, 1360),  // Rubble hall
    enemy(13, 384, 1344),  // Rubble hall
    enemy(13, 560, 1296),  // Rubble hall
    enemy(11, 144, 1120),  // Hermit's cave
    enemy(13, 464, 1008),  // Ledge room
    enemy(16, 464, 1120),  // Ledge room
    enemy(13, 400, 832),  // Chasm
    enemy(13, 544, 832),  // Chasm
    enemy(11, 384, 576),  // Stair landing
    enemy(11, 560, 576),  // Stair landing
    enemy(25, 1104, 1360),  // Pillar hall
    enemy(13, 1024, 1312),  // Pillar hall
    enemy(16, 1344, 1280),  // Antechamber
    enemy(16, 1520, 1280),  // Antechamber
    enemy(25, 1424, 1344),  // Antechamber
    enemy(13, 1728, 1296),  // Bat roost
    enemy(13, 1776, 1312),  // Bat roost
    enemy(13, 1760, 1280),  // Bat roost
    enemy(25, 1664, 1584),  // Lower cave
    enemy(11, 1840, 1520),  // Lower cave
    enemy(17, 2064, 1504),  // Windy stair
    enemy(13, 2160, 1552),  // Windy stair
    enemy(25, 2320, 1584),  // East stair
    enemy(13, 1024, 1072),  // Bridge room
    enemy(13, 1200, 1072),  // Bridge room
    enemy(25, 1104, 880),  // Torch hall
    enemy(16, 1024, 816),  // Torch hall
    enemy(13, 1376, 832),  // Crag foot
    enemy(13, 1488, 832),  // Crag foot
    enemy(25, 1424, 896),  // Crag foot
    enemy(11, 1328, 592),  // Crag room
    enemy(25, 1536, 640),  // Crag room
    enemy(13, 1408, 336),  // Cliff walk
    enemy(13, 1472, 352),  // Cliff walk
    enemy(16, 1664, 304),  // Wind hall
    enemy(16, 1840, 304),  // Wind hall
    enemy(25, 1744, 384),  // Wind hall
    enemy(25, 2064, 320),  // Summit stair
    enemy(13, 1984, 384),  // Summit stair
    enemy(11, 1984, 160),  // Summit shrine
    enemy(25, 3072, 544),  // Upper landing
    enemy(11, 3024, 400),  // Lookout
    enemy(17, 3296, 560),  // Rope bridge
    enemy(17, 3408, 624),  // Rope bridge
    enemy(25, 3344, 384),  // Ice wind hall
    enemy(13, 3264, 304),  // Ice wind hall
    enemy(13, 3280, 128),  // Eagle's nest
    enemy(13, 3344, 80),  // Eagle's nest
    enemy(13, 3424, 96),  // Eagle's nest
    enemy(16, 3664, 48),  // Key ledge
    enemy(25, 3584, 624),  // Torch gallery
    enemy(25, 3760, 624),  // Torch gallery
    enemy(16, 3584, 416),  // Boss key loft
    enemy(16, 3760, 416),  // Boss key loft
    enemy(25, 3984, 304),  // East loft
    enemy(13, 4880, 1568),  // Eyrie
    enemy(13, 5024, 1568),  // Eyrie
    enemy(25, 4944, 1840),  // Sky shrine
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(464, 1312, 67, holds(2, Map)),
    chest(1104, 1280, 68, holds(2, Compass)),
    chest(1104, 592, 81, itemOwned(5)),
    chest(2064, 112, 70, flagSet(3, 3)),
    chest(3664, 112, 70, flagSet(3, 2)),
    chest(3664, 592, 70, flagSet(3, 0)),
    chest(3664, 352, 69, holds(2, BossKey)),
    chest(3984, 352, 70, flagSet(3, 1)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(20, 67, 3, flagSet(3, 9)),  // crack
    door(100, 82, 3, flagSet(3, 8)),  // crack
    door(100, 18, 1, flagSet(3, 6)),  // key
    door(89, 90, 0, flagSet(3, 11)),  // boss
    door(200, 22, 3, flagSet(3, 10)),  // crack
    door(220, 37, 1, flagSet(3, 4)),  // key
    door(240, 22, 1, flagSet(3, 5)),  // key
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1420, 1421}, {1430, 1431}, {1422, 1423}, {1418, 1419}}, {{0, 0}, {1432, 1433}, {1424, 1429}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1440, 1441, 1441, 1441}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1440, 1441, 1441, 1441}, {1440, 1441, 1441, 1441}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1420, 1421}, {1430, 1431}, {1422, 1423}, {1418, 1419}}, {{0, 0}, {1432, 1433}, {1424, 1429}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1412, 1413}, {1400, 1400}, {1485, 1485}, {1445, 1446}}, {{0, 0}, {NoUpper, NoUpper}, {1478, 1479}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(1280, 1440, crystalFree(2), shows(89, 91, 1418), 89, 90, 10, 1, 32),  // the boss door shuts behind the hero
    bossDoorReopens(1280, 1440, crystalTaken(2), shows(89, 91, 1445), 89, 90, 0),  // and opens again once the guardian is beaten
    torchDoor(AnyRoom, AnyRoom, {{67, 42}, {72, 42}}, shows(69, 46, 1447), 69, 45, 0),  // the torches of the lantern shrine
    torchDoor(AnyRoom, AnyRoom, {{87, 47}, {92, 47}}, shows(89, 46, 1447), 89, 45, 0),  // the torches of the crag foot
    torchDoor(AnyRoom, AnyRoom, {{225, 32}, {227, 32}, {232, 32}, {234, 32}}, shows(229, 31, 1447), 229, 30, 0),  // the torches of the torch gallery
    torchDoor(AnyRoom, AnyRoom, {{307, 102}, {312, 102}}, shows(309, 106, 1447), 309, 105, 0),  // the torches of the eyrie
};

}  // namespace

extern const ZoneContent zone14;
constexpr ZoneContent zone14 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withDoorTemplates(templates)
    .withRoomEvents(events);

}  // namespace zones
