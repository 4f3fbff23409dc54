// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 30: the bar. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The bar's piece of heart lies in the corner by the hearth, walled in by the
// barman's crates: a push or two clears the way.
constexpr Placement placements[] = {
    heartPiece(34, 256, 48, 1),
    crate(1, 240, 32),
    crate(1, 240, 48),
    crate(1, 256, 64),
    crate(1, 272, 64),
};

}  // namespace

extern const ZoneContent zone30;
constexpr ZoneContent zone30 = ZoneContent().withPlacements(placements);

}  // namespace zones
