// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 32: the village chief's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement people[] = {
    // The chief in his hall: the quest (133, chained to 144, progress 1),
    // then what he says as the story moves on.
    oneOf(32, npc(7, 472, 120, 133, progressIs(0))),
    oneOf(32, npc(7, 472, 120, 145, progressIs(1))),
    oneOf(32, npc(7, 472, 120, 145, progressIs(2), itemMissing(0))),
    oneOf(32, npc(7, 472, 120, 146, progressIs(2))),
    oneOf(32, npc(7, 472, 120, 147, progressIs(3))),
    oneOf(32, npc(7, 472, 120, 151, progressIn(4, 6), crystalsAtLeast(7))),
    oneOf(32, npc(7, 472, 120, 148, progressIn(4, 6))),
    oneOf(32, npc(7, 472, 120, 150)),
    // The bombs he keeps by his table for the hero, back at every visit.
    pickup(6, 384, 80),
    pickup(6, 368, 96),
    pickup(6, 400, 96),
    // His wife in their quarters.
    npc(13, 60, 100, 40),
};

// The chief's coins by the west hearth, a heart in the east room.
constexpr Placement placements[] = {
    pickup(2, 48, 176),
    pickup(4, 576, 64),
    pickup(1, 592, 176),
};

}  // namespace

extern const ZoneContent zone32;
constexpr ZoneContent zone32 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
