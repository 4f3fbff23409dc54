// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

class Partie;

// The heads-up display: magic meter, selected item, counters of coins, bombs,
// arrows and small keys, the life hearts, and the boss gauge that slides in
// from the bottom of the screen. It reads the hero every frame; its only own
// state is the boss gauge.
class Jauges {
public:
    // Where the status sheets are read from ("data/images/statut/" in the
    // game; tests point it at sheets of their own).
    static void setImageDirectory(const std::string& dir);
    static const std::string& getImageDirectory();
    // Reads the HUD's pictures into the run's pictures.
    static void readPictures();

    explicit Jauges(Partie* partie);
    ~Jauges();

    Jauges(const Jauges&) = delete;
    Jauges& operator=(const Jauges&) = delete;

    // Boss gauge, counters, hearts, magic and item, in this order.
    void draw(SDL_Surface* screen);

    void setBossMode(Uint8 mode) { bossMode = mode; }
    void setBossLife(int n) { bossLife = n; }
    void setBossLifeMax(int n) { bossLifeMax = n; }
    Uint8 getBossMode() const { return bossMode; }
    int getBossLife() const { return bossLife; }
    int getBossLifeMax() const { return bossLifeMax; }
    int getBossSlide() const { return bossSlide; }

    // Draws `count` (1..3) digits of value from (x, y), 8 pixels apart; in the
    // "full" colour when value equals fullValue.
    void drawDigits(SDL_Surface* screen, int value, int fullValue, int x, int y, int count);

private:
    void drawBossGauge(SDL_Surface* screen);
    void drawCounters(SDL_Surface* screen);
    void drawHearts(SDL_Surface* screen);
    void drawMagicAndItem(SDL_Surface* screen);
    void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);

    SDL_Surface* statusImage;
    SDL_Surface* digitsImage;
    SDL_Surface* itemsImage;
    Partie* partie;
    Uint8 bossMode;
    int bossLife;
    int bossLifeMax;
    int bossSlide;

    static std::string imageDirectory;
};
