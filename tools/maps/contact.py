#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Contact sheets of the dungeons, caves and fountains for review: every room
of a zone drawn with the real tiles as the game shows it (the screen of a
one-screen room, the whole of a wide one, at half size), labelled with its
name, floor and what the plan says it holds, in build/review/dungeons/.

    /usr/bin/python3 tools/maps/contact.py [--zones 12,13] [--out DIR]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from mapslib import ROOT, MAPS_DIR, read_tmx  # noqa: E402

ZONES = list(range(12, 21)) + list(range(22, 28))
NAMES = {12: "Forest Temple", 13: "Water Temple", 14: "Mountain Temple", 15: "Desert Temple", 16: "Dark Temple",
         17: "Fire Temple", 18: "Ice Temple", 19: "Hidden Temple", 20: "Vastra Castle", 22: "Cave of the lake",
         23: "Cave of the dark land", 24: "Fountain of the desert", 25: "Fountain of the forest",
         26: "Fountain of the lake", 27: "Fountain of the volcano"}


def rows_of(zone):
    out = []
    with open(os.path.join(MAPS_DIR, "dungeon-rows.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or line.startswith("zone\t"):
                continue
            c = line.rstrip("\n").split("\t")
            if int(c[0]) == zone:
                out.append(c)
    return out


def main():
    from PIL import Image, ImageDraw
    ap = argparse.ArgumentParser()
    ap.add_argument("--zones", default="")
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "review", "dungeons"))
    args = ap.parse_args()
    sheets = [Image.open(os.path.join(ROOT, "data", "images", "motifs", "image%d.png" % n)).convert("RGBA")
              for n in (1, 2)]
    cache = {}

    def tile(tid):
        if tid not in cache:
            s = sheets[tid // 1600]
            i = tid % 1600
            im = s.crop((16 * (i % 40), 16 * (i // 40), 16 * (i % 40) + 16, 16 * (i // 40) + 16))
            px = im.load()
            for x in range(16):
                for y in range(16):
                    if px[x, y][:3] == (0, 0, 255):
                        px[x, y] = (0, 0, 0, 0)
            cache[tid] = im
        return cache[tid]

    wanted = [int(z) for z in args.zones.split(",") if z] or ZONES
    os.makedirs(args.out, exist_ok=True)
    for zone in wanted:
        path = os.path.join(MAPS_DIR, "zone%d.tmx" % zone)
        if not os.path.exists(path):
            continue
        z = read_tmx(path)
        rows = rows_of(zone)
        rooms = [r for r in rows if r[1] == "room"]
        pictures = []
        for r in rooms:
            x0, y0 = int(r[2]) // 16, int(r[3]) // 16
            x1, y1 = (int(v) // 16 for v in r[6].split(","))
            img = Image.new("RGBA", (16 * (x1 - x0), 16 * (y1 - y0)), (0, 0, 0, 255))
            for x in range(x0, x1):
                for y in range(y0, y1):
                    g = z.ground[x][y]
                    if g % 1600 != 999:
                        img.alpha_composite(tile(g), (16 * (x - x0), 16 * (y - y0)))
                    u = z.upper[x][y]
                    if u > 0:
                        img.alpha_composite(tile(u), (16 * (x - x0), 16 * (y - y0)))
            # what the plan says the room holds, besides its tiles
            held = []
            for c in rows:
                if c[1] in ("chest", "spot", "keydrop", "cswitch") and int(r[2]) <= int(c[2]) < int(r[6].split(",")[0]) \
                        and int(r[3]) <= int(c[3]) < int(r[6].split(",")[1]):
                    held.append(c[5] if c[1] == "chest" else c[5] if c[1] != "cswitch" else "crystal switch")
            scale = 2 if img.width > 320 or img.height > 240 else 1
            small = img.convert("RGB").resize((img.width // (2 * scale), img.height // (2 * scale)), Image.BILINEAR)
            label = "%s (floor %s)" % (r[5], r[4])
            pictures.append((small, label, ", ".join(held)))
        cols = 4
        cell_w, cell_h = 168, 148
        sheet_h = 28 + cell_h * ((len(pictures) + cols - 1) // cols)
        sheet = Image.new("RGB", (cols * cell_w + 8, sheet_h), (24, 24, 36))
        d = ImageDraw.Draw(sheet)
        d.text((8, 8), "zone %d: %s, %d rooms" % (zone, NAMES.get(zone, ""), len(pictures)), fill=(255, 255, 255))
        for i, (pic, label, held) in enumerate(pictures):
            cx, cy = 8 + cell_w * (i % cols), 28 + cell_h * (i // cols)
            sheet.paste(pic, (cx, cy))
            d.text((cx, cy + 121), label[:27], fill=(230, 230, 200))
            if held:
                d.text((cx, cy + 133), held[:27], fill=(255, 220, 90))
        sheet.save(os.path.join(args.out, "zone%d.png" % zone))
    print("contact sheets in", args.out)


if __name__ == "__main__":
    main()
