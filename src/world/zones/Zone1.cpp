// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 1: the forest around Orin's home. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The first sword lies in the open south-east until it is taken.
    pickup(10, 800, 1080, 0, 0, swordIn(0, 0)),
    heartPiece(8, 80, 112),
    heartPiece(9, 288, 272),
    heartPiece(10, 144, 896),
    heartPiece(11, 144, 1168),
    enemy(4, 592, 1064),
    enemy(4, 592, 1081),
    enemy(4, 128, 976),
    enemy(4, 16, 640),
    enemy(3, 896, 1008),
    enemy(3, 896, 1120),
    enemy(3, 896, 832),
    enemy(1, 720, 432),
    enemy(1, 864, 432),
    enemy(1, 480, 80),
    enemy(1, 560, 80),
};

// The cave mouth of the fountain behind the cracked cliff of the north.
constexpr Door doors[] = {
    door(55, 0, 0, flagSet(0, 0)),
};

// Orin's neighbour, by the road to the bridge: he saw the sword shining over
// the bridge, then tells the way out through the bushes, then sends the
// chief's messenger off with his blessing.
constexpr Placement people[] = {
    oneOf(32, npc(9, 624, 768, 58, progressAtLeast(1))),
    oneOf(32, npc(9, 624, 768, 57, swordIn(1, Most))),
    oneOf(32, npc(9, 624, 768, 56)),
};

}  // namespace

extern const ZoneContent zone1;
constexpr ZoneContent zone1 = ZoneContent().withPlacements(placements).withDoors(doors).withPeople(people);

}  // namespace zones
