// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 22: the cave of the lake. Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone22.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(26, 96, 336),  // West mouth
    enemy(26, 208, 336),  // West mouth
    enemy(26, 128, 80),  // Bat cave
    enemy(26, 192, 64),  // Bat cave
    enemy(26, 96, 176),  // Bat cave
    pickup(9, 464, 112, 33, 1, heartFree(33)),  // Crystal grotto
    enemy(26, 384, 112),  // Crystal grotto
    enemy(26, 464, 352),  // Bat gallery
    enemy(26, 544, 336),  // Bat gallery
    enemy(26, 464, 576),  // Long drip
    enemy(26, 144, 592),  // Dripping hall
    enemy(26, 64, 576),  // Dripping hall
    enemy(26, 80, 848),  // West stair
    enemy(26, 832, 800),  // East stair
    enemy(26, 784, 592),  // Pool gallery
    enemy(26, 800, 304),  // Upper gallery
    enemy(26, 736, 96),  // East mouth
    enemy(20, 80, 144),  // a crystal switch
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{2778, 2779}, {2784, 2785}, {2780, 2781}, {2776, 2777}}, {{0, 0}, {2786, 2787}, {2782, 2783}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{2792, 2793, 2793, 2793}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{2792, 2793, 2793, 2793}, {2792, 2793, 2793, 2793}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{2778, 2779}, {2784, 2785}, {2780, 2781}, {2776, 2777}}, {{0, 0}, {2786, 2787}, {2782, 2783}, {0, 0}}, {}, 1, -3, 2, 6, {}},
};

// The crystal blocks of the two groups; the reference tile tells how they stand.
constexpr BlockArea blockAreas[] = {
    blocks(1, 28, 6, 3, 1),
    blocks(1, 28, 7, 1, 2),
    blocks(1, 30, 7, 1, 2),
    blocks(1, 29, 8, 1, 1),
};

}  // namespace

extern const ZoneContent zone22;
constexpr ZoneContent zone22 = ZoneContent()
    .withPlacements(placements)
    .withDoorTemplates(templates)
    .withBlocks(blockAreas, 28, 6);

}  // namespace zones
