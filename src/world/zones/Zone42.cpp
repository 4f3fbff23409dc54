// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 42: a house of the spirits. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {

extern const content::ZoneContent zone42;
constexpr content::ZoneContent zone42{};

}  // namespace zones
