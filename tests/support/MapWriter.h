// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small maps written by a test into its own folder, for the replay tool's
// --maps option or the game's map directory:
//
//   replay::MapWriter m(320, 240, 1047);   // d1 floor everywhere, walls 0
//   m.tile(15, 10, 303, 1).info(15, 10, 70);
//   m.write(dir.file("maps"), 12);          // maps/carte12.map
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace replay {

class MapWriter {
public:
    MapWriter(int width, int height, int ground, int wall = 0)
        : w(width), h(height), cols(width / 16), rows(height / 16),
          tiles(static_cast<size_t>(cols) * rows, ground), cells(static_cast<size_t>(cols) * rows * 4, wall) {}

    // A tile and its four cells.
    MapWriter& tile(int tx, int ty, int id, int wall) {
        if (!inside(tx, ty)) return *this;
        tiles[index(tx, ty)] = id;
        for (int i = 0; i < 4; ++i) cells[index(tx, ty) * 4 + i] = wall;
        return *this;
    }
    // A tile whose cells are given top-left, top-right, bottom-left, bottom-right.
    MapWriter& tile(int tx, int ty, int id, int tl, int tr, int bl, int br) {
        tile(tx, ty, id, 0);
        if (!inside(tx, ty)) return *this;
        const int v[4] = {tl, tr, bl, br};
        for (int i = 0; i < 4; ++i) cells[index(tx, ty) * 4 + i] = v[i];
        return *this;
    }
    // One rectangle of tiles.
    MapWriter& fill(int tx, int ty, int columns, int rowsHigh, int id, int wall) {
        for (int x = tx; x < tx + columns; ++x)
            for (int y = ty; y < ty + rowsHigh; ++y) tile(x, y, id, wall);
        return *this;
    }
    MapWriter& info(int tx, int ty, int value) {
        infos.emplace_back(tx, ty, value);
        return *this;
    }
    MapWriter& upper(int tx, int ty, int id) {
        uppers.emplace_back(tx, ty, id);
        return *this;
    }

    // Writes folder/carte<zone>.map (the folder is made if needed).
    void write(const std::string& folder, int zone) const {
        std::filesystem::create_directories(folder);
        std::ofstream out(folder + "/carte" + std::to_string(zone) + ".map");
        out << w << " " << h << "\n";
        for (int tx = 0; tx < cols; ++tx) {
            for (int ty = 0; ty < rows; ++ty) {
                const size_t i = index(tx, ty);
                out << tiles[i] << " " << cells[i * 4] << " " << cells[i * 4 + 1] << " " << cells[i * 4 + 2] << " "
                    << cells[i * 4 + 3] << " ";
            }
            out << "\n";
        }
        out << uppers.size() << "\n";
        for (const auto& u : uppers) out << std::get<0>(u) << " " << std::get<1>(u) << " " << std::get<2>(u) << "\n";
        out << infos.size() << "\n";
        for (const auto& i : infos) out << std::get<0>(i) << " " << std::get<1>(i) << " " << std::get<2>(i) << "\n";
    }

private:
    bool inside(int tx, int ty) const { return tx >= 0 && tx < cols && ty >= 0 && ty < rows; }
    size_t index(int tx, int ty) const { return static_cast<size_t>(tx) * rows + ty; }

    int w, h, cols, rows;
    std::vector<int> tiles;
    std::vector<int> cells;  // four per tile: top-left, top-right, bottom-left, bottom-right
    std::vector<std::tuple<int, int, int>> infos, uppers;
};

}  // namespace replay
