// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 11: the secret wood. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The hidden temple's mouth behind its cracked cliff.
constexpr Door doors[] = {
    door(31, 10, 0, flagSet(0, 5)),
};

}  // namespace

extern const ZoneContent zone11;
constexpr ZoneContent zone11 = ZoneContent().withDoors(doors);

}  // namespace zones
