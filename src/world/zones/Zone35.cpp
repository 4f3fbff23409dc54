// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 35: the smith. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone35;
constexpr content::ZoneContent zone35{};

}  // namespace zones
