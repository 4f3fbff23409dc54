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

}  // namespace

extern const ZoneContent zone9;
constexpr ZoneContent zone9 = ZoneContent().withWrites(writes).withPeople(people);

}  // namespace zones
