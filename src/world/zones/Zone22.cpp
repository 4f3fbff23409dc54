// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 22: the cave of the lake. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone22;
constexpr content::ZoneContent zone22{};

}  // namespace zones
