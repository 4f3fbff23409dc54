// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 5: the desert and the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The fountain's mouth behind its cracked cliff.
constexpr Door doors[] = {
    door(131, 23, 0, flagSet(0, 3)),
};

// Tarnwick's people.
constexpr Placement people[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(32, npc(12, 1800, 320, 32, bottleHeld(1))),
    oneOf(32, npc(12, 1800, 320, 27)),
    npc(13, 1720, 280, 64),
    npc(11, 1840, 424, 158),
    npc(4, 1560, 470, 101),
};

constexpr Placement placements[] = {
    heartPiece(21, 1024, 384),
    heartPiece(22, 80, 80),
    pickup(3, 80, 624),  // nook (step 1)
    pickup(6, 1984, 32),  // nook (step 4)
    pickup(4, 400, 256),  // nook (step 4)
    pickup(8, 2192, 672),  // nook (step 1)
    pickup(2, 224, 336),  // under a stone (step 4)
    pickup(3, 1728, 256),  // under a stone (step 4)
    // screen (0, 0)
    enemy(14, 160, 208),
    enemy(22, 240, 64),
    // screen (1, 0)
    enemy(14, 576, 112),
    // screen (2, 0)
    enemy(29, 800, 86),
    // screen (3, 0)
    enemy(22, 1248, 224),
    // screen (4, 0)
    enemy(27, 1504, 111),
    enemy(14, 1344, 128),
    // screen (5, 0)
    enemy(22, 1808, 112),
    // screen (6, 0)
    enemy(27, 2032, 95),
    // screen (0, 1)
    enemy(29, 288, 454),
    // screen (1, 1)
    enemy(22, 512, 368),
    // screen (2, 1)
    enemy(27, 768, 463),
    // screen (3, 1)
    enemy(14, 976, 304),
    enemy(22, 1200, 464),
    // screen (4, 1)
    enemy(27, 1408, 447),
    // screen (5, 1)
    enemy(29, 1792, 374),
    // screen (6, 1)
    enemy(22, 2176, 256),
    // screen (0, 2)
    enemy(27, 96, 527),
    enemy(22, 288, 640),
    // screen (1, 2)
    enemy(22, 464, 544),
    enemy(22, 624, 640),
    // screen (2, 2)
    enemy(29, 928, 518),
    enemy(22, 800, 640),
    // screen (3, 2)
    enemy(27, 1088, 559),
    enemy(22, 1264, 640),
    // screen (4, 2)
    enemy(22, 1584, 528),
    enemy(22, 1440, 640),
    // screen (5, 2)
    enemy(29, 1904, 534),
    enemy(22, 1712, 640),
    // screen (6, 2)
    enemy(27, 2112, 559),
    enemy(22, 2000, 640),
};

}  // namespace

extern const ZoneContent zone5;
constexpr ZoneContent zone5 = ZoneContent().withPlacements(placements).withDoors(doors).withPeople(people);

}  // namespace zones
