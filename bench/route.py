#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plans one part of the benchmark's minute and writes it as a replay script.
#
#   route.py REPLAY MAPS WORK OUT FRAMES PART
#
# PART is one of
#   home     a new game: out of the home (an iris) and about the overworld;
#   dungeon  a game saved in zone 16 at its door: east, south, north and west
#            through its rooms (room scrolls), then out of it (an iris);
#   edge     a game saved in zone 2 by its right edge: over it (a zone scroll).
# From the first frame of free play (confirms through the front end) each leg
# is planned on the map files of MAPS (a lattice path with few turns) and
# checked with the replay tool itself, run from the repository root: a leg
# that falls short is planned again from where the hero stands, and the keys
# are let go as the transition starts. After the legs the hero walks about,
# away from them, until frame FRAMES. The walk follows the maps as they are.
# ROUTE_DEBUG=1 prints every leg. Writes OUT (the script), OUT.save (the save
# slot 1 the part starts from; empty for a new game) and OUT.labels: one line
# a frame, its kind ("free", "iris", "room scroll", "zone scroll" or "other":
# the front end and texts), the zone and the mode, separated by tabs.
import heapq
import json
import os
import struct
import subprocess
import sys

FIRST, EVERY = 4, 6     # the front end: a confirm every 6 frames from frame 4
DEBUG = os.environ.get("ROUTE_DEBUG") is not None
STEP = 8                # the planning lattice, in pixels (4 frames of walking)
KEYS = {0: "up", 1: "down", 2: "left", 3: "right"}
MOVES = {0: (0, -1), 1: (0, 1), 2: (-1, 0), 3: (1, 0)}


def read_map(path):
    with open(path) as fh:
        v = []
        for t in fh.read().split():  # as the game reads it: up to the first word
            try:
                v.append(int(t))
            except ValueError:
                break
    w, h = v[0], v[1]
    tw, th = w // 16, h // 16
    cells = [[1] * (2 * th) for _ in range(2 * tw)]
    i = 2
    for tx in range(tw):
        for ty in range(th):
            i += 1  # the tile
            for q in range(4):
                cells[2 * tx + (q & 1)][2 * ty + (q >> 1)] = v[i]
                i += 1
    return w, h, cells


def standable(m, room, x, y):
    """The hero's box (x..x+15, y+8..y+23) on walkable cells, inside the room."""
    w, h, cells = m
    left, top, right, bottom = room
    if x < max(1, left) or y + 8 < top or x + 16 > right or y + 24 > bottom or x > w - 17 or y + 23 > h - 1:
        return False
    for cx in range(x >> 3, ((x + 15) >> 3) + 1):
        for cy in range((y + 8) >> 3, ((y + 23) >> 3) + 1):
            if cells[cx][cy] not in (0, 13):
                return False
    return True


def plan(m, room, start, goal):
    """Lattice path from start to a node where goal(x, y) holds, few turns:
    a list of (direction, pixels)."""
    sx, sy = start
    best = {}
    heap = [(0, sx, sy, -1)]
    prev = {}
    while heap:
        cost, x, y, d = heapq.heappop(heap)
        if best.get((x, y, d), 1 << 30) < cost:
            continue
        if goal(x, y):
            path = []
            key = (x, y, d)
            while key in prev:
                key, move = prev[key]
                path.append(move)
            path.reverse()
            legs = []
            for move in path:
                if legs and legs[-1][0] == move:
                    legs[-1][1] += STEP
                else:
                    legs.append([move, STEP])
            return legs
        for nd, (dx, dy) in MOVES.items():
            nx, ny = x + dx * STEP, y + dy * STEP
            if not all(standable(m, room, x + dx * k, y + dy * k) for k in range(2, STEP + 1, 2)):
                continue
            nc = cost + 1 + (6 if nd != d and d >= 0 else 0)
            if nc < best.get((nx, ny, nd), 1 << 30):
                best[(nx, ny, nd)] = nc
                prev[(nx, ny, nd)] = ((x, y, d), nd)
                heapq.heappush(heap, (nc, nx, ny, nd))
    return None


class Run:
    def __init__(self, replay, maps, work):
        self.replay, self.maps, self.work = replay, maps, work
        self.lines = []     # (frame, text), the script so far
        self.maps_read = {}
        self.save_bytes = b""

    def map(self, zone):
        if zone not in self.maps_read:
            self.maps_read[zone] = read_map(os.path.join(self.maps, "carte%d.map" % zone))
        return self.maps_read[zone]

    def states(self, first, last):
        """Replays the script with a state for every frame first..last."""
        d = os.path.join(self.work, "route")
        os.makedirs(d, exist_ok=True)
        for f in os.listdir(d):
            os.remove(os.path.join(d, f))
        lines = [t for f, t in self.lines if f <= last]
        lines += ["%d state s%d.json" % (f, f) for f in range(first, last + 1)]
        lines.sort(key=lambda t: int(t.split()[0]))
        lines.append("%d quit" % last)
        script = os.path.join(d, "script.txt")
        with open(script, "w") as fh:
            fh.write("\n".join(lines) + "\n")
        save = os.path.join(self.work, "route-save")
        subprocess.run(["rm", "-rf", save])
        os.makedirs(save)
        if self.save_bytes:
            with open(os.path.join(save, "kesh1.dat"), "wb") as fh:
                fh.write(self.save_bytes)
        subprocess.run([self.replay, "--mute", "--save", save, "--maps", self.maps, script],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        out = {}
        for f in range(first, last + 1):
            p = os.path.join(d, "s%d.json" % f)
            if os.path.exists(p):
                with open(p) as fh:
                    out[f] = json.load(fh)
        return out

    def press(self, f, key, frames=2):
        self.lines.append((f, "%d down %s" % (f, key)))
        self.lines.append((f + frames, "%d up %s" % (f + frames, key)))


def save_file(zone, x, y):
    """The head of a save file (the rest keeps new-game values): the hero in
    `zone` at (x, y), facing down, six hearts of life."""
    return struct.pack("<7i", 0, zone, x, y, 1, 6, 6)


def edge_start(run, zone, y_at_most):
    """A spot of `zone` some 200 pixels inside its right edge, from which the
    edge is reached over open ground (y at most y_at_most)."""
    m = run.map(zone)
    w, h, _ = m
    room = (0, 0, w, h)
    starts = [(w - 20, y) for y in range(2, y_at_most, 2) if standable(m, room, w - 20, y)]
    for e in starts:
        seen = {e: 0}
        queue = [e]
        for p in queue:
            if seen[p] >= 100:
                return p
            for dx, dy in MOVES.values():
                n = (p[0] + 2 * dx, p[1] + 2 * dy)
                if n not in seen and n[1] <= y_at_most and standable(m, room, *n):
                    seen[n] = seen[p] + 1
                    queue.append(n)
    sys.exit("route.py: no open ground by the right edge of zone %d" % zone)


def main(replay, maps, work, out, frames, part):
    run = Run(replay, maps, work)
    if part == "home":
        # A new game: out of the home (an iris) and about the overworld.
        legs = [(21, lambda x, y, r: y >= r[3] - 40, 1, "iris")]
        about = [(1, 40), (3, 40), (0, 30), (2, 40)]
    elif part == "dungeon":
        # A game saved in zone 16 at its door: through its rooms (room scrolls) and out (an iris).
        run.save_bytes = save_file(16, 152, 200)
        legs = [
            (16, lambda x, y, r: x >= r[2] - 30, 3, "room scroll"),   # east
            (16, lambda x, y, r: y >= r[3] - 40, 1, "room scroll"),   # south
            (16, lambda x, y, r: y <= r[1] + 12, 0, "room scroll"),   # north again
            (16, lambda x, y, r: x <= r[0] + 12, 2, "room scroll"),   # west
            (16, lambda x, y, r: y >= r[3] - 40, 1, "iris"),          # out of the dungeon
        ]
        about = [(2, 30), (3, 30)]  # not up: the door is just above
    else:
        # A game saved in zone 2 near its right edge: over it (a zone scroll).
        x, y = edge_start(run, 2, 230)
        run.save_bytes = save_file(2, x, y)
        legs = [(2, lambda x, y, r: x >= r[2] - 30 and y <= 230, 3, "zone scroll")]
        about = [(3, 40), (2, 20)]  # away from the edge just crossed, on the whole
    # The front end: confirms until the first frame of free play.
    f = FIRST
    while True:
        run.press(f, "return")
        s = run.states(f + EVERY - 1, f + EVERY - 1)[f + EVERY - 1]
        f += EVERY
        if s["mode"] == 0 and not s["textOpen"] and not s["frozen"]:
            break
        if f > 2000:
            sys.exit("route.py: the confirms never reached free play")
    free_from = f
    s = run.states(f, f)[f]
    for zone, goal, push, kind in legs:
        for attempt in range(6):
            if s["zone"] != zone:
                sys.exit("route.py: in zone %d at frame %d, expected %d" % (s["zone"], f, zone))
            room = tuple(s["room"])
            start = (s["hero"]["x"], s["hero"]["y"])
            path = plan(run.map(zone), room, start, lambda x, y: goal(x, y, room))
            if path is None:
                sys.exit("route.py: no way in zone %d from %s" % (zone, start))
            if push >= 0:
                if path and path[-1][0] == push:
                    path[-1][1] += 4 * STEP
                else:
                    path.append([push, 4 * STEP])
            g = f
            chunk = []
            for d, px in path:
                n = px // 2
                chunk.append((g, "%d down %s" % (g, KEYS[d])))
                chunk.append((g + n, "%d up %s" % (g + n, KEYS[d])))
                g += n + 1
            run.lines += chunk
            got = run.states(f, g + 2)
            if DEBUG:
                print("leg %s zone %d from %s at %d: %s; end %s" % (kind, zone, start, f, path, got[g + 2]["hero"]),
                      file=sys.stderr)
            started = next((k for k in sorted(got) if got[k]["scrolling"]), None)
            if started is None:
                f = g + 2
                s = got[f]
                continue
            # Let go of every key as the transition starts; wait it out, and
            # close the name card a dungeon opens with.
            # (The keys of a frame are read before it: those held in the frame
            # that started it are let go at the next.)
            run.lines = [(k, t) for k, t in run.lines if k <= started or (k, t) not in chunk]
            held = set()
            for k, t in sorted(run.lines, key=lambda e: e[0]):
                if k >= f and (k, t) in chunk:
                    word, key = t.split()[1], t.split()[2]
                    (held.add if word == "down" else held.discard)(key)
            for key in held:
                run.lines.append((started + 1, "%d up %s" % (started + 1, key)))
            f = started + 1
            while True:
                got = run.states(f, f + 80)
                end = next((k for k in sorted(got) if not got[k]["scrolling"]), None)
                if end is None:
                    f += 80
                    continue
                f = end + 4
                s = got[f] if f in got else run.states(f, f)[f]
                if s["textOpen"]:
                    run.press(f, "return")
                    f += EVERY
                    s = run.states(f, f)[f]
                    continue
                break
            break
        else:
            sys.exit("route.py: leg to the %s in zone %d never arrived" % (kind, zone))
        print("route.py: %s from zone %d done by frame %d" % (kind, zone, f), file=sys.stderr)
    # Walk about until the end, away from the transitions just made.
    k = 0
    while f < frames - 40:
        d, n = about[k % len(about)]
        run.lines.append((f, "%d down %s" % (f, KEYS[d])))
        run.lines.append((f + n, "%d up %s" % (f + n, KEYS[d])))
        f += n + 1
        k += 1
    lines = sorted(run.lines, key=lambda e: e[0])
    with open(out, "w") as fh:
        fh.write("# the benchmark's minute, planned by bench/route.py; free play from frame %d\n" % free_from)
        fh.write("\n".join(t for _, t in lines) + "\n")
        fh.write("%d quit\n" % (frames - 1))
    # The label of every frame, from one more replay with every state.
    run.lines = lines
    got = run.states(0, frames - 1)
    kinds = [kind for _, _, _, kind in legs]
    labels, episode, previous = [], -1, False
    for k in range(frames):
        st = got.get(k)
        if st is None:
            labels.append("other\t0\t-1")
            continue
        where = "\t%d\t%d" % (st["zone"], st["mode"])
        if st["scrolling"] and not previous:
            episode += 1
        # A transition's frames: from the one that starts it to the one that
        # ends it (which loads the new zone or room) inclusive.
        during = st["scrolling"] or previous
        previous = st["scrolling"]
        if during:
            labels.append((kinds[episode] if 0 <= episode < len(kinds) else "other") + where)
        elif k >= free_from and st["mode"] == 0 and not st["textOpen"] and not st["menuOpen"]:
            labels.append("free" + where)
        else:
            labels.append("other" + where)
    with open(out + ".save", "wb") as fh:
        fh.write(run.save_bytes)
    with open(out + ".labels", "w") as fh:
        fh.write("\n".join(labels) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 7 or sys.argv[6] not in ("home", "dungeon", "edge"):
        sys.exit("usage: route.py REPLAY MAPS WORK OUT FRAMES home|dungeon|edge")
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), sys.argv[6])

