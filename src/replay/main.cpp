// SPDX-License-Identifier: GPL-3.0-or-later
// quelvane-replay: the game, headless and deterministic, driven by a script.
//
//   quelvane-replay [--seed N] [--save DIR] [--maps DIR] [--unpopulated Z,Z...] [--mute] [--no-enemies]
//                   [--depth 16|32] [--timing FRAME] [--desktop WxH [--scale N] [--fullscreen]] SCRIPT
//
// --save and --maps move the save slots and the map files; --unpopulated
// leaves the zones listed without their enemies, pickups, characters and
// crates (small test worlds whose entities the script spawns); --mute runs the
// game as without an audio device (no mixing thread, no music synthesis),
// which the benchmark uses to count the game's own work. --depth draws at 16
// bits a pixel, as the handheld's screen is, instead of 32. --no-enemies leaves
// the enemies of every zone's content out, but for its crystal switches (tests
// that walk or fight in maps of their own, or through rooms whose guards would
// get in the way). --timing prints,
// on standard output, the wall-clock time from start-up to the end of the
// first frame and the frames per second of the frames from FRAME on (the
// benchmark's figures; the game's clock still moves 20 ms a frame).
// --desktop opens the game's own display instead, as on a desktop of that
// size (the window, F11 and Alt+Return to full screen), whose picture
// "window FILE.png" writes; the frame then takes the display's format.
//
// Runs the game's own start-up, frames and shutdown with a clock that moves
// exactly 20 ms a frame and never sleeps, a seeded random generator, SDL's
// dummy video and audio drivers, and a 320x240 drawing surface that every
// frame is copied to the display from, as a flip does.
//
// Script lines: FRAME down KEY, up KEY, joydown N, joyup N, shot FILE.png,
// state FILE.json, window FILE.png, quit, and for tests "spawn LIST ARGS"
// (enemy TYPE X Y, upper TYPE X Y, pickup KIND X Y INDEX PERSISTENT, npc KIND X Y TEXT,
// crate TYPE X Y, shot KIND X Y VX VY, projectile KIND DIRECTION X Y VALUE),
// which creates the entity before the frame is played, and "attack X Y W H
// KIND DAMAGE DIRECTION", the game's area attack made before the frame.
#include <SDL/SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/Partie.h"
#include "player/Joueur.h"
#include "replay/Capture.h"
#include "replay/Script.h"
#include "shell/Jeu.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"
#include "world/ZoneContent.h"

namespace {

// Every zone's content without its enemy rows (the crystal switches, enemies
// only in name, stay).
void leaveEnemiesOut() {
    const int CrystalSwitch = 20;
    static std::vector<content::Placement> kept[45][2];
    static content::ZoneContent contents[45];
    for (int z = 1; z <= 44; ++z) {
        contents[z] = content::ZoneContent::of(z);
        content::Rows<content::Placement>* tables[2] = {&contents[z].placements, &contents[z].people};
        for (int t = 0; t < 2; ++t) {
            for (const content::Placement& p : *tables[t])
                if ((p.kind != content::PlaceEnemy && p.kind != content::PlaceUpperEnemy) || p.type == CrystalSwitch)
                    kept[z][t].push_back(p);
            tables[t]->rows = kept[z][t].data();
            tables[t]->count = static_cast<int>(kept[z][t].size());
        }
        content::ZoneContent::replace(z, &contents[z]);
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: quelvane-replay [--seed N] [--save DIR] [--maps DIR] [--unpopulated Z,Z...] [--mute] "
                 "[--no-enemies] [--depth 16|32] [--timing FRAME]\n"
                 "                       [--desktop WxH [--scale N] [--fullscreen]] SCRIPT\n");
    return 2;
}

std::string withSlash(const char* dir) {
    std::string d(dir);
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

// Modifier bits of the keys held by the script, as the library would report them.
SDLMod modifierOf(int sym) {
    switch (sym) {
    case SDLK_LSHIFT: return KMOD_LSHIFT;
    case SDLK_RSHIFT: return KMOD_RSHIFT;
    case SDLK_LCTRL: return KMOD_LCTRL;
    case SDLK_RCTRL: return KMOD_RCTRL;
    case SDLK_LALT: return KMOD_LALT;
    case SDLK_RALT: return KMOD_RALT;
    case SDLK_LMETA: return KMOD_LMETA;
    case SDLK_RMETA: return KMOD_RMETA;
    default: return KMOD_NONE;
    }
}

} // namespace

// Creates one entity of a "spawn" line through the game's creation operation.
bool spawn(Partie* partie, const ScriptCommand& c) {
    if (!partie || !partie->getJoueur() || !partie->getTerrain()) return false;
    auto i = [&c](size_t k) { return static_cast<int>(c.args[k]); };
    if (c.list == "enemy") partie->addEnnemi(i(0), i(1), i(2));
    else if (c.list == "upper") partie->addUpperEnnemi(i(0), i(1), i(2));
    else if (c.list == "pickup") partie->addObjet(i(0), i(1), i(2), i(3), i(4));
    else if (c.list == "npc") partie->addPnj(i(0), i(1), i(2), i(3));
    else if (c.list == "crate") partie->addCaisse(i(0), i(1), i(2));
    else if (c.list == "shot") partie->addSnipe(i(0), c.args[1], c.args[2], c.args[3], c.args[4]);
    else if (c.list == "projectile") partie->addProjectile(i(0), i(1), i(2), i(3), i(4));
    return true;
}

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    unsigned int seed = 0;
    const char* scriptFile = nullptr;
    bool mute = false;
    int depth = 32;
    int desktopWidth = 0, desktopHeight = 0, scale = 0;
    bool fullScreen = false;
    int timingFrom = -1;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = static_cast<unsigned int>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            Joueur::setSaveDirectory(withSlash(argv[++i]));
        } else if (std::strcmp(argv[i], "--maps") == 0 && i + 1 < argc) {
            Terrain::setMapDirectory(withSlash(argv[++i]));
        } else if (std::strcmp(argv[i], "--unpopulated") == 0 && i + 1 < argc) {
            const char* p = argv[++i];
            while (*p) {
                char* end = nullptr;
                const long zone = std::strtol(p, &end, 10);
                if (end == p) return usage();
                content::ZoneContent::unpopulate(static_cast<int>(zone));
                p = *end == ',' ? end + 1 : end;
            }
        } else if (std::strcmp(argv[i], "--mute") == 0) {
            mute = true;
        } else if (std::strcmp(argv[i], "--depth") == 0 && i + 1 < argc) {
            depth = std::atoi(argv[++i]);
            if (depth != 16 && depth != 32) return usage();
        } else if (std::strcmp(argv[i], "--desktop") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &desktopWidth, &desktopHeight) != 2 || desktopWidth < 1 ||
                desktopHeight < 1)
                return usage();
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            scale = Plateforme::parseScale(argv[++i]);
            if (scale == 0) return usage();
        } else if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullScreen = true;
        } else if (std::strcmp(argv[i], "--timing") == 0 && i + 1 < argc) {
            timingFrom = std::atoi(argv[++i]);
            if (timingFrom < 0) return usage();
        } else if (std::strcmp(argv[i], "--no-enemies") == 0) {
            leaveEnemiesOut();
        } else if (argv[i][0] == '-' || scriptFile) {
            return usage();
        } else {
            scriptFile = argv[i];
        }
    }
    if (!scriptFile || ((scale || fullScreen) && !desktopWidth)) return usage();

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", mute ? "none" : "dummy", 1);
    Plateforme::setHeadless(true);
    Plateforme::seedRandom(seed);
    std::srand(seed);

    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        std::printf("Could not load SDL : %s\n", SDL_GetError());
        return 1;
    }
    // The drawing surface takes the display's format, so that pictures
    // converted to the display format match it; or the game's own display, as
    // the desktop game opens it, whose frame is the drawing surface.
    SDL_Surface* display = desktopWidth ? Plateforme::openDisplay(scale, fullScreen, desktopWidth, desktopHeight)
                                        : SDL_SetVideoMode(320, 240, depth, 0);
    if (!display) {
        std::fprintf(stderr, "quelvane-replay: no dummy video mode: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    std::vector<ScriptCommand> script;
    std::string error;
    if (!readScript(scriptFile, script, error)) {
        std::fprintf(stderr, "quelvane-replay: %s\n", error.c_str());
        SDL_Quit();
        return 2;
    }

    SDL_PixelFormat* fmt = display->format;
    SDL_Surface* screen =
        desktopWidth ? display
                     : SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, depth, fmt->Rmask, fmt->Gmask, fmt->Bmask, 0);
    SDL_FillRect(screen, nullptr, 0);

    int status = 0;
    int lastFrame = script.empty() ? 0 : script.back().frame;
    Jeu* jeu = new Jeu(screen);
    auto firstFrame = started, steadyFrom = started;
    int steadyFrames = 0;
    size_t next = 0;
    int mods = KMOD_NONE;
    for (int frame = 0; frame <= lastFrame; frame++) {
        // Scripted input arrives before the frame's input step.
        for (size_t i = next; i < script.size() && script[i].frame == frame; i++) {
            const ScriptCommand& c = script[i];
            SDL_Event e;
            std::memset(&e, 0, sizeof e);
            if (c.kind == ScriptCommand::KeyDown || c.kind == ScriptCommand::KeyUp) {
                bool down = c.kind == ScriptCommand::KeyDown;
                if (down) mods |= modifierOf(c.value);
                else mods &= ~modifierOf(c.value);
                e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
                e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = static_cast<SDLKey>(c.value);
                e.key.keysym.mod = static_cast<SDLMod>(mods);
                Plateforme::pushEvent(&e);
            } else if (c.kind == ScriptCommand::Spawn) {
                if (!spawn(jeu->getPartie(), c)) {
                    std::fprintf(stderr, "quelvane-replay: line %d: no game to spawn into\n", c.line);
                    status = 1;
                }
            } else if (c.kind == ScriptCommand::Attack) {
                Partie* partie = jeu->getPartie();
                if (partie && partie->getJoueur() && partie->getTerrain()) {
                    auto i = [&c](size_t k) { return static_cast<int>(c.args[k]); };
                    partie->attack(i(0), i(1), i(2), i(3), i(4), i(5), i(6));
                } else {
                    std::fprintf(stderr, "quelvane-replay: line %d: no game to attack in\n", c.line);
                    status = 1;
                }
            } else if (c.kind == ScriptCommand::JoyDown || c.kind == ScriptCommand::JoyUp) {
                bool down = c.kind == ScriptCommand::JoyDown;
                e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
                e.jbutton.which = 0;
                e.jbutton.button = static_cast<Uint8>(c.value);
                e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
                Plateforme::pushEvent(&e);
            }
        }

        if (frame == timingFrom) steadyFrom = std::chrono::steady_clock::now();
        int quit = jeu->frame();
        if (frame == 0) firstFrame = std::chrono::steady_clock::now();
        if (frame >= timingFrom) steadyFrames++;

        bool stop = quit == -1;
        for (; next < script.size() && script[next].frame == frame; next++) {
            const ScriptCommand& c = script[next];
            if (c.kind == ScriptCommand::Shot && !writePng(screen, c.path)) {
                std::fprintf(stderr, "quelvane-replay: cannot write %s\n", c.path.c_str());
                status = 1;
            } else if (c.kind == ScriptCommand::Window && !writePng(Plateforme::shownSurface(), c.path)) {
                std::fprintf(stderr, "quelvane-replay: cannot write %s%s\n", c.path.c_str(),
                             desktopWidth ? "" : " (a window needs --desktop)");
                status = 1;
            } else if (c.kind == ScriptCommand::State && !writeState(*jeu, frame, c.path)) {
                std::fprintf(stderr, "quelvane-replay: cannot write %s\n", c.path.c_str());
                status = 1;
            } else if (c.kind == ScriptCommand::Quit) {
                stop = true;
            }
        }
        if (stop) break;
        Plateforme::advanceClock(20);
    }

    if (timingFrom >= 0) {
        using ms = std::chrono::duration<double, std::milli>;
        const double steady = ms(std::chrono::steady_clock::now() - steadyFrom).count();
        std::printf("first frame: %.1f ms after start-up\n", ms(firstFrame - started).count());
        if (steadyFrames > 0)
            std::printf("steady: %d frames from frame %d in %.1f ms: %.0f frames/s\n", steadyFrames, timingFrom,
                        steady, steadyFrames * 1000.0 / steady);
    }
    delete jeu;
    if (desktopWidth) Plateforme::closeDisplay();
    else SDL_FreeSurface(screen);
    SDL_Quit();
    return status;
}
