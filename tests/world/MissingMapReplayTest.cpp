// SPDX-License-Identifier: GPL-3.0-or-later
// Zones whose map file is missing, played through the real game: a door into
// one does not open, a save naming one starts at the home, and a game with no
// home map shows that it has none.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/Replay.h"

namespace {

// A map folder in the run's folder holding copies of the built maps of `zones`.
std::string mapFolder(const shelltest::TempDir& dir, std::initializer_list<int> zones) {
    const std::string folder = dir.file("maps");
    std::filesystem::create_directories(folder);
    for (int z : zones) {
        const std::string name = "carte" + std::to_string(z) + ".map";
        std::filesystem::copy_file(std::string(QUELVANE_SOURCE_DIR) + "/data/map/" + name, folder + "/" + name);
    }
    return folder;
}

}  // namespace

TEST(MissingMapReplay, ADoorIntoAZoneWithoutAMapStaysShut) {
    shelltest::TempDir dir;
    const std::string maps = mapFolder(dir, {1});  // the home's map is missing
    // In front of the home's door, where leaving the home puts the hero.
    replay::SaveRecord().zone(1).at(472, 584).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.state("before.json");
    s.hold({"up"}, 30);
    s.state("at-door.json");
    s.hold({"down"}, 20);
    s.state("back.json");
    replay::Run r = replay::run(dir, s, "--mute --maps '" + maps + "'");
    ASSERT_TRUE(r.ok()) << r.err;

    const replay::Json before = r.state("before.json"), door = r.state("at-door.json"), back = r.state("back.json");
    ASSERT_EQ(1, before["zone"].get<int>());
    EXPECT_LE(door["hero"]["y"].get<int>(), 567) << "the hero never reached the door";
    EXPECT_EQ(1, door["zone"].get<int>());
    EXPECT_FALSE(door["scrolling"].get<bool>());
    EXPECT_EQ(before["map"], door["map"]);
    EXPECT_EQ(1, back["zone"].get<int>());
    EXPECT_GT(back["hero"]["y"].get<int>(), door["hero"]["y"].get<int>()) << "the hero cannot walk back out";
    // Named once, with the file, however long he stands on the door.
    const std::string name = maps + "/carte21.map";
    const size_t at = r.err.find(name);
    ASSERT_NE(std::string::npos, at) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find(name, at + 1)) << r.err;
}

TEST(MissingMapReplay, ASaveInAZoneWithoutAMapLoadsAtTheHome) {
    shelltest::TempDir dir;
    const std::string maps = mapFolder(dir, {21});
    replay::SaveRecord().zone(14).at(664, 1400).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.state("loaded.json");
    replay::Run r = replay::run(dir, s, "--mute --maps '" + maps + "'");
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json st = r.state("loaded.json");
    EXPECT_EQ(21, st["zone"].get<int>());
    EXPECT_EQ(86, st["hero"]["x"].get<int>());
    EXPECT_EQ(24, st["hero"]["y"].get<int>());
    EXPECT_FALSE(st["textOpen"].get<bool>()) << "no dungeon name card at the home";
    EXPECT_NE(std::string::npos, r.err.find(maps + "/carte14.map")) << r.err;
}

TEST(MissingMapReplay, NoHomeMapIsSaidAndNotDrawnAsAPlace) {
    shelltest::TempDir dir;
    const std::string maps = mapFolder(dir, {});
    replay::SaveRecord().write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.state("loaded.json");
    s.shot("loaded.png");
    replay::Run r = replay::run(dir, s, "--mute --maps '" + maps + "'");
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json st = r.state("loaded.json");
    EXPECT_EQ(21, st["zone"].get<int>());
    EXPECT_EQ(replay::Json::array({0, 0}), st["map"]);
    EXPECT_NE(std::string::npos, r.err.find(maps + "/carte21.map")) << r.err;
    // Nothing of a place: the screen is black but for the message's lines.
    SDL_Surface* shot = IMG_Load(r.file("loaded.png").c_str());
    ASSERT_NE(nullptr, shot);
    SDL_Surface* rgb = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
    SDL_BlitSurface(shot, nullptr, rgb, nullptr);
    int lit = 0;
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++)
            if ((y < 96 || y > 140) && static_cast<const Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] != 0)
                ++lit;
    EXPECT_EQ(0, lit);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
}
