// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 29: the red potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone29;
constexpr content::ZoneContent zone29{};

}  // namespace zones
