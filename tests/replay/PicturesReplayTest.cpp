// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures are read once per run, at start-up: loading a game and
// playing it reads none, and a second game none again.
#include <gtest/gtest.h>

#include <cstring>

#include "game/Partie.h"
#include "shell/Plateforme.h"
#include "../support/GameWorld.h"
#include "../support/Replay.h"

TEST(PicturesReplay, LoadingAndPlayingAGameReadsNoPicture) {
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
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    replay::Json logo = r.state("logo.json"), loaded = r.state("loaded.json"), played = r.state("played.json");
    ASSERT_FALSE(played.is_null());
    EXPECT_EQ(0, loaded["mode"].get<int>());
    EXPECT_EQ(1, loaded["zone"].get<int>());
    EXPECT_GT(logo["picturesDecoded"].get<int>(), 20) << "the pictures are read at start-up";
    EXPECT_EQ(logo["picturesDecoded"], loaded["picturesDecoded"]);
    EXPECT_EQ(logo["picturesDecoded"], played["picturesDecoded"]);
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
