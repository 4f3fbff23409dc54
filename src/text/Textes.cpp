// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Textes.h"

#include <string>

// Every text of the game. `*` breaks a line (`**` leaves an empty one). The
// questions are laid out for the 47-character lines of the standard box: the
// answer under the cursor is in capitals followed by " ?". A control is
// written {sword}, {map}, ...: the build's keyboard key or handheld button
// takes its place (Touches).
//
// content/texts/README.md tells where each signpost stands (a sign tile's
// info value is its text id) and who says what at each step of the story.

namespace {

// The answer lines of a two-way question, YES and NO under the cursor.
const char* const AnswerYes = "*              YES ?            no  ";
// Both answer lines open with "*", so they start on a line of their own whatever the length of the
// question. Their indent survives Dialogue::layout() because only a single space at a line start
// is dropped there, not a run of them.
const char* const AnswerNo = "*              yes             NO ?";

// One row of the fixed table. lookup() copies it into a Texte, and the box then shows page, rest
// and the follow-up in that order: where a row has both a second page and a follow-up, the second
// page comes first.
struct Entry {
    // Rows need not be sorted, as 224 between 104 and 105 shows, but an id should appear once:
    // findFixed() stops at the first match. An id that belongs to a question or to 3, 72 or 196
    // would not be reached here, because lookup() handles those earlier.
    int id;
    const char* page;
    const char* rest;   // second page, or nullptr
    int next;           // follow-up text, 0 none
};

// Fixed texts. Questions, price switches, redirects and the texts that insert
// numbers are worked out in lookup() below.
const Entry Fixed[] = {
    // Treasures of the home and the forest.
    {1, "You find a shield!!!*It will guard you from the front. Your defense rises.", nullptr, 0},
    {2, "You find a sword!!!*Press {sword} to swing it, and hold {sword} to charge a spin attack.", nullptr, 0},

    // Signposts: place names and directions.
    {11, "Orin's house.", nullptr, 0},
    {12, "Orin's forest.*W, north road: the Greyspine Mountains*W, south road: the plains and Brenhollow", nullptr, 0},
    {13, "The monster researcher's hut.*Please knock. Loudly.", nullptr, 0},
    {14, "N: the Greyspine Mountains*E: Orin's forest and the Shadow Lands*W: Brenhollow Village*S: Lake Miren", nullptr, 0},
    {15, "N: Brenhollow Village*W: Mount Cinder*E: along the shore, the Water Temple", nullptr, 0},
    {16, "Lake Miren.*Two temples sleep on its waters: one by the shore, one on the island.", nullptr, 0},
    {17, "Mountain pass.*E: Orin's forest*S: the plains*W: the Desert of Sael", nullptr, 0},
    {18, "W: the Desert of Sael*E: the mountain pass and Orin's forest", nullptr, 0},
    {19, "Tarnwick, the blacksmith's village.*The best anvil west of the mountains.", nullptr, 0},
    {20, "The Desert of Sael.*Carry water. Watch the sand. Trust no cactus.*S: Brenhollow", nullptr, 0},
    {21, "The village of the spirits.*Speak softly: the dead are light sleepers.", nullptr, 0},
    {22, "The cave of the lost tongue.*What was spoken here is written there.", nullptr, 0},
    {23, "N: Vastra Castle.*By order of the warlock Drevan, this road is closed.", nullptr, 0},
    {24, "Mount Cinder.*The Fire Temple stands at the foot of the slope. Bring your own shade.", nullptr, 0},
    {25, "Brenhollow Village.*The chief's house is the big one.", nullptr, 0},
    {26, "Brenhollow market.*The shop, red potions, the Last Hope Bar and the chest game.", nullptr, 0},

    // Bottle sellers.
    {29, "Sorry, you don't have enough coins...", nullptr, 0},
    {30, "Thank you! Here is your bottle.", nullptr, 0},
    {31, "Come again if you change your mind!", nullptr, 0},
    {32, "I had only one bottle to sell, and you bought it. Take good care of it!", nullptr, 0},
    {33, "You get an empty bottle!!!*Fill it with a potion at a potion shop.", nullptr, 0},

    // The old dialect of the snowy valley, the old servant on the castle
    // road, villagers.
    {35, "Those folk of the snowy valley speak the old dialect, and I don't understand a single word of it... Maybe an old book could teach it to you.", nullptr, 0},
    {36, "@+@+@+@+@+@+@@@+*@=++=@=+@=+@=+=@*+@+@+@+=+=", nullptr, 0},
    {37, "Halt, stranger! I keep watch on this road for the castle's rightful masters. What I know, I tell only to a friend of the spirits' elders.", nullptr, 0},
    {38, "The elders sent word... You are Orin? Then listen: the princess hides in the old cells under the castle, down the stairway of the courtyard. I will go and tell her you are coming.", nullptr, 0},
    {39, "Gather the seven crystals, Orin: Drevan's barrier bars the courtyard to everyone else. The princess is waiting for you.", nullptr, 0},
    {40, "Drevan's soldiers came through here last winter. Since then we lock our doors at night.", nullptr, 0},
    {41, "They say seven crystals sleep in seven temples. Nobody who went looking ever came back.", nullptr, 0},
    {42, "You understand us now? Wonderful! Listen: the legendary sword lies in a temple that no map shows, in the wood east of our valley.", nullptr, 0},

    // More signposts, the temples' door signs, and villagers' remarks: Orin's
    // neighbour (56 to 58) and the rest.
    {43, "W: Vastra Castle*S: Lake Miren*N: the road to the desert", nullptr, 0},
    {44, "Vastra Castle.*Sealed by Drevan's barrier. Seven crystals hold the seal, and only seven crystals will break it.", nullptr, 0},
    {45, "N: the Desert of Sael*E: Brenhollow*S: Mount Cinder", nullptr, 0},
    {46, "The snowy valley.*N: Mount Cinder*E: a wood that no map shows.", nullptr, 0},
    {47, "Beware! Cracked walls ahead.*Some walls are only waiting for a bomb.", nullptr, 0},
    {48, "Forest Temple.*Please wipe your feet. The moss is older than the kingdom.", nullptr, 0},
    {49, "Water Temple.*No running by the pool.", nullptr, 0},
    {50, "Mountain Temple.*Visitors who fall off the edge are kindly asked to climb back up.", nullptr, 0},
    {51, "Desert Temple.*Closed for the afternoon nap. Do come in anyway.", nullptr, 0},
    {52, "Dark Temple.*Mind the step. And the one after it. And the dark.", nullptr, 0},
    {54, "Fire Temple.*Temperature inside: yes.", nullptr, 0},
    {55, "Hidden Temple.*...If you can read this, it is not hidden enough.", nullptr, 0},
    {56, "Morning, Orin! You look as if you hadn't slept... Last night I saw something shining in the grass, over the bridge to the south-east. A sword, maybe?", nullptr, 0},
    {57, "That sword suits you! Bushes have grown over the path north of your house: cut through them. The road west leads to Brenhollow, the chief's village.", nullptr, 0},
    {58, "So the chief sent you off to save the kingdom? Then mind the soldiers in the woods, and come home for supper now and then.", nullptr, 0},
    {59, "My grandmother says the Veil Sprites only show themselves to those who need their help.", nullptr, 0},
    {60, "A hookshot can pull you across gaps, as long as something solid waits on the other side.", nullptr, 0},
    {61, "Torches in the temples are not only for light. Light them all and see what happens.", nullptr, 0},
    {62, "Dark stakes block some paths. A heavy hammer would drive them into the ground.", nullptr, 0},
    {63, "When a room is locked behind you, defeat every monster in it and the doors will open.", nullptr, 0},
    {64, "My brother went into the desert to find the temple. He came back with sand in his ears and nothing else.", nullptr, 0},
    {65, "The fire rod melts ice, and the ice rod freezes water. A clever traveller carries both.", nullptr, 0},
    {66, "The chief has been waiting for someone like you. His house is the big one, north of the market. Go and see him!", nullptr, 0},

    // Dungeon finds.
    {67, "You find the map of the temple!!!*Press {map} to see it.", nullptr, 0},
    {68, "You find the compass!!!*Chests and the master of the temple now show on the map.", nullptr, 0},
    {69, "You find the boss key!!!*It opens the great door of this temple.", nullptr, 0},
    {70, "You find a small key!!!*It opens one locked door of this temple.", nullptr, 0},
    {71, "You find the gloves!!!*Now you can lift pots and light stones.", nullptr, 0},

    // Treasures of the temples.
    {80, "You find the hookshot!!!*Aim at a post or a chest and it pulls you across.", nullptr, 0},
    {81, "You find the lantern!!!*It lights torches and dark rooms, using a little magic.", nullptr, 0},
    {82, "You find the flippers!!!*Now you can swim in deep water.", nullptr, 0},
    {83, "You find the magic hammer!!!*It drives stakes into the ground and breaks what is brittle.", nullptr, 0},
    {84, "You find the fire rod!!!*It throws fire that burns and lights. It uses magic.", nullptr, 0},
    {85, "You find the ice rod!!!*It throws a frost that freezes water. It uses magic.", nullptr, 0},
    {86, "You find Kerrath, the legendary sword!!!*Its blade has waited a thousand years for you.", nullptr, 0},

    // The princess.
    {87, "Orin! You heard my call! Drevan's men never thought of these old cells... Take me out by the old stairway: from the courtyard I can open the castle gate for you.", nullptr, 0},
    {89, "Lead the way, Orin. Up the old stairway, and I will follow you.", nullptr, 0},
    {90, "The castle gate! Drevan sealed it, but the old seal still answers to the royal blood. Stay here, Orin, and watch.", nullptr, 0},
    {91, "The gate is open. Drevan waits in the hall of the relic, at the top of the tower. I will stay here... come back to me if you are hurt.", nullptr, 0},
    {92, "You are wounded... Hold still, let me heal you.", nullptr, 0},
    {93, "Not back down there, Orin! The stairway up to the courtyard is right here.", nullptr, 0},
    {94, "The castle gate is shut, and Drevan's seal holds it from the outside. Only the royal blood can break it.", nullptr, 0},
    {95, "Not the west door, Orin! Drevan's men watch it. The old stairway is safer.", nullptr, 0},
    {96, "We have only just come up from there, Orin! Talk to me: I will open the castle gate.", nullptr, 0},

    {97, "You find the Sacred Relic of Vastra!!!*Its light fills the whole castle...", nullptr, 0},
    {98, "You find the Book of Pellith!!!*Its pages teach the old dialect. Now you can understand it.", nullptr, 0},

    // The Veil Sprites and their fountains.
    {99, "I am a Veil Sprite of the desert fountain. You carry a heavy task, Orin... Take this pendant, it will harden you against harm.", nullptr, 0},
    {100, "I am Thael, eldest of the Veil Sprites. My pendant is the strongest of the three. Wear it well, Orin.", nullptr, 0},
    {101, "...", nullptr, 0},
    {102, "You get a pendant!!!*Your defense rises.", nullptr, 0},
    {103, "Welcome, Orin. I am the Sprite of the hidden spring. Let me double the magic that flows in you.", nullptr, 0},
    {104, "Your magic meter is doubled!!!", nullptr, 0},
    {224, "I am a Veil Sprite of the forest fountain. The road ahead is long... Take this pendant and be safe.", nullptr, 0},

    // Potion shops.
    {105, "Red potions restore your life. Come back with an empty bottle and I will fill it for you.", nullptr, 0},
    {108, "Thank you! Let me fill your bottle.", nullptr, 0},
    {109, "You get a red potion!!!*Drink it to restore your life.", nullptr, 0},
    {110, "You get a green potion!!!*Drink it to restore your magic.", nullptr, 0},
    {111, "You get a blue potion!!!*Drink it to restore your life and your magic.", nullptr, 0},

    // The bar.
    {112, "Welcome to the Last Hope Bar! Sit down, stranger, the soup is hot.", nullptr, 0},
    {113, "A tip from an old traveller: some cliffs are only cracked, and a bomb blows them open. Your own forest hides one, by its north edge.", nullptr, 0},

    // The shop.
    {128, "You don't need this now.", nullptr, 0},
    {129, "Thank you!", nullptr, 0},
    {130, "You get a bow!!!*Fire arrows with it. Arrows are sold at the shop.", nullptr, 0},
    {131, "Welcome! Stand at the counter in front of what you want, and ask.", nullptr, 0},
    {132, "The chief sent you? Then you are the one we have been waiting for! For you, the bow is only 50 coins.", nullptr, 0},

    // The chief of Brenhollow: his quest, then what he says as the story moves on.
    {133, "So you are Orin... Come in, come in. I am the chief of Brenhollow.", nullptr, 134},
    {134, "You say the princess called you in the night? Then the old stories are true, and the time has come.", nullptr, 136},
    {136, "Long ago the sacred relic of Vastra was kept in the castle, sealed in a hall that only seven crystals can open.", nullptr, 137},
    {137, "When the warlock Drevan took the castle, he could not break the seal. So he stole the crystals and hid them in seven temples.", nullptr, 138},
    {138, "He wants the princess, for the royal blood can open the hall. As long as Imara is free, the relic is safe.", nullptr, 139},
    {139, "But she cannot hide forever. Someone must find her, and bring the seven crystals back: they alone break Drevan's barrier round the castle.", nullptr, 140},
    {140, "The first temple lies in the forest north of your home. In it you will find gloves that lift what a man cannot.", nullptr, 141},
    {141, "Each temple guards a treasure that opens the way to the next one. Look everywhere, and talk to everyone.", nullptr, 142},
    {142, "The spirits of the old village know where the princess hides. They live in the Shadow Lands, south of your forest.", nullptr, 143},
    {143, "But they speak only to my messenger, and my messenger carries a bow. Go to the shop here in Brenhollow and tell them I sent you.", nullptr, 144},
    {144, "And take the bombs by my table: they open walls that are only cracked. Go now, Orin. All of Vastra is counting on you.", nullptr, 0},
    {145, "Have you been to the shop? Tell the shopkeeper I sent you, and you will get the bow for a good price. Take bombs by my table whenever you need them.", nullptr, 0},
    {146, "Good, you have a bow. Now find the spirits' village in the Shadow Lands, south of your forest. They will tell you where Imara hides.", nullptr, 0},
    {147, "The spirits have spoken to you? Then find the old servant who keeps watch on the castle road, and give him the elders' word.", nullptr, 0},
    {148, "So Imara hides under the castle itself! Gather the seven crystals, Orin: only they will let you through Drevan's barrier.", nullptr, 0},
    {150, "Imara opened the castle gate for you? Brave girl... Now go, Orin, and take the relic back from Drevan!", nullptr, 0},
    {151, "You have all seven crystals! Go to Vastra Castle: the barrier will let you through. Bring Imara back safely!", nullptr, 0},

    // The chest games.
    {152, "Hey! You must pay before you open a chest! Talk to me first.", nullptr, 0},
    {155, "Choose a chest. Only one holds a prize!", nullptr, 0},
    {156, "You took my best prize... I have nothing more to win here. Come back another year!", nullptr, 0},
    {157, "Empty! Too bad... Want to try again?", nullptr, 0},

    // Tarnwick, the blacksmith's village.
    {158, "The blacksmith here is the best in Vastra. They say he forged the castle's gates.", nullptr, 0},
    {159, "Welcome to Tarnwick, young man. I am the chief of this village.",
     "Our blacksmith can temper any sword, and strengthen gloves too. Show him what you carry!", 0},
    {160, "You don't need this potion now.", nullptr, 0},

    // Green potion shop.
    {163, "Green potions restore your magic. Come back with an empty bottle and I will fill it for you.", nullptr, 0},
    {164, "Come back later.", nullptr, 0},

    // The blacksmith.
    {165, "Welcome to my forge! Come back with a sword, gloves or a bow that wants work, and hold it ready.", nullptr, 0},
    {168, "There! Your sword is tempered. It will cut deeper now.", nullptr, 0},
    {171, "Done! With these gloves you can lift even the heaviest stones.", nullptr, 0},
    {174, "Here you are: a bow with silver arrows. They will pierce any armour.", nullptr, 0},

    // Blue potion shop.
    {175, "Blue potions restore both life and magic. Come back with an empty bottle and I will fill it for you.", nullptr, 0},

    // The spirits' village in the Shadow Lands.
    {178, "Halt, living one. The elders speak only to the chief's messenger, and the chief's messenger carries his bow. You carry none.", nullptr, 0},
    {179, "You carry the bow of the chief of Brenhollow... I am the eldest of this village. We spirits see what the living cannot.",
     "The princess hides in the old cells under Vastra Castle. Its old servant keeps watch on the castle road: tell him the elders sent you.", 0},
    {181, "The elder has spoken to you. Go now, the princess is waiting.", nullptr, 0},
    {182, "We were the people of this land, long before the castle. Now we only watch.", nullptr, 0},
    {183, "Don't be afraid. We are not ghosts, only... a little transparent.", nullptr, 0},
    {184, "In the temples, some floors give way when you stop on them.",
     "Keep moving, and you will cross. The ones who hesitate fall to the floor below.", 0},
    {186, "Drevan fears the legendary sword. It lies in the Hidden Temple, somewhere in the secret land to the south.", nullptr, 0},
    {187, "Do you hear that? The wind in the Shadow Lands sings the names of those who went into the temples...",
     "...your name is not in its song yet. That is good.", 0},

    // The monster researcher.
    {189, "Oh! A visitor! Don't touch anything. I study the monsters of Vastra.", nullptr, 190},
    {190, "Since Drevan came, new kinds have appeared everywhere. There are 46 kinds, and I have seen only drawings of most.", nullptr, 191},
    {191, "You carry a sword... You could help me! Every kind of monster you defeat, I want to know about.", nullptr, 192},
    {192, "Take this book. It writes down each kind of monster you defeat, all by itself. Don't ask me how.", nullptr, 193},
    {193, "Press {monsters} to read it.", nullptr, 194},
    {194, "For every seven new kinds you defeat, come and see me. I will give you a piece of heart.", nullptr, 195},
    {195, "You get the monster book!!!", nullptr, 0},
    {203, "Well done! Seven more kinds for my notes. Here is your reward!", nullptr, 0},
    {204, "I have no more rewards to give you... but keep defeating new kinds, for science!", nullptr, 0},
    {205, "Every kind of monster defeated! You are the greatest hunter Vastra has ever known. My notes are complete!", nullptr, 0},

    // Dungeon titles.
    {206, "                    Level 1:**                  Forest Temple", nullptr, 0},
    {207, "                    Level 2:**                   Water Temple", nullptr, 0},
    {208, "                    Level 3:**                 Mountain Temple", nullptr, 0},
    {209, "                    Level 4:**                  Desert Temple", nullptr, 0},
    {210, "                    Level 5:**                   Dark Temple", nullptr, 0},
    {211, "                    Level 6:**                   Fire Temple", nullptr, 0},
    {212, "                    Level 7:**                   Ice Temple", nullptr, 0},
    {213, "                    Level ?:**                  Hidden Temple", nullptr, 0},
    {214, "                  Last Level:**                 Vastra Castle", nullptr, 0},

    // "Already tired?"
    {215, "                 Already tired?                  ?                 CONTINUE                 ?                   Save and quit                               Quit without saving            ", nullptr, 0},
    {216, "                 Already tired?                                    Continue                     ?               SAVE AND QUIT              ?                Quit without saving            ", nullptr, 0},
    {217, "                 Already tired?                                    Continue                                     Save and quit                  ?            QUIT WITHOUT SAVING           ?", nullptr, 0},

    // The ending.
    {223, "The light of the relic rose over Vastra Castle, and Drevan's seal crumbled to dust. The warlock was gone, and with him the shadow that had lain over the land.**Princess Imara stepped out into the sunlight. The people of Brenhollow and Tarnwick, the spirits of the old village and even the Veil Sprites came to the castle, for the princess had called them all.**Imara placed the relic back in its hall, and for the first time in a long winter the bells of Vastra rang.",
     "Imara begged Orin to stay at the castle, for the whole kingdom owed him everything.**But Orin only smiled. There was a small house in a quiet forest to the east, and it had been empty for far too long.**And so the hero went home... until the next time Vastra would need him.****                      THE END", 0},

    // Saving.
    {225, "Do you want to save your game?**                    ? YES ?*                      no  ", nullptr, 0},
    {226, "Do you want to save your game?**                      yes  *                    ? NO ?", nullptr, 0},
    {227, "Game saved.", nullptr, 0},

    // The story before a new game.
    {228, "Long ago, the goddesses left a sacred relic in the kingdom of Vastra, to keep the land at peace.", nullptr, 229},
    {229, "Seven crystals sealed the relic's hall, and the royal family watched over them for a thousand years.", nullptr, 230},
    {230, "But one winter night, the warlock Drevan seized the castle. He could not break the seal...", nullptr, 231},
    {231, "...so he stole the seven crystals and hid them in seven temples. Princess Imara fled into the wild.", nullptr, 232},
    {232, "Far to the east, in a quiet forest, lived a young man named Orin, who knew nothing of all this...",
     "...until the night he heard a voice.", 0},

    // The call for help in the night.
    {233, "Orin... Orin... Can you hear me?", nullptr, 234},
    {234, "I am Imara, princess of Vastra. I speak to you through the last light of the relic. Drevan's men are hunting me, and I cannot hide much longer...", nullptr, 235},
    {235, "Take the shield in your house and find the sword in the forest. Then go west, to the chief of Brenhollow. Please... hurry...", nullptr, 0},

    {236, "HELP: Press {help} to consult help.", nullptr, 0},
};

// Worked out from the array itself, so a row can be added or removed without a count to keep in
// step.
const int FixedCount = sizeof(Fixed) / sizeof(Fixed[0]);

// The questions: the "YES ?" variant, the "NO ?" variant is id + 1.
struct Question {
    // Each question takes two ids, this one and the next: 27 is the bottle offer with the cursor
    // on YES, 28 the same offer with the cursor on NO. A new question therefore needs two free
    // neighbouring ids, and neither may be used in Fixed.
    int id;
    // Only the question itself; lookup() appends the answer line. Unlike the fixed texts it does
    // not go through Touches::fill(), so a control name in braces would stay as written.
    const char* text;
};

// The prices named in these sentences are only words. The amount that is tested stands in
// priceOf(), so a new price has to be changed in both places; 124 is the exception, which lookup()
// treats on its own.
const Question Questions[] = {
    {27, "I am selling a bottle for 100 coins, are you interested?"},
    {106, "A red potion for 60 coins? I will pour it into your empty bottle."},
    {114, "A heart for 10 coins?"},
    {116, "A little magic for 20 coins?"},
    {118, "Some magic for 30 coins?"},
    {120, "5 arrows for 30 coins?"},
    {122, "One bomb for 30 coins?"},
    {124, "A bow for 1000 coins?"},
    {126, "A bow for 50 coins?"},
    {153, "10 coins to play? Open one chest of your choice, and if it holds the prize, it is yours!"},
    {161, "A green potion for 40 coins? I will pour it into your empty bottle."},
    {166, "Nice blade! I can temper it so that it cuts twice as deep. Shall I?"},
    {169, "Gloves! I can strengthen them so you can lift heavy stones. Shall I?"},
    {172, "You carry all seven crystals! With their light I can forge silver arrows for your bow. Shall I?"},
    {176, "A blue potion for 160 coins? I will pour it into your empty bottle."},
};

const int QuestionCount = sizeof(Questions) / sizeof(Questions[0]);

// Returns a pointer into the static table, valid for the whole run, or nullptr for an id without a
// row. Callers have to test it, since questions and the numbered texts have no row here.
const Entry* findFixed(int id) {
    for (int i = 0; i < FixedCount; i++)
        if (Fixed[i].id == id) return &Fixed[i];
    return nullptr;
}

// Finds the question that owns the id and tells through yes which answer is under the cursor. Id
// 115 matches the row 114 by its second test, so yes becomes false. When nothing matches, yes is
// left as it was and only the nullptr may be relied on.
const Question* findQuestion(int id, bool& yes) {
    for (int i = 0; i < QuestionCount; i++) {
        if (Questions[i].id == id) {
            yes = true;
            return &Questions[i];
        }
        if (Questions[i].id + 1 == id) {
            yes = false;
            return &Questions[i];
        }
    }
    return nullptr;
}

// Coins asked for by the YES variant of a question. The -1 marks ids without a price test here,
// such as the blacksmith's 166, 169 and 172, and keeps them apart from a price of 0, which
// lookup() would accept as a real one. The NO variants also give -1, though lookup() does not ask
// for them.
int priceOf(int id) {
    switch (id) {
        case 27: return 100;
        case 106: return 60;
        case 161: return 40;
        case 176: return 160;
        case 114: return 10;
        case 116: return 20;
        case 118: return 30;
        case 120: return 30;
        case 122: return 30;
        case 126: return 50;
        case 153: return 10;
        default: return -1;
    }
}

// In a bottle slot 0 means no bottle and 1 an empty one, as the redirects use them; other values
// do not count as room for a potion. One empty bottle among the three is enough.
bool hasEmptyBottle(const Textes::Contexte& c) {
    for (int i = 0; i < 3; i++)
        if (c.bottles[i] == 1) return true;
    return false;
}

// The redirects that come before a price test; returns the id to show.
int redirect(int id, const Textes::Contexte& c) {
    // An id that needs no redirect comes back unchanged, and lookup() takes that as the sign to
    // stop. The NO variants are not listed, so moving the cursor from YES to NO does not set off
    // these tests.
    switch (id) {
        case 27: {
            // The same offer serves three sellers, told apart by the zone: zone 8 looks at bottle
            // slot 0, zone 5 at slot 1 and zone 6 at slot 2. If that slot is already filled, 32
            // says the bottle was sold. In other zones entry is -1, which must be tested before it
            // is used as an index.
            int entry = c.zone == 8 ? 0 : c.zone == 5 ? 1 : c.zone == 6 ? 2 : -1;
            if (entry >= 0 && c.bottles[entry] != 0) return 32;
            return id;
        }
        // Without an empty bottle the potion offer turns into the shop's plain greeting, which
        // asks for one. That text has no answer line, so a purchase cannot be confirmed when there
        // is nothing to pour the potion into. The next two potions work the same way.
        case 106: return hasEmptyBottle(c) ? id : 105;
        case 161: return hasEmptyBottle(c) ? id : 163;
        case 176: return hasEmptyBottle(c) ? id : 175;
        // Life still on its way to the meter counts as already there. With life 30, 10 to add and
        // a maximum of 40 the meter is as good as full, and 128 answers that nothing is needed.
        case 114: return c.life + c.lifeToAdd == c.lifeMax ? 128 : id;
        case 116:
        case 118:
            // Both sizes of magic share one test: the meter, with what is still being added, must
            // not be full, and item 5 must be owned. Failing either gives the same refusal, 128.
            return (c.magic + c.magicToAdd != c.magicMax && c.items[5] != 0) ? id : 128;
        // Arrows need room and item 0, bombs on the next line need room and item 2. There is no
        // pending amount for either in the context, so the plain counts are compared.
        case 120: return (c.arrows != c.arrowsMax && c.items[0] != 0) ? id : 128;
        case 122: return (c.bombs != c.bombsMax && c.items[2] != 0) ? id : 128;
        case 165:
            // The order decides which work is offered when several are possible. A sword of level
            // 1 comes first, whatever item is selected; the gloves and the bow must also be the
            // selected item. With sword level 2, item 8 at 1 and item 8 selected, the result is
            // 169. The silver arrows further need all seven crystals.
            if (c.swordLevel == 1) return 166;
            if (c.items[8] == 1 && c.selectedItem == 8) return 169;
            if (c.items[0] == 2 && c.selectedItem == 0 && c.crystalCount == 7) return 172;
            return id;
        case 196: {
            // Hearts 38 to 43 are the six rewards for monster kinds, one for each seven. With 14
            // kinds, 14 / 7 + 37 = 39, so hearts 38 and 39 are due; if either is still missing the
            // answer is 203. With 10 kinds and heart 38 taken nothing is due, and 196 stays to
            // count down.
            int m = c.monsterKinds;
            // Heart 43 is the last reward, so it is tested before the others. From then on only
            // the number of kinds matters: below 46 the hunt goes on with 204, and at 46 the notes
            // are complete with 205.
            if (c.hearts[43] != 0) return m < 46 ? 204 : 205;
            for (int i = 38; i <= 43; i++)
                if (c.hearts[i] == 0 && m / 7 + 37 >= i) return 203;
            return id;
        }
        default: return id;
    }
}

}  // namespace

bool Textes::exists(int id) {
    // These three have no row in either table because their sentences depend on the hero's record;
    // lookup() builds them. An id given a branch of its own there must be added here as well.
    if (id == 3 || id == 72 || id == 196) return true;
    // Only filled in because findQuestion() asks for it. Either variant counts as existing, so its
    // value is not read.
    bool yes;
    if (findQuestion(id, yes)) return true;
    return findFixed(id) != nullptr;
}

// The short form takes the control names of the running build; the longer one lets the caller
// choose the set of names.
Textes::Texte Textes::lookup(int id, const Contexte& c) { return lookup(id, c, Touches::Built); }

// Works in a fixed order: redirects first, then the three texts with numbers, then the questions,
// and last the fixed table. Each step returns as soon as it has its text. The context is only
// read: no coins are taken and no item is given here, the result merely says what to show and what
// follows.
Textes::Texte Textes::lookup(int id, const Contexte& c, Touches::Set names) {
    Texte t;
    // A redirect lands on an id that may redirect no further; a handful of
    // hops is all the table ever needs.
    for (int hop = 0; hop < 4; hop++) {
        // With sword level 1, id 165 becomes 166 on the first pass, and the second pass returns
        // 166 unchanged and ends the loop. The limit on the passes also ends it if two redirects
        // should ever point at each other.
        int target = redirect(id, c);
        if (target == id) break;
        id = target;
    }
    // Set after the redirects, so the caller learns which text it really got. Dialogue stores this
    // id and reports it when the box closes.
    t.id = id;

    if (id == 3) {
        // Dialogue::draw() compares the page with this very sentence to decide on the heart
        // picture, so the two must be changed together.
        t.page = "You find a piece of heart!!!";
        // The count has to include the piece just found. With 5 pieces, 5 % 4 is 1 and r is 3, so
        // three more are needed. With 8 pieces the remainder is 0 and r is 4, which can only mean
        // that a heart has just been completed.
        int r = 4 - c.pieces % 4;
        if (r > 3)
            t.rest = "Your heart count just increases!!!";
        else
            t.rest = "Again " + std::to_string(r) + " before having a new heart!!!";
        return t;
    }
    if (id == 72) {
        t.page = "You find a Magic Crystal!!!";
        // Crystals still missing, again counting the one just found. The first crystal gives r =
        // 6, and the puzzled remark appears only if progress is still 0; later in the story the
        // same count reads "There are 6 left". With all seven, r is 0 and the last branch sends
        // the player to the castle.
        int r = 7 - c.crystalCount;
        if (r == 6 && c.progress == 0)
            t.rest = "For what may it be used...?";
        else if (r > 2)
            t.rest = "There are " + std::to_string(r) + " left to find!!!";
        else if (r == 2)
            t.rest = "Only 2 left to find!!!";
        else if (r == 1)
            t.rest = "You lack only one!!!";
        else
            t.rest = "You have all the crystals, run to the castle and save Imara!!!";
        return t;
    }
    if (id == 196) {
        // Reached only when redirect() found no reward to hand out. The result runs from 1 to 7:
        // 10 kinds leave 4 to go, 13 leave 1 and get the sentence for a single enemy, and 14 start
        // the next stretch with 7.
        int r = 7 - c.monsterKinds % 7;
        if (r < 2)
            t.page = "You just lack only one enemy before the next reward!!!";
        else
            t.page = "Again " + std::to_string(r) + " different enemies before the next reward.";
        return t;
    }

    bool yes = false;
    if (const Question* q = findQuestion(id, yes)) {
        // Both variants share the same question and differ only in the answer line.
        // Dialogue::setTextId() can therefore swap one for the other under the cursor without
        // disturbing the part already revealed.
        t.page = std::string(q->text) + (yes ? AnswerYes : AnswerNo);
        // The follow-up is settled while the question is being loaded, not when it is confirmed.
        // It belongs to the YES variant, so moving the cursor to NO loads a text without the
        // purchase behind it.
        if (yes) {
            int price = priceOf(id);
            if (id == 124) {
                // This is why 124 has no entry in priceOf(): the coins are not even looked at, and
                // YES leads to the refusal every time.
                t.nextId = 29;   // nobody carries 1000 coins
            } else if (price >= 0) {
                // Coins still being counted into the purse may be spent: 40 coins with 20 to add
                // are enough for the red potion at 60. If they are enough, the bottle leads to 30,
                // a potion to 108 and the other goods to 129. The chest game, 153, gets no
                // follow-up here, so confirming it closes the box under its own id.
                bool canPay = c.coins + c.coinsToAdd >= price;
                if (!canPay)
                    t.nextId = 29;
                else if (id == 27)
                    t.nextId = 30;
                else if (id == 106 || id == 161 || id == 176)
                    t.nextId = 108;
                else if (id != 153)
                    t.nextId = 129;
            }
        } else if (id == 28) {
            // Id 28 is the NO of the bottle offer, 27 + 1, and the one refusal that gets a reply.
            // The other NO variants set no follow-up here.
            t.nextId = 31;
        }
        return t;
    }

    if (const Entry* e = findFixed(id)) {
        t.page = Touches::fill(e->page, names);
        // The second page is nullptr in most rows, so it is tested before being turned into a
        // string. Control names are replaced on both pages, as in text 2, where {sword} gives way
        // to the name of the key or button.
        if (e->rest) t.rest = Touches::fill(e->rest, names);
        t.nextId = e->next;
    }
    // An id found nowhere ends up here with its id set and no page text. The caller gets no error;
    // exists() is the way to ask beforehand.
    return t;
}

void Textes::boxFor(int id, int& x, int& y, int& width, int& height, bool& framed) {
    // The story before a new game, without a frame. By the rules of Dialogue this box holds 39
    // columns and 3 lines, 117 characters a page; anything longer spills over to a further page.
    if (id >= 228 && id <= 232) {
        x = 32; y = 158; width = 256; height = 64; framed = false;
    } else if (id == 223) {
        // The ending fills the screen with 50 columns and 14 lines. The width is 322 and not 320
        // because 322 - 16 divides evenly by 6: at 320 the layout would count 49 columns while the
        // drawing wraps after 50, and the lines would drift apart.
        x = 0; y = 0; width = 322; height = 240; framed = false;
    } else {
        // The standard box gives 47 columns and 4 lines, 188 characters a page. The menus 215 to
        // 217 contain no "*" and place their lines with runs of spaces alone, so another width
        // would shift them.
        x = 8; y = 152; width = 304; height = 80; framed = true;
    }
}
