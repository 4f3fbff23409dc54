// SPDX-License-Identifier: GPL-3.0-or-later
// A newcomer's first minute, played by the replay tool from an empty save
// folder: logo, title, player select, the story, the night, and the first
// frame of play with the help hint open.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../shell/ShellSupport.h"

namespace {

std::string readText(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(NewGameReplay, FromTheLogoToTheFirstFrameOfPlay) {
    shelltest::TempDir dir;
    // Confirm is pressed every 6 frames, so every page is still being revealed
    // when it comes: one press shows the page, the next turns it. Logo, title
    // and the free slot take one press each, the story's six pages twelve and
    // the night's three texts six.
    std::ostringstream script;
    const int presses = 21;
    for (int k = 0; k < presses; k++) {
        int f = 10 + 6 * k;
        script << f << " down return\n" << f + 2 << " up return\n";
        if (k == 2) script << f + 4 << " state story.json\n";
        if (k == 14) script << f + 4 << " state night.json\n";
    }
    const int end = 10 + 6 * presses;
    script << end << " state play.json\n" << end + 1 << " quit\n";
    std::ofstream(dir.file("script.txt")) << script.str();
    std::string save = dir.file("save");
    ASSERT_EQ(0, std::system(("mkdir -p '" + save + "'").c_str()));
    std::string cmd = std::string("cd '") + QUELVANE_SOURCE_DIR + "' && '" + QUELVANE_REPLAY + "' --save '" + save +
                      "' '" + dir.file("script.txt") + "' 2> /dev/null";
    int raw = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);

    struct { const char* file; const char* mode; const char* text; } checkpoints[] = {
        {"story.json", "\"mode\": 8,", "\"textId\": 228,"},
        {"night.json", "\"mode\": 10,", "\"textId\": 233,"},
        {"play.json", "\"mode\": 0,", "\"textId\": 236,"},
    };
    for (auto& c : checkpoints) {
        std::string state = readText(dir.file(c.file));
        EXPECT_NE(std::string::npos, state.find(c.mode)) << c.file << "\n" << state;
        EXPECT_NE(std::string::npos, state.find(c.text)) << c.file << "\n" << state;
        EXPECT_NE(std::string::npos, state.find("\"textOpen\": true,")) << c.file;
    }
    EXPECT_NE(std::string::npos, readText(dir.file("play.json")).find("\"zone\": 21,"));
}
