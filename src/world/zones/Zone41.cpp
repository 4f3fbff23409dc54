// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 41: the guard of the village of the spirits. The row format is described
// in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The guard of the spirits' village speaks for the elders: only to the chief's
// messenger, who carries the bow (progress 2), and once they have spoken
// (progress 3, text 179) he has nothing more to tell.
constexpr Placement people[] = {
    oneOf(32, npc(21, 152, 88, 181, progressAtLeast(3))),
    oneOf(32, npc(21, 152, 88, 179, progressIs(2), itemOwned(0))),
    oneOf(32, npc(21, 152, 88, 178)),
};

// A heart for a hero come this far.
constexpr Placement placements[] = {
    pickup(4, 240, 176),
};

}  // namespace

extern const ZoneContent zone41;
constexpr ZoneContent zone41 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
