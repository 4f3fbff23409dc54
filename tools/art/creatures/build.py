#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the creature pictures of Quelvane: the enemy sheets
images/ennemi/ennemi1..52.png, the dying puff images/ennemi/explo.png and
the character sheets images/personnage/personnage1..32.png, plus labelled
contact sheets under build/review/creatures-*.png.

usage: build.py [--out DATA_DIR] [--review DIR] [--no-review]
Output is byte-identical on every run.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402

import kit  # noqa: E402
import layouts  # noqa: E402


def drawers():
    import people_enemies
    import big_enemies
    import critters
    import beasts
    import guardians
    import characters
    enemy = {}
    for mod in (people_enemies, big_enemies, beasts, critters, guardians):
        enemy.update(mod.DRAWERS)
    return enemy, characters.DRAWERS, critters.explo


def compose(cells, pictures, title):
    """Lay the named pictures into one sheet at their cells."""
    w, h = layouts.sheet_size(cells)
    sheet = kit.blank(w, h)
    missing = []
    for name, x, y, cw, ch in cells:
        img = pictures.get(name)
        if img is None:
            missing.append(name)
            continue
        if img.shape != (ch, cw):
            raise ValueError("%s: cell %s is %dx%d, picture %dx%d"
                             % (title, name, cw, ch, img.shape[1], img.shape[0]))
        sheet[y:y + ch, x:x + cw] = np.where(img >= 0, img, sheet[y:y + ch, x:x + cw])
    if missing:
        raise ValueError("%s: no picture for %s" % (title, ", ".join(missing)))
    return sheet


def build_all():
    """-> list of (relative path, index image, cells, title)."""
    enemy, chars, explo = drawers()
    out = []
    for t in sorted(layouts.ENEMIES):
        cells = layouts.enemy_cells(t)
        pics = enemy[t]()
        title = "ennemi%d %s" % (t, layouts.ENEMY_NAMES[t])
        out.append(("images/ennemi/ennemi%d.png" % t, compose(cells, pics, title), cells, title))
    out.append(("images/ennemi/explo.png", compose(layouts.EXPLO, explo(), "explo"), layouts.EXPLO,
                "explo dying puff"))
    for k in sorted(layouts.CHARACTERS):
        cells = layouts.character_cells(k)
        pics = chars[k]()
        title = "personnage%d %s" % (k, layouts.CHARACTERS[k][4])
        out.append(("images/personnage/personnage%d.png" % k, compose(cells, pics, title), cells,
                    title))
    return out


def write(out_dir, review_dir=None):
    sheets = build_all()
    for rel, img, cells, title in sheets:
        kit.save_png(img, os.path.join(out_dir, rel))
    if review_dir:
        # the cell table of every sheet, for whoever reads the sheets in code
        os.makedirs(review_dir, exist_ok=True)
        with open(os.path.join(review_dir, "creatures-cells.txt"), "w", encoding="utf-8") as f:
            for rel, img, cells, title in sheets:
                f.write("%s  %dx%d  %s\n" % (rel, img.shape[1], img.shape[0], title))
                for c in cells:
                    f.write("    %-20s %4d %4d %4d %4d\n" % c)
        groups = {
            "enemies": [s for s in sheets if "/ennemi/" in s[0] and _etype(s[0]) not in layouts.BOSSES],
            "guardians": [s for s in sheets if "/ennemi/" in s[0] and _etype(s[0]) in layouts.BOSSES],
            "characters": [s for s in sheets if "/personnage/" in s[0]],
        }
        for name, group in groups.items():
            entries = [(title, kit.to_image(img), cells) for rel, img, cells, title in group]
            for part in range(0, len(entries), 14):
                suffix = "" if len(entries) <= 14 else "-%d" % (part // 14 + 1)
                kit.px.save_contact_sheet(os.path.join(review_dir, "creatures-%s%s.png" % (name, suffix)),
                                          entries[part:part + 14], scale=3)
    return sheets


def _etype(rel):
    base = os.path.basename(rel)[len("ennemi"):-4]
    return int(base) if base.isdigit() else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(kit.ROOT, "data"))
    ap.add_argument("--review", default=os.path.join(kit.ROOT, "build", "review"))
    ap.add_argument("--no-review", action="store_true")
    a = ap.parse_args()
    write(a.out, None if a.no_review else a.review)


if __name__ == "__main__":
    main()
