// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

#include "text/Touches.h"

class Partie;

// Every full-screen picture outside the game world: logo, title, story, night,
// player select, options, records, help, rank pages, ending and results.
// Static screens are composed once into `prepared` when their mode is entered
// and copied to the display every frame with their cursors.
class Ecrans {
public:
    explicit Ecrans(Partie* partie);
    ~Ecrans();

    // Logo, title, story and night.
    void showLogo();
    void showTitle();
    void prepareIntro();
    void drawIntro(SDL_Surface* screen, int page);
    void startNight();
    void drawNight(SDL_Surface* screen);

    // Player select, slot menu, erase prompt, options and records.
    void prepareFileSelect();
    void drawFileSelect(SDL_Surface* screen, int row, int column);
    void prepareSlotMenu();
    void drawSlotMenu(SDL_Surface* screen, int row, int choice);
    void prepareErasePrompt();
    void drawEraseSlot(SDL_Surface* screen, int row, int choice);
    void drawEraseRecords(SDL_Surface* screen, int choice);
    void prepareOptions();
    void drawOptions(SDL_Surface* screen, int row, int musicLevel, int soundLevel);
    void prepareRecords();
    void drawRecords(SDL_Surface* screen, int row, int column);

    // Help pages.
    void prepareHelp1();
    void prepareHelp2();

    // Ending, results and the rank pages.
    void drawEndScene(SDL_Surface* screen);
    void prepareResults();
    void prepareRankInfo(int row);

    // Copies the prepared picture to the display.
    void drawPrepared(SDL_Surface* screen);
    // A framed panel of frame cells into `prepared`.
    void drawPanel(int x, int y, int w, int h);
    // Background cells over the whole picture and the banner ending at x = right.
    void drawBanner(int right);
    // The same two into any picture, from a sheet of frame cells (the monsters
    // screen draws its own picture with them).
    static void paintBanner(SDL_Surface* frames, SDL_Surface* target, int right);
    static void paintPanel(SDL_Surface* frames, SDL_Surface* target, int x, int y, int w, int h);

    SDL_Surface* getPrepared() { return prepared; }
    int getIntroCounter() const { return introCounter; }

    // Plain helpers of the screens, kept apart so they can be checked alone.
    // "HH:MM:SS" of a duration in seconds, 99:59:59 from 100 hours on.
    static std::string formatTime(int seconds);
    // Heart cell of heart i for a life (0 full, 1 half, 2 empty).
    static int heartState(int life, int i);

    // What the results screen shows, worked out from the hero's record.
    struct Bilan {
        int hours = 0, minutes = 0, seconds = 0;
        int deaths = 0;
        int pieces = 0;
        int items[13] = {0};
        int shieldLevel = 0;
        int bottles[3] = {0};
        int swordLevel = 0;
        int magicMax = 32;
        int pendants[3] = {0};
        int crystals[7] = {0};
        int dungeonItems[9][3] = {{0}};
        int monsterKinds = 0;
        int lifeMax = 6;
    };
    struct Ligne {
        int x, y;
        std::string text;
    };
    struct Resultats {
        int objects = 0;
        int percent = 0;
        int totalSeconds = 0;
        bool ultimate = false;
        bool complete = false;   // 100% rank earned
        bool speed = false;      // speed rank earned
        Ligne lines[12];
        int lineCount = 0;
    };
    static int countObjects(const Bilan& b);
    // The control lines of a help page (1 or 2) for what the player owns,
    // the controls named as this build (or `names`) names them; returns how
    // many, the k-th shown at y = 64 + 16 k.
    static int helpLines(int pageNumber, int swordLevel, int gloves, int monsterBook, const char* lines[7],
                         Touches::Set names = Touches::Built);
    // The line at the foot of a help page.
    static const char* helpFooter(int pageNumber, Touches::Set names = Touches::Built);
    static Resultats computeResults(const Bilan& b);

private:
    void copyTo(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);
    void cell(SDL_Surface* src, int sx, int sy, int w, int h, int dx, int dy);
    void text(const std::string& s, int x, int y);
    void title(const char* s);
    void openStoryText(int id, int x, int y, int w, int h, bool framed);
    void prepareHelp(int pageNumber);

    Partie* partie;
    SDL_Surface* prepared;   // owned; every other picture is the run's (the picture cache's)
    SDL_Surface* logoImage;
    SDL_Surface* backImage;
    SDL_Surface* statusImage;
    SDL_Surface* inventoryImage;
    SDL_Surface* objectsImage;
    SDL_Surface* endImage;
    SDL_Surface* resultsTile;
    SDL_Surface* titleImage;
    SDL_Surface* cursorImage;
    SDL_Surface* levelImage;
    SDL_Surface* fairyImage;
    SDL_Surface* frameImage;
    SDL_Surface* introBack;
    SDL_Surface* introTiles;
    SDL_Surface* nightImage;
    SDL_Surface* introPictures[5];
    int introCounter;
    Uint32 introTick;
    bool endLoadTried;   // the ending picture was looked for already
};
