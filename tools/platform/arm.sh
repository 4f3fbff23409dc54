#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on 32-bit ARM (armhf), in one command:
#
#   sh tools/platform/arm.sh [--no-install] [--check-only]
#
# 1. the cross tools: Debian's g++-arm-linux-gnueabihf and qemu-user-static,
#    installed when missing (--no-install: stop with status 77 instead);
# 2. a sysroot of armhf libraries in build-arm/sysroot: the SDL 1.2, Vorbis
#    and libpng development packages and everything they depend on, fetched by
#    apt-get under a private state (the machine's own packages are left as
#    they are) and unpacked with dpkg -x;
# 3. the replay tool built for ARM (build-arm/check), and every replay of the
#    test suite run on it under qemu-user, each compared byte for byte with
#    the x86 build's run of the same replay (tools/platform/replay_pair.py);
# 4. unless --check-only: the handheld build (build-arm/handheld) and the
#    folder to copy onto a handheld's card (build-arm/card/quelvane), tried
#    under qemu-user.
#
# The figures (replays compared, time per frame under emulation against x86,
# binary sizes) go to build-arm/report.txt. The x86 build is build/ (or
# QUELVANE_HOST_BUILD); it and data/ are made first when missing.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
OUT=${QUELVANE_ARM_DIR:-$ROOT/build-arm}
HOST=${QUELVANE_HOST_BUILD:-$ROOT/build}
JOBS=${QUELVANE_JOBS:-2}
INSTALL=yes
CARD=yes
for a in "$@"; do
    case "$a" in
        --no-install) INSTALL=no ;;
        --check-only) CARD=no ;;
        *) echo "usage: sh tools/platform/arm.sh [--no-install] [--check-only]" >&2; exit 2 ;;
    esac
done

say() { echo "arm: $*"; }

# 1. Cross tools.
qemu() { command -v qemu-arm-static || command -v qemu-arm || true; }
if ! command -v arm-linux-gnueabihf-g++ >/dev/null 2>&1 || [ -z "$(qemu)" ]; then
    if [ "$INSTALL" = no ]; then
        say "skipped: the cross compiler (g++-arm-linux-gnueabihf) or qemu-user-static is missing"
        exit 77
    fi
    if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        g++-arm-linux-gnueabihf qemu-user-static
fi
QEMU=$(qemu)

# 2. The sysroot, made again only when the list of packages changes.
PACKAGES="libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev libvorbis-dev libpng-dev zlib1g-dev"
SYSROOT=$OUT/sysroot
if [ "$(cat "$SYSROOT/.packages" 2>/dev/null || true)" != "$PACKAGES" ]; then
    say "fetching the armhf libraries"
    APT=$OUT/apt
    rm -rf "$SYSROOT" "$APT"
    mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/state" "$SYSROOT"
    set -- -o APT::Architecture=armhf -o APT::Architectures::=armhf \
        -o Dir::State="$APT/state" -o Dir::State::Lists="$APT/lists" -o Dir::State::status=/dev/null \
        -o Dir::Cache="$APT/cache" -o Debug::NoLocking=1
    # As root, apt would hand the downloads to its own user, who cannot write here.
    [ "$(id -u)" -ne 0 ] || set -- "$@" -o APT::Sandbox::User=root
    apt-get "$@" -qq update
    # With an empty status every dependency is fetched, down to the C library.
    # shellcheck disable=SC2086
    apt-get "$@" -qq -y --no-install-recommends --download-only install $PACKAGES
    for deb in "$APT"/cache/archives/*.deb; do dpkg -x "$deb" "$SYSROOT"; done
    rm -rf "$APT"
    echo "$PACKAGES" > "$SYSROOT/.packages"
fi

# The x86 build the ARM one is compared with.
[ -f data/map/carte21.map ] || sh tools/build-data.sh
if [ ! -x "$HOST/quelvane-replay" ] || [ ! -x "$HOST/tests/quelvane_tests" ]; then
    say "building the x86 reference in $HOST"
    cmake -S . -B "$HOST" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    nice cmake --build "$HOST" -j "$JOBS"
fi

cross() {   # cross DIR TARGET [CMAKE OPTIONS]
    dir=$1 target=$2
    shift 2
    QUELVANE_ARM_SYSROOT=$SYSROOT cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$ROOT/tools/platform/armhf.cmake" \
        -DQUELVANE_ARM_SYSROOT="$SYSROOT" -DQUELVANE_TESTS=OFF -DQUELVANE_BENCH=OFF "$@" >/dev/null
    nice cmake --build "$dir" -j "$JOBS" --target "$target" >/dev/null
}

# 3. The replay tool on ARM, every replay of the suite compared with x86.
say "building the replay tool for ARM"
cross "$OUT/check" quelvane-replay -DCMAKE_BUILD_TYPE=RelWithDebInfo
LOG=$OUT/pairs.jsonl
rm -f "$LOG"
say "running the replays under $(basename "$QEMU") against the x86 build"
# The x86 build's own tests, run from a folder of their own so that their
# records stay apart from the x86 build's (this may run inside its ctest).
mkdir -p "$OUT/suite"
echo "subdirs(\"$HOST/tests\")" > "$OUT/suite/CTestTestfile.cmake"
status=0
QUELVANE_REPLAY_TOOL=$ROOT/tools/platform/replay_pair.py \
QUELVANE_PAIR_PRIMARY="$QEMU -L $SYSROOT $OUT/check/quelvane-replay" \
QUELVANE_PAIR_REFERENCE=$HOST/quelvane-replay \
QUELVANE_PAIR_LOG=$LOG \
    ctest --test-dir "$OUT/suite" -E '^(content|platform)\.' -j "$JOBS" --output-on-failure \
    > "$OUT/ctest.log" 2>&1 || status=$?
tail -n 3 "$OUT/ctest.log"
[ "$status" -eq 0 ] || { say "the test suite failed with the ARM replay tool (see $OUT/ctest.log)"; }

# 4. The handheld build and its card.
if [ "$CARD" = yes ]; then
    say "building the handheld game and its card"
    cross "$OUT/handheld" quelvane -DCMAKE_BUILD_TYPE=Release -DQUELVANE_HANDHELD=ON
    CARDDIR=$OUT/card/quelvane
    rm -rf "$OUT/card"
    mkdir -p "$CARDDIR/lib"
    arm-linux-gnueabihf-strip -o "$CARDDIR/quelvane" "$OUT/handheld/quelvane"
    cp dist/handheld/quelvane.gpe "$CARDDIR/"
    chmod +x "$CARDDIR/quelvane.gpe"
    mkdir -p "$CARDDIR/data"
    for d in data/*; do [ "$(basename "$d")" = save ] || cp -r "$d" "$CARDDIR/data/"; done
    # The libraries the game needs, found from its own and theirs, and the
    # loader that reads them: the card carries all it runs with.
    libdirs="$SYSROOT/lib/arm-linux-gnueabihf $SYSROOT/usr/lib/arm-linux-gnueabihf $SYSROOT/usr/lib/arm-linux-gnueabihf/pulseaudio"
    todo=$CARDDIR/quelvane
    while [ -n "$todo" ]; do
        next=""
        for f in $todo; do
            for lib in $(arm-linux-gnueabihf-readelf -d "$f" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
                [ -e "$CARDDIR/lib/$lib" ] && continue
                for dir in $libdirs; do
                    if [ -e "$dir/$lib" ]; then
                        cp -L "$dir/$lib" "$CARDDIR/lib/$lib"
                        next="$next $CARDDIR/lib/$lib"
                        break
                    fi
                done
                [ -e "$CARDDIR/lib/$lib" ] || { say "no $lib in the sysroot"; exit 1; }
            done
        done
        todo=$next
    done
    cp -L "$SYSROOT/lib/ld-linux-armhf.so.3" "$CARDDIR/lib/"
    # A small General MIDI sound font, for the music.
    sf2=$(find "$SYSROOT/usr/share/sounds/sf2" -name '*.sf2' -type f 2>/dev/null | head -n 1 || true)
    [ -n "$sf2" ] && cp "$sf2" "$CARDDIR/lib/music.sf2"
    # Tried as the handheld would start it: the card's loader and libraries
    # only, no display (the dummy driver). Still running after 4 s is alive.
    say "trying the card under $(basename "$QEMU")"
    set +e
    (cd "$CARDDIR" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 4 "$QEMU" \
        ./lib/ld-linux-armhf.so.3 --library-path ./lib ./quelvane >"$OUT/card-run.log" 2>&1)
    ran=$?
    set -e
    if [ "$ran" -ne 124 ]; then
        say "the card's game stopped at once (status $ran):"
        cat "$OUT/card-run.log"
        status=1
    fi
fi

# The figures.
/usr/bin/python3 - "$LOG" "$OUT" "$CARD" > "$OUT/report.txt" <<'EOF' || status=1
import json, os, sys
log, out, card = sys.argv[1], sys.argv[2], sys.argv[3] == "yes"
runs = [json.loads(l) for l in open(log)] if os.path.exists(log) else []
same = [r for r in runs if r["same"]]
frames = sum(r["frames"] for r in runs)
arm = sum(r["primary_seconds"] for r in runs)
x86 = sum(r["reference_seconds"] for r in runs)
print("replays compared: %d, identical: %d, outputs compared: %d" % (len(runs), len(same), sum(r["outputs"] for r in runs)))
if frames:
    print("frames: %d; ms per frame, start-up included: ARM under emulation %.2f, x86 %.2f (%.1f times)"
          % (frames, 1000 * arm / frames, 1000 * x86 / frames, arm / x86 if x86 else 0))
for r in runs:
    if not r["same"]:
        print("DIFFERENT: %s: %s" % (r["script"], "; ".join(r["differences"])))
sizes = [("replay tool (ARM, with debug info)", "check/quelvane-replay")]
if card:
    sizes += [("handheld game (ARM, stripped)", "card/quelvane/quelvane"), ("card libraries", "card/quelvane/lib")]
for name, rel in sizes:
    p = os.path.join(out, rel)
    if os.path.isdir(p):
        n = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(p) for f in fs)
    elif os.path.exists(p):
        n = os.path.getsize(p)
    else:
        continue
    print("%s: %d bytes" % (name, n))
sys.exit(0 if runs and len(same) == len(runs) else 1)
EOF
cat "$OUT/report.txt"
[ "$status" -eq 0 ] && say "done: the ARM build gives the same outputs as the x86 one"
exit "$status"
