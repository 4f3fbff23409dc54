// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 7: the volcano. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The fountain's mouth behind its cracked cliff, and the rock heap the hammer
// breaks open on the way south.
constexpr Door doors[] = {
    door(28, 2, 0, flagSet(0, 4)),
    door(40, 27, 2, flagSet(0, 6)),
};

// A traveller resting on the slope below the Fire Temple.
constexpr Placement people[] = {
    npc(1, 900, 700, 61),
};

}  // namespace

extern const ZoneContent zone7;
constexpr ZoneContent zone7 = ZoneContent().withDoors(doors).withPeople(people);

}  // namespace zones
