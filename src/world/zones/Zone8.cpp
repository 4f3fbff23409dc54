// SPDX-License-Identifier: GPL-3.0-or-later
// Zone 8: the village. The row format is described in world/ZoneContent.h.
#include "world/ZoneContent.h"

namespace zones {
using namespace content;

namespace {

// Brenhollow's people: the bottle seller of the market, villagers who point
// the way to the chief and talk of the temples, and the beasts of the
// paddock.
constexpr Placement people[] = {
    // The bottle seller: once the hero holds the bottle he sells, only one.
    oneOf(32, npc(12, 512, 560, 32, bottleHeld(0))),
    oneOf(32, npc(12, 512, 560, 27)),
    // By the chief's street: go and see him, until the hero has.
    oneOf(33, npc(1, 704, 360, 66, progressIs(0))),
    oneOf(33, npc(1, 704, 360, 40)),
    npc(13, 200, 380, 41),
    npc(11, 480, 420, 59),
    npc(23, 280, 720, 63),
    npc(4, 400, 300, 101),
    // The paddock of the south-west.
    npc(26, 120, 770, 101),
    npc(6, 96, 850, 101),
    npc(6, 176, 850, 101),
};

constexpr Placement placements[] = {
    // Two birds peck about the village square: harmless until struck three times.
    enemy(52, 672, 600),
    enemy(52, 720, 630),
    heartPiece(27, 832, 832),
    pickup(2, 912, 32),  // nook (step 1)
    pickup(4, 208, 864),  // nook (step 1)
    pickup(3, 912, 848),  // nook (step 1)
    pickup(2, 624, 192),  // nook (step 1)
    pickup(4, 656, 544),  // under a stone (step 2)
    pickup(3, 384, 352),  // under a stone (step 2)
    // The north-west pen, its gate stopped by a crate and a row of crates
    // behind it: three pushes up the middle open the way to what lies in its
    // far corners.
    crate(1, 320, 160),
    crate(1, 304, 144),
    crate(1, 336, 144),
    pickup(3, 256, 96),
    pickup(4, 368, 96),
};

}  // namespace

extern const ZoneContent zone8;
constexpr ZoneContent zone8 = ZoneContent().withPlacements(placements).withPeople(people);

}  // namespace zones
