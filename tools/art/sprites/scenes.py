#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The painted front-end scenes: the title and its background, the five
story pictures, the night of the call and the ending.

Each scene is built from deterministic layers over the painting kit of
frontend.py (dithered skies, ridges, trees, buildings), plus soft light
painted by ordered dithering and the figures of scenes.txt.
"""
import math
import os
import random

import draw as D
from draw import px
import frontend as F
import hero

BAYER = F.BAYER4


# ------------------------------------------------------------ kit

def figures():
    """The figures of scenes.txt, outlined as drawn (rows padded)."""
    out, legend, name, rows = {}, {}, None, []
    mode = None

    def flush():
        if name:
            w = max(len(r) for r in rows)
            out[name] = px.parse_grid([r.ljust(w, ".") for r in rows], legend)
    with open(os.path.join(D.SRC, "scenes.txt"), encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip()
            if line.startswith("# ") or line == "#":
                continue
            if line == "legend:":
                flush()
                name, rows, mode = None, [], "legend"
                continue
            if line.startswith("sprite "):
                flush()
                name, rows, mode = line.split()[1], [], "rows"
                continue
            if not line:
                flush()
                name, rows = None, []
                continue
            if mode == "legend":
                ch, col = line.split()
                legend[ch] = col
            else:
                rows.append(line)
    flush()
    return out


def veil(img, x, y, c, t):
    """Lay colour c over (x, y) with coverage t (0..1), ordered-dithered."""
    if t <= 0:
        return
    if 0 <= x < img.size[0] and 0 <= y < img.size[1] and t * 16 > BAYER[y % 4][x % 4] + 0.5:
        img.putpixel((x, y), D.C(c))


def glow(img, cx, cy, r, bands, squash=1.0, box=None):
    """A soft round light: bands from the outside in, each a colour laid
    with rising coverage, so the light fades smoothly into the ground."""
    x0, y0 = int(cx - r - 1), int(cy - r * squash - 1)
    x1, y1 = int(cx + r + 2), int(cy + r * squash + 2)
    n = len(bands)
    for y in range(max(0, y0), min(img.size[1], y1)):
        if box and not (box[1] <= y < box[3]):
            continue
        for x in range(max(0, x0), min(img.size[0], x1)):
            d = math.hypot(x + 0.5 - cx, (y + 0.5 - cy) / squash) / r
            if d >= 1:
                continue
            t = (1 - d) * n
            for i, c in enumerate(bands):
                veil(img, x, y, c, min(1.0, t - i))


def beam(img, x0, y0, x1, y1, w0, w1, c, t=0.5):
    """A straight shaft of light from (x0, y0) (width w0) to (x1, y1)."""
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        f = i / float(n)
        x, y = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
        w = w0 + (w1 - w0) * f
        for k in range(-int(w), int(w) + 1):
            edge = 1 - abs(k) / (w + 1.0)
            if abs(y1 - y0) > abs(x1 - x0):
                veil(img, int(x + k), int(y), c, t * edge)
            else:
                veil(img, int(x), int(y + k), c, t * edge)


def snow(img, n, seed, y1=None, colours=("white", "frost")):
    rnd = random.Random(seed)
    y1 = img.size[1] if y1 is None else y1
    for _ in range(n):
        x, y = rnd.randrange(img.size[0]), rnd.randrange(y1)
        D.put(img, x, y, colours[rnd.randrange(len(colours))])
        if rnd.random() < 0.25:
            D.put(img, x + 1, y, colours[-1])


def cloud(img, cx, cy, w, body, light, shade=None):
    """A banked cloud: overlapping lobes, lit on top, shaded below."""
    rnd = random.Random(int(cx * 7 + cy * 13 + w))
    lobes = []
    k = int(w / 9) + 2
    for i in range(k):
        lx = cx - w / 2.0 + w * (i + 0.5) / k + rnd.uniform(-2, 2)
        lr = w / k * rnd.uniform(0.8, 1.3)
        ly = cy - lr * 0.4 * (1 - abs(i - (k - 1) / 2.0) / k) * 2
        lobes.append((lx, ly, lr))
    for lx, ly, lr in lobes:
        D.ellipse(img, lx, ly, lr, lr * 0.7, body)
    for lx, ly, lr in lobes:
        D.ellipse(img, lx - lr * 0.15, ly - lr * 0.25, lr * 0.7, lr * 0.4, light)
    if shade:
        D.rect(img, int(cx - w / 2.0), int(cy + 2), int(w), 2, shade)


def hill(img, pts, colour, light=None, dark=None):
    """Fill below a polyline of (x, y) points, with a lit top edge and a
    darker band under it."""
    W, H = img.size
    for x in range(W):
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            if xa <= x <= xb:
                f = (x - xa) / float(max(1, xb - xa))
                # ease between the points
                f = f * f * (3 - 2 * f)
                y = int(ya + (yb - ya) * f)
                break
        else:
            continue
        for yy in range(max(0, y), H):
            img.putpixel((x, yy), D.C(colour))
        if light:
            D.put(img, x, y, light)
        if dark:
            D.put(img, x, y + 2, dark)


def castle_fine(img, x, y, wall, shade, roof, roof_dark, window, glow_win=True, flags="blood"):
    """Vastra Castle, with its gate tower, keep, and four turrets: (x, y)
    the bottom-left of the outer wall, about 96 x 70 pixels."""
    def tower(tx, w, h, cone=True):
        top = y - h
        D.rect(img, tx, top, w, h, wall)
        D.rect(img, tx + w - max(2, w // 3), top, max(2, w // 3), h, shade)
        D.vline(img, tx, top, h, "white" if wall in ("frost", "mist") else wall)
        if cone:
            ch = int(w * 1.3)
            for j in range(ch):
                half = (w + 2) * (1 - j / float(ch)) / 2.0
                for i in range(int(tx + w / 2.0 - half), int(tx + w / 2.0 + half + 0.5)):
                    D.put(img, i, top - 1 - j, roof if i < tx + w / 2.0 else roof_dark)
            D.vline(img, int(tx + w / 2), top - ch - 5, 5, "ink")
            D.rect(img, int(tx + w / 2) + 1, top - ch - 5, 3, 2, flags)
        else:
            for k in range(0, w, 3):
                D.rect(img, tx + k, top - 2, 2, 2, wall)
        for wy in range(top + 5, y - 8, 9):
            D.rect(img, tx + w // 2 - 1, wy, 2, 3, window)
    # outer wall with battlements
    D.rect(img, x, y - 22, 96, 22, wall)
    D.rect(img, x, y - 6, 96, 6, shade)
    for k in range(0, 96, 4):
        D.rect(img, x + k, y - 24, 2, 2, wall)
    for k in range(4, 96, 8):
        D.put(img, x + k, y - 14, shade)
    tower(x - 4, 12, 40)
    tower(x + 88, 12, 40)
    tower(x + 22, 12, 56)
    tower(x + 62, 12, 56)
    # the keep
    D.rect(img, x + 36, y - 66, 24, 66, wall)
    D.rect(img, x + 52, y - 66, 8, 66, shade)
    for k in range(0, 24, 4):
        D.rect(img, x + 36 + k, y - 69, 2, 3, wall)
    tower(x + 42, 12, 80)
    D.rect(img, x + 40, y - 50, 4, 6, window)
    D.rect(img, x + 50, y - 50, 4, 6, window)
    # gate
    D.rect(img, x + 42, y - 16, 12, 16, "ink")
    D.rect(img, x + 43, y - 18, 10, 2, "ink")
    if glow_win:
        D.rect(img, x + 44, y - 14, 8, 14, "bronze")
        for k in range(44, 52, 2):
            D.vline(img, x + k, y - 14, 14, "mud")


def pines(img, x0, x1, base, h0, h1, dark, mid, light, seed, step=7):
    rnd = random.Random(seed)
    x = x0
    while x < x1:
        h = rnd.randrange(h0, h1)
        F.pine(img, x, base - h + rnd.randrange(0, 4), h, dark, mid, light)
        x += step + rnd.randrange(0, 4)


def paste_figure(img, fig, x, y, flip=False):
    px.paste(img, px.flip_h(fig) if flip else fig, x, y)


def cottage(img, x, y, lit=True):
    """Orin's house: log walls, a deep thatched roof, a chimney, a door and
    one window (x, y the bottom-left, 48 x 40)."""
    D.rect(img, x, y - 22, 48, 22, "leather")
    for j in range(y - 22, y, 3):
        D.hline(img, x, j, 48, "bark")
    D.rect(img, x + 42, y - 22, 6, 22, "bark")
    D.rect(img, x + 38, y - 44, 6, 14, "ash")
    D.rect(img, x + 38, y - 45, 6, 2, "stone")
    for j in range(20):
        D.hline(img, x - 4 + j, y - 22 - j, 56 - 2 * j, "olive" if j % 4 else "mud")
        D.put(img, x - 4 + j, y - 22 - j, "mud")
    D.hline(img, x - 5, y - 22, 58, "mud")
    D.rect(img, x + 8, y - 14, 9, 14, "bark")
    D.rect(img, x + 9, y - 13, 7, 13, "mud")
    D.put(img, x + 14, y - 7, "sun")
    D.rect(img, x + 26, y - 16, 10, 8, "bark")
    D.rect(img, x + 27, y - 15, 8, 6, "sun" if lit else "ink")
    if lit:
        D.hline(img, x + 27, y - 15, 8, "white")
        D.vline(img, x + 31, y - 15, 6, "bronze")
        D.hline(img, x + 27, y - 12, 8, "bronze")


# ------------------------------------------------------------ title

def build_title():
    """"Quelvane" in gold over the sword Kerrath, which stands point down
    behind the name, its guard and jewel above the letters and its blade
    running down behind them, inside a thin gold ring."""
    img = px.new(200, 104)
    word = F.big_text("Quelvane", 5)
    word = F.outline_n(word, "ink", 2)
    shadow = px.recolour(word, {c: "plum" for c in ("white", "sun", "bronze", "mud", "ink")})
    wx, wy = (200 - word.size[0]) // 2, 30
    back = px.new(200, 104)
    cx = 100
    # the ring
    for y in range(104):
        for x in range(200):
            d = math.hypot(x + 0.5 - cx, (y + 0.5 - 52) * 1.25)
            if 41 <= d < 44:
                D.put(back, x, y, "bronze" if d >= 43 or y > 60 else "sun")
    # blade: a long tapering steel shape with a fuller, lit on the left
    top, tip = 20, 101
    for y in range(top, tip + 1):
        f = (y - top) / float(tip - top)
        half = 5 if f < 0.8 else max(0, int(round(5 * (1 - f) / 0.2)))
        for x in range(cx - half, cx + half + 1):
            c = "mist"
            if x <= cx - half + 1:
                c = "white"
            elif x >= cx + half - 1:
                c = "stone"
            elif x == cx and f < 0.75:
                c = "aqua"
            elif x == cx - 1 and f < 0.75:
                c = "frost"
            D.put(back, x, y, c)
    # guard: a broad swept cross-guard with a jewel
    for i in range(-30, 31):
        rise = int(abs(i) ** 1.6 / 40)
        for j in range(4):
            c = "sun" if j == 0 else ("bronze" if j == 3 else "sun" if j == 1 else "bronze")
            D.put(back, cx + i, 16 - rise + j, c if abs(i) < 29 else "bronze")
        if abs(i) > 27:
            D.rect(back, cx + i - (1 if i > 0 else 0), 12 - rise, 2, 2, "sun")
    D.disc(back, cx + 0.5, 17.5, 4.5, "sun")
    D.disc(back, cx + 0.5, 17.5, 3, "violet")
    D.disc(back, cx - 0.2, 16.8, 1.5, "orchid")
    D.put(back, cx - 1, 16, "white")
    # grip and pommel
    D.rect(back, cx - 2, 4, 5, 9, "violet")
    for y in range(5, 13, 2):
        D.hline(back, cx - 2, y, 5, "plum")
    D.disc(back, cx + 0.5, 2.5, 2.6, "sun")
    D.put(back, cx - 1, 1, "white")
    back = px.outline(back, "ink")
    px.paste(img, back, 0, 0)
    px.paste(img, shadow, wx + 3, wy + 3)
    px.paste(img, word, wx, wy)
    return img


def build_title_background():
    """Dawn over Vastra: the sun rising behind the far castle across a
    lake, and Orin on a cliff in the foreground looking out toward it. The
    title picture is laid over the sky at (60, 24)."""
    img = px.new(320, 240, "ink")
    F.sky(img, ["ink", "indigo", "indigo", "violet", "rose", "ember", "sun"], 0, 192)
    F.stars(img, 36, 64, 41, colours=("frost", "mist"))
    # the rising sun and a few soft rays
    glow(img, 178, 180, 70, ["rose", "ember", "sun"], squash=0.8)
    for k in range(7):
        a = math.pi * (1.08 + 0.84 * k / 6)
        beam(img, 178, 180, 178 + math.cos(a) * 190, 180 + math.sin(a) * 190, 1, 7, "sun", 0.18)
    D.disc(img, 178, 181, 13, "sun")
    D.disc(img, 176, 179, 8, "white")
    # long dawn clouds, lit from below
    for cx, cy, w in ((34, 132, 80), (126, 146, 70), (300, 124, 56), (190, 116, 46), (92, 104, 40)):
        D.ellipse(img, cx, cy, w / 2.0, 3, "plum" if cy < 120 else "rose")
        D.ellipse(img, cx + 3, cy + 1.5, w / 2.8, 1.5, "ember" if cx < 200 else "sun")
    # far mountains
    hill(img, [(0, 170), (34, 152), (66, 164), (104, 146), (136, 170), (160, 186), (198, 186),
               (230, 168), (286, 166), (320, 156)], "violet", "rose", None)
    for x in range(320):
        for y in range(150, 196):
            if img.getpixel((x, y)) == D.C("violet") and (x * 5 + y * 3) % 29 == 0:
                D.put(img, x, y, "plum")
    # the castle on its hill beyond the lake
    hill(img, [(0, 188), (60, 184), (150, 192), (214, 182), (262, 186), (320, 180)], "plum", "violet")
    castle_fine(img, 218, 194, "indigo", "ink", "violet", "plum", "sun", glow_win=True, flags="blood")
    hill(img, [(0, 194), (110, 192), (200, 196), (320, 192)], "ink", "plum")
    # the lake, the sunrise on it in broken streaks
    D.rect(img, 0, 198, 320, 28, "indigo")
    rnd = random.Random(17)
    for y in range(198, 226):
        depth = (y - 198) / 28.0
        for x in range(320):
            d = abs(x - 178) / (30 + 80 * depth)
            if d < 1 and rnd.random() < (1 - d) * 0.55:
                img.putpixel((x, y), D.C("sun" if d < 0.3 else "ember" if d < 0.65 else "rose"))
            elif (x + y * 7) % 41 == 0:
                img.putpixel((x, y), D.C("sea"))
    D.hline(img, 0, 198, 320, "violet")
    # the near shore and its forest
    pines(img, 96, 334, 240, 16, 28, "ink", "slate", "plum", 3, step=9)
    D.rect(img, 0, 232, 320, 8, "ink")
    # the cliff: a spur of layered rock on the left, grass on top
    top = [(0, 172), (36, 171), (70, 176), (92, 184), (100, 196), (106, 240)]
    for x in range(0, 108):
        y = None
        for (xa, ya), (xb, yb) in zip(top, top[1:]):
            if xa <= x <= xb:
                y = int(ya + (yb - ya) * (x - xa) / float(max(1, xb - xa)))
                break
        if y is None:
            continue
        for yy in range(y, 240):
            k = yy - y
            c = "moss" if k < 3 else "slate"
            if k >= 3:
                band = (yy + (x // 9) % 3) % 7
                c = "ash" if band == 0 else ("iron" if band == 1 and x < 60 else "slate")
                if x > 88 or k > 30:
                    c = "ink" if (x + yy) % 2 or k > 46 else c
            img.putpixel((x, yy), D.C(c))
        D.put(img, x, y, "olive")
        if x % 4 == 1:
            D.put(img, x, y - 1, "olive")
        if x % 9 == 3:
            D.put(img, x, y - 2, "olive")
    for x in range(3, 92, 6):
        D.put(img, x, 171 + x // 18, "sand")
    # Orin, seen from behind at the cliff's edge, the dawn on his shoulders
    orin = hero.finish(hero.figure("up"))
    px.paste(img, orin, 60, 150)
    return img


# ------------------------------------------------------------ story

def story_crystal_colours():
    return [("rose", "blood"), ("ember", "bark"), ("sun", "bronze"), ("lime", "grass"),
            ("aqua", "sea"), ("sky", "azure"), ("orchid", "violet")]


def small_crystal(img, x, y, light, dark):
    """A 7 x 11 crystal standing on (x, y) its bottom middle."""
    rows = ["...o...", "..oWo..", ".oWlLo.", ".oWlLo.", "oWllLLo", "oWllLLo", "olllLLo",
            ".olLLo.", ".olLLo.", "..oLo..", "...o..."]
    leg = {"o": "ink", "W": "white", "l": light, "L": dark}
    g = px.parse_grid(rows, leg)
    px.paste(img, g, x - 3, y - 11)


def intro1(ic):
    """Vastra at peace: the relic shines over the white castle, its town and
    the fields and river around it."""
    img = px.new(320, 111, "ink")
    F.sky(img, ["azure", "sky", "aqua", "frost"], 0, 74)
    # light pouring down from an opening in the clouds
    for k in range(7):
        beam(img, 160 + (k - 3) * 6, 0, 160 + (k - 3) * 22, 74, 2, 7, "white", 0.4)
    for cx, cy, w in ((40, 20, 70), (270, 16, 80), (110, 8, 50), (215, 6, 50)):
        cloud(img, cx, cy, w, "frost", "white")
    hill(img, [(0, 60), (40, 48), (80, 58), (120, 44), (150, 56), (190, 50), (230, 40), (270, 54),
               (320, 46)], "mist", "white", None)
    hill(img, [(0, 70), (60, 64), (130, 72), (200, 66), (260, 72), (320, 64)], "teal", "grass")
    castle_fine(img, 112, 84, "frost", "mist", "azure", "sea", "sun", glow_win=False, flags="sun")
    # fields: a patchwork down the slope
    hill(img, [(0, 80), (80, 84), (160, 86), (240, 82), (320, 80)], "grass", "lime")
    rnd = random.Random(2)
    for i in range(18):
        fx, fy = rnd.randrange(0, 320), rnd.randrange(86, 100)
        fw = rnd.randrange(16, 34)
        col = ("olive", "lime", "sand", "grass")[i % 4]
        for j in range(5):
            D.hline(img, fx + j * 2, fy + j, fw, col)
    # the town at the castle's feet
    for i, hx in enumerate((84, 100, 214, 232, 248)):
        F.house(img, hx, 92 + (i % 2) * 2, 12, 8, "skin", "blood", "ink", door="bark")
    # the river winding to the foreground
    for y in range(84, 111):
        cxr = 60 + math.sin(y / 7.0) * 14 - (y - 84) * 1.2
        w = 2 + (y - 84) // 5
        D.hline(img, int(cxr - w), y, 2 * w, "sky")
        D.hline(img, int(cxr - w), y, 1, "azure")
        if y % 3 == 0:
            D.put(img, int(cxr), y, "white")
    for i in range(11):
        F.round_tree(img, 8 + i * 31 + (i % 2) * 6, 99 + (i % 3) * 2, 5 + i % 3, "moss", "grass", "lime")
    # the relic above the keep, ringed by light
    glow(img, 160, 22, 22, ["frost", "white"])
    rel = ic["relic"]
    px.paste(img, rel, 160 - 13, 9)
    for k in range(16):
        a = 2 * math.pi * k / 16
        r0, r1 = (17, 25) if k % 2 == 0 else (17, 21)
        for r in range(r0, r1):
            D.put(img, int(160 + math.cos(a) * r), int(22 + math.sin(a) * r), "sun" if r < 21 else "white")
    F.story_frame(img)
    return img


def intro2(ic):
    """The relic's hall: the seven crystals in an arc before the altar, the
    king and queen and their guards keeping watch."""
    img = px.new(320, 111, "ink")
    figs = figures()
    # the back wall: stone courses, warm light toward the middle
    for y in range(111):
        for x in range(320):
            c = "ash" if (y // 6 + (x // 12 + (y // 6) % 2)) % 2 else "iron"
            if y % 6 == 5 or (x + (y // 6 % 2) * 6) % 12 == 0:
                c = "slate"
            img.putpixel((x, y), D.C(c))
    glow(img, 160, 40, 120, ["bark", "leather", "bronze", "sand"], squash=0.6)
    # columns in two rows
    for cx in (20, 64, 256, 300):
        D.rect(img, cx - 8, 2, 16, 90, "stone")
        D.rect(img, cx + 3, 2, 5, 90, "ash")
        D.vline(img, cx - 8, 2, 90, "mist")
        D.rect(img, cx - 11, 2, 22, 5, "mist")
        D.rect(img, cx - 11, 84, 22, 6, "mist")
        D.hline(img, cx - 11, 89, 22, "ash")
    # banners between the columns
    for bx, col, dark in ((36, "blood", "plum"), (270, "blood", "plum"), (92, "azure", "indigo"), (216, "azure", "indigo")):
        D.rect(img, bx, 6, 14, 40, col)
        D.rect(img, bx + 10, 6, 4, 40, dark)
        for j in range(6):
            D.hline(img, bx + j, 46 + j, 14 - 2 * j, col if j < 5 else dark)
        D.rect(img, bx + 4, 16, 6, 6, "sun")
        D.rect(img, bx + 5, 17, 4, 4, "bronze")
        D.hline(img, bx - 1, 5, 16, "bronze")
    # the floor, in perspective toward the altar
    for y in range(78, 111):
        for x in range(320):
            t = (y - 78) / 33.0
            c = "ash" if ((x - 160) / (1 + t * 2) // 10 + (y - 78) // (3 + y // 40)) % 2 else "stone"
            img.putpixel((x, y), D.C(c))
    # the carpet
    for y in range(78, 111):
        hw = 8 + (y - 78) * 0.9
        D.hline(img, int(160 - hw), y, int(2 * hw), "blood")
        D.put(img, int(160 - hw), y, "sun")
        D.put(img, int(160 + hw), y, "sun")
    # the dais and the altar with the relic
    D.rect(img, 120, 70, 80, 8, "mist")
    D.hline(img, 120, 70, 80, "white")
    D.rect(img, 126, 76, 68, 4, "stone")
    D.rect(img, 146, 48, 28, 22, "mist")
    D.rect(img, 146, 48, 28, 3, "white")
    D.rect(img, 168, 48, 6, 22, "stone")
    glow(img, 160, 30, 30, ["sun", "white"])
    px.paste(img, ic["relic"], 147, 20)
    # seven crystals on pedestals in an arc
    cols = story_crystal_colours()
    for k in range(7):
        a = math.pi * (k / 6.0)
        x = int(160 - math.cos(a) * 92)
        y = int(90 - math.sin(a) * 16)
        D.rect(img, x - 4, y - 2, 9, 10, "mist")
        D.rect(img, x + 2, y - 2, 3, 10, "stone")
        D.hline(img, x - 5, y - 2, 11, "white")
        glow(img, x, y - 8, 9, [cols[k][0]])
        small_crystal(img, x, y - 2, cols[k][0], cols[k][1])
    # the king and queen beside the altar, guards at the far columns
    px.paste(img, figs["king"], 126, 51)
    px.paste(img, figs["queen"], 182, 51)
    px.paste(img, figs["guard"], 40, 72)
    px.paste(img, px.flip_h(figs["guard"]), 272, 72)
    F.story_frame(img)
    return img


def intro3(ic):
    """A winter night: Drevan's hooded shadow rises over the castle, his
    staff striking it, and his soldiers march through the snow."""
    img = px.new(320, 111, "ink")
    F.sky(img, ["ink", "plum", "violet", "violet", "plum"], 0, 100)
    rnd = random.Random(31)
    for _ in range(8):
        cx, cy, w = rnd.randrange(0, 320), rnd.randrange(60, 86), rnd.randrange(40, 80)
        cloud(img, cx, cy, w, "plum", "violet")
    # Drevan: a pointed hood and wide shoulders filling the sky
    hx = 160
    for y in range(2, 100):
        if y < 48:
            half = 3 + (y - 2) * 0.62 if y < 30 else 20.4 + (y - 30) * 0.35
        else:
            half = 26.7 + (y - 48) * 1.9
        half += math.sin(y / 3.0) * 0.6
        for x in range(int(hx - half), int(hx + half) + 1):
            edge = half - abs(x + 0.5 - hx)
            D.put(img, x, y, "violet" if edge < 1.2 else ("plum" if edge < 2.4 and x < hx else "ink"))
        # folds of the robe
        if y > 50:
            for k in (-3, -1, 1, 3):
                D.put(img, int(hx + k * half / 4.5), y, "plum")
    # the dark of the hood, and the eyes in it
    D.ellipse(img, hx, 32, 12, 10, "black")
    for ex in (hx - 6, hx + 5):
        glow(img, ex + 0.5, 31, 4, ["blood"])
        D.rect(img, ex - 1, 30, 3, 2, "rose")
        D.put(img, ex, 30, "white")
    # the arm raising the staff, its orb, and a bolt striking the keep
    D.line(img, 190, 60, 214, 40, "plum")
    D.line(img, 190, 61, 214, 41, "ink")
    D.line(img, 218, 8, 204, 96, "bark")
    D.line(img, 219, 8, 205, 96, "leather")
    D.disc(img, 213, 41, 3, "ash")
    glow(img, 219, 8, 13, ["violet", "orchid", "white"])
    x, y = 216, 12
    r2 = random.Random(8)
    while y < 62:
        nx, ny = x - r2.randrange(4, 10), y + r2.randrange(5, 9)
        D.line(img, x, y, nx, ny, "white")
        D.line(img, x + 1, y, nx + 1, ny, "orchid")
        x, y = nx, ny
    # the castle, dark, its windows turned red
    F.castle(img, 130, 98, 1, "ash", "ink", "plum", window="blood")
    # snow on the ground and falling
    hill(img, [(0, 96), (80, 92), (160, 98), (240, 92), (320, 96)], "frost", "white")
    for y in range(96, 111):
        for x in range(320):
            if (x * 7 + y * 3) % 11 == 0:
                D.put(img, x, y, "mist")
    for i in range(6):
        px.paste(img, figs_soldier(), 12 + i * 15, 88 + (i % 2))
        px.paste(img, px.flip_h(figs_soldier()), 222 + i * 15, 88 + (i % 2))
    snow(img, 150, 77)
    F.story_frame(img)
    return img


_fig = None


def figs_soldier():
    global _fig
    if _fig is None:
        _fig = figures()
    return _fig["soldier"]


def land(img, kind, x, y):
    """The ground of one of the seven places, under its temple at (x, y):
    forest, lake, mountain, desert, dark land, volcano, snow."""
    if kind == 0:
        D.ellipse(img, x, y + 4, 20, 5, "moss")
        for dx in (-16, -10, 10, 16, -4):
            F.pine(img, x + dx, y - 8 + abs(dx) // 4, 10, "moss", "grass", "lime")
    elif kind == 1:
        D.ellipse(img, x, y + 4, 22, 6, "sky")
        D.ellipse(img, x, y + 4, 18, 4, "azure")
        for dx in (-12, -2, 9):
            D.hline(img, x + dx, y + 3 + dx % 3, 4, "frost")
    elif kind in (2, 5, 6):
        body, shade, cap = {2: ("stone", "ash", "white"), 5: ("bark", "plum", "ember"),
                            6: ("frost", "mist", "white")}[kind]
        for j in range(18):
            w = j * 1.4
            D.hline(img, int(x - w), y - 12 + j, int(w), body)
            D.hline(img, x, y - 12 + j, int(w) + 1, shade)
            if j < 5:
                D.hline(img, int(x - w), y - 12 + j, int(2 * w) + 1, cap)
        if kind == 5:
            glow(img, x, y - 14, 8, ["ember", "sun"])
    elif kind == 3:
        D.ellipse(img, x, y + 4, 22, 6, "sand")
        D.ellipse(img, x - 6, y + 2, 12, 3, "skin")
        D.ellipse(img, x + 10, y + 5, 8, 2, "bronze")
    else:
        D.ellipse(img, x, y + 4, 20, 5, "plum")
        D.ellipse(img, x + 3, y + 3, 12, 3, "violet")
        D.line(img, x - 14, y + 2, x - 14, y - 6, "ink")
        D.line(img, x - 14, y - 3, x - 18, y - 7, "ink")
        D.line(img, x - 14, y - 4, x - 11, y - 8, "ink")


def intro4(ic):
    """The seven crystals fly off to seven temples across the land, and
    Imara runs for the forest, looking back at the castle."""
    img = px.new(320, 111, "ink")
    figs = figures()
    F.sky(img, ["ink", "indigo", "sea", "indigo"], 0, 60)
    F.stars(img, 40, 40, 44)
    # the land seen from high up: bands of the seven places
    hill(img, [(0, 52), (60, 46), (120, 54), (200, 48), (260, 44), (320, 50)], "indigo", "sea")
    hill(img, [(0, 62), (80, 58), (160, 64), (240, 58), (320, 62)], "teal", "sea")
    places = [(18, 64, 0, 0), (52, 60, 0, 0), (86, 54, 0, 0), (216, 58, 0, 0),
              (254, 62, 0, 0), (292, 56, 0, 0), (118, 50, 0, 0)]
    for k, (px_, py, a, b) in enumerate(places):
        land(img, k, px_, py + 2)
    castle_small_x, castle_small_y = 168, 74
    F.castle(img, castle_small_x - 30, castle_small_y, 1, "ash", "ink", "plum", window="blood")
    cols = story_crystal_colours()
    temple = figs["temple"]
    for k, (tx, ty, a, b) in enumerate(places):
        # an arc of light from the castle to the temple
        sx, sy = castle_small_x, castle_small_y - 50
        for i in range(41):
            f = i / 40.0
            x = sx + (tx - sx) * f
            y = sy + (ty - 4 - sy) * f - math.sin(f * math.pi) * 20
            D.put(img, int(x), int(y), cols[k][0])
            if i % 3 == 0:
                D.put(img, int(x), int(y) - 1, "white")
        px.paste(img, temple, tx - 6, ty - 8)
        small_crystal(img, tx, ty - 9, cols[k][0], cols[k][1])
    # the foreground: dark forest edge and the road Imara runs along
    hill(img, [(0, 84), (100, 88), (200, 82), (320, 86)], "moss", "olive")
    D.rect(img, 0, 92, 320, 19, "slate")
    for x in range(320):
        D.put(img, x, 92, "ash")
    pines(img, 230, 330, 110, 18, 30, "ink", "slate", "teal", 9, step=9)
    pines(img, -6, 60, 110, 16, 26, "ink", "slate", "teal", 5, step=9)
    paste_figure(img, figs["imara-run"], 196, 86)
    F.story_frame(img)
    return img


def intro5(ic):
    """Far to the east, Orin asleep in his house in the forest; a thread of
    light comes across the night sky to his window."""
    img = px.new(320, 111, "ink")
    F.sky(img, ["ink", "ink", "indigo", "sea"], 0, 111)
    F.stars(img, 70, 80, 19)
    D.disc(img, 286, 24, 10, "frost")
    D.disc(img, 283, 21, 4, "white")
    # forest all around the clearing
    pines(img, -6, 330, 100, 22, 40, "ink", "slate", "teal", 12, step=10)
    hill(img, [(0, 96), (120, 98), (200, 96), (320, 98)], "moss", "teal")
    D.rect(img, 0, 100, 320, 11, "moss")
    # the house, with the room opened up like a doll's house
    cottage(img, 30, 100, lit=True)
    # the room seen through a round window of the story
    cx, cy, r = 190, 58, 40
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d < r - 2:
                c = "leather" if y < cy + 12 else "bark"
                if y < cy + 12 and x % 9 == 0:
                    c = "bark"
                D.put(img, x, y, c)
            elif d < r:
                D.put(img, x, y, "bronze" if d < r - 1 else "ink")
    # the bed with Orin asleep
    D.rect(img, 164, 66, 54, 12, "white")
    D.rect(img, 164, 66, 54, 2, "frost")
    D.rect(img, 186, 62, 32, 16, "blood")
    D.hline(img, 186, 62, 32, "ember")
    for k in range(3):
        D.hline(img, 188, 66 + 4 * k, 28, "plum")
    D.rect(img, 160, 56, 4, 28, "bark")
    D.rect(img, 218, 60, 4, 24, "bark")
    face = hero.finish(hero.figure("down", eyes="shut"), shadow=False)
    px.paste(img, D.crop(face, 2, 0, 12, 11), 170, 55)
    # a small window in the room, the moonlight in it
    D.rect(img, 200, 30, 16, 14, "ink")
    D.rect(img, 201, 31, 14, 12, "indigo")
    D.vline(img, 208, 31, 12, "bark")
    D.hline(img, 201, 37, 14, "bark")
    # the thread of light: from the far west, across the sky, to the window
    pts = []
    for i in range(200):
        f = i / 199.0
        x = -10 + f * 216
        y = 8 + f * 28 + math.sin(f * 9) * 6 * (1 - f)
        pts.append((x, y))
    for i, (x, y) in enumerate(pts):
        w = 1 if i < 160 else 2
        D.put(img, int(x), int(y), "white")
        for k in range(1, w + 1):
            D.put(img, int(x), int(y) - k, "aqua")
            D.put(img, int(x), int(y) + k, "sky")
        if i % 17 == 0:
            D.put(img, int(x) + 2, int(y) - 4, "frost")
    # it comes in at the window and settles over the sleeper
    D.rect(img, 201, 31, 14, 12, "sea")
    glow(img, 208, 37, 9, ["aqua", "white"])
    D.vline(img, 208, 31, 12, "bark")
    D.hline(img, 201, 37, 14, "bark")
    D.box(img, 200, 30, 16, 14, "bark")
    for k, (sx, sy) in enumerate(((198, 46), (192, 50), (186, 49), (181, 53), (176, 51))):
        D.put(img, sx, sy, "white" if k % 2 else "aqua")
        D.put(img, sx + 1, sy, "aqua")
    # "Zz"
    D.text(img, 176, 40, "z")
    F.story_frame(img)
    return img


# ------------------------------------------------------------ night

def build_nuit():
    """The call: over Orin's house in the forest the princess appears in
    the relic's light and speaks to him. The text box covers y 152..232."""
    img = px.new(320, 240, "ink")
    F.sky(img, ["ink", "ink", "indigo", "indigo", "sea"], 0, 160)
    F.stars(img, 110, 120, 23)
    # the apparition: Imara drawn in the relic's light, fading downward
    cx, hy = 200, 40
    glow(img, cx, 70, 74, ["indigo", "sea", "sea", "azure"], squash=0.95)

    def fade(y):
        return max(0.0, min(1.0, 1 - (y - 96) / 40.0))
    for y in range(14, 140):
        for x in range(cx - 50, cx + 51):
            dx = x + 0.5 - cx
            dy = y + 0.5 - hy
            head = (dx / 9.5) ** 2 + (dy / 11.5) ** 2 < 1
            # hair: a crown of hair around the head, falling in two long
            # locks over the shoulders
            hair_top = (dx / 12.5) ** 2 + ((dy + 1.5) / 13.5) ** 2 < 1
            lock = 4 < dy < 44 and 6.5 < abs(dx) < 13.5 - max(0, dy - 20) * 0.12
            # shoulders and gown, widening to the hem
            w = 0
            if dy > 13:
                w = min(17, 6 + (dy - 13) * 1.6) if dy < 21 else 17 + (dy - 21) * 0.38
            gown = dy > 13 and abs(dx) < w
            if head:
                veil(img, x, y, "frost", 1.0)
                if (dx + 2) ** 2 / 40.0 + (dy + 3) ** 2 / 60.0 < 1:
                    veil(img, x, y, "white", 1.0)
            elif lock or (hair_top and dy < 4):
                veil(img, x, y, "sun", 0.85 * fade(y))
                if abs(dx) > 11 or dy < -9:
                    veil(img, x, y, "bronze", 0.6)
                elif (int(dx) + y) % 4 == 0:
                    veil(img, x, y, "white", 0.9)
            elif gown:
                f = fade(y)
                edge = w - abs(dx)
                veil(img, x, y, "aqua", 0.9 * f)
                if edge < 1.5:
                    veil(img, x, y, "white", 0.8 * f)
                elif dx < -w * 0.3:
                    veil(img, x, y, "frost", 0.6 * f)
                if dy > 30 and int(dx + 40) % 7 == 0:
                    veil(img, x, y, "sky", 0.7 * f)
    # crown and face
    for k in (-6, -3, 0, 3, 6):
        D.vline(img, cx + k, hy - 15 - (2 if k in (-6, 0, 6) else 0), 3 + (2 if k in (-6, 0, 6) else 0), "sun")
    D.hline(img, cx - 7, hy - 12, 15, "sun")
    D.hline(img, cx - 7, hy - 11, 15, "bronze")
    D.put(img, cx, hy - 14, "rose")
    for ex in (cx - 4, cx + 3):
        D.put(img, ex, hy, "sea")
        D.put(img, ex + 1, hy, "sea")
        D.put(img, ex, hy - 2, "mist")
        D.put(img, ex + 1, hy - 2, "mist")
    D.hline(img, cx - 1, hy + 6, 3, "rose")
    D.put(img, cx - 6, hy + 3, "rose"), D.put(img, cx + 6, hy + 3, "rose")
    # her hands held together before her, the relic's light between them
    D.ellipse(img, cx, hy + 30, 7, 3, "frost")
    glow(img, cx, hy + 28, 11, ["white", "white"])
    D.disc(img, cx, hy + 28, 2.6, "sun")
    D.put(img, cx - 1, hy + 27, "white")
    # sparkles drifting down toward the house
    rnd = random.Random(51)
    for i in range(60):
        f = rnd.random()
        x = int(cx - 14 - f * 96 + rnd.randrange(-8, 9))
        y = int(hy + 34 + f * 70 + rnd.randrange(-6, 7))
        D.put(img, x, y, ("white", "aqua", "frost")[i % 3])
        if i % 7 == 0:
            for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                D.put(img, x + ddx, y + ddy, "aqua")
    # the forest and the clearing
    F.ridge(img, 126, 8, [(140, 1, 0), (43, 0.5, 2)], "indigo", "sea")
    pines(img, -6, 330, 150, 22, 44, "ink", "slate", "teal", 21, step=11)
    D.rect(img, 0, 148, 320, 92, "slate")
    F.dither_dark(img, (0, 148, 320, 92), "ink")
    cottage(img, 64, 150, lit=True)
    glow(img, 95, 146, 26, ["mud", "bronze"], box=(0, 148, 320, 240))
    return img


# ------------------------------------------------------------ ending

def build_fin():
    """Morning over Vastra: the relic's light rises from the keep, the
    warlock's seal breaks into shards, the people gather on the hill. The
    ending text runs over the whole picture, so it stays dark and calm."""
    img = px.new(320, 240, "ink")
    F.sky(img, ["ink", "indigo", "indigo", "violet", "plum", "bark"], 0, 200)
    F.stars(img, 50, 90, 29, colours=("mist", "frost"))
    # dawn at the horizon
    glow(img, 160, 190, 190, ["plum", "bark", "ember", "sand"], squash=0.3)
    # the pillar of light from the keep
    for k in range(-2, 3):
        beam(img, 160 + k * 3, 0, 160 + k * 2, 150, 3, 3, "frost", 0.45 - abs(k) * 0.08)
    beam(img, 160, 0, 160, 150, 1, 1, "white", 0.9)
    # the seal breaking: purple shards flying outward
    rnd = random.Random(61)
    for i in range(26):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(30, 110)
        x, y = 160 + math.cos(a) * r, 70 + math.sin(a) * r * 0.5
        s = rnd.randrange(2, 5)
        for j in range(s):
            D.hline(img, int(x) - (s - j) // 2, int(y) + j, s - j, "violet" if j else "orchid")
    # the castle against the dawn
    hill(img, [(0, 200), (60, 192), (130, 196), (200, 188), (260, 194), (320, 188)], "ink", "plum")
    castle_fine(img, 112, 196, "indigo", "ink", "violet", "plum", "sun", glow_win=True, flags="sun")
    glow(img, 160, 110, 22, ["frost", "white"])
    # the people gathering on the slopes, dark against the dawn
    rnd = random.Random(62)
    for i in range(26):
        x = 8 + i * 4 + rnd.randrange(0, 3) if i < 13 else 214 + (i - 13) * 4 + rnd.randrange(0, 3)
        h = rnd.randrange(6, 9)
        ybase = 196 - (x % 7 == 0)
        D.rect(img, x, ybase - h, 3, h, "ink")
        D.disc(img, x + 1.5, ybase - h - 1, 1.6, "ink")
        D.put(img, x + (1 if i % 2 else 2), ybase - h - 2, "plum")
    # the road home to the east, and Orin already on it
    for y in range(200, 240):
        w = 2 + (y - 200) // 4
        for x in range(int(250 + (y - 200) * 1.6 - w), int(250 + (y - 200) * 1.6 + w)):
            D.put(img, x, y, "bronze" if (x + y) % 2 else "mud")
    orin = hero.finish(hero.figure("right", "a"))
    sil = orin
    px.paste(img, sil, 284, 206)
    return img
