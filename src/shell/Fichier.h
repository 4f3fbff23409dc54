// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The files the game writes (the save slots and the system file): written
// whole beside the old file, synced to the disk and renamed over it, so that
// a crash or a power loss mid-write leaves the old file or the new one,
// never a half-written one.
class Fichier {
public:
    // Writes `size` bytes to `path`, creating its folder when it is missing.
    // On failure the old file is kept, the temporary file removed, and the
    // file and the reason are named on standard error; returns false.
    static bool writeAtomically(const std::string& path, const unsigned char* bytes, int size);
    // Removes the temporary files a killed write left in `folder` (names
    // ending in ".dat.tmp"); returns how many went.
    static int removeStaleTemporaries(const std::string& folder);
    // Creates `folder` and its parents when missing; false when it cannot.
    static bool ensureFolder(const std::string& folder);
    // The temporary file a write of `path` goes through.
    static std::string temporaryOf(const std::string& path) { return path + ".tmp"; }
};
