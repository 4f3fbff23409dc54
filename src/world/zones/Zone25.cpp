// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 25: the fountain of the forest. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The fairy, until she has given her pendant.
    npc(16, 144, 48, 224, pendantFree(1)),
};

}  // namespace

extern const ZoneContent zone25;
constexpr ZoneContent zone25 = ZoneContent().withPlacements(placements);

}  // namespace zones
