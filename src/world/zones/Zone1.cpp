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
    // Pieces of heart: behind the heavy stones of the north-west shrine, in
    // the hidden glade north of the bushes' belt, behind the light stones of
    // the west road, in the pond by the bottom edge.
    heartPiece(8, 80, 112),
    heartPiece(9, 288, 272),
    heartPiece(10, 144, 896),
    heartPiece(11, 144, 1168),
    // Small finds in the corners of the woods, and under a stone of the west road.
    pickup(1, 848, 368),
    pickup(2, 48, 1152),
    pickup(4, 384, 416),
    pickup(2, 32, 768),
    pickup(3, 128, 816),
    // The south of the forest, home and the way to the sword: quiet until
    // Orin holds the sword, then its slimes, beetles and soldiers come out.
    enemy(4, 592, 1064, swordIn(1, Most)),
    enemy(4, 592, 1081, swordIn(1, Most)),
    enemy(4, 128, 976, swordIn(1, Most)),
    enemy(4, 16, 640, swordIn(1, Most)),
    enemy(3, 896, 1008, swordIn(1, Most)),
    enemy(3, 896, 1120, swordIn(1, Most)),
    enemy(3, 896, 832, swordIn(1, Most)),
    enemy(1, 720, 432, swordIn(1, Most)),
    enemy(1, 864, 432, swordIn(1, Most)),
    enemy(4, 416, 463, swordIn(1, Most)),
    enemy(4, 896, 639, swordIn(1, Most)),
    enemy(1, 288, 838, swordIn(1, Most)),
    enemy(1, 496, 854, swordIn(1, Most)),
    // The north, beyond the bushes' belt: the paths to the temples and the
    // mountains. Slimes and beetles along the road a new swordsman takes
    // first, the soldiers by the temples.
    enemy(7, 480, 80),
    enemy(1, 560, 80),
    enemy(7, 192, 198),
    enemy(7, 256, 47),
    enemy(4, 352, 191),
    enemy(1, 880, 214),
    enemy(4, 48, 278),
    enemy(4, 592, 287),
    enemy(3, 688, 335),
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
