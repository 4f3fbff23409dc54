// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 41: the guard of the village of the spirits. The row format is described
// in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone41;
constexpr content::ZoneContent zone41{};

}  // namespace zones
