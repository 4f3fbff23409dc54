// SPDX-License-Identifier: GPL-3.0-or-later
// The story played step by step through the real game, each from a save made
// for that step: the character who moves the story on says what his step
// gives him to say, and closing his text moves the story and what he says.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/Picture.h"
#include "../support/Replay.h"
#include "../support/Shots.h"

using replay::Json;

namespace {

// One step: the hero saved in `zone` just below the character of `kind`
// (at kx, ky), facing him, with the record `setup` makes.
struct Step {
    const char* what;
    int zone, kind, kx, ky;
    std::function<void(replay::SaveRecord&)> setup;
    int says;      // the text he opens with
    int texts;     // pages and chained texts closed one after the other
    int progress;  // the story afterwards
    int after;     // what he says from then on
};

// Where a hero facing up stands to talk to a character at (kx, ky): the
// point in front of him (x + 8, y + 3) inside the character's box.
replay::SaveRecord below(int zone, int kx, int ky) {
    replay::SaveRecord save;
    save.zone(zone).at(kx, ky + 18).facing(0).sword(1);
    return save;
}

}  // namespace

TEST(Story, EachStepsCharacterMovesTheStoryOn) {
    const Step steps[] = {
        {"the chief's quest", 32, 7, 472, 120, [](replay::SaveRecord& s) { s.progress(0); }, 133, 11, 1, 145},
        {"the shopkeeper greets the chief's messenger", 31, 2, 80, 52,
         [](replay::SaveRecord& s) { s.progress(1); }, 132, 1, 2, 131},
        {"the spirits' elder turns away a hero without the bow", 41, 21, 152, 88,
         [](replay::SaveRecord& s) { s.progress(2); }, 178, 1, 2, 178},
        {"the spirits' elder speaks to the messenger with his bow", 41, 21, 152, 88,
         [](replay::SaveRecord& s) { s.progress(2).item(replay::Item::Bow, 2); }, 179, 2, 3, 181},
        {"the old servant hears the elders' word", 9, 3, 496, 420,
         [](replay::SaveRecord& s) { s.progress(3).item(replay::Item::Bow, 2); }, 38, 2, 4, 39},
        {"the old servant keeps his word from strangers", 9, 3, 496, 420,
         [](replay::SaveRecord& s) { s.progress(2).item(replay::Item::Bow, 2); }, 37, 1, 2, 37},
        {"the chief, all seven crystals gathered", 32, 7, 472, 120,
         [](replay::SaveRecord& s) {
             s.progress(4);
             for (int c = 0; c < 7; c++) s.crystal(c);
         },
         151, 1, 4, 151},
        {"the snowy valley's dialect, not understood", 10, 29, 760, 200, [](replay::SaveRecord& s) { s.progress(4); },
         36, 1, 4, 36},
        {"the snowy valley's dialect, read in the book", 10, 29, 760, 200,
         [](replay::SaveRecord& s) { s.progress(4).item(replay::Item::Book, 1); }, 42, 1, 4, 42},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        shelltest::TempDir dir;
        replay::SaveRecord save = below(step.zone, step.kx, step.ky);
        step.setup(save);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        s.state("before.json");
        s.press("space");
        s.wait(2);
        s.state("told.json");
        for (int k = 0; k < step.texts; k++) s.closeText();
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json before = r.state("before.json");
        ASSERT_EQ(step.zone, before["zone"].get<int>());
        ASSERT_FALSE(replay::firstWith(before["npcs"], "type", step.kind).is_null()) << "nobody of kind " << step.kind;
        const Json told = r.state("told.json");
        ASSERT_TRUE(told["textOpen"].get<bool>());
        EXPECT_EQ(step.says, told["textId"].get<int>());
        const Json after = r.state("after.json");
        EXPECT_FALSE(after["textOpen"].get<bool>()) << "text " << after["textId"].get<int>() << " still open";
        EXPECT_FALSE(after["frozen"].get<bool>());
        EXPECT_EQ(step.progress, after["hero"]["progress"].get<int>());
        EXPECT_EQ(step.after, replay::firstWith(after["npcs"], "type", step.kind)["textId"].get<int>());
    }
}

// The old servant, given the elders' word, walks off down the road and stands
// aside; the road past his post is his no more, and the next visit finds him
// where he went.
TEST(Story, TheServantWalksAsideAndWaitsThere) {
    shelltest::TempDir dir;
    replay::SaveRecord save = below(9, 496, 420);
    save.progress(3).item(replay::Item::Bow, 2).write(dir);
    replay::Script s;
    s.loadGame();
    s.wait(2);
    s.press("space");
    s.closeText();  // his word takes two pages
    s.closeText();
    s.wait(160);
    s.state("aside.json");
    replay::Run r = replay::run(dir, s);
    ASSERT_TRUE(r.ok()) << r.err;
    const Json servant = replay::firstWith(r.state("aside.json")["npcs"], "type", 3);
    ASSERT_FALSE(servant.is_null());
    EXPECT_EQ(448, servant["x"].get<int>());
    EXPECT_EQ(480, servant["y"].get<int>());

    shelltest::TempDir later;
    below(9, 496, 420).progress(4).item(replay::Item::Bow, 2).write(later);
    replay::Script t;
    t.loadGame();
    t.wait(2);
    t.state("later.json");
    replay::Run r2 = replay::run(later, t);
    ASSERT_TRUE(r2.ok()) << r2.err;
    const Json waiting = replay::firstWith(r2.state("later.json")["npcs"], "type", 3);
    ASSERT_FALSE(waiting.is_null());
    EXPECT_EQ(448, waiting["x"].get<int>());
    EXPECT_EQ(480, waiting["y"].get<int>());
    EXPECT_EQ(39, waiting["textId"].get<int>());
}

// The bow on the shop's counter: 1000 coins to a stranger, 50 to the chief's
// messenger, who carries it off; it is not on the counter any more.
TEST(Story, TheMessengerBuysTheBowForFifty) {
    struct Case {
        int progress, price, texts;  // the offer, then "not enough coins", or the thanks and the bow
    } cases[] = {{0, 1000, 2}, {2, 50, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("progress " + std::to_string(c.progress));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(31).at(272, 72).facing(0).progress(c.progress).coins(60).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        s.press("space");
        s.wait(2);
        s.state("offer.json");
        for (int k = 0; k < c.texts; k++) s.closeText();
        s.wait(2);
        s.state("after.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        EXPECT_EQ(c.price == 50 ? 126 : 124, r.state("offer.json")["textId"].get<int>());
        const Json after = r.state("after.json");
        const bool bought = c.price <= 60;
        EXPECT_EQ(bought ? 2 : 0, after["hero"]["items"][replay::Item::Bow].get<int>());
        EXPECT_EQ(bought ? 10 : 60, after["hero"]["coins"].get<int>() + after["hero"]["pending"][2].get<int>());
        EXPECT_EQ(bought ? 0 : 1, static_cast<int>(!replay::firstWith(after["pickups"], "kind", 15).is_null()));
    }
}

// The castle gate is held shut by the story: walked into before Imara opens
// it, it stays shut and solid; once she has (progress 7), it leads into the
// castle.
TEST(Story, TheCastleGateOpensOnlyForImara) {
    for (int progress : {5, 6, 7}) {
        SCOPED_TRACE("progress " + std::to_string(progress));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(9).at(1032, 352).facing(0).progress(progress).sword(1);
        for (int c = 0; c < 7; c++) save.crystal(c);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        s.hold({"up"}, 30);
        s.wait(2);
        s.state("gate.json");
        s.wait(80);
        s.state("after.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json gate = r.state("gate.json"), after = r.state("after.json");
        if (progress == 7) {
            EXPECT_EQ(20, after["zone"].get<int>()) << "through the gate into the castle";
            continue;
        }
        EXPECT_EQ(9, after["zone"].get<int>());
        EXPECT_GE(gate["hero"]["y"].get<int>(), 344) << "stopped at the gate";
        // Seen from a step back, the hero out of the picture of the gate.
        replay::Script back = s;
        back.hold({"down"}, 16);
        back.wait(2);
        back.shot("gate.png");
        back.state("back.json");
        shelltest::TempDir again;
        save.write(again);
        r = replay::run(again, back);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json seen = r.state("back.json");
        replay::Picture shot;
        ASSERT_TRUE(shot.load(r.file("gate.png")));
        const int sx = 1024 - seen["camera"][0].get<int>(), sy = 336 - seen["camera"][1].get<int>();
        EXPECT_TRUE(replay::showsTile(shot, sx, sy, 922) || replay::showsTile(shot, sx, sy, 918)) << "the gate drawn shut";
        EXPECT_FALSE(replay::showsTile(shot, sx, sy, 925, 0, 0, 16, 6)) << "the gate drawn open";
    }
}

// While Imara follows him (progress 6), the hero cannot take her out by the
// castle's west door, where Drevan's men watch: she says so (text 95) and he
// steps back. Alone (progress 5), he walks out of it into the courtyard.
TEST(Story, ImaraWillNotGoOutByTheWestDoor) {
    for (int progress : {6, 5}) {
        SCOPED_TRACE("progress " + std::to_string(progress));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(20).at(152, 1140).facing(1).progress(progress).sword(1);
        for (int c = 0; c < 7; c++) save.crystal(c);
        save.write(dir);
        replay::Script s;
        s.loadGame();
        s.closeText();  // the castle's name
        s.wait(2);
        s.state("start.json");
        s.hold({"down"}, 24);
        s.wait(2);
        s.state("door.json");
        s.wait(80);
        s.state("after.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        ASSERT_EQ(20, r.state("start.json")["zone"].get<int>());
        ASSERT_EQ(1140, r.state("start.json")["hero"]["y"].get<int>()) << "the save's spot is open floor";
        const Json door = r.state("door.json"), after = r.state("after.json");
        if (progress == 6) {
            EXPECT_TRUE(door["textOpen"].get<bool>());
            EXPECT_EQ(95, door["textId"].get<int>());
            EXPECT_LT(door["hero"]["y"].get<int>(), 1169);
            EXPECT_EQ(20, after["zone"].get<int>());
        } else {
            EXPECT_EQ(9, after["zone"].get<int>()) << "out into the courtyard";
        }
    }
}

// The potion sellers stand behind their counters: the hero, in front of the
// counter, asks across it and hears the seller's offer; yes fills his bottle.
TEST(Story, PotionSellersAreAskedAcrossTheirCounters) {
    struct Case {
        int zone, x, offer, potion;
    } cases[] = {{29, 152, 106, 109}, {37, 112, 161, 110}, {40, 184, 176, 111}};
    for (const Case& c : cases) {
        SCOPED_TRACE("zone " + std::to_string(c.zone));
        shelltest::TempDir dir;
        replay::SaveRecord save;
        save.zone(c.zone).at(c.x, 88).facing(0).coins(200).bottle(0, 1).write(dir);
        replay::Script s;
        s.loadGame();
        s.wait(2);
        s.state("before.json");
        s.press("space");
        s.wait(2);
        s.state("offer.json");
        s.closeText();  // the offer, yes
        s.closeText();  // "let me fill your bottle"
        s.wait(2);
        s.state("filled.json");
        replay::Run r = replay::run(dir, s);
        ASSERT_TRUE(r.ok()) << r.err;
        const Json seller = r.state("before.json")["npcs"][0];
        ASSERT_FALSE(seller.is_null());
        EXPECT_LT(seller["y"].get<int>() + 20, 88 + 8) << "the seller stands behind the counter";
        const Json offer = r.state("offer.json");
        ASSERT_TRUE(offer["textOpen"].get<bool>());
        EXPECT_EQ(c.offer, offer["textId"].get<int>());
        const Json filled = r.state("filled.json");
        EXPECT_TRUE(filled["textOpen"].get<bool>());
        EXPECT_EQ(c.potion, filled["textId"].get<int>());
    }
}
