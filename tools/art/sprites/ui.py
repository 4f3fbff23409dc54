#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Text, frames, HUD, menu and map-screen pictures.

One frame style everywhere: carved stone (mist, stone, ash) with a gold
inner line (sun over bronze), ink outside, and a flat indigo inside. The
thickness changes with the use (8 for the text box, 6 for panels, 4 for the
pause menu windows); the light comes from the top left.
"""
import draw as D
from draw import px

INSIDE = "indigo"
INSIDE_DARK = "ink"

# outer -> inner, lit (top/left) and shaded (bottom/right) variants
PROFILES = {
    8: (["ink", "mist", "stone", "stone", "ash", "bronze", "sun", "ink"],
        ["ink", "stone", "ash", "ash", "slate", "bronze", "bronze", "ink"]),
    6: (["ink", "mist", "stone", "ash", "sun", "ink"],
        ["ink", "stone", "ash", "slate", "bronze", "ink"]),
    4: (["ink", "stone", "sun", "ink"],
        ["ink", "ash", "bronze", "ink"]),
}


def framed_box(w, h, t, inside=INSIDE, studs=True, seams=16):
    """A w x h box with a t-pixel stone-and-gold border; inside filled with
    `inside` (or left as key when None)."""
    img = px.new(w, h)
    lit, dark = PROFILES[t]
    if inside:
        D.rect(img, t, t, w - 2 * t, h - 2 * t, inside)
    for k in range(t):
        # top and left lit, bottom and right shaded, corners split on the diagonal
        D.hline(img, k, k, w - 2 * k, lit[k])
        D.vline(img, k, k, h - 2 * k, lit[k])
        D.hline(img, k, h - 1 - k, w - 2 * k, dark[k])
        D.vline(img, w - 1 - k, k, h - 2 * k, dark[k])
        D.put(img, w - 1 - k, k, lit[k] if k == 0 else dark[k])
        D.put(img, k, h - 1 - k, dark[k])
    if seams and t >= 6:
        # mortar seams between stone blocks, every `seams` pixels
        for x in range(seams - 1, w - t, seams):
            if x > t:
                D.vline(img, x, 2, t - 4, "ash")
                D.vline(img, x, h - t + 2, t - 4, "slate")
        for y in range(seams - 1, h - t, seams):
            if y > t:
                D.hline(img, 2, y, t - 4, "ash")
                D.hline(img, w - t + 2, y, t - 4, "slate")
    if studs:
        s = max(1, t // 2 - 1)
        for cx, cy in ((t // 2, t // 2), (w - 1 - t // 2, t // 2), (t // 2, h - 1 - t // 2),
                       (w - 1 - t // 2, h - 1 - t // 2)):
            for j in range(-s, s + 1):
                for i in range(-s, s + 1):
                    if abs(i) + abs(j) <= s:
                        c = "sun" if (i + j) < 0 else ("bronze" if (i + j) > 0 else "sun")
                        if abs(i) + abs(j) == s:
                            c = "mud"
                        D.put(img, cx + i, cy + j, c)
            D.put(img, cx - (1 if s > 1 else 0), cy - (1 if s > 1 else 0), "white")
    return img


def nine(img, t):
    """Cut a 48x48 framed box into its 9 cells keyed tl..br (16x16 each)."""
    names = [["tl", "top", "tr"], ["left", "centre", "right"], ["bl", "bottom", "br"]]
    return {names[j][i]: D.crop(img, 16 * i, 16 * j, 16, 16) for j in range(3) for i in range(3)}


# ---------------------------------------------------------------- font

def build_font(L):
    img = px.new(160, 168)
    f = D.font()
    for ch, x, y in L.FONT_CHARS:
        px.paste(img, f[ch], x, y + 3)
    # text-box frame pieces, cut from one 32x34 box with an 8-pixel border
    box = framed_box(34, 34, 8, inside=None)
    pieces = {
        (103, 100): (0, 0, 8, 8), (129, 100): (26, 0, 8, 8),
        (103, 126): (0, 26, 8, 8), (129, 126): (26, 26, 8, 8),
        (112, 100): (8, 0, 16, 8), (112, 126): (8, 26, 16, 8),
        (103, 109): (0, 8, 8, 16), (129, 109): (26, 8, 8, 16),
    }
    for (dx, dy), (sx, sy, w, h) in pieces.items():
        img.paste(D.crop(box, sx, sy, w, h), (dx, dy))
    return img


# ---------------------------------------------------------------- icons

def icons():
    """Item pictures drawn once (key background) and placed in every sheet."""
    raw = D.sprites("items.txt")
    out = {}
    for name, g in raw.items():
        big = px.new(g.size[0] + 2, g.size[1] + 2)
        px.paste(big, g, 1, 1)
        out[name] = px.outline(big, "ink")
    # coins sparkle: the same coin with a glint walking across it
    for base in ("coin1", "coin5", "coin20"):
        for f, (gx, gy) in enumerate(((4, 4), (7, 3), (10, 6))):
            c = out[base].copy()
            if f:
                for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                    D.put(c, gx + dx, gy + dy, "white" if (dx, dy) == (0, 0) else "frost")
            out["%s-%d" % (base, f)] = c
    out["bombs"] = out["bomb"]
    out["bottle-empty"] = out["bottle"]
    return out


def centre_on(icon, w, h, bg=None, dy=0):
    img = px.new(w, h) if bg is None else px.new(w, h, bg)
    px.paste(img, icon, (w - icon.size[0]) // 2, (h - icon.size[1]) // 2 + dy)
    return img


# ---------------------------------------------------------------- HUD

def heart7(kind):
    rows = [".rr.rr.", "rRRrrrr", "rRrrrrr", "rrrrrrr", ".rrrrr.", "..rrr..", "...r..."]
    img = px.parse_grid(rows, {"r": "blood", "R": "rose"})
    if kind == "empty":
        img = px.parse_grid(rows, {"r": "plum", "R": "plum"})
    if kind == "half":
        for y in range(7):
            for x in range(4, 7):
                if img.getpixel((x, y)) != px.KEY:
                    img.putpixel((x, y), D.C("plum"))
    # outline in the darkest red, kept inside 7x7 by drawing over the rim
    edge = "plum" if kind != "empty" else "ink"
    out = img.copy()
    for y in range(7):
        for x in range(7):
            c = img.getpixel((x, y))
            if c == px.KEY:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                u, v = x + dx, y + dy
                if not (0 <= u < 7 and 0 <= v < 7) or img.getpixel((u, v)) == px.KEY:
                    out.putpixel((x, y), D.C(edge if kind != "empty" else "ink"))
                    break
    if kind == "empty":
        D.fill_where(out, (0, 0, 7, 7), "plum", "slate")
    return out


def build_statut(ic):
    img = px.new(208, 56)
    # magic meter frame 16x45: a stone tube with a gold cap; the fill shows
    # through a key window from y 8 to 40 (fill drawn at 14, 50-h: x 4..11)
    mf = px.new(16, 45)
    D.rect(mf, 2, 2, 12, 41, "ink")
    D.rect(mf, 3, 3, 10, 39, "stone")
    D.vline(mf, 3, 3, 39, "mist")
    D.vline(mf, 12, 3, 39, "ash")
    D.rect(mf, 4, 8, 8, 32, "ink")          # the tube, seen empty
    D.rect(mf, 2, 0, 12, 5, "ink")
    D.rect(mf, 3, 1, 10, 3, "sun")
    D.hline(mf, 3, 3, 10, "bronze")
    D.put(mf, 4, 1, "white")
    # little "M" rune on the cap
    for x, y in ((6, 2), (7, 1), (8, 2), (9, 1)):
        D.put(mf, x, y, "bronze")
    D.rect(mf, 2, 41, 12, 4, "ink")
    D.rect(mf, 3, 41, 10, 2, "bronze")
    img.paste(mf, (0, 0))
    # magic fill strip 8x32 (green magic, lit left)
    for y in range(32):
        D.hline(img, 124, 8 + y, 8, "grass")
        D.put(img, 124, 8 + y, "lime")
        D.put(img, 125, 8 + y, "lime")
        D.put(img, 131, 8 + y, "moss")
        D.put(img, 130, 8 + y, "teal")
    D.hline(img, 124, 8, 8, "lime")
    # doubled mark 16x8: an "x2" plate over the meter's cap
    dm = px.parse_grid([
        "iiiiiiiiiiiiiiii",
        "iyyyyyyyyyyyyyyi",
        "iyyiyiyyiiiyyyBi",
        "iyyyiyyyyyyiyyBi",
        "iyyiyiyyyiiyyyBi",
        "iyyyyyyyyiiiiyBi",
        "iBBBBBBBBBBBBBBi",
        "iiiiiiiiiiiiiiii",
    ], {"i": "ink", "y": "sun", "B": "bronze"})
    img.paste(dm, (186, 37))
    # LIFE label 44x7
    lab = px.new(44, 7)
    # "- LIFE -" in small capitals
    glyphs = {"L": ["#..", "#..", "#..", "#..", "###"], "I": ["#", "#", "#", "#", "#"],
              "F": ["###", "#..", "##.", "#..", "#.."], "E": ["###", "#..", "##.", "#..", "###"]}
    x = 11
    # the dashes and letters carry an ink outline, so the label reads on
    # sand and stone as well as on grass
    for x0 in (1, 36):
        D.rect(lab, x0 - 1, 2, 9, 3, "ink")
        D.hline(lab, x0, 3, 7, "rose")
    for ch in "LIFE":
        g = glyphs[ch]
        gi = px.parse_grid(g, {"#": "rose"})
        cell = px.new(gi.size[0] + 2, 7)
        px.paste(cell, gi, 1, 1)
        cell = px.outline(cell, "ink", diagonal=True)
        px.paste(lab, cell, x, 0)
        x += gi.size[0] + 2
    img.paste(lab, (158, 0))
    for kind, x in (("full", 141), ("half", 149), ("empty", 157)):
        img.paste(heart7(kind), (x, 9))
    # selected-item frame 22x22 (inside left as indigo: the item sheet is opaque)
    img.paste(framed_box(22, 22, 4, inside=INSIDE, studs=True, seams=0), (17, 5))
    # counter icons
    px.paste(img, ic["hud-coin"], 52, 0)
    px.paste(img, ic["hud-bomb"], 80, 0)
    px.paste(img, ic["hud-arrow"], 101, 0)
    px.paste(img, ic["hud-silverarrow"], 101, 21)
    px.paste(img, ic["hud-key"], 50, 28)
    # boss gauge: frame 100x10 and the fill 90 long ending at x 95
    bf = px.new(100, 10)
    D.rect(bf, 0, 0, 100, 10, "ink")
    D.rect(bf, 1, 1, 98, 8, "stone")
    D.hline(bf, 1, 1, 98, "mist")
    D.hline(bf, 1, 8, 98, "ash")
    D.rect(bf, 4, 2, 92, 6, "ink")
    for cx in (2, 97):
        D.rect(bf, cx - 1, 3, 2, 4, "sun")
        D.put(bf, cx - 1, 3, "white")
    img.paste(bf, (100, 45))
    for x in range(90):
        D.put(img, 5 + x, 47, "ember")
        D.put(img, 5 + x, 48, "sun" if x % 6 else "ember")
        D.vline(img, 5 + x, 49, 3, "blood")
        D.put(img, 5 + x, 52, "plum")
    return img


def build_chiffres():
    raw = D.sprites("digits.txt")
    img = px.new(40, 32)
    for d in range(10):
        g = raw[str(d)]
        cell = px.new(8, 8)
        px.paste(cell, g, 1, 1)
        cell = px.outline(cell, "ink", diagonal=True)
        img.paste(cell, (8 * (d % 5), 8 * (d // 5)))
        full = px.recolour(cell, {"white": "lime", "frost": "grass"})
        img.paste(full, (8 * (d % 5), 16 + 8 * (d // 5)))
    return img


def build_inventaire(ic, L):
    img = px.new(48, 102, INSIDE)
    for name, x, y, w, h in L.INVENTAIRE:
        src = {"crystal-missing": "crystal-grey"}.get(name, name)
        cell = centre_on(ic[src], w, h, bg=INSIDE)
        img.paste(cell, (x, y))
    return img


def build_statut_objets(ic, L):
    img = px.new(162, 16, INSIDE)
    src = {"sword1": "sword", "sword3": "tempered", "sword5": "kerrath16", "shield": "shield",
           "book": "book", "pendant1": "pendant1", "pendant2": "pendant2", "pendant3": "pendant3",
           "mark": "mark", "mark-missing": "mark-grey"}
    for name, x, y, w, h in L.STATUT_OBJETS:
        img.paste(centre_on(ic[src[name]], w, h, bg=INSIDE), (x, y))
    return img


def cursor32(busy):
    img = px.new(32, 32)
    arm = "sun" if not busy else "mist"
    dark = "bronze" if not busy else "ash"
    # four corner brackets
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        ox = 0 if sx == 0 else 31
        oy = 0 if sy == 0 else 31
        dx = 1 if sx == 0 else -1
        dy = 1 if sy == 0 else -1
        for k in range(9):
            for t in range(3):
                c = "ink" if t != 1 else (arm if k < 7 else dark)
                D.put(img, ox + dx * k, oy + dy * t, c)
                D.put(img, ox + dx * t, oy + dy * k, c)
        D.put(img, ox + dx * 1, oy + dy * 1, "white" if not busy else "frost")
        D.put(img, ox + dx * 8, oy + dy * 1, "ink")
        D.put(img, ox + dx * 1, oy + dy * 8, "ink")
    return img


def build_bord():
    img = px.new(112, 48)
    cells = nine(framed_box(48, 48, 4, inside=INSIDE, seams=0), 4)
    pos = {"tl": (0, 0), "top": (16, 0), "tr": (32, 0), "left": (0, 16), "centre": (16, 16),
           "right": (32, 16), "bl": (0, 32), "bottom": (16, 32), "br": (32, 32)}
    for n, p in pos.items():
        img.paste(cells[n], p)
    img.paste(cursor32(False), (48, 0))
    img.paste(cursor32(True), (80, 0))
    return img


def build_coeur():
    raw = D.sprites("items.txt")
    whole = raw["bigheart"]
    img = px.new(80, 16)
    for n in range(5):
        cell = px.new(16, 16)
        px.paste(cell, whole, 1, 1)
        if n < 4:
            # pieces taken: quarters lit in order top-left, top-right,
            # bottom-left, bottom-right; the others stay dark
            quarters = [(0, 0), (8, 0), (0, 8), (8, 8)]
            for q in range(n, 4):
                qx, qy = quarters[q]
                D.fill_where(cell, (qx, qy, 8, 8), "blood", "slate")
                D.fill_where(cell, (qx, qy, 8, 8), "rose", "ash")
                D.fill_where(cell, (qx, qy, 8, 8), "white", "ash")
        cell = px.outline(cell, "plum")
        if n < 4:
            # the seams between the quarters
            for k in range(1, 15):
                if cell.getpixel((8, k)) != px.KEY:
                    D.put(cell, 8, k, "plum")
                if cell.getpixel((k, 8)) != px.KEY:
                    D.put(cell, k, 8, "plum")
        img.paste(cell, (16 * n, 0))
    return img


FLOOR_NAMES = ("3F", "2F", "1F", "B1", "B2")


def build_floors(style):
    # the map screen's labels are copied without a key onto the indigo panel
    img = px.new(32, 80) if style == "menu" else px.new(32, 80, INSIDE)
    for r, name in enumerate(FLOOR_NAMES):
        y = 16 * r
        if style == "menu":
            # small plate shown in a corner of the screen in dungeons
            D.rect(img, 2, y + 1, 28, 14, "ink")
            D.rect(img, 3, y + 2, 26, 12, INSIDE)
            D.hline(img, 3, y + 2, 26, "sun")
            D.hline(img, 3, y + 13, 26, "bronze")
            D.text(img, 9, y + 3, name)
        else:
            hi = style == "hi"
            D.rect(img, 1, y + 1, 30, 14, "ink")
            D.rect(img, 2, y + 2, 28, 12, "sun" if hi else "ash")
            D.hline(img, 2, y + 2, 28, "white" if hi else "stone")
            D.hline(img, 2, y + 13, 28, "bronze" if hi else "slate")
            D.text(img, 10, y + 3, name, body=("ink" if hi else "white"),
                   edge=("sun" if hi else "ink"))
    return img


def build_donjon():
    img = px.new(320, 240, "ink")
    # stone wall background
    wall = stone_tile()
    for y in range(0, 240, 16):
        for x in range(0, 320, 16):
            img.paste(wall, (x, y))
    # a parchment-dark panel for the plan and one for the floor list
    big = framed_box(192, 200, 8, inside="ink")
    px.paste(img, big, 120, 16)
    side = framed_box(96, 160, 8, inside=INSIDE)
    px.paste(img, side, 12, 16)
    items = framed_box(80, 32, 6, inside=INSIDE)
    px.paste(img, items, 20, 184)
    # faint grid on the plan area
    for y in range(24, 208, 16):
        for x in range(128, 304, 16):
            D.put(img, x, y, "slate")
    return img


def stone_tile():
    t = px.new(16, 16, "slate")
    for y in range(16):
        for x in range(16):
            if y in (7, 15) or (x == 7 and y < 7) or (x == 15 and 7 < y < 15):
                t.putpixel((x, y), D.C("ink"))
    for x in range(7):
        D.put(t, x, 0, "ash")
    for x in range(8, 15):
        D.put(t, x, 8, "ash")
    D.put(t, 0, 1, "ash")
    D.put(t, 8, 9, "ash")
    D.put(t, 3, 4, "ink")
    D.put(t, 11, 12, "ink")
    return t


def build_map_marker():
    rows = [
        "....oooooo....",
        "...obbbbbbo...",
        "..obbbbbbbbo..",
        "..obkkkkkkbo..",
        ".oobkokkokbo o".replace(" ", "."),
        ".okkkkkkkkkko.",
        "..okkkkkkkko..",
        "..orrrrrrrro..",
        ".orrrRRrrrrro.",
        ".orrrrrrrrrro.",
        "..oooooooooo..",
        "..............",
    ]
    rows = [r.ljust(14, ".")[:14] for r in rows]
    return px.parse_grid(rows, {"o": "ink", "b": "bark", "k": "skin", "r": "blood", "R": "rose"})


def build_boussole():
    img = px.new(10, 8)
    # the treasure dot, 2x2, and the boss mark, a small red skull, 8x8
    img.paste(px.parse_grid(["yw", "By"], {"y": "sun", "w": "white", "B": "bronze"}), (0, 0))
    skull = px.parse_grid([
        "..iiii..", ".iwwwwi.", "iwwwwwwi", "iwiiwiiw", "iwwwwwwi", ".iwiiwi.", "..iwwi..", "...ii...",
    ], {"i": "plum", "w": "rose"})
    px.paste(img, skull, 2, 0)
    return img
