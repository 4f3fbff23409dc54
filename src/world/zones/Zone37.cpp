// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 37: the green potion shop. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone37;
constexpr content::ZoneContent zone37{};

}  // namespace zones
