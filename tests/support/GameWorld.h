// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game (startGame(1)) with its saves in a scratch directory and the clock
// headless, one frame 20 ms: the ground of the hub's, the hero's and the
// overlays' tests. Each kind of world says where its maps are read from.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "entities/Caisse.h"
#include "entities/Ennemi.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "entities/Projectile.h"
#include "entities/Snipe.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"
#include "world/ZoneExits.h"

namespace gameworld {

// Moves the game into `zone` with the hero at (x, y), as a finished
// transition does, and closes the dungeon's name card.
inline void enter(Partie* partie, int zone, int x, int y) {
    partie->setDestZone(zone);
    partie->setDestX(x);
    partie->setDestY(y);
    partie->applyZoneChange();
    partie->setTextShown(false);
    partie->setFrozen(false);
}

// What a four-point hurt (spikes, a fall) costs by the hero's defense: no
// shield, a shield, a shield and one or both pendants.
struct DefenseCase {
    int shield, pendants, damage;
};
inline const DefenseCase defenseCases[] = {{0, 0, 4}, {1, 0, 2}, {1, 1, 1}, {1, 2, 1}};

inline void equip(Joueur* hero, const DefenseCase& c) {
    hero->setShield(c.shield);
    for (int p = 0; p < 2; p++) hero->setPendant(p, p < c.pendants ? 1 : 0);
}

}  // namespace gameworld

class GameWorld : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quelvane-world-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        oldSaveDir = Joueur::getSaveDirectory();
        oldMapDir = Terrain::getMapDirectory();
        Joueur::setSaveDirectory(dir + "/");
        Terrain::setMapDirectory(mapDirectory());
        prepareMaps();
        Plateforme::setHeadless(true);
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
        // Without music the audio device stays closed (opening the synthesizer
        // is slow); sounds are still recorded frame by frame.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        const std::string oldDriver = driver ? driver : "";
        if (!withMusic()) setenv("SDL_AUDIODRIVER", "none", 1);
        audio = new Audio();
        if (driver) setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        partie = new Partie(audio);
        partie->startGame(1);
    }

    void TearDown() override {
        ZoneExits::setRows(nullptr, 0);
        delete partie;
        delete audio;
        // The closed device left the audio subsystem up without a driver.
        if (!withMusic()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_FreeSurface(screen);
        removeMaps();
        for (int slot = 1; slot <= 3; slot++) {
            std::remove(Joueur::savePath(slot).c_str());
            std::remove((Joueur::savePath(slot) + ".tmp").c_str());
        }
        rmdir(dir.c_str());
        Joueur::setSaveDirectory(oldSaveDir);
        Terrain::setMapDirectory(oldMapDir);
        Plateforme::setHeadless(false);
    }

    // Where the maps are read from (the scratch directory is `dir`).
    virtual std::string mapDirectory() const = 0;
    // Maps to write before the game starts, and to remove after.
    virtual void prepareMaps() {}
    virtual void removeMaps() {}
    virtual bool withMusic() const { return false; }

    Joueur* hero() { return partie->getJoueur(); }
    Terrain* terrain() { return partie->getTerrain(); }

    void enter(int zone, int x, int y) { gameworld::enter(partie, zone, x, y); }

    void place(int x, int y) {
        hero()->setX(x);
        hero()->setY(y);
        hero()->setLastPosition(x, y);
    }
    void place(int x, int y, int direction) {
        place(x, y);
        hero()->setDirection(direction);
    }

    // One frame of play.
    void frame() {
        Plateforme::advanceClock(20);
        audio->beginFrame();
        partie->playFrame(screen);
    }

    // Runs frames while a transition is running; returns how many (capped).
    int runTransition(int cap = 200) {
        int n = 0;
        while (partie->isScrolling() && n < cap) {
            frame();
            ++n;
        }
        return n;
    }

    bool soundPlayed(int id) const {
        for (int i = 0; i < audio->getFrameSoundCount(); i++)
            if (audio->getFrameSound(i) == id) return true;
        return false;
    }

    static int members(Listable* head) {
        int n = 0;
        for (Listable* e = head ? head->getNext() : nullptr; e; e = e->getNext()) ++n;
        return n;
    }

    std::string dir, oldSaveDir, oldMapDir;
    SDL_Surface* screen = nullptr;
    Audio* audio = nullptr;
    Partie* partie = nullptr;
};
