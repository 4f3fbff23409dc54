// SPDX-License-Identifier: GPL-3.0-or-later
// The pause menu and the quit box played through the real game: the world
// stays frozen while the windows are in or still sliding, and play goes on
// once they are out; the windows' pictures half and fully slid in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/Picture.h"
#include "../support/Replay.h"

namespace {

// A loaded game in the home, the hero on open floor facing down.
replay::SaveRecord homeSave() {
    replay::SaveRecord save;
    save.zone(21).at(86, 40).facing(1);
    return save;
}

// The menu's sheets, as the game reads them.
struct MenuSheets {
    replay::Picture border, hearts, font, items;
    bool load() {
        return border.load("data/images/menu/bord.png") && hearts.load("data/images/menu/coeur.png") &&
               font.load("data/images/texte/font.png") && items.load("data/images/statut/inventaire.png");
    }
};

// What the menu lays over the world at slide offset o (0 fully in): each
// window shifted out toward its own side by o, every picture that would start
// more than 14 pixels off the left or top edge left out.
class MenuPicture {
public:
    MenuPicture(replay::Picture& p, const MenuSheets& s) : pic(p), sheets(s) {}

    void window(int x, int y, int columns, int rows, int sx, int sy) {
        for (int c = 0; c < columns; c++)
            for (int r = 0; r < rows; r++) {
                const int tx = c == 0 ? 0 : (c == columns - 1 ? 2 : 1);
                const int ty = r == 0 ? 0 : (r == rows - 1 ? 2 : 1);
                put(sheets.border, 16 * tx, 16 * ty, 16, 16, x + 16 * c + sx, y + 16 * r + sy, true);
            }
    }
    void line(const std::string& text, int x, int y, int sx, int sy) {
        if (x + sx < -14 || y + sy < -14) return;
        pic.letter(sheets.font, text, x + sx, y + sy);
    }
    void put(const replay::Picture& src, int fx, int fy, int w, int h, int x, int y, bool keyed) {
        if (x < -14 || y < -14) return;
        pic.paste(src, fx, fy, w, h, x, y, keyed);
    }

private:
    replay::Picture& pic;
    const MenuSheets& sheets;
};

// The four windows of a hero with 3 hearts, 32 magic (shown with the
// lantern), no sword, shield or pendant, no crystal, 5 pieces of heart and
// 01:02:03 of play, who owns no item of the grid but perhaps the lantern.
void drawMenu(replay::Picture& pic, const MenuSheets& sheets, int o, bool lantern) {
    MenuPicture m(pic, sheets);
    m.window(16, 16, 7, 9, -o, 0);
    m.line("X", 20, 20, -o, 0);
    if (lantern) m.put(sheets.items, 32, 17, 16, 17, 96 - o, 64, false);  // item 5 of the grid

    m.window(144, 16, 10, 9, 0, -o);
    std::vector<std::string> lines = {"STATUS:", "", "LIFE      : 06/06"};
    if (lantern) lines.push_back("MAGIC     : 32/32");
    for (const char* l : {"STRENGTH  : 0", "DEFENSE   : 0", "TIME      : 01:02:03"}) lines.push_back(l);
    for (size_t i = 0; i < lines.size(); i++)
        if (!lines[i].empty()) m.line(lines[i], 148, i == 0 ? 20 : 12 + 16 * static_cast<int>(i), 0, -o);

    m.window(16, 176, 14, 3, 0, o);
    m.line("CRYSTALS:", 20, 180, 0, o);
    for (int i = 0; i < 7; i++) m.put(sheets.items, 32, 68, 16, 16, 32 + 29 * i, 198 + o, false);

    m.put(sheets.border, 0, 0, 48, 48, 256 + o, 176, true);
    m.put(sheets.hearts, 16, 0, 16, 16, 272 + o, 192, true);  // 5 pieces: one past the last heart
}

}  // namespace

// Half slid in, fully in and half out again, with and without the lantern:
// the windows are the border sheet's tiles, the status lines in the game's
// font (without the lantern there is no magic line and STRENGTH moves up to
// y 60), the heart window shows the one-piece picture for 5 pieces, the time
// reads 01:02:03.
TEST(MenuReplay, WindowsHalfAndFullySlidInShowTheRecord) {
    MenuSheets sheets;
    if (!sheets.load()) GTEST_SKIP() << "no menu pictures built";
    for (bool lantern : {false, true}) {
        SCOPED_TRACE(lantern ? "with the lantern" : "without the lantern");
        shelltest::TempDir dir;
        replay::SaveRecord save = homeSave();
        save.seconds(3723);
        for (int i = 8; i < 13; i++) save.heart(i);
        if (lantern) save.item(replay::Item::Lantern, 1);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(5);
        const int opened = s.frame;
        s.press();
        s.at(opened, "shot world.png");     // drawn with the windows all out
        s.at(opened + 3, "state half.json");
        s.at(opened + 4, "shot half.png");  // drawn at slide 100
        s.at(opened + 7, "state full.json");
        s.at(opened + 8, "shot full.png");
        s.wait(6);
        const int closed = s.frame;
        s.press();
        s.at(closed + 3, "state out.json");
        s.at(closed + 4, "shot out.png");   // on its way out, at slide 100 again
        s.wait(10);
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        ASSERT_EQ(100, r.state("half.json")["menuSlide"].get<int>());
        ASSERT_EQ(200, r.state("full.json")["menuSlide"].get<int>());
        EXPECT_TRUE(r.state("half.json")["frozen"].get<bool>());

        ASSERT_EQ(100, r.state("out.json")["menuSlide"].get<int>());
        EXPECT_TRUE(r.state("out.json")["frozen"].get<bool>());

        replay::Picture world, half, full, out;
        ASSERT_TRUE(world.load(r.file("world.png")) && half.load(r.file("half.png")) && full.load(r.file("full.png")) &&
                    out.load(r.file("out.png")));
        for (const auto& shot : {std::make_pair(&half, 100), std::make_pair(&full, 0), std::make_pair(&out, 100)}) {
            const int o = shot.second;
            replay::Picture expected = world;
            drawMenu(expected, sheets, o, lantern);
            // The flashing cursor, over the first item's place.
            expected.paste(*shot.first, 24 - o, 24, 32, 32, 24 - o, 24, false);
            EXPECT_EQ(0, shot.first->differences(expected, 0, 0, 320, 240)) << "slide offset " << o;
        }
        // Half in, the heart window is still out of sight; fully in it covers the world.
        EXPECT_EQ(0, half.differences(world, 256, 176, 48, 48));
        EXPECT_GT(full.differences(world, 256, 176, 48, 48), 0);
    }
}

TEST(MenuReplay, ClosingTheMenuGivesPlayBackOnceTheWindowsAreOut) {
    shelltest::TempDir dir;
    homeSave().write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.state("before.json");
    s.press();  // opens: 8 frames of slide
    s.wait(10);
    s.state("open.json");
    const int close = s.frame;
    s.record(14);
    s.press();  // closes: 8 more frames of slide
    s.wait(8);
    s.hold({"down"}, 10);
    s.state("walked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;

    const replay::Json before = r.state("before.json");
    ASSERT_FALSE(before.is_null());
    EXPECT_FALSE(before["frozen"].get<bool>());
    const replay::Json open = r.state("open.json");
    EXPECT_TRUE(open["menuOpen"].get<bool>());
    EXPECT_TRUE(open["frozen"].get<bool>());
    // Pressed on frame `close`: the slide out runs for 8 frames, frozen all along.
    EXPECT_FALSE(r.frame(close + 1)["menuOpen"].get<bool>());
    EXPECT_TRUE(r.frame(close + 3)["frozen"].get<bool>());
    int unfrozen = -1;
    for (int f = close; f < close + 14; f++)
        if (!r.frame(f)["frozen"].get<bool>()) {
            unfrozen = f;
            break;
        }
    ASSERT_NE(-1, unfrozen) << "the world never thawed after the menu closed";
    // Eight frames of slide, the frame of the press included; the last one thaws the world.
    EXPECT_EQ(close + 7, unfrozen);
    const replay::Json walked = r.state("walked.json");
    EXPECT_FALSE(walked["frozen"].get<bool>());
    EXPECT_GT(walked["hero"]["y"].get<int>(), before["hero"]["y"].get<int>()) << "the hero cannot walk";
}

TEST(MenuReplay, ContinueInTheQuitBoxGivesPlayBack) {
    shelltest::TempDir dir;
    homeSave().write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(5);
    s.state("before.json");
    s.press("escape");
    s.wait(10);
    s.state("asked.json");
    s.press();  // the whole page
    s.press();  // "Continue", the choice the box opens on
    s.wait(3);
    s.hold({"down"}, 10);
    s.state("walked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;

    const replay::Json asked = r.state("asked.json");
    EXPECT_TRUE(asked["textOpen"].get<bool>());
    EXPECT_EQ(215, asked["textId"].get<int>());
    EXPECT_TRUE(asked["frozen"].get<bool>());
    const replay::Json walked = r.state("walked.json");
    EXPECT_FALSE(walked["textOpen"].get<bool>());
    EXPECT_FALSE(walked["frozen"].get<bool>());
    EXPECT_GT(walked["hero"]["y"].get<int>(), r.state("before.json")["hero"]["y"].get<int>());
}
