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
    // Zone 12: dungeon 1; floors lie side by side, 1280 pixels apart.
    {ExitStairs, 12, 0, 0, 0, 0, 0, GuardNone, 0, 0, 12, -1280, -16, 1172},
    {ExitStairs, 12, 1, 0, 0, 0, 0, GuardNone, 0, 0, 12, 1280, 16, 1178},
    {ExitStairs, 14, 0, 0, 0, 0, 0, GuardNone, 0, 0, 14, 2560, -16, 1476},
    {ExitStairs, 14, 1, 0, 0, 0, 0, GuardNone, 0, 0, 14, -2560, 16, 1482},
    {ExitStairs, 15, 0, 0, 0, 0, 0, GuardNone, 0, 0, 15, 1600, -16, 1613},
    {ExitStairs, 15, 1, 0, 0, 0, 0, GuardNone, 0, 0, 15, -1600, 16, 1619},
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAtMost, 1280, 0, 16, -320, -16, 1738},
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAbove, 1280, 0, 16, -1280, -16, 1738},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIs, 0, 0, 16, 320, 16, 1744},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIsNot, 0, 0, 16, 1280, 16, 1744},
    {ExitStairs, 17, 0, 0, 0, 0, 0, GuardNone, 0, 0, 17, -640, -1456, 1870},
    {ExitStairs, 17, 1, 0, 0, 0, 0, GuardNone, 0, 0, 17, 640, 1456, 1876},
    {ExitStairs, 18, 0, 0, 0, 0, 0, GuardNone, 0, 0, 18, 1600, -16, 1989},
    {ExitStairs, 18, 1, 0, 0, 0, 0, GuardNone, 0, 0, 18, -1600, 16, 1995},
    // Zone 21: the home; its door is the bottom of the room.
    {ExitLeave, 21, 0, A, A, A, A, GuardHeroYAtLeast, 213, 0, 1, 472, 584, 0},
    {ExitStairs, 22, 0, 0, 0, 0, 0, GuardRoomTopIs, 0, 0, 22, 0, 224, 1870},
    {ExitStairs, 22, 0, 0, 0, 0, 0, GuardRoomTopIsNot, 0, 0, 22, 640, -16, 1870},
    {ExitStairs, 22, 1, 0, 0, 0, 0, GuardRoomTopIs, 240, 0, 22, 0, -224, 1876},
    {ExitStairs, 22, 1, 0, 0, 0, 0, GuardRoomTopIsNot, 240, 0, 22, -640, 16, 1876},
    {ExitStairs, 23, 0, 0, 0, 0, 0, GuardNone, 0, 0, 23, -320, -736, 1870},
    {ExitStairs, 23, 1, 0, 0, 0, 0, GuardNone, 0, 0, 23, 320, 736, 1876},
};

const ZoneExit* gRows = nullptr;
int gRowCount = 0;

}  // namespace

const ZoneExit* ZoneExits::all(int& count) {
    if (gRows) {
        count = gRowCount;
        return gRows;
    }
    count = static_cast<int>(sizeof kExits / sizeof kExits[0]);
    return kExits;
}

void ZoneExits::setRows(const ZoneExit* rows, int count) {
    gRows = rows;
    gRowCount = rows ? count : 0;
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
