// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 4: the mountains. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone4;
constexpr content::ZoneContent zone4{};

}  // namespace zones
