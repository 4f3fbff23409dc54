// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 13: the water temple (dungeon index 1, flags of group 2). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone13.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(9, 720, 784),  // Flooded porch
    enemy(9, 864, 784),  // Flooded porch
    enemy(21, 784, 864),  // Flooded porch
    enemy(9, 464, 896),  // West basin
    enemy(21, 400, 816),  // West basin
    enemy(21, 1024, 896),  // East basin
    enemy(9, 1184, 848),  // East basin
    enemy(9, 544, 512),  // Crystal channel
    enemy(21, 416, 576),  // Crystal channel
    enemy(9, 368, 368),  // Lily room
    enemy(9, 576, 368),  // Lily room
    enemy(21, 400, 304),  // Lily room
    enemy(21, 64, 336),  // West key pool
    enemy(9, 224, 352),  // West key pool
    enemy(21, 384, 1056),  // Drain
    enemy(9, 464, 1136),  // Drain
    enemy(15, 464, 1280),  // Lower drain
    enemy(21, 464, 1328),  // Lower drain
    enemy(15, 128, 1360),  // Sunken key room
    enemy(21, 64, 1296),  // Sunken key room
    enemy(9, 688, 576),  // Cistern
    enemy(9, 880, 560),  // Cistern
    enemy(21, 784, 640),  // Cistern
    enemy(21, 1088, 576),  // Great fountain
    enemy(9, 1024, 560),  // Great fountain
    enemy(9, 1200, 624),  // Great fountain
    enemy(21, 1504, 592),  // Waterfall stair
    enemy(9, 1344, 608),  // Waterfall stair
    enemy(9, 1360, 880),  // Sluice gate
    enemy(9, 1504, 880),  // Sluice gate
    enemy(21, 1344, 784),  // Sluice gate
    enemy(21, 1776, 832),  // Key island
    enemy(21, 1824, 784),  // Key island
    enemy(15, 1664, 864),  // Key island
    enemy(21, 1376, 1072),  // Spillway
    enemy(9, 1360, 1136),  // Spillway
    enemy(15, 1424, 1312),  // Outflow
    enemy(21, 1344, 1248),  // Outflow
    enemy(21, 1184, 1312),  // Hookshot shrine
    enemy(21, 1040, 352),  // Boss key vault
    enemy(21, 1184, 368),  // Boss key vault
    enemy(15, 1200, 416),  // Boss key vault
    enemy(21, 1376, 352),  // East channel
    enemy(21, 1504, 384),  // East channel
    enemy(15, 1424, 416),  // East channel
    enemy(21, 1728, 368),  // Reed room
    enemy(9, 1648, 384),  // Reed room
    enemy(9, 1856, 384),  // Reed room
    enemy(15, 2000, 352),  // Far key pool
    enemy(21, 2064, 400),  // Far key pool
    enemy(24, 1104, 992, crystalFree(1)),  // Guardian's pool
    blockToggle(itemOwned(1)),
    enemy(20, 400, 656),  // a crystal switch
    enemy(20, 1504, 1024),  // a crystal switch
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(464, 832, 67, holds(1, Map)),
    chest(1104, 832, 70, flagSet(2, 10)),
    chest(144, 352, 70, flagSet(2, 7)),
    chest(144, 1312, 70, flagSet(2, 8)),
    chest(784, 560, 68, holds(1, Compass)),
    chest(1648, 784, 70, flagSet(2, 9)),
    chest(1008, 1280, 80, itemOwned(1)),
    chest(1104, 288, 69, holds(1, BossKey)),
    chest(2064, 320, 70, flagSet(2, 6)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(20, 22, 1, flagSet(2, 0)),  // key
    door(60, 37, 1, flagSet(2, 1)),  // key
    door(89, 60, 0, flagSet(2, 2)),  // key
    door(69, 30, 0, flagSet(2, 3)),  // key
    door(69, 60, 0, flagSet(2, 5)),  // boss
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1222, 1223}, {1228, 1229}, {1224, 1225}, {1220, 1221}}, {{0, 0}, {1230, 1231}, {1226, 1227}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1236, 1237, 1237, 1237}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1236, 1237, 1237, 1237}, {1236, 1237, 1237, 1237}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1222, 1223}, {1228, 1229}, {1224, 1225}, {1220, 1221}}, {{0, 0}, {1230, 1231}, {1226, 1227}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1212, 1213}, {1200, 1200}, {1281, 1281}, {1303, 1304}}, {{0, 0}, {NoUpper, NoUpper}, {1273, 1275}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(960, 960, crystalFree(1), shows(69, 61, 1220), 69, 60, 10, 1, 32),  // the boss door shuts behind the hero
    bossDoorReopens(960, 960, crystalTaken(1), shows(69, 61, 1303), 69, 60, 0),  // and opens again once the guardian is beaten
    clearedRoom(640, 720, 0, shows(49, 46, 1214), 49, 45, 0),  // the flooded porch cleared
};

// The crystal blocks of the two groups; the reference tile tells how they stand.
constexpr BlockArea blockAreas[] = {
    blocks(1, 29, 35, 2, 5),
    blocks(0, 89, 66, 2, 3),
};

}  // namespace

extern const ZoneContent zone13;
constexpr ZoneContent zone13 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withDoorTemplates(templates)
    .withRoomEvents(events)
    .withBlocks(blockAreas, 29, 35);

}  // namespace zones
