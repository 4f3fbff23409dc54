// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 33: the chest game of the village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The game's chests: pay first (152); open for good once the prize (hearts
// entry 35) is won.
constexpr Chest chests[] = {
    chest(64, 80, 152, heartTaken(35)), chest(144, 80, 152, heartTaken(35)), chest(224, 80, 152, heartTaken(35)),
};

// The keeper of the chest game, until his prize (hearts entry 35) is won.
constexpr Placement people[] = {
    oneOf(32, npc(19, 120, 160, 156, heartTaken(35))),
    oneOf(32, npc(19, 120, 160, 153)),
};

}  // namespace

extern const ZoneContent zone33;
constexpr ZoneContent zone33 = ZoneContent().withChests(chests).withPeople(people);

}  // namespace zones
