// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 17: the fire temple (dungeon index 5, flags of group 6). The row format
// is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(40, 444, 32, crystalFree(5)),
};

// The floor switch that opens the door of tile (69, 75).
constexpr FloorSwitch switches[] = {
    floorSwitch(AnyRoom, 69, 75, 0, 51, 20),
};

// Two runs of pots along y 1968.
constexpr Pot pots[] = {
    pot(432, 1968, 6),
    pot(1616, 1968, 12),
};

}  // namespace

extern const ZoneContent zone17;
constexpr ZoneContent zone17 = ZoneContent().withPlacements(placements)
                                            .withFloorSwitches(switches)
                                            .withPots(pots);

}  // namespace zones
