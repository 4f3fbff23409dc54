// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 30: the bar. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone30;
constexpr content::ZoneContent zone30{};

}  // namespace zones
