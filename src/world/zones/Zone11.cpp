// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 11: the secret wood. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    heartPiece(31, 608, 576),
    heartPiece(32, 816, 592),
    pickup(3, 144, 672),  // nook (step 8)
    pickup(8, 80, 32),  // nook (step 8)
    pickup(4, 912, 32),  // nook (step 8)
    pickup(3, 896, 672),  // nook (step 8)
    pickup(8, 320, 304),  // under a stone (step 8)
    pickup(4, 640, 272),  // under a stone (step 8)
    // screen (0, 0)
    enemy(33, 141, 135),
    enemy(39, 300, 215),
    // screen (1, 0)
    enemy(48, 621, 85),
    // screen (2, 0)
    enemy(33, 829, 39),
    // screen (0, 1)
    enemy(33, 189, 391),
    // screen (1, 1)
    enemy(39, 524, 359),
    // screen (2, 1)
    enemy(48, 765, 421),
    // screen (0, 2)
    enemy(33, 125, 647),
    // screen (1, 2)
    enemy(33, 397, 567),
    // screen (2, 2)
    enemy(39, 732, 631),
    enemy(48, 637, 485),
};

// The hidden temple's mouth behind its cracked cliff.
constexpr Door doors[] = {
    door(31, 10, 0, flagSet(0, 5)),
};

}  // namespace

extern const ZoneContent zone11;
constexpr ZoneContent zone11 = ZoneContent().withPlacements(placements).withDoors(doors);

}  // namespace zones
