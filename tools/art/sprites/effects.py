#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Projectiles, shots and effects: arrows, hookshot, bombs, magic bolts,
flames, splashes, leaves, crates and the enemies' shots."""
import math

import draw as D
from draw import px

DIR_ROT = {"right": 0, "up": 90, "left": 180, "down": 270}
DIRS = ("up", "down", "left", "right")


def turned(img, dn):
    """img drawn facing right, turned to face dn."""
    if dn == "right":
        return img
    if dn == "left":
        return px.flip_h(img)
    return img.rotate(DIR_ROT[dn])


def arrow16(silver, stuck=0):
    img = px.new(16, 16)
    shaft, tip, tip_hi, fl = (("leather", "iron", "mist", "white") if not silver
                              else ("mist", "aqua", "white", "azure"))
    sink = 3 if stuck else 0
    wob = [0, 0, -1, 1][stuck]
    for x in range(1 + sink, 13):
        y = 7 + (wob if x < 6 + sink else 0)
        D.put(img, x, y, shaft)
    for x, y in ((13, 6), (13, 7), (13, 8), (14, 7), (15, 7)) if not stuck else ():
        D.put(img, x, y, tip)
    if not stuck:
        D.put(img, 14, 7, tip_hi)
    for x in range(1 + sink, 4 + sink):
        y = 7 + wob
        D.put(img, x, y - 1, fl)
        D.put(img, x, y + 1, fl)
    return px.outline(img, "ink")


def build_arrows(silver):
    img = px.new(64, 64)
    for d, dn in enumerate(DIRS):
        for r in range(4):
            img.paste(turned(arrow16(silver, r), dn), (16 * d, 16 * r))
    return img


def build_grappin():
    img = px.new(56, 16)
    head = px.parse_grid([
        "............",
        "......MM....",
        "......MTM...",
        ".......MTM..",
        "TTTTMMMMMTTM",
        "AAAAMwwMMTTA",
        "AAAAMMMMMTTA",
        "TTTTMMMMMTTM",
        ".......MTM..",
        "......MTM...",
        "......MM....",
        "............",
    ], {"M": "mist", "T": "stone", "A": "ash", "w": "white"})
    head = px.outline(head, "ink")
    for d, dn in enumerate(DIRS):
        img.paste(turned(head, dn), (12 * d, 0))
    link_h = px.parse_grid(["........", "........", ".TTT.MM.", "T...MwwM", "T...MTTM",
                            ".TTT.MM.", "........", "........"], {"T": "stone", "M": "mist", "w": "white"})
    img.paste(px.outline(link_h, "ink"), (48, 0))
    img.paste(px.outline(link_h.rotate(90), "ink"), (48, 8))
    return img


def bomb16(flash):
    img = px.new(16, 16)
    body, hi, shade = ("indigo", "azure", "ink") if not flash else ("blood", "rose", "plum")
    D.disc(img, 8, 9.5, 5.5, body)
    for y in range(16):
        for x in range(16):
            if img.getpixel((x, y)) == D.C(body) and (x - 8) + (y - 9.5) > 4:
                img.putpixel((x, y), D.C(shade))
    D.rect(img, 5, 6, 2, 2, hi)
    D.put(img, 5, 6, "frost")
    D.rect(img, 7, 2, 2, 2, "stone")
    D.put(img, 9, 1, "bronze")
    D.put(img, 10, 0, "sun" if flash else "ember")
    return px.outline(img, "ink")


def blast32():
    img = px.new(32, 32)
    for i in range(12):
        a = 2 * math.pi * i / 12
        r = 9 + (i % 3) * 2
        D.disc(img, 16 + math.cos(a) * r * 0.8, 16 + math.sin(a) * r * 0.8, 5, "ember")
    D.disc(img, 16, 16, 11, "ember")
    D.disc(img, 16, 16, 8, "sun")
    D.disc(img, 15, 15, 4.5, "white")
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.2
        D.disc(img, 16 + math.cos(a) * 13, 16 + math.sin(a) * 13, 1.6, "ash")
    return px.outline(img, "blood")


def build_bombe():
    img = px.new(176, 32)
    img.paste(bomb16(False), (0, 8))
    for i in range(8):
        b = bomb16(i % 2 == 1)
        # the fuse burns down and the spark grows as the blast nears
        burnt = i // 2
        for k in range(burnt):
            D.put(b, 9 - k // 2, 1 + k, "ink")
        D.put(b, 10 - (i % 3), 0, "white")
        img.paste(b, (16 + 16 * i, 8))
    img.paste(blast32(), (144, 0))
    return img


def bolt17(kind, k=0):
    img = px.new(17, 17)
    if kind == "fire":
        D.disc(img, 9.5, 8.5, 5, "blood")
        D.disc(img, 10, 8.5, 3.8, "ember")
        D.disc(img, 10.5, 8.5, 2.3, "sun")
        D.put(img, 11, 8, "white")
        for x, y in ((3, 6), (2, 10), (4, 12), (1, 8)):
            D.put(img, x, y, "ember")
        img = px.outline(img, "plum")
    else:
        r = [2.5, 3.5, 5][k]
        cols = [("sky", "aqua"), ("aqua", "frost"), ("aqua", "white")][k]
        for y in range(17):
            for x in range(17):
                if abs(x + 0.5 - 8.5) + abs(y + 0.5 - 8.5) <= r:
                    img.putpixel((x, y), D.C(cols[0] if x + y > 17 else cols[1]))
        D.put(img, 8, 8, "white")
        img = px.outline(img, "sea")
    return img


def build_magie():
    img = px.new(119, 17)
    img.paste(bolt17("ice", 0), (0, 0))
    img.paste(bolt17("ice", 1), (17, 0))
    img.paste(bolt17("ice", 2), (34, 0))
    fire = bolt17("fire")
    for d, dn in enumerate(DIRS):
        img.paste(turned(fire, dn), (51 + 17 * d, 0))
    return img


def flame16(f):
    img = px.new(16, 16)
    sway = [0, 1, 0][f]
    h = [11, 12, 6][f]
    for y in range(h):
        t = y / float(h)
        w = 5.5 * math.sin(math.pi * (0.25 + 0.75 * t)) if f < 2 else 5 * t
        cx = 8 + sway * (1 - t) * 1.5
        yy = 15 - h + y
        for x in range(16):
            d = abs(x + 0.5 - cx)
            if d <= w:
                c = "blood" if d > w - 1.2 else ("ember" if d > w * 0.45 else "sun")
                if t < 0.3 and d < w * 0.45:
                    c = "ember"
                D.put(img, x, yy, c)
    if f == 2:
        for x, y in ((5, 7), (10, 6), (8, 4)):
            D.put(img, x, y, "ash")
    return px.outline(img, "plum")


def build_feu():
    img = px.new(48, 16)
    for f in range(3):
        img.paste(flame16(f), (16 * f, 0))
    return img


def build_plouf():
    img = px.new(32, 16)
    for side in range(2):
        cell = px.new(16, 16)
        s = -1 if side == 0 else 1
        for i, (dx, dy, r) in enumerate(((0, 9, 2.5), (2, 5, 1.8), (4, 2, 1.2))):
            D.disc(cell, 8 + s * dx, dy + 2, r, "aqua")
            D.put(cell, int(8 + s * dx), int(dy + 1), "white")
        D.hline(cell, 3, 14, 10, "sky")
        D.hline(cell, 5, 13, 6, "aqua")
        img.paste(px.outline(cell, "sea"), (16 * side, 0))
    return img


LEAF_COLOURS = [("grass", "lime", "moss"), ("grass", "orchid", "moss"),
                ("moss", "grass", "mud"), ("olive", "sand", "mud")]


def build_buisson():
    img = px.new(189, 172)
    for k in range(4):
        base, light, dark = LEAF_COLOURS[k]
        for f in range(7):
            cell = px.new(27, 43)
            for i in range(6):
                a = 2 * math.pi * i / 6 + k
                spread = 2 + f * 1.8
                x = 13 + math.cos(a) * spread
                y = 22 + math.sin(a) * spread * 0.7 + f * f * 0.35 - f
                c = [base, light, dark][i % 3]
                turn = (i + f) % 3
                if turn == 0:
                    D.rect(cell, int(x) - 1, int(y), 3, 2, c)
                elif turn == 1:
                    D.rect(cell, int(x), int(y) - 1, 2, 3, c)
                else:
                    D.rect(cell, int(x), int(y), 2, 2, c)
            if f == 0:
                D.disc(cell, 13.5, 22, 4, base)
                D.disc(cell, 12.5, 21, 2, light)
            img.paste(px.outline(cell, "ink"), (27 * f, 43 * k))
    return img


def build_caisse():
    img = px.new(48, 32)
    kinds = [
        ("leather", "sand", "bark"),   # 1 wooden crate
        ("stone", "mist", "ash"),      # 2 stone block
        ("aqua", "white", "sky"),      # 3 ice block
        ("iron", "mist", "ash"),       # 4 iron block
        ("sand", "skin", "leather"),   # 5 sandstone block
        ("violet", "orchid", "plum"),  # 6 dark block
    ]
    for k, (base, light, dark) in enumerate(kinds):
        cell = px.new(16, 16, base)
        D.box(cell, 0, 0, 16, 16, "ink")
        D.hline(cell, 1, 1, 14, light)
        D.vline(cell, 1, 1, 14, light)
        D.hline(cell, 1, 14, 14, dark)
        D.vline(cell, 14, 1, 14, dark)
        if k == 0:
            D.line(cell, 2, 2, 13, 13, light)
            D.line(cell, 2, 3, 12, 13, dark)
            D.hline(cell, 2, 7, 12, dark)
        elif k == 2:
            D.line(cell, 4, 3, 7, 6, "white")
            D.line(cell, 9, 9, 11, 11, "white")
        else:
            D.box(cell, 4, 4, 8, 8, dark)
            D.hline(cell, 5, 5, 6, light)
            D.vline(cell, 5, 5, 6, light)
        img.paste(cell, (16 * (k % 3), 16 * (k // 3)))
    return img


def orb_sheet(core, mid, edge):
    img = px.new(14, 7)
    o = px.new(7, 7)
    D.disc(o, 3.5, 3.5, 3.3, mid)
    D.disc(o, 3, 3, 1.8, core)
    D.put(o, 2, 2, "white")
    for x, y in ((0, 0), (6, 0), (0, 6), (6, 6)):
        o.putpixel((x, y), px.KEY)
    img.paste(o, (0, 0))
    t4 = px.new(4, 4, mid)
    for x, y in ((0, 0), (3, 0), (0, 3), (3, 3)):
        t4.putpixel((x, y), px.KEY)
    D.put(t4, 1, 1, core)
    img.paste(t4, (7, 0))
    t3 = px.new(3, 3)
    D.put(t3, 1, 0, edge), D.put(t3, 0, 1, edge), D.put(t3, 2, 1, edge), D.put(t3, 1, 2, edge)
    D.put(t3, 1, 1, mid)
    img.paste(t3, (11, 0))
    return img


def enemy_arrow(f):
    img = px.new(16, 7)
    for x in range(1, 12):
        D.put(img, x, 3, "bark")
    for x, y in ((12, 2), (12, 3), (12, 4), (13, 3), (14, 3)):
        D.put(img, x, y, "ash")
    D.put(img, 13, 3, "stone")
    for x in range(1, 4):
        D.put(img, x + f, 2, "blood")
        D.put(img, x + f, 4, "blood")
    return px.outline(img, "ink")


def build_projectiles3():
    img = px.new(60, 16)
    for f in range(2):
        a = enemy_arrow(f)
        up = a.rotate(90, expand=True)
        down = a.rotate(-90, expand=True)
        img.paste(up, (7 * f, 0))
        img.paste(down, (7 * (f + 2), 0))
        img.paste(px.flip_h(a), (28, 7 * f))
        img.paste(a, (44, 7 * f))
    return img


def wave(f):
    """A crescent of energy 8 wide and 16 long, facing right."""
    img = px.new(8, 16)
    for y in range(16):
        t = (y - 7.5) / 7.5
        x0 = 1 + 4 * t * t
        for x in range(8):
            if x0 <= x <= x0 + 2.5 - abs(t):
                c = ["violet", "orchid"][(y + f) % 2] if x > x0 + 0.9 else "white"
                D.put(img, x, y, c)
    return img


def build_projectiles4():
    img = px.new(64, 16)
    for f in range(2):
        w = wave(f)
        img.paste(w.rotate(90, expand=True), (0, 8 * f))        # up: 16x8
        img.paste(w.rotate(-90, expand=True), (16, 8 * f))      # down
        img.paste(px.flip_h(w), (32 + 8 * f, 0))                 # left: 8x16
        img.paste(w, (48 + 8 * f, 0))                            # right
    return img


def build_projectiles5():
    img = px.new(8, 13)
    D.ellipse(img, 4, 7, 3.4, 5.5, "stone")
    D.ellipse(img, 3.3, 5.5, 1.6, 2.5, "mist")
    D.put(img, 5, 10, "ash"), D.put(img, 6, 8, "ash")
    return px.outline(img, "ink")


def build_projectiles6():
    img = px.new(36, 32)
    for f in range(2):
        cols = [("violet", "orchid", "white"), ("plum", "violet", "orchid")][f]
        o = px.new(16, 16)
        D.disc(o, 8, 8, 6.5, cols[0])
        D.disc(o, 7.5, 7.5, 4.5, cols[1])
        D.disc(o, 7, 7, 2, cols[2])
        for i in range(4):
            a = math.pi / 2 * i + f * math.pi / 4
            D.put(o, int(8 + math.cos(a) * 7), int(8 + math.sin(a) * 7), "orchid")
        img.paste(o, (0, 16 * f))
        m = px.new(12, 12)
        D.disc(m, 6, 6, 4.5, cols[0])
        D.disc(m, 5.5, 5.5, 2.5, cols[1])
        img.paste(m, (16, 16 * f))
        t = px.new(8, 8)
        D.disc(t, 4, 4, 3, cols[0])
        D.put(t, 3, 3, cols[1])
        img.paste(t, (28, 16 * f))
    return img


def build_projectiles7():
    img = px.new(22, 44)
    for f in range(2):
        b = px.new(22, 22)
        D.disc(b, 11, 11, 9.5, "violet")
        D.disc(b, 11, 11, 7, "orchid")
        for i in range(3):
            a = 2 * math.pi * i / 3 + f * math.pi / 3
            for r in range(2, 9):
                D.put(b, int(11 + math.cos(a + r * 0.3) * r), int(11 + math.sin(a + r * 0.3) * r), "white")
        D.disc(b, 8, 8, 1.5, "white")
        img.paste(px.outline(b, "plum"), (0, 22 * f))
    return img


def build_projectiles8():
    img = px.new(415, 148)
    widths = [10, 26, 40, 30, 14]
    for f in range(5):
        cell = px.new(83, 148)
        w = widths[f]
        for y in range(148):
            wob = math.sin(y * 0.25 + f) * 2
            for x in range(83):
                d = abs(x + 0.5 - 41.5 - wob)
                if d <= w / 2:
                    c = "white" if d < w * 0.15 else ("aqua" if d < w * 0.3 else ("sky" if d < w * 0.42 else "azure"))
                    cell.putpixel((x, y), D.C(c))
        for i in range(6):
            sx = 41 + int(math.sin(i * 2.1 + f) * (w / 2 + 6))
            sy = (i * 27 + f * 11) % 148
            D.put(cell, sx, sy, "white")
            D.put(cell, sx, sy + 1, "aqua")
        img.paste(cell, (83 * f, 0))
    return img


def build_all(ic):
    return {
        "objet/projectiles.png": build_arrows(False),
        "objet/projectilesarg.png": build_arrows(True),
        "objet/grappin.png": build_grappin(),
        "objet/bombe.png": build_bombe(),
        "objet/magie.png": build_magie(),
        "objet/feu.png": build_feu(),
        "objet/plouf.png": build_plouf(),
        "objet/buisson.png": build_buisson(),
        "objet/caisse.png": build_caisse(),
        "objet/projectiles2.png": orb_sheet("sun", "ember", "blood"),
        "objet/projectiles9.png": orb_sheet("orchid", "violet", "plum"),
        "objet/projectiles3.png": build_projectiles3(),
        "objet/projectiles4.png": build_projectiles4(),
        "objet/projectiles5.png": build_projectiles5(),
        "objet/projectiles6.png": build_projectiles6(),
        "objet/projectiles7.png": build_projectiles7(),
        "objet/projectiles8.png": build_projectiles8(),
    }
