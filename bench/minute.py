#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's reports, and the replay script of its front end.
#
#   minute.py report LABELS COUNTS [LABELS COUNTS ...]
#                                  instructions per frame of the minute of play,
#                                  for free play and for each kind of transition
#                                  (LABELS: one label a frame, from route.py;
#                                  COUNTS: one count a frame, from callgrind)
#   minute.py front OUT            the front end: logo, title, player select,
#                                  story and night, with the state of every frame
#   minute.py front-report STATES COUNTS
#                                  instructions per frame of each of those screens
import json
import os
import sys

KINDS = ["free", "iris", "room scroll", "zone scroll", "other"]


def report(pairs):
    """Mean and maximum instructions per frame by label, over all the parts."""
    by = {}
    total, frames = 0, 0
    for labels, counts in pairs:
        with open(labels) as fh:
            names = [line.strip() for line in fh]
        with open(counts) as fh:
            per_frame = [int(v) for v in fh.read().split()]
        for name, count in zip(names, per_frame):
            by.setdefault(name, []).append(count)
            total += count
            frames += 1
    print("instructions per frame:  %.0f (whole minute, %d frames)" % (total / max(frames, 1), frames))
    for name in KINDS:
        v = by.get(name, [])
        if v:
            what = "front end, texts" if name == "other" else name
            print("  %-22s %8.0f mean, %8d max over %d frames" % (what + ":", sum(v) / len(v), max(v), len(v)))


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
    if len(sys.argv) >= 4 and sys.argv[1] == "report" and len(sys.argv) % 2 == 0:
        report(list(zip(sys.argv[2::2], sys.argv[3::2])))
    elif len(sys.argv) == 3 and sys.argv[1] == "front":
        front(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "front-report":
        front_report(sys.argv[2], sys.argv[3])
    else:
        sys.exit("usage: minute.py report LABELS COUNTS [LABELS COUNTS ...] | "
                 "minute.py front OUT | minute.py front-report STATES COUNTS")
