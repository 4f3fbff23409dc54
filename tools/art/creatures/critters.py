#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Beasts, spirits and contraptions: snakes, slimes, bats, ghosts, crabs,
statues, the crystal switch, the grabbing hand, the birds and the puff."""
import math
import os

import numpy as np

import kit
from kit import Canvas, FLAT, EDGE, SPHERE, BAND

DIRS = ("up", "down", "left", "right")


class Facing:
    """Draw in a frame where the creature looks 'down' (toward +v), then
    place it for any direction; the light stays at the top left."""

    def __init__(self, cv, d):
        self.cv, self.d = cv, d
        self.W, self.H = cv.w, cv.h

    def pt(self, u, v):
        if self.d == "down":
            return u, v
        if self.d == "up":
            return u, self.H - v
        if self.d == "right":
            return v, u
        return self.W - v, u

    def swap(self):
        return self.d in ("left", "right")

    def ellipse(self, u, v, ru, rv, mat, **kw):
        x, y = self.pt(u, v)
        if self.swap():
            ru, rv = rv, ru
        return self.cv.ellipse(x, y, ru, rv, mat, **kw)

    def px(self, u, v, c):
        x, y = self.pt(u + 0.5, v + 0.5)
        self.cv.px(int(math.floor(x)), int(math.floor(y)), c)

    def line(self, u0, v0, u1, v1, mat, **kw):
        x0, y0 = self.pt(u0 + 0.5, v0 + 0.5)
        x1, y1 = self.pt(u1 + 0.5, v1 + 0.5)
        return self.cv.line(int(x0), int(y0), int(x1), int(y1), mat, **kw)


def ring_mask(w, h, pts, radii):
    yy, xx = np.mgrid[0:h, 0:w]
    m = np.zeros((h, w), bool)
    for (x, y), r in zip(pts, radii):
        m |= (xx + 0.5 - x) ** 2 + (yy + 0.5 - y) ** 2 <= r * r
    return m


# ---- 3 snake -----------------------------------------------------------------
def t3():
    out = {}
    for f in range(3):
        cv = Canvas(28, 17)
        ph = f * 2.1
        pts, rad = [], []
        for i in range(40):
            x = 5 + i * 0.55
            y = 8.5 + 2.6 * math.sin(x * 0.42 - ph)
            pts.append((x, y))
            rad.append(3.3 - i * 0.05)
        cv.mask(ring_mask(28, 17, pts, rad), "brown", shade=EDGE)
        # back pattern: dark diamonds along the spine
        for i in range(4, 40, 7):
            x, y = pts[i]
            cv.px(int(x), int(y), 3)
            cv.px(int(x) + 1, int(y), 3)
        for i in range(8, 40, 7):
            x, y = pts[i]
            cv.px(int(x), int(y) - 1, 8)
        hy = 8.5 + 2.6 * math.sin(4.2 * 0.42 - ph)
        cv.ellipse(4.5, hy, 3.8, 3.4, "brown", shade=SPHERE, ol=True)
        cv.px(3, int(hy) - 2, 8)
        cv.px(3, int(hy) + 1, 8)
        cv.px(2, int(hy) - 2, 1)
        cv.px(2, int(hy) + 1, 1)
        if f != 1:
            cv.rawpx(0, int(hy), 27)
            cv.rawpx(0, int(hy) - 1 + f // 2 * 2, 28)
        cv.shadow(8, 24, 16, 14)
        out["f%d" % f] = cv.render()
    return out


# ---- 4 slime ------------------------------------------------------------------
def slime(f, mat, eye=1, w=16, h=17):
    cv = Canvas(w, h)
    rx, ry = ((6.5, 5.5), (7.5, 4.5), (5.5, 6.8))[f % 3]
    cy = 15 - ry
    cv.ellipse(w / 2, cy, rx, ry, mat, shade=SPHERE)
    cv.px(int(w / 2 - rx / 2) - 1, int(cy - ry / 2), 21)
    cv.px(int(w / 2 - rx / 2), int(cy - ry / 2), 21)
    cv.px(int(w / 2 - rx / 2) - 1, int(cy - ry / 2) + 1, 21)
    ey = int(cy) + (0 if f != 2 else -1)
    for ex in (int(w / 2) - 3, int(w / 2) + 2):
        cv.px(ex, ey, eye)
        cv.px(ex, ey + 1, eye)
    cv.shadow(int(w / 2 - rx) + 1, int(w / 2 + rx) - 2, 16, 14)
    return cv.render()


def t4():
    return {"f%d" % f: slime(f, "sky") for f in range(3)}


# ---- 6 sand worm -------------------------------------------------------------------
def t6():
    out = {}
    for f in range(11):
        cv = Canvas(16, 37)
        # the hole in the sand
        yy, xx = np.mgrid[0:37, 0:16]
        hole = ((xx + 0.5 - 8) / 7.5) ** 2 + ((yy + 0.5 - 33.5) / 3.0) ** 2 <= 1
        for y, x in zip(*np.nonzero(hole)):
            cv.raw[y, x] = 3 if ((x + 0.5 - 8) / 7.5) ** 2 + ((y + 0.5 - 33) / 2.2) ** 2 <= 1 else 4
        if f == 10:
            # asleep: a mound with eyes in the sand
            cv.ellipse(8, 31.5, 7, 4.2, "sand", shade=SPHERE)
            cv.ellipse(4, 33.5, 2, 1.5, "orange", shade=SPHERE)
            cv.ellipse(12.5, 33, 1.8, 1.4, "orange", shade=SPHERE)
            cv.px(6, 30, 1)
            cv.px(9, 30, 1)
            cv.px(6, 29, 27)
            cv.px(9, 29, 27)
            out["sleep"] = cv.render()
            continue
        ph = f * 2 * math.pi / 10
        segs = []
        for i in range(7):
            y = 31 - i * 4
            x = 8 + 2.2 * math.sin(ph + i * 0.7) * (i / 6.0)
            segs.append((x, y))
        for i, (x, y) in enumerate(segs[:-1]):
            cv.ellipse(x, y, 4.2 - i * 0.15, 2.8, "orange" if i % 2 else "sand", shade=SPHERE, ol=True)
        hx, hy = segs[-1]
        cv.ellipse(hx, hy - 1.5, 4.8, 4.6, "sand", shade=SPHERE, ol=True)
        open_ = (f % 5) in (2, 3)
        cv.ellipse(hx, hy - 0.5, 2.6, 1.6 + (1.0 if open_ else 0), "blood", shade=FLAT, tone=1)
        cv.px(int(hx) - 2, int(hy) - 4, 27)
        cv.px(int(hx) + 1, int(hy) - 4, 27)
        cv.px(int(hx) - 1, int(hy) - 1, 21)
        cv.px(int(hx) + 1, int(hy) - 1, 21)
        out["f%d" % f] = cv.render()
    return out


# ---- 7 beetle ---------------------------------------------------------------
def t7():
    out = {}
    for f in range(2):
        for d in DIRS:
            cv = Canvas(16, 16)
            o = Facing(cv, d)
            step = 1 if f else -1
            for side in (-1, 1):
                for k, v in enumerate((6, 9, 12)):
                    dv = step * (1 if k % 2 == 0 else -1) * side
                    o.line(8 + side * 4, v, 8 + side * 7.5, v + dv * 1.5 + (k - 1), "night")
            o.ellipse(8, 8, 5.2, 5.8, "red", shade=SPHERE)
            o.line(8, 3, 8, 12, "blood", outline=False)
            for du, dv in ((-2.5, 6), (2, 9), (-2, 10.5), (2.5, 5.5)):
                o.px(8 + du, dv, 1)
            o.ellipse(8, 13.5, 3, 2, "night", shade=SPHERE, ol=True)
            # pincers reaching forward
            for side in (-1, 1):
                o.line(8 + side * 2, 14.5, 8 + side * 1, 15.5 + 0.5 * f, "night")
            o.px(6.5, 14, 21)
            o.px(8.5, 14, 21)
            out["f%d %s" % (f, d)] = cv.render()
    return out


# ---- 10 eye turret -------------------------------------------------------------
def t10():
    """A great eye on a stalk rising from a root-bound stone: it blinks,
    then stares wide open as it fires."""
    out = {}
    for f in range(2):
        cv = Canvas(16, 16)
        cv.ellipse(8, 14, 6.5, 2.2, "dark", shade=EDGE)
        for sgn in (-1, 1):
            cv.line(8 + sgn * 2, 13, 8 + sgn * 6, 15, "mud", outline=True)
        cv.rect(7, 9, 3, 5, "mud", shade=BAND)
        cv.ellipse(8, 7, 6.4, 6.2, "rose", shade=SPHERE, ol=True)
        if f == 0:
            cv.ellipse(8, 7, 4.4, 1.6, "white", shade=FLAT, tone=2)
            cv.ellipse(8, 7, 1.8, 1.4, "red", shade=FLAT, tone=2)
            cv.rect(3, 5, 10, 1, "blood", shade=FLAT, tone=1)
        else:
            cv.ellipse(8, 7, 4.6, 4.2, "white", shade=SPHERE, ol=True)
            cv.ellipse(8, 7, 2.6, 2.6, "fire", shade=SPHERE)
            cv.px(8, 7, 1)
            cv.px(7, 7, 1)
            cv.px(6, 5, 21)
        for x, y in ((3, 3), (12, 3), (2, 9), (13, 9)):
            cv.px(x, y, 29)
        out["f%d" % f] = cv.render()
    return out


# ---- 11 stone sentinel -----------------------------------------------------------
def sentinel(f, awake):
    cv = Canvas(16, 21)
    # an old bronze gone green, so it shows on the grey and brown of the mountains
    mat = "teal"
    lift = (0, 1, 0)[f] if awake else 0
    feet = [(3, 17), (9, 17)]
    if awake and f == 1:
        feet = [(3, 16), (9, 17)]
    elif awake and f == 2:
        feet = [(3, 17), (9, 16)]
    for x, y in feet:
        cv.rect(x, y, 4, 3, "sea")
    cv.rect(2, 7 - lift, 12, 11, mat, shade=BAND)
    cv.ellipse(8, 5 - lift, 5.5, 4.5, mat, shade=SPHERE, ol=True)
    cv.rect(4, 4 - lift, 8, 2, "night" if not awake else "night", shade=FLAT)
    if awake:
        cv.px(5, 4 - lift, 27)
        cv.px(10, 4 - lift, 27)
        cv.px(6, 4 - lift, 28)
        cv.px(9, 4 - lift, 28)
    cv.rect(5, 10 - lift, 6, 5, "bronze" if not awake else "blood", ol=True)
    cv.px(7, 12 - lift, 13 if not awake else 8)
    cv.px(8, 12 - lift, 13 if not awake else 8)
    for x in (1, 13):
        cv.ellipse(x + 1, 9 - lift, 2, 2, mat, shade=SPHERE)
    cv.shadow(2, 13, 20, 14)
    return cv.render()


def t11():
    out = {"f%d" % f: sentinel(f, True) for f in range(3)}
    out["sleep"] = sentinel(0, False)
    return out


# ---- 12 ghost -----------------------------------------------------------------
def ghost(f, facing, w=17, h=17, mat="white", eye=1):
    cv = Canvas(w, h)
    bob = (0, 1, 0)[f % 3]
    cv.ellipse(w / 2, 6.5 + bob, 6, 5.5, mat, shade=SPHERE)
    # wavy skirt
    pts = [(w / 2 - 6, 7 + bob), (w / 2 + 6, 7 + bob)]
    tail = []
    for i in range(7):
        x = w / 2 + 6 - i * 2
        y = 14 + bob + (1 if (i + f) % 2 else -1)
        tail.append((x, y))
    cv.poly([pts[0], pts[1]] + tail + [(w / 2 - 6, 13 + bob)], mat)
    dx = -2 if facing == "left" else 1
    cv.px(int(w / 2) + dx - 1, 6 + bob, eye)
    cv.px(int(w / 2) + dx + 2, 6 + bob, eye)
    cv.px(int(w / 2) + dx - 1, 7 + bob, eye)
    cv.px(int(w / 2) + dx + 2, 7 + bob, eye)
    cv.ellipse(w / 2 + dx + 0.5, 10 + bob, 1.4, 1.0 + (f == 1) * 0.6, "night", shade=FLAT, tone=2)
    # little arms
    ax = 2 if facing == "left" else w - 3
    cv.ellipse(ax + 0.5, 9 + bob - (f == 2), 1.6, 1.6, mat)
    return cv.render()


def t12():
    out = {}
    for f in range(3):
        out["f%d left" % f] = ghost(f, "left")
        out["f%d right" % f] = ghost(f, "right")
    return out


# ---- 13 great bat, 18 bat ---------------------------------------------------------
def bat(w, h, pose, body="purple", wing="indigo", eye=27, big=False):
    cv = Canvas(w, h)
    cx = w / 2.0
    if pose == "fold":
        cv.ellipse(cx, h / 2.0, 4.5 if big else 3.5, h / 2.0 - 1.5, wing, shade=SPHERE)
        cv.px(int(cx) - 2, int(h / 2.0) - 1, eye)
        cv.px(int(cx) + 1, int(h / 2.0) - 1, eye)
        return cv.render()
    span = {"mid": (w / 2.0 - (4 if big else 1)), "wide": w / 2.0 - 0.5,
            "up": w / 2.0 - 2, "down": w / 2.0 - 2}[pose]
    by = h / 2.0
    tipy = {"mid": by - 1, "wide": by, "up": 1.5, "down": h - 2.0}[pose]
    for sgn in (-1, 1):
        tip = cx + sgn * span
        pts = [(cx + sgn * 2, by - 2), (cx + sgn * span * 0.55, tipy - 1), (tip, tipy),
               (cx + sgn * span * 0.75, tipy + 2.5), (cx + sgn * span * 0.5, by + 2),
               (cx + sgn * span * 0.3, by + 3.5), (cx + sgn * 1.5, by + 2)]
        cv.poly(pts, wing, shade=EDGE)
    rb = 3.6 if big else 3.0
    cv.ellipse(cx, by, rb, rb + 0.4, body, shade=SPHERE, ol=True)
    for sgn in (-1, 1):
        cv.px(int(cx + sgn * 2 - (1 if sgn > 0 else 0)), int(by - rb - 0.5), kit.RAMPS[body][2])
    cv.px(int(cx) - 2, int(by) - 1, eye)
    cv.px(int(cx) + 1, int(by) - 1, eye)
    cv.px(int(cx) - 1, int(by) + 1, 21)
    cv.px(int(cx), int(by) + 1, 21)
    return cv.render()


def t13():
    return {"f0": bat(32, 15, "mid", "blood", "plum", 8, big=True),
            "f1": bat(32, 15, "wide", "blood", "plum", 8, big=True),
            "sleep": bat(32, 15, "fold", "blood", "plum", 8, big=True)}


BATS = kit.read_grids(os.path.join(kit.ROOT, "content", "images", "creatures", "bats.txt"))


def small_bat(name, body="purple", wing="plum", eye=27):
    rows, legend = BATS[name]
    roles = {"wing": wing, "body": body, "eye": eye}
    lg = {ch: roles.get(v, v) if isinstance(v, str) else v for ch, v in legend.items()}
    cv = Canvas(16, 14)
    cv.stamp(0, 0, [r.replace("b", ".").replace("e", ".").replace("f", ".").replace("c", ".") for r in rows],
             {"w": lg["w"]})
    cv.stamp(0, 0, [r.replace("w", ".") for r in rows], {k: v for k, v in lg.items() if k != "w"},
             fillmat=body, ol=True, floor=kit.last_id(cv))
    return cv.render()


def t18():
    # a rust-brown bat with pale wings: it lives in the dark, so it must not be dark
    look = dict(body="brown", wing="rose", eye=8)
    return {"f0": small_bat("bat_up", **look), "f1": small_bat("bat_down", **look),
            "sleep": small_bat("bat_fold", **look)}


# ---- 14 centipede ------------------------------------------------------------------
def t14():
    out = {}
    for f in range(2):
        cv = Canvas(41, 16)
        segs = [(6 + i * 4.6, 8 + (0.8 if (i + f) % 2 else -0.8)) for i in range(8)]
        for i, (x, y) in enumerate(segs):
            for sgn in (-1, 1):
                off = 1 if (i + f) % 2 else -1
                cv.line(int(x), int(y + sgn * 3), int(x + off), int(y + sgn * 6), "wood")
        for i, (x, y) in enumerate(reversed(segs[1:])):
            cv.ellipse(x, y, 3.2, 3.6, "orange" if i % 2 else "fire", shade=SPHERE, ol=True)
        hx, hy = segs[0]
        cv.ellipse(hx - 1, hy, 4.2, 4.2, "red", shade=SPHERE, ol=True)
        cv.px(int(hx) - 3, int(hy) - 2, 8)
        cv.px(int(hx) - 3, int(hy) + 1, 8)
        cv.line(int(hx) - 5, int(hy) - 3, int(hx) - 6, int(hy) - 6 + f, "wood")
        cv.line(int(hx) - 5, int(hy) + 3, int(hx) - 6, int(hy) + 6 - f, "wood")
        cv.line(int(segs[-1][0]) + 3, int(segs[-1][1]), 39, int(segs[-1][1]) - 2 + 2 * f, "blood")
        out["f%d" % f] = cv.render()
    return out


# ---- 17 blade trap -------------------------------------------------------------
def t17():
    cv = Canvas(16, 16)
    for a in range(8):
        ang = a * math.pi / 4
        tip = (8 + 7.2 * math.cos(ang), 8 + 7.2 * math.sin(ang))
        l = (8 + 3 * math.cos(ang + 0.5), 8 + 3 * math.sin(ang + 0.5))
        r = (8 + 3 * math.cos(ang - 0.5), 8 + 3 * math.sin(ang - 0.5))
        cv.poly([tip, l, r], "gold" if a % 2 else "orange")
    cv.ellipse(8, 8, 4, 4, "blood", shade=SPHERE, ol=True)
    cv.ellipse(8, 8, 1.8, 1.8, "fire", shade=SPHERE)
    return {"f0": cv.render()}


# ---- 20 crystal switch -------------------------------------------------------------
def crystal(state):
    cv = Canvas(16, 16)
    cv.rect(2, 11, 12, 4, "bronze", shade=BAND)
    cv.rect(4, 10, 8, 2, "wood")
    mat = "fire" if state == 0 else "sky"
    cv.poly([(8, 0.5), (13, 6), (8, 11.5), (3, 6)], mat, shade=EDGE)
    cv.poly([(8, 0.5), (8, 11.5), (3, 6)], mat, shade=FLAT, tone=3)
    cv.px(6, 4, 21)
    cv.px(7, 3, 21)
    return cv.render()


def t20():
    return {"f0": crystal(0), "on": crystal(1)}


# ---- 21 river lurker -------------------------------------------------------------
def lurker(f, facing):
    cv = Canvas(16, 15)
    dx = -1 if facing == "left" else 1
    rise = f  # the second frame rises a pixel out of the water
    # crest and ear fins behind the head
    # a tall spined fin along its back, like a sail out of the water
    for k in range(4):
        bx = 8 - dx * (3.5 - k * 1.8)
        cv.poly([(bx - 1.2, 5 - rise), (bx - dx * 0.6, -0.4 + k * 0.5 - rise + 1), (bx + 1.2, 5 - rise)], "red")
    cv.poly([(8 - dx * 5, 6 - rise), (8 - dx * 7.5, 3.5 - rise), (8 - dx * 5.5, 8.5 - rise)], "gold")
    cv.ellipse(8, 8 - rise, 5, 5.2, "orange", shade=SPHERE, ol=True)
    # pale belly and snout toward the facing side
    cv.ellipse(8 + dx * 2.5, 9.5 - rise, 2.8, 2.6, "sand", shade=SPHERE)
    ex = 8 + dx * 1 - (1 if dx < 0 else 0)
    cv.px(ex, 6 - rise, 21)
    cv.px(ex + dx, 6 - rise, 21)
    cv.px(ex + dx, 7 - rise, 1)
    cv.px(ex, 7 - rise, 21)
    mx = int(8 + dx * 4) - (1 if dx < 0 else 0)
    cv.px(mx, 10 - rise, 1)
    cv.px(mx - dx, 10 - rise, 1)
    # the water around it: a ring cut across the body, drops in the second frame
    yy, xx = np.mgrid[0:15, 0:16]
    rr = ((xx + 0.5 - 8) / 7.6) ** 2 + ((yy + 0.5 - 12.2) / 2.6) ** 2
    ring = (rr <= 1.0)
    inner = ((xx + 0.5 - 8) / 5.5) ** 2 + ((yy + 0.5 - 12.2) / 1.5) ** 2 <= 1.0
    cv.erase(ring & (yy >= 12))
    cv.raw[ring & ~inner] = 20
    cv.raw[inner & (yy >= 12)] = 16
    if f:
        for x, y in ((2, 6), (13, 5), (1, 9)):
            cv.rawpx(x, y, 19)
    return cv.render()


def t21():
    out = {}
    for f in range(2):
        out["f%d left" % f] = lurker(f, "left")
        out["f%d right" % f] = lurker(f, "right")
    return out


# ---- 22 lantern wraith -------------------------------------------------------------
def t22():
    out = {}
    for f in range(2):
        cv = Canvas(16, 23)
        b = f
        cv.poly([(8, 1 + b), (13.5, 8 + b), (14.5, 19 + b), (11, 17 + b), (8, 20 + b), (5, 17 + b),
                 (1.5, 19 + b), (2.5, 8 + b)], "indigo", shade=EDGE)
        cv.ellipse(8, 7 + b, 4, 3.5, "night", shade=FLAT, tone=1)
        cv.px(6, 7 + b, 19)
        cv.px(9, 7 + b, 19)
        # lantern on a chain, swinging
        lx = 12 + (1 if f else -1)
        cv.line(12, 11 + b, lx, 14 + b, "iron")
        cv.rect(lx - 2, 15 + b, 4, 5, "bronze")
        cv.rect(lx - 1, 16 + b, 2, 3, "gold", shade=FLAT, tone=2)
        for dx, dy in ((-3, 0), (3, 1), (0, 5)):
            cv.rawpx(lx + dx, 17 + b + dy, 8 if f else 21)
        out["f%d" % f] = cv.render()
    return out


# ---- 23 crab -------------------------------------------------------------------
def t23():
    # a blue shore crab: it shows on the browns and greys of the mountains
    out = {}
    for f in range(2):
        cv = Canvas(26, 17)
        for sgn in (-1, 1):
            for k in range(3):
                x0 = 13 + sgn * (3 + k * 2)
                cv.line(x0, 11, x0 + sgn * 2, 15 - ((k + f) % 2), "navy")
        cv.ellipse(13, 9, 7, 5, "blue", shade=SPHERE)
        ly = 3 if f else 6
        for sgn in (-1, 1):
            cx = 13 + sgn * 9
            cv.line(13 + sgn * 5, 8, int(cx), ly + 3, "blue", width=2)
            cv.ellipse(cx, ly, 3.2, 2.8, "sky", shade=SPHERE, ol=True)
            cv.px(int(cx) - (0 if sgn < 0 else 1), ly - 2 + (1 if f else 0), -1 if False else 2)
        for x in (11, 14):
            cv.rect(x, 2, 1, 4, "navy", shade=FLAT, tone=2)
            cv.ellipse(x + 0.5, 2.5, 1.2, 1.2, "white", shade=FLAT)
            cv.px(x, 2, 1)
        cv.px(12, 11, 2)
        cv.px(13, 11, 2)
        cv.shadow(7, 18, 16, 14)
        out["f%d" % f] = cv.render()
    return out


# ---- 26 flame skull ------------------------------------------------------------------
def skull_flame(f, lit):
    cv = Canvas(14, 16)
    if lit:
        for i, (x, y, r) in enumerate(((7, 5, 5.5), (4, 3 - f, 2.5), (10, 3 + f - 1, 2.5), (7, 1 + f, 2))):
            cv.ellipse(x, y, r, r + 0.5, "sky" if i else "ice", shade=SPHERE, outline=False)
    cv.ellipse(7, 8.5, 5, 4.8, "bone", shade=SPHERE, ol=True)
    cv.rect(4, 12, 6, 3, "bone", ol=True)
    for x in (4, 8):
        cv.rect(x, 8, 2, 2, "night", shade=FLAT, tone=2)
        if lit:
            cv.px(x, 8, 19 if f else 21)
    cv.px(6, 11, 1)
    cv.px(7, 11, 1)
    for x in (5, 7, 9):
        cv.px(x, 14, 25)
    return cv.render()


def t26():
    return {"f0": skull_flame(0, True), "f1": skull_flame(1, True), "sleep": skull_flame(0, False)}


# ---- 27 spitter --------------------------------------------------------------------
def spitter(f, d):
    cv = Canvas(16, 17)
    o = Facing(cv, d)
    sw = {0: 0, 1: 0, 2: 1.0, 3: -0.4}[f]
    # little feet behind, stepping in turn
    for k, side in enumerate((-1, 1)):
        for j in range(2):
            uu = 8 + side * (2 + j * 3)
            vv = 3.5 if (j + f + k) % 2 else 2.5
            o.ellipse(uu, vv, 1.5, 2.0, "red", shade=EDGE)
    o.ellipse(8, 8, 5.6 + sw, 5.3 + sw, "rose", shade=SPHERE, ol=True)
    # the snout it spits from, swelling before the shot
    sn = 13.2 + (1 if f == 3 else 0)
    o.ellipse(8, sn, 2.4 + (f == 2) * 0.7, 2.2, "pink", shade=SPHERE, ol=True)
    o.px(7.5, sn + 0.5, 2)
    # eyes: white with a dark pupil, looking ahead
    if d != "up":
        for uu in (5.0, 10.0):
            o.px(uu, 9.0, 21)
            o.px(uu, 10.0, 1)
            o.px(uu + (1 if uu < 8 else -1), 9.0, 21)
    else:
        o.px(6.5, 6.0, 29)
        o.px(9.0, 5.0, 29)
    out = cv.render()
    return out


def t27():
    out = {}
    for f in range(4):
        for d in DIRS:
            out["f%d %s" % (f, d)] = spitter(f, d)
    return out


# ---- 36 gargoyle, 49 obsidian statue ----------------------------------------------
STATUES = kit.read_grids(os.path.join(kit.ROOT, "content", "images", "creatures", "statues.txt"))


def statue(mat, eye, horn, plinth):
    rows, legend = STATUES["gargoyle"]
    r = kit.RAMPS[mat]
    roles = {"stone": mat, "cut": r[1], "horn": horn, "plinth": plinth, "base": plinth, "eye": eye,
             "mouth": 1, "teeth": 20, "nostril": r[1]}
    lg = {ch: roles[v] for ch, v in legend.items()}
    cv = Canvas(16, 16)
    # the plinth first, so the bust sits on it
    base_rows = [row if j >= 12 else "." * 16 for j, row in enumerate(rows)]
    bust_rows = [row if j < 12 else "." * 16 for j, row in enumerate(rows)]
    cv.stamp(0, 0, base_rows, {k: v for k, v in lg.items() if k in "pP"})
    cv.stamp(0, 0, bust_rows, {k: v for k, v in lg.items() if k not in "pP"}, fillmat=mat)
    return cv.render()


def t36():
    return {"f0": statue("stone", 8, "bone", "dark")}


def t49():
    return {"f0": statue("indigo", 27, "plum", "night")}


# ---- 42 ice slug ---------------------------------------------------------------------
def t42():
    out = {}
    for f in range(2):
        cv = Canvas(26, 19)
        stretch = 1.2 if f else 0
        cv.ellipse(14 - stretch, 12.5, 10 + stretch, 5, "ice", shade=SPHERE)
        for i, x in enumerate((9, 13, 17, 21)):
            hgt = (6, 8, 7, 5)[i] - f
            cv.poly([(x - 2, 10), (x, 10 - hgt), (x + 2, 10)], "white" if i % 2 else "sky", shade=EDGE)
        cv.ellipse(5 - stretch, 12.5, 4, 3.5, "ice", shade=SPHERE, ol=True)
        cv.px(4 - int(stretch), 11, 1)
        cv.px(6 - int(stretch), 11, 1)
        cv.line(3 - int(stretch), 8, 2 - int(stretch), 6 + f, "sky")
        cv.shadow(5, 22, 18, 16)
        out["f%d" % f] = cv.render()
    return out


# ---- 51 grabbing hand --------------------------------------------------------------
HANDS = kit.read_grids(os.path.join(kit.ROOT, "content", "images", "creatures", "hand.txt"))


def hand(closed):
    rows, legend = HANDS["hand_closed" if closed else "hand_open"]
    # a pale, bloodless hand that shows on the darkest floor
    mat = "bone"
    r = kit.RAMPS[mat]
    roles = {"hand": mat, "crease": r[1], "nail": 28, "cuff": "red", "band": "gold"}
    lg = {ch: roles[v] for ch, v in legend.items()}
    cv = Canvas(24, 22)
    cv.stamp(0, 0, rows, lg, fillmat=mat)
    return cv.render()


def hand_shadow():
    im = kit.blank(20, 6)
    yy, xx = np.mgrid[0:6, 0:20]
    m = ((xx + 0.5 - 10) / 9.5) ** 2 + ((yy + 0.5 - 3) / 2.8) ** 2 <= 1
    im[m] = 14
    m2 = ((xx + 0.5 - 10) / 6.5) ** 2 + ((yy + 0.5 - 3) / 1.8) ** 2 <= 1
    im[m2] = 1
    return im


def t51():
    return {"f0": hand(False), "f1": hand(True), "shadow": hand_shadow()}


# ---- 52 birds -------------------------------------------------------------------------
def bird(f, facing, angry):
    cv = Canvas(16, 17)
    dx = -1 if facing == "left" else 1
    body = "white" if not angry else "rose"
    # legs
    for i, x in enumerate((6, 9)):
        up = 1 if (i == f) else 0
        cv.rect(x, 13 - up, 1, 3, "orange", shade=FLAT, tone=2)
    cv.ellipse(8 - dx * 1, 9.5, 5.5, 4.5, body, shade=SPHERE)
    # tail
    cv.poly([(8 - dx * 5, 8), (8 - dx * 7.5, 3.5 - angry), (8 - dx * 3, 6)], body)
    cv.ellipse(8 + dx * 3, 5, 3, 3, body, shade=SPHERE, ol=True)
    cv.px(int(8 + dx * 4) - (1 if dx < 0 else 0), 2, 27)
    cv.px(int(8 + dx * 3) - (1 if dx < 0 else 0), 2 - (1 if angry else 0), 27)
    beak_x = int(8 + dx * 6.2) - (1 if dx < 0 else 0)
    cv.px(beak_x, 5, 8)
    cv.rawpx(beak_x + dx, 5, 5)
    ex = int(8 + dx * 3.6) - (1 if dx < 0 else 0)
    cv.px(ex, 4, 27 if angry else 1)
    if angry:
        cv.px(ex - dx, 3, 1)
    # wing
    wy = 9 - (2 if (angry and f == 1) else 0)
    cv.ellipse(8 - dx * 1.5, wy, 3, 2, body, ol="shadow")
    if angry and f == 1:
        cv.rawpx(int(8 - dx * 5), 6, 21)
    cv.shadow(5, 10, 16, 14)
    return cv.render()


def t52():
    out = {}
    for f in range(2):
        for facing in ("left", "right"):
            out["f%d %s" % (f, facing)] = bird(f, facing, False)
            out["angry f%d %s" % (f, facing)] = bird(f, facing, True)
    return out


# ---- the dying puff --------------------------------------------------------------------
def explo():
    out = {}
    for f in range(7):
        cv = Canvas(28, 28)
        if f == 0:
            for a in range(8):
                ang = a * math.pi / 4
                r = 11 if a % 2 == 0 else 8
                cv.line(14, 14, int(14 + r * math.cos(ang)), int(14 + r * math.sin(ang)), "gold",
                        outline=False)
            cv.ellipse(14, 14, 7, 7, "gold", shade=SPHERE, outline=False)
            cv.ellipse(14, 14, 2.5, 2.5, "white", shade=FLAT, outline=False)
        elif f <= 4:
            r = 4 + f * 2.2
            n = 6 + f
            for i in range(n):
                a = i * 2 * math.pi / n + f * 0.3
                x, y = 14 + r * 0.6 * math.cos(a), 14 + r * 0.6 * math.sin(a)
                cv.ellipse(x, y, 3.2 + (2 - abs(f - 2.5)) * 0.6, 3.0 + (2 - abs(f - 2.5)) * 0.6,
                           "white" if f < 3 else "stone", shade=SPHERE)
            if f <= 2:
                cv.ellipse(14, 14, 3 - f * 0.5, 3 - f * 0.5, "gold", shade=FLAT, outline=False)
        else:
            r = 11 + (f - 5) * 2
            for i in range(8):
                a = i * math.pi / 4 + 0.4
                x, y = 14 + r * math.cos(a), 14 + r * math.sin(a)
                cv.ellipse(x, y, 2.0 - (f - 5) * 0.7, 2.0 - (f - 5) * 0.7, "stone", shade=FLAT,
                           outline=(f == 5))
        im = cv.render()
        out["puff %d" % f] = im
    return out


DRAWERS = {3: t3, 4: t4, 6: t6, 7: t7, 10: t10, 11: t11, 12: t12, 13: t13, 14: t14, 17: t17, 18: t18,
           20: t20, 21: t21, 22: t22, 23: t23, 26: t26, 27: t27, 36: t36, 42: t42, 49: t49, 51: t51,
           52: t52}
