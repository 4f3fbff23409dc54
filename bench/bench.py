#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Quelvane's benchmark: the game replayed headless at 16 bits a pixel (the
handheld's screen; the frame's copy to the display counted), its instructions
counted frame by frame under callgrind, and one table of figures.

    bench.py [BUILD_DIR]      (default: build; run from anywhere)

Scenes are rows of SCENES: the frames of a part (a replay script, PARTS) that
match the row's filter. The parts:
  home     a new game: through the front end, out of the home (an iris) and
           about the overworld (zone 1);
  dungeon  a game saved in zone 16 at its door: through its rooms (room
           scrolls), out of it (an iris) and about;
  edge     a game saved in zone 2 by its right edge: over it (a zone scroll)
           into zone 1 and about;
  front    the logo, title and player select, then the story and the night
           scene left to run.
The route parts are planned on the maps by bench/route.py. The overworld and
the home are the built maps of data/map; the dungeon is the test fixture's
zone 16 (tests/fixtures/maps/world), whose rooms open on every side, as is any
zone the data does not have.

Besides the scenes: a change of music (the game with its audio, dummy driver),
loading a game (the frame that loads it and draws its first picture), loading
a zone (its map file, its content and its first room) and its map file alone
(zone scrolls read one too), the peak memory of a replay with music, the time from start-up
to the first frame drawn, and frames per second of free play (native, muted,
without the start-up).
"""
import json
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
PYTHON = "/usr/bin/python3"
DEPTH = "16"

# The replay scripts: a route planned by route.py (with its length in frames)
# or a script written here.
PARTS = {
    "home": ("route", 1000),
    "dungeon": ("route", 1200),
    "edge": ("route", 800),
    "front": ("front", 400),
    "fight": ("fight", 700),
}

# One row a scene: (name, parts, filter). A filter keeps the frames whose
# kind (route.py's label), zone and mode match; "entering" rows also report
# the frame that enters the mode (where its picture is prepared).
SCENES = [
    ("title", "front", {"mode": 3, "entering": True}),
    ("player select", "front", {"mode": 4, "entering": True}),
    ("story", "front", {"mode": 8, "entering": True}),
    ("night", "front", {"mode": 10, "entering": True}),
    ("home, free play", "home", {"kind": "free", "zones": [21]}),
    ("overworld, free play", "home edge", {"kind": "free", "zones": range(1, 12)}),
    ("dungeon, free play", "dungeon", {"kind": "free", "zones": [16]}),
    ("iris", "home dungeon", {"kind": "iris"}),
    ("room scroll", "dungeon", {"kind": "room scroll"}),
    ("zone scroll", "edge", {"kind": "zone scroll"}),
    ("fight", "fight", {"kind": "fight"}),
]

# Functions whose cost a call is reported (callgrind's inclusive counts).
WATCHED = {
    "zone load": "Terrain::loadZone(",
    "map file read": "Terrain::loadMap(",
    "music change": "Audio::startMusic(",
}


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def front_script(out, frames):
    """Logo, title and player select, then the story and the night scene,
    each left to run a while, with the state of every frame."""
    lines = []
    presses = [4, 30, 56] + list(range(140, frames - 10, 6))
    for f in presses:
        lines.append((f, "%d down return" % f))
        lines.append((f + 2, "%d up return" % (f + 2)))
    for f in range(frames):
        lines.append((f, "%d state f%d.json" % (f, f)))
    lines.sort(key=lambda e: e[0])
    with open(out, "w") as fh:
        fh.write("# the front end up to play, the story and the night left to run\n")
        fh.write("\n".join(t for _, t in lines) + "\n%d quit\n" % (frames - 1))


# The fight: a game loaded in zone 1 on open ground, twenty enemies made
# around the hero (sixteen that chase him, four turrets that shoot), and the
# hero spinning his sword again and again.
FIGHT_ZONE, FIGHT_HERO = 1, (432, 136)
FIGHT_CHASERS, FIGHT_TURRETS = (1, 2, 8, 9), (10, 16)
FIGHT_FROM = 40          # the frame the enemies are made in, in play by then


def save_record(zone, x, y, life, sword, shield):
    """A save slot's 1768 integers: the hero in `zone` at (x, y), facing down."""
    v = [0] * 1768
    v[1], v[2], v[3], v[4] = zone, x, y, 1
    v[5] = v[6] = life
    v[7] = v[8] = 32
    v[12], v[13] = shield, sword
    for item in (2, 10, 11):   # bombs, running, the map: owned from the start
        v[73 + item] = 1
    return struct.pack("<1768i", *v)


def fight_script(out, frames, maps):
    """The fight's script and save slot."""
    sys.path.insert(0, HERE)
    import route
    m = route.read_map(os.path.join(maps, "carte%d.map" % FIGHT_ZONE))
    room = (0, 0, m[0], m[1])
    hx, hy = FIGHT_HERO
    spots = []
    for r in range(48, 112, 16):
        for k in range(16):
            x = hx + int(r * [1, 0.92, 0.71, 0.38, 0, -0.38, -0.71, -0.92, -1, -0.92, -0.71, -0.38, 0, 0.38, 0.71, 0.92][k])
            y = hy + int(r * 0.7 * [0, 0.38, 0.71, 0.92, 1, 0.92, 0.71, 0.38, 0, -0.38, -0.71, -0.92, -1, -0.92, -0.71, -0.38][k])
            if route.standable(m, room, x, y) and all(abs(x - a) > 12 or abs(y - b) > 12 for a, b in spots):
                spots.append((x, y))
    if len(spots) < 20:
        sys.exit("bench.py: no room for the fight in zone %d" % FIGHT_ZONE)
    lines = []
    for f in (10, 16, 22, 28):   # logo, title, slot 1, load
        lines += [(f, "down return"), (f + 2, "up return")]
    for i, (x, y) in enumerate(spots[:20]):
        kind = FIGHT_TURRETS[i % 2] if i % 5 == 4 else FIGHT_CHASERS[i % 4]
        lines.append((FIGHT_FROM, "spawn enemy %d %d %d" % (kind, x, y)))
    f = FIGHT_FROM + 1
    while f < frames - 60:
        lines += [(f, "down z"), (f + 40, "up z")]
        f += 70
    for k in range(frames):
        lines.append((k, "state f%d.json" % k))
    lines.sort(key=lambda e: e[0])
    with open(out, "w") as fh:
        fh.write("# the fight: twenty enemies about the hero, who spins his sword\n")
        fh.write("\n".join("%d %s" % e for e in lines) + "\n%d quit\n" % (frames - 1))
    with open(out + ".save", "wb") as fh:
        fh.write(save_record(FIGHT_ZONE, hx, hy, 40, 1, 1))


def front_labels(work, frames):
    """route.py's labels for the front end, from the states it wrote."""
    labels = []
    for f in range(frames):
        path = os.path.join(work, "f%d.json" % f)
        if not os.path.exists(path):
            break
        with open(path) as fh:
            st = json.load(fh)
        kind = "fight" if f > FIGHT_FROM and st["mode"] == 0 and not st["textOpen"] else "other"
        labels.append((kind, st["zone"], st["mode"]))
    return labels


def read_labels(path):
    out = []
    with open(path) as fh:
        for line in fh:
            kind, zone, mode = line.rstrip("\n").split("\t")
            out.append((kind, int(zone), int(mode)))
    return out


class Dump:
    """One callgrind profile: its total and the calls of the watched functions."""

    def __init__(self, path):
        self.total = 0
        self.calls = {k: [] for k in WATCHED}   # (calls, inclusive cost) per call site
        names = {}
        pending = None   # the watched function named by the last cfn= line
        expect_cost = None
        with open(path, errors="replace") as fh:
            for line in fh:
                if expect_cost is not None:
                    parts = line.split()
                    if len(parts) >= 2:
                        self.calls[expect_cost[0]].append((expect_cost[1], int(parts[1])))
                    expect_cost = None
                    continue
                if line.startswith("cfn="):
                    pending = self.watched(self.name(line[4:].strip(), names))
                elif line.startswith("fn="):
                    self.name(line[3:].strip(), names)
                    pending = None
                elif line.startswith("calls="):
                    if pending:
                        expect_cost = (pending, int(line[6:].split()[0]))
                elif line.startswith(("totals:", "summary:")):
                    self.total = max(self.total, int(line.split()[1]))

    @staticmethod
    def name(text, names):
        m = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not m:
            return text
        if m.group(2) is not None:
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), "")

    @staticmethod
    def watched(name):
        for key, prefix in WATCHED.items():
            if name.startswith(prefix):
                return key
        return None


def callgrind(replay, args, out, per_frame, toggle=True):
    """Runs the replay under callgrind; returns its Dumps (one a frame when
    `per_frame`), each read and then deleted."""
    d = os.path.dirname(out)
    for f in os.listdir(d):
        if f.startswith(os.path.basename(out)):
            os.remove(os.path.join(d, f))
    cmd = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--dump-instr=no"]
    if toggle:
        cmd.append("--toggle-collect=Jeu::frame()")
    if per_frame:
        cmd.append("--dump-after=Jeu::frame()")
    run(cmd + [replay] + args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dumps = []
    if per_frame:
        n = 1
        while os.path.exists("%s.%d" % (out, n)):
            dumps.append(Dump("%s.%d" % (out, n)))
            os.remove("%s.%d" % (out, n))
            n += 1
        if os.path.exists(out):
            os.remove(out)
    else:
        dumps.append(Dump(out))
        os.remove(out)
    return dumps


def fresh_save(work, save):
    shutil.rmtree(os.path.join(work, "save"), ignore_errors=True)
    os.makedirs(os.path.join(work, "save"))
    if save and os.path.exists(save) and os.path.getsize(save):
        shutil.copy(save, os.path.join(work, "save", "kesh1.dat"))


def mega(v):
    return "%.2f M" % (v / 1e6) if v >= 1e6 else "%.0f k" % (v / 1e3)


def main(build):
    replay = os.path.join(ROOT, build, "quelvane-replay")
    if not os.access(replay, os.X_OK):
        sys.exit("no %s: build it first" % replay)
    if not shutil.which("valgrind"):
        sys.exit("valgrind is missing (apt-get install valgrind)")
    for z in (1, 2, 21):
        if not os.path.exists(os.path.join(ROOT, "data", "map", "carte%d.map" % z)):
            sys.exit("no built maps in data/map: run sh tools/build-data.sh first")
    os.chdir(ROOT)
    work = tempfile.mkdtemp(prefix="quelvane-bench-")
    try:
        report(replay, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def report(replay, work):
    maps = os.path.join(work, "maps")
    os.makedirs(maps)
    fixtures = os.path.join(ROOT, "tests", "fixtures", "maps", "world")
    for d in (fixtures, os.path.join(ROOT, "data", "map")):
        for f in os.listdir(d):
            if f.endswith(".map"):
                shutil.copy(os.path.join(d, f), maps)
    shutil.copy(os.path.join(fixtures, "carte16.map"), maps)
    base = ["--mute", "--depth", DEPTH, "--save", os.path.join(work, "save"), "--maps", maps]

    # The scripts.
    scripts, saves, labels, free_from = {}, {}, {}, {}
    for part, (how, frames) in PARTS.items():
        script = os.path.join(work, part, "script.txt")
        os.makedirs(os.path.dirname(script))
        scripts[part] = script
        if how == "route":
            run([PYTHON, os.path.join(HERE, "route.py"), replay, maps, os.path.join(work, part), script,
                 str(frames), part])
            saves[part] = script + ".save"
            labels[part] = read_labels(script + ".labels")
            with open(script) as fh:
                free_from[part] = int(re.search(r"free play from frame (\d+)", fh.readline()).group(1))
        elif how == "fight":
            fight_script(script, frames, maps)
            saves[part] = script + ".save"
        else:
            front_script(script, frames)
            saves[part] = None

    # Instructions frame by frame, muted.
    counts, watched = {}, {k: [] for k in WATCHED}
    for part in PARTS:
        fresh_save(work, saves[part])
        dumps = callgrind(replay, base + [scripts[part]], os.path.join(work, "cg.out"), True)
        counts[part] = [d.total for d in dumps]
        for d in dumps:
            for k in ("zone load", "map file read"):
                watched[k] += d.calls[k]
        if part not in labels:
            labels[part] = front_labels(os.path.dirname(scripts[part]), len(counts[part]))

    rows = []
    for name, parts, flt in SCENES:
        picked, entering = [], []
        for part in parts.split():
            previous = None
            for f, (kind, zone, mode) in enumerate(labels[part][:len(counts[part])]):
                ok = ("kind" not in flt or kind == flt["kind"]) and ("mode" not in flt or mode == flt["mode"]) \
                    and ("zones" not in flt or zone in flt["zones"])
                if ok:
                    (entering if flt.get("entering") and mode != previous else picked).append(counts[part][f])
                previous = mode
        rows.append((name, picked, entering))
    # Loading a game: the frame whose input step loads it, then draws its
    # first picture (each route part loads one).
    loads = []
    for part in free_from:
        modes = [mode for _, _, mode in labels[part]]
        f = next(k for k in range(1, len(modes)) if modes[k] == 0 and modes[k - 1] != 0)
        loads.append(counts[part][f])

    # The game with its audio: music changes, peak memory, time to the first frame.
    loud = [a for a in base if a != "--mute"]
    fresh_save(work, saves["home"])
    for d in callgrind(replay, loud + [scripts["home"]], os.path.join(work, "cg.out"), False):
        watched["music change"] += d.calls["music change"]
    fresh_save(work, saves["home"])
    timed = subprocess.run(["/usr/bin/time", "-f", "%M"] + [replay] + loud + [scripts["home"]],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    peak_kb = int(timed.stderr.strip().splitlines()[-1])
    first = os.path.join(work, "first.txt")
    with open(first, "w") as fh:
        fh.write("2 quit\n")
    fresh_save(work, None)
    first_instr = callgrind(replay, loud + [first], os.path.join(work, "cg.out"), True, toggle=False)[0].total
    first_ms = []
    for _ in range(5):
        out = run([replay] + loud + ["--timing", "0", first], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                  text=True).stdout
        first_ms.append(float(re.search(r"first frame: ([\d.]+) ms", out).group(1)))

    # Frames per second of free play, native and muted, without the start-up.
    frames, ms = 0, 0.0
    for part in free_from:
        fresh_save(work, saves[part])
        out = run([replay] + base + ["--timing", str(free_from[part]), scripts[part]], stdout=subprocess.PIPE,
                  stderr=subprocess.DEVNULL, text=True).stdout
        m = re.search(r"steady: (\d+) frames from frame \d+ in ([\d.]+) ms", out)
        frames += int(m.group(1))
        ms += float(m.group(2))

    print("Quelvane benchmark: %s bits a pixel, the screen copy counted; instructions under callgrind" % DEPTH)
    print()
    print("| scene | frames | mean a frame | worst frame | entering it |")
    print("|---|---:|---:|---:|---:|")
    for name, picked, entering in rows:
        if not picked:
            print("| %s | 0 | - | - | - |" % name)
            continue
        print("| %s | %d | %s | %s | %s |" % (name, len(picked), mega(statistics.mean(picked)), mega(max(picked)),
                                              mega(max(entering)) if entering else "-"))
    print()
    print("| figure | value |")
    print("|---|---|")
    for key in ("music change", "zone load", "map file read"):
        v = [cost / max(calls, 1) for calls, cost in watched[key]]
        n = sum(calls for calls, _ in watched[key])
        if n:
            print("| %s | %s mean, %s worst (%d) |" % (key, mega(sum(c for _, c in watched[key]) / n), mega(max(v)),
                                                      n))
        else:
            print("| %s | not seen |" % key)
    print("| game load, with its first frame | %s mean, %s worst (%d) |" %
          (mega(statistics.mean(loads)), mega(max(loads)), len(loads)))
    print("| peak memory, with music | %.1f MB |" % (peak_kb / 1024.0))
    print("| time to first frame | %.0f ms, %s instructions |" % (statistics.median(first_ms), mega(first_instr)))
    print("| free play, headless | %.0f frames/s (%d frames) |" % (frames * 1000.0 / ms, frames))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build")
