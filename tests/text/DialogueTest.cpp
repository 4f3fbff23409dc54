// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Plateforme.h"
#include "text/Dialogue.h"
#include "text/Textes.h"

namespace {

// A page has no line separators: its lines are runs of exactly `cols` characters, so cutting at
// multiples of `cols` recovers them. The last one may be shorter, since substr stops at the end of
// the page; `cols` must be above zero or the loop would not advance.
std::vector<std::string> linesOf(const std::string& page, int cols) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < page.size(); i += cols) lines.push_back(page.substr(i, cols));
    return lines;
}

std::string spaces(int n) { return std::string(n, ' '); }

// Lines come padded with spaces up to the column count; trimming lets a case list only the visible
// text. Leading spaces stay, because they centre the menu entries.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

struct LayoutCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;   // right-trimmed lines of the first page
    std::string rest;                 // what is left for the next page
};

TEST(DialogueLayout, StandardBoxCases) {
    const std::string word60(60, 'w');
    // The cases separate two kinds of leading space: those after a '*' are kept (the 14 before
    // "YES ?"), while the one left over from a wrap at column 47 is dropped. The long word loses
    // one column per line to its hyphen: 46 letters and "-", then "-" and the other 14.
    const LayoutCase cases[] = {
        {"already tired",
         Textes::lookup(215, Textes::Contexte()).page,
         {spaces(17) + "Already tired?", "  ?" + spaces(17) + "CONTINUE" + spaces(17) + "?",
          spaces(18) + "Save and quit", spaces(15) + "Quit without saving"},
         ""},
        {"bottle question",
         "I am selling a bottle for 100 coins, are you interested?*              YES ?            no  ",
         {"I am selling a bottle for 100 coins, are you", "interested?", spaces(14) + "YES ?" + spaces(12) + "no"},
         ""},
        {"sixty-letter word", word60,
         {std::string(46, 'w') + "-", "-" + std::string(14, 'w')}, ""},
        {"break at the start of a line", "*abc", {"", "abc"}, ""},
        {"space opening a line is dropped",
         std::string(47, 'a') + " b",
         {std::string(47, 'a'), "b"}, ""},
    };
    for (const LayoutCase& c : cases) {
        std::string page = c.text, rest;
        // layout rewrites `page` in place and puts the overflow in `rest`. A 304 x 80 box holds 4
        // lines of 47 characters, hence the 47 used to split the result.
        Dialogue::layout(page, rest, 304, 80);
        std::vector<std::string> got;
        for (const std::string& l : linesOf(page, 47)) got.push_back(rtrim(l));
        EXPECT_EQ(c.lines, got) << c.name;
        EXPECT_EQ(c.rest, rest) << c.name;
        EXPECT_EQ(std::string::npos, page.find('*')) << c.name;
    }
}

TEST(DialogueLayout, LongTextIsCutIntoPagesOfTheBoxCapacity) {
    std::string text;
    for (int i = 0; i < 40; i++) text += "lorem" + std::to_string(i % 10) + " ";   // 280 characters
    std::string page = text, rest;
    Dialogue::layout(page, rest, 304, 80);
    // 4 lines of 47 make 188, so even the last line of a page that overflows is padded to full
    // width. A seventh word would need 6 * 7 + 6 = 48 columns, one too many.
    ASSERT_EQ(188u, page.size());
    ASSERT_FALSE(rest.empty());
    // Every line of the first page is whole words, each line exactly 47 characters.
    for (const std::string& l : linesOf(page, 47)) {
        EXPECT_EQ(47u, l.size());
        EXPECT_NE(' ', l[0]) << l;
    }
    // The rest is laid out again as a new page and here fits.
    std::string second = rest, more;
    // 24 of the 40 words are used up; the other 16 take three lines of the four.
    Dialogue::layout(second, more, 304, 80);
    EXPECT_TRUE(more.empty());
    EXPECT_LE(second.size(), 188u);
    // Six 7-character words fit a line, so the second page starts at word 24.
    EXPECT_EQ("lorem4", second.substr(0, 6));
}

TEST(DialogueLayout, BoxSizes) {
    // The sizes agree with 6 pixels a column and 16 a row: from 256 to 304 is 48 pixels, 8 columns
    // more, and from 64 to 80 is one row more.
    struct { int w, h, cols, rows; } boxes[] = {{304, 80, 47, 4}, {256, 64, 39, 3}, {322, 240, 50, 14}};
    for (auto& b : boxes) {
        EXPECT_EQ(b.cols, Dialogue::columnsFor(b.w));
        EXPECT_EQ(b.rows, Dialogue::rowsFor(b.h));
    }
}

class DialogueBox : public ::testing::Test {
protected:
    void SetUp() override {
        Plateforme::setHeadless(true);
        screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xff0000, 0xff00, 0xff, 0);
        dialogue = new Dialogue(nullptr);
    }
    void TearDown() override {
        delete dialogue;
        SDL_FreeSurface(screen);
        Plateforme::setHeadless(false);
    }
    // The clock moves before the draw, so the first call already draws with 20 ms elapsed. Time
    // passes only by these steps, which makes the letter counts exact.
    void frame() {
        Plateforme::advanceClock(20);
        dialogue->draw(screen);
    }
    SDL_Surface* screen = nullptr;
    Dialogue* dialogue = nullptr;
};

TEST_F(DialogueBox, OneLetterEverySecondFrameAt30ms) {
    dialogue->open(227, 8, 152, 304, 80, true, true, 30);   // "Game saved."
    ASSERT_EQ("Game saved.", dialogue->getPage());
    EXPECT_EQ(0, dialogue->getShown());
    std::vector<int> shown;
    for (int f = 0; f < 8; f++) {
        frame();
        shown.push_back(dialogue->getShown());
    }
    // The space after "Game" costs no time of its own: it comes with the "s".
    EXPECT_EQ((std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4}), shown);
    for (int f = 0; f < 20; f++) frame();
    EXPECT_EQ(11, dialogue->getShown());
    EXPECT_TRUE(dialogue->isPageComplete());
}

TEST_F(DialogueBox, ConfirmRevealsThenTurnsPagesThenCloses) {
    dialogue->open(3, 8, 152, 304, 80, true, true, 30);   // piece of heart: two pages
    frame();
    frame();
    ASSERT_FALSE(dialogue->isPageComplete());
    EXPECT_TRUE(dialogue->advance());                     // whole page at once
    EXPECT_TRUE(dialogue->isPageComplete());
    EXPECT_EQ("You find a piece of heart!!!", dialogue->getPage());
    EXPECT_TRUE(dialogue->advance());                     // next page, revealed anew
    EXPECT_EQ("Your heart count just increases!!!", dialogue->getPage());
    EXPECT_EQ(0, dialogue->getShown());
    // This press only completes the second page, so the box is still open and the result is true.
    EXPECT_TRUE(dialogue->advance());
    EXPECT_FALSE(dialogue->advance());                    // closed (no game hub: nothing follows)
    EXPECT_EQ(3, dialogue->getTextId());
}

TEST_F(DialogueBox, FollowUpTextsChainAndKeepTheirOwnIds) {
    // With the second flag false, no press is spent on revealing a page; otherwise an id would
    // appear twice in the list.
    dialogue->open(233, 8, 152, 304, 80, true, false, 30);
    std::vector<int> ids{dialogue->getTextId()};
    while (dialogue->advance()) ids.push_back(dialogue->getTextId());
    EXPECT_EQ((std::vector<int>{233, 234, 235}), ids);
}

TEST_F(DialogueBox, MovingTheCursorKeepsTheQuestionRevealed) {
    dialogue->open(225, 8, 152, 304, 80, true, true, 30);
    dialogue->advance();
    ASSERT_TRUE(dialogue->isPageComplete());
    dialogue->setTextId(226);
    EXPECT_EQ(226, dialogue->getTextId());
    EXPECT_TRUE(dialogue->isPageComplete());
    EXPECT_NE(std::string::npos, dialogue->getPage().find("? NO ?"));
    // Halfway through the reveal, the new variant keeps what was shown.
    dialogue->open(215, 8, 152, 304, 80, true, true, 30);
    for (int f = 0; f < 6; f++) frame();
    int before = dialogue->getShown();
    // A count of zero would let the comparison below pass even if the switch restarted the reveal.
    ASSERT_GT(before, 0);
    dialogue->setTextId(216);
    EXPECT_EQ(before, dialogue->getShown());
}

TEST_F(DialogueBox, IdZeroOpensNothing) {
    dialogue->open(227, 8, 152, 304, 80, true, false, 30);
    // The delay of 99 differs from the open text's 30, so the check below would notice if a call
    // with id 0 changed the settings before returning.
    dialogue->open(0, 0, 0, 10, 10, false, true, 99);
    EXPECT_EQ(227, dialogue->getTextId());
    EXPECT_EQ(30, dialogue->getLetterDelay());
}

TEST(DialogueFont, CellsOfTheFontPicture) {
    // Letters lie ten to a row in steps of 16 pixels: 'z' is number 25, so row 2, column 5, at 4 +
    // 80 and 52 + 32. Digits lie five to a row, which puts '7' at 3 + 32 and 103 + 16.
    struct { char c; int left, top; } cells[] = {
        {'a', 4, 52}, {'k', 4, 68}, {'z', 84, 84}, {'A', 6, 2}, {'Z', 86, 34}, {'0', 3, 103},
        {'7', 35, 119}, {'!', 3, 135}, {'%', 101, 135}, {'@', 4, 151}, {'>', 100, 151},
        {'-', 102, 34}, {',', 134, 34},
    };
    for (auto& c : cells) {
        // No cell has a negative corner, so a value left unset fails the comparison.
        int left = -1, top = -1;
        ASSERT_TRUE(Dialogue::fontCell(c.c, left, top)) << c.c;
        EXPECT_EQ(c.left, left) << c.c;
        EXPECT_EQ(c.top, top) << c.c;
    }
    int l, t;
    // A character without a cell is reported by the result alone; Picture::letter then draws
    // nothing but still leaves its 6 pixels.
    EXPECT_FALSE(Dialogue::fontCell(' ', l, t));
    EXPECT_FALSE(Dialogue::fontCell('"', l, t));
}
