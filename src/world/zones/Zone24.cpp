// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 24: the fountain of the desert. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The fairy, until she has given her pendant.
    npc(16, 144, 48, 99, pendantFree(0)),
};

}  // namespace

extern const ZoneContent zone24;
constexpr ZoneContent zone24 = ZoneContent().withPlacements(placements);

}  // namespace zones
