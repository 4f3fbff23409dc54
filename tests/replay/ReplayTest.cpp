// SPDX-License-Identifier: GPL-3.0-or-later
// The replay tool, run as its own process on small scripts.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../shell/ShellSupport.h"

using shelltest::TempDir;

namespace {

// Each test writes a short script into a temporary directory, has `replay` run the tool on it
// through the shell, and then checks what the run left behind. The exit status and standard error
// come back in an `Outcome`, while pictures and state files are read straight from that same
// directory. Status 0 is a completed run, even when the game ended before the script did, and 2 is
// a script that was refused. Tests share only the front-end script.
struct Outcome {
    int status;
    std::string err;
};

// A file that cannot be opened gives an empty string, so a missing state file shows up as a failed
// search in the caller.
std::string readText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the tool from the repository root with its save directory in `dir`.
Outcome replay(const TempDir& dir, const std::string& script, const std::string& options = "") {
    std::string scriptFile = dir.file("script.txt");
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the tool starts.
    std::ofstream(scriptFile) << script;
    std::filesystem::create_directories(dir.file("save"));
    // The paths are quoted to stay whole, but `options` is not, so the shell splits "--seed 0"
    // into two arguments.
    std::string cmd = std::string("cd '") + QUELVANE_SOURCE_DIR + "' && '" + QUELVANE_REPLAY + "' --save '" +
                      dir.file("save") + "' " + options + " '" + scriptFile + "' 2> '" + dir.file("err.txt") + "'";
    int raw = std::system(cmd.c_str());
    Outcome r;
    // `system` returns a wait status, not the exit code. A shell that did not exit normally gives
    // -1, which matches no status the tests expect.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.err = readText(dir.file("err.txt"));
    return r;
}

// Each line starts with its frame number, which may repeat but never go back. A state line sees
// the input given before it on the same frame.
const char* const frontEndScript =
    "# from the logo to the options and back, with the handheld's B button\n"
    "0 shot logo.png\n"
    "\n"
    "1 down return\n"
    "1 state pressed.json\n"
    "2 state title.json\n"
    "3 up return\n"
    "5 joydown 13\n"
    "6 joyup 13\n"
    "8 down up\n"
    "9 up up\n"
    "12 down return\n"
    "12 state options.json\n"
    "13 up return\n"
    "14 down right\n"
    "15 up right\n"
    "16 shot options.png\n"
    "16 state end.json\n"
    "17 quit\n";

} // namespace

TEST(Replay, SameScriptSameBytes) {
    TempDir a, b;
    ASSERT_EQ(0, replay(a, frontEndScript).status);
    // Naming the seed on one side only also checks that a run without the option matches seed 0.
    ASSERT_EQ(0, replay(b, frontEndScript, "--seed 0").status);
    for (const char* f : {"logo.png", "options.png", "pressed.json", "title.json", "options.json", "end.json"}) {
        SCOPED_TRACE(f);
        std::vector<unsigned char> first = shelltest::readBytes(a.file(f));
        // Two empty files would compare equal, so emptiness has to fail separately.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, shelltest::readBytes(b.file(f)));
    }
}

TEST(Replay, StateFollowsTheGame) {
    TempDir dir;
    ASSERT_EQ(0, replay(dir, frontEndScript).status);
    std::string pressed = readText(dir.file("pressed.json"));
    // The trailing comma keeps frame 1 from matching 10 or 12.
    EXPECT_NE(std::string::npos, pressed.find("\"frame\": 1,"));
    EXPECT_NE(std::string::npos, pressed.find("\"mode\": 3,"));
    EXPECT_NE(std::string::npos, pressed.find("\"lastSounds\": [1]"));
    EXPECT_NE(std::string::npos, pressed.find("\"music\": {\"current\": 45, \"special\": 0}"));
    std::string title = readText(dir.file("title.json"));
    // One frame after the key press the list is empty again: it holds only the latest frame's
    // sounds.
    EXPECT_NE(std::string::npos, title.find("\"lastSounds\": []"));
    for (const char* field : {"\"zone\":", "\"frozen\":", "\"scrolling\":", "\"textOpen\":", "\"textId\":",
                              "\"camera\": [", "\"room\": ["})
        EXPECT_NE(std::string::npos, title.find(field)) << field;
    // B confirmed the title; up to the bottom row, confirm: the options.
    std::string options = readText(dir.file("options.json"));
    EXPECT_NE(std::string::npos, options.find("\"mode\": 6,"));
    // Right on the return row changes nothing; the volumes are the defaults.
    std::string end = readText(dir.file("end.json"));
    EXPECT_NE(std::string::npos, end.find("\"volumes\": [32, 32]"));
}

TEST(Replay, ShotIsAPictureOfTheScreen) {
    TempDir dir;
    ASSERT_EQ(0, replay(dir, "0 shot a.png\n").status);
    std::vector<unsigned char> png = shelltest::readBytes(dir.file("a.png"));
    // The signature (8 bytes) and the IHDR chunk (25) make 33, so this also keeps the reads below
    // in bounds.
    ASSERT_GT(png.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    // PNG stores its sizes high byte first: a width of 320 is 0, 0, 1, 64, or 256 + 64.
    auto be32 = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    EXPECT_EQ(320, be32(16));
    EXPECT_EQ(240, be32(20));
}

// Every script opens with a valid shot at frame 0, so a missing a.png proves the whole script is
// checked before anything runs. Comments and blank lines count in the reported line number, hence
// 4 in the fourth case.
TEST(Replay, MalformedLineStopsBeforeAnyFrame) {
    struct Case { const char* script; int line; } cases[] = {
        {"0 shot a.png\nx down return\n", 2},
        {"0 shot a.png\n3 jump\n", 2},
        {"0 shot a.png\n# fine\n\n2 down notakey\n", 4},
        {"0 shot a.png\n5 joydown 300\n", 2},
        {"0 shot a.png\n5 joyup\n", 2},
        {"0 shot a.png\n4 shot\n", 2},
        {"0 shot a.png\n3 quit now\n", 2},
        {"0 shot a.png\n5 state a.json\n3 quit\n", 3},
        {"0 shot a.png\n-1 quit\n", 2},
        {"0 shot a.png\n2\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempDir dir;
        Outcome r = replay(dir, c.script);
        EXPECT_EQ(2, r.status);
        EXPECT_NE(std::string::npos, r.err.find(":" + std::to_string(c.line) + ":")) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("a.png")));
    }
}

TEST(Replay, StopsWhenTheGameEnds) {
    TempDir dir;
    // Escape on the title ends the program; later lines never run.
    Outcome r = replay(dir, "1 down return\n2 up return\n3 down escape\n3 state last.json\n9 state late.json\n");
    EXPECT_EQ(0, r.status);
    // The frame that ends the game still carries out its own state line.
    EXPECT_TRUE(std::filesystem::exists(dir.file("last.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("late.json")));
    // Alt+F4: the tool reports the held modifier with the key, as the keyboard does.
    Outcome alt = replay(dir, "1 down left alt\n2 down f4\n2 state alt.json\n5 state after.json\n");
    EXPECT_EQ(0, alt.status);
    // Both runs share one directory, so this one uses new file names; a leftover from the first
    // could otherwise decide the check.
    EXPECT_TRUE(std::filesystem::exists(dir.file("alt.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("after.json")));
}
