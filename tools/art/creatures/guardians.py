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
def t19():
    out = {}
    for f in range(3):
        cv = Canvas(64, 32)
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
                leg(cv, [(32 + sgn * 5, by), (knee_x, knee_y), (tip_x, min(tip_y, 30))], "plum", 2)
        # abdomen with a glowing mark, head with eyes
        cv.ellipse(32, 11, 9, 8.5, "teal", shade=SPHERE, ol=True)
        cv.poly([(32, 5), (35, 9), (32, 14), (29, 9)], "fire", shade=FLAT, tone=2)
        cv.px(31, 7, 8)
        cv.px(32, 8, 8)
        cv.ellipse(32, 21, 6.5, 5.5, "purple", shade=SPHERE, ol=True)
        for i, (ex, ey) in enumerate(((29, 20), (34, 20), (30, 22), (33, 22))):
            cv.px(ex, ey, 27 if i < 2 else 28)
        cv.px(30, 26, 21)
        cv.px(33, 26, 21)
        cv.rect(30, 26, 1, 2, "bone", shade=FLAT, tone=2)
        cv.rect(33, 26, 1, 2, "bone", shade=FLAT, tone=2)
        out["f%d" % f] = cv.render()
    return out


# ---- 24 the sea serpent (water temple) ----------------------------------------
def t24():
    out = {}
    for f in range(2):
        cv = Canvas(32, 53)
        yy, xx = np.mgrid[0:53, 0:32]
        sway = 2.5 if f else -2.5
        # coils breaking the water behind and in front of the neck
        cv.ellipse(7, 45, 6, 4.5, "sea", shade=SPHERE)
        cv.ellipse(25, 44, 6, 5, "sea", shade=SPHERE)
        for x, y in ((5, 42), (23, 40)):
            cv.poly([(x, y), (x + 2, y - 4 + f), (x + 4, y)], "teal")
        spine = []
        for i in range(11):
            t = i / 10.0
            x = 16 + sway * math.sin(t * math.pi) + 1.5 * math.sin(t * 4 + f * 2)
            y = 46 - t * 30
            spine.append((x, y))
        # the neck: one smooth body with pale belly plates down its front
        neck = ring_mask(32, 53, spine, [5.6 - i * 0.14 for i in range(11)])
        cv.mask(neck, "sea", shade=BAND)
        for i, (x, y) in enumerate(spine[:-1]):
            cv.ellipse(x - 0.5, y + 0.5, 2.8 - i * 0.08, 1.3, "ice", shade=EDGE, outline=False)
            cv.px(int(x + 3), int(y), 11)
        # fin along the back
        for i in (2, 4, 6, 8):
            x, y = spine[i]
            cv.poly([(x + 4, y - 2), (x + 8 + (i % 4 == 0), y - 4), (x + 4.5, y + 2)], "red")
        hx, hy = spine[-1]
        # head: horned, jaws apart in the second frame
        for sgn in (-1, 1):
            cv.poly([(hx + sgn * 4, hy - 9), (hx + sgn * 9, hy - 16), (hx + sgn * 6.5, hy - 8)], "bone")
        cv.ellipse(hx, hy - 6, 8.5, 6.5, "sea", shade=SPHERE, ol=True)
        cv.ellipse(hx, hy - 8.5, 5.5, 2.5, "teal", shade=SPHERE)
        jaw = 3.2 if f else 1.4
        cv.ellipse(hx, hy - 1.5, 6, jaw, "blood", shade=FLAT, tone=1)
        cv.ellipse(hx, hy - 1.5 + jaw * 0.4, 3.5, jaw * 0.5, "rose", shade=FLAT, tone=2)
        for dx in (-4, -2, 2, 4):
            cv.px(int(hx + dx - 0.5), int(hy - 1.5 - jaw + 0.5), 21)
            if f:
                cv.px(int(hx + dx - 0.5), int(hy - 1.5 + jaw - 0.5), 21)
        for sgn in (-1, 1):
            ex = int(hx + sgn * 4.5 - 0.5)
            cv.px(ex, int(hy - 7), 8)
            cv.px(ex - sgn, int(hy - 7), 5)
            cv.px(ex, int(hy - 8), 21)
        # water rings around the base
        for cy, rx in ((50, 15.5), (47.5, 11)):
            r = ((xx + 0.5 - 16) / rx) ** 2 + ((yy + 0.5 - cy) / 2.6) ** 2
            ring = (r <= 1) & (r > 0.45)
            cv.raw[ring & (cv.pid == 0)] = 20 if (f + int(cy)) % 2 else 19
        out["f%d" % f] = cv.render()
    return out


# ---- 28 the rock golem (mountain temple) --------------------------------------
def t28():
    out = {}
    for f in range(2):
        cv = Canvas(32, 38)
        lift = 4 if f else 0
        for sgn in (-1, 1):
            cv.rect(16 + (3 if sgn > 0 else -9), 30, 6, 6, "dark", shade=BAND)
        cv.ellipse(16, 21, 11, 11, "stone", shade=SPHERE)
        # moss patches and cracks
        cv.ellipse(11, 14, 3.5, 2, "forest", shade=EDGE)
        cv.ellipse(22, 27, 2.5, 1.5, "forest", shade=EDGE)
        cv.line(18, 13, 20, 17, "dark", outline=False)
        cv.line(9, 24, 12, 27, "dark", outline=False)
        # glowing core (the hero's blows land on the body below it)
        cv.ellipse(16, 22, 3.5, 3.5, "night", shade=FLAT, tone=2)
        cv.ellipse(16, 22, 2.4, 2.4, "fire", shade=SPHERE)
        # head
        cv.ellipse(16, 7, 6, 5, "stone", shade=SPHERE, ol=True)
        cv.rect(12, 6, 8, 2, "night", shade=FLAT, tone=2)
        cv.px(13, 6, 8)
        cv.px(18, 6, 8)
        # arms
        for sgn in (-1, 1):
            ay = 20 - (lift if sgn < 0 else 0) - (0 if sgn < 0 else (4 - lift))
            cv.ellipse(16 + sgn * 12.5, ay, 4, 6, "stone", shade=SPHERE, ol=True)
            cv.ellipse(16 + sgn * 12.5, ay + 6, 3.5, 3, "dark", shade=SPHERE, ol=True)
        cv.shadow(6, 25, 37, 14)
        out["f%d" % f] = cv.render()
    return out


# ---- 31 the sun mask (desert temple) ---------------------------------------------
def t31():
    out = {}
    for f in range(4):
        cv = Canvas(32, 32)
        for i in range(12):
            a = i * math.pi / 6 + (math.pi / 12 if f % 2 else 0)
            tip = (16 + 15.2 * math.cos(a), 16 + 15.2 * math.sin(a))
            l = (16 + 10 * math.cos(a + 0.22), 16 + 10 * math.sin(a + 0.22))
            r = (16 + 10 * math.cos(a - 0.22), 16 + 10 * math.sin(a - 0.22))
            cv.poly([tip, l, r], "orange" if i % 2 else "gold")
        cv.ellipse(16, 16, 11, 11.5, "gold", shade=SPHERE, ol=True)
        cv.ellipse(16, 16, 8.5, 9.5, "sand", shade=SPHERE)
        # brow band
        cv.rect(8, 10, 16, 2, "bronze", shade=FLAT, tone=2)
        cv.px(16, 9, 27)
        cv.px(15, 9, 27)
        for sgn in (-1, 1):
            ex = 16 + sgn * 4 - (1 if sgn < 0 else 0)
            if f == 0:
                cv.rect(ex - 1, 14, 3, 1, "wood", shade=FLAT, tone=2)
            else:
                cv.rect(ex - 1, 13, 3, 3, "night", shade=FLAT, tone=2)
                cv.px(ex, 14, (8, 5, 21)[f - 1])
        # mouth: closed, open, glowing, firing
        my = 21
        if f <= 1:
            cv.rect(13, my, 6, 1, "wood", shade=FLAT, tone=2)
        else:
            cv.ellipse(16, my + 0.5, 3.5, 2 + (f - 2), "night", shade=FLAT, tone=2)
            cv.ellipse(16, my + 0.5, 2, 1 + (f - 2) * 0.8, "fire" if f == 2 else "white", shade=FLAT,
                       tone=2 if f == 2 else 2)
        if f == 3:
            for dx, dy in ((-13, -13), (13, -13), (0, 15), (-15, 4), (15, 4)):
                cv.rawpx(16 + dx, 16 + dy, 21)
        out["f%d" % f] = cv.render()
    return out


# ---- 35 the phantom (dark temple) -------------------------------------------------
def t35():
    out = {}
    for f in range(3):
        cv = Canvas(32, 32)
        sw = (-1, 0, 1)[f]
        hem = []
        for i in range(9):
            x = 29 - i * 3.25
            y = 30 - (2 if (i + f) % 2 else 0)
            hem.append((x + sw, y))
        cv.poly([(16, 2), (24, 8), (28 + sw, 20)] + hem + [(4 + sw, 20), (8, 8)], "purple", shade=EDGE)
        cv.poly([(16, 2), (22, 7), (21, 14), (11, 14), (10, 7)], "plum", shade=EDGE, ol=True)
        cv.ellipse(16, 10, 4.5, 3.8, "night", shade=FLAT, tone=2)
        cv.ellipse(16, 10.5, 3.2, 3.0, "bone", shade=SPHERE)
        for ex in (13, 17):
            for dx in (0, 1):
                for dy in (0, 1):
                    cv.px(ex + dx, 9 + dy, 1)
        cv.px(14, 9, 29 if f != 1 else 21)
        cv.px(17, 9, 29 if f != 1 else 21)
        cv.px(15, 11, 25)
        cv.px(16, 11, 25)
        for x in (14, 15, 16, 17):
            cv.px(x, 13, 1 if x % 2 else 20)
        # clawed hands reaching out
        for sgn in (-1, 1):
            hx = 16 + sgn * (11 + (f == 1) * 1)
            hy = 17 - (2 if (f == 2) == (sgn > 0) else 0)
            cv.ellipse(hx, hy, 2.5, 2.2, "bone", shade=SPHERE, ol=True)
            for k in range(3):
                cv.rawpx(int(hx + sgn * 2 + (0 if sgn < 0 else 0)), int(hy - 1 + k), 20)
        # chest: the soul stone
        cv.ellipse(16, 19, 2.2, 2.2, "purple", shade=SPHERE, ol=True)
        cv.px(15, 18, 21)
        # the scythe, raised higher as it sways
        top = 2 + (f == 1) * 1 - (f == 2) * 1
        cv.line(28, top, 26, 30, "wood", width=1, outline=True)
        cv.poly([(28.5, top + 0.5), (20, top - 0.5 + 1), (14, top + 4), (21, top + 2.5), (28.5, top + 3)],
                "steel", shade=EDGE)
        out["f%d" % f] = cv.render()
    return out


# ---- 40 the fire bird (fire temple) -----------------------------------------------
def t40():
    out = {}
    for f in range(3):
        cv = Canvas(54, 42)
        cx = 27
        tipy = (3, 14, 28)[f]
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
        cv.ellipse(cx, 21, 6, 9, "orange", shade=SPHERE, ol=True)
        cv.ellipse(cx, 23, 3.5, 5.5, "gold", shade=SPHERE)
        cv.ellipse(cx, 9, 4.5, 4.5, "orange", shade=SPHERE, ol=True)
        # crest
        for k, dx in enumerate((-2, 0, 2)):
            cv.line(cx + dx, 5, cx + dx * 2, 1 + (k == 1) * -1 + (f % 2), "gold", outline=True)
        cv.poly([(cx - 1.5, 11), (cx + 1.5, 11), (cx, 15)], "gold")
        cv.px(cx - 3, 8, 1)
        cv.px(cx + 2, 8, 1)
        cv.px(cx - 3, 7, 21)
        cv.px(cx + 2, 7, 21)
        out["f%d" % f] = cv.render()
    return out


# ---- 43 the yeti (ice temple) --------------------------------------------------------
def yeti(f, d):
    cv = Canvas(32, 32)
    side = d in ("left", "right")
    step = (0, 1, 0)[f]
    roar = f == 2
    if not side:
        for sgn in (-1, 1):
            up = 1 if ((sgn < 0) == (f == 1)) else 0
            cv.rect(16 + (2 if sgn > 0 else -8), 25 - up, 6, 5, "white", shade=BAND)
            cv.rect(16 + (2 if sgn > 0 else -8), 28 - up, 6, 2, "ice", shade=FLAT, tone=1)
    else:
        for x0 in ((8, 18) if f != 1 else (12, 13)):
            cv.rect(x0, 25, 6, 5, "white", shade=BAND)
    cv.ellipse(16, 17, 11 if not side else 9, 10, "white", shade=SPHERE)
    if d == "down":
        cv.ellipse(16, 19, 6.5, 6, "frost" if False else "ice", shade=SPHERE)
    # arms
    arm_up = 6 if roar else 0
    if not side:
        for sgn in (-1, 1):
            cv.ellipse(16 + sgn * 11.5, 17 - arm_up + (step if sgn > 0 else -step), 4, 7, "white",
                       shade=SPHERE, ol=True)
            cv.ellipse(16 + sgn * 12, 23 - arm_up * 1.5 + (step if sgn > 0 else -step), 3, 2.5, "ice",
                       shade=SPHERE, ol=True)
    else:
        cv.ellipse(12 + f * 2, 18 - arm_up, 4, 7.5, "white", shade=SPHERE, ol=True)
        cv.ellipse(11 + f * 2, 25 - arm_up * 1.5, 3, 2.5, "ice", shade=SPHERE, ol=True)
    # head
    if d == "up":
        cv.ellipse(16, 7, 7, 6, "white", shade=SPHERE, ol=True)
        for sgn in (-1, 1):
            cv.poly([(16 + sgn * 4, 3), (16 + sgn * 8, -1), (16 + sgn * 7, 5)], "bone")
    else:
        hx = 16 if d == "down" else 13
        for sgn in ((-1, 1) if d == "down" else (1,)):
            cv.poly([(hx + sgn * 4, 3), (hx + sgn * 8, -1), (hx + sgn * 7, 5)], "bone")
        cv.ellipse(hx, 7, 7, 6, "white", shade=SPHERE, ol=True)
        fx = hx if d == "down" else hx - 2
        cv.ellipse(fx, 8, 4.5, 3.8, "sky", shade=SPHERE)
        ey = 7
        if d == "down":
            cv.px(int(fx) - 3, ey, 1)
            cv.px(int(fx) + 2, ey, 1)
        else:
            cv.px(int(fx) - 3, ey, 1)
        if roar:
            cv.ellipse(fx - (0 if d == "down" else 1.5), 10, 2.5, 1.8, "blood", shade=FLAT, tone=1)
            cv.px(int(fx) - 2, 9, 21)
            cv.px(int(fx) + 1, 9, 21)
        else:
            cv.rect(int(fx) - 2, 10, 4, 1, "sea", shade=FLAT, tone=2)
    cv.shadow(7, 24, 31, 14)
    img = cv.render()
    if d == "right":
        img = kit.mirror(img)
    return img


def t43():
    out = {}
    for f in range(3):
        for d in DIRS:
            out["f%d %s" % (f, d)] = yeti(f, "left" if d == "right" else d) if d != "right" else \
                kit.mirror(yeti(f, "left"))
    return out


# ---- 45 the colossus (hidden temple) -------------------------------------------------
def t45():
    out = {}
    for f in range(4):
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
        cv.poly([(6, 18), (60, 18), (54, 52), (12, 52)], "stone", shade=BAND)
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
        glow = ("ice", "sky", "white", "sky")[f]
        cv.poly([(33, 38), (39, 44), (38, 53), (33, 56), (28, 53), (27, 44)], glow, shade=EDGE)
        cv.poly([(33, 38), (33, 56), (28, 53), (27, 44)], glow, shade=FLAT, tone=3)
        cv.px(30, 43, 21)
        cv.px(31, 42, 21)
        # head
        cv.rect(24, 4, 18, 16, "stone", shade=BAND, ol=True)
        cv.rect(22, 2, 22, 5, "bronze", shade=EDGE)
        cv.rect(27, 10, 12, 3, "night", shade=FLAT, tone=2)
        for x in (28, 36):
            cv.rect(x, 10, 2, 2, "fire" if f % 2 else "gold", shade=FLAT, tone=2)
        cv.rect(30, 15, 6, 2, "dark", shade=FLAT, tone=2)
        # arms: heavy fists swing with the steps
        for sgn in (-1, 1):
            up = (3 if (sgn < 0) == left_down else 0) + (2 if f >= 2 else 0)
            ax = 6 if sgn < 0 else 60
            cv.ellipse(ax, 22, 7, 6, "bronze", shade=SPHERE, ol=True)
            cv.rect(ax - 4, 26 - up, 8, 18, "stone", shade=BAND, ol=True)
            cv.ellipse(ax, 47 - up, 5.5, 5, "dark", shade=SPHERE, ol=True)
        out["f%d" % f] = cv.render()
    return out


# ---- 50 the demon king (the castle) -----------------------------------------------
def demon_wing(cv, cx, sgn, f, span=24, mat="plum", bone="blood", top=10):
    lift = 3 if f else 0
    root = (cx + sgn * 4, top + 2)
    tip = (cx + sgn * span, top - 7 + lift)
    pts = [root, (cx + sgn * span * 0.5, top - 5 + lift), tip]
    # the scalloped trailing edge, from the tip back to the body
    n = 4
    for k in range(1, n + 1):
        t = k / float(n)
        x = tip[0] + (root[0] + sgn * 2 - tip[0]) * t
        y = tip[1] + 6 + (top + 16 - tip[1] - 6) * t
        pts.append((x + sgn * 1.5, y - 3.5))
        pts.append((x, y))
    cv.poly(pts, mat, shade=EDGE)
    for k in range(1, n):
        t = k / float(n)
        x = tip[0] + (root[0] + sgn * 2 - tip[0]) * t
        y = tip[1] + 6 + (top + 16 - tip[1] - 6) * t
        cv.line(int(root[0]), int(root[1]), int(x), int(y - 1), bone, outline=False)
    cv.line(int(root[0]), int(root[1]), int(tip[0]), int(tip[1]), bone, outline=False)


def demon(f, d):
    cv = Canvas(52, 36)
    cx = 26
    side = d in ("left", "right")
    bob = f
    if d == "down":
        for sgn in (-1, 1):
            demon_wing(cv, cx, sgn, f)
    elif d == "up":
        for sgn in (-1, 1):
            demon_wing(cv, cx, sgn, f, span=19, mat="blood", bone="plum")
    else:
        demon_wing(cv, cx + 2, 1, f, span=20)
    # legs
    if not side:
        for sgn in (-1, 1):
            cv.rect(cx + (2 if sgn > 0 else -7), 27, 5, 7, "night", shade=BAND)
            cv.rect(cx + (1 if sgn > 0 else -8), 32, 7, 2, "dark", shade=FLAT)
    else:
        cv.rect(cx - 5, 27, 5, 7, "night", shade=BAND)
        cv.rect(cx - 7, 32, 7, 2, "dark", shade=FLAT)
    # body: dark armour trimmed in gold
    bx = cx if not side else cx - 2
    cv.ellipse(bx, 20 + bob * 0.5, 9 if not side else 7, 9, "indigo", shade=SPHERE, ol=True)
    if d == "down":
        cv.poly([(bx - 6, 14), (bx + 6, 14), (bx, 26)], "night", shade=EDGE)
        cv.ellipse(bx, 19, 2.6, 2.6, "red", shade=SPHERE, ol=True)
        cv.px(bx - 1, 18, 21)
        cv.rect(bx - 8, 25, 17, 2, "gold", shade=FLAT, tone=1)
        for sgn in (-1, 1):
            cv.ellipse(bx + sgn * 8.5, 14, 3.5, 2.5, "gold", shade=SPHERE, ol=True)
            cv.ellipse(bx + sgn * 10.5, 20 + (f if sgn > 0 else -f), 2.6, 5, "dark", shade=SPHERE, ol=True)
            hy = 25 + (f if sgn > 0 else -f)
            cv.ellipse(bx + sgn * 11, hy, 2.6, 2.2, "purple", shade=SPHERE, ol=True)
            for k in (-1, 1):
                cv.rawpx(bx + sgn * 11 + k, hy + 3, 20)
    elif d == "up":
        cv.line(bx, 13, bx, 27, "night", outline=False)
        for sgn in (-1, 1):
            cv.ellipse(bx + sgn * 8.5, 14, 3.5, 2.5, "gold", shade=SPHERE, ol=True)
    else:
        cv.ellipse(bx - 1, 14, 3.5, 2.5, "gold", shade=SPHERE, ol=True)
        cv.ellipse(bx - 5, 20 - f, 2.6, 5, "dark", shade=SPHERE, ol=True)
        cv.ellipse(bx - 6, 25 - f, 2.6, 2.2, "purple", shade=SPHERE, ol=True)
    # head: grey-violet face, curling horns, a crown
    hx = cx if not side else cx - 4
    hy = 8 + bob * 0.5
    horns = (-1, 1) if not side else (1,)
    for sgn in horns:
        cv.poly([(hx + sgn * 3, hy - 2), (hx + sgn * 8, hy - 5), (hx + sgn * 11, hy - 9),
                 (hx + sgn * 10, hy - 4), (hx + sgn * 6, hy + 1)], "bone", shade=EDGE)
    cv.ellipse(hx, hy, 5.5, 5.5, "purple" if d != "up" else "shadow", shade=SPHERE, ol=True)
    if d == "up":
        cv.rect(int(hx) - 4, int(hy) - 5, 9, 2, "gold", shade=FLAT, tone=2)
    elif d == "down":
        cv.poly([(hx - 5, hy - 3), (hx - 5, hy - 7), (hx - 2.5, hy - 5), (hx, hy - 8), (hx + 2.5, hy - 5),
                 (hx + 5, hy - 7), (hx + 5, hy - 3)], "gold", shade=EDGE)
        cv.px(hx - 1, int(hy) - 5, 27)
        for sgn in (-1, 1):
            ex = hx + sgn * 2 - (1 if sgn < 0 else 0)
            cv.px(ex, int(hy), 27)
            cv.px(ex + (-1 if sgn < 0 else 1), int(hy), 28)
            cv.px(ex, int(hy) - 1, 2)
        cv.rect(hx - 2, int(hy) + 3, 4, 1, "night", shade=FLAT, tone=2)
        cv.px(hx - 2, int(hy) + 4, 21)
        cv.px(hx + 1, int(hy) + 4, 21)
    else:
        cv.poly([(hx - 4, hy - 3), (hx - 4, hy - 7), (hx - 1.5, hy - 5), (hx + 1, hy - 8), (hx + 3, hy - 3)],
                "gold", shade=EDGE)
        cv.px(hx - 4, int(hy), 27)
        cv.px(hx - 3, int(hy), 28)
        cv.rect(hx - 5, int(hy) + 3, 3, 1, "night", shade=FLAT, tone=2)
    img = cv.render()
    if d == "right":
        img = kit.mirror(img)
    return img


def t50():
    out = {}
    for f in range(2):
        for d in DIRS:
            out["f%d %s" % (f, d)] = demon(f, d) if d != "right" else kit.mirror(demon(f, "left"))
    return out


DRAWERS = {19: t19, 24: t24, 28: t28, 31: t31, 35: t35, 40: t40, 43: t43, 45: t45, 50: t50}
