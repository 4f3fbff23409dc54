// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "text/Textes.h"
#include "text/Touches.h"

TEST(Touches, ControlsAreNamedByTheSetAndTheRestStays) {
    // Each row gives the raw text and its result under both sets. The first names a control twice,
    // to show that replacement does not stop at the first match.
    struct Case { const char* text; const char* keyboard; const char* handheld; } cases[] = {
        {"Press {sword} to swing it, and hold {sword}.", "Press Z to swing it, and hold Z.",
         "Press A to swing it, and hold A."},
        {"{help}", "F1", "SELECT and UP"},
        {"{menu}{quit}", "ESCALT and F4", "MENUMENU, SELECT, R, L"},
        {"no control here", "no control here", "no control here"},
        // Not a control: left as written, as is an unclosed brace.
        {"{nothing} and {map", "{nothing} and {map", "{nothing} and {map"},
        {"{}{", "{}{", "{}{"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.keyboard, Touches::fill(c.text, Touches::Keyboard)) << c.text;
        EXPECT_EQ(c.handheld, Touches::fill(c.text, Touches::Handheld)) << c.text;
    }
    // An unknown control has no name at all, rather than an empty one.
    EXPECT_EQ(nullptr, Touches::name("jump"));
}

// Every control a text names is one the table knows, in either set.
TEST(Touches, NoTextIsLeftWithAControlUnnamed) {
    // Ids without a text, such as 4, are not skipped, so lookup must accept them as well.
    for (Touches::Set set : {Touches::Keyboard, Touches::Handheld})
        for (int id = Textes::FirstId; id <= Textes::LastId; id++) {
            const Textes::Texte t = Textes::lookup(id, Textes::Contexte(), set);
            // An unknown name is left in its braces by fill, so a remaining '{' in either page
            // betrays a control missing from the table.
            EXPECT_EQ(std::string::npos, t.page.find('{')) << id << ": " << t.page;
            EXPECT_EQ(std::string::npos, t.rest.find('{')) << id << ": " << t.rest;
        }
    // Two exact texts, one for each set, confirm that the name was really put in and not just the
    // brace removed.
    EXPECT_EQ("You find the map of the temple!!!*Press P to see it.",
              Textes::lookup(67, Textes::Contexte(), Touches::Keyboard).page);
    EXPECT_EQ("Press SELECT and RIGHT to read it.", Textes::lookup(193, Textes::Contexte(), Touches::Handheld).page);
}
