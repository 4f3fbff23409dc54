// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "shell/Plateforme.h"

TEST(Plateforme, RandomIsRepeatableForASeed) {
    Plateforme::seedRandom(7);
    int first[8];
    for (int& v : first) v = Plateforme::random();
    Plateforme::seedRandom(7);
    for (int v : first) EXPECT_EQ(v, Plateforme::random());
    for (int v : first) EXPECT_GE(v, 0);
}

TEST(Plateforme, HeadlessClockMovesOnlyWhenAdvanced) {
    Plateforme::setHeadless(true);
    Uint32 t0 = Plateforme::ticks();
    Plateforme::delay(500);
    EXPECT_EQ(t0, Plateforme::ticks());
    Plateforme::advanceClock(20);
    EXPECT_EQ(t0 + 20, Plateforme::ticks());
    Plateforme::setHeadless(false);
}
