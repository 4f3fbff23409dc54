// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "shell/Plateforme.h"

// Desktop size in, factors out: the window leaves room for a title bar and
// panels, full screen uses every line; never below 1, never above the cap.
TEST(PlateformeDisplay, TheFactorIsTheLargestWholeMultipleThatFits) {
    struct Case { int w, h, window, full; } cases[] = {
        {1920, 1080, 4, 4}, {1366, 768, 2, 3}, {1280, 1024, 4, 4}, {1280, 720, 2, 3},
        {2560, 1440, 5, 6}, {3840, 2160, 8, 9}, {1024, 600, 2, 2}, {640, 480, 1, 2},
        {320, 240, 1, 1}, {200, 100, 1, 1}, {0, 0, 1, 1}, {1920, 1200, 4, 5},
        // Width binds on a tall screen.
        {1080, 1920, 3, 3},
        {100000, 100000, Plateforme::MaxScale, Plateforme::MaxScale},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.window, Plateforme::windowScale(c.w, c.h)) << c.w << "x" << c.h;
        EXPECT_EQ(c.full, Plateforme::scaleToFit(c.w, c.h)) << c.w << "x" << c.h;
    }
}

TEST(PlateformeDisplay, AFactorIsAWholeNumberFromOneToTheCap) {
    struct Case { const char* text; int value; } cases[] = {
        {"1", 1}, {"3", 3}, {"16", 16}, {"0", 0}, {"17", 0}, {"-2", 0}, {"+2", 0}, {"2x", 0},
        {"2.5", 0}, {"", 0}, {" 2", 0}, {"99999999999999999999", 0}, {nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, Plateforme::parseScale(c.text)) << (c.text ? c.text : "null");
}
