// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The names of the controls, as the texts and the help pages write them: the
// keyboard's keys in the desktop build, the handheld's buttons in the
// handheld build (QUELVANE_HANDHELD). A text names a control as {sword},
// {map}, ... and fill() writes the name in its place.
class Touches {
public:
    enum Set { Keyboard = 0, Handheld = 1 };
#ifdef QUELVANE_HANDHELD
    static constexpr Set Built = Handheld;
#else
    static constexpr Set Built = Keyboard;
#endif

    // The name of a control ("sword", "map", ...) in a set; null for a
    // control the table does not have.
    static const char* name(const std::string& control, Set set = Built);
    // `text` with every {control} replaced by its name. Braces around
    // anything else are left as they are.
    static std::string fill(const std::string& text, Set set = Built);
};
