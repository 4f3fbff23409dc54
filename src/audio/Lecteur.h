// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <vorbis/codec.h>

#include <vector>

// The player of the music's Ogg Vorbis renderings: one looping piece at a
// time, decoded in the mixer's thread into its output (the mixer's music
// hook). Every rendering is made with the same encoder settings, so their
// set-up headers (the code books, whose decoding costs more than the rest
// of a change of music put together) are the same bytes: they are decoded
// once per run and shared by every piece; a change of music opens the file
// and starts a decoder. A file with other headers is decoded on its own.
// The piece loops sample-exactly: at its end the decoder goes back to its
// first audio page.
class Lecteur {
public:
    // The mixer's output: its rate and channels, signed 16-bit native samples.
    Lecteur(int rate, int channels);
    ~Lecteur();

    // Decodes the set-up headers of `path` as the shared ones, if none are
    // yet; false when the file cannot give them.
    bool prime(const char* path);
    // Plays `path` from its start, looping, in place of what played. False
    // (and silence) when the file is missing, damaged, or not at the mixer's
    // rate with one or two channels.
    bool play(const char* path);
    void stop();
    bool isPlaying() const { return current != nullptr; }
    // The mixer's music volume scale, 0..128.
    void setVolume(int v);
    // Whether the shared set-up headers are decoded.
    bool isPrimed() const { return primed; }
    // Whether the piece playing runs on the shared set-up.
    bool playsOnSharedSetUp() const;

    // Decodes the whole of `path` into `out` (appended): the mixer's channels,
    // 16-bit samples rounded as the mixer's own loader rounds them. False,
    // and `out` as it was, when the file cannot be played here (see play).
    // Files made alike share their set-up here too.
    bool decode(const char* path, std::vector<Sint16>& out);

    // The mixer's music hook: adds `len` bytes of music to `stream`.
    static void mix(void* self, Uint8* stream, int len);

private:
    struct Flux;
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;

    Flux* open(const char* path);
    static void close(Flux* f);
    // Reads pages until a packet comes out of the stream; false at the end of the file.
    static bool nextPacket(Flux* f, ogg_packet* packet);
    void fill(Sint16* out, int frames);

    int rate, channels;
    int volume;
    bool primed;
    vorbis_info shared;
    std::vector<unsigned char> sharedIdentity, sharedSetup;
    Flux* current;
};
