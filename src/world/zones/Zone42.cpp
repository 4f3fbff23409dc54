// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 42: a house of the spirits. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A spirit keeping the altar.
constexpr Placement people[] = {
    npc(22, 152, 88, 184),
};

// A large magic jar by the spirits' hearth.
constexpr Placement placements[] = {
    pickup(8, 48, 176),
};

}  // namespace

extern const ZoneContent zone42;
constexpr ZoneContent zone42 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
