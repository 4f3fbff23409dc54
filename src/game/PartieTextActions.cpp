// SPDX-License-Identifier: GPL-3.0-or-later
// Actions bound to texts: what happens when the last page of a text closes.
// One row per text id, each a few steps run in order; a step that shows a
// text keeps the world paused, "ends" closes without the room events.
#include "audio/Audio.h"
#include "entities/Objet.h"
#include "entities/Pnj.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "screens/Ecrans.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"
#include "world/Terrain.h"
#include "world/ZoneContent.h"

using namespace content;

namespace {

enum Op {
    Nothing = 0,
    SetShield,      // a: level
    SetSword,       // a: level
    SetItem,        // a: items entry, b: value
    GainDungeonItem,// a: kind (map, compass, boss key) of the current dungeon
    GainSmallKey,   // the current dungeon's keys + 1; the flag of the chest just opened
    SetProgress,    // a: progress
    NpcText,        // a: the story character's text
    NpcStill,       // a: still
    NpcBehaviour,   // a: still, b: behaviour
    LockScene,      // the escort scene holds the controls
    RefillLife,
    RefillMagic,
    RefillArrows,
    SetMagicMax,    // a: maximum
    GainPendant,    // the pendant of this fountain (zone - 24)
    Pay,            // a: coins
    Give,           // a: text shown as a treasure
    Show,           // a: text shown
    SetInfo,        // a, b: tile, c: info
    SellBottle,     // the bottle of this zone's seller
    SellPotion,     // the potion of this zone's shop into the first empty bottle
    ShopPurchase,   // the ware of the counter the hero stands at
    StartChestGame,
    GiveReward,     // the monster researcher's next piece of heart
    SaveGame,       // stops the row when the save fails
    BackToLogo,
    StartEnding,
    ShowResults,
    Ends
};

struct Step {
    int op = Nothing, a = 0, b = 0, c = 0;
};
struct TextAction {
    int textId;
    Step steps[3];
};

const TextAction kActions[] = {
    {1, {{SetShield, 1}}},
    {2, {{SetSword, 1}}},
    {30, {{SellBottle}, {Pay, 100}, {Give, 33}}},
    {38, {{SetProgress, 4}, {NpcText, 39}}},
    {67, {{GainDungeonItem, Map}}},
    {68, {{GainDungeonItem, Compass}}},
    {69, {{GainDungeonItem, BossKey}}},
    {70, {{GainSmallKey}}},
    {71, {{SetItem, 8, 1}}},
    {72, {{Show, 225}}},
    {80, {{SetItem, 1, 1}}},
    {81, {{SetItem, 5, 1}, {RefillMagic}}},
    {82, {{SetItem, 7, 1}}},
    {83, {{SetItem, 6, 1}}},
    {84, {{SetItem, 3, 1}}},
    {85, {{SetItem, 4, 1}}},
    {86, {{SetSword, 5}}},
    {87, {{SetProgress, 5}, {NpcText, 89}, {NpcBehaviour, 0, 5}}},
    {90, {{LockScene}, {NpcStill, 0}}},
    {92, {{RefillLife}}},
    {97, {{StartEnding}}},
    {98, {{SetItem, 9, 1}}},
    {99, {{Give, 102}}},
    {100, {{Give, 102}}},
    {224, {{Give, 102}}},
    {102, {{NpcText, 101}, {GainPendant}}},
    {103, {{Give, 104}}},
    {104, {{NpcText, 101}, {SetMagicMax, 64}}},
    {108, {{SellPotion}}},
    {129, {{ShopPurchase}}},
    {130, {{RefillArrows}, {SetItem, 0, 2}}},
    {132, {{SetProgress, 2}, {SetInfo, 17, 4, 126}, {NpcText, 131}}},
    {144, {{SetProgress, 1}, {NpcText, 145}}},
    {153, {{StartChestGame}}},
    {166, {{SetSword, 3}, {Give, 168}}},
    {169, {{SetItem, 8, 2}, {Give, 171}}},
    {172, {{SetItem, 0, 5}, {Give, 174}}},
    {179, {{SetProgress, 3}, {NpcText, 181}}},
    {195, {{SetItem, 12, 1}, {NpcText, 196}}},
    {203, {{GiveReward}}},
    {216, {{SaveGame}, {BackToLogo}}},
    {217, {{BackToLogo}}},
    {223, {{ShowResults}}},
    {225, {{SaveGame}, {Show, 227}}},
    {232, {{Ends}}},
    {235, {{Ends}}},
};

// The bottle each seller sells.
struct BottleSeller {
    int zone, bottle;
};
const BottleSeller kBottleSellers[] = {{8, 0}, {5, 1}, {6, 2}};

// The potion each shop pours, and its price.
struct PotionShop {
    int zone, text, price;
};
const PotionShop kPotionShops[] = {{29, 109, 60}, {37, 110, 40}, {40, 111, 160}};

// The wares of the shop's counter, by the info of the counter tile: price and
// the pickup whose effect is bought (0: the ware on display is taken).
struct Ware {
    int info, price, pickup;
};
const Ware kWares[] = {
    {114, 10, 4}, {116, 20, 7}, {118, 30, 8}, {120, 30, 5}, {122, 30, 6}, {126, 50, 0},
};

const int ChestGamePrice = 10;
const int ChestGameChoose = 155;
const int ChestGameChest = 152;

enum Outcome { Go, Opened, Stop, Ended };

}  // namespace

bool Partie::saveGame() { return joueur && joueur->save(); }

bool Partie::onTextClosed(int textId) {
    if (!joueur || !terrain) return false;
    joueur->setShownTreasure(0);
    const int chestTx = openedChestTx, chestTy = openedChestTy;
    openedChestTx = openedChestTy = -1;
    const TextAction* row = nullptr;
    for (const TextAction& a : kActions)
        if (a.textId == textId) row = &a;

    const unsigned textsBefore = textsOpened;
    bool ended = false;
    const int d = zone - 12;
    auto show = [this](int id) { openText(id, true, true, TextBoxX, TextBoxY, TextBoxW, TextBoxH); };
    auto give = [this](int id) { showItemText(id); };
    for (int i = 0; row && i < 3 && !ended; ++i) {
        const Step& s = row->steps[i];
        Outcome out = Go;
        Pnj* npc = storyNpc();
        switch (s.op) {
        case SetShield: joueur->setShield(s.a); break;
        case SetSword: joueur->setSword(s.a); break;
        case SetItem: joueur->setItem(s.a, s.b); break;
        case GainDungeonItem: joueur->setDungeonItem(d, s.a, 1); break;
        case GainSmallKey: {
            joueur->setDungeonItem(d, SmallKeys, joueur->dungeonItem(d, SmallKeys) + 1);
            const ZoneContent& z = ZoneContent::of(zone);
            bool flagged = false;
            for (const Chest& c : z.chests)
                if (c.content == 70 && c.opened.subject == Flag && c.x / 16 == chestTx && c.y / 16 == chestTy) {
                    joueur->setWorldFlag(c.opened.a, c.opened.b);
                    flagged = true;
                }
            if (!flagged && z.keyFlagGroup >= 0) joueur->setWorldFlag(z.keyFlagGroup, z.keyFlagIndex);
            break;
        }
        case SetProgress: joueur->setProgress(s.a); break;
        case NpcText:
            if (npc) npc->setTextId(s.a);
            break;
        case NpcStill:
            if (npc) npc->setStill(s.a);
            break;
        case NpcBehaviour:
            if (npc) {
                npc->setStill(s.a);
                npc->setBehaviour(s.b);
            }
            break;
        case LockScene: joueur->setSceneLock(true); break;
        case RefillLife: joueur->setLifeToAdd(joueur->getLifeMax() - joueur->getLife()); break;
        case RefillMagic: joueur->setMagicToAdd(joueur->getMagicMax() - joueur->getMagic()); break;
        case RefillArrows: joueur->setArrows(joueur->getArrowsMax()); break;
        case SetMagicMax: joueur->setMagicMax(s.a); break;
        case GainPendant:
            if (zone >= 24 && zone <= 26) joueur->addPendant(zone - 24);
            break;
        case Pay: joueur->addCoinsToAdd(-s.a); break;
        case Give: give(s.a); break;
        case Show: show(s.a); break;
        case SetInfo: terrain->setInfoAt(s.a, s.b, s.c); break;
        case SellBottle: {
            out = Stop;
            for (const BottleSeller& b : kBottleSellers)
                if (b.zone == zone) {
                    joueur->setBottle(b.bottle, 1);
                    out = Go;
                }
            break;
        }
        case SellPotion: {
            out = Stop;
            for (const PotionShop& p : kPotionShops) {
                if (p.zone != zone) continue;
                for (int b = 0; b < Joueur::BottleCount && out == Stop; ++b) {
                    if (joueur->bottle(b) != 1) continue;
                    joueur->setBottle(b, p.text - 107);
                    joueur->addCoinsToAdd(-p.price);
                    give(p.text);
                    out = Go;
                }
            }
            break;
        }
        case ShopPurchase: {
            out = Ended;
            const int hx = joueur->getX() + 8, hy = joueur->getY() + 5;
            const int info = terrain->getInfo(hx, hy);
            for (const Ware& w : kWares) {
                if (w.info != info) continue;
                joueur->addCoinsToAdd(-w.price);
                if (w.pickup != 0) {
                    // The ware's own effect, as if it had been picked up.
                    Objet bought(this, 0, 0, w.pickup, 0, 0);
                    bought.take();
                } else {
                    terrain->setInfoAt(hx / 16, hy / 16, 0);
                    if (Objet* shown = objetList ? objetList->getNext() : nullptr) shown->take();
                }
                out = Go;
            }
            break;
        }
        case StartChestGame: {
            out = Stop;
            const ZoneContent& z = ZoneContent::of(zone);
            int count = 0;
            for (const Chest& c : z.chests)
                if (c.content == ChestGameChest) {
                    terrain->setTile(c.x, c.y, 303, -1, 1, 0);
                    ++count;
                }
            if (count == 0) break;
            int prize = Plateforme::random() % count;
            for (const Chest& c : z.chests)
                if (c.content == ChestGameChest && prize-- == 0) terrain->setInfoAt(c.x / 16, c.y / 16, 3);
            joueur->addCoinsToAdd(-ChestGamePrice);
            if (npc) npc->setTextId(ChestGameChoose);
            show(129);
            out = Go;
            break;
        }
        case GiveReward: {
            out = Ended;
            for (int h = 38; h <= 43; ++h) {
                if (joueur->heart(h)) continue;
                joueur->takeHeart(h);
                give(3);
                if (npc) npc->setTextId(196);
                out = Go;
                break;
            }
            break;
        }
        case SaveGame:
            if (!saveGame()) out = Stop;
            break;
        case BackToLogo:
            if (manette) manette->setMode(Manette::Logo);
            if (ecrans) ecrans->showLogo();
            if (audio) {
                audio->stopSpecial();
                audio->stopMusic();
            }
            resetLists();
            // The world is gone: no room to check.
            out = Ended;
            break;
        case StartEnding:
            if (audio) audio->playSpecial(5);
            if (manette) manette->setMode(Manette::EndScene);
            openText(223, false, true, 0, 0, 322, 240);
            break;
        case ShowResults:
            if (audio) {
                audio->stopSpecial();
                audio->stopMusic();
            }
            if (ecrans) ecrans->prepareResults();
            zone = 21;
            joueur->setLifeToAdd(0);
            joueur->setLife(joueur->getLifeMax());
            joueur->setEntryX(Joueur::StartX);
            joueur->setEntryY(Joueur::StartY);
            joueur->setEntryDirection(1);
            saveGame();
            if (manette) manette->setMode(Manette::Results);
            break;
        case Ends: out = Ended; break;
        default: break;
        }
        if (out == Ended) ended = true;
        if (out == Stop) break;
    }
    // The ending's text is over the whole screen, and the room events still run.
    if (textsOpened != textsBefore && !(row && row->steps[0].op == StartEnding)) return true;
    if (!ended) checkRoomEvents();
    return false;
}
