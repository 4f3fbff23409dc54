// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL/SDL_gfxPrimitives.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HubWorld.h"
#include "text/Dialogue.h"

namespace {

// Checks how the hero passes between rooms and zones: edge scrolls, iris changes through doors and
// stairs, room scrolls inside dungeons, and spots that push him back. A typical test enters a
// zone, places the hero on a threshold coordinate and calls checkHeroPosition to start the
// transition. It then steps frames and compares camera, hero, lists and iris step with fixed
// numbers. Exit rows and the map directory are set through static calls, so they must be in place
// before the entry or check that relies on them.
constexpr int A = ExitAny;

// The fixture overworld: zones 1 and 2 are 640 x 480 and lie side by side
// and one above the other; zone 1 has a door into the interior 28.
const ZoneExit kPairRows[] = {
    {ExitEdge, 1, EdgeRight, A, A, A, A, GuardNone, 0, 0, 2, 2, 0, 3},
    {ExitEdge, 1, EdgeBottom, A, A, A, A, GuardNone, 0, 0, 2, 0, 2, 1},
    {ExitDoor, 1, 0, 304, 208, 319, 223, GuardNone, 0, 0, 28, 152, 200, 0},
    {ExitEdge, 2, EdgeLeft, A, A, A, 200, GuardNone, 0, 0, 1, -2, 0, 2},
    {ExitEdge, 2, EdgeTop, A, A, A, A, GuardNone, 0, 0, 1, 0, -2, 0},
    {ExitLeave, 28, 0, A, A, A, A, GuardNone, 0, 0, 1, 312, 240, 0},
    // The fixture dungeon 16: two floors side by side, stairs as in the game.
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAtMost, 1280, 0, 16, -320, -16, 1738},
    {ExitStairs, 16, 0, 0, 0, 0, 0, GuardRoomLeftAbove, 1280, 0, 16, -1280, -16, 1738},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIs, 0, 0, 16, 320, 16, 1744},
    {ExitStairs, 16, 1, 0, 0, 0, 0, GuardRoomLeftIsNot, 0, 0, 16, 1280, 16, 1744},
};

// The fixture maps come with exit rows of their own; the tests of the
// game's own rows switch back to them.
class Transitions : public HubWorld {
protected:
    // The base class sets up first and the pair rows go in last, so a test starts with them unless
    // it installs others.
    void SetUp() override {
        HubWorld::SetUp();
        usePair();
    }
    // The row count comes from the array's size, so a new row needs no other change. In door and
    // leave rows the numbers after the target zone are the arrival point; in stairs rows they are
    // a shift, so (320, 16) takes a hero at (160, 96) to (480, 112).
    void usePair() { ZoneExits::setRows(kPairRows, static_cast<int>(sizeof kPairRows / sizeof kPairRows[0])); }
    void useGameRows() { ZoneExits::setRows(nullptr, 0); }
    // Pixels of the iris surface: the hole is pure blue.
    bool irisHoleAt(int x, int y) {
        // Reads the surface as 32-bit pixels, so this helper does not fit a 16-bit iris picture.
        // The coordinates are screen pixels and are not checked against the 320 x 240 picture.
        SDL_Surface* s = terrain()->getTransitionSurface();
        Uint8 r, g, b;
        // The pitch is in bytes; divided by 4 it gives the row length in pixels.
        SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &r, &g, &b);
        return r == 0 && g == 0 && b == 255;
    }
    // A map file of zone `zone` in the scratch directory holding only a size:
    // enough for the exits, which refuse a zone without a map.
    void writeSizeOnlyMap(int zone, int w, int h) {
        // On a failed open, ASSERT_NE leaves this helper but not the calling test, and the zone is
        // not recorded for removal.
        std::FILE* f = std::fopen((dir + "/carte" + std::to_string(zone) + ".map").c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "%d %d\n", w, h);
        std::fclose(f);
        written.push_back(zone);
    }
    // Deletes the recorded maps before the base class tears down. The result of std::remove is
    // ignored, so a zone recorded twice is no problem.
    void TearDown() override {
        for (int z : written) std::remove((dir + "/carte" + std::to_string(z) + ".map").c_str());
        HubWorld::TearDown();
    }
    // Zones whose map files writeSizeOnlyMap has created. GoogleTest builds a fresh fixture object
    // for each test, so the list starts empty.
    std::vector<int> written;
};

}  // namespace

// Follows one horizontal scroll in both directions. The scroll runs on a temporary map two screens
// wide, in that map's own coordinates, and the real zone with its real coordinates comes back in
// the frame after the camera has stopped.
TEST_F(Transitions, EdgeScrollRightRunsOverTheTwoScreenMapAndArrives) {
    usePair();
    // x 617 is the first threshold value used for the right edge, 23 px short of 640. The camera
    // is clamped to 640 - 320 = 320 across, and down it stands at 200 + 16 - 120 = 96.
    enter(1, 617, 200);
    ASSERT_EQ(partie->getCamera(0), 320);
    ASSERT_EQ(partie->getCamera(1), 96);
    ASSERT_GT(members(partie->getEnnemiList()), 0);  // zone 1's population
    std::unique_ptr<Terrain> one(new Terrain(nullptr)), two(new Terrain(nullptr));
    one->loadMap(1);
    two->loadMap(2);

    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    EXPECT_TRUE(partie->isFrozen());
    EXPECT_EQ(members(partie->getEnnemiList()), 0);  // gone at once
    EXPECT_EQ(partie->getDestZone(), 2);
    // The arrival point is known as soon as the scroll starts: 617 - 640 + 28 = 5, just inside the
    // left edge of zone 2.
    EXPECT_EQ(partie->getDestX(), 617 - 640 + 28);
    EXPECT_EQ(partie->getDestY(), 200);
    // The temporary map: the old screen, then the first screen of zone 2.
    for (int tx = 0; tx < 40; ++tx)
        for (int ty = 0; ty < 15; ++ty) {
            // The camera at (320, 96) puts tile (20, 6) in the screen's corner. The left 20
            // columns therefore come from column 20 on in zone 1 and the right 20 from column 0 on
            // in zone 2, both from row 6 down.
            const int expected = tx < 20 ? one->getTileAt(20 + tx, 6 + ty) : two->getTileAt(tx - 20, 6 + ty);
            ASSERT_EQ(terrain()->getTileAt(tx, ty), expected) << tx << "," << ty;
        }
    EXPECT_EQ(terrain()->getUpperAt(32, 0), 0);
    EXPECT_EQ(partie->getCamera(0), 0);
    EXPECT_EQ(partie->getCamera(1), 0);
    // On the temporary map the hero stands at his screen position, 617 - 320 = 297, plus a first
    // push of 20. His y is 200 - 96 = 104.
    EXPECT_EQ(hero()->getX(), 297 + 20);
    EXPECT_EQ(hero()->getY(), 104);

    // The camera moves 8 px a frame, so 40 frames cover the 320 px screen. The hero drifts 8 px
    // more meanwhile, from 317 to 325, which is x 5 on the new screen.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(partie->isScrolling());
    EXPECT_EQ(partie->getCamera(0), 320);
    EXPECT_EQ(hero()->getX(), 317 + 8);
    EXPECT_EQ(partie->getZone(), 1);
    // The 41st frame does the zone change; until then getZone still names the old zone.
    frame();
    EXPECT_FALSE(partie->isScrolling());
    EXPECT_FALSE(partie->isFrozen());
    EXPECT_EQ(partie->getZone(), 2);
    EXPECT_EQ(hero()->getX(), 5);
    EXPECT_EQ(hero()->getY(), 200);
    EXPECT_EQ(terrain()->getTileAt(0, 0), two->getTileAt(0, 0));
    EXPECT_EQ(terrain()->getTileAt(39, 29), two->getTileAt(39, 29));
    EXPECT_EQ(partie->getCamera(0), 0);
    // Arriving also moves the respawn point to the new side.
    EXPECT_EQ(hero()->getRespawnX(), 5);

    // And back: zone 2's left edge (its range stops at y 200).
    place(5, 201);
    partie->checkHeroPosition();
    EXPECT_FALSE(partie->isScrolling());
    // The row's upper limit is inclusive: y 200 starts the scroll that y 201 did not.
    place(5, 200);
    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    EXPECT_EQ(partie->getCamera(0), 320);
    // Going left, the old screen is the right half of the temporary map, so the camera starts at
    // 320. The hero starts at 5 + 320 - 4 = 321 and ends at 297, which is 617 in zone 1 once its
    // camera offset of 320 is added.
    EXPECT_EQ(hero()->getX(), 5 + 316);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(partie->getCamera(0), 0);
    EXPECT_EQ(hero()->getX(), 321 - 24);
    frame();
    EXPECT_FALSE(partie->isScrolling());
    EXPECT_EQ(partie->getZone(), 1);
    EXPECT_EQ(hero()->getX(), 5 + 640 - 28);
    EXPECT_EQ(partie->getCamera(0), 320);
}

// The vertical counterpart: 240 px at 8 px a frame take 30 frames, and one more frame changes the
// zone.
TEST_F(Transitions, EdgeScrollDownAndBackUp) {
    usePair();
    enter(1, 100, 453);
    ASSERT_EQ(partie->getCamera(1), 240);
    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    // The hero's screen position is 453 - 240 = 213. A push of 16 at the start and 16 more during
    // the scroll bring him to 245, which is y 5 below the 240 px of the old screen.
    EXPECT_EQ(hero()->getY(), 213 + 16);
    EXPECT_EQ(partie->getDestY(), 453 - 480 + 32);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(partie->getCamera(1), 240);
    EXPECT_EQ(hero()->getY(), 229 + 16);
    frame();
    EXPECT_EQ(partie->getZone(), 2);
    EXPECT_EQ(hero()->getY(), 5);

    place(100, 5);
    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    EXPECT_EQ(partie->getCamera(1), 240);
    EXPECT_EQ(hero()->getY(), 245);
    for (int i = 0; i < 31; ++i) frame();
    EXPECT_FALSE(partie->isScrolling());
    EXPECT_EQ(partie->getZone(), 1);
    // The way up shifts him by 480 - 36, not by the mirror of the 32 px used on the way down, so
    // he lands at 449 and not at 453.
    EXPECT_EQ(hero()->getY(), 5 + 480 - 36);
}

// The iris step starts at 10 and grows by 10 a frame. The zone changes at frame 32, where the step
// is 330 and the picture is black, so the swap is not seen; after 64 frames the step would reach
// 650 and goes back to 0.
TEST_F(Transitions, DoorIrisChangesZoneAtItsMiddleAndTakesSixtyFourFrames) {
    usePair();
    enter(1, 100, 100);
    // A shot is added so that the check on the emptied projectile list has something to lose.
    partie->addProjectile(1, 3, 10, 10, 0);
    place(310, 215);
    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    EXPECT_EQ(members(partie->getEnnemiList()), 0);
    EXPECT_EQ(members(partie->getProjectileList()), 0);
    EXPECT_EQ(terrain()->getIrisStep(), 10);
    int changedAt = 0, frames = 0;
    // The limit of 100 frames ends the loop if the transition hangs; the frame count below then
    // fails.
    while (partie->isScrolling() && frames < 100) {
        frame();
        ++frames;
        const int step = terrain()->getIrisStep();
        if (!changedAt && partie->getZone() == 28) changedAt = frames;
        // Shrinking to radius 20, four black frames, then opening.
        if (step == 300 || step == 350) {
            EXPECT_TRUE(irisHoleAt(hero()->getX() - partie->getCamera(0) + 8,
                                   hero()->getY() - partie->getCamera(1) + 16));
        }
        if (step >= 310 && step < 350) {
            EXPECT_FALSE(irisHoleAt(160, 120)) << step;
        }
        // The radius is 300 across and 200 down here. With the camera still at (0, 0) from the
        // entry, the centre is (318, 231), so the ellipse covers the middle of the screen but does
        // not reach the top left corner.
        if (step == 20) {
            EXPECT_TRUE(irisHoleAt(160, 120));
            EXPECT_FALSE(irisHoleAt(0, 0));
        }
    }
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(changedAt, 32);
    EXPECT_FALSE(partie->isFrozen());
    EXPECT_EQ(terrain()->getIrisStep(), 0);
    EXPECT_EQ(hero()->getX(), 152);
    EXPECT_EQ(hero()->getY(), 200);
    EXPECT_EQ(hero()->getRespawnY(), 200);
    EXPECT_EQ(terrain()->getRoomBound(2), 320);

    // Out of the interior through the bottom of the room.
    place(152, 212);
    partie->checkHeroPosition();
    EXPECT_FALSE(partie->isScrolling());
    // The leave row reacts at y 213, 27 px above the room's bottom at 240; one pixel higher does
    // nothing.
    place(152, 213);
    partie->checkHeroPosition();
    EXPECT_TRUE(partie->isScrolling());
    EXPECT_EQ(runTransition(), 64);
    EXPECT_EQ(partie->getZone(), 1);
    EXPECT_EQ(hero()->getX(), 312);
    EXPECT_EQ(hero()->getY(), 240);
}

TEST_F(Transitions, IrisPictureAndOverlayAreThoseOfOneFilledEllipse) {
    // Every frame of an iris, the picture is black with one filled ellipse of
    // pure blue, and the overlay gives the screen what a keyed copy of that
    // picture gives; with the hole in the middle, at the edges and centred
    // off the screen.
    enter(28, 152, 100);
    // Cleared so that drawUpper adds nothing but the iris overlay; 30 x 20 tiles more than cover a
    // 20 x 15 screen. This is done once for four rounds, so the test relies on a change into the
    // zone already loaded leaving the map alone.
    for (int tx = 0; tx < 30; ++tx)
        for (int ty = 0; ty < 20; ++ty) terrain()->setUpperAt(tx, ty, 0);
    // The channel masks are chosen to match the iris picture, since the pixels are compared below
    // as raw 32-bit values.
    SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00ff0000, 0x0000ff00, 0x000000ff, 0);
    SDL_Surface* screen16 = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_Surface* expected16 = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    // With 8 and 16 added for the hero's middle, these give the centres (160, 116), (0, 0), (319,
    // 239) and (408, 116).
    const int heroX[] = {152, -8, 311, 400};
    const int heroY[] = {100, -16, 223, 100};
    for (int c = 0; c < 4; ++c) {
        const int hx = heroX[c];
        place(hx, heroY[c]);
        // The target is the hero's own zone and position, so the centre of the ellipse is the same
        // before and after the change.
        terrain()->requestZoneChange(28, hx, heroY[c]);
        // Keeps a running floor label out of the compared pixels.
        terrain()->setFloorTimer(0);
        int frames = 0, mismatches = 0, mismatches16 = 0, holes = 0, wrongPicture = 0;
        while (partie->isScrolling() && frames < 100) {
            frame();
            ++frames;
            // The last frame ends the transition and resets the step, so there is no picture left
            // to compare; it still counts towards the 64.
            if (!partie->isScrolling()) break;
            const int step = terrain()->getIrisStep();
            SDL_FillRect(expected, nullptr, 0);
            // Steps 310 to 340 are the black frames and get no ellipse. Otherwise the radius
            // follows from the step: 300 gives 20 across and 13 down while closing, 350 gives 20
            // again while opening, and 640 gives 310 and 206.
            if (step < 310 || step >= 350) {
                const int r = step <= 320 ? 320 - step : step - 330;
                filledEllipseRGBA(expected, static_cast<Sint16>(hx - partie->getCamera(0) + 8),
                                  static_cast<Sint16>(heroY[c] - partie->getCamera(1) + 16), static_cast<Sint16>(r),
                                  static_cast<Sint16>(2 * r / 3), 0, 0, 255, 255);
            }
            const Uint32* pic = static_cast<Uint32*>(terrain()->getTransitionSurface()->pixels);
            const Uint32* ref = static_cast<Uint32*>(expected->pixels);
            // The picture has to be checked here, because the reference surface is reused below
            // for the keyed copy.
            for (int i = 0; i < 320 * 240; ++i)
                if (pic[i] != ref[i]) ++wrongPicture;
            Uint32* p = static_cast<Uint32*>(screen->pixels);
            // A varied pattern makes a wrongly copied pixel show up. Its blue stays below 200, so
            // it holds no pure blue, and just the first pixel is black; the count of non-black
            // pixels further down therefore measures the hole.
            for (int i = 0; i < 320 * 240; ++i) p[i] = SDL_MapRGB(screen->format, i % 251, i % 241, (i / 320) % 200);
            SDL_BlitSurface(screen, nullptr, expected, nullptr);
            SDL_Rect to = {0, 0, 0, 0};
            // SDL writes the clipped rectangle back into the destination argument. The position
            // stays (0, 0), so the same variable can serve the 16-bit blit too.
            SDL_BlitSurface(terrain()->getTransitionSurface(), nullptr, expected, &to);
            // The handheld's 16-bit screen: the same picture.
            SDL_BlitSurface(screen, nullptr, screen16, nullptr);
            SDL_BlitSurface(screen, nullptr, expected16, nullptr);
            SDL_BlitSurface(terrain()->getTransitionSurface(), nullptr, expected16, &to);
            terrain()->drawUpper(screen16, partie->getCamera(0), partie->getCamera(1));
            terrain()->drawUpper(screen, partie->getCamera(0), partie->getCamera(1));
            const Uint32* q = static_cast<Uint32*>(expected->pixels);
            for (int i = 0; i < 320 * 240; ++i) {
                if (p[i] != q[i]) ++mismatches;
                if (p[i] != 0) ++holes;
            }
            // Compares row by row through the pitch, 320 pixels of 2 bytes, so that padding at the
            // end of a row does not count.
            for (int y = 0; y < 240; ++y)
                if (std::memcmp(static_cast<Uint8*>(screen16->pixels) + y * screen16->pitch,
                                static_cast<Uint8*>(expected16->pixels) + y * expected16->pitch, 640) != 0)
                    ++mismatches16;
        }
        EXPECT_EQ(frames, 64) << hx;
        EXPECT_EQ(wrongPicture, 0) << "hero x " << hx;
        EXPECT_EQ(mismatches16, 0) << "hero x " << hx;
        EXPECT_EQ(mismatches, 0) << "hero x " << hx;
        EXPECT_GT(holes, 0) << hx;  // the screen showed through somewhere
    }
    SDL_FreeSurface(expected);
    SDL_FreeSurface(screen16);
    SDL_FreeSurface(expected16);
}

TEST_F(Transitions, IrisOnTheHandheldsSixteenBitScreen) {
    // The iris picture follows the screen's format, and is still black with
    // one filled ellipse, laid over the screen as a keyed copy would be.
    SDL_Surface* screen32 = screen;
    screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xf800, 0x07e0, 0x001f, 0);
    enter(28, 152, 100);
    for (int tx = 0; tx < 30; ++tx)
        for (int ty = 0; ty < 20; ++ty) terrain()->setUpperAt(tx, ty, 0);
    // Counts rows that differ. The 640 bytes are 320 pixels of 2 bytes, so it fits 16-bit surfaces
    // of screen size.
    auto differingRows = [](SDL_Surface* x, SDL_Surface* y) {
        int n = 0;
        for (int row = 0; row < 240; ++row)
            if (std::memcmp(static_cast<Uint8*>(x->pixels) + row * x->pitch,
                            static_cast<Uint8*>(y->pixels) + row * y->pitch, 640) != 0)
                ++n;
        return n;
    };
    place(100, 60);
    terrain()->requestZoneChange(28, 100, 60);
    terrain()->setFloorTimer(0);
    int frames = 0, wrongPicture = 0, wrongScreen = 0;
    while (partie->isScrolling() && frames < 100) {
        frame();
        ++frames;
        if (!partie->isScrolling()) break;
        ASSERT_EQ(terrain()->getTransitionSurface()->format->BitsPerPixel, 16);
        const int step = terrain()->getIrisStep();
        SDL_FillRect(picture, nullptr, 0);
        if (step < 310 || step >= 350) {
            const int r = step <= 320 ? 320 - step : step - 330;
            // The fixed centre is the hero at (100, 60) plus (8, 16), with the camera at (0, 0) in
            // this one-screen zone.
            filledEllipseRGBA(picture, 108, 76, static_cast<Sint16>(r), static_cast<Sint16>(2 * r / 3), 0, 0, 255, 255);
        }
        wrongPicture += differingRows(picture, terrain()->getTransitionSurface());
        Uint16* p = static_cast<Uint16*>(screen->pixels);
        // The value wraps at 65536. As 7 is odd, no value comes back within 65536 neighbouring
        // pixels, so a shifted copy would be noticed.
        for (int i = 0; i < 320 * 240; ++i) p[i] = static_cast<Uint16>(i * 7 + 1);
        SDL_BlitSurface(screen, nullptr, expected, nullptr);
        SDL_Rect to = {0, 0, 0, 0};
        SDL_BlitSurface(terrain()->getTransitionSurface(), nullptr, expected, &to);
        terrain()->drawUpper(screen, partie->getCamera(0), partie->getCamera(1));
        wrongScreen += differingRows(screen, expected);
    }
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(wrongPicture, 0);
    EXPECT_EQ(wrongScreen, 0);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(expected);
    // The 16-bit screen belongs to this test and is freed before the fixture's pointer is
    // restored.
    SDL_FreeSurface(screen);
    screen = screen32;
}

TEST_F(Transitions, IrisKeepsAHurtHeroHurtAndStandsAWalkingOne) {
    usePair();
    const int actions[][2] = {{Joueur::Hurt, Joueur::Hurt}, {Joueur::Walk, Joueur::Stand}};
    for (const auto& a : actions) {
        enter(1, 100, 100);
        place(310, 215);
        partie->checkHeroPosition();
        // The zone changes in frame 32, so the action is set after 31 frames and the next frame
        // shows what the change makes of it.
        for (int i = 0; i < 31; ++i) frame();
        hero()->setAction(a[0]);
        frame();
        ASSERT_EQ(partie->getZone(), 28);
        EXPECT_EQ(hero()->getAction(), a[1]);
        // Runs the iris to its end so that the next round starts with no transition under way.
        runTransition();
    }
}

// Unlike the door into another zone, stairs within a zone must not empty the enemy and object
// lists.
TEST_F(Transitions, StairsInTheSameZoneKeepTheListsAndShowTheFloor) {
    enter(16, 160, 96);  // standing on the stairs down of room (0, 0)
    partie->addEnnemi(3, 100, 60);
    partie->addObjet(9, 50, 50, 20, 1);
    // The zone's own population (its guardian) stays as well.
    const int enemies = members(partie->getEnnemiList());
    // Starts a new sound record, so that soundPlayed answers for the following check alone.
    audio->beginFrame();
    partie->checkHeroPosition();
    ASSERT_TRUE(partie->isScrolling());
    EXPECT_TRUE(soundPlayed(11));
    EXPECT_EQ(terrain()->getFloorTimer(), 100);
    EXPECT_EQ(members(partie->getEnnemiList()), enemies);
    EXPECT_EQ(runTransition(), 64);
    EXPECT_EQ(partie->getZone(), 16);
    // The guard on the room's left edge picks the row: in the room at left 0 the stairs down add
    // (320, 16), so (160, 96) becomes (480, 112).
    EXPECT_EQ(hero()->getX(), 480);
    EXPECT_EQ(hero()->getY(), 112);
    EXPECT_EQ(terrain()->getRoomBound(0), 320);
    EXPECT_EQ(terrain()->getFloor(), -1);
    EXPECT_EQ(members(partie->getEnnemiList()), enemies);
    EXPECT_EQ(members(partie->getObjetList()), 1);
    EXPECT_EQ(terrain()->getFloorTimer(), 100);  // the label counts running frames only
    frame();
    EXPECT_EQ(terrain()->getFloorTimer(), 99);
    // The arguments are the dungeon's index, then the column and row of the screen; a left edge of
    // 320 is column 1.
    EXPECT_TRUE(hero()->isRoomVisited(4, 1, 0));

    // The stairs up of room (320, 0) lead back.
    audio->beginFrame();
    place(480, 97);
    partie->checkHeroPosition();
    EXPECT_TRUE(soundPlayed(10));
    runTransition();
    // The way back subtracts (320, 16) from the new start (480, 97), giving (160, 81).
    EXPECT_EQ(hero()->getX(), 160);
    EXPECT_EQ(hero()->getY(), 81);
    EXPECT_EQ(terrain()->getFloor(), 0);
}

TEST_F(Transitions, RoomScrollsTakeFortyFramesAcrossAndThirtyDown) {
    enter(16, 100, 100);
    struct Case {
        int x, y;
        int frames;
        int heroX, heroY, camX, camY;
        int left, top;
    } cases[] = {
        {297, 100, 40, 297 + 28, 100, 320, 0, 320, 0},   // right
        {325, 100, 40, 325 - 28, 100, 0, 0, 0, 0},       // left
        {100, 213, 30, 100, 213 + 36, 0, 240, 0, 240},   // down
        {100, 245, 30, 100, 245 - 36, 0, 0, 0, 0},       // up
    };
    // The cases depend on their order: each starts in the room where the one before ended, right
    // then left, down then up.
    for (const Case& c : cases) {
        place(c.x, c.y);
        // Brings the camera to the placed hero, so that the distance measured below starts from
        // the right point.
        partie->updateCamera();
        const int camX = partie->getCamera(0), camY = partie->getCamera(1);
        partie->addProjectile(1, 3, 10, 10, 2);
        // The list was emptied by the previous round's room reset, so its first entry is the new
        // shot. The pointer must not be used after the final frame, which empties the list again.
        Projectile* shot = partie->getProjectileList()->getNext();
        partie->checkHeroPosition();
        ASSERT_TRUE(partie->isScrolling()) << c.x << "," << c.y;
        for (int i = 0; i < c.frames; ++i) frame();
        EXPECT_TRUE(partie->isScrolling());
        // One axis moves while the other stands still, so the sum is the distance covered: 40 x 8
        // = 320 or 30 x 8 = 240.
        EXPECT_EQ(std::abs(partie->getCamera(0) - camX) + std::abs(partie->getCamera(1) - camY), c.frames * 8);
        EXPECT_EQ(shot->getX(), 10);  // the lists are neither stepped nor drawn
        frame();
        EXPECT_FALSE(partie->isScrolling());
        EXPECT_FALSE(partie->isFrozen());
        EXPECT_EQ(hero()->getX(), c.heroX);
        EXPECT_EQ(hero()->getY(), c.heroY);
        EXPECT_EQ(partie->getCamera(0), c.camX);
        EXPECT_EQ(partie->getCamera(1), c.camY);
        EXPECT_EQ(terrain()->getRoomBound(0), c.left);
        EXPECT_EQ(terrain()->getRoomBound(1), c.top);
        EXPECT_EQ(hero()->getRespawnX(), c.heroX);
        EXPECT_EQ(members(partie->getProjectileList()), 0);  // the room reset
    }
    EXPECT_TRUE(hero()->isRoomVisited(4, 0, 1));
    EXPECT_FALSE(hero()->isRoomVisited(4, 1, 1));
}

TEST_F(Transitions, RoomEdgesAreTestedUpDownLeftRight) {
    enter(16, 100, 100);
    // In the corner of room (320, 240) both the top and the left edge hold: up wins.
    const int cases[][3] = {{325, 245, 0}, {325, 453, 1}, {620, 453, 1}, {325, 300, 2}, {617, 300, 3}, {326, 246, -1}};
    for (const auto& c : cases) {
        // Puts the room back, since the scroll of the previous case has moved it.
        terrain()->setRoom(320, 240, 640, 480);
        place(c[0], c[1]);
        partie->checkHeroPosition();
        if (c[2] < 0) {
            EXPECT_FALSE(partie->isScrolling());
            continue;
        }
        ASSERT_TRUE(partie->isScrolling());
        const int dir = c[2];
        // The scroll distance is one step of 8 px longer than the screen, 240 + 8 or 320 + 8, in
        // line with the 31 and 41 frames of a scroll. Its sign and axis show which edge won.
        EXPECT_EQ(dir < 2 ? terrain()->getScrollDY() : terrain()->getScrollDX(),
                  dir == 0 ? -248 : dir == 1 ? 248 : dir == 2 ? -328 : 328)
            << c[0] << "," << c[1];
        runTransition();
    }
}

// The scroll itself works on a single screen; the room grows to its merged size when the scroll
// ends, and both screens of it are marked visited at once.
TEST_F(Transitions, MergedRoomsWidenTheWindowAtTheEndOfTheScroll) {
    enter(12, 100, 100);
    EXPECT_EQ(terrain()->getRoomBound(2), 320);
    place(297, 100);
    partie->checkHeroPosition();
    // One screen during the scroll ...
    EXPECT_EQ(terrain()->getRoomBound(0), 320);
    EXPECT_EQ(terrain()->getRoomBound(2), 640);
    runTransition();
    // ... the whole merged room after it.
    EXPECT_EQ(terrain()->getRoomBound(0), 320);
    EXPECT_EQ(terrain()->getRoomBound(1), 0);
    EXPECT_EQ(terrain()->getRoomBound(2), 960);
    EXPECT_EQ(terrain()->getRoomBound(3), 240);
    EXPECT_TRUE(hero()->isRoomVisited(0, 1, 0));
    EXPECT_TRUE(hero()->isRoomVisited(0, 2, 0));
    EXPECT_FALSE(hero()->isRoomVisited(0, 2, 1));
    // The camera now follows the hero over both screens.
    place(700, 100);
    partie->updateCamera();
    // The camera centres the hero, 700 + 8 - 160 = 548. At 900 that would give 748, so it is held
    // at 960 - 320 = 640.
    EXPECT_EQ(partie->getCamera(0), 548);
    place(900, 100);
    partie->updateCamera();
    EXPECT_EQ(partie->getCamera(0), 640);
}

// mergeRoom needs no world, hence the plain TEST. Different screens of one merged room must give
// the same bounds, and screens outside the merged rooms must come back unchanged.
TEST(RoomRules, MergedRoomsOfTheFirstDungeon) {
    // zone, screen left, top -> room
    const int cases[][7] = {
        {12, 320, 0, 320, 0, 960, 240},       {12, 640, 960, 320, 960, 960, 1200},
        {12, 320, 240, 320, 240, 960, 960},   {12, 640, 720, 320, 240, 960, 960},
        {12, 1600, 240, 1600, 240, 2240, 720}, {12, 1920, 480, 1600, 240, 2240, 720},
        {12, 1920, 720, 1600, 720, 2240, 960}, {12, 1600, 0, 1760, 0, 2080, 240},
        {12, 1920, 0, 1760, 0, 2080, 240},    {12, 0, 0, 0, 0, 320, 240},
        {12, 960, 240, 960, 240, 1280, 480},  {12, 2240, 240, 2240, 240, 2560, 480},
        {19, 640, 1200, 320, 960, 960, 1440}, {19, 320, 960, 320, 960, 960, 1440},
        {19, 0, 960, 0, 960, 320, 1200},      {13, 320, 0, 320, 0, 640, 240},
    };
    for (const auto& c : cases) {
        // The four bounds go in as one screen and are changed in place. The result need not
        // contain the whole screen: 1600 to 1920 becomes 1760 to 2080, a window centred on two
        // neighbouring screens.
        int l = c[1], t = c[2], r = l + 320, b = t + 240;
        Terrain::mergeRoom(c[0], l, t, r, b);
        EXPECT_EQ(l, c[3]) << c[0] << " " << c[1] << "," << c[2];
        EXPECT_EQ(t, c[4]) << c[0] << " " << c[1] << "," << c[2];
        EXPECT_EQ(r, c[5]) << c[0] << " " << c[1] << "," << c[2];
        EXPECT_EQ(b, c[6]) << c[0] << " " << c[1] << "," << c[2];
    }
}

TEST_F(Transitions, FollowerCrossesWithTheHero) {
    enter(16, 100, 100);
    hero()->setProgress(6);
    partie->addPnj(1, 100, 120, 0);
    Pnj* follower = partie->getPnjList()->getNext();
    place(100, 213);
    partie->checkHeroPosition();
    // With a follower the hero is pushed 16 px further than the 20 px he gets alone, and the
    // follower is set 13 px behind him.
    EXPECT_EQ(hero()->getY(), 213 + 20 + 16);
    EXPECT_EQ(follower->getX(), 100);
    EXPECT_EQ(follower->getY(), 249 - 13);
    runTransition();
    EXPECT_EQ(hero()->getY(), 213 + 36 + 16);

    // The first scroll ended in the room below, so the upper room is set again before the sideways
    // case.
    terrain()->setRoom(0, 0, 320, 240);
    place(297, 100);
    partie->checkHeroPosition();
    // Sideways the same extra 16 px apply, but the follower stands 10 px behind and 1 px lower
    // than the hero.
    EXPECT_EQ(hero()->getX(), 297 + 20 + 16);
    EXPECT_EQ(follower->getX(), 333 - 10);
    EXPECT_EQ(follower->getY(), 101);
}

TEST_F(Transitions, ZoneNineStairwayAndBarrier) {
    // The stairway and the barrier are written in the game itself, not in the rows.
    writeSizeOnlyMap(9, 1600, 960);
    writeSizeOnlyMap(20, 5120, 2400);
    Terrain::setMapDirectory(dir + "/");
    enter(9, 1000, 400);
    // The tile is the one at the hero's x and 16 px below his y. It is set after the entry,
    // because loading the map would replace it.
    terrain()->setTileAt(1000 / 16, 416 / 16, 932);
    place(1000, 400);
    hero()->setProgress(6);
    partie->checkHeroPosition();
    EXPECT_FALSE(partie->isScrolling());
    EXPECT_TRUE(partie->isTextOpen());
    // The refused stairway moves him back 4 px, from 400 to 396, and opens a text instead of
    // changing the zone.
    EXPECT_EQ(hero()->getY(), 396);
    EXPECT_EQ(hero()->getDirection(), 0);
    // Closes the text so that the next check starts from a clear state.
    partie->setTextShown(false);

    hero()->setProgress(0);
    place(1000, 400);
    audio->beginFrame();
    partie->checkHeroPosition();
    EXPECT_TRUE(partie->isScrolling());
    EXPECT_TRUE(soundPlayed(11));
    EXPECT_EQ(partie->getDestZone(), 20);
    EXPECT_EQ(partie->getDestX(), 1432);
    EXPECT_EQ(partie->getDestY(), 136);
    runTransition();

    // The barrier: a hero with six crystals waits 1.5 s without the program
    // stopping, then goes back to his respawn point.
    enter(9, 1000, 560);
    for (int d = 0; d < 6; ++d) hero()->setCrystal(d, 1);
    place(1000, 500);
    audio->beginFrame();
    partie->checkHeroPosition();
    EXPECT_TRUE(soundPlayed(5));
    EXPECT_TRUE(partie->isFrozen());
    EXPECT_EQ(partie->getBarrierWait(), 1500u);
    // The picture holds still as a whole: the lists are still walked and
    // drawn (a finished shot is removed), the tiles do not animate.
    EXPECT_FALSE(partie->isScrolling());
    partie->addProjectile(1, 3, 10, 10, 1);
    partie->getProjectileList()->getNext()->setActive(0);
    const int animFrame = terrain()->getAnimFrame();
    // 1500 ms end in the 75th frame, at 20 ms a frame. After 74 frames 20 ms are left, so he must
    // still be frozen in place.
    for (int i = 0; i < 74; ++i) frame();
    EXPECT_EQ(members(partie->getProjectileList()), 0);
    EXPECT_EQ(terrain()->getAnimFrame(), animFrame);
    EXPECT_TRUE(partie->isFrozen());
    EXPECT_EQ(hero()->getY(), 500);
    partie->checkHeroPosition();  // no second wait while this one runs
    frame();
    EXPECT_EQ(partie->getBarrierWait(), 0u);
    EXPECT_FALSE(partie->isScrolling());
    EXPECT_FALSE(partie->isFrozen());
    EXPECT_EQ(hero()->getX(), 1000);
    EXPECT_EQ(hero()->getY(), 560);

    // Seven crystals open it.
    hero()->setCrystal(6, 1);
    place(1000, 500);
    partie->checkHeroPosition();
    EXPECT_FALSE(partie->isScrolling());
}

TEST_F(Transitions, NothingIsCheckedWhileATransitionRuns) {
    usePair();
    enter(1, 100, 100);
    place(310, 215);
    partie->checkHeroPosition();
    frame();
    const int step = terrain()->getIrisStep();
    // This spot would start the scroll to zone 2 if no iris were running; the destination, the
    // step and the scroll distance must all stay as they were.
    place(617, 200);
    partie->checkHeroPosition();
    EXPECT_EQ(partie->getDestZone(), 28);
    EXPECT_EQ(terrain()->getIrisStep(), step);
    EXPECT_EQ(terrain()->getScrollDX(), 0);
}

TEST_F(Transitions, TellingRowsOfZoneOne) {
    useGameRows();
    // Map files that hold only a size: the exits need nothing else.
    writeSizeOnlyMap(1, 960, 1200);
    for (int z : {2, 4, 6, 12, 16, 21, 25}) writeSizeOnlyMap(z, 320, 240);
    Terrain::setMapDirectory(dir + "/");
    enter(1, 100, 100);
    // The fixture's zone 1 is 480 high, so this makes sure that the size-only map was loaded.
    ASSERT_EQ(terrain()->getHeight(), 1200);
    struct Case {
        int x, y;
        int kind;  // 0 nothing, 1 scroll, 2 iris
        int zone;
    } cases[] = {
        {5, 239, 1, 4}, {5, 241, 1, 2}, {5, 240, 0, 0}, {470, 560, 2, 21}, {885, -7, 2, 25},
        {885, 24, 0, 0}, {464, 304, 2, 12}, {790, 290, 2, 12}, {790, 70, 2, 16}, {300, 1172, 0, 0},
        {300, 1173, 1, 6},
    };
    // The cases sit on the limits of the rows: at x 5, y 239 leads to zone 4, 241 to zone 2 and
    // 240 between them to nothing; the bottom edge answers at 1200 - 27 = 1173.
    for (const Case& c : cases) {
        place(c.x, c.y);
        partie->checkHeroPosition();
        EXPECT_EQ(partie->isScrolling(), c.kind != 0) << c.x << "," << c.y;
        if (c.kind) {
            EXPECT_EQ(partie->getDestZone(), c.zone);
            // A running iris has a step other than 0, which tells it from a scroll.
            EXPECT_EQ(terrain()->getIrisStep() != 0, c.kind == 2);
            runTransition();
            // The transition has left zone 1, so the next case needs a fresh entry.
            enter(1, 100, 100);
        }
    }
}

TEST_F(Transitions, DungeonsAreLeftThroughTheBottomOfTheirEntranceRooms) {
    useGameRows();
    const int cases[][5] = {
        // hero x, y; target x, y (0: a room scroll instead)
        {400, 1173, 792, 328},
        {100, 1173, 472, 344},
        {400, 1172, 0, 0},  // not yet at the edge: nothing
    };
    for (const auto& c : cases) {
        enter(12, c[0], 1100);
        // The entrance rooms start at 960 and end at 1200, so 1173 is the first y that counts as
        // their bottom edge.
        ASSERT_EQ(terrain()->getRoomBound(1), 960);
        place(c[0], c[1]);
        partie->checkHeroPosition();
        if (c[2] == 0) {
            EXPECT_FALSE(partie->isScrolling());
            continue;
        }
        // A started iris with no vertical distance shows that the exit row was taken before the
        // ordinary room scroll.
        EXPECT_EQ(terrain()->getIrisStep(), 10);
        EXPECT_EQ(terrain()->getScrollDY(), 0);
        EXPECT_EQ(partie->getDestZone(), 1);
        EXPECT_EQ(partie->getDestX(), c[2]);
        EXPECT_EQ(partie->getDestY(), c[3]);
        runTransition();
    }
}

TEST_F(Transitions, GuardedSpotsTellAndPushBack) {
    // A spot of the last dungeon that stays shut until the story reaches 4.
    const ZoneExit rows[] = {
        {ExitBlocked, 20, 0, 100, 100, 115, 103, GuardProgressBelow, 4, 0, 94, 0, 4, 0},
    };
    // In this kind of row the target zone's place holds the text number, 94, and the vertical
    // shift holds the push of 4 px.
    ZoneExits::setRows(rows, 1);
    enter(20, 50, 50);
    const int cases[][4] = {
        // progress, hero y, text shown, y after
        {3, 102, 1, 106}, {3, 104, 0, 104}, {4, 102, 0, 102},
    };
    // At progress 3, y 102 lies in the box from 100 to 103, so the text opens and he is moved to
    // 106. At y 104 he is outside it, and at progress 4 the guard no longer holds.
    for (const auto& c : cases) {
        // A text left open by the previous case would falsify the check on isTextOpen.
        partie->setTextShown(false);
        hero()->setProgress(c[0]);
        place(108, c[1]);
        partie->checkHeroPosition();
        EXPECT_EQ(partie->isTextOpen(), c[2] != 0) << c[0] << " " << c[1];
        EXPECT_EQ(hero()->getY(), c[3]);
        EXPECT_FALSE(partie->isScrolling());
        if (c[2]) {
            EXPECT_EQ(partie->getDialogue()->getTextId(), 94);
        }
    }
}
