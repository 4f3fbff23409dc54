#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pictures of the crossings between overworld zones: for every
opening in a zone's edge, the two screens that meet there drawn side by side
at their world positions (as the scroll shows them), with the edge marked by
two ticks outside the picture's strip: build/review/seams/<a>-<b>-<tile>.png.

    /usr/bin/python3 tools/maps/seams.py [--out DIR]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mapslib import ROOT, MAPS_DIR, ORIGINS, OVERWORLD, Catalogue, read_tmx  # noqa: E402

def load_zones():
    zones = {}
    for n in OVERWORLD:
        p = os.path.join(MAPS_DIR, "zone%d.tmx" % n)
        if os.path.exists(p):
            zones[n] = read_tmx(p)
    return zones


def owner(zones, wx, wy):
    """The zone and its tile that covers world tile (wx, wy), if any."""
    for n, z in zones.items():
        ox, oy = ORIGINS[n][0] * 20, ORIGINS[n][1] * 15
        if 0 <= wx - ox < z.w and 0 <= wy - oy < z.h:
            return n, wx - ox, wy - oy
    return None


def crossings(zones, cat):
    """Every open stretch of a zone's edge: (zone, side, first, last, neighbour),
    tiles along the edge in the zone's own tiles; found once per pair."""
    out = []
    for n, z in sorted(zones.items()):
        ox, oy = ORIGINS[n][0] * 20, ORIGINS[n][1] * 15
        for side in "LRTB":
            length = z.h if side in "LR" else z.w
            run = None
            for t in range(length + 1):
                ok = False
                if t < length:
                    x, y = {"L": (0, t), "R": (z.w - 1, t), "T": (t, 0), "B": (t, z.h - 1)}[side]
                    ok = any(v in (0, 13) for v in z.cells(cat, x, y))
                if ok and run is None:
                    run = t
                elif not ok and run is not None:
                    x, y = {"L": (-1, run), "R": (z.w, run), "T": (run, -1), "B": (run, z.h)}[side]
                    o = owner(zones, ox + x, oy + y)
                    if o:
                        out.append((n, side, run, t - 1, o[0]))
                    run = None
    # Keep one of each pair (the one seen from its left or upper zone).
    return [c for c in out if c[1] in "RB"]


def main():
    from PIL import Image, ImageDraw
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "review", "seams"))
    args = ap.parse_args()
    cat = Catalogue()
    zones = load_zones()
    sheets = [Image.open(os.path.join(ROOT, "data", "images", "motifs", "image%d.png" % n)).convert("RGB")
              for n in (1, 2)]
    cache = {}

    def tile(tid):
        if tid not in cache:
            s = sheets[1 if 1600 <= tid < 3200 else 0]
            i = tid % 1600
            cache[tid] = s.crop((16 * (i % 40), 16 * (i // 40), 16 * (i % 40) + 16, 16 * (i // 40) + 16))
        return cache[tid]

    def upper(tid):
        key = ("u", tid)
        if key not in cache:
            im = tile(tid).convert("RGBA")
            px = im.load()
            for x in range(16):
                for y in range(16):
                    if px[x, y][:3] == (0, 0, 255):
                        px[x, y] = (0, 0, 0, 0)
            cache[key] = im
        return cache[key]

    os.makedirs(args.out, exist_ok=True)
    for old in os.listdir(args.out):
        if old.endswith(".png"):
            os.remove(os.path.join(args.out, old))
    for n, side, lo, hi, m in crossings(zones, cat):
        z = zones[n]
        ox, oy = ORIGINS[n][0] * 20, ORIGINS[n][1] * 15
        mid = (lo + hi) // 2
        if side == "R":
            ex = ox + z.w
            x0, x1, y0, y1 = ex - 20, ex + 20, oy + mid - 7, oy + mid + 8
        else:
            ey = oy + z.h
            x0, x1, y0, y1 = ox + mid - 10, ox + mid + 10, ey - 15, ey + 15
        img = Image.new("RGB", (16 * (x1 - x0), 16 * (y1 - y0) + 8), (0, 0, 0))
        for wx in range(x0, x1):
            for wy in range(y0, y1):
                o = owner(zones, wx, wy)
                if not o:
                    continue
                zz = zones[o[0]]
                px, py = 16 * (wx - x0), 16 * (wy - y0) + 4
                img.paste(tile(zz.ground[o[1]][o[2]]), (px, py))
                u = zz.upper[o[1]][o[2]]
                if u > 0 and u % 1600 != 999:
                    img.paste(upper(u), (px, py), upper(u))
        d = ImageDraw.Draw(img)
        if side == "R":
            e = 16 * (ex - x0)
            d.line((e - 1, 0, e, 3), fill=(255, 0, 0))
            d.line((e - 1, img.height - 4, e, img.height), fill=(255, 0, 0))
        else:
            e = 16 * (ey - y0) + 4
            d.line((0, e - 1, 3, e), fill=(255, 0, 0))
            d.line((img.width - 4, e - 1, img.width, e), fill=(255, 0, 0))
        img.save(os.path.join(args.out, "%d-%d-%s%d.png" % (n, m, side, lo)))
        print("%d %s tiles %d..%d -> %d" % (n, side, lo, hi, m))
    print("seam pictures in", args.out)


if __name__ == "__main__":
    main()
