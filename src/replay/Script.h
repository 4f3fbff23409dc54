// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// One line of a replay script: "FRAME COMMAND ARGS".
struct ScriptCommand {
    enum Kind { KeyDown, KeyUp, JoyDown, JoyUp, Shot, State, Spawn, Attack, Quit, Window };
    int frame = 0;
    Kind kind = Quit;
    int value = 0;          // key symbol or joystick button
    std::string path;       // output file, already joined to the script's folder
    std::string list;       // spawn: enemy, upper, pickup, npc, crate, shot or projectile
    std::vector<double> args;  // spawn: the creation arguments; attack: x y w h kind damage direction
    int line = 0;
};

// Reads a whole script. On a malformed line returns false with `error`
// naming the line. Key names are those of SDL_GetKeyName in lower case, so
// the video subsystem must be up.
bool readScript(const std::string& file, std::vector<ScriptCommand>& commands, std::string& error);
