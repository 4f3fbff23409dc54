// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 27: the fountain of the volcano. Written by tools/maps/dungeon.py from
// content/maps/dungeons/zone27.txt, the room plan that also builds its map:
// change the plan and run the tool, not this file. The row format is
// described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

constexpr Placement people[] = {
    npc(16, 144, 48, 103, magicMaxIs(32)),  // Fairy fountain
    npc(16, 144, 48, 101, magicMaxIs(64)),  // Fairy fountain
};

// Door templates: 0 a door in a horizontal wall, 1 in a vertical wall, 3 and 4
// the cracked walls, 10 the boss door shut again, 11 the tall key block opened.
constexpr DoorTemplate templates[] = {
    {0, 0, -2, 2, 4, {{2778, 2779}, {2784, 2785}, {2780, 2781}, {2776, 2777}}, {{0, 0}, {2786, 2787}, {2782, 2783}, {0, 0}}, {}, 1, -3, 2, 7, {}},
    {1, -2, 0, 4, 1, {{2792, 2793, 2793, 2793}}, {}, {}, -3, 0, 7, 2, {}},
    {3, -2, -1, 4, 2, {{2792, 2793, 2793, 2793}, {2792, 2793, 2793, 2793}}, {}, {}, -3, -1, 6, 2, {}},
    {4, 0, -2, 2, 4, {{2778, 2779}, {2784, 2785}, {2780, 2781}, {2776, 2777}}, {{0, 0}, {2786, 2787}, {2782, 2783}, {0, 0}}, {}, 1, -3, 2, 6, {}},
};

}  // namespace

extern const ZoneContent zone27;
constexpr ZoneContent zone27 = ZoneContent()
    .withPeople(people)
    .withDoorTemplates(templates);

}  // namespace zones
