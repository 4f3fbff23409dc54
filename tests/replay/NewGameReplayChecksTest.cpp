// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-game checks played by the replay tool: a new game from an empty save
// folder, the first steps in the home, the way out into the forest and back,
// the overworld edges and the rooms of a dungeon. Every test runs the tool in
// its own temporary folder and reads back the state files it wrote.
//
// Set QUELVANE_KEEP_SHOTS to a folder to keep a copy of the screenshots.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../shell/ShellSupport.h"
#include "../support/Picture.h"
#include "../support/Replay.h"
#include "../support/Walk.h"
#include "../support/WorldFiles.h"
#include "player/Joueur.h"
#include "shell/Manette.h"

namespace {

std::string readText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The facts of one state file that these checks use.
struct State {
    bool present = false;
    int frame = -1, mode = -1, zone = -1, textId = -1;
    bool frozen = false, scrolling = false, menuOpen = false, textOpen = false;
    int camX = 0, camY = 0, lookX = 0, lookY = 0;
    int room[4] = {0, 0, 0, 0};
    bool hero = false;
    int x = 0, y = 0, direction = -1, action = -1, life = -1;
};

// Position just after `"key": ` in `text` from `from`, or npos.
size_t after(const std::string& text, const std::string& key, size_t from = 0) {
    size_t at = text.find("\"" + key + "\": ", from);
    return at == std::string::npos ? at : at + key.size() + 4;
}

int intAt(const std::string& text, size_t at) {
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at);
}

bool boolOf(const std::string& text, const std::string& key) {
    size_t at = after(text, key);
    return at != std::string::npos && text.compare(at, 4, "true") == 0;
}

// The integers of a JSON array that starts at `at` (just after the key).
std::vector<int> arrayAt(const std::string& text, size_t at) {
    std::vector<int> v;
    if (at == std::string::npos || text[at] != '[') return v;
    size_t end = text.find(']', at);
    std::stringstream s(text.substr(at + 1, end - at - 1));
    std::string item;
    while (std::getline(s, item, ',')) v.push_back(std::atoi(item.c_str()));
    return v;
}

State parseState(const std::string& text) {
    State st;
    if (text.empty()) return st;
    st.present = true;
    st.frame = intAt(text, after(text, "frame"));
    st.mode = intAt(text, after(text, "mode"));
    st.zone = intAt(text, after(text, "zone"));
    st.textId = intAt(text, after(text, "textId"));
    st.frozen = boolOf(text, "frozen");
    st.scrolling = boolOf(text, "scrolling");
    st.menuOpen = boolOf(text, "menuOpen");
    st.textOpen = boolOf(text, "textOpen");
    std::vector<int> cam = arrayAt(text, after(text, "camera"));
    std::vector<int> look = arrayAt(text, after(text, "look"));
    std::vector<int> room = arrayAt(text, after(text, "room"));
    if (cam.size() == 2) st.camX = cam[0], st.camY = cam[1];
    if (look.size() == 2) st.lookX = look[0], st.lookY = look[1];
    for (size_t i = 0; i < 4 && i < room.size(); i++) st.room[i] = room[i];
    size_t hero = after(text, "hero");
    if (hero != std::string::npos) {
        st.hero = true;
        st.x = intAt(text, after(text, "x", hero));
        st.y = intAt(text, after(text, "y", hero));
        st.direction = intAt(text, after(text, "direction", hero));
        st.action = intAt(text, after(text, "action", hero));
        st.life = intAt(text, after(text, "life", hero));
    }
    return st;
}

// A script for the replay tool, written as a player would play: presses,
// keys held for a number of frames, waits. `frame` is the next frame to play.
class Session {
public:
    int frame = 0;
    // Options every run of this session passes to the replay tool.
    std::string options;

    void at(int f, const std::string& command) { lines.emplace_back(f, command); }

    // Confirm pressed for two frames, six frames from press to press.
    void press(const std::string& key = "return") {
        at(frame, "down " + key);
        at(frame + 2, "up " + key);
        record(frame, frame + 6);
        frame += 6;
    }
    // Keys held from this frame for n frames, released on the n-th frame after it.
    void hold(const std::vector<std::string>& keys, int n) {
        for (const std::string& k : keys) at(frame, "down " + k);
        record(frame, frame + n);
        frame += n;
        for (const std::string& k : keys) at(frame, "up " + k);
    }
    void wait(int n) {
        record(frame, frame + n);
        frame += n;
    }
    void shot(const std::string& name) { at(frame, "shot " + name); }

    // From an empty save folder: logo, title, the first free slot, the six
    // pages of the story and the three of the night, one press to show a
    // page and one to turn it. Play starts at frame 136 with the help open.
    void newGame() {
        frame = 10;
        for (int k = 0; k < 21; k++) {
            at(frame - 1, "state front" + std::to_string(k) + ".json");
            press();
        }
    }
    // Loads the game of slot 1: logo, title, slot 1, "LOAD".
    void loadGame() {
        frame = 10;
        for (int k = 0; k < 4; k++) press();
    }
    // The first press shows the whole page, the second closes the box.
    void closeText() {
        wait(3);
        press();
        press();
    }

    // Runs the tool in `dir`; true when it ended normally.
    bool run(const shelltest::TempDir& dir, const std::string& options = "") {
        std::vector<std::pair<int, std::string>> all = lines;
        for (int f : recorded) all.emplace_back(f, "state s" + std::to_string(f) + ".json");
        all.emplace_back(frame + 1, "quit");
        std::stable_sort(all.begin(), all.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::ofstream script(dir.file("script.txt"));
        for (const auto& l : all) script << l.first << " " << l.second << "\n";
        script.close();
        std::filesystem::create_directories(dir.file("save"));
        std::string cmd = std::string("cd '") + QUELVANE_SOURCE_DIR + "' && '" + QUELVANE_REPLAY + "' --save '" +
                          dir.file("save") + "' " + this->options + " " + options + " '" + dir.file("script.txt") + "' 2> '" +
                          dir.file("err.txt") + "'";
        int raw = std::system(cmd.c_str());
        return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
    }

private:
    void record(int from, int to) {
        for (int f = from; f < to; f++) recorded.push_back(f);
    }
    std::vector<std::pair<int, std::string>> lines;
    std::vector<int> recorded;
};

// The states a run wrote, read on demand.
class States {
public:
    explicit States(const shelltest::TempDir& d) : dir(d) {}
    const State& operator[](int f) {
        auto it = cache.find(f);
        if (it == cache.end()) it = cache.emplace(f, parseState(readText(dir.file("s" + std::to_string(f) + ".json")))).first;
        return it->second;
    }
    State file(const std::string& name) const { return parseState(readText(dir.file(name))); }
    // The first recorded frame in [from, to) where `test` holds, or -1.
    template <class Test>
    int first(int from, int to, Test test) {
        for (int f = from; f < to; f++)
            if ((*this)[f].present && test((*this)[f])) return f;
        return -1;
    }

private:
    const shelltest::TempDir& dir;
    std::map<int, State> cache;
};

// A save of slot 1 that puts the hero at (x, y) in `zone`, with life 6.
void writeSave(const shelltest::TempDir& dir, int zone, int x, int y, int direction = 1) {
    std::vector<int> v(Joueur::SaveFileSize / 4, 0);
    v[1] = zone;
    v[2] = x;
    v[3] = y;
    v[4] = direction;
    v[5] = 6;   // life
    v[6] = 6;   // life max
    v[7] = 32;  // magic
    v[8] = 32;  // magic max
    std::filesystem::create_directories(dir.file("save"));
    shelltest::writeBytes(dir.file("save/kesh1.dat"), shelltest::littleInts(v));
}

using worldfiles::MapFile;
using replay::Picture;
using worldfiles::mapOf;
using worldfiles::readMap;

void keepShots(const shelltest::TempDir& dir, const std::string& prefix, const std::vector<std::string>& shots) {
    const char* keep = std::getenv("QUELVANE_KEEP_SHOTS");
    if (!keep) return;
    std::error_code ec;
    std::filesystem::create_directories(keep, ec);
    for (const std::string& s : shots)
        std::filesystem::copy_file(dir.file(s), std::string(keep) + "/" + prefix + s,
                                   std::filesystem::copy_options::overwrite_existing, ec);
}

const std::string fixtureMaps = std::string(QUELVANE_FIXTURES) + "/maps/world";


using walk::Hold;
using walk::plan;
using walk::Square;

void follow(Session& s, const std::vector<Hold>& walk) {
    for (const Hold& h : walk) s.hold({h.key}, h.frames);
}

// The state at the end of the session so far, from a run of its own.
State probe(Session s, const std::string& options = "") {
    shelltest::TempDir dir;
    s.wait(1);
    if (!s.run(dir, options)) return State();
    States st(dir);
    return st[s.frame - 1];
}

// Where the hero stands once the help is closed, on open floor. A start whose
// feet box touches a wall is left the way the game allows: the first arrow,
// tried down, right, left, up, that ends on open floor.
State startOnOpenFloor(Session& s, const MapFile& home) {
    State here = probe(s);
    if (!here.present || home.open(here.x, here.y)) return here;
    for (const char* key : {"down", "right", "left", "up"}) {
        Session t = s;
        t.hold({key}, 8);
        State q = probe(t);
        if (q.present && home.open(q.x, q.y)) {
            s = t;
            return q;
        }
    }
    return State();
}

// From a new game, out of the house by its bottom edge (the leave exit fires
// at y 213 or more): returns the frame of the step that starts the iris.
int leaveTheHome(Session& s) {
    MapFile home = mapOf(21);
    State at = startOnOpenFloor(s, home);
    if (!at.present) return -1;
    std::vector<Hold> walk = plan(home, at.x, at.y, [](int, int y) { return y >= 213; });
    if (walk.empty()) return -1;
    follow(s, walk);
    return s.frame - 1;
}

// The triggers of zone 1 that a walk must not touch by chance: its doors and
// its edges.
std::vector<Square> forestTriggers(const MapFile& m) {
    return {{464, 552, 479, 567}, {880, -7, 895, 23}, {464, 304, 479, 319}, {784, 288, 799, 303},
            {784, 64, 799, 79},   {-100, -100, 5, 10000}, {-100, -100, 10000, 5},
            {m.width - 24 + 1, -100, 10000, 10000}, {-100, m.height - 28 + 1, 10000, 10000}};
}

// An iris that starts on frame `start` (the frame of the step into the
// exit): 64 frames, the last of which ends it, with the zone changed on the
// 32nd, when the screen is black.
void expectIris(States& st, int start, int from, int to) {
    ASSERT_GE(start, 0) << "no iris";
    for (int k = 0; k < 64; k++) {
        const State& s = st[start + k];
        ASSERT_TRUE(s.present) << "frame " << start + k;
        EXPECT_EQ(k < 31 ? from : to, s.zone) << "iris frame " << k;
        EXPECT_EQ(k < 63, s.scrolling) << "iris frame " << k;
        EXPECT_EQ(k < 63, s.frozen) << "iris frame " << k;
    }
}

}  // namespace

// A newcomer's first game: through the front end, the help closed, out of
// the house's bottom edge into the forest, in front of the house.
TEST(NewGameReplayChecks, FromAnEmptySaveFolderOutOfTheHouseIntoTheForest) {
    shelltest::TempDir dir;
    Session s;
    s.newGame();
    const int play = s.frame;
    s.wait(1);
    s.shot("help.png");
    s.closeText();
    const int closed = s.frame;
    s.wait(1);
    s.shot("home.png");
    const int start = leaveTheHome(s);
    ASSERT_GE(start, 0) << "no way out of the home on foot";
    s.wait(80);
    s.shot("forest.png");
    ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
    States st(dir);

    // The front end in its order, one screen after the other.
    std::vector<int> modes;
    for (int k = 0; k < 21; k++) {
        State f = st.file("front" + std::to_string(k) + ".json");
        ASSERT_TRUE(f.present) << k;
        if (modes.empty() || modes.back() != f.mode) modes.push_back(f.mode);
    }
    const std::vector<int> expected = {Manette::Logo, Manette::Title, Manette::FileSelect, Manette::Intro,
                                       Manette::Night};
    EXPECT_EQ(expected, modes);

    const State& first = st[play];
    EXPECT_EQ(Manette::Play, first.mode);
    EXPECT_EQ(21, first.zone);
    EXPECT_TRUE(first.textOpen);
    EXPECT_EQ(236, first.textId);
    EXPECT_EQ(int(Joueur::StartX), first.x);
    EXPECT_EQ(int(Joueur::StartY), first.y);

    const State& free = st[closed];
    EXPECT_FALSE(free.textOpen);
    EXPECT_FALSE(free.frozen);

    // The leave exit fires on the first step to y 213 or more.
    EXPECT_FALSE(st[start - 1].scrolling);
    EXPECT_LT(st[start - 1].y, 213);
    EXPECT_GE(st[start].y, 213);
    expectIris(st, start, 21, 1);
    const State& out = st[start + 63];
    EXPECT_EQ(Manette::Play, out.mode);
    EXPECT_EQ(1, out.zone);
    EXPECT_EQ(472, out.x);
    EXPECT_EQ(584, out.y);
    EXPECT_EQ(0, out.action);  // standing
    EXPECT_FALSE(out.frozen);
    EXPECT_TRUE(mapOf(1).standable(out.x, out.y));
    // Nothing moves him on afterwards.
    EXPECT_EQ(472, st[s.frame - 1].x);
    EXPECT_EQ(584, st[s.frame - 1].y);
    keepShots(dir, "newgame-", {"help.png", "home.png", "forest.png"});
}

// The first step of a walk to the right is 2 pixels when x modulo 4 is 2,
// and the run then makes steps of 4 (the hero owns the running boots from
// the start). Measured in the home, on a row of open floor the hero walks to.
TEST(NewGameReplayChecks, RunningStepsFollowTheGridOfFour) {
    struct Case {
        int fromX;
        bool run;
        std::vector<int> steps;
    } cases[] = {
        {102, true, {2, 4, 4, 4, 4}},
        {100, true, {4, 4, 4, 4, 4}},
        {102, false, {2, 2, 2, 2, 2}},
    };
    const MapFile home = mapOf(21);
    Session begin;
    begin.newGame();
    begin.closeText();
    const State at = startOnOpenFloor(begin, home);
    ASSERT_TRUE(at.present) << "the hero cannot leave his start";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from x " << c.fromX << (c.run ? " running" : " walking"));
        shelltest::TempDir dir;
        Session s = begin;
        auto place = [&](int x, int y) {
            if (x != c.fromX) return false;
            for (int step : c.steps)
                if (!home.open(x += step, y)) return false;
            return true;
        };
        std::vector<Hold> walk = plan(home, at.x, at.y, place);
        if (!place(at.x, at.y)) {
            ASSERT_FALSE(walk.empty()) << "no open row at x " << c.fromX;
        }
        follow(s, walk);
        const int from = s.frame;
        std::vector<std::string> keys = {"right"};
        if (c.run) keys.insert(keys.begin(), "left shift");
        s.hold(keys, static_cast<int>(c.steps.size()));
        ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
        States st(dir);
        const int y = st[from - 1].y;
        ASSERT_EQ(c.fromX, st[from - 1].x);
        for (size_t k = 0; k < c.steps.size(); k++) {
            const int f = from + static_cast<int>(k);
            EXPECT_EQ(c.steps[k], st[f].x - st[f - 1].x) << "step " << k;
            EXPECT_EQ(y, st[f].y);
        }
    }
}

// The hero starts a new game at (86, 24) in the home, on open floor: his
// first steps down go straight down.
TEST(NewGameReplayChecks, TheNewGameStartsOnOpenFloor) {
    EXPECT_TRUE(mapOf(21).standable(Joueur::StartX, Joueur::StartY));
    shelltest::TempDir dir;
    Session s;
    s.newGame();
    s.closeText();
    const int down = s.frame;
    s.hold({"down"}, 4);
    ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
    States st(dir);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(int(Joueur::StartX), st[down + k].x) << k;
        EXPECT_EQ(Joueur::StartY + 2 * (k + 1), st[down + k].y) << k;
    }
}

// Look held with right: the view slides 2 pixels a frame up to 64 while the
// hero stays put; released, it comes back 4 pixels a frame, at 0 in 16.
TEST(NewGameReplayChecks, LookingAroundAndBack) {
    shelltest::TempDir dir;
    Session s;
    s.newGame();
    s.closeText();
    const int look = s.frame;
    s.hold({"left ctrl", "right"}, 40);
    const int back = s.frame;
    s.wait(20);
    ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
    States st(dir);
    ASSERT_EQ(0, st[look - 1].lookX);
    for (int k = 0; k < 40; k++) {
        const State& f = st[look + k];
        EXPECT_EQ(std::min(2 * (k + 1), 64), f.lookX) << "look frame " << k;
        EXPECT_EQ(0, f.lookY);
        EXPECT_EQ(int(Joueur::StartX), f.x);
        EXPECT_EQ(int(Joueur::StartY), f.y);
    }
    for (int k = 0; k < 20; k++)
        EXPECT_EQ(std::max(64 - 4 * (k + 1), 0), st[back + k].lookX) << "return frame " << k;
    EXPECT_EQ(int(Joueur::StartX), st[back + 19].x);
}

// Into the house by its door in the forest: an iris of 64 frames with the
// zone changed at its middle, the hero at the house's arrival point. The
// screenshots show the closing and the opening iris.
TEST(NewGameReplayChecks, TheHomeDoorOpensAnIris) {
    shelltest::TempDir dir;
    Session s;
    s.newGame();
    s.closeText();
    ASSERT_GE(leaveTheHome(s), 0) << "no way out of the home on foot";
    s.wait(70);
    const int walk = s.frame;
    const MapFile forest = mapOf(1);
    const Square door = {464, 552, 479, 567};
    std::vector<Hold> path = plan(forest, 472, 584, [&](int x, int y) { return door.has(x, y); }, forestTriggers(forest));
    ASSERT_FALSE(path.empty()) << "no way to the door";
    follow(s, path);
    const int start = s.frame - 1;
    s.wait(90);
    ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
    States st(dir);
    ASSERT_EQ(1, st[walk - 1].zone);
    ASSERT_EQ(472, st[walk - 1].x);
    ASSERT_EQ(584, st[walk - 1].y);
    // The step into the door's square starts it, and no step before.
    EXPECT_FALSE(st[start - 1].scrolling);
    EXPECT_TRUE(door.has(st[start].x, st[start].y));
    expectIris(st, start, 1, 21);
    const State& in = st[start + 63];
    EXPECT_EQ(152, in.x);
    EXPECT_EQ(200, in.y);
    EXPECT_FALSE(in.frozen);
    EXPECT_EQ(21, st[s.frame - 1].zone);

    // Second run, same script, with pictures at the iris's quarter (closing),
    // its black middle and three quarters (opening).
    shelltest::TempDir pics;
    Session p = s;
    p.at(start + 15, "shot closing.png");
    p.at(start + 31, "shot black.png");
    p.at(start + 47, "shot opening.png");
    ASSERT_TRUE(p.run(pics)) << readText(pics.file("err.txt"));
    Picture closing, black, opening;
    ASSERT_TRUE(closing.load(pics.file("closing.png")));
    ASSERT_TRUE(black.load(pics.file("black.png")));
    ASSERT_TRUE(opening.load(pics.file("opening.png")));
    // Below the HUD the screen is black at the middle; the corners are black
    // while the iris is small, and the hero (the iris's centre) is seen.
    int lit = 0;
    for (int y = 48; y < 240; y++)
        for (int x = 0; x < 320; x++) lit += black.black(x, y) ? 0 : 1;
    EXPECT_EQ(0, lit);
    for (const Picture* q : {&closing, &opening}) {
        EXPECT_TRUE(q->black(0, 239));
        EXPECT_TRUE(q->black(319, 239));
        EXPECT_TRUE(q->black(0, 60));
        EXPECT_TRUE(q->black(319, 60));
    }
    const State& c = st[start + 15];
    EXPECT_FALSE(closing.black(c.x - c.camX + 8, c.y - c.camY + 16));
    const State& o = st[start + 47];
    EXPECT_FALSE(opening.black(o.x - o.camX + 8, o.y - o.camY + 16));
    keepShots(pics, "iris-", {"closing.png", "black.png", "opening.png"});
}

// The room scroll of a dungeon, on the small two-row map of zone 12: 40
// frames of 8 pixels sideways, 30 up or down, the hero carried 28 or 36
// pixels past the edge, and the new room as the window afterwards.
TEST(NewGameReplayChecks, RoomScrollsOfADungeon) {
    struct Case {
        const char* key;
        int startX, startY;
        int triggerX, triggerY;  // the first position past the room's edge
        int endX, endY;          // 28 pixels on from there sideways, 36 up or down
        int camDX, camDY;  // camera step per frame
        int frames;
        int room[4];
    } cases[] = {
        {"down", 150, 100, 150, 214, 150, 250, 0, 8, 30, {0, 240, 320, 480}},
        {"up", 150, 300, 150, 244, 150, 208, 0, -8, 30, {0, 0, 320, 240}},
        {"right", 150, 100, 298, 100, 326, 100, 8, 0, 40, {320, 0, 960, 240}},
        {"left", 400, 100, 324, 100, 296, 100, -8, 0, 40, {0, 0, 320, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        shelltest::TempDir dir;
        writeSave(dir, 12, c.startX, c.startY);
        Session s;
        s.loadGame();
        s.closeText();  // the dungeon's greeting
        const int walk = s.frame;
        s.hold({c.key}, 90);
        s.wait(50);
        // Half-way through the scroll to the right (74 steps to x 298).
        if (std::string(c.key) == "right") s.at(walk + 73 + 20, "shot scroll.png");
        // (the temple's guards are left out: the scroll is what counts here)
        ASSERT_TRUE(s.run(dir, "--maps '" + fixtureMaps + "' --no-enemies")) << readText(dir.file("err.txt"));
        States st(dir);
        ASSERT_EQ(12, st[walk - 1].zone);
        ASSERT_EQ(c.startX, st[walk - 1].x);
        ASSERT_EQ(c.startY, st[walk - 1].y);
        ASSERT_FALSE(st[walk - 1].frozen);
        int start = st.first(walk, s.frame, [](const State& x) { return x.scrolling; });
        ASSERT_GE(start, walk);
        const State& before = st[start - 1];
        // The step of frame `start` (2 pixels) took him past the edge.
        EXPECT_EQ(c.triggerX, before.x + (c.key[0] == 'r' ? 2 : c.key[0] == 'l' ? -2 : 0));
        EXPECT_EQ(c.triggerY, before.y + (c.key[0] == 'd' ? 2 : c.key[0] == 'u' ? -2 : 0));
        for (int k = 0; k < c.frames; k++) {
            const State& f = st[start + k];
            const State& prev = st[start + k - 1];
            EXPECT_TRUE(f.scrolling) << k;
            EXPECT_EQ(c.camDX, f.camX - prev.camX) << "scroll frame " << k;
            EXPECT_EQ(c.camDY, f.camY - prev.camY) << "scroll frame " << k;
        }
        const State& end = st[start + c.frames];
        EXPECT_FALSE(end.scrolling);
        EXPECT_FALSE(end.frozen);
        EXPECT_EQ(before.camX + c.frames * c.camDX, end.camX);
        EXPECT_EQ(before.camY + c.frames * c.camDY, end.camY);
        EXPECT_EQ(c.endX, end.x);
        EXPECT_EQ(c.endY, end.y);
        for (int i = 0; i < 4; i++) EXPECT_EQ(c.room[i], end.room[i]) << "room bound " << i;
        EXPECT_EQ(12, end.zone);
        if (std::string(c.key) == "right") keepShots(dir, "room-", {"scroll.png"});
    }
}

// A dungeon room on the map's edge has no room beyond it: walking into the
// map's left or top edge from the room (0, 0) keeps the hero, the camera and
// the room window on the map, and costs no life.
TEST(NewGameReplayChecks, NoRoomScrollOffTheMap) {
    for (const char* key : {"left", "up"}) {
        SCOPED_TRACE(key);
        shelltest::TempDir dir;
        writeSave(dir, 12, 150, 100);
        Session s;
        s.loadGame();
        s.closeText();
        const int walk = s.frame;
        s.hold({key}, 120);
        s.wait(60);
        // (the temple's guards are left out: the scroll is what counts here)
        ASSERT_TRUE(s.run(dir, "--maps '" + fixtureMaps + "' --no-enemies")) << readText(dir.file("err.txt"));
        States st(dir);
        ASSERT_EQ(12, st[walk - 1].zone);
        for (int f = walk; f < s.frame; f++) {
            const State& x = st[f];
            ASSERT_TRUE(x.present) << f;
            EXPECT_GE(x.x, 0) << f;
            EXPECT_GE(x.y, 0) << f;
            EXPECT_GE(x.camX, 0) << f;
            EXPECT_GE(x.camY, 0) << f;
            EXPECT_GE(x.room[0], 0) << f;
            EXPECT_GE(x.room[1], 0) << f;
            if (x.x < 0 || x.camX < 0 || x.room[0] < 0 || x.y < 0 || x.camY < 0) break;
        }
        EXPECT_EQ(6, st[s.frame - 1].life);
    }
}

// An overworld edge crossed on foot: from zone `from`, the key held toward
// the edge, into `zone` whose origin lies at (ox, oy) screens.
struct Edge {
    int from;
    const char* key;
    int lo, hi;  // the range of the other coordinate the exit takes
    int zone;
    int ox, oy;
};

// The hero starts on a straight run of open floor 18 steps before the edge,
// in the middle of the crossing, walks over it with the smooth zone scroll,
// and arrives where the scroll rule puts him: his position less the
// neighbour's origin, 28 pixels further sideways, 32 down or 36 up. He lands
// on open ground and walks on.
void crossEdge(const Edge& c) {
    const MapFile map = mapOf(c.from);
    ASSERT_GT(map.width, 0);
    const char k = c.key[0];
    const bool sideways = k == 'l' || k == 'r';
    // The step that fires: x 4 (< 6) on the left, y 4 at the top, the first
    // even position past width - 24 or height - 28 on the right and bottom.
    const int trigger = k == 'l' || k == 'u' ? 4 : k == 'r' ? map.width - 22 : map.height - 26;
    const int back = k == 'l' || k == 'u' ? 2 : -2;  // one step away from the edge
    std::vector<int> along;
    for (int v = std::max(c.lo, 2); v <= std::min(c.hi, (sideways ? map.height : map.width) - 18); v += 2) {
        bool open = true;
        for (int i = 0; i <= 18 && open; i++)
            open = sideways ? map.open(trigger + back * i, v) : map.open(v, trigger + back * i);
        if (open) along.push_back(v);
    }
    ASSERT_FALSE(along.empty()) << "no open crossing";
    const int v = along[along.size() / 2];
    const int x = sideways ? trigger + 18 * back : v, y = sideways ? v : trigger + 18 * back;
    const int hx = sideways ? trigger : v, hy = sideways ? v : trigger;
    const int arriveX = hx - 320 * c.ox + (k == 'l' ? -28 : k == 'r' ? 28 : 0);
    const int arriveY = hy - 240 * c.oy + (k == 'u' ? -36 : k == 'd' ? 32 : 0);

    shelltest::TempDir dir;
    writeSave(dir, c.from, x, y);
    Session s;
    s.loadGame();
    s.wait(2);
    const int walk = s.frame;
    s.hold({c.key}, 18 + 40 + 30);
    // Half-way through the scroll.
    s.at(walk + 17 + 15, "shot edge.png");
    // The two zones without their enemies, which may stand by the crossing.
    ASSERT_TRUE(s.run(dir, "--unpopulated " + std::to_string(c.from) + "," + std::to_string(c.zone)))
        << readText(dir.file("err.txt"));
    States st(dir);
    ASSERT_EQ(c.from, st[walk - 1].zone);
    ASSERT_EQ(x, st[walk - 1].x);
    ASSERT_EQ(y, st[walk - 1].y);
    const int start = walk + 17;
    EXPECT_FALSE(st[start - 1].scrolling);
    EXPECT_TRUE(st[start].scrolling);
    // The camera glides 8 pixels a frame over the two screens: 40 frames
    // sideways, 30 up or down; the zone changes when it stops.
    const int frames = sideways ? 40 : 30;
    const int camDX = k == 'l' ? -8 : k == 'r' ? 8 : 0, camDY = k == 'u' ? -8 : k == 'd' ? 8 : 0;
    for (int i = 1; i < frames; i++) {
        const State& f = st[start + i];
        EXPECT_TRUE(f.scrolling) << i;
        EXPECT_EQ(c.from, f.zone) << i;
        EXPECT_EQ(camDX, f.camX - st[start + i - 1].camX) << "scroll frame " << i;
        EXPECT_EQ(camDY, f.camY - st[start + i - 1].camY) << "scroll frame " << i;
    }
    const State& end = st[start + frames];
    EXPECT_FALSE(end.scrolling);
    EXPECT_EQ(c.zone, end.zone);
    EXPECT_EQ(arriveX, end.x);
    EXPECT_EQ(arriveY, end.y);
    EXPECT_TRUE(mapOf(c.zone).standable(end.x, end.y)) << end.x << ", " << end.y;
    // He walks on into the new zone, with the key still held.
    const State& later = st[s.frame - 1];
    EXPECT_EQ(c.zone, later.zone);
    EXPECT_FALSE(later.scrolling);
    EXPECT_GE(std::abs(later.x - end.x) + std::abs(later.y - end.y), 20);
    keepShots(dir, "edge" + std::to_string(c.from) + "-" + std::to_string(c.zone) + "-", {"edge.png"});
}

// Out of the forest over its three crossings, and back into it.
TEST(NewGameReplayChecks, OverworldEdgesScrollIntoTheNeighbours) {
    const Edge edges[] = {
        {1, "left", 0, 239, 4, -6, 0},       {1, "left", 242, 100000, 2, -5, 3}, {1, "down", 0, 100000, 6, 0, 5},
        {4, "right", 0, 100000, 1, 6, 0},    {2, "right", 0, 239, 1, 5, -3},     {6, "up", 0, 100000, 1, 0, -5},
    };
    for (const Edge& c : edges) {
        SCOPED_TRACE(testing::Message() << "from zone " << c.from << " to zone " << c.zone);
        crossEdge(c);
    }
}

// North out of the lake at its crossing into the plains (x > 640).
TEST(NewGameReplayChecks, LakeNorthEdgeLeadsToThePlains) {
    crossEdge({3, "up", 642, 100000, 2, 2, -4});
}

// The small overworld map animates its flowers, shore and torches: two
// pictures a few frames apart differ on those tiles and nowhere on the plain
// grass.
TEST(NewGameReplayChecks, TilesAnimateOnTheFixtureMap) {
    shelltest::TempDir dir;
    writeSave(dir, 1, 200, 150);
    Session s;
    s.loadGame();
    s.wait(8);
    const int a = s.frame;
    s.shot("a.png");
    s.wait(5);
    const int b = s.frame;
    s.shot("b.png");
    s.wait(1);
    // The fixture map holds none of the zone's enemies and pickups.
    ASSERT_TRUE(s.run(dir, "--maps '" + fixtureMaps + "' --unpopulated 1")) << readText(dir.file("err.txt"));
    States st(dir);
    ASSERT_EQ(1, st[a].zone);
    ASSERT_EQ(st[a].camX, st[b].camX);
    ASSERT_EQ(st[a].camY, st[b].camY);
    ASSERT_EQ(st[a].x, st[b].x);
    MapFile map;
    ASSERT_TRUE(readMap(fixtureMaps + "/carte1.map", map));
    Picture pa, pb;
    ASSERT_TRUE(pa.load(dir.file("a.png")));
    ASSERT_TRUE(pb.load(dir.file("b.png")));
    const int cx = st[a].camX, cy = st[a].camY;
    const int hx = st[a].x - cx, hy = st[a].y - cy;
    int animated = 0, still = 0, stillTiles = 0;
    for (int tx = 0; tx < map.width / 16; tx++)
        for (int ty = 0; ty < map.height / 16; ty++) {
            int sx = tx * 16 - cx, sy = ty * 16 - cy;
            // Whole tiles below the HUD and away from the hero.
            if (sx < 0 || sy < 48 || sx + 16 > 320 || sy + 16 > 240) continue;
            if (sx < hx + 16 && hx < sx + 16 && sy < hy + 24 && hy < sy + 16) continue;
            if (map.hasUpper(tx, ty)) continue;
            int id = map.tile(tx, ty);
            int d = pa.differences(pb, sx, sy, 16, 16);
            if (id == 1 || id == 425 || id == 1181 || id == 1305) animated += d;
            if (id == 0) still += d, stillTiles++;
        }
    EXPECT_GT(animated, 0);
    EXPECT_GT(stillTiles, 50);
    EXPECT_EQ(0, still);
    keepShots(dir, "anim-", {"a.png", "b.png"});
}

// Walks the hero of `s` over the map of `zone` to the first spot `goal`
// accepts, planning again after each stretch. Stops early when a text opens
// or he has left the zone. False when there is no way.
template <class Goal>
bool walkTo(Session& s, int zone, const MapFile& m, Goal goal, const std::vector<Square>& avoid, int stretch = 120) {
    return walk::walkTo(
        [&] {
            const State here = probe(s);
            walk::Spot at;
            at.present = here.present;
            at.stop = here.textOpen || here.zone != zone;
            at.x = here.x, at.y = here.y;
            return at;
        },
        [&](const char* key, int n) { s.hold({key}, n); }, m, goal, avoid, stretch);
}

// A newcomer's first minutes: out of the home, down the road and over the
// brook's bridge to the sword, which nothing on the way can hurt him before
// he holds; then back up past the house to the bushes over the north road,
// cut with that sword, and west out of the forest into the mountains.
TEST(NewGameReplayChecks, TheFirstAreaOpensWithTheSwordItGives) {
    const MapFile forest = mapOf(1);
    ASSERT_GT(forest.width, 0);
    Session s;
    // The way itself, walked as the map and its bushes allow: the foes that
    // come out once the sword is taken are fought by a player, not by this
    // walk (that none of them stands near the home and the sword's path before
    // it is taken, the forest's population test and the map checker show).
    s.options = "--no-enemies";
    s.newGame();
    s.closeText();
    ASSERT_GE(leaveTheHome(s), 0) << "no way out of the home on foot";
    s.wait(70);
    const State outside = probe(s);
    ASSERT_EQ(1, outside.zone);
    const int startLife = outside.life;

    // To the sword in the south-east: the hero touches it, its text opens.
    const int toSword = s.frame;
    ASSERT_TRUE(walkTo(s, 1, forest, [](int x, int y) { return std::abs(x - 800) <= 2 && std::abs(y + 8 - 1080) <= 2; },
                       forestTriggers(forest)))
        << "no way from the home to the sword";
    const int reached = s.frame;
    const State found = probe(s);
    ASSERT_TRUE(found.textOpen) << "the sword's text";
    EXPECT_EQ(2, found.textId);
    s.closeText();
    s.at(s.frame - 1, "state sword.json");

    // Up to the bushes over the north road, facing them.
    ASSERT_TRUE(walkTo(s, 1, forest, [](int x, int y) { return x == 624 && y == 408; }, forestTriggers(forest)))
        << "no way from the sword to the bushes of the north road";
    s.hold({"up"}, 1);
    const int cutting = s.frame;
    for (int k = 0; k < 2; k++) {  // two bushes deep
        s.hold({"z"}, 2);
        s.wait(24);
        s.hold({"up"}, 8);
    }
    const State through = probe(s);
    ASSERT_TRUE(through.present);
    EXPECT_LT(through.y, 408 - 8) << "the bushes were cut and the hero walked on";

    // West along the north road to the forest's edge.
    MapFile cut = forest;
    for (int cx = 78; cx <= 79; cx++)
        for (int cy = 48; cy <= 51; cy++) cut.walls[cx * (cut.height / 8) + cy] = 0;
    ASSERT_TRUE(walkTo(s, 1, cut, [](int x, int y) { return x <= 2 && y <= 232; },
                       {{464, 304, 479, 319}, {784, 288, 799, 303}, {784, 64, 799, 79}}))
        << "no way from the cut bushes out of the forest";
    s.hold({"left"}, 4);
    s.wait(80);
    s.shot("out.png");

    shelltest::TempDir dir;
    ASSERT_TRUE(s.run(dir)) << readText(dir.file("err.txt"));
    States st(dir);
    for (int f = toSword; f < reached; f++)
        if (st[f].present) {
            ASSERT_EQ(startLife, st[f].life) << "hurt on the way to the sword, frame " << f;
        }
    const replay::Json sword = replay::Json::parse(readText(dir.file("sword.json")), nullptr, false);
    ASSERT_TRUE(sword.is_object());
    EXPECT_EQ(1, sword["hero"]["swordLevel"].get<int>());
    EXPECT_EQ(1, st[cutting].zone);
    const State last = st[s.frame - 1];
    EXPECT_EQ(4, last.zone) << "out of the forest, in the mountains";
    EXPECT_FALSE(last.frozen);
    keepShots(dir, "firstarea-", {"out.png"});
}
