// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures are read once per run: the world's, the hero's and the
// overlays' at start-up, a zone's foes and characters when first placed;
// playing reads none, and a second game none again.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "game/Partie.h"
#include "shell/Plateforme.h"
#include "../support/GameWorld.h"
#include "../support/Replay.h"

// The world, hero and overlay pictures are read at start-up; a zone's foes
// and characters are read when a zone first places them, once for the run.
// Nothing is read while playing, and nothing is read twice.
TEST(PicturesReplay, PicturesAreReadOncePerRunAndNeverWhilePlaying) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.zone(1).at(300, 300);
    save.write(dir);
    replay::Script s;
    s.frame = 2;
    s.state("logo.json");
    s.loadGame();
    s.wait(2);
    s.state("loaded.json");
    s.hold({"right"}, 60);
    s.hold({"down"}, 60);
    s.state("played.json");
    s.tiredBox(2);  // quit without saving, back to the logo
    s.wait(2);
    s.loadFromLogo();
    s.wait(2);
    s.state("again.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    replay::Json logo = r.state("logo.json"), loaded = r.state("loaded.json"), played = r.state("played.json"),
                 again = r.state("again.json");
    ASSERT_FALSE(again.is_null());
    EXPECT_EQ(0, loaded["mode"].get<int>());
    EXPECT_EQ(1, loaded["zone"].get<int>());
    EXPECT_EQ(1, again["zone"].get<int>());
    const int atStart = logo["picturesDecoded"].get<int>();
    EXPECT_GT(atStart, 20) << "the pictures are read at start-up";
    // Zone 1's foes and characters: a few sheets, each once.
    std::set<int> types, kinds;
    for (const auto& e : loaded["enemies"]) types.insert(e["type"].get<int>());
    for (const auto& p : loaded["npcs"]) kinds.insert(p["type"].get<int>());
    EXPECT_LE(loaded["picturesDecoded"].get<int>() - atStart, static_cast<int>(types.size() + kinds.size()));
    EXPECT_EQ(loaded["picturesDecoded"], played["picturesDecoded"]) << "a picture read while playing";
    EXPECT_EQ(played["picturesDecoded"], again["picturesDecoded"]) << "a picture read twice";
}

class SecondGame : public GameWorld {
protected:
    std::string mapDirectory() const override { return std::string(QUELVANE_SOURCE_DIR) + "/data/map/"; }
};

TEST_F(SecondGame, ReadsNoPictureAndDrawsTheSame) {
    const int before = Plateforme::picturesDecoded();
    partie->playFrame(screen);
    SDL_Surface* first = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    partie->startGame(1);
    partie->playFrame(screen);
    EXPECT_EQ(before, Plateforme::picturesDecoded());
    ASSERT_EQ(first->pitch, screen->pitch);
    EXPECT_EQ(0, std::memcmp(first->pixels, screen->pixels, static_cast<size_t>(screen->pitch) * screen->h));
    SDL_FreeSurface(first);
}
