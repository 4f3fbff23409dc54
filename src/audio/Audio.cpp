// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/Audio.h"

#include <SDL/SDL.h>
#include <cstdio>
#include <cstring>

#include "audio/Lecteur.h"

namespace {

// Loads the game's sound effects and switches its music, turning numeric ids into file names
// through fixed tables in which a sound's position is its id. The constructor opens the mixer,
// readies the Lecteur and decodes the effects; if the device fails to open, `enabled` stays false
// and later calls produce no sound. Place music and special music are remembered separately, and
// both reach startMusic, which tries the Lecteur first and the mixer's own player second. The
// mixer's music hook decides which of the two is heard, so it is switched together with the
// player.
const char* const soundNames[Audio::SoundCount] = {
    "data/sound/text.ogg",      "data/sound/menu1.ogg",     "data/sound/menu2.ogg",
    "data/sound/menu3.ogg",     "data/sound/menu4.ogg",     "data/sound/timewarp.ogg",
    "data/sound/tombe.ogg",     "data/sound/hitenemy.ogg",  "data/sound/killenemy.ogg",
    "data/sound/surprise.ogg",  "data/sound/monte.ogg",     "data/sound/descend.ogg",
    "data/sound/chute.ogg",     "data/sound/item.ogg",      "data/sound/coin.ogg",
    "data/sound/heart.ogg",     "data/sound/bomb.ogg",      "data/sound/textnext.ogg",
    "data/sound/textend.ogg",   "data/sound/happy.ogg",     "data/sound/door.ogg",
    "data/sound/pics.ogg",      "data/sound/sword.ogg",     "data/sound/SwordCharging.ogg",
    "data/sound/Sword360.ogg",  "data/sound/shoot.ogg",     "data/sound/hookshot.ogg",
    "data/sound/stamp.ogg",     "data/sound/magic.ogg",     "data/sound/burn.ogg",
    "data/sound/hammer.ogg",    "data/sound/plouf.ogg",     "data/sound/danger.ogg",
    "data/sound/hurt.ogg",      "data/sound/porte.ogg",     "data/sound/lance.ogg",
    "data/sound/casse.ogg",     "data/sound/charge.ogg",    "data/sound/buisson.ogg",
    "data/sound/pousse.ogg",
};

// The General MIDI soundfonts of Debian's packages, in order of preference.
const char* const soundFonts[] = {
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

bool fileExists(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

} // namespace

// The bounds check covers negative ids too, so valid ids run from 0 to 39 and others give nullptr.
const char* Audio::soundFile(int id) {
    if (id < 0 || id >= SoundCount) return nullptr;
    return soundNames[id];
}

// Several places share a piece, and an id without a case, such as 28 or 32, gets the house music.
// The result is never null.
const char* Audio::placeMusicFile(int id) {
    switch (id) {
    case 1: return "data/music/Foret.mid";
    case 2: return "data/music/Plaine.mid";
    case 3: return "data/music/Lac.mid";
    case 4: return "data/music/Mont.mid";
    case 5: return "data/music/Desert.mid";
    case 6: return "data/music/Ombre.mid";
    case 7: return "data/music/Feu.mid";
    case 8: return "data/music/Village.mid";
    case 9: return "data/music/Chateau.mid";
    case 10: case 11: return "data/music/Secret.mid";
    case 12: case 13: case 14: return "data/music/Donjon1.mid";
    case 15: return "data/music/DDesert.mid";
    case 16: case 17: case 18: return "data/music/Donjon2.mid";
    case 19: return "data/music/DSecret.mid";
    case 20: return "data/music/DFinal.mid";
    case 21: return "data/music/Home.mid";
    case 22: case 23: return "data/music/Cave.mid";
    case 24: case 25: case 26: case 27: return "data/music/Fee.mid";
    case 29: case 37: case 40: return "data/music/Potion.mid";
    case 30: return "data/music/Bar.mid";
    case 31: return "data/music/Magasin.mid";
    case 33: case 34: case 39: return "data/music/Jeu.mid";
    case 45: return "data/music/Titre.mid";
    case 46: return "data/music/Selection.mid";
    case 47: return "data/music/Debut.mid";
    default: return "data/music/Maison.mid";
    }
}

const char* Audio::specialMusicFile(int id) {
    switch (id) {
    case 2: return "data/music/Mort.mid";
    case 3: return "data/music/Epee.mid";
    case 4: return "data/music/BossF.mid";
    case 5: return "data/music/Fin.mid";
    default: return "data/music/Boss.mid";
    }
}

// Both extensions have four characters, so the result is as long as the input.
// "data/music/Foret.mid" has 20 characters: 16 are copied, then ".ogg" with its terminator,
// filling 21 bytes. A null, too long or non-.mid name leaves `out` empty.
void Audio::renderingFile(const char* file, char* out, int size) {
    if (size <= 0) return;
    out[0] = '\0';
    if (!file) return;
    const size_t n = std::strlen(file);
    if (n < 4 || n + 1 > static_cast<size_t>(size) || std::strcmp(file + n - 4, ".mid") != 0) return;
    std::memcpy(out, file, n - 4);
    std::memcpy(out + n - 4, ".ogg", 5);
}

Audio::Audio()
    : enabled(true), savedMusicVolume(0), currentMusic(0), specialMusic(0), music(nullptr), lecteur(nullptr),
      hooked(false), musicFile(nullptr), musicSource(nullptr), rendering(), musicStarts(0), musicVolume(32),
      soundVolume(32), frameSounds(), frameSoundCount(0) {
    // loadSounds skips entries that are not null, so the array has to be cleared before it runs.
    for (Mix_Chunk*& s : sounds) s = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        enabled = false;
        return;
    }
    // The MIDI synthesizer must know its soundfont before any music is opened.
    for (const char* font : soundFonts) {
        if (fileExists(font)) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) < 0) {
        enabled = false;
        std::fprintf(stderr, "ERROR: Mix_OpenAudio: %s\n", Mix_GetError());
        return;
    }
    // Mix_VolumeMusic returns the previous volume, which the destructor puts back.
    savedMusicVolume = Mix_VolumeMusic(musicVolume);
    // The renderings are streamed into the mixer's own output format; the
    // shared set-up of the first one found is decoded now, so that no change
    // of music pays for it.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The Lecteur writes native 16-bit samples, so it is created only if the device really runs in
    // that format. Otherwise `lecteur` stays null and startMusic uses the mixer's player.
    if (Mix_QuerySpec(&freq, &format, &channels) && format == AUDIO_S16SYS) {
        lecteur = new Lecteur(freq, channels);
        lecteur->setVolume(musicVolume);
        for (int id = 1; id <= 48 && !lecteur->isPrimed(); id++) {
            char path[64];
            renderingFile(placeMusicFile(id), path, sizeof path);
            lecteur->prime(path);
        }
    }
    loadSounds();
    // Volume is set on each chunk, so this has to follow the loading. 32 is a quarter of the
    // mixer's maximum of 128.
    setSoundVolume(32);
}

// The order matters: the hook is removed before the Lecteur goes, and the device is closed before
// the delete, so the audio thread can no longer call into it. The decoded samples are members and
// outlive the chunks that point at them.
Audio::~Audio() {
    if (!enabled) return;
    for (Mix_Chunk*& s : sounds) {
        if (s) Mix_FreeChunk(s);
        s = nullptr;
    }
    Mix_PauseMusic();
    Mix_VolumeMusic(savedMusicVolume);
    Mix_HaltMusic();
    useHook(false);
    if (music) Mix_FreeMusic(music);
    music = nullptr;
    Mix_CloseAudio();
    delete lecteur;
    lecteur = nullptr;
}

// Hooking needs a non-null `lecteur`, which startMusic has checked by then. Unhooking with nullptr
// gives music back to the mixer's internal player, and the Lecteur then closes its piece.
void Audio::useHook(bool on) {
    if (on == hooked) return;
    if (on) Mix_HookMusic(Lecteur::mix, lecteur);
    else Mix_HookMusic(nullptr, nullptr);
    hooked = on;
    if (!on && lecteur) lecteur->stop();
}

void Audio::loadSounds() {
    // The effects are Ogg Vorbis files made alike: decoded here, their set-up
    // headers are read once for all forty. Anything else the mixer loads.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    const bool direct = Mix_QuerySpec(&freq, &format, &channels) && format == AUDIO_S16SYS;
    // A reader separate from the music's: the first effect it opens supplies the set-up shared by
    // the others, and it is gone once loading ends.
    Lecteur reader(freq, channels);
    for (int i = 0; i < SoundCount; i++) {
        if (sounds[i]) continue;
        std::vector<Sint16>& samples = soundSamples[i];
        samples.clear();
        if (direct && reader.decode(soundNames[i], samples) && !samples.empty()) {
            // Mix_QuickLoad_RAW keeps a pointer to the samples instead of copying them, so the
            // vector must not be resized or cleared while the chunk exists. The length is in
            // bytes, two per sample.
            sounds[i] = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                                          static_cast<Uint32>(samples.size() * sizeof(Sint16)));
            if (sounds[i]) continue;
        }
        samples.clear();
        SDL_RWops* rw = SDL_RWFromFile(soundNames[i], "rb");
        // The 1 makes the mixer close `rw`, even when loading fails.
        sounds[i] = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        // A missing effect plays silent; say which one.
        if (!sounds[i]) std::fprintf(stderr, "Could not load sound %s\n", soundNames[i]);
    }
}

// The id is recorded before the device is checked, so the frame record is the same with or without
// audio. The count may pass the capacity of 32, but only the first 32 ids are stored and the
// getters clamp to that.
void Audio::playSound(int id) {
    if (id < 0 || id >= SoundCount) return;
    if (frameSoundCount < FrameSoundCapacity) frameSounds[frameSoundCount] = id;
    frameSoundCount++;
    if (!enabled || !sounds[id]) return;
    // -1 takes any free channel and 0 means no repeat; with every channel busy the effect is
    // dropped.
    Mix_PlayChannel(-1, sounds[id], 0);
}

int Audio::getFrameSoundCount() const {
    return frameSoundCount < FrameSoundCapacity ? frameSoundCount : FrameSoundCapacity;
}

int Audio::getFrameSound(int i) const {
    if (i < 0 || i >= getFrameSoundCount()) return -1;
    return frameSounds[i];
}

int Audio::getSoundChunkVolume(int id) const {
    if (!enabled || id < 0 || id >= SoundCount || !sounds[id]) return -1;
    // A volume of -1 only queries the chunk and changes nothing.
    return Mix_VolumeChunk(sounds[id], -1);
}

// Out of line, so that the benchmark finds a change of music by its name.
__attribute__((noinline)) void Audio::startMusic(const char* file) {
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    music = nullptr;
    musicFile = file;
    musicSource = nullptr;
    musicStarts++;
    // The name goes into a member because `musicSource` may keep pointing to it after this call.
    renderingFile(file, rendering, sizeof rendering);
    // The piece is in place before the hook is installed, so the callback has something to play at
    // once.
    if (lecteur && lecteur->play(rendering)) {
        useHook(true);
        musicSource = rendering;
        return;
    }
    useHook(false);
    // The mixer's own player: the rendering in another output format, else
    // the MIDI file. A missing music file means no music, silently.
    if (fileExists(rendering)) music = Mix_LoadMUS(rendering);
    if (music) {
        musicSource = rendering;
    } else if (fileExists(file)) {
        music = Mix_LoadMUS(file);
        if (music) musicSource = file;
    }
    if (music) Mix_PlayMusic(music, -1);
}

void Audio::playMusic(int id) {
    if (!enabled || id == currentMusic) return;
    // Recorded even during special music. With place 8 current and special 2 playing, playMusic(9)
    // only stores 9, and stopSpecial then starts Chateau.mid.
    currentMusic = id;
    if (specialMusic != 0) return;   // the place music comes back when the special one ends
    startMusic(placeMusicFile(id));
}

void Audio::playSpecial(int id) {
    if (!enabled || id == specialMusic) return;
    specialMusic = id;
    startMusic(specialMusicFile(id));
}

// The place music restarts from its beginning; its position is not kept.
void Audio::stopSpecial() {
    if (specialMusic == 0) return;
    int s = currentMusic;
    specialMusic = 0;
    currentMusic = 0;
    if (enabled && s != 0) {
        currentMusic = s;
        startMusic(placeMusicFile(s));
    }
}

// `currentMusic` and `specialMusic` are left as they are, so asking for the same id again does not
// restart it. The hook may stay installed, since Lecteur::mix adds nothing when no piece is open.
void Audio::stopMusic() {
    if (!enabled) return;
    Mix_HaltMusic();
    if (lecteur) lecteur->stop();
}

// Hooked music bypasses the mixer's music volume, so both players are given the value. It is
// stored even without a device, for getMusicVolume.
void Audio::setMusicVolume(int v) {
    musicVolume = v;
    if (!enabled) return;
    Mix_VolumeMusic(v);
    if (lecteur) lecteur->setVolume(v);
}

void Audio::setSoundVolume(int v) {
    soundVolume = v;
    if (!enabled) return;
    for (Mix_Chunk* s : sounds)
        if (s) Mix_VolumeChunk(s, v);
}
