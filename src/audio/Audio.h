// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL_mixer.h>

// Sound effects and music. One object for the whole run, created first.
// When the audio device cannot be opened every operation is a no-op and the
// game plays silent.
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
    // The file of the music last loaded for playing (nullptr before any).
    const char* getMusicFile() const { return musicFile; }
    // Whether the music file last asked for was actually loaded.
    bool isMusicLoaded() const { return music != nullptr; }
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

private:
    void startMusic(const char* file);

    bool enabled;
    int savedMusicVolume;
    int currentMusic;
    int specialMusic;
    Mix_Chunk* sounds[SoundCount];
    Mix_Music* music;
    const char* musicFile;
    int musicStarts;
    int musicVolume;
    int soundVolume;
    int frameSounds[FrameSoundCapacity];
    int frameSoundCount;
};
