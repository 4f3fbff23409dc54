// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/Lecteur.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int ReadSize = 4096;
// Headers are small; a file that has not given them by then is not music.
const long HeaderReadLimit = 256 * 1024;

bool samePacket(const ogg_packet& p, const std::vector<unsigned char>& bytes) {
    return p.bytes == static_cast<long>(bytes.size()) && std::memcmp(p.packet, bytes.data(), bytes.size()) == 0;
}

std::vector<unsigned char> copyOf(const ogg_packet& p) {
    return std::vector<unsigned char>(p.packet, p.packet + p.bytes);
}

}  // namespace

// One open piece: its file, the Ogg layers, and a Vorbis decoder on either
// the shared set-up or its own.
struct Lecteur::Flux {
    std::FILE* file = nullptr;
    long dataStart = 0;          // offset of the first audio page
    ogg_sync_state sync;
    ogg_stream_state stream;
    bool streamReady = false;
    vorbis_info own;
    vorbis_comment comment;
    bool ownInfo = false;        // `own` is initialised
    vorbis_info* info = nullptr; // the set-up the decoder runs on
    vorbis_dsp_state dsp;
    vorbis_block block;
    bool decoding = false;       // dsp and block initialised
    long passSamples = 0;        // samples given since the start of this pass
    bool dead = false;           // a pass gave nothing: silence from now on
};

Lecteur::Lecteur(int r, int c)
    : rate(r), channels(c), volume(128), primed(false), shared(), current(nullptr) {
    vorbis_info_init(&shared);
}

Lecteur::~Lecteur() {
    stop();
    vorbis_info_clear(&shared);
}

bool Lecteur::prime(const char* path) {
    if (!primed) close(open(path));
    return primed;
}

bool Lecteur::play(const char* path) {
    Flux* f = open(path);
    if (!f) {
        stop();
        return false;
    }
    SDL_LockAudio();
    Flux* old = current;
    current = f;
    SDL_UnlockAudio();
    close(old);
    return true;
}

bool Lecteur::playsOnSharedSetUp() const { return current && current->info == &shared; }

void Lecteur::stop() {
    SDL_LockAudio();
    Flux* old = current;
    current = nullptr;
    SDL_UnlockAudio();
    close(old);
}

void Lecteur::setVolume(int v) {
    SDL_LockAudio();
    volume = v < 0 ? 0 : (v > 128 ? 128 : v);
    SDL_UnlockAudio();
}

Lecteur::Flux* Lecteur::open(const char* path) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return nullptr;
    Flux* f = new Flux;
    f->file = file;
    ogg_sync_init(&f->sync);
    vorbis_info_init(&f->own);
    vorbis_comment_init(&f->comment);
    f->ownInfo = true;

    // The three header packets. The identification and comment headers go
    // to the file's own set-up (they cost nothing to read); the set-up
    // header is decoded only when it is not the shared one.
    const bool first = !primed;
    bool isShared = primed;
    int headers = 0;
    long consumed = 0, readTotal = 0;
    bool ok = true;
    while (ok && headers < 3) {
        ogg_page page;
        const int r = ogg_sync_pageout(&f->sync, &page);
        if (r == 0) {
            char* buf = readTotal < HeaderReadLimit ? ogg_sync_buffer(&f->sync, ReadSize) : nullptr;
            const size_t n = buf ? std::fread(buf, 1, ReadSize, file) : 0;
            if (n == 0) ok = false;
            else ogg_sync_wrote(&f->sync, static_cast<long>(n));
            readTotal += static_cast<long>(n);
            continue;
        }
        if (r < 0) {
            ok = false;
            break;
        }
        consumed += page.header_len + page.body_len;
        if (!f->streamReady) {
            ogg_stream_init(&f->stream, ogg_page_serialno(&page));
            f->streamReady = true;
        }
        if (ogg_stream_pagein(&f->stream, &page) != 0) {
            ok = false;
            break;
        }
        ogg_packet packet;
        while (ok && headers < 3 && ogg_stream_packetout(&f->stream, &packet) == 1) {
            if (headers == 0 && isShared && !samePacket(packet, sharedIdentity)) isShared = false;
            if (headers == 2 && isShared && !samePacket(packet, sharedSetup)) isShared = false;
            if (headers < 2 || !isShared) {
                if (vorbis_synthesis_headerin(&f->own, &f->comment, &packet) != 0) ok = false;
            }
            if (ok && first && headers == 0) sharedIdentity = copyOf(packet);
            if (ok && first && headers == 2) sharedSetup = copyOf(packet);
            ++headers;
        }
        // The first audio packet starts a page of its own: the loop comes
        // back to it.
        if (ok && headers == 3 && ogg_stream_packetpeek(&f->stream, nullptr) != 0) ok = false;
    }
    if (ok && first) {
        // The first piece's set-up becomes the shared one.
        vorbis_info_clear(&shared);
        std::memcpy(&shared, &f->own, sizeof shared);
        vorbis_info_init(&f->own);
        primed = true;
        isShared = true;
    }
    if (ok) {
        if (isShared) {
            vorbis_info_clear(&f->own);
            f->ownInfo = false;
        }
        f->info = isShared ? &shared : &f->own;
        f->dataStart = consumed;
        const int fileChannels = f->info->channels;
        ok = f->info->rate == rate && (fileChannels == 1 || fileChannels == 2) && (channels == 1 || channels == 2);
    }
    if (ok && vorbis_synthesis_init(&f->dsp, f->info) == 0) {
        vorbis_block_init(&f->dsp, &f->block);
        f->decoding = true;
    } else {
        ok = false;
    }
    if (!ok) {
        close(f);
        return nullptr;
    }
    return f;
}

void Lecteur::close(Flux* f) {
    if (!f) return;
    if (f->decoding) {
        vorbis_block_clear(&f->block);
        vorbis_dsp_clear(&f->dsp);
    }
    if (f->streamReady) ogg_stream_clear(&f->stream);
    vorbis_comment_clear(&f->comment);
    if (f->ownInfo) vorbis_info_clear(&f->own);
    ogg_sync_clear(&f->sync);
    if (f->file) std::fclose(f->file);
    delete f;
}

bool Lecteur::nextPacket(Flux* f, ogg_packet* packet) {
    for (;;) {
        const int r = ogg_stream_packetout(&f->stream, packet);
        if (r == 1) return true;
        if (r < 0) continue;   // a gap in the stream: the next packet
        ogg_page page;
        const int p = ogg_sync_pageout(&f->sync, &page);
        if (p == 1) {
            ogg_stream_pagein(&f->stream, &page);   // pages of another stream are refused
            continue;
        }
        if (p < 0) continue;   // bytes skipped to the next page
        char* buf = ogg_sync_buffer(&f->sync, ReadSize);
        const size_t n = buf ? std::fread(buf, 1, ReadSize, f->file) : 0;
        if (n == 0) return false;
        ogg_sync_wrote(&f->sync, static_cast<long>(n));
    }
}

void Lecteur::fill(Sint16* out, int frames) {
    Flux* f = current;
    const float gain = volume * (32767.0f / 128.0f);
    const int fileChannels = f->info->channels;
    while (frames > 0 && !f->dead) {
        float** pcm = nullptr;
        const int n = vorbis_synthesis_pcmout(&f->dsp, &pcm);
        if (n > 0) {
            const int take = n < frames ? n : frames;
            for (int i = 0; i < take; ++i) {
                for (int c = 0; c < channels; ++c) {
                    float s;
                    if (fileChannels == channels) s = pcm[c][i];
                    else if (fileChannels == 1) s = pcm[0][i];
                    else s = 0.5f * (pcm[0][i] + pcm[1][i]);
                    const float scaled = s * gain;
                    int v = *out + static_cast<int>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
                    *out++ = static_cast<Sint16>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
                }
            }
            vorbis_synthesis_read(&f->dsp, take);
            frames -= take;
            f->passSamples += take;
            continue;
        }
        ogg_packet packet;
        if (nextPacket(f, &packet)) {
            if (vorbis_synthesis(&f->block, &packet) == 0) vorbis_synthesis_blockin(&f->dsp, &f->block);
            continue;
        }
        // The end of the piece: round again from its first audio page. (The
        // decoder trims the last packet to the length the file declares, and
        // starts again as at the first.)
        if (f->passSamples == 0 || std::fseek(f->file, f->dataStart, SEEK_SET) != 0) {
            f->dead = true;
            break;
        }
        ogg_sync_reset(&f->sync);
        ogg_stream_reset(&f->stream);
        vorbis_synthesis_restart(&f->dsp);
        f->passSamples = 0;
    }
}

bool Lecteur::decode(const char* path, std::vector<Sint16>& out) {
    Flux* f = open(path);
    if (!f) return false;
    const int fileChannels = f->info->channels;
    for (;;) {
        float** pcm = nullptr;
        const int n = vorbis_synthesis_pcmout(&f->dsp, &pcm);
        if (n > 0) {
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) {
                    float s;
                    if (fileChannels == channels) s = pcm[c][i];
                    else if (fileChannels == 1) s = pcm[0][i];
                    else s = 0.5f * (pcm[0][i] + pcm[1][i]);
                    const int v = static_cast<int>(std::lrint(s * 32768.0f));
                    out.push_back(static_cast<Sint16>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v)));
                }
            vorbis_synthesis_read(&f->dsp, n);
            continue;
        }
        ogg_packet packet;
        if (!nextPacket(f, &packet)) break;
        if (vorbis_synthesis(&f->block, &packet) == 0) vorbis_synthesis_blockin(&f->dsp, &f->block);
    }
    close(f);
    return true;
}

void Lecteur::mix(void* self, Uint8* stream, int len) {
    Lecteur* l = static_cast<Lecteur*>(self);
    if (!l || !l->current || len <= 0) return;
    l->fill(reinterpret_cast<Sint16*>(stream), len / (2 * l->channels));
}
