// SPDX-License-Identifier: GPL-3.0-or-later
// quelvane-replay: the game, headless and deterministic, driven by a script.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quelvane-replay [--seed N] SCRIPT\n");
        return 2;
    }
    return 0;
}
