// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 44: the monster researcher's house. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone44;
constexpr content::ZoneContent zone44{};

}  // namespace zones
