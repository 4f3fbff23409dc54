#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the game copies its pictures from: one entry per sheet drawn by the
sprite tool, with the sheet size, whether it is read with the blue key, the
named cells (name, x, y, w, h) the game copies, and the animation groups
whose frames must differ from each other.

The build labels its contact sheets with these names and the content test
checks every sheet against them.
"""

DIRS = ("up", "down", "left", "right")

FONT_CHARS = (
    [(chr(97 + n), 4 + 16 * (n % 10), 52 + 16 * (n // 10)) for n in range(26)]
    + [(chr(65 + n), 6 + 16 * (n % 10), 2 + 16 * (n // 10)) for n in range(26)]
    + [(chr(48 + n), 3 + 16 * (n % 5), 103 + 16 * (n // 5)) for n in range(10)]
    + list(zip("!?()':", (3, 19, 35, 51, 67, 83), [135] * 6))
    + [("%", 101, 135)]
    + list(zip("@+=/", (4, 20, 36, 52), [151] * 4))
    + [("<", 84, 151), (">", 100, 151)]
    + list(zip("-.,", (102, 118, 134), [34] * 3))
)

FRAME_PIECES = [
    ("box-tl", 103, 100, 8, 8), ("box-tr", 129, 100, 8, 8),
    ("box-bl", 103, 126, 8, 8), ("box-br", 129, 126, 8, 8),
    ("box-top", 112, 100, 16, 8), ("box-bottom", 112, 126, 16, 8),
    ("box-left", 103, 109, 8, 16), ("box-right", 129, 109, 8, 16),
]


def _cells16(prefix, positions, w=16, h=16):
    return [("%s%s" % (prefix, i), x, y, w, h) for i, (x, y) in enumerate(positions)]


def hero_cells():
    """Every picture of the hero sheet the game copies."""
    c = []
    for d, dn in enumerate(DIRS):
        c.append(("stand-%s" % dn, 16 * d, 0, 16, 24))
        for r in range(1, 9):
            c.append(("walk%d-%s" % (r, dn), 16 * d, 24 * r, 16, 24))
        for r in range(5):
            c.append(("swing%d-%s" % (r, dn), 64 + 16 * d, 24 * r, 16, 24))
        for r in range(5, 8):
            c.append(("spin%d-%s" % (r - 5, dn), 64 + 16 * d, 24 * r, 16, 24))
        c.append(("hurt-%s" % dn, 64 + 16 * d, 192, 16, 24))
        for r in range(5):
            c.append(("held%d-%s" % (r, dn), 128 + 16 * d, 24 * r, 16, 24))
        for r in range(5, 8):
            c.append(("bow%d-%s" % (r - 5, dn), 128 + 16 * d, 24 * r, 16, 24))
        c.append(("hook-%s" % dn, 128 + 16 * d, 192, 16, 24))
        for r in range(3):
            c.append(("rod%d-%s" % (r, dn), 192 + 16 * d, 24 * r, 16, 24))
        # push rows 0..4; row 5 (the last push frame, never reached) is the
        # rabbit's standing picture
        for r in range(5):
            c.append(("push%d-%s" % (r, dn), 352 + 16 * d, 24 * r, 16, 24))
        for r in range(3):
            c.append(("rabbit%d-%s" % (r, dn), 352 + 16 * d, 120 + 24 * r, 16, 24))
    for r in range(5, 8):
        c.append(("swim%d-up" % (r - 5), 192, 24 * r, 16, 24))
        c.append(("swim%d-down" % (r - 5), 208, 24 * r, 16, 24))
        c.append(("swim%d-left" % (r - 5), 224, 24 * r, 24, 24))
        c.append(("swim%d-right" % (r - 5), 248, 24 * r, 24, 24))
    c.append(("drink", 256, 0, 16, 24))
    c.append(("treasure-big", 256, 24, 16, 24))
    c.append(("treasure", 256, 48, 16, 24))
    for r in range(7):
        c.append(("lift%d-up" % r, 272, 24 * r, 16, 24))
        c.append(("lift%d-down" % r, 288, 24 * r, 16, 24))
        c.append(("lift%d-left" % r, 304, 24 * r, 24, 24))
        c.append(("lift%d-right" % r, 328, 24 * r, 24, 24))
    for k in range(6):
        c.append(("fall%d" % k, 216 + 22 * k, 194, 22, 22))
    c.append(("dead", 192, 200, 24, 16))
    return c


def hero_groups():
    g = []
    for dn in DIRS:
        g.append(["stand-%s" % dn] + ["walk%d-%s" % (r, dn) for r in (1, 3, 5, 7)])
        g.append(["swing%d-%s" % (r, dn) for r in range(5)])
        g.append(["spin%d-%s" % (r, dn) for r in range(3)])
        g.append(["held%d-%s" % (r, dn) for r in range(1, 5, 2)])
        g.append(["bow%d-%s" % (r, dn) for r in range(3)])
        g.append(["rod%d-%s" % (r, dn) for r in range(3)])
        g.append(["push%d-%s" % (r, dn) for r in range(2)])
        g.append(["rabbit%d-%s" % (r, dn) for r in range(3)])
        g.append(["swim%d-%s" % (r, dn) for r in range(3)])
        g.append(["lift%d-%s" % (r, dn) for r in (0, 1, 2, 3, 6)])
    g.append(["fall%d" % k for k in range(6)])
    return g


def sword_cells(side):
    c = []
    for d, dn in enumerate(DIRS):
        for f in range(5):
            c.append(("stroke%d-%s" % (f, dn), side * d, side * f, side, side))
    c += [("held-up", 0, 70, 8, 12), ("held-down", 14, 70, 8, 12),
          ("held-left", 28, 70, 12, 8), ("held-right", 42, 70, 12, 8)]
    return c


def sword_groups():
    return [["stroke%d-%s" % (f, dn) for f in range(5)] for dn in DIRS]


ORIN_OBJETS = (
    [("bow-%s" % dn, 16 * d, 0, 16, 16) for d, dn in enumerate(DIRS)]
    + [("bow-loosed-%s" % dn, 16 * d, 16, 16, 16) for d, dn in enumerate(DIRS)]
    + [("firerod%d-%s" % (k, dn), 14 * d, 32 + 14 * k, 14, 14) for d, dn in enumerate(DIRS) for k in range(3)]
    + [("icerod%d-%s" % (k, dn), 56 + 14 * d, 32 + 14 * k, 14, 14) for d, dn in enumerate(DIRS) for k in range(3)]
    + [("hammer%d-%s" % (k, dn), 14 * d, 74 + 14 * k, 14, 14) for d, dn in enumerate(DIRS) for k in range(3)]
    + [("handle-down", 56, 74, 4, 8), ("handle-left", 56, 82, 8, 4), ("handle-right", 56, 86, 8, 4)]
    + [("bottle-empty", 96, 0, 8, 7)]
    + [("bottle%d-%s" % (m, n), 96 + 8 * m, 8 * (c - 1), 8, 7)
       for m in range(2) for c, n in ((2, "red"), (3, "green"), (4, "blue"))]
    + [("bottle1-empty", 104, 0, 8, 7)]
    + [("carried%d" % k, 112, 16 * (k - 1), 16, 16) for k in range(1, 7)]
    + [("break1", 64, 74, 16, 16), ("break2", 56, 90, 24, 24), ("break3", 80, 74, 32, 32)]
)

OBJET_OBJETS = [
    ("bomb", 0, 0, 16, 17), ("bosskey", 16, 0, 16, 17), ("key", 32, 0, 16, 17),
    ("map", 48, 0, 16, 17), ("heartpiece", 80, 0, 16, 17), ("compass", 96, 0, 16, 17),
    ("crystal", 112, 0, 16, 17), ("lantern", 128, 0, 16, 17), ("firerod", 144, 0, 16, 17),
    ("kerrath", 160, 0, 16, 22), ("book", 176, 0, 16, 16), ("gloves2", 208, 0, 16, 16),
    ("coin1-0", 0, 17, 16, 17), ("coin1-1", 16, 17, 16, 17), ("coin1-2", 32, 17, 16, 17),
    ("coin5-0", 48, 17, 16, 17), ("coin5-1", 64, 17, 16, 17), ("coin5-2", 80, 17, 16, 17),
    ("sword", 96, 17, 16, 17), ("gloves", 112, 17, 16, 16), ("flippers", 128, 17, 16, 16),
    ("icerod", 144, 17, 16, 16), ("silverarrows", 208, 17, 16, 17),
    ("coin20-0", 0, 34, 16, 17), ("coin20-1", 16, 34, 16, 17), ("coin20-2", 32, 34, 16, 17),
    ("heart", 48, 34, 16, 17), ("arrows", 64, 34, 16, 17), ("jar-small", 80, 34, 16, 17),
    ("jar-large", 96, 34, 16, 17), ("hookshot", 112, 34, 16, 16), ("hammer", 128, 34, 16, 16),
    ("bow", 144, 34, 16, 17),
    ("pendant1", 192, 0, 16, 16), ("pendant2", 192, 17, 16, 16), ("pendant3", 192, 34, 16, 16),
    ("relic", 166, 26, 26, 25), ("silverbow", 164, 52, 16, 16),
    ("legend-small", 0, 69, 8, 16), ("sword-small", 9, 72, 6, 13), ("shield-small", 16, 75, 8, 10),
    ("bottle", 24, 69, 16, 16), ("potion-red", 40, 69, 16, 16), ("potion-green", 56, 69, 16, 16),
    ("potion-blue", 72, 69, 16, 16), ("tempered-small", 136, 72, 6, 13),
]

STATUT = [
    ("magic-frame", 0, 0, 16, 45), ("item-frame", 17, 5, 22, 22), ("key", 50, 28, 8, 8),
    ("coin", 52, 0, 8, 8), ("bomb", 80, 0, 8, 8), ("arrow", 101, 0, 14, 8),
    ("silver-arrow", 101, 21, 14, 8), ("magic-fill", 124, 8, 8, 32),
    ("heart-full", 141, 9, 7, 7), ("heart-half", 149, 9, 7, 7), ("heart-empty", 157, 9, 7, 7),
    ("life", 158, 0, 44, 7), ("magic-double", 186, 37, 16, 8),
    ("boss-fill", 5, 45, 90, 10), ("boss-frame", 100, 45, 100, 10),
]

CHIFFRES = [("d%d" % d, 8 * (d % 5), 8 * (d // 5), 8, 8) for d in range(10)] + \
           [("full%d" % d, 8 * (d % 5), 16 + 8 * (d // 5), 8, 8) for d in range(10)]

ITEM_NAMES = ("silverbow", "hookshot", "bombs", "firerod", "icerod", "lantern", "hammer", "flippers", "gloves2")
INVENTAIRE = [(n, 16 * (i % 3), 17 * (i // 3), 16, 17) for i, n in enumerate(ITEM_NAMES)] + [
    ("potion-red", 0, 51, 16, 17), ("potion-green", 16, 51, 16, 17), ("potion-blue", 32, 51, 16, 17),
    ("bottle-empty", 0, 68, 16, 17), ("crystal", 16, 68, 16, 17), ("crystal-missing", 32, 68, 16, 17),
    ("bow", 0, 85, 16, 17), ("gloves", 32, 85, 16, 17),
]

STATUT_OBJETS = [
    ("sword1", 0, 0, 16, 16), ("sword3", 16, 0, 16, 16), ("sword5", 32, 0, 16, 16),
    ("shield", 48, 0, 16, 16), ("book", 64, 0, 16, 16), ("pendant1", 80, 0, 16, 16),
    ("pendant2", 96, 0, 16, 16), ("pendant3", 112, 0, 16, 16),
    ("mark", 128, 0, 17, 16), ("mark-missing", 145, 0, 17, 16),
]

BORD = [("tl", 0, 0, 16, 16), ("top", 16, 0, 16, 16), ("tr", 32, 0, 16, 16),
        ("left", 0, 16, 16, 16), ("centre", 16, 16, 16, 16), ("right", 32, 16, 16, 16),
        ("bl", 0, 32, 16, 16), ("bottom", 16, 32, 16, 16), ("br", 32, 32, 16, 16),
        ("cursor", 48, 0, 32, 32), ("cursor-busy", 80, 0, 32, 32)]

COEUR = [("pieces%d" % n, 16 * n, 0, 16, 16) for n in range(4)] + [("whole", 64, 0, 16, 16)]

FLOORS = [("floor+2", 0, 0, 32, 16), ("floor+1", 0, 16, 32, 16), ("floor0", 0, 32, 32, 16),
          ("floor-1", 0, 48, 32, 16), ("floor-2", 0, 64, 32, 16)]

CADRES = [
    ("background", 16, 16, 16, 16),
    ("banner-l0", 0, 0, 16, 16), ("banner-l1", 0, 16, 16, 16), ("banner-l2", 0, 32, 16, 16),
    ("banner-m0", 16, 0, 16, 16), ("banner-m2", 16, 32, 16, 16),
    ("banner-r0", 32, 0, 16, 16), ("banner-r1", 32, 16, 16, 16), ("banner-r2", 32, 32, 16, 16),
    ("panel-tl", 0, 48, 16, 16), ("panel-top", 16, 48, 16, 16), ("panel-tr", 32, 48, 16, 16),
    ("panel-left", 0, 64, 16, 16), ("panel-inside", 16, 64, 16, 16), ("panel-right", 32, 64, 16, 16),
    ("panel-bl", 0, 80, 16, 16), ("panel-bottom", 16, 80, 16, 16), ("panel-br", 32, 80, 16, 16),
    ("slider-l", 0, 96, 16, 16), ("slider-m", 16, 96, 16, 16), ("slider-r", 32, 96, 16, 16),
]

SPIN = [("head-a", 0, 8, 8, 8), ("head-b", 10, 14, 8, 8), ("glint-a", 18, 14, 7, 7),
        ("glint-b", 25, 14, 7, 7), ("spark-a", 0, 16, 5, 5), ("spark-b", 5, 16, 5, 5),
        ("point", 33, 15, 1, 1), ("flash-a", 8, 0, 14, 14), ("flash-b", 22, 0, 14, 14),
        ("flash-c", 52, 0, 14, 14), ("burst", 36, 0, 16, 16)]


def _frames(prefix, n, w, h, dx=None, dy=0, x0=0, y0=0):
    dx = w if dx is None else dx
    return [("%s%d" % (prefix, i), x0 + dx * i, y0 + dy * i, w, h) for i in range(n)]


def _dir_cols(prefix, rows, size):
    return [("%s%d-%s" % (prefix, r, dn), size * d, size * r, size, size)
            for d, dn in enumerate(DIRS) for r in range(rows)]


# Each entry: path under data/images -> dict(size, key, cells, groups,
# plain), plain naming the cells that are a flat fill by design
def sheets():
    s = {}

    def add(path, size, cells, key=True, groups=(), plain=()):
        s[path] = {"size": size, "key": key, "cells": cells, "groups": [list(g) for g in groups],
                   "plain": set(plain)}

    add("texte/font.png", (160, 168), [(ch, x, y, 8, 16) for ch, x, y in FONT_CHARS] + FRAME_PIECES)
    add("statut/statut.png", (208, 56), STATUT)
    add("statut/chiffres.png", (40, 32), CHIFFRES)
    add("statut/inventaire.png", (48, 102), INVENTAIRE, key=False)
    add("statut/objets.png", (162, 16), STATUT_OBJETS, key=False)
    # the window and panel insides are a flat fill on purpose: the item
    # sheets drawn over them are opaque and share that colour
    add("menu/bord.png", (112, 48), BORD, plain=["centre"])
    add("menu/coeur.png", (80, 16), COEUR)
    add("menu/level.png", (32, 80), FLOORS)
    add("carte/level.png", (32, 80), FLOORS, key=False)
    add("carte/level2.png", (32, 80), FLOORS, key=False)
    add("carte/donjon.png", (320, 240), [("screen", 0, 0, 320, 240)], key=False)
    add("carte/orin.png", (14, 12), [("marker", 0, 0, 14, 12)])
    add("carte/boussole.png", (10, 8), [("dot", 0, 0, 2, 2), ("boss", 2, 0, 8, 8)])
    add("orin/orin1.png", (416, 216), hero_cells(), groups=hero_groups())
    add("orin/epee1.png", (56, 82), sword_cells(14), groups=sword_groups())
    add("orin/epee3.png", (56, 82), sword_cells(14), groups=sword_groups())
    add("orin/epee5.png", (80, 112), sword_cells(20) + [
        ("held-up-low", 0, 100, 8, 12), ("held-down-low", 14, 100, 8, 12),
        ("held-left-low", 28, 100, 12, 8), ("held-right-low", 42, 100, 12, 8)], groups=sword_groups())
    add("orin/bouclier1.png", (24, 10), [("up", 0, 0, 8, 10), ("down", 8, 0, 8, 10),
                                         ("left", 16, 0, 4, 10), ("right", 20, 0, 4, 10)])
    add("orin/spin.png", (66, 22), SPIN)
    add("orin/objets.png", (128, 116), ORIN_OBJETS,
        groups=[["break1", "break2", "break3"]])
    add("orin/exploLapin.png", (112, 28), _frames("puff", 4, 28, 28), groups=[["puff%d" % i for i in range(4)]])
    add("objet/objets.png", (224, 88), OBJET_OBJETS,
        groups=[["coin1-0", "coin1-1", "coin1-2"], ["coin5-0", "coin5-1", "coin5-2"],
                ["coin20-0", "coin20-1", "coin20-2"]])
    arrow = [("fly-%s" % dn, 16 * d, 0, 16, 16) for d, dn in enumerate(DIRS)] + \
            [("stuck%d-%s" % (r, dn), 16 * d, 16 * r, 16, 16) for d, dn in enumerate(DIRS) for r in (1, 2, 3)]
    arrow_groups = [["stuck1-%s" % dn, "stuck2-%s" % dn, "stuck3-%s" % dn] for dn in DIRS]
    add("objet/projectiles.png", (64, 64), arrow, groups=arrow_groups)
    add("objet/projectilesarg.png", (64, 64), arrow, groups=arrow_groups)
    add("objet/grappin.png", (56, 16), [("head-%s" % dn, 12 * d, 0, 12, 12) for d, dn in enumerate(DIRS)]
        + [("chain-a", 48, 0, 8, 8), ("chain-b", 48, 8, 8, 8)])
    add("objet/bombe.png", (176, 32), [("bomb", 0, 8, 16, 16)] + _frames("fuse", 8, 16, 16, x0=16, y0=8)
        + [("blast", 144, 0, 32, 32)], groups=[["fuse%d" % i for i in range(8)]])
    add("objet/magie.png", (119, 17), [("ice-trail2", 0, 0, 17, 17), ("ice-trail1", 17, 0, 17, 17),
                                       ("ice", 34, 0, 17, 17)]
        + [("fire-%s" % dn, 51 + 17 * d, 0, 17, 17) for d, dn in enumerate(DIRS)])
    add("objet/feu.png", (48, 16), _frames("flame", 3, 16, 16), groups=[["flame0", "flame1", "flame2"]])
    add("objet/plouf.png", (32, 16), [("drop-left", 0, 0, 16, 16), ("drop-right", 16, 0, 16, 16)])
    add("objet/buisson.png", (189, 172), [("leaves%d-%d" % (k, f), 27 * f, 43 * k, 27, 43)
                                          for k in range(4) for f in range(7)],
        groups=[["leaves%d-%d" % (k, f) for f in range(7)] for k in range(4)])
    add("objet/caisse.png", (48, 32), [("crate%d" % (k + 1), 16 * (k % 3), 16 * (k // 3), 16, 16) for k in range(6)],
        key=False)
    add("objet/projectiles2.png", (14, 7), [("orb", 0, 0, 7, 7), ("trail4", 7, 0, 4, 4), ("trail3", 11, 0, 3, 3)])
    add("objet/projectiles9.png", (14, 7), [("orb", 0, 0, 7, 7), ("trail4", 7, 0, 4, 4), ("trail3", 11, 0, 3, 3)])
    add("objet/projectiles3.png", (60, 16),
        [("up0", 0, 0, 7, 16), ("up1", 7, 0, 7, 16), ("down0", 14, 0, 7, 16), ("down1", 21, 0, 7, 16),
         ("left0", 28, 0, 16, 7), ("left1", 28, 7, 16, 7), ("right0", 44, 0, 16, 7), ("right1", 44, 7, 16, 7)],
        groups=[["up0", "up1"], ["left0", "left1"]])
    add("objet/projectiles4.png", (64, 16),
        [("up0", 0, 0, 16, 8), ("up1", 0, 8, 16, 8), ("down0", 16, 0, 16, 8), ("down1", 16, 8, 16, 8),
         ("left0", 32, 0, 8, 16), ("left1", 40, 0, 8, 16), ("right0", 48, 0, 8, 16), ("right1", 56, 0, 8, 16)],
        groups=[["up0", "up1"], ["left0", "left1"]])
    add("objet/projectiles5.png", (8, 13), [("shot", 0, 0, 8, 13)])
    add("objet/projectiles6.png", (36, 32), [("orb0", 0, 0, 16, 16), ("orb1", 0, 16, 16, 16),
                                             ("mid0", 16, 0, 12, 12), ("mid1", 16, 16, 12, 12),
                                             ("tail0", 28, 0, 8, 8), ("tail1", 28, 16, 8, 8)],
        groups=[["orb0", "orb1"]])
    add("objet/projectiles7.png", (22, 44), [("ball0", 0, 0, 22, 22), ("ball1", 0, 22, 22, 22)],
        groups=[["ball0", "ball1"]])
    add("objet/projectiles8.png", (415, 148), _frames("ray", 5, 83, 148), groups=[["ray%d" % i for i in range(5)]])
    add("logos/logo.png", (320, 240), [("screen", 0, 0, 320, 240)], key=False)
    add("logos/fond.png", (320, 240), [("screen", 0, 0, 320, 240)], key=False)
    add("logos/titre.png", (200, 104), [("title", 0, 0, 200, 104)])
    add("logos/curseur.png", (16, 21), [("cursor", 0, 0, 16, 21)])
    add("logos/niveau.png", (8, 16), [("mark", 0, 0, 8, 16)])
    add("logos/fee.png", (16, 16), [("fairy", 0, 0, 16, 16)], key=False)
    add("logos/cadres.png", (48, 112), CADRES, key=False, plain=["panel-inside"])
    add("logos/fond1.png", (128, 64), [("back", 0, 0, 128, 64)])
    add("logos/fond2.png", (64, 32), [("tiles", 0, 0, 64, 32)], key=False)
    add("logos/nuit.png", (320, 240), [("screen", 0, 0, 320, 240)], key=False)
    add("logos/fin.png", (320, 240), [("screen", 0, 0, 320, 240)], key=False)
    add("logos/arbre.png", (128, 48), [("tile", 0, 0, 128, 48)], key=False)
    for n in range(1, 6):
        add("logos/intro%d.png" % n, (320, 111), [("picture", 0, 0, 320, 111)], key=False)
    return s


ICON = {"path": "logos/aurelith.ico", "size": (32, 32)}
