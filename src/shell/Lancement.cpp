// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Lancement.h"

#include <cstring>

#include "shell/Plateforme.h"

// Turns the command line and the value of QUELVANE_SCALE into one Lancement holding the settings
// and any message for the player. read takes the environment first, lets the arguments overwrite
// it and stops at the first error, while usage only supplies the help text. Nothing is printed or
// applied here, so the caller has to look at help, error and warning before it uses the settings.
const char* Lancement::usage() {
    return "usage: quelvane [--scale N] [--fullscreen] [--save DIR]\n"
           "  --scale N     show the picture N times larger, 1 to 16 (also QUELVANE_SCALE=N);\n"
           "                by default the largest that fits the desktop\n"
           "  --fullscreen  start full screen (F11 or Alt+Return switches while playing)\n"
           "  --save DIR    keep the saves in DIR instead of data/save/\n";
}

Lancement Lancement::read(int argc, const char* const* argv, const char* scaleVariable) {
    Lancement l;
    if (scaleVariable && *scaleVariable) {
        l.scale = Plateforme::parseScale(scaleVariable);
        // The scale stays 0 here, the value for the largest that fits, so a bad variable does not
        // stop the game.
        if (l.scale == 0)
            l.warning = std::string("QUELVANE_SCALE=") + scaleVariable + " is not a whole number from 1 to 16; ignored";
    }
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        // "--option value" or "--option=value".
        auto value = [&](const char* name, std::string& out) {
            const size_t n = std::strlen(name);
            if (a == name) {
                // True means the option was recognised, even when its value is missing, so the
                // callers look at l.error before they use v.
                if (i + 1 >= argc) {
                    l.error = std::string(name) + " needs a value";
                    return true;
                }
                // This also moves the outer loop's i, so the value is not read again as an option.
                out = argv[++i];
                return true;
            }
            if (a.compare(0, n, name) == 0 && a.size() > n && a[n] == '=') {
                out = a.substr(n + 1);
                return true;
            }
            return false;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            l.help = true;
        } else if (a == "--fullscreen") {
            l.fullScreen = true;
        } else if (value("--scale", v)) {
            if (!l.error.empty()) break;
            l.scale = Plateforme::parseScale(v.c_str());
            if (l.scale == 0) l.error = "--scale " + v + ": a whole number from 1 to 16 is needed";
        } else if (value("--save", v)) {
            if (!l.error.empty()) break;
            if (v.empty()) l.error = "--save needs a folder";
            else l.saveDirectory = v.back() == '/' ? v : v + "/";
        } else {
            l.error = "unknown option " + a;
        }
        if (!l.error.empty()) break;
    }
    return l;
}
