// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 6: the dark land and the village of the spirits. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The village of the spirits: its bottle seller and the spirits about its
// lanes and its graveyard.
constexpr Placement people[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(32, npc(12, 620, 760, 32, bottleHeld(2))),
    oneOf(32, npc(12, 620, 760, 27)),
    npc(22, 560, 700, 182),
    npc(24, 260, 880, 183),
    npc(22, 400, 1100, 187),
};

}  // namespace

extern const ZoneContent zone6;
constexpr ZoneContent zone6 = ZoneContent().withPeople(people);

}  // namespace zones
