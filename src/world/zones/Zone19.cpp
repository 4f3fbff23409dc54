// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 19: the hidden temple (dungeon index 7, flags of group 8). The row
// format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian and the legendary sword it keeps, until the hero holds it.
    enemy(45, 444, 752, swordIn(0, 4)),
    pickup(12, 472, 64, 0, 0, swordIn(0, 4)),
};

}  // namespace

extern const ZoneContent zone19;
constexpr ZoneContent zone19 = ZoneContent().withPlacements(placements);

}  // namespace zones
