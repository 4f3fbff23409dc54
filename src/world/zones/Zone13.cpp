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
    // With the hookshot the blocks start the other way round.
    blockToggle(itemOwned(1)),
};

}  // namespace

extern const ZoneContent zone13;
constexpr ZoneContent zone13 = ZoneContent().withPlacements(placements);

}  // namespace zones
