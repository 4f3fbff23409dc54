#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark: the game replayed headless at the handheld's 16 bits a pixel,
# instructions per frame under callgrind for each scene, music changes, game
# and zone loads, peak memory with music, time to the first frame and frames
# per second of free play, printed as one table (bench/bench.py says how).
#
#   bench/run-callgrind.sh [BUILD_DIR]     (default: build)
set -eu
cd "$(dirname "$0")/.."
exec /usr/bin/python3 bench/bench.py "${1:-build}"
