// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/Images.h"
#include "ShellSupport.h"

namespace {

// A 24-bit picture: pure blue on the left half, orange on the right.
void writeSheet(const std::string& file) {
    // The last mask is 0, so the sheet carries no alpha: any transparency seen later has to come
    // from the colour key, not from the file.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 255));
    // Columns 4 to 7 become orange and 0 to 3 stay blue, so the test can read column 0 for one
    // half and column 5 for the other.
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
    // In this 5-6-5 format full red is 0xf800 and full blue 0x001f, the raw values the checks
    // below compare with.
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 16, 0xf800, 0x07e0, 0x001f, 0);
    Images images;
    SDL_Surface* keyed = images.get(file.c_str(), true, screen->format);
    SDL_Surface* plain = images.get(file.c_str(), false, screen->format);
    ASSERT_NE(keyed, nullptr);
    ASSERT_NE(plain, nullptr);
    // Asking again with the same name, key flag and format must return the same surface. The
    // pictures belong to `images`, so the test frees only the screen.
    EXPECT_EQ(keyed, images.get(file.c_str(), true, screen->format));
    EXPECT_EQ(1, images.decoded());
    // The two surfaces differ in their colour key flag but point at one pixel buffer, so writing
    // into either would change both.
    EXPECT_EQ(keyed->pixels, plain->pixels);
    EXPECT_EQ(16, keyed->format->BitsPerPixel);
    EXPECT_NE(0u, keyed->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(0u, plain->flags & SDL_SRCCOLORKEY);
    // Drawn over a red screen, the keyed one leaves the blue half out.
    for (SDL_Surface* p : {keyed, plain}) {
        // The red fill is renewed for each picture. Column 0 then stays 0xf800 under the keyed
        // one, whose blue is skipped, and becomes 0x001f under the plain one; column 5 is orange
        // for both.
        SDL_FillRect(screen, nullptr, 0xf800);
        SDL_BlitSurface(p, nullptr, screen, nullptr);
        const Uint16* row = static_cast<const Uint16*>(screen->pixels);
        EXPECT_EQ(p == keyed ? 0xf800 : 0x001f, row[0]);
        EXPECT_EQ(SDL_MapRGB(screen->format, 240, 128, 16), row[5]);
    }
    // Another format is another picture; the same one is not read again.
    EXPECT_NE(keyed, images.get(file.c_str(), true, nullptr));
    // The null format raises the count from 1 to 2 though the file is the same.
    EXPECT_EQ(2, images.decoded());
    SDL_FreeSurface(screen);
}

// One Images object serves both folders, so a cache that went by the bare name "pic.bmp" would
// hand a's picture to b.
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
        // This miss must not be remembered: the same name is asked for again once the file exists,
        // and has to be found then.
        EXPECT_EQ(nullptr, images.get("pic.bmp", false, nullptr)) << "not a's picture";
        writeSheet(b.file("pic.bmp"));
        SDL_Surface* fromB = images.get("pic.bmp", false, nullptr);
        ASSERT_NE(fromB, nullptr);
        EXPECT_NE(fromA, fromB);
    }
    // A null name and an absent file both give a null picture, which callers have to expect.
    EXPECT_EQ(nullptr, images.get(nullptr, true, nullptr));
    EXPECT_EQ(nullptr, images.get(b.file("none.png").c_str(), true, nullptr));
}

// The plain conversion of 24-bit pictures gives the library's pixels, for
// the screens' formats.
TEST(Images, ConversionGivesTheLibrarysPixels) {
    // A row holds 3 * 37 = 111 bytes, which SDL pads to a pitch of 112. The odd width thus catches
    // code that steps by the width instead of the pitch.
    SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 37, 23, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(source, nullptr);
    // A fixed seed gives the same noise on each run, so a failure can be repeated. The unsigned
    // product wraps harmlessly, and the shift by 16 avoids the low bits, which repeat quickly in
    // such a generator.
    unsigned seed = 12345;
    for (int y = 0; y < source->h; y++) {
        Uint8* row = static_cast<Uint8*>(source->pixels) + y * source->pitch;
        for (int i = 0; i < 3 * source->w; i++) {
            seed = seed * 1103515245u + 12345u;
            row[i] = static_cast<Uint8>(seed >> 16);
        }
    }
    const Uint32 formats[][4] = {
        {16, 0xf800, 0x07e0, 0x001f}, {16, 0x7c00, 0x03e0, 0x001f}, {32, 0xff0000, 0xff00, 0xff}, {32, 0xff, 0xff00, 0xff0000},
    };
    for (const auto& f : formats) {
        // A 1 by 1 surface is made only for its pixel format. Both conversions read that format,
        // so it is freed after them.
        SDL_Surface* like = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, static_cast<int>(f[0]), f[1], f[2], f[3], 0);
        SDL_Surface* ours = Images::convert(source, like->format);
        SDL_Surface* library = SDL_ConvertSurface(source, like->format, SDL_SWSURFACE);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->format->BitsPerPixel, ours->format->BitsPerPixel);
        EXPECT_EQ(library->format->Rmask, ours->format->Rmask);
        EXPECT_EQ(library->flags, ours->flags);
        // Counts differing rows, not pixels. Only the visible bytes are compared, 74 per row at 16
        // bits and 148 at 32, because the padding up to the pitch may hold anything.
        int differ = 0;
        for (int y = 0; y < source->h; y++)
            differ += std::memcmp(static_cast<Uint8*>(ours->pixels) + y * ours->pitch,
                                  static_cast<Uint8*>(library->pixels) + y * library->pitch,
                                  static_cast<size_t>(source->w) * ours->format->BytesPerPixel) != 0;
        EXPECT_EQ(0, differ) << "format " << f[0] << " " << std::hex << f[1];
        SDL_FreeSurface(ours);
        SDL_FreeSurface(library);
        SDL_FreeSurface(like);
    }
    SDL_FreeSurface(source);
}
