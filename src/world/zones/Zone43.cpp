// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 43: a house of the spirits. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A young spirit among her tomes.
constexpr Placement people[] = {
    npc(24, 72, 100, 186),
};

// Arrows and coins left by the spirits.
constexpr Placement placements[] = {
    pickup(5, 256, 176),
    pickup(2, 48, 112),
};

}  // namespace

extern const ZoneContent zone43;
constexpr ZoneContent zone43 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
