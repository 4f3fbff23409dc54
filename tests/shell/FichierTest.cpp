// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the save slots and the system file: the folder made when missing,
// the old file kept and the reason told when a write fails, and the leftovers
// of a killed write cleared at start-up.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "../support/Replay.h"
#include "shell/Fichier.h"

namespace {

const std::vector<unsigned char> oldBytes = {1, 2, 3, 4};
const std::vector<unsigned char> newBytes(7072, 0x5a);

struct Failure {
    const char* name;
    // Makes the write of `path` in `dir` fail; returns the path to write.
    std::string (*prepare)(const shelltest::TempDir& dir);
    const char* reason;
};

const Failure failures[] = {
    {"the folder is a file",
     [](const shelltest::TempDir& dir) {
         shelltest::writeBytes(dir.file("save"), oldBytes);
         return dir.file("save/kesh1.dat");
     },
     "the folder cannot be made"},
    {"the temporary file is blocked",
     [](const shelltest::TempDir& dir) {
         shelltest::writeBytes(dir.file("kesh1.dat"), oldBytes);
         std::filesystem::create_directory(dir.file("kesh1.dat.tmp"));
         return dir.file("kesh1.dat");
     },
     "cannot create its temporary file"},
    // Even for root, nothing can be created in /proc: a read-only folder.
    {"the folder is read-only", [](const shelltest::TempDir&) { return std::string("/proc/kesh1.dat"); },
     "cannot create its temporary file"},
};

}  // namespace

TEST(Fichier, AMissingFolderIsMadeAndTheBytesArriveWhole) {
    shelltest::TempDir dir;
    const std::string path = dir.file("a/b/kesh2.dat");
    ASSERT_TRUE(Fichier::writeAtomically(path, newBytes.data(), static_cast<int>(newBytes.size())));
    EXPECT_EQ(newBytes, shelltest::readBytes(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Fichier, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        shelltest::TempDir dir;
        const std::string path = f.prepare(dir);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Fichier::writeAtomically(path, newBytes.data(), static_cast<int>(newBytes.size())));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, err.find(path)) << err;
        EXPECT_NE(std::string::npos, err.find(f.reason)) << err;
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(oldBytes, shelltest::readBytes(path));
        }
    }
}

// A full disk, made with a limit on the size of the files this process
// writes: the write stops short, and the old file stays as it was.
TEST(Fichier, AFullDiskKeepsTheOldFile) {
    shelltest::TempDir dir;
    const std::string path = dir.file("kesh3.dat");
    shelltest::writeBytes(path, oldBytes);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &old));
    rlimit small = old;
    small.rlim_cur = 1024;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    testing::internal::CaptureStderr();
    const bool written = Fichier::writeAtomically(path, newBytes.data(), static_cast<int>(newBytes.size()));
    const std::string err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_NE(std::string::npos, err.find("the write failed")) << err;
    EXPECT_EQ(oldBytes, shelltest::readBytes(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// The game clears what a killed write left behind when it starts, and only that.
TEST(Fichier, StaleTemporaryFilesGoAtStartUp) {
    shelltest::TempDir dir;
    std::filesystem::create_directories(dir.file("save"));
    for (const char* name : {"kesh1.dat.tmp", "system.dat.tmp", "kesh1.dat", "notes.tmp"})
        shelltest::writeBytes(dir.file(std::string("save/") + name), oldBytes);
    replay::Script s;
    s.wait(3);
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("save/kesh1.dat.tmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("save/system.dat.tmp")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("save/kesh1.dat")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("save/notes.tmp")));
}

// "Save and quit" whose save cannot be written leaves the player in play,
// with the old slot as it was and the reason told, instead of returning to
// the logo as if the game were saved.
TEST(Fichier, AFailedSaveAndQuitStaysInPlay) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(86, 40).facing(1).coins(7).write(dir);
    const std::vector<unsigned char> before = shelltest::readBytes(dir.file("save/kesh1.dat"));
    // A folder, not empty, where the save's temporary file must go.
    std::filesystem::create_directories(dir.file("save/kesh1.dat.tmp"));
    shelltest::writeBytes(dir.file("save/kesh1.dat.tmp/keep"), oldBytes);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.tiredBox(1);
    s.wait(3);
    s.state("after.json");
    s.hold({"down"}, 10);
    s.state("walked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const replay::Json after = r.state("after.json");
    EXPECT_EQ(0, after["mode"].get<int>()) << "back at the logo although nothing was saved";
    EXPECT_EQ(21, after["zone"].get<int>());
    EXPECT_NE(std::string::npos, r.err.find(dir.file("save/kesh1.dat"))) << r.err;
    EXPECT_EQ(before, shelltest::readBytes(dir.file("save/kesh1.dat")));
    const replay::Json walked = r.state("walked.json");
    EXPECT_FALSE(walked["frozen"].get<bool>());
    EXPECT_GT(walked["hero"]["y"].get<int>(), after["hero"]["y"].get<int>());
}
