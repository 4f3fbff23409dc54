// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 8: the village. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // Two birds peck about the village square: harmless until struck three times.
    enemy(52, 672, 600),
    enemy(52, 720, 630),
    heartPiece(27, 832, 832),
    pickup(2, 912, 32),  // nook (step 1)
    pickup(4, 208, 864),  // nook (step 1)
    pickup(3, 912, 848),  // nook (step 1)
    pickup(2, 624, 192),  // nook (step 1)
    pickup(4, 656, 544),  // under a stone (step 2)
    pickup(3, 384, 352),  // under a stone (step 2)
    // The north-west pen, its gate stopped by a crate and a row of crates
    // behind it: three pushes up the middle open the way to what lies in its
    // far corners.
    crate(1, 320, 160),
    crate(1, 304, 144),
    crate(1, 336, 144),
    pickup(3, 256, 96),
    pickup(4, 368, 96),
};

}  // namespace

extern const ZoneContent zone8;
constexpr ZoneContent zone8 = ZoneContent().withPlacements(placements);

}  // namespace zones
