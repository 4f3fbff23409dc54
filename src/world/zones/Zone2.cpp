// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 2: the plains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A farmer by the monster researcher's paddock.
constexpr Placement people[] = {
    npc(23, 1100, 700, 62),
};

}  // namespace

extern const ZoneContent zone2;
constexpr ZoneContent zone2 = ZoneContent().withPeople(people);

}  // namespace zones
