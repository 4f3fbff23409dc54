// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 44: the monster researcher's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The monster researcher: his introduction gives the monster book (text 195),
// then he counts the kinds defeated and gives a piece of heart for every
// seven (hearts entries 38 to 43).
constexpr Placement people[] = {
    oneOf(32, npc(28, 96, 48, 196, itemOwned(12))),
    oneOf(32, npc(28, 96, 48, 189)),
};

// Coins on the researcher's floor.
constexpr Placement placements[] = {
    pickup(2, 256, 176),
};

}  // namespace

extern const ZoneContent zone44;
constexpr ZoneContent zone44 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
