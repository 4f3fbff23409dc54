// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 8: the village. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone8;
constexpr content::ZoneContent zone8{};

}  // namespace zones
