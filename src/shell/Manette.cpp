// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Manette.h"

#include <cstdio>
#include <string>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "overlays/Plan.h"
#include "player/Joueur.h"
#include "screens/Bestiaire.h"
#include "screens/Ecrans.h"
#include "shell/Fichier.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"

namespace {

// Handheld buttons of joystick 0.
enum Button {
    // Diagonals are buttons of their own, so button 1 alone means up and left together.
    // translateButton sets bit n of buttonMask for button n, which ties QuitMask to these numbers:
    // 0xF00 is bits 8 to 11, from BtnMenu to BtnR.
    BtnUp = 0, BtnUpLeft = 1, BtnLeft = 2, BtnDownLeft = 3, BtnDown = 4, BtnDownRight = 5,
    BtnRight = 6, BtnUpRight = 7, BtnMenu = 8, BtnSelect = 9, BtnL = 10, BtnR = 11,
    BtnA = 12, BtnB = 13, BtnX = 14, BtnY = 15, BtnVolumeUp = 16, BtnVolumeDown = 17
};

// MENU, SELECT, L and R held together and nothing else: quit.
const Uint32 QuitMask = 0xF00;

// Bits of the keys a menu reads, for its one-press latch.
enum MenuKey { KConfirm = 1, KUp = 2, KDown = 4, KLeft = 8, KRight = 16 };

const int StandardBox[4] = {8, 152, 304, 80};

// A menu row one step up (`back`) or down among 0..last, wrapping round.
int stepRow(int row, int last, bool back) {
    // With last 3, up from row 0 gives 3 and down from row 3 gives 0. A row outside 0..last is not
    // brought back into range.
    if (back) return row == 0 ? last : row - 1;
    return row == last ? 0 : row + 1;
}

// Texts that show yes as the chosen answer. Each id is one below its partner at the same place in
// isNoVariant, 27 with 28 or 176 with 177, because playControls switches the answer by adding or
// subtracting 1. A new question needs two consecutive ids and an entry in both lists.
bool isYesVariant(int id) {
    static const int ids[] = {27, 106, 114, 116, 118, 120, 122, 124, 126, 153, 161, 166, 169, 172, 176};
    for (int v : ids)
        if (v == id) return true;
    return false;
}

bool isNoVariant(int id) {
    static const int ids[] = {28, 107, 115, 117, 119, 121, 123, 125, 127, 154, 162, 167, 170, 173, 177};
    for (int v : ids)
        if (v == id) return true;
    return false;
}

// Reads four bytes, lowest first, whatever the byte order of the machine: 20 00 00 00 in
// hexadecimal gives 32. The bytes are widened to Uint32 before the shift, since a top byte of 0x80
// or more shifted by 24 would not fit a signed int.
int readLittle(const unsigned char* p) {
    return static_cast<int>(static_cast<Uint32>(p[0]) | (static_cast<Uint32>(p[1]) << 8) |
                            (static_cast<Uint32>(p[2]) << 16) | (static_cast<Uint32>(p[3]) << 24));
}

// The inverse of readLittle. Going through Uint32 keeps the shifts well defined for negative
// values too.
void writeLittle(unsigned char* p, int v) {
    Uint32 u = static_cast<Uint32>(v);
    p[0] = u & 0xff;
    p[1] = (u >> 8) & 0xff;
    p[2] = (u >> 16) & 0xff;
    p[3] = (u >> 24) & 0xff;
}

// The name is appended without a separator, so the directory must already end with a slash, as
// Lancement::read makes sure for --save. The Manette constructor reads this path, so the directory
// has to be chosen before the Manette is created.
std::string systemFilePath() { return Joueur::getSaveDirectory() + "system.dat"; }

} // namespace

// loadSystemFile, called from here, hands the stored volumes to the Partie's Audio, so the Partie
// must already own one. An unknown starting mode becomes Logo. The slots count as empty until
// detectSlots or setSlotUsed says otherwise.
Manette::Manette(Partie* p, Plan* pl, Bestiaire* b, SDL_Surface* s, int m)
    : partie(p), plan(pl), bestiaire(b), screen(s), mode(m), enterLatch(0), useLatch(0),
      carryLatch(0), swordLatch(0), choiceLatch(0), mapLatch(0), monsterLatch(0), fileRow(0),
      fileColumn(0), slotUsed(), optionRow(2), recordRow(3), recordColumn(0), bestTime(0),
      rankDone(), choice(0), introPage(0), keyState(), upCount(0), downCount(0), leftCount(0),
      rightCount(0), buttonMask(0), selectState(0), playCalls(0) {
    if (mode < 0 || mode >= ModeCount) mode = Logo;
    loadSystemFile();
    for (Uint8& k : keyState) k = 0;
}

Manette::~Manette() {}

// An out-of-range mode is ignored and the current one stays. Only the number changes here:
// preparing the matching screen is left to the caller, which does it next to this call.
void Manette::setMode(int m) {
    if (m >= 0 && m < ModeCount) mode = m;
}

int Manette::getRankDone(int i) const { return (i >= 0 && i < 3) ? rankDone[i] : 0; }
// Can only set a rank. Clearing goes through the EraseRecords mode, and nothing reaches the system
// file until saveSystemFile runs.
void Manette::setRankDone(int i) {
    if (i >= 0 && i < 3) rankDone[i] = 1;
}
int Manette::getSlotUsed(int i) const { return (i >= 0 && i < 3) ? slotUsed[i] : 0; }
void Manette::setSlotUsed(int i, int used) {
    if (i >= 0 && i < 3) slotUsed[i] = used;
}

// ---------------------------------------------------------------------------
// The event pump

int Manette::poll() {
    // Events only update keyState or trigger the one-shot keys of handleKeyDown. Menus and play
    // then read keyState once per call, after the queue has been emptied, so a held key acts
    // through the latches and not through repeated key events. On -1 the call ends at once,
    // without that last step.
    SDL_Event event;
    while (Plateforme::pollEvent(&event)) {
        // Null means a joystick button was consumed. Its effect, if it stands for a key, comes as
        // a separate key event put on the queue by pushKey, so the cases below deal with keys
        // alone.
        SDL_Event* e = translateButton(partie, &event);
        if (!e) continue;
        switch (e->type) {
        case SDL_KEYUP:
            // keyState has KeyCount entries, so a key numbered above them is not recorded.
            // handleKeyDown still gets to see such a key when it is pressed.
            if (e->key.keysym.sym < KeyCount) keyState[e->key.keysym.sym] = 0;
            break;
        case SDL_QUIT:
            return -1;
        case SDL_KEYDOWN:
            if (e->key.keysym.sym < KeyCount) keyState[e->key.keysym.sym] = 1;
            if (handleKeyDown(*e) == -1) return -1;
            break;
        default:
            break;
        }
    }
    handleModeInput(keyState);
    return 0;
}

// Takes the keys that act on the key event itself instead of on the held state. A return of -1 is
// passed on by poll and ends the program.
int Manette::handleKeyDown(const SDL_Event& event) {
    SDLKey sym = event.key.keysym.sym;
    if (sym == SDLK_F1) {
        if (mode == Play) {
            setMode(Help1);
            if (Ecrans* ecrans = partie->getEcrans()) ecrans->prepareHelp1();
            partie->getAudio()->playSound(1);
        }
        return 0;
    }
    // 0x300 covers SDL's left and right Alt modifier bits, so either Alt key with F4 quits, in
    // whatever mode. F4 alone falls through and does nothing.
    if (sym == SDLK_F4 && (event.key.keysym.mod & 0x300)) return -1;
    if (sym == SDLK_ESCAPE) {
        switch (mode) {
        // In these front-end modes Escape ends the program. In play it opens a text instead, and
        // modes that are not listed, such as MapView or Help1, ignore it.
        case Reserved1: case Logo: case Title: case FileSelect: case Reserved5: case Options:
        case SlotMenu: case EraseSlot: case Records: case EraseRecords:
        case RankInfo100: case RankInfoUltimate: case RankInfoSpeed:
            return -1;
        case Play: {
            Joueur* joueur = partie->getJoueur();
            // The box opens only while the hero is alive and free to act, so Escape cannot replace
            // a text or break into a scene. 215 is the first of the three choices 215 to 217 that
            // playControls moves through with up and down.
            if (joueur && !partie->isFrozen() && !joueur->isSceneLock() && joueur->getLife() > 0)
                openStandardText(215);
            break;
        }
        default:
            break;
        }
    }
    return 0;
}

void Manette::openStandardText(int textId) {
    partie->openText(textId, true, true, StandardBox[0], StandardBox[1], StandardBox[2], StandardBox[3]);
}

// ---------------------------------------------------------------------------
// Handheld buttons to keys

void Manette::pushKey(bool down, SDLKey sym) {
    // The event starts uninitialised, so the fields are filled one by one. The modifier is always
    // KMOD_NONE, which means a button can never produce Alt with F4.
    SDL_Event e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.which = 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = 0;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = 0;
    Plateforme::pushEvent(&e);
}

// count is the number of held buttons that include this arrow, as a diagonal shares it with the
// plain direction. selectState is 0 when idle, 1 while SELECT waits for a direction, and 2 to 5
// while the shortcut of up, left, down or right is held.
void Manette::directionButton(bool press, int& count, SDLKey arrow, int combo, SDLKey comboKey) {
    if (press) {
        count++;
        // With SELECT waiting, the direction sends its shortcut key in place of the arrow. The
        // combo number is remembered so that the release below lets go of that same key.
        if (selectState == 1) {
            selectState = combo;
            pushKey(true, comboKey);
        } else if (count == 1) {
            pushKey(true, arrow);
        }
    } else {
        count--;
        // The state goes back to 0 and not to 1, so SELECT has to be pressed again before another
        // shortcut, even if it was never let go.
        if (selectState == combo) {
            selectState = 0;
            pushKey(false, comboKey);
        } else if (count == 0) {
            pushKey(false, arrow);
        }
    }
}

// Moves both counts and sends a key only when a count crosses between 0 and 1. If Up is held and
// UpLeft is added, upCount goes to 2 and only the left arrow is pressed; releasing Up then leaves
// upCount at 1 and the up arrow stays down. Diagonals take no part in the SELECT shortcuts.
void Manette::diagonalButton(bool press, int& vCount, SDLKey vArrow, int& hCount, SDLKey hArrow) {
    int d = press ? 1 : -1;
    vCount += d;
    hCount += d;
    int edge = press ? 1 : 0;
    if (vCount == edge) pushKey(press, vArrow);
    if (hCount == edge) pushKey(press, hArrow);
}

// Changes the music volume while SELECT is waiting, otherwise the sound volume, and keeps the
// result within 0..64: 60 with a step of 8 gives 64. The sound comes last so that it is heard at
// the new level.
void Manette::volumeButton(Partie* p, int step) {
    Audio* audio = p->getAudio();
    if (selectState == 1) {
        int v = audio->getMusicVolume() + step;
        audio->setMusicVolume(v > 64 ? 64 : (v < 0 ? 0 : v));
    } else {
        int v = audio->getSoundVolume() + step;
        audio->setSoundVolume(v > 64 ? 64 : (v < 0 ? 0 : v));
    }
    audio->playSound(3);
}

SDL_Event* Manette::translateButton(Partie* p, SDL_Event* event) {
    // A release whose press was never counted leaves a count at -1. Without this reset the next
    // press would only reach 0, miss the test for 1, and send no arrow.
    if (upCount < 0) upCount = 0;
    if (downCount < 0) downCount = 0;
    if (leftCount < 0) leftCount = 0;
    if (rightCount < 0) rightCount = 0;
    if (event->type != SDL_JOYBUTTONDOWN && event->type != SDL_JOYBUTTONUP) return event;

    bool press = event->type == SDL_JOYBUTTONDOWN;
    int button = event->jbutton.button;
    // buttonMask is handled as 32 bits, and a shift by 32 or more would be undefined.
    if (button < 32) {
        if (press) buttonMask |= (1u << button);
        else buttonMask &= ~(1u << button);
    }
    // The test is for equality, so one more held button prevents quitting. The button that
    // completes the four sends no key of its own, because the quit event takes its place.
    if (buttonMask == QuitMask) {
        SDL_Event quit;
        quit.type = SDL_QUIT;
        quit.quit.type = SDL_QUIT;
        Plateforme::pushEvent(&quit);
        return nullptr;
    }

    switch (button) {
    case BtnUp: directionButton(press, upCount, SDLK_UP, 2, SDLK_F1); break;
    case BtnLeft: directionButton(press, leftCount, SDLK_LEFT, 3, SDLK_p); break;
    case BtnDown: directionButton(press, downCount, SDLK_DOWN, 4, SDLK_c); break;
    case BtnRight: directionButton(press, rightCount, SDLK_RIGHT, 5, SDLK_m); break;
    case BtnUpLeft: diagonalButton(press, upCount, SDLK_UP, leftCount, SDLK_LEFT); break;
    case BtnDownLeft: diagonalButton(press, downCount, SDLK_DOWN, leftCount, SDLK_LEFT); break;
    case BtnDownRight: diagonalButton(press, downCount, SDLK_DOWN, rightCount, SDLK_RIGHT); break;
    case BtnUpRight: diagonalButton(press, upCount, SDLK_UP, rightCount, SDLK_RIGHT); break;
    case BtnMenu: pushKey(press, SDLK_ESCAPE); break;
    case BtnL: pushKey(press, SDLK_LCTRL); break;
    case BtnR: pushKey(press, SDLK_LSHIFT); break;
    case BtnA: pushKey(press, SDLK_z); break;
    case BtnB: pushKey(press, SDLK_RETURN); break;
    case BtnX: pushKey(press, SDLK_SPACE); break;
    case BtnY: pushKey(press, SDLK_x); break;
    case BtnSelect:
        // If a direction has already turned SELECT into a shortcut, letting SELECT go changes
        // nothing. The shortcut ends when the direction is released.
        if (press && selectState == 0) selectState = 1;
        else if (!press && selectState == 1) selectState = 0;
        break;
    case BtnVolumeUp:
        if (press) volumeButton(p, 8);
        break;
    case BtnVolumeDown:
        if (press) volumeButton(p, -8);
        break;
    default:
        break;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Front-end input

void Manette::handleModeInput(const Uint8* keys) {
    // playCalls collects a bit for each of the noted calls that playControls makes during this
    // frame, so it has to start empty, in the other modes too.
    playCalls = 0;
    if (mode == Play) {
        playControls(keys);
        return;
    }
    int held = (keys[SDLK_RETURN] ? KConfirm : 0) | (keys[SDLK_UP] ? KUp : 0) |
               (keys[SDLK_DOWN] ? KDown : 0) | (keys[SDLK_LEFT] ? KLeft : 0) |
               (keys[SDLK_RIGHT] ? KRight : 0);
    // reads lists the keys the mode reacts to. The others are masked out below, so holding an
    // arrow on the logo neither sets nor keeps the latch.
    int reads;
    switch (mode) {
    case Logo: case Title: case Intro: case Night: case EndScene: case Results:
    case RankInfo100: case RankInfoUltimate: case RankInfoSpeed:
        reads = KConfirm;
        break;
    case FileSelect: case Options: case Records:
        reads = KConfirm | KUp | KDown | KLeft | KRight;
        break;
    case SlotMenu: case EraseSlot: case MapView: case EraseRecords:
        reads = KConfirm | KUp | KDown;
        break;
    case Monsters: reads = KConfirm | KLeft | KRight; break;
    case Help1: reads = KConfirm | KRight; break;
    case Help2: reads = KConfirm | KLeft; break;
    default: return;   // reserved modes read nothing
    }
    held &= reads;
    // enterLatch serves all the menus and also playControls. It opens again only once no key the
    // mode reads is held, so the confirm that leaves one screen cannot also act on the next one.
    if (held == 0) {
        enterLatch = 0;
        return;
    }
    // One latch covers the whole group of keys: with Down still held from the last move, Return is
    // not seen until both are up.
    if (enterLatch) return;

    Audio* audio = partie->getAudio();
    Ecrans* ecrans = partie->getEcrans();
    Dialogue* dialogue = partie->getDialogue();
    bool confirm = held & KConfirm, up = held & KUp, down = held & KDown;
    bool left = held & KLeft, right = held & KRight;

    switch (mode) {
    case Logo:
        setMode(Title);
        if (ecrans) ecrans->showTitle();
        audio->playSound(1);
        audio->playMusic(45);
        enterLatch = 1;
        break;

    case Title:
        setMode(FileSelect);
        fileColumn = 0;
        if (ecrans) ecrans->prepareFileSelect();
        audio->playSound(1);
        audio->playMusic(46);
        enterLatch = 1;
        break;

    case FileSelect:
        // Rows 0 to 2 are the save slots and row 3 holds two columns, Options at 0 and Records at
        // 1. A used slot opens its menu, while an empty one goes through Intro and Night before
        // the game starts. fileRow keeps the chosen slot through those modes, and fileRow + 1 is
        // its number.
        if (confirm) {
            if (fileRow < 3) {
                if (slotUsed[fileRow]) {
                    setMode(SlotMenu);
                    choice = 0;
                    if (ecrans) ecrans->prepareSlotMenu();
                } else {
                    setMode(Intro);
                    introPage = 0;
                    if (ecrans) ecrans->prepareIntro();
                    audio->playMusic(47);
                }
            } else if (fileColumn == 0) {
                setMode(Options);
                optionRow = 2;
                if (ecrans) ecrans->prepareOptions();
            } else {
                setMode(Records);
                recordRow = 3;
                recordColumn = 0;
                if (ecrans) ecrans->prepareRecords();
            }
            audio->playSound(1);
            enterLatch = 1;
        } else if (up || down) {
            fileRow = stepRow(fileRow, 3, up);
            // Only row 3 has two columns, so leaving it resets the column and coming back starts
            // at Options.
            if (fileRow != 3) fileColumn = 0;
            audio->playSound(3);
            enterLatch = 1;
        } else if (fileRow == 3) {
            fileColumn = fileColumn == 0 ? 1 : 0;   // left and right both toggle two columns
            audio->playSound(3);
            enterLatch = 1;
        }
        break;

    case Options:
        // Rows 0 and 1 are the music and sound volumes and row 2 goes back. Confirm does nothing
        // on the volume rows. Volume changes are heard at once, and the system file is written on
        // the way out.
        if (confirm && optionRow == 2) {
            setMode(FileSelect);
            if (ecrans) ecrans->prepareFileSelect();
            audio->playSound(2);
            saveSystemFile();
            enterLatch = 1;
        } else if (up || down) {
            optionRow = stepRow(optionRow, 2, up);
            audio->playSound(3);
            enterLatch = 1;
        } else if ((left || right) && optionRow != 2) {
            const bool music = optionRow == 0;
            // A step is 8 and the result is kept within 0..64, so left takes 32 to 24 and right
            // leaves 64 where it is.
            int v = (music ? audio->getMusicVolume() : audio->getSoundVolume()) + (left ? -8 : 8);
            v = v > 64 ? 64 : (v < 0 ? 0 : v);
            if (music) audio->setMusicVolume(v);
            else audio->setSoundVolume(v);
            audio->playSound(3);
            enterLatch = 1;
        }
        break;

    case SlotMenu:
        if (confirm) {
            if (choice == 0) {
                setMode(Play);
                partie->startGame(fileRow + 1);
            } else if (choice == 1) {
                // choice stays 1 when the erase prompt opens, and there 1 means no. The prompt
                // therefore starts on the answer that keeps the save, and refusing returns to this
                // menu on the same row.
                setMode(EraseSlot);
                if (ecrans) ecrans->prepareErasePrompt();
                audio->playSound(1);
            } else {
                setMode(FileSelect);
                if (ecrans) ecrans->prepareFileSelect();
                audio->playSound(2);
            }
        } else {
            // Confirm is not held here, so up or down must be. If both are, up wins.
            choice = stepRow(choice, 2, up);
            audio->playSound(3);
        }
        enterLatch = 1;
        break;

    case Intro: {
        // The id is read before advance so the two can be compared. A confirm that stays within
        // the same text does not turn the intro page, and when advance returns false the intro is
        // over.
        int shown = dialogue->getTextId();
        bool open = dialogue->advance();
        if (open) {
            if (dialogue->getTextId() != shown) introPage++;
        } else {
            setMode(Night);
            if (ecrans) ecrans->startNight();
            audio->stopMusic();
        }
        enterLatch = 1;
        break;
    }

    case EraseSlot:
        if (confirm) {
            if (choice == 1) {
                setMode(SlotMenu);
                if (ecrans) ecrans->prepareSlotMenu();
                audio->playSound(1);
            } else {
                eraseSlot(fileRow + 1);
                setMode(FileSelect);
                if (ecrans) ecrans->prepareFileSelect();
                audio->playSound(2);
            }
        } else {
            choice = choice == 0 ? 1 : 0;
            audio->playSound(3);
        }
        enterLatch = 1;
        break;

    case Night:
        if (partie->isTextOpen()) partie->setTextShown(dialogue->advance());
        // Tested again because the line above may just have ended the text, in which case the same
        // confirm starts the game. If no text was open, the game starts straight away.
        if (!partie->isTextOpen()) {
            setMode(Play);
            partie->startGame(fileRow + 1);
            openStandardText(236);
        }
        enterLatch = 1;
        break;

    case EndScene:
        // Confirm only moves the text on. The mode is not changed from here when the text ends.
        partie->setTextShown(dialogue->advance());
        enterLatch = 1;
        break;

    case MapView:
        if (confirm) {
            setMode(Play);
            // enterLatch is set on the way out, so the Return that closes the map does not open
            // the inventory on the next frame of play.
            audio->playSound(2);
        } else if (plan) {
            plan->changeFloor(up);
        }
        enterLatch = 1;
        break;

    case Monsters:
        if (confirm) {
            setMode(Play);
            audio->playSound(2);
        } else {
            audio->playSound(3);
            if (bestiaire) {
                // With both arrows held, left wins.
                if (left) bestiaire->previousPage();
                else bestiaire->nextPage();
            }
        }
        enterLatch = 1;
        break;

    case Results:
        setMode(Logo);
        audio->playSound(1);
        if (ecrans) ecrans->showLogo();
        enterLatch = 1;
        break;

    case Records:
        if (confirm) {
            if (recordRow == 3 && recordColumn == 1) {
                setMode(EraseRecords);
                // Puts the cursor on no, so a second confirm by habit erases nothing.
                choice = 1;
                if (ecrans) ecrans->prepareErasePrompt();
                audio->playSound(1);
            } else if (recordRow == 3) {
                setMode(FileSelect);
                if (ecrans) ecrans->prepareFileSelect();
                audio->playSound(2);
            } else {
                // Adding the row works only while RankInfo100, RankInfoUltimate and RankInfoSpeed
                // have consecutive values in that order. Row 2 gives RankInfoSpeed.
                setMode(RankInfo100 + recordRow);
                if (ecrans) ecrans->prepareRankInfo(recordRow);
                audio->playSound(1);
            }
            enterLatch = 1;
        } else if (up || down) {
            recordRow = stepRow(recordRow, 3, up);
            recordColumn = 0;
            audio->playSound(3);
            enterLatch = 1;
        } else if (recordRow == 3) {
            recordColumn = recordColumn == 0 ? 1 : 0;
            audio->playSound(3);
            enterLatch = 1;
        }
        break;

    case EraseRecords:
        if (confirm) {
            setMode(Records);
            // Both answers return to Records. Answer 0 also clears the best time and the three
            // ranks and writes the system file, which stores the current volumes again as well.
            if (choice == 1) {
                audio->playSound(1);
            } else {
                audio->playSound(2);
                bestTime = 0;
                rankDone[0] = rankDone[1] = rankDone[2] = 0;
                saveSystemFile();
            }
            if (ecrans) ecrans->prepareRecords();
        } else {
            choice = choice == 0 ? 1 : 0;
            audio->playSound(3);
        }
        enterLatch = 1;
        break;

    case Help1:
    case Help2:
        // Confirm goes back to play; any other key turns to the other page.
        if (confirm) {
            setMode(Play);
            audio->playSound(2);
        } else {
            const bool first = mode == Help1;
            setMode(first ? Help2 : Help1);
            if (ecrans) {
                if (first) ecrans->prepareHelp2();
                else ecrans->prepareHelp1();
            }
            audio->playSound(3);
        }
        enterLatch = 1;
        break;

    case RankInfo100: case RankInfoUltimate: case RankInfoSpeed:
        // recordRow is left as it was, so the list comes back on the rank that was being read.
        setMode(Records);
        if (ecrans) ecrans->prepareRecords();
        audio->playSound(2);
        enterLatch = 1;
        break;

    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Play controls

void Manette::playControls(const Uint8* keys) {
    // The numbered steps run in order within one frame, and most of them read the action again,
    // because an earlier step may have changed it. A sword stroke started in step 6, for example,
    // keeps the object and action keys from working in the same frame, as they need a standing or
    // walking hero.
    Joueur* joueur = partie->getJoueur();
    if (!joueur) return;
    Audio* audio = partie->getAudio();
    Dialogue* dialogue = partie->getDialogue();

    const bool confirm = keys[SDLK_RETURN];
    const bool up = keys[SDLK_UP], down = keys[SDLK_DOWN];
    const bool left = keys[SDLK_LEFT], right = keys[SDLK_RIGHT];
    const int arrows = (up ? 1 : 0) + (down ? 1 : 0) + (left ? 1 : 0) + (right ? 1 : 0);

    // 1. Confirm: revive, close the menu, page the text, or open the menu.
    if (confirm) {
        if (!enterLatch) {
            // Death is tested first, so Return revives the hero before menus and texts are
            // considered. If the game is frozen with neither menu nor text open, the press is used
            // up without effect.
            if (joueur->getAction() == Joueur::Dead) {
                joueur->revive();
                playCalls |= CallRevive;
            } else if (partie->isFrozen() || partie->isMenuOpen()) {
                if (partie->isMenuOpen()) {
                    partie->setMenuOpen(false);
                    playCalls |= CallCloseMenu;
                } else if (partie->isTextOpen()) {
                    partie->setTextShown(dialogue->advance());
                    playCalls |= CallAdvanceText;
                }
            } else {
                partie->setMenuOpen(true);
                playCalls |= CallOpenMenu;
            }
            enterLatch = 1;
        }
    } else if (!partie->isMenuOpen() || arrows == 0) {
        enterLatch = 0;
    }

    // 2. Answers of yes/no and three-choice boxes.
    if (partie->isTextOpen() && dialogue->isPageComplete()) {
        // The latch is set on the first frame of a complete page and cleared below in the same
        // frame if Return and the arrows are up. Holding left thus changes the answer once, from
        // 27 to 28, and it takes a new press to change it back.
        if (!choiceLatch) {
            choiceLatch = 1;
            int id = dialogue->getTextId();
            if (isYesVariant(id)) {
                if (left || right) {
                    audio->playSound(3);
                    dialogue->setTextId(id + 1);
                }
            } else if (isNoVariant(id)) {
                if (left || right) {
                    audio->playSound(3);
                    dialogue->setTextId(id - 1);
                }
            } else if ((id >= 215 && id <= 217) || id == 225 || id == 226) {
                // These ids form two lists, 215 to 217 and 225 to 226. The ends are excluded, so
                // the cursor stops there instead of wrapping or running into an unrelated text.
                if (up && id != 215 && id != 225) {
                    audio->playSound(3);
                    dialogue->setTextId(id - 1);
                } else if (down && id != 217 && id != 226) {
                    audio->playSound(3);
                    dialogue->setTextId(id + 1);
                }
            }
        }
        if (!confirm && arrows == 0) choiceLatch = 0;
    }

    // 3. Walking speed: running needs the boots (item 10).
    const bool run = keys[SDLK_LSHIFT] || keys[SDLK_CAPSLOCK];
    const int speed = (run && !partie->isFrozen() && joueur->item(10)) ? 4 : 2;

    // 4. Look around, or walk.
    bool moved = false;
    // Holding the look key replaces walking. The limits are tested before the step of 2, so a view
    // that starts at 0 stops at 64: 62 still moves, 64 does not.
    if (keys[SDLK_LCTRL]) {
        if (!joueur->isSceneLock()) {
            int lx = partie->getLookX(), ly = partie->getLookY();
            if (left && lx >= -63) lx -= 2;
            if (right && lx <= 63) lx += 2;
            if (up && ly >= -63) ly -= 2;
            if (down && ly <= 63) ly += 2;
            partie->setLookX(lx);
            partie->setLookY(ly);
        }
    } else {
        int a = joueur->getAction();
        bool canMove = (a == Joueur::Stand || a == Joueur::Walk || a == Joueur::SwimMove ||
                        a == Joueur::SwimStand || a == Joueur::CarryStand || a == Joueur::CarryWalk) &&
                       !partie->isFrozen() && !partie->isScrolling() && !joueur->isSceneLock();
        if (canMove) {
            // Has to come before the steps below, which change the position.
            joueur->recordPosition();
            // left, right, up, down; a held perpendicular facing is kept.
            const bool held[4] = {up, down, left, right};
            const int order[4] = {2, 3, 0, 1};
            for (int dir : order) {
                if (!held[dir]) continue;
                // The facing is fixed while the sword holds a charge, so the hero can step
                // sideways without turning.
                if (joueur->getCharge() == 0) {
                    int facing = joueur->getDirection();
                    // Facing up with up and left held, the left pass finds up still held and keeps
                    // the facing. Facing left with the same keys, the up pass keeps left. A
                    // diagonal walk therefore does not flicker between two pictures.
                    bool keep = (dir >= 2) ? ((facing == 0 && up) || (facing == 1 && down))
                                           : ((facing == 2 && left) || (facing == 3 && right));
                    if (!keep) joueur->setDirection(dir);
                }
                if (dir >= 2) {
                    // A run of 4 starts from a multiple of 4: from x 10 to the right, one step of
                    // 2 reaches 12 and steps of 4 follow. The added 4 corrects the negative
                    // remainder in C++, so x -2 also counts as 2.
                    int step = (((joueur->getX() % 4) + 4) % 4 == 2) ? 2 : speed;
                    joueur->moveX(dir == 2 ? -step : step, arrows);
                } else {
                    // Any remainder takes the short step here, and a comparison with 0 needs no
                    // correction for negative values.
                    int step = (joueur->getY() % 4 != 0) ? 2 : speed;
                    joueur->moveY(dir == 0 ? -step : step, arrows);
                }
                moved = true;
            }
            int lx = partie->getLookX(), ly = partie->getLookY();
            // The view drifts back to the centre by 4 a frame while the hero is able to walk.
            // Offsets under 4 go straight to 0, so 6 becomes 2 and then 0 without swinging past
            // the middle.
            if (lx > 0) lx = lx < 4 ? 0 : lx - 4;
            else if (lx < 0) lx = lx > -4 ? 0 : lx + 4;
            if (ly > 0) ly = ly < 4 ? 0 : ly - 4;
            else if (ly < 0) ly = ly > -4 ? 0 : ly + 4;
            partie->setLookX(lx);
            partie->setLookY(ly);
        }
    }

    // 5. Walking and standing pictures.
    {
        int a = joueur->getAction();
        if (moved) {
            if (a == Joueur::Stand) joueur->setAction(Joueur::Walk);
            else if (a == Joueur::SwimStand) joueur->setAction(Joueur::SwimMove);
            else if (a == Joueur::CarryStand) joueur->setAction(Joueur::CarryWalk);
            partie->checkHeroPosition();
            playCalls |= CallCheckPosition;
        } else if (!partie->isFrozen()) {
            if (a == Joueur::Walk) joueur->setAction(Joueur::Stand);
            else if (a == Joueur::SwimMove) joueur->setAction(Joueur::SwimStand);
            else if (a == Joueur::CarryWalk) joueur->setAction(Joueur::CarryStand);
        }
    }

    // 6. Sword: a stroke per press; releasing a long charge spins.
    {
        int a = joueur->getAction();
        bool swordKey = keys[SDLK_z] || keys[SDLK_w];
        // Worked out before the stroke below changes the action. The latch opens only when the key
        // is up while the sword is usable, so letting go and pressing again during a swing does
        // not start another stroke.
        bool usable = (a == Joueur::Stand || a == Joueur::Walk) && joueur->getCharge() == 0 &&
                      joueur->getSwordLevel() > 0 && !partie->isFrozen() && !joueur->isRabbit() &&
                      !joueur->isSceneLock();
        if (usable && swordKey && !swordLatch) {
            joueur->setAction(Joueur::Swing);
            joueur->startCharge();
            swordLatch = 1;
        }
        if (usable && !swordKey) swordLatch = 0;
        if (!swordKey && joueur->getCharge() != 0 && !partie->isFrozen() && !joueur->isRabbit()) {
            // A charge of 20 or more spins on release. At 19 or less the charge is simply dropped.
            if (joueur->getCharge() > 19) joueur->setAction(Joueur::Spin);
            joueur->clearCharge();
        }
    }

    // 7. Inventory cursor: 3 columns, 4 rows.
    {
        int a = joueur->getAction();
        // The comparison depends on the order of Joueur's actions: those after Spin, up to and
        // including Throw, block the cursor.
        if (partie->isMenuOpen() && (a <= Joueur::Spin || a > Joueur::Throw) && !enterLatch) {
            int sel = joueur->getSelectedItem();
            if (sel < 0 || sel > 11) sel = 0;
            bool any = false;
            // Cells are numbered 0 to 11 by rows, and each edge wraps: left from 3 gives 5, up
            // from 1 gives 10. Each test starts from the cell the one before it left, so left and
            // up together from 0 go to 2 and then 11.
            if (left) { sel = (sel % 3 == 0) ? sel + 2 : sel - 1; audio->playSound(3); any = true; }
            if (right) { sel = (sel % 3 == 2) ? sel - 2 : sel + 1; audio->playSound(3); any = true; }
            if (up) { sel = (sel < 3) ? sel + 9 : sel - 3; audio->playSound(3); any = true; }
            if (down) { sel = (sel >= 9) ? sel - 9 : sel + 3; audio->playSound(3); any = true; }
            if (any) {
                joueur->setSelectedItem(sel);
                enterLatch = 1;
            }
        }
    }

    // 8. Use the selected object.
    if (keys[SDLK_x]) {
        int a = joueur->getAction();
        int sel = joueur->getSelectedItem();
        bool carrying = a == Joueur::CarryStand || a == Joueur::CarryWalk;
        bool standing = a == Joueur::Stand || a == Joueur::Walk;
        // A hero carrying something can use only object 8, which throws it. The latch is set even
        // if the selected object turns out not to be owned, so that press is spent.
        if (!useLatch && (standing || (carrying && sel == 8)) && !partie->isFrozen() &&
            !joueur->isSceneLock() && joueur->getLife() > 0 && joueur->getCharge() == 0 &&
            !joueur->isRabbit()) {
            useLatch = 1;
            switch (sel) {
            case 0: if (joueur->item(0)) joueur->setAction(Joueur::Shoot); break;
            case 1: if (joueur->item(1)) joueur->setAction(Joueur::Hookshot); break;
            // An object that runs on a supply needs some of it left: bombs here and magic for the
            // lantern. The counts are only checked, not reduced, at this point.
            case 2: if (joueur->item(2) && joueur->getBombs() > 0) joueur->setAction(Joueur::PlaceBomb); break;
            case 3: if (joueur->item(3)) joueur->setAction(Joueur::FireRod); break;
            case 4: if (joueur->item(4)) joueur->setAction(Joueur::IceRod); break;
            case 5: if (joueur->item(5) && joueur->getMagic() > 0) joueur->setAction(Joueur::Lantern); break;
            case 6: if (joueur->item(6)) joueur->setAction(Joueur::Hammer); break;
            case 8:
                if (joueur->item(8)) {
                    if (standing) {
                        partie->liftPrompt();
                        playCalls |= CallLift;
                    } else {
                        joueur->setAction(Joueur::Throw);
                    }
                }
                break;
            // Cells 9 to 11 are the three bottles, numbered from 0, so cell 10 looks at bottle 1.
            // A bottle whose content is 0 does nothing.
            case 9: case 10: case 11:
                if (joueur->bottle(sel - 9) != 0) joueur->setAction(Joueur::Drink);
                break;
            default:
                break;
            }
        }
    } else {
        useLatch = 0;
    }

    // 9. Carry without the gloves selected.
    if (keys[SDLK_c]) {
        // Unlike the object key, this latch is set before the conditions are tested. A press made
        // at the wrong moment is used up, and holding the key does not lift later.
        if (!carryLatch) {
            carryLatch = 1;
            if (joueur->getCharge() == 0 && joueur->getLife() > 0 && !joueur->isRabbit() &&
                !partie->isFrozen() && !joueur->isSceneLock()) {
                int a = joueur->getAction();
                if (a == Joueur::Stand || a == Joueur::Walk) {
                    partie->liftPrompt();
                    playCalls |= CallLift;
                } else if (a == Joueur::CarryStand || a == Joueur::CarryWalk) joueur->setAction(Joueur::Throw);
            }
        }
    } else {
        carryLatch = 0;
    }

    // 10. Action: read, open, speak. No latch: the text box freezes the world.
    if (keys[SDLK_SPACE]) {
        int a = joueur->getAction();
        if (!partie->isFrozen() && joueur->getLife() != 0 && (a == Joueur::Stand || a == Joueur::Walk) &&
            !joueur->isSceneLock()) {
            partie->actionButton();
            playCalls |= CallActionButton;
        }
    }

    // 11. Map screen (item 11) in the overworld and in dungeons.
    if (keys[SDLK_p]) {
        // The latch outlives the map screen, because this method does not run in MapView. If the
        // key is still held when play resumes, the map does not open again.
        if (!mapLatch && joueur->item(11) && (partie->isOverworld() || partie->isDungeon()) &&
            !partie->isFrozen() && joueur->getLife() > 0) {
            setMode(MapView);
            audio->playSound(1);
            if (plan) plan->prepare();
            playCalls |= CallPrepareMap;
            mapLatch = 1;
        }
    } else {
        mapLatch = 0;
    }

    // 12. Monsters screen (item 12).
    if (keys[SDLK_m] || keys[SDLK_SEMICOLON]) {
        // The same scheme as the map key, with a latch of its own, but without the condition on
        // the place.
        if (!monsterLatch && joueur->item(12) && !partie->isFrozen() && joueur->getLife() > 0) {
            setMode(Monsters);
            audio->playSound(1);
            if (bestiaire) {
                bestiaire->setPage(0);
                bestiaire->preparePage();
            }
            playCalls |= CallPrepareMonsters;
            monsterLatch = 1;
        }
    } else {
        monsterLatch = 0;
    }
}

// ---------------------------------------------------------------------------
// System file and save slots

void Manette::loadSystemFile() {
    // Defaults: volumes 32, no record, no rank.
    int values[6] = {32, 32, 0, 0, 0, 0};
    // With no file to read, bestTime and rankDone keep the zeros from the constructor and the
    // Audio volumes are not touched.
    std::FILE* f = std::fopen(systemFilePath().c_str(), "rb");
    if (!f) return;
    unsigned char bytes[24];
    size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // Only complete values are taken from a short file. With 10 bytes the two volumes are read,
    // and the best time, which needs bytes 8 to 11, keeps its default.
    for (size_t i = 0; i < 6 && (i + 1) * 4 <= got; i++) values[i] = readLittle(bytes + 4 * i);

    // A damaged or hostile file is not trusted: what makes no sense falls back.
    for (int i = 0; i < 2; i++)
        if (values[i] < 0 || values[i] > 64) values[i] = 32;
    if (values[2] < 0) values[2] = 0;
    for (int i = 3; i < 6; i++)
        if (values[i] != 0 && values[i] != 1) values[i] = 0;

    bestTime = values[2];
    for (int i = 0; i < 3; i++) rankDone[i] = values[3 + i];
    Audio* audio = partie->getAudio();
    audio->setMusicVolume(values[0]);
    audio->setSoundVolume(values[1]);
}

// Writes 24 bytes in the order loadSystemFile expects: music volume, sound volume, best time and
// three ranks, 4 bytes each. Changing the order or the size means changing both methods. The
// volumes come from Audio, which holds their current values.
bool Manette::saveSystemFile() {
    Audio* audio = partie->getAudio();
    unsigned char bytes[24];
    writeLittle(bytes, audio->getMusicVolume());
    writeLittle(bytes + 4, audio->getSoundVolume());
    writeLittle(bytes + 8, bestTime);
    for (int i = 0; i < 3; i++) writeLittle(bytes + 12 + 4 * i, rankDone[i]);

    return Fichier::writeAtomically(systemFilePath(), bytes, sizeof bytes);
}

// A path that does not fit is cut to size - 1 characters and still ends with a zero byte. With a
// null buffer or a size of 0 or less nothing is written.
void Manette::slotFileName(int slot, char* out, int size) {
    if (!out || size <= 0) return;
    std::snprintf(out, static_cast<size_t>(size), "%s", Joueur::savePath(slot).c_str());
}

void Manette::detectSlots() {
    for (int slot = 1; slot <= 3; slot++) {
        // A slot counts as used as soon as its file opens for reading. The contents are not looked
        // at. Slots are numbered from 1 and slotUsed from 0.
        std::FILE* f = std::fopen(Joueur::savePath(slot).c_str(), "rb");
        slotUsed[slot - 1] = f ? 1 : 0;
        if (f) std::fclose(f);
    }
}

void Manette::eraseSlot(int slot) {
    // Other numbers are refused before a path is built and removed. slotUsed is not changed here,
    // so it follows only at the next detectSlots or setSlotUsed.
    if (slot < 1 || slot > 3) return;
    std::remove(Joueur::savePath(slot).c_str());
}
