// SPDX-License-Identifier: GPL-3.0-or-later
// The screens inside a whole game: the results write the records, the text
// box plays its sounds.
#include "../shell/ShellFixture.h"

#include <SDL/SDL_image.h>

#include "screens/Ecrans.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"

namespace {

// A save file of 7072 bytes: play time, life and life maximum, magic maximum
// and whatever else is given (byte offset -> value).
std::vector<unsigned char> saveFile(int seconds, std::vector<std::pair<int, int>> values) {
    std::vector<int> words(7072 / 4, 0);
    words[0] = seconds;
    words[1] = 21;
    words[5] = words[6] = 20;
    words[8] = 32;
    for (auto& v : values) words[v.first / 4] = v.second;
    return shelltest::littleInts(words);
}

std::vector<int> systemFile(const std::string& path) {
    std::vector<unsigned char> bytes = shelltest::readBytes(path);
    std::vector<int> ints;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        ints.push_back((int)(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | (unsigned)bytes[i + 3] << 24));
    return ints;
}

class EcransGame : public ShellFixture {
protected:
    void SetUp() override {
        Plateforme::setHeadless(true);
        ShellFixture::SetUp();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        Plateforme::setHeadless(false);
    }
    // Plays slot 1 from this save file and finishes the game.
    void finish(const std::vector<unsigned char>& save) {
        shelltest::writeBytes(tmp.file("kesh1.dat"), save);
        partie->startGame(1);
        jeu->getEcrans()->prepareResults();
    }
};

}  // namespace

TEST_F(EcransGame, ResultsKeepTheBestTimeAndTheRanks) {
    // Three deaths, no shield: a slow game earns no rank flag but sets the first best time.
    finish(saveFile(9000, {{56, 3}}));
    EXPECT_EQ(9000, manette->getBestTime());
    std::vector<int> file = systemFile(tmp.file("system.dat"));
    ASSERT_EQ(6u, file.size());
    EXPECT_EQ((std::vector<int>{9000, 0, 0, 0}), std::vector<int>(file.begin() + 2, file.end()));

    // A slower game leaves the best time alone; a faster one under two hours
    // replaces it and earns the speed rank.
    finish(saveFile(9500, {{56, 3}}));
    EXPECT_EQ(9000, manette->getBestTime());
    finish(saveFile(7200, {{56, 3}}));
    EXPECT_EQ(7200, manette->getBestTime());
    file = systemFile(tmp.file("system.dat"));
    ASSERT_EQ(6u, file.size());
    EXPECT_EQ((std::vector<int>{7200, 0, 0, 1}), std::vector<int>(file.begin() + 2, file.end()));
}

TEST_F(EcransGame, UltimatePlayerEarnsSwankyAndNotTheCompletionFlag) {
    // No death, no bottle, no pendant, ten hearts, the small magic meter, no
    // shield: everything else complete.
    std::vector<std::pair<int, int>> all;
    for (int i = 8; i < 44; i++) all.push_back({76 + 4 * i, 1});                  // every piece
    for (int i = 0; i < 7; i++) all.push_back({252 + 4 * i, 1});                  // crystals
    for (int i : {1, 3, 4, 5, 6, 7, 9}) all.push_back({292 + 4 * i, 1});
    all.push_back({292, 5});
    all.push_back({292 + 4 * 8, 2});
    for (int k = 1; k <= 46; k++) all.push_back({356 + 4 * k, 1});              // monster kinds
    for (int k = 0; k < 3; k++)
        for (int d = 0; d < 9; d++) all.push_back({568 + 4 * (9 * k + d), 1});  // map, compass, boss key
    all.push_back({52, 5});                                                      // the legendary sword
    finish(saveFile(20000, all));
    EXPECT_EQ(1, manette->getRankDone(1));
    EXPECT_EQ(0, manette->getRankDone(0));
    EXPECT_EQ(0, manette->getRankDone(2));
    EXPECT_EQ(1, systemFile(tmp.file("system.dat"))[4]);
}

TEST_F(EcransGame, TextBoxSounds) {
    Dialogue* box = partie->getDialogue();
    auto soundsOf = [this](auto step) {
        audio->beginFrame();
        step();
        std::vector<int> s;
        for (int i = 0; i < audio->getFrameSoundCount(); i++) s.push_back(audio->getFrameSound(i));
        return s;
    };
    partie->openText(3, true, true, 8, 152, 304, 80);   // two pages
    // The letter blip comes with every revealed letter, one every second frame.
    std::vector<int> blips;
    for (int f = 0; f < 10; f++) {
        Plateforme::advanceClock(20);
        for (int s : soundsOf([&] { box->draw(screen); })) blips.push_back(s);
    }
    EXPECT_EQ(std::vector<int>(5, 0), blips);
    // Confirm during the reveal shows the page without a sound; then the next
    // page comes with sound 17 and the end of the text with sound 18.
    EXPECT_TRUE(soundsOf([&] { EXPECT_TRUE(box->advance()); }).empty());
    EXPECT_TRUE(box->isPageComplete());
    EXPECT_EQ((std::vector<int>{17}), soundsOf([&] { EXPECT_TRUE(box->advance()); }));
    box->advance();
    EXPECT_TRUE(has(soundsOf([&] { box->advance(); }), 18));
}

TEST_F(EcransGame, PieceOfHeartShowsTheQuartersTaken) {
    SDL_Surface* hearts = IMG_Load("data/images/menu/coeur.png");
    if (!hearts) GTEST_SKIP() << "data/images/menu/coeur.png is not built";
    SDL_Surface* source = SDL_ConvertSurface(hearts, screen->format, SDL_SWSURFACE);
    SDL_FreeSurface(hearts);
    const Uint32 blue = SDL_MapRGB(source->format, 0, 0, 255);
    // n pieces taken -> the cell of the picture: quarters, or the whole heart at (64, 0).
    struct { int pieces, cellX; } cases[] = {{5, 16}, {6, 32}, {7, 48}, {8, 64}};
    for (auto& c : cases) {
        std::vector<std::pair<int, int>> taken;
        for (int i = 0; i < c.pieces; i++) taken.push_back({76 + 4 * (8 + i), 1});
        shelltest::writeBytes(tmp.file("kesh1.dat"), saveFile(60, taken));
        partie->startGame(1);
        partie->openText(3, true, false, 8, 152, 304, 80);
        SDL_FillRect(screen, nullptr, 0);
        partie->getDialogue()->draw(screen);
        int same = 0, drawn = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) {
                Uint32 want = ((Uint32*)((Uint8*)source->pixels + y * source->pitch))[c.cellX + x];
                Uint32 got = ((Uint32*)((Uint8*)screen->pixels + (192 + y) * screen->pitch))[152 + x];
                if (want == blue) continue;
                drawn++;
                if ((want & 0xffffff) == (got & 0xffffff)) same++;
            }
        EXPECT_GT(drawn, 0) << c.pieces;
        EXPECT_EQ(drawn, same) << c.pieces;
        // The second page shows no heart.
        partie->getDialogue()->advance();
        SDL_FillRect(screen, nullptr, 0);
        partie->getDialogue()->draw(screen);
        Uint32 sum = 0;
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++) sum |= ((Uint32*)((Uint8*)screen->pixels + (192 + y) * screen->pitch))[152 + x];
        EXPECT_EQ(0u, sum & 0xffffff) << c.pieces;
    }
    SDL_FreeSurface(source);
}

TEST_F(EcransGame, ResultsLinesStandOutOnTheForest) {
    SDL_Surface* picture = IMG_Load("data/images/logos/arbre.png");
    if (!picture) GTEST_SKIP() << "data/images/logos/arbre.png is not built";
    finish(saveFile(9000, {{56, 3}}));
    SDL_Surface* shown = jeu->getEcrans()->getPrepared();
    ASSERT_NE(nullptr, shown);
    SDL_Surface* tile = SDL_ConvertSurface(picture, shown->format, SDL_SWSURFACE);
    SDL_FreeSurface(picture);
    auto at = [](SDL_Surface* s, int x, int y) {
        return ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] & 0xffffff;
    };
    // Between the lines the forest shows whole, from the last copy over each
    // pixel; on each line the white letters stand on it.
    int differ = 0;
    for (int y = 150; y < 168; y++)
        for (int x = 0; x < 320; x++) {
            int copyX = x < 96 ? 0 : x < 192 ? 96 : 192;
            if (at(shown, x, y) != at(tile, x - copyX, y % 48)) differ++;
        }
    EXPECT_EQ(0, differ);
    const Uint32 white = SDL_MapRGB(shown->format, 255, 255, 255) & 0xffffff;
    for (int line : {10, 30, 50, 70, 90, 110, 130, 170}) {
        int letters = 0;
        for (int y = line; y < line + 16; y++)
            for (int x = 0; x < 320; x++) letters += at(shown, x, y) == white;
        EXPECT_GT(letters, 20) << "line at y " << line;
    }
    SDL_FreeSurface(tile);
}
