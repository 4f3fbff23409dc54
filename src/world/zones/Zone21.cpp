// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 21: Orin's home, where a new game starts. The row format is described
// in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Three hearts on the floor by the bed, back at every visit.
constexpr Placement placements[] = {
    pickup(4, 32, 28),
    pickup(4, 32, 44),
    pickup(4, 32, 60),
};

// The shield's chest, open once the hero has the shield.
constexpr Chest chests[] = {
    chest(240, 160, 1, shieldIn(1, Most)),
};

// Orin's cat, asleep by the table.
constexpr Placement people[] = {
    npc(30, 64, 176, 101),
};

}  // namespace

extern const ZoneContent zone21;
constexpr ZoneContent zone21 = ZoneContent().withPlacements(placements).withChests(chests).withPeople(people);

}  // namespace zones
