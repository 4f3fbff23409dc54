// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 29: the red potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The seller stands behind her counter; the hero asks her across it, the
// counter in front of her speaking for her.
constexpr TileWrite writes[] = {
    infoWrite(9, 5, 106),
    infoWrite(10, 5, 106),
};

// The red potion seller behind her counter.
constexpr Placement people[] = {
    npc(8, 152, 58, 106),
};

}  // namespace

extern const ZoneContent zone29;
constexpr ZoneContent zone29 = ZoneContent().withWrites(writes).withPeople(people);

}  // namespace zones
