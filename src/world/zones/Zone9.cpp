// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 9: the castle of Vastra. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The castle gate, opened by Imara at the end of the escort (progress 7): the
// arch over it stays solid, the gate itself becomes the way in. The escort
// scene writes these rows when it ends, and every load of the zone writes
// them again from then on.
constexpr TileWrite writes[] = {
    tileWrite(64, 20, 923, 1, Keep, Keep, progressAtLeast(7)),
    tileWrite(65, 20, 924, 1, Keep, Keep, progressAtLeast(7)),
    tileWrite(64, 21, 925, 0, Keep, Keep, progressAtLeast(7)),
    tileWrite(65, 21, 926, 0, Keep, Keep, progressAtLeast(7)),
};

}  // namespace

extern const ZoneContent zone9;
constexpr ZoneContent zone9 = ZoneContent().withWrites(writes);

}  // namespace zones
