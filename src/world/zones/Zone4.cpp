// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 4: the mountains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// An owl of the mountains.
constexpr Placement people[] = {
    npc(31, 900, 400, 101),
};

constexpr Placement placements[] = {
    heartPiece(18, 1600, 608),
    heartPiece(19, 1264, 592),
    heartPiece(20, 688, 560),
    pickup(2, 1344, 672),  // nook (step 1)
    pickup(4, 464, 32),  // nook (step 4)
    pickup(6, 288, 464),  // nook (step 4)
    pickup(7, 1872, 576),  // nook (step 1)
    pickup(2, 1536, 176),  // under a stone (step 2)
    pickup(4, 96, 400),  // under a stone (step 4)
    // screen (0, 0)
    enemy(25, 106, 210),
    // screen (1, 0)
    enemy(11, 592, 96),
    // screen (2, 0)
    enemy(23, 912, 175),
    enemy(23, 736, 223),
    // screen (3, 0)
    enemy(8, 1152, 136),
    // screen (4, 0)
    enemy(8, 1360, 104),
    enemy(13, 1577, 48),
    // screen (5, 0)
    enemy(23, 1808, 207),
    // screen (0, 1)
    enemy(13, 185, 400),
    // screen (1, 1)
    enemy(23, 400, 415),
    // screen (2, 1)
    enemy(8, 880, 456),
    enemy(11, 640, 432),
    // screen (3, 1)
    enemy(23, 1072, 335),
    enemy(25, 1242, 386),
    // screen (4, 1)
    enemy(8, 1504, 280),
    // screen (5, 1)
    enemy(8, 1776, 408),
    // screen (0, 2)
    enemy(8, 192, 648),
    // screen (1, 2)
    enemy(11, 480, 624),
    // screen (2, 2)
    enemy(25, 922, 642),
    enemy(11, 688, 656),
    // screen (3, 2)
    enemy(8, 1104, 504),
    // screen (4, 2)
    enemy(13, 1401, 528),
    // screen (5, 2)
    enemy(23, 1712, 607),
};

}  // namespace

extern const ZoneContent zone4;
constexpr ZoneContent zone4 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
