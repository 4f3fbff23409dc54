// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 23: the cave of the dark land. Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone23.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Enemies room by room, the guardian while it stands, crystal switches.
constexpr Placement placements[] = {
    enemy(22, 144, 816),  // Dark mouth
    enemy(12, 224, 848),  // Dark mouth
    enemy(18, 432, 864),  // Hall of the book
    enemy(22, 464, 592),  // Root tunnel
    enemy(18, 464, 656),  // Root tunnel
    enemy(12, 880, 592),  // Ember tunnel
    enemy(18, 704, 592),  // Ember tunnel
    enemy(22, 464, 352),  // Root hall
    enemy(22, 464, 416),  // Root hall
    enemy(18, 784, 352),  // Wood mouth
    enemy(12, 784, 144),  // North tunnel
    enemy(22, 720, 128),  // North tunnel
    enemy(18, 480, 112),  // Shrine porch
};

// Chests, open once what they hold is the hero's.
constexpr Chest chests[] = {
    chest(480, 736, 98, itemOwned(9)),
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {10, 0, 0, 2, 3, {{1860, 1861}, {1862, 1863}, {1864, 1865}}, {}, {}, 1, 0, 3, 6, {{1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}, {1, 6, 2}}},
};

// Room events.
constexpr RoomEvent events[] = {
    doorWhen(320, 0, always(), shows(19, 6, 1861), 20, 6, 1),
    rewrite(0, 0, always(), {showsNot(18, 6, 1860)}, 18, 6, 10, -16, 0),
};

}  // namespace

extern const ZoneContent zone23;
constexpr ZoneContent zone23 = ZoneContent()
    .withPlacements(placements)
    .withChests(chests)
    .withDoorTemplates(templates)
    .withDoorTemplatesOf(17)
    .withRoomEvents(events);

}  // namespace zones
