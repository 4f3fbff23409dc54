// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// How the player started the game: the window's size, full screen, and where
// the saves go. Read from the command line and the environment:
//
//   quelvane [--scale N] [--fullscreen] [--save DIR]
//
// --scale N (or QUELVANE_SCALE=N) shows the 320 x 240 picture N times larger
// (1 keeps the handheld's size; by default the largest that fits the desktop);
// --fullscreen starts full screen; --save DIR keeps the save slots and the
// system file in DIR instead of data/save/. The command line wins over the
// environment.
class Lancement {
public:
    int scale = 0;               // 0: the largest that fits
    bool fullScreen = false;
    std::string saveDirectory;   // empty: the game's default; else ends with '/'
    bool help = false;           // --help: print the usage and stop
    std::string error;           // what was wrong on the command line, if anything
    std::string warning;         // what was wrong in the environment (then ignored)

    // `scaleVariable` is the value of QUELVANE_SCALE, or null.
    static Lancement read(int argc, const char* const* argv, const char* scaleVariable);
    static const char* usage();
};
