// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 38: a house of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

// Nobody lives here: the items' test rooms take this zone's number, and a
// character walking about in them would stand in the way of what they check.
namespace {

// A magic jar at the foot of the bed.
constexpr content::Placement placements[] = {
    content::pickup(7, 240, 80),
};

}  // namespace

extern const content::ZoneContent zone38;
constexpr content::ZoneContent zone38 = content::ZoneContent().withPlacements(placements);

}  // namespace zones
