// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop display, through the real game: the window the largest whole
// multiple of the frame that fits the desktop, full screen the picture
// enlarged by whole multiples and centred on black, F11 and Alt+Return to
// switch, none of which the game itself sees.
#include "../support/Picture.h"
#include "../support/Replay.h"

#include <cstring>
#include <string>

namespace {

// How many pixels of `shown` differ from the frame enlarged k times at
// (ox, oy) with black all around.
int mismatches(const replay::Picture& shown, const replay::Picture& frame, int k, int ox, int oy) {
    int wrong = 0;
    for (int y = 0; y < shown.h; y++)
        for (int x = 0; x < shown.w; x++) {
            const int fx = x - ox, fy = y - oy;
            const bool inside = fx >= 0 && fy >= 0 && fx < 320 * k && fy < 240 * k;
            wrong += inside ? std::memcmp(shown.at(x, y), frame.at(fx / k, fy / k), 3) != 0 : !shown.black(x, y);
        }
    return wrong;
}

}  // namespace

TEST(DisplayReplay, TheDisplayShowsTheFrameAtTheChosenSize) {
    struct Case {
        const char* options;
        int w, h, k, ox, oy;
    } cases[] = {
        {"--desktop 1920x1080", 1280, 960, 4, 0, 0},
        {"--desktop 1366x768", 640, 480, 2, 0, 0},
        {"--desktop 1920x1080 --scale 1", 320, 240, 1, 0, 0},
        {"--desktop 800x600 --scale 3", 960, 720, 3, 0, 0},
        {"--desktop 1024x768 --fullscreen", 1024, 768, 3, 32, 24},
    };
    for (const Case& c : cases) {
        shelltest::TempDir dir;
        replay::Script s;
        s.wait(30);
        s.shot("frame.png");
        s.window("shown.png");
        replay::Run r = replay::run(dir, s, std::string("--mute ") + c.options);
        ASSERT_TRUE(r.ok()) << c.options << ": " << r.err;
        replay::Picture frame, shown;
        ASSERT_TRUE(frame.load(r.file("frame.png")));
        ASSERT_TRUE(shown.load(r.file("shown.png")));
        ASSERT_EQ(320, frame.w);
        EXPECT_EQ(c.w, shown.w) << c.options;
        ASSERT_EQ(c.h, shown.h) << c.options;
        EXPECT_EQ(0, mismatches(shown, frame, c.k, c.ox, c.oy)) << c.options;
    }
}

TEST(DisplayReplay, F11AndAltReturnSwitchFullScreenWithoutTheGameSeeingThem) {
    shelltest::TempDir dir;
    replay::Script s;
    s.wait(30);
    s.shot("frame1.png");
    s.window("window1.png");
    s.press("f11");
    s.shot("frame2.png");
    s.window("full.png");
    s.state("full.json");
    s.hold({"left alt", "return"}, 2);
    s.wait(4);
    s.shot("frame3.png");
    s.window("window2.png");
    s.state("back.json");
    // A plain Return still reaches the game: the logo gives way to the title.
    s.press("return");
    s.wait(10);
    s.state("title.json");
    replay::Run r = replay::run(dir, s, "--mute --desktop 1920x1080");
    ASSERT_TRUE(r.ok()) << r.err;

    replay::Picture frame1, window1;
    ASSERT_TRUE(frame1.load(r.file("frame1.png")));
    ASSERT_TRUE(window1.load(r.file("window1.png")));
    ASSERT_EQ(1280, window1.w);
    ASSERT_EQ(960, window1.h);
    EXPECT_EQ(0, mismatches(window1, frame1, 4, 0, 0));

    // Full screen: the whole desktop, the frame four times larger in its middle.
    replay::Picture frame2, full;
    ASSERT_TRUE(frame2.load(r.file("frame2.png")));
    ASSERT_TRUE(full.load(r.file("full.png")));
    ASSERT_EQ(1920, full.w);
    ASSERT_EQ(1080, full.h);
    EXPECT_EQ(0, mismatches(full, frame2, 4, 320, 60));

    replay::Picture frame3, window2;
    ASSERT_TRUE(frame3.load(r.file("frame3.png")));
    ASSERT_TRUE(window2.load(r.file("window2.png")));
    ASSERT_EQ(1280, window2.w);
    ASSERT_EQ(960, window2.h);
    EXPECT_EQ(0, mismatches(window2, frame3, 4, 0, 0));

    // Neither F11 nor Alt+Return moved the logo on.
    EXPECT_EQ(2, r.state("full.json")["mode"].get<int>());
    EXPECT_EQ(2, r.state("back.json")["mode"].get<int>());
    EXPECT_EQ(3, r.state("title.json")["mode"].get<int>());
}
