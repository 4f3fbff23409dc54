// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 10: the snowy secret valley. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone10;
constexpr content::ZoneContent zone10{};

}  // namespace zones
