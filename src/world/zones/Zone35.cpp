// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 35: the smith. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Spare arrows and a bomb on the smith's floor.
constexpr Placement placements[] = {
    pickup(5, 272, 176),
    pickup(6, 48, 112),
};

}  // namespace

extern const ZoneContent zone35;
constexpr ZoneContent zone35 = ZoneContent().withPlacements(placements);

}  // namespace zones
