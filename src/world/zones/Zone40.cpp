// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 40: the blue potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The blue potion seller behind her counter.
constexpr Placement people[] = {
    npc(25, 184, 70, 176),
};

}  // namespace

extern const ZoneContent zone40;
constexpr ZoneContent zone40 = ZoneContent().withPeople(people);

}  // namespace zones
