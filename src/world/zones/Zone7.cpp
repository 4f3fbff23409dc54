// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 7: the volcano. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The fountain's mouth behind its cracked cliff, and the rock heap the hammer
// breaks open on the way south.
constexpr Door doors[] = {
    door(28, 2, 0, flagSet(0, 4)),
    door(40, 27, 2, flagSet(0, 6)),
};

// A traveller resting on the slope below the Fire Temple.
constexpr Placement people[] = {
    npc(1, 900, 700, 61),
};

constexpr Placement placements[] = {
    heartPiece(25, 1600, 160),
    heartPiece(26, 1616, 784),
    pickup(3, 32, 800),  // nook (step 8)
    pickup(2, 1872, 256),  // nook (step 1)
    pickup(4, 544, 912),  // nook (step 8)
    pickup(8, 1136, 256),  // nook (step 1)
    pickup(3, 288, 192),  // under a stone (step 2)
    pickup(6, 704, 544),  // under a stone (step 8)
    // screen (0, 0)
    oneOf(1, enemy(37, 176, 223, itemOwned(6))),
    oneOf(1, enemy(23, 176, 223)),
    oneOf(2, enemy(34, 272, 72, itemOwned(6))),
    oneOf(2, enemy(23, 272, 72)),
    // screen (1, 0)
    oneOf(3, enemy(37, 544, 128, itemOwned(6))),
    oneOf(3, enemy(26, 544, 128)),
    // screen (2, 0)
    oneOf(4, enemy(37, 896, 95, itemOwned(6))),
    oneOf(4, enemy(23, 896, 95)),
    // screen (3, 0)
    oneOf(5, enemy(34, 1248, 63, itemOwned(6))),
    oneOf(5, enemy(23, 1248, 63)),
    // screen (4, 0)
    oneOf(6, enemy(37, 1504, 184, itemOwned(6))),
    oneOf(6, enemy(23, 1504, 184)),
    oneOf(7, enemy(37, 1344, 208, itemOwned(6))),
    oneOf(7, enemy(26, 1344, 208)),
    // screen (5, 0)
    oneOf(8, enemy(34, 1824, 223, itemOwned(6))),
    oneOf(8, enemy(23, 1824, 223)),
    // screen (0, 1)
    oneOf(9, enemy(37, 96, 415, itemOwned(6))),
    oneOf(9, enemy(23, 96, 415)),
    // screen (1, 1)
    oneOf(10, enemy(37, 384, 280, itemOwned(6))),
    oneOf(10, enemy(23, 384, 280)),
    // screen (2, 1)
    oneOf(11, enemy(34, 944, 352, itemOwned(6))),
    oneOf(11, enemy(26, 944, 352)),
    // screen (3, 1)
    oneOf(12, enemy(37, 1216, 463, itemOwned(6))),
    oneOf(12, enemy(23, 1216, 463)),
    oneOf(13, enemy(37, 1120, 319, itemOwned(6))),
    oneOf(13, enemy(23, 1120, 319)),
    // screen (4, 1)
    oneOf(14, enemy(34, 1552, 392, itemOwned(6))),
    oneOf(14, enemy(23, 1552, 392)),
    // screen (5, 1)
    oneOf(15, enemy(37, 1744, 384, itemOwned(6))),
    oneOf(15, enemy(26, 1744, 384)),
    // screen (0, 2)
    enemy(37, 272, 550),
    // screen (1, 2)
    enemy(34, 524, 535),
    // screen (2, 2)
    enemy(42, 736, 576),
    enemy(29, 880, 694),
    // screen (3, 2)
    enemy(37, 1104, 662),
    // screen (4, 2)
    enemy(37, 1456, 630),
    // screen (5, 2)
    enemy(34, 1644, 695),
    // screen (0, 3)
    enemy(42, 144, 816),
    // screen (1, 3)
    enemy(29, 624, 822),
    enemy(37, 352, 742),
    // screen (2, 3)
    enemy(37, 912, 886),
    // screen (3, 3)
    enemy(34, 1260, 855),
    // screen (4, 3)
    enemy(42, 1456, 832),
    // screen (5, 3)
    enemy(29, 1808, 870),
    enemy(37, 1632, 886),
};

}  // namespace

extern const ZoneContent zone7;
constexpr ZoneContent zone7 = ZoneContent().withPlacements(placements).withDoors(doors).withPeople(people);

}  // namespace zones
