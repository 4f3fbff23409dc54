// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 38: a house of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

// Nobody lives here: the items' test rooms take this zone's number, and a
// character walking about in them would stand in the way of what they check.
extern const content::ZoneContent zone38;
constexpr content::ZoneContent zone38{};

}  // namespace zones
