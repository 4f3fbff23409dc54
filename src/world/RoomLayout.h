// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rooms of the dungeons and caves, written as level data next to their
// maps: which screens join into one wide room, and on which floor a room
// lies. Terrain reads them for the room window and the floor label; the map
// validator checks the maps against them.
struct RoomMerge {
    int zone;
    int leftMin, leftMax, topMin, topMax;  // screens whose left and top fall in these ranges
    int left, top, right, bottom;          // ... form this room (RoomKeep: the screen's own bound)
};

struct RoomFloor {
    int zone;
    int leftMin, leftMax, topMin, topMax;  // rooms whose left and top fall in these ranges, inclusive
    int floor;                             // lie on this floor (-2 .. 2, 0 the entrance floor)
};

constexpr int RoomKeep = -1;
constexpr int RoomAnyMax = 1 << 20;

class RoomLayout {
public:
    // Widens the one-screen room (left, top, right, bottom) by the zone's
    // merge rows; the first row whose ranges hold the screen wins.
    static void merge(int zone, int& left, int& top, int& right, int& bottom);
    // The floor of the room whose left and top are given; 0 for rooms and
    // zones the table does not name. The first row that holds the room wins.
    static int floorOf(int zone, int left, int top);
    // The whole tables (the validator and the tests).
    static const RoomMerge* merges(int& count);
    static const RoomFloor* floors(int& count);
};
