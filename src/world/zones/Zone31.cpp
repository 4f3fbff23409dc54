// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 31: the shop. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone31;
constexpr content::ZoneContent zone31{};

}  // namespace zones
