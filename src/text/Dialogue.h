// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

class Partie;

// The single text box of the game and the bitmap font.
// The box takes a text id, fetches its text from the text table (Textes),
// lays it out into lines and pages, reveals it letter by letter with a blip,
// turns pages on confirm, chains to follow-up texts and finally tells the game
// hub which text was closed (Partie::onTextClosed).
class Dialogue {
public:
    explicit Dialogue(Partie* partie);
    ~Dialogue();

    // Opens text `id` in the box (x, y, width, height). Does nothing for id 0.
    void open(int id, int x, int y, int width, int height, bool framed, bool animated, int delay);
    // Replaces the text of the open box (moving a question's cursor); what was
    // already revealed stays revealed.
    void setTextId(int id);
    // The confirm key on an open box; returns whether a box stays open.
    bool advance();
    bool isPageComplete() const;
    int getTextId() const;

    // Draws the box (frame, heart picture, revealed letters) and reveals the
    // next letter when its time has come.
    void draw(SDL_Surface* screen);
    // One line of text from (x, y), 6 pixels per character, no wrapping.
    void drawString(SDL_Surface* screen, const std::string& text, int x, int y);

    // The text table lookup for the current textId: fills page and possibly
    // rest, nextId and textId (redirects).
    void loadText();
    // Lays out `page` for the current box and moves what does not fit to `rest`.
    void layoutPage();

    // The layout rules on their own: `page` is edited in place for a box of
    // width x height; the part past one page goes to `rest` (which is left
    // untouched when everything fits).
    static void layout(std::string& page, std::string& rest, int width, int height);
    static int columnsFor(int width) { return (width - 16) / 6 - 1; }
    static int rowsFor(int height) { return (height - 16) / 16; }

    // Source cell (left, top) of a character in the font picture; false for
    // characters the font does not have (they draw nothing).
    static bool fontCell(char c, int& left, int& top);

    const std::string& getPage() const { return page; }
    const std::string& getRest() const { return rest; }
    int getNextId() const { return nextId; }
    int getShown() const { return shown; }
    int getLetterDelay() const { return letterDelay; }
    bool isAnimated() const { return animated; }
    bool isFramed() const { return framed; }
    int getBoxX() const { return boxX; }
    int getBoxY() const { return boxY; }
    int getBoxWidth() const { return boxWidth; }
    int getBoxHeight() const { return boxHeight; }

private:
    void drawFrame(SDL_Surface* screen);
    void blit(SDL_Surface* src, int sx, int sy, int w, int h, SDL_Surface* dst, int dx, int dy);

    Partie* partie;
    int letterDelay;
    int shown;
    int boxX, boxY, boxWidth, boxHeight;
    int textId;
    int nextId;
    bool animated;
    bool framed;
    std::string page;
    std::string rest;
    Uint32 lastReveal;
    SDL_Surface* fontImage;
    SDL_Surface* heartImage;
};
