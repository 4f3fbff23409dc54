// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the built world as a test reads them: a zone's map file
// (ground, upper tiles, passability cells) and the tile catalogue's names.
// Screenshots and tile sheets are read with replay::Picture (Picture.h).
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace worldfiles {

// The ground ids, upper ids and passability cells of a map file.
struct MapFile {
    int width = 0, height = 0;
    std::vector<int> ground, upper, walls;
    int tile(int tx, int ty) const { return ground[tx * (height / 16) + ty]; }
    int upperAt(int tx, int ty) const { return upper[tx * (height / 16) + ty]; }
    bool hasUpper(int tx, int ty) const { return upper[tx * (height / 16) + ty] > 0; }
    int wall(int cx, int cy) const {
        if (cx < 0 || cy < 0 || cx >= width / 8 || cy >= height / 8) return 1;
        return walls[cx * (height / 8) + cy];
    }
    // The hero's feet box (x, y + 8, 16 x 16) lies on open floor or ice.
    bool standable(int x, int y) const {
        for (int cx = x / 8; cx <= (x + 15) / 8; cx++)
            for (int cy = (y + 8) / 8; cy <= (y + 23) / 8; cy++)
                if (wall(cx, cy) != 0 && wall(cx, cy) != 13) return false;
        return true;
    }
    // Plain open floor under the feet box, inside the map's bounds: a step
    // there is always taken as it is, without sliding, ice or water.
    bool open(int x, int y) const {
        if (x <= 0 || y <= 0 || x + 16 >= width || y + 16 >= height) return false;
        for (int cx = x / 8; cx <= (x + 15) / 8; cx++)
            for (int cy = (y + 8) / 8; cy <= (y + 23) / 8; cy++)
                if (wall(cx, cy) != 0) return false;
        return true;
    }
};

inline bool readMap(const std::string& path, MapFile& m) {
    std::ifstream in(path);
    if (!(in >> m.width >> m.height) || m.width <= 0 || m.height <= 0) return false;
    const int cols = m.width / 16, rows = m.height / 16;
    m.ground.assign(cols * rows, 0);
    m.upper.assign(cols * rows, 0);
    m.walls.assign(cols * rows * 4, 1);
    const int cellRows = rows * 2;
    for (int tx = 0; tx < cols; tx++)
        for (int ty = 0; ty < rows; ty++) {
            int c[4];
            if (!(in >> m.ground[tx * rows + ty] >> c[0] >> c[1] >> c[2] >> c[3])) return false;
            m.walls[(2 * tx) * cellRows + 2 * ty] = c[0];
            m.walls[(2 * tx + 1) * cellRows + 2 * ty] = c[1];
            m.walls[(2 * tx) * cellRows + 2 * ty + 1] = c[2];
            m.walls[(2 * tx + 1) * cellRows + 2 * ty + 1] = c[3];
        }
    int n = 0;
    in >> n;
    for (int i = 0; i < n; i++) {
        int tx, ty, id;
        if (!(in >> tx >> ty >> id)) return false;
        if (tx >= 0 && tx < cols && ty >= 0 && ty < rows) m.upper[tx * rows + ty] = id;
    }
    return true;
}

inline MapFile mapOf(int zone) {
    MapFile m;
    readMap(std::string(QUELVANE_SOURCE_DIR) + "/data/map/carte" + std::to_string(zone) + ".map", m);
    return m;
}

// The names of the tile catalogue by id (content/tiles/catalogue.tsv).
inline std::map<int, std::string> tileNames() {
    std::map<int, std::string> names;
    std::ifstream in(std::string(QUELVANE_SOURCE_DIR) + "/content/tiles/catalogue.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] < '0' || line[0] > '9') continue;
        std::stringstream s(line);
        int id = 0;
        std::string name;
        if (s >> id >> name) names[id] = name;
    }
    return names;
}

}  // namespace worldfiles
