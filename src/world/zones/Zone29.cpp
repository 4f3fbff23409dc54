// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 29: the red potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The red potion seller behind her counter.
constexpr Placement people[] = {
    npc(8, 152, 70, 106),
};

}  // namespace

extern const ZoneContent zone29;
constexpr ZoneContent zone29 = ZoneContent().withPeople(people);

}  // namespace zones
