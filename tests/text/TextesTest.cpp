// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "text/Dialogue.h"
#include "text/Textes.h"

namespace {

// The ids that have a text: every id from 1 to 236 except these.
const std::set<int> WithoutText = {4, 5, 6, 7, 8, 9, 10, 34, 53, 73, 74, 75, 76, 77, 78, 79, 88, 135,
                                   149, 180, 185, 188, 197, 198, 199, 200, 201, 202, 218, 219, 220,
                                   221, 222};

// Questions whose answer moves with the cursor: the "YES ?" ids (the "NO ?" is id + 1),
// then the three-way box and the save prompt.
const int YesNo[] = {27, 106, 114, 116, 118, 120, 122, 124, 126, 153, 161, 166, 169, 172, 176};
// Unlike YesNo, these are not paired through id + 1, so each cursor position is listed under its
// own id.
const int OtherQuestions[] = {215, 216, 217, 225, 226};

// A few states of the hero that switch texts one way or the other.
std::vector<Textes::Contexte> someStates() {
    // The order matters: the question test takes index 1, the rich state, because its ids must not
    // be switched to another text there.
    std::vector<Textes::Contexte> states;
    Textes::Contexte fresh;
    states.push_back(fresh);
    Textes::Contexte rich;
    rich.coins = 999;
    // Life and magic stay low, so the heart and magic offers are not replaced by the refusal 128.
    rich.life = 4;
    rich.magic = 10;
    rich.items[0] = 2;
    rich.items[2] = 1;
    rich.items[5] = 1;
    rich.items[8] = 1;
    // A bottle slot holding 1 counts as empty, which the potion questions need. Slot 0 is left
    // alone, so the bottle offer 27 still stands.
    rich.bottles[1] = 1;
    rich.swordLevel = 3;
    rich.crystalCount = 7;
    rich.selectedItem = 0;
    rich.pieces = 5;
    rich.monsterKinds = 20;
    rich.progress = 3;
    states.push_back(rich);
    // Starts from rich and moves the counters to other branches: 8 pieces complete a heart where 5
    // leave 3 to go, and 46 kinds with hearts[43] taken lead 196 to 205.
    Textes::Contexte late = rich;
    late.crystalCount = 2;
    late.pieces = 8;
    late.monsterKinds = 46;
    late.hearts[43] = 1;
    states.push_back(late);
    return states;
}

// The result of layOut. It has at least one page, since a page is stored before the loop looks for
// a next one, so callers may read pages[0].
struct Laid {
    std::vector<std::string> pages;   // every page as the box shows it, laid out
    bool cut = false;                 // a word had to be cut with "--"
};

Laid layOut(const Textes::Texte& t, int w, int h) {
    // As the box does it: a page that overflows hands its overflow on as the
    // next page (in place of the entry's own second page).
    Laid laid;
    // Working copies, because Dialogue::layout rewrites both the page and the rest it is given.
    std::string page = t.page, rest = t.rest;
    // The bound ends the loop even if a layout kept handing on an overflow; a text stops at 20
    // pages at most.
    for (int guard = 0; guard < 20; guard++) {
        // Kept from before the layout, so a "--" written in the text itself is not taken for a cut
        // word.
        std::string before = page;
        Dialogue::layout(page, rest, w, h);
        if (page.find("--") != std::string::npos && before.find("--") == std::string::npos) laid.cut = true;
        laid.pages.push_back(page);
        if (rest.empty()) break;
        page = rest;
        // Without this, a last page that fits would leave its own text in rest and be laid out
        // again until the guard runs out.
        rest.clear();
    }
    return laid;
}

// Slices a laid-out page into rows of cols characters: 100 characters at 47 give rows of 47, 47
// and 6. An empty page gives no rows, and cols must be above zero or the loop would not advance.
std::vector<std::string> lines(const std::string& page, int cols) {
    std::vector<std::string> out;
    for (size_t i = 0; i < page.size(); i += cols) out.push_back(page.substr(i, cols));
    return out;
}

}  // namespace

TEST(Textes, EveryIdOfTheTableHasItsText) {
    // Goes past the last id on purpose, so that ids just beyond the table are checked to be absent
    // too.
    for (int id = 1; id <= 240; id++) {
        bool expected = id <= Textes::LastId && !WithoutText.count(id);
        EXPECT_EQ(expected, Textes::exists(id)) << "id " << id;
        if (expected) {
            EXPECT_FALSE(Textes::lookup(id, Textes::Contexte()).page.empty()) << "id " << id;
        }
    }
}

// Every text in its box, in several states and with the controls named by
// either build: nothing spills out of the box, no word is so long it has to
// be cut, every character is one the font draws, and a question and its
// answers stay together on one page.
TEST(Textes, EveryTextFitsItsBox) {
    // Both name sets are needed because a control's name changes the length of the text: "F1" on
    // one side is "SELECT and UP" on the other.
    for (Touches::Set names : {Touches::Keyboard, Touches::Handheld})
    for (const Textes::Contexte& state : someStates()) {
        for (int id = 1; id <= Textes::LastId; id++) {
            if (!Textes::exists(id)) continue;
            // The lookup may answer with another text than the one asked for, so the box, the page
            // counts and the messages below go by t.id, not id.
            Textes::Texte t = Textes::lookup(id, state, names);
            int x, y, w, h;
            bool framed;
            Textes::boxFor(t.id, x, y, w, h, framed);
            // A laid-out page is one flat string with a character for each cell, so columns times
            // rows is the most it may hold.
            const int cols = Dialogue::columnsFor(w), capacity = cols * Dialogue::rowsFor(h);
            Laid laid = layOut(t, w, h);
            EXPECT_FALSE(laid.cut) << "id " << t.id;
            for (const std::string& p : laid.pages) {
                EXPECT_LE((int)p.size(), capacity) << "id " << t.id;
                for (char c : p) {
                    int l, tp;
                    // The space is accepted before the font is asked. The cell that fontCell
                    // writes to l and tp is not used; its return value is the check.
                    EXPECT_TRUE(c == ' ' || Dialogue::fontCell(c, l, tp)) << "id " << t.id << " '" << c << "'";
                }
            }
            // A text with a second page of its own fits its first page, or the
            // second page would be lost.
            if (!t.rest.empty()) {
                // Laid out apart with an empty overflow, so that whatever comes out of the first
                // page cannot be confused with the text's own t.rest.
                std::string first = t.page, overflow;
                Dialogue::layout(first, overflow, w, h);
                EXPECT_TRUE(overflow.empty()) << "id " << t.id;
            }
            // The story pictures change with the text, not with the page: one
            // page per story text; 232 and the ending have exactly two.
            if ((t.id >= 228 && t.id <= 232) || t.id == 223) {
                EXPECT_EQ(t.id == 232 || t.id == 223 ? 2u : 1u, laid.pages.size()) << "id " << t.id;
            }
        }
    }
}

TEST(Textes, QuestionsKeepTheirAnswersBesideTheCursorMarks) {
    std::vector<int> ids(std::begin(OtherQuestions), std::end(OtherQuestions));
    for (int id : YesNo) {
        ids.push_back(id);
        // With both variants of the 15 yes/no questions and the five others, 35 ids are checked.
        ids.push_back(id + 1);
    }
    Textes::Contexte rich = someStates()[1];
    for (int id : ids) {
        Textes::Texte t = Textes::lookup(id, rich);
        // Fatal, since the checks below would otherwise judge a different text, such as the
        // refusal 128 instead of a purchase question.
        ASSERT_EQ(id, t.id) << "a question in this state must not switch away";
        Laid laid = layOut(t, 304, 80);
        ASSERT_EQ(1u, laid.pages.size()) << "id " << id << ": the whole question on one page";
        // The cursor marks are the question marks that follow a space; every one
        // of them is on the line of the answer in capitals.
        int marks = 0, marksOnAnswerLine = 0;
        bool answerFound = false;
        // 47 is the row length assumed for the 304 wide box. If the column count changed, rows
        // would be sliced in the wrong places and marks credited to the wrong answer.
        for (const std::string& line : lines(laid.pages[0], 47)) {
            int here = 0;
            // Starts at 1 to look back one character. The mark in "interested?" follows a letter
            // and is not counted, while "? YES ?" counts as two.
            for (size_t i = 1; i < line.size(); i++)
                if (line[i] == '?' && line[i - 1] == ' ') here++;
            bool answer = false;
            // Two capitals in a row tell the chosen answer, so "YES" and "NO" match but the lone
            // "I" of a sentence does not. Writing the bound as i + 1 also keeps an empty row from
            // underflowing.
            for (size_t i = 0; i + 1 < line.size(); i++)
                if (isupper((unsigned char)line[i]) && isupper((unsigned char)line[i + 1])) answer = true;
            marks += here;
            if (answer) {
                EXPECT_FALSE(answerFound) << "id " << id << ": one answer in capitals";
                answerFound = true;
                marksOnAnswerLine = here;
            }
        }
        EXPECT_TRUE(answerFound) << "id " << id;
        // Rules out the trivial match of zero marks with zero marks in the next check.
        EXPECT_GE(marks, 1) << "id " << id;
        EXPECT_EQ(marks, marksOnAnswerLine) << "id " << id;
    }
    // The two variants of a yes/no question are the same text but for the cursor.
    for (int id : YesNo) {
        std::string yes = layOut(Textes::lookup(id, rich), 304, 80).pages[0];
        std::string no = layOut(Textes::lookup(id + 1, rich), 304, 80).pages[0];
        // The last match is used, and all before it must agree: for 27 and 28 that is the sentence
        // and its padding, up to where "YES" and "yes" part.
        size_t cut = yes.rfind("YES ?");
        ASSERT_NE(std::string::npos, cut) << id;
        EXPECT_EQ(yes.substr(0, cut), no.substr(0, cut)) << id;
    }
}

// These are the texts before layout, so the '*' characters and the runs of spaces that place the
// answers are part of what is compared.
TEST(Textes, QuotedTextsStandExactly) {
    Textes::Contexte c;
    EXPECT_EQ("I am selling a bottle for 100 coins, are you interested?*              YES ?            no  ",
              Textes::lookup(27, c).page);
    EXPECT_EQ("I am selling a bottle for 100 coins, are you interested?*              yes             NO ?",
              Textes::lookup(28, c).page);
    EXPECT_EQ("Do you want to save your game?**                    ? YES ?*                      no  ",
              Textes::lookup(225, c).page);
    EXPECT_EQ("Do you want to save your game?**                      yes  *                    ? NO ?",
              Textes::lookup(226, c).page);
    EXPECT_EQ("Game saved.", Textes::lookup(227, c).page);
    EXPECT_EQ("                    Level 1:**                  Forest Temple", Textes::lookup(206, c).page);
    EXPECT_EQ("                  Last Level:**                 Vastra Castle", Textes::lookup(214, c).page);
    EXPECT_EQ("@+@+@+@+@+@+@@@+*@=++=@=+@=+@=+=@*+@+@+@+=+=", Textes::lookup(36, c).page);
    // The same id and state give a different text by the name set alone.
    EXPECT_EQ("HELP: Press SELECT and UP to consult help.", Textes::lookup(236, c, Touches::Handheld).page);
    EXPECT_EQ("HELP: Press F1 to consult help.", Textes::lookup(236, c, Touches::Keyboard).page);
    EXPECT_EQ("...", Textes::lookup(101, c).page);
    // Compares just the opening 34 characters, the length of the expected string; what follows
    // them is left open.
    EXPECT_EQ("Sorry, you don't have enough coins", Textes::lookup(29, c).page.substr(0, 34));
}

TEST(Textes, Chains) {
    // The first chain steps from 134 to 136 because 135 has no text.
    const std::vector<std::vector<int>> chains = {
        {133, 134, 136, 137, 138, 139, 140, 141, 142, 143, 144},
        {189, 190, 191, 192, 193, 194, 195},
        {228, 229, 230, 231, 232},
        {233, 234, 235},
    };
    Textes::Contexte c;
    // Each id must lead to its neighbour in the list and the last to 0, which means nothing
    // follows: 235 gives 0.
    for (const auto& chain : chains)
        for (size_t i = 0; i < chain.size(); i++)
            EXPECT_EQ(i + 1 < chain.size() ? chain[i + 1] : 0, Textes::lookup(chain[i], c).nextId) << chain[i];
    EXPECT_EQ(31, Textes::lookup(28, c).nextId);
    // Even 999 coins do not pay for 124: it still leads to 29, the text for too few coins.
    c.coins = 999;
    EXPECT_EQ(29, Textes::lookup(124, c).nextId);
    for (int id : {3, 72, 159, 179, 184, 187, 223, 232}) EXPECT_FALSE(Textes::lookup(id, c).rest.empty()) << id;
}

// One row of the table below: id is asked for, shownId is the text that comes back, and nextId is
// what follows it, 0 for nothing. The rows are filled by position, so the field order must stay.
struct SwitchCase {
    const char* name;
    int id;
    Textes::Contexte state;
    int shownId;
    int nextId;
};

TEST(Textes, PricesAndSwitches) {
    // Builds a state in which purchases are possible and applies the case's change last, so that a
    // case can undo one condition and show its effect alone.
    auto with = [](std::function<void(Textes::Contexte&)> f) {
        Textes::Contexte c;
        c.zone = 8;
        c.items[0] = 2;
        c.items[2] = 1;
        c.items[5] = 1;
        c.life = 4;
        c.magic = 10;
        c.bottles[0] = 0;
        // An empty bottle for the potions. It also counts as bought for the seller in zone 6,
        // which is why that case gets 32 without setting it.
        c.bottles[2] = 1;
        f(c);
        return c;
    };
    // Coins still being added count as owned: 95 + 10 covers the price of 100 and leads to 30,
    // while 95 alone leads to 29. Life and magic on their way count towards full in the same
    // manner.
    const SwitchCase cases[] = {
        {"bottle, 95 coins and 10 coming", 27, with([](Textes::Contexte& c) { c.coins = 95; c.coinsToAdd = 10; }), 27, 30},
        {"bottle, 95 coins", 27, with([](Textes::Contexte& c) { c.coins = 95; }), 27, 29},
        {"bottle of this village already bought", 27, with([](Textes::Contexte& c) { c.bottles[0] = 1; c.coins = 500; }), 32, 0},
        {"desert seller looks at bottle 1", 27, with([](Textes::Contexte& c) { c.zone = 5; c.bottles[0] = 2; c.coins = 500; }), 27, 30},
        {"dark land seller, bottle 2 bought", 27, with([](Textes::Contexte& c) { c.zone = 6; c.coins = 500; }), 32, 0},
        {"red potion without an empty bottle", 106, with([](Textes::Contexte& c) { c.bottles[2] = 3; c.coins = 500; }), 105, 0},
        {"red potion", 106, with([](Textes::Contexte& c) { c.coins = 60; }), 106, 108},
        {"green potion, too poor", 161, with([](Textes::Contexte& c) { c.coins = 39; }), 161, 29},
        {"blue potion without a bottle", 176, with([](Textes::Contexte& c) { c.bottles[2] = 0; }), 175, 0},
        {"heart with full life", 114, with([](Textes::Contexte& c) { c.life = 4; c.lifeToAdd = 2; c.coins = 50; }), 128, 0},
        {"heart", 114, with([](Textes::Contexte& c) { c.coins = 10; }), 114, 129},
        {"magic without the lantern", 116, with([](Textes::Contexte& c) { c.items[5] = 0; c.coins = 50; }), 128, 0},
        {"magic already full", 118, with([](Textes::Contexte& c) { c.magic = 30; c.magicToAdd = 2; c.coins = 50; }), 128, 0},
        {"magic", 118, with([](Textes::Contexte& c) { c.coins = 30; }), 118, 129},
        {"arrows without a bow", 120, with([](Textes::Contexte& c) { c.items[0] = 0; c.coins = 50; }), 128, 0},
        {"arrows full", 120, with([](Textes::Contexte& c) { c.arrows = 30; c.coins = 50; }), 128, 0},
        {"bombs", 122, with([](Textes::Contexte& c) { c.coins = 30; }), 122, 129},
        {"bombs full", 122, with([](Textes::Contexte& c) { c.bombs = 10; c.coins = 30; }), 128, 0},
        {"cheap bow", 126, with([](Textes::Contexte& c) { c.coins = 49; }), 126, 29},
        {"chest game", 153, with([](Textes::Contexte& c) { c.coins = 10; }), 153, 0},
        {"chest game, too poor", 153, with([](Textes::Contexte& c) { c.coins = 9; }), 153, 29},
        {"no answer has a price", 107, with([](Textes::Contexte& c) { c.coins = 0; }), 107, 0},
        {"blacksmith tempers a first sword", 165, with([](Textes::Contexte& c) { c.swordLevel = 1; }), 166, 0},
        {"blacksmith and gloves", 165, with([](Textes::Contexte& c) { c.swordLevel = 3; c.items[8] = 1; c.selectedItem = 8; }), 169, 0},
        {"blacksmith and bow, all crystals", 165, with([](Textes::Contexte& c) { c.swordLevel = 3; c.crystalCount = 7; }), 172, 0},
        {"blacksmith and bow, six crystals", 165, with([](Textes::Contexte& c) { c.swordLevel = 3; c.crystalCount = 6; }), 165, 0},
        {"researcher, gift due", 196, with([](Textes::Contexte& c) { c.monsterKinds = 7; }), 203, 0},
        {"researcher, no gift left", 196, with([](Textes::Contexte& c) { c.hearts[43] = 1; c.monsterKinds = 45; }), 204, 0},
        {"researcher, all kinds", 196, with([](Textes::Contexte& c) { c.hearts[43] = 1; c.monsterKinds = 46; }), 205, 0},
    };
    for (const SwitchCase& c : cases) {
        Textes::Texte t = Textes::lookup(c.id, c.state);
        EXPECT_EQ(c.shownId, t.id) << c.name;
        EXPECT_EQ(c.nextId, t.nextId) << c.name;
    }
}

TEST(Textes, NumbersInTexts) {
    Textes::Contexte c;
    // An empty page here means the page is not compared, but rest is compared in each case, so the
    // 196 rows also assert that there is no second page. Worked numbers: 5 pieces leave 3 to the
    // next four, 4 crystals leave 3 of seven, and 14 kinds with two rewards taken leave 7 to 21.
    struct { int id; std::function<void(Textes::Contexte&)> set; std::string rest, page; } cases[] = {
        {3, [](Textes::Contexte& s) { s.pieces = 4; }, "Your heart count just increases!!!", ""},
        {3, [](Textes::Contexte& s) { s.pieces = 8; }, "Your heart count just increases!!!", ""},
        {3, [](Textes::Contexte& s) { s.pieces = 5; }, "Again 3 before having a new heart!!!", ""},
        {3, [](Textes::Contexte& s) { s.pieces = 7; }, "Again 1 before having a new heart!!!", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 1; }, "For what may it be used...?", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 1; s.progress = 1; }, "There are 6 left to find!!!", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 4; }, "There are 3 left to find!!!", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 5; }, "Only 2 left to find!!!", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 6; }, "You lack only one!!!", ""},
        {72, [](Textes::Contexte& s) { s.crystalCount = 7; }, "You have all the crystals, run to the castle and save Imara!!!", ""},
        {196, [](Textes::Contexte& s) { s.monsterKinds = 14; s.hearts[38] = s.hearts[39] = 1; }, "",
         "Again 7 different enemies before the next reward."},
        {196, [](Textes::Contexte& s) { s.monsterKinds = 13; s.hearts[38] = 1; }, "",
         "You just lack only one enemy before the next reward!!!"},
    };
    for (auto& k : cases) {
        // A new state for each case, so no counter carries over from the one before.
        Textes::Contexte s;
        k.set(s);
        Textes::Texte t = Textes::lookup(k.id, s);
        EXPECT_EQ(k.id, t.id);
        if (!k.page.empty()) {
            EXPECT_EQ(k.page, t.page);
        }
        EXPECT_EQ(k.rest, t.rest);
    }
    // Uses the untouched state c: the counters tested above appear on the second page, not in
    // these first pages.
    EXPECT_EQ("You find a piece of heart!!!", Textes::lookup(3, c).page);
    EXPECT_EQ("You find a Magic Crystal!!!", Textes::lookup(72, c).page);
}
