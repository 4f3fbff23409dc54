// SPDX-License-Identifier: GPL-3.0-or-later
// The world answering the hero, played by the replay tool: chests, signs,
// locked and boss doors, the save box, the characters and the texts that
// act when they close. Real zones where they hold what a check needs, small
// maps written by the test where it needs a room of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/MapWriter.h"
#include "../support/Replay.h"
#include "../support/Shots.h"

namespace {

using replay::Json;

bool hasSound(const Json& st, int id) {
    for (const auto& s : st["lastSounds"])
        if (s.get<int>() == id) return true;
    return false;
}

[[maybe_unused]] bool hasFlag(const Json& st, int g, int i) {
    for (const auto& f : st["hero"]["flags"])
        if (f[0].get<int>() == g && f[1].get<int>() == i) return true;
    return false;
}

// The 32-bit integer at `index` of a save file.
int saveInt(const std::vector<unsigned char>& bytes, int index) {
    const size_t at = static_cast<size_t>(index) * 4;
    if (bytes.size() < at + 4) return -1;
    return static_cast<int>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (unsigned(bytes[at + 3]) << 24));
}

// Presses `key` at the script's frame and writes the state of that frame.
void pressAndState(replay::Script& s, const std::string& key, const std::string& state) {
    s.at(s.frame, "down " + key);
    s.at(s.frame, "state " + state);
    s.at(s.frame + 2, "up " + key);
    s.frame += 6;
}

}  // namespace

// The shield's chest of the home: the text comes with the jingle and the hero
// holds the shield up; closing the text gives the shield; and once the hero
// has it, the chest is drawn open at the next visit and gives nothing more.
TEST(WorldAnswers, ChestShowsItsTreasureGrantsItAndStaysOpen) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(240, 168).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    pressAndState(s, "space", "opened.json");
    s.at(s.frame - 6, "shot opened.png");
    s.closeText();
    s.wait(2);
    s.state("closed.json");
    // Save and quit, then play the saved game again with the hero back at the chest.
    s.tiredBox(1);
    s.wait(2);
    s.state("logo.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;

    const Json opened = r.state("opened.json");
    EXPECT_TRUE(opened["textOpen"].get<bool>());
    EXPECT_EQ(1, opened["textId"].get<int>());
    EXPECT_TRUE(hasSound(opened, 19));
    EXPECT_EQ(1, opened["hero"]["shownTreasure"].get<int>());
    EXPECT_EQ(0, opened["hero"]["shieldLevel"].get<int>());
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("opened.png")));
    // (the shield held up covers the middle of the chest)
    EXPECT_TRUE(replay::showsTile(shot, 240, 160, 304, 0, 0, 4, 8)) << "the chest is drawn open";
    EXPECT_TRUE(replay::showsTile(shot, 240, 160, 304, 12, 0, 4, 8));

    const Json closed = r.state("closed.json");
    EXPECT_FALSE(closed["textOpen"].get<bool>());
    EXPECT_EQ(1, closed["hero"]["shieldLevel"].get<int>());
    EXPECT_EQ(0, closed["hero"]["shownTreasure"].get<int>());
    EXPECT_EQ(2, r.state("logo.json")["mode"].get<int>());

    // The next visit: the saved game, with the hero put back below the chest.
    std::vector<unsigned char> saved = shelltest::readBytes(dir.file("save/kesh1.dat"));
    ASSERT_EQ(7072u, saved.size());
    EXPECT_EQ(1, saveInt(saved, 12)) << "the shield is in the save";
    std::vector<int> ints(1768);
    for (int i = 0; i < 1768; ++i) ints[i] = saveInt(saved, i);
    ints[2] = 240;
    ints[3] = 168;
    ints[4] = 0;
    shelltest::writeBytes(dir.file("save/kesh1.dat"), shelltest::littleInts(ints));
    replay::Script again;
    again.loadGame();
    again.wait(2);
    again.shot("again.png");
    pressAndState(again, "space", "again.json");
    replay::Run r2 = replay::run(dir, again);
    ASSERT_TRUE(r2.ok()) << r2.err;
    const Json st = r2.state("again.json");
    EXPECT_FALSE(st["textOpen"].get<bool>());
    EXPECT_FALSE(hasSound(st, 19));
    ASSERT_TRUE(shot.load(r2.file("again.png")));
    EXPECT_TRUE(replay::showsTile(shot, 240, 160, 304, 0, 0, 16, 8)) << "the chest is drawn open";
}

namespace {

// A record with something in every part of it.
replay::SaveRecord fullRecord() {
    replay::SaveRecord save;
    save.life(9, 12).magic(20, 64).coins(123).arrows(7).bombs(3).shield(1).sword(3).progress(3);
    save.item(replay::Item::Bow, 2).item(replay::Item::Gloves, 1).bottle(1, 2);
    save.heart(8).heart(21).crystal(0).crystal(2).pendant(1);
    save.dungeonItem(0, 0, 1).dungeonItem(0, 2, 1).dungeonItem(0, 3, 2).flag(1, 3).flag(0, 1);
    return save;
}

// The parts of the hero's record a state file shows.
void expectSameRecord(const Json& a, const Json& b) {
    for (const char* key : {"life", "lifeMax", "magic", "magicMax", "coins", "arrows", "bombs", "shieldLevel",
                            "swordLevel", "progress", "items", "bottles", "hearts", "crystals", "pendants",
                            "dungeonItems", "flags"})
        EXPECT_EQ(a["hero"][key], b["hero"][key]) << key;
}

// An open dungeon floor for zone 12, big enough for the forest temple's rooms.
void openTemple(const shelltest::TempDir& dir) { replay::MapWriter(2240, 1200, 1047).write(dir.file("maps"), 12); }

}  // namespace

// "Save and quit" in the overworld writes the slot with the hero at the
// home's start and returns to the logo; loading the slot gives the record back.
TEST(WorldAnswers, SaveAndQuitInTheOverworldRestartsAtHome) {
    shelltest::TempDir dir;
    fullRecord().zone(1).at(472, 600).facing(2).write(dir);
    replay::Script s;
    s.loadGame();
    s.hold({"down"}, 10);
    s.state("before.json");
    s.tiredBox(1);
    s.wait(2);
    s.state("logo.json");
    s.loadFromLogo();
    s.wait(2);
    s.state("loaded.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_EQ(2, r.state("logo.json")["mode"].get<int>());
    const std::vector<unsigned char> saved = shelltest::readBytes(dir.file("save/kesh1.dat"));
    ASSERT_EQ(7072u, saved.size());
    EXPECT_EQ(21, saveInt(saved, 1));
    EXPECT_EQ(86, saveInt(saved, 2));
    EXPECT_EQ(24, saveInt(saved, 3));
    EXPECT_EQ(1, saveInt(saved, 4));
    const Json loaded = r.state("loaded.json");
    EXPECT_EQ(0, loaded["mode"].get<int>());
    EXPECT_EQ(21, loaded["zone"].get<int>());
    EXPECT_EQ(86, loaded["hero"]["x"].get<int>());
    EXPECT_EQ(24, loaded["hero"]["y"].get<int>());
    expectSameRecord(r.state("before.json"), loaded);
}

// In a dungeon the slot keeps the dungeon and the place where the hero came in.
TEST(WorldAnswers, SaveAndQuitInADungeonRestartsAtItsEntry) {
    shelltest::TempDir dir;
    openTemple(dir);
    fullRecord().zone(12).at(600, 1100).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();  // the dungeon's name
    s.hold({"left"}, 12);
    s.state("before.json");
    s.tiredBox(1);
    s.wait(2);
    s.loadFromLogo();
    s.closeText();
    s.wait(2);
    s.state("loaded.json");
    replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json before = r.state("before.json");
    ASSERT_LT(before["hero"]["x"].get<int>(), 600) << "the hero walked away from the entry";
    const std::vector<unsigned char> saved = shelltest::readBytes(dir.file("save/kesh1.dat"));
    EXPECT_EQ(12, saveInt(saved, 1));
    EXPECT_EQ(600, saveInt(saved, 2));
    EXPECT_EQ(1100, saveInt(saved, 3));
    EXPECT_EQ(0, saveInt(saved, 4));
    const Json loaded = r.state("loaded.json");
    EXPECT_EQ(12, loaded["zone"].get<int>());
    EXPECT_EQ(600, loaded["hero"]["x"].get<int>());
    EXPECT_EQ(1100, loaded["hero"]["y"].get<int>());
    expectSameRecord(before, loaded);
}

// "Quit without saving" returns to the logo and leaves the slot as it was,
// whatever happened since it was loaded.
TEST(WorldAnswers, QuitWithoutSavingLeavesTheSlotUntouched) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(240, 168).facing(0).write(dir);
    const std::vector<unsigned char> before = shelltest::readBytes(dir.file("save/kesh1.dat"));
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.press("space");  // the shield's chest
    s.closeText();
    s.tiredBox(2);
    s.wait(2);
    s.state("logo.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    EXPECT_EQ(2, r.state("logo.json")["mode"].get<int>());
    EXPECT_EQ(before, shelltest::readBytes(dir.file("save/kesh1.dat")));
}

namespace {

// A sign of a built map: its tile and text.
struct Sign {
    int zone, tx, ty, text;
};

// A map of data/map, read as the game reads it.
struct BuiltMap {
    int w = 0, h = 0, cols = 0, rows = 0;
    std::vector<int> tiles, firstCell;
    std::vector<std::vector<int>> uppers, infos;  // (tx, ty, value)

    explicit BuiltMap(int zone) {
        std::ifstream in("data/map/carte" + std::to_string(zone) + ".map");
        if (!(in >> w >> h)) return;
        cols = w / 16;
        rows = h / 16;
        tiles.assign(size_t(cols) * rows, 0);
        firstCell.assign(size_t(cols) * rows, 0);
        for (int tx = 0; tx < cols; ++tx)
            for (int ty = 0; ty < rows; ++ty) {
                int c[4];
                in >> tiles[size_t(tx) * rows + ty] >> c[0] >> c[1] >> c[2] >> c[3];
                firstCell[size_t(tx) * rows + ty] = c[0];
            }
        for (auto* list : {&uppers, &infos}) {
            int n = 0, tx, ty, v;
            in >> n;
            for (int i = 0; i < n && (in >> tx >> ty >> v); ++i) list->push_back({tx, ty, v});
        }
    }
    bool inside(int tx, int ty) const { return tx >= 0 && tx < cols && ty >= 0 && ty < rows; }
    int tile(int tx, int ty) const { return inside(tx, ty) ? tiles[size_t(tx) * rows + ty] : 0; }
    int upper(int tx, int ty) const {
        for (const auto& u : uppers)
            if (u[0] == tx && u[1] == ty) return u[2];
        return 0;
    }
};

// The signs of the overworld's built maps: a sign tile with a text in its
// info.
std::vector<Sign> overworldSigns() {
    static const int signTiles[] = {33, 34, 36, 2435, 2437, 2439};
    std::vector<Sign> signs;
    for (int zone = 1; zone <= 11; ++zone) {
        const BuiltMap m(zone);
        for (const auto& i : m.infos) {
            if (!m.inside(i[0], i[1]) || i[2] == 0 || m.firstCell[size_t(i[0]) * m.rows + i[1]] == 0) continue;
            for (int s : signTiles)
                if (m.tile(i[0], i[1]) == s) signs.push_back({zone, i[0], i[1], i[2]});
        }
    }
    return signs;
}

// Loads a game at (x, y) facing `direction` in `zone`, presses the action key
// and tells what text opened (0 none).
int textRead(int zone, int x, int y, int direction) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(zone).at(x, y).facing(direction).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.press("space");
    s.wait(2);
    s.state("read.json");
    replay::Run r = replay::run(dir, s);
    EXPECT_TRUE(r.ok()) << r.err;
    const Json st = r.state("read.json");
    return st["textOpen"].get<bool>() ? st["textId"].get<int>() : 0;
}

}  // namespace

// Every sign of the overworld reads its text to a hero below it facing up,
// and nothing to a hero beside it facing it.
TEST(WorldAnswers, EveryOverworldSignReadsFromBelowOnly) {
    const std::vector<Sign> signs = overworldSigns();
    ASSERT_FALSE(signs.empty()) << "no sign in data/map: build the data first";
    for (const Sign& sign : signs) {
        SCOPED_TRACE("zone " + std::to_string(sign.zone) + " sign at tile (" + std::to_string(sign.tx) + ", " +
                     std::to_string(sign.ty) + ")");
        EXPECT_EQ(sign.text, textRead(sign.zone, 16 * sign.tx, 16 * sign.ty + 8, 0));
        EXPECT_EQ(0, textRead(sign.zone, 16 * sign.tx - 16, 16 * sign.ty - 8, 3));
    }
}

// The small-key chest at (640, 112) of the forest temple: its key text sets
// the chest's flag, so it is open at the next visit; a chest that the zone's
// table does not know (the map's own at (800, 112)) gives its key and sets no
// flag, so it is closed again at the next visit.
TEST(WorldAnswers, KeyChestFlagsKeepTheirChestOpen) {
    shelltest::TempDir dir;
    replay::MapWriter map(2240, 1200, 1047);
    map.tile(50, 7, 303, 1).info(50, 7, 70);
    map.write(dir.file("maps"), 12);
    replay::SaveRecord().zone(12).at(644, 120).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();
    s.press("space");
    s.closeText();
    s.wait(2);
    s.state("known.json");
    s.hold({"right"}, 80);
    s.hold({"up"}, 2);  // facing the chest
    s.wait(2);
    s.press("space");
    s.closeText();
    s.wait(2);
    s.state("unknown.json");
    s.tiredBox(1);
    s.wait(2);
    // The next visit.
    s.loadFromLogo();
    s.closeText();
    s.wait(2);
    s.shot("again.png");
    pressAndState(s, "space", "again.json");
    s.hold({"right"}, 80);
    s.hold({"up"}, 2);
    s.wait(2);
    s.press("space");
    s.wait(2);
    s.state("again-unknown.json");
    // (the temple's guards are left out: the chests are what counts here)
    replay::Run r = replay::run(dir, s, "--mute --no-enemies --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;

    const Json known = r.state("known.json");
    EXPECT_EQ(1, known["hero"]["keys"].get<int>());
    EXPECT_TRUE(hasFlag(known, 1, 1));
    const Json unknown = r.state("unknown.json");
    ASSERT_EQ(804, unknown["hero"]["x"].get<int>());
    EXPECT_EQ(2, unknown["hero"]["keys"].get<int>());
    EXPECT_EQ(1u, unknown["hero"]["flags"].size()) << "no flag for a chest the zone does not know";

    const Json again = r.state("again.json");
    EXPECT_FALSE(again["textOpen"].get<bool>()) << "the flagged chest is empty";
    EXPECT_EQ(2, again["hero"]["keys"].get<int>());
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("again.png")));
    const int camX = again["camera"][0].get<int>(), camY = again["camera"][1].get<int>();
    EXPECT_TRUE(replay::showsTile(shot, 640 - camX, 112 - camY, 304, 0, 0, 16, 8)) << "the flagged chest is drawn open";
    EXPECT_TRUE(replay::showsTile(shot, 800 - camX, 112 - camY, 303, 0, 0, 12, 16)) << "the other one closed";
    const Json second = r.state("again-unknown.json");
    EXPECT_TRUE(second["textOpen"].get<bool>()) << "the other chest is closed again";
    EXPECT_EQ(70, second["textId"].get<int>());
}

// The boss door of the forest temple: the boss key opens it (and its flag is
// set); walking through into the boss room shuts it behind the hero, once, with
// the door's sound, the hero a step into the room, the boss music and gauge.
TEST(WorldAnswers, BossDoorOpensWithTheKeyAndShutsOnceBehindTheHero) {
    // The forest temple as built: the boss door at tiles (119, 16) and
    // (120, 16), between the great hall below and the guardian's glade.
    shelltest::TempDir dir;
    replay::SaveRecord().zone(12).at(1912, 266).facing(0).dungeonItem(0, 2, 1).write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();
    s.at(s.frame, "down up");
    const int walk = s.frame;
    s.record(60);
    s.wait(60);
    s.at(s.frame, "up up");
    s.shot("shut.png");
    s.tiredBox(0);  // a text closed in the room: the room events run again
    s.wait(2);
    s.state("later.json");
    // The guardian's crystal, taken: its text, the save question, "Game saved."
    s.at(s.frame, "spawn pickup 11 1912 140 0 0");  // (the hero walked on to y 150)
    s.hold({"up"}, 4);
    s.state("taken.json");
    // Two pages for the crystal, the question, "Game saved.": each page shown
    // whole, then closed.
    for (int k = 0; k < 8; ++k) {
        s.wait(4);
        s.press();
    }
    s.state("read.json");
    s.hold({"down"}, 60);
    s.state("out.json");
    // With sound, for the boss music.
    replay::Run r = replay::run(dir, s, "");
    ASSERT_TRUE(r.ok()) << r.err;

    int opened = -1, shut = -1;
    for (int f = walk; f < walk + 60; ++f) {
        const Json st = r.frame(f);
        if (opened < 0 && hasSound(st, 20)) opened = f;
        else if (opened >= 0 && shut < 0 && hasSound(st, 20)) shut = f;
    }
    ASSERT_GE(opened, 0) << "the door never opened";
    EXPECT_TRUE(hasFlag(r.frame(opened), 1, 6));
    EXPECT_EQ(1, r.frame(opened)["hero"]["dungeonItems"][0][2].get<int>()) << "the boss key stays";
    ASSERT_GE(shut, 0) << "the door never shut";
    const Json before = r.frame(shut - 1), after = r.frame(shut);
    EXPECT_EQ(std::vector<int>({1760, 0, 2080, 240}), after["room"].get<std::vector<int>>());
    EXPECT_EQ(before["hero"]["y"].get<int>() - 16, after["hero"]["y"].get<int>()) << "a step into the room";
    EXPECT_EQ(1, after["music"]["special"].get<int>());
    EXPECT_EQ(1, after["bossGauge"]["mode"].get<int>());
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("shut.png")));
    EXPECT_TRUE(replay::showsTile(shot, 144, 224, 1041) && replay::showsTile(shot, 160, 224, 1040))
        << "the wall is whole again";
    // The room's pots, put back as the hero came in (the map has bare floor there).
    // (those of the top row lie under the HUD)
    for (int x : {1792, 2032}) EXPECT_TRUE(replay::showsTile(shot, x - 1760, 192, 31)) << "the pot at x " << x;

    const Json later = r.state("later.json");
    EXPECT_FALSE(hasSound(later, 20)) << "the door shuts only once";

    // Once the crystal's texts are read, the door is open again: the hero
    // walks out of the boss room.
    EXPECT_TRUE(r.state("taken.json")["textOpen"].get<bool>()) << "the crystal is taken";
    const Json read = r.state("read.json");
    EXPECT_FALSE(read["textOpen"].get<bool>());
    EXPECT_EQ(1, read["hero"]["crystals"][0].get<int>());
    EXPECT_EQ(240, r.state("out.json")["room"][1].get<int>()) << "out through the open door";
}

namespace {

// A still character (kind 2) saying `text`, just in front of a hero at
// (x, y) facing up.
std::string characterAbove(int x, int y, int text) {
    return "spawn npc 2 " + std::to_string(x) + " " + std::to_string(y - 18) + " " + std::to_string(text);
}

}  // namespace

// The monster researcher's gift: with one reward left he gives it; once all
// six are given, closing the gift text shows nothing and changes nothing.
TEST(WorldAnswers, TheResearchersGiftEndsOnceAllSixAreGiven) {
    for (int left = 1; left >= 0; --left) {
        SCOPED_TRACE(left ? "one gift left" : "every gift given");
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(44).at(152, 150).facing(0);
        for (int h = 38; h <= 43 - left; ++h) save.heart(h);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.at(s.frame, characterAbove(152, 150, 203));
        s.wait(2);
        s.press("space");
        s.closeText();
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        // the character spawned, beside the researcher the house holds
        const Json spoken = replay::firstWith(st["npcs"], "type", 2);
        ASSERT_FALSE(spoken.is_null());
        if (left) {
            EXPECT_TRUE(st["textOpen"].get<bool>());
            EXPECT_EQ(3, st["textId"].get<int>());
            EXPECT_EQ(1, st["hero"]["hearts"][43].get<int>());
            EXPECT_EQ(196, spoken["textId"].get<int>());
        } else {
            EXPECT_FALSE(st["textOpen"].get<bool>());
            EXPECT_FALSE(st["frozen"].get<bool>());
            EXPECT_EQ(203, st["textId"].get<int>());
            EXPECT_EQ(203, spoken["textId"].get<int>());
        }
    }
}

// The companion found (text 87) follows the hero: within 128 pixels the story
// moves to 6; beyond, she stands and the story goes back to 5; coming back
// picks her up again.
TEST(WorldAnswers, AFollowerLeftBehindSetsTheStoryBack) {
    shelltest::TempDir dir;
    replay::MapWriter(1600, 960, 0).write(dir.file("maps"), 2);
    replay::SaveRecord().zone(2).at(800, 470).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn npc 15 800 451 87");
    s.wait(2);
    s.press("space");
    s.closeText();
    s.wait(4);
    s.state("joined.json");
    s.hold({"down", "left shift"}, 70);
    s.wait(2);
    s.state("lost.json");
    s.wait(10);
    s.state("waiting.json");
    s.hold({"up", "left shift"}, 40);
    s.wait(2);
    s.state("back.json");
    replay::Run r = replay::run(dir, s, "--mute --unpopulated 2 --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json joined = r.state("joined.json");
    const Json companion = replay::firstWith(joined["npcs"], "type", 15);
    ASSERT_FALSE(companion.is_null());
    EXPECT_EQ(6, joined["hero"]["progress"].get<int>());
    EXPECT_EQ(89, companion["textId"].get<int>());
    EXPECT_EQ(5, companion["behaviour"].get<int>());
    const Json lost = r.state("lost.json"), waiting = r.state("waiting.json");
    const int lostY = replay::firstWith(lost["npcs"], "type", 15)["y"].get<int>();
    EXPECT_GT(lost["hero"]["y"].get<int>() - lostY, 128);
    EXPECT_EQ(5, lost["hero"]["progress"].get<int>());
    EXPECT_EQ(lostY, replay::firstWith(waiting["npcs"], "type", 15)["y"].get<int>()) << "a lost follower stands";
    EXPECT_EQ(6, r.state("back.json")["hero"]["progress"].get<int>());
}

// A ware bought at the counter: the shopkeeper's offer leads to the sale,
// and the price is paid out of the hero's money.
TEST(WorldAnswers, TheShopSellsWhatIsOnTheCounter) {
    shelltest::TempDir dir;
    replay::MapWriter map(320, 240, 2907);
    map.fill(5, 4, 14, 1, 2963, 1).info(10, 4, 114);
    map.write(dir.file("maps"), 31);
    replay::SaveRecord().zone(31).at(152, 72).facing(0).life(3, 6).coins(100).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn npc 2 152 52 114");
    s.wait(2);
    s.press("space");
    s.closeText();  // the offer, then "thank you"
    s.closeText();
    s.wait(2);
    s.state("bought.json");
    replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json st = r.state("bought.json");
    EXPECT_FALSE(st["textOpen"].get<bool>());
    EXPECT_EQ(129, st["textId"].get<int>());
    EXPECT_EQ(90, st["hero"]["coins"].get<int>() + st["hero"]["pending"][2].get<int>());
}

// The chest game of the village: the keeper's offer taken, every chest shuts
// again with one prize among them; opening one opens them all, and the prize
// or the empty chest is told.
TEST(WorldAnswers, TheChestGameOpensEveryChestAtOnce) {
    shelltest::TempDir dir;
    replay::MapWriter(320, 240, 2907).write(dir.file("maps"), 33);
    replay::SaveRecord().zone(33).at(144, 88).facing(2).coins(50).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn npc 2 126 90 153");
    s.wait(2);
    s.press("space");
    s.closeText();  // the offer
    s.closeText();  // "choose a chest"
    s.hold({"up"}, 2);
    s.wait(2);
    s.press("space");
    s.wait(2);
    s.state("opened.json");
    s.shot("opened.png");
    replay::Run r = replay::run(dir, s, "--mute --seed 5 --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json st = r.state("opened.json");
    ASSERT_TRUE(st["textOpen"].get<bool>());
    const int told = st["textId"].get<int>();
    ASSERT_TRUE(told == 3 || told == 157) << told;
    EXPECT_EQ(told == 3 ? 156 : 153, replay::firstWith(st["npcs"], "type", 2)["textId"].get<int>());
    EXPECT_EQ(told == 3 ? 1 : 0, st["hero"]["hearts"][35].get<int>());
    EXPECT_EQ(40, st["hero"]["coins"].get<int>() + st["hero"]["pending"][2].get<int>());
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("opened.png")));
    for (int x : {64, 224}) EXPECT_TRUE(replay::showsTile(shot, x, 80, 304)) << "the chest at x " << x;
}

// A house door opens as the hero walks into it, with the door's sound, before
// the iris takes him inside.
TEST(WorldAnswers, HouseDoorsOpenWhenWalkedInto) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(1).at(464, 584).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "down up");
    s.record(12);
    for (int f = s.frame; f < s.frame + 12; ++f) s.at(f, "shot f" + std::to_string(f) + ".png");
    s.wait(12);
    s.at(s.frame, "up up");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    int opened = -1;
    for (int f = s.frame - 12; f < s.frame && opened < 0; ++f)
        if (hasSound(r.frame(f), 20)) opened = f;
    ASSERT_GE(opened, 0) << "no door sound";
    const Json st = r.frame(opened);
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("f" + std::to_string(opened) + ".png")));
    const int sx = 29 * 16 - st["camera"][0].get<int>(), sy = 35 * 16 - st["camera"][1].get<int>();
    // (the hero in the doorway covers most of its left half; the frame of the
    // door is an upper tile)
    const BuiltMap forest(1);
    EXPECT_TRUE(replay::showsTile(shot, sx, sy, 602, 0, 0, 16, 4, forest.upper(29, 35)));
    EXPECT_TRUE(replay::showsTile(shot, sx + 16, sy, 603, 0, 0, 16, 16, forest.upper(30, 35)));
}

// The relic's text starts the ending; the ending's text leads to the results
// with the game saved at the home.
TEST(WorldAnswers, TheRelicsTextLeadsThroughTheEndingToTheResults) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(150, 150).facing(0).life(3, 8).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, characterAbove(150, 150, 97));
    s.wait(2);
    s.press("space");
    s.closeText();
    s.wait(2);
    s.state("ending.json");
    const int first = s.frame;
    for (int k = 0; k < 6; ++k) {
        s.wait(3);
        s.press();
        s.state("e" + std::to_string(k) + ".json");
    }
    // With sound, for the ending's music.
    replay::Run r = replay::run(dir, s, "");
    ASSERT_TRUE(r.ok()) << r.err;
    (void)first;
    const Json ending = r.state("ending.json");
    EXPECT_EQ(11, ending["mode"].get<int>());
    EXPECT_EQ(223, ending["textId"].get<int>());
    EXPECT_EQ(5, ending["music"]["special"].get<int>());
    int results = -1;
    for (int k = 0; k < 6 && results < 0; ++k)
        if (r.state("e" + std::to_string(k) + ".json")["mode"].get<int>() == 14) results = k;
    ASSERT_GE(results, 0) << "the results never came";
    EXPECT_EQ(11, r.state("e" + std::to_string(results - 1) + ".json")["mode"].get<int>());
    const Json st = r.state("e" + std::to_string(results) + ".json");
    EXPECT_EQ(0, st["music"]["special"].get<int>());
    const std::vector<unsigned char> saved = shelltest::readBytes(dir.file("save/kesh1.dat"));
    EXPECT_EQ(21, saveInt(saved, 1));
    EXPECT_EQ(86, saveInt(saved, 2));
    EXPECT_EQ(24, saveInt(saved, 3));
    EXPECT_EQ(8, saveInt(saved, 5)) << "the life is full";
}

// When the slot cannot be written, "Save and quit" keeps the game going
// instead of losing it, and the save question does not claim "Game saved.".
TEST(WorldAnswers, AFailedSaveStaysInPlay) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(21).at(150, 150).facing(0).coins(77).write(dir);
    const std::vector<unsigned char> before = shelltest::readBytes(dir.file("save/kesh1.dat"));
    // A folder where the temporary file of the save would go.
    std::filesystem::create_directories(dir.file("save/kesh1.dat.tmp/in-the-way"));
    replay::Script s;
    s.loadGame();
    s.tiredBox(1);
    s.wait(2);
    s.state("stayed.json");
    s.at(s.frame, characterAbove(150, 150, 225));
    s.wait(2);
    s.press("space");
    s.closeText();
    s.wait(2);
    s.state("asked.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const Json stayed = r.state("stayed.json");
    EXPECT_EQ(0, stayed["mode"].get<int>());
    EXPECT_FALSE(stayed["textOpen"].get<bool>());
    EXPECT_FALSE(stayed["frozen"].get<bool>());
    EXPECT_EQ(77, stayed["hero"]["coins"].get<int>());
    const Json asked = r.state("asked.json");
    EXPECT_FALSE(asked["textOpen"].get<bool>()) << "no \"Game saved.\"";
    EXPECT_NE(227, asked["textId"].get<int>());
    EXPECT_EQ(before, shelltest::readBytes(dir.file("save/kesh1.dat")));
}

// The escort at the castle: the companion waits in the courtyard by the old
// stairway (1160, 356); told to lead the way (text 90), she walks to the gate
// while the hero waits, opens it and goes in; the story reaches 7 and the
// hero can move again.
TEST(WorldAnswers, TheCompanionOpensTheCastleGate) {
    shelltest::TempDir dir;
    replay::SaveRecord().zone(9).at(1160, 375).facing(0).progress(6).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.press("space");
    s.closeText();
    s.wait(2);
    s.state("walking.json");
    s.hold({"left"}, 20);
    s.state("locked.json");
    s.wait(150);
    s.state("opened.json");
    s.hold({"left"}, 79);
    s.wait(2);
    s.shot("gate.png");
    s.state("gate.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const Json walking = r.state("walking.json");
    EXPECT_TRUE(walking["hero"]["sceneLock"].get<bool>());
    const Json companion = replay::firstWith(walking["npcs"], "type", 15);
    ASSERT_FALSE(companion.is_null());
    EXPECT_EQ(0, companion["still"].get<int>());
    EXPECT_EQ(1160, r.state("locked.json")["hero"]["x"].get<int>()) << "the hero waits";
    const Json opened = r.state("opened.json");
    EXPECT_EQ(7, opened["hero"]["progress"].get<int>());
    EXPECT_FALSE(opened["hero"]["sceneLock"].get<bool>());
    EXPECT_EQ(0, replay::firstWith(opened["npcs"], "type", 15)["life"].get<int>());
    const Json gate = r.state("gate.json");
    EXPECT_LT(gate["hero"]["x"].get<int>(), 1160) << "the hero walks again";
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("gate.png")));
    const int sx = 1024 - gate["camera"][0].get<int>(), sy = 336 - gate["camera"][1].get<int>();
    EXPECT_TRUE(replay::showsTile(shot, sx, sy, 925, 0, 0, 16, 6));
    EXPECT_TRUE(replay::showsTile(shot, sx + 16, sy, 926, 0, 0, 16, 6));
    EXPECT_TRUE(replay::showsTile(shot, sx, sy - 16, 923));
}

// A floor switch of the dark temple goes down under the hero's feet with the
// door's sound, once.
TEST(WorldAnswers, FloorSwitchesGoDownUnderfoot) {
    shelltest::TempDir dir;
    replay::MapWriter map(960, 720, 1700);
    map.tile(5, 5, 1759, 0);
    map.write(dir.file("maps"), 16);
    replay::SaveRecord().zone(16).at(80, 110).facing(0).write(dir);
    replay::Script s;
    s.loadGame();
    s.closeText();
    s.at(s.frame, "down up");
    s.record(30);
    s.wait(30);
    s.at(s.frame, "up up");
    s.shot("pressed.png");
    s.state("pressed.json");
    replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    int sounds = 0;
    for (int f = s.frame - 30; f < s.frame; ++f) sounds += hasSound(r.frame(f), 20) ? 1 : 0;
    EXPECT_EQ(1, sounds);
    const Json st = r.state("pressed.json");
    ASSERT_LE(st["hero"]["y"].get<int>(), 56) << "the hero walked over the switch and on";
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("pressed.png")));
    const int sx = 80 - st["camera"][0].get<int>(), sy = 80 - st["camera"][1].get<int>();
    EXPECT_TRUE(replay::showsTile(shot, sx, sy, 1760));
    EXPECT_FALSE(replay::showsTile(shot, sx, sy, 1759));
}

// A small-key door of the forest temple opens when the hero walks into it
// with a key, which it takes; without one it stays shut.
TEST(WorldAnswers, SmallKeyDoorsTakeAKey) {
    for (int keys = 0; keys <= 1; ++keys) {
        SCOPED_TRACE(keys ? "with a key" : "without a key");
        shelltest::TempDir dir;
        replay::MapWriter map(2240, 1200, 1047);
        map.fill(0, 45, 40, 2, 1040, 1);
        map.tile(30, 46, 1132, 1, 1, 0, 0).tile(31, 46, 1133, 1, 1, 0, 0);
        map.write(dir.file("maps"), 12);
        replay::SaveRecord().zone(12).at(488, 770).facing(0).dungeonItem(0, 3, keys).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.hold({"up"}, 30);
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --no-enemies --maps " + dir.file("maps"));
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        EXPECT_EQ(0, st["hero"]["keys"].get<int>());
        if (keys) EXPECT_LT(st["hero"]["y"].get<int>(), 720) << "through the door";
        else EXPECT_EQ(736, st["hero"]["y"].get<int>()) << "stopped at the door";
    }
}

// The forest's population follows the hero's record: the first sword lies
// there until he has it, each piece of heart until it is taken; the enemies
// of the south, round the home and the sword's path, come out once he has
// the sword, and only those of the north beyond the bushes stand before.
TEST(WorldAnswers, TheForestsPopulationFollowsTheRecord) {
    for (int sword = 0; sword <= 1; ++sword) {
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(1).at(472, 600).facing(1).sword(sword).heart(9);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        s.state("zone.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("zone.json");
        int swords = 0, pieces = 0;
        for (const auto& p : st["pickups"]) {
            swords += p["kind"].get<int>() == 10 ? 1 : 0;
            pieces += p["kind"].get<int>() == 9 ? 1 : 0;
        }
        EXPECT_EQ(sword ? 0 : 1, swords) << "sword level " << sword;
        EXPECT_EQ(3, pieces) << "pieces 8, 10 and 11; 9 is taken";
        int south = 0;
        for (const auto& e : st["enemies"]) south += e["y"].get<int>() > 400 ? 1 : 0;
        if (sword) EXPECT_GT(south, 8) << "the south of the forest with the sword";
        else EXPECT_EQ(0, south) << "nothing in the south before the sword";
        EXPECT_GE(st["enemies"].size(), 9u);
    }
}

// A wandering villager walks about, and stops facing the hero when he comes
// close.
TEST(WorldAnswers, VillagersWanderAndTurnToTheHero) {
    shelltest::TempDir dir;
    replay::MapWriter(1600, 960, 0).write(dir.file("maps"), 2);
    replay::SaveRecord().zone(2).at(700, 480).facing(3).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "spawn npc 1 800 470 40");
    s.wait(1);
    s.state("placed.json");
    s.wait(120);
    s.state("wandered.json");
    replay::Run r = replay::run(dir, s, "--mute --unpopulated 2 --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    // the villager spawned (kind 1), beside the people the plains hold
    auto villager = [](const Json& st) { return replay::firstWith(st["npcs"], "type", 1); };
    const Json a = villager(r.state("placed.json")), b = villager(r.state("wandered.json"));
    ASSERT_FALSE(a.is_null());
    ASSERT_FALSE(b.is_null());
    EXPECT_NE(a["x"].get<int>() * 10000 + a["y"].get<int>(),
              b["x"].get<int>() * 10000 + b["y"].get<int>());

    // Now the hero walks up to it.
    const int nx = b["x"].get<int>(), ny = b["y"].get<int>();
    shelltest::TempDir dir2;
    replay::MapWriter(1600, 960, 0).write(dir2.file("maps"), 2);
    replay::SaveRecord().zone(2).at(nx - 16, ny - 4).facing(3).write(dir2);
    replay::Script t;
    t.loadGame();
    t.at(t.frame, "spawn npc 1 " + std::to_string(nx) + " " + std::to_string(ny) + " 40");
    t.wait(60);
    t.state("facing.json");
    t.press("space");
    t.wait(2);
    t.state("talk.json");
    replay::Run r2 = replay::run(dir2, t, "--mute --unpopulated 2 --maps " + dir2.file("maps"));
    ASSERT_TRUE(r2.ok()) << r2.err;
    const Json f = villager(r2.state("facing.json"));
    ASSERT_FALSE(f.is_null());
    EXPECT_EQ(nx, f["x"].get<int>());
    EXPECT_EQ(ny, f["y"].get<int>());
    EXPECT_EQ(2, f["direction"].get<int>()) << "facing the hero on its left";
    const Json talk = r2.state("talk.json");
    EXPECT_TRUE(talk["textOpen"].get<bool>());
    EXPECT_EQ(40, talk["textId"].get<int>());
}

// The water temple's crystal switch swaps its blocks; struck while the hero
// stands where a block would rise, it leaves them as they were.
TEST(WorldAnswers, ACrystalSwitchNeverRaisesABlockUnderTheHero) {
    for (int onBlock = 0; onBlock <= 1; ++onBlock) {
        SCOPED_TRACE(onBlock ? "standing on a lowered block" : "standing clear");
        shelltest::TempDir dir;
        replay::MapWriter map(1920, 1200, 1200);
        map.fill(89, 66, 2, 3, 1345, 0).fill(29, 35, 2, 5, 1348, 2);
        map.write(dir.file("maps"), 13);
        replay::SaveRecord().zone(13).at(onBlock ? 1424 : 1360, 1048).facing(3).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.at(s.frame, "attack 1504 1024 16 16 0 1 3");
        s.wait(2);
        s.shot("after.png");
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        replay::Picture shot;
        ASSERT_TRUE(shot.load(r.file("after.png")));
        const int sx = 90 * 16 - st["camera"][0].get<int>(), sy = 68 * 16 - st["camera"][1].get<int>();
        EXPECT_TRUE(replay::showsTile(shot, sx, sy, onBlock ? 1345 : 1347)) << "the east blocks";
        bool struck = false;
        for (const auto& e : st["enemies"])
            if (e["type"].get<int>() == 20 && e["x"].get<int>() == 1504) struck = e["hurt"].get<int>() != 0;
        EXPECT_TRUE(struck) << "the switch took the stroke";
    }
}

// A stroke over two bushes cuts the first one met, scanning left to right,
// top to bottom; a swing of the sword cuts the bush in front of the hero.
TEST(WorldAnswers, AStrokeCutsOneBush) {
    shelltest::TempDir dir;
    replay::MapWriter map(640, 480, 0);
    map.tile(12, 8, 26, 1).tile(13, 8, 26, 1).tile(20, 10, 26, 1);
    map.write(dir.file("maps"), 2);
    replay::SaveRecord().zone(2).at(300, 152).facing(3).sword(1).write(dir);
    replay::Script s;
    s.loadGame();
    s.at(s.frame, "attack 192 128 32 16 0 1 3");
    // The cut leaves fly about the bush for seven frames of 120 ms; the
    // ground shows once they have gone.
    s.wait(60);
    s.shot("stroke.png");
    s.state("stroke.json");
    s.hold({"z"}, 2);
    s.wait(60);
    s.shot("swing.png");
    s.state("swing.json");
    replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
    ASSERT_TRUE(r.ok()) << r.err;
    const Json stroke = r.state("stroke.json");
    replay::Picture shot;
    ASSERT_TRUE(shot.load(r.file("stroke.png")));
    const int cx = stroke["camera"][0].get<int>(), cy = stroke["camera"][1].get<int>();
    EXPECT_TRUE(replay::showsTile(shot, 192 - cx, 128 - cy, 29)) << "the first bush is cut";
    EXPECT_TRUE(replay::showsTile(shot, 208 - cx, 128 - cy, 26)) << "the second is not";
    ASSERT_TRUE(shot.load(r.file("swing.png")));
    const Json swing = r.state("swing.json");
    EXPECT_TRUE(replay::showsTile(shot, 320 - swing["camera"][0].get<int>(), 160 - swing["camera"][1].get<int>(), 29))
        << "the swing cut the bush in front";
}

// Attacks on the scenery through the game's own attack: a bomb opens the
// forest's cracked cliff for good (its flag goes into the save), fire lights
// the mountain temple's torches and their door opens, ice freezes water, the
// hammer pounds a stake.
TEST(WorldAnswers, BombsFireIceAndTheHammerChangeTheScenery) {
    {
        shelltest::TempDir dir;
        replay::SaveRecord().zone(1).at(880, 40).facing(0).write(dir);
        replay::Script s;
        s.loadGame();
        s.at(s.frame, "attack 884 16 8 8 7 2 0");
        s.wait(2);
        s.shot("mouth.png");
        s.state("mouth.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("mouth.json");
        EXPECT_TRUE(hasFlag(st, 0, 0));
        replay::Picture shot;
        ASSERT_TRUE(shot.load(r.file("mouth.png")));
        const int sx = 55 * 16 - st["camera"][0].get<int>(), sy = 0 - st["camera"][1].get<int>();
        // (its top lies under the HUD's hearts)
        EXPECT_TRUE(replay::showsTile(shot, sx, sy + 16, 536, 0, 10, 16, 6)) << "the cave mouth";
        EXPECT_TRUE(replay::showsTile(shot, sx + 16, sy + 16, 537, 0, 10, 16, 6));
    }
    {
        shelltest::TempDir dir;
        // The mountain temple as built: the door of tile (69, 45) under the
        // room whose two torches open it.
        replay::SaveRecord().zone(14).at(1112, 640).facing(1).write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();
        s.at(s.frame, "attack 1076 676 4 4 4 1 0");
        s.hold({"down"}, 30);
        s.state("one.json");
        s.hold({"up"}, 10);
        s.at(s.frame, "attack 1156 676 4 4 4 1 0");
        s.hold({"down"}, 40);
        s.state("through.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json one = r.state("one.json");
        EXPECT_EQ(480, one["room"][1].get<int>());
        EXPECT_LT(one["hero"]["y"].get<int>(), 680) << "one torch is not enough";
        EXPECT_EQ(720, r.state("through.json")["room"][1].get<int>()) << "both torches open the door";
    }
    {
        shelltest::TempDir dir;
        replay::MapWriter map(640, 480, 0);
        map.fill(12, 10, 3, 3, 28, 12).tile(20, 8, 393, 11);
        map.write(dir.file("maps"), 2);
        replay::SaveRecord().zone(2).at(250, 120).facing(3).write(dir);
        replay::Script s;
        s.loadGame();
        s.at(s.frame, "attack 210 180 4 4 5 1 3");
        s.at(s.frame, "attack 324 132 4 4 8 3 3");
        s.wait(2);
        s.shot("after.png");
        s.state("after.json");
        replay::Run r = replay::run(dir, s, "--mute --maps " + dir.file("maps"));
        ASSERT_TRUE(r.ok()) << r.err;
        const Json st = r.state("after.json");
        const int cx = st["camera"][0].get<int>(), cy = st["camera"][1].get<int>();
        replay::Picture shot;
        ASSERT_TRUE(shot.load(r.file("after.png")));
        EXPECT_TRUE(replay::showsTile(shot, 208 - cx, 176 - cy, 27)) << "ice";
        EXPECT_TRUE(replay::showsTile(shot, 192 - cx, 176 - cy, 28)) << "the water beside it";
        EXPECT_TRUE(replay::showsTile(shot, 320 - cx, 128 - cy, 394)) << "the stake pounded";
    }
}
