// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game (the program's six objects) on a 32-bit surface, with the save
// directory moved to a fresh temporary one.
#pragma once
#include "ShellSupport.h"

#include <algorithm>
#include <initializer_list>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Jeu.h"
#include "shell/Manette.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        shelltest::startVideo();
        shelltest::drainEvents();
        oldSaveDir = Joueur::getSaveDirectory();
        Joueur::setSaveDirectory(tmp.dir());
        prepareFiles();
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
        restart();
    }
    // A new run of the program (the save directory stays).
    void restart() {
        delete jeu;
        shelltest::drainEvents();
        jeu = new Jeu(screen);
        manette = jeu->getManette();
        partie = jeu->getPartie();
        audio = jeu->getAudio();
    }
    void TearDown() override {
        delete jeu;
        SDL_FreeSurface(screen);
        shelltest::drainEvents();
        Joueur::setSaveDirectory(oldSaveDir);
    }
    // Files to have in the save directory before the game starts.
    virtual void prepareFiles() {}

    // Runs the mode's input step with exactly these keys held.
    void hold(std::initializer_list<SDLKey> held) {
        std::fill(keys, keys + Manette::KeyCount, 0);
        for (SDLKey k : held) keys[k] = 1;
        manette->handleModeInput(keys);
    }
    // One press and release; returns the sounds played by the press.
    std::vector<int> press(SDLKey k) {
        audio->beginFrame();
        hold({k});
        std::vector<int> sounds;
        for (int i = 0; i < audio->getFrameSoundCount(); i++) sounds.push_back(audio->getFrameSound(i));
        hold({});
        return sounds;
    }
    static bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

    shelltest::TempDir tmp;
    std::string oldSaveDir;
    SDL_Surface* screen = nullptr;
    Jeu* jeu = nullptr;
    Manette* manette = nullptr;
    Partie* partie = nullptr;
    Audio* audio = nullptr;
    Uint8 keys[Manette::KeyCount] = {};
};
