// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Jeu.h"

#include "audio/Audio.h"
#include "game/Partie.h"
#include "overlays/Plan.h"
#include "player/Joueur.h"
#include "screens/Bestiaire.h"
#include "screens/Ecrans.h"
#include "shell/Fichier.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"

// Builds the game's long-lived objects around one screen surface, then runs it a frame at a time.
// Each frame starts the audio frame, polls the input, draws whatever the current mode calls for
// and flips the screen. The mode held by `manette` alone selects who draws, so input and drawing
// meet only through it.
Jeu::Jeu(SDL_Surface* s) : screen(s) {
    // Before any picture is read: they are all converted to its format.
    Plateforme::setScreen(screen);
    // A write killed half-way left its temporary file behind.
    Fichier::removeStaleTemporaries(Joueur::getSaveDirectory());
    audio = new Audio();
    partie = new Partie(audio);
    plan = new Plan(partie);
    bestiaire = new Bestiaire(partie);
    manette = new Manette(partie, plan, bestiaire, screen, Manette::Logo);
    ecrans = new Ecrans(partie);
    // `manette` and `ecrans` take `partie` in their constructors, so it can learn of them only
    // once all three exist.
    partie->setManette(manette);
    partie->setEcrans(ecrans);
    ecrans->showLogo();
}

Jeu::~Jeu() {
    // The objects built on `partie` go before it, and `audio`, which it was given, goes after it.
    delete bestiaire;
    delete ecrans;
    delete manette;
    delete plan;
    delete partie;
    delete audio;
    Plateforme::setScreen(nullptr);
}

int Jeu::frame() {
    audio->beginFrame();
    // Polled before drawing, so a mode changed by this input is drawn in the same frame. The quit
    // value is returned only after the flip.
    int quit = manette->poll();
    drawMode(manette->getMode());
    Plateforme::flip(screen);
    return quit;
}

// Frames are spaced 20 ms apart: with previousEnd = 1000, now = 1012 leaves 8 and now = 1025
// leaves 0. Comparing first keeps the unsigned subtraction from wrapping to a huge wait.
Uint32 Jeu::restOfFrame(Uint32 previousEnd, Uint32 now) {
    return now < previousEnd + 20 ? previousEnd + 20 - now : 0;
}

void Jeu::drawMode(int mode) {
    switch (mode) {
    case Manette::Play:
        partie->playFrame(screen);
        break;
    case Manette::Logo: case Manette::Title: case Manette::Results:
    case Manette::Help1: case Manette::Help2:
        ecrans->drawPrepared(screen);
        break;
    case Manette::FileSelect:
        ecrans->drawFileSelect(screen, manette->getFileRow(), manette->getFileColumn());
        break;
    case Manette::Options:
        // Volumes are handed over in steps of 8, rounded down: 64 becomes level 8.
        ecrans->drawOptions(screen, manette->getOptionRow(), audio->getMusicVolume() / 8,
                            audio->getSoundVolume() / 8);
        break;
    case Manette::SlotMenu:
        ecrans->drawSlotMenu(screen, manette->getFileRow(), manette->getChoice());
        break;
    case Manette::Intro:
        ecrans->drawIntro(screen, manette->getIntroPage());
        break;
    case Manette::EraseSlot:
        ecrans->drawEraseSlot(screen, manette->getFileRow(), manette->getChoice());
        break;
    case Manette::Night:
        ecrans->drawNight(screen);
        break;
    case Manette::EndScene:
        ecrans->drawEndScene(screen);
        break;
    case Manette::MapView:
        plan->draw(screen);
        break;
    case Manette::Monsters:
        bestiaire->draw(screen);
        break;
    case Manette::Records: case Manette::RankInfo100: case Manette::RankInfoUltimate:
    case Manette::RankInfoSpeed:
        ecrans->drawRecords(screen, manette->getRecordRow(), manette->getRecordColumn());
        break;
    case Manette::EraseRecords:
        ecrans->drawEraseRecords(screen, manette->getChoice());
        break;
    default:
        break;   // the reserved modes draw nothing
    }
}
