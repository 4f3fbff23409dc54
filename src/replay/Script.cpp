// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay/Script.h"

#include <SDL/SDL.h>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Turns a text script into a list of timed commands. Each line that is neither blank nor a #
// comment holds a frame number, a command word and the rest, which the command's own branch checks
// and stores. Reading stops at the first bad line with a message giving file, line and reason.
// Commands are appended to the caller's vector, so those read before an error stay in it.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Narrows a half-open range from both ends; text made only of spaces ends with b equal to e and
// gives an empty string. It also drops the carriage return of Windows line ends.
std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) b++;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) e--;
    return s.substr(b, e - b);
}

// Takes digits only, so signs, spaces and decimals fail. On failure out keeps its value; low and
// high must fit an int for the cast to hold.
bool parseInt(const std::string& s, long low, long high, int& out) {
    if (s.empty()) return false;
    for (size_t i = 0; i < s.size(); i++)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // otherwise look like a bad number.
    errno = 0;
    long v = std::strtol(s.c_str(), nullptr, 10);
    if (errno != 0 || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

// Expects a name already in lower case and returns the lowest matching key code, or -1. SDL's
// placeholder for unnamed keys is skipped so it cannot match.
int keyFromName(const std::string& name) {
    for (int k = 0; k < SDLK_LAST; k++) {
        const char* n = SDL_GetKeyName(static_cast<SDLKey>(k));
        if (!n || lower(n) == "unknown key") continue;
        if (lower(n) == name) return k;
    }
    return -1;
}

// Keeps the final slash so a file name can be appended directly: "runs/a.txt" gives "runs/",
// "a.txt" gives an empty string.
std::string folderOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) return "";
    return file.substr(0, slash + 1);
}

} // namespace

bool readScript(const std::string& file, std::vector<ScriptCommand>& commands, std::string& error) {
    std::ifstream in(file.c_str());
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    const std::string folder = folderOf(file);
    std::string raw;
    int lineNumber = 0;
    int lastFrame = 0;
    while (std::getline(in, raw)) {
        lineNumber++;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // Fills error and returns false, so a branch can reject the line in one return statement.
        auto fail = [&](const std::string& why) {
            std::ostringstream msg;
            msg << file << ":" << lineNumber << ": " << why << ": \"" << line << "\"";
            error = msg.str();
            return false;
        };

        std::istringstream words(line);
        std::string frameWord, command;
        words >> frameWord >> command;
        std::string rest;
        // Takes the whole remainder, so key names and paths may contain spaces.
        std::getline(words, rest);
        rest = trim(rest);

        ScriptCommand c;
        c.line = lineNumber;
        if (!parseInt(frameWord, 0, INT_MAX - 1, c.frame)) return fail("the frame is not a number");
        // Equal frames are allowed; such commands keep their order in the file.
        if (c.frame < lastFrame) return fail("frames must not go back");
        if (command == "down" || command == "up") {
            int key = keyFromName(lower(rest));
            if (key < 0) return fail("unknown key name");
            c.kind = command == "down" ? ScriptCommand::KeyDown : ScriptCommand::KeyUp;
            c.value = key;
        } else if (command == "joydown" || command == "joyup") {
            if (!parseInt(rest, 0, 255, c.value)) return fail("a joystick button is a number 0..255");
            c.kind = command == "joydown" ? ScriptCommand::JoyDown : ScriptCommand::JoyUp;
        } else if (command == "shot" || command == "state" || command == "window") {
            if (rest.empty()) return fail("a file name is missing");
            c.kind = command == "shot" ? ScriptCommand::Shot
                     : command == "state" ? ScriptCommand::State : ScriptCommand::Window;
            c.path = rest[0] == '/' ? rest : folder + rest;
        } else if (command == "spawn") {
            // spawn LIST ARGS: one entity made by the game's own creation
            // operation, with that operation's arguments.
            std::istringstream a(rest);
            a >> c.list;
            static const struct { const char* name; size_t count; } lists[] = {
                {"enemy", 3}, {"upper", 3}, {"pickup", 5}, {"npc", 4}, {"crate", 3}, {"shot", 5}, {"projectile", 5}};
            // No list takes zero arguments, so 0 left after the search means an unknown name.
            size_t wanted = 0;
            for (const auto& l : lists)
                if (c.list == l.name) wanted = l.count;
            if (wanted == 0) return fail("spawn: unknown list (enemy, upper, pickup, npc, crate, shot, projectile)");
            std::string word;
            while (a >> word) {
                char* end = nullptr;
                double v = std::strtod(word.c_str(), &end);
                // The number must use up the whole word: "-1.5" passes, "12px" does not.
                if (!end || *end != '\0') return fail("spawn: arguments are numbers");
                c.args.push_back(v);
            }
            if (c.args.size() != wanted) return fail("spawn: wrong number of arguments");
            c.kind = ScriptCommand::Spawn;
        } else if (command == "attack") {
            // attack X Y W H KIND DAMAGE DIRECTION: the game's area attack, as
            // the hero's projectiles and thrown things make it.
            std::istringstream a(rest);
            std::string word;
            while (a >> word) {
                int v = 0;
                // parseInt refuses signs, so one minus is taken off and put back afterwards: "-8"
                // is read as 8 and stored as -8. A lone "-" leaves an empty string and fails.
                const bool negative = !word.empty() && word[0] == '-';
                if (!parseInt(negative ? word.substr(1) : word, 0, 100000, v)) return fail("attack: arguments are whole numbers");
                c.args.push_back(negative ? -v : v);
            }
            if (c.args.size() != 7) return fail("attack: X Y W H KIND DAMAGE DIRECTION");
            c.kind = ScriptCommand::Attack;
        } else if (command == "quit") {
            if (!rest.empty()) return fail("quit takes nothing after it");
            c.kind = ScriptCommand::Quit;
        } else {
            return fail("unknown command");
        }
        lastFrame = c.frame;
        commands.push_back(c);
    }
    return true;
}
