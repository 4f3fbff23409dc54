// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

class Audio;
class Ecrans;
class Manette;
class Motifs;
class Terrain;
class Joueur;
class Dialogue;
class Inventaire;
class Jauges;
class Projectile;
class Objet;
class Caisse;
class Ennemi;
class Snipe;
class Pnj;

// The game in progress: owns the world, the hero, the text box, the menu, the
// HUD and the seven entity lists, runs one frame of play and moves the hero
// between zones and rooms. Created once at start-up, right after Audio; a new
// or loaded game rebuilds its contents, never the object itself.
class Partie {
public:
    // Standard text box: x 8, y 152, 304 by 80, framed, animated, delay 30.
    static const int TextBoxX = 8;
    static const int TextBoxY = 152;
    static const int TextBoxW = 304;
    static const int TextBoxH = 80;

    // --- Construction and wiring ---
    explicit Partie(Audio* audio);
    ~Partie();
    void setManette(Manette* m) { manette = m; }
    void setEcrans(Ecrans* e) { ecrans = e; }

    // --- Accessors ---
    Audio* getAudio() const { return audio; }
    Ecrans* getEcrans() const { return ecrans; }
    Manette* getManette() const { return manette; }
    Terrain* getTerrain() const { return terrain; }
    Joueur* getJoueur() const { return joueur; }
    Dialogue* getDialogue() const { return dialogue; }
    Inventaire* getInventaire() const { return inventaire; }
    Jauges* getJauges() const { return jauges; }
    SDL_Surface* getObjectsImage() const { return objectsImage; }
    // The sheet of enemy shot kind 1..8, read the first time a shot of the
    // kind is made and shared by all of them (null outside 1..8 or missing).
    SDL_Surface* getShotSheet(int kind);
    // The game's tile sheets ready to draw, prepared at the first game and
    // kept for every later game and zone.
    Motifs* getMotifs();
    int getZone() const { return zone; }
    void setZone(int z) { zone = z; }
    int getCamera(int i) const { return i == 0 ? cameraX : cameraY; }
    void setCamera(int x, int y) { cameraX = x; cameraY = y; }
    bool isFrozen() const { return frozen; }
    void setFrozen(bool v) { frozen = v; }
    bool isScrolling() const { return scrolling; }
    void setScrolling(bool v) { scrolling = v; }
    bool isMenuOpen() const { return menuOpen; }
    bool isTextOpen() const { return textOpen; }
    int getLookX() const { return lookX; }
    int getLookY() const { return lookY; }
    void setLookX(int v) { lookX = v; }
    void setLookY(int v) { lookY = v; }
    int getDestZone() const { return destZone; }
    int getDestX() const { return destX; }
    int getDestY() const { return destY; }
    void setDestZone(int z) { destZone = z; }
    void setDestX(int x) { destX = x; }
    void setDestY(int y) { destY = y; }
    bool isOverworld() const { return zone < 12; }
    bool isDungeon() const { return zone >= 12 && zone <= 20; }
    bool isCaveZone() const { return zone >= 22 && zone <= 27; }
    // Dungeons and caves show one room at a time.
    bool hasRooms() const { return isDungeon() || isCaveZone(); }

    // The list heads (never null once a game has started; iterate from getNext()).
    Projectile* getProjectileList() const { return projectileList; }
    Objet* getObjetList() const { return objetList; }
    Caisse* getCaisseList() const { return caisseList; }
    Ennemi* getEnnemiList() const { return ennemiList; }
    Ennemi* getUpperEnnemiList() const { return upperEnnemiList; }
    Snipe* getSnipeList() const { return snipeList; }
    Pnj* getPnjList() const { return pnjList; }

    // --- Entity creation (appended at the end of their list) ---
    void addProjectile(int kind, int direction, int x, int y, int value);
    void addObjet(int kind, int x, int y, int index, int persistent);
    void addSnipe(int kind, double x, double y, double vx, double vy);
    void addCaisse(int type, int x, int y);
    void addEnnemi(int type, int x, int y);
    void addUpperEnnemi(int type, int x, int y);
    void addPnj(int type, int x, int y, int textId);

    // --- Queries over the lists ---
    int countRoomEnemies() const;
    Ennemi* findEnnemi(int type) const;
    void resetBossPhase();
    void setCrystalState(int value);

    // --- Text and menu ---
    void openText(int textId, bool framed, bool animated, int x, int y, int w, int h);
    void showItemText(int textId);
    void setTextShown(bool value);
    void drawString(SDL_Surface* screen, const std::string& text, int x, int y);
    void setMenuOpen(bool open);

    // --- Game control ---
    void startGame(int slot);
    void applyZoneChange();
    void resetLists();
    void resetRoom();
    void playFrame(SDL_Surface* screen);
    void updateCamera();

    // --- Zone transitions, rooms and the camera window ---
    // The position check after every hero step.
    void checkHeroPosition();
    // The exits of the current zone, in table order; whether a transition started.
    bool checkZoneExits();
    // Non-blocking wait of the zone 9 barrier: milliseconds still to wait.
    Uint32 getBarrierWait() const;

    // --- Collision and passability (hero engineer) ---
    // Points outside the room window are never walkable; area tests walk
    // every pixel of their rectangle (half-open: x <= px < x + w).
    bool isWalkable(int x, int y, bool allowHole, bool allowWater, bool ignoreWalls) const;
    bool isAreaWalkable(int x, int y, int w, int h) const;
    // Scans of the pixels with 0 < px < roomRight and 0 < py < roomBottom.
    bool isAllHole(int x, int y, int w, int h) const;
    bool isAllDeepWater(int x, int y, int w, int h) const;
    bool touchesIce(int x, int y, int w, int h) const;
    bool canOccupy(int x, int y, int w, int h, bool crossHoles, bool crossWater, bool ignoreWalls) const;
    bool hitsEnnemi(int x, int y, int w, int h, int exceptId) const;
    bool hitsPnj(int x, int y, int w, int h, int exceptId) const;
    bool hitsHero(int x, int y, int w, int h) const;
    void collectPickups(int x, int y, int w, int h);
    bool pushCaisse(int x, int y, int direction);
    bool strikeSnipe(int x, int y, int direction);
    // The hero's walking test for the candidate hitbox; may nudge him 2 pixels
    // around a corner when slideMode is 1.
    bool tryMoveHero(int x, int y, int w, int h, int slideMode);
    bool hurtHeroByTiles(int x, int y);
    bool hurtHero(int x, int y, int w, int h, int kind, int damage, int pushDirection);
    // The three tests that begin the position check: pickups, deep water, holes.
    void checkHeroFeet();

    // --- World interactions ---
    bool attack(int x, int y, int w, int h, int kind, int damage, int direction);
    bool cutAt(int x, int y, int kind);
    // What fire, ice, bombs, the hammer and the sword do to the tile under a
    // point; whether the tile answered.
    bool burnOrFreeze(int x, int y);
    bool bombTile(int x, int y);
    bool hammerTile(int x, int y);
    bool swordSwitch(int x, int y);
    bool strikeEnnemiAt(int x, int y, int kind, int damage, int direction);
    void dropFromEnnemi(Ennemi* ennemi);
    void actionButton();
    void liftPrompt();
    int lift();
    void touchDoor(int x, int y);
    void unlockDoor(int x, int y);
    void stepSwitch(int x, int y);
    void checkRoomEvents();
    void openDoor(int tx, int ty, int doorKind);
    void toggleBlocks();

    // --- Text actions ---
    // The action bound to text `textId` when its last page closes; whether
    // it opened another text.
    bool onTextClosed(int textId);

private:
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;
    void barrierStep();
    bool stairsExit(int stairsTile, bool up, int dx, int dy);
    // The character the story's texts speak about: the one last talked to
    // while it is in the list, else the first.
    Pnj* storyNpc() const;
    // Sets the event flag of the zone's door row at (tx, ty) of `kind`, if any.
    void recordDoor(int tx, int ty, int kind);
    // Writes the hero's save slot; false when it could not be written.
    bool saveGame();

    Audio* audio;
    Ecrans* ecrans;
    Manette* manette;
    int zone;
    bool frozen;
    bool scrolling;
    bool menuOpen;
    bool textOpen;
    int lookX, lookY;
    int cameraX, cameraY;
    int destZone, destX, destY;
    Terrain* terrain;
    Joueur* joueur;
    Dialogue* dialogue;
    Inventaire* inventaire;
    Jauges* jauges;
    Projectile* projectileList;
    Objet* objetList;
    Caisse* caisseList;
    Ennemi* ennemiList;
    Ennemi* upperEnnemiList;
    Snipe* snipeList;
    Pnj* pnjList;
    SDL_Surface* objectsImage;
    SDL_Surface* shotSheets[9];
    bool shotSheetRead[9];
    Motifs* motifs;
    // Zone 9 barrier: tick at which the hero is put back (0 when no wait runs).
    Uint32 barrierUntil;
    // The chest just opened (tile), for the flag of its small key; -1 when none.
    int openedChestTx, openedChestTy;
    // List number of the character last talked to (0 none).
    int talkedNpc;
    // Texts opened since the start (a text action knows whatever it opened,
    // the pickup it hands over included).
    unsigned textsOpened;
};
