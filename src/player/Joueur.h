// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

#include "entities/Personnage.h"

class Partie;
class Bouclier;

// Orin, the hero: position and animation, and the whole record of a game in
// progress (life, magic, money, items, dungeon keys, flags, visited rooms,
// story progress, statistics). The save file is a plain dump of that record.
class Joueur : public Personnage {
public:
    // The hero's action states.
    enum Action {
        Stand = 0,
        Walk = 1,
        Swing = 2,
        Spin = 3,
        SwimMove = 4,
        Shoot = 5,
        Hookshot = 6,
        PlaceBomb = 7,
        FireRod = 8,
        IceRod = 9,
        Lantern = 10,
        Hammer = 11,
        Drink = 12,
        Drown = 13,
        SwimStand = 14,
        Strain = 15,
        Lift = 16,
        CarryStand = 17,
        CarryWalk = 18,
        Hurt = 19,
        Throw = 20,
        Push = 21,
        Fall = 22,
        Dead = 23
    };
    static const int ActionCount = 24;

    // Sizes of the record's tables.
    static const int HeartCount = 44;
    static const int CrystalCount = 7;
    static const int PendantCount = 3;
    static const int ItemCount = 13;
    static const int BottleCount = 3;
    static const int MonsterCount = 53;
    static const int DungeonCount = 9;
    static const int DungeonItemKinds = 4;
    static const int FlagGroups = 10;
    static const int FlagsPerGroup = 15;
    static const int RoomColumns = 16;
    static const int RoomRows = 10;
    static const int TrailLength = 8;

    // The save file: 1768 little-endian 32-bit integers.
    static const int SaveFileSize = 7072;
    static const int PlayTimeCap = 359999;
    static const int StartX = 86;
    static const int StartY = 24;
    static const int StartZone = 21;

    // Where the save slots live ("data/save/" in the game; tests move it).
    static void setSaveDirectory(const std::string& dir);
    static const std::string& getSaveDirectory();
    static std::string savePath(int slot);
    // Where the hero's sheets are read from ("data/images/orin/" in the game).
    static void setImageDirectory(const std::string& dir);
    static const std::string& getImageDirectory();
    // Reads every picture the hero draws with (his sheets, the swords and
    // shields of every level) into the run's pictures.
    static void readPictures();

    Joueur(Partie* partie, int slot);
    ~Joueur();

    Joueur(const Joueur&) = delete;
    Joueur& operator=(const Joueur&) = delete;

    // --- Record accessors ---
    int getSaveSlot() const { return saveSlot; }
    bool isLoaded() const { return loaded; }
    int getPlaySeconds() const { return playSeconds; }
    Uint32 getStartTicks() const { return startTicks; }
    // Total play time in seconds, capped at 99:59:59.
    int totalPlaySeconds() const;
    // part 0 seconds, 1 minutes, 2 hours.
    int playTime(int part) const;

    int getMagic() const { return magic; }
    int getMagicMax() const { return magicMax; }
    void setMagic(int v);
    void setMagicMax(int v);
    int getArrows() const { return arrows; }
    int getArrowsMax() const { return arrowsMax; }
    void setArrows(int v);
    int getBombs() const { return bombs; }
    int getBombsMax() const { return bombsMax; }
    void setBombs(int v);
    int getCoins() const { return coins; }
    int getCoinsMax() const { return coinsMax; }
    void setCoins(int v);
    void setLife(int v);
    void setLifeMax(int v) { lifeMax = v; }
    void setHurtTimer(int v) { hurtTimer = v; }

    int getLifeToAdd() const { return lifeToAdd; }
    int getMagicToAdd() const { return magicToAdd; }
    int getCoinsToAdd() const { return coinsToAdd; }
    void addLifeToAdd(int n) { lifeToAdd += n; }
    void addMagicToAdd(int n) { magicToAdd += n; }
    void addCoinsToAdd(int n) { coinsToAdd += n; }
    void setLifeToAdd(int v) { lifeToAdd = v; }
    void setMagicToAdd(int v) { magicToAdd = v; }
    void setCoinsToAdd(int v) { coinsToAdd = v; }

    int getSelectedItem() const { return selectedItem; }
    void setSelectedItem(int v) { selectedItem = v; }

    Bouclier* getShield() const { return shield; }
    int getShieldLevel() const { return shieldLevel; }
    void setShield(int level);
    int getSwordLevel() const { return swordLevel; }
    void setSword(int level);
    SDL_Surface* getSwordImage() const { return swordImage; }
    SDL_Surface* getSpinImage() const { return spinImage; }
    SDL_Surface* getItemsImage() const { return itemsImage; }
    SDL_Surface* getSprite() const { return sprite; }
    // Attack strength of the sword.
    int getStrength() const { return swordLevel; }
    int getDefense() const { return defense; }
    void computeDefense();

    int getAction() const { return action; }
    int getFrame() const { return frame; }
    int getLastFrame() const { return lastFrame; }
    int getLoopFrame() const { return loopFrame; }
    void setFrame(int f) { frame = f; }
    int getCharge() const { return charge; }
    void setCharge(int v) { charge = v; }
    bool isRabbit() const { return rabbit; }
    void setRabbit(bool v) { rabbit = v; }
    bool isSplashed() const { return splashed; }
    void setSplashed(bool v) { splashed = v; }
    int getDeaths() const { return deaths; }
    void setDeaths(int v) { deaths = v; }
    int getCarried() const { return carried; }
    void setCarried(int v) { carried = v; }
    int getPushTimer() const { return pushTimer; }
    void setPushTimer(int v) { pushTimer = v; }
    int getShownTreasure() const { return shownTreasure; }
    void setShownTreasure(int v) { shownTreasure = v; }
    int getProgress() const { return progress; }
    void setProgress(int v) { progress = v; }
    bool isSuspended() const { return suspended; }
    void setSuspended(bool v) { suspended = v; }
    bool isSceneLock() const { return sceneLock; }
    bool getSceneLock() const { return sceneLock; }
    void setSceneLock(bool v) { sceneLock = v; }
    Uint32 getAnimClock() const { return animClock; }
    void setAnimClock(Uint32 t) { animClock = t; }

    // Ice-sliding state.
    int getIceDirection() const { return iceDirection; }
    int getSlideDirection() const { return slideDirection; }
    int getIceMomentum() const { return iceMomentum; }
    int getSlideLeft() const { return slideLeft; }
    int getLastStep() const { return lastStep; }
    int getLastX() const { return lastX; }
    int getLastY() const { return lastY; }
    void setLastPosition(int lx, int ly) { lastX = lx; lastY = ly; }
    int getTrailX(int i) const;
    int getTrailY(int i) const;

    // Respawn point.
    int getRespawnX() const { return respawnX; }
    int getRespawnY() const { return respawnY; }
    int getRespawnDirection() const { return respawnDirection; }
    void saveRespawnPoint();
    void restoreRespawnPoint();

    // Progress tables (out-of-range indices read 0 and write nothing).
    int heart(int i) const;
    void setHeart(int i, int v);
    int crystal(int i) const;
    void setCrystal(int i, int v);
    int pendant(int i) const;
    void addPendant(int i);
    void setPendant(int i, int v);
    int item(int i) const;
    void setItem(int i, int v);
    int bottle(int i) const;
    void setBottle(int i, int v);
    void markMonster(int k);
    bool monsterDefeated(int k) const;
    int dungeonItem(int d, int k) const;
    void setDungeonItem(int d, int k, int v);
    bool worldFlag(int g, int i) const;
    void setWorldFlag(int g, int i);
    void clearWorldFlag(int g, int i);
    void markRoomVisited(int d, int column, int row);
    bool isRoomVisited(int d, int column, int row) const;

    // Derived values.
    int heartPiecesShown() const;
    int heartPieceCount() const;
    int crystalCount() const;
    int monsterCount() const;
    // Small keys of the current dungeon (0 outside dungeons).
    int keysHere() const;

    void takeHeart(int i);
    void takeBossReward(int d);

    // --- Movement ---
    void moveByX(int d);
    void moveByY(int d);
    bool boxIsFree() const;
    void moveX(int dx, int keys);
    void moveY(int dy, int keys);
    void recordPosition();
    void slideOnIce();
    void enterDeepWater();

    // --- Actions ---
    void setAction(int newAction);
    void startCharge();
    void clearCharge();
    // The per-frame operation: slide, draw, animate, effects, refills.
    void update(SDL_Surface* screen);
    // Only the drawing of the current pose (no state change).
    void draw(SDL_Surface* screen);
    // One animation step (what update does when the clock has run).
    void animationStep();

    // --- Damage and respawn ---
    void becomeRabbit();
    void revive();
    void dropCarried();

    // --- Save file ---
    // Writes the slot's file; false (the old file kept, the reason on
    // standard error) when it cannot be written.
    bool save();
    void load();
    // The 7072 bytes the save would write now (the zone rules applied).
    void saveBytes(unsigned char* out) const;
    // Takes a save image of `size` bytes (possibly short or damaged); the
    // zone is handed to the game hub. Values out of range are brought back.
    void loadBytes(const unsigned char* in, int size);

    Partie* getPartie() const { return partie; }

private:
    void loadSheet(SDL_Surface*& surface, const std::string& name);
    void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);
    void drawPlain(SDL_Surface* screen, int sx, int sy, int row);
    void drawShield(SDL_Surface* screen, int hx, int hy, int row, bool afterBody);
    void drawSpinPieces(SDL_Surface* screen, int sx, int sy, bool strike);
    void spinPiece(SDL_Surface* screen, int sx, int sy, int px, int py, int w, int h, int srcX, int srcY,
                   bool strike);
    void actionEnded();
    // Whether an active hero projectile of `kind` is in play.
    bool hasProjectile(int kind) const;
    void frameEffects();
    void fallEnded();
    void drownEnded();
    void sanitize();

    Partie* partie;
    int saveSlot;
    int playSeconds;
    Uint32 startTicks;
    int respawnX, respawnY, respawnDirection;
    int magic, magicMax;
    int action;
    int loopFrame;
    int arrows, arrowsMax;
    int bombs, bombsMax;
    int coins, coinsMax;
    int selectedItem;
    Bouclier* shield;
    int shieldLevel;
    int swordLevel;
    SDL_Surface* swordImage;
    SDL_Surface* spinImage;
    SDL_Surface* itemsImage;
    int charge;
    bool rabbit;
    bool splashed;
    int deaths;
    int carried;
    int lifeToAdd, magicToAdd, coinsToAdd;
    int pushTimer;
    int shownTreasure;
    int progress;
    bool suspended;
    bool sceneLock;
    bool loaded;
    int defense;
    int iceDirection, slideDirection, iceMomentum, slideLeft, lastStep, lastX, lastY;
    int trailX[TrailLength];
    int trailY[TrailLength];

    int hearts[HeartCount];
    int crystals[CrystalCount];
    int pendants[PendantCount];
    int items[ItemCount];
    int bottles[BottleCount];
    int monsters[MonsterCount];
    int dungeonItems[DungeonCount][DungeonItemKinds];
    int worldFlags[FlagGroups][FlagsPerGroup];
    unsigned char visitedRooms[DungeonCount][RoomColumns][RoomRows];

    static std::string saveDirectory;
    static std::string imageDirectory;
};
