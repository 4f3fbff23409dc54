#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pictures of the enemies as a player meets them, written under
build/review/ (or --out DIR):

- creatures-lineup.png: the first frame of every view of every kind, by
  family, magnified, beside the hero's size;
- creatures-grounds-N.png: every kind standing on each ground it lives on
  (the built maps round its spots, the floors of its dungeons), with the
  share of its pixels that stand out from that ground;
- creatures-looks.txt: the silhouette overlap of every pair of kinds of
  different families, highest first, and the weakest grounds.

usage: review.py [--out DIR] [--data DATA_DIR]
It reads the tile sheets of DATA_DIR (data/ by default), so build the data
first (tools/build-data.sh).
"""
import argparse
import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402
from PIL import Image, ImageDraw  # noqa: E402

import build  # noqa: E402
import kit  # noqa: E402
import layouts  # noqa: E402
import looks  # noqa: E402

BG = (44, 44, 50)
INK = (235, 235, 235)


def rgb(idx, under=None):
    """An index image as RGB over `under` (or the review background)."""
    h, w = idx.shape
    out = np.zeros((h, w, 3), np.uint8) + np.array(BG, np.uint8) if under is None else under.copy()
    pal = np.array(kit.PAL, np.uint8)
    m = idx >= 0
    out[m] = pal[idx[m]]
    return out


def all_views():
    enemy = build.drawers()[0]
    return {t: (enemy[t](), looks.frame0_views(enemy[t](), t)) for t in sorted(layouts.ENEMIES)}


def lineup(views, path, scale=4):
    order = []
    seen = set()
    for t in sorted(views):
        fam = looks.family(t)
        if fam in seen:
            continue
        seen.add(fam)
        order.append((fam, [k for k in sorted(views) if looks.family(k) == fam]))
    rows = []
    for fam, kinds in order:
        pics = []
        for t in kinds:
            for v, img in views[t][1].items():
                pics.append(("%d %s %s" % (t, layouts.ENEMY_NAMES[t], v), img))
        rows.append((fam, pics))
    font = kit.px._font()
    width = 1500
    blocks = []
    for fam, pics in rows:
        x, y, line_h = 4, 16, 0
        placed = []
        for name, img in pics:
            w, h = img.shape[1] * scale, img.shape[0] * scale
            cell_w = max(w, 6 * len(name)) + 8
            if x + cell_w > width:
                x, y = 4, y + line_h + 14
                line_h = 0
            placed.append((name, img, x, y))
            x += cell_w
            line_h = max(line_h, h)
        blk = Image.new("RGB", (width, y + line_h + 16), (60, 60, 66))
        d = ImageDraw.Draw(blk)
        d.text((4, 2), fam, fill=(255, 230, 120), font=font)
        for name, img, px, py in placed:
            big = Image.fromarray(rgb(img)).resize((img.shape[1] * scale, img.shape[0] * scale), Image.NEAREST)
            blk.paste(big, (px, py + 12))
            d.text((px, py), name, fill=INK, font=font)
        blocks.append(blk)
    H = sum(b.size[1] + 2 for b in blocks)
    sheet = Image.new("RGB", (width, H), BG)
    y = 0
    for b in blocks:
        sheet.paste(b, (0, y))
        y += b.size[1] + 2
    kit.px.save_png(sheet, path)


def on_ground(fig, ground):
    """The figure in the middle of a ground picture."""
    g = ground.copy()
    h, w = fig.shape
    gh, gw = g.shape[:2]
    oy, ox = max(0, (gh - h) // 2), max(0, (gw - w) // 2)
    sub = g[oy:oy + h, ox:ox + w]
    sub[:] = rgb(fig[:sub.shape[0], :sub.shape[1]], sub)
    return g


def grounds_sheets(views, grounds, out_dir, scale=3, per_sheet=16):
    font = kit.px._font()
    entries = []
    weakest = []
    for t in sorted(views):
        tiles = []
        for place in looks.HABITATS[t]:
            for label, ground in grounds.of(t, place):
                gc = looks.ground_colours(ground)
                score = min(looks.standing_out(v, kit.PAL, gc) for v in views[t][1].values())
                fig = views[t][1].get("down", next(iter(views[t][1].values())))
                big = max(fig.shape[0], fig.shape[1]) + 24
                if big > ground.shape[0]:
                    reps = (big + ground.shape[0] - 1) // ground.shape[0]
                    ground = np.tile(ground, (reps, reps, 1))
                tiles.append((label, score, on_ground(fig, ground)))
                weakest.append((score, t, label))
        entries.append((t, tiles))
    files = []
    for part in range(0, len(entries), per_sheet):
        chunk = entries[part:part + per_sheet]
        blocks = []
        for t, tiles in chunk:
            w = sum(img.shape[1] * scale + 8 for _, _, img in tiles) + 180
            h = max(img.shape[0] * scale for _, _, img in tiles) + 18
            blk = Image.new("RGB", (max(w, 400), h), (60, 60, 66))
            d = ImageDraw.Draw(blk)
            d.text((4, 4), "%d %s" % (t, layouts.ENEMY_NAMES[t]), fill=(255, 230, 120), font=font)
            x = 170
            for label, score, img in tiles:
                big = Image.fromarray(img).resize((img.shape[1] * scale, img.shape[0] * scale), Image.NEAREST)
                blk.paste(big, (x, 16))
                d.text((x, 2), "%s  %.2f" % (label, score), fill=INK if score >= 0.7 else (255, 90, 90),
                       font=font)
                x += big.size[0] + 8
            blocks.append(blk)
        W = max(b.size[0] for b in blocks)
        H = sum(b.size[1] + 2 for b in blocks)
        sheet = Image.new("RGB", (W, H), BG)
        y = 0
        for b in blocks:
            sheet.paste(b, (0, y))
            y += b.size[1] + 2
        name = os.path.join(out_dir, "creatures-grounds-%d.png" % (part // per_sheet + 1))
        kit.px.save_png(sheet, name)
        files.append(name)
    return sorted(weakest)


def overlaps(views):
    res = []
    for a, b in itertools.combinations(sorted(views), 2):
        if looks.family(a) != looks.family(b):
            res.append((looks.silhouette_overlap(views[a][1], views[b][1]), a, b))
    return sorted(res, reverse=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(kit.ROOT, "build", "review"))
    ap.add_argument("--data", default=os.path.join(kit.ROOT, "data"))
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    views = all_views()
    lineup(views, os.path.join(a.out, "creatures-lineup.png"))
    grounds = looks.Grounds(a.data)
    weakest = grounds_sheets(views, grounds, a.out) if grounds.available() else []
    with open(os.path.join(a.out, "creatures-looks.txt"), "w", encoding="utf-8") as f:
        f.write("silhouette overlap of kinds of different families (highest first)\n")
        for v, x, y in overlaps(views)[:60]:
            f.write("  %.3f  %2d %-16s %2d %s\n" % (v, x, layouts.ENEMY_NAMES[x], y, layouts.ENEMY_NAMES[y]))
        f.write("\nshare of the figure standing out from its grounds (lowest first)\n")
        for s, t, label in weakest[:60]:
            f.write("  %.2f  %2d %-16s %s\n" % (s, t, layouts.ENEMY_NAMES[t], label))


if __name__ == "__main__":
    main()
