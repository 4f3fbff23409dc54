// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 12: the forest temple (dungeon index 0, flags of group 1). The row
// format is described in world/ZoneContent.h.
//
// Rooms are 20 x 15 tiles: row 0 the wall top, row 1 the north face, row 13
// the south lip, row 14 the wall top. A door between two rooms one above the
// other is anchored on the lower room's row 0 (tile row 15 between the rooms
// of rows 0 and 1): its template rewrites the upper room's rows 13 and 14 and
// the lower room's rows 0 and 1.
//
// The boss room is the half-screen room of x 1760..2080 at the top; its boss
// door is at tiles (119, 16) and (120, 16), in the north wall of the great
// room below.
// Flags of group 1: 0, 1, 2 the small-key chests; 6 the boss door; 3, 4, 5 the
// key doors and 7, 8 the cracked walls (their rows are in the dungeon's room
// plan, content/maps/dungeon-rows.tsv, still to be written here).
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement placements[] = {
    enemy(19, 1888, 32, crystalFree(0)),
};

constexpr Chest chests[] = {
    chest(800, 1072, 67, holds(0, Map)),
    chest(1120, 832, 68, holds(0, Compass)),
    chest(144, 352, 69, holds(0, BossKey)),
    chest(1120, 1072, 70, flagSet(1, 0)),
    chest(640, 112, 70, flagSet(1, 1)),
    chest(48, 880, 70, flagSet(1, 2)),
    chest(1120, 352, 71, itemOwned(8)),
};

constexpr Door doors[] = {
    door(119, 15, 0, flagSet(1, 6)),
};

constexpr Pot pots[] = {
    pot(624, 384), pot(640, 384), pot(352, 352), pot(1792, 32),
    pot(2032, 32), pot(1792, 192), pot(2032, 192), pot(1728, 912),
};

constexpr DoorTemplate templates[] = {
    // A door in a horizontal wall: the upper room's doorway and wall top, the
    // lower room's wall top and doorway; a passage two cells wide.
    {0, 0, -2, 2, 4,
     {{1071, 1072}, {1154, 1155}, {1150, 1151}, {1068, 1069}},
     {{0, 0}, {1156, 1157}, {1152, 1153}, {0, 0}},
     {},
     1, -3, 2, 7, {}},
    // The boss door shut again behind the hero: the door from inside, the wall
    // tops, the door from below under its lintel.
    {10, 0, -2, 2, 4,
     {{1052, 1053}, {1041, 1040}, {1040, 1040}, {1170, 1171}},
     {{0, 0}, {NoUpper, NoUpper}, {1112, 1113}, {0, 0}},
     {},
     1, -3, 2, 7, {{1, 1}, {1, 1}, {4, 4}, {4, 4}, {4, 4}, {2, 2}, {0, 0}}},
};

constexpr RoomEvent events[] = {
    bossDoorCloses(1760, 0, crystalFree(0), shows(119, 16, 1068), 119, 15, 10, 1),
    bossDoorReopens(1760, 0, crystalTaken(0), shows(119, 16, 1170), 119, 15, 0),
};

}  // namespace

extern const ZoneContent zone12;
constexpr ZoneContent zone12 = ZoneContent()
                                   .withPlacements(placements)
                                   .withChests(chests)
                                   .withDoors(doors)
                                   .withPots(pots)
                                   .withDoorTemplates(templates)
                                   .withRoomEvents(events);

}  // namespace zones
