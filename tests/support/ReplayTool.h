// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replay tool the tests drive: the one built beside them, or the program
// that QUELVANE_REPLAY_TOOL names when it is set. tools/platform/arm.sh
// sets it to tools/platform/replay_pair.py, which runs the ARM build under
// emulation and checks its every output against the x86 build's.
//
// Every test source sees this (the build force-includes it), so QUELVANE_REPLAY
// reads as the path of the tool wherever a test starts it.
#include <cstdlib>

inline const char* quelvaneReplayTool() {
    const char* tool = std::getenv("QUELVANE_REPLAY_TOOL");
    return tool && *tool ? tool : QUELVANE_BUILT_REPLAY;
}
