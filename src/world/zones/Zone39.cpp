// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 39: the chest game of the dark land. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The game's chests: pay first (152); open for good once the prize (hearts
// entry 37) is won.
constexpr Chest chests[] = {
    chest(64, 48, 152, heartTaken(37)), chest(144, 48, 152, heartTaken(37)), chest(224, 48, 152, heartTaken(37)),
    chest(64, 96, 152, heartTaken(37)), chest(144, 96, 152, heartTaken(37)), chest(224, 96, 152, heartTaken(37)),
    chest(64, 144, 152, heartTaken(37)), chest(144, 144, 152, heartTaken(37)), chest(224, 144, 152, heartTaken(37)),
};

// The keeper of the chest game, until his prize (hearts entry 37) is won.
constexpr Placement people[] = {
    oneOf(32, npc(22, 120, 176, 156, heartTaken(37))),
    oneOf(32, npc(22, 120, 176, 153)),
};

}  // namespace

extern const ZoneContent zone39;
constexpr ZoneContent zone39 = ZoneContent().withChests(chests).withPeople(people);

}  // namespace zones
