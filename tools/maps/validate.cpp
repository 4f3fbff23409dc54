// SPDX-License-Identifier: GPL-3.0-or-later
// quelvane-validate: checks every built map against the exit table and walks
// the overworld from the home with the items in the world plan's order; then
// walks every dungeon, cave and fountain from its entrances (DungeonCheck.h);
// then reads the zone contents: every text they name, the pieces of heart,
// the objects and the monster kinds they give (StoryCheck.h).
//
//     quelvane-validate [--data DIR] [--plan FILE] [--rows FILE] [--templates FILE] [--dump DIR]
//
// The zones' placements and people come from the zone tables the game is
// built with (src/world/zones/); the pieces of heart are checked against the
// world plan's table (--plan, docs/world-plan.md). --dump writes the review
// files of the walk into DIR (spots.tsv, reach<N>.txt; see MapCheck.h) for
// tools/maps/render.py.
//
// Prints the walk (what each item opens) and every fault; exits 1 on a fault,
// 2 when DIR/map holds no map at all (run from the wrong folder, or the data
// not built), where there is nothing to check.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DungeonCheck.h"
#include "MapCheck.h"
#include "StoryCheck.h"

int main(int argc, char** argv) {
    std::string data = "data", plan = "docs/world-plan.md", dump;
    std::string rows = "content/maps/dungeon-rows.tsv", templates = "content/maps/door-templates.tsv";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data")) data = argv[i + 1];
        else if (!std::strcmp(argv[i], "--plan")) plan = argv[i + 1];
        else if (!std::strcmp(argv[i], "--dump")) dump = argv[i + 1];
        else if (!std::strcmp(argv[i], "--rows")) rows = argv[i + 1];
        else if (!std::strcmp(argv[i], "--templates")) templates = argv[i + 1];
    }
    std::vector<int> zones;
    for (int z = 1; z <= 44; ++z) zones.push_back(z);
    mapcheck::Report rep;
    mapcheck::World world;
    world.load(data, zones, rep);
    if (world.maps.empty() && rep.errors.empty()) {
        std::fprintf(stderr,
                     "quelvane-validate: no maps in %s/map (carte1.map .. carte44.map): run it from the "
                     "repository root after building the data (sh tools/build-data.sh), or give --data DIR\n",
                     data.c_str());
        return 2;
    }
    world.loadPlacements();
    std::string err;
    if (!world.loadPlan(plan, err)) rep.error("the world plan: " + err);
    std::printf("maps: %zu zones loaded from %s/map, %zu exit rows, %zu placements, %zu pieces in the plan\n",
                world.maps.size(), data.c_str(), world.exits.size(), world.placements.size(),
                world.plannedPieces.size());
    world.keepTiles = !dump.empty();
    world.checkStatic(rep);
    world.checkWalk(rep);
    if (!dump.empty() && !world.writeDump(dump, err)) rep.error(err);
    std::printf("\nThe walk from the home, item by item:\n");
    for (const std::string& l : rep.lines) std::printf("  %s\n", l.c_str());
    mapcheck::Report drep;
    mapcheck::Dungeons dungeons;
    if (dungeons.load(rows, templates, drep))
        for (int z = 12; z <= 27; ++z)
            if (z != 21 && world.hasMap(z)) dungeons.check(world, z, drep);
    std::printf("\nThe dungeons, caves and fountains, each walked from its entrances:\n");
    for (const std::string& l : drep.lines) std::printf("  %s\n", l.c_str());
    rep.errors.insert(rep.errors.end(), drep.errors.begin(), drep.errors.end());
    mapcheck::Report srep;
    mapcheck::checkStory(world, srep);
    std::printf("\nThe zone contents: texts, pieces of heart, objects, monster kinds:\n");
    for (const std::string& l : srep.lines) std::printf("  %s\n", l.c_str());
    rep.errors.insert(rep.errors.end(), srep.errors.begin(), srep.errors.end());
    if (rep.errors.empty()) {
        std::printf("\nno faults\n");
        return 0;
    }
    std::printf("\n%zu faults:\n", rep.errors.size());
    for (const std::string& e : rep.errors) std::printf("  %s\n", e.c_str());
    return 1;
}
