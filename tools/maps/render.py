#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pictures of the maps, drawn with the real tile sheets:
build/review/maps/zone<N>.png (full size) and zone<N>-small.png (half size),
with the solid cells shaded when --walls is given and the fixed spots of
content/maps/placements.tsv marked.

    /usr/bin/python3 tools/maps/render.py [--zones 1,21] [--walls] [--out DIR]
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
    pfile = os.path.join(MAPS_DIR, "placements.tsv")
    if os.path.exists(pfile):
        for line in open(pfile, encoding="utf-8"):
            if line.startswith("#") or line.startswith("zone"):
                continue
            f = line.rstrip("\n").split("\t")
            places.setdefault(int(f[0]), []).append((f[1], int(f[2]), int(f[3])))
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
        for kind, px, py in places.get(z.number, []):
            col = {"heart": (255, 60, 120, 255), "item": (255, 255, 0, 255)}.get(kind, (255, 128, 0, 255))
            d.rectangle((px, py, px + 15, py + 15), outline=col)
        img = img.convert("RGB")
        img.save(os.path.join(args.out, "zone%d.png" % z.number))
        img.resize((img.width // 2, img.height // 2), Image.BILINEAR).save(
            os.path.join(args.out, "zone%d-small.png" % z.number))
    print("review pictures in", args.out)


if __name__ == "__main__":
    main()
