// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 3: the lake. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The two mouths of the cave of the lake behind their cracked cliffs.
constexpr Door doors[] = {
    door(16, 24, 0, flagSet(0, 1)),
    door(36, 50, 1, flagSet(0, 2)),
};

// A fisherman on the north shore, who has seen the islands' posts.
constexpr Placement people[] = {
    npc(14, 1400, 200, 60),
};

constexpr Placement placements[] = {
    heartPiece(15, 1440, 96),
    heartPiece(16, 720, 64),
    heartPiece(17, 2080, 800),
    pickup(2, 560, 32),  // nook (step 1)
    pickup(4, 1280, 32),  // nook (step 1)
    pickup(7, 1568, 32),  // nook (step 1)
    pickup(2, 224, 32),  // nook (step 1)
    pickup(2, 1728, 160),  // under a stone (step 2)
    pickup(4, 192, 160),  // under a stone (step 2)
    // screen (0, 0)
    enemy(9, 224, 136),
    enemy(26, 48, 208),
    // screen (1, 0)
    enemy(10, 448, 112),
    // screen (2, 0)
    enemy(9, 688, 184),
    enemy(21, 640, 32),
    // screen (3, 0)
    enemy(9, 1104, 88),
    // screen (4, 0)
    enemy(26, 1408, 192),
    enemy(10, 1584, 96),
    enemy(21, 1296, 224),
    // screen (5, 0)
    enemy(26, 1808, 64),
    // screen (6, 0)
    enemy(9, 2144, 104),
    enemy(21, 1952, 208),
    // screen (0, 1)
    enemy(10, 160, 384),
    // screen (1, 1)
    enemy(9, 384, 328),
    enemy(21, 528, 272),
    // screen (3, 1)
    enemy(9, 1104, 440),
    enemy(21, 960, 272),
    // screen (5, 1)
    enemy(10, 1840, 400),
    enemy(21, 1696, 256),
    // screen (6, 1)
    enemy(25, 2122, 450),
    // screen (0, 2)
    enemy(9, 64, 584),
    // screen (1, 2)
    enemy(26, 368, 640),
    // screen (2, 2)
    enemy(21, 944, 608),
    // screen (3, 2)
    enemy(10, 1168, 576),
    // screen (4, 2)
    enemy(21, 1328, 688),
    // screen (5, 2)
    enemy(25, 1882, 690),
    // screen (6, 2)
    enemy(10, 2096, 688),
    // screen (0, 3)
    enemy(10, 144, 880),
    // screen (1, 3)
    enemy(9, 496, 808),
    enemy(26, 624, 736),
    // screen (2, 3)
    enemy(9, 864, 808),
    // screen (3, 3)
    enemy(26, 1136, 848),
    enemy(21, 1040, 736),
    // screen (4, 3)
    enemy(9, 1472, 824),
    // screen (5, 3)
    enemy(25, 1754, 866),
    enemy(21, 1664, 720),
    // screen (6, 3)
    enemy(9, 2016, 856),
};

}  // namespace

extern const ZoneContent zone3;
constexpr ZoneContent zone3 = ZoneContent().withPlacements(placements).withDoors(doors).withPeople(people);

}  // namespace zones
