#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The knights: the swordsman and the lancers, armoured warriors drawn
from one broad body plan with a plumed helmet and a shield. A look names
the materials."""
import os

import kit
from kit import Canvas
from people_enemies import cells_layout0, sword_pictures, lance_pictures, halberd_pictures


BRUTES = kit.read_grids(os.path.join(kit.ROOT, "content", "images", "creatures", "brutes.txt"))


def brute_piece(name):
    rows, legend = BRUTES[name]
    if name.endswith("_half"):
        rows = [r + r[::-1] for r in rows]
    return list(rows), legend


def fit_legs(rows, extra):
    """Longer or shorter legs: repeat or drop the first leg row."""
    i = next(j for j, r in enumerate(rows) if "l" in r)
    if extra > 0:
        return rows[:i] + [rows[i]] * extra + rows[i:]
    if extra < 0:
        return rows[:i] + rows[i + 1:]
    return rows


def lift_leg(rows, right):
    rows = [list(r) for r in rows]
    n = len(rows)
    first = next(j for j, r in enumerate(rows) if "l" in "".join(r))
    cols = range(10, 20) if right else range(0, 10)
    for y in range(first, n):
        for x in cols:
            rows[y][x] = rows[y + 1][x] if y + 1 < n else "."
    return ["".join(r) for r in rows]


def body_roles(look):
    skin = look["skin"]
    body = look["body"]
    return {"neck": look.get("neck", skin), "pad": look.get("shoulder", look.get("arm", body)),
            "torso": body, "plate": look.get("plate", look.get("belly", body)),
            "arm": look.get("arm", body), "hand": look.get("hand", skin), "belt": look.get("belt", "wood"),
            "loin": look.get("loin", look.get("belt", body)), "leg": look.get("leg", skin),
            "foot": look.get("boot", "wood")}


def head_roles(look):
    skin = look["skin"]
    return {"head": look.get("head", skin), "face": look.get("face", skin),
            "snout": look.get("snout", skin), "crest": look.get("crest", look.get("head", skin)),
            "eye": look.get("eye", 1), "nostril": look.get("nostril", 2), "mouth": look.get("mouth", 2),
            "tusk": 21, "visor": look.get("visor", "night"), "holes": 1}


def stamp_roles(cv, x, y, rows, legend, roles, fillmat, **kw):
    lg = {}
    for ch, role in legend.items():
        v = roles.get(role, role) if isinstance(role, str) else role
        if v is not None:
            lg[ch] = v
    cv.stamp(x, y, rows, lg, fillmat=fillmat, **kw)


def bulky(w, h, view, f, look, head="knight", gear=(), **_):
    """A big warrior: a 20-wide body under a 14-wide head, bottom aligned."""
    cv = Canvas(w, h)
    ox = (w - 20) // 2
    side = view == "left"
    base = "big_front_half" if view == "down" else ("big_back_half" if view == "up" else "big_side_%d" % f)
    rows, legend = brute_piece(base)
    body_rows = h - 1 - 10
    rows = fit_legs(rows, body_rows - len(rows))
    if not side:
        rows = lift_leg(rows, right=(f == 0))
    by = h - 1 - len(rows)
    bob = 1 if f == 1 else 0
    cx = ox + 10
    stamp_roles(cv, ox, by, rows, legend, body_roles(look), look["body"])
    hname = "%s_%s" % (head, {"down": "front_half", "up": "back_half", "left": "side"}[view])
    hrows, hleg = brute_piece(hname)
    hx = ox + 3 - (1 if side else 0)
    hy = max(0, by - 10) + bob
    stamp_roles(cv, hx, hy, hrows, hleg, head_roles(look), look.get("head", look["skin"]), ol=True,
                floor=kit.last_id(cv))
    for g in gear:
        g(cv, view, f, cx, by + 1 + bob, by + 10, 7)
    cv.shadow(cx - 6, cx + 5, h - 1, 14)
    return cv.render()


# ---- gear ------------------------------------------------------------------
def g_shield(rim, face, emblem):
    def g(cv, view, f, cx, ty0, ty1, rx):
        if view == "down":
            x, y = int(cx + rx - 3), ty0 + 3
            cv.rect(x, y, 6, 8, rim)
            cv.rect(x + 1, y + 1, 4, 6, face)
            cv.px(x + 2, y + 3, emblem)
            cv.px(x + 3, y + 3, emblem)
            cv.px(x + 2, y + 4, emblem)
            cv.px(x + 3, y + 4, emblem)
        elif view == "left":
            x, y = int(cx - rx - 1), ty0 + 2
            cv.rect(x, y, 5, 9, rim)
            cv.rect(x + 1, y + 1, 3, 7, face)
            cv.px(x + 2, y + 4, emblem)
        else:
            x, y = int(cx - rx - 3), ty0 + 2
            cv.rect(x, y, 5, 9, rim)
            cv.rect(x + 1, y + 1, 3, 7, "wood")
    return g


# ---- sheets ----------------------------------------------------------------
def std(w, h, look, head, gear=(), **kw):
    return cells_layout0(w, h, 2, lambda v, f: bulky(w, h, v, f, look, head=head, gear=gear, **kw))


def knight(w, h, look, weapon, with_shield=True):
    gear = []
    if with_shield:
        gear.append(g_shield(look.get("rim", "steel"), look.get("face", "blue"), look.get("emblem", 8)))
    out = std(w, h, look, "knight", gear)
    out.update(weapon)
    return out


def t44():
    look = {"head": "steel", "crest": "red", "eye": 8, "skin": "iron", "body": "steel", "plate": "sky",
            "shoulder": "steel", "arm": "steel", "hand": "iron", "belt": "brown", "loin": "blue",
            "leg": "iron", "boot": "dark", "rim": "bronze", "face": "red", "emblem": 21}
    return knight(22, 26, look, sword_pictures())


def t46():
    look = {"head": "sky", "crest": "white", "eye": 8, "skin": "iron", "body": "blue", "plate": "steel",
            "shoulder": "steel", "arm": "blue", "hand": "steel", "belt": "brown", "loin": "navy",
            "leg": "navy", "boot": "dark", "rim": "steel", "face": "blue", "emblem": 8}
    return knight(22, 27, look, lance_pictures("steel"))


def t47():
    look = {"head": "red", "crest": "gold", "eye": 8, "skin": "iron", "body": "red", "plate": "gold",
            "shoulder": "gold", "arm": "red", "hand": "iron", "belt": "wood", "loin": "blood",
            "leg": "blood", "boot": "dark", "rim": "bronze", "face": "red", "emblem": 21}
    return knight(22, 27, look, lance_pictures("gold"))


def t48():
    look = {"head": "night", "crest": "red", "eye": 27, "skin": "iron", "body": "dark", "plate": "plum",
            "shoulder": "gold", "arm": "dark", "hand": "iron", "belt": "gold", "loin": "night",
            "leg": "night", "boot": "night", "rim": "bronze", "face": "night", "emblem": 27}
    return knight(22, 27, look, halberd_pictures())


DRAWERS = {44: t44, 46: t46, 47: t47, 48: t48}
