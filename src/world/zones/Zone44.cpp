// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 44: the monster researcher's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Coins on the researcher's floor.
constexpr Placement placements[] = {
    pickup(2, 256, 176),
};

}  // namespace

extern const ZoneContent zone44;
constexpr ZoneContent zone44 = ZoneContent().withPlacements(placements);

}  // namespace zones
