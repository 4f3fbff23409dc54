// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 41: the guard of the village of the spirits. The row format is described
// in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// A heart for a hero come this far.
constexpr Placement placements[] = {
    pickup(4, 240, 176),
};

}  // namespace

extern const ZoneContent zone41;
constexpr ZoneContent zone41 = ZoneContent().withPlacements(placements);

}  // namespace zones
