// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 31: the shop. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The wares stand on the shelf behind the counter, each over the counter tile
// that names it: the hero asks for one from the front of the counter, and
// the counter's info says what he buys. The bow is the first pickup of the
// shop (the ware taken when it is bought) and stands at the east end; it
// costs 1000 (124) until the chief sends the hero (progress 2: 126, 50).
constexpr TileWrite writes[] = {
    infoWrite(7, 4, 114),   // a heart, 10
    infoWrite(9, 4, 116),   // a little magic, 20
    infoWrite(11, 4, 118),  // magic, 30
    infoWrite(13, 4, 120),  // 5 arrows, 30
    infoWrite(15, 4, 122),  // a bomb, 30
    infoWrite(17, 4, 124, itemMissing(0), progressIn(0, 1)),
    infoWrite(17, 4, 126, itemMissing(0), progressAtLeast(2)),
};

constexpr Placement people[] = {
    pickup(15, 272, 48, 0, 0, itemMissing(0)),
    pickup(4, 112, 48),
    pickup(7, 144, 48),
    pickup(8, 176, 48),
    pickup(5, 208, 48),
    pickup(6, 240, 48),
    // The shopkeeper at the west end of the counter; the chief's messenger
    // (progress 1) gets the bow cheap (text 132).
    oneOf(32, npc(2, 80, 52, 132, progressIs(1))),
    oneOf(32, npc(2, 80, 52, 131)),
};

}  // namespace

extern const ZoneContent zone31;
constexpr ZoneContent zone31 = ZoneContent().withWrites(writes).withPeople(people);

}  // namespace zones
