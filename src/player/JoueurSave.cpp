// SPDX-License-Identifier: GPL-3.0-or-later
// The save file: 7072 bytes of little-endian 32-bit integers, a dump of the
// hero's record. Written through a temporary file renamed over the old save,
// so a crash during a save never destroys the previous one. Reading never
// trusts the file: a short file keeps new-game values for what it lacks, and
// values that would index outside a table, pick a missing picture or put the
// hero outside any map are brought back to safe ones.
#include <cstdio>
#include <cstring>

#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Fichier.h"

namespace {

void putInt(unsigned char* out, int& pos, int v) {
    Uint32 u = (Uint32)v;
    out[pos] = (unsigned char)(u & 0xff);
    out[pos + 1] = (unsigned char)((u >> 8) & 0xff);
    out[pos + 2] = (unsigned char)((u >> 16) & 0xff);
    out[pos + 3] = (unsigned char)((u >> 24) & 0xff);
    pos += 4;
}

// Reads the next integer into v when the file still holds four bytes for it.
void getInt(const unsigned char* in, int size, int& pos, int& v) {
    if (pos + 4 <= size) {
        Uint32 u = (Uint32)in[pos] | ((Uint32)in[pos + 1] << 8) | ((Uint32)in[pos + 2] << 16) |
                   ((Uint32)in[pos + 3] << 24);
        v = (int)u;
    }
    pos += 4;
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
int bit(int v) { return v != 0 ? 1 : 0; }

// Sword pictures exist for levels 1, 3 and 5: any other level falls back to
// the nearest lower one.
int safeSwordLevel(int v) {
    if (v >= 5) return 5;
    if (v >= 3) return 3;
    if (v >= 1) return 1;
    return 0;
}

// The largest map is 5600 pixels on a side.
const int MaxCoordinate = 5600 - 24;

}  // namespace

void Joueur::saveBytes(unsigned char* out) const {
    const int zone = partie ? partie->getZone() : StartZone;
    int savedZone = StartZone, savedX = StartX, savedY = StartY, savedDirection = 1;
    if (zone >= 12 && zone <= 20) {
        savedZone = zone;
        savedX = entryX;
        savedY = entryY;
        savedDirection = entryDirection;
    }
    int pos = 0;
    putInt(out, pos, totalPlaySeconds());
    putInt(out, pos, savedZone);
    putInt(out, pos, savedX);
    putInt(out, pos, savedY);
    putInt(out, pos, savedDirection);
    putInt(out, pos, life);
    putInt(out, pos, lifeMax);
    putInt(out, pos, magic);
    putInt(out, pos, magicMax);
    putInt(out, pos, arrows);
    putInt(out, pos, bombs);
    putInt(out, pos, coins);
    putInt(out, pos, shieldLevel);
    putInt(out, pos, swordLevel);
    putInt(out, pos, deaths);
    putInt(out, pos, lifeToAdd);
    putInt(out, pos, magicToAdd);
    putInt(out, pos, coinsToAdd);
    putInt(out, pos, progress);
    for (int i = 0; i < HeartCount; i++) putInt(out, pos, hearts[i]);
    for (int i = 0; i < CrystalCount; i++) putInt(out, pos, crystals[i]);
    for (int i = 0; i < PendantCount; i++) putInt(out, pos, pendants[i]);
    for (int i = 0; i < ItemCount; i++) putInt(out, pos, items[i]);
    for (int i = 0; i < BottleCount; i++) putInt(out, pos, bottles[i]);
    for (int i = 0; i < MonsterCount; i++) putInt(out, pos, monsters[i]);
    for (int k = 0; k < DungeonItemKinds; k++)
        for (int d = 0; d < DungeonCount; d++) putInt(out, pos, dungeonItems[d][k]);
    for (int i = 0; i < FlagsPerGroup; i++)
        for (int g = 0; g < FlagGroups; g++) putInt(out, pos, worldFlags[g][i]);
    // Each room is a four-byte record: the room's byte, then the three bytes
    // that follow it in the table (dungeon, column, row; row fastest), zero
    // past the table's end.
    const unsigned char* flat = &visitedRooms[0][0][0];
    const int roomBytes = DungeonCount * RoomColumns * RoomRows;
    for (int row = 0; row < RoomRows; row++) {
        for (int column = 0; column < RoomColumns; column++) {
            for (int d = 0; d < DungeonCount; d++) {
                const int f = (d * RoomColumns + column) * RoomRows + row;
                for (int b = 0; b < 4; b++) out[pos + b] = f + b < roomBytes ? flat[f + b] : 0;
                pos += 4;
            }
        }
    }
}

bool Joueur::save() {
    unsigned char bytes[SaveFileSize];
    saveBytes(bytes);
    return Fichier::writeAtomically(savePath(saveSlot), bytes, SaveFileSize);
}

void Joueur::load() {
    FILE* f = std::fopen(savePath(saveSlot).c_str(), "rb");
    if (!f) return;
    unsigned char bytes[SaveFileSize];
    const size_t got = std::fread(bytes, 1, SaveFileSize, f);
    std::fclose(f);
    loadBytes(bytes, (int)got);
}

void Joueur::loadBytes(const unsigned char* in, int size) {
    if (size < 0) size = 0;
    int pos = 0;
    int zone = partie ? partie->getZone() : StartZone;
    int savedShield = shieldLevel, savedSword = swordLevel;
    getInt(in, size, pos, playSeconds);
    getInt(in, size, pos, zone);
    getInt(in, size, pos, x);
    getInt(in, size, pos, y);
    getInt(in, size, pos, direction);
    getInt(in, size, pos, life);
    getInt(in, size, pos, lifeMax);
    getInt(in, size, pos, magic);
    getInt(in, size, pos, magicMax);
    getInt(in, size, pos, arrows);
    getInt(in, size, pos, bombs);
    getInt(in, size, pos, coins);
    getInt(in, size, pos, savedShield);
    getInt(in, size, pos, savedSword);
    getInt(in, size, pos, deaths);
    getInt(in, size, pos, lifeToAdd);
    getInt(in, size, pos, magicToAdd);
    getInt(in, size, pos, coinsToAdd);
    getInt(in, size, pos, progress);
    for (int i = 0; i < HeartCount; i++) getInt(in, size, pos, hearts[i]);
    for (int i = 0; i < CrystalCount; i++) getInt(in, size, pos, crystals[i]);
    for (int i = 0; i < PendantCount; i++) getInt(in, size, pos, pendants[i]);
    for (int i = 0; i < ItemCount; i++) getInt(in, size, pos, items[i]);
    for (int i = 0; i < BottleCount; i++) getInt(in, size, pos, bottles[i]);
    for (int i = 0; i < MonsterCount; i++) getInt(in, size, pos, monsters[i]);
    for (int k = 0; k < DungeonItemKinds; k++)
        for (int d = 0; d < DungeonCount; d++) getInt(in, size, pos, dungeonItems[d][k]);
    for (int i = 0; i < FlagsPerGroup; i++)
        for (int g = 0; g < FlagGroups; g++) getInt(in, size, pos, worldFlags[g][i]);
    for (int row = 0; row < RoomRows; row++) {
        for (int column = 0; column < RoomColumns; column++) {
            for (int d = 0; d < DungeonCount; d++) {
                if (pos + 4 <= size) visitedRooms[d][column][row] = in[pos] != 0 ? 1 : 0;
                pos += 4;
            }
        }
    }

    // Bring back whatever the game could not play with.
    if (zone < 1 || zone > 44 || x < 0 || y < 0 || x > MaxCoordinate || y > MaxCoordinate) {
        zone = StartZone;
        x = StartX;
        y = StartY;
        direction = 1;
    }
    if (direction < 0 || direction > 3) direction = 1;
    if (playSeconds < 0 || playSeconds > PlayTimeCap) playSeconds = playSeconds < 0 ? 0 : PlayTimeCap;
    lifeMax = clampInt(lifeMax, 6, 40);
    if (life <= 0 || life > lifeMax) life = lifeMax;
    magicMax = magicMax > 32 ? 64 : 32;
    magic = clampInt(magic, 0, magicMax);
    arrows = clampInt(arrows, 0, arrowsMax);
    bombs = clampInt(bombs, 0, bombsMax);
    coins = clampInt(coins, 0, coinsMax);
    savedShield = savedShield > 0 ? 1 : 0;
    savedSword = safeSwordLevel(savedSword);
    if (deaths < 0) deaths = 0;
    lifeToAdd = clampInt(lifeToAdd, 0, 40);
    magicToAdd = clampInt(magicToAdd, 0, 64);
    coinsToAdd = clampInt(coinsToAdd, -999, 999);
    if (progress < 0) progress = 0;
    for (int& v : hearts) v = bit(v);
    for (int& v : crystals) v = bit(v);
    for (int& v : pendants) v = bit(v);
    for (int& v : monsters) v = bit(v);
    for (int i = 0; i < ItemCount; i++) {
        int& v = items[i];
        if (i == 0)
            v = v == 0 ? 0 : (v == 5 ? 5 : 2);  // bow, or bow with silver arrows
        else if (i == 8)
            v = clampInt(v, 0, 2);  // gloves, upgraded gloves
        else
            v = bit(v);
    }
    for (int& v : bottles)
        if (v < 0 || v > 4) v = v < 0 ? 0 : 1;  // a bottle of unknown content is an empty one
    for (int d = 0; d < DungeonCount; d++) {
        for (int k = 0; k < 3; k++) dungeonItems[d][k] = bit(dungeonItems[d][k]);
        dungeonItems[d][3] = clampInt(dungeonItems[d][3], 0, 99);
    }
    for (int g = 0; g < FlagGroups; g++)
        for (int i = 0; i < FlagsPerGroup; i++) worldFlags[g][i] = worldFlags[g][i] == 1 ? 1 : 0;

    if (partie) partie->setZone(zone);
    if (savedShield != 0) setShield(savedShield);
    if (savedSword != 0) setSword(savedSword);
    loaded = true;
}
