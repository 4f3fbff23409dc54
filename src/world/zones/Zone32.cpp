// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 32: the village chief's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The chief's coins by the west hearth, a heart in the east room.
constexpr Placement placements[] = {
    pickup(2, 48, 176),
    pickup(4, 576, 64),
    pickup(1, 592, 176),
};

}  // namespace

extern const ZoneContent zone32;
constexpr ZoneContent zone32 = ZoneContent().withPlacements(placements);

}  // namespace zones
