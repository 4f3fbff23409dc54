// SPDX-License-Identifier: GPL-3.0-or-later
// Frame costs of the game, headless: play on a busy map, a front-end screen,
// and the button translation.
#include <benchmark/benchmark.h>
#include <SDL/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Jeu.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The game as the replay tool runs it, without an audio device, at the
// handheld's 16 bits a pixel, each frame copied to the display as a flip does.
class Headless {
public:
    Headless() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "none", 1);
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            SDL_Init(SDL_INIT_VIDEO);
            SDL_SetVideoMode(320, 240, 16, 0);
        }
        Plateforme::setHeadless(true);
        Plateforme::seedRandom(0);
        char dir[] = "/tmp/quelvane-bench-XXXXXX";
        saveDir = mkdtemp(dir) ? dir : "/tmp";
        Joueur::setSaveDirectory(saveDir + "/");
        std::string root = QUELVANE_SOURCE_DIR;
        Terrain::setMapDirectory(exists(root + "/data/map/carte1.map") ? root + "/data/map/"
                                                                       : root + "/tests/fixtures/maps/world/");
        const SDL_PixelFormat* f = SDL_GetVideoSurface()->format;
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
        jeu = new Jeu(screen);
    }
    ~Headless() {
        delete jeu;
        SDL_FreeSurface(screen);
        rmdir(saveDir.c_str());
        Plateforme::setHeadless(false);
    }
    void key(bool down, SDLKey sym) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sym;
        Plateforme::pushEvent(&e);
    }
    void frame() {
        jeu->frame();
        Plateforme::advanceClock(20);
    }

    std::string saveDir;
    SDL_Surface* screen;
    Jeu* jeu;
};

// The hero walks to and fro over open ground in zone 1, 120 pixels each
// way, the camera scrolling with him.
void BM_PlayFrame(benchmark::State& state) {
    Headless game;
    Partie* partie = game.jeu->getPartie();
    partie->startGame(1);
    partie->setDestZone(1);
    partie->setDestX(200);
    partie->setDestY(208);
    partie->applyZoneChange();
    partie->setTextShown(false);
    partie->setFrozen(false);
    game.jeu->getManette()->setMode(Manette::Play);
    int n = 0;
    SDLKey held = SDLK_RIGHT;
    game.key(true, held);
    for (auto _ : state) {
        if (++n % 60 == 0) {
            game.key(false, held);
            held = held == SDLK_RIGHT ? SDLK_LEFT : SDLK_RIGHT;
            game.key(true, held);
        }
        game.frame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayFrame);

// The title screen: a prepared picture copied every frame.
void BM_TitleFrame(benchmark::State& state) {
    Headless game;
    game.jeu->getManette()->setMode(Manette::Title);
    for (auto _ : state) game.frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TitleFrame);

// A rocking d-pad: a diagonal pressed and released, the keys it makes taken back.
void BM_ButtonTranslation(benchmark::State& state) {
    Headless game;
    Manette* manette = game.jeu->getManette();
    Partie* partie = game.jeu->getPartie();
    SDL_Event e, out;
    std::memset(&e, 0, sizeof e);
    for (auto _ : state) {
        e.type = SDL_JOYBUTTONDOWN;
        e.jbutton.button = 7;
        manette->translateButton(partie, &e);
        e.type = SDL_JOYBUTTONUP;
        manette->translateButton(partie, &e);
        while (Plateforme::pollEvent(&out)) benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_ButtonTranslation);

} // namespace

BENCHMARK_MAIN();
