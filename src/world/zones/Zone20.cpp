// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 20: the depths of the castle (dungeon index 8, flags of group 9). The
// row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The floor switch opens the door of the west or of the east half of the floor.
constexpr FloorSwitch switches[] = {
    floorSwitch(0, 20, 51, 1, 51, 20),
    floorSwitch(AnyRoom, 80, 51, 1, 51, 20),
};

}  // namespace

// The pots of the castle are its light stones (tile 30).
extern const ZoneContent zone20;
constexpr ZoneContent zone20 = ZoneContent().withFloorSwitches(switches).withPots(Rows<Pot>(), 30);

}  // namespace zones
