#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The nine temple guardians. Each is large, drawn in its temple's colours,
and shows its weak spot where the game lands the hero's blows."""
import math

import numpy as np

import kit
from kit import Canvas, FLAT, EDGE, SPHERE, BAND
from critters import ring_mask

DIRS = ("up", "down", "left", "right")


def leg(cv, pts, mat, width=2):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        cv.line(int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1)), mat, width=width,
                shade=EDGE)


# ---- 19 the spider queen (forest temple) -----------------------------------
# Her legs spread and gather over three pictures (her hit box narrows with
# them); attacking she rears her front legs and bares her fangs; hurt, her
# legs curl in and her mark flares white.
def spider(f, pose="walk"):
    cv = Canvas(64, 32)
    attack = pose == "attack"
    hurt = pose == "hurt"
    reach = (31.0, 21.0, 10.0)[f]
    for sgn in (-1, 1):
        for k in range(4):
            by = 12 + k * 3
            knee_x = 32 + sgn * (8 + reach * 0.55)
            knee_y = 4 + k * 5 - (3 if f == 2 else 0)
            tip_x = 32 + sgn * (reach + (0 if k in (1, 2) else -2))
            tip_y = 10 + k * 6 + (2 if f == 2 else 0)
            if f == 2:
                knee_x = 32 + sgn * 10
                tip_x = 32 + sgn * (9.5 - abs(k - 1.5))
            if attack and k == 3:
                # the front legs raised to strike
                knee_x, knee_y = 32 + sgn * 12, 22
                tip_x, tip_y = 32 + sgn * 7, 30
            if hurt:
                knee_y -= 2
                tip_x = 32 + (tip_x - 32) * 0.7
                tip_y = min(tip_y, 24) - 3
            leg(cv, [(32 + sgn * 5, by), (knee_x, knee_y), (tip_x, min(tip_y, 30))], "plum", 2)
    # abdomen with a glowing mark, head with eyes
    cv.ellipse(32, 11, 9, 8.5, "teal", shade=SPHERE, ol=True)
    cv.poly([(32, 5), (35, 9), (32, 14), (29, 9)], "white" if hurt else "fire", shade=FLAT, tone=2)
    cv.px(31, 7, 21 if hurt else 8)
    cv.px(32, 8, 21 if hurt else 8)
    cv.ellipse(32, 21, 6.5, 5.5, "purple", shade=SPHERE, ol=True)
    for i, (ex, ey) in enumerate(((29, 20), (34, 20), (30, 22), (33, 22))):
        cv.px(ex, ey, 21 if hurt else (27 if i < 2 else 28) if not attack else 8)
    fang = 2 if attack else 0
    for x in (30, 33):
        cv.px(x, 26, 21)
        cv.rect(x, 26, 1, 2 + fang, "bone", shade=FLAT, tone=2)
    if attack:
        cv.rect(31, 26, 2, 2, "blood", shade=FLAT, tone=1)
    if hurt:
        for x, y in ((20, 3), (44, 2), (14, 12), (50, 13)):
            cv.rawpx(x, y, 21)
    return cv.render()


def t19():
    out = {}
    for f in range(3):
        out["f%d" % f] = spider(f)
        out["attack f%d" % f] = spider(f, "attack")
        out["hurt f%d" % f] = spider(f, "hurt")
    return out


# ---- 24 the sea serpent (water temple) ----------------------------------------
def serpent(f, pose="walk"):
    """Red scales and a gold belly over the green water of its temple;
    attacking it strikes down with its jaws wide; hurt, it rears back with
    its eyes shut."""
    attack = pose == "attack"
    hurt = pose == "hurt"
    cv = Canvas(32, 53)
    yy, xx = np.mgrid[0:53, 0:32]
    sway = 2.5 if f else -2.5
    # coils breaking the water behind and in front of the neck
    cv.ellipse(7, 45, 6, 4.5, "blood", shade=SPHERE)
    cv.ellipse(25, 44, 6, 5, "blood", shade=SPHERE)
    for x, y in ((5, 42), (23, 40)):
        cv.poly([(x, y), (x + 2, y - 4 + f), (x + 4, y)], "gold")
    spine = []
    for i in range(11):
        t = i / 10.0
        x = 16 + sway * math.sin(t * math.pi) + 1.5 * math.sin(t * 4 + f * 2)
        y = 46 - t * (30 - (6 if attack else 0) - (3 if hurt else 0))
        if hurt:
            x -= 2.5 * t
        spine.append((x, y))
    # the neck: one smooth body with pale belly plates down its front
    neck = ring_mask(32, 53, spine, [5.6 - i * 0.14 for i in range(11)])
    cv.mask(neck, "red", shade=BAND)
    for i, (x, y) in enumerate(spine[:-1]):
        cv.ellipse(x - 0.5, y + 0.5, 2.8 - i * 0.08, 1.3, "gold", shade=EDGE, outline=False)
        cv.px(int(x + 3), int(y), 3)
    # fin along the back
    for i in (2, 4, 6, 8):
        x, y = spine[i]
        cv.poly([(x + 4, y - 2), (x + 8 + (i % 4 == 0), y - 4), (x + 4.5, y + 2)], "orange")
    hx, hy = spine[-1]
    # head: horned, jaws apart in the second frame
    for sgn in (-1, 1):
        cv.poly([(hx + sgn * 4, hy - 9), (hx + sgn * 9, hy - 16), (hx + sgn * 6.5, hy - 8)], "bone")
    cv.ellipse(hx, hy - 6, 8.5, 6.5, "red", shade=SPHERE, ol=True)
    cv.ellipse(hx, hy - 8.5, 5.5, 2.5, "rose", shade=SPHERE)
    jaw = 4.6 if attack else (3.2 if f else 1.4)
    cv.ellipse(hx, hy - 1.5, 6, jaw, "blood", shade=FLAT, tone=1)
    cv.ellipse(hx, hy - 1.5 + jaw * 0.4, 3.5, jaw * 0.5, "rose", shade=FLAT, tone=2)
    for dx in (-4, -2, 2, 4):
        cv.px(int(hx + dx - 0.5), int(hy - 1.5 - jaw + 0.5), 21)
        if f or attack:
            cv.px(int(hx + dx - 0.5), int(hy - 1.5 + jaw - 0.5), 21)
    for sgn in (-1, 1):
        ex = int(hx + sgn * 4.5 - 0.5)
        if hurt:
            cv.px(ex, int(hy - 7), 1)
            cv.px(ex - sgn, int(hy - 7), 1)
            cv.px(ex - sgn, int(hy - 8), 21)
        else:
            cv.px(ex, int(hy - 7), 8)
            cv.px(ex - sgn, int(hy - 7), 5 if not attack else 27)
            cv.px(ex, int(hy - 8), 21)
    if hurt:
        for x, y in ((3, 6), (28, 4), (2, 20), (30, 18)):
            cv.rawpx(x, y, 21)
    # water rings around the base
    for cy, rx in ((50, 15.5), (47.5, 11)):
        r = ((xx + 0.5 - 16) / rx) ** 2 + ((yy + 0.5 - cy) / 2.6) ** 2
        ring = (r <= 1) & (r > 0.45)
        cv.raw[ring & (cv.pid == 0)] = 20 if (f + int(cy)) % 2 else 19
    return cv.render()


def t24():
    out = {}
    for f in range(2):
        out["f%d" % f] = serpent(f)
        out["attack f%d" % f] = serpent(f, "attack")
        out["hurt f%d" % f] = serpent(f, "hurt")
    return out


# ---- 28 the rock golem (mountain temple) --------------------------------------
# The picture is 64 x 64, drawn 16 left of and 26 above its 32 x 38 frame:
# the frame is the golem's trunk and legs, where the blows land, with the
# glowing core in its chest; its head, shoulders and fists rise round it.
def golem(f, pose):
    cv = Canvas(64, 64)
    rock, dark, moss = "tan", "brown", "forest"
    step = f if pose == "walk" else 0
    hurt = pose == "hurt"
    attack = pose == "attack"
    sx = -1 if hurt else 0
    # legs: two squat pillars, one lifted with the step
    for sgn in (-1, 1):
        up = 2 if (sgn < 0) == (step == 1) and pose == "walk" else 0
        lx = 32 + sgn * 7 + sx
        cv.rect(int(lx - 5), 50 - up, 10, 11, dark, shade=BAND)
        cv.ellipse(lx, 61 - up, 6.5, 2.6, dark, shade=SPHERE)
    # the trunk: one great boulder, split by cracks that glow from within
    cv.ellipse(32 + sx, 37, 16, 15, rock, shade=SPHERE)
    cv.ellipse(24 + sx, 28, 5, 3, moss, shade=EDGE)
    cv.ellipse(41 + sx, 47, 4, 2, moss, shade=EDGE)
    # facets of the stone
    for (x0, y0), (x1, y1) in (((18, 40), (21, 47)), ((45, 26), (47, 32)), ((30, 24), (34, 26))):
        cv.line(x0 + sx, y0, x1 + sx, y1, dark, outline=False)
    glow = "white" if hurt else ("fire" if not attack else "golden")
    for (x0, y0), (x1, y1) in (((22, 34), (27, 38)), ((43, 30), (38, 35)), ((26, 46), (30, 42)),
                               ((40, 44), (36, 41))):
        cv.line(x0 + sx, y0, x1 + sx, y1, "fire" if not hurt else "white", outline=False)
    # the core in the chest (the weak spot), ringed by dark stone
    cv.ellipse(32 + sx, 38, 6, 5.5, "night", shade=FLAT, tone=2)
    cv.ellipse(32 + sx, 38, 4.2, 4, glow, shade=SPHERE)
    cv.px(31 + sx, 36, 21)
    # shoulders and arms: boulders on boulders, the fists big as its head
    for sgn in (-1, 1):
        swing = (2 if (sgn > 0) == (step == 1) else -1) if pose == "walk" else 0
        shx = 32 + sgn * 17 + sx
        if attack:
            # both fists raised high over the head, ready to smash down
            cv.ellipse(shx, 24, 7, 6, rock, shade=SPHERE, ol=True)
            cv.ellipse(32 + sgn * 19 + sx, 14, 5, 7, rock, shade=SPHERE, ol=True)
            cv.ellipse(32 + sgn * 15 + sx, 6, 7, 5.5, dark, shade=SPHERE, ol=True)
        else:
            drop = 3 if hurt else 0
            cv.ellipse(shx, 25 + drop, 7, 6, rock, shade=SPHERE, ol=True)
            cv.ellipse(32 + sgn * 21 + sx, 36 + swing + drop, 5, 8, rock, shade=SPHERE, ol=True)
            cv.ellipse(32 + sgn * 22 + sx, 48 + swing + drop, 7, 6, dark, shade=SPHERE, ol=True)
            cv.px(int(32 + sgn * 22 - 2 + sx), int(46 + swing + drop), kit.RAMPS[dark][3])
    # the head, sunk between the shoulders, a slit of light for eyes
    hy = 16 + (3 if hurt else 0) + (1 if step else 0)
    cv.ellipse(32 + sx, hy, 9, 7.5, rock, shade=SPHERE, ol=True)
    cv.ellipse(28 + sx, hy - 5, 3.5, 1.8, moss, shade=EDGE)
    cv.rect(25 + sx, hy - 1, 14, 3, "night", shade=FLAT, tone=2)
    if hurt:
        for k in range(3):
            cv.px(27 + sx + k, hy - 1 + k, 21)
            cv.px(37 + sx - k, hy - 1 + k, 21)
        # chips of rock knocked off
        for x, y in ((12, 18), (52, 14), (8, 30), (56, 28), (20, 8)):
            cv.rawpx(x, y, 6)
            cv.rawpx(x + 1, y, 4)
    else:
        eye = 8 if attack else 5
        for ex in (28, 35):
            cv.rect(ex + sx, hy, 2, 1, glow, shade=FLAT, tone=2)
            cv.px(ex + sx, hy, eye)
    if attack:
        cv.rect(29 + sx, hy + 3, 6, 2, "night", shade=FLAT, tone=2)
        cv.px(30 + sx, hy + 3, 5)
        cv.px(33 + sx, hy + 3, 5)
    cv.shadow(18, 46, 63, 14)
    return cv.render()


def t28():
    out = {}
    for f in range(2):
        out["f%d" % f] = golem(f, "walk")
        out["attack f%d" % f] = golem(f, "attack")
        out["hurt f%d" % f] = golem(f, "hurt")
    # the attack and hurt poses still breathe with the step
    for pose in ("attack", "hurt"):
        out["%s f1" % pose] = kit.shift(out["%s f1" % pose], 0, 1)
    return out


# ---- 31 the sun mask (desert temple) ---------------------------------------------
# The picture is 64 x 64 round its 32 x 32 frame: a bronze face (the frame,
# where the sent-back orbs strike it) in a ring of flames. Four pictures: its
# mouth closed, opening, glowing and firing; hurt, its face cracks and its
# flames gutter.
def sun_mask(f, hurt=False):
    cv = Canvas(64, 64)
    c = 32
    turn = math.pi / 16 if f % 2 else 0.0
    flare = 0 if hurt else (f >= 2) * 2
    for i in range(16):
        a = i * math.pi / 8 + turn
        long_ray = i % 2 == 0
        reach = (30.5 if long_ray else 24) + (flare if long_ray else flare / 2) - (5 if hurt else 0)
        width = 0.2 if long_ray else 0.26
        tip = (c + reach * math.cos(a), c + reach * math.sin(a))
        l = (c + 17 * math.cos(a + width), c + 17 * math.sin(a + width))
        r = (c + 17 * math.cos(a - width), c + 17 * math.sin(a - width))
        cv.poly([tip, l, r], "fire" if long_ray else "orange", shade=EDGE)
    cv.ellipse(c, c, 19, 19, "gold", shade=SPHERE, ol=True)
    cv.ellipse(c, c, 16, 16, "red", shade=SPHERE)
    # brow ridge with a gem, a golden nose
    for sgn in (-1, 1):
        cv.poly([(c + sgn * 1, c - 8), (c + sgn * 11, c - 9), (c + sgn * 12, c - 6), (c + sgn * 2, c - 5)], "gold",
                shade=EDGE)
    cv.ellipse(c, c - 8, 2.2, 2.2, "sky", shade=SPHERE, ol=True)
    cv.poly([(c - 1, c - 5), (c + 1, c - 5), (c + 2, c + 3), (c - 2, c + 3)], "gold", shade=EDGE)
    for sgn in (-1, 1):
        ex = c + sgn * 6.5
        if hurt:
            # eyes screwed shut
            cv.line(int(ex - 3), c - 4, int(ex + 2), c - 1, "night", outline=False)
            cv.line(int(ex - 3), c - 1, int(ex + 2), c - 4, "night", outline=False)
        elif f == 0:
            cv.rect(int(ex - 3), c - 2, 6, 1, "night", shade=FLAT, tone=2)
        else:
            cv.ellipse(ex, c - 2.5, 3.4, 2.0, "night", shade=FLAT, tone=2)
            cv.ellipse(ex, c - 2.5, 1.4, 1.2, "golden" if f < 3 else "white", shade=FLAT, tone=(2, 3, 4)[f - 1])
    my = c + 8
    if hurt:
        cv.poly([(c - 7, my + 2), (c - 4, my - 1), (c, my + 1), (c + 4, my - 1), (c + 7, my + 2), (c, my + 3)],
                "night", shade=FLAT, tone=2)
        # a crack across the face and sparks knocked loose
        for (x0, y0), (x1, y1) in (((c - 12, c - 10), (c - 6, c - 5)), ((c - 6, c - 5), (c - 9, c + 3)),
                                   ((c + 7, c + 3), (c + 13, c + 9))):
            cv.line(x0, y0, x1, y1, "night", outline=False)
        sparks = ((6, 10), (58, 12), (4, 44), (60, 50), (30, 2), (34, 62), (12, 58), (52, 4))
        for k, (x, y) in enumerate(sparks):
            if (k + f) % 4 < 2:
                cv.rawpx(x, y, 21)
    elif f <= 1:
        cv.rect(c - 5, my, 10, 1 + f, "night", shade=FLAT, tone=2)
    else:
        cv.ellipse(c, my + 0.5, 6, 2.8 + (f - 2) * 1.6, "night", shade=FLAT, tone=2)
        cv.ellipse(c, my + 0.5, 3.6, 1.6 + (f - 2) * 1.2, "golden" if f == 2 else "white", shade=FLAT, tone=2)
    if f == 3 and not hurt:
        for dx, dy in ((-26, -26), (26, -26), (0, 31), (-31, 6), (31, 6), (0, -31)):
            cv.rawpx(c + dx, c + dy, 21)
    return cv.render()


def t31():
    out = {}
    for f in range(4):
        out["f%d" % f] = sun_mask(f)
        out["hurt f%d" % f] = sun_mask(f, hurt=True)
    return out


# ---- 35 the phantom (dark temple) -------------------------------------------------
# The picture is 64 x 64, 16 left of and 28 above its 32 x 32 frame: a pale
# hooded wraith over the dark floor of its temple, a skull under the hood,
# its soul stone glowing in its chest (inside the frame: the weak spot),
# clawed hands and a scythe. Attacking, it rears up with its claws spread;
# hurt, it wavers and its stone flares.
def phantom(f, pose):
    cv = Canvas(64, 64)
    c = 32
    sway = (-1, 0, 1)[f]
    attack = pose == "attack"
    hurt = pose == "hurt"
    lift = 3 if attack else 0
    shroud, inner = "teal", "night"
    # the scythe behind its right hand
    top = 4 - lift + (f == 1)
    sx = c + 21 + sway
    cv.line(sx, top, sx - 3, 60, "wood", width=1, outline=True)
    cv.poly([(sx + 1, top), (sx - 6, top - 2), (sx - 14, top + 1), (sx - 20, top + 8), (sx - 13, top + 4),
             (sx - 6, top + 3), (sx + 1, top + 4)], "steel", shade=EDGE)
    # the shroud: narrow at the shoulders, flaring to a ragged hem
    hem = []
    n = 9
    for k in range(n):
        x = c + 20 - k * 40.0 / (n - 1) + sway * (1 if k % 2 else 0.5)
        y = 61 - (5 if (k + f) % 2 else 0) - lift
        hem.append((x, y))
    cv.poly([(c - 7, 22 - lift), (c + 7, 22 - lift), (c + 13, 36 - lift), (c + 18 + sway, 52 - lift)] + hem +
            [(c - 18 + sway, 52 - lift), (c - 13, 36 - lift)], shroud, shade=EDGE)
    for dx in (-8, 7):
        cv.line(c + dx, 40 - lift, c + dx * 1.3 + sway, 54 - lift, shroud, outline=False, tone=1)
    # the hood, pointed, and the skull in its shadow
    cv.poly([(c, 3 - lift), (c + 8, 8 - lift), (c + 10, 18 - lift), (c + 8, 27 - lift), (c - 8, 27 - lift),
             (c - 10, 18 - lift), (c - 8, 8 - lift)], shroud, shade=EDGE, ol=True)
    cv.ellipse(c, 17 - lift, 6.5, 7, inner, shade=FLAT, tone=2)
    cv.ellipse(c, 17.5 - lift, 4.6, 5, "bone", shade=SPHERE)
    eye = 21 if hurt else (27 if not attack else 28)
    for ex in (c - 3, c + 1):
        for dx in (0, 1):
            for dy in (0, 1):
                cv.px(ex + dx, 16 - lift + dy, 1)
        cv.px(ex + (1 if ex < c else 0), 16 - lift, eye)
    cv.px(c - 1, 19 - lift, 25)
    cv.px(c, 19 - lift, 25)
    for x in range(c - 2, c + 3):
        cv.px(x, 21 - lift + (1 if attack and x % 2 else 0), 1 if x % 2 else 20)
    # the soul stone in its chest
    stone = "white" if hurt else ("pink" if attack else "purple")
    cv.ellipse(c, 40, 4, 4, "night", shade=FLAT, tone=2)
    cv.ellipse(c, 40, 2.8, 2.8, stone, shade=SPHERE)
    cv.px(c - 1, 39, 21)
    if hurt:
        for dx, dy in ((-7, -4), (7, -3), (-6, 5), (6, 6), (0, -7), (0, 7)):
            cv.rawpx(c + dx, 40 + dy, 21)
    # the arms in wide sleeves: reaching out low, or spread high to strike
    for sgn in (-1, 1):
        if attack:
            hx, hy = c + sgn * 26, 12
        else:
            hx, hy = c + sgn * (23 + (f == 1)), 36 - (3 if (f == 2) == (sgn > 0) else 0) + (2 if hurt else 0)
        cv.poly([(c + sgn * 6, 24 - lift), (c + sgn * 10, 34 - lift), (hx - sgn * 1, hy + 4), (hx - sgn * 3, hy - 3)],
                shroud, shade=EDGE, ol=True)
        cv.ellipse(hx, hy, 3.2, 3, "bone", shade=SPHERE, ol=True)
        for k in range(3):
            cv.line(int(hx + sgn * 2), int(hy - 2 + k * 2), int(hx + sgn * 5), int(hy - 4 + k * 3), "bone",
                    outline=True)
    img = cv.render()
    if hurt:
        # it wavers: the lower shroud thins to a haze
        yy, xx = np.mgrid[0:64, 0:64]
        img[(yy >= 46) & ((xx + yy) % 2 == 0) & (img >= 0)] = -1
        img = kit.shift(img, 1, 0)
    return img


def t35():
    out = {}
    for f in range(3):
        for pose in ("walk", "attack", "hurt"):
            name = "f%d" % f if pose == "walk" else "%s f%d" % (pose, f)
            out[name] = phantom(f, pose)
    return out


# ---- 40 the fire bird (fire temple) -----------------------------------------------
def fire_bird(f, pose="walk"):
    """Attacking, it rears with its wings high, beak open and talons out;
    hurt, its wings droop and feathers fly."""
    attack = pose == "attack"
    hurt = pose == "hurt"
    cv = Canvas(54, 42)
    cx = 27
    tipy = (3, 14, 28)[f]
    if attack:
        tipy = (1, 4, 8)[f]
    elif hurt:
        tipy = (20, 26, 32)[f]
    for sgn in (-1, 1):
        tip = (cx + sgn * 26, tipy)
        pts = [(cx + sgn * 4, 14), (cx + sgn * 14, (tipy + 14) / 2 - 3), tip,
               (cx + sgn * 22, tipy + 6), (cx + sgn * 17, (tipy + 24) / 2 + 3),
               (cx + sgn * 11, 25), (cx + sgn * 5, 23)]
        cv.poly(pts, "fire", shade=EDGE)
        # flight feathers in a second tone
        for k in range(3):
            t = 0.45 + k * 0.18
            x = cx + sgn * (4 + 22 * t)
            y = 14 + (tipy - 14) * t + 4
            cv.line(int(x), int(y), int(x + sgn * 1), int(y + 6), "red", outline=False)
    # tail flames
    for i, dx in enumerate((-5, 0, 5)):
        cv.poly([(cx + dx - 2.5, 28), (cx + dx * 1.6, 41 - (i == 1) * 0 - (f + i) % 2 * 2),
                 (cx + dx + 2.5, 28)], "orange" if i != 1 else "gold", shade=EDGE)
    if attack:
        for sgn in (-1, 1):
            cv.line(cx + sgn * 2, 27, cx + sgn * 6, 33, "bronze", outline=True)
            cv.px(cx + sgn * 6, 34, 21)
            cv.px(cx + sgn * 7, 33, 21)
    cv.ellipse(cx, 21, 6, 9, "orange", shade=SPHERE, ol=True)
    cv.ellipse(cx, 23, 3.5, 5.5, "gold" if not hurt else "white", shade=SPHERE)
    cv.ellipse(cx, 9, 4.5, 4.5, "orange", shade=SPHERE, ol=True)
    # crest
    for k, dx in enumerate((-2, 0, 2)):
        cv.line(cx + dx, 5, cx + dx * 2, 1 + (k == 1) * -1 + (f % 2), "gold", outline=True)
    if attack:
        cv.poly([(cx - 2, 11), (cx + 2, 11), (cx, 13)], "gold")
        cv.poly([(cx - 1.5, 14), (cx + 1.5, 14), (cx, 17)], "gold")
        cv.rect(cx - 1, 12, 2, 2, "blood", shade=FLAT, tone=1)
    else:
        cv.poly([(cx - 1.5, 11), (cx + 1.5, 11), (cx, 15)], "gold")
    if hurt:
        for ex in (cx - 3, cx + 2):
            cv.px(ex, 8, 21)
            cv.px(ex, 7, 1)
        for x, y in ((4, 6), (49, 5), (10, 36), (44, 38), (27, 1)):
            cv.rawpx(x, y, 8)
            cv.rawpx(x + 1, y + 1, 5)
    else:
        eye = 27 if attack else 1
        cv.px(cx - 3, 8, eye)
        cv.px(cx + 2, 8, eye)
        cv.px(cx - 3, 7, 21)
        cv.px(cx + 2, 7, 21)
    return cv.render()


def t40():
    out = {}
    for f in range(3):
        out["f%d" % f] = fire_bird(f)
        out["attack f%d" % f] = fire_bird(f, "attack")
        out["hurt f%d" % f] = fire_bird(f, "hurt")
    return out


# ---- 43 the yeti (ice temple) --------------------------------------------------------
# The picture is 56 x 56, 12 left of and 24 above its 32 x 32 frame: a
# hunched ape of blue fur over the white ice, its long arms down to the
# ground. Pictures: two steps and a roar; attacking it raises both fists;
# hurt, it flinches with its eyes shut.
def yeti(f, d, pose="walk"):
    cv = Canvas(56, 56)
    c = 28
    side = d == "left"
    step = (0, 1, 0)[f] if pose == "walk" else 0
    roar = pose == "walk" and f == 2
    attack = pose == "attack"
    hurt = pose == "hurt"
    fur, chest, face = "sky", "blue", "navy"
    back = 2 if hurt else 0
    # legs
    if not side:
        for sgn in (-1, 1):
            up = 2 if ((sgn < 0) == (step == 1)) and pose == "walk" and f != 2 else 0
            lx = c + sgn * 7
            cv.rect(lx - 5, 45 - up, 10, 8, fur, shade=BAND)
            cv.ellipse(lx, 53 - up, 6, 2.4, chest, shade=SPHERE)
    else:
        for k, lx in enumerate((c - 5, c + 5)):
            up = 2 if (k == step) and pose == "walk" and f != 2 else 0
            cv.rect(lx - 4, 45 - up, 8, 8, fur, shade=BAND)
            cv.ellipse(lx - 1, 53 - up, 5.5, 2.4, chest, shade=SPHERE)
    # the body: a great shaggy mass, the chest bare in front
    cv.ellipse(c + (2 if side else 0), 34 + back, 16 if not side else 13, 14, fur, shade=SPHERE)
    for k in range(4):
        x = c - 9 + k * 6 + (2 if side else 0)
        cv.poly([(x - 2.5, 44 + back), (x + 0.5, 48 + back), (x + 2.5, 44 + back)], fur, shade=EDGE)
    # frost on its shoulders
    for sgn in ((-1, 1) if not side else (1,)):
        cv.ellipse(c + sgn * 9 + (2 if side else 0), 23 + back, 4.5, 2, "white", shade=EDGE, outline=False)
    if d == "down":
        cv.ellipse(c, 35 + back, 8, 8, chest, shade=SPHERE)
    elif side:
        cv.ellipse(c - 6, 35 + back, 5, 7, chest, shade=SPHERE)
    # arms: long, the fists by the feet; raised over the head to strike
    arms = (-1, 1) if not side else (-1,)
    for sgn in arms:
        sway = (step if sgn > 0 else -step) * 2
        ax = c + sgn * 15 if not side else c - 6 + step * 3
        if attack:
            cv.ellipse(ax + sgn * 1, 20, 5, 9, fur, shade=SPHERE, ol=True)
            cv.ellipse(ax, 9, 5.5, 5, chest, shade=SPHERE, ol=True)
        else:
            up = 6 if roar else 0
            cv.ellipse(ax + sgn * 1, 36 - up + sway + back, 5, 11, fur, shade=SPHERE, ol=True)
            fy = 47 - up * 1.6 + sway + back
            cv.ellipse(ax + sgn * 1.5, fy, 5, 4.5, chest, shade=SPHERE, ol=True)
            for k in (-2, 0, 2):
                cv.px(int(ax + sgn * 1.5 + k), int(fy + 4), 21)
    # the head, low between the shoulders, horns curling up
    hx = c if not side else c - 5
    hy = 17 + back + (1 if step else 0)
    horns = (-1, 1) if not side else (1,)
    for sgn in horns:
        cv.poly([(hx + sgn * 4, hy - 6), (hx + sgn * 10, hy - 9), (hx + sgn * 14, hy - 15), (hx + sgn * 13, hy - 8),
                 (hx + sgn * 9, hy - 2), (hx + sgn * 6, hy - 1)], "bone", shade=EDGE)
    cv.ellipse(hx, hy, 9, 8, fur, shade=SPHERE, ol=True)
    cv.ellipse(hx - 1, hy - 6, 5, 1.8, "white", shade=EDGE, outline=False)
    for k in range(4):
        x = hx - 6 + k * 4
        cv.poly([(x - 1.5, hy - 6), (x, hy - 10 + (k % 2)), (x + 1.5, hy - 6)], fur, shade=EDGE)
    if d != "up":
        fx = hx if d == "down" else hx - 3
        cv.ellipse(fx, hy + 1.5, 6 if d == "down" else 5, 5, face, shade=SPHERE)
        eye = 27 if attack else 8
        if hurt:
            for ex in ((fx - 4, fx + 1) if d == "down" else (fx - 4,)):
                cv.line(int(ex), int(hy - 1), int(ex + 2), int(hy), "night", outline=False)
                cv.px(int(ex), int(hy - 1), 20)
        else:
            for ex in ((fx - 3, fx + 2) if d == "down" else (fx - 3,)):
                cv.px(int(ex), int(hy - 1), eye)
                cv.px(int(ex) + (-1 if ex < fx else 1), int(hy - 1), 21)
        open_mouth = roar or attack or hurt
        mx = fx if d == "down" else fx - 2
        if open_mouth:
            cv.ellipse(mx, hy + 3.5, 3.4, 2.2, "blood", shade=FLAT, tone=1)
            for dx in (-2, 1):
                cv.px(int(mx + dx), int(hy + 2), 21)
                cv.px(int(mx + dx), int(hy + 5), 21)
        else:
            cv.rect(int(mx - 3), int(hy + 3), 6, 1, "night", shade=FLAT, tone=2)
            cv.px(int(mx - 3), int(hy + 4), 21)
            cv.px(int(mx + 2), int(hy + 4), 21)
    if hurt:
        for x, y in ((6, 20), (50, 18), (10, 8), (46, 6), (4, 36), (52, 34)):
            cv.rawpx(x, y, 20)
    cv.shadow(14, 42, 55, 14)
    return cv.render()


def t43():
    out = {}
    for d in ("up", "down", "left"):
        for f in range(3):
            out["f%d %s" % (f, d)] = yeti(f, d)
        out["attack %s" % d] = yeti(0, d, "attack")
        out["hurt %s" % d] = yeti(0, d, "hurt")
    for name in list(out):
        if name.endswith(" left"):
            out[name[:-4] + "right"] = kit.mirror(out[name])
    return out


# ---- 45 the colossus (hidden temple) -------------------------------------------------
def colossus(f, pose="walk"):
    """White stone and bronze over the dark floor of the hidden temple, its
    gem (the weak spot) in its chest. Attacking, it lifts both fists over its
    head; hurt, the gem flares and its head rocks back. Its feet stamp as
    in the walk, where the game's zones put them."""
    attack = pose == "attack"
    hurt = pose == "hurt"
    cv = Canvas(66, 76)
    left_down = f % 2 == 0
    # legs and feet: the left foot at x 0..15, the right at 50..65
    for sgn, down in ((-1, left_down), (1, not left_down)):
        fx = 0 if sgn < 0 else 50
        fy = 67 if down else 59
        cv.rect(fx + 4, 52, 8, fy - 52 + 1, "iron", shade=BAND)
        cv.rect(fx, fy, 16, 8 if down else 8, "dark", shade=BAND)
        cv.rect(fx + 1, fy, 14, 2, "bronze", shade=FLAT, tone=2)
        if not down:
            for x in range(fx + 3, fx + 13):
                cv.rawpx(x, 72, 14)
    # hips
    cv.rect(10, 48, 46, 8, "iron", shade=BAND)
    # torso
    cv.poly([(6, 18), (60, 18), (54, 52), (12, 52)], "white", shade=BAND)
    cv.rect(14, 22, 38, 4, "bronze", shade=EDGE)
    # block seams and glowing runes in the stone
    for y in (30, 42):
        cv.line(10, y, 22, y, "dark", outline=False)
        cv.line(44, y, 56, y, "dark", outline=False)
    for x in (16, 50):
        cv.line(x, 27, x, 40, "dark", outline=False)
    for i, (x, y) in enumerate(((12, 34), (13, 35), (53, 34), (52, 35), (12, 46), (53, 46))):
        cv.px(x, y, 19 if (i + f) % 3 else 20)
    cv.ellipse(18, 48, 3, 1.5, "forest", shade=EDGE, outline=False)
    cv.ellipse(48, 27, 2.5, 1.2, "forest", shade=EDGE, outline=False)
    # chest plate around the gem (the weak spot at 27..38, 39..55)
    cv.poly([(22, 34), (44, 34), (42, 56), (24, 56)], "dark", shade=EDGE, ol=True)
    glow = "white" if hurt else ("golden" if attack else ("ice", "sky", "white", "sky")[f])
    cv.poly([(33, 38), (39, 44), (38, 53), (33, 56), (28, 53), (27, 44)], glow, shade=EDGE)
    cv.poly([(33, 38), (33, 56), (28, 53), (27, 44)], glow, shade=FLAT, tone=3)
    cv.px(30, 43, 21)
    cv.px(31, 42, 21)
    # head
    hx = 1 if hurt else 0
    cv.rect(24 + hx, 4 + hx, 18, 16, "white", shade=BAND, ol=True)
    cv.rect(22 + hx, 2 + hx, 22, 5, "bronze", shade=EDGE)
    cv.rect(27 + hx, 10 + hx, 12, 3, "night", shade=FLAT, tone=2)
    for x in (28, 36):
        if hurt:
            cv.px(x + hx, 11 + hx, 21)
            cv.px(x + hx + 1, 12 + hx, 21)
        else:
            cv.rect(x, 10, 2, 2, "fire" if (f % 2 or attack) else "gold", shade=FLAT, tone=2)
    cv.rect(30 + hx, 15 + hx, 6, 2 if not attack else 3, "dark", shade=FLAT, tone=2)
    if hurt:
        for x, y in ((30, 34), (36, 34), (26, 46), (40, 46), (33, 32)):
            cv.rawpx(x, y, 21)
    # arms: heavy fists swing with the steps
    for sgn in (-1, 1):
        up = (3 if (sgn < 0) == left_down else 0) + (2 if f >= 2 else 0)
        ax = 6 if sgn < 0 else 60
        cv.ellipse(ax, 22, 7, 6, "bronze", shade=SPHERE, ol=True)
        if attack:
            cv.rect(ax - 4, 2, 8, 20, "white", shade=BAND, ol=True)
            cv.ellipse(ax, 5, 5.5, 5, "steel", shade=SPHERE, ol=True)
        else:
            cv.rect(ax - 4, 26 - up, 8, 18, "white", shade=BAND, ol=True)
            cv.ellipse(ax, 47 - up, 5.5, 5, "steel", shade=SPHERE, ol=True)
    return cv.render()


def t45():
    out = {}
    for f in range(4):
        out["f%d" % f] = colossus(f)
        out["attack f%d" % f] = colossus(f, "attack")
        out["hurt f%d" % f] = colossus(f, "hurt")
    return out


# ---- 50 the demon king (the castle) -----------------------------------------------
# The picture is 80 x 64, 14 left of and 28 above its 52 x 36 frame: the
# frame holds his armoured body and legs, where he is struck; his horned
# and crowned head, his great wings and his cape rise round it.
def demon_wing(cv, rx, ry, sgn, span, rise, mat="plum", bone="blood"):
    """A bat's wing from its root (rx, ry): the leading edge up and out to
    the tip, the scalloped trailing edge back down to the body."""
    tip = (rx + sgn * span, ry - rise)
    pts = [(rx, ry), (rx + sgn * span * 0.55, ry - rise - 4), tip]
    n = 4
    fingers = []
    for k in range(1, n + 1):
        t = k / float(n)
        x = tip[0] + (rx + sgn * 2 - tip[0]) * t
        y = tip[1] + 10 + (ry + 14 - tip[1] - 10) * t
        pts.append((x + sgn * 2.5, y - 5))
        pts.append((x, y))
        fingers.append((x, y))
    cv.poly(pts, mat, shade=EDGE)
    for x, y in fingers[:-1]:
        cv.line(int(rx), int(ry), int(x), int(y - 1), bone, outline=False)
    cv.line(int(rx), int(ry), int(tip[0]), int(tip[1]), bone, outline=False)
    cv.poly([(tip[0], tip[1]), (tip[0] + sgn * 3, tip[1] - 4), (tip[0] - sgn * 1, tip[1] + 1)], "bone", shade=FLAT,
            tone=2)


def demon(f, d, pose="walk"):
    """Attacking, the demon king spreads his wings high and holds a flame in
    each hand; hurt, he reels with his eyes gone white."""
    cv = Canvas(80, 64)
    cx = 40
    side = d == "left"
    attack = pose == "attack"
    hurt = pose == "hurt"
    bob = f if pose == "walk" else (1 if hurt else 0)
    rise = 14 if attack else (2 if hurt else (8 if f == 0 else 11))
    bx = cx if not side else cx - 3
    # wings behind everything
    if d in ("down", "up"):
        for sgn in (-1, 1):
            demon_wing(cv, cx + sgn * 6, 30, sgn, 33, rise, *(("plum", "blood") if d == "down" else ("blood", "plum")))
    else:
        demon_wing(cv, cx + 4, 30, 1, 32, rise)
    # the cape
    cv.poly([(bx - 10, 30 + bob), (bx + 10, 30 + bob), (bx + 15, 60), (bx + 5, 62), (bx - 5, 62), (bx - 15, 60)],
            "blood" if d != "up" else "red", shade=EDGE)
    # legs in dark greaves
    legs = (-1, 1) if not side else (-1,)
    for sgn in legs:
        lx = bx + sgn * 5 if not side else bx - 2
        up = 2 if (sgn < 0) == (f == 1) and pose == "walk" and not side else 0
        cv.rect(lx - 3, 50 - up, 7, 11, "night", shade=BAND)
        cv.rect(lx - 4, 59 - up, 9, 3, "dark", shade=EDGE)
    # the armoured body
    cv.ellipse(bx, 42 + bob * 0.5, 12 if not side else 9, 12, "indigo", shade=SPHERE, ol=True)
    if d == "down":
        cv.poly([(bx - 8, 33), (bx + 8, 33), (bx, 50)], "night", shade=EDGE)
        cv.ellipse(bx, 41, 3.4, 3.4, "red", shade=SPHERE, ol=True)
        cv.px(bx - 1, 39, 21)
        cv.rect(bx - 11, 49, 23, 3, "gold", shade=EDGE)
        cv.ellipse(bx, 50.5, 2.4, 1.8, "red", shade=SPHERE)
    elif d == "up":
        cv.line(bx, 32, bx, 52, "night", outline=False)
        cv.rect(bx - 11, 49, 23, 3, "gold", shade=EDGE)
    else:
        cv.rect(bx - 9, 49, 18, 3, "gold", shade=EDGE)
    # a high collar up to the chin
    cv.poly([(bx - 6, 23 + bob), (bx + 6, 23 + bob), (bx + 10, 33 + bob), (bx - 10, 33 + bob)], "night", shade=EDGE,
            ol=True)
    # pauldrons and arms
    for sgn in ((-1, 1) if not side else (-1,)):
        px_ = bx + sgn * 11 if not side else bx - 3
        cv.ellipse(px_, 32 + bob, 5, 3.6, "gold", shade=SPHERE, ol=True)
        for k in range(3):
            cv.poly([(px_ - 3 + k * 3, 30 + bob), (px_ - 2.2 + k * 3 + sgn * 0.8, 25 + bob), (px_ - 1.4 + k * 3, 30 + bob)],
                    "gold", shade=FLAT, tone=3)
        if attack:
            hx, hy = (bx + sgn * 19, 16) if not side else (bx - 13, 14)
            cv.line(int(px_), 34, int(hx), int(hy + 3), "dark", width=3, shade=EDGE)
            cv.ellipse(hx, hy, 3.4, 3, "purple", shade=SPHERE, ol=True)
            cv.ellipse(hx, hy - 5, 3.2, 4, "fire", shade=SPHERE, ol=True)
            cv.rawpx(int(hx), int(hy - 10), 8)
            cv.rawpx(int(hx) - 2, int(hy - 8), 5)
        else:
            sw = (bob if sgn > 0 else -bob) if not side else bob
            hx, hy = (bx + sgn * 15, 50 + sw) if not side else (bx - 8, 50 + sw)
            cv.line(int(px_), 35, int(hx), int(hy - 3), "dark", width=3, shade=EDGE)
            cv.ellipse(hx, hy, 3.4, 3, "purple", shade=SPHERE, ol=True)
            for k in (-2, 0, 2):
                cv.rawpx(int(hx + k), int(hy + 3), 20)
    # head: curling horns, a grey-violet face, a crown
    hx = bx if not side else bx - 4
    hy = 18 + bob
    for sgn in ((-1, 1) if not side else (1,)):
        cv.poly([(hx + sgn * 4, hy - 3), (hx + sgn * 11, hy - 7), (hx + sgn * 15, hy - 14), (hx + sgn * 14, hy - 6),
                 (hx + sgn * 8, hy + 1)], "bone", shade=EDGE)
    cv.ellipse(hx, hy, 7, 7, "purple" if d != "up" else "shadow", shade=SPHERE, ol=True)
    crown = [(hx - 6, hy - 4), (hx - 6, hy - 9), (hx - 3.5, hy - 6.5), (hx - 1, hy - 11), (hx + 1, hy - 11),
             (hx + 3.5, hy - 6.5), (hx + 6, hy - 9), (hx + 6, hy - 4)]
    cv.poly(crown, "gold", shade=EDGE)
    cv.px(hx - 1, hy - 6, 27)
    cv.px(hx, hy - 6, 27)
    eye = 21 if hurt else 27
    if d == "down":
        for sgn in (-1, 1):
            ex = hx + sgn * 3 - (1 if sgn < 0 else 0)
            cv.px(ex, hy + 1, eye)
            cv.px(ex + (-1 if sgn < 0 else 1), hy + 1, 21 if hurt else 28)
            cv.px(ex, hy, 2)
            cv.px(ex + (-1 if sgn < 0 else 1), hy, 2)
        cv.rect(hx - 3, hy + 4, 6, 2 if attack or hurt else 1, "night", shade=FLAT, tone=2)
        cv.px(hx - 3, hy + 4, 21)
        cv.px(hx + 2, hy + 4, 21)
    elif side:
        cv.px(hx - 5, hy + 1, eye)
        cv.px(hx - 4, hy + 1, 21 if hurt else 28)
        cv.rect(hx - 7, hy + 4, 4, 1 + (attack or hurt), "night", shade=FLAT, tone=2)
    if hurt:
        for x, y in ((8, 6), (70, 4), (4, 40), (75, 42), (40, 2)):
            cv.rawpx(x, y, 21)
    img = cv.render()
    if hurt:
        img = kit.shift(img, 1, 0)
    return img


def t50():
    out = {}
    for d in ("up", "down", "left"):
        for f in range(2):
            out["f%d %s" % (f, d)] = demon(f, d)
        for pose in ("attack", "hurt"):
            out["%s %s" % (pose, d)] = demon(0, d, pose)
    for name in list(out):
        if name.endswith(" left"):
            out[name[:-4] + "right"] = kit.mirror(out[name])
    return out


DRAWERS = {19: t19, 24: t24, 28: t28, 31: t31, 35: t35, 40: t40, 43: t43, 45: t45, 50: t50}
