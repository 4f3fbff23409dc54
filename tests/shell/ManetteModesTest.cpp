// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShellFixture.h"

#include <filesystem>
#include <vector>

#include "overlays/Plan.h"
#include "screens/Bestiaire.h"
#include "text/Dialogue.h"

namespace {

// Walks the screens by pressing keys and checks the mode, cursor, sounds, music and saved files
// that follow. A Transition is one row of the large table: go straight to a start mode, press the
// preparatory keys, then judge the last key by the mode and sound it leaves. The other tests
// follow longer paths in which cursors, slots, volumes and records carry over from one key to the
// next. The helper press taps a key and returns the sounds it played, while hold keeps a set of
// keys down for a frame, which matters because a confirm has to be released before it acts again.
struct Transition {
    const char* name;
    int start;
    std::vector<SDLKey> before;   // each pressed and released first
    SDLKey key;
    int mode;                     // mode after the key
    int sound;                    // a sound the key plays, -1 none of 1..3
};

using ModeTest = ShellFixture;

} // namespace

TEST_F(ModeTest, EveryTransitionOfTheFrontEnd) {
    const SDLKey R = SDLK_RETURN, U = SDLK_UP, D = SDLK_DOWN, L = SDLK_LEFT, Rt = SDLK_RIGHT;
    // Preparatory keys count from the cursor's starting place. For "erase records yes", right goes
    // to the erase column, Return opens the prompt on "no", down wraps to "yes", and the last
    // Return confirms. The slot prompt rows enter by setMode instead of through the menu, so there
    // the cursor starts on "yes" and down is needed to reach "no".
    const Transition cases[] = {
        {"logo confirm", Manette::Logo, {}, R, Manette::Title, 1},
        {"title confirm", Manette::Title, {}, R, Manette::FileSelect, 1},
        {"title ignores arrows", Manette::Title, {}, D, Manette::Title, -1},
        {"free slot starts the story", Manette::FileSelect, {}, R, Manette::Intro, 1},
        {"bottom row, options", Manette::FileSelect, {D, D, D}, R, Manette::Options, 1},
        {"bottom row, records", Manette::FileSelect, {D, D, D, Rt}, R, Manette::Records, 1},
        {"up wraps to the bottom row", Manette::FileSelect, {U, L}, R, Manette::Records, 1},
        {"left and right only on the bottom row", Manette::FileSelect, {Rt}, R, Manette::Intro, 1},
        {"options return row", Manette::Options, {}, R, Manette::FileSelect, 2},
        {"options confirm off the return row", Manette::Options, {D}, R, Manette::Options, -1},
        {"slot menu erase", Manette::SlotMenu, {D}, R, Manette::EraseSlot, 1},
        {"slot menu cancel (up wraps)", Manette::SlotMenu, {U}, R, Manette::FileSelect, 2},
        {"erase prompt yes", Manette::EraseSlot, {}, R, Manette::FileSelect, 2},
        {"erase prompt no", Manette::EraseSlot, {D}, R, Manette::SlotMenu, 1},
        {"map back to play", Manette::MapView, {}, R, Manette::Play, 2},
        {"monsters back to play", Manette::Monsters, {}, R, Manette::Play, 2},
        {"monsters turn a page", Manette::Monsters, {}, Rt, Manette::Monsters, 3},
        {"results back to the logo", Manette::Results, {}, R, Manette::Logo, 1},
        {"records return", Manette::Records, {}, R, Manette::FileSelect, 2},
        {"records erase", Manette::Records, {L}, R, Manette::EraseRecords, 1},
        {"records 100% page", Manette::Records, {D}, R, Manette::RankInfo100, 1},
        {"records ultimate page", Manette::Records, {U, U}, R, Manette::RankInfoUltimate, 1},
        {"records speed page", Manette::Records, {U}, R, Manette::RankInfoSpeed, 1},
        {"erase records no", Manette::Records, {Rt, R}, R, Manette::Records, 1},
        {"erase records yes", Manette::Records, {Rt, R, D}, R, Manette::Records, 2},
        {"help 1 to play", Manette::Help1, {}, R, Manette::Play, 2},
        {"help 1 to help 2", Manette::Help1, {}, Rt, Manette::Help2, 3},
        {"help 1 ignores left", Manette::Help1, {}, L, Manette::Help1, -1},
        {"help 2 to help 1", Manette::Help2, {}, L, Manette::Help1, 3},
        {"help 2 to play", Manette::Help2, {}, R, Manette::Play, 2},
        {"100% page back", Manette::RankInfo100, {}, R, Manette::Records, 2},
        {"ultimate page back", Manette::RankInfoUltimate, {}, R, Manette::Records, 2},
        {"speed page back", Manette::RankInfoSpeed, {}, R, Manette::Records, 2},
        {"reserved mode reads nothing", Manette::Reserved5, {}, R, Manette::Reserved5, -1},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(c.name);
        // Cursor positions outlive a mode change, so a case that began without a restart would
        // count its keys from wherever the previous one stopped.
        restart();
        manette->setMode(c.start);
        // Sounds of the preparatory keys are dropped; the list checked below comes from the last
        // key alone.
        for (SDLKey k : c.before) press(k);
        std::vector<int> sounds = press(c.key);
        EXPECT_EQ(c.mode, manette->getMode());
        // A named sound has to be among those played, and others may accompany it. With -1 the
        // list must be empty.
        if (c.sound >= 0) EXPECT_TRUE(has(sounds, c.sound)) << "sound " << c.sound;
        else EXPECT_TRUE(sounds.empty());
    }
}

TEST_F(ModeTest, FrontEndMusic) {
    // The fixture begins on the logo, so the three confirms lead to the title, the file selection
    // and the story, and each arrival changes the music.
    press(SDLK_RETURN);
    EXPECT_EQ(45, audio->getCurrentMusic());
    press(SDLK_RETURN);
    EXPECT_EQ(46, audio->getCurrentMusic());
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::Intro, manette->getMode());
    EXPECT_EQ(47, audio->getCurrentMusic());
}

TEST_F(ModeTest, HeldConfirmAdvancesOnce) {
    // The first frame with Return down leaves the logo. The title reads Return as well, so without
    // a latch the frames that follow would run on through the screens.
    hold({SDLK_RETURN});
    EXPECT_EQ(Manette::Title, manette->getMode());
    for (int i = 0; i < 5; i++) hold({SDLK_RETURN});
    EXPECT_EQ(Manette::Title, manette->getMode());
    // Holding a key the title does not read does not release the latch either way.
    hold({SDLK_RETURN, SDLK_DOWN});
    EXPECT_EQ(Manette::Title, manette->getMode());
    // One frame with no key down releases the latch, and the next Return counts as a new press.
    hold({});
    hold({SDLK_RETURN});
    EXPECT_EQ(Manette::FileSelect, manette->getMode());
}

TEST_F(ModeTest, FileSelectRowsAndColumns) {
    manette->setMode(Manette::FileSelect);
    // Four rows wrap in both directions, and a second column exists on the bottom row alone.
    // Leaving that row puts the column back to 0: from 3, 1 down leads to 0, 0, and later up leads
    // to 2, 0. The final left on row 2 changes nothing.
    struct Step { SDLKey key; int row, column; } steps[] = {
        {SDLK_DOWN, 1, 0}, {SDLK_DOWN, 2, 0}, {SDLK_DOWN, 3, 0}, {SDLK_RIGHT, 3, 1}, {SDLK_RIGHT, 3, 0},
        {SDLK_LEFT, 3, 1}, {SDLK_DOWN, 0, 0}, {SDLK_UP, 3, 0}, {SDLK_RIGHT, 3, 1}, {SDLK_UP, 2, 0},
        {SDLK_LEFT, 2, 0},
    };
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(s.row, manette->getFileRow());
        EXPECT_EQ(s.column, manette->getFileColumn());
    }
    // A key that acts blocks the keys after it in the same frame.
    hold({SDLK_UP, SDLK_DOWN});
    EXPECT_EQ(1, manette->getFileRow());
}

TEST_F(ModeTest, UsedSlotOpensTheSlotMenuAndLoadStartsPlay) {
    manette->setMode(Manette::FileSelect);
    // The slot is marked as used directly, with no save file written by this test, because the
    // flag is what decides between the story and the slot menu.
    manette->setSlotUsed(1, 1);
    press(SDLK_DOWN);
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::SlotMenu, manette->getMode());
    EXPECT_EQ(0, manette->getChoice());
    std::vector<int> sounds = press(SDLK_RETURN);
    EXPECT_EQ(Manette::Play, manette->getMode());
    // Loading a game plays neither the confirm nor the cancel sound.
    EXPECT_FALSE(has(sounds, 1) || has(sounds, 2));
    ASSERT_NE(nullptr, partie->getJoueur());
    // Save slots count from 1 and rows from 0, so row 1 is slot 2.
    EXPECT_EQ(2, partie->getJoueur()->getSaveSlot());
}

TEST_F(ModeTest, OptionsVolumesMoveInStepsOfEightAndLeavingSaves) {
    manette->setMode(Manette::Options);
    // The cursor starts on the return row, the last of three, and one press down wraps to the
    // music row.
    EXPECT_EQ(2, manette->getOptionRow());
    press(SDLK_DOWN);
    EXPECT_EQ(0, manette->getOptionRow());
    // From 32 the music climbs by 8 to 64 and then stays there. The extra presses show that the
    // limit holds, and that the arrow sound is still played at the limit.
    const int music[] = {40, 48, 56, 64, 64, 64, 64, 64, 64};
    for (int expected : music) {
        EXPECT_TRUE(has(press(SDLK_RIGHT), 3));
        EXPECT_EQ(expected, audio->getMusicVolume());
    }
    press(SDLK_DOWN);
    // The sound volume falls from 32 in the same steps and stops at 0 instead of going negative.
    for (int expected : {24, 16, 8, 0, 0}) {
        press(SDLK_LEFT);
        EXPECT_EQ(expected, audio->getSoundVolume());
    }
    EXPECT_EQ(64, audio->getMusicVolume());
    // The return row: arrows left and right change nothing.
    press(SDLK_DOWN);
    EXPECT_EQ(2, manette->getOptionRow());
    EXPECT_TRUE(press(SDLK_RIGHT).empty());
    EXPECT_EQ(0, audio->getSoundVolume());
    // Changes apply at once but are not written until the return row is confirmed.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("system.dat")));
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::FileSelect, manette->getMode());
    // The file starts with the music and then the sound volume, here 64 and 0, as little-endian
    // integers.
    EXPECT_EQ(shelltest::littleInts({64, 0, 0, 0, 0, 0}), shelltest::readBytes(tmp.file("system.dat")));
}

TEST_F(ModeTest, ErasingRecordsClearsAndWrites) {
    // Records that are not zero are needed first, or the clearing below could not be told from a
    // fresh start.
    manette->setBestTime(5400);
    manette->setRankDone(0);
    manette->setRankDone(2);
    manette->setMode(Manette::Records);
    press(SDLK_RIGHT);
    press(SDLK_RETURN);
    ASSERT_EQ(Manette::EraseRecords, manette->getMode());
    EXPECT_EQ(1, manette->getChoice());   // the cursor starts on "no"
    // Confirming "no" must leave the records alone and write no file.
    press(SDLK_RETURN);
    EXPECT_EQ(5400, manette->getBestTime());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("system.dat")));
    EXPECT_EQ(1, manette->getRecordColumn());   // still on "erase"
    press(SDLK_RETURN);
    // The prompt opens on "no" again, so up is needed to reach "yes".
    press(SDLK_UP);
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::Records, manette->getMode());
    EXPECT_EQ(0, manette->getBestTime());
    for (int i = 0; i < 3; i++) EXPECT_EQ(0, manette->getRankDone(i));
    // Erasing writes the file at once. The two volumes keep their 32, since the records alone are
    // cleared.
    EXPECT_EQ(shelltest::littleInts({32, 32, 0, 0, 0, 0}), shelltest::readBytes(tmp.file("system.dat")));
}

TEST_F(ModeTest, ErasePromptDeletesTheSelectedSlot) {
    // Sixteen bytes of filler are enough for detectSlots to count a slot as used. The number in
    // the file name is one more than the slot's index, so kesh2.dat belongs to index 1.
    shelltest::writeBytes(tmp.file("kesh2.dat"), std::vector<unsigned char>(16, 1));
    shelltest::writeBytes(tmp.file("kesh3.dat"), std::vector<unsigned char>(16, 1));
    manette->detectSlots();
    EXPECT_EQ(0, manette->getSlotUsed(0));
    EXPECT_EQ(1, manette->getSlotUsed(1));
    EXPECT_EQ(1, manette->getSlotUsed(2));
    manette->setMode(Manette::FileSelect);
    manette->setSlotUsed(1, 1);
    press(SDLK_DOWN);
    press(SDLK_RETURN);   // slot menu
    press(SDLK_DOWN);
    press(SDLK_RETURN);   // erase prompt, on "no"
    EXPECT_EQ(Manette::EraseSlot, manette->getMode());
    press(SDLK_UP);
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::FileSelect, manette->getMode());
    EXPECT_FALSE(std::filesystem::exists(tmp.file("kesh2.dat")));
    // The neighbouring save must survive, which shows that the number passed on is that of the
    // chosen row.
    EXPECT_TRUE(std::filesystem::exists(tmp.file("kesh3.dat")));
    // eraseSlot takes the number from the file name, counted from 1, while getSlotUsed below takes
    // the index, counted from 0.
    manette->eraseSlot(2);   // already gone: harmless
    manette->detectSlots();
    EXPECT_EQ(0, manette->getSlotUsed(1));
}

TEST_F(ModeTest, MapAndMonstersScreensAreTurned) {
    // Outside a dungeon the map has no floors: up and down change nothing.
    manette->setMode(Manette::MapView);
    // The floor is read first and not assumed, since the test is about it staying the same.
    int floor = jeu->getPlan()->getShownFloor();
    press(SDLK_UP);
    EXPECT_EQ(floor, jeu->getPlan()->getShownFloor());
    press(SDLK_DOWN);
    EXPECT_EQ(floor, jeu->getPlan()->getShownFloor());
    EXPECT_EQ(Manette::MapView, manette->getMode());
    manette->setMode(Manette::Monsters);
    // Four pages form a ring: left from 0 gives 3, then right twice gives 0 and 1.
    jeu->getBestiaire()->setPage(0);
    press(SDLK_LEFT);
    EXPECT_EQ(3, jeu->getBestiaire()->getPage());
    press(SDLK_RIGHT);
    press(SDLK_RIGHT);
    EXPECT_EQ(1, jeu->getBestiaire()->getPage());
}

TEST_F(ModeTest, NoModeOutsideTheTable) {
    for (int m : {-1, 22, 100}) {
        // A valid mode is set before each attempt, so that a refused number can be recognised by
        // Records still being there.
        manette->setMode(Manette::Records);
        manette->setMode(m);
        EXPECT_EQ(Manette::Records, manette->getMode());
    }
}

TEST_F(ModeTest, NightConfirmStartsTheGameWithTheHelpHint) {
    manette->setMode(Manette::Night);
    while (partie->isTextOpen()) partie->setTextShown(false);
    // Texts were closed just before this key, so the one found open afterwards must come from the
    // confirm.
    press(SDLK_RETURN);
    EXPECT_EQ(Manette::Play, manette->getMode());
    ASSERT_NE(nullptr, partie->getJoueur());
    EXPECT_TRUE(partie->isTextOpen());
    EXPECT_EQ(236, partie->getDialogue()->getTextId());
}

TEST_F(ModeTest, StoryPagesFollowTheTextsUntilTheNight) {
    press(SDLK_RETURN);
    press(SDLK_RETURN);
    press(SDLK_RETURN);
    ASSERT_EQ(Manette::Intro, manette->getMode());
    // The story is the chain 228..232, one picture per text; a broken chain
    // ends the story early or never reaches the night.
    std::vector<int> seen = {partie->getDialogue()->getTextId()};
    int texts = 0;
    // The limit of 200 presses ends the test with a failure, and not an endless loop, if the story
    // never reaches the night.
    for (int i = 0; i < 200 && manette->getMode() == Manette::Intro; i++) {
        int id = partie->getDialogue()->getTextId();
        int page = manette->getIntroPage();
        press(SDLK_RETURN);
        // A press that leaves the same text open is not counted. The mode is checked first because
        // the last press leaves the story, and what the dialogue holds then is no story page.
        if (manette->getMode() == Manette::Intro && partie->getDialogue()->getTextId() != id) {
            texts++;
            seen.push_back(partie->getDialogue()->getTextId());
            EXPECT_EQ(page + 1, manette->getIntroPage());
        }
    }
    EXPECT_EQ(Manette::Night, manette->getMode());
    EXPECT_EQ((std::vector<int>{228, 229, 230, 231, 232}), seen);
    // Five texts give four changes, and as pages count from 0 the last picture is page 4.
    EXPECT_EQ(4, texts);
    EXPECT_EQ(texts, manette->getIntroPage());
}
