// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 37: the green potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The green potion seller behind his counter.
constexpr Placement people[] = {
    npc(18, 112, 70, 161),
};

}  // namespace

extern const ZoneContent zone37;
constexpr ZoneContent zone37 = ZoneContent().withPeople(people);

}  // namespace zones
