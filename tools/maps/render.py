#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pictures of the maps, drawn with the real tile sheets:
build/review/maps/zone<N>.png (full size) and zone<N>-small.png (half size),
with the solid cells shaded when --walls is given, and everything the zone
tables place marked: enemies (red, with their type), pickups (orange),
pieces of heart (pink, with their index), treasures (yellow), characters
(cyan) and crates (brown). The marks come from the validator's dump, the one
reading of the zone tables outside the game:

    build/quelvane-validate --dump build/review
    /usr/bin/python3 tools/maps/render.py [--zones 1,21] [--walls] [--reach] [--out DIR]

--reach tints each tile by the step of the walk that first reaches it (the
start bright, later steps darker and bluer; never reached: grey).
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mapslib import Catalogue, ROOT, MAPS_DIR, read_tmx  # noqa: E402


def main():
    from PIL import Image, ImageDraw
    ap = argparse.ArgumentParser()
    ap.add_argument("--zones", default="")
    ap.add_argument("--walls", action="store_true")
    ap.add_argument("--reach", action="store_true")
    ap.add_argument("--dump", default=os.path.join(ROOT, "build", "review"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "review", "maps"))
    args = ap.parse_args()
    cat = Catalogue()
    sheets = []
    for n in (1, 2):
        p = os.path.join(ROOT, "data", "images", "motifs", "image%d.png" % n)
        sheets.append(Image.open(p).convert("RGBA") if os.path.exists(p) else None)
    cache = {}

    def tile(tid):
        if tid not in cache:
            s = sheets[tid // 1600 if tid < 3200 else 0]
            i = tid % 1600
            im = s.crop((16 * (i % 40), 16 * (i // 40), 16 * (i % 40) + 16, 16 * (i // 40) + 16)) if s else None
            if im is not None:
                px = im.load()
                for x in range(16):
                    for y in range(16):
                        if px[x, y][:3] == (0, 0, 255):
                            px[x, y] = (0, 0, 0, 0)
            cache[tid] = im
        return cache[tid]

    places = {}
    spots = os.path.join(args.dump, "spots.tsv")
    if os.path.exists(spots):
        for line in open(spots, encoding="utf-8"):
            f = line.rstrip("\n").split("\t")
            if f[0] == "zone":
                continue
            places.setdefault(int(f[0]), []).append(
                {"kind": f[1], "type": int(f[2]), "x": int(f[3]), "y": int(f[4]),
                 "box": tuple(int(v) for v in f[5:9]), "what": f[9], "reached": f[11]})
    else:
        print("no %s: run build/quelvane-validate --dump %s to mark the zones' content" % (spots, args.dump))
    wanted = {int(z) for z in args.zones.split(",") if z}
    os.makedirs(args.out, exist_ok=True)
    for name in sorted(os.listdir(MAPS_DIR)):
        if not name.endswith(".tmx"):
            continue
        z = read_tmx(os.path.join(MAPS_DIR, name))
        if wanted and z.number not in wanted:
            continue
        img = Image.new("RGBA", (16 * z.w, 16 * z.h), (0, 0, 0, 255))
        for x in range(z.w):
            for y in range(z.h):
                t = tile(z.ground[x][y])
                if t is not None:
                    img.alpha_composite(t, (16 * x, 16 * y))
                if z.upper[x][y] > 0 and z.upper[x][y] % 1600 != 999:
                    u = tile(z.upper[x][y])
                    if u is not None:
                        img.alpha_composite(u, (16 * x, 16 * y))
        img = img.convert("RGB")
        d = ImageDraw.Draw(img, "RGBA")
        if args.walls:
            for x in range(z.w):
                for y in range(z.h):
                    for q, v in enumerate(z.cells(cat, x, y)):
                        if v in (0, 13):
                            continue
                        cx, cy = 16 * x + 8 * (q % 2), 16 * y + 8 * (q // 2)
                        col = (0, 120, 255, 90) if v == 12 else (0, 0, 0, 140) if v == -1 else (255, 0, 0, 70)
                        d.rectangle((cx, cy, cx + 7, cy + 7), fill=col)
        for x in range(z.w):
            for y in range(z.h):
                if z.info[x][y]:
                    d.text((16 * x + 1, 16 * y + 3), str(z.info[x][y]), fill=(255, 255, 0, 255))
        if args.reach:
            rfile = os.path.join(args.dump, "reach%d.txt" % z.number)
            rows = open(rfile, encoding="utf-8").read().split() if os.path.exists(rfile) else []
            for y, row in enumerate(rows[:z.h]):
                for x, c in enumerate(row[:z.w]):
                    if c == ".":
                        col = (90, 90, 90, 150)
                    else:
                        step = int(c, 16) if c in "0123456789abcd" else 13
                        col = (255 - 15 * step, 230 - 14 * step, 40 + 15 * step, 60)
                    d.rectangle((16 * x, 16 * y, 16 * x + 15, 16 * y + 15), fill=col)
        colours = {"enemy": (255, 40, 40, 255), "upper": (255, 40, 200, 255), "pickup": (255, 140, 0, 255),
                   "heart": (255, 60, 120, 255), "item": (255, 255, 0, 255), "npc": (0, 230, 255, 255),
                   "crate": (160, 100, 40, 255)}
        for p in places.get(z.number, []):
            col = colours.get(p["kind"], (255, 255, 255, 255))
            bx, by, bw, bh = p["box"]
            x0, y0 = p["x"] + bx, p["y"] + by
            d.rectangle((x0, y0, x0 + bw - 1, y0 + bh - 1), outline=col)
            label = {"enemy": str(p["type"]), "upper": str(p["type"]), "heart": p["what"].split()[-1]}.get(p["kind"])
            if label:
                d.text((x0 + 2, y0 + 2), label, fill=col)
            if p["reached"] == "never":
                d.line((x0, y0, x0 + bw - 1, y0 + bh - 1), fill=col)
        img.save(os.path.join(args.out, "zone%d.png" % z.number))
        img.resize((img.width // 2, img.height // 2), Image.BILINEAR).save(
            os.path.join(args.out, "zone%d-small.png" % z.number))
    print("review pictures in", args.out)


if __name__ == "__main__":
    main()
