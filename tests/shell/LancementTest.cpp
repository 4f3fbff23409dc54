// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Lancement.h"

namespace {

// Puts a program name in front, as in a real argv, which is why the list is taken by value. No
// null ends the array, so read() must go by the count. The environment's value comes in as a
// parameter, so the tests do not depend on the real one.
Lancement launch(std::vector<const char*> args, const char* scaleVariable = nullptr) {
    args.insert(args.begin(), "quelvane");
    return Lancement::read(static_cast<int>(args.size()), args.data(), scaleVariable);
}

}  // namespace

TEST(Lancement, OptionsAndTheEnvironmentChooseTheDisplayAndTheSaves) {
    Lancement l = launch({});
    // 0 stands for no factor chosen.
    EXPECT_EQ(0, l.scale);
    EXPECT_FALSE(l.fullScreen);
    EXPECT_TRUE(l.saveDirectory.empty());
    EXPECT_TRUE(l.error.empty());

    l = launch({"--scale", "3", "--fullscreen", "--save", "/home/a/saves"});
    EXPECT_EQ(3, l.scale);
    EXPECT_TRUE(l.fullScreen);
    // A slash is added when the folder lacks one; "/tmp/q/" below already ends in one and stays as
    // it is.
    EXPECT_EQ("/home/a/saves/", l.saveDirectory);
    EXPECT_TRUE(l.error.empty()) << l.error;

    l = launch({"--scale=2", "--save=/tmp/q/"});
    EXPECT_EQ(2, l.scale);
    EXPECT_EQ("/tmp/q/", l.saveDirectory);

    // The environment's factor, which the command line overrides.
    EXPECT_EQ(5, launch({}, "5").scale);
    EXPECT_EQ(1, launch({"--scale", "1"}, "5").scale);
    // A bad environment value is only a warning.
    l = launch({}, "huge");
    // The bad value leaves the same 0 as no value at all.
    EXPECT_EQ(0, l.scale);
    EXPECT_TRUE(l.error.empty());
    EXPECT_NE(std::string::npos, l.warning.find("QUELVANE_SCALE=huge"));

    EXPECT_TRUE(launch({"--help"}).help);
}

TEST(Lancement, AWrongCommandLineSaysWhat) {
    // Each text need only occur somewhere in the error. An option without its value and one with
    // an empty value, "--save" and "--save=", are told apart.
    struct Case { std::vector<const char*> args; const char* says; } cases[] = {
        {{"--scale"}, "--scale needs a value"},
        {{"--scale", "0"}, "--scale 0"},
        {{"--scale", "20"}, "--scale 20"},
        {{"--save"}, "--save needs a value"},
        {{"--save="}, "--save needs a folder"},
        {{"--zoom", "2"}, "unknown option --zoom"},
        {{"extra"}, "unknown option extra"},
    };
    for (const Case& c : cases) {
        Lancement l = launch(c.args);
        EXPECT_NE(std::string::npos, l.error.find(c.says)) << c.says << " / " << l.error;
    }
}
