// SPDX-License-Identifier: GPL-3.0-or-later
// What closing a text does: treasures given, story steps, the shops, the
// chest game, the researcher's gifts and the save question.
#include <filesystem>
#include <functional>

#include "../support/GameWorld.h"
#include "../support/MapWriter.h"
#include "text/Dialogue.h"
#include "world/ZoneContent.h"

class TextActions : public GameWorld {
protected:
    std::string mapDirectory() const override { return dir + "/maps/"; }
    void removeMaps() override {
        std::error_code ec;
        std::filesystem::remove_all(dir + "/maps", ec);
    }
    void go(int zone, int x = 150, int y = 150) {
        replay::MapWriter(640, 480, 0).write(dir + "/maps", zone);
        if (partie->getZone() == zone) enter(zone == 44 ? 43 : 44, 0, 0);
        enter(zone, x, y);
    }
    Pnj* npc() { return partie->getPnjList()->getNext(); }
    int shownText() { return partie->isTextOpen() ? partie->getDialogue()->getTextId() : 0; }
};

// The rows that give the hero something or move the story on: each case
// closes its text in its zone and reads what changed. `opens` is the text
// shown next (0: none, and the world runs on).
TEST_F(TextActions, ClosingATextGivesWhatItAnnounced) {
    struct Case {
        int text, zone;
        std::function<void(Joueur*)> before;
        std::function<bool(Joueur*, Pnj*)> done;
        int opens;
    } cases[] = {
        {1, 21, nullptr, [](Joueur* j, Pnj*) { return j->getShieldLevel() == 1; }, 0},
        {2, 1, nullptr, [](Joueur* j, Pnj*) { return j->getSwordLevel() == 1; }, 0},
        {67, 13, nullptr, [](Joueur* j, Pnj*) { return j->dungeonItem(1, 0) == 1; }, 0},
        {68, 13, nullptr, [](Joueur* j, Pnj*) { return j->dungeonItem(1, 1) == 1; }, 0},
        {69, 13, nullptr, [](Joueur* j, Pnj*) { return j->dungeonItem(1, 2) == 1; }, 0},
        {71, 12, nullptr, [](Joueur* j, Pnj*) { return j->item(8) == 1; }, 0},
        {72, 12, nullptr, [](Joueur*, Pnj*) { return true; }, 225},
        {80, 13, nullptr, [](Joueur* j, Pnj*) { return j->item(1) == 1; }, 0},
        {81, 14, [](Joueur* j) { j->setMagic(4); },
         [](Joueur* j, Pnj*) { return j->item(5) == 1 && j->getMagicToAdd() == 28; }, 0},
        {82, 15, nullptr, [](Joueur* j, Pnj*) { return j->item(7) == 1; }, 0},
        {83, 16, nullptr, [](Joueur* j, Pnj*) { return j->item(6) == 1; }, 0},
        {84, 17, nullptr, [](Joueur* j, Pnj*) { return j->item(3) == 1; }, 0},
        {85, 18, nullptr, [](Joueur* j, Pnj*) { return j->item(4) == 1; }, 0},
        {86, 19, nullptr, [](Joueur* j, Pnj*) { return j->getSwordLevel() == 5; }, 0},
        {92, 28, [](Joueur* j) { j->setLife(2); }, [](Joueur* j, Pnj*) { return j->getLifeToAdd() == 4; }, 0},
        {98, 23, nullptr, [](Joueur* j, Pnj*) { return j->item(9) == 1; }, 0},
        {99, 24, nullptr, [](Joueur*, Pnj*) { return true; }, 102},
        {102, 25, nullptr, [](Joueur* j, Pnj* p) { return j->pendant(1) == 1 && j->getDefense() == 1 && p->getTextId() == 101; }, 0},
        {103, 26, nullptr, [](Joueur*, Pnj*) { return true; }, 104},
        {104, 26, nullptr, [](Joueur* j, Pnj* p) { return j->getMagicMax() == 64 && p->getTextId() == 101; }, 0},
        {130, 31, [](Joueur* j) { j->setArrows(3); }, [](Joueur* j, Pnj*) { return j->item(0) == 2 && j->getArrows() == 30; }, 0},
        {144, 32, nullptr, [](Joueur* j, Pnj* p) { return j->getProgress() == 1 && p->getTextId() == 145; }, 0},
        {132, 31, nullptr,
         [this](Joueur* j, Pnj* p) { return j->getProgress() == 2 && p->getTextId() == 131 && terrain()->getInfoAt(17, 4) == 126; }, 0},
        {179, 41, nullptr, [](Joueur* j, Pnj* p) { return j->getProgress() == 3 && p->getTextId() == 181; }, 0},
        {38, 8, nullptr, [](Joueur* j, Pnj* p) { return j->getProgress() == 4 && p->getTextId() == 39; }, 0},
        {87, 20, nullptr,
         [](Joueur* j, Pnj* p) {
             return j->getProgress() == 5 && p->getTextId() == 89 && p->getStill() == 0 && p->getBehaviour() == 5;
         }, 0},
        {90, 9, nullptr, [](Joueur* j, Pnj* p) { return j->isSceneLock() && p->getStill() == 0; }, 0},
        {195, 44, nullptr, [](Joueur* j, Pnj* p) { return j->item(12) == 1 && p->getTextId() == 196; }, 0},
        {166, 35, nullptr, [](Joueur* j, Pnj*) { return j->getSwordLevel() == 3; }, 168},
        {169, 35, nullptr, [](Joueur* j, Pnj*) { return j->item(8) == 2; }, 171},
        {172, 35, nullptr, [](Joueur* j, Pnj*) { return j->item(0) == 5; }, 174},
        {30, 5, nullptr, [](Joueur* j, Pnj*) { return j->bottle(1) == 1 && j->getCoinsToAdd() == -100; }, 33},
        {30, 21, nullptr, [](Joueur* j, Pnj*) { return j->bottle(0) == 0 && j->getCoinsToAdd() == 0; }, 0},
        {108, 37, [](Joueur* j) {
             j->setBottle(0, 3);
             j->setBottle(2, 1);
         },
         [](Joueur* j, Pnj*) { return j->bottle(2) == 3 && j->bottle(0) == 3 && j->getCoinsToAdd() == -40; }, 110},
        {108, 29, nullptr, [](Joueur* j, Pnj*) { return j->getCoinsToAdd() == 0; }, 0},
        {108, 1, [](Joueur* j) { j->setBottle(0, 1); }, [](Joueur* j, Pnj*) { return j->bottle(0) == 1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.text) + " in zone " + std::to_string(c.zone));
        partie->startGame(1);  // a new hero for each case
        go(c.zone);
        partie->addPnj(1, 400, 400, 7);
        hero()->setShownTreasure(c.text);
        if (c.before) c.before(hero());
        const bool opened = partie->onTextClosed(c.text);
        // A treasure shown next is held up; otherwise the pose ends.
        const bool treasure = c.opens != 0 && c.opens != 225;
        EXPECT_EQ(hero()->getShownTreasure(), treasure ? c.opens : 0);
        EXPECT_TRUE(c.done(hero(), npc()));
        EXPECT_EQ(opened, c.opens != 0);
        EXPECT_EQ(shownText(), c.opens);
        partie->setTextShown(false);
    }
}

// A small key from a chest of the table sets that chest's flag; a key from
// anywhere else only adds the key (the dark temple sets its one flag always).
TEST_F(TextActions, SmallKeysSetTheFlagOfTheirChest) {
    go(12, 644, 120);
    hero()->setDirection(0);
    partie->actionButton();  // the chest at (640, 112)
    ASSERT_EQ(shownText(), 70);
    EXPECT_FALSE(partie->onTextClosed(70));
    EXPECT_EQ(hero()->dungeonItem(0, 3), 1);
    EXPECT_TRUE(hero()->worldFlag(0 + 1, 1));
    EXPECT_FALSE(partie->onTextClosed(70));
    EXPECT_EQ(hero()->dungeonItem(0, 3), 2);
    int flags = 0;
    for (int i = 0; i < 15; ++i) flags += hero()->worldFlag(1, i) ? 1 : 0;
    EXPECT_EQ(flags, 1) << "a key that came from no chest sets nothing";
    go(16);
    EXPECT_FALSE(partie->onTextClosed(70));
    EXPECT_EQ(hero()->dungeonItem(4, 3), 1);
    EXPECT_TRUE(hero()->worldFlag(5, 0));
}

// The researcher's six gifts, then nothing: the last answer ends the talk.
TEST_F(TextActions, TheResearcherGivesSixPiecesThenNothing) {
    go(44);
    partie->addPnj(1, 400, 400, 203);
    for (int gift = 0; gift < 6; ++gift) {
        ASSERT_TRUE(partie->onTextClosed(203));
        EXPECT_EQ(shownText(), 3);
        EXPECT_EQ(hero()->heart(38 + gift), 1);
        EXPECT_EQ(npc()->getTextId(), 196);
        npc()->setTextId(203);
        partie->setTextShown(false);
    }
    EXPECT_EQ(hero()->getLifeMax(), 6 + 2) << "four pieces made a heart";
    EXPECT_FALSE(partie->onTextClosed(203));
    EXPECT_EQ(shownText(), 0);
    EXPECT_EQ(npc()->getTextId(), 203);
}

// The counter's wares: the price goes, the ware's effect comes; a counter
// the shop does not know sells nothing.
TEST_F(TextActions, TheShopSellsTheWareOfTheCounter) {
    struct Case {
        int info, price;
        std::function<bool(Joueur*)> bought;
    } cases[] = {
        {114, 10, [](Joueur* j) { return j->getLifeToAdd() == 2; }},
        {116, 20, [](Joueur* j) { return j->getMagicToAdd() == 32 / 8; }},
        {118, 30, [](Joueur* j) { return j->getMagicToAdd() == 32 / 4; }},
        {120, 30, [](Joueur* j) { return j->getArrows() == 5; }},
        {122, 30, [](Joueur* j) { return j->getBombs() == 1; }},
        {7, 0, [](Joueur* j) { return j->getLifeToAdd() == 0 && j->getArrows() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("counter " + std::to_string(c.info));
        partie->startGame(1);
        replay::MapWriter map(320, 240, 0);
        map.info(10, 4, c.info);
        map.write(dir + "/maps", 31);
        enter(31, 152, 72);
        hero()->setItem(0, 2);
        hero()->setItem(5, 1);
        hero()->setLife(4);
        hero()->setMagic(8);
        hero()->setCoins(100);
        partie->onTextClosed(129);
        EXPECT_EQ(hero()->getCoinsToAdd(), -c.price);
        EXPECT_TRUE(c.bought(hero()));
    }
}

// The bow on display (the shop's first ware) goes to the messenger for 50
// once the chief has sent him, and the counter sells it no more.
TEST_F(TextActions, TheShopSellsTheBowOnDisplay) {
    replay::MapWriter map(320, 240, 0);
    map.write(dir + "/maps", 31);
    hero()->setProgress(2);
    enter(31, 264, 72);
    ASSERT_EQ(terrain()->getInfoAt(17, 4), 126);
    ASSERT_EQ(partie->getObjetList()->getNext()->getType(), 15);
    hero()->setCoins(100);
    EXPECT_TRUE(partie->onTextClosed(129)) << "the bow is shown as it is taken";
    EXPECT_EQ(shownText(), 130);
    EXPECT_EQ(hero()->getCoinsToAdd(), -50);
    EXPECT_EQ(terrain()->getInfoAt(17, 4), 0);
    EXPECT_FALSE(partie->getObjetList()->getNext()->getActive());
}

// The chest game: paying closes every chest of the game with one prize among
// them; opening a chest opens them all, and the prize is the game's piece of heart.
TEST_F(TextActions, TheChestGameHidesOnePrize) {
    go(34, 64, 136);
    partie->addPnj(1, 400, 400, 153);
    hero()->setCoins(50);
    hero()->setDirection(0);
    ASSERT_TRUE(partie->onTextClosed(153));
    EXPECT_EQ(shownText(), 129);
    EXPECT_EQ(hero()->getCoinsToAdd(), -10);
    EXPECT_EQ(npc()->getTextId(), 155);
    int prizes = 0, prizeX = 0, prizeY = 0;
    for (int y : {64, 112})
        for (int x : {64, 144, 224}) {
            EXPECT_EQ(terrain()->getTile(x, y), 303);
            if (terrain()->getInfo(x, y) == 3) {
                ++prizes;
                prizeX = x;
                prizeY = y;
            }
        }
    EXPECT_EQ(prizes, 1);
    partie->setTextShown(false);
    // Open the prize.
    place(prizeX, prizeY + 8, 0);
    partie->actionButton();
    EXPECT_EQ(shownText(), 3);
    EXPECT_EQ(hero()->heart(36), 1);
    EXPECT_EQ(npc()->getTextId(), 156);
    for (int y : {64, 112})
        for (int x : {64, 144, 224}) EXPECT_EQ(terrain()->getTile(x, y), 304);
}

// Saving from the crystal's question says so only when the save worked.
TEST_F(TextActions, TheSaveQuestionSavesAndSaysSo) {
    go(12, 600, 1100);
    EXPECT_TRUE(partie->onTextClosed(225));
    EXPECT_EQ(shownText(), 227);
    std::FILE* f = std::fopen(Joueur::savePath(1).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}
