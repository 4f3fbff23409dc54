#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the replay scripts of the benchmark's minute of play and of the
# front end.
#
#   minute.py start OUT            a script that confirms its way from the logo
#                                  through the story into play, noting the state
#   minute.py play STATES OUT N    the minute itself: the same confirms up to the
#                                  first frame of free play (read from STATES),
#                                  then walking and running around until frame N
#   minute.py front OUT            the front end: logo, title, player select,
#                                  story and night, with the state of every frame
#   minute.py front-report STATES COUNTS
#                                  instructions per frame of each of those screens
import json
import os
import sys

FIRST = 4      # first confirm
EVERY = 6      # one confirm every 6 frames: down, then up 2 frames later
PRESSES = 300


def start(out):
    lines = ["# confirm through the logo, title, player select, story and night"]
    for k in range(PRESSES):
        f = FIRST + EVERY * k
        lines.append("%d state s%d.json" % (f - 1, k))
        lines.append("%d down return" % f)
        lines.append("%d up return" % (f + 2))
    lines.append("%d quit" % (FIRST + EVERY * PRESSES))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def first_free_press(states):
    """Index of the first press made in play with no text open (none needed)."""
    for k in range(PRESSES):
        path = os.path.join(states, "s%d.json" % k)
        if not os.path.exists(path):
            break
        with open(path) as fh:
            s = json.load(fh)
        if s["mode"] == 0 and not s["textOpen"] and not s["frozen"]:
            return k
    sys.exit("minute.py: the confirms never reached free play")


def play(states, out, frames):
    k_free = first_free_press(states)
    lines = ["# into play, then walk and run around the map"]
    for k in range(k_free):
        f = FIRST + EVERY * k
        lines.append("%d down return" % f)
        lines.append("%d up return" % (f + 2))
    f = FIRST + EVERY * k_free
    lines.append("# free play from frame %d" % f)
    lines.append("%d down left shift" % f)
    # Out of the corner, then a loop of straight walks and diagonals over the
    # busy middle of the map (the hero walks 2 pixels a frame, 4 running).
    lead = [("right", 100), ("down", 100)]
    pattern = [("right", 80), ("down", 80), ("left", 120), ("up", 80), ("right", 40),
               ("right down", 40), ("left up", 40)]
    i = 0
    while f < frames - 2:
        keys, length = lead[i] if i < len(lead) else pattern[(i - len(lead)) % len(pattern)]
        end = min(f + length, frames - 2)
        for key in keys.split():
            lines.append("%d down %s" % (f, key))
        for key in keys.split():
            lines.append("%d up %s" % (end, key))
        f = end + 1
        i += 1
    lines.append("%d shot end.png" % (frames - 1))
    lines.append("%d state end.json" % (frames - 1))
    lines.append("%d quit" % (frames - 1))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")
    print(FIRST + EVERY * k_free)


FRONT_FRAMES = 400
FRONT_NAMES = {2: "logo", 3: "title", 4: "player select", 8: "story", 10: "night"}


def front(out):
    """Logo, title and player select, then the story and the night scene,
    each left to run a while, with the state of every frame."""
    lines = []
    presses = [4, 30, 56] + list(range(140, FRONT_FRAMES - 10, 6))
    for f in presses:
        lines.append("%d down return" % f)
        lines.append("%d up return" % (f + 2))
    for f in range(FRONT_FRAMES):
        lines.append("%d state f%d.json" % (f, f))
    lines.sort(key=lambda line: int(line.split()[0]))
    lines.insert(0, "# the front end up to play, the story and the night left to run")
    lines.append("%d quit" % (FRONT_FRAMES - 1))
    with open(out, "w") as fh:
        fh.write("\n".join(lines) + "\n")


def front_report(states, counts):
    """Instructions per frame of each front-end screen, from one count a line."""
    with open(counts) as fh:
        per_frame = [int(v) for v in fh.read().split()]
    steady, entry = {}, {}
    previous = None
    for f, count in enumerate(per_frame):
        path = os.path.join(states, "f%d.json" % f)
        if not os.path.exists(path):
            break
        with open(path) as fh:
            mode = json.load(fh)["mode"]
        if mode in FRONT_NAMES:
            (steady if mode == previous else entry).setdefault(mode, []).append(count)
        previous = mode
    for mode, name in FRONT_NAMES.items():
        s = steady.get(mode, [])
        if s:
            print("%-24s %8.0f mean, %8d max over %d frames; entering it: %d" %
                  (name + ":", sum(s) / len(s), max(s), len(s), max(entry.get(mode, [0]))))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "start":
        start(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "play":
        play(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif len(sys.argv) == 3 and sys.argv[1] == "front":
        front(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "front-report":
        front_report(sys.argv[2], sys.argv[3])
    else:
        sys.exit("usage: minute.py start OUT | minute.py play STATES OUT FRAMES | "
                 "minute.py front OUT | minute.py front-report STATES COUNTS")
