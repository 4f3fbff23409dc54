#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orin: the hero sheet, his swords, shield, spin sparkles, items and the
rabbit puff.

The figure is built like a puppet from the grids of hero.txt: a base body
per facing (down, up, right; left is the mirror of right), leg rows swapped
for the walking frames, and arms drawn as two-pixel sleeves from the
shoulder to a hand position, so every pose is the same Orin.
"""
import math

import draw as D
from draw import px
import layouts as L

OUTLINE = "plum"
ARM_LETTERS = "aqm"

_src = None


def src():
    global _src
    if _src is None:
        _src = {}
        _src = _read_rows(D.os.path.join(D.SRC, "hero.txt"))
    return _src


def _read_rows(path):
    """name -> (rows, legend) so arm letters can be stripped before parsing."""
    out = {}
    legend = {}
    name, rows, mode = None, [], None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip()
            if mode == "legend":
                parts = line.split()
                if len(parts) == 2 and len(parts[0]) == 1:
                    legend[parts[0]] = parts[1]
                    continue
            if line.startswith("# "):
                continue
            if line == "legend:":
                if name:
                    out[name] = (rows, dict(legend))
                name, rows = None, []
                legend = dict(legend)
                mode = "legend"
                continue
            if line.startswith("sprite "):
                if name:
                    out[name] = (rows, dict(legend))
                name, rows, mode = line.split()[1], [], "rows"
                continue
            if not line:
                if name:
                    out[name] = (rows, dict(legend))
                name, rows, mode = None, [], None
                continue
            rows.append(line)
    if name:
        out[name] = (rows, dict(legend))
    return out


def grid(name, strip_arms=False):
    rows, legend = src()[name]
    if strip_arms:
        rows = ["".join("." if c in ARM_LETTERS else c for c in r) for r in rows]
    return px.parse_grid(rows, legend)


SLEEVE, SLEEVE_SHADE, HAND = "white", "frost", "skin"

LEGS_ROW = 18


def legs_grid(facing, kind):
    f = "right" if facing == "right" else "down"
    if f == "right" and kind in ("passr", "passl"):
        kind = "pass"
    if f == "down" and facing == "up" and kind in ("passr", "passl"):
        kind = "passl" if kind == "passr" else "passr"
    return grid("legs-%s-%s" % (f, kind))


def figure(facing, legs="stand", bob=0, arms="rest", arm_shift=(0, 0), eyes="open", lean=0):
    """Fill-only 16x24 image of Orin (facing down, up or right)."""
    base = grid(facing, strip_arms=(arms != "rest"))
    img = px.new(16, 24)
    # legs first, then the upper body (possibly bobbed) over them
    if legs == "stand":
        legs_img = D.crop(base, 0, LEGS_ROW, 16, 6)
    else:
        legs_img = legs_grid(facing, legs)
    px.paste(img, legs_img, 0, LEGS_ROW)
    upper = D.crop(base, 0, 0, 16, LEGS_ROW)
    if arms == "rest" and arm_shift != (0, 0):
        upper = _shift_arms(facing, upper, arm_shift)
    px.paste(img, upper, lean, bob)
    if eyes == "shut" and facing != "up":
        for x in range(16):
            for y in (7 + bob, 8 + bob):
                if img.getpixel((x, y)) == D.C("ink"):
                    img.putpixel((x, y), D.C("skin" if y == 8 + bob else "ink"))
    if isinstance(arms, list):
        for a in arms:
            arm(img, *a)
    return img


def _shift_arms(facing, upper, shift):
    """Move the left (screen) arm up by shift[0] and the right by shift[1]."""
    rows = src()[facing][0]
    out = grid(facing, strip_arms=True)
    out = D.crop(out, 0, 0, 16, LEGS_ROW)
    full = D.crop(grid(facing), 0, 0, 16, LEGS_ROW)
    for y in range(LEGS_ROW):
        for x in range(16):
            ch = rows[y][x] if x < len(rows[y]) else "."
            if ch in ARM_LETTERS:
                dy = -(shift[0] if x < 8 else shift[1])
                if 0 <= y + dy < LEGS_ROW:
                    out.putpixel((x, y + dy), full.getpixel((x, y)))
    return out


def arm(img, sx, sy, hx, hy, hand=True):
    """A two-pixel sleeve from the shoulder (sx, sy) to the hand (hx, hy)."""
    n = max(abs(hx - sx), abs(hy - sy), 1)
    for i in range(n + 1):
        x = sx + (hx - sx) * i / n
        y = sy + (hy - sy) * i / n
        xi, yi = int(round(x)), int(round(y))
        D.put(img, xi, yi, SLEEVE)
        D.put(img, xi + 1, yi, SLEEVE_SHADE)
        D.put(img, xi, yi + 1, SLEEVE_SHADE)
    if hand:
        D.rect(img, hx, hy, 2, 2, HAND)
        D.put(img, hx + 1, hy + 1, "sand")


def finish(fill, shadow=True):
    out = px.outline(fill, OUTLINE)
    if shadow:
        # two or three dark pixels at the feet
        for x in (4, 5, 9, 10):
            if out.getpixel((x, 23)) == px.KEY:
                D.put(out, x, 23, "ink")
    return out


def mirror(img):
    return px.flip_h(img)


# ------------------------------------------------------------ poses

WALK_LEGS = ["a", "a", "passr", "passr", "b", "b", "passl", "passl"]
WALK_BOB = [1, 0, 0, 0, 1, 0, 0, 0]
WALK_ARMS = [(0, 1), (0, 1), (0, 0), (1, 1), (1, 0), (1, 0), (0, 0), (1, 1)]


def walk(facing, row):
    """row 0 stand, 1..8 walk."""
    if row == 0:
        return figure(facing)
    i = row - 1
    legs = WALK_LEGS[i]
    if facing == "up" and legs in ("a", "b"):
        legs = "b" if legs == "a" else "a"
    shift = WALK_ARMS[i]
    if facing == "right":
        # the near arm swings forward and back
        return figure(facing, legs, WALK_BOB[i], arms=[_side_arm(i, WALK_BOB[i])])
    return figure(facing, legs, WALK_BOB[i], arm_shift=shift)


def _side_arm(i, bob):
    hands = [(9, 14), (9, 14), (8, 14), (7, 14), (5, 14), (5, 14), (7, 14), (8, 14)]
    hx, hy = hands[i]
    return (7, 11 + bob, hx, hy + bob)


# Where the game draws the stroke sword (offset from the hero, frames
# 0..4) and how far the hero picture is shifted toward his facing.
STROKE_OFFSETS = {
    14: {"up": [(11, 7), (8, -6), (0, -8), (-4, -6), (-12, 1)],
         "down": [(-5, 12), (-6, 12), (9, 21), (10, 17), (16, 15)],
         "left": [(-4, 1), (-14, 0), (-18, 13), (-16, 16), (-10, 21)],
         "right": [(17, 1), (19, 0), (21, 13), (20, 16), (12, 21)]},
    20: {"up": [(13, 6), (3, -13), (0, -15), (-14, -6), (-14, 2)],
         "down": [(-7, 14), (-5, 19), (9, 20), (14, 17), (16, 15)],
         "left": [(-5, -1), (-18, 1), (-25, 12), (-18, 16), (-10, 21)],
         "right": [(17, -1), (19, 1), (21, 12), (20, 16), (12, 21)]},
}
STROKE_SHIFT = [2, 4, 5, 4, 3]
HERO_CENTRE = (8, 14)


def _shift(facing, f):
    return {"left": -STROKE_SHIFT[f], "right": STROKE_SHIFT[f]}.get(facing, 0)


def stroke_hilt(facing, f, side=14):
    """The hilt, in hero coordinates, for frame f: the point of the sword's
    square nearest the hero's middle, pulled one pixel inside."""
    ox, oy = STROKE_OFFSETS[side][facing][f]
    cx = min(max(HERO_CENTRE[0], ox + 1), ox + side - 2)
    cy = min(max(HERO_CENTRE[1], oy + 1), oy + side - 2)
    return cx, cy


# Frame 3 of the stroke has its hand placed by hand: the long sword's
# frame 3 pictures share pixels with its held-out sword (see build_sword),
# so the blade must leave the hero from these points.  Values are the hand
# as swing_hand gives it, on the final picture of that facing.
SWING_HANDS = {("up", 3): (1, 8), ("down", 3): (15, 17), ("left", 3): (4, 17)}


def swing_hand(facing, f):
    """Where the hand is drawn on the (unshifted) hero picture."""
    if (facing, f) in SWING_HANDS:
        return SWING_HANDS[(facing, f)]
    if facing == "left":
        rx, ry = swing_hand("right", f)
        return 15 - rx + 1, ry
    hx, hy = stroke_hilt(facing, f)
    hx -= _shift(facing, f)
    return min(max(hx, 0), 14), min(max(hy, 4), 20)


def swing(facing, f, hand=None):
    hx, hy = hand or swing_hand(facing, f)
    legs = ["stand", "a", "a", "a", "stand"][f] if facing == "right" else ["stand", "passr", "a", "a", "stand"][f]
    bob = [0, 0, 1, 1, 0][f]
    if facing == "down":
        arms = [(3, 11 + bob, hx - 1, hy - 1), (12, 11 + bob, 12, 14 + bob)]
    elif facing == "up":
        arms = [(12, 11 + bob, hx - 1, hy - 1), (3, 11 + bob, 2, 14 + bob)]
    else:
        arms = [(7, 11 + bob, hx - 1, hy - 1)]
    return figure(facing, legs, bob, arms=arms)


def spin_hand(facing):
    """Where the sword hand sits in the spin: the game draws the stroke's
    middle sword picture beside the unshifted body, so the hand reaches for
    its hilt (as far as the picture allows)."""
    hx, hy = stroke_hilt(facing, 2)
    return min(max(hx, 1), 15), min(max(hy, 4), 20)


# The three turning pictures of each facing, shown in a loop while the
# body sweeps through that quarter: (legs, bob, lean, off-hand, hem flare).
SPIN_STEPS = [("a", 0, 0, "low", False), ("pass", 1, 0, "out", True), ("b", 0, 1, "high", True)]


def spin_body(facing, k):
    """The spinning body: Orin faces the quarter the sword sweeps through,
    the sword arm stretched toward the hilt, the feet pivoting, the other
    arm flung out and the tunic flaring as he turns."""
    f = "right" if facing == "left" else facing
    body = spin_body_plain(f, k)
    return ("mirror", body) if facing == "left" else ("plain", body)


def spin_body_plain(f, k):
    legs, bob, lean, off, flare = SPIN_STEPS[k]
    hx, hy = spin_hand(f)
    if f == "down":
        offs = {"low": (13, 15), "out": (14, 12), "high": (14, 9)}[off]
        arms = [(3, 11 + bob, hx - 1, hy - 1), (12, 11 + bob) + offs]
        eyes = "shut" if k == 2 else "open"
    elif f == "up":
        offs = {"low": (1, 15), "out": (0, 12), "high": (0, 9)}[off]
        arms = [(12, 11 + bob, hx - 1, hy - 1), (3, 11 + bob) + offs]
        eyes = "open"
    else:
        # seen from the side the far arm is hidden; the near one holds
        # the sword out at full stretch
        arms = [(7 + lean, 11 + bob, 14, 13)]
        eyes = "shut" if k == 1 else "open"
    img = figure(f, legs, bob, arms=arms, eyes=eyes, lean=lean if f == "right" else 0)
    if flare:
        # the hem swings out on both sides
        for x, y in ((3, 17 + bob), (12, 17 + bob)) if f != "right" else ((3 + lean, 17 + bob),):
            if img.getpixel((x, y)) == px.KEY:
                D.put(img, x, y, "blood")
            D.put(img, x - 1 if x < 8 else x + 1, y, "plum")
    if f != "up" and k == 1:
        # hair blown back by the turn
        D.put(img, 2 if f == "down" else 4, 3 + bob, "bark")
    return img


def hurt(facing):
    if facing == "down":
        arms = [(3, 11, 0, 8), (12, 11, 14, 8)]
    elif facing == "up":
        arms = [(3, 11, 0, 9), (12, 11, 14, 9)]
    else:
        arms = [(7, 11, 3, 8)]
    img = figure(facing, "b" if facing != "right" else "a", 0, arms=arms, eyes="shut", lean=0)
    return img


HELD_HANDS = {"down": (13, 17), "up": (5, 7), "right": (12, 15)}


def held(facing, row):
    legs, bob = "stand", 0
    if row:
        i = (row - 1) * 2
        legs, bob = WALK_LEGS[i], WALK_BOB[i]
        if facing == "up" and legs in ("a", "b"):
            legs = "b" if legs == "a" else "a"
    hx, hy = HELD_HANDS[facing]
    if facing == "right":
        arms = [(7, 11 + bob, hx, hy + bob)]
    else:
        arms = [(3, 11 + bob, hx - 1, hy + bob), (12, 11 + bob, hx + 1, hy + bob)]
    return figure(facing, legs, bob, arms=arms)


def bow_pose(facing, k):
    pull = [0, 1, -1][k]
    if facing == "down":
        arms = [(3, 11, 4, 15 - pull), (12, 11, 11, 13 + pull)]
    elif facing == "up":
        arms = [(3, 11, 4, 9 + pull), (12, 11, 11, 10)]
    else:
        arms = [(7, 11, 13 - pull * 2, 12)]
    return figure(facing, ["stand", "passr", "a"][k], [0, 1, 0][k], arms=arms)


HOOK_HANDS = {"down": (6, 16), "up": (7, 9), "right": (13, 14)}


def hook_pose(facing):
    hx, hy = HOOK_HANDS[facing]
    if facing == "right":
        arms = [(7, 11, hx, hy)]
    elif facing == "down":
        arms = [(3, 11, hx, hy), (12, 11, 12, 14)]
    else:
        arms = [(12, 11, hx, hy), (3, 11, 2, 14)]
    return figure(facing, "a" if facing == "right" else "stand", 0, arms=arms)


ROD_HANDS = {"down": [(12, 6), (12, 12), (10, 17)], "up": [(3, 5), (3, 8), (3, 11)],
             "right": [(10, 6), (13, 10), (13, 14)]}


def rod_pose(facing, k):
    hx, hy = ROD_HANDS[facing][k]
    if facing == "right":
        arms = [(7, 11, hx, hy)]
    elif facing == "down":
        arms = [(12, 11, hx, hy), (3, 11, 2, 14)]
    else:
        arms = [(3, 11, hx, hy), (12, 11, 13, 14)]
    legs = ["stand", "a", "a"][k]
    return figure(facing, legs, [0, 0, 1][k], arms=arms)


def push_pose(facing, row):
    legs = ["a", "pass", "b", "pass", "a"][row]
    bob = [0, 1, 0, 1, 0][row]
    if facing == "right":
        arms = [(8, 11 + bob, 13, 12 + bob)]
        return figure(facing, legs, bob, arms=arms, lean=1)
    if facing == "down":
        arms = [(3, 11 + bob, 4, 16), (12, 11 + bob, 10, 16)]
    else:
        arms = [(3, 11 + bob, 4, 9), (12, 11 + bob, 10, 9)]
    return figure(facing, legs, bob, arms=arms)


def lift_pose(facing, row):
    """rows 0..1 lifting, 2 carrying, 3..5 carrying while walking, 6 throwing."""
    legs, bob = "stand", 0
    if row == 0:
        bob = 2
    elif row == 1:
        bob = 1
    elif row in (3, 4, 5):
        legs = ["a", "pass", "b"][row - 3]
        bob = [1, 0, 1][row - 3]
    elif row == 6:
        legs = "a"
    if facing == "right":
        hands = {0: (12, 17), 1: (12, 12), 6: (14, 10)}
        hx, hy = hands.get(row, (9, 3))
        arms = [(7, 11 + bob, hx, hy + (bob if row >= 2 else 0))]
    else:
        if row == 0:
            arms = [(3, 12, 5, 17), (12, 12, 10, 17)]
        elif row == 1:
            arms = [(3, 12, 4, 13), (12, 12, 11, 13)]
        elif row == 6:
            arms = [(3, 11, 3, 5), (12, 11, 12, 5)] if facing == "up" else [(3, 11, 4, 16), (12, 11, 11, 16)]
        else:
            arms = [(3, 11 + bob, 3, 3 + bob), (12, 11 + bob, 12, 3 + bob)]
    return figure(facing, legs, bob, arms=arms)


def swim_pose(facing, r):
    """Head and shoulders above the water, arms paddling; r = 0, 1, 2."""
    f = facing if facing != "left" else "right"
    body = finish(figure(f, "pass", 3 + (r == 1), arms=[]), shadow=False)
    w = 24 if f == "right" else 16
    img = px.new(w, 24)
    ox = 7 if f == "right" else 0
    # only the part above the waterline (row 15) stays
    top = D.crop(body, 0, 0, 16, 15)
    px.paste(img, top, ox, 2)
    wl = 16
    # ripples and paddling arms
    for x in range(w):
        c = "aqua" if (x + r) % 4 else "white"
        if 1 <= x < w - 1:
            D.put(img, x, wl, c)
            if (x + r * 2) % 3 == 0:
                D.put(img, x, wl + 1, "aqua")
    if f == "right":
        # a kick of foam behind, left of the body
        for i in range(3):
            D.put(img, 1 + i * 2 + (r % 2), wl - 1, "white")
        hx = [19, 21, 20][r]
        D.rect(img, hx, wl - 2, 2, 2, "skin")
        D.put(img, hx, wl - 3, "plum")
        D.put(img, hx + 1, wl - 3, "plum")
    else:
        for hx in ([1, 13], [0, 14], [2, 12])[r]:
            D.rect(img, hx, wl - 2 + (r == 1), 2, 2, "skin")
    if facing == "left":
        img = mirror(img)
    return img


def drink_pose():
    return figure("down", "stand", 0, arms=[(12, 11, 9, 10), (3, 11, 2, 14)])


def treasure_pose(big):
    if big:
        arms = [(3, 11, 3, 1), (12, 11, 11, 1)]
    else:
        arms = [(12, 11, 13, 2), (3, 11, 2, 14)]
    return figure("down", "stand", 0, arms=arms)


def fall_frames():
    base = [finish(figure("down")), finish(figure("right")), finish(figure("up")), mirror(finish(figure("right")))]
    frames = []
    sizes = [(18, 20), (14, 16), (11, 12), (8, 9), (5, 6), (3, 3)]
    for k, (w, h) in enumerate(sizes):
        src_img = base[k % 4]
        small = src_img.resize((w, h), resample=0)
        cell = px.new(22, 22)
        px.paste(cell, small, (22 - w) // 2, (22 - h) // 2 + k)
        frames.append(cell)
    return frames


def dead_pose():
    body = finish(figure("right", "pass", 0, arms=[(7, 11, 12, 11)], eyes="shut"), shadow=False)
    rot = body.rotate(90, expand=True)
    img = px.new(24, 16)
    px.paste(img, rot, 0, 0)
    return img


def rabbit(facing, r):
    f = facing if facing != "left" else "right"
    name = "rabbit-%s%s" % (f, "" if r == 0 else "-hop")
    g = grid(name)
    img = px.outline(g, "ash")
    if r == 2:
        img = px.shift(img, 0, -1)
    if facing == "left":
        img = mirror(img)
    return img


# ------------------------------------------------------------ hero sheet

def build_hero():
    sheet = px.new(416, 216)
    cells = {n: (x, y, w, h) for n, x, y, w, h in L.hero_cells()}

    def place(name, img):
        x, y, w, h = cells[name]
        if img.size != (w, h):
            cell = px.new(w, h)
            px.paste(cell, img, (w - img.size[0]) // 2 if img.size[0] < w else 0, 0)
            img = cell
        sheet.paste(img, (x, y))

    def four(name_fmt, fn, *args):
        for dn in L.DIRS:
            if dn == "left":
                img = mirror(finish(fn("right", *args)))
            else:
                img = finish(fn(dn, *args))
            place(name_fmt % dn, img)

    four("stand-%s", walk, 0)
    for r in range(1, 9):
        four("walk%d-%%s" % r, walk, r)
    for f in range(5):
        for dn in L.DIRS:
            if dn == "left":
                # drawn facing right and mirrored, the hand mirrored with it
                hx, hy = swing_hand("left", f)
                img = mirror(finish(swing("right", f, hand=(15 - hx + 1, hy))))
            else:
                img = finish(swing(dn, f))
            place("swing%d-%s" % (f, dn), img)
    for k in range(3):
        for dn in L.DIRS:
            how, img = spin_body(dn, k)
            img = finish(img)
            place("spin%d-%s" % (k, dn), mirror(img) if how == "mirror" else img)
    four("hurt-%s", hurt)
    for r in range(5):
        four("held%d-%%s" % r, held, r)
    for k in range(3):
        four("bow%d-%%s" % k, bow_pose, k)
    four("hook-%s", hook_pose)
    for k in range(3):
        four("rod%d-%%s" % k, rod_pose, k)
    for r in range(5):
        four("push%d-%%s" % r, push_pose, r)
    for r in range(3):
        for dn in L.DIRS:
            place("rabbit%d-%s" % (r, dn), rabbit(dn, r))
    for r in range(3):
        for dn in L.DIRS:
            place("swim%d-%s" % (r, dn), swim_pose(dn, r))
    place("drink", finish(drink_pose()))
    place("treasure-big", finish(treasure_pose(True)))
    place("treasure", finish(treasure_pose(False)))
    for r in range(7):
        for dn in L.DIRS:
            if dn in ("up", "down"):
                place("lift%d-%s" % (r, dn), finish(lift_pose(dn, r)))
            else:
                body = finish(lift_pose("right", r))
                wide = px.new(24, 24)
                px.paste(wide, body, 8 + (1 if r == 4 else 0), 0)
                place("lift%d-%s" % (r, dn), mirror(wide) if dn == "left" else wide)
    for k, img in enumerate(fall_frames()):
        place("fall%d" % k, img)
    place("dead", dead_pose())
    return sheet


# ------------------------------------------------------------ swords

BLADES = {
    1: {"edge": "white", "blade": "mist", "shade": "stone", "guard": "bronze", "guard_hi": "sun",
        "grip": "leather", "gem": None, "len": 10},
    3: {"edge": "white", "blade": "aqua", "shade": "sky", "guard": "sun", "guard_hi": "white",
        "grip": "bark", "gem": "azure", "len": 11},
    5: {"edge": "white", "blade": "frost", "shade": "sky", "guard": "sun", "guard_hi": "white",
        "grip": "violet", "gem": "orchid", "len": 16},
}


def sword_line(level, size, hilt, tip):
    """A sword from its pommel near `hilt` to `tip` inside a size x size
    square (local coordinates)."""
    b = BLADES[level]
    img = px.new(size, size)
    hx, hy = hilt
    tx, ty = tip
    L_ = max(1e-6, math.hypot(tx - hx, ty - hy))
    ux, uy = (tx - hx) / L_, (ty - hy) / L_
    nx, ny = -uy, ux
    n = int(L_ * 2) + 1
    for i in range(n + 1):
        t = i / 2.0
        x, y = hx + ux * t, hy + uy * t
        if t < 2.0:
            D.put(img, int(round(x)), int(round(y)), b["grip"])
        elif t < 3.0:
            for s_ in (-2, -1, 0, 1, 2):
                c = b["guard"] if s_ else (b["gem"] or b["guard_hi"])
                D.put(img, int(round(x + nx * s_)), int(round(y + ny * s_)), c)
        else:
            D.put(img, int(round(x)), int(round(y)), b["blade"])
            side_c = b["edge"] if (ny < 0 or (ny == 0 and nx < 0)) else b["shade"]
            if t < L_ - 1:
                D.put(img, int(round(x + nx * 0.9)), int(round(y + ny * 0.9)), side_c)
    return px.outline(img, "ink")


def stroke_picture(level, side, facing, f):
    ox, oy = STROKE_OFFSETS[side][facing][f]
    hx, hy = swing_hand(facing, f)
    if facing == "left":
        hx -= 2
    hx += _shift(facing, f)
    # hilt in the square's coordinates, kept inside with room for the outline
    lx = min(max(hx - ox, 1), side - 2)
    ly = min(max(hy - oy, 1), side - 2)
    # the blade points away from the hero's middle, through the square
    cx, cy = ox + side / 2.0, oy + side / 2.0
    dx, dy = cx - HERO_CENTRE[0], cy - HERO_CENTRE[1]
    d = max(1e-6, math.hypot(dx, dy))
    ux, uy = dx / d, dy / d
    length = BLADES[level]["len"] + 3
    tx, ty = lx + ux * length, ly + uy * length
    # stay inside the square
    k = 1.0
    while (not (1 <= tx <= side - 2 and 1 <= ty <= side - 2)) and k > 0.3:
        k -= 0.05
        tx, ty = lx + ux * length * k, ly + uy * length * k
    return sword_line(level, side, (lx, ly), (tx, ty))


# Where the game copies the held-out sword (left, top, width, height): the
# same cells on every sword sheet, whatever the stroke side.
HELD_CELLS = {"up": (0, 70, 8, 12), "down": (14, 70, 8, 12),
              "left": (28, 70, 12, 8), "right": (42, 70, 12, 8)}

# The long sword's frame 3 is a slash: the blade, and the bright crescent
# its tip draws around the hand.  Hero coordinates: the pivot (the hand),
# the blade's angle and the crescent's radius and angles (degrees, y down).
# On the 20-pixel sheet the held-out sword cells at y 70 lie inside the
# frame 3 squares of up, down and left, so the crescents are laid to pass
# exactly through them: each held cell is a piece of a crescent (facing
# down: the fading trace of the blade that pointed down a frame before),
# and reads on its own as a blade pointing away from the hero's fists.
SLASH = {
    "up": dict(pivot=(0.0, 8.0), blade=-135, radius=13.0, arc=(-201, -95)),
    "down": dict(pivot=(15.0, 16.5), blade=30, radius=18.5, arc=(30, 84), trace=True),
    "left": dict(pivot=(-1.0, 17.5), blade=100, radius=16.6, arc=(100, 178)),
    "right": dict(pivot=(19.0, 17.0), blade=64, radius=16.6, arc=(2, 64)),
}


def _held_regions(side):
    """For each stroke square of the sheet, the held cells' pixels inside it
    (local coordinates of the square)."""
    out = {}
    for dn, (x, y, w, h) in HELD_CELLS.items():
        for j in range(y, y + h):
            for i in range(x, x + w):
                key = (i // side, j // side)
                out.setdefault(key, set()).add((i % side, j % side))
    return out


def slash_picture(facing):
    """Frame 3 of the long sword (20-pixel square)."""
    side = 20
    b = BLADES[5]
    ox, oy = STROKE_OFFSETS[side][facing][3]
    p = SLASH[facing]
    cx, cy = p["pivot"][0] - ox, p["pivot"][1] - oy
    r = p["radius"]
    a0, a1 = p["arc"]
    arc = px.new(side, side)
    for j in range(side):
        for i in range(side):
            dx, dy = i + 0.5 - cx, j + 0.5 - cy
            d = math.hypot(dx, dy)
            a = math.degrees(math.atan2(dy, dx))
            # the angle taken in the arc's own turn
            a = a0 + (a - a0) % 360
            if a > a1:
                continue
            # thinner toward both ends
            end = min(a - a0, a1 - a) < 8
            if r - 0.5 <= d < r + 0.6:
                D.put(arc, i, j, b["edge"])
            elif r - 1.5 <= d < r - 0.5 and not end:
                D.put(arc, i, j, b["blade"])
    if p.get("trace"):
        # the blade a frame ago, straight down from the hand
        tx = int(p["pivot"][0]) - ox - 1
        # (its far edge dark, as the held-out sword it is also read as
        # has no room for an outline on that side)
        for j in range(10, 20):
            D.put(arc, tx, j, b["edge"] if j < 19 else "ink")
            D.put(arc, tx + 1, j, "ink" if j < 19 else "key")
    blade = px.new(side, side)
    ang = math.radians(p["blade"])
    ux, uy = math.cos(ang), math.sin(ang)
    nx, ny = -uy, ux
    t = 1.0
    while t <= r + 0.3:
        x, y = cx + ux * t, cy + uy * t
        xi, yi = int(math.floor(x)), int(math.floor(y))
        if t < 3.0:
            D.put(blade, xi, yi, b["grip"])
        elif t < 4.0:
            for s_ in (-2, -1, 0, 1, 2):
                c = b["guard"] if s_ else b["gem"]
                D.put(blade, int(math.floor(x + nx * s_)), int(math.floor(y + ny * s_)), c)
        else:
            D.put(blade, xi, yi, b["edge"])
            if t < r - 1:
                D.put(blade, int(math.floor(x + nx * 0.9)), int(math.floor(y + ny * 0.9)), b["shade"])
        t += 0.5
    fill = arc.copy()
    px.paste(fill, blade, 0, 0)
    return px.outline(fill, "ink"), px.outline(arc, "ink")


def build_sword(level):
    side = 20 if level == 5 else 14
    img = px.new(side * 4, 112 if level == 5 else 82)
    shared = _held_regions(side) if level == 5 else {}
    for d, dn in enumerate(L.DIRS):
        for f in range(5):
            if level == 5 and f == 3:
                pic, arc_only = slash_picture(dn)
                # inside a held cell only the crescent may show
                for (i, j) in shared.get((d, f), ()):
                    pic.putpixel((i, j), arc_only.getpixel((i, j)))
            else:
                pic = stroke_picture(level, side, dn, f)
                for (i, j) in shared.get((d, f), ()):
                    pic.putpixel((i, j), px.KEY)
            img.paste(pic, (side * d, side * f))
    if level == 5:
        # the held-out sword is what the frame 3 slashes leave in its cells;
        # a clean copy of each sits below the strokes for review
        for dn, (x, y, w, h) in HELD_CELLS.items():
            img.paste(D.crop(img, x, y, w, h), (x, 100))
        return img
    # the held-out sword: 8x12 up/down, 12x8 left/right, hilt toward the hero
    held = {"up": ((2, 10), (2, 0), 8, 12), "down": ((5, 0), (5, 11), 8, 12),
            "left": ((11, 4), (0, 4), 12, 8), "right": ((0, 4), (11, 4), 12, 8)}
    for d, dn in enumerate(L.DIRS):
        hilt, tip, w, h = held[dn]
        blade = dict(BLADES[level])
        BLADES["held"] = dict(blade, len=8)
        cell = px.new(w, h)
        pic = sword_line("held", max(w, h), hilt, tip)
        cell.paste(D.crop(pic, 0, 0, w, h), (0, 0))
        img.paste(cell, HELD_CELLS[dn][:2])
    return img


def build_shield():
    img = px.new(24, 10)
    up = px.parse_grid([
        ".IIIIII.", "IMlllllI", "IlsllllI", "IllIIllI", "IlIyyIlI",
        "IllIIllI", "IlllllbI", ".IllllI.", "..IllI..", "...II...",
    ], {"I": "iron", "M": "mist", "l": "leather", "s": "sand", "b": "bark", "y": "sun"})
    back = px.parse_grid([
        ".IIIIII.", "IbbbbbbI", "IbllllbI", "IblbblbI", "IbbbbbbI",
        "IblbblbI", "IbllllbI", ".IbbbbI.", "..IbbI..", "...II...",
    ], {"I": "iron", "b": "bark", "l": "leather"})
    side = px.parse_grid(["MI..", "MlI.", "MlI.", "MsI.", "MlI.", "MlI.", "MlI.", "MlI.", ".MI.", "..I."][::1],
                         {"I": "iron", "M": "mist", "l": "leather", "s": "sand"})
    side = px.parse_grid(["IMI.", "IlsI", "IllI", "IlsI", "IllI", "IlyI", "IllI", "IlbI", "IlbI", ".II."],
                         {"I": "iron", "M": "mist", "l": "leather", "s": "sand", "b": "bark", "y": "sun"})
    img.paste(back, (0, 0))   # facing up the hero carries it on his back
    img.paste(up, (8, 0))     # facing down: the face of the shield
    img.paste(side, (16, 0))
    img.paste(px.flip_h(side), (20, 0))
    return img


def star(size, colours):
    """A four-pointed sparkle, size odd or even, colours from centre out."""
    img = px.new(size, size)
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            dx, dy = abs(x - c), abs(y - c)
            r = dx + dy * 2 if dx > dy else dy + dx * 2
            r = min(dx, dy) * 3 + max(dx, dy)
            k = int(r / max(1.0, c) * len(colours) / 1.6)
            if r <= c * 1.6 and k < len(colours):
                img.putpixel((x, y), D.C(colours[k]))
    return img


def build_spin():
    img = px.new(66, 22)
    warm = ["white", "sun", "ember"]
    cool = ["white", "aqua", "sky"]
    img.paste(star(8, warm), (0, 8))
    img.paste(star(8, cool), (10, 14))
    img.paste(star(7, cool), (18, 14))
    img.paste(star(7, warm), (25, 14))
    img.paste(star(5, warm), (0, 16))
    img.paste(star(5, cool), (5, 16))
    D.put(img, 33, 15, "white")
    img.paste(star(14, ["white", "frost", "aqua", "sky"]), (8, 0))
    img.paste(star(14, ["white", "sun", "ember"]), (22, 0))
    img.paste(_ring(14), (52, 0))
    img.paste(_burst(16), (36, 0))
    return img


def _ring(size):
    img = px.new(size, size)
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - c, y - c)
            if 4.5 <= r <= 6.5:
                img.putpixel((x, y), D.C("white" if r < 5.5 else "aqua"))
    return img


def _burst(size):
    img = px.new(size, size)
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            ang = math.atan2(dy, dx)
            spike = abs(math.cos(4 * ang))
            if r <= 2.5 + 5 * spike ** 3:
                img.putpixel((x, y), D.C("white" if r < 2.5 else ("sun" if r < 5 else "ember")))
    return img


# ------------------------------------------------------------ hero items

def build_orin_objets(ic):
    img = px.new(128, 116)
    # bow, drawn (string pulled) and loosed, per facing
    for d, dn in enumerate(L.DIRS):
        for row, drawn in ((0, True), (1, False)):
            img.paste(_bow(dn, drawn), (16 * d, 16 * row))
    rods = (("fire", 0, ["ember", "sun"]), ("ice", 56, ["aqua", "white"]))
    for kind, x0, tip in rods:
        for d, dn in enumerate(L.DIRS):
            for k in range(3):
                ang = _rod_angle(dn, k)
                img.paste(_rod(ang, kind), (x0 + 14 * d, 32 + 14 * k))
    for d, dn in enumerate(L.DIRS):
        for k in range(3):
            img.paste(_hammer(_rod_angle(dn, k)), (14 * d, 74 + 14 * k))
    # hookshot handle facing down (4x8), left and right (8x4)
    hd = px.parse_grid(["iMMi", "iMTi", "iTTi", "rrrr", "rRrr", "rrrr", "iTAi", ".ii."],
                       {"i": "ink", "M": "mist", "T": "stone", "A": "ash", "r": "blood", "R": "rose"})
    img.paste(hd, (56, 74))
    hl = hd.rotate(-90, expand=True)
    img.paste(hl, (56, 82))
    img.paste(px.flip_h(hl), (56, 86))
    # bottles: 8x7, content by row (empty, red, green, blue), two tilts
    liquids = {1: None, 2: ("blood", "rose"), 3: ("grass", "lime"), 4: ("azure", "sky")}
    for c, liq in liquids.items():
        for m in range(2):
            img.paste(_bottle8(liq, m), (96 + 8 * m, 8 * (c - 1)))
    # carried objects, kinds 1..6, as the tiles they are lifted from show them
    carried = ["pot_castle", "pot", "stone", "sign", "skull", "rock"]
    raw = D.sprites("carried.txt")
    for k, name in enumerate(carried):
        g = raw[name]
        cell = px.new(16, 16)
        px.paste(cell, g, 1, 1)
        img.paste(px.outline(cell, "ink"), (112, 16 * k))
    # breaking pieces: 16, 24 and 32 wide bursts of shards
    img.paste(_shards(16, 0), (64, 74))
    img.paste(_shards(24, 1), (56, 90))
    img.paste(_shards(32, 2), (80, 74))
    return img


def _rod_angle(dn, k):
    base = {"up": [100, 110, 120], "down": [60, 0, -60], "right": [80, 30, -20], "left": [100, 150, 200]}
    return base[dn][k]


def _rod(angle, kind):
    img = px.new(14, 14)
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    c = 6.5
    shaft = ("bark", "leather") if kind == "fire" else ("sea", "azure")
    tip = ("blood", "ember", "sun") if kind == "fire" else ("sky", "aqua", "white")
    for i in range(-10, 9):
        t = i / 2.0
        x, y = c + ux * t, c + uy * t
        if t < 2.5:
            D.put(img, int(round(x)), int(round(y)), shaft[0])
            D.put(img, int(round(x - uy * 0.8)), int(round(y + ux * 0.8)), shaft[1])
    tx, ty = c + ux * 3.8, c + uy * 3.8
    D.disc(img, tx + 0.5, ty + 0.5, 2.2, tip[0])
    D.disc(img, tx + 0.2, ty + 0.2, 1.3, tip[1])
    D.put(img, int(tx), int(ty), tip[2])
    return px.outline(img, "ink")


def _hammer(angle):
    img = px.new(14, 14)
    a = math.radians(angle)
    ux, uy = math.cos(a), -math.sin(a)
    c = 6.5
    for i in range(-10, 5):
        t = i / 2.0
        D.put(img, int(round(c + ux * t)), int(round(c + uy * t)), "leather")
    hx, hy = c + ux * 3.5, c + uy * 3.5
    nx, ny = -uy, ux
    for s in range(-3, 4):
        for w in (-1, 0, 1):
            x = hx + nx * s + ux * w
            y = hy + ny * s + uy * w
            col = "mist" if w == 1 else ("stone" if w == 0 else "iron")
            D.put(img, int(round(x)), int(round(y)), col)
    return px.outline(img, "ink")


def _bow(dn, drawn):
    rows = [
        "......bl........",
        ".......ls.......",
        "........ls......",
        "........w.s.....",
        "........w..s....",
        "........w..s....",
        "........w..s....",
        "........w..s....",
        "........w..s....",
        "........w..s....",
        "........w..s....",
        "........w.s.....",
        "........ls......",
        ".......ls.......",
        "......bl........",
        "................",
    ]
    if drawn:
        rows = [r[:8] + "." + r[9:] if r[8] == "w" else r for r in rows]
        for y in range(3, 12):
            dx = 8 - min(y - 2, 12 - y) // 2
            r = list(rows[y])
            r[dx] = "w"
            rows[y] = "".join(r)
    img = px.parse_grid(rows, {"b": "bark", "l": "leather", "s": "sand", "w": "white"})
    img = px.outline(img, "ink")
    # the grid faces right; turn it for the other facings
    if dn == "left":
        img = px.flip_h(img)
    elif dn == "up":
        img = img.rotate(90)
    elif dn == "down":
        img = img.rotate(-90)
    return img


def _bottle8(liq, tilt):
    rows = ["..bb....", "..ff....", ".f..f...", "f....f..", "f....f..", "f....f..", ".ffff..."]
    if tilt:
        rows = ["...bb...", "...ff...", "..f..f..", ".f....f.", ".f....f.", ".f....f.", "..ffff.."]
    img = px.parse_grid(rows, {"b": "bark", "f": "frost"})
    if liq:
        for y in range(3, 6):
            for x in range(8):
                if img.getpixel((x, y)) == px.KEY:
                    left = any(img.getpixel((u, y)) != px.KEY for u in range(0, x))
                    right = any(img.getpixel((u, y)) != px.KEY for u in range(x + 1, 8))
                    if left and right:
                        img.putpixel((x, y), D.C(liq[1] if y == 3 else liq[0]))
    return img


def _shards(size, stage):
    img = px.new(size, size)
    c = size / 2.0
    n = 8
    for i in range(n):
        a = 2 * math.pi * i / n + stage * 0.3
        r = 3 + stage * 4 + (i % 2) * 2
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        col = ["leather", "sand", "stone", "grass"][i % 4]
        D.rect(img, int(x) - 1, int(y) - 1, 2 + (i % 2), 2, col)
    if stage == 0:
        D.disc(img, c, c, 3, "sand")
    return px.outline(img, "ink")


def build_explo_lapin():
    img = px.new(112, 28)
    for f in range(4):
        cell = px.new(28, 28)
        r = [5, 9, 12, 13][f]
        for i in range(8):
            a = 2 * math.pi * i / 8 + f * 0.4
            bx, by = 14 + math.cos(a) * r * 0.7, 14 + math.sin(a) * r * 0.7
            rr = [4, 4.5, 3.5, 2][f]
            D.disc(cell, bx, by, rr, ["white", "frost", "mist", "stone"][f])
            if f < 3:
                D.disc(cell, bx - 0.7, by - 0.7, rr * 0.5, "white")
        if f == 0:
            D.disc(cell, 14, 14, 5, "white")
        if f == 2:
            for i in range(4):
                a = 2 * math.pi * i / 4 + 0.8
                D.put(cell, int(14 + math.cos(a) * 12), int(14 + math.sin(a) * 12), "orchid")
        cell = px.outline(cell, "violet")
        img.paste(cell, (28 * f, 0))
    return img


def build_all(ic):
    out = {
        "orin/orin1.png": build_hero(),
        "orin/epee1.png": build_sword(1),
        "orin/epee3.png": build_sword(3),
        "orin/epee5.png": build_sword(5),
        "orin/bouclier1.png": build_shield(),
        "orin/spin.png": build_spin(),
        "orin/objets.png": build_orin_objets(ic),
        "orin/exploLapin.png": build_explo_lapin(),
    }
    return out
