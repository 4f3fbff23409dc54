// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 9: the castle of Vastra. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The castle gate, opened by Imara at the end of the escort (progress 7): the
// arch over it stays solid, the gate itself becomes the way in. The escort
// scene writes these rows when it ends, and every load of the zone writes
// them again from then on. Until then the map holds the gate shut.
constexpr TileWrite writes[] = {
    tileWrite(64, 20, 923, 1, Keep, Keep, progressAtLeast(7)),
    tileWrite(65, 20, 924, 1, Keep, Keep, progressAtLeast(7)),
    tileWrite(64, 21, 925, 0, Keep, Keep, progressAtLeast(7)),
    tileWrite(65, 21, 926, 0, Keep, Keep, progressAtLeast(7)),
};

constexpr Placement people[] = {
    // The castle's old servant keeps watch on the north road. Given the
    // spirits' word (progress 3, text 38) he walks off down the road and
    // stands aside (progress 4); from then on he waits there.
    oneOf(32, npc(3, 448, 480, 39, progressAtLeast(4))),
    oneOf(32, npc(3, 496, 420, 38, progressIs(3))),
    oneOf(32, npc(3, 496, 420, 37)),
    // Imara, led up the old stairway, waits by it in the courtyard; told
    // (text 90), she walks to the gate and opens it.
    npc(15, 1160, 356, 90, progressIs(6)),
};

constexpr Placement placements[] = {
    heartPiece(28, 1440, 128),
    pickup(2, 32, 880),  // nook (step 1)
    pickup(4, 1312, 32),  // nook (step 1)
    pickup(2, 416, 32),  // nook (step 1)
    pickup(3, 48, 208),  // nook (step 1)
    pickup(2, 544, 720),  // under a stone (step 2)
    pickup(4, 976, 544),  // under a stone (step 2)
    // screen (0, 0)
    oneOf(1, enemy(44, 112, 70, crystalsAtLeast(4))),
    oneOf(1, enemy(5, 112, 70)),
    oneOf(2, enemy(38, 288, 168, crystalsAtLeast(4))),
    oneOf(2, enemy(8, 288, 168)),
    // screen (1, 0)
    oneOf(3, enemy(46, 544, 70, crystalsAtLeast(4))),
    oneOf(3, enemy(5, 544, 70)),
    // screen (2, 0)
    oneOf(4, enemy(44, 800, 88, crystalsAtLeast(4))),
    oneOf(4, enemy(9, 800, 88)),
    // screen (3, 0)
    oneOf(5, enemy(44, 1056, 38, crystalsAtLeast(4))),
    oneOf(5, enemy(5, 1056, 38)),
    // screen (4, 0)
    oneOf(6, enemy(38, 1344, 216, crystalsAtLeast(4))),
    oneOf(6, enemy(8, 1344, 216)),
    // screen (0, 1)
    oneOf(7, enemy(46, 176, 454, crystalsAtLeast(4))),
    oneOf(7, enemy(5, 176, 454)),
    // screen (1, 1)
    oneOf(8, enemy(44, 512, 376, crystalsAtLeast(4))),
    oneOf(8, enemy(9, 512, 376)),
    // screen (2, 1)
    oneOf(9, enemy(44, 832, 454, crystalsAtLeast(4))),
    oneOf(9, enemy(5, 832, 454)),
    // screen (4, 1)
    oneOf(10, enemy(38, 1424, 456, crystalsAtLeast(4))),
    oneOf(10, enemy(8, 1424, 456)),
    // screen (0, 2)
    oneOf(11, enemy(46, 112, 678, crystalsAtLeast(4))),
    oneOf(11, enemy(5, 112, 678)),
    // screen (1, 2)
    oneOf(12, enemy(44, 416, 584, crystalsAtLeast(4))),
    oneOf(12, enemy(9, 416, 584)),
    // screen (2, 2)
    oneOf(13, enemy(44, 640, 694, crystalsAtLeast(4))),
    oneOf(13, enemy(5, 640, 694)),
    oneOf(14, enemy(38, 880, 680, crystalsAtLeast(4))),
    oneOf(14, enemy(8, 880, 680)),
    // screen (3, 2)
    oneOf(15, enemy(46, 1056, 566, crystalsAtLeast(4))),
    oneOf(15, enemy(5, 1056, 566)),
    // screen (4, 2)
    oneOf(16, enemy(44, 1296, 664, crystalsAtLeast(4))),
    oneOf(16, enemy(9, 1296, 664)),
    // screen (0, 3)
    oneOf(17, enemy(44, 288, 854, crystalsAtLeast(4))),
    oneOf(17, enemy(5, 288, 854)),
    // screen (1, 3)
    oneOf(18, enemy(38, 496, 840, crystalsAtLeast(4))),
    oneOf(18, enemy(8, 496, 840)),
    oneOf(19, enemy(46, 368, 726, crystalsAtLeast(4))),
    oneOf(19, enemy(5, 368, 726)),
    // screen (2, 3)
    oneOf(20, enemy(44, 736, 872, crystalsAtLeast(4))),
    oneOf(20, enemy(9, 736, 856)),
    // screen (3, 3)
    oneOf(21, enemy(44, 1248, 870, crystalsAtLeast(4))),
    oneOf(21, enemy(5, 1248, 870)),
    // screen (4, 3)
    oneOf(22, enemy(38, 1520, 872, crystalsAtLeast(4))),
    oneOf(22, enemy(8, 1520, 872)),
};

}  // namespace

extern const ZoneContent zone9;
constexpr ZoneContent zone9 = ZoneContent().withPlacements(placements).withWrites(writes).withPeople(people);

}  // namespace zones
