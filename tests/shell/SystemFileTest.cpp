// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include <filesystem>

namespace {

// One content of the system file and the values expected after reading it. The file holds six
// little-endian 4-byte integers, 24 bytes in all, in the order of the expected fields.
struct SystemCase {
    const char* name;
    std::vector<unsigned char> bytes;   // empty with absent = true: no file
    bool absent;
    int music, sound, bestTime, rank0, rank1, rank2;
};

// The system file is read by the constructor: each case starts a new run.
class SystemFileTest : public ShellFixture {
protected:
    void check(const SystemCase& c) {
        SCOPED_TRACE(c.name);
        // The file of the previous case is removed first, or the absent case would read it.
        // Removing a file that does not exist is not an error.
        std::filesystem::remove(tmp.file("system.dat"));
        if (!c.absent) shelltest::writeBytes(tmp.file("system.dat"), c.bytes);
        restart();
        EXPECT_EQ(c.music, audio->getMusicVolume());
        EXPECT_EQ(c.sound, audio->getSoundVolume());
        EXPECT_EQ(c.bestTime, manette->getBestTime());
        EXPECT_EQ(c.rank0, manette->getRankDone(0));
        EXPECT_EQ(c.rank1, manette->getRankDone(1));
        EXPECT_EQ(c.rank2, manette->getRankDone(2));
    }
};

} // namespace

TEST_F(SystemFileTest, ReadingTrustsOnlyWhatMakesSense) {
    using shelltest::littleInts;
    // Ten bytes are two whole integers and half of the third. Those two extra bytes already spell
    // 77 in little-endian order, so a partial read would show up as a best time of 77.
    std::vector<unsigned char> ten = littleInts({48, 16, 77});
    ten.resize(10);
    // Each field is judged alone. Volumes must be 0 to 64 or fall back to 32, a negative time
    // becomes 0, and a rank other than 0 or 1 becomes 0. So 65 and -1 lose both volumes while the
    // three ranks beside them are kept. Bytes past 24 are ignored.
    const SystemCase cases[] = {
        {"no file: defaults", {}, true, 32, 32, 0, 0, 0, 0},
        {"a whole file", littleInts({64, 0, 5400, 1, 0, 1}), false, 64, 0, 5400, 1, 0, 1},
        {"8 bytes: the volumes only", littleInts({64, 16}), false, 64, 16, 0, 0, 0, 0},
        {"a field cut short keeps its default", ten, false, 48, 16, 0, 0, 0, 0},
        {"zero length", {}, false, 32, 32, 0, 0, 0, 0},
        {"longer than 24 bytes", littleInts({8, 24, 100, 0, 1, 0, 99, 99}), false, 8, 24, 100, 0, 1, 0},
        {"hostile values", littleInts({200, -8, -5, 2, 7, -1}), false, 32, 32, 0, 0, 0, 0},
        {"just out of range", littleInts({65, -1, -1, 1, 1, 1}), false, 32, 32, 0, 1, 1, 1},
        {"the range ends", littleInts({0, 64, 359999, 0, 0, 0}), false, 0, 64, 359999, 0, 0, 0},
        {"large numbers", littleInts({0x7fffffff, int(0x80000000), 0x7fffffff, 1, 0, 0}), false, 32, 32,
         0x7fffffff, 1, 0, 0},
    };
    for (const SystemCase& c : cases) check(c);
}

TEST_F(SystemFileTest, WritingReplacesTheFileWhole) {
    audio->setMusicVolume(40);
    audio->setSoundVolume(56);
    manette->setBestTime(7265);
    manette->setRankDone(1);
    manette->saveSystemFile();
    EXPECT_EQ(shelltest::littleInts({40, 56, 7265, 0, 1, 0}), shelltest::readBytes(tmp.file("system.dat")));
    // Nothing is left beside it.
    int entries = 0;
    // The scratch directory started empty, so a single entry means that no temporary file was left
    // behind.
    for (const auto& e : std::filesystem::directory_iterator(tmp.path)) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(1, entries);
    // And what was written is what the next run reads.
    restart();
    EXPECT_EQ(40, audio->getMusicVolume());
    EXPECT_EQ(56, audio->getSoundVolume());
    EXPECT_EQ(7265, manette->getBestTime());
    EXPECT_EQ(1, manette->getRankDone(1));
}

TEST_F(SystemFileTest, AFailedWriteKeepsTheOldFile) {
    std::vector<unsigned char> old = shelltest::littleInts({64, 0, 5400, 1, 0, 1});
    shelltest::writeBytes(tmp.file("system.dat"), old);
    // The temporary file cannot be created: a directory stands in its way.
    std::filesystem::create_directory(tmp.file("system.dat.tmp"));
    // The new volume differs from the 64 on disk, so even a partial write would change the bytes
    // compared below.
    audio->setMusicVolume(8);
    manette->saveSystemFile();
    EXPECT_EQ(old, shelltest::readBytes(tmp.file("system.dat")));
}

TEST_F(SystemFileTest, AMissingSaveFolderIsCreated) {
    // Two levels are missing, so creating just the last folder would not be enough. The restart
    // below keeps this directory and reads the file back from it.
    Joueur::setSaveDirectory(tmp.dir() + "missing/deeper/");
    audio->setMusicVolume(40);
    EXPECT_TRUE(manette->saveSystemFile());
    EXPECT_TRUE(std::filesystem::exists(tmp.file("missing/deeper/system.dat")));
    restart();
    EXPECT_EQ(40, audio->getMusicVolume());
    Joueur::setSaveDirectory(tmp.dir());
}

TEST_F(SystemFileTest, SlotFileNames) {
    char name[64];
    for (int slot = 1; slot <= 3; slot++) {
        Manette::slotFileName(slot, name, sizeof name);
        EXPECT_EQ(tmp.dir() + "kesh" + std::to_string(slot) + ".dat", name);
    }
    // The name follows the directory set at the time of the call. The directory is joined as it
    // stands, so it must end with a slash.
    Joueur::setSaveDirectory("data/save/");
    Manette::slotFileName(2, name, sizeof name);
    EXPECT_STREQ("data/save/kesh2.dat", name);
    Joueur::setSaveDirectory(tmp.dir());
}
