// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 37: the green potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The seller stands behind his counter; the hero asks him across it, the
// counter in front of him speaking for him.
constexpr TileWrite writes[] = {
    infoWrite(7, 5, 161),
};

// The green potion seller behind his counter.
constexpr Placement people[] = {
    npc(18, 112, 58, 161),
};

}  // namespace

extern const ZoneContent zone37;
constexpr ZoneContent zone37 = ZoneContent().withWrites(writes).withPeople(people);

}  // namespace zones
