// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 35: the smith. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The blacksmith at his anvil: tempers the sword, strengthens the gloves and, with the
// seven crystals, the bow, by what the hero holds ready.
constexpr Placement people[] = {
    npc(10, 112, 40, 165),
};

// Spare arrows and a bomb on the smith's floor.
constexpr Placement placements[] = {
    pickup(5, 272, 176),
    pickup(6, 48, 112),
};

}  // namespace

extern const ZoneContent zone35;
constexpr ZoneContent zone35 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
