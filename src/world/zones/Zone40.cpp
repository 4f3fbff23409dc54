// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 40: the blue potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone40;
constexpr content::ZoneContent zone40{};

}  // namespace zones
