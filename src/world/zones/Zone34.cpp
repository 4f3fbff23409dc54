// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 34: the chest game of the desert. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The game's chests: pay first (152); open for good once the prize (hearts
// entry 36) is won.
constexpr Chest chests[] = {
    chest(64, 64, 152, heartTaken(36)), chest(144, 64, 152, heartTaken(36)), chest(224, 64, 152, heartTaken(36)),
    chest(64, 112, 152, heartTaken(36)), chest(144, 112, 152, heartTaken(36)), chest(224, 112, 152, heartTaken(36)),
};

// The keeper of the chest game, until his prize (hearts entry 36) is won.
constexpr Placement people[] = {
    oneOf(32, npc(32, 120, 152, 156, heartTaken(36))),
    oneOf(32, npc(32, 120, 152, 153)),
};

}  // namespace

extern const ZoneContent zone34;
constexpr ZoneContent zone34 = ZoneContent().withChests(chests).withPeople(people);

}  // namespace zones
