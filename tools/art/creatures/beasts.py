#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The big brutes, each family with a body of its own so a player tells
them apart by their shape alone:

- the ogre: a pot-bellied hulk, its small head sunk between its shoulders,
  long arms and a club on its shoulder;
- the boarmen: hunched under a bristling mane, a wide head with ears and
  tusks, a broad axe;
- the lizardmen (the lizardman, its champion and the archer): lean and
  upright, a crested head on a thin neck, a long tail on the ground and a
  tall weapon;
- the lion beast: a four-legged beast with a great mane and a tufted tail.

Each figure is drawn facing down, up and left; facing right is the left
picture mirrored. Frames 0 and 1 are the two steps of the walk.
"""
import math

import kit
from kit import Canvas, FLAT, EDGE, SPHERE, BAND
from people_enemies import cells_layout0


def spikes(cv, pts, mat, **kw):
    """Small triangles (base centre, tip) along an edge: manes, crests."""
    for (bx, by), (tx, ty), half in pts:
        dx, dy = tx - bx, ty - by
        n = math.hypot(dx, dy) or 1.0
        px, py = -dy / n * half, dx / n * half
        cv.poly([(bx + px, by + py), (tx, ty), (bx - px, by - py)], mat, **kw)


def hline(cv, x, y, n, colour):
    """A row of fixed colour over the figure (brows, mouths)."""
    for k in range(n):
        cv.px(int(x) + k, int(y), colour)


def stride(f, sgn):
    """How far a foot is lifted in frame f (one foot per frame)."""
    return 1 if (sgn < 0) == (f == 0) else 0


# ---- the ogre --------------------------------------------------------------
def ogre(view, f, look, w=21, h=26):
    cv = Canvas(w, h)
    cx = w / 2.0
    bob = f
    skin, cloth, club = look["skin"], look["cloth"], look["club"]
    if view in ("down", "up"):
        # the club, held in the ogre's right hand, rises behind its shoulder
        cside = 1 if view == "down" else -1
        clx = cx + cside * 7.5
        top = 6 - f  # the club's head, lifted with the step
        if view == "up":
            cv.poly([(clx - 1, 19 - bob), (clx + 1, 19 - bob), (clx + 2.4, top - 1), (clx - 2.4, top - 1)],
                    club, shade=EDGE)
            cv.ellipse(clx, top, 2.6, 3.6, club, shade=SPHERE)
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            lx = cx + sgn * 3.6
            cv.rect(int(lx - 2), 20 - lift, 4, 4, skin, shade=BAND)
            cv.rect(int(lx - 2.5), 23 - lift, 5, 2, look["boot"], shade=FLAT, tone=1)
        # belly and shoulders: one broad hump of a body
        cv.ellipse(cx, 15 + bob * 0.5, 8.2, 7.2, skin, shade=SPHERE)
        cv.ellipse(cx, 10 + bob, 9.2, 3.6, skin, shade=SPHERE)
        cv.poly([(cx - 7, 19 + bob * 0.5), (cx + 7, 19 + bob * 0.5), (cx + 5, 22), (cx + 1, 21.5), (cx - 2, 22.5),
                 (cx - 5.5, 22)], cloth, shade=EDGE)
        cv.rect(int(cx - 7), int(18 + bob * 0.5), 14, 1, look["belt"], shade=FLAT, tone=2)
        if view == "down":
            cv.ellipse(cx, 15.5, 4.5, 3.5, skin, shade=FLAT, tone=3)
            cv.px(int(cx), 16, kit.RAMPS[skin][1])
        # long arms hanging to the knees, big fists
        for sgn in (-1, 1):
            ax = cx + sgn * 8.2
            swing = (1 if (sgn > 0) == (f == 1) else 0)
            cv.ellipse(ax, 13 + bob, 2.4, 5, skin, shade=SPHERE, ol=True)
            cv.ellipse(ax + sgn * 0.2, 19 + bob - swing, 2.6, 2.4, skin, shade=SPHERE, ol=True)
        if view == "down":
            cv.poly([(clx - 1, 19 - bob), (clx + 1, 19 - bob), (clx + 2.4, top - 1), (clx - 2.4, top - 1)],
                    club, shade=EDGE, ol=True)
            cv.ellipse(clx, top, 2.6, 3.6, club, shade=SPHERE, ol=True)
            for dy in (-2, 1):
                cv.px(int(clx) + 2, top + dy, look["spike"])
            cv.ellipse(clx, 18.5 - bob, 2.4, 2.2, skin, shade=SPHERE, ol=True)
        # the small head, sunk low between the shoulders
        hy = 6.5 + bob
        cv.ellipse(cx, hy, 4.2, 3.9, skin, shade=SPHERE, ol=True)
        cv.ellipse(cx, hy - 3.4, 1.6, 1.4, look["hair"], shade=SPHERE, ol=True)
        if view == "down":
            hline(cv, cx - 3, hy - 1, 6, kit.RAMPS[skin][1])
            cv.px(int(cx - 2), int(hy), look["eye"])
            cv.px(int(cx + 1), int(hy), look["eye"])
            cv.rect(int(cx - 2), int(hy + 2), 4, 1, look["mouth"], shade=FLAT, tone=1)
            cv.px(int(cx - 2), int(hy + 1), 21)
            cv.px(int(cx + 1), int(hy + 1), 21)
        cv.shadow(int(cx - 6), int(cx + 5), h - 1, 14)
        return cv.render()
    # facing left: a hunched profile, the belly out in front
    for k, lx in enumerate((7, 12)):
        lift = stride(f, -1 if k == 0 else 1)
        cv.rect(lx, 20 - lift, 4, 4, skin, shade=BAND)
        cv.rect(lx - 1, 23 - lift, 5, 2, look["boot"], shade=FLAT, tone=1)
    cv.poly([(14, 19 - bob), (16, 19 - bob), (19.5, 5 - f), (15.5, 4 - f)], club, shade=EDGE)
    cv.ellipse(17.4, 5 - f, 2.8, 3.4, club, shade=SPHERE)
    cv.px(19, 3 - f, look["spike"])
    cv.px(20, 6 - f, look["spike"])
    cv.ellipse(10, 15 + bob * 0.5, 8, 7, skin, shade=SPHERE)
    cv.ellipse(13, 10 + bob, 6, 4.5, skin, shade=SPHERE)
    cv.poly([(4, 19), (16, 19), (16, 22), (10, 22.5), (5, 21)], look["cloth"], shade=EDGE)
    cv.rect(4, 18, 12, 1, look["belt"], shade=FLAT, tone=2)
    cv.ellipse(6, 16, 3.5, 3, skin, shade=FLAT, tone=3)
    hy = 8 + bob
    cv.ellipse(7, hy, 4.2, 3.8, skin, shade=SPHERE, ol=True)
    cv.ellipse(8.5, hy - 3.2, 1.5, 1.3, look["hair"], shade=SPHERE, ol=True)
    hline(cv, 3, hy - 1, 4, kit.RAMPS[skin][1])
    cv.px(4, int(hy), look["eye"])
    cv.rect(3, int(hy + 2), 3, 1, look["mouth"], shade=FLAT, tone=1)
    cv.px(4, int(hy + 1), 21)
    # the near arm hangs in front, the fist by the knee
    cv.ellipse(10, 13 + bob, 2.6, 5, skin, shade=SPHERE, ol=True)
    cv.ellipse(9.5, 19 + bob - f, 2.7, 2.4, skin, shade=SPHERE, ol=True)
    cv.ellipse(15, 18.5 - bob, 2.2, 2.0, skin, shade=SPHERE, ol=True)
    cv.shadow(5, 16, h - 1, 14)
    return cv.render()


def t2():
    look = {"skin": "stone", "cloth": "wood", "belt": "brown", "club": "brown", "spike": 22, "boot": "wood",
            "hair": "night", "eye": 27, "mouth": "blood"}
    return cells_layout0(21, 26, 2, lambda v, f: ogre(v, f, look))


# ---- the boarmen -------------------------------------------------------------
def boar(view, f, look, w=24, h=25):
    cv = Canvas(w, h)
    cx = w / 2.0
    bob = f
    hide, mane = look["hide"], look["mane"]
    if view in ("down", "up"):
        # the axe: a tall haft in the right hand, a broad blade above it
        aside = 1 if view == "down" else -1
        ax = cx + aside * 9
        def axe(**kw):
            cv.rect(int(ax), 4 - bob, 1, 18, look["haft"], shade=FLAT, tone=2, **kw)
            blade = [(ax + 0.5, 3 - bob), (ax + 0.5 - aside * 4.5, 1 - bob), (ax + 0.5 - aside * 5.5, 5 - bob),
                     (ax + 0.5 - aside * 4.5, 9 - bob), (ax + 0.5, 7 - bob)]
            cv.poly(blade, look["blade"], shade=EDGE, **kw)
        if view == "up":
            axe()
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            lx = cx + sgn * 4
            cv.rect(int(lx - 2), 19 - lift, 4, 4, hide, shade=BAND)
            cv.rect(int(lx - 2), 22 - lift, 4, 2, look["hoof"], shade=FLAT, tone=2)
        # the hump of the shoulders, bristling along its top
        spikes(cv, [((cx + dx, 8), (cx + dx * 1.25, 8 - 3.2 + abs(dx) * 0.12), 1.4) for dx in (-8, -5, -2, 2, 5, 8)],
               mane, shade=EDGE)
        cv.poly([(cx - 10, 11), (cx - 7, 7), (cx + 7, 7), (cx + 10, 11), (cx + 7, 20), (cx - 7, 20)], hide,
                shade=BAND)
        cv.rect(int(cx - 7), 17, 14, 2, look["belt"], shade=FLAT, tone=2)
        if view == "down":
            cv.line(int(cx - 6), 9, int(cx + 5), 16, look["strap"], width=1, outline=False)
        for sgn in (-1, 1):
            cv.ellipse(cx + sgn * 9.5, 14 + bob, 2.6, 4.2, hide, shade=SPHERE, ol=True)
            cv.ellipse(cx + sgn * 9.6, 18 + bob, 2.4, 2.1, look["hand"], shade=SPHERE, ol=True)
        if view == "down":
            axe(ol=True)
            cv.ellipse(ax, 16 + bob, 2.2, 2.0, look["hand"], shade=SPHERE, ol=True)
        # the wide head: ears out, tusks up, low between the shoulders
        hy = 9 + bob
        if view == "down":
            for sgn in (-1, 1):
                cv.poly([(cx + sgn * 3, hy - 3), (cx + sgn * 8.5, hy - 6), (cx + sgn * 6, hy)], hide, shade=EDGE)
            cv.ellipse(cx, hy, 5.4, 4.4, hide, shade=SPHERE, ol=True)
            cv.ellipse(cx, hy + 3, 3.4, 2.4, look["snout"], shade=SPHERE, ol=True)
            cv.px(int(cx - 2), int(hy + 3), 2)
            cv.px(int(cx + 1), int(hy + 3), 2)
            for sgn in (-1, 1):
                tx = cx + sgn * 3.5
                cv.poly([(tx - 0.8, hy + 4.5), (tx + 0.8, hy + 4.5), (tx + sgn * 2.2, hy + 0.5)], "bone",
                        shade=FLAT, tone=2)
                cv.px(int(cx + sgn * 2.5 - (1 if sgn < 0 else 0)), int(hy - 1), look["eye"])
        else:
            for sgn in (-1, 1):
                cv.poly([(cx + sgn * 3, hy - 3), (cx + sgn * 8.5, hy - 6), (cx + sgn * 6, hy)], hide, shade=EDGE)
            cv.ellipse(cx, hy, 5.4, 4.4, hide, shade=SPHERE, ol=True)
            spikes(cv, [((cx + dx, hy - 2), (cx + dx, hy - 6), 1.2) for dx in (-2, 1)], mane, shade=EDGE)
            for sgn in (-1, 1):
                cv.poly([(cx + sgn * 5, hy + 1), (cx + sgn * 6.8, hy + 1), (cx + sgn * 7.5, hy - 2.5)], "bone",
                        shade=FLAT, tone=2)
        cv.shadow(int(cx - 7), int(cx + 6), h - 1, 14)
        return cv.render()
    # facing left: bent forward, the snout out in front, the mane down the back
    for k, lx in enumerate((8, 15)):
        lift = stride(f, -1 if k == 0 else 1)
        cv.rect(lx, 19 - lift, 4, 4, hide, shade=BAND)
        cv.rect(lx, 22 - lift, 4, 2, look["hoof"], shade=FLAT, tone=2)
    spikes(cv, [((x, 7 + (x - 12) * 0.22), (x + 2.2, 3.5 + (x - 12) * 0.3), 1.4) for x in (10, 13, 16, 19)],
           mane, shade=EDGE)
    cv.poly([(7, 10), (11, 6), (18, 7), (22, 12), (20, 20), (8, 20)], hide, shade=BAND)
    cv.rect(8, 17, 13, 2, look["belt"], shade=FLAT, tone=2)
    # the axe held before it, blade forward
    cv.rect(6, 5 - bob, 1, 17, look["haft"], shade=FLAT, tone=2)
    cv.poly([(6.5, 4 - bob), (2, 2 - bob), (0.6, 6 - bob), (2, 10 - bob), (6.5, 8 - bob)], look["blade"], shade=EDGE)
    hy = 11 + bob
    cv.poly([(10, hy - 3), (13.5, hy - 7), (13, hy - 1)], hide, shade=EDGE)
    cv.ellipse(8.5, hy, 4.6, 4.0, hide, shade=SPHERE, ol=True)
    cv.ellipse(4.2, hy + 1.5, 2.6, 2.2, look["snout"], shade=SPHERE, ol=True)
    cv.px(2, int(hy + 1), 2)
    cv.poly([(4.5, hy + 3), (6, hy + 3), (3.5, hy - 1.5)], "bone", shade=FLAT, tone=2)
    cv.px(7, int(hy - 1), look["eye"])
    cv.ellipse(10.5, 15 + bob, 2.6, 4, hide, shade=SPHERE, ol=True)
    cv.ellipse(7.2, 16 + bob, 2.3, 2.1, look["hand"], shade=SPHERE, ol=True)
    cv.shadow(6, 19, h - 1, 14)
    return cv.render()


def t34():
    look = {"hide": "tan", "mane": "dark", "snout": "pink", "eye": 1, "hoof": "night", "belt": "iron",
            "strap": "iron", "hand": "sand", "haft": "wood", "blade": "steel"}
    return cells_layout0(24, 25, 2, lambda v, f: boar(v, f, look))


def t39():
    look = {"hide": "dark", "mane": "blood", "snout": "rose", "eye": 8, "hoof": "night", "belt": "bronze",
            "strap": "bronze", "hand": "iron", "haft": "night", "blade": "golden"}
    return cells_layout0(24, 25, 2, lambda v, f: boar(v, f, look))


# ---- the lizardmen ------------------------------------------------------------
def lizard(view, f, look, w=22, h=25, pose="walk"):
    """A lean reptile standing upright; its body is laid out for a 25 pixel
    frame and stretched to h."""
    cv = Canvas(w, h)
    cx = w / 2.0
    s = (h - 1) / 24.0
    bob = f if pose == "walk" else 0
    Y = lambda y: y * s  # noqa: E731
    scale, belly, crest = look["scale"], look["belly"], look["crest"]
    gear = look.get("gear", ())
    if view in ("down", "up"):
        # the tail sweeps out on the ground behind one foot
        tside = 1 if view == "down" else -1
        sw = 1 if f else 0
        cv.poly([(cx + tside * 1, Y(17)), (cx + tside * 3.5, Y(17.5)), (cx + tside * (9.8 - sw), Y(23.5)),
                 (cx + tside * (6 - sw), Y(22.5))], scale, shade=EDGE)
        for g in gear:
            g(cv, view, f, cx, Y, back=True)
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            kx = cx + sgn * 2.6
            cv.line(int(kx), int(Y(17)), int(kx + sgn * 1), int(Y(21)) - lift, scale, width=2)
            cv.rect(int(kx + sgn * 1 - 1), int(Y(23)) - lift, 3, 1, look["claw"], shade=FLAT, tone=2)
        cv.ellipse(cx, Y(14) + bob * 0.5, 4.2, 4.6 * s, scale, shade=SPHERE)
        cv.ellipse(cx, Y(18), 3.4, 2.2, look["loin"], shade=EDGE)
        if view == "down":
            cv.ellipse(cx, Y(14.5) + bob * 0.5, 2.0, 3.4 * s, belly, shade=EDGE)
            for k in range(3):
                cv.px(int(cx) - 1 + (k % 2), int(Y(12.5 + k * 1.6) + bob * 0.5), kit.RAMPS[belly][1])
        for sgn in (-1, 1):
            cv.line(int(cx + sgn * 4), int(Y(10.5)) + bob, int(cx + sgn * 5.5), int(Y(15.5)) + bob, scale, width=1,
                    shade=EDGE)
            cv.ellipse(cx + sgn * 5.6, Y(16) + bob, 1.4, 1.3, scale, shade=SPHERE, ol=True)
        cv.rect(int(cx - 1), int(Y(8.5)) + bob, 2, int(Y(2)) + 1, scale, shade=BAND)
        hy = Y(5.5) + bob
        spikes(cv, [((cx + dx, hy - 2.5), (cx + dx * 1.5, hy - 6.5 + abs(dx) * 0.5), 1.1) for dx in (-2, 0, 2)],
               crest, shade=EDGE)
        cv.ellipse(cx, hy, 3.6, 3.4, scale, shade=SPHERE, ol=True)
        if view == "down":
            cv.ellipse(cx, hy + 2.6, 2.4, 1.8, scale, shade=SPHERE, ol=True)
            cv.px(int(cx - 3), int(hy), look["eye"])
            cv.px(int(cx + 2), int(hy), look["eye"])
            cv.px(int(cx - 1), int(hy + 3), kit.RAMPS[scale][0])
            cv.px(int(cx), int(hy + 3), kit.RAMPS[scale][0])
        for g in gear:
            g(cv, view, f, cx, Y, back=False)
        cv.shadow(int(cx - 4), int(cx + 3), h - 1, 14)
        return cv.render()
    # facing left: snout forward, tail stretched out behind
    sw = 1 if f else 0
    cv.poly([(cx + 1, Y(15.5)), (cx + 3, Y(18)), (w - 1, Y(22.5) - sw), (w - 1, Y(21) - sw)], scale, shade=EDGE)
    for g in gear:
        g(cv, view, f, cx, Y, back=True)
    for k, dx in enumerate((-1.5, 1.5)):
        lift = stride(f, -1 if k == 0 else 1)
        kx = cx + dx + (1 if k == f else -1)
        cv.line(int(cx + dx), int(Y(17)), int(kx), int(Y(21)) - lift, scale, width=2)
        cv.rect(int(kx - 2), int(Y(23)) - lift, 3, 1, look["claw"], shade=FLAT, tone=2)
    cv.ellipse(cx + 0.5, Y(14) + bob * 0.5, 3.8, 4.6 * s, scale, shade=SPHERE)
    cv.ellipse(cx - 1.5, Y(14.5) + bob * 0.5, 1.6, 3.4 * s, belly, shade=EDGE)
    cv.ellipse(cx + 0.5, Y(18), 3.4, 2.2, look["loin"], shade=EDGE)
    cv.line(int(cx - 0.5), int(Y(9)) + bob, int(cx - 1.5), int(Y(11)) + bob, scale, width=2)
    hy = Y(6) + bob
    spikes(cv, [((cx + dx, hy - 2), (cx + dx + 2.5, hy - 5.5 + dx * 0.3), 1.1) for dx in (-1, 1, 3)], crest,
           shade=EDGE)
    cv.ellipse(cx - 1.5, hy, 3.4, 3.1, scale, shade=SPHERE, ol=True)
    cv.poly([(cx - 3, hy - 1.4), (cx - 8.5, hy + 0.2), (cx - 8.5, hy + 1.8), (cx - 3, hy + 2.6)], scale, shade=EDGE,
            ol=True)
    cv.px(int(cx - 3), int(hy - 1), look["eye"])
    cv.px(int(cx - 8), int(hy + 1), kit.RAMPS[scale][0])
    cv.line(int(cx - 1), int(Y(10.5)) + bob, int(cx - 3.5), int(Y(14.5)) + bob, scale, width=1, shade=EDGE)
    cv.ellipse(cx - 3.8, Y(15) + bob, 1.4, 1.3, scale, shade=SPHERE, ol=True)
    for g in gear:
        g(cv, view, f, cx, Y, back=False)
    cv.shadow(int(cx - 4), int(cx + 5), h - 1, 14)
    return cv.render()


def g_spear(metal="steel", wood="wood"):
    """A tall spear in the left hand, its head above the crest."""
    def g(cv, view, f, cx, Y, back):
        if view == "up":
            if not back:
                return
            x = int(cx + 5.6)
        elif view == "down":
            if back:
                return
            x = int(cx - 5.6)
        else:
            if back:
                return
            x = int(cx - 4)
        top = 0 if f == 0 else 1
        cv.rect(x, top + 3, 1, int(Y(23)) - top - 3, wood, shade=FLAT, tone=3)
        cv.poly([(x + 0.5, top), (x + 2, top + 3), (x + 0.5, top + 4.5), (x - 1, top + 3)], metal, shade=EDGE,
                ol=True)
    return g


def g_blade_and_shield(rim, face, emblem, metal):
    """The champion's round shield on the left arm and a curved blade."""
    def g(cv, view, f, cx, Y, back):
        if back:
            return
        if view == "down":
            cv.ellipse(cx - 6, Y(14.5), 3.2, 3.6, rim, shade=SPHERE, ol=True)
            cv.ellipse(cx - 6, Y(14.5), 2.0, 2.4, face, shade=SPHERE)
            cv.px(int(cx - 6), int(Y(14.5)), emblem)
            cv.poly([(cx + 5.5, Y(15)), (cx + 7, Y(15)), (cx + 9.5, Y(9) - f), (cx + 8, Y(8.5) - f)], metal,
                    shade=EDGE, ol=True)
        elif view == "up":
            cv.ellipse(cx + 6, Y(14.5), 3.2, 3.6, rim, shade=SPHERE, ol=True)
            cv.ellipse(cx + 6, Y(14.5), 2.0, 2.4, "wood", shade=SPHERE)
            cv.poly([(cx - 5.5, Y(15)), (cx - 7, Y(15)), (cx - 9.5, Y(9) - f), (cx - 8, Y(8.5) - f)], metal,
                    shade=EDGE)
        else:
            cv.ellipse(cx - 3.5, Y(14), 3.0, 3.6, rim, shade=SPHERE, ol=True)
            cv.ellipse(cx - 3.8, Y(14), 1.8, 2.4, face, shade=SPHERE)
            cv.px(int(cx - 4), int(Y(14)), emblem)
            cv.poly([(cx - 5, Y(12)), (cx - 5, Y(10.5)), (cx - 10, Y(8) - f), (cx - 10.5, Y(9.5) - f)], metal,
                    shade=EDGE, ol=True)
    return g


def g_bow(shooting, wood="wood", string=20):
    """The archer's bow, drawn back to the eye when it shoots."""
    def g(cv, view, f, cx, Y, back):
        if back:
            return
        if view == "down":
            y = Y(13.5)
            if shooting:
                cv.line(int(cx - 6), int(y + 2), int(cx - 3), int(y - 1), wood, outline=True)
                cv.line(int(cx - 3), int(y - 1), int(cx + 3), int(y - 1), wood)
                cv.line(int(cx + 3), int(y - 1), int(cx + 6), int(y + 2), wood, outline=True)
                cv.rect(int(cx), int(y - 1), 1, 7, "steel", shade=FLAT, tone=3)
            else:
                cv.line(int(cx - 7), int(y - 5), int(cx - 8), int(y), wood, outline=True)
                cv.line(int(cx - 8), int(y), int(cx - 7), int(y + 5), wood, outline=True)
                cv.rect(int(cx - 7), int(y - 4), 1, 9, "bone", shade=FLAT, tone=2)
        elif view == "up":
            if shooting:
                cv.line(int(cx - 6), int(Y(4)), int(cx + 6), int(Y(4)), wood)
                cv.rect(int(cx), int(Y(4)) - 6, 1, 7, "steel", shade=FLAT, tone=3)
            else:
                cv.line(int(cx + 7), int(Y(8.5)), int(cx + 8), int(Y(13.5)), wood)
                cv.line(int(cx + 8), int(Y(13.5)), int(cx + 7), int(Y(18.5)), wood)
        else:
            x = int(cx - 5)
            y = Y(13)
            cv.line(x + 2, int(y - 6), x, int(y - 2), wood)
            cv.line(x, int(y - 2), x, int(y + 2), wood)
            cv.line(x, int(y + 2), x + 2, int(y + 6), wood)
            cv.rect(x + 2, int(y - 5), 1, 11, "bone", shade=FLAT, tone=2)
            if shooting:
                cv.rect(x - 4, int(y), 9, 1, "steel", shade=FLAT, tone=3)
    return g


def g_quiver(mat="brown"):
    def g(cv, view, f, cx, Y, back):
        if view == "up" and not back:
            cv.rect(int(cx + 1), int(Y(9)), 3, int(Y(7)), mat, shade=BAND, ol=True)
            for k in range(3):
                cv.px(int(cx + 1 + k), int(Y(9)) - 1, 21 if k != 1 else 27)
        elif view == "left" and back:
            cv.rect(int(cx + 2), int(Y(9)), 3, int(Y(7)), mat, shade=BAND)
    return g


LIZARD = {"scale": "teal", "belly": "sand", "crest": "orange", "claw": "bone", "loin": "brown", "eye": 8}


def t33():
    look = dict(LIZARD, gear=(g_spear(),))
    return cells_layout0(22, 25, 2, lambda v, f: lizard(v, f, look))


def t38():
    look = dict(LIZARD, scale="purple", belly="pink", crest="gold", loin="iron", eye=8,
                gear=(g_blade_and_shield("steel", "red", 8, "steel"),))
    return cells_layout0(22, 25, 2, lambda v, f: lizard(v, f, look))


def t15():
    out = {}
    base = dict(LIZARD, scale="green", belly="sand", crest="red", loin="wood")
    for f in range(3):
        shoot = f == 2
        look = dict(base, gear=(g_quiver(), g_bow(shoot)))
        for v in ("up", "down", "left"):
            out["f%d %s" % (f, v)] = lizard(v, f % 2 if not shoot else 0, look, 24, 31,
                                            pose="shoot" if shoot else "walk")
        out["f%d right" % f] = kit.mirror(out["f%d left" % f])
    return out


# ---- the lion beast -------------------------------------------------------------
def mane_ring(cv, cx, cy, rx, ry, mat, n=12, reach=2.2, phase=0.0):
    spikes(cv, [((cx + rx * 0.8 * math.cos(a), cy + ry * 0.8 * math.sin(a)),
                 (cx + (rx + reach) * math.cos(a), cy + (ry + reach) * math.sin(a)), 1.8)
                for a in (phase + 2 * math.pi * k / n for k in range(n))], mat, shade=EDGE)
    cv.ellipse(cx, cy, rx, ry, mat, shade=SPHERE)


def lion(view, f, look, w=28, h=30):
    cv = Canvas(w, h)
    cx = w / 2.0
    fur, mane, tuft = look["fur"], look["mane"], look["tuft"]
    if view == "down":
        # the great mane first, the forelegs and the face over it
        for sgn in (-1, 1):
            cv.ellipse(cx + sgn * 9, 26, 2.6, 2, fur, shade=SPHERE)
        cv.ellipse(cx, 21, 8.5, 5, fur, shade=SPHERE)
        mane_ring(cv, cx, 11, 9, 8.5, mane, phase=0.26)
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            lx = cx + sgn * 3.8
            cv.rect(int(lx - 2), 18, 4, 9 - lift, fur, shade=BAND, ol=True)
            cv.ellipse(lx, 27 - lift, 2.8, 1.8, fur, shade=SPHERE, ol=True)
            for k in (-1, 1):
                cv.px(int(lx + k), 28 - lift, look["claw"])
        cv.ellipse(cx, 12, 5.4, 5.6, fur, shade=SPHERE, ol=True)
        for sgn in (-1, 1):
            cv.ellipse(cx + sgn * 4.5, 6.5, 1.6, 1.6, fur, shade=SPHERE, ol=True)
        cv.ellipse(cx, 15, 3.2, 2.4, look["muzzle"], shade=SPHERE)
        cv.rect(int(cx - 1), 13, 2, 1, look["nose"], shade=FLAT, tone=2)
        cv.rect(int(cx - 2), 17, 4, 1, look["mouth"], shade=FLAT, tone=1)
        for sgn in (-1, 1):
            ex = int(cx + sgn * 2.5 - (1 if sgn < 0 else 0))
            cv.px(ex, 10, look["eye"])
            cv.px(ex, 9, kit.RAMPS[fur][0])
        cv.shadow(int(cx - 10), int(cx + 9), h - 1, 14)
        return cv.render()
    if view == "up":
        sw = 1 if f else -1
        cv.line(int(cx), 17, int(cx + sw), 6, fur, width=2, shade=EDGE)
        cv.ellipse(cx + sw, 5, 2.2, 2.6, tuft, shade=SPHERE, ol=True)
        mane_ring(cv, cx, 9.5, 8.5, 7, mane, n=10, phase=0.3)
        for sgn in (-1, 1):
            cv.ellipse(cx + sgn * 5, 4, 1.6, 1.6, fur, shade=SPHERE, ol=True)
        cv.ellipse(cx, 19, 8, 6.5, fur, shade=SPHERE, ol=True)
        cv.line(int(cx), 15, int(cx + sw), 8, fur, width=2, shade=EDGE, ol=True)
        cv.ellipse(cx + sw, 7, 2.2, 2.6, tuft, shade=SPHERE, ol=True)
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            lx = cx + sgn * 4.5
            cv.rect(int(lx - 2), 22, 4, 5 - lift, fur, shade=BAND, ol=True)
            cv.ellipse(lx, 27 - lift, 2.8, 1.8, fur, shade=SPHERE, ol=True)
        cv.shadow(int(cx - 9), int(cx + 8), h - 1, 14)
        return cv.render()
    # facing left: the long body on four legs, the tail raised behind
    sw = 1 if f else 0
    cv.line(24, 17, 26, 9 - sw, fur, width=2, shade=EDGE)
    cv.ellipse(26, 8 - sw, 1.8, 2.4, tuft, shade=SPHERE, ol=True)
    legs = ((6.5, 1), (10, -1), (19, -1), (23, 1)) if f == 0 else ((7.5, -1), (9, 1), (20, 1), (22, -1))
    for k, (lx, ph) in enumerate(legs):
        far = k in (1, 2)
        mat = look["far"] if far else fur
        lift = 1 if ph > 0 else 0
        cv.rect(int(lx - 1.5), 20, 3, 8 - lift, mat, shade=BAND)
        cv.rect(int(lx - 2), 27 - lift, 4, 1, mat, shade=FLAT, tone=1)
    cv.ellipse(16, 18, 9.5, 5.6, fur, shade=SPHERE)
    cv.ellipse(16, 21.5, 6.5, 2, look["muzzle"], shade=EDGE, outline=False)
    mane_ring(cv, 9, 13, 6.6, 7.6, mane, n=11, phase=0.1)
    cv.ellipse(5.5, 13.5, 4, 3.8, fur, shade=SPHERE, ol=True)
    cv.ellipse(8, 8.5, 1.5, 1.6, fur, shade=SPHERE, ol=True)
    cv.ellipse(3, 15, 2.6, 2.2, look["muzzle"], shade=SPHERE, ol=True)
    cv.px(1, 13, look["nose"] if isinstance(look["nose"], int) else kit.RAMPS[look["nose"]][2])
    cv.px(4, 12, look["eye"])
    cv.px(4, 11, kit.RAMPS[fur][0])
    cv.rect(1, 17, 3, 1, look["mouth"], shade=FLAT, tone=1)
    cv.shadow(4, 24, h - 1, 14)
    return cv.render()


def t25():
    look = {"fur": "sand", "far": "tan", "mane": "blood", "tuft": "blood", "muzzle": "skin", "nose": "brown",
            "mouth": "blood", "eye": 8, "claw": 21}
    return cells_layout0(28, 30, 2, lambda v, f: lion(v, f, look))


DRAWERS = {2: t2, 34: t34, 39: t39, 33: t33, 38: t38, 15: t15, 25: t25}


# ---- the goblins --------------------------------------------------------------
def goblin(view, f, look, w=16, h=24):
    """Short and hunched: a big head with long ears out to the sides over a
    small body on skinny legs and flat feet."""
    cv = Canvas(w, h)
    cx = w / 2.0
    bob = f
    hide, tunic = look["hide"], look["tunic"]
    gear = look.get("gear", ())
    if view in ("down", "up"):
        for g in gear:
            g(cv, view, f, cx, bob, back=True)
        for sgn in (-1, 1):
            lift = stride(f, sgn)
            fx = cx + sgn * 3
            cv.line(int(fx - (1 if sgn < 0 else 0)), 17, int(fx - (1 if sgn < 0 else 0)), 21 - lift, hide)
            cv.ellipse(fx + sgn * 0.6, 22 - lift, 2.4, 1.1, look["foot"], shade=EDGE)
        cv.ellipse(cx, 16.5 + bob * 0.5, 4.2, 3.6, tunic, shade=SPHERE)
        cv.rect(int(cx - 4), int(18 + bob * 0.5), 8, 1, look["belt"], shade=FLAT, tone=2)
        for sgn in (-1, 1):
            cv.line(int(cx + sgn * 3.6 - (1 if sgn < 0 else 0)), 14 + bob, int(cx + sgn * 5.5 - (1 if sgn < 0 else 0)),
                    17 + bob, hide, shade=EDGE)
            cv.ellipse(cx + sgn * 5.5, 17.8 + bob, 1.4, 1.3, hide, shade=SPHERE, ol=True)
        hy = 9.5 + bob
        for sgn in (-1, 1):
            cv.poly([(cx + sgn * 3.5, hy - 1.5), (cx + sgn * 8, hy - 4.5), (cx + sgn * 4, hy + 1.5)], hide,
                    shade=EDGE)
            cv.px(int(cx + sgn * 5.5 - (1 if sgn < 0 else 0)), int(hy - 2), look["ear"])
        cv.ellipse(cx, hy, 4.8, 4.3, hide, shade=SPHERE, ol=True)
        if "hood" in look:
            cv.ellipse(cx, hy - 1.8, 4.9, 3.1, look["hood"], shade=SPHERE, ol=True)
            if view == "up":
                cv.poly([(cx - 2, hy + 1), (cx + 2, hy + 1), (cx, hy + 6)], look["hood"], shade=EDGE, ol=True)
        if view == "down":
            for sgn in (-1, 1):
                ex = int(cx + sgn * 2 - (1 if sgn < 0 else 0))
                cv.px(ex, int(hy), look["eye"])
                cv.px(ex + (1 if sgn < 0 else -1), int(hy), 21)
            cv.ellipse(cx, hy + 2, 1.2, 1.5, hide, shade=SPHERE, ol=True)
            for k in range(4):
                cv.px(int(cx - 2 + k), int(hy + 3.5), 21 if k % 2 else kit.RAMPS[hide][0])
        for g in gear:
            g(cv, view, f, cx, bob, back=False)
        cv.shadow(int(cx - 5), int(cx + 4), h - 1, 14)
        return cv.render()
    for g in gear:
        g(cv, view, f, cx, bob, back=True)
    for k, dx in enumerate((-1.5, 1.5)):
        lift = stride(f, -1 if k == 0 else 1)
        x = int(cx + dx + (1 if k == f else -1) * 0.8)
        cv.line(x, 17, x, 21 - lift, hide)
        cv.ellipse(x - 0.8, 22 - lift, 2.3, 1.1, look["foot"], shade=EDGE)
    cv.ellipse(cx + 1, 16.5 + bob * 0.5, 3.8, 3.6, tunic, shade=SPHERE)
    cv.rect(int(cx - 3), int(18 + bob * 0.5), 8, 1, look["belt"], shade=FLAT, tone=2)
    hy = 10 + bob
    cv.poly([(cx + 2, hy - 2), (cx + 8, hy - 4.5), (cx + 3, hy + 1.5)], hide, shade=EDGE)
    cv.ellipse(cx - 0.5, hy, 4.6, 4.2, hide, shade=SPHERE, ol=True)
    if "hood" in look:
        cv.ellipse(cx + 0.5, hy - 1.6, 4.6, 3.2, look["hood"], shade=SPHERE, ol=True)
        cv.poly([(cx + 3, hy - 1), (cx + 6.5, hy + 3), (cx + 2.5, hy + 2)], look["hood"], shade=EDGE, ol=True)
    cv.poly([(cx - 4, hy), (cx - 7.5, hy + 2.2), (cx - 4, hy + 2.5)], hide, shade=EDGE, ol=True)
    cv.px(int(cx - 3), int(hy - 1), look["eye"])
    cv.px(int(cx - 2), int(hy - 1), 21)
    cv.px(int(cx - 3), int(hy + 3), 21)
    cv.line(int(cx), 14 + bob, int(cx - 3), 17 + bob, hide, shade=EDGE)
    cv.ellipse(cx - 3.5, 17.5 + bob, 1.4, 1.3, hide, shade=SPHERE, ol=True)
    for g in gear:
        g(cv, view, f, cx, bob, back=False)
    cv.shadow(int(cx - 4), int(cx + 4), h - 1, 14)
    return cv.render()


def g_goblin_club(mat="wood", stud=None):
    """A knobbed club raised over the right shoulder."""
    def g(cv, view, f, cx, bob, back):
        lift = 2 if f else 0
        if view == "down" and not back:
            cv.line(int(cx + 5), 17 + bob, int(cx + 6), 11 - lift, mat, width=2, shade=EDGE)
            cv.ellipse(cx + 6.6, 9.5 - lift, 1.9, 2.6, mat, shade=SPHERE, ol=True)
            if stud is not None:
                cv.px(int(cx + 7), int(9 - lift), stud)
        elif view == "up" and back:
            cv.line(int(cx - 6), 17 + bob, int(cx - 7), 11 - lift, mat, width=2, shade=EDGE)
            cv.ellipse(cx - 6.6, 9.5 - lift, 1.9, 2.6, mat, shade=SPHERE)
        elif view == "left" and not back:
            cv.line(int(cx - 3), 17 + bob, int(cx - 6), 12 - lift, mat, width=2, shade=EDGE)
            cv.ellipse(cx - 6.2, 11 - lift, 1.9, 2.5, mat, shade=SPHERE, ol=True)
            if stud is not None:
                cv.px(int(cx - 7), int(10 - lift), stud)
    return g


def g_dagger(metal="steel"):
    """A long knife held low and forward."""
    def g(cv, view, f, cx, bob, back):
        if back:
            return
        if view == "down":
            cv.rect(int(cx + 5), 18 + bob, 1, 4 + f, metal, shade=FLAT, tone=3)
            cv.px(int(cx + 5), 17 + bob, 3)
        elif view == "left":
            cv.rect(int(cx - 8), 17 + bob - f, 4, 1, metal, shade=FLAT, tone=3)
            cv.px(int(cx - 4), 17 + bob - f, 3)
    return g


def g_sack(mat="wood"):
    def g(cv, view, f, cx, bob, back):
        if view == "up" and not back:
            cv.ellipse(cx, 15.5 + bob, 3.4, 3.2, mat, shade=SPHERE, ol=True)
            cv.px(int(cx), 13 + bob, kit.RAMPS[mat][0])
        elif view == "left" and back:
            cv.ellipse(cx + 4, 14.5 + bob, 2.8, 3, mat, shade=SPHERE)
    return g


def t8():
    look = {"hide": "goblin", "tunic": "sea", "belt": "wood", "foot": "wood", "ear": 28, "eye": 8,
            "gear": (g_goblin_club("wood"),)}
    return cells_layout0(16, 24, 2, lambda v, f: goblin(v, f, look))


def t9():
    look = {"hide": "orange", "tunic": "indigo", "belt": "wood", "foot": "wood", "ear": 7, "eye": 8,
            "hood": "red", "gear": (g_dagger(), g_sack())}
    return cells_layout0(16, 24, 2, lambda v, f: goblin(v, f, look))


def t41():
    look = {"hide": "stone", "tunic": "night", "belt": "blood", "foot": "night", "ear": 28, "eye": 27,
            "hood": "dark", "gear": (g_goblin_club("iron", stud=21),)}
    return cells_layout0(16, 24, 2, lambda v, f: goblin(v, f, look))


DRAWERS.update({8: t8, 9: t9, 41: t41})
