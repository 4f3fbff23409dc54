// SPDX-License-Identifier: GPL-3.0-or-later
// Orin's record: new-game values, accessor rules, derived values, damage,
// death and respawn, hearts and rewards.
#include "player/Joueur.h"

#include <cstring>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "overlays/Jauges.h"
#include "player/Bouclier.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

// Keeps the hero's record within its limits and carries out what follows from a change. The
// constructor sets new-game values, lets load replace them, then derives defence and the respawn
// and entry points. Life lost in a fall or in water goes through setLife, which starts the death
// action at 0, and revive later puts the hero back at the zone entry. Rewards do not raise life
// directly: they add to lifeToAdd. Most table accessors check their indices, so callers may pass a
// zone offset unchecked. A hero may have no game, so partie is tested before use.
std::string Joueur::saveDirectory = "data/save/";

void Joueur::setSaveDirectory(const std::string& dir) { saveDirectory = dir; }
const std::string& Joueur::getSaveDirectory() { return saveDirectory; }
// The directory is joined as it is, so it must end with a slash: slot 2 gives
// "data/save/kesh2.dat".
std::string Joueur::savePath(int slot) { return saveDirectory + "kesh" + std::to_string(slot) + ".dat"; }

std::string Joueur::imageDirectory = "data/images/orin/";
// Affects later loads only; sheets already held stay as they are.
void Joueur::setImageDirectory(const std::string& dir) { imageDirectory = dir; }
const std::string& Joueur::getImageDirectory() { return imageDirectory; }

namespace {
int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

Joueur::Joueur(Partie* partie, int slot)
    : partie(partie), saveSlot(slot), playSeconds(0), startTicks(0), respawnX(0), respawnY(0),
      respawnDirection(1), magic(32), magicMax(32), action(Stand), loopFrame(0), arrows(0),
      arrowsMax(30), bombs(0), bombsMax(10), coins(0), coinsMax(999), selectedItem(0),
      shield(nullptr), shieldLevel(0), swordLevel(0), swordImage(nullptr), spinImage(nullptr),
      itemsImage(nullptr), charge(0), rabbit(false), splashed(false), deaths(0), carried(0),
      lifeToAdd(0), magicToAdd(0), coinsToAdd(0), pushTimer(0), shownTreasure(0), progress(0),
      suspended(false), sceneLock(false), loaded(false), defense(0), iceDirection(0),
      slideDirection(0), iceMomentum(0), slideLeft(0), lastStep(0), lastX(0), lastY(0) {
    x = StartX;
    y = StartY;
    width = 16;
    height = 24;
    life = lifeMax = 6;
    direction = 1;
    frame = lastFrame = 0;
    std::memset(hearts, 0, sizeof hearts);
    std::memset(crystals, 0, sizeof crystals);
    std::memset(pendants, 0, sizeof pendants);
    std::memset(items, 0, sizeof items);
    std::memset(bottles, 0, sizeof bottles);
    std::memset(monsters, 0, sizeof monsters);
    std::memset(dungeonItems, 0, sizeof dungeonItems);
    std::memset(worldFlags, 0, sizeof worldFlags);
    std::memset(visitedRooms, 0, sizeof visitedRooms);
    // The box covers the lower 16 of the hero's 24 rows, the same area that boxIsFree tests with y
    // + 8.
    if (hitBox && hitBox->getRect()) {
        SDL_Rect* r = hitBox->getRect();
        r->x = 0;
        r->y = 8;
        r->w = 16;
        r->h = 16;
    }

    loadSheet(sprite, "orin1.png");
    loadSheet(spinImage, "spin.png");
    loadSheet(itemsImage, "objets.png");

    // Fills the whole trail, so that drownEnded finds a defined position even before a step has
    // been recorded.
    for (int i = 0; i < TrailLength; i++) {
        trailX[i] = x;
        trailY[i] = y;
    }
    // Must follow the defaults, which it would otherwise lose its values to, and come before the
    // lines below, which take the entry point, defence and respawn point from the record as it
    // then stands.
    load();
    rememberEntry();
    computeDefense();
    saveRespawnPoint();
    lastX = x;
    lastY = y;
    startTicks = Plateforme::ticks();
    // Set after load, so the hero owns items 2, 10 and 11 whatever the save held.
    items[11] = 1;
    items[2] = 1;
    items[10] = 1;
}

Joueur::~Joueur() {
    delete shield;
    // The sheets are the run's pictures, kept by the picture cache: the
    // character base must not free the hero's.
    sprite = nullptr;
}

void Joueur::readPictures() {
    for (const char* name : {"orin1.png", "spin.png", "objets.png"})
        Plateforme::picture((imageDirectory + name).c_str(), true);
    // These bounds are the sword levels, and below them the shield levels, read in advance; a new
    // level needs its sheet and a wider loop.
    for (int level = 1; level <= 5; level++)
        Plateforme::picture((imageDirectory + "epee" + std::to_string(level) + ".png").c_str(), true);
    for (int level = 1; level <= 3; level++)
        Plateforme::picture((imageDirectory + "bouclier" + std::to_string(level) + ".png").c_str(), true);
}

// A hero built without a game (the player select reads a slot's summary)
// is never drawn, so it loads no pictures.
void Joueur::loadSheet(SDL_Surface*& surface, const std::string& name) {
    // Writes through the reference, so without a game the caller's sheet becomes null.
    surface = partie ? Plateforme::picture((imageDirectory + name).c_str(), true) : nullptr;
}

// --- Play time ---

int Joueur::totalPlaySeconds() const {
    // The unsigned difference stays right when the 32-bit millisecond counter wraps, after about
    // 49 days.
    Uint32 elapsed = (Plateforme::ticks() - startTicks) / 1000u;
    // Summed in 64 bits so that a very large stored time cannot overflow before the cap is
    // applied.
    long long total = (long long)playSeconds + (long long)elapsed;
    if (total > PlayTimeCap) total = PlayTimeCap;
    if (total < 0) total = 0;
    return (int)total;
}

int Joueur::playTime(int part) const {
    // A total of 3725 seconds gives 5 seconds, 2 minutes and 1 hour.
    int t = totalPlaySeconds();
    switch (part) {
        case 0: return t % 60;
        case 1: return t % 3600 / 60;
        default: return t / 3600;
    }
}

// --- Accessors with rules ---

void Joueur::setMagic(int v) { magic = clampInt(v, 0, magicMax); }

// Changing the maximum also refills the magic to it.
void Joueur::setMagicMax(int v) {
    magicMax = clampInt(v, 32, 64);
    magic = magicMax;
}

void Joueur::setArrows(int v) { arrows = clampInt(v, 0, arrowsMax); }
void Joueur::setBombs(int v) { bombs = clampInt(v, 0, bombsMax); }
void Joueur::setCoins(int v) { coins = clampInt(v, 0, coinsMax); }

void Joueur::setLife(int v) {
    life = clampInt(v, 0, lifeMax);
    Audio* audio = partie ? partie->getAudio() : nullptr;
    // The warning sounds below a third of the maximum, in whole numbers: with lifeMax 6 the limit
    // is 2, so just life 1 sounds; with 20 it is 6, so 1 to 5 do.
    if (life > 0 && life < lifeMax / 3 && audio) audio->playSound(32);
    // Reaching 0 drops a sword charge and starts the death action, so code that must avoid this
    // has to assign life directly, as revive does.
    if (life == 0) {
        charge = 0;
        setAction(Dead);
        if (audio) audio->playSpecial(2);
    }
}

// The hero owns the shield object: the old one is deleted first, so pointers from getShield end
// here. Level 0 leaves none.
void Joueur::setShield(int level) {
    delete shield;
    shield = nullptr;
    shieldLevel = level;
    if (level != 0) shield = new Bouclier(level);
    computeDefense();
}

void Joueur::setSword(int level) {
    swordImage = nullptr;
    swordLevel = level;
    loadSheet(swordImage, "epee" + std::to_string(level) + ".png");
}

// The third pendant counts double: shield level 2 with all three pendants set to 1 gives 2 + 1 + 1
// + 2 = 6. The sum is stored, so whatever changes the shield or a pendant must call this again, as
// setShield and setPendant do.
void Joueur::computeDefense() { defense = shieldLevel + pendants[0] + pendants[1] + 2 * pendants[2]; }

int Joueur::getTrailX(int i) const { return i >= 0 && i < TrailLength ? trailX[i] : 0; }
int Joueur::getTrailY(int i) const { return i >= 0 && i < TrailLength ? trailY[i] : 0; }

// Position and direction are kept together; fallEnded and drownEnded bring a surviving hero back
// here.
void Joueur::saveRespawnPoint() {
    respawnX = x;
    respawnY = y;
    respawnDirection = direction;
}

void Joueur::restoreRespawnPoint() {
    x = respawnX;
    y = respawnY;
    direction = respawnDirection;
}

// --- Tables ---

int Joueur::heart(int i) const { return i >= 0 && i < HeartCount ? hearts[i] : 0; }
void Joueur::setHeart(int i, int v) {
    if (i >= 0 && i < HeartCount) hearts[i] = v;
}
int Joueur::crystal(int i) const { return i >= 0 && i < CrystalCount ? crystals[i] : 0; }
void Joueur::setCrystal(int i, int v) {
    if (i >= 0 && i < CrystalCount) crystals[i] = v;
}
int Joueur::pendant(int i) const { return i >= 0 && i < PendantCount ? pendants[i] : 0; }
void Joueur::addPendant(int i) { setPendant(i, 1); }
void Joueur::setPendant(int i, int v) {
    if (i < 0 || i >= PendantCount) return;
    pendants[i] = v;
    computeDefense();
}
int Joueur::item(int i) const { return i >= 0 && i < ItemCount ? items[i] : 0; }
void Joueur::setItem(int i, int v) {
    if (i >= 0 && i < ItemCount) items[i] = v;
}
int Joueur::bottle(int i) const { return i >= 0 && i < BottleCount ? bottles[i] : 0; }
void Joueur::setBottle(int i, int v) {
    if (i >= 0 && i < BottleCount) bottles[i] = v;
}
void Joueur::markMonster(int k) {
    if (k >= 0 && k < MonsterCount) monsters[k] = 1;
}
bool Joueur::monsterDefeated(int k) const { return k >= 0 && k < MonsterCount && monsters[k] != 0; }
int Joueur::dungeonItem(int d, int k) const {
    return d >= 0 && d < DungeonCount && k >= 0 && k < DungeonItemKinds ? dungeonItems[d][k] : 0;
}
void Joueur::setDungeonItem(int d, int k, int v) {
    if (d >= 0 && d < DungeonCount && k >= 0 && k < DungeonItemKinds) dungeonItems[d][k] = v;
}
// A flag is set when it holds exactly 1; another value in the record reads as not set.
bool Joueur::worldFlag(int g, int i) const {
    return g >= 0 && g < FlagGroups && i >= 0 && i < FlagsPerGroup && worldFlags[g][i] == 1;
}
void Joueur::setWorldFlag(int g, int i) {
    if (g >= 0 && g < FlagGroups && i >= 0 && i < FlagsPerGroup) worldFlags[g][i] = 1;
}
void Joueur::clearWorldFlag(int g, int i) {
    if (g >= 0 && g < FlagGroups && i >= 0 && i < FlagsPerGroup) worldFlags[g][i] = 0;
}
void Joueur::markRoomVisited(int d, int column, int row) {
    if (d >= 0 && d < DungeonCount && column >= 0 && column < RoomColumns && row >= 0 && row < RoomRows)
        visitedRooms[d][column][row] = 1;
}
bool Joueur::isRoomVisited(int d, int column, int row) const {
    return d >= 0 && d < DungeonCount && column >= 0 && column < RoomColumns && row >= 0 && row < RoomRows &&
           visitedRooms[d][column][row] != 0;
}

// --- Derived values ---

int Joueur::heartPieceCount() const {
    int n = 0;
    // Slots 0 to 7 are whole hearts and the pieces begin at 8. The values are added up, so each
    // piece must be stored as 0 or 1.
    for (int i = 8; i < HeartCount; i++) n += hearts[i];
    return n;
}
// The pieces towards the next heart: 6 found show as 2.
int Joueur::heartPiecesShown() const { return heartPieceCount() % 4; }
int Joueur::crystalCount() const {
    int n = 0;
    for (int i = 0; i < CrystalCount; i++) n += crystals[i];
    return n;
}
int Joueur::monsterCount() const {
    int n = 0;
    // Counting starts at 1, so entry 0 has no part in the total.
    for (int i = 1; i < MonsterCount; i++) n += monsters[i];
    return n;
}
int Joueur::keysHere() const {
    int zone = partie ? partie->getZone() : 0;
    // Kind 3 of a dungeon's items is its count of small keys, and zones 12 to 20 are rows 0 to 8.
    return zone >= 12 && zone <= 20 ? dungeonItems[zone - 12][3] : 0;
}

void Joueur::takeHeart(int i) {
    if (i < 0 || i >= HeartCount) return;
    hearts[i] = 1;
    // Counted after the slot is marked, so the new piece is included and the fourth one completes
    // a heart.
    int n = heartPieceCount();
    if (i <= 7 || n % 4 == 0) {
        lifeMax += 2;
        if (lifeMax > 40) lifeMax = 40;
    }
    // Whichever heart was taken, the life missing up to the maximum is added to the refill: at
    // life 3 of 6 a whole heart makes lifeMax 8 and adds 5.
    lifeToAdd += lifeMax - life;
}

void Joueur::takeBossReward(int d) {
    if (d < 0 || d >= CrystalCount) return;
    crystals[d] = 1;
    // Rewards 0 to 6 are also heart slots in the whole-heart range, so each raises the maximum by
    // 2, up to 40.
    takeHeart(d);
}

// --- Damage, death and respawn ---

void Joueur::becomeRabbit() {
    // The change runs once: a hero who is already a rabbit keeps his action and hurt timer, and no
    // second effect appears.
    if (!rabbit) {
        setAction(Stand);
        if (partie) partie->addProjectile(16, direction, x - 6, y - 1, 0);
        hurtTimer = 0;
    }
    rabbit = true;
}

void Joueur::revive() {
    // Progress 5 and 6 do not outlast a death; both go back to 4.
    if (progress == 5 || progress == 6) progress = 4;
    Audio* audio = partie ? partie->getAudio() : nullptr;
    if (audio) audio->stopSpecial();
    x = entryX;
    y = entryY;
    direction = entryDirection;
    // Assigned directly, since setLife is for changes that may sound the warning or start a death.
    // The pending life and magic are dropped below, but pending coins are kept.
    life = lifeMax;
    hurtTimer = 1;
    deaths += 1;
    splashed = false;
    lifeToAdd = 0;
    magicToAdd = 0;
    rabbit = false;
    if (partie && partie->getJauges()) partie->getJauges()->setBossMode(0);
    setAction(Stand);
    if (partie) {
        // The position check comes last so that it runs after the zone has been loaded again.
        partie->resetLists();
        if (partie->getTerrain()) partie->getTerrain()->loadZone(partie->getZone());
        partie->checkHeroPosition();
    }
}

void Joueur::dropCarried() {
    if (carried == 0) return;
    // The thrown object's projectile kind is its carried number plus 20; clearing carried
    // afterwards makes a second call do nothing.
    if (partie) partie->addProjectile(carried + 20, direction, x, y, 0);
    carried = 0;
}

void Joueur::fallEnded() {
    const int zone = partie ? partie->getZone() : 0;
    if ((zone == 15 || (zone == 18 && x > 1600)) && life > 0) {
        // The floor below lies 1600 pixels to the left in the same map.
        suspended = true;
        // The hero lands in the same place one floor down without damage: x 2000 becomes 400, five
        // rooms of 320 pixels to the left.
        if (partie && partie->getTerrain()) partie->getTerrain()->requestZoneChange(zone, x - 1600, y);
        return;
    }
    int damage = 4;
    // Without defence a fall costs 4. Defence 1 gives 2, defence 2 gives 1, and from 3 on the
    // division yields 0, which is raised to 1; the test also avoids dividing by zero.
    if (defense > 0) {
        damage = 2 / defense;
        if (damage < 1) damage = 1;
    }
    setLife(life - damage);
    // A hero killed by the fall stays where he is, and revive moves him later.
    if (life > 0) {
        restoreRespawnPoint();
        hurtTimer = 1;
    }
}

void Joueur::drownEnded() {
    // Drowning costs 1 whatever the defence.
    setLife(life - 1);
    if (life <= 0) return;
    splashed = false;
    hurtTimer = 1;
    // Goes back to the last slot of the trail, and to the respawn point if the hero's box does not
    // fit there or there is no game to ask.
    x = trailX[TrailLength - 1];
    y = trailY[TrailLength - 1];
    if (!partie || !partie->isAreaWalkable(x, y + 8, 16, 16)) restoreRespawnPoint();
}

bool Joueur::boxIsFree() const { return partie && partie->isAreaWalkable(x, y + 8, 16, 16); }
