// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 43: a house of the spirits. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone43;
constexpr content::ZoneContent zone43{};

}  // namespace zones
