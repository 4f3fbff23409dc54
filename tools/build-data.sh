#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds data/ (pictures, sounds, music, maps) from the sources in content/ with
# the tools in tools/. Skips the work when nothing they read has changed.
set -eu
cd "$(dirname "$0")/.."
mkdir -p data/save build
stamp=build/data.stamp
sum=$(find content tools -type f ! -name '*.pyc' | LC_ALL=C sort | xargs cat | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ] && [ -d data/images ]; then
    echo "data/ is up to date"
    exit 0
fi
for tool in tools/art/tiles/build.py tools/art/sprites/build.py tools/art/creatures/build.py \
            tools/audio/build.py tools/maps/build.py; do
    if [ -f "$tool" ]; then
        echo "building data with $tool"
        /usr/bin/python3 "$tool" --out data
    fi
done
echo "$sum" > "$stamp"
