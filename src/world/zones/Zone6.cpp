// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 6: the dark land and the village of the spirits. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The village of the spirits: its bottle seller and the spirits about its
// lanes and its graveyard.
constexpr Placement people[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(32, npc(12, 620, 760, 32, bottleHeld(2))),
    oneOf(32, npc(12, 620, 760, 27)),
    npc(22, 560, 700, 182),
    npc(24, 260, 880, 183),
    npc(22, 400, 1100, 187),
};

constexpr Placement placements[] = {
    heartPiece(23, 640, 1184),
    heartPiece(24, 816, 112),
    pickup(3, 32, 384),  // nook (step 7)
    pickup(8, 752, 128),  // nook (step 7)
    pickup(6, 32, 128),  // nook (step 7)
    pickup(4, 912, 944),  // nook (step 7)
    pickup(3, 736, 1296),  // under a stone (step 7)
    pickup(8, 304, 704),  // under a stone (step 7)
    // screen (0, 0)
    enemy(18, 256, 208),
    enemy(26, 64, 48),
    // screen (1, 0)
    enemy(32, 416, 57),
    // screen (2, 0)
    enemy(12, 704, 80),
    // screen (0, 1)
    enemy(33, 77, 295),
    // screen (1, 1)
    enemy(18, 416, 464),
    // screen (2, 1)
    enemy(32, 736, 457),
    // screen (0, 2)
    enemy(18, 272, 640),
    // screen (1, 2)
    enemy(26, 592, 656),
    // screen (2, 2)
    enemy(32, 848, 665),
    enemy(12, 864, 528),
    // screen (0, 3)
    enemy(33, 309, 871),
    // screen (1, 3)
    enemy(18, 544, 928),
    enemy(32, 416, 729),
    // screen (2, 3)
    enemy(18, 816, 896),
    // screen (0, 4)
    enemy(26, 272, 1120),
    enemy(32, 80, 1017),
    // screen (1, 4)
    enemy(12, 464, 1184),
    // screen (2, 4)
    enemy(33, 845, 1095),
    // screen (0, 5)
    enemy(18, 96, 1344),
    // screen (1, 5)
    enemy(32, 576, 1353),
    // screen (2, 5)
    enemy(18, 752, 1264),
};

}  // namespace

extern const ZoneContent zone6;
constexpr ZoneContent zone6 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
