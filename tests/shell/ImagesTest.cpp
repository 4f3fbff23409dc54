// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "shell/Images.h"
#include "ShellSupport.h"

namespace {

// A 24-bit picture: pure blue on the left half, orange on the right.
void writeSheet(const std::string& file) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
    SDL_Rect right = {4, 0, 4, 4};
    SDL_FillRect(s, &right, SDL_MapRGB(s->format, 240, 128, 16));
    SDL_SaveBMP(s, file.c_str());
    SDL_FreeSurface(s);
}

}  // namespace

TEST(Images, EachFileIsDecodedOnceItsKeyedAndPlainPicturesSharePixels) {
    shelltest::startVideo();
    shelltest::TempDir dir;
    const std::string file = dir.file("sheet.bmp");
    writeSheet(file);
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 16, 0xf800, 0x07e0, 0x001f, 0);
    Images images;
    SDL_Surface* keyed = images.get(file.c_str(), true, screen->format);
    SDL_Surface* plain = images.get(file.c_str(), false, screen->format);
    ASSERT_NE(keyed, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(keyed, images.get(file.c_str(), true, screen->format));
    EXPECT_EQ(1, images.decoded());
    EXPECT_EQ(keyed->pixels, plain->pixels);
    EXPECT_EQ(16, keyed->format->BitsPerPixel);
    EXPECT_NE(0u, keyed->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(0u, plain->flags & SDL_SRCCOLORKEY);
    // Drawn over a red screen, the keyed one leaves the blue half out.
    for (SDL_Surface* p : {keyed, plain}) {
        SDL_FillRect(screen, nullptr, 0xf800);
        SDL_BlitSurface(p, nullptr, screen, nullptr);
        const Uint16* row = static_cast<const Uint16*>(screen->pixels);
        EXPECT_EQ(p == keyed ? 0xf800 : 0x001f, row[0]);
        EXPECT_EQ(SDL_MapRGB(screen->format, 240, 128, 16), row[5]);
    }
    // Another format is another picture; the same one is not read again.
    EXPECT_NE(keyed, images.get(file.c_str(), true, nullptr));
    EXPECT_EQ(2, images.decoded());
    SDL_FreeSurface(screen);
}

TEST(Images, RelativePathsAreTheWorkingDirectorysAndMissingFilesAreLookedForAgain) {
    shelltest::startVideo();
    shelltest::TempDir a, b;
    writeSheet(a.file("pic.bmp"));
    Images images;
    SDL_Surface* fromA = nullptr;
    {
        shelltest::WorkingDir here(a.path);
        fromA = images.get("pic.bmp", false, nullptr);
    }
    ASSERT_NE(fromA, nullptr);
    {
        shelltest::WorkingDir here(b.path);
        EXPECT_EQ(nullptr, images.get("pic.bmp", false, nullptr)) << "not a's picture";
        writeSheet(b.file("pic.bmp"));
        SDL_Surface* fromB = images.get("pic.bmp", false, nullptr);
        ASSERT_NE(fromB, nullptr);
        EXPECT_NE(fromA, fromB);
    }
    EXPECT_EQ(nullptr, images.get(nullptr, true, nullptr));
    EXPECT_EQ(nullptr, images.get(b.file("none.png").c_str(), true, nullptr));
}
