// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in a room of plain floor (no map file), with saves in a scratch
// directory, for the hero's tests.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

class HeroWorld : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quelvane-hero-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        oldSaveDir = Joueur::getSaveDirectory();
        oldMapDir = Terrain::getMapDirectory();
        Joueur::setSaveDirectory(dir + "/");
        Terrain::setMapDirectory(dir + "/");
        writeHomeMap();
        Plateforme::setHeadless(true);
        audio = new Audio();
        partie = new Partie(audio);
        partie->startGame(1);
        partie->resetLists();
        partie->setFrozen(false);
        partie->setScrolling(false);
        partie->setTextShown(false);
        room(0, 0, 320, 240);
        audio->beginFrame();
    }

    void TearDown() override {
        delete partie;
        delete audio;
        std::remove(Terrain::mapFileName(21).c_str());
        for (int slot = 1; slot <= 3; slot++) {
            std::remove(Joueur::savePath(slot).c_str());
            std::remove((Joueur::savePath(slot) + ".tmp").c_str());
        }
        rmdir(dir.c_str());
        Joueur::setSaveDirectory(oldSaveDir);
        Terrain::setMapDirectory(oldMapDir);
        Plateforme::setHeadless(false);
    }

    // The home: one screen of plain floor.
    void writeHomeMap() {
        FILE* f = std::fopen(Terrain::mapFileName(21).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "320 240\n");
        for (int i = 0; i < 20 * 15; i++) std::fprintf(f, "0 0 0 0 0\n");
        std::fprintf(f, "0\n0\n");
        std::fclose(f);
    }

    Joueur* hero() { return partie->getJoueur(); }
    Terrain* terrain() { return partie->getTerrain(); }

    // A room of plain floor and ground tile 0.
    void room(int left, int top, int right, int bottom) {
        terrain()->setRoom(left, top, right, bottom);
        for (int cx = left / 8; cx < right / 8; cx++)
            for (int cy = top / 8; cy < bottom / 8; cy++) terrain()->setWallCell(cx, cy, 0);
        for (int tx = left / 16; tx < right / 16; tx++)
            for (int ty = top / 16; ty < bottom / 16; ty++) terrain()->setTileAt(tx, ty, 0);
    }

    // Passability value v on the pixel rectangle (multiples of 8).
    void walls(int x, int y, int w, int h, int v) {
        for (int cx = x / 8; cx < (x + w) / 8; cx++)
            for (int cy = y / 8; cy < (y + h) / 8; cy++) terrain()->setWallCell(cx, cy, v);
    }

    void place(int x, int y, int direction) {
        hero()->setX(x);
        hero()->setY(y);
        hero()->setDirection(direction);
        hero()->setLastPosition(x, y);
    }

    bool soundPlayed(int id) const {
        for (int i = 0; i < audio->getFrameSoundCount(); i++)
            if (audio->getFrameSound(i) == id) return true;
        return false;
    }

    std::string dir, oldSaveDir, oldMapDir;
    Audio* audio = nullptr;
    Partie* partie = nullptr;
};
