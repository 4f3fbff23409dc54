// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 36: the chief of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Tarnwick's chief before his high seat.
constexpr Placement people[] = {
    npc(7, 168, 48, 159),
};

// Money laid by behind the pillars.
constexpr Placement placements[] = {
    pickup(3, 240, 144),
};

}  // namespace

extern const ZoneContent zone36;
constexpr ZoneContent zone36 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
