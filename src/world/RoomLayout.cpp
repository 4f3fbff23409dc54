// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/RoomLayout.h"

namespace {

constexpr int K = RoomKeep;
constexpr int M = RoomAnyMax;

// Screens that join into one room. Rows are grouped by zone and tried in order.
const RoomMerge kMerges[] = {
    // Zone 12, the Forest Temple: the north gallery and the entrance hall span
    // two screens, the great hall two by three; below, the sunken hall two by
    // two, the moss gallery two, and the guardian's glade sits half a screen
    // off the grid over the sunken hall's door.
    {12, 320, 640, 0, 0, 320, K, 960, K},
    {12, 320, 640, 960, 960, 320, K, 960, K},
    {12, 320, 640, 240, 720, 320, 240, 960, 960},
    {12, 1600, 1920, 240, 480, 1600, 240, 2240, 720},
    {12, 1600, 1920, 720, 720, 1600, K, 2240, K},
    {12, 1600, 1920, 0, 0, 1760, K, 2080, K},
    // Zone 17, the Fire Temple: the east gate spans two screens.
    {17, 1280, 1600, 1920, 1920, 1280, K, 1920, K},
    // Zone 19, the Hidden Temple: the great hall of the entrance, two by two.
    {19, 320, 640, 960, 1200, 320, 960, 960, 1440},
};

// Floors: the entrance floor is 0; floors lie side by side in one map.
const RoomFloor kFloors[] = {
    {12, 1280, M, 0, M, -1},
    {14, 2560, M, 0, M, 1},
    {15, 3200, M, 0, M, 2},
    {15, 1600, 3199, 0, M, 1},
    {16, 960, M, 0, M, -2},
    {16, 320, 959, 0, M, -1},
    {17, 0, 959, 0, 479, 1},
    {18, 1600, M, 0, M, 1},
    {20, 640, 640, 1200, M, 1},
    {20, 0, 1599, 0, M, 0},
    {20, 1920, 2559, 720, 1199, -1},
    {20, 1600, M, 0, M, -2},
    {22, 640, 640, 240, 720, 0},
    {22, 0, M, 0, M, -1},
    {23, 0, 0, 0, 0, 0},
    {23, 0, M, 0, M, -1},
};

}  // namespace

void RoomLayout::merge(int zone, int& left, int& top, int& right, int& bottom) {
    for (const RoomMerge& m : kMerges) {
        if (m.zone != zone || left < m.leftMin || left > m.leftMax || top < m.topMin || top > m.topMax) continue;
        if (m.left != K) left = m.left;
        if (m.top != K) top = m.top;
        if (m.right != K) right = m.right;
        if (m.bottom != K) bottom = m.bottom;
        return;
    }
}

int RoomLayout::floorOf(int zone, int left, int top) {
    for (const RoomFloor& f : kFloors)
        if (f.zone == zone && left >= f.leftMin && left <= f.leftMax && top >= f.topMin && top <= f.topMax)
            return f.floor;
    return 0;
}

const RoomMerge* RoomLayout::merges(int& count) {
    count = static_cast<int>(sizeof kMerges / sizeof kMerges[0]);
    return kMerges;
}

const RoomFloor* RoomLayout::floors(int& count) {
    count = static_cast<int>(sizeof kFloors / sizeof kFloors[0]);
    return kFloors;
}
