// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the shell, audio and replay tests.
#pragma once
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace shelltest {

// The library's video (for the event queue) with the dummy drivers.
inline void startVideo() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        ASSERT_NE(nullptr, SDL_SetVideoMode(320, 240, 32, 0)) << SDL_GetError();
    }
}

// Empties the event queue, returning what was in it.
inline std::vector<SDL_Event> drainEvents() {
    std::vector<SDL_Event> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) events.push_back(e);
    return events;
}

// A fresh directory under /tmp, removed with the object.
class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/quelvane-test-XXXXXX";
        const char* made = mkdtemp(name);
        path = made ? made : "/tmp";
    }
    ~TempDir() {
        std::error_code ec;
        if (path != "/tmp") std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string dir() const { return path + "/"; }
    std::string path;
};

inline void writeBytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::vector<unsigned char> littleInts(const std::vector<int>& values) {
    std::vector<unsigned char> bytes;
    for (int v : values) {
        unsigned int u = static_cast<unsigned int>(v);
        for (int i = 0; i < 4; i++) bytes.push_back(static_cast<unsigned char>((u >> (8 * i)) & 0xff));
    }
    return bytes;
}

// Runs the process from `dir` while the object lives.
class WorkingDir {
public:
    explicit WorkingDir(const std::string& dir) : old(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingDir() { std::filesystem::current_path(old); }

private:
    std::filesystem::path old;
};

} // namespace shelltest
