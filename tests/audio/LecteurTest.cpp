// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <SDL/SDL_mixer.h>

#include "audio/Lecteur.h"
#include "../shell/ShellSupport.h"

using shelltest::TempDir;

namespace {

// Checks the Lecteur music player against real Ogg files. Expected lengths come from walking the
// file's own pages, and the sound comes from calling the mix callback by hand on a silent buffer,
// so playback tests need no audio device. With these the tests cover looping, volume, the set-up
// shared between pieces, and damaged input. The last test does open the mixer, to compare decoded
// effects with what SDL_mixer loads.
const std::string music = std::string(QUELVANE_SOURCE_DIR) + "/data/music/";

// The sample count an Ogg Vorbis file declares: its last page's granule position.
long long declaredSamples(const std::vector<unsigned char>& d) {
    // Stays -1 when the data does not begin with a page, so an empty or absent file fails the
    // caller's length check.
    long long granule = -1;
    size_t pos = 0;
    while (pos + 27 <= d.size() && std::memcmp(&d[pos], "OggS", 4) == 0) {
        // The granule position is 8 little-endian bytes at offset 6 of the page header, copied as
        // they lie, which relies on a little-endian host.
        std::memcpy(&granule, &d[pos + 6], 8);
        const int count = d[pos + 26];
        size_t body = pos + 27 + count, size = 0;
        for (int i = 0; i < count && pos + 27 + i < d.size(); i++) size += d[pos + 27 + i];
        // A page is 27 header bytes, a table of count sizes, then the body those sizes add up to.
        // With sizes 255, 255 and 10, body is pos + 30 and the next page starts at pos + 550.
        pos = body + size;
    }
    return granule;
}

// What the player adds to silence, in the mixer's 512-frame buffers.
std::vector<Sint16> mixFrames(Lecteur& l, long long frames) {
    std::vector<Sint16> out(static_cast<size_t>(frames) * 2, 0);
    // In bytes: 512 frames of 2 channels of 2 bytes, so 2048. The last call may be shorter.
    const int chunk = 512 * 2 * 2;
    Uint8* p = reinterpret_cast<Uint8*>(out.data());
    long long left = static_cast<long long>(out.size()) * 2;
    while (left > 0) {
        const int n = left < chunk ? static_cast<int>(left) : chunk;
        Lecteur::mix(&l, p, n);
        p += n;
        left -= n;
    }
    return out;
}

}  // namespace

TEST(Lecteur, PlaysAPieceRoundAndRoundSampleExactly) {
    const std::string file = music + "Mort.ogg";
    const long long n = declaredSamples(shelltest::readBytes(file));
    ASSERT_GT(n, 22050) << "no rendering " << file << ": run sh tools/build-data.sh";
    Lecteur l(22050, 2);
    ASSERT_TRUE(l.play(file.c_str()));
    // Two whole passes and 1000 frames of a third. Samples are interleaved, so pass two starts at
    // index 2 * n and pass three at 4 * n.
    const std::vector<Sint16> out = mixFrames(l, 2 * n + 1000);
    long long loud = 0;
    for (long long i = 0; i < 2 * n; i++) loud += out[i] > 300 || out[i] < -300;
    EXPECT_GT(loud, n / 4) << "hardly any sound";
    // The second pass is the first again, from its first sample: a pass is
    // exactly the length the file declares.
    long long differ = 0;
    for (long long i = 0; i < 2 * n; i++) differ += out[i] != out[2 * n + i];
    EXPECT_EQ(0, differ);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 2000, out.begin() + 4 * n));
}

TEST(Lecteur, RenderingsShareOneSetUpAndTheVolumeScalesTheMusic) {
    Lecteur loud(22050, 2), soft(22050, 2);
    EXPECT_FALSE(loud.isPrimed());
    ASSERT_TRUE(loud.prime((music + "Titre.ogg").c_str()));
    EXPECT_FALSE(loud.isPlaying());
    // The set-up was primed from Titre.ogg, so sharing it here shows that it serves a different
    // piece.
    ASSERT_TRUE(loud.play((music + "Foret.ogg").c_str()));
    EXPECT_TRUE(loud.playsOnSharedSetUp());
    ASSERT_TRUE(soft.play((music + "Foret.ogg").c_str()));
    soft.setVolume(32);
    const std::vector<Sint16> a = mixFrames(loud, 44100), b = mixFrames(soft, 44100);
    double ea = 0, eb = 0;
    for (size_t i = 0; i < a.size(); i++) {
        ea += std::abs(a[i]);
        eb += std::abs(b[i]);
    }
    ASSERT_GT(ea, 0);
    // Volume 32 out of SDL_mixer's 128 is a quarter. Summed magnitudes are compared, with a
    // tolerance, because scaled samples are rounded to integers.
    EXPECT_NEAR(0.25, eb / ea, 0.01);

    // A file made otherwise (an effect: one channel, another quality) plays
    // on its own set-up, on both sides.
    const std::string effect = std::string(QUELVANE_SOURCE_DIR) + "/data/sound/Sword360.ogg";
    ASSERT_TRUE(loud.play(effect.c_str()));
    EXPECT_FALSE(loud.playsOnSharedSetUp());
    const std::vector<Sint16> c = mixFrames(loud, 4000);
    long long sounding = 0;
    for (size_t i = 0; i + 1 < c.size(); i += 2) {
        // The single channel must reach left and right alike.
        EXPECT_EQ(c[i], c[i + 1]);
        sounding += c[i] != 0;
    }
    EXPECT_GT(sounding, 1000);
}

TEST(Lecteur, DamagedOrForeignFilesPlayNothing) {
    TempDir tmp;
    const std::vector<unsigned char> real = shelltest::readBytes(music + "Mort.ogg");
    ASSERT_GT(real.size(), 8000u);
    std::vector<unsigned char> corrupt = real;
    // XOR with a non-zero value changes every byte it touches, here 200, 297, 394 and so on.
    for (size_t i = 200; i < corrupt.size(); i += 97) corrupt[i] ^= 0x5a;
    std::vector<unsigned char> noise(20000);
    // Computed rather than random, so each run tests the same bytes.
    for (size_t i = 0; i < noise.size(); i++) noise[i] = static_cast<unsigned char>((i * 2654435761u) >> 13);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool plays;
    } cases[] = {
        {"empty.ogg", {}, false},
        {"noise.ogg", noise, false},
        {"cut-in-its-headers.ogg", std::vector<unsigned char>(real.begin(), real.begin() + 3000), false},
        {"corrupt.ogg", corrupt, false},
        {"truncated.ogg", std::vector<unsigned char>(real.begin(), real.begin() + real.size() / 2), true},
    };
    for (const Case& c : cases) {
        shelltest::writeBytes(tmp.file(c.name), c.bytes);
        Lecteur l(22050, 2);
        EXPECT_EQ(c.plays, l.play(tmp.file(c.name).c_str())) << c.name;
        EXPECT_EQ(c.plays, l.isPlaying()) << c.name;
        // Whatever it holds, mixing runs on without a fault, round and round.
        const std::vector<Sint16> out = mixFrames(l, 22050 * 20);
        long long sounding = 0;
        for (Sint16 v : out) sounding += v != 0;
        EXPECT_EQ(c.plays, sounding > 0) << c.name;
    }
    Lecteur other(44100, 2);   // a mixer at another rate takes another player
    EXPECT_FALSE(other.play((music + "Mort.ogg").c_str()));
    EXPECT_FALSE(other.play(tmp.file("missing.ogg").c_str()));
}

// The effects decoded by the player are the samples the mixer's own loader
// gives for the same files.
TEST(Lecteur, EffectsDecodeToTheMixersOwnSamples) {
    shelltest::startVideo();
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
    // Same rate, sample format and channel count as the reader below, since the mixer converts
    // what it loads to the opened format.
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512)) << Mix_GetError();
    Lecteur reader(22050, 2);
    for (const char* name : {"text", "sword", "Sword360", "bomb", "happy"}) {
        const std::string file = std::string(QUELVANE_SOURCE_DIR) + "/data/sound/" + name + ".ogg";
        std::vector<Sint16> ours;
        ASSERT_TRUE(reader.decode(file.c_str(), ours)) << name;
        Mix_Chunk* theirs = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        ASSERT_NE(theirs, nullptr) << name;
        // alen counts bytes, ours counts samples. This must stop the test on a mismatch, because
        // memcmp then reads alen bytes from both buffers.
        ASSERT_EQ(theirs->alen, ours.size() * sizeof(Sint16)) << name;
        EXPECT_EQ(0, std::memcmp(theirs->abuf, ours.data(), theirs->alen)) << name;
        Mix_FreeChunk(theirs);
    }
    // Neither prime nor play was called on this player, so decoding alone leaves it primed.
    EXPECT_TRUE(reader.isPrimed());
    Mix_CloseAudio();
}
