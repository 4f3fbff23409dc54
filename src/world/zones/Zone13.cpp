// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 13: the water temple (dungeon index 1, flags of group 2). The row format
// is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(24, 1104, 992, crystalFree(1)),
    // The crystal switches beside the two sets of blocks.
    enemy(20, 400, 656),
    enemy(20, 1504, 1024),
    // With the hookshot the blocks start the other way round.
    blockToggle(itemOwned(1)),
};

// The blocks: those of the east room (lowered at first) and those of the west
// (raised), whose first tile tells how they stand.
constexpr BlockArea blockAreas[] = {
    blocks(0, 89, 66, 2, 3),
    blocks(1, 29, 35, 2, 5),
};

}  // namespace

extern const ZoneContent zone13;
constexpr ZoneContent zone13 = ZoneContent().withPlacements(placements).withBlocks(blockAreas, 29, 35);

}  // namespace zones
