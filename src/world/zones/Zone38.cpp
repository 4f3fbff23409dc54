// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 38: a house of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A magic jar at the foot of the bed.
constexpr Placement placements[] = {
    pickup(7, 240, 80),
};

}  // namespace

extern const ZoneContent zone38;
constexpr ZoneContent zone38 = ZoneContent().withPlacements(placements);

}  // namespace zones
