// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 2: the plains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone2;
constexpr content::ZoneContent zone2{};

}  // namespace zones
