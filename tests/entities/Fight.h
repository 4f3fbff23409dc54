// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fights played through the replay tool in the enemy tests' own small maps
// (tests/fixtures/maps/foes, made by make_foes.py there): the walled arena
// of zone 2 (a lava pit, a pond, a pillar, two bird pens) and rooms of one
// screen in every dungeon, where the fights take place in the room at
// (0, 240).
//
//   fight::Fight f(fight::hero(2, 100, 200, Right, 1));
//   f.s.at(f.s.frame, "spawn enemy 1 130 200");
//   f.s.hold({"z"}, 2);
//   f.s.state("after.json");
//   const replay::Run& r = f.play();
#include <memory>
#include <string>
#include <vector>

#include "../support/Replay.h"

namespace fight {

enum Facing { Up = 0, Down = 1, Left = 2, Right = 3 };

inline std::string maps() { return std::string(QUELVANE_FIXTURES) + "/maps/foes"; }

// A hero ready to fight: twenty hearts, the sword of `sword` level, the bow
// and the bombs owned but empty, no money; at (x, y) of `zone`.
inline replay::SaveRecord hero(int zone, int x, int y, int facing, int sword) {
    replay::SaveRecord save;
    save.zone(zone).at(x, y).facing(facing).life(40, 40).sword(sword);
    save.item(replay::Item::Bow, 1).arrows(0).bombs(0).coins(0);
    return save;
}

// One fight: a save, a script from the loaded game on, and its run.
struct Fight {
    explicit Fight(const replay::SaveRecord& save) : save(save) {
        s.loadGame();
        // A dungeon greets the hero with its name card.
        if (save.get(1) >= 12 && save.get(1) <= 20) s.closeText();
        start = s.frame;
    }
    // Runs the script; the state files stay readable while this lives.
    const replay::Run& play(int seed = 1) {
        dirs.push_back(std::make_unique<shelltest::TempDir>());
        save.write(*dirs.back());
        std::string options = "--mute --seed " + std::to_string(seed);
        // The fixtures' arenas hold only what each fight spawns.
        if (!mapDir.empty()) options += " --maps '" + mapDir + "' --no-enemies";
        if (!mapDir.empty() || bare) options += " " + replay::unpopulatedWorld();
        run = replay::run(*dirs.back(), s, options);
        return run;
    }

    replay::SaveRecord save;
    replay::Script s;
    int start = 0;  // the first frame of play
    std::string mapDir = maps();  // empty: the game's own maps
    bool bare = false;            // the game's own maps without their own enemies, pickups and people
    replay::Run run;
    std::vector<std::unique_ptr<shelltest::TempDir>> dirs;
};

// The last member of a list of the state (what a test spawned last).
inline const replay::Json& last(const replay::Json& state, const char* list) { return state[list].back(); }

}  // namespace fight
