// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/ZoneExits.h"

namespace {

constexpr int A = ExitAny;

// Rows are grouped by zone; within a zone they are tested in this order.
const ZoneExit kExits[] = {
    // Zone 1: the forest around Orin's home.
    {ExitEdge, 1, EdgeLeft, A, A, A, 239, GuardNone, 0, 0, 4, -6, 0, 2},
    {ExitEdge, 1, EdgeLeft, A, 241, A, A, GuardNone, 0, 0, 2, -5, 3, 2},
    {ExitEdge, 1, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 6, 0, 5, 1},
    {ExitDoor, 1, 0, 464, 552, 479, 567, GuardNone, 0, 0, 21, 152, 200, 0},
    {ExitDoor, 1, 0, 880, -7, 895, 23, GuardNone, 0, 0, 25, 152, 200, 0},
    {ExitDoor, 1, 0, 464, 304, 479, 319, GuardNone, 0, 0, 12, 152, 1160, 0},
    {ExitDoor, 1, 0, 784, 288, 799, 303, GuardNone, 0, 0, 12, 632, 1160, 0},
    {ExitDoor, 1, 0, 784, 64, 799, 79, GuardNone, 0, 0, 16, 152, 200, 0},
    // Zone 21: the home; its door is the bottom of the room.
    {ExitLeave, 21, 0, A, A, A, A, GuardHeroYAtLeast, 213, 0, 1, 472, 584, 0},
};

}  // namespace

const ZoneExit* ZoneExits::all(int& count) {
    count = static_cast<int>(sizeof kExits / sizeof kExits[0]);
    return kExits;
}

const ZoneExit* ZoneExits::forZone(int zone, int& count) {
    int total = 0;
    const ZoneExit* rows = all(total);
    int first = 0;
    while (first < total && rows[first].zone != zone) ++first;
    int last = first;
    while (last < total && rows[last].zone == zone) ++last;
    count = last - first;
    return count > 0 ? rows + first : nullptr;
}
