// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Touches.h"

#include <cstring>

namespace {

// Every control a text names: the keyboard's key, the handheld's button.
struct Control {
    const char* control;
    const char* keyboard;
    const char* handheld;
};

const Control Controls[] = {
    {"action", "SPACE", "X"},                 // read, open, speak
    {"confirm", "ENTER", "B"},                // confirm, pass a text, the item menu
    {"move", "ARROWS", "DPAD"},
    {"run", "SHIFT", "R"},
    {"sword", "Z", "A"},
    {"use", "X", "Y"},                        // the selected object
    {"carry", "C", "SELECT and DOWN"},
    {"map", "P", "SELECT and LEFT"},
    {"monsters", "M", "SELECT and RIGHT"},
    {"help", "F1", "SELECT and UP"},
    {"look", "CTRL", "L"},
    {"menu", "ESC", "MENU"},                  // "Already tired?": save or quit
    {"quit", "ALT and F4", "MENU, SELECT, R, L"},
    {"next", "RIGHT", "RIGHT"},
    {"previous", "LEFT", "LEFT"},
};

}  // namespace

// Compares names exactly, case included, and returns a pointer to one of the table's string
// literals, so the caller neither frees nor copies it.
const char* Touches::name(const std::string& control, Set set) {
    for (const Control& c : Controls)
        if (control == c.control) return set == Handheld ? c.handheld : c.keyboard;
    return nullptr;
}

// One pass from left to right. In "Press {sword}!" the braces are at 6 and 12, name() receives
// "sword", and the keyboard set gives "Press Z!". Inserted names are not scanned again.
std::string Touches::fill(const std::string& text, Set set) {
    std::string out;
    size_t from = 0;
    while (from < text.size()) {
        const size_t open = text.find('{', from);
        // Without an opening brace, close takes the same npos, so the single test below ends the
        // loop for a missing brace and an unclosed one alike.
        const size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) break;
        const char* n = name(text.substr(open + 1, close - open - 1), set);
        out.append(text, from, open - from);
        if (n) out += n;
        else out.append(text, open, close - open + 1);
        from = close + 1;
    }
    // The tail after the last closing brace, or the whole text if it had none.
    out.append(text, from, std::string::npos);
    return out;
}
