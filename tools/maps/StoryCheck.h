// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of what the zone contents say and hold, read from the zone content
// tables themselves (ZoneContent::of), shared by quelvane-validate and the
// map validation test:
// - every character's text, every sign's, every chest's and every counter's
//   ware is a text of the text table, and every sign has one;
// - no piece of heart is placed twice;
// - the counts the results screen divides by: the pieces of heart placed (the
//   overworld's and the dungeons' 8..34, the chest games' 35..37, the
//   researcher's six gifts 38..43), the objects the contents give (the
//   results screen's 56) and the monster kinds placed somewhere.
#include <set>
#include <string>
#include <vector>

#include "MapCheck.h"
#include "entities/EnnemiType.h"
#include "text/Textes.h"
#include "world/ZoneContent.h"

namespace mapcheck {

// Enemy types that cannot be defeated and so do not count for the monster
// screen: the spiked block, the crystal switch, the shooting statues, the
// grabbing hand and the bird.
inline bool countsAsMonster(int type) {
    return type >= 1 && type <= 52 && type != 17 && type != 20 && type != 36 && type != 49 && type != 51 &&
           type != 52;
}

struct StoryCounts {
    std::set<int> pieces;        // hearts entries 8..43 that the contents give
    std::set<int> kinds;         // monster kinds placed
    std::set<std::string> objects;  // what counts on the results screen, by name
};

// The objects of the results screen, by the text that gives each: the items
// found in chests, the shield, the legendary sword.
struct ObjectSource {
    int text;
    const char* name;
};
const ObjectSource ChestObjects[] = {
    {80, "hookshot"}, {81, "lantern"}, {82, "flippers"}, {83, "hammer"}, {84, "fire rod"}, {85, "ice rod"},
    {71, "gloves"},   {98, "book"},    {1, "shield"},    {86, "sword above 3"},
};
// And what characters give by their text: the blacksmith's three works, the
// bottle sellers' bottles (one per seller's zone), the fairies' pendants and
// the greater magic.
const int Blacksmith = 165, BottleSeller = 27, MagicFairy = 103;
const int PendantFairies[] = {99, 100, 224};

// The researcher (zone 44) gives his six pieces, one for every seven kinds,
// through his text; he is there when a character of his says 189 or 196.
const int ResearcherZone = 44;
const int ResearcherTexts[] = {189, 196};
const int ResearcherFirstPiece = 38, ResearcherPieces = 6;

// The 56 objects by the names the check gives them.
inline std::vector<std::string> expectedObjects() {
    std::vector<std::string> v = {"bow", "bow of the smith", "upgraded gloves", "sword above 0", "sword above 1",
                                  "greater magic"};
    for (const ObjectSource& o : ChestObjects) v.push_back(o.name);
    for (int z : {5, 6, 8}) v.push_back("bottle of zone " + std::to_string(z));
    for (int z = 24; z <= 26; ++z) v.push_back("pendant of zone " + std::to_string(z));
    for (int z = 12; z <= 18; ++z) v.push_back("crystal of zone " + std::to_string(z));
    for (int z = 12; z <= 20; ++z)
        for (int t = 67; t <= 69; ++t) v.push_back("dungeon item " + std::to_string(t) + " of zone " + std::to_string(z));
    return v;
}

inline StoryCounts checkStory(const World& w, Report& rep) {
    StoryCounts counts;
    std::vector<std::string> faults;
    auto text = [&](int zone, const std::string& what, int id) {
        if (!Textes::exists(id))
            faults.push_back("zone " + std::to_string(zone) + ": " + what + " says text " + std::to_string(id) +
                             ", which is not in the text table");
    };
    std::vector<int> placedIn(44, 0);  // the zone that places each hearts entry
    for (int z = 1; z <= 44; ++z) {
        const content::ZoneContent& c = content::ZoneContent::of(z);
        for (const content::Rows<content::Placement>* rows : {&c.placements, &c.people})
            for (const content::Placement& p : *rows) {
                if (p.kind == content::PlaceNpc) {
                    text(z, "the character of kind " + std::to_string(p.type) + " at " + xy(p.x, p.y), p.value);
                    if (p.value == Blacksmith) {
                        counts.objects.insert("bow of the smith");
                        counts.objects.insert("upgraded gloves");
                        counts.objects.insert("sword above 1");
                    }
                    if (p.value == BottleSeller) counts.objects.insert("bottle of zone " + std::to_string(z));
                    if (p.value == MagicFairy) counts.objects.insert("greater magic");
                    for (int t : PendantFairies)
                        if (p.value == t) counts.objects.insert("pendant of zone " + std::to_string(z));
                }
                if (p.kind == content::PlacePickup && p.type == 10) counts.objects.insert("sword above 0");
                if (p.kind == content::PlacePickup && p.type == 12) counts.objects.insert("sword above 3");
                if (p.kind == content::PlacePickup && p.type == 15) counts.objects.insert("bow");
                // A temple's guardian leaves its crystal.
                if (p.kind == content::PlaceEnemy && z >= 12 && z <= 18 && EnnemiTraits::of(p.type).boss)
                    counts.objects.insert("crystal of zone " + std::to_string(z));
                if ((p.kind == content::PlaceEnemy || p.kind == content::PlaceUpperEnemy) && countsAsMonster(p.type))
                    counts.kinds.insert(p.type);
                if (p.kind == content::PlaceNpc && z == ResearcherZone)
                    for (int t : ResearcherTexts)
                        if (p.value == t)
                            for (int k = 0; k < ResearcherPieces; ++k) counts.pieces.insert(ResearcherFirstPiece + k);
                // A piece of heart: pickup kind 9 guarded by its free hearts entry.
                if (p.kind == content::PlacePickup && p.type == 9 && p.value >= 8 && p.value <= 43) {
                    if (placedIn[p.value] != 0 && placedIn[p.value] != z)
                        faults.push_back("piece of heart " + std::to_string(p.value) + " is placed in zone " +
                                         std::to_string(placedIn[p.value]) + " and in zone " + std::to_string(z));
                    placedIn[p.value] = z;
                    counts.pieces.insert(p.value);
                }
            }
        for (const content::Chest& ch : c.chests) {
            if (ch.content != 0) text(z, "the chest at " + xy(ch.x, ch.y), ch.content);
            for (const ObjectSource& o : ChestObjects)
                if (ch.content == o.text) counts.objects.insert(o.name);
            // A temple's map, compass and boss key.
            if (z >= 12 && z <= 20 && ch.content >= 67 && ch.content <= 69)
                counts.objects.insert("dungeon item " + std::to_string(ch.content) + " of zone " + std::to_string(z));
            // A chest game's chests are opened for good by its prize.
            if (ch.opened.subject == content::HeartEntry && ch.opened.a >= 8 && ch.opened.a <= 43)
                counts.pieces.insert(ch.opened.a);
        }
        auto m = w.maps.find(z);
        if (m == w.maps.end()) continue;
        // A counter's info, read like a sign's, names the ware in front of it.
        for (const content::TileWrite& t : c.writes)
            if (isCounter(t.tile != content::Keep ? t.tile : m->second.tile(t.tx, t.ty)) && t.info != content::Keep && t.info != content::Cleared &&
                t.info != 0)
                text(z, "the ware on the counter at tile " + xy(t.tx, t.ty), t.info);
        for (int tx = 0; tx < m->second.tw; ++tx)
            for (int ty = 0; ty < m->second.th; ++ty)
                if (isSign(m->second.tile(tx, ty))) {
                    const int info = m->second.info(tx, ty);
                    if (info == 0)
                        faults.push_back("zone " + std::to_string(z) + ": the sign at tile " + xy(tx, ty) +
                                         " has no text");
                    else
                        text(z, "the sign at tile " + xy(tx, ty), info);
                }
    }
    std::string missing;
    for (int h = 8; h <= 43; ++h)
        if (!counts.pieces.count(h)) missing += (missing.empty() ? "" : " ") + std::to_string(h);
    rep.lines.push_back("pieces of heart given by the zone contents: " + std::to_string(counts.pieces.size()) +
                        " of 36" + (missing.empty() ? "" : " (not yet placed: " + missing + ")"));
    // What the results screen divides by must be there to be had.
    if (!missing.empty())
        faults.push_back("the zone contents give " + std::to_string(counts.pieces.size()) +
                         " of the 36 pieces of heart (missing: " + missing + ")");
    missing.clear();
    for (const std::string& o : expectedObjects())
        if (!counts.objects.count(o)) missing += (missing.empty() ? "" : ", ") + o;
    rep.lines.push_back("objects given by the zone contents: " + std::to_string(counts.objects.size()) + " of 56" +
                        (missing.empty() ? "" : " (not yet given: " + missing + ")"));
    if (!missing.empty())
        faults.push_back("the zone contents give " + std::to_string(counts.objects.size()) +
                         " of the 56 objects (missing: " + missing + ")");
    missing.clear();
    for (int k = 1; k <= 52; ++k)
        if (countsAsMonster(k) && !counts.kinds.count(k)) missing += (missing.empty() ? "" : " ") + std::to_string(k);
    rep.lines.push_back("monster kinds placed: " + std::to_string(counts.kinds.size()) + " of 46" +
                        (missing.empty() ? "" : " (not yet placed: " + missing + ")"));
    if (!missing.empty())
        faults.push_back("the zone contents place " + std::to_string(counts.kinds.size()) +
                         " of the 46 monster kinds (missing: " + missing + ")");
    for (const std::string& f : faults) rep.error(f);
    return counts;
}

}  // namespace mapcheck
