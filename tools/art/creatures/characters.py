#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The people and animals the hero talks to: villagers, the chief,
shopkeepers, guards, the princess Imara, the fairies, spirits, animals and
the monster researcher."""
import kit
import humanoid as hu
from kit import Canvas, FLAT, EDGE, SPHERE

DIRS = ("up", "down", "left", "right")


# ---- gear --------------------------------------------------------------------
def long_hair(mat):
    def g(cv, v, f, ox, oy):
        b = f
        if v == "down":
            for x in (ox + 2, ox + 12):
                cv.rect(x, oy + 4 + b, 2, 9, mat)
        elif v == "up":
            cv.rect(ox + 4, oy + 8 + b, 8, 6, mat)
        else:
            cv.rect(ox + 9, oy + 5 + b, 4, 9, mat)
    return g


def beard(mat, length=4):
    def g(cv, v, f, ox, oy):
        b = f
        if v == "down":
            cv.poly([(ox + 5, oy + 7 + b), (ox + 11, oy + 7 + b), (ox + 8, oy + 8 + length + b)], mat)
            cv.rect(ox + 6, oy + 7 + b, 4, 1, mat)
        elif v == "left":
            cv.poly([(ox + 3.5, oy + 7 + b), (ox + 8, oy + 7 + b), (ox + 5, oy + 8 + length + b)], mat)
    return g


def moustache(mat):
    def g(cv, v, f, ox, oy):
        if v == "down":
            cv.rect(ox + 6, oy + 8 + f, 4, 1, mat, shade=FLAT)
        elif v == "left":
            cv.rect(ox + 3, oy + 8 + f, 3, 1, mat, shade=FLAT)
    return g


def straw_hat(mat="gold", band="red"):
    def g(cv, v, f, ox, oy):
        b = f
        cv.ellipse(ox + 8, oy + 3 + b, 7.5, 2, mat)
        cv.ellipse(ox + 8, oy + 1.5 + b, 4, 2.5, mat, ol=True)
        cv.rect(ox + 4, oy + 2 + b, 8, 1, band, shade=FLAT)
    return g


def cap(mat, brim=True):
    def g(cv, v, f, ox, oy):
        b = f
        cv.ellipse(ox + 8, oy + 3 + b, 5.5, 3, mat)
        if brim and v == "down":
            cv.rect(ox + 4, oy + 4 + b, 8, 1, mat, shade=FLAT, tone=1)
        elif brim and v == "left":
            cv.rect(ox + 2, oy + 4 + b, 5, 1, mat, shade=FLAT, tone=1)
    return g


def tall_hat(mat, band="gold", height=7):
    def g(cv, v, f, ox, oy):
        b = f
        cv.poly([(ox + 3, oy + 4 + b), (ox + 13, oy + 4 + b), (ox + 9.5, oy + 4 - height + b),
                 (ox + 8.5, oy + 3 - height + b)], mat)
        cv.rect(ox + 2, oy + 3 + b, 12, 2, mat, shade=FLAT, tone=1)
        cv.rect(ox + 4, oy + 2 + b, 8, 1, band, shade=FLAT)
    return g


def turban(mat, gem=27):
    def g(cv, v, f, ox, oy):
        b = f
        cv.ellipse(ox + 8, oy + 3 + b, 6, 3.5, mat, ol=True)
        if v == "down":
            cv.px(ox + 8, oy + 3 + b, gem)
    return g


def tiara():
    def g(cv, v, f, ox, oy):
        b = f
        if v == "up":
            cv.rect(ox + 4, oy + 3 + b, 8, 1, "gold", shade=FLAT)
            return
        cv.rect(ox + 4, oy + 3 + b, 8, 1, "gold", shade=FLAT)
        cv.px(ox + 7, oy + 2 + b, 8)
        cv.px(ox + 8, oy + 2 + b, 8)
        if v == "down":
            cv.px(ox + 7, oy + 3 + b, 28)
            cv.px(ox + 8, oy + 3 + b, 28)
    return g


def apron(mat="white"):
    def g(cv, v, f, ox, oy):
        if v == "down":
            cv.rect(ox + 5, oy + 13, 6, 7, mat)
        elif v == "left":
            cv.rect(ox + 4, oy + 13, 3, 7, mat)
    return g


def held_staff(mat="wood", top=None, side=1):
    def g(cv, v, f, ox, oy):
        x = ox + (13 if v != "left" else 3)
        cv.rect(x, oy + 6, 2, 17, mat)
        if top:
            cv.ellipse(x + 1, oy + 5, 2.2, 2.2, top, shade=SPHERE)
        if v != "up":
            cv.rect(x - 1, oy + 14 + f, 3, 3, "skin")
    return g


def spear_held(metal="steel"):
    def g(cv, v, f, ox, oy):
        x = ox + (14 if v != "left" else 2)
        cv.rect(x, oy + 1, 1, 22, "wood")
        cv.poly([(x - 1.5, oy + 2), (x + 0.5, oy - 3), (x + 2.5, oy + 2)], metal)
        cv.rect(x - 1, oy + 15, 3, 3, "skin")
    return g


def glasses():
    def g(cv, v, f, ox, oy):
        if v == "down":
            for x in (ox + 5, ox + 9):
                cv.px(x, oy + 6 + f, 21)
                cv.px(x + 1, oy + 6 + f, 22)
    return g


def mug(f):
    def g(cv, v, ff, ox, oy):
        y = oy + 14 - (2 if f in (1, 2) else 0)
        cv.rect(ox + 11, y, 4, 4, "tan")
        cv.rect(ox + 11, y, 4, 1, "white", shade=FLAT)
        if f in (1, 3):
            cv.rect(ox + 2, oy + 15, 3, 2, "white")
    return g


def hammer(f):
    def g(cv, v, ff, ox, oy):
        up = (6, 3, -2, 1)[f]
        cv.rect(ox + 12, oy + 10 - up, 2, 8, "wood")
        cv.rect(ox + 10, oy + 8 - up, 6, 3, "iron")
        cv.rect(ox + 11, oy + 16 - up, 3, 2, "skin")
        if f == 2:
            cv.rawpx(ox + 15, oy + 18, 8)
            cv.rawpx(ox + 13, oy + 21, 5)
    return g


def combine(*gs):
    def g(cv, v, f, ox, oy):
        for x in gs:
            x(cv, v, f, ox, oy)
    return g


# ---- helpers for sheets ----------------------------------------------------------
def walker(w, h, look, head="hair", body="body", extra=None, frames=2):
    out = {}
    for f in range(frames):
        left = hu.person(w, h, "left", f, look, head=head, body=body, extra=extra)
        out["f%d up" % f] = hu.person(w, h, "up", f, look, head=head, body=body, extra=extra)
        out["f%d down" % f] = hu.person(w, h, "down", f, look, head=head, body=body, extra=extra)
        out["f%d left" % f] = left
        out["f%d right" % f] = kit.mirror(left)
    return out


def still(w, h, look, head="hair", body="body", extra=None, frames=2, per_frame=None):
    """A character who faces the hero's side of the counter: one column of
    frames; the head bobs and the hands move."""
    out = {}
    for f in range(frames):
        ex = per_frame(f) if per_frame else extra
        out["f%d" % f] = hu.person(w, h, "down", f, look, head=head, body=body, extra=ex, walk=False,
                                   bob=True)
    return out


# ---- people ------------------------------------------------------------------
def k1():
    look = {"head": "wood", "tunic": "teal", "trim": "tan", "sleeve": "teal", "skirt": "brown",
            "leg": "brown"}
    return walker(16, 25, look)


def k2():
    look = {"head": "night", "tunic": "white", "trim": "white", "sleeve": "blue", "skirt": "navy",
            "leg": "navy"}
    return still(16, 24, look, extra=combine(moustache("night"), apron("white")),
                 per_frame=lambda f: combine(moustache("night"), apron("white"), mug(f * 2)))


def k3():
    look = {"head": "orange", "tunic": "blue", "trim": "gold", "sleeve": "blue", "skirt": "navy",
            "leg": "brown"}
    out = {}
    for f in range(2):
        left = hu.person(16, 23, "left", f, look, head="hair", extra=cap("blue"))
        out["f%d left" % f] = left
        out["f%d right" % f] = kit.mirror(left)
    return out


def k7():
    look = {"head": "stone", "tunic": "forest", "trim": "gold", "sleeve": "forest", "boot": "wood"}
    return still(16, 25, look, body="robe",
                 extra=combine(beard("white", 5), held_staff("wood", "gold"), cap("red", brim=False)))


def k8():
    look = {"head": "purple", "tunic": "plum", "trim": "rose", "sleeve": "plum", "face": "tan"}
    return still(16, 23, look, head="hood", body="robe", extra=combine(held_staff("wood", "lime")))


def k9():
    look = {"head": "stone", "tunic": "blue", "trim": "gold", "sleeve": "navy"}
    return still(16, 27, look, body="robe", extra=combine(beard("white", 6), tall_hat("navy", "gold", 6)))


def k10():
    look = {"head": "skin", "tunic": "red", "trim": "red", "sleeve": "skin", "skirt": "wood",
            "leg": "wood"}
    return still(16, 26, look, frames=4,
                 per_frame=lambda f: combine(beard("wood", 3), apron("brown"), hammer(f)))


def k11():
    look = {"head": "orange", "tunic": "orange", "trim": "gold", "sleeve": "orange", "skirt": "blue",
            "leg": "blue"}
    return walker(16, 24, look, extra=cap("sky"))


def k12():
    look = {"head": "night", "tunic": "teal", "trim": "gold", "sleeve": "teal", "face": "tan"}
    return still(16, 25, look, body="robe", extra=combine(turban("white"), moustache("night")))


def k13():
    look = {"head": "orange", "tunic": "rose", "trim": "white", "sleeve": "rose", "skirt": "rose"}
    return walker(16, 25, look, body="robe", extra=combine(long_hair("orange"), apron("white")))


def k14():
    look = {"head": "stone", "tunic": "brown", "trim": "tan", "sleeve": "brown", "skirt": "wood",
            "leg": "wood"}
    return walker(16, 25, look, extra=combine(beard("white", 4), held_staff("wood")))


def k15():
    """Imara: golden hair, tiara, a rose and white gown."""
    look = {"head": "golden", "tunic": "pink", "trim": "white", "sleeve": "white", "boot": "rose"}
    return walker(16, 23, look, body="robe", extra=combine(long_hair("golden"), tiara()))


def k17():
    look = {"head": "steel", "crest": "red", "tunic": "red", "trim": "gold", "sleeve": "steel",
            "skirt": "blood", "leg": "iron"}
    return still(18, 25, look, head="helm", extra=spear_held())


def k18():
    look = {"head": "purple", "tunic": "green", "trim": "white", "sleeve": "green"}
    return still(16, 24, look, body="robe", extra=combine(long_hair("purple"), apron("white")))


def k19():
    look = {"head": "brown", "tunic": "brown", "trim": "tan", "sleeve": "brown", "boot": "wood"}
    return still(16, 25, look, head="hood", body="robe", extra=held_staff("wood", "sky"))


def k20():
    look = {"head": "wood", "tunic": "sand", "trim": "white", "sleeve": "sand", "skirt": "brown",
            "leg": "brown"}
    return still(16, 26, look, frames=4, per_frame=lambda f: combine(moustache("wood"), apron("white"), mug(f)))


def k21():
    look = {"head": "ice", "crest": "white", "tunic": "sky", "trim": "white", "sleeve": "ice",
            "skirt": "sea", "leg": "sea", "face": "white", "hand": "white", "nose": 22, "boot": "sea"}
    return still(17, 25, look, head="helm", extra=spear_held("white"))


def spirit(w, h, f, frames, small=False):
    cv = Canvas(w, h)
    b = (0, 1, 2, 1)[f] if frames == 4 else f
    top = (h - 24) if not small else 1
    cx = w / 2.0
    hy = top + 5 + b
    cv.poly([(cx - 5, hy + 3), (cx + 5, hy + 3), (cx + 7, h - 6 + b), (cx + 3, h - 4 + b), (cx, h - 6 + b),
             (cx - 3, h - 4 + b), (cx - 7, h - 6 + b)], "ice", shade=EDGE)
    cv.rect(int(cx - 1), hy + 4, 2, 8, "white", shade=FLAT)
    cv.ellipse(cx, hy, 4.8 if not small else 4.2, 4.5 if not small else 4.0, "white", shade=SPHERE, ol=True)
    cv.ellipse(cx, hy - 2.5, 4.5, 2.2, "sky", shade=SPHERE)
    cv.px(int(cx) - 2, int(hy) + 1, 15)
    cv.px(int(cx) + 1, int(hy) + 1, 15)
    for sgn in (-1, 1):
        raised = (frames == 4 and f == (1 if sgn < 0 else 3))
        cv.ellipse(cx + sgn * 6, hy + 7 - (2 if raised else 0), 1.6, 1.6, "white")
    # the glow beneath it
    for x in range(int(cx) - 3, int(cx) + 3):
        cv.rawpx(x, h - 1, 19 if (x + f) % 2 else 20)
    return cv.render()


def k22():
    return {"f%d" % f: spirit(16, 29, f, 4) for f in range(4)}


def k24():
    return {"f%d" % f: spirit(16, 21, f, 2, small=True) for f in range(2)}


def k25():
    look = {"head": "wood", "tunic": "blue", "trim": "sky", "sleeve": "blue"}
    return still(16, 25, look, body="robe", extra=glasses())


def k32():
    look = {"head": "gold", "tunic": "olive", "trim": "tan", "sleeve": "olive", "skirt": "brown",
            "leg": "brown"}

    def lamp(cv, v, f, ox, oy):
        cv.ellipse(ox + 8, oy + 3 + f, 5.5, 3, "gold")
        cv.px(ox + 8, oy + 2 + f, 21)
    return still(16, 23, look, extra=combine(beard("orange", 5), lamp))


# ---- the fountain fairy ------------------------------------------------------------
def k16():
    out = {}
    for f in range(2):
        cv = Canvas(32, 48)
        b = f
        # wings
        for sgn in (-1, 1):
            cv.ellipse(16 + sgn * 9, 16 + b, 6.5 - f, 9, "ice", shade=SPHERE, outline=True)
            cv.ellipse(16 + sgn * 8, 28 + b, 4.5, 6 - f, "ice", shade=SPHERE)
        # gown
        cv.poly([(12, 20 + b), (20, 20 + b), (25, 45), (7, 45)], "white", shade=EDGE)
        cv.poly([(14, 24 + b), (18, 24 + b), (19, 45), (13, 45)], "ice", shade=EDGE)
        # arms raised in blessing
        for sgn in (-1, 1):
            cv.line(16 + sgn * 4, 21 + b, 16 + sgn * 8, 15 + b + f * 2, "skin", width=2, shade=EDGE)
        # hair and face
        cv.ellipse(16, 10.5 + b, 6.5, 6, "golden", shade=SPHERE)
        cv.rect(9, 11 + b, 3, 13, "golden")
        cv.rect(20, 11 + b, 3, 13, "golden")
        cv.ellipse(16, 13 + b, 4.2, 4.5, "skin", shade=SPHERE, ol=True)
        cv.rect(12, 8 + b, 8, 2, "golden", shade=FLAT, tone=1)
        cv.px(14, 13 + b, 16)
        cv.px(17, 13 + b, 16)
        cv.px(15, 15 + b, 28)
        cv.px(16, 15 + b, 28)
        cv.px(15, 6 + b, 29)
        cv.px(16, 6 + b, 21)
        # sparkles
        for i, (x, y) in enumerate(((3, 6), (28, 10), (2, 30), (29, 36), (6, 42), (26, 3))):
            if (i + f) % 2 == 0:
                cv.rawpx(x, y, 21)
                cv.rawpx(x + 1, y, 20)
                cv.rawpx(x, y + 1, 20)
        out["f%d" % f] = cv.render()
    return out


def k27():
    out = {}
    for f in range(2):
        cv = Canvas(16, 17)
        b = f
        for sgn in (-1, 1):
            cv.ellipse(8 + sgn * 4.5, 6 + b - f, 3.5, 4.5 - f * 1.5, "ice", shade=SPHERE)
        cv.ellipse(8, 9 + b, 3.2, 3.5, "pink", shade=SPHERE, ol=True)
        cv.ellipse(8, 5.5 + b, 2.8, 2.8, "skin", shade=SPHERE, ol=True)
        cv.rect(6, 3 + b, 5, 1, "gold", shade=FLAT)
        cv.px(7, 5 + b, 16)
        cv.px(9, 5 + b, 16)
        for (x, y) in ((2, 14), (13, 15), (8, 15)):
            cv.rawpx(x + f, y - b, 20 if f else 21)
        out["f%d" % f] = cv.render()
    return out


# ---- the monster researcher -----------------------------------------------------------
def k28():
    """The monster researcher at his lectern, leafing through his bestiary."""
    look = {"head": "stone", "tunic": "brown", "trim": "tan", "sleeve": "brown", "boot": "wood"}
    out = {}
    for f in range(5):
        def ex(cv2, v, ff, ox, oy, f=f):
            glasses()(cv2, v, ff, ox, oy)
            tall_hat("wood", "red", 5)(cv2, v, ff, ox, oy)
            # the magnifying glass he peers through at each new monster
            gy = oy + (10 if f in (1, 2, 4) else 12)
            cv2.line(ox + 1, gy + 3, ox + 1, gy + 6, "wood")
            cv2.ellipse(ox + 1.5, gy + 1.5, 2.2, 2.2, "ice", shade=SPHERE, ol=True)
        body = hu.person(16, 30, "down", f % 2, look, head="hair", body="robe", extra=ex, walk=False,
                         bob=(f % 2 == 1), ox=0, oy=6)
        desk = Canvas(25, 35)
        desk.rect(8, 24, 5, 8, "wood", shade=EDGE)
        desk.rect(5, 32, 11, 2, "wood", shade=EDGE)
        desk.poly([(2, 22), (19, 22), (18, 25), (3, 25)], "brown", shade=EDGE)
        # the open book, its pages turning one after another
        desk.rect(4, 19, 13, 4, "white", shade=EDGE)
        desk.rect(10, 19, 1, 4, "stone", shade=FLAT, tone=1)
        turn = (None, 7, 12, 14, None)[f]
        if turn is not None:
            desk.rect(turn, 17, 2, 4, "white", shade=EDGE)
        for x in (5, 7, 12, 14):
            desk.px(x, 20 + (x // 7) % 2, 23)
        # a stack of monster books beside him, the top one glowing now and then
        cols = ("red", "blue", "green", "purple")
        for i, c in enumerate(cols):
            desk.rect(17 + (i % 2), 30 - i * 4, 7, 4, c, shade=EDGE)
        if f in (2, 3):
            desk.rawpx(21, 13 - (f - 2), 8)
            desk.rawpx(19, 14, 21)
        img = kit.blank(25, 35)
        kit.paste(img, body, 2, 0)
        kit.paste(img, desk.render(), 0, 0)
        out["f%d" % f] = img
    return out


def k29():
    look = {"head": "white", "tunic": "stone", "trim": "white", "sleeve": "stone", "boot": "wood"}
    out = {}
    for f in range(5):
        glow = ("teal", "ice", "white", "sky", "ice")[f]

        def ex(cv, v, ff, ox, oy, glow=glow, f=f):
            beard("white", 6)(cv, v, ff, ox, oy)
            x = ox + 16
            cv.rect(x, oy + 6, 2, 17, "wood")
            cv.ellipse(x + 1, oy + 4, 2.8, 2.8, glow, shade=SPHERE)
            cv.rect(x - 1, oy + 14, 3, 3, "skin")
            if f == 2:
                for dx, dy in ((-3, -1), (4, -2), (1, -5)):
                    cv.rawpx(x + dx, oy + 4 + dy, 21)
        out["f%d" % f] = hu.person(21, 27, "down", f % 2, look, head="hood", body="robe", extra=ex,
                                   walk=False, bob=(f % 2 == 1), ox=1)
    return out


# ---- animals --------------------------------------------------------------------------
def k4():
    out = {}
    for f in range(4):
        cv = Canvas(16, 17)
        step = f % 2
        for i, x in enumerate((4, 10)):
            cv.rect(x, 12 + ((i + step) % 2), 2, 3, "tan")
        cv.ellipse(8, 10, 5, 4, "tan", shade=SPHERE)
        tail = (-1, 1, -1, 1)[f] * (1 + f // 2)
        cv.line(12, 7, 13 + tail // 2, 3, "tan", width=2, shade=EDGE)
        cv.ellipse(8, 6, 4.2, 3.8, "tan", shade=SPHERE, ol=True)
        for sgn in (-1, 1):
            cv.ellipse(8 + sgn * 4, 6.5 + (f == 3) * -1, 1.6, 2.6, "brown", shade=EDGE)
        cv.px(6, 6, 1)
        cv.px(9, 6, 1)
        cv.ellipse(7.5 + 0.5, 8, 1.3, 1, "night", shade=FLAT, tone=2)
        if f == 2:
            cv.px(8, 10, 28)
        cv.shadow(4, 11, 16, 14)
        out["f%d" % f] = cv.render()
    return out


def cat(f, d, w=13, h=16, mat="sand"):
    cv = Canvas(w, h)
    cx = w / 2.0
    step = f
    if d in ("down", "up"):
        # tail curling out beside the body, swishing with the steps
        tx = cx + 4 if d == "down" else cx - 1
        cv.line(int(tx), 13, int(tx + 2 - step), 8 + step, mat, width=2, shade=EDGE)
        cv.ellipse(cx, 11.5, 5.0, 3.6, mat, shade=SPHERE)
        for i, x in enumerate((cx - 3, cx + 1)):
            cv.rect(int(x), 13 + ((i + step) % 2), 2, 2, mat, ol=True)
        cv.ellipse(cx, 6.5, 4.0, 3.4, mat, shade=SPHERE, ol=True)
        for sgn in (-1, 1):
            cv.poly([(cx + sgn * 0.8, 4.0), (cx + sgn * 3.8, 0.8), (cx + sgn * 4.0, 5.0)], mat)
        if d == "down":
            cv.px(int(cx) - 2, 6, 11)
            cv.px(int(cx) + 1, 6, 11)
            cv.px(int(cx) - 1, 8, 28)
            cv.px(int(cx), 8, 28)
            cv.ellipse(cx, 10.5, 2, 1.5, "white", shade=FLAT, outline=False)
        else:
            cv.px(int(cx) - 1, 5, 4)
            cv.px(int(cx), 5, 4)
    else:
        for i, x in enumerate((3, 8)):
            cv.rect(x + ((i + step) % 2), 12, 2, 3, mat)
        cv.ellipse(cx + 1, 10, 5, 3.2, mat, shade=SPHERE)
        cv.line(w - 3, 9, w - 2, 4 + step, mat)
        cv.ellipse(4, 6.5, 3.4, 3.2, mat, shade=SPHERE, ol=True)
        cv.poly([(3, 4), (4, 0.5), (6, 4)], mat)
        cv.px(2, 6, 11)
        cv.rawpx(0, 7, -1 if False else 14)
    for x in range(int(cx) - 3, int(cx) + 3):
        cv.rawpx(x, 15, 14)
    img = cv.render()
    return img


def k5():
    out = {}
    for f in range(2):
        for d in ("up", "down", "left"):
            out["f%d %s" % (f, d)] = cat(f, d)
        out["f%d right" % f] = kit.mirror(out["f%d left" % f])
    return out


def sheep(f, facing):
    cv = Canvas(15, 16)
    dx = -1 if facing == "left" else 1
    for i, x in enumerate((4, 9)):
        cv.rect(x, 11 + ((i + f) % 2), 2, 4, "night")
    cv.ellipse(7.5, 8.5, 6.5, 5, "white", shade=SPHERE)
    for x, y in ((4, 5), (8, 4), (11, 6)):
        cv.ellipse(x, y, 2, 1.6, "white", shade=SPHERE)
    hx = 7.5 + dx * 5
    cv.ellipse(hx, 7 + f * 0.5, 2.6, 2.8, "dark", shade=SPHERE, ol=True)
    cv.px(int(hx + dx) - (1 if dx < 0 else 0) + (0 if dx < 0 else 0), 6, 21)
    cv.shadow(3, 12, 15, 14)
    return cv.render()


def k6():
    out = {}
    for f in range(2):
        out["f%d left" % f] = sheep(f, "left")
        out["f%d right" % f] = sheep(f, "right")
    return out


def k26():
    out = {}
    for f in range(4):
        cv = Canvas(39, 30)
        for i, x in enumerate((9, 14, 25, 30)):
            cv.rect(x, 20, 3, 8, "white", shade=EDGE)
            cv.rect(x, 27, 3, 1, "night", shade=FLAT, tone=2)
        cv.ellipse(20, 15, 13, 8, "white", shade=SPHERE)
        for x, y, rx, ry in ((15, 12, 3.5, 3), (24, 17, 4, 3), (28, 10, 2.5, 2)):
            cv.ellipse(x, y, rx, ry, "wood", shade=EDGE)
        # tail swishing
        sw = (0, 2, 0, -2)[f]
        cv.line(33, 11, 36, 18 + sw // 2, "white")
        cv.rect(35 + (1 if sw > 0 else 0), 18 + sw // 2, 2, 2, "wood")
        # head lowered to graze in frames 2 and 3
        hy = 12 if f < 2 else 19
        cv.ellipse(6, hy, 5, 4.5, "white", shade=SPHERE, ol=True)
        cv.ellipse(4.5, hy + 3, 3.2, 2.2, "pink", shade=SPHERE)
        cv.px(3, hy + 3, 2)
        cv.px(5, hy + 3, 2)
        cv.px(5, hy - 1, 1)
        cv.poly([(8, hy - 3), (11, hy - 6), (10, hy - 2)], "bone")
        cv.ellipse(11, hy - 1, 1.5, 1, "white")
        cv.ellipse(20, 22, 2.5, 1.5, "pink", shade=SPHERE)
        if f >= 2:
            for x in range(2, 9, 2):
                cv.rawpx(x, 28, 10)
                cv.rawpx(x + 1, 27, 9)
        cv.shadow(8, 33, 29, 14)
        out["f%d" % f] = cv.render()
    return out


def k30():
    out = {}
    for f in range(2):
        cv = Canvas(16, 17)
        cv.ellipse(8, 13, 7.5, 3.5, "red", shade=SPHERE)
        cv.px(1, 12, 8)
        cv.px(14, 12, 8)
        cv.ellipse(8, 9.5, 4.8, 3.8, "dark", shade=SPHERE)
        cv.line(12, 11, 14, 8 - f, "dark")
        cv.ellipse(6, 6, 3.5, 3.2, "dark", shade=SPHERE, ol=True)
        cv.poly([(3.5, 4), (4, 0.5), (6, 3.5)], "dark")
        cv.poly([(6.5, 3.5), (8.5, 0.5), (9, 4)], "dark")
        if f == 0:
            cv.px(5, 6, 8)
            cv.px(7, 6, 8)
        else:
            cv.px(5, 6, 1)
            cv.px(7, 6, 1)
        out["f%d" % f] = cv.render()
    return out


def k31():
    out = {}
    for f in range(2):
        cv = Canvas(16, 17)
        cv.rect(2, 14, 12, 2, "wood", shade=EDGE)
        cv.ellipse(8, 9, 5.5, 5.5, "brown", shade=SPHERE)
        cv.ellipse(8, 10.5, 3.5, 3.5, "tan", shade=SPHERE)
        for sgn in (-1, 1):
            cv.poly([(8 + sgn * 2, 4), (8 + sgn * 5, 1.5), (8 + sgn * 5, 5)], "brown")
            ex = 8 + sgn * 2.5 - (1 if sgn < 0 else 0)
            cv.ellipse(ex + 0.5, 7, 2, 2, "white", shade=FLAT)
            cv.px(int(ex), 7, 1 if f == 0 else 6)
        cv.px(7, 9, 5)
        cv.px(8, 9, 5)
        out["f%d" % f] = cv.render()
    return out


DRAWERS = {1: k1, 2: k2, 3: k3, 4: k4, 5: k5, 6: k6, 7: k7, 8: k8, 9: k9, 10: k10, 11: k11, 12: k12,
           13: k13, 14: k14, 15: k15, 16: k16, 17: k17, 18: k18, 19: k19, 20: k20, 21: k21, 22: k22,
           23: None, 24: k24, 25: k25, 26: k26, 27: k27, 28: k28, 29: k29, 30: k30, 31: k31, 32: k32}


def k23():
    look = {"head": "wood", "tunic": "olive", "trim": "tan", "sleeve": "olive", "skirt": "brown",
            "leg": "brown"}
    return walker(16, 25, look, extra=straw_hat())


DRAWERS[23] = k23
