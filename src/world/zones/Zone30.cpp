// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 30: the bar. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The innkeeper behind the bar and two of her regulars, who stroll about
// the corners of the room, clear of the way in from the door.
constexpr Placement people[] = {
    npc(20, 60, 52, 112),
    npc(14, 264, 112, 113),
    npc(1, 40, 112, 60),
};

// The bar's piece of heart lies in the corner by the hearth, walled in by the
// barman's crates: a push or two clears the way.
constexpr Placement placements[] = {
    heartPiece(34, 256, 48, 1),
    crate(1, 240, 32),
    crate(1, 240, 48),
    crate(1, 256, 64),
    crate(1, 272, 64),
};

}  // namespace

extern const ZoneContent zone30;
constexpr ZoneContent zone30 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
