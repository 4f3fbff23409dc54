// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 28: a house of the village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The villager of the house.
constexpr Placement people[] = {
    npc(13, 200, 120, 41),
};

// A few coins dropped behind the table, and a heart by the bed.
constexpr Placement placements[] = {
    pickup(2, 256, 80),
    pickup(4, 64, 48),
};

}  // namespace

extern const ZoneContent zone28;
constexpr ZoneContent zone28 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
