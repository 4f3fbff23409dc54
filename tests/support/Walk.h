// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walking the hero over a built map as a player would, by holding arrow keys:
// the shortest way over open floor, planned from the map file's passability,
// and a walk that plans again from where each stretch really ended.
#include <algorithm>
#include <vector>

#include "WorldFiles.h"

namespace walk {

using worldfiles::MapFile;

// A square of hero positions, bounds included.
struct Square {
    int x0, y0, x1, y1;
    bool has(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Hold {
    const char* key;
    int frames;
};

// The shortest walk at 2 pixels a frame from (x, y) over open floor to the
// first position `goal` accepts, never entering an `avoid` square on the way:
// the keys to hold, one after the other. Empty when there is none. Planned
// from the map file, so that the walks follow the maps as they change.
template <class Goal>
std::vector<Hold> plan(const MapFile& m, int x, int y, Goal goal, const std::vector<Square>& avoid = {}) {
    const int cols = m.width / 2, rows = m.height / 2;
    if (cols <= 0 || rows <= 0 || x < 0 || y < 0 || x >= m.width || y >= m.height || x % 2 || y % 2) return {};
    static const int dx[4] = {0, 0, -2, 2}, dy[4] = {2, -2, 0, 0};
    static const char* const keys[4] = {"down", "up", "left", "right"};
    std::vector<int> from(static_cast<size_t>(cols) * rows, -1);
    std::vector<int> queue;
    const int first = (x / 2) * rows + y / 2;
    from[first] = 4;
    queue.push_back(first);
    int found = -1;
    for (size_t q = 0; q < queue.size() && found < 0; q++) {
        const int px = queue[q] / rows * 2, py = queue[q] % rows * 2;
        for (int d = 0; d < 4; d++) {
            const int nx = px + dx[d], ny = py + dy[d];
            if (nx < 0 || ny < 0 || nx >= m.width || ny >= m.height || !m.open(nx, ny)) continue;
            const int n = (nx / 2) * rows + ny / 2;
            if (from[n] >= 0) continue;
            const bool reached = goal(nx, ny);
            if (!reached && std::any_of(avoid.begin(), avoid.end(), [&](const Square& a) { return a.has(nx, ny); }))
                continue;
            from[n] = d;
            queue.push_back(n);
            if (reached) {
                found = n;
                break;
            }
        }
    }
    std::vector<Hold> walk;
    for (int n = found; n >= 0 && from[n] < 4;) {
        const int d = from[n];
        if (!walk.empty() && walk.back().key == keys[d])
            walk.back().frames++;
        else
            walk.push_back({keys[d], 1});
        n = ((n / rows) * 2 - dx[d]) / 2 * rows + ((n % rows) * 2 - dy[d]) / 2;
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

// Where a walk finds the hero: `stop` when it should go no further (a text
// opened, he left the map).
struct Spot {
    bool present = false, stop = false;
    int x = 0, y = 0;
};

// Walks the hero to the first spot `goal` accepts, a stretch at a time:
// `here()` plays what is held so far and says where he stands, `step(key, n)`
// holds a key for n frames. Each stretch is planned again from where the last
// one really ended (a blow, a slope or a push can throw him off his way).
// True once he stands on the goal or was stopped, false when there is no way.
template <class Here, class Step, class Goal>
bool walkTo(Here here, Step step, const MapFile& m, Goal goal, const std::vector<Square>& avoid, int stretch = 120) {
    for (int tries = 0; tries < 30; tries++) {
        const Spot at = here();
        if (!at.present) return false;
        if (at.stop || goal(at.x, at.y)) return true;
        const std::vector<Hold> walk = plan(m, at.x & ~1, at.y & ~1, goal, avoid);
        if (walk.empty()) return false;
        int left = stretch;
        for (const Hold& h : walk) {
            const int n = std::min(h.frames, left);
            step(h.key, n);
            left -= n;
            if (left <= 0) break;
        }
    }
    return false;
}

}  // namespace walk
