#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Enemies built on the common body plan: soldiers, sorcerers, skeletons,
and the weapon pictures of the spear soldier and the knights."""
import kit
import humanoid as hu
from kit import FLAT, SPHERE

DIRS = ("up", "down", "left", "right")


def cells_layout0(w, h, frames, draw_view):
    """draw_view(view, frame) -> image for 'up', 'down', 'left'; right is mirrored."""
    out = {}
    for f in range(frames):
        left = draw_view("left", f)
        out["f%d up" % f] = draw_view("up", f)
        out["f%d down" % f] = draw_view("down", f)
        out["f%d left" % f] = left
        out["f%d right" % f] = kit.mirror(left)
    return out


# ---- gear -----------------------------------------------------------------
def shield(cv, view, f, ox, oy, rim="steel", face="red", emblem=8):
    if view == "down":
        x, y = ox + 10, oy + 13 + (1 if f == 1 else 0)
        cv.rect(x, y, 5, 7, rim)
        cv.rect(x + 1, y + 1, 3, 5, face)
        cv.px(x + 2, y + 3, emblem)
        cv.erase_rect(x, y + 6, 1, 1)
        cv.erase_rect(x + 4, y + 6, 1, 1)
    elif view == "up":
        x, y = ox + 1, oy + 13
        cv.rect(x, y, 4, 7, rim)
        cv.rect(x + 1, y + 1, 2, 5, "wood")
    else:
        x, y = ox + 2, oy + 12 + f
        cv.rect(x, y, 4, 8, rim)
        cv.rect(x + 1, y + 1, 2, 6, face)
        cv.px(x + 1, y + 3, emblem)


def spear_grip(cv, view, f, ox, oy):
    """Hands closed on the spear shaft (the spear itself is its own picture)."""
    if view == "down":
        cv.rect(ox + 1, oy + 15, 3, 3, "skin")
    elif view == "up":
        cv.rect(ox + 12, oy + 13, 3, 3, "skin")
    else:
        cv.rect(ox + 3, oy + 18, 3, 3, "skin")


def staff(cv, view, f, ox, oy, wood="wood", orb="fire"):
    lift = 3 if f == 1 else 0
    if view == "down":
        x = ox + 13
        cv.rect(x, oy + 6 - lift, 2, 16, wood)
        cv.ellipse(x + 1, oy + 5 - lift, 2.6, 2.6, orb, shade=SPHERE)
        cv.rect(ox + 12, oy + 15 - lift, 3, 3, "stone")
    elif view == "up":
        x = ox + 1
        cv.rect(x, oy + 6 - lift, 2, 16, wood)
        cv.ellipse(x + 1, oy + 5 - lift, 2.6, 2.6, orb, shade=SPHERE)
    else:
        x = ox + 1
        cv.rect(x, oy + 6 - lift, 2, 16, wood)
        cv.ellipse(x + 0.5, oy + 4 - lift, 2.4, 2.4, orb, shade=SPHERE)
        cv.rect(ox + 1, oy + 15 - lift, 3, 3, "stone")


# ---- sheets ----------------------------------------------------------------
def soldier(w, h, look, gear):
    def view(v, f):
        def ex(cv, vv, ff, ox, oy):
            for g in gear:
                g(cv, vv, ff, ox, oy)
        return hu.person(w, h, v, f, look, head="helm", extra=ex)
    return cells_layout0(w, h, 2, view)


def t1():
    # a leather jerkin, so the rank and file stand out on the forest's grass
    look = {"head": "steel", "crest": "red", "tunic": "brown", "trim": "sand", "sleeve": "wood",
            "skirt": "wood", "leg": "navy", "belt": "night"}
    return soldier(16, 26, look, [lambda *a: shield(*a, rim="steel", face="blue", emblem=8)])


def t5():
    look = {"head": "sky", "crest": "gold", "tunic": "blue", "trim": "sky", "sleeve": "navy",
            "skirt": "navy", "leg": "navy", "belt": "brown"}
    out = soldier(16, 26, look, [spear_grip])
    out.update(spear_pictures(13, "steel"))
    return out


def t37():
    # a gilded helm and a royal purple coat: bright on the volcano's dark ground
    look = {"head": "steel", "crest": "gold", "tunic": "purple", "trim": "gold", "sleeve": "plum",
            "skirt": "purple", "leg": "navy", "belt": "gold", "boot": "navy"}
    return soldier(16, 26, look, [lambda *a: shield(*a, rim="gold", face="white", emblem=27)])


def t29():
    look = {"head": "ice", "crest": "white", "tunic": "sky", "trim": "white", "sleeve": "ice",
            "skirt": "sea", "leg": "sea", "belt": "steel", "boot": "sea", "face": "white",
            "hand": "white", "nose": 22}

    def frost_shield(cv, v, f, ox, oy):
        shield(cv, v, f, ox, oy, rim="white", face="ice", emblem=21)
    return soldier(16, 26, look, [frost_shield])


def sorcerer(look, orb, eye):
    def view(v, f):
        def ex(cv, vv, ff, ox, oy):
            staff(cv, vv, ff, ox, oy, orb=orb)
            # eyes glowing in the shadow of the hood
            hb = 1 if ff == 1 else 0
            if vv == "down":
                for x in (5, 6, 9, 10):
                    cv.px(ox + x, oy + 5 + hb, eye)
            elif vv == "left":
                cv.px(ox + 5, oy + 5 + hb, eye)
            if ff == 1 and vv != "up":
                # the orb flares while the spell is cast
                x = ox + (14 if vv == "down" else 4)
                for dx, dy in ((-2, -2), (2, -2), (0, -4)):
                    cv.rawpx(x + dx, oy + 2 + dy, 21)
        return hu.person(16, 24, v, f, look, head="hood", body="robe", walk=True, extra=ex)
    return cells_layout0(16, 24, 2, view)


def t16():
    look = {"head": "purple", "tunic": "purple", "trim": "gold", "sleeve": "indigo", "boot": "night",
            "face": "night", "hand": "stone", "nose": 15}
    return sorcerer(look, "sky", 19)


def t30():
    # the hood's shadow glows a dim red, so he shows on the dark temple's floor
    look = {"head": "red", "tunic": "red", "trim": "orange", "sleeve": "blood", "boot": "night",
            "face": "blood", "hand": "stone", "nose": 2}
    return sorcerer(look, "fire", 8)


def t32():
    """Skeleton, always facing the hero: three rattling frames."""
    look = {"head": "bone", "face": "bone", "hand": "bone", "tunic": "bone", "trim": "dark",
            "sleeve": "bone", "skirt": "dark", "leg": "bone", "belt": "wood", "boot": "bone",
            "nose": 25}
    out = {}
    for f in range(3):
        def ex(cv, v, ff, ox, oy, f=f):
            # ribs
            for y in (12, 14):
                cv.rect(ox + 6, oy + y, 4, 1, "dark", shade=FLAT, tone=2)
            # a bone club raised in turn
            yy = (11, 8, 11)[f]
            cv.rect(ox + 13, oy + yy, 2, 7, "bone")
            cv.ellipse(ox + 14, oy + yy, 2, 1.6, "bone")
        img = hu.person(16, 23, "down", f % 2, look, head="skull", extra=ex, oy=-1)
        out["f%d" % f] = _chatter(img) if f == 2 else img
    return out


def _chatter(im):
    out = im.copy()
    # lower the jaw rows by one pixel
    out[9:11, 5:11] = im[8:10, 5:11]
    out[8, 6:10] = 1
    return out


# ---- weapon pictures -------------------------------------------------------
SPEAR_UP = [
    "..1..",
    ".121.",
    ".1231",
    "12231",
    ".141.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    "..1..",
]


def _weapon_set(up, legend, name="weapon"):
    u = kit.indexed(up, legend)
    d = u[::-1, :].copy()
    lft = u.T[:, :].copy()  # tip to the left
    rgt = lft[:, ::-1].copy()
    return {name + " up": u, name + " down": d, name + " left": lft, name + " right": rgt}


def spear_pictures(length, metal="steel"):
    rows = SPEAR_UP[:4] + [".141."] + [".151."] * (length - 6) + ["..1.."]
    r = kit.RAMPS[metal]
    return _weapon_set(rows, {"1": 1, "2": r[3], "3": r[2], "4": 31, "5": 4})


SWORD_UP = [
    "...1...",
    "..121..",
    ".12341.",
    ".12341.",
    ".12341.",
    ".12341.",
    ".12341.",
    ".12341.",
    "1112411",
    "1566651",
    "1777771",
    ".11811.",
    "..181..",
    "..161..",
    "...1...",
]


def sword_pictures():
    return _weapon_set(SWORD_UP, {"1": 1, "2": 21, "3": 20, "4": 22, "5": 21, "6": 8, "7": 31, "8": 3})


HALBERD_UP = [
    "..1..",
    ".121.",
    "11231",
    "12231",
    "1223.",
    "12331",
    "11231",
    ".141.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    ".151.",
    "..1..",
]


def halberd_pictures():
    return _weapon_set(HALBERD_UP, {"1": 1, "2": 23, "3": 24, "4": 8, "5": 3})


def lance_pictures(metal):
    r = kit.RAMPS[metal]
    rows = ["..1..", ".121.", ".121.", "12231", "12331", ".141."] + [".151."] * 9 + ["..1.."]
    return _weapon_set(rows, {"1": 1, "2": r[3], "3": r[2], "4": 27, "5": 3})


DRAWERS = {1: t1, 5: t5, 37: t37, 29: t29, 16: t16, 30: t30, 32: t32}
