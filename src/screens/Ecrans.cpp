// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Ecrans.h"

#include <cstdio>

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Manette.h"
#include "shell/Plateforme.h"
#include "text/Dialogue.h"

namespace {

// The off-screen picture is kept in the screen's own format, so that copying
// it to the screen every frame is a plain copy and not a conversion.
SDL_Surface* newPicture() { return Plateforme::createPicture(320, 240); }

// Pads to at least two digits and never cuts: 7 gives "07", 100 gives "100". The buffer has room
// for any 32-bit int, sign included.
std::string twoDigits(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", v);
    return buffer;
}

// The standard box, the story box and the ending box.
const int StoryX = 32, StoryY = 158, StoryW = 256, StoryH = 64;

}  // namespace

// Members start null because a picture may be missing, and the drawing helpers skip null surfaces.
// endImage and resultsTile stay null here: drawEndScene and prepareResults fill them.
Ecrans::Ecrans(Partie* p)
    : partie(p), prepared(newPicture()), logoImage(nullptr), backImage(nullptr), statusImage(nullptr),
      inventoryImage(nullptr), objectsImage(nullptr), endImage(nullptr), resultsTile(nullptr), titleImage(nullptr),
      cursorImage(nullptr), levelImage(nullptr), fairyImage(nullptr), frameImage(nullptr),
      introBack(nullptr), introTiles(nullptr), nightImage(nullptr), introPictures{},
      introCounter(0), introTick(0), endLoadTried(false) {
    // Every picture of the screens before play is read now, at start-up, so
    // that entering a screen only composes it. (The ending's are read when
    // the game ends.)
    logoImage = Plateforme::picture("data/images/logos/logo.png", false);
    backImage = Plateforme::picture("data/images/logos/fond.png", false);
    titleImage = Plateforme::picture("data/images/logos/titre.png", true);
    cursorImage = Plateforme::picture("data/images/logos/curseur.png", true);
    levelImage = Plateforme::picture("data/images/logos/niveau.png", true);
    fairyImage = Plateforme::picture("data/images/logos/fee.png", false);
    frameImage = Plateforme::picture("data/images/logos/cadres.png", false);
    introBack = Plateforme::picture("data/images/logos/fond1.png", true);
    introTiles = Plateforme::picture("data/images/logos/fond2.png", false);
    for (int n = 0; n < 5; n++) {
        char path[64];
        // Files are numbered from 1 and the array from 0, so page 0 of the story shows intro1.png
        // and page 4 shows intro5.png.
        std::snprintf(path, sizeof path, "data/images/logos/intro%d.png", n + 1);
        introPictures[n] = Plateforme::picture(path, false);
    }
    nightImage = Plateforme::picture("data/images/logos/nuit.png", false);
    statusImage = Plateforme::picture("data/images/statut/statut.png", true);
    inventoryImage = Plateforme::picture("data/images/statut/inventaire.png", false);
    objectsImage = Plateforme::picture("data/images/statut/objets.png", true);
}

// Frees just the picture this class creates for itself. The surfaces obtained from
// Plateforme::picture are not released here.
Ecrans::~Ecrans() {
    if (prepared) SDL_FreeSurface(prepared);
}

// ---------------------------------------------------------------------------
// Drawing helpers

void Ecrans::copyTo(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    // Either surface may be null, so a picture that could not be read leaves a gap on the screen
    // instead of stopping the game. Callers rely on this and pass their images unchecked.
    if (!src || !dst) return;
    SDL_Rect from = {(Sint16)sx, (Sint16)sy, (Uint16)w, (Uint16)h};
    // An SDL blit takes its size from the source rectangle and just the position from this one,
    // hence the zero width and height.
    SDL_Rect to = {(Sint16)dx, (Sint16)dy, 0, 0};
    Plateforme::blitSurface(src, &from, dst, &to);
}

void Ecrans::cell(SDL_Surface* src, int sx, int sy, int w, int h, int dx, int dy) {
    copyTo(src, sx, sy, w, h, prepared, dx, dy);
}

// Text is drawn by the game's dialogue object, always into the prepared picture. Without a game or
// a dialogue the page keeps its panels but has no words.
void Ecrans::text(const std::string& s, int x, int y) {
    if (partie && partie->getDialogue()) partie->getDialogue()->drawString(prepared, s, x, y);
}

void Ecrans::title(const char* s) { text(s, 40, 16); }

// Copies the full 320x240 picture, which also wipes the cursor of the frame before. The draw
// methods therefore call this first and put their cursors on top, leaving the prepared picture
// itself without any.
void Ecrans::drawPrepared(SDL_Surface* screen) { copyTo(prepared, 0, 0, 320, 240, screen, 0, 0); }

void Ecrans::drawBanner(int right) { paintBanner(frameImage, prepared, right); }

void Ecrans::drawPanel(int x, int y, int w, int h) { paintPanel(frameImage, prepared, x, y, w, h); }

// Repaints the whole 320x240 target before drawing the banner, so it has to come before any panel
// or text of a page. `right` is the x of the right-hand column, not a width: 96 puts the left end
// at 16, middles at 32 to 80 and the right end at 96, so the banner covers x 16 to 111.
void Ecrans::paintBanner(SDL_Surface* frames, SDL_Surface* target, int right) {
    if (!frames || !target) return;
    auto put = [&](int sx, int sy, int dx, int dy) { Plateforme::blit(frames, sx, sy, 16, 16, target, dx, dy); };
    for (int y = 0; y < 240; y += 16)
        for (int x = 0; x < 320; x += 16) put(16, 16, x, y);
    // Source rows of the frame sheet for the top, middle and bottom of the banner. The middle
    // column takes row 64 for its centre because the tile at (16, 16) is the page background; (16,
    // 64) is the one that also fills panels.
    const int leftY[3] = {0, 16, 32}, middleY[3] = {0, 64, 32}, rightY[3] = {0, 16, 32};
    for (int r = 0; r < 3; r++) {
        int y = 16 * r;
        put(0, leftY[r], 16, y);
        for (int x = 32; x < right; x += 16) put(16, middleY[r], x, y);
        put(32, rightY[r], right, y);
    }
}

// Builds a frame from 16x16 tiles: filling, top and bottom edges, sides, then corners. Sizes need
// not be multiples of 16, but below 32 the corners overlap. A panel 32 high has no filling or
// sides, its top and bottom rows being enough.
void Ecrans::paintPanel(SDL_Surface* frames, SDL_Surface* target, int x, int y, int w, int h) {
    if (!frames || !target) return;
    auto put = [&](int sx, int sy, int dx, int dy) { Plateforme::blit(frames, sx, sy, 16, 16, target, dx, dy); };
    // The last tile may run past the inner area. With h = 72 the rows start at 16, 32 and 48, and
    // the last one reaches 64 while the bottom edge starts at 56; the edge, drawn later, covers
    // the excess.
    for (int j = 0; y + 16 + 16 * j < y + h - 16; j++)
        for (int i = 0; x + 16 + 16 * i < x + w - 16; i++) put(16, 64, x + 16 + 16 * i, y + 16 + 16 * j);
    for (int i = 0; x + 16 + 16 * i < x + w - 16; i++) {
        put(16, 48, x + 16 + 16 * i, y);
        put(16, 80, x + 16 + 16 * i, y + h - 16);
    }
    for (int j = 0; y + 16 + 16 * j < y + h - 16; j++) {
        put(0, 64, x, y + 16 + 16 * j);
        put(32, 64, x + w - 16, y + 16 + 16 * j);
    }
    // Corners go last so that they cover edge and side tiles that overshoot when the size is not a
    // multiple of 16.
    put(0, 48, x, y);
    put(32, 48, x + w - 16, y);
    put(0, 80, x, y + h - 16);
    put(32, 80, x + w - 16, y + h - 16);
}

// ---------------------------------------------------------------------------
// Logo, title, story and night

void Ecrans::showLogo() { copyTo(logoImage, 0, 0, 320, 240, prepared, 0, 0); }

void Ecrans::showTitle() {
    copyTo(backImage, 0, 0, 320, 240, prepared, 0, 0);
    if (titleImage) copyTo(titleImage, 0, 0, titleImage->w, titleImage->h, prepared, 60, 24);
}

void Ecrans::openStoryText(int id, int x, int y, int w, int h, bool framed) {
    if (partie) partie->openText(id, framed, true, x, y, w, h);
}

// To be called on entering the story, before drawIntro: it restarts the scrolling from its first
// step and opens the text that drawIntro then draws.
void Ecrans::prepareIntro() {
    introTick = Plateforme::ticks();
    introCounter = 0;
    openStoryText(228, StoryX, StoryY, StoryW, StoryH, false);
}

// Composes the moving story screen straight onto the screen, without the prepared picture. The
// order matters: small tiles, large cells over them, the story picture, then the text on top.
void Ecrans::drawIntro(SDL_Surface* screen, int page) {
    Uint32 now = Plateforme::ticks();
    // Moves one step at most per call, and only after more than 40 ms. With a clock of 20 ms a
    // frame that is every third frame, as 40 is not enough and 60 is. A late frame is not caught
    // up, since introTick takes the current time.
    if (now > introTick + 40) {
        introTick = now;
        // 32 is the size of the large cells and twice that of the small tiles, so both layers are
        // back at their starting offset when the counter wraps.
        introCounter = (introCounter + 1) % 32;
    }
    // The story picture covers rows 17..127 whole: background cells lying
    // entirely under it are not drawn only to be covered.
    SDL_Surface* picture = (page >= 0 && page < 5) ? introPictures[page] : nullptr;
    // A missing or undersized picture must not hide any cells, or the uncovered part would keep
    // pixels of the previous frame.
    const bool covers = picture && picture->w >= 320 && picture->h >= 111;
    // Tests whole cells against rows 17 to 127. For 16-pixel cells, y = 32 to 112 are skipped,
    // while y = 16 is still drawn because its first row lies above the picture.
    auto hidden = [covers](int y, int h) { return covers && y >= 17 && y + h <= 17 + 111; };
    const int k = introCounter % 16;
    for (int y = 0; y <= 224; y += 16) {
        if (hidden(y, 16)) continue;
        for (int x = 0; x <= 304; x += 16) {
            // Cells behind the text come from another part of the sheet. On this grid the test
            // picks x 32 to 272 and y 160 to 208, that is the area 32..287 by 160..223; the
            // 32-pixel loop below selects the same area, so the two layers agree.
            bool behindBox = x >= 17 && x <= 287 && y > 144 && y <= 223;
            // The source x falls as k grows, so these tiles drift right, while the layer below
            // reads at a growing x and drifts left. Both move up.
            copyTo(introTiles, (behindBox ? 48 : 16) - k, k, 16, 16, screen, x, y);
        }
    }
    for (int y = 0; y <= 224; y += 32) {
        if (hidden(y, 32)) continue;
        for (int x = 0; x <= 288; x += 32) {
            bool behindBox = x >= 17 && x <= 287 && y > 144 && y <= 223;
            copyTo(introBack, introCounter + (behindBox ? 64 : 0), introCounter, 32, 32, screen, x, y);
        }
    }
    copyTo(picture, 0, 0, 320, 111, screen, 0, 17);
    if (partie && partie->getDialogue()) partie->getDialogue()->draw(screen);
}

void Ecrans::startNight() {
    // Looked for again at each night scene while it is missing; never per frame.
    if (!nightImage) nightImage = Plateforme::picture("data/images/logos/nuit.png", false);
    openStoryText(233, Partie::TextBoxX, Partie::TextBoxY, Partie::TextBoxW, Partie::TextBoxH, true);
}

void Ecrans::drawNight(SDL_Surface* screen) {
    copyTo(nightImage, 0, 0, 320, 240, screen, 0, 0);
    if (partie && partie->getDialogue()) partie->getDialogue()->draw(screen);
}

// ---------------------------------------------------------------------------
// Player select, slot menu, erase prompt

int Ecrans::heartState(int life, int i) {
    // Life is counted in half hearts. With life = 5, hearts 0 and 1 give 0 (full), heart 2 gives 1
    // (half) and heart 3 gives 2 (empty).
    if (life - 2 * i > 1) return 0;
    if (life == 2 * i + 1) return 1;
    return 2;
}

// Builds the page and, as a side effect, tells the controller object which of the three slots are
// in use. The banner comes first because it repaints everything.
void Ecrans::prepareFileSelect() {
    drawBanner(128);
    title("PLAYER SELECT");
    drawPanel(16, 48, 288, 32);
    drawPanel(16, 96, 288, 32);
    drawPanel(16, 144, 288, 32);
    drawPanel(16, 192, 136, 32);
    drawPanel(168, 192, 136, 32);
    text("1.", 44, 56);
    text("2.", 44, 104);
    text("3.", 44, 152);
    text("OPTIONS", 63, 200);
    text("RECORDS", 215, 200);

    SDL_Surface* status = statusImage;
    SDL_Surface* inventory = inventoryImage;
    SDL_Surface* objects = objectsImage;
    Manette* manette = partie ? partie->getManette() : nullptr;
    for (int s = 0; s < 3; s++) {
        // The summary player never touches the game in progress.
        Joueur* slot = new Joueur(nullptr, s + 1);
        if (slot->isLoaded()) {
            int lifeMax = slot->getLifeMax();
            int life = slot->getLife();
            if (life > lifeMax) life = lifeMax;
            // A damaged file may hold any number: a row of ten hearts at most
            // per 8 pixels, and never more rows than the panel can take.
            int hearts = lifeMax / 2;
            // lifeMax is in half hearts too, so 20 hearts stand for 40. A negative value draws
            // none, as the loop does not run.
            if (hearts > 20) hearts = 20;
            for (int i = 0; i < hearts; i++) {
                static const int left[3] = {141, 149, 157};
                // Heart 12 of slot 0 falls in column 2 of the second row: x = 72 + 16 = 88, y = 57
                // + 8 = 65.
                cell(status, left[heartState(life, i)], 9, 7, 7, 72 + 8 * (i % 10), 57 + 48 * s + 8 * (i / 10));
            }
            // The pictures are 16 wide but 13 apart, so neighbours overlap by 3 pixels; the
            // seventh ends at x = 261, before the mark at 272.
            for (int k = 0; k < 7; k++)
                cell(inventory, slot->crystal(k) ? 16 : 32, 68, 16, 17, 168 + 13 * k, 56 + 48 * s);
            if (slot->monsterDefeated(50)) cell(objects, 128, 0, 17, 16, 272, 56 + 48 * s);
            // Set in both cases, so that a slot that has become empty does not keep the flag of an
            // earlier visit.
            if (manette) manette->setSlotUsed(s, 1);
        } else if (manette) {
            manette->setSlotUsed(s, 0);
        }
        delete slot;
    }
}

// Rows are 48 apart and columns 152, matching the panels: row 3, column 1 puts the cursor at (178,
// 197), on RECORDS.
void Ecrans::drawFileSelect(SDL_Surface* screen, int row, int column) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 26 + 152 * column, 53 + 48 * row);
}

// Paints no background: the box lands on the page already in the prepared picture, so
// prepareFileSelect must have run before.
void Ecrans::prepareSlotMenu() {
    drawPanel(104, 84, 112, 72);
    text("LOAD", 139, 93);
    text("ERASE", 139, 113);
    text("CANCEL", 139, 133);
}

// The fairy moves by 20 pixels, the spacing of the menu's lines: choices 0, 1 and 2 give y = 93,
// 113 and 133.
void Ecrans::drawSlotMenu(SDL_Surface* screen, int row, int choice) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 26, 53 + 48 * row);
    copyTo(fairyImage, 0, 0, 16, 16, screen, 112, 93 + 20 * choice);
}

// Uses the same rectangle as the slot menu, so the prompt takes its place without the page being
// rebuilt.
void Ecrans::prepareErasePrompt() {
    drawPanel(104, 84, 112, 72);
    text("ERASE ?", 133, 93);
    text("YES", 151, 113);
    text("NO", 151, 133);
}

// Choices start at y = 113, one line lower than in the slot menu, because the first line holds the
// question.
void Ecrans::drawEraseSlot(SDL_Surface* screen, int row, int choice) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 26, 53 + 48 * row);
    copyTo(fairyImage, 0, 0, 16, 16, screen, 112, 113 + 20 * choice);
}

// The cursor stays fixed on the ERASE button of the records page, the spot drawRecords gives for
// row 3, column 1.
void Ecrans::drawEraseRecords(SDL_Surface* screen, int choice) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 178, 197);
    copyTo(fairyImage, 0, 0, 16, 16, screen, 112, 113 + 20 * choice);
}

// ---------------------------------------------------------------------------
// Options and records

void Ecrans::prepareOptions() {
    drawBanner(96);
    title("OPTIONS");
    drawPanel(16, 64, 288, 32);
    drawPanel(16, 128, 288, 32);
    drawPanel(16, 192, 136, 32);
    text("MUSIC", 60, 72);
    text("SOUNDS", 60, 136);
    text("RETURN", 63, 200);
    // Draws one bar per volume at the height of its label: a left end, eight middle pieces and a
    // right end, from x = 128 to 279.
    for (int y : {72, 136}) {
        cell(frameImage, 0, 96, 16, 16, 128, y);
        for (int x = 144; x <= 256; x += 16) cell(frameImage, 16, 96, 16, 16, x, y);
        cell(frameImage, 32, 96, 16, 16, 264, y);
    }
}

void Ecrans::drawOptions(SDL_Surface* screen, int row, int musicLevel, int soundLevel) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 26, 69 + 64 * row);
    // One level is one 16-pixel piece of the bar: level 0 is at x = 136 and level 8 at x = 264.
    // The marks are drawn each frame, so a change of volume needs no new prepareOptions.
    copyTo(levelImage, 0, 0, 8, 16, screen, 136 + 16 * musicLevel, 72);
    copyTo(levelImage, 0, 0, 8, 16, screen, 136 + 16 * soundLevel, 136);
}

// Formats seconds as HH:MM:SS: 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds, "01:02:05".
// Negative times count as 0, and from 360000 seconds (100 hours) the result stays at "99:59:59" to
// keep two digits of hours.
std::string Ecrans::formatTime(int t) {
    int hours = 99, minutes = 59, seconds = 59;
    if (t < 0) t = 0;
    if (t < 360000) {
        hours = t / 3600;
        minutes = (t - 3600 * hours) / 60;
        seconds = t % 60;
    }
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

void Ecrans::prepareRecords() {
    drawBanner(96);
    title("RECORDS");
    drawPanel(128, 8, 176, 32);
    for (int y : {48, 96, 144}) {
        drawPanel(16, y, 240, 32);
        drawPanel(272, y, 32, 32);
    }
    drawPanel(16, 192, 136, 32);
    drawPanel(168, 192, 136, 32);
    Manette* manette = partie ? partie->getManette() : nullptr;
    // A best time of 0 means none has been recorded (see prepareResults) and shows as 00:00:00.
    text("BEST TIME: " + formatTime(manette ? manette->getBestTime() : 0), 140, 16);
    text("100% RANK", 44, 56);
    text("ULTIMATE RANK", 44, 104);
    text("SPEED RANK", 44, 152);
    text("RETURN", 63, 200);
    text("ERASE", 215, 200);
    for (int i = 0; i < 3; i++) {
        // Rank numbers follow the rows: 0 for 100%, 1 for ultimate, 2 for speed. prepareResults
        // sets them with the same numbers, so the order of these rows cannot change alone.
        bool done = manette && manette->getRankDone(i) == 1;
        cell(objectsImage, done ? 128 : 145, 0, 17, 16, 279, 56 + 48 * i);
    }
}

void Ecrans::drawRecords(SDL_Surface* screen, int row, int column) {
    drawPrepared(screen);
    copyTo(cursorImage, 0, 0, 16, 21, screen, 26 + 152 * column, 53 + 48 * row);
}

// ---------------------------------------------------------------------------
// Help pages

namespace {

// The lines of the help pages, in order, each with what the player must own
// to see it; a control is written {name} (Touches).
enum HelpNeed { Always, Sword, Gloves, MonsterBook };
struct HelpLine {
    int page;
    HelpNeed need;
    const char* text;
};
// Table order is display order. Each page has exactly seven lines, the most helpLines returns, so
// an eighth would push out the last one for a player who owns everything.
const HelpLine HelpTable[] = {
    {1, Always, "Read / Open / Speak: {action}"},
    {1, Always, "Confirm / Pass text: {confirm}"},
    {1, Always, "Move Orin: {move}"},
    {1, Always, "Run: Hold {run} and {move}"},
    {1, Sword, "Use sword: {sword}"},
    {1, Sword, "Spin attack: Hold {sword}"},
    {1, Always, "Item selection: {confirm}"},
    {2, Always, "Use selected object: {use}"},
    {2, Gloves, "Carry without select gloves: {carry}"},
    {2, Always, "See the map: {map}"},
    {2, MonsterBook, "See defeated monsters: {monsters}"},
    {2, Always, "Look around: Hold {look} and {move}"},
    {2, Always, "Save / Quit: {menu}"},
    {2, Always, "Quit without saving: {quit}"},
};
constexpr int HelpCount = sizeof(HelpTable) / sizeof(HelpTable[0]);
const char* const HelpFooters[2] = {"Return to the game: {confirm} - Next: {next}",
                                    "Return to the game: {confirm} - Previous: {previous}"};

// The table with the controls named, worked out once for each set.
struct HelpTexts {
    // Same indices as HelpTable, so a line's conditions and its finished text are found with one
    // index.
    std::string lines[HelpCount];
    std::string footers[2];
};
// Fills a set on first use and does not touch it again. helpLines and helpFooter hand out pointers
// into these strings, which stay valid because the sets are static and unchanged once filled.
const HelpTexts& helpTexts(Touches::Set names) {
    static HelpTexts sets[2];
    static bool ready[2] = {false, false};
    const int s = names == Touches::Handheld ? 1 : 0;
    if (!ready[s]) {
        for (int i = 0; i < HelpCount; i++) sets[s].lines[i] = Touches::fill(HelpTable[i].text, names);
        for (int i = 0; i < 2; i++) sets[s].footers[i] = Touches::fill(HelpFooters[i], names);
        ready[s] = true;
    }
    return sets[s];
}

}  // namespace

// Writes pointers to the page's visible lines at the front of `lines` and returns how many;
// entries past that count are left unset. Page 2 without gloves or monster book gives 5.
int Ecrans::helpLines(int pageNumber, int swordLevel, int gloves, int monsterBook, const char* lines[7],
                      Touches::Set names) {
    const HelpTexts& texts = helpTexts(names);
    int count = 0;
    for (int i = 0; i < HelpCount && count < 7; i++) {
        const HelpLine& l = HelpTable[i];
        if (l.page != pageNumber) continue;
        if ((l.need == Sword && swordLevel == 0) || (l.need == Gloves && gloves == 0) ||
            (l.need == MonsterBook && monsterBook == 0))
            continue;
        lines[count++] = texts.lines[i].c_str();
    }
    return count;
}

const char* Ecrans::helpFooter(int pageNumber, Touches::Set names) {
    return helpTexts(names).footers[pageNumber == 1 ? 0 : 1].c_str();
}

void Ecrans::prepareHelp(int pageNumber) {
    drawBanner(96);
    title(pageNumber == 1 ? "HELP 1/2" : "HELP 2/2");
    drawPanel(16, 56, 288, 128);
    drawPanel(16, 200, 288, 32);
    text(helpFooter(pageNumber), 24, 208);
    Joueur* joueur = partie ? partie->getJoueur() : nullptr;
    const char* lines[7];
    // Without a hero the three values are 0, so the lines that depend on an object are left out
    // and the others still show.
    int count = helpLines(pageNumber, joueur ? joueur->getSwordLevel() : 0, joueur ? joueur->item(8) : 0,
                          joueur ? joueur->item(12) : 0, lines);
    // Lines left out close up: the k-th shown line is at y = 64 + 16 k.
    for (int k = 0; k < count; k++) text(lines[k], 24, 64 + 16 * k);
}

void Ecrans::prepareHelp1() { prepareHelp(1); }

void Ecrans::prepareHelp2() { prepareHelp(2); }

// ---------------------------------------------------------------------------
// Ending, results and ranks

void Ecrans::drawEndScene(SDL_Surface* screen) {
    // Read on the first frame of the ending only: a missing picture is not
    // looked for again on every frame.
    if (!endLoadTried) {
        // Set before the attempt, so that a failed read counts as tried too.
        endLoadTried = true;
        endImage = Plateforme::picture("data/images/logos/fin.png", false);
    }
    copyTo(endImage, 0, 0, 320, 240, screen, 0, 0);
    if (partie && partie->getDialogue()) partie->getDialogue()->draw(screen);
}

// Counts each collected object once, with extra points for upgrades. The most it can reach is 11
// for items, 1 shield, 3 bottles, 3 sword, 1 magic, 3 pendants, 7 crystals and 27 dungeon items:
// 56, the total shown on the results page. Items 2, 10, 11 and 12 are not counted.
int Ecrans::countObjects(const Bilan& b) {
    int o = 0;
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        if (b.items[i] != 0) o++;
    if (b.items[0] == 5) o++;
    if (b.items[8] == 2) o++;
    if (b.shieldLevel != 0) o++;
    for (int i = 0; i < 3; i++)
        if (b.bottles[i] != 0) o++;
    // The sword gives up to three points: level 1 gives one, levels 2 and 3 give two, level 4
    // gives three.
    if (b.swordLevel > 0) o++;
    if (b.swordLevel > 1) o++;
    if (b.swordLevel > 3) o++;
    if (b.magicMax > 32) o++;
    for (int i = 0; i < 3; i++)
        if (b.pendants[i] == 1) o++;
    for (int i = 0; i < 7; i++)
        if (b.crystals[i] == 1) o++;
    for (int d = 0; d < 9; d++)
        for (int k = 0; k < 3; k++)
            if (b.dungeonItems[d][k] != 0) o++;
    return o > 56 ? 56 : o;
}

// Works from the figures in `b` alone and neither draws nor saves; prepareResults does both with
// what it returns.
Ecrans::Resultats Ecrans::computeResults(const Bilan& b) {
    Resultats r;
    auto line = [&r](int x, int y, const std::string& s) {
        // Lines beyond the twelfth would be dropped. The calls below add 11 at most: eight fixed
        // ones, the rank, the deaths and the speed.
        if (r.lineCount < 12) r.lines[r.lineCount++] = Ligne{x, y, s};
    };
    r.objects = countObjects(b);
    r.totalSeconds = 3600 * b.hours + 60 * b.minutes + b.seconds;
    // 138 is 36 pieces + 56 objects + 46 kinds. The division rounds down, so 137 of 138 gives 99
    // and not 100.
    r.percent = (b.pieces + r.objects + b.monsterKinds) * 100 / 138;
    line(136, 10, "RESULTS:");
    line(10, 30, "Game time: " + twoDigits(b.hours) + ":" + twoDigits(b.minutes) + ":" + twoDigits(b.seconds));
    line(10, 50, "Dead " + std::to_string(b.deaths) + (b.deaths == 1 ? " time" : " times"));
    line(10, 70, "Pieces of heart: " + std::to_string(b.pieces) + " / 36");
    line(10, 90, "Objects: " + std::to_string(r.objects) + " / 56");
    line(10, 110, "Defeated all kinds of enemies: " + std::to_string(b.monsterKinds) + " / 46");
    line(10, 130, "You completed the game with " + std::to_string(r.percent) + "%, congratulations!");
    line(10, 170, "RANK: ");

    // Tested before the percentages, as this rank rewards doing without things. Lacking bottles,
    // pendants, shield and extra magic leaves at most 48 objects, so even with all pieces and
    // kinds the score is 130 * 100 / 138 = 94.
    r.ultimate = b.deaths == 0 && b.bottles[0] == 0 && b.bottles[1] == 0 && b.bottles[2] == 0 &&
                 b.pendants[0] != 1 && b.pendants[1] != 1 && b.pendants[2] != 1 && b.lifeMax == 20 &&
                 b.magicMax == 32 && b.shieldLevel == 0;
    const char* rank;
    if (r.ultimate) {
        rank = "Swanky";
    } else if (r.percent >= 100) {
        rank = "Hero of Vastra";
        r.complete = true;
    } else if (r.percent >= 95) {
        rank = "Perfectionist";
    } else if (r.percent >= 90) {
        rank = "Imara Fan";
    } else if (r.percent >= 85) {
        rank = "Keyboard professional";
    } else if (r.percent >= 80) {
        rank = "Experienced";
    } else {
        rank = "Novice";
    }
    line(52, 170, std::string(" - ") + rank);

    // The speed line takes the row under the rank, or moves down to 210 when a line about deaths
    // already fills 190.
    int nextLine = 190;
    if (b.deaths >= 20) {
        line(52, 190, b.deaths >= 50 ? " - Living dead" : " - Kamikaze");
        nextLine = 210;
    }
    if (r.totalSeconds <= 7200) {
        line(52, nextLine, " - Vastra Marathon Runner");
        r.speed = true;
    }
    return r;
}

// Does more than draw: it also records the best time and the ranks earned and writes them to the
// system file, so it belongs to the end of a game and not to a mere redraw.
void Ecrans::prepareResults() {
    resultsTile = Plateforme::picture("data/images/logos/arbre.png", false);
    // The old picture is freed and replaced, so a pointer to it kept from before is no longer
    // valid.
    if (prepared) SDL_FreeSurface(prepared);
    prepared = newPicture();
    // The tiles at y = 240 and 288 lie below the picture and are clipped away.
    if (resultsTile)
        for (int y = 0; y <= 288; y += 48)
            for (int x = 0; x <= 192; x += 96) copyTo(resultsTile, 0, 0, resultsTile->w, resultsTile->h, prepared, x, y);

    Joueur* joueur = partie ? partie->getJoueur() : nullptr;
    Manette* manette = partie ? partie->getManette() : nullptr;
    Bilan b;
    if (joueur) {
        b.hours = joueur->playTime(2);
        b.minutes = joueur->playTime(1);
        b.seconds = joueur->playTime(0);
        b.deaths = joueur->getDeaths();
        b.pieces = joueur->heartPieceCount();
        for (int i = 0; i < 13; i++) b.items[i] = joueur->item(i);
        b.shieldLevel = joueur->getShieldLevel();
        for (int i = 0; i < 3; i++) b.bottles[i] = joueur->bottle(i);
        b.swordLevel = joueur->getSwordLevel();
        b.magicMax = joueur->getMagicMax();
        for (int i = 0; i < 3; i++) b.pendants[i] = joueur->pendant(i);
        for (int i = 0; i < 7; i++) b.crystals[i] = joueur->crystal(i);
        for (int d = 0; d < 9; d++)
            for (int k = 0; k < 3; k++) b.dungeonItems[d][k] = joueur->dungeonItem(d, k);
        b.monsterKinds = joueur->monsterCount();
        b.lifeMax = joueur->getLifeMax();
    }
    Resultats r = computeResults(b);
    for (int i = 0; i < r.lineCount; i++) text(r.lines[i].text, r.lines[i].x, r.lines[i].y);

    if (manette) {
        int best = manette->getBestTime();
        // 0 stands for no time yet, so the first finished game always sets one: with best = 0,
        // 5400 is stored, and a later 6000 leaves it alone.
        if (r.totalSeconds < best || best == 0) {
            manette->setBestTime(r.totalSeconds);
            manette->saveSystemFile();
        }
        if (r.ultimate) {
            // Ranks are only ever added here: a weaker game later does not take one away.
            manette->setRankDone(1);
            manette->saveSystemFile();
        }
        if (r.complete) {
            manette->setRankDone(0);
            manette->saveSystemFile();
        }
        if (r.speed) {
            manette->setRankDone(2);
            manette->saveSystemFile();
        }
    }
}

// Draws its box over the page already in the prepared picture, with no background of its own. A
// row outside 0..2 draws nothing.
void Ecrans::prepareRankInfo(int row) {
    Manette* manette = partie ? partie->getManette() : nullptr;
    // The range is checked before getRankDone is called, so a row without a rank is never passed
    // on.
    bool done = manette && row >= 0 && row < 3 && manette->getRankDone(row) == 1;
    if (row == 0) {
        drawPanel(70, 96, 180, 48);
        text(done ? "RANK: Hero of Vastra" : "RANK: UNKNOWN", 78, 104);
        text("100% completion of the game", 78, 120);
    } else if (row == 1) {
        drawPanel(40, 64, 240, 112);
        text(done ? "RANK: Swanky" : "RANK: UNKNOW", 48, 72);
        const char* lines[5] = {"Completed the game without dying,", "with 10 hearts at the very most,",
                                "without talking to the Veil Sprites,", "without buying bottles",
                                "and without taking a shield."};
        // Five lines from y = 88 to 152, inside the panel that ends at 175.
        for (int i = 0; i < 5; i++) text(lines[i], 48, 88 + 16 * i);
    } else if (row == 2) {
        drawPanel(61, 88, 198, 64);
        text(done ? "RANK: Vastra Marathon Runner" : "RANK: UNKNOW", 68, 96);
        text("Complete the game in less than", 68, 112);
        text("two hours", 68, 128);
    }
}
