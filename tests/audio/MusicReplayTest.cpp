// SPDX-License-Identifier: GPL-3.0-or-later
// The game's music through the replay tool, with its audio (the dummy
// driver): the pieces play from their renderings, and from their MIDI files
// where the renderings are missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/Replay.h"

namespace {

// The logo, then the title, then the player select, a state of each.
replay::Script titleThenSelect() {
    replay::Script s;
    s.frame = 10;
    s.press();
    s.wait(4);
    s.state("title.json");
    s.press();
    s.wait(4);
    s.state("select.json");
    return s;
}

}  // namespace

TEST(MusicReplay, TheFrontEndPlaysTheRenderings) {
    shelltest::TempDir dir;
    replay::Run r = replay::run(dir, titleThenSelect(), "");
    ASSERT_TRUE(r.ok()) << r.err;
    replay::Json title = r.state("title.json"), select = r.state("select.json");
    ASSERT_FALSE(title.is_null());
    EXPECT_EQ(3, title["mode"].get<int>());
    EXPECT_EQ(45, title["music"]["current"].get<int>());
    EXPECT_EQ("data/music/Titre.ogg", title["musicSource"].get<std::string>());
    EXPECT_EQ(46, select["music"]["current"].get<int>());
    EXPECT_EQ("data/music/Selection.ogg", select["musicSource"].get<std::string>());
}

TEST(MusicReplay, WithoutRenderingsTheMidiFilesPlay) {
    namespace fs = std::filesystem;
    shelltest::TempDir dir, game;
    const fs::path data = fs::path(QUELVANE_SOURCE_DIR) / "data";
    fs::create_directories(game.file("data/music"));
    for (const char* sub : {"images", "sound", "map"}) fs::create_directory_symlink(data / sub, game.file("data/") + sub);
    for (const auto& e : fs::directory_iterator(data / "music"))
        if (e.path().extension() == ".mid") fs::create_symlink(e.path(), game.file("data/music/") + e.path().filename().string());
    replay::Run r = replay::run(dir, titleThenSelect(), "", game.path);
    ASSERT_TRUE(r.ok()) << r.err;
    replay::Json title = r.state("title.json"), select = r.state("select.json");
    ASSERT_FALSE(title.is_null());
    EXPECT_EQ(3, title["mode"].get<int>());
    EXPECT_EQ("data/music/Titre.mid", title["musicSource"].get<std::string>());
    EXPECT_EQ("data/music/Selection.mid", select["musicSource"].get<std::string>());
}
