// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 28: a house of the village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone28;
constexpr content::ZoneContent zone28{};

}  // namespace zones
