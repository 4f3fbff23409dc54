// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 18: the ice temple (dungeon index 6, flags of group 7). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone18.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(41, 384, 848),  // Frozen porch
    enemy(41, 560, 848),  // Frozen porch
    enemy(38, 144, 896),  // Torch hall
    enemy(13, 64, 880),  // Torch hall
    enemy(41, 704, 832),  // Hall of icicles
    enemy(41, 880, 832),  // Hall of icicles
    enemy(13, 784, 752),  // Hall of icicles
    enemy(13, 736, 592),  // Frost gallery
    enemy(13, 848, 592),  // Frost gallery
    enemy(41, 784, 656),  // Frost gallery
    enemy(41, 1024, 656),  // Key niche
    enemy(38, 1104, 880),  // Under the crack
    enemy(13, 1200, 800),  // Under the crack
    enemy(41, 464, 656),  // Stair of frost
    enemy(13, 464, 528),  // Stair of frost
    enemy(38, 2064, 656),  // Upper landing
    enemy(13, 2000, 576),  // Upper landing
    enemy(41, 2304, 656),  // Guardian's door
    enemy(41, 2480, 656),  // Guardian's door
    enemy(43, 2364, 272, crystalFree(6)),  // Guardian's hall
    enemy(13, 1984, 784),  // Slide hall
    enemy(13, 2160, 896),  // Slide hall
    enemy(41, 2096, 784),  // Slide hall
    enemy(38, 2064, 1120),  // Key glacier
    enemy(13, 1984, 1072),  // Key glacier
    enemy(41, 1744, 784),  // Cold passage
    enemy(41, 1744, 896),  // Cold passage
    enemy(38, 1648, 1120),  // Boss key vault
    enemy(41, 2288, 832),  // Cracked hall
    enemy(13, 2384, 896),  // Cracked hall
    enemy(38, 2704, 896),  // Crack room
    enemy(41, 2800, 832),  // Crack room
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(144, 1072, 85, itemOwned(4)),
    chest(784, 832, 67, holds(6, Map)),
    chest(784, 592, 68, holds(6, Compass)),
    chest(1104, 592, 70, flagSet(7, 0)),
    chest(2064, 1072, 70, flagSet(7, 1)),
    chest(1744, 1072, 69, holds(6, BossKey)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(29, 45, 0, flagSet(7, 2)),  // key
    door(149, 30, 0, flagSet(7, 5)),  // boss
    door(109, 60, 0, flagSet(7, 3)),  // key
    door(169, 51, 5, flagSet(7, 4)),  // the cracked floor
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{1914, 1915}, {1920, 1921}, {1916, 1917}, {1912, 1913}}, {{0, 0}, {1922, 1923}, {1918, 1919}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{1928, 1929, 1929, 1929}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{1928, 1929, 1929, 1929}, {1928, 1929, 1929, 1929}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{1914, 1915}, {1920, 1921}, {1916, 1917}, {1912, 1913}}, {{0, 0}, {1922, 1923}, {1918, 1919}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{1904, 1905}, {1890, 1890}, {1975, 1975}, {1987, 1988}}, {{0, 0}, {NoUpper, NoUpper}, {1967, 1969}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(2240, 240, crystalFree(6), shows(149, 31, 1912), 149, 30, 10, 1),  // the boss door shuts behind the hero
    bossDoorReopens(2240, 240, crystalTaken(6), shows(149, 31, 1987), 149, 30, 0),  // and opens again once the guardian is beaten
    torchDoor(AnyRoom, AnyRoom, {{7, 57}, {12, 57}}, shows(9, 61, 1906), 9, 60, 0),  // the torches of the torch hall
};

}  // namespace

extern const ZoneContent zone18;
constexpr ZoneContent zone18 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoors(doors)
    .withDoorTemplates(templates)
    .withRoomEvents(events);

}  // namespace zones
