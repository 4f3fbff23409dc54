// SPDX-License-Identifier: GPL-3.0-or-later
// The zones' content tables by zone number, the guards that choose their rows,
// and the door templates that belong to no zone: the overworld's cave mouths
// and rock heap, the broken floor and the opened key block.
#include "world/ZoneContent.h"

#include "player/Joueur.h"

namespace zones {
extern const content::ZoneContent zone1, zone2, zone3, zone4, zone5, zone6, zone7, zone8, zone9, zone10, zone11,
    zone12, zone13, zone14, zone15, zone16, zone17, zone18, zone19, zone20, zone21, zone22, zone23, zone24, zone25,
    zone26, zone27, zone28, zone29, zone30, zone31, zone32, zone33, zone34, zone35, zone36, zone37, zone38, zone39,
    zone40, zone41, zone42, zone43, zone44;
}

namespace content {

namespace {

const ZoneContent* const kZones[] = {
    nullptr,        &zones::zone1,  &zones::zone2,  &zones::zone3,  &zones::zone4,  &zones::zone5,
    &zones::zone6,  &zones::zone7,  &zones::zone8,  &zones::zone9,  &zones::zone10, &zones::zone11,
    &zones::zone12, &zones::zone13, &zones::zone14, &zones::zone15, &zones::zone16, &zones::zone17,
    &zones::zone18, &zones::zone19, &zones::zone20, &zones::zone21, &zones::zone22, &zones::zone23,
    &zones::zone24, &zones::zone25, &zones::zone26, &zones::zone27, &zones::zone28, &zones::zone29,
    &zones::zone30, &zones::zone31, &zones::zone32, &zones::zone33, &zones::zone34, &zones::zone35,
    &zones::zone36, &zones::zone37, &zones::zone38, &zones::zone39, &zones::zone40, &zones::zone41,
    &zones::zone42, &zones::zone43, &zones::zone44,
};
constexpr int ZoneCount = sizeof kZones / sizeof kZones[0];

const ZoneContent kEmpty{};
const ZoneContent* replaced[ZoneCount] = {};

// The overworld's passages: 0 a cave mouth behind a cracked cliff, 1 the
// lower kind of mouth, 2 the rock heap the hammer breaks (only its middle
// column becomes a way through).
constexpr DoorTemplate kOverworld[] = {
    {0, 0, 0, 2, 2, {{534, 535}, {536, 537}}, {}, {}, 0, 0, 4, 4, {}},
    {1, 0, 0, 2, 2, {{534, 535}, {792, 793}}, {}, {}, 0, 0, 4, 4, {}},
    {2, 0, 0, 3, 3, {{971, 972, 973}, {974, 975, 976}, {977, 978, 979}},
     {{0, 999, 0}, {0, 999, 0}, {0, 999, 0}}, {{0, Cleared, 0}, {0, Cleared, 0}, {0, Cleared, 0}},
     2, 0, 2, 6, {}},
};

// Kind 5: the cracked floor that a bomb breaks into a hole; kind 6: the key block opened.
constexpr DoorTemplate kBuiltIn[] = {
    {5, 0, 0, 2, 2, {{1997, 1999}, {2003, 2005}}, {}, {}, 0, 0, 4, 4,
     {{-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}}},
    {6, 0, 0, 1, 1, {{2304}}, {}, {{Cleared}}, 0, 0, 2, 2, {}},
};

const DoorTemplate* findTemplate(const Rows<DoorTemplate>& rows, int kind) {
    for (const DoorTemplate& t : rows)
        if (t.kind == kind) return &t;
    return nullptr;
}

}  // namespace

const ZoneContent& ZoneContent::of(int zone) {
    if (zone <= 0 || zone >= ZoneCount || !kZones[zone]) return kEmpty;
    return replaced[zone] ? *replaced[zone] : *kZones[zone];
}

void ZoneContent::replace(int zone, const ZoneContent* content) {
    if (zone > 0 && zone < ZoneCount) replaced[zone] = content;
}

void ZoneContent::unpopulate(int zone) {
    static ZoneContent bare[ZoneCount];
    if (zone <= 0 || zone >= ZoneCount || !kZones[zone]) return;
    bare[zone] = *kZones[zone];
    bare[zone].placements = Rows<Placement>();
    bare[zone].people = Rows<Placement>();
    replaced[zone] = &bare[zone];
}

const DoorTemplate* ZoneContent::doorTemplate(int zone, int kind) {
    if (zone >= 1 && zone <= 11) return findTemplate(Rows<DoorTemplate>(kOverworld), kind);
    const ZoneContent& z = of(zone);
    if (const DoorTemplate* t = findTemplate(z.doorTemplates, kind)) return t;
    if (z.doorTemplatesOf != 0 && z.doorTemplatesOf != zone)
        if (const DoorTemplate* t = findTemplate(of(z.doorTemplatesOf).doorTemplates, kind)) return t;
    return findTemplate(Rows<DoorTemplate>(kBuiltIn), kind);
}

bool guardHolds(const Guard& g, const Joueur* j) {
    if (g.subject == Always) return true;
    if (!j) return false;
    int v = 0;
    switch (g.subject) {
    case HeartEntry: v = j->heart(g.a); break;
    case Crystal: v = j->crystal(g.a); break;
    case Pendant: v = j->pendant(g.a); break;
    case Item: v = j->item(g.a); break;
    case Bottle: v = j->bottle(g.a); break;
    case DungeonItem: v = j->dungeonItem(g.a, g.b); break;
    case Flag: v = j->worldFlag(g.a, g.b) ? 1 : 0; break;
    case Progress: v = j->getProgress(); break;
    case SwordLevel: v = j->getSwordLevel(); break;
    case ShieldLevel: v = j->getShieldLevel(); break;
    case MagicMax: v = j->getMagicMax(); break;
    case CrystalCount: v = j->crystalCount(); break;
    case MonsterCount: v = j->monsterCount(); break;
    default: return false;  // Never, and any unknown subject
    }
    return g.min <= v && v <= g.max;
}

}  // namespace content
