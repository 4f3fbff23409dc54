#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A scripted minute of play (3000 frames) through the replay tool, with the
# HUD drawn and every kind of transition on the way: instructions per frame
# under callgrind, for free play and for the transition frames apart, and
# headless frames per second; then the front-end screens, frame by frame.
#
#   bench/run-callgrind.sh [BUILD_DIR]     (default: build)
#
# The minute is three games, planned on the maps by bench/route.py:
#   home     (1000 frames) a new game: out of the home, an iris, onto the
#            overworld (zone 1), and about it;
#   dungeon  (1200 frames) a game saved in zone 16: east, south, north and west
#            through its rooms (room scrolls), out of it (an iris), and about;
#   edge      (800 frames) a game saved in zone 2 by its right edge: over it
#            (a zone scroll) into zone 1, and about.
# The overworld and the home are the built maps of data/map; a zone the data
# does not have yet (the dungeons) is the test fixture's (tests/fixtures/maps/world).
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${1:-build}
REPLAY="$ROOT/$BUILD/quelvane-replay"
[ -x "$REPLAY" ] || { echo "no $REPLAY: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 1; }
[ -f data/map/carte1.map ] && [ -f data/map/carte21.map ] && [ -f data/map/carte2.map ] ||
    { echo "no built maps in data/map: run sh tools/build-data.sh first" >&2; exit 1; }

WORK=$(mktemp -d /tmp/quelvane-bench-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/maps" "$WORK/save"
cp tests/fixtures/maps/world/*.map "$WORK/maps/"
cp data/map/*.map "$WORK/maps/"

PARTS="home:1000 dungeon:1200 edge:800"
for p in $PARTS; do
    /usr/bin/python3 bench/route.py "$REPLAY" "$WORK/maps" "$WORK" "$WORK/${p%:*}.txt" "${p#*:}" "${p%:*}"
done

fresh_save() {   # the save directory as the part starts it
    rm -rf "$WORK/save" && mkdir -p "$WORK/save"
    [ -s "$WORK/$1.txt.save" ] && cp "$WORK/$1.txt.save" "$WORK/save/kesh1.dat"
    return 0
}

# Headless speed (no valgrind).
FRAMES=0
T0=$(date +%s.%N)
for p in $PARTS; do
    fresh_save "${p%:*}"
    "$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$WORK/${p%:*}.txt" 2>/dev/null
    FRAMES=$((FRAMES + ${p#*:}))
done
T1=$(date +%s.%N)

# Instructions frame by frame (one callgrind dump per frame, read and dropped).
REPORT=""
for p in $PARTS; do
    part=${p%:*}
    fresh_save "$part"
    mkdir -p "$WORK/cg-$part"
    valgrind --tool=callgrind --callgrind-out-file="$WORK/cg-$part/cg.out" --dump-after='Jeu::frame()' \
        --toggle-collect='Jeu::frame()' --dump-instr=no \
        "$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$WORK/$part.txt" >/dev/null 2>&1
    n=1
    while [ -f "$WORK/cg-$part/cg.out.$n" ]; do
        sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$WORK/cg-$part/cg.out.$n" | head -n 1
        rm -f "$WORK/cg-$part/cg.out.$n"
        n=$((n + 1))
    done > "$WORK/$part.counts"
    REPORT="$REPORT $WORK/$part.txt.labels $WORK/$part.counts"
done

echo "the minute:              home, dungeon (zone 16 from the test fixture) and edge games; $FRAMES frames"
# shellcheck disable=SC2086
/usr/bin/python3 bench/minute.py report $REPORT
awk -v n="$FRAMES" -v t0="$T0" -v t1="$T1" 'BEGIN { printf "headless frames/second:  %.0f\n", n / (t1 - t0); }'

# The front end frame by frame (one callgrind dump per frame): the story and
# the night scene redraw their pictures every frame, the others copy one.
mkdir -p "$WORK/front"
/usr/bin/python3 bench/minute.py front "$WORK/front/front.txt"
rm -rf "$WORK/save" && mkdir -p "$WORK/save"
valgrind --tool=callgrind --callgrind-out-file="$WORK/front/cg.out" --dump-after='Jeu::frame()' \
    --toggle-collect='Jeu::frame()' \
    "$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$WORK/front/front.txt" >/dev/null 2>&1
n=1
while [ -f "$WORK/front/cg.out.$n" ]; do
    sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$WORK/front/cg.out.$n" | head -n 1
    n=$((n + 1))
done > "$WORK/front/counts.txt"

echo "front end, instructions per frame (Jeu::frame):"
/usr/bin/python3 bench/minute.py front-report "$WORK/front" "$WORK/front/counts.txt"
