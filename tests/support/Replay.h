// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the real game through the replay tool, as a player would: crafted
// save slots, scripts of presses and held keys, and the state files the tool
// writes, read back as JSON.
//
//   replay::SaveRecord save;            // a loaded game of slot 1
//   save.zone(1).at(200, 150).item(Item::Bow, 2).arrows(10);
//   shelltest::TempDir dir;
//   save.write(dir);
//   replay::Script s;
//   s.loadGame();                       // logo, title, slot 1, "LOAD"
//   s.hold({"z"}, 4);                   // a sword stroke
//   s.state("after.json");
//   replay::Run r = replay::run(dir, s);
//   ASSERT_TRUE(r.ok()) << r.err;
//   replay::Json st = r.state("after.json");
//   EXPECT_EQ(3, st["enemies"][0]["life"].get<int>());
//
// Set QUELVANE_KEEP_SHOTS to a folder to keep a copy of every screenshot a
// run takes (named after the test and the shot).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../shell/ShellSupport.h"

namespace replay {

using Json = nlohmann::json;

// Indices of the hero's items table.
namespace Item {
enum {
    Bow = 0, Hookshot = 1, Bombs = 2, FireRod = 3, IceRod = 4, Lantern = 5, Hammer = 6,
    Flippers = 7, Gloves = 8, Book = 9, Running = 10, Map = 11, MonsterBook = 12
};
}

// A save slot's 1768 integers, with the hero put where a test wants him.
// Starts as a loaded game in the home with three hearts, 32 magic, the
// always-owned items, no sword.
class SaveRecord {
public:
    static const int Ints = 1768;

    SaveRecord() : v(Ints, 0) {
        zone(21).at(86, 24).facing(1).life(6, 6).magic(32, 32);
        item(Item::Bombs, 1).item(Item::Running, 1).item(Item::Map, 1);
    }
    SaveRecord& seconds(int s) { return set(0, s); }
    SaveRecord& zone(int z) { return set(1, z); }
    SaveRecord& at(int x, int y) { return set(2, x).set(3, y); }
    SaveRecord& facing(int direction) { return set(4, direction); }
    SaveRecord& life(int life, int lifeMax) { return set(5, life).set(6, lifeMax); }
    SaveRecord& magic(int magic, int magicMax) { return set(7, magic).set(8, magicMax); }
    SaveRecord& arrows(int n) { return set(9, n); }
    SaveRecord& bombs(int n) { return set(10, n); }
    SaveRecord& coins(int n) { return set(11, n); }
    SaveRecord& shield(int level) { return set(12, level); }
    SaveRecord& sword(int level) { return set(13, level); }
    SaveRecord& deaths(int n) { return set(14, n); }
    SaveRecord& pending(int life, int magic, int coins) { return set(15, life).set(16, magic).set(17, coins); }
    SaveRecord& progress(int p) { return set(18, p); }
    SaveRecord& heart(int i, int v = 1) { return set(19 + i, v); }
    SaveRecord& crystal(int i, int v = 1) { return set(63 + i, v); }
    SaveRecord& pendant(int i, int v = 1) { return set(70 + i, v); }
    SaveRecord& item(int i, int v) { return set(73 + i, v); }
    SaveRecord& bottle(int i, int v) { return set(86 + i, v); }
    SaveRecord& monster(int k, int v = 1) { return set(89 + k, v); }
    // Dungeon index d 0..8; kind k 0..3 (0 map, 1 compass, 2 boss key, 3 small keys).
    SaveRecord& dungeonItem(int d, int k, int v) { return set(142 + k * 9 + d, v); }
    SaveRecord& flag(int g, int i, int v = 1) { return set(178 + i * 10 + g, v); }
    SaveRecord& visited(int d, int column, int row, int v = 1) { return set(328 + (row * 16 + column) * 9 + d, v); }

    int get(int index) const { return v[index]; }
    SaveRecord& set(int index, int value) {
        v[index] = value;
        return *this;
    }

    // The file of `slot` in the run's save folder.
    void write(const shelltest::TempDir& dir, int slot = 1) const {
        std::filesystem::create_directories(dir.file("save"));
        shelltest::writeBytes(dir.file("save/kesh" + std::to_string(slot) + ".dat"), shelltest::littleInts(v));
    }

private:
    std::vector<int> v;
};

// A script for the replay tool. `frame` is the next frame to play; presses,
// holds and waits move it on.
class Script {
public:
    int frame = 0;

    void at(int f, const std::string& command) { lines.emplace_back(f, command); }
    // A key pressed for two frames, six frames from press to press.
    void press(const std::string& key = "return") {
        at(frame, "down " + key);
        at(frame + 2, "up " + key);
        frame += 6;
    }
    // Keys held from this frame for n frames, released on the n-th frame after it.
    void hold(const std::vector<std::string>& keys, int n) {
        for (const std::string& k : keys) at(frame, "down " + k);
        frame += n;
        for (const std::string& k : keys) at(frame, "up " + k);
    }
    void wait(int n) { frame += n; }
    // A state file or a screenshot of the frame just played.
    void state(const std::string& name) { at(frame - 1, "state " + name); }
    void shot(const std::string& name) { at(frame - 1, "shot " + name); }
    // The picture the display shows (the window or the full screen; the run
    // needs --desktop).
    void window(const std::string& name) { at(frame - 1, "window " + name); }
    // A state file of every frame from here for n frames, named s<frame>.json
    // (read them with Run::frame).
    void record(int n) {
        for (int f = frame; f < frame + n; f++) at(f, "state s" + std::to_string(f) + ".json");
    }

    // From the logo to play in slot 1 (which must hold a save): logo,
    // title, slot 1, "LOAD". Play runs from the returned frame on.
    int loadGame() {
        frame = 10;
        return loadFromLogo();
    }
    // The same from the logo shown now (after "Save and quit", say).
    int loadFromLogo() {
        for (int k = 0; k < 4; k++) press();
        return frame;
    }
    // Puts item `index` (0..11, the menu's grid of 3 columns and 4 rows,
    // 9..11 the bottles) on the use key through the pause menu, starting
    // from the first entry, and gives play back once the menu is out.
    void selectItem(int index) {
        press();
        for (int i = 0; i < index % 3; i++) press("right");
        for (int i = 0; i < index / 3; i++) press("down");
        press();
        wait(10);
    }
    // Shows the whole page of an open text, then closes it.
    void closeText() {
        wait(3);
        press();
        press();
    }
    // The "Already tired?" box (Escape in play), its whole page shown, the
    // cursor moved down `choice` times (0 continue, 1 save and quit, 2 quit
    // without saving) and confirmed.
    void tiredBox(int choice) {
        press("escape");
        wait(3);
        press();
        for (int i = 0; i < choice; i++) press("down");
        press();
    }

    std::string text() const {
        std::vector<std::pair<int, std::string>> all = lines;
        all.emplace_back(frame + 1, "quit");
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::ostringstream out;
        for (const auto& l : all) out << l.first << " " << l.second << "\n";
        return out.str();
    }

private:
    std::vector<std::pair<int, std::string>> lines;
};

inline std::string readText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first member of a state's list (st["shots"], st["pickups"]...) whose
// `key` equals `value`; null when there is none.
inline Json firstWith(const Json& list, const std::string& key, int value) {
    if (list.is_array())
        for (const Json& e : list)
            if (e.contains(key) && e[key] == value) return e;
    return Json();
}

// Whether the hero's record of a state has event flag (g, i) set.
inline bool flagIn(const Json& st, int g, int i) {
    for (const Json& f : st["hero"]["flags"])
        if (f[0].get<int>() == g && f[1].get<int>() == i) return true;
    return false;
}

// Whether sound `id` was played in the frame a state was taken.
inline bool soundIn(const Json& st, int id) {
    const Json& s = st["lastSounds"];
    return s.is_array() && std::find(s.begin(), s.end(), Json(id)) != s.end();
}

// What a run left behind in its folder.
struct Run {
    int status = -1;
    std::string err;
    std::string dir;

    bool ok() const { return status == 0; }
    std::string file(const std::string& name) const { return dir + name; }
    // A state file the script asked for; null when it was not written.
    Json state(const std::string& name) const {
        const std::string text = readText(file(name));
        if (text.empty()) return Json();
        return Json::parse(text, nullptr, false);
    }
    Json frame(int f) const { return state("s" + std::to_string(f) + ".json"); }
    // The first recorded frame of [from, to) at which sound `id` played, or -1.
    int soundFrame(int from, int to, int id) const {
        for (int f = from; f < to; f++) {
            const Json st = frame(f);
            if (!st.is_null() && soundIn(st, id)) return f;
        }
        return -1;
    }
};

// The members of a state's entity list whose `field` is `value` (say the
// projectiles of one kind), in list order.
inline std::vector<Json> where(const Json& list, const std::string& field, int value) {
    std::vector<Json> out;
    if (!list.is_array()) return out;
    for (const Json& e : list)
        if (e.contains(field) && e[field].get<int>() == value) out.push_back(e);
    return out;
}

// The option that leaves the overworld, the home, the caves and the houses
// without their own enemies, pickups, characters and crates: a small fixture
// world holds only what its test spawns.
inline std::string unpopulatedWorld() {
    std::string zones;
    for (int z = 1; z <= 44; ++z)
        if (z <= 11 || z >= 21) zones += (zones.empty() ? "" : ",") + std::to_string(z);
    return "--unpopulated " + zones;
}

// Options for a run in one of the small test rooms of tests/fixtures/maps
// (`folder` relative to it, say "items/crates").
inline std::string fixtureRoom(const std::string& folder) {
    return std::string("--mute --maps '") + QUELVANE_FIXTURES + "/maps/" + folder + "' " + unpopulatedWorld();
}

// Runs the tool from the repository root (or from `workdir`, whose data/
// the game then reads) with the saves of `dir`/save; `options` adds e.g.
// "--maps DIR" or "--seed N". Muted unless asked.
inline Run run(const shelltest::TempDir& dir, const Script& script, const std::string& options = "--mute",
               const std::string& workdir = QUELVANE_SOURCE_DIR) {
    std::ofstream(dir.file("script.txt")) << script.text();
    std::filesystem::create_directories(dir.file("save"));
    std::string cmd = std::string("cd '") + workdir + "' && '" + QUELVANE_REPLAY + "' --save '" +
                      dir.file("save") + "' " + options + " '" + dir.file("script.txt") + "' 2> '" +
                      dir.file("err.txt") + "'";
    // Shots and states are written beside the script.
    Run r;
    r.dir = dir.dir();
    int raw = std::system(cmd.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readText(dir.file("err.txt"));
    if (const char* keep = std::getenv("QUELVANE_KEEP_SHOTS")) {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string prefix = info ? std::string(info->test_suite_name()) + "." + info->name() + "-" : "";
        std::error_code ec;
        std::filesystem::create_directories(keep, ec);
        for (const auto& entry : std::filesystem::directory_iterator(dir.path, ec))
            if (entry.path().extension() == ".png")
                std::filesystem::copy_file(entry.path(), std::filesystem::path(keep) / (prefix + entry.path().filename().string()),
                                           std::filesystem::copy_options::overwrite_existing, ec);
    }
    return r;
}

}  // namespace replay
