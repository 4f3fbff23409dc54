// SPDX-License-Identifier: GPL-3.0-or-later
// The monsters screen played through the real game from crafted saves: the
// pages are the frame sheet's cells with the title in the game's font, and
// each defeated kind shows its own figure, centred in its cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Picture.h"
#include "../support/Replay.h"
#include "screens/Bestiaire.h"

namespace {

using replay::Picture;

// A save with the monster book and the kinds given defeated.
void writeSave(const shelltest::TempDir& dir, const std::vector<int>& kinds) {
    replay::SaveRecord save;
    save.zone(21).at(86, 40).item(replay::Item::MonsterBook, 1);
    for (int k : kinds) save.monster(k);
    save.write(dir);
}

// Opens the screen and shoots page 0, turns right to pages 1, 2, 3 and on to
// page 0 again, then left back to page 3: shots p0 p1 p2 p3 wrap0 wrap3.
replay::Script pagesScript() {
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.press("m");
    s.shot("p0.png");
    s.state("p0.json");
    for (const char* name : {"p1", "p2", "p3", "wrap0"}) {
        s.press("right");
        s.shot(std::string(name) + ".png");
        s.state(std::string(name) + ".json");
    }
    s.press("left");
    s.shot("wrap3.png");
    s.state("wrap3.json");
    s.press();
    s.state("back.json");
    return s;
}

// An empty page as the frame sheet's cells make it: background cells, the
// banner ending at x 112 with "MONSTERS " and the page number, one panel a cell.
Picture emptyPage(const Picture& frames, const Picture& font, int page) {
    Picture p = Picture::filled(320, 240, 0, 0, 0);
    auto cell = [&](int sx, int sy, int x, int y) { p.paste(frames, sx, sy, 16, 16, x, y, false); };
    for (int y = 0; y < 240; y += 16)
        for (int x = 0; x < 320; x += 16) cell(16, 16, x, y);
    const int leftY[3] = {0, 16, 32}, middleY[3] = {0, 64, 32};
    for (int r = 0; r < 3; r++) {
        cell(0, leftY[r], 16, 16 * r);
        for (int x = 32; x < 112; x += 16) cell(16, middleY[r], x, 16 * r);
        cell(32, leftY[r], 112, 16 * r);
    }
    p.letter(font, "MONSTERS " + std::to_string(page + 1), 40, 17);
    int count = 0;
    const Bestiaire::Cell* cells = Bestiaire::cells(page, count);
    for (int i = 0; i < count; i++) {
        const int x = cells[i].x, y = cells[i].y, w = cells[i].w, h = cells[i].h;
        for (int j = 0; y + 16 + 16 * j < y + h - 16; j++)
            for (int k = 0; x + 16 + 16 * k < x + w - 16; k++) cell(16, 64, x + 16 + 16 * k, y + 16 + 16 * j);
        for (int k = 0; x + 16 + 16 * k < x + w - 16; k++) {
            cell(16, 48, x + 16 + 16 * k, y);
            cell(16, 80, x + 16 + 16 * k, y + h - 16);
        }
        for (int j = 0; y + 16 + 16 * j < y + h - 16; j++) {
            cell(0, 64, x, y + 16 + 16 * j);
            cell(32, 64, x + w - 16, y + 16 + 16 * j);
        }
        cell(0, 48, x, y);
        cell(32, 48, x + w - 16, y);
        cell(0, 80, x, y + h - 16);
        cell(32, 80, x + w - 16, y + h - 16);
    }
    return p;
}

// A kind's first picture in its sheet, and the cell that shows it.
struct Figure {
    int kind;
    int sx, sy, w, h;           // the standing picture: layout and facing of its type
    int cx, cy, cw, ch;         // its cell
    void drawInto(Picture& p) const {
        Picture sheet;
        ASSERT_TRUE(sheet.load("data/images/ennemi/ennemi" + std::to_string(kind) + ".png"));
        p.paste(sheet, sx, sy, w, h, cx + (cw - w) / 2, cy + (ch - h) / 2, true);
    }
};
// Kind 4 (one row of frames) in the first cell of page 0, kind 12 (facing
// right, two columns by facing) in the fourth, kind 45 in the 80 x 88 cell of page 3.
const Figure kind4 = {4, 0, 0, 16, 17, 152, 8, 32, 32};
const Figure kind12 = {12, 17, 0, 17, 17, 16, 48, 48, 48};
const Figure kind45 = {45, 0, 0, 66, 76, 224, 104, 80, 88};

struct Pages {
    shelltest::TempDir dir;
    replay::Run run;
    Picture shot[6];  // p0 p1 p2 p3 wrap0 wrap3
};

void play(const std::vector<int>& kinds, Pages& out) {
    writeSave(out.dir, kinds);
    out.run = replay::run(out.dir, pagesScript());
    ASSERT_TRUE(out.run.ok()) << out.run.err;
    const char* names[6] = {"p0", "p1", "p2", "p3", "wrap0", "wrap3"};
    for (int i = 0; i < 6; i++) ASSERT_TRUE(out.shot[i].load(out.run.file(std::string(names[i]) + ".png"))) << names[i];
}

}  // namespace

TEST(BestiaireReplay, PagesAreFramedCellsAndTurnAroundTheFour) {
    Picture frames, font;
    if (!frames.load("data/images/logos/cadres.png") || !font.load("data/images/texte/font.png"))
        GTEST_SKIP() << "no screen pictures built";
    Pages none;
    play({}, none);
    for (int page = 0; page < 4; page++)
        EXPECT_EQ(0, none.shot[page].differences(emptyPage(frames, font, page), 0, 0, 320, 240)) << "page " << page;
    // Right on the last page shows the first, left on the first the last.
    EXPECT_EQ(0, none.run.state("wrap0.json")["monstersPage"].get<int>());
    EXPECT_EQ(3, none.run.state("wrap3.json")["monstersPage"].get<int>());
    EXPECT_EQ(0, none.shot[4].differences(none.shot[0], 0, 0, 320, 240));
    EXPECT_EQ(0, none.shot[5].differences(none.shot[3], 0, 0, 320, 240));
    EXPECT_EQ(13, none.run.state("p0.json")["mode"].get<int>());
    EXPECT_EQ(0, none.run.state("back.json")["mode"].get<int>());
}

TEST(BestiaireReplay, DefeatedKindsShowTheirFiguresCentredInTheirCells) {
    Pages none, some, guardian;
    play({}, none);
    play({4, 12}, some);
    play({45}, guardian);

    // Kinds 4 and 12: figures in the first and fourth cells of page 0, empty
    // frames everywhere else and on the other pages.
    Picture page0 = none.shot[0];
    kind4.drawInto(page0);
    kind12.drawInto(page0);
    EXPECT_EQ(0, some.shot[0].differences(page0, 0, 0, 320, 240));
    EXPECT_GT(some.shot[0].differences(none.shot[0], 0, 0, 320, 240), 0);
    for (int page = 1; page < 4; page++)
        EXPECT_EQ(0, some.shot[page].differences(none.shot[page], 0, 0, 320, 240)) << "page " << page;
    EXPECT_EQ(0, some.shot[4].differences(page0, 0, 0, 320, 240)) << "page 0 again after page 3";

    // The largest figure is centred in the largest cell like the others.
    Picture page3 = none.shot[3];
    kind45.drawInto(page3);
    EXPECT_EQ(0, guardian.shot[3].differences(page3, 0, 0, 320, 240));
    EXPECT_GT(guardian.shot[3].differences(none.shot[3], 0, 0, 320, 240), 0);
    // Drawing the figures leaves play as it was: the world runs on afterwards.
    EXPECT_FALSE(guardian.run.state("back.json")["frozen"].get<bool>());
}
