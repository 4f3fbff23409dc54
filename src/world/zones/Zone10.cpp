// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 10: the snowy secret valley. The row format is described in
// world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// The folk of the valley speak the old dialect; the book of Pellith makes it
// readable, and then they tell where the legendary sword lies. A traveller
// who cannot understand them either says so.
constexpr Placement people[] = {
    oneOf(32, npc(29, 760, 200, 42, itemOwned(9))),
    oneOf(32, npc(29, 760, 200, 36)),
    oneOf(33, npc(14, 600, 240, 65, itemOwned(9))),
    oneOf(33, npc(14, 600, 240, 35)),
};

constexpr Placement placements[] = {
    heartPiece(29, 1200, 544),
    heartPiece(30, 2256, 112),
    pickup(3, 2192, 112),  // nook (step 8)
    pickup(8, 1520, 672),  // nook (step 8)
    pickup(6, 704, 672),  // nook (step 8)
    pickup(4, 720, 32),  // nook (step 8)
    pickup(3, 720, 160),  // under a stone (step 8)
    // screen (0, 0)
    enemy(41, 192, 120),
    enemy(39, 44, 215),
    // screen (1, 0)
    enemy(47, 493, 53),
    // screen (2, 0)
    enemy(41, 720, 200),
    // screen (3, 0)
    enemy(47, 1117, 85),
    // screen (4, 0)
    enemy(41, 1376, 200),
    enemy(39, 1532, 39),
    // screen (5, 0)
    enemy(47, 1741, 101),
    // screen (6, 0)
    enemy(41, 2048, 136),
    // screen (7, 0)
    enemy(47, 2301, 213),
    // screen (0, 1)
    enemy(41, 240, 360),
    // screen (1, 1)
    enemy(39, 476, 423),
    // screen (2, 1)
    enemy(47, 941, 325),
    // screen (3, 1)
    enemy(41, 1184, 312),
    enemy(47, 1069, 373),
    // screen (4, 1)
    enemy(41, 1584, 264),
    // screen (5, 1)
    enemy(39, 1804, 375),
    // screen (6, 1)
    enemy(47, 2093, 341),
    // screen (7, 1)
    enemy(41, 2480, 376),
    enemy(47, 2269, 437),
    // screen (0, 2)
    enemy(41, 48, 584),
    // screen (1, 2)
    enemy(39, 348, 599),
    // screen (2, 2)
    enemy(47, 925, 629),
    enemy(41, 656, 632),
    // screen (4, 2)
    enemy(47, 1549, 597),
    // screen (5, 2)
    enemy(41, 1808, 648),
    // screen (6, 2)
    enemy(39, 2012, 599),
    enemy(47, 2221, 613),
    // screen (7, 2)
    enemy(41, 2432, 648),
};

}  // namespace

extern const ZoneContent zone10;
constexpr ZoneContent zone10 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
