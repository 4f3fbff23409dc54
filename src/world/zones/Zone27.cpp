// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 27: the fountain of the volcano. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone27;
constexpr content::ZoneContent zone27{};

}  // namespace zones
