// SPDX-License-Identifier: GPL-3.0-or-later
// The controls as the real game names them on screen: the keyboard's keys in
// the desktop build, the handheld's buttons in the handheld build, on the
// help pages and in the hint of a new game.
#include "../support/Picture.h"
#include "../support/Replay.h"

#include <string>

#include "text/Touches.h"

namespace {

const bool Keyboard = Touches::Built == Touches::Keyboard;

// Whether the shot shows `text` at (x, y): the game's font drawn there over
// the shot changes nothing.
::testing::AssertionResult shows(const replay::Picture& shot, const std::string& text, int x, int y) {
    replay::Picture font;
    if (!font.load("data/images/texte/font.png")) return ::testing::AssertionFailure() << "no font";
    replay::Picture ground = replay::Picture::filled(320, 240, 1, 2, 3), drawn = ground;
    drawn.letter(font, text, x, y);
    const int pixels = drawn.differences(ground, 0, 0, 320, 240);
    if (pixels == 0) return ::testing::AssertionFailure() << "the font draws nothing for \"" << text << "\"";
    if (shot.w != 320 || shot.h != 240) return ::testing::AssertionFailure() << "no shot";
    replay::Picture expected = shot;
    expected.letter(font, text, x, y);
    const int wrong = shot.differences(expected, 0, 0, 320, 240);
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\": " << wrong << " of " << pixels
                                         << " font pixels differ";
}

}  // namespace

TEST(ControlNamesReplay, TheHelpPagesNameThisBuildsControls) {
    shelltest::TempDir dir;
    replay::SaveRecord save;
    save.sword(1);
    save.write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(10);
    s.press("f1");
    s.shot("help1.png");
    s.state("help1.json");
    s.press("right");
    s.shot("help2.png");
    s.state("help2.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    ASSERT_EQ(17, r.state("help1.json")["mode"].get<int>());
    ASSERT_EQ(18, r.state("help2.json")["mode"].get<int>());

    replay::Picture page1, page2;
    ASSERT_TRUE(page1.load(r.file("help1.png")));
    ASSERT_TRUE(page2.load(r.file("help2.png")));
    // Page 1: the action, confirm, move and run lines, then the sword's.
    EXPECT_TRUE(shows(page1, Keyboard ? "Read / Open / Speak: SPACE" : "Read / Open / Speak: X", 24, 64));
    EXPECT_TRUE(shows(page1, Keyboard ? "Run: Hold SHIFT and ARROWS" : "Run: Hold R and DPAD", 24, 112));
    EXPECT_TRUE(shows(page1, Keyboard ? "Use sword: Z" : "Use sword: A", 24, 128));
    EXPECT_TRUE(shows(page1, Keyboard ? "Return to the game: ENTER - Next: RIGHT" : "Return to the game: B - Next: RIGHT",
                      24, 208));
    // The other build's names are not there.
    EXPECT_FALSE(shows(page1, Keyboard ? "Read / Open / Speak: X" : "Read / Open / Speak: SPACE", 24, 64));
    // Page 2, without gloves or the monster book: use, map, look, save, quit.
    EXPECT_TRUE(shows(page2, Keyboard ? "See the map: P" : "See the map: SELECT and LEFT", 24, 80));
    EXPECT_TRUE(shows(page2, Keyboard ? "Look around: Hold CTRL and ARROWS" : "Look around: Hold L and DPAD", 24, 96));
    EXPECT_TRUE(shows(page2, Keyboard ? "Quit without saving: ALT and F4" : "Quit without saving: MENU, SELECT, R, L",
                      24, 128));
}

TEST(ControlNamesReplay, TheNewGameHintNamesTheHelpControl) {
    shelltest::TempDir dir;
    replay::Script s;
    // Logo, title, the free slot, the story's pages and the night's texts,
    // each page shown by one press and turned by the next.
    s.frame = 10;
    for (int k = 0; k < 21; k++) s.press();
    s.wait(80);   // the hint fully revealed
    s.shot("hint.png");
    s.state("hint.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    replay::Json st = r.state("hint.json");
    ASSERT_EQ(0, st["mode"].get<int>());
    ASSERT_EQ(236, st["textId"].get<int>());
    replay::Picture hint;
    ASSERT_TRUE(hint.load(r.file("hint.png")));
    EXPECT_TRUE(shows(hint, Keyboard ? "HELP: Press F1 to consult help." : "HELP: Press SELECT and UP to consult help.",
                      16, 160));
}
