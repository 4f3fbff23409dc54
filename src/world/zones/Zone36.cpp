// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 36: the chief of the smith's village. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone36;
constexpr content::ZoneContent zone36{};

}  // namespace zones
