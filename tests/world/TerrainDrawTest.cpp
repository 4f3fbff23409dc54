// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "../game/HubWorld.h"
#include "world/Terrain.h"

namespace {

// Channel masks for 32-bit surfaces without alpha. Each channel keeps its full 8 bits, so a value
// written with SDL_MapRGB reads back exactly, which the coding of tiles as colours depends on.
const Uint32 R = 0x00ff0000, G = 0x0000ff00, B = 0x000000ff;

// A tile sheet whose every pixel tells where it comes from: red = the pixel's
// place in its tile (16 * px + py), green = tile index mod 256, blue = index
// div 256 plus 16 for the second sheet. Pure blue never occurs.
SDL_Surface* codedSheet(int sheet) {
    // 640 x 640 pixels make 40 x 40 tiles of 16, so one sheet holds 1600 tiles and ids from 1600
    // up belong to the second sheet.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 640, 640, 32, R, G, B, 0);
    Uint32* p = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 640; ++x) {
            // Tiles count along a row first, 40 to a row. Pixel (165, 20) lies in tile 1 * 40 + 10
            // = 50, at px 5, py 4, and so gets red 84, green 50, blue 0. Blue reaches 22 at most
            // (6 + 16), far from the 255 of the transparent colour.
            const int index = (y / 16) * 40 + x / 16;
            p[y * (s->pitch / 4) + x] =
                SDL_MapRGB(s->format, (x % 16) * 16 + y % 16, index % 256, index / 256 + 16 * sheet);
        }
    return s;
}

// A screen pixel traced back to its origin: the tile id over both sheets (0 to 3199) and the place
// inside the tile (0 to 15 each way).
struct Decoded {
    int id, px, py;
};

// Undoes the coding of codedSheet: the high four bits of blue give the sheet, the low four the
// hundreds of 256. Tile 1700 has green 100 and blue 16, hence 1 * 1600 + 0 + 100. A black pixel
// decodes as the top left pixel of tile 0, so black alone does not prove that nothing was drawn.
Decoded decode(SDL_Surface* screen, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[y * (screen->pitch / 4) + x], screen->format, &r, &g, &b);
    return {(b / 16) * 1600 + (b % 16) * 256 + g, r / 16, r % 16};
}

// Tile ids that the animation rules leave alone and that are drawn.
int plainId(int tx, int ty) {
    // The factors give neighbouring cells different ids, so a tile drawn one cell off is noticed.
    // The test of every screen pixel reaches 119 * 7 + 99 * 13 = 2120 and so uses both sheets.
    int id = (tx * 7 + ty * 13) % 3200;
    const int index = id % 1600;
    // These ids would be swapped for another tile by the animation, or not drawn at all in the
    // case of index 999, and the expected picture would then depend on the frame. They all become
    // tile 2: cell (0, 33) gives 429, which falls in the animated range. A new animated id must be
    // added here too.
    if (id == 1 || (id >= 425 && id <= 466) || id == 540 || id == 543 || id == 1181 || (id >= 1305 && id <= 1317) ||
        index == 999)
        id = 2;
    return id;
}

SDL_Surface* newScreen() { return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, R, G, B, 0); }

}  // namespace

TEST(TerrainDraw, EveryScreenPixelComesFromTheTileUnderIt) {
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    t->setTileSheet(0, codedSheet(0));
    t->setTileSheet(1, codedSheet(1));
    // 120 x 100 tiles cover 1920 x 1600 pixels, enough for the farthest camera below, whose view
    // ends at (1319, 939).
    for (int tx = 0; tx < 120; ++tx)
        for (int ty = 0; ty < 100; ++ty) t->setTileAt(tx, ty, plainId(tx, ty));
    SDL_Surface* screen = newScreen();
    const int cameras[][2] = {{0, 0}, {5, 3}, {15, 15}, {16, 32}, {1, 0}, {1000, 700}, {333, 17}};
    for (const auto& c : cameras) {
        // Cleared for each camera, so that pixels left from the camera before cannot pass for
        // freshly drawn ones.
        SDL_FillRect(screen, nullptr, 0);
        t->drawLower(screen, c[0], c[1]);
        int wrong = 0;
        for (int sy = 0; sy < 240; ++sy)
            for (int sx = 0; sx < 320; ++sx) {
                const int wx = c[0] + sx, wy = c[1] + sy;
                const Decoded d = decode(screen, sx, sy);
                // Both the tile and the place inside it must agree, so a picture shifted by a
                // single pixel fails as well as one with a wrong tile.
                if (d.id != plainId(wx / 16, wy / 16) || d.px != wx % 16 || d.py != wy % 16) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "camera " << c[0] << "," << c[1];
    }
    SDL_FreeSurface(screen);
}

TEST(TerrainDraw, CellsAlignWithTheWorldGrid) {
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    // Each cell in view has an upper tile, so the number of recorded cells equals the number of
    // cells visited.
    for (int tx = 0; tx < 40; ++tx)
        for (int ty = 0; ty < 40; ++ty) t->setUpperAt(tx, ty, 5);
    // Expected positions are in screen pixels. With the camera at x 15 the first column shows 1
    // pixel, the second starts at 1 and the last, 19 columns further, at 1 + 19 * 16 = 305. The
    // count stays 21 by 16 at each shift, even when the last column or row falls just off screen.
    struct Case {
        int cx, cy;
        int columns, rows;
        int secondX, lastX, secondY, lastY;
    } cases[] = {
        // Camera at x 5: the first column is 11 wide, the last starts at 315.
        {5, 0, 21, 16, 11, 315, 16, 240},
        // On a tile boundary: 20 full columns and one more at 320, off screen.
        {0, 0, 21, 16, 16, 320, 16, 240},
        {15, 1, 21, 16, 1, 305, 15, 239},
        {16, 8, 21, 16, 16, 320, 8, 232},
    };
    for (const Case& c : cases) {
        // The lower pass records the upper cells even without a screen to draw on.
        t->drawLower(nullptr, c.cx, c.cy);
        ASSERT_EQ(t->getUpperCount(), c.columns * c.rows) << c.cx << "," << c.cy;
        // Columns first, each top to bottom.
        EXPECT_EQ(t->getUpperCellX(0), 0);
        EXPECT_EQ(t->getUpperCellY(0), 0);
        EXPECT_EQ(t->getUpperCellY(1), c.secondY);
        EXPECT_EQ(t->getUpperCellY(c.rows - 1), c.lastY);
        // As a column is recorded whole before the next begins, index `rows` is the top cell of
        // the second column.
        EXPECT_EQ(t->getUpperCellX(c.rows), c.secondX);
        EXPECT_EQ(t->getUpperCellX(c.columns * c.rows - 1), c.lastX);
    }
    // An upper id of 0 or below is never recorded.
    t->setUpperAt(0, 0, 0);
    // Both changed cells are in view at camera (0, 0), so 336 - 2 = 334 remain. The count also
    // shows that each lower pass starts the list afresh instead of adding to it.
    t->setUpperAt(1, 0, -3);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getUpperCount(), 21 * 16 - 2);
}

TEST(TerrainDraw, TileNineHundredNinetyNineLeavesThePreviousFrame) {
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    t->setTileSheet(0, codedSheet(0));
    t->setTileSheet(1, codedSheet(1));
    t->setTileAt(0, 0, 999);
    // 2599 is 1600 + 999, the same place in the second sheet: the rule goes by the index within a
    // sheet, not by the id alone.
    t->setTileAt(1, 0, 2599);
    t->setTileAt(2, 0, 998);
    SDL_Surface* screen = newScreen();
    // The marker would decode as tile 3 * 256 + 2 = 770, so it cannot be mistaken for any of the
    // tiles expected here.
    const Uint32 marker = SDL_MapRGB(screen->format, 1, 2, 3);
    SDL_FillRect(screen, nullptr, marker);
    t->drawLower(screen, 0, 0);
    const Uint32* p = static_cast<Uint32*>(screen->pixels);
    EXPECT_EQ(p[0], marker);
    EXPECT_EQ(p[20], marker);
    EXPECT_EQ(decode(screen, 40, 0).id, 998);
    // Pixel 60 is in the fourth cell, which was never set: it shows tile 0, not the marker, so an
    // unset cell is drawn.
    EXPECT_EQ(decode(screen, 60, 0).id, 0);
    SDL_FreeSurface(screen);
}

TEST(TerrainDraw, UpperPassDrawsRecordedCellsOverTheSprites) {
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    t->setTileSheet(0, codedSheet(0));
    t->setTileSheet(1, codedSheet(1));
    t->setUpperAt(1, 1, 1700);
    t->setUpperAt(0, 0, 50);
    SDL_Surface* screen = newScreen();
    // Must come before drawUpper, which draws the cells this pass has recorded. With the camera at
    // (5, 5), cell (0, 0) is cut to 11 pixels and cell (1, 1) starts at screen (11, 11).
    t->drawLower(screen, 5, 5);
    SDL_FillRect(screen, nullptr, 0);  // the sprites
    t->drawUpper(screen, 5, 5);
    EXPECT_EQ(decode(screen, 0, 0).id, 50);
    EXPECT_EQ(decode(screen, 0, 0).px, 5);
    const Decoded d = decode(screen, 11 + 3, 11 + 4);
    EXPECT_EQ(d.id, 1700);
    EXPECT_EQ(d.px, 3);
    EXPECT_EQ(d.py, 4);
    // Index 8100 is pixel (100, 25), over a cell without an upper tile: the upper pass leaves it
    // as the sprites did.
    EXPECT_EQ(static_cast<Uint32*>(screen->pixels)[100 * 80 + 100], 0u);
    SDL_FreeSurface(screen);
}

// The rules are functions of id and frame alone, so they are checked without a map. Ids 425 to 452
// repeat every 3 frames (+1, +2, +0), so 430 at frame 3 gives 431. Ids 1305 to 1317 repeat every 8
// frames, two frames a step (+13, +26, +13, +0): 1317 at frame 10 is as at frame 2, 1343.
// Neighbours such as 453, 467, 1304 and 1318 check where the ranges end.
TEST(TerrainAnimation, RulesOfTheLowerAndUpperPasses) {
    struct Case {
        int id, frame, lower;
    } lower[] = {
        {1, 0, 128}, {1, 4, 128}, {1, 2, 129}, {1, 1, 1}, {1, 3, 1},
        {425, 0, 426}, {425, 1, 427}, {425, 2, 425}, {430, 3, 431}, {452, 1, 454}, {457, 0, 458},
        {466, 2, 466}, {540, 0, 541}, {543, 1, 545}, {453, 0, 453}, {456, 1, 456}, {467, 0, 467}, {541, 0, 541},
        {1181, 0, 1181}, {1181, 1, 1182}, {1181, 2, 1183}, {1181, 3, 1182}, {1181, 59, 1182},
        {1305, 0, 1318}, {1305, 1, 1318}, {1305, 2, 1331}, {1305, 3, 1331}, {1305, 4, 1318}, {1305, 5, 1318},
        {1305, 6, 1305}, {1305, 7, 1305}, {1317, 10, 1343}, {1318, 2, 1318}, {1304, 2, 1304},
        {1182, 1, 1182}, {0, 0, 0}, {999, 0, 999}, {128, 0, 128},
    };
    for (const Case& c : lower) EXPECT_EQ(Terrain::animatedLower(c.id, c.frame), c.lower) << c.id << " @" << c.frame;
    // Here the field `lower` holds the id expected from the upper pass. Tile 1 stays 1 although
    // the lower pass animates it: the two passes have separate rules.
    Case upper[] = {
        {760, 0, 763}, {760, 1, 765}, {760, 2, 760}, {760, 3, 763}, {762, 0, 764}, {762, 1, 766}, {762, 5, 762},
        {1193, 0, 1194}, {1193, 1, 1195}, {1193, 2, 1194}, {1193, 3, 1193}, {761, 0, 761}, {1, 0, 1},
    };
    for (const Case& c : upper) EXPECT_EQ(Terrain::animatedUpper(c.id, c.frame), c.lower) << c.id << " @" << c.frame;
}

TEST(TerrainAnimation, LowerPassShowsTheAnimatedTile) {
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    t->setTileSheet(0, codedSheet(0));
    t->setTileAt(0, 0, 1305);
    t->setUpperAt(1, 0, 760);
    SDL_Surface* screen = newScreen();
    // Frames 2 and 3 both turn 1305 into 1331, so a step of the clock before drawing would not
    // change the result.
    t->setAnimFrame(2);
    t->drawLower(screen, 0, 0);
    t->setAnimFrame(1);  // the lower pass may have stepped the clock
    t->drawUpper(screen, 0, 0);
    EXPECT_EQ(decode(screen, 3, 3).id, 1331);
    // Tile 760 is 765 at frame 1 but stays 760 at frame 2, so the upper tile is animated with the
    // frame at the time of drawUpper, not with the one at which the cell was recorded.
    EXPECT_EQ(decode(screen, 19, 3).id, 765);
    SDL_FreeSurface(screen);
}

// The animation clock and the floor label run with the game's pause flags.
using TerrainClock = HubWorld;

TEST_F(TerrainClock, AnimationStopsWhileFrozenButRunsDuringTransitions) {
    enter(1, 300, 200);
    Terrain* t = terrain();
    t->setAnimFrame(58);
    // Just over the 120 ms of one frame. The clock moves only when told to, and the step is taken
    // inside drawLower, so each check needs a call to it first.
    Plateforme::advanceClock(121);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getAnimFrame(), 59);
    Plateforme::advanceClock(100);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getAnimFrame(), 59);  // not yet 120 ms
    Plateforme::advanceClock(21);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getAnimFrame(), 0);  // wraps after 59

    partie->setFrozen(true);
    Plateforme::advanceClock(500);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getAnimFrame(), 0);
    // No time is added here: the step to 1 uses the 500 ms that passed while frozen. It is one
    // step, not four, as a draw advances the animation by one frame however long the wait was.
    partie->setScrolling(true);
    t->drawLower(nullptr, 0, 0);
    EXPECT_EQ(t->getAnimFrame(), 1);
}

TEST_F(TerrainClock, FloorLabelOnlyInsideAndCountsRunningFrames) {
    SDL_Surface* label = SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 80, 32, R, G, B, 0);
    // Each of the five label rows gets its own red, 10 to 50 from the top, so the colour on screen
    // tells which row was copied. Row 3, counted from 0, has 40.
    for (int row = 0; row < 5; ++row) {
        SDL_Rect r = {0, static_cast<Sint16>(16 * row), 32, 16};
        SDL_FillRect(label, &r, SDL_MapRGB(label->format, 10 * (row + 1), 0, 0));
    }
    enter(16, 400, 100);  // room (320, 0): floor -1, label row 3
    terrain()->setFloorImage(label);
    EXPECT_EQ(terrain()->getFloor(), -1);
    terrain()->setFloorTimer(100);
    SDL_FillRect(screen, nullptr, 0);
    terrain()->drawUpper(screen, 320, 0);
    EXPECT_EQ(terrain()->getFloorTimer(), 99);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(screen->pixels)[5 * 320 + 300], screen->format, &r, &g, &b);
    EXPECT_EQ(r, 40);
    partie->setFrozen(true);
    // Drawing while frozen must not use up the label's time, so the timer keeps its 99.
    terrain()->drawUpper(screen, 320, 0);
    EXPECT_EQ(terrain()->getFloorTimer(), 99);

    // The overworld never shows it, even with the timer set.
    enter(1, 300, 200);
    // Set after entering the zone, so the 0 read below comes from drawUpper itself.
    terrain()->setFloorTimer(50);
    SDL_FillRect(screen, nullptr, 0);
    terrain()->drawUpper(screen, 0, 0);
    EXPECT_EQ(terrain()->getFloorTimer(), 0);
    EXPECT_EQ(static_cast<Uint32*>(screen->pixels)[5 * 320 + 300], 0u);
}

// The cases sit on both sides of each change of floor. Zone 20 depends on both axes: room (640,
// 1200) is floor 1, while (640, 960) and (320, 1200) are floor 0.
TEST(TerrainFloor, FloorOfEachRoom) {
    // zone, left, top, floor
    const int cases[][4] = {
        {12, 1280, 0, -1}, {12, 960, 0, 0}, {14, 2560, 0, 1}, {14, 2240, 0, 0}, {15, 3200, 0, 2}, {15, 1600, 0, 1},
        {15, 1280, 0, 0}, {16, 960, 0, -2}, {16, 320, 0, -1}, {16, 0, 0, 0}, {17, 640, 240, 1}, {17, 640, 480, 0},
        {17, 960, 0, 0}, {18, 1600, 0, 1}, {18, 0, 0, 0}, {20, 640, 1200, 1}, {20, 640, 960, 0}, {20, 320, 1200, 0},
        {20, 1920, 720, -1}, {20, 2240, 960, -1}, {20, 1920, 1200, -2}, {20, 1600, 720, -2}, {20, 2560, 720, -2},
        {22, 640, 240, 0}, {22, 640, 720, 0}, {22, 640, 960, -1}, {22, 320, 240, -1}, {23, 0, 0, 0}, {23, 320, 0, -1},
        {13, 5000, 5000, 0}, {1, 1280, 0, 0},
    };
    Plateforme::setHeadless(true);
    // Declared before the Terrain that points to it, so it is destroyed after it.
    Partie partie(nullptr);
    std::unique_ptr<Terrain> t(new Terrain(&partie));
    for (const auto& c : cases) {
        // The zone must be set before the floor is asked for, since the same room differs by zone:
        // (960, 0) is floor 0 in zone 12 and -2 in zone 16.
        partie.setZone(c[0]);
        t->setRoom(c[1], c[2], c[1] + 320, c[2] + 240);
        EXPECT_EQ(t->getFloor(), c[3]) << "zone " << c[0] << " room " << c[1] << "," << c[2];
    }
    Plateforme::setHeadless(false);
}

TEST(TerrainDraw, TransparentPixelsLetWhatIsUnderneathShow) {
    // Tile 50 is transparent wherever (px * 3 + py) % 5 < 2, in runs of
    // every length; both passes honour the key, at any camera shift.
    SDL_Surface* sheet = codedSheet(0);
    Uint32* p = static_cast<Uint32*>(sheet->pixels);
    const int tileX = (50 % 40) * 16, tileY = (50 / 40) * 16;
    // The second condition makes row 7 transparent from px 4 to the tile's right edge, a run of 12
    // pixels that the pattern alone does not give.
    auto hole = [](int px, int py) { return (px * 3 + py) % 5 < 2 || (py == 7 && px > 3); };
    for (int py = 0; py < 16; ++py)
        for (int px = 0; px < 16; ++px)
            if (hole(px, py)) p[(tileY + py) * (sheet->pitch / 4) + tileX + px] = SDL_MapRGB(sheet->format, 0, 0, 255);
    std::unique_ptr<Terrain> t(new Terrain(nullptr));
    t->setTileSheet(0, sheet);
    for (int tx = 0; tx < 30; ++tx)
        for (int ty = 0; ty < 20; ++ty) {
            // The two layers are opposite chequerboards: where the lower tile is 50 the upper is
            // 7, and the other way round. Each pass thus has keyed and solid cells side by side.
            t->setTileAt(tx, ty, (tx + ty) % 2 ? 50 : 7);
            t->setUpperAt(tx, ty, (tx + ty) % 2 ? 7 : 50);
        }
    SDL_Surface* screen = newScreen();
    // Decodes as id 9 * 256 + 9 = 2313, so the background is told apart from tiles 7 and 50.
    const Uint32 under = SDL_MapRGB(screen->format, 9, 9, 9);
    const int cameras[][2] = {{0, 0}, {5, 3}, {13, 11}};
    for (const auto& c : cameras) {
        SDL_FillRect(screen, nullptr, under);
        t->drawLower(screen, c[0], c[1]);
        int wrong = 0;
        // The first round checks the lower pass alone, then drawUpper at its end prepares the
        // picture for the second.
        for (int pass = 0; pass < 2; ++pass) {
            for (int sy = 0; sy < 240; ++sy)
                for (int sx = 0; sx < 320; ++sx) {
                    const int wx = c[0] + sx, wy = c[1] + sy;
                    const bool odd = (wx / 16 + wy / 16) % 2;
                    const int top = pass == 0 ? (odd ? 50 : 7) : (odd ? 7 : 50);
                    const Uint32 px = static_cast<Uint32*>(screen->pixels)[sy * (screen->pitch / 4) + sx];
                    if (top == 50 && hole(wx % 16, wy % 16)) {
                        // pass 0: the previous frame; pass 1: the lower tile (7) under it
                        const bool ok = pass == 0 ? px == under : decode(screen, sx, sy).id == 7;
                        if (!ok) ++wrong;
                    } else {
                        const Decoded d = decode(screen, sx, sy);
                        if (d.id != top || d.px != wx % 16 || d.py != wy % 16) ++wrong;
                    }
                }
            t->drawUpper(screen, c[0], c[1]);
        }
        EXPECT_EQ(wrong, 0) << "camera " << c[0] << "," << c[1];
    }
    SDL_FreeSurface(screen);
}

TEST(TerrainDraw, SixteenBitScreenShowsWhatTheThirtyTwoBitScreenShows) {
    // The handheld's screen: both passes, keyed and plain tiles, at any camera
    // shift, give the picture of the 32-bit screen converted to 16 bits.
    auto sheetWithHoles = []() {
        SDL_Surface* sheet = codedSheet(0);
        Uint32* p = static_cast<Uint32*>(sheet->pixels);
        const int tileX = (50 % 40) * 16, tileY = (50 / 40) * 16;
        for (int py = 0; py < 16; ++py)
            for (int px = 0; px < 16; ++px)
                if ((px * 3 + py) % 5 < 2 || (py == 7 && px > 3))
                    p[(tileY + py) * (sheet->pitch / 4) + tileX + px] = SDL_MapRGB(sheet->format, 0, 0, 255);
        return sheet;
    };
    std::unique_ptr<Terrain> t32(new Terrain(nullptr)), t16(new Terrain(nullptr));
    t32->setTileSheet(0, sheetWithHoles());
    t16->setTileSheet(0, sheetWithHoles());
    t32->setTileSheet(1, codedSheet(1));
    t16->setTileSheet(1, codedSheet(1));
    for (Terrain* t : {t32.get(), t16.get()})
        for (int tx = 0; tx < 30; ++tx)
            for (int ty = 0; ty < 20; ++ty) {
                t->setTileAt(tx, ty, (tx + ty) % 2 ? 50 : plainId(tx, ty));
                // Id 0 records nothing, so a third of the cells have an upper tile. Where tx + ty
                // is 3, tile 50 lies over tile 50 and the background shows through both.
                t->setUpperAt(tx, ty, (tx + ty) % 3 == 0 ? 50 : 0);
            }
    SDL_Surface* screen = newScreen();
    SDL_Surface* screen16 = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    const int cameras[][2] = {{0, 0}, {5, 3}, {13, 11}, {16, 7}};
    for (const auto& c : cameras) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 9, 9, 9));
        // The same grey as on the 32-bit screen, since it stays visible through the holes. In 16
        // bits it is 0x0841, as the conversion of the other screen gives.
        SDL_FillRect(screen16, nullptr, SDL_MapRGB(screen16->format, 9, 9, 9));
        t32->drawLower(screen, c[0], c[1]);
        t32->drawUpper(screen, c[0], c[1]);
        t16->drawLower(screen16, c[0], c[1]);
        t16->drawUpper(screen16, c[0], c[1]);
        // SDL's own conversion sets the reference. The source has neither alpha nor colour key, so
        // the blit replaces the whole of `expected` and no clearing is needed.
        SDL_BlitSurface(screen, nullptr, expected, nullptr);
        int wrong = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (static_cast<Uint16*>(screen16->pixels)[y * (screen16->pitch / 2) + x] !=
                    static_cast<Uint16*>(expected->pixels)[y * (expected->pitch / 2) + x])
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "camera " << c[0] << "," << c[1];
    }
    SDL_FreeSurface(screen);
    SDL_FreeSurface(screen16);
    SDL_FreeSurface(expected);
}
