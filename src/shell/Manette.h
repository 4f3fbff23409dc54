// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Partie;
class Plan;
class Bestiaire;

// Input and mode: takes every event of a frame, turns the handheld's buttons
// into keys, keeps the key state, runs the input step of the current mode
// (the play controls in mode Play) and keeps the system file's records.
class Manette {
public:
    enum Mode {
        Play = 0, Reserved1 = 1, Logo = 2, Title = 3, FileSelect = 4, Reserved5 = 5,
        Options = 6, SlotMenu = 7, Intro = 8, EraseSlot = 9, Night = 10, EndScene = 11,
        MapView = 12, Monsters = 13, Results = 14, Records = 15, EraseRecords = 16,
        Help1 = 17, Help2 = 18, RankInfo100 = 19, RankInfoUltimate = 20, RankInfoSpeed = 21
    };
    static constexpr int ModeCount = 22;
    static constexpr int KeyCount = 323;

    Manette(Partie* partie, Plan* plan, Bestiaire* bestiaire, SDL_Surface* screen, int mode);
    ~Manette();

    // Once per frame: -1 ends the program, 0 otherwise.
    int poll();
    int getMode() const { return mode; }
    void setMode(int m);

    int handleKeyDown(const SDL_Event& event);
    void handleModeInput(const Uint8* keys);

    // Joystick buttons become key events pushed back onto the queue; the
    // button event is consumed (nullptr). Any other event comes back as is.
    SDL_Event* translateButton(Partie* partie, SDL_Event* event);

    // System file "data/save/system.dat".
    void loadSystemFile();
    // False (the old file kept, the reason on standard error) when it cannot be written.
    bool saveSystemFile();

    // Save slots 1..3: "data/save/kesh" N ".dat".
    static void slotFileName(int slot, char* out, int size);
    // slotUsed of each slot = whether its save file can be read.
    void detectSlots();
    void eraseSlot(int slot);

    int getFileRow() const { return fileRow; }
    int getFileColumn() const { return fileColumn; }
    int getOptionRow() const { return optionRow; }
    int getRecordRow() const { return recordRow; }
    int getRecordColumn() const { return recordColumn; }
    int getChoice() const { return choice; }
    int getIntroPage() const { return introPage; }
    int getBestTime() const { return bestTime; }
    void setBestTime(int t) { bestTime = t; }
    int getRankDone(int i) const;
    void setRankDone(int i);
    int getSlotUsed(int i) const;
    void setSlotUsed(int i, int used);

    const Uint8* getKeyState() const { return keyState; }

    // The game operations the last play input step called, one bit each (the
    // replay tool writes them into its state files).
    enum PlayCall {
        CallRevive = 1, CallOpenMenu = 2, CallCloseMenu = 4, CallAdvanceText = 8,
        CallCheckPosition = 16, CallLift = 32, CallActionButton = 64, CallPrepareMap = 128,
        CallPrepareMonsters = 256
    };
    int getPlayCalls() const { return playCalls; }

    // Latches and translation state, read by the tests and the replay tool.
    int getEnterLatch() const { return enterLatch; }
    int getUseLatch() const { return useLatch; }
    int getCarryLatch() const { return carryLatch; }
    int getSwordLatch() const { return swordLatch; }
    int getChoiceLatch() const { return choiceLatch; }
    int getMapLatch() const { return mapLatch; }
    int getMonsterLatch() const { return monsterLatch; }
    int getUpCount() const { return upCount; }
    int getDownCount() const { return downCount; }
    int getLeftCount() const { return leftCount; }
    int getRightCount() const { return rightCount; }
    Uint32 getButtonMask() const { return buttonMask; }
    int getSelectState() const { return selectState; }

private:
    void pushKey(bool down, SDLKey sym);
    void directionButton(bool press, int& count, SDLKey arrow, int combo, SDLKey comboKey);
    void diagonalButton(bool press, int& vCount, SDLKey vArrow, int& hCount, SDLKey hArrow);
    void volumeButton(Partie* partie, int step);

    void playControls(const Uint8* keys);
    void openStandardText(int textId);

    Partie* partie;
    Plan* plan;
    Bestiaire* bestiaire;
    SDL_Surface* screen;
    int mode;

    int enterLatch;
    int useLatch;
    int carryLatch;
    int swordLatch;
    int choiceLatch;
    int mapLatch;
    int monsterLatch;

    int fileRow;
    int fileColumn;
    int slotUsed[3];
    int optionRow;
    int recordRow;
    int recordColumn;
    int bestTime;
    int rankDone[3];
    int choice;
    int introPage;
    Uint8 keyState[KeyCount];

    int upCount;
    int downCount;
    int leftCount;
    int rightCount;
    Uint32 buttonMask;
    int selectState;
    int playCalls;
};
