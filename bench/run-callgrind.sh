#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A scripted minute of play (3000 frames) on a busy map, through the replay
# tool: instructions per frame under callgrind, and headless frames per second;
# then the front-end screens, frame by frame.
#
#   bench/run-callgrind.sh [BUILD_DIR]     (default: build)
#
# The busy map is data/map/carte1.map when the data has it, else the test
# fixture overworld; it is given to the new game as its first zone, so the
# game starts on it straight after the story.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${1:-build}
REPLAY="$ROOT/$BUILD/quelvane-replay"
FRAMES=3000
[ -x "$REPLAY" ] || { echo "no $REPLAY: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/quelvane-bench-XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/maps" "$WORK/save" "$WORK/start"
cp tests/fixtures/maps/world/*.map "$WORK/maps/"
[ -d data/map ] && cp data/map/*.map "$WORK/maps/" 2>/dev/null || true
if [ -f data/map/carte1.map ]; then BUSY=data/map/carte1.map; else BUSY=tests/fixtures/maps/world/carte1.map; fi
cp "$BUSY" "$WORK/maps/carte21.map"

# Find the first frame of free play, then write the minute.
/usr/bin/python3 bench/minute.py start "$WORK/start/start.txt"
"$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$WORK/start/start.txt" 2>/dev/null
PLAY=$(/usr/bin/python3 bench/minute.py play "$WORK/start" "$WORK/minute.txt" $FRAMES)
printf '%s quit\n' "$((PLAY - 1))" > "$WORK/prefix.txt"
grep -v ' quit$' "$WORK/minute.txt" | awk -v p="$PLAY" '$1 < p && $2 != "shot" && $2 != "state"' >> "$WORK/prefix.txt"
sort -n -s -k1,1 "$WORK/prefix.txt" -o "$WORK/prefix.txt"

# Headless speed (no valgrind).
rm -rf "$WORK/save" && mkdir -p "$WORK/save"
T0=$(date +%s.%N)
"$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$WORK/minute.txt" 2>/dev/null
T1=$(date +%s.%N)

count() {   # instructions inside the frames of one replay
    rm -rf "$WORK/save" && mkdir -p "$WORK/save"
    valgrind --tool=callgrind --callgrind-out-file="$WORK/cg.out" --toggle-collect='Jeu::frame()' \
        "$REPLAY" --mute --save "$WORK/save" --maps "$WORK/maps" "$1" >/dev/null 2>&1
    sed -n 's/^totals: *\([0-9]*\).*/\1/p; s/^summary: *\([0-9]*\).*/\1/p' "$WORK/cg.out" | head -n 1
}
ALL=$(count "$WORK/minute.txt")
PRE=$(count "$WORK/prefix.txt")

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

echo "busy map:                $BUSY (as the first zone of a new game)"
echo "frames:                  $FRAMES (free play from frame $PLAY)"
awk -v a="$ALL" -v p="$PRE" -v n="$FRAMES" -v f="$PLAY" -v t0="$T0" -v t1="$T1" 'BEGIN {
    printf "instructions per frame:  %.0f (whole minute)\n", a / n;
    printf "                         %.0f (free play only)\n", (a - p) / (n - f);
    printf "headless frames/second:  %.0f\n", n / (t1 - t0);
}'
echo "front end, instructions per frame (Jeu::frame):"
/usr/bin/python3 bench/minute.py front-report "$WORK/front" "$WORK/front/counts.txt"
