// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 18: the ice temple (dungeon index 6, flags of group 7). The row format
// is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(43, 2364, 272, crystalFree(6)),
};

}  // namespace

extern const ZoneContent zone18;
constexpr ZoneContent zone18 = ZoneContent().withPlacements(placements);

}  // namespace zones
