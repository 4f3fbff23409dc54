// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include <cstring>

#include "screens/Ecrans.h"

namespace {

using JeuTest = ShellFixture;

// Compares colours, not raw values, so the two surfaces may order their channels differently. Both
// must have 32-bit pixels, since each is read as a Uint32; a null surface or another size counts
// as different.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) {
            Uint8 r1, g1, b1, r2, g2, b2;
            SDL_GetRGB(reinterpret_cast<Uint32*>(static_cast<Uint8*>(a->pixels) + y * a->pitch)[x], a->format, &r1, &g1, &b1);
            SDL_GetRGB(reinterpret_cast<Uint32*>(static_cast<Uint8*>(b->pixels) + y * b->pitch)[x], b->format, &r2, &g2, &b2);
            if (r1 != r2 || g1 != g2 || b1 != b2) return false;
        }
    return true;
}

} // namespace

TEST_F(JeuTest, TheObjectsKnowEachOtherAndTheLogoComesFirst) {
    EXPECT_EQ(manette, partie->getManette());
    EXPECT_EQ(jeu->getEcrans(), partie->getEcrans());
    EXPECT_EQ(audio, partie->getAudio());
    EXPECT_EQ(Manette::Logo, manette->getMode());
    // A colour laid down beforehand makes the comparison prove that the frame was drawn, rather
    // than that the screen already held the right picture.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 1, 2, 3));
    EXPECT_EQ(0, jeu->frame());
    ASSERT_NE(nullptr, jeu->getEcrans()->getPrepared());
    EXPECT_TRUE(samePixels(screen, jeu->getEcrans()->getPrepared()));
}

TEST_F(JeuTest, ReservedModesDrawNothingAndEveryModeDraws) {
    const Uint32 marker = SDL_MapRGB(screen->format, 1, 2, 3);
    // The pixel looked at is (160, 120), the middle of the 320 by 240 screen. The pitch is in
    // bytes, hence the division by 4 to step in Uint32 units.
    for (int m : {1, 5}) {
        SDL_FillRect(screen, nullptr, marker);
        jeu->drawMode(m);
        EXPECT_EQ(marker, static_cast<Uint32*>(screen->pixels)[160 + 120 * screen->pitch / 4]) << m;
    }
    // Every other mode covers the screen, from whatever state the program is in.
    partie->startGame(1);
    // The marker is laid again for each mode; otherwise the pixels of the mode before would pass
    // for a drawing.
    for (int m = 0; m < Manette::ModeCount; m++) {
        if (m == 1 || m == 5) continue;
        if (m == Manette::Intro) jeu->getEcrans()->prepareIntro();   // as entering them does
        if (m == Manette::Night) jeu->getEcrans()->startNight();
        SDL_FillRect(screen, nullptr, marker);
        jeu->drawMode(m);
        EXPECT_NE(marker, static_cast<Uint32*>(screen->pixels)[160 + 120 * screen->pitch / 4]) << m;
    }
}

TEST_F(JeuTest, TheQuitFrameIsStillDrawn) {
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local one need not outlive the call. It must be
    // queued before frame(), which answers -1 for it where an ordinary frame gives 0.
    SDL_PushEvent(&quit);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 1, 2, 3));
    EXPECT_EQ(-1, jeu->frame());
    EXPECT_TRUE(samePixels(screen, jeu->getEcrans()->getPrepared()));
}

TEST_F(JeuTest, StoryAndNightCoverTheWholeScreen) {
    // The story leaves out the background under its picture: nothing of the
    // frame before may show through anywhere, with or without a picture.
    if (!std::ifstream("data/images/logos/intro1.png")) GTEST_SKIP() << "no story pictures built";
    const Uint32 marker = SDL_MapRGB(screen->format, 1, 2, 3);
    // Counts the pixels still holding the marker. A picture that itself used the colour (1, 2, 3)
    // would be counted as uncovered too.
    auto uncovered = [&]() {
        int n = 0;
        for (int y = 0; y < 240; y++)
            for (int x = 0; x < 320; x++)
                if (reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch)[x] == marker) n++;
        return n;
    };
    Ecrans* ecrans = jeu->getEcrans();
    ecrans->prepareIntro();
    // One prepareIntro() serves all the pages, and -1 is drawn as well as 0 to 5. The marker is
    // laid before each so that no page hides a gap in the next.
    for (int page = -1; page <= 5; page++) {
        SDL_FillRect(screen, nullptr, marker);
        ecrans->drawIntro(screen, page);
        EXPECT_EQ(0, uncovered()) << "story page " << page;
    }
    ecrans->startNight();
    SDL_FillRect(screen, nullptr, marker);
    ecrans->drawNight(screen);
    EXPECT_EQ(0, uncovered()) << "night";
}

// The rest is what remains until previousEnd + 20, or 0 once that is reached: 1019 leaves 1 and
// 1020 leaves 0. In the last two rows the end wraps to 4, so a tick of 2 leaves 2, while
// 0xFFFFFFF5 is above 4 and leaves 0.
TEST(JeuLoop, SleepsOutTheRestOfTwentyMilliseconds) {
    struct Case { Uint32 previousEnd, now, rest; } cases[] = {
        {1000, 1005, 15},   // a 5 ms frame sleeps 15 ms
        {1000, 1025, 0},    // a 25 ms frame is followed at once
        {1000, 1020, 0},
        {1000, 1019, 1},
        {1000, 1000, 20},
        {0xFFFFFFF0u, 0xFFFFFFF5u, 0},   // unsigned ticks: the end wraps past 0
        {0xFFFFFFF0u, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rest, Jeu::restOfFrame(c.previousEnd, c.now)) << c.previousEnd << " " << c.now;
}
