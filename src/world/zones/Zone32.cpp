// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 32: the village chief's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone32;
constexpr content::ZoneContent zone32{};

}  // namespace zones
