// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 5: the desert and the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The fountain's mouth behind its cracked cliff.
constexpr Door doors[] = {
    door(131, 23, 0, flagSet(0, 3)),
};

// Tarnwick's people.
constexpr Placement people[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(32, npc(12, 1800, 320, 32, bottleHeld(1))),
    oneOf(32, npc(12, 1800, 320, 27)),
    npc(13, 1720, 280, 64),
    npc(11, 1840, 424, 158),
    npc(4, 1560, 470, 101),
};

}  // namespace

extern const ZoneContent zone5;
constexpr ZoneContent zone5 = ZoneContent().withDoors(doors).withPeople(people);

}  // namespace zones
