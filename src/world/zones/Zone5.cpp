// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 5: the desert and the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(1, npc(12, 1800, 320, 32, bottleHeld(1))),
    oneOf(1, npc(12, 1800, 320, 27)),
};

// The fountain's mouth behind its cracked cliff.
constexpr Door doors[] = {
    door(131, 23, 0, flagSet(0, 3)),
};

}  // namespace

extern const ZoneContent zone5;
constexpr ZoneContent zone5 = ZoneContent().withPlacements(placements).withDoors(doors);

}  // namespace zones
