// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "player/Joueur.h"
#include "text/Dialogue.h"

namespace {

using InputTest = ShellFixture;

// Feeds raw SDL joystick and key events to manette and checks the keys, volumes, held arrows, mode
// changes and quit results that come out. Some tests call translateButton or handleKeyDown
// directly; others push events on the SDL queue and let poll read them. A button's keys are not
// returned by translateButton but go back on that same queue, so the direct tests drain it to see
// or discard them. Held buttons and the select state live in manette between events, which makes
// the order of events matter and is why the translation and volume tables restart for each case.
SDL_Event joy(bool down, int button) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Zeroing the whole event first leaves the scan code and unicode at 0, so a key built here has no
// stray values in the fields a test does not set. The modifier matters only to the Alt+F4 test;
// elsewhere it stays KMOD_NONE.
SDL_Event keyEvent(bool down, SDLKey sym, int mod = KMOD_NONE) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = static_cast<SDLMod>(mod);
    return e;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold. Lower case keeps the expected strings independent of how SDL capitalises
// its key names.
std::string lower(const char* s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// What the queue holds, as "+key", "-key" and "quit".
std::string describe(const std::vector<SDL_Event>& events) {
    std::string out;
    for (const SDL_Event& e : events) {
        if (!out.empty()) out += " ";
        if (e.type == SDL_QUIT) {
            out += "quit";
        } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            // The checks run for each key event while the text is built: a key made from a button
            // must have a state that agrees with its type, no modifier, and zero scan code and
            // unicode.
            EXPECT_EQ(e.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED, e.key.state);
            EXPECT_EQ(KMOD_NONE, e.key.keysym.mod);
            EXPECT_EQ(0, e.key.keysym.scancode);
            EXPECT_EQ(0, e.key.keysym.unicode);
            // The brackets are needed, since + binds tighter than the conditional and the sign
            // would otherwise swallow the key name.
            out += (e.type == SDL_KEYDOWN ? "+" : "-") + lower(SDL_GetKeyName(e.key.keysym.sym));
        } else {
            // An event of another type still leaves a mark, so it makes the comparison fail
            // instead of passing unnoticed.
            out += "?";
        }
    }
    return out;
}

// Releases are written with ~ and not with a minus sign because button 0 exists: ~0 is -1,
// distinct from 0, while -0 would be a second press.
struct ButtonCase {
    const char* name;
    std::vector<int> buttons;   // n: press button n, ~n: release it
    const char* keys;
};

} // namespace

TEST_F(InputTest, ButtonTranslation) {
    // Buttons 0 to 7 run round the pad from up through left, down and right, odd numbers being
    // diagonals. An arrow stays down while some button still holds it. In {0, 7, ~0, ~7}, 0
    // presses up, 7 adds just right, releasing 0 sends nothing because 7 still holds up, and
    // releasing 7 lets both go.
    const ButtonCase cases[] = {
        {"plain directions", {0, ~0, 4, ~4, 2, ~2, 6, ~6}, "+up -up +down -down +left -left +right -right"},
        {"rocking onto a diagonal keeps the arrow", {0, 7, ~0, ~7}, "+up +right -up -right"},
        {"diagonal then its direction", {3, 4, ~3, ~4}, "+down +left -left -down"},
        {"all four diagonals", {1, ~1, 3, ~3, 5, ~5, 7, ~7},
         "+up +left -up -left +down +left -down -left +down +right -down -right +up +right -up -right"},
        {"select + left is the map key", {9, 2, ~2, ~9}, "+p -p"},
        {"select + up, down, right", {9, 0, ~0, ~9, 9, 4, ~4, ~9, 9, 6, ~6, ~9}, "+f1 -f1 +c -c +m -m"},
        {"a second press needs select again", {9, 2, ~2, 2, ~2}, "+p -p +left -left"},
        {"select held before release of a plain press", {2, 9, ~2, ~9}, "+left -left"},
        {"diagonals make no combination", {9, 3, ~3}, "+down +left -down -left"},
        {"combination while the arrow is held elsewhere", {1, 9, 2, ~2, ~1}, "+up +left +p -p -up -left"},
        {"face and shoulder buttons", {12, ~12, 13, ~13, 14, ~14, 15, ~15, 10, ~10, 11, ~11, 8, ~8},
         "+z -z +return -return +space -space +x -x +left ctrl -left ctrl +left shift -left shift +escape -escape"},
        {"select and unknown buttons give no key", {9, ~9, 18, ~18, 40, ~40}, ""},
        {"release never seen is repaired", {~0, 0, ~0}, "+up -up"},
        {"menu, select, l, r quits on the fourth", {8, 9, 10, 11}, "+escape +left ctrl quit"},
        {"quit in any order", {11, 10, 9, 8}, "+left shift +left ctrl quit"},
        {"releasing a fifth button quits too", {12, 8, 9, 10, 11, ~12}, "+z +escape +left ctrl +left shift quit"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with buttons still down, such as {8, 9, 10, 11}, and these must not count
        // towards the next case's combinations.
        restart();
        // The buttons go onto the queue; what they make comes back through it,
        // taken the way poll takes it.
        for (int b : c.buttons) {
            SDL_Event e = b >= 0 ? joy(true, b) : joy(false, ~b);
            // SDL copies the event into its queue, so the local variable may go out of scope at
            // once.
            SDL_PushEvent(&e);
        }
        std::vector<SDL_Event> made;
        SDL_Event e;
        // The button events were queued first, so the keys they make line up behind them in the
        // order they were made, and the same loop reads both kinds. Polling until the queue is
        // empty also leaves nothing for the next case.
        while (SDL_PollEvent(&e)) {
            SDL_Event* back = manette->translateButton(partie, &e);
            if (e.type == SDL_JOYBUTTONDOWN || e.type == SDL_JOYBUTTONUP) EXPECT_EQ(nullptr, back);
            else if (back) made.push_back(*back);
        }
        EXPECT_EQ(c.keys, describe(made));
    }
}

TEST_F(InputTest, HeldArrowsFollowTheButtonsFrameByFrame) {
    manette->setMode(Manette::Monsters);   // a screen where the arrows do no harm
    // A row lists the buttons that change in that frame and the arrows held after it. Buttons stay
    // down across rows: in the fourth row 6 is pressed and 7 released, so right carries on without
    // a break while up goes.
    struct Frame { std::vector<int> buttons; bool up, down, left, right; } frames[] = {
        {{0}, true, false, false, false},
        {{7}, true, false, false, true},
        {{~0}, true, false, false, true},
        {{6, ~7}, false, false, false, true},
        {{5}, false, true, false, true},
        {{~6, ~5, 1}, true, false, true, false},
        {{3, ~1}, false, true, true, false},
        {{~3}, false, false, false, false},
    };
    for (const Frame& f : frames) {
        for (int b : f.buttons) {
            SDL_Event e = b >= 0 ? joy(true, b) : joy(false, ~b);
            SDL_PushEvent(&e);
        }
        // A result of 0 means carry on; poll gives -1 when the program is to quit.
        EXPECT_EQ(0, manette->poll());
        const Uint8* k = manette->getKeyState();
        EXPECT_EQ(f.up, k[SDLK_UP] == 1);
        EXPECT_EQ(f.down, k[SDLK_DOWN] == 1);
        EXPECT_EQ(f.left, k[SDLK_LEFT] == 1);
        EXPECT_EQ(f.right, k[SDLK_RIGHT] == 1);
    }
}

TEST_F(InputTest, KeyboardEventsPassThrough) {
    for (SDLKey k : {SDLK_RETURN, SDLK_UP, SDLK_z, SDLK_x, SDLK_ESCAPE}) {
        SDL_Event e = keyEvent(true, k);
        // Comparing addresses shows that the caller gets its own event back, not a copy or a
        // replacement.
        EXPECT_EQ(&e, manette->translateButton(partie, &e));
    }
    SDL_Event quit;
    quit.type = SDL_QUIT;
    EXPECT_EQ(&quit, manette->translateButton(partie, &quit));
    EXPECT_EQ("", describe(shelltest::drainEvents()));
}

TEST_F(InputTest, SelectStateFollowsTheCombinations) {
    // The state is 1 while select waits for a partner, 3 after select with left and 4 after select
    // with down. Releasing the partner returns it to 0 even though select is still held, so the
    // following up press is a plain one. Releasing select first leaves 4 standing until the down
    // button is let go.
    struct Step { int button; int state; } steps[] = {
        {9, 1}, {2, 3}, {~2, 0}, {0, 0}, {~0, 0}, {~9, 0}, {9, 1}, {~9, 0}, {9, 1}, {4, 4}, {~9, 4}, {~4, 0},
    };
    for (const Step& s : steps) {
        SDL_Event e = s.button >= 0 ? joy(true, s.button) : joy(false, ~s.button);
        manette->translateButton(partie, &e);
        EXPECT_EQ(s.state, manette->getSelectState()) << "after button " << s.button;
    }
    shelltest::drainEvents();
}

TEST_F(InputTest, VolumeButtons) {
    // Button 16 raises and 17 lowers by 8, on the music volume if select is held and on the sound
    // volume otherwise. Results stay within 0 to 64: 60 + 8 stops at 64, and 5 - 8 stops at 0.
    struct Case { bool select; int button; int music, sound; int expectMusic, expectSound; } cases[] = {
        {true, 16, 60, 32, 64, 32}, {true, 16, 64, 32, 64, 32}, {false, 16, 32, 60, 32, 64},
        {false, 17, 32, 5, 32, 0},  {true, 17, 8, 32, 0, 32},   {false, 17, 32, 32, 32, 24},
    };
    for (const Case& c : cases) {
        restart();
        audio->setMusicVolume(c.music);
        audio->setSoundVolume(c.sound);
        if (c.select) {
            SDL_Event s = joy(true, 9);
            manette->translateButton(partie, &s);
        }
        // Starting a new frame empties the list of sounds, so the count below belongs to this
        // button alone.
        audio->beginFrame();
        SDL_Event e = joy(true, c.button);
        EXPECT_EQ(nullptr, manette->translateButton(partie, &e));
        EXPECT_EQ(c.expectMusic, audio->getMusicVolume());
        EXPECT_EQ(c.expectSound, audio->getSoundVolume());
        // The sound is played even when the volume is already at its limit, as in the second case.
        // The assertion stops the test before an entry that does not exist is read.
        ASSERT_EQ(1, audio->getFrameSoundCount());
        EXPECT_EQ(3, audio->getFrameSound(0));
        SDL_Event up = joy(false, c.button);   // releasing does nothing
        audio->beginFrame();
        manette->translateButton(partie, &up);
        EXPECT_EQ(0, audio->getFrameSoundCount());
        EXPECT_EQ("", describe(shelltest::drainEvents()));
    }
    // The volume buttons change the running volumes without writing the settings file.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("system.dat")));
}

// One poll call covers the whole path: the button event is translated, the resulting Return key is
// read from the queue and marked as held, and the mode step then sees it.
TEST_F(InputTest, PollTurnsButtonsIntoKeysWithinTheFrame) {
    SDL_Event b = joy(true, 13);
    SDL_PushEvent(&b);
    EXPECT_EQ(0, manette->poll());
    EXPECT_EQ(1, manette->getKeyState()[SDLK_RETURN]);
    EXPECT_EQ(Manette::Title, manette->getMode());   // the B button confirmed the logo
    b = joy(false, 13);
    SDL_PushEvent(&b);
    EXPECT_EQ(0, manette->poll());
    EXPECT_EQ(0, manette->getKeyState()[SDLK_RETURN]);
}

// The mode step looks at which keys are held once the queue has been read, not at the events. The
// release has already cleared Return by then, so the logo stays.
TEST_F(InputTest, KeyPressedAndReleasedInOneFrameIsNotSeenByTheMode) {
    SDL_Event down = keyEvent(true, SDLK_RETURN), up = keyEvent(false, SDLK_RETURN);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    EXPECT_EQ(0, manette->poll());
    EXPECT_EQ(Manette::Logo, manette->getMode());
}

TEST_F(InputTest, PollEndsOnQuitBeforeTheModeStep) {
    SDL_Event down = keyEvent(true, SDLK_RETURN);
    SDL_Event quit;
    std::memset(&quit, 0, sizeof quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&down);
    SDL_PushEvent(&quit);
    // Return alone would have moved the logo on to the title. The mode staying at Logo shows that
    // poll leaves before the mode step, although the key came first in the queue.
    EXPECT_EQ(-1, manette->poll());
    EXPECT_EQ(Manette::Logo, manette->getMode());
    // The four-button quit goes the same way.
    for (int b : {8, 9, 10, 11}) {
        SDL_Event e = joy(true, b);
        SDL_PushEvent(&e);
    }
    // The fourth press puts a quit event on the queue, and the same poll call goes on to read it.
    EXPECT_EQ(-1, manette->poll());
}

TEST_F(InputTest, EscapeByMode) {
    for (int m = 1; m < Manette::ModeCount; m++) {
        // Escape gives 0 in modes 8, 10 to 14, 17 and 18, and -1 in the others tried here. In
        // neither case may the key change the mode by itself.
        bool quits = m <= 7 || m == 9 || m == 15 || m == 16 || m >= 19;
        manette->setMode(m);
        EXPECT_EQ(quits ? -1 : 0, manette->handleKeyDown(keyEvent(true, SDLK_ESCAPE))) << "mode " << m;
        EXPECT_EQ(m, manette->getMode());
    }
}

TEST_F(InputTest, AltF4QuitsEverywhere) {
    // Modes 8, 12 and 17 are among those where Escape does not quit, so Alt+F4 has to work there
    // independently of it. Either Alt key counts, but Ctrl does not.
    for (int m : {0, 2, 8, 12, 17}) {
        manette->setMode(m);
        EXPECT_EQ(-1, manette->handleKeyDown(keyEvent(true, SDLK_F4, KMOD_LALT))) << m;
        EXPECT_EQ(-1, manette->handleKeyDown(keyEvent(true, SDLK_F4, KMOD_RALT))) << m;
        EXPECT_EQ(0, manette->handleKeyDown(keyEvent(true, SDLK_F4, KMOD_LCTRL))) << m;
    }
}

TEST_F(InputTest, F1OpensHelpOnlyInPlay) {
    manette->setMode(Manette::Title);
    audio->beginFrame();
    EXPECT_EQ(0, manette->handleKeyDown(keyEvent(true, SDLK_F1)));
    EXPECT_EQ(Manette::Title, manette->getMode());
    EXPECT_EQ(0, audio->getFrameSoundCount());
    partie->startGame(1);
    manette->setMode(Manette::Play);
    partie->setMenuOpen(true);   // also with the menu open
    audio->beginFrame();
    EXPECT_EQ(0, manette->handleKeyDown(keyEvent(true, SDLK_F1)));
    EXPECT_EQ(Manette::Help1, manette->getMode());
    ASSERT_EQ(1, audio->getFrameSoundCount());
    EXPECT_EQ(1, audio->getFrameSound(0));
}

TEST_F(InputTest, EscapeInPlayAsksWhetherTired) {
    partie->startGame(1);
    Joueur* j = partie->getJoueur();
    ASSERT_NE(nullptr, j);
    manette->setMode(Manette::Play);
    while (partie->isTextOpen()) partie->setTextShown(false);
    // The test needs a known start with no text open and no freeze, since each of the blocking
    // conditions below is set alone and undone before the next.
    partie->setFrozen(false);

    // Frozen, locked in a scene or dead: nothing.
    partie->setFrozen(true);
    manette->handleKeyDown(keyEvent(true, SDLK_ESCAPE));
    EXPECT_FALSE(partie->isTextOpen());
    partie->setFrozen(false);
    j->setSceneLock(true);
    manette->handleKeyDown(keyEvent(true, SDLK_ESCAPE));
    EXPECT_FALSE(partie->isTextOpen());
    j->setSceneLock(false);
    // The life is kept so that the player can be revived for the last part, where Escape must
    // work.
    int life = j->getLife();
    j->setLife(0);
    manette->handleKeyDown(keyEvent(true, SDLK_ESCAPE));
    EXPECT_FALSE(partie->isTextOpen());
    j->setLife(life);

    // With the three obstacles gone the same key opens the question and freezes the game. It is a
    // text over the play screen, so the mode stays Play.
    EXPECT_EQ(0, manette->handleKeyDown(keyEvent(true, SDLK_ESCAPE)));
    EXPECT_TRUE(partie->isTextOpen());
    EXPECT_TRUE(partie->isFrozen());
    Dialogue* d = partie->getDialogue();
    EXPECT_EQ(215, d->getTextId());
    // The box runs from x 8 to 8 + 304 = 312 and from y 152 to 152 + 80 = 232, which leaves a
    // margin of 8 at the sides and bottom of a 320 by 240 picture.
    EXPECT_EQ(8, d->getBoxX());
    EXPECT_EQ(152, d->getBoxY());
    EXPECT_EQ(304, d->getBoxWidth());
    EXPECT_EQ(80, d->getBoxHeight());
    EXPECT_TRUE(d->isFramed());
    EXPECT_TRUE(d->isAnimated());
    EXPECT_EQ(Manette::Play, manette->getMode());
}
