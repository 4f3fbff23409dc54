// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>

class Images;

// The one seam through which time, events and randomness reach the game.
// The game proper runs on the real clock and the library's event queue; the
// replay tool switches it to headless mode, where the clock moves exactly
// 20 ms a frame, nothing ever sleeps and the random generator has a fixed seed.
class Plateforme {
public:
    static void setHeadless(bool headless);
    static bool isHeadless();

    // Milliseconds since start-up (the library's tick counter, or the replay clock).
    static Uint32 ticks();
    // Sleep; a no-op when headless.
    static void delay(Uint32 ms);
    // Headless only: move the replay clock forward.
    static void advanceClock(Uint32 ms);

    // The game's random generator: deterministic for a given seed, values 0..0x7fffffff.
    static void seedRandom(unsigned int seed);
    static int random();

    static int pollEvent(SDL_Event* event);
    static int pushEvent(SDL_Event* event);
    // Shows the finished frame; headless it is copied to the (dummy) display
    // when it was drawn elsewhere, as a flip copies it to the screen memory.
    static int flip(SDL_Surface* screen);

    // The surface every frame is drawn into, registered once at start-up (by
    // Jeu) so that pictures are converted to its pixel format when they are
    // read; null forgets it, and releases the run's pictures (Jeu does so at
    // the end, once nothing holds them). Without one, pictures take the
    // display's format if a display is open, else they stay as read.
    static void setScreen(SDL_Surface* screen);
    // The run's picture of a file: read and converted to the screen's format
    // once per run, then shared; owned by the picture cache (never freed or
    // changed by its users), valid until the pictures are released. Pure
    // blue is its transparent key when `keyed`; null when the file is missing
    // or bad.
    static SDL_Surface* picture(const char* path, bool keyed);
    // Frees every picture of the run (the cache starts again empty).
    static void releasePictures();
    // How many files the run's pictures were decoded from so far.
    static int picturesDecoded();
    // A blank w by h picture of one's own in the screen's format (32 bits
    // when the format is not known), for pictures composed once and copied
    // every frame; the caller frees it.
    static SDL_Surface* createPicture(int w, int h);
    // A picture of one's own, read now: converted to the screen's format
    // (alpha pictures keep their alpha), with pure blue as the transparent
    // key when `keyed`; the caller frees it. Never run-length encoded, so
    // that copying one cell of a sheet is a plain copy of its rows. Null
    // when the file is missing or bad.
    static SDL_Surface* loadPicture(const char* path, bool keyed);
    // Copies the w by h part of `src` at (sx, sy) to (dx, dy) of `dst`, as
    // SDL_BlitSurface does (clipped to both, keyed pixels skipped). Pictures
    // in the screen's own format, as loadPicture makes them, are copied row
    // by row here: the library's keyed copy costs tens of instructions a pixel.
    static void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);
    // The same with SDL_BlitSurface's own arguments and result (null rectangles
    // are the whole picture and the target's corner; `dstRect` becomes the
    // part drawn).
    static int blitSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect);

    // The display. The game draws one 320 x 240 frame. On a desktop the
    // window shows it enlarged by a whole factor; full screen it fills the
    // desktop, enlarged by the largest whole factor that fits and centred on
    // black; F11 or Alt+Return switches between the two. The handheld build
    // opens its screen at 320 x 240 and draws straight into it.
    static const int FrameWidth = 320;
    static const int FrameHeight = 240;
    // The largest whole factor by which the frame fits `width` x `height`
    // (at least 1).
    static int scaleToFit(int width, int height);
    // The window's factor on a desktop of that size: the largest that leaves
    // room for the window's title bar and the desktop's panels.
    static int windowScale(int desktopWidth, int desktopHeight);
    // A factor as the player writes it on the command line or in the
    // environment: a whole number 1..MaxScale; 0 when it is not one.
    static const int MaxScale = 16;
    static int parseScale(const char* text);
    // The desktop's size as the library reports it before any window is
    // open; 0 x 0 when it cannot tell.
    static void desktopSize(int& width, int& height);
    // Opens the display on a desktop of the given size, windowed at `scale`
    // (0: windowScale) or full screen. Returns the surface the game draws
    // into for the whole run (320 x 240), null when no video mode could be
    // set. Picture formats follow it (setScreen is the caller's business).
    static SDL_Surface* openDisplay(int scale, bool fullScreen, int desktopWidth, int desktopHeight);
    static void closeDisplay();
    // Switches between the window and full screen; false when the display
    // cannot (the handheld, no display open, or the library refused the new
    // mode, in which case the old one is back).
    static bool toggleFullScreen();
    static bool isFullScreen();
    // The factor the frame is shown at, and the surface that is shown (the
    // window or the full screen; the frame itself on the handheld).
    static int shownScale();
    static SDL_Surface* shownSurface();

private:
    static bool presentFrame();
    static bool displayEvent(const SDL_Event& event);
    static SDL_Surface* setMode(bool fullScreen);

    // The format pictures are converted to (null: they stay as read).
    static const SDL_PixelFormat* pictureFormat();
    static bool headless;
    static Uint32 clock;
    static unsigned int randomState;
    static bool screenKnown;
    static SDL_PixelFormat screenFormat;
    static Images* images;

    static SDL_Surface* frame;
    static SDL_Surface* shown;
    static bool fullScreen;
    static int windowFactor;
    static int factor;
    static int desktopWidth;
    static int desktopHeight;
};
