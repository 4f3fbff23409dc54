// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 40: the blue potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The seller stands behind the counter; the hero asks across it, the
// counter in front of the seller speaking for the seller.
constexpr TileWrite writes[] = {
    infoWrite(11, 5, 176),
    infoWrite(12, 5, 176),
};

// The blue potion seller behind her counter.
constexpr Placement people[] = {
    npc(25, 184, 58, 176),
};

}  // namespace

extern const ZoneContent zone40;
constexpr ZoneContent zone40 = ZoneContent().withWrites(writes).withPeople(people);

}  // namespace zones
