// SPDX-License-Identifier: GPL-3.0-or-later
// The heads-up display, drawn over the world each frame of play.
#include "overlays/Jauges.h"

#include "game/Partie.h"
#include "player/Joueur.h"
#include "shell/Plateforme.h"

// Draws the play display from three picture sheets, reading the hero's values afresh on each call.
// draw checks the game and hero pointers once, and the counters, hearts, magic and item methods
// rely on that check. The boss gauge comes before it because it needs just this object's own
// fields: the setters fill them, and drawBossGauge corrects the life and moves the gauge. The
// sheets are looked up at construction, so a directory set later does not reach an existing
// display.
std::string Jauges::imageDirectory = "data/images/statut/";

void Jauges::setImageDirectory(const std::string& dir) { imageDirectory = dir; }
const std::string& Jauges::getImageDirectory() { return imageDirectory; }

namespace {
SDL_Surface* loadSheet(const char* name, bool keyed) {
    // Directory and name are joined as they are, so the directory must end with a slash.
    return Plateforme::picture((Jauges::getImageDirectory() + name).c_str(), keyed);
}
}  // namespace

void Jauges::readPictures() {
    loadSheet("statut.png", true);
    loadSheet("chiffres.png", true);
    loadSheet("inventaire.png", false);
}

Jauges::Jauges(Partie* partie)
    : statusImage(loadSheet("statut.png", true)),
      digitsImage(loadSheet("chiffres.png", true)),
      itemsImage(loadSheet("inventaire.png", false)),
      partie(partie),
      bossMode(0),
      bossLife(0),
      bossLifeMax(10),
      bossSlide(50) {}

// The pictures are the run's, kept by the picture cache.
Jauges::~Jauges() {}

void Jauges::blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy) {
    if (!src || !dst || w <= 0 || h <= 0) return;
    Plateforme::blit(src, sx, sy, w, h, dst, dx, dy);
}

void Jauges::draw(SDL_Surface* screen) {
    drawBossGauge(screen);
    if (!partie || !partie->getJoueur()) return;
    drawCounters(screen);
    drawHearts(screen);
    drawMagicAndItem(screen);
}

void Jauges::drawDigits(SDL_Surface* screen, int value, int fullValue, int x, int y, int count) {
    if (value < 0) value = 0;
    // The sheet holds five digits per row, and the "full" set lies 16 pixels lower. A value of 42
    // out of 42 reads its 4 at (32, 16) and its 2 at (16, 16).
    const int full = value == fullValue ? 16 : 0;
    auto digit = [&](int d, int at) { blit(digitsImage, 8 * (d % 5), 8 * (d / 5) + full, 8, 8, screen, at, y); };
    int at = x;
    // Leading zeros are drawn and higher digits are dropped: with count 2, 5 shows as 05 and 123
    // as 23.
    if (count >= 3) {
        digit((value / 100) % 10, at);
        at += 8;
    }
    if (count >= 2) {
        digit((value % 100) / 10, at);
        at += 8;
    }
    digit(value % 10, at);
}

void Jauges::drawBossGauge(SDL_Surface* screen) {
    if (bossLife < 0) bossLife = 0;
    // Mode 0 empties the gauge at once, so it slides out without its fill.
    if (bossMode == 0) bossLife = 0;
    // A slide of 50 is fully hidden and 0 fully in. In mode 1 the gauge moves in only while the
    // boss has life; at 0 life it stays where it is.
    if (bossMode != 1 && bossSlide >= 50) return;
    if (bossMode == 0 && bossSlide < 50) bossSlide++;
    if (bossMode == 1 && bossLife > 0 && bossSlide > 0) bossSlide--;
    // Keeps the division below from dividing by zero.
    int most = bossLifeMax == 0 ? 1 : bossLifeMax;
    int shown = bossLife > most ? most : bossLife;
    // The full bar is 90 pixels: life 7 of 10 gives 63, read from x = 32 to 95 on the sheet, so
    // the right end of the picture stays in view as the bar shortens.
    int w = shown * 90 / most;
    blit(statusImage, 100, 45, 100, 10, screen, 110, 220 + bossSlide);
    blit(statusImage, 95 - w, 45, w, 10, screen, 115, 220 + bossSlide);
}

void Jauges::drawCounters(SDL_Surface* screen) {
    const Joueur* j = partie->getJoueur();
    blit(statusImage, 52, 0, 8, 8, screen, 129, 10);
    // The width follows the maximum, not the current coins, so the counter does not jump as coins
    // are spent.
    drawDigits(screen, j->getCoins(), j->getCoinsMax(), 121, 20, j->getCoinsMax() >= 100 ? 3 : 2);
    if (j->item(2)) {
        blit(statusImage, 80, 0, 8, 8, screen, 157, 10);
        drawDigits(screen, j->getBombs(), j->getBombsMax(), 153, 20, 2);
    }
    if (j->item(0)) {
        blit(statusImage, 101, j->item(0) == 5 ? 21 : 0, 14, 8, screen, 178, 10);
        drawDigits(screen, j->getArrows(), j->getArrowsMax(), 177, 20, 2);
    }
    if (partie->isDungeon()) {
        blit(statusImage, 50, 28, 8, 8, screen, 89, 10);
        int keys = j->keysHere();
        // A second digit starts 8 pixels further left, which keeps the units at x = 89. The "full"
        // colour appears at 99 keys.
        if (keys < 10)
            drawDigits(screen, keys, 99, 89, 20, 1);
        else
            drawDigits(screen, keys, 99, 81, 20, 2);
    }
}

void Jauges::drawHearts(SDL_Surface* screen) {
    const Joueur* j = partie->getJoueur();
    blit(statusImage, 158, 0, 44, 7, screen, 250, 10);
    const int life = j->getLife();
    // A heart is two life points. With life 5 of 8, hearts 0 and 1 are full, heart 2 is half and
    // heart 3 empty; an eleventh heart starts a second row.
    const int hearts = j->getLifeMax() / 2;
    for (int i = 0; i < hearts; i++) {
        int sx = 157;                      // empty
        if (life - 2 * i > 1) sx = 141;    // full
        else if (life == 2 * i + 1) sx = 149;  // half
        blit(statusImage, sx, 9, 7, 7, screen, 233 + 8 * (i % 10), 19 + 8 * (i / 10));
    }
}

void Jauges::drawMagicAndItem(SDL_Surface* screen) {
    const Joueur* j = partie->getJoueur();
    if (j->item(5)) {
        blit(statusImage, 0, 0, 16, 45, screen, 10, 10);
        if (j->getMagicMax() > 32) blit(statusImage, 186, 37, 16, 8, screen, 10, 10);
        // Scales larger meters to 32 pixels: with a maximum of 64 and 40 magic, two points make a
        // pixel and the bar is 20 high, from y = 30 down to its fixed foot at 50. A maximum below
        // 32 would give 0 here, hence the floor of 1.
        int perPixel = j->getMagicMax() / 32;
        if (perPixel < 1) perPixel = 1;
        int h = j->getMagic() / perPixel;
        blit(statusImage, 124, 8, 8, h, screen, 14, 50 - h);
    }
    if (j->item(2) || j->bottle(0)) blit(statusImage, 17, 5, 22, 22, screen, 27, 15);

    const int sel = j->getSelectedItem();
    if (sel >= 0 && sel <= 8) {
        const int owned = j->item(sel);
        if (!owned || (sel == 2 && j->getBombs() <= 0)) return;
        int sx = 16 * (sel % 3), sy = 17 * (sel / 3);
        if (sel == 0 && owned != 5) sx = 0, sy = 85;   // the plain bow
        if (sel == 8 && owned == 1) sx = 32, sy = 85;  // the first gloves
        blit(itemsImage, sx, sy, 16, 17, screen, 30, 18);
    } else if (sel >= 9 && sel <= 11) {
        // Selections 9 to 11 are bottles 0 to 2; content 3 is read from (16, 51).
        const int content = j->bottle(sel - 9);
        if (content == 1) blit(itemsImage, 0, 68, 16, 17, screen, 30, 18);
        if (content >= 2 && content <= 4) blit(itemsImage, 16 * (content - 2), 51, 16, 17, screen, 30, 18);
    }
}
