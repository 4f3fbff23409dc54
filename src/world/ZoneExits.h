// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <climits>

// The ways out of every zone, written as level data next to the maps.
// The hub walks the rows of the hero's zone after every step, in table order.
enum ExitKind {
    ExitEdge = 0,   // overworld edge: smooth scroll into the neighbouring zone
    ExitDoor = 1,   // trigger rectangle: iris into another zone (or floor)
    ExitLeave = 2,  // interiors: walking off the bottom of the room
    ExitStairs = 3, // a stair tile under the hero: iris to an offset in the same zone
    ExitBlocked = 4 // a guarded spot: shows text `target` and pushes the hero back by (tx, ty)
};

enum ExitEdgeSide { EdgeTop = 0, EdgeBottom = 1, EdgeLeft = 2, EdgeRight = 3 };

// Guards a door or leave row can carry; the hub decides whether it is open.
enum ExitGuard {
    GuardNone = 0,
    GuardRoom = 1,       // only from the room whose left and top are (guardA, guardB)
    GuardHeroYAtLeast = 2, // only while hero y >= guardA
    GuardHeroXBelow = 3,   // only while hero x < guardA
    GuardHeroXAtLeast = 4, // only while hero x >= guardA
    GuardTopEdge = 5,      // fires at hero y < roomTop + 6 instead of the bottom edge
    // Stairs whose jump depends on the room the hero is in.
    GuardRoomLeftAtMost = 6,  // only while roomLeft <= guardA
    GuardRoomLeftAbove = 7,   // only while roomLeft > guardA
    GuardRoomTopIs = 8,       // only while roomTop == guardA
    GuardRoomTopIsNot = 9,    // only while roomTop != guardA
    GuardRoomLeftIs = 10,     // only while roomLeft == guardA
    GuardRoomLeftIsNot = 11,  // only while roomLeft != guardA
    // Story guards.
    GuardProgressBelow = 12,  // only while the hero's progress < guardA
    GuardProgressIsNot = 13,  // only while the hero's progress != guardA
    GuardProgressIs = 14      // only while the hero's progress == guardA
};

constexpr int ExitAny = INT_MIN;  // no range limit

struct ZoneExit {
    int kind;       // ExitKind
    int zone;       // zone the row belongs to
    // Edge rows: the side and an inclusive range of the other coordinate
    // (ExitAny for an open end). Door rows: the trigger rectangle, inclusive,
    // tested against the hero's position. Stairs: side is 0 up or 1 down.
    int side;
    int x0, y0, x1, y1;
    int guard, guardA, guardB;  // ExitGuard and its values
    int target;     // target zone
    int tx, ty;     // edge: origin offset in screens; door and leave: arrival point;
                    // stairs: offset added to the hero's position
    int direction;  // edge: scroll direction 0 up, 1 down, 2 left, 3 right; stairs: tile id
};

class ZoneExits {
public:
    // The rows of one zone, in table order; count receives their number (0 for an unknown zone).
    static const ZoneExit* forZone(int zone, int& count);
    // The whole table (used by the map validator and the tests).
    static const ZoneExit* all(int& count);
    // Replaces the table (tests driving small fixture maps); nullptr restores
    // the game's own rows.
    static void setRows(const ZoneExit* rows, int count);
};
