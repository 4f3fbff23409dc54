#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the two tile sheets of Quelvane.

    tools/art/tiles/build.py [--out DIR] [--catalogue]

writes DIR/images/motifs/image1.png and image2.png (ids 0..1599 and
1600..3199, 40 x 40 tiles of 16 x 16 each) and the labelled review sheets
build/review/tiles-1.png and tiles-2.png. With --catalogue it also rewrites
content/tiles/catalogue.tsv from the same definitions. The output is the same
bytes on every run.
"""
import argparse
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True   # keep the source tree free of caches
sys.path.insert(0, HERE)

from core import REG, REPO, KEY, N, render, to_image, px  # noqa: E402
import catalogue  # noqa: E402
import vocabulary  # noqa: E402
import scenes  # noqa: E402


def digits_font():
    """A 3 x 5 digit font for the review labels."""
    rows = {
        "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
        "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
        "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
        "9": "111101111001111",
    }
    return {k: np.array([int(c) for c in v], bool).reshape(5, 3) for k, v in rows.items()}


def review_sheet(arr, first_id, reg):
    """Each tile twice its size on a grey grid, its id written above it;
    unused ids are dimmed, transparent pixels shown in a checker."""
    font = digits_font()
    s = 2
    cw, ch = N * s + 2, N * s + 8
    img = np.zeros((40 * ch, 40 * cw, 3), np.uint8)
    img[:] = (48, 48, 52)
    lut = np.array([px.KEY] + list(px.PALETTE.colours), dtype=np.uint8)
    for i in range(1600):
        id_ = first_id + i
        cx, cy = (i % 40) * cw, (i // 40) * ch
        t = arr[(i // 40) * N:(i // 40 + 1) * N, (i % 40) * N:(i % 40 + 1) * N]
        rgb = lut[t + 1].copy()
        yy, xx = np.mgrid[0:N, 0:N]
        chk = np.where(((xx // 4 + yy // 4) % 2 == 0)[..., None], (150, 150, 160), (110, 110, 120))
        rgb = np.where((t == KEY)[..., None], chk, rgb).astype(np.uint8)
        big = rgb.repeat(s, 0).repeat(s, 1)
        used = id_ in reg.by_id
        if not used:
            big = (big.astype(np.int32) // 4).astype(np.uint8)
        img[cy + 7:cy + 7 + N * s, cx + 1:cx + 1 + N * s] = big
        label = str(id_)
        x = cx + 1
        colour = (255, 255, 120) if used else (120, 120, 120)
        for d in label:
            g = font[d]
            img[cy + 1:cy + 6, x:x + 3][g] = colour
            x += 4
    return px.Image.fromarray(img, "RGB")


def scene_sheet(sheets):
    """Sample scenes magnified twice, side by side in rows."""
    pics = [to_image(scenes.render_scene(REG, sheets, rows)) for _, rows in scenes.all_scenes()]
    pics = [p.resize((p.size[0] * 2, p.size[1] * 2), px.Image.NEAREST) for p in pics]
    W = 1400
    x = y = rowh = 0
    places = []
    for p in pics:
        if x + p.size[0] > W:
            x, y = 0, y + rowh + 8
            rowh = 0
        places.append((x, y))
        x += p.size[0] + 8
        rowh = max(rowh, p.size[1])
    out = px.Image.new("RGB", (W, y + rowh), (40, 40, 44))
    for p, (x, y) in zip(pics, places):
        out.paste(p, (x, y))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(REPO, "data"))
    ap.add_argument("--catalogue", action="store_true", help="rewrite content/tiles/catalogue.tsv")
    ap.add_argument("--no-review", action="store_true")
    ap.add_argument("--check-catalogue", action="store_true",
                    help="fail unless content/tiles/catalogue.tsv is what the definitions give")
    a = ap.parse_args(argv)
    vocabulary.build(REG)
    sheets = render(REG)
    out = os.path.join(a.out, "images", "motifs")
    os.makedirs(out, exist_ok=True)
    for k, arr in enumerate(sheets):
        px.save_png(to_image(arr), os.path.join(out, "image%d.png" % (k + 1)))
    if not a.no_review:
        rev = os.path.join(REPO, "build", "review")
        os.makedirs(rev, exist_ok=True)
        for k, arr in enumerate(sheets):
            px.save_png(review_sheet(arr, 1600 * k, REG), os.path.join(rev, "tiles-%d.png" % (k + 1)))
        px.save_png(scene_sheet(sheets), os.path.join(rev, "tiles-scenes.png"))
    path = os.path.join(REPO, "content", "tiles", "catalogue.tsv")
    if a.check_catalogue:
        with open(path, encoding="utf-8") as f:
            if f.read() != catalogue.text(REG):
                sys.exit("tiles: content/tiles/catalogue.tsv is out of date: run build.py --catalogue")
    if a.catalogue:
        if os.path.exists(path):
            broken = catalogue.changed_rows(REG, path)
            if broken:
                # maps hold these ids: a tile may gain new neighbours, never move
                sys.exit("tiles: the catalogue would change tiles the maps already use:\n  " +
                         "\n  ".join(broken[:20]))
        catalogue.write(REG, path)
    print("tiles: %d ids drawn into %s" % (len(REG.by_id), out))


if __name__ == "__main__":
    main()
