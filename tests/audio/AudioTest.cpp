// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "audio/Audio.h"
#include "../shell/ShellSupport.h"

using shelltest::TempDir;
using shelltest::WorkingDir;

namespace {

// Checks how Audio maps ids to files and how it behaves while running: place music against special
// music, sound effects and their volumes, the per-frame sound record, a missing device and the
// fallback between music formats. The table tests call static functions and need no Audio object;
// the others go through the AudioTest fixture, then construct Audio and read its state back
// through getters, since nothing can be heard. File paths are relative, so tests that supply their
// own data switch the working directory before constructing Audio. Environment and SDL's audio
// subsystem are shared by the whole process, so the test that changes them puts them back.
struct FileCase {
    int id;
    // Holds a full path in the sound table, but a bare name in the music tables, where the tests
    // add "data/music/" and ".mid".
    const char* file;
};

// A short silent WAV: the mixer recognises it by its header whatever the name.
std::vector<unsigned char> silentWav() {
    std::vector<unsigned char> b;
    // WAV numbers are little-endian: 1060, which is 0x424, goes out as 24 04 00 00.
    auto put32 = [&](unsigned v) { for (int i = 0; i < 4; i++) b.push_back((v >> (8 * i)) & 0xff); };
    auto put16 = [&](unsigned v) { b.push_back(v & 0xff); b.push_back((v >> 8) & 0xff); };
    // Each sample frame takes 4 bytes, two channels of 16 bits, so 256 frames make 1024 bytes.
    const unsigned samples = 256, dataBytes = samples * 4;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte tag and size: 36 bytes of remaining header plus 1024
    // of data give 1060.
    put32(36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // In order: format chunk size, PCM, two channels, sample rate, bytes per second (88200), bytes
    // per frame, bits per sample. The derived values must agree with the 4-byte frame above.
    put32(16); put16(1); put16(2); put32(22050); put32(22050 * 4); put16(4); put16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    b.insert(b.end(), dataBytes, 0);
    return b;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { shelltest::startVideo(); }
};

} // namespace

TEST(AudioTables, SoundFilesInIdOrder) {
    const FileCase cases[] = {
        {0, "data/sound/text.ogg"},          {1, "data/sound/menu1.ogg"},    {3, "data/sound/menu3.ogg"},
        {17, "data/sound/textnext.ogg"},     {18, "data/sound/textend.ogg"}, {19, "data/sound/happy.ogg"},
        {23, "data/sound/SwordCharging.ogg"}, {24, "data/sound/Sword360.ogg"}, {31, "data/sound/plouf.ogg"},
        {39, "data/sound/pousse.ogg"},
    };
    for (const FileCase& c : cases) EXPECT_STREQ(c.file, Audio::soundFile(c.id)) << "sound " << c.id;
    // Ids just outside 0 to 39 give a null pointer, not a neighbouring entry.
    EXPECT_EQ(nullptr, Audio::soundFile(-1));
    EXPECT_EQ(nullptr, Audio::soundFile(40));
}

TEST(AudioTables, PlaceMusicByIdWithMaisonForTheRest) {
    const FileCase cases[] = {
        {1, "Foret"},    {2, "Plaine"},   {3, "Lac"},      {4, "Mont"},      {5, "Desert"},
        {6, "Ombre"},    {7, "Feu"},      {8, "Village"},  {9, "Chateau"},   {10, "Secret"},
        {11, "Secret"},  {12, "Donjon1"}, {14, "Donjon1"}, {15, "DDesert"},  {16, "Donjon2"},
        {18, "Donjon2"}, {19, "DSecret"}, {20, "DFinal"},  {21, "Home"},     {22, "Cave"},
        {23, "Cave"},    {24, "Fee"},     {27, "Fee"},     {29, "Potion"},   {37, "Potion"},
        {40, "Potion"},  {30, "Bar"},     {31, "Magasin"}, {33, "Jeu"},      {34, "Jeu"},
        {39, "Jeu"},     {45, "Titre"},   {46, "Selection"}, {47, "Debut"},  {0, "Maison"},
        {28, "Maison"},  {32, "Maison"},  {35, "Maison"},  {36, "Maison"},   {38, "Maison"},
        {41, "Maison"},  {44, "Maison"},  {48, "Maison"},  {-3, "Maison"},
    };
    // The rows 0, 48 and -3 show that ids with no place of their own also get Maison, so this
    // lookup has no null result to handle.
    for (const FileCase& c : cases)
        EXPECT_EQ(std::string("data/music/") + c.file + ".mid", Audio::placeMusicFile(c.id)) << "place " << c.id;
}

TEST(AudioTables, SpecialMusicById) {
    // The last two rows, 0 and 9, are unknown ids and fall back to Boss.
    const FileCase cases[] = {{1, "Boss"}, {2, "Mort"}, {3, "Epee"}, {4, "BossF"}, {5, "Fin"}, {0, "Boss"}, {9, "Boss"}};
    for (const FileCase& c : cases)
        EXPECT_EQ(std::string("data/music/") + c.file + ".mid", Audio::specialMusicFile(c.id)) << "special " << c.id;
}

TEST_F(AudioTest, SpecialMusicHoldsThePlaceMusicBack) {
    Audio audio;
    ASSERT_TRUE(audio.isEnabled()) << "the dummy audio driver should open";
    audio.playMusic(14);
    EXPECT_STREQ("data/music/Donjon1.mid", audio.getMusicFile());
    audio.playSpecial(1);
    EXPECT_STREQ("data/music/Boss.mid", audio.getMusicFile());
    audio.playMusic(15);   // remembered, not started under the special music
    EXPECT_STREQ("data/music/Boss.mid", audio.getMusicFile());
    EXPECT_EQ(15, audio.getCurrentMusic());
    EXPECT_EQ(1, audio.getSpecialMusic());
    // Ending the special music starts the remembered place, 15, and not 14, which was playing when
    // the special began.
    audio.stopSpecial();
    EXPECT_STREQ("data/music/DDesert.mid", audio.getMusicFile());
    EXPECT_EQ(15, audio.getCurrentMusic());
    EXPECT_EQ(0, audio.getSpecialMusic());
}

TEST_F(AudioTest, SameIdDoesNotRestartAndStopKeepsSilence) {
    Audio audio;
    ASSERT_TRUE(audio.isEnabled());
    audio.playMusic(21);
    int starts = audio.getMusicStarts();
    audio.playMusic(21);
    EXPECT_EQ(starts, audio.getMusicStarts());
    // Stopping keeps the current place id, which is why asking for 21 again counts as no change;
    // only a different id, 28 below, brings music back.
    audio.stopMusic();
    audio.playMusic(21);   // same place: stays silent
    EXPECT_EQ(starts, audio.getMusicStarts());
    EXPECT_EQ(21, audio.getCurrentMusic());
    audio.playMusic(28);
    EXPECT_EQ(starts + 1, audio.getMusicStarts());
    EXPECT_STREQ("data/music/Maison.mid", audio.getMusicFile());
    // A special id asked twice starts once; leaving it without a place id starts nothing.
    Audio quiet;
    quiet.playSpecial(2);
    quiet.playSpecial(2);
    EXPECT_EQ(1, quiet.getMusicStarts());
    quiet.stopSpecial();
    EXPECT_EQ(1, quiet.getMusicStarts());
    EXPECT_EQ(0, quiet.getSpecialMusic());
}

TEST_F(AudioTest, MissingEffectIsNamedAndPlaysSilentLoadedOnesTakeTheVolume) {
    TempDir tmp;
    std::filesystem::create_directories(tmp.file("data/sound"));
    shelltest::writeBytes(tmp.file("data/sound/menu3.ogg"), silentWav());
    // Must precede the Audio object, whose constructor looks for the effects under the current
    // directory.
    WorkingDir here(tmp.path);

    // The capture has to surround the constructor, as that is where missing effects are named.
    testing::internal::CaptureStderr();
    Audio audio;
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(audio.isEnabled());
    EXPECT_NE(std::string::npos, err.find("data/sound/text.ogg"));
    EXPECT_NE(std::string::npos, err.find("data/sound/pousse.ogg"));
    EXPECT_EQ(std::string::npos, err.find("data/sound/menu3.ogg"));

    // -1 marks an effect with no loaded chunk; the loaded one starts at volume 32.
    EXPECT_EQ(-1, audio.getSoundChunkVolume(0));
    EXPECT_EQ(32, audio.getSoundChunkVolume(3));
    audio.setSoundVolume(64);   // half the mixer's full scale of 128
    EXPECT_EQ(64, audio.getSoundChunkVolume(3));
    EXPECT_EQ(64, audio.getSoundVolume());
    audio.playSound(0);   // missing: silent, no crash
    audio.playSound(3);
}

TEST_F(AudioTest, SoundsOfTheFrameAreRecorded) {
    Audio audio;
    audio.beginFrame();
    audio.playSound(1);
    audio.playSound(3);
    audio.playSound(40);   // not a sound: neither played nor recorded
    ASSERT_EQ(2, audio.getFrameSoundCount());
    EXPECT_EQ(1, audio.getFrameSound(0));
    EXPECT_EQ(3, audio.getFrameSound(1));
    audio.beginFrame();
    EXPECT_EQ(0, audio.getFrameSoundCount());
    // The modulo keeps all 100 ids valid, so it is the full record that stops the count; further
    // sounds are dropped, and reading one past the end gives -1.
    for (int i = 0; i < 100; i++) audio.playSound(i % Audio::SoundCount);
    EXPECT_EQ(Audio::FrameSoundCapacity, audio.getFrameSoundCount());
    EXPECT_EQ(-1, audio.getFrameSound(Audio::FrameSoundCapacity));
}

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentButVolumesAreKept) {
    // SDL picks its driver when the subsystem starts, so it is shut down first to make the next
    // Audio read the changed variable.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        Audio audio;
        EXPECT_FALSE(audio.isEnabled());
        audio.setMusicVolume(48);
        audio.setSoundVolume(8);
        EXPECT_EQ(48, audio.getMusicVolume());
        EXPECT_EQ(8, audio.getSoundVolume());
        audio.beginFrame();
        audio.playSound(2);
        // Sounds are recorded even with no device, while music starts are not counted.
        EXPECT_EQ(1, audio.getFrameSoundCount());
        audio.playMusic(3);
        audio.playSpecial(2);
        EXPECT_EQ(0, audio.getMusicStarts());
        EXPECT_EQ(-1, audio.getSoundChunkVolume(2));
    }
    // The inner block has already destroyed Audio; shutting down again lets later tests open the
    // restored driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

TEST_F(AudioTest, MusicPlaysFromItsRenderingAndFallsBackToItsMidiFile) {
    const std::string built = std::string(QUELVANE_SOURCE_DIR) + "/data/music/";
    TempDir tmp;
    std::filesystem::create_directories(tmp.file("data/music"));
    // Foret gets both formats, Lac and Plaine the MIDI file, and Mont, place 4, nothing.
    for (const char* f : {"Foret.ogg", "Foret.mid", "Lac.mid", "Plaine.mid"})
        std::filesystem::copy_file(built + f, tmp.file(std::string("data/music/") + f));
    std::vector<unsigned char> damaged = shelltest::readBytes(built + "Plaine.ogg");
    // Keeps the first third, then flips bytes 100, 150, 200 and so on; the first 100 stay intact,
    // so the file still begins like a real rendering.
    damaged.resize(damaged.size() / 3);
    for (size_t i = 100; i < damaged.size(); i += 50) damaged[i] ^= 0xff;
    shelltest::writeBytes(tmp.file("data/music/Plaine.ogg"), damaged);
    WorkingDir here(tmp.path);
    testing::internal::CaptureStderr();
    Audio audio;
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(audio.isEnabled());
    struct Case {
        int place;
        const char* source;   // nullptr: nothing plays
    } cases[] = {
        {1, "data/music/Foret.ogg"},
        {3, "data/music/Lac.mid"},      // no rendering: the MIDI file
        {2, "data/music/Plaine.mid"},   // a damaged rendering: the MIDI file
        {4, nullptr},                   // neither
        {1, "data/music/Foret.ogg"},
    };
    // Neighbouring rows need different places, since repeating an id starts nothing. The last row
    // shows that music recovers after a place with no file.
    for (const Case& c : cases) {
        audio.playMusic(c.place);
        if (c.source) EXPECT_STREQ(c.source, audio.getMusicSource()) << "place " << c.place;
        else EXPECT_EQ(nullptr, audio.getMusicSource()) << "place " << c.place;
        EXPECT_EQ(c.source != nullptr, audio.isMusicLoaded()) << "place " << c.place;
    }
    char name[64];
    Audio::renderingFile("data/music/DDesert.mid", name, sizeof name);
    EXPECT_STREQ("data/music/DDesert.ogg", name);
    // The result needs 23 bytes, 22 characters and the terminator, so 16 yields an empty string
    // instead of a cut-off path.
    Audio::renderingFile("data/music/DDesert.mid", name, 16);   // too small: nothing
    EXPECT_STREQ("", name);
}
