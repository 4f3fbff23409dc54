// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 16: the dark temple (dungeon index 4, flags of group 5). The row format
// is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(35, 2704, 752, crystalFree(4)),
};

// The floor switch that opens the door of tile (129, 15).
constexpr FloorSwitch switches[] = {
    floorSwitch(AnyRoom, 129, 15, 0, 0, 20),
};

}  // namespace

extern const ZoneContent zone16;
constexpr ZoneContent zone16 = ZoneContent().withPlacements(placements)
                                            .withFloorSwitches(switches)
                                            .withKeyFlagFallback(5, 0);

}  // namespace zones
