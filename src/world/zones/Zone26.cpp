// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 26: the fountain of the lake. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The fairy, until she has given her pendant.
    npc(16, 144, 48, 100, pendantFree(2)),
};

}  // namespace

extern const ZoneContent zone26;
constexpr ZoneContent zone26 = ZoneContent().withPlacements(placements);

}  // namespace zones
