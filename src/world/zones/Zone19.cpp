// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 19: the hidden temple (dungeon index 7, flags of group 8). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone19.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(47, 480, 1152),  // Great hall
    enemy(47, 768, 1136),  // Great hall
    enemy(49, 368, 1008),  // Great hall
    enemy(49, 896, 1008),  // Great hall
    enemy(12, 624, 1280),  // Great hall
    enemy(47, 144, 1136),  // West cloister
    enemy(12, 64, 1104),  // West cloister
    enemy(12, 144, 1312),  // West channel
    enemy(47, 144, 1616),  // Frozen garden
    enemy(49, 48, 1488),  // Frozen garden
    enemy(49, 32, 1840),  // West key shrine
    enemy(49, 240, 1872),  // West key shrine
    enemy(12, 144, 1856),  // West key shrine
    enemy(47, 1104, 1376),  // East cloister
    enemy(12, 1200, 1312),  // East cloister
    enemy(49, 1008, 1552),  // East key shrine
    enemy(49, 1216, 1552),  // East key shrine
    enemy(47, 704, 848),  // East tower
    enemy(47, 880, 848),  // East tower
    enemy(12, 784, 544),  // Tower stair
    enemy(47, 704, 656),  // Tower stair
    enemy(47, 800, 400),  // Golden gallery
    enemy(49, 688, 288),  // Golden gallery
    enemy(49, 896, 288),  // Golden gallery
    enemy(12, 784, 176),  // Boss key shrine
    enemy(45, 444, 752, swordIn(0, 4)),  // Guardian's sanctum
    enemy(47, 464, 544),  // Hall of echoes
    enemy(12, 464, 640),  // Hall of echoes
    enemy(47, 464, 336),  // Gilded passage
    pickup(12, 472, 64, 0, 0, swordIn(0, 4)),  // Sword shrine
    enemy(49, 368, 112),  // Sword shrine
    enemy(49, 576, 112),  // Sword shrine
    enemy(12, 80, 160),  // West stair top
    enemy(12, 224, 160),  // West stair top
    enemy(47, 64, 384),  // West stair
    enemy(47, 240, 384),  // West stair
    enemy(49, 48, 528),  // West stair foot
    enemy(49, 256, 528),  // West stair foot
    enemy(47, 144, 656),  // West stair foot
    enemy(12, 144, 864),  // Cloister walk
    enemy(47, 64, 848),  // Cloister walk
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(144, 1072, 67, holds(7, Map)),
    chest(144, 1792, 70, flagSet(8, 1)),
    chest(1104, 1584, 70, flagSet(8, 0)),
    chest(784, 112, 69, holds(7, BossKey)),
    chest(464, 592, 68, holds(7, Compass)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(49, 60, 0, flagSet(8, 2)),  // key
    door(49, 30, 0, flagSet(8, 3)),  // key
    door(29, 60, 0, flagSet(8, 4)),  // boss
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{2072, 2073}, {2078, 2079}, {2074, 2075}, {2070, 2071}}, {{0, 0}, {2080, 2081}, {2076, 2077}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{2086, 2087, 2087, 2087}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{2086, 2087, 2087, 2087}, {2086, 2087, 2087, 2087}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{2072, 2073}, {2078, 2079}, {2074, 2075}, {2070, 2071}}, {{0, 0}, {2080, 2081}, {2076, 2077}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{2062, 2063}, {2051, 2050}, {2132, 2132}, {2133, 2134}}, {{0, 0}, {NoUpper, NoUpper}, {2126, 2127}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(320, 720, swordIn(0, 4), shows(29, 61, 2070), 29, 60, 10, 1),  // the boss door shuts behind the hero
    bossDoorReopens(320, 720, swordIn(5, 5), shows(29, 61, 2133), 29, 60, 0),  // and opens again once the guardian is beaten
    doorWhen(320, 0, swordIn(5, 5), shows(18, 7, 2068), 20, 7, 1),  // the legendary sword in hand
};

}  // namespace

extern const ZoneContent zone19;
constexpr ZoneContent zone19 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withDoorTemplates(templates)
    .withRoomEvents(events);

}  // namespace zones
