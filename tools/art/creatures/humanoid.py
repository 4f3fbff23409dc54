#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""People and soldiers: one body plan in three views, dressed per sheet.

A look is a dict role -> material (or palette index for fixed pixels):
head, face, tunic, trim, sleeve, hand, belt, skirt, leg, boot, crest,
collar, nose. The figure is 16 pixels wide and 24 tall, bottom aligned in
the cell; gear (shields, staves, hats, ears) is drawn over it.
"""
import os

import kit
from kit import Canvas

GRIDS = kit.read_grids(os.path.join(kit.ROOT, "content", "images", "creatures", "humanoid.txt"))


def piece(name):
    rows, legend = GRIDS[name]
    if name.endswith("_half"):
        rows = [r + r[::-1] for r in rows]
    return list(rows), legend


ROLE = {"h": "head", "f": "face", "e": None, "w": None, "1": None, "n": "nose", "t": "tunic",
        "T": "trim", "a": "sleeve", "k": "hand", "b": "belt", "s": "skirt", "l": "leg",
        "o": "boot", "x": "crest", "c": "collar"}

DEFAULT = {"face": "skin", "hand": "skin", "nose": 6, "belt": "brown", "boot": "wood",
           "leg": "brown"}


def legend_for(look, legend):
    out = {}
    for ch, val in legend.items():
        role = ROLE.get(ch)
        if role is None:
            out[ch] = val
            continue
        m = look.get(role, DEFAULT.get(role))
        if role == "collar" and m is None:
            m = look.get("tunic")
        if role == "skirt" and m is None:
            m = look.get("tunic")
        if role == "sleeve" and m is None:
            m = look.get("tunic")
        if role == "trim" and m is None:
            m = look.get("tunic")
        if m is None:
            continue
        out[ch] = m
    return out


def raise_leg(rows, right):
    """Lift one leg (rows 8..11 of a body piece) by a pixel."""
    rows = [list(r) for r in rows]
    cols = range(8, 16) if right else range(0, 8)
    for y in range(8, 12):
        for x in cols:
            rows[y][x] = rows[y + 1][x] if y < 11 else "."
    return ["".join(r) for r in rows]


def stamp_piece(cv, x, y, name, look, rows=None, mirror=False, **kw):
    r, legend = piece(name)
    if rows is not None:
        r = rows
    lg = legend_for(look, legend)
    rr = []
    for row in r:
        rr.append("".join(ch if ch in lg else "." for ch in row))
    cv.stamp(x, y, rr, lg, mirror=mirror, fillmat=look.get("tunic", "dark"), **kw)


def person(w, h, view, frame, look, head="hair", body="body", walk=True, bob=True,
           extra=None, ox=None, oy=None, shadow=True):
    """Draw one person. view: 'down', 'up' or 'left' (right = mirrored left).
    extra(cv, view, frame, ox, oy) adds gear. Returns an index image."""
    cv = Canvas(w, h)
    if ox is None:
        ox = (w - 16) // 2
    if oy is None:
        oy = h - 24
    f = frame % 2
    if view in ("down", "up"):
        name = "%s_%s_half" % (body, "front" if (view == "down" or body == "robe") else "back")
        if body == "robe":
            name = "robe_front_half" if view == "down" else "robe_back_half"
        rows, _ = piece(name)
        if walk and body != "robe":
            rows = raise_leg(rows, right=(f == 0))
        elif walk and body == "robe":
            rows = [list(r) for r in rows]
            # the hem sways: one foot shows, then the other
            last = rows[11]
            for x in range(16):
                last[x] = "."
            for x in ((4, 5, 6, 7) if f == 0 else (8, 9, 10, 11)):
                last[x] = "o"
            rows = ["".join(r) for r in rows]
        if extra and "body_down" in look and view == "down":
            pass
        stamp_piece(cv, ox, oy + 10, name, look, rows=rows)
        hb = 1 if (bob and f == 1) else 0
        stamp_piece(cv, ox, oy + hb, "%s_%s_half" % (head, "front" if view == "down" else "back"), look,
                    ol=True, floor=kit.last_id(cv))
    else:
        if body == "robe":
            name = "robe_side_%d" % f
        else:
            name = "body_side_%d" % (f if walk else 1)
        stamp_piece(cv, ox, oy + 10, name, look)
        hb = 1 if (bob and f == 1) else 0
        stamp_piece(cv, ox, oy + hb, "%s_side" % head, look, ol=True, floor=kit.last_id(cv))
    if extra:
        extra(cv, view, f, ox, oy)
    if shadow:
        cv.shadow(ox + 3, ox + 12, oy + 23, 14)
    img = cv.render()
    return img


def four(w, h, frame, look, **kw):
    """up, down, left, right images of one frame."""
    up = person(w, h, "up", frame, look, **kw)
    down = person(w, h, "down", frame, look, **kw)
    left = person(w, h, "left", frame, look, **kw)
    right = kit.mirror(left)
    return [up, down, left, right]
