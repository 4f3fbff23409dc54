// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in a room of plain floor (a one-screen home written for the test),
// for the hero's tests.
#include "../support/GameWorld.h"

class HeroWorld : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        partie->resetLists();
        partie->setFrozen(false);
        partie->setScrolling(false);
        partie->setTextShown(false);
        room(0, 0, 320, 240);
        audio->beginFrame();
    }

    std::string mapDirectory() const override { return dir + "/"; }
    // The home: one screen of plain floor.
    void prepareMaps() override {
        FILE* f = std::fopen(Terrain::mapFileName(21).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "320 240\n");
        for (int i = 0; i < 20 * 15; i++) std::fprintf(f, "0 0 0 0 0\n");
        std::fprintf(f, "0\n0\n");
        std::fclose(f);
    }
    void removeMaps() override { std::remove(Terrain::mapFileName(21).c_str()); }
    // The hero's tests run with the audio device open.
    bool withMusic() const override { return true; }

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
};
