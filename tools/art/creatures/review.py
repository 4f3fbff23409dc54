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
  different families, highest first, and the weakest grounds;
- creatures-monsters-page-1..4.png: the 46 kinds laid out as the monsters
  screen shows them (each figure's first frame centred in its cell);
- creatures-monsters-1..4.png: the four pages of the monsters screen of a
  game where every kind is beaten, played through the replay tool (with
  --game, the path of build/quelvane-replay).

usage: review.py [--out DIR] [--data DATA_DIR] [--game REPLAY_TOOL]
It reads the tile sheets of DATA_DIR (data/ by default), so build the data
first (tools/build-data.sh).
"""
import argparse
import itertools
import os
import struct
import subprocess
import sys
import tempfile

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


# The cells of the monsters screen's pages: (x, y, w, h, kind).
MONSTER_PAGES = [
    [(152, 8, 32, 32, 4), (208, 8, 32, 32, 7), (264, 8, 32, 32, 11), (16, 48, 48, 48, 12), (96, 48, 48, 48, 10),
     (176, 48, 48, 48, 9), (256, 48, 48, 48, 8), (16, 112, 48, 48, 1), (96, 112, 48, 48, 6), (176, 112, 48, 48, 5),
     (256, 112, 48, 48, 16), (16, 176, 48, 48, 15), (96, 176, 48, 48, 3), (176, 176, 48, 48, 13),
     (252, 176, 56, 48, 14)],
    [(16, 48, 48, 48, 18), (96, 48, 48, 48, 26), (176, 48, 48, 48, 21), (256, 48, 48, 48, 27), (16, 112, 48, 48, 32),
     (96, 112, 48, 48, 22), (176, 112, 48, 48, 30), (256, 112, 48, 48, 23), (16, 176, 48, 48, 42),
     (96, 176, 48, 48, 37), (176, 176, 48, 48, 41), (256, 176, 48, 48, 29)],
    [(16, 48, 48, 48, 2), (96, 48, 48, 48, 25), (176, 48, 48, 48, 33), (256, 48, 48, 48, 34), (16, 112, 48, 48, 38),
     (96, 112, 48, 48, 39), (176, 112, 48, 48, 44), (256, 112, 48, 48, 46), (16, 176, 48, 48, 47),
     (96, 176, 48, 48, 48)],
    [(16, 48, 80, 48, 19), (112, 44, 48, 56, 24), (176, 48, 48, 48, 28), (240, 48, 48, 48, 31), (16, 112, 48, 48, 35),
     (80, 108, 64, 56, 40), (160, 112, 48, 48, 43), (224, 104, 80, 88, 45), (16, 176, 64, 48, 50)],
]


def monster_pages(out_dir, scale=2):
    """Every kind's first picture where the monsters screen puts it: the
    frame centred in its cell, the picture drawn round the frame."""
    enemy = build.drawers()[0]
    pal = np.array(kit.PAL, np.uint8)
    for n, cells in enumerate(MONSTER_PAGES):
        page = np.zeros((240, 320, 3), np.uint8) + np.array((40, 48, 40), np.uint8)
        for x, y, w, h, t in cells:
            page[y, x:x + w] = page[y + h - 1, x:x + w] = (200, 192, 160)
            page[y:y + h, x] = page[y:y + h, x + w - 1] = (200, 192, 160)
        for x, y, w, h, t in cells:
            fw, fh, _, layout, _ = layouts.ENEMIES[t]
            pics = enemy[t]()
            img = pics["f0 down" if layout == 0 else ("f0 right" if layout == 2 else "f0")]
            px, py = layouts.PICTURES.get(t, (0, 0))[:2]
            ox, oy = x + (w - fw) // 2 + px, y + (h - fh) // 2 + py
            for j in range(img.shape[0]):
                for i in range(img.shape[1]):
                    if img[j, i] >= 0 and 0 <= oy + j < 240 and 0 <= ox + i < 320:
                        page[oy + j, ox + i] = pal[img[j, i]]
        im = Image.fromarray(page).resize((320 * scale, 240 * scale), Image.NEAREST)
        kit.px.save_png(im, os.path.join(out_dir, "creatures-monsters-page-%d.png" % (n + 1)))


def monsters_screen(game, out_dir, scale=2):
    """The monsters screen's pages in a game where all 46 kinds are beaten:
    a save of slot 1 in the hero's home with the monster list, the game
    loaded, the list opened with `m` and turned right."""
    save = [0] * 1768
    for i, v in ((1, 21), (2, 86), (3, 24), (4, 1), (5, 6), (6, 6), (7, 32), (8, 32)):
        save[i] = v
    for item in (2, 10, 11, 12):   # bombs, running shoes, map, monster list
        save[73 + item] = 1
    for kind in range(1, 53):
        save[89 + kind] = 1
    lines, frame = [], 10
    for _ in range(4):             # logo, title, slot 1, "LOAD"
        lines += ["%d down return" % frame, "%d up return" % (frame + 2)]
        frame += 6
    frame += 10
    lines += ["%d down m" % frame, "%d up m" % (frame + 2)]
    frame += 8
    for page in range(4):
        lines.append("%d shot page%d.png" % (frame, page + 1))
        lines += ["%d down right" % (frame + 2), "%d up right" % (frame + 4)]
        frame += 10
    lines.append("%d quit" % (frame + 1))
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "save"))
        with open(os.path.join(tmp, "save", "kesh1.dat"), "wb") as f:
            f.write(struct.pack("<%di" % len(save), *save))
        script = os.path.join(tmp, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        subprocess.run([game, "--save", os.path.join(tmp, "save"), "--mute", script], cwd=kit.ROOT, check=True)
        for page in range(4):
            im = Image.open(os.path.join(tmp, "page%d.png" % (page + 1))).convert("RGB")
            im = im.resize((im.size[0] * scale, im.size[1] * scale), Image.NEAREST)
            kit.px.save_png(im, os.path.join(out_dir, "creatures-monsters-%d.png" % (page + 1)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(kit.ROOT, "build", "review"))
    ap.add_argument("--data", default=os.path.join(kit.ROOT, "data"))
    ap.add_argument("--game", default="")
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
    monster_pages(a.out)
    if a.game:
        monsters_screen(os.path.abspath(a.game), a.out)


if __name__ == "__main__":
    main()
