// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 15: the desert temple (dungeon index 3, flags of group 4). The row
// format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(31, 784, 512, crystalFree(3)),
};

}  // namespace

extern const ZoneContent zone15;
constexpr ZoneContent zone15 = ZoneContent().withPlacements(placements);

}  // namespace zones
