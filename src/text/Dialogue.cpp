// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Dialogue.h"

#include "audio/Audio.h"
#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"
#include "text/Textes.h"

namespace {

// What the box needs from the game hub. A box without a game hub (the
// checks of the layout) stays silent and closes on its last page.
void playSound(Partie* partie, int id) {
    if (partie && partie->getAudio()) partie->getAudio()->playSound(id);
}

bool textClosed(Partie* partie, int id) { return partie ? partie->onTextClosed(id) : false; }

// The hero's record as the texts see it; before the first game starts (the
// story and the night) there is no hero and the texts see a new game.
void fillContext(Partie* partie, Textes::Contexte& c) {
    // With no hub the context keeps its starting values; with a hub but no hero, only the zone is
    // filled in.
    if (!partie) return;
    c.zone = partie->getZone();
    const Joueur* j = partie->getJoueur();
    if (!j) return;
    c.pieces = j->heartPieceCount();
    c.crystalCount = j->crystalCount();
    c.monsterKinds = j->monsterCount();
    c.coins = j->getCoins();
    c.coinsToAdd = j->getCoinsToAdd();
    c.life = j->getLife();
    c.lifeToAdd = j->getLifeToAdd();
    c.lifeMax = j->getLifeMax();
    c.magic = j->getMagic();
    c.magicToAdd = j->getMagicToAdd();
    c.magicMax = j->getMagicMax();
    c.arrows = j->getArrows();
    c.arrowsMax = j->getArrowsMax();
    c.bombs = j->getBombs();
    c.bombsMax = j->getBombsMax();
    for (int i = 0; i < 13; i++) c.items[i] = j->item(i);
    for (int i = 0; i < 3; i++) c.bottles[i] = j->bottle(i);
    c.swordLevel = j->getSwordLevel();
    c.selectedItem = j->getSelectedItem();
    for (int i = 0; i < 44; i++) c.hearts[i] = j->heart(i);
    c.progress = j->getProgress();
}

int heartPieces(Partie* partie) {
    const Joueur* j = partie ? partie->getJoueur() : nullptr;
    return j ? j->heartPieceCount() : 0;
}

}  // namespace

Dialogue::Dialogue(Partie* p)
    : partie(p), letterDelay(40), shown(0), boxX(0), boxY(0), boxWidth(0), boxHeight(0),
      textId(0), nextId(0), animated(false), framed(false), lastReveal(Plateforme::ticks()),
      fontImage(Plateforme::picture("data/images/texte/font.png", true)),
      heartImage(Plateforme::picture("data/images/menu/coeur.png", true)) {}

// The pictures are the run's, kept by the picture cache.
Dialogue::~Dialogue() {}

void Dialogue::open(int id, int x, int y, int width, int height, bool isFramed, bool isAnimated,
                    int delay) {
    // The order matters: loadText() only overwrites rest and nextId when the new text has them, so
    // both are emptied first. The layout needs the box size, and shown needs the final length of
    // the laid out page.
    if (id == 0) return;
    textId = id;
    nextId = 0;
    rest.clear();
    loadText();
    boxX = x;
    boxY = y;
    boxWidth = width;
    boxHeight = height;
    layoutPage();
    shown = isAnimated ? 0 : (int)page.size();
    framed = isFramed;
    animated = isAnimated;
    letterDelay = delay;
}

void Dialogue::setTextId(int id) {
    nextId = 0;
    textId = id;
    rest.clear();
    loadText();
    layoutPage();
    // The new text may be shorter than what was revealed. Without this clamp shown could stay
    // above the page size, and isPageComplete(), which tests for equality, would not become true.
    if (shown > (int)page.size()) shown = (int)page.size();
}

bool Dialogue::advance() {
    // The first confirm on a half-revealed page only completes it. The next one turns to rest if
    // there is any, then to nextId, and closes the box when both are used up.
    if (shown < (int)page.size()) {
        shown = (int)page.size();
        return true;
    }
    if (rest.empty() && nextId <= 0) {
        playSound(partie, 18);
        return textClosed(partie, textId);
    }
    if (!rest.empty()) {
        page = rest;
        rest.clear();
    } else {
        textId = nextId;
        // Cleared before loadText(), which leaves nextId alone when the new text has no follow-up;
        // otherwise the last text of a chain would lead to itself again and again.
        nextId = 0;
        loadText();
    }
    layoutPage();
    shown = animated ? 0 : (int)page.size();
    playSound(partie, 17);
    return true;
}

bool Dialogue::isPageComplete() const { return shown == (int)page.size(); }

int Dialogue::getTextId() const { return textId; }

void Dialogue::loadText() {
    Textes::Contexte context;
    fillContext(partie, context);
    Textes::Texte t = Textes::lookup(textId, context);
    // The lookup may have redirected: 106 without an empty bottle comes back as 105. Keeping the
    // id really shown means onTextClosed() is told about that one.
    textId = t.id;
    page = t.page;
    if (!t.rest.empty()) rest = t.rest;
    if (t.nextId != 0) nextId = t.nextId;
}

void Dialogue::layoutPage() { layout(page, rest, boxWidth, boxHeight); }

void Dialogue::layout(std::string& page, std::string& rest, int width, int height) {
    const int cols = columnsFor(width);
    const int rows = rowsFor(height);
    // A box too small for one letter leaves the page as it is. This also covers a box not opened
    // yet, whose size is 0, and keeps the % cols below from dividing by zero.
    if (cols <= 0 || rows <= 0) return;
    const int capacity = cols * rows;
    int i = 0;
    while (i < (int)page.size()) {
        int length = (int)page.size();
        // A single space opening a line is dropped.
        if (page[i] == ' ' && i + 1 < length && page[i + 1] != ' ' && i % cols == 0) {
            page.erase(i, 1);
            length--;
        }
        while (i < length && page[i] == ' ' && i != length - 1) i++;
        if (i >= length) break;
        if (page[i] == '*') {
            // A line break fills the rest of the line with spaces.
            page.erase(i, 1);
            // With 47 columns, a "*" at index 13 becomes 34 spaces and the next character lands on
            // index 47, the start of line two. A "*" already at a line start gives a whole empty
            // line.
            page.insert(i, cols - i % cols, ' ');
        } else {
            int k = 0;
            while (i + k < length && page[i + k] != ' ') k++;
            // Words beyond the first page are not wrapped here: they go to rest, and advance()
            // lays them out when they become the page.
            if (i % cols + k > cols && i < capacity) {
                if (k > cols) {
                    // Longer than a line: cut it with "-" at the end of this
                    // line and "-" at the start of the next.
                    int p = (i / cols + 1) * cols;
                    // With 47 columns and a word starting at index 0, the dashes land on 46 and
                    // 47, and the walk resumes at 48, behind the second one.
                    page.insert(p - 1, "--");
                    i = p + 1;
                    continue;
                } else if (i % cols != 0) {
                    // The word moves to the next line.
                    int n = cols - i % cols;
                    // A five-letter word at column 44 of 47 would end at 49, so three spaces push
                    // it to the next line.
                    page.insert(i, n, ' ');
                    i += n;
                }
            }
        }
        i++;
    }
    if ((int)page.size() > capacity) {
        rest = page.substr(capacity);
        page.erase(capacity);
    }
}

// Letters lie ten to a row and digits five, in 16 pixel steps: "m" is number 12, so left is 4 + 32
// = 36 and top is 52 + 16 = 68. On false, left may be unset and top may hold a leftover row, so
// callers must test the result first.
bool Dialogue::fontCell(char c, int& left, int& top) {
    if (c >= 'a' && c <= 'z') {
        int n = c - 'a';
        left = 4 + 16 * (n % 10);
        top = 52 + 16 * (n / 10);
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        int n = c - 'A';
        left = 6 + 16 * (n % 10);
        top = 2 + 16 * (n / 10);
        return true;
    }
    if (c >= '0' && c <= '9') {
        int n = c - '0';
        left = 3 + 16 * (n % 5);
        top = 103 + 16 * (n / 5);
        return true;
    }
    top = 135;
    switch (c) {
        case '!': left = 3; return true;
        case '?': left = 19; return true;
        case '(': left = 35; return true;
        case ')': left = 51; return true;
        case '\'': left = 67; return true;
        case ':': left = 83; return true;
        case '%': left = 101; return true;
        default: break;
    }
    top = 151;
    switch (c) {
        case '@': left = 4; return true;
        case '+': left = 20; return true;
        case '=': left = 36; return true;
        case '/': left = 52; return true;
        case '<': left = 84; return true;
        case '>': left = 100; return true;
        default: break;
    }
    top = 34;
    switch (c) {
        case '-': left = 102; return true;
        case '.': left = 118; return true;
        case ',': left = 134; return true;
        default: break;
    }
    return false;
}

void Dialogue::blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    if (!src || !dst || w <= 0 || h <= 0) return;
    Plateforme::blit(src, sx, sy, w, h, dst, dx, dy);
}

void Dialogue::drawString(SDL_Surface* screen, const std::string& text, int x, int y) {
    if (!fontImage || !screen) return;
    for (size_t i = 0; i < text.size(); i++) {
        int left, top;
        if (fontCell(text[i], left, top)) blit(fontImage, left, top, 8, 16, screen, x + 6 * (int)i, y);
    }
}

void Dialogue::drawFrame(SDL_Surface* screen) {
    const int x = boxX, y = boxY, w = boxWidth, h = boxHeight;
    blit(fontImage, 103, 100, 8, 8, screen, x, y);
    // The edge is laid in 16 pixel pieces. When the width is no multiple of 16 the last piece runs
    // into the corner's place, so the right corner is drawn after it.
    for (int off = 8; off < w - 8; off += 16)
        blit(fontImage, 112, 100, off + 16 > w ? w - off : 16, 8, screen, x + off, y);
    blit(fontImage, 129, 100, 8, 8, screen, x + w - 8, y);
    for (int off = 8; off < h - 8; off += 16) {
        int piece = off + 16 > h ? h - off : 16;
        blit(fontImage, 103, 109, 8, piece, screen, x, y + off);
        blit(fontImage, 129, 109, 8, piece, screen, x + w - 8, y + off);
    }
    blit(fontImage, 103, 126, 8, 8, screen, x, y + h - 8);
    for (int off = 8; off < w - 8; off += 16)
        blit(fontImage, 112, 126, off + 16 > w ? w - off : 16, 8, screen, x + off, y + h - 8);
    blit(fontImage, 129, 126, 8, 8, screen, x + w - 8, y + h - 8);
}

void Dialogue::draw(SDL_Surface* screen) {
    if (!screen) return;
    if (framed) drawFrame(screen);
    // The page must match the sentence built in Textes::lookup() letter for letter; changing one
    // without the other loses the picture. It disappears when the box turns to the second page.
    if (textId == 3 && page == "You find a piece of heart!!!") {
        // A whole heart when the pieces make whole hearts, else the quarters.
        int quarters = ((heartPieces(partie) % 4) + 4) % 4;
        int left = quarters == 0 ? 64 : 16 * quarters;
        blit(heartImage, left, 0, 16, 16, screen, 152, 192);
    }
    int penX = boxX + 8, penY = boxY + 8;
    const int limit = (int)page.size() < shown ? (int)page.size() : shown;
    for (int i = 0; i < limit; i++) {
        int left, top;
        if (fontImage && fontCell(page[i], left, top)) blit(fontImage, left, top, 8, 16, screen, penX, penY);
        penX += 6;
        // This has to wrap at the column where layout() ended the line. In a box 304 wide, 47
        // letters bring the pen to 290, past 288, which agrees with columnsFor(304) = 47.
        if (penX > boxX + boxWidth - 16) {
            penX = boxX + 8;
            penY += 16;
        }
    }
    if (animated && shown < (int)page.size()) {
        Uint32 now = Plateforme::ticks();
        // Letters are revealed only while the box is being drawn, one per call at most. Opening a
        // box does not reset lastReveal, so after a long pause the first letter comes with the
        // first draw.
        if (now > lastReveal + (Uint32)letterDelay) {
            lastReveal = now;
            // Spaces are passed over in the same step, since layout() can pad a line with dozens
            // of them and each would cost a full delay. A page ending in spaces finishes without a
            // blip.
            shown++;
            while (page[shown - 1] == ' ' && shown < (int)page.size()) shown++;
            if (page[shown - 1] != ' ') playSound(partie, 0);
        }
    }
}
