// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 6: the dark land and the village of the spirits. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone6;
constexpr content::ZoneContent zone6{};

}  // namespace zones
