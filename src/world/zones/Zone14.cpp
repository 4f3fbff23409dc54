// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 14: the mountain temple (dungeon index 2, flags of group 3). The row
// format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    // The guardian, until its crystal is taken.
    enemy(28, 1424, 1504, crystalFree(2)),
};

constexpr DoorTemplate templates[] = {
    // A door in a horizontal wall, as in every temple: the upper room's
    // doorway and wall top, the lower room's wall top and doorway.
    {0, 0, -2, 2, 4,
     {{1420, 1421}, {1430, 1431}, {1422, 1423}, {1418, 1419}},
     {{0, 0}, {1432, 1433}, {1424, 1429}, {0, 0}},
     {},
     1, -3, 2, 7, {}},
};

// The torch doors: each opens when the torches of its puzzle's room burn
// and it still shows shut (1447); the one at (229, 30) wants four torches.
constexpr RoomEvent events[] = {
    torchDoor(AnyRoom, AnyRoom, {{67, 42}, {72, 42}}, shows(69, 46, 1447), 69, 45, 0),
    torchDoor(AnyRoom, AnyRoom, {{87, 47}, {92, 47}}, shows(89, 46, 1447), 89, 45, 0),
    torchDoor(AnyRoom, AnyRoom, {{225, 32}, {227, 32}, {232, 32}, {234, 32}}, shows(229, 31, 1447), 229, 30, 0),
    torchDoor(AnyRoom, AnyRoom, {{307, 102}, {312, 102}}, shows(309, 106, 1447), 309, 105, 0),
};

}  // namespace

extern const ZoneContent zone14;
constexpr ZoneContent zone14 = ZoneContent().withPlacements(placements)
                                            .withDoorTemplates(templates)
                                            .withRoomEvents(events);

}  // namespace zones
