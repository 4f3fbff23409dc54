// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 10: the snowy secret valley. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The folk of the valley speak the old dialect; the book of Pellith makes it
// readable, and then they tell where the legendary sword lies. A traveller
// who cannot understand them either says so.
constexpr Placement people[] = {
    oneOf(32, npc(29, 760, 200, 42, itemOwned(9))),
    oneOf(32, npc(29, 760, 200, 36)),
    oneOf(33, npc(14, 600, 240, 65, itemOwned(9))),
    oneOf(33, npc(14, 600, 240, 35)),
};

}  // namespace

extern const ZoneContent zone10;
constexpr ZoneContent zone10 = ZoneContent().withPeople(people);

}  // namespace zones
