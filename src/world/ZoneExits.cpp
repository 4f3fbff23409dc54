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
    // Zone 2: the plains; the monster researcher's house.
    {ExitEdge, 2, EdgeRight, A, A, A, 239, GuardNone, 0, 0, 1, 5, -3, 3},
    {ExitEdge, 2, EdgeRight, A, 241, A, A, GuardNone, 0, 0, 6, 5, 2, 3},
    {ExitEdge, 2, EdgeTop, A, A, A, A, GuardNone, 0, 0, 4, -1, -3, 0},
    {ExitEdge, 2, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 3, -2, 4, 1},
    {ExitEdge, 2, EdgeLeft, A, A, A, A, GuardNone, 0, 0, 8, -3, 0, 2},
    {ExitDoor, 2, 0, 1152, 616, 1167, 631, GuardNone, 0, 0, 44, 152, 200, 0},
    // Zone 3: the lake; the water temple on the north shore, the ice temple on the island,
    // the cave behind two cracked walls and the fountain of the lake.
    {ExitEdge, 3, EdgeTop, 641, A, A, A, GuardNone, 0, 0, 2, 2, -4, 0},
    {ExitEdge, 3, EdgeTop, A, A, 640, A, GuardNone, 0, 0, 8, -1, -4, 0},
    {ExitEdge, 3, EdgeRight, A, A, A, A, GuardNone, 0, 0, 6, 7, -2, 3},
    {ExitEdge, 3, EdgeLeft, A, A, A, A, GuardNone, 0, 0, 7, -6, 0, 2},
    {ExitDoor, 3, 0, 1072, 184, 1087, 199, GuardNone, 0, 0, 13, 792, 920, 0},
    {ExitDoor, 3, 0, 1072, 536, 1087, 551, GuardNone, 0, 0, 18, 472, 920, 0},
    {ExitDoor, 3, 0, 256, 377, 271, 407, GuardNone, 0, 0, 22, 152, 440, 0},
    {ExitDoor, 3, 0, 576, 793, 591, 823, GuardNone, 0, 0, 22, 792, 200, 0},
    {ExitDoor, 3, 0, 368, 793, 383, 823, GuardNone, 0, 0, 26, 152, 200, 0},
    // Zone 4: the mountains; the mountain temple's two doors.
    {ExitEdge, 4, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 2, 1, 3, 1},
    {ExitEdge, 4, EdgeRight, A, A, A, A, GuardNone, 0, 0, 1, 6, 0, 3},
    {ExitEdge, 4, EdgeLeft, A, A, A, A, GuardNone, 0, 0, 5, -7, 0, 2},
    {ExitDoor, 4, 0, 336, 216, 351, 231, GuardNone, 0, 0, 14, 472, 1640, 0},
    {ExitDoor, 4, 0, 592, 216, 607, 231, GuardNone, 0, 0, 14, 1112, 1640, 0},
    // Zone 5: the desert; the desert temple, the smith's village (houses 34 .. 38), the fountain.
    {ExitEdge, 5, EdgeRight, A, A, A, A, GuardNone, 0, 0, 4, 7, 0, 3},
    {ExitEdge, 5, EdgeBottom, 1601, A, A, A, GuardNone, 0, 0, 8, 5, 3, 1},
    {ExitEdge, 5, EdgeBottom, A, A, 1599, A, GuardNone, 0, 0, 9, 0, 3, 1},
    {ExitDoor, 5, 0, 480, 136, 495, 151, GuardNone, 0, 0, 15, 792, 920, 0},
    {ExitDoor, 5, 0, 2096, 361, 2111, 391, GuardNone, 0, 0, 24, 152, 200, 0},
    {ExitDoor, 5, 0, 1936, 200, 1951, 215, GuardNone, 0, 0, 34, 152, 200, 0},
    {ExitDoor, 5, 0, 1936, 360, 1951, 375, GuardNone, 0, 0, 35, 152, 200, 0},
    {ExitDoor, 5, 0, 1792, 200, 1807, 215, GuardNone, 0, 0, 36, 152, 200, 0},
    {ExitDoor, 5, 0, 1648, 360, 1663, 375, GuardNone, 0, 0, 37, 152, 200, 0},
    {ExitDoor, 5, 0, 1648, 200, 1663, 215, GuardNone, 0, 0, 38, 152, 200, 0},
    // Zone 6: the dark land; the dark temple, the cave to the secret land, the village of the spirits.
    {ExitEdge, 6, EdgeLeft, A, A, A, 479, GuardNone, 0, 0, 2, -5, -2, 2},
    {ExitEdge, 6, EdgeLeft, A, 481, A, A, GuardNone, 0, 0, 3, -7, 2, 2},
    {ExitEdge, 6, EdgeTop, A, A, A, A, GuardNone, 0, 0, 1, 0, -5, 0},
    {ExitDoor, 6, 0, 480, 312, 495, 327, GuardNone, 0, 0, 16, 152, 680, 0},
    {ExitDoor, 6, 0, 832, 1273, 847, 1303, GuardNone, 0, 0, 23, 152, 920, 0},
    {ExitDoor, 6, 0, 688, 632, 703, 647, GuardNone, 0, 0, 39, 152, 200, 0},
    {ExitDoor, 6, 0, 208, 1016, 223, 1031, GuardNone, 0, 0, 40, 152, 200, 0},
    {ExitDoor, 6, 0, 464, 824, 479, 839, GuardNone, 0, 0, 41, 152, 200, 0},
    {ExitDoor, 6, 0, 688, 1016, 703, 1031, GuardNone, 0, 0, 42, 152, 200, 0},
    {ExitDoor, 6, 0, 160, 760, 175, 775, GuardNone, 0, 0, 43, 152, 200, 0},
    // Zone 7: the volcano; the fire temple's two doors and the fountain.
    {ExitEdge, 7, EdgeTop, A, A, A, A, GuardNone, 0, 0, 9, 0, -4, 0},
    {ExitEdge, 7, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 10, 0, 4, 1},
    {ExitEdge, 7, EdgeRight, A, A, A, A, GuardNone, 0, 0, 3, 6, 0, 3},
    {ExitDoor, 7, 0, 448, 25, 463, 55, GuardNone, 0, 0, 27, 152, 200, 0},
    {ExitDoor, 7, 0, 960, 632, 975, 647, GuardNone, 0, 0, 17, 792, 2120, 0},
    {ExitDoor, 7, 0, 1216, 632, 1231, 647, GuardNone, 0, 0, 17, 1432, 2120, 0},
    // Zone 8: the village.
    {ExitEdge, 8, EdgeLeft, A, A, A, A, GuardNone, 0, 0, 9, -5, 0, 2},
    {ExitEdge, 8, EdgeTop, A, A, A, A, GuardNone, 0, 0, 5, -5, -3, 0},
    {ExitEdge, 8, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 3, 1, 4, 1},
    {ExitEdge, 8, EdgeRight, A, A, A, A, GuardNone, 0, 0, 2, 3, 0, 3},
    {ExitDoor, 8, 0, 320, 440, 335, 455, GuardNone, 0, 0, 28, 152, 200, 0},
    {ExitDoor, 8, 0, 592, 440, 607, 455, GuardNone, 0, 0, 29, 152, 200, 0},
    {ExitDoor, 8, 0, 320, 648, 335, 663, GuardNone, 0, 0, 30, 152, 200, 0},
    {ExitDoor, 8, 0, 320, 568, 335, 583, GuardNone, 0, 0, 30, 152, 24, 0},  // the bar's back door
    {ExitDoor, 8, 0, 592, 600, 607, 615, GuardNone, 0, 0, 31, 152, 200, 0},
    {ExitDoor, 8, 0, 256, 248, 271, 263, GuardNone, 0, 0, 32, 152, 200, 0},
    {ExitDoor, 8, 0, 320, 248, 335, 263, GuardNone, 0, 0, 32, 472, 200, 0},
    {ExitDoor, 8, 0, 592, 248, 607, 263, GuardNone, 0, 0, 33, 152, 200, 0},
    // Zone 9: the castle. Its stairway (tile 932) and the barrier square are handled by the hub.
    {ExitEdge, 9, EdgeTop, A, A, A, A, GuardNone, 0, 0, 5, 0, -3, 0},
    {ExitEdge, 9, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 7, 0, 4, 1},
    {ExitEdge, 9, EdgeRight, A, A, A, A, GuardNone, 0, 0, 8, 5, 0, 3},
    {ExitDoor, 9, 0, 1024, 320, 1039, 335, GuardNone, 0, 0, 20, 792, 1160, 0},  // the castle gate, open from story progress 7
    {ExitDoor, 9, 0, 928, 328, 943, 343, GuardNone, 0, 0, 20, 152, 1160, 0},  // the west door of the courtyard
    // Zone 10: the snowy secret valley.
    {ExitEdge, 10, EdgeTop, A, A, A, A, GuardNone, 0, 0, 7, 0, -4, 0},
    {ExitEdge, 10, EdgeRight, A, A, A, A, GuardNone, 0, 0, 11, 8, 0, 3},
    // Zone 11: the secret wood; the hidden temple behind a cracked cliff, the cave to the dark land.
    {ExitEdge, 11, EdgeLeft, A, A, A, A, GuardNone, 0, 0, 10, -8, 0, 2},
    {ExitDoor, 11, 0, 496, 153, 511, 183, GuardNone, 0, 0, 19, 632, 1384, 0},
    {ExitDoor, 11, 0, 208, 505, 223, 535, GuardNone, 0, 0, 23, 792, 440, 0},
    // Zone 12: dungeon 1; floors lie side by side, 1280 pixels apart.
    {ExitLeave, 12, 0, A, A, A, A, GuardRoom, 320, 960, 1, 792, 328, 0},
    {ExitLeave, 12, 0, A, A, A, A, GuardRoom, 0, 960, 1, 472, 344, 0},
    {ExitStairs, 12, 0, 0, 0, 0, 0, GuardNone, 0, 0, 12, -1280, -16, 1172},
    {ExitStairs, 12, 1, 0, 0, 0, 0, GuardNone, 0, 0, 12, 1280, 16, 1178},
    // Zones 13 .. 20: the other dungeons leave through the bottom of their entrance rooms.
    {ExitLeave, 13, 0, A, A, A, A, GuardRoom, 640, 720, 3, 1080, 224, 0},
    {ExitLeave, 14, 0, A, A, A, A, GuardRoom, 320, 1440, 4, 344, 256, 0},
    {ExitLeave, 14, 0, A, A, A, A, GuardRoom, 960, 1440, 4, 600, 256, 0},
    {ExitStairs, 14, 0, 0, 0, 0, 0, GuardNone, 0, 0, 14, 2560, -16, 1476},
    {ExitStairs, 14, 1, 0, 0, 0, 0, GuardNone, 0, 0, 14, -2560, 16, 1482},
    {ExitLeave, 15, 0, A, A, A, A, GuardRoom, 640, 720, 5, 488, 176, 0},
    {ExitStairs, 15, 0, 0, 0, 0, 0, GuardNone, 0, 0, 15, 1600, -16, 1613},
    {ExitStairs, 15, 1, 0, 0, 0, 0, GuardNone, 0, 0, 15, -1600, 16, 1619},
    {ExitLeave, 16, 0, A, A, A, A, GuardRoom, 0, 0, 1, 792, 104, 0},
    {ExitLeave, 16, 0, A, A, A, A, GuardRoom, 0, 480, 6, 488, 352, 0},
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAtMost, 1280, 0, 16, -320, -16, 1738},
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAbove, 1280, 0, 16, -1280, -16, 1738},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIs, 0, 0, 16, 320, 16, 1744},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIsNot, 0, 0, 16, 1280, 16, 1744},
    {ExitLeave, 17, 0, A, A, A, A, GuardRoom, 640, 1920, 7, 968, 672, 0},
    {ExitLeave, 17, 0, A, A, A, A, GuardRoom, 1280, 1920, 7, 1224, 672, 0},
    {ExitStairs, 17, 0, 0, 0, 0, 0, GuardNone, 0, 0, 17, -640, -1456, 1870},
    {ExitStairs, 17, 1, 0, 0, 0, 0, GuardNone, 0, 0, 17, 640, 1456, 1876},
    {ExitLeave, 18, 0, A, A, A, A, GuardRoom, 320, 720, 3, 1080, 576, 0},
    {ExitStairs, 18, 0, 0, 0, 0, 0, GuardNone, 0, 0, 18, 1600, -16, 1989},
    {ExitStairs, 18, 1, 0, 0, 0, 0, GuardNone, 0, 0, 18, -1600, 16, 1995},
    {ExitLeave, 19, 0, A, A, A, A, GuardRoom, 320, 960, 11, 504, 192, 0},
    // The guarded spots, before the ways they guard, a few pixels before the
    // bottom of their rooms: the gate hall's way out while the gate is still
    // sealed (before progress 7); and, while Imara follows the hero (progress
    // 6), the west hall's way out and the stair down from the stairway landing
    // (a ring round the stair tile, each side pushing back its own way).
    {ExitBlocked, 20, 0, 1338, 90, 1365, 95, GuardProgressIs, 6, 0, 93, 0, -4, 0},
    {ExitBlocked, 20, 0, 1338, 112, 1365, 117, GuardProgressIs, 6, 0, 93, 0, 4, 0},
    {ExitBlocked, 20, 0, 1338, 96, 1343, 111, GuardProgressIs, 6, 0, 93, -4, 0, 0},
    {ExitBlocked, 20, 0, 1360, 96, 1365, 111, GuardProgressIs, 6, 0, 93, 4, 0, 0},
    {ExitBlocked, 20, 0, 640, 1164, 959, 1172, GuardProgressBelow, 7, 0, 94, 0, -4, 0},
    {ExitBlocked, 20, 0, 0, 1164, 319, 1172, GuardProgressIs, 6, 0, 95, 0, -4, 0},
    {ExitLeave, 20, 0, A, A, A, A, GuardRoom, 640, 960, 9, 1032, 360, 0},
    {ExitLeave, 20, 0, A, A, A, A, GuardRoom, 0, 960, 9, 936, 368, 0},
    {ExitLeave, 20, 0, A, A, A, A, GuardRoom, 1280, 0, 9, 1184, 360, 0},
    // Its stairs join single rooms of its four floors, each pair with a jump of its own.
    {ExitStairs, 20, 1, 0, 0, 0, 0, GuardRoom, 1280, 720, 20, 640, 16, 2244},    // to the cellars
    {ExitStairs, 20, 0, 0, 0, 0, 0, GuardRoom, 1920, 720, 20, -640, -16, 2243},
    {ExitStairs, 20, 1, 0, 0, 0, 0, GuardRoom, 2240, 960, 20, 0, 256, 2244},     // cellars to dungeons
    {ExitStairs, 20, 0, 0, 0, 0, 0, GuardRoom, 2240, 1200, 20, 0, -256, 2243},
    {ExitStairs, 20, 1, 0, 0, 0, 0, GuardRoom, 1280, 0, 20, 320, 256, 2244},     // stairway landing to dungeons
    {ExitStairs, 20, 0, 0, 0, 0, 0, GuardRoom, 1600, 240, 20, -320, -256, 2243},
    {ExitStairs, 20, 0, 0, 0, 0, 0, GuardRoom, 960, 1200, 20, -320, 224, 2243},  // up the tower
    {ExitStairs, 20, 1, 0, 0, 0, 0, GuardRoom, 640, 1440, 20, 320, -224, 2244},
    // Zone 21: the home; its door is the bottom of the room.
    {ExitLeave, 21, 0, A, A, A, A, GuardHeroYAtLeast, 213, 0, 1, 472, 584, 0},
    // Zones 22 and 23: the caves.
    {ExitLeave, 22, 0, A, A, A, A, GuardRoom, 0, 240, 3, 264, 416, 0},
    {ExitLeave, 22, 0, A, A, A, A, GuardRoom, 640, 0, 3, 584, 832, 0},
    {ExitStairs, 22, 0, 0, 0, 0, 0, GuardRoomTopIs, 0, 0, 22, 0, 224, 1870},
    {ExitStairs, 22, 0, 0, 0, 0, 0, GuardRoomTopIsNot, 0, 0, 22, 640, -16, 1870},
    {ExitStairs, 22, 1, 0, 0, 0, 0, GuardRoomTopIs, 240, 0, 22, 0, -224, 1876},
    {ExitStairs, 22, 1, 0, 0, 0, 0, GuardRoomTopIsNot, 240, 0, 22, -640, 16, 1876},
    {ExitLeave, 23, 0, A, A, A, A, GuardRoom, 0, 720, 6, 840, 1312, 0},
    {ExitLeave, 23, 0, A, A, A, A, GuardRoom, 640, 240, 11, 216, 544, 0},
    {ExitStairs, 23, 0, 0, 0, 0, 0, GuardNone, 0, 0, 23, -320, -736, 1870},
    {ExitStairs, 23, 1, 0, 0, 0, 0, GuardNone, 0, 0, 23, 320, 736, 1876},
    // Zones 24 .. 27: the fountains.
    {ExitLeave, 24, 0, A, A, A, A, GuardNone, 0, 0, 5, 2104, 400, 0},
    {ExitLeave, 25, 0, A, A, A, A, GuardNone, 0, 0, 1, 888, 32, 0},
    {ExitLeave, 26, 0, A, A, A, A, GuardNone, 0, 0, 3, 376, 832, 0},
    {ExitLeave, 27, 0, A, A, A, A, GuardNone, 0, 0, 7, 456, 64, 0},
    // Zones 28 .. 44: houses and shops.
    {ExitLeave, 28, 0, A, A, A, A, GuardNone, 0, 0, 8, 328, 472, 0},
    {ExitLeave, 29, 0, A, A, A, A, GuardNone, 0, 0, 8, 600, 472, 0},
    {ExitLeave, 30, 0, A, A, A, A, GuardNone, 0, 0, 8, 328, 680, 0},
    {ExitLeave, 30, 0, A, A, A, A, GuardTopEdge, 0, 0, 8, 328, 536, 0},
    {ExitLeave, 31, 0, A, A, A, A, GuardNone, 0, 0, 8, 600, 632, 0},
    {ExitLeave, 32, 0, A, A, A, A, GuardHeroXBelow, 320, 0, 8, 264, 280, 0},
    {ExitLeave, 32, 0, A, A, A, A, GuardHeroXAtLeast, 320, 0, 8, 328, 280, 0},
    {ExitLeave, 33, 0, A, A, A, A, GuardNone, 0, 0, 8, 600, 280, 0},
    {ExitLeave, 34, 0, A, A, A, A, GuardNone, 0, 0, 5, 1944, 232, 0},
    {ExitLeave, 35, 0, A, A, A, A, GuardNone, 0, 0, 5, 1944, 392, 0},
    {ExitLeave, 36, 0, A, A, A, A, GuardNone, 0, 0, 5, 1800, 232, 0},
    {ExitLeave, 37, 0, A, A, A, A, GuardNone, 0, 0, 5, 1656, 392, 0},
    {ExitLeave, 38, 0, A, A, A, A, GuardNone, 0, 0, 5, 1656, 232, 0},
    {ExitLeave, 39, 0, A, A, A, A, GuardNone, 0, 0, 6, 696, 664, 0},
    {ExitLeave, 40, 0, A, A, A, A, GuardNone, 0, 0, 6, 216, 1048, 0},
    {ExitLeave, 41, 0, A, A, A, A, GuardNone, 0, 0, 6, 472, 856, 0},
    {ExitLeave, 42, 0, A, A, A, A, GuardNone, 0, 0, 6, 696, 1048, 0},
    {ExitLeave, 43, 0, A, A, A, A, GuardNone, 0, 0, 6, 168, 792, 0},
    {ExitLeave, 44, 0, A, A, A, A, GuardNone, 0, 0, 2, 1160, 648, 0},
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
