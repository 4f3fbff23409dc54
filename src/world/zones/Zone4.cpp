// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 4: the mountains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// An owl of the mountains.
constexpr Placement people[] = {
    npc(31, 900, 400, 101),
};

}  // namespace

extern const ZoneContent zone4;
constexpr ZoneContent zone4 = ZoneContent().withPeople(people);

}  // namespace zones
