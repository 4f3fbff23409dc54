// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL/SDL.h>
#include <string>

class Jeu;

// Writes the display as an 8-bit RGB PNG (no time or text chunks, so the same
// picture always gives the same bytes). Returns false on failure.
bool writePng(SDL_Surface* surface, const std::string& path);

// Writes what the game is doing after a frame as one JSON object.
bool writeState(const Jeu& jeu, int frame, const std::string& path);
