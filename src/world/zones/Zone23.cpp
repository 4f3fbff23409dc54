// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 23: the cave of the dark land. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The book of Pellith, once.
constexpr Chest chests[] = {
    chest(480, 736, 98, itemOwned(9)),
};

// The bars that shut the passage between the two rooms of the top: three
// rows of two tiles, their cells solid (the middle column a ledge).
constexpr DoorTemplate templates[] = {
    {10, 0, 0, 2, 3,
     {{1860, 1861}, {1862, 1863}, {1864, 1865}},
     {},
     {},
     1, 0, 3, 6, {{1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}}},
};

constexpr RoomEvent events[] = {
    // In the room at (320, 0) the bars of the room beside it open its door.
    doorWhen(320, 0, always(), shows(19, 6, 1861), 20, 6, 1),
    // The room at (0, 0) shuts its passage with bars, pushing the hero out of them.
    rewrite(0, 0, always(), {showsNot(18, 6, 1860)}, 18, 6, 10, -16, 0),
};

}  // namespace

extern const ZoneContent zone23;
constexpr ZoneContent zone23 = ZoneContent().withChests(chests)
                                            .withDoorTemplates(templates)
                                            .withDoorTemplatesOf(17)
                                            .withRoomEvents(events);

}  // namespace zones
