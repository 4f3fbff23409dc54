// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 3: the lake. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The two mouths of the cave of the lake behind their cracked cliffs.
constexpr Door doors[] = {
    door(16, 24, 0, flagSet(0, 1)),
    door(36, 50, 1, flagSet(0, 2)),
};

// A fisherman on the north shore, who has seen the islands' posts.
constexpr Placement people[] = {
    npc(14, 1400, 200, 60),
};

}  // namespace

extern const ZoneContent zone3;
constexpr ZoneContent zone3 = ZoneContent().withDoors(doors).withPeople(people);

}  // namespace zones
