// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 2: the plains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A farmer by the monster researcher's paddock.
constexpr Placement people[] = {
    npc(23, 1100, 700, 62),
};

constexpr Placement placements[] = {
    // The researcher's birds: one on the grass, one perched under his roof.
    enemy(52, 1100, 560),
    enemy(52, 1180, 580),
    heartPiece(12, 384, 224),
    heartPiece(13, 880, 768),
    heartPiece(14, 224, 768),
    pickup(2, 912, 32),  // nook (step 1)
    pickup(4, 1552, 288),  // nook (step 1)
    pickup(1, 784, 912),  // nook (step 1)
    pickup(3, 1232, 688),  // nook (step 1)
    pickup(2, 736, 128),  // under a stone (step 2)
    pickup(2, 704, 544),  // under a stone (step 2)
    // screen (0, 0)
    enemy(1, 288, 102),
    enemy(7, 128, 223),
    // screen (1, 0)
    enemy(5, 528, 214),
    // screen (2, 0)
    enemy(8, 864, 88),
    // screen (3, 0)
    enemy(1, 1200, 134),
    // screen (4, 0)
    enemy(5, 1408, 102),
    enemy(7, 1312, 223),
    // screen (0, 1)
    enemy(1, 208, 454),
    // screen (1, 1)
    enemy(7, 608, 415),
    // screen (2, 1)
    enemy(5, 896, 342),
    // screen (3, 1)
    enemy(8, 1136, 392),
    enemy(1, 1056, 230),
    // screen (4, 1)
    enemy(5, 1440, 422),
    // screen (0, 2)
    enemy(7, 96, 639),
    enemy(21, 288, 688),
    // screen (1, 2)
    enemy(7, 464, 591),
    // screen (2, 2)
    enemy(5, 768, 550),
    enemy(8, 944, 648),
    // screen (3, 2)
    enemy(1, 1248, 566),
    // screen (4, 2)
    enemy(5, 1280, 694),
    enemy(8, 1504, 696),
    enemy(21, 1408, 576),
    // screen (0, 3)
    enemy(7, 64, 847),
    // screen (1, 3)
    enemy(5, 608, 870),
    enemy(8, 320, 872),
    enemy(21, 320, 768),
    // screen (2, 3)
    enemy(5, 912, 854),
    // screen (3, 3)
    enemy(7, 1120, 879),
    // screen (4, 3)
    enemy(1, 1296, 886),
    enemy(8, 1504, 872),
};

}  // namespace

extern const ZoneContent zone2;
constexpr ZoneContent zone2 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
