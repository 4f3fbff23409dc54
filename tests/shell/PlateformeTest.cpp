// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "shell/Plateforme.h"
#include "ShellSupport.h"

#include <cstring>

// Checks the static helpers of Plateforme: the seeded random numbers, the clock, the loading of
// pictures and the two blit functions. The seed, the headless switch and the registered screen are
// shared by the whole process, so a test sets what it relies on, and the clock and picture tests
// put their setting back. The blit test uses SDL itself as the reference: both draw the same part
// on equal targets, and the rows must match byte for byte.
TEST(Plateforme, RandomIsRepeatableForASeed) {
    Plateforme::seedRandom(7);
    int first[8];
    for (int& v : first) v = Plateforme::random();
    Plateforme::seedRandom(7);
    for (int v : first) EXPECT_EQ(v, Plateforme::random());
    for (int v : first) EXPECT_GE(v, 0);
    // A generator, not a constant: the values differ along a run and from
    // one seed to another.
    int distinct = 0;
    // Adding the comparison counts 1 for each value that differs from the first.
    for (int i = 1; i < 8; i++) distinct += first[i] != first[0];
    EXPECT_GT(distinct, 0);
    Plateforme::seedRandom(8);
    int same = 0;
    for (int v : first) same += Plateforme::random() == v;
    // Single values may coincide between two seeds; eight matches out of eight would mean that the
    // seed has no effect.
    EXPECT_LT(same, 8);
}

TEST(Plateforme, HeadlessClockMovesOnlyWhenAdvanced) {
    Plateforme::setHeadless(true);
    // Times are compared with this first reading, so the clock need not start at 0. The delay of
    // 500 must leave it unchanged, and advanceClock(20) must add exactly 20.
    Uint32 t0 = Plateforme::ticks();
    Plateforme::delay(500);
    EXPECT_EQ(t0, Plateforme::ticks());
    Plateforme::advanceClock(20);
    EXPECT_EQ(t0 + 20, Plateforme::ticks());
    // The switch is static, so left on it would stop the clock for whatever runs next in this
    // process.
    Plateforme::setHeadless(false);
}

// Pictures take the registered screen's format, not the display's: the 32-bit
// display here against a 16-bit drawing surface, as on the handheld.
TEST(Plateforme, PicturesTakeTheRegisteredScreensFormat) {
    // A display is needed because the last part of the test compares a picture with the video
    // surface's format.
    shelltest::startVideo();
    shelltest::TempDir dir;
    SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 2, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    ASSERT_NE(source, nullptr);
    SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 0, 0, 255));
    SDL_Rect second = {0, 1, 16, 1};
    // The top row is blue and the second red. The value 248 is 31 * 8, so it fits the five red
    // bits of the 16-bit format without loss and must come out as 0xf800.
    SDL_FillRect(source, &second, SDL_MapRGB(source->format, 248, 0, 0));
    const std::string file = dir.file("sheet.bmp");
    ASSERT_EQ(SDL_SaveBMP(source, file.c_str()), 0);
    SDL_FreeSurface(source);

    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    ASSERT_NE(screen, nullptr);
    Plateforme::setScreen(screen);
    SDL_FreeSurface(screen);  // the format is kept, not the surface
    SDL_Surface* p = Plateforme::loadPicture(file.c_str(), true);
    // The registration is cleared before the assertions, because a failed ASSERT leaves the
    // function at once and would let the 16-bit format reach later tests.
    Plateforme::setScreen(nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->format->BitsPerPixel, 16);
    EXPECT_EQ(p->format->Rmask, 0xf800u);
    EXPECT_EQ(p->flags & SDL_RLEACCEL, 0u);
    ASSERT_NE(p->flags & SDL_SRCCOLORKEY, 0u);
    // Full blue, 255, becomes 31 in the lowest five bits, which is 0x001f.
    EXPECT_EQ(p->format->colorkey, 0x001fu);
    // The pitch is in bytes, so it is added to a byte pointer before the row is read as 16-bit
    // pixels.
    const Uint16* row1 = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(p->pixels) + p->pitch);
    EXPECT_EQ(row1[0], 0xf800);
    SDL_FreeSurface(p);

    // Forgotten again: the display's format.
    p = Plateforme::loadPicture(file.c_str(), false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->format->BitsPerPixel, SDL_GetVideoSurface()->format->BitsPerPixel);
    EXPECT_EQ(p->flags & SDL_SRCCOLORKEY, 0u);
    SDL_FreeSurface(p);
}

// The row-by-row copy gives exactly what the library's blit gives, clipped to
// the picture and to the target's clip rectangle, keyed or not, in 32 and 16 bits.
TEST(Plateforme, BlitMatchesTheLibrarysBlit) {
    struct Case { int sx, sy, w, h, dx, dy; };
    const Case cases[] = {
        {0, 0, 8, 8, 4, 4},      // inside
        {3, 2, 9, 5, -4, -3},    // off the target's top left
        {6, 5, 20, 20, 14, 10},  // past the picture's and the target's far edges
        {-3, -2, 6, 6, 2, 2},    // starting before the picture
        {0, 0, 0, 5, 1, 1},      // empty
        {2, 2, 5, 5, 40, 2},     // wholly outside
    };
    // The first rectangle is the whole target, the second a window of 9 by 7 inside it, so the
    // cases are cut both by the surface's edge and by a narrower clip.
    const SDL_Rect clips[] = {{0, 0, 20, 16}, {3, 2, 9, 7}};
    for (int bits : {32, 16}) {
        const Uint32 r = bits == 32 ? 0xff0000 : 0xf800, g = bits == 32 ? 0xff00 : 0x07e0, b = bits == 32 ? 0xff : 0x1f;
        SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 12, 10, bits, r, g, b, 0);
        ASSERT_NE(sheet, nullptr);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                SDL_Rect px = {Sint16(x), Sint16(y), 1, 1};
                // Along a row 7x takes the five remainders of 5 in turn, so one pixel in five is
                // blue. With the key on, this breaks the rows into short runs.
                const bool blue = (x * 7 + y * 3) % 5 == 0;
                // Red grows with x and green with y, so a part copied from a place one pixel off
                // would show. Blue stays at 40 here, which keeps these pixels apart from the key
                // colour.
                SDL_FillRect(sheet, &px, blue ? SDL_MapRGB(sheet->format, 0, 0, 255)
                                              : SDL_MapRGB(sheet->format, Uint8(20 * x), Uint8(25 * y), 40));
            }
        for (bool keyed : {false, true}) {
            // A flag of 0 removes the key, so the same sheet serves both rounds.
            SDL_SetColorKey(sheet, keyed ? SDL_SRCCOLORKEY : 0, SDL_MapRGB(sheet->format, 0, 0, 255));
            for (const SDL_Rect& clip : clips)
                for (const Case& c : cases) {
                    SDL_Surface* ours = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 16, bits, r, g, b, 0);
                    SDL_Surface* theirs = SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 16, bits, r, g, b, 0);
                    ASSERT_TRUE(ours && theirs);
                    // Both targets start with the same colour, so pixels that are skipped or
                    // clipped away compare equal too.
                    SDL_FillRect(ours, nullptr, SDL_MapRGB(ours->format, 9, 200, 9));
                    SDL_FillRect(theirs, nullptr, SDL_MapRGB(theirs->format, 9, 200, 9));
                    SDL_Rect cl = clip;
                    SDL_SetClipRect(ours, &cl);
                    SDL_SetClipRect(theirs, &cl);
                    Plateforme::blit(sheet, c.sx, c.sy, c.w, c.h, ours, c.dx, c.dy);
                    SDL_Rect from = {Sint16(c.sx), Sint16(c.sy), Uint16(c.w), Uint16(c.h)};
                    SDL_Rect to = {Sint16(c.dx), Sint16(c.dy), 0, 0};
                    // SDL ignores the width and height passed in the target rectangle and writes
                    // the drawn part back into it. For the second case with the full clip, 4
                    // columns and 3 rows fall outside, so 9 by 5 at -4, -3 comes back as 5 by 2 at
                    // 0, 0.
                    SDL_BlitSurface(sheet, &from, theirs, &to);
                    // With the library's own arguments, the target rectangle
                    // comes back as the part drawn, as the library's does.
                    SDL_Rect ourFrom = {Sint16(c.sx), Sint16(c.sy), Uint16(c.w), Uint16(c.h)};
                    SDL_Rect ourTo = {Sint16(c.dx), Sint16(c.dy), 0, 0};
                    // This draws the same part over the first result, which must leave the pixels
                    // as they were. The row comparison below therefore covers both functions.
                    Plateforme::blitSurface(sheet, &ourFrom, ours, &ourTo);
                    EXPECT_EQ(ourTo.w, to.w);
                    EXPECT_EQ(ourTo.h, to.h);
                    // When nothing is drawn, just the empty size has to agree, not the position.
                    if (to.w && to.h) {
                        EXPECT_EQ(ourTo.x, to.x);
                        EXPECT_EQ(ourTo.y, to.y);
                    }
                    // Rows are compared over their 20 visible pixels, 80 bytes in 32 bits and 40
                    // in 16, because the pitch may include padding with undefined contents.
                    const int rowBytes = 20 * bits / 8;
                    for (int y = 0; y < 16; ++y)
                        EXPECT_EQ(std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                              static_cast<Uint8*>(theirs->pixels) + y * theirs->pitch, rowBytes),
                                  0)
                            << bits << " bits, keyed " << keyed << ", clip " << clip.x << "," << clip.y << ", part "
                            << c.sx << "," << c.sy << " " << c.w << "x" << c.h << " to " << c.dx << "," << c.dy
                            << ", row " << y;
                    SDL_FreeSurface(ours);
                    SDL_FreeSurface(theirs);
                }
        }
        SDL_FreeSurface(sheet);
    }
}
