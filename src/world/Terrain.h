// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <cstddef>
#include <string>

class Motifs;
class Partie;
namespace content {
struct DoorTemplate;
}

// The zone being played: its size, ground tiles, passability cells, upper
// tiles and info values, the current room window, the running transition
// and the pictures needed to draw it. One per game; a zone change reloads it.
class Terrain {
public:
    static const int MaxTiles = 350;            // tiles per side
    static const int MaxCells = 2 * MaxTiles;   // 8-pixel cells per side
    static const int MaxSize = 16 * MaxTiles;   // 5600 pixels
    static const int UpperCellCapacity = 336;   // 21 columns x 16 rows
    static const int SwapW = 42;
    static const int SwapH = 32;
    static const int IrisMiddle = 330;          // screen fully black: the zone changes
    static const int IrisEnd = 650;

    explicit Terrain(Partie* partie);
    ~Terrain();
    // Reads the world's own pictures (the floor label) into the run's pictures.
    static void readPictures();

    // Where the map files are read from ("data/map/" for the game; tests point
    // it at their fixtures).
    static void setMapDirectory(const std::string& dir);
    static const std::string& getMapDirectory();
    static std::string mapFileName(int zone);

    // --- Loading ---
    // Map file, zone content, room window, animation clock; false when the
    // map is missing or refused.
    bool loadZone(int zone);
    // Clears the grids and reads the map file of `zone`. Returns false when the
    // file is missing or refused: the zone is then empty, 0 by 0, and the
    // file and the reason are named on standard error.
    bool loadMap(int zone);
    // Whether the map file of `zone` can be opened (a cheap test made before
    // a transition starts).
    static bool mapExists(int zone);
    // Zone content, from the zone tables (world/ZoneContent.h).
    void applyPersistentState(int zone);
    void populate(int zone);
    void restorePots(int zone);
    // The zone's tile writes whose guards hold (part of the persistent state;
    // the story writes them again when it changes what they guard).
    void applyWrites(int zone);
    // The door of `kind` of zone `zone` opened at tile (tx, ty): whether it
    // changed the map (false also when the zone has no such template).
    bool openDoor(int zone, int tx, int ty, int kind);
    bool applyTemplate(int tx, int ty, const content::DoorTemplate& t);

    // --- Reading the world (pixels) ---
    int getTile(int x, int y) const;
    int getUpperTile(int x, int y) const;
    int getInfo(int x, int y) const;
    int getWall(int x, int y) const;
    int getRoomBound(int i) const;
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    // By tile or cell index; 0 outside the grids.
    int getTileAt(int tx, int ty) const;
    int getUpperAt(int tx, int ty) const;
    int getInfoAt(int tx, int ty) const;
    int getWallCell(int cx, int cy) const;

    // --- Changing the world (memory only) ---
    void setTileAndWalls(int x, int y, int id, int wall);
    void setTile(int x, int y, int id, int upper, int wall, int info);
    void setTileAt(int tx, int ty, int id);
    void setUpperAt(int tx, int ty, int id);
    void setWallCell(int cx, int cy, int value);
    void setInfoAt(int tx, int ty, int value);
    void setRoom(int left, int top, int right, int bottom);

    // --- Drawing ---
    void drawLower(SDL_Surface* screen, int cameraX, int cameraY);
    void drawUpper(SDL_Surface* screen, int cameraX, int cameraY);
    int getFloor() const;
    // The animation rules: the id shown for ground id `t` / upper id `u` at animation frame f.
    static int animatedLower(int t, int f);
    static int animatedUpper(int u, int f);
    int getAnimFrame() const { return animFrame; }
    void setAnimFrame(int f) { animFrame = f; }
    int getUpperCount() const { return upperCount; }
    int getUpperCellX(int i) const { return upperCells[i][0]; }
    int getUpperCellY(int i) const { return upperCells[i][1]; }

    // --- Transitions ---
    // Start the iris or the scroll to (zone, x, y); a zone other than this one
    // whose map is missing is refused (named on standard error, once in a
    // row) and nothing starts: false.
    bool requestZoneChange(int zone, int x, int y);
    bool scrollToZone(int zone, int ox, int oy, int direction);
    void startRoomScroll(int direction);
    void transitionStep();
    void computeRoom(int zone);
    // The merged-room rules: widens the one-screen room (l, t, r, b) of `zone`.
    static void mergeRoom(int zone, int& left, int& top, int& right, int& bottom);
    int getScrollDX() const { return scrollDX; }
    int getScrollDY() const { return scrollDY; }
    int getIrisStep() const { return irisStep; }
    int getFloorTimer() const { return floorTimer; }
    void setFloorTimer(int v) { floorTimer = v; }
    bool isLoading() const { return loading; }
    SDL_Surface* getTransitionSurface() const { return transitionSurface; }
    // Replace a picture (takes ownership; tests and tools draw with their own
    // sheets, which the world then prepares for itself).
    void setTileSheet(int i, SDL_Surface* sheet);
    void setFloorImage(SDL_Surface* image);
    // The tile sheets it draws from.
    const Motifs* getMotifs() const { return motifs; }

private:
    Terrain(const Terrain&) = delete;
    Terrain& operator=(const Terrain&) = delete;
    void clearGrids();
    // A transition into `zone` cannot start: a zone other than this one whose
    // map is missing (reported once in a row).
    bool refuseZone(int zone) const;
    void blitCell(SDL_Surface* screen, int id, int srcDX, int srcDY, int w, int h, int sx, int sy, bool upper);
    void irisStepFrame();
    void roomScrollFrame();
    void drawIris();
    void overlayIris(SDL_Surface* screen);
    void fillIrisHole(int cx, int cy, int rx, int ry, bool plain);

    int width, height;
    int upperCount;
    int animFrame;
    Partie* partie;
    int scrollDX, scrollDY;
    int irisStep;
    int floorTimer;
    // The zone whose missing map was last reported, so that a hero standing
    // on its door is told once and the map folder is not searched every frame.
    mutable int refusedZone;
    bool loading;
    int roomLeft, roomTop, roomRight, roomBottom;
    // The four grids, one block allocated zeroed with the world: a map
    // clears and fills only the part of them that maps cover.
    struct Grids {
        int tiles[MaxTiles][MaxTiles];
        int walls[MaxCells][MaxCells];
        int upperTiles[MaxTiles][MaxTiles];
        int infos[MaxTiles][MaxTiles];
    };
    Grids* grids;
    int (*tiles)[MaxTiles];
    int (*walls)[MaxCells];
    int (*upperTiles)[MaxTiles];
    int (*infos)[MaxTiles];
    // Tiles that may hold something since the last clearing: columns
    // 0..coveredColumns-1 of rows 0..coveredRows-1 (four cells a tile);
    // everything else is 0. The map file and the setters below widen it; the
    // zone content's own direct writes stay inside the zone's map (a check
    // holds every zone to that).
    int coveredColumns, coveredRows;
    void cover(int columns, int rows);
    // The text of the map being read, with a NUL past its end (kept, so that
    // loading allocates only for a map larger than any before).
    char* mapText;
    size_t mapTextCapacity;
    int upperCells[UpperCellCapacity][2];
    int swapTiles[SwapW][SwapH];
    int swapUpper[SwapW][SwapH];
    // The tile sheets: the game's, prepared once per run and kept by the
    // game hub, or the world's own.
    Motifs* motifs;
    bool ownsMotifs;
    SDL_Surface* transitionSurface;
    SDL_Surface* floorImage;
    bool ownsFloorImage;
    Uint32 lastAnimTick;
    // Screen column of the centre of the iris hole in `transitionSurface`, or
    // NoIrisHole while it holds none (fully black).
    static const int NoIrisHole = -1000000;
    int irisHoleX;

    static std::string mapDirectory;
};
