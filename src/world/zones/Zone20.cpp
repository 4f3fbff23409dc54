// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 20: the depths of the castle (dungeon index 8, flags of group 9). Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone20.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(44, 64, 1136),  // West hall
    enemy(44, 240, 1136),  // West hall
    enemy(44, 144, 816),  // West switch room
    enemy(46, 240, 816),  // West switch room
    enemy(46, 464, 864),  // Armoury
    enemy(44, 384, 816),  // Armoury
    enemy(44, 432, 592),  // Long gallery
    enemy(44, 512, 592),  // Long gallery
    enemy(49, 368, 528),  // Long gallery
    enemy(46, 464, 384),  // Library
    enemy(49, 464, 288),  // Library
    enemy(46, 432, 128),  // Chapel
    enemy(46, 496, 128),  // Chapel
    enemy(44, 144, 416),  // Kitchen
    enemy(44, 64, 384),  // Kitchen
    enemy(46, 192, 112),  // Larder
    enemy(44, 720, 1056),  // Gate hall
    enemy(44, 864, 1056),  // Gate hall
    enemy(49, 688, 1136),  // Gate hall
    enemy(49, 896, 1136),  // Gate hall
    enemy(46, 704, 848),  // Throne road
    enemy(46, 880, 848),  // Throne road
    enemy(47, 784, 640),  // Great hall
    enemy(44, 704, 656),  // Great hall
    enemy(44, 880, 656),  // Great hall
    enemy(47, 704, 416),  // Throne room
    enemy(47, 880, 416),  // Throne room
    enemy(49, 688, 288),  // Throne room
    enemy(49, 896, 288),  // Throne room
    enemy(46, 1104, 592),  // East gallery
    enemy(44, 1104, 656),  // East gallery
    enemy(46, 1024, 832),  // East switch room
    enemy(46, 1200, 832),  // East switch room
    enemy(44, 1424, 896),  // Stair to the cellars
    enemy(47, 1104, 1120),  // Guard room
    enemy(46, 1024, 1120),  // Guard room
    enemy(46, 1184, 1104),  // Guard room
    enemy(48, 1104, 1376),  // Tower foot
    enemy(46, 1104, 368),  // Hall of banners
    enemy(49, 1008, 416),  // Hall of banners
    enemy(49, 1216, 416),  // Hall of banners
    enemy(47, 1104, 176),  // Upper hall
    enemy(44, 1024, 176),  // Upper hall
    enemy(44, 1360, 176),  // Stairway landing
    enemy(44, 2064, 896),  // Cellar stair
    enemy(46, 2384, 880),  // Wine cellar
    enemy(44, 2304, 816),  // Wine cellar
    enemy(44, 2480, 816),  // Wine cellar
    enemy(46, 2384, 1120),  // Deep stair
    enemy(44, 1952, 1040),  // Cistern
    enemy(44, 2176, 1040),  // Cistern
    enemy(47, 1696, 400),  // Cell block
    enemy(47, 2064, 416),  // Warden's room
    enemy(49, 1968, 288),  // Warden's room
    enemy(49, 2176, 288),  // Warden's room
    enemy(47, 2112, 592),  // Cell passage
    enemy(47, 2320, 640),  // Barracks
    enemy(48, 2496, 640),  // Barracks
    enemy(46, 2384, 640),  // Barracks
    enemy(48, 2384, 304),  // Guards' mess
    enemy(47, 2304, 416),  // Guards' mess
    enemy(47, 2480, 416),  // Guards' mess
    pickup(4, 2672, 432, 0, 0),  // Treasury
    pickup(4, 2704, 432, 0, 0),  // Treasury
    pickup(4, 2736, 432, 0, 0),  // Treasury
    enemy(48, 2704, 304),  // Treasury
    enemy(48, 2384, 1312),  // Deep landing
    enemy(48, 2384, 1616),  // Vault passage
    enemy(47, 2304, 1616),  // Vault passage
    enemy(48, 2704, 1616),  // Boss key vault
    enemy(47, 2064, 1312),  // Prison hall
    enemy(48, 2176, 1312),  // Prison hall
    enemy(48, 784, 1616),  // Tower stair
    enemy(50, 768, 1280),  // Hall of the relic
    enemy(20, 2064, 640),  // a crystal switch
};

constexpr Placement people[] = {
    npc(15, 1744, 1312, 87, progressIn(0, 5)),  // Imara's cell
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(464, 832, 67, holds(8, Map)),
    chest(464, 80, 70, flagSet(9, 0)),
    chest(144, 112, 70, flagSet(9, 1)),
    chest(784, 592, 68, holds(8, Compass)),
    chest(2064, 352, 70, flagSet(9, 2)),
    chest(2704, 1552, 69, holds(8, BossKey)),
};

// Doors that their flags open again.
constexpr Door doors[] = {
    door(20, 7, 3, flagSet(9, 7)),  // crack
    door(120, 22, 1, flagSet(9, 4)),  // key
    door(140, 37, 1, flagSet(9, 3)),  // key
    door(49, 90, 0, flagSet(9, 6)),  // boss
    door(169, 99, 6, flagSet(9, 8)),  // the key block
};

// Pots put back on room entry.
constexpr Pot pots[] = {
    pot(64, 160),
    pot(240, 160),
    pot(64, 304, 2),
    pot(224, 304, 2),
    pot(1744, 400),
    pot(1840, 400),
    pot(2304, 400),
    pot(2480, 400),
    pot(2656, 416),
    pot(2768, 416),
    pot(2288, 528),
    pot(2496, 528),
    pot(2288, 768, 2),
    pot(2480, 768, 2),
    pot(1984, 784),
    pot(2160, 784),
    pot(416, 896),
    pot(528, 896),
    pot(2288, 896),
    pot(2496, 896),
    pot(1008, 1136),
    pot(1216, 1136),
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{2221, 2222}, {2231, 2232}, {2223, 2224}, {2219, 2220}}, {{0, 0}, {2233, 2235}, {2229, 2230}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{2241, 2242, 2242, 2242}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{2241, 2242, 2242, 2242}, {2241, 2242, 2242, 2242}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{2221, 2222}, {2231, 2232}, {2223, 2224}, {2219, 2220}}, {{0, 0}, {2233, 2235}, {2229, 2230}, {0, 0}}, {}, 1, -3, 2, 6, {}},
    {10, 0, -2, 2, 4, {{2211, 2212}, {2201, 2200}, {2371, 2371}, {2265, 2266}}, {{0, 0}, {NoUpper, NoUpper}, {2277, 2278}, {0, 0}}, {}, 1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
    {11, 0, 0, 1, 2, {{2304}, {2304}}, {}, {}, 0, 0, 2, 4, {}},
};

// Room events.
constexpr RoomEvent events[] = {
    bossDoorCloses(640, 1200, always(), shows(49, 91, 2219), 49, 90, 10, 4),  // the boss door shuts behind the hero
    doorWhen(960, 960, holds(8, BossKey), shows(69, 76, 2213), 69, 75, 0),  // the boss key in hand
    rewrite(2560, 240, keysAtLeast(8, 1), {shows(169, 22, 2327)}, 169, 22, 11, 0, -16),  // the tall block, while a small key is held
};

// The crystal blocks of the two groups; the reference tile tells how they stand.
constexpr BlockArea blockAreas[] = {
    blocks(0, 136, 36, 2, 3),
};

// Floor switches.
constexpr FloorSwitch switches[] = {
    floorSwitch(0, 20, 51, 1, 51, 20),
    floorSwitch(AnyRoom, 80, 51, 1, 51, 20),
};

}  // namespace

extern const ZoneContent zone20;
constexpr ZoneContent zone20 = ZoneContent()
    .withPlacements(placements)
    .withPeople(people)
    .withChests(chests)
    .withDoors(doors)
    .withPots(pots, 30)
    .withDoorTemplates(templates)
    .withRoomEvents(events)
    .withBlocks(blockAreas, 136, 36)
    .withFloorSwitches(switches);

}  // namespace zones
