// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 38: a house of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The villager of the house.
constexpr Placement people[] = {
    npc(14, 200, 140, 158),
};

}  // namespace

extern const ZoneContent zone38;
constexpr ZoneContent zone38 = ZoneContent().withPeople(people);

}  // namespace zones
