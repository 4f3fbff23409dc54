// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/Terrain.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "game/Partie.h"
#include "shell/Plateforme.h"
#include "world/Motifs.h"

std::string Terrain::mapDirectory = "data/map/";

namespace {

// Tile and cell of a pixel coordinate: integer division truncating toward
// zero, so -1..-15 fall into tile 0.
inline int tileOf(int p) { return p / 16; }
// A cell is half a tile each way, so tile t owns cells 2t and 2t + 1: pixel 24 lies in tile 1,
// cell 3.
inline int cellOf(int p) { return p / 8; }
inline bool inTiles(int t) { return t >= 0 && t < Terrain::MaxTiles; }
inline bool inCells(int c) { return c >= 0 && c < Terrain::MaxCells; }

// Space, tab, line feed, vertical tab, form feed, carriage return.
inline bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// The subtraction is unsigned, so characters below '0' wrap to huge values and the one test d > 9
// rejects every non-digit, the final NUL included.
inline unsigned digitOf(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }

// Whitespace-separated decimal integers of a map file's text, held whole in
// memory with a NUL past its end (which stops every scan). A token that is
// not an integer, or one outside the int range, ends the reading: every
// later read fails too, as with a stream in a failed state.
class IntReader {
public:
    IntReader(const char* text, size_t size) : p(text), end(text + size), failed(false) {}
    // On failure, out keeps its former value; the position moves on only after a whole token was
    // accepted.
    bool read(int& out) {
        if (failed) return false;
        const char* s = p;
        while (isSpace(*s)) ++s;
        const bool negative = *s == '-';
        if (negative || *s == '+') ++s;
        unsigned d = digitOf(*s);
        if (d > 9) return fail();
        unsigned v = 0;   // at most 2^31, the magnitude of INT_MIN
        do {
            // Tested before multiplying: 214748364 * 10 + 9 is 2147483649, which still fits in 32
            // unsigned bits, so v cannot wrap before the finer test below.
            if (v > 214748364u) return fail();
            v = v * 10 + d;
            if (v > 2147483648u) return fail();
            d = digitOf(*++s);
        } while (d <= 9);
        // A number must be followed by white space or the real end of the text: "12x" is refused,
        // and so is a number followed by a NUL inside the file.
        if (s != end && !isSpace(*s)) return fail();
        // 2147483648 is accepted only with a minus sign.
        if (!negative && v > 2147483647u) return fail();
        // Negated as a long long, because the magnitude of INT_MIN does not fit in an int.
        out = negative ? static_cast<int>(-static_cast<long long>(v)) : static_cast<int>(v);
        p = s;
        return true;
    }
    bool hasFailed() const { return failed; }

private:
    bool fail() {
        failed = true;
        return false;
    }
    const char* p;
    const char* end;
    bool failed;
};

}  // namespace

namespace {
const char* const FloorLabelFile = "data/images/menu/level.png";
}  // namespace

void Terrain::readPictures() { Plateforme::picture(FloorLabelFile, true); }

// The grids, motifs and pictures are set up before the first zone is loaded, and loading stays
// true until that is done. Without a Partie no zone is loaded and the map stays empty.
Terrain::Terrain(Partie* p)
    : width(0), height(0), upperCount(0), animFrame(0), partie(p), scrollDX(0), scrollDY(0), irisStep(0),
      floorTimer(0), refusedZone(0), loading(true), roomLeft(0), roomTop(0), roomRight(0), roomBottom(0),
      grids(static_cast<Grids*>(std::calloc(1, sizeof(Grids)))), tiles(nullptr), walls(nullptr), upperTiles(nullptr),
      infos(nullptr), coveredColumns(0), coveredRows(0), mapText(nullptr), mapTextCapacity(0), motifs(nullptr), ownsMotifs(false),
      transitionSurface(nullptr), floorImage(nullptr), ownsFloorImage(false), lastAnimTick(0),
      irisHoleX(NoIrisHole) {
    // Zeroed memory from the system: nothing to clear, and the pages no map
    // covers are never touched.
    if (!grids) throw std::bad_alloc();
    // These four point into the single grids block and are never freed on their own.
    tiles = grids->tiles;
    walls = grids->walls;
    upperTiles = grids->upperTiles;
    infos = grids->infos;
    std::memset(upperCells, 0, sizeof upperCells);
    std::memset(swapTiles, 0, sizeof swapTiles);
    std::memset(swapUpper, 0, sizeof swapUpper);
    // The motifs of the Partie are borrowed; only a set created here is deleted by the destructor.
    motifs = partie ? partie->getMotifs() : nullptr;
    if (!motifs) {
        motifs = new Motifs();
        ownsMotifs = true;
    }
    transitionSurface = Plateforme::createPicture(320, 240);
    floorImage = Plateforme::picture(FloorLabelFile, true);
    if (partie) loadZone(partie->getZone());
    loading = false;
}

Terrain::~Terrain() {
    // Allocated with calloc, so released with free; tiles, walls, upperTiles and infos end with
    // it.
    std::free(grids);
    delete[] mapText;
    if (ownsMotifs) delete motifs;
    if (transitionSurface) SDL_FreeSurface(transitionSurface);
    if (ownsFloorImage && floorImage) SDL_FreeSurface(floorImage);
}

void Terrain::setMapDirectory(const std::string& dir) { mapDirectory = dir; }
const std::string& Terrain::getMapDirectory() { return mapDirectory; }

std::string Terrain::mapFileName(int zone) {
    // The directory is joined as it is, so it must end with its separator: "data/map/" and zone 12
    // give data/map/carte12.map.
    return mapDirectory + "carte" + std::to_string(zone) + ".map";
}

// Grows the corner of the grids that may hold data. Writers call it with their tile's index plus
// one; a value written outside this area would survive clearGrids() and show up in the next map.
void Terrain::cover(int columns, int rows) {
    if (columns > coveredColumns) coveredColumns = columns > MaxTiles ? MaxTiles : columns;
    if (rows > coveredRows) coveredRows = rows > MaxTiles ? MaxTiles : rows;
}

void Terrain::clearGrids() {
    // The grids are indexed column first, so the covered rows of a column are contiguous. Walls
    // have two columns per tile, each twice as long: 20 by 15 tiles clear 40 wall columns of 30
    // cells.
    const size_t tileRow = sizeof(int) * static_cast<size_t>(coveredRows);
    for (int tx = 0; tx < coveredColumns; ++tx) {
        std::memset(tiles[tx], 0, tileRow);
        std::memset(upperTiles[tx], 0, tileRow);
        std::memset(infos[tx], 0, tileRow);
        std::memset(walls[2 * tx], 0, 2 * tileRow);
        std::memset(walls[2 * tx + 1], 0, 2 * tileRow);
    }
    // Only now may the area shrink, as everything in it is zero again.
    coveredColumns = coveredRows = 0;
}

bool Terrain::mapExists(int zone) {
    std::FILE* f = std::fopen(mapFileName(zone).c_str(), "r");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Out of line, so that the benchmark finds a zone's loading by its name.
__attribute__((noinline)) bool Terrain::loadZone(int zone) {
    // loadMap() comes first because it zeroes the room bounds and clears the grids. The steps
    // after it run even when it fails; the caller learns of the failure from the result alone.
    const bool loaded = loadMap(zone);
    populate(zone);
    computeRoom(zone);
    // Taken last, so that the time spent loading does not count as time since the last animation
    // tick.
    lastAnimTick = Plateforme::ticks();
    return loaded;
}

bool Terrain::loadMap(int zone) {
    roomLeft = roomTop = roomRight = roomBottom = 0;
    // Works from the covered area rather than width and height, so entries written beyond the old
    // map's size go too.
    clearGrids();
    const std::string name = mapFileName(zone);
    std::FILE* f = std::fopen(name.c_str(), "r");
    if (!f) {
        // No zone at all: nothing of the last one's size survives.
        std::fprintf(stderr, "Quelvane: map %s missing: %s\n", name.c_str(), std::strerror(errno));
        width = height = 0;
        return false;
    }
    // The whole file, read in large blocks into a buffer kept from map to
    // map (it grows only for a map larger than any before).
    size_t size = 0;
    for (;;) {
        const size_t block = 65536;
        // The extra byte keeps room for the closing NUL. For a 70000 byte file and no buffer yet,
        // the first block needs 65537 bytes; the second needs 131073, but doubling gives 131074,
        // and a short read of 4464 ends the loop.
        if (size + block + 1 > mapTextCapacity) {
            const size_t grown = size + block + 1 > 2 * mapTextCapacity ? size + block + 1 : 2 * mapTextCapacity;
            char* bigger = new char[grown];
            // At the first allocation mapText is null and size is 0, so nothing is copied.
            if (size) std::memcpy(bigger, mapText, size);
            delete[] mapText;
            mapText = bigger;
            mapTextCapacity = grown;
        }
        const size_t n = std::fread(mapText + size, 1, block, f);
        size += n;
        if (n < block) break;
    }
    mapText[size] = '\0';
    IntReader in(mapText, size);
    bool ok = true;
    int w = width, h = height;
    const char* fault = nullptr;
    char detail[96] = "";
    // The size is checked in local variables before width and height change; it is in pixels, so
    // 320 by 240 means 20 by 15 tiles.
    if (in.read(w) && in.read(h)) {
        if (w < 0 || h < 0) fault = "negative size";
        else if (w > MaxSize || h > MaxSize) fault = "size exceeds 5600";
        else if (w % 16 != 0 || h % 16 != 0) fault = "size not a multiple of 16";
        if (fault) std::snprintf(detail, sizeof detail, " (%d x %d)", w, h);
    } else {
        fault = "no size";
    }
    if (!fault) {
        width = w;
        height = h;
        const int cols = width / 16, rows = height / 16;
        // Declared before the tiles are read, so that a map refused further on can be wiped
        // entirely by clearGrids().
        cover(cols, rows);
        // The breaks below leave only the inner loop; testing the reader here stops the remaining
        // columns as well.
        for (int tx = 0; tx < cols && !in.hasFailed(); ++tx) {
            for (int ty = 0; ty < rows; ++ty) {
                int v;
                if (!in.read(v)) break;
                // Each tile is five numbers, column by column: its id, then the walls top left,
                // top right, bottom left and bottom right. Tile (3, 2) fills cells (6, 4), (7, 4),
                // (6, 5) and (7, 5).
                tiles[tx][ty] = v;
                if (!in.read(v)) break;
                walls[2 * tx][2 * ty] = v;
                if (!in.read(v)) break;
                walls[2 * tx + 1][2 * ty] = v;
                if (!in.read(v)) break;
                walls[2 * tx][2 * ty + 1] = v;
                if (!in.read(v)) break;
                walls[2 * tx + 1][2 * ty + 1] = v;
            }
        }
        // Two lists follow, the upper tiles and then the infos, each a count and that many triples
        // of column, row and value. A count of zero or less reads no entry.
        for (int list = 0; list < 2 && !fault; ++list) {
            int n = 0;
            if (!in.read(n)) break;
            for (int i = 0; i < n; ++i) {
                int tx, ty, v;
                if (!in.read(tx) || !in.read(ty) || !in.read(v)) break;
                // Checked against the grid's limits, not the map's size: this is what keeps the
                // write below inside the arrays.
                if (!inTiles(tx) || !inTiles(ty)) {
                    fault = list == 0 ? "upper tile outside the grid" : "info outside the grid";
                    std::snprintf(detail, sizeof detail, " (entry %d at %d, %d)", i, tx, ty);
                    break;
                }
                // An entry may lie beyond the map's own tiles, so the covered area grows with it.
                cover(tx + 1, ty + 1);
                (list == 0 ? upperTiles : infos)[tx][ty] = v;
            }
        }
    }
    std::fclose(f);
    if (fault) {
        std::fprintf(stderr, "Quelvane: map %s refused: %s%s\n", name.c_str(), fault, detail);
        // A refused map leaves nothing behind: the tiles and entries already stored are wiped, and
        // the size becomes 0 by 0.
        clearGrids();
        width = height = 0;
        ok = false;
    }
    // Applied over the values just read, and only for an accepted map.
    if (ok) applyPersistentState(zone);
    return ok;
}

// --- Reading the world ---

int Terrain::getTileAt(int tx, int ty) const { return inTiles(tx) && inTiles(ty) ? tiles[tx][ty] : 0; }
int Terrain::getUpperAt(int tx, int ty) const { return inTiles(tx) && inTiles(ty) ? upperTiles[tx][ty] : 0; }
int Terrain::getInfoAt(int tx, int ty) const { return inTiles(tx) && inTiles(ty) ? infos[tx][ty] : 0; }
// Like the tile getters, gives 0 outside the grid, so callers may probe past the edges without
// testing first.
int Terrain::getWallCell(int cx, int cy) const { return inCells(cx) && inCells(cy) ? walls[cx][cy] : 0; }

int Terrain::getTile(int x, int y) const { return getTileAt(tileOf(x), tileOf(y)); }
int Terrain::getUpperTile(int x, int y) const { return getUpperAt(tileOf(x), tileOf(y)); }
int Terrain::getInfo(int x, int y) const { return getInfoAt(tileOf(x), tileOf(y)); }
// Walls are looked up by 8 pixel cell: (24, 8) reads cell (3, 1), the bottom right quarter of tile
// (1, 0).
int Terrain::getWall(int x, int y) const { return getWallCell(cellOf(x), cellOf(y)); }

int Terrain::getRoomBound(int i) const {
    switch (i) {
    case 0: return roomLeft;
    case 1: return roomTop;
    case 2: return roomRight;
    case 3: return roomBottom;
    default: return 0;
    }
}

// --- Changing the world ---

void Terrain::setTileAndWalls(int x, int y, int id, int wall) {
    const int tx = tileOf(x), ty = tileOf(y);
    if (!inTiles(tx) || !inTiles(ty)) return;
    cover(tx + 1, ty + 1);
    tiles[tx][ty] = id;
    // One value fills all four cells of the tile; setWallCell() changes a single one.
    walls[2 * tx][2 * ty] = walls[2 * tx + 1][2 * ty] = wall;
    walls[2 * tx][2 * ty + 1] = walls[2 * tx + 1][2 * ty + 1] = wall;
}

void Terrain::setTile(int x, int y, int id, int upper, int wall, int info) {
    setTileAndWalls(x, y, id, wall);
    const int tx = tileOf(x), ty = tileOf(y);
    // Tested again because setTileAndWalls() ignores a position outside the grid without reporting
    // it. Inside, it has already covered the tile for the two writes below.
    if (!inTiles(tx) || !inTiles(ty)) return;
    // A negative upper keeps the present upper tile, while 0 overwrites it. The info has no such
    // value and is always replaced.
    if (upper >= 0) upperTiles[tx][ty] = upper;
    infos[tx][ty] = info;
}

void Terrain::setTileAt(int tx, int ty, int id) {
    if (!inTiles(tx) || !inTiles(ty)) return;
    cover(tx + 1, ty + 1);
    tiles[tx][ty] = id;
}
void Terrain::setUpperAt(int tx, int ty, int id) {
    if (!inTiles(tx) || !inTiles(ty)) return;
    cover(tx + 1, ty + 1);
    upperTiles[tx][ty] = id;
}
void Terrain::setWallCell(int cx, int cy, int value) {
    if (!inCells(cx) || !inCells(cy)) return;
    // Two cells make a tile, so cell 7 belongs to tile 3 and four columns must be covered.
    cover(cx / 2 + 1, cy / 2 + 1);
    walls[cx][cy] = value;
}
void Terrain::setInfoAt(int tx, int ty, int value) {
    if (!inTiles(tx) || !inTiles(ty)) return;
    cover(tx + 1, ty + 1);
    infos[tx][ty] = value;
}

void Terrain::setRoom(int left, int top, int right, int bottom) {
    // Stored unchecked, in pixels like the map's size; the next loadMap() sets all four back to 0.
    roomLeft = left;
    roomTop = top;
    roomRight = right;
    roomBottom = bottom;
}
