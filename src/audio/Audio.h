// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL_mixer.h>

#include <vector>

class Lecteur;

// Sound effects and music. One object for the whole run, created first.
// When the audio device cannot be opened every operation is a no-op and the
// game plays silent. Each piece of music is played from its Ogg Vorbis
// rendering (the MIDI file's name with .ogg) through the Lecteur; its MIDI
// file is the fallback when the rendering is missing or cannot be played.
class Audio {
public:
    static constexpr int SoundCount = 40;
    // Sounds played during one frame, kept for the replay tool's state file.
    static constexpr int FrameSoundCapacity = 32;

    Audio();
    ~Audio();

    void loadSounds();
    void playSound(int id);
    void playMusic(int id);
    void playSpecial(int id);
    void stopSpecial();
    void stopMusic();

    void setMusicVolume(int v);
    void setSoundVolume(int v);
    int getMusicVolume() const { return musicVolume; }
    int getSoundVolume() const { return soundVolume; }

    bool isEnabled() const { return enabled; }
    int getCurrentMusic() const { return currentMusic; }
    int getSpecialMusic() const { return specialMusic; }
    // The music file of the table last asked for (nullptr before any).
    const char* getMusicFile() const { return musicFile; }
    // The file that music is played from: its rendering, or its MIDI file
    // when the rendering could not be played; nullptr when neither loaded.
    const char* getMusicSource() const { return musicSource; }
    // Whether the music last asked for was actually loaded.
    bool isMusicLoaded() const { return musicSource != nullptr; }
    // How many times a music was (re)started since construction.
    int getMusicStarts() const { return musicStarts; }
    // Mixer volume of a loaded effect, or -1 when that effect did not load.
    int getSoundChunkVolume(int id) const;

    // Frame record: cleared at the start of each frame, filled by playSound.
    void beginFrame() { frameSoundCount = 0; }
    int getFrameSoundCount() const;
    int getFrameSound(int i) const;

    static const char* soundFile(int id);
    static const char* placeMusicFile(int id);
    static const char* specialMusicFile(int id);
    // The rendering of a music file: "data/music/Foret.mid" gives
    // "data/music/Foret.ogg" (into `out`, of `size` bytes).
    static void renderingFile(const char* file, char* out, int size);

private:
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    void startMusic(const char* file);
    void useHook(bool on);

    bool enabled;
    int savedMusicVolume;
    int currentMusic;
    int specialMusic;
    Mix_Chunk* sounds[SoundCount];
    // The samples of the effects decoded here (null for those the mixer loaded).
    std::vector<Sint16> soundSamples[SoundCount];
    Mix_Music* music;
    Lecteur* lecteur;
    bool hooked;
    const char* musicFile;
    const char* musicSource;
    char rendering[64];
    int musicStarts;
    int musicVolume;
    int soundVolume;
    int frameSounds[FrameSoundCapacity];
    int frameSoundCount;
};
