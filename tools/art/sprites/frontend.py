#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Front-end pictures: logo, cursors, frames, the story layers, the results
tile and the icon, and the painting kit the scenes of scenes.py (title,
story pictures, night, ending) are drawn with.

Scenes are painted from a few deterministic layers (banded skies, ridges
from sums of sines, trees, buildings); any scatter uses a seeded generator.
"""
import math
import random

import draw as D
from draw import px
import ui


# ------------------------------------------------------------ painting kit

BAYER4 = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def sky(img, bands, y0=0, y1=None):
    """Vertical gradient through the colour list, ordered-dithered between
    neighbouring bands."""
    y1 = img.size[1] if y1 is None else y1
    n = len(bands)
    h = y1 - y0
    for y in range(y0, y1):
        t = (y - y0) / float(h) * (n - 1)
        i = min(int(t), n - 2) if n > 1 else 0
        f = t - i
        for x in range(img.size[0]):
            if n == 1:
                c = bands[0]
            else:
                c = bands[i + 1] if f * 16 > BAYER4[y % 4][x % 4] + 0.5 else bands[i]
            img.putpixel((x, y), D.C(c))


def ridge(img, base, amp, waves, colour, light=None, seed=0):
    """Fill below a ridge line y(x) = base - sum of sines."""
    W, H = img.size
    for x in range(W):
        y = base
        for k, (period, a, ph) in enumerate(waves):
            y -= amp * a * math.sin(2 * math.pi * x / period + ph + seed)
        y = int(y)
        for yy in range(max(0, y), H):
            img.putpixel((x, yy), D.C(colour))
        if light and 0 <= y < H:
            img.putpixel((x, y), D.C(light))


def stars(img, n, y1, seed, colours=("white", "frost", "mist")):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y = rnd.randrange(img.size[0]), rnd.randrange(y1)
        c = colours[rnd.randrange(len(colours))]
        D.put(img, x, y, c)
        if rnd.random() < 0.1:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                D.put(img, x + dx, y + dy, colours[-1])


def pine(img, x, y, h, dark, mid, light=None):
    for j in range(h):
        w = int((j + 2) * 0.45)
        for i in range(-w, w + 1):
            c = mid if i < 0 else dark
            if light and i == -w and j % 3 == 0:
                c = light
            D.put(img, x + i, y + j, c)
    D.vline(img, x, y + h, 2, "bark")


def round_tree(img, x, y, r, dark, mid, light):
    D.disc(img, x, y, r, dark)
    D.disc(img, x - r * 0.25, y - r * 0.25, r * 0.75, mid)
    D.disc(img, x - r * 0.45, y - r * 0.45, r * 0.3, light)
    D.rect(img, int(x) - 1, int(y + r) - 1, 2, 4, "bark")


def castle(img, x, y, s, wall, shade, roof, window=None):
    """A castle of towers on a base at (x, y) (bottom-left), scale s."""
    def tower(tx, w, h):
        D.rect(img, tx, y - h, w, h, wall)
        D.rect(img, tx + w - max(1, w // 4), y - h, max(1, w // 4), h, shade)
        for k in range(0, w, 2):
            D.put(img, tx + k, y - h - 1, wall)
        # pointed roof
        for j in range(w):
            D.hline(img, tx + j // 2, y - h - 1 - j, max(1, w - j), roof)
        if window:
            D.rect(img, tx + w // 2 - 1, y - h + 4, 2, 3, window)
    D.rect(img, x, y - 18 * s, 60 * s, 18 * s, wall)
    D.rect(img, x, y - 18 * s, 60 * s, 2, shade)
    for k in range(0, 60 * s, 4):
        D.rect(img, x + k, y - 18 * s - 2, 2, 2, wall)
    tower(x - 2, 10 * s, 30 * s)
    tower(x + 20 * s, 9 * s, 40 * s)
    tower(x + 31 * s, 11 * s, 52 * s)
    tower(x + 52 * s, 10 * s, 30 * s)
    D.rect(img, x + 27 * s, y - 10 * s, 6 * s, 10 * s, "ink")
    if window:
        for wx in (8, 45):
            D.rect(img, x + wx * s, y - 12 * s, 2, 3, window)


def house(img, x, y, w, h, wall, roof, window, door="bark"):
    D.rect(img, x, y - h, w, h, wall)
    D.vline(img, x + w - 1, y - h, h, "leather")
    for j in range(w // 2 + 2):
        D.hline(img, x - 2 + j, y - h - j, w + 4 - 2 * j, roof)
    D.rect(img, x + w // 2 - 2, y - 8, 4, 8, door)
    D.rect(img, x + 2, y - h + 3, 3, 3, window)
    D.rect(img, x + w - 6, y - h + 3, 3, 3, window)


def dither_dark(img, box, colour, step=2):
    x, y, w, h = box
    for j in range(y, y + h):
        for i in range(x, x + w):
            if (i + j) % step == 0:
                D.put(img, i, j, colour)


def big_text(word, scale=4):
    """The title lettering: the game font scaled, gold with a gradient,
    a white upper edge, a thick ink outline and a plum drop shadow."""
    f = D.sprites("font.txt")
    gw = sum(f[c].size[0] + 1 for c in word) - 1
    gh = 9
    body = px.new(gw * scale, gh * scale)
    x = 0
    for c in word:
        g = f[c]
        big = g.resize((g.size[0] * scale, g.size[1] * scale), 0)
        px.paste(body, big, x, 0)
        x += (g.size[0] + 1) * scale
    # round the outside corners of each block a little
    W, H = body.size
    out = px.new(W, H)
    for yy in range(H):
        t = yy / float(7 * scale)
        c = "white" if t < 0.08 else ("sun" if t < 0.55 else ("bronze" if t < 0.9 else "mud"))
        for xx in range(W):
            if body.getpixel((xx, yy)) != px.KEY:
                out.putpixel((xx, yy), D.C(c))
    return out


def outline_n(img, colour, n):
    for _ in range(n):
        img = px.outline(img, colour, diagonal=True)
    return img


# ------------------------------------------------------------ pictures

def relic_big(ic, scale=3):
    r = ic["relic"]
    return r.resize((r.size[0] * scale, r.size[1] * scale), 0)


def build_logo(ic):
    img = px.new(320, 240)
    sky(img, ["ink", "ink", "indigo", "ink"])
    stars(img, 60, 240, 7)
    cx, cy = 160, 100
    for k in range(24):
        a = 2 * math.pi * k / 24
        for r in range(30, 70 + (k % 2) * 25):
            if r % 3 != 0:
                D.put(img, int(cx + math.cos(a) * r), int(cy + math.sin(a) * r), "bronze" if r > 55 else "sun")
    D.disc(img, cx, cy, 34, "indigo")
    D.disc(img, cx, cy, 31, "ink")
    rel = relic_big(ic)
    px.paste(img, rel, cx - rel.size[0] // 2, cy - rel.size[1] // 2)
    word = outline_n(big_text("Quelvane", 2), "ink", 1)
    px.paste(img, word, 160 - word.size[0] // 2, 178)
    return img


def build_curseur():
    rows = [
        "................",
        "..yy............",
        "..ywyy..........",
        "..yBwwyy........",
        "..yBBwwwyy......",
        "..yBBBwwwwyy....",
        "..yBBBBwwwwwyy..",
        "..yBBBBBrrrrwwy.",
        "..yBBBBrRRrrBBy.",
        "..yBBBBrRrrrBy..",
        "..yBBBBBrrrBy...",
        "..yBBBBBBBBy....",
        "..yBBBBBBy......",
        "..yBBBBy........",
        "..yBBy..........",
        "..yy............",
        "................",
        "...M..M.........",
        "....MM..........",
        "....MM..........",
        "...M..M.........",
    ]
    img = px.parse_grid(rows[:17] + ["................"] * 4,
                        {"y": "sun", "w": "white", "B": "bronze", "r": "blood", "R": "rose", "M": "mist"})
    return px.outline(img, "ink")


def build_niveau():
    img = px.new(8, 16)
    D.rect(img, 1, 1, 6, 14, "sun")
    D.vline(img, 1, 1, 14, "white")
    D.vline(img, 6, 1, 14, "bronze")
    D.hline(img, 2, 14, 4, "bronze")
    for y in (5, 7, 9):
        D.hline(img, 2, y, 4, "bronze")
    return px.outline(img, "ink")


def build_fee():
    img = px.new(16, 16, ui.INSIDE)
    wings = px.new(16, 16)
    D.ellipse(wings, 4, 5, 3.5, 3, "frost")
    D.ellipse(wings, 12, 5, 3.5, 3, "frost")
    D.ellipse(wings, 5, 10, 2.5, 2, "aqua")
    D.ellipse(wings, 11, 10, 2.5, 2, "aqua")
    D.put(wings, 3, 4, "white"), D.put(wings, 11, 4, "white")
    px.paste(img, wings, 0, 0)
    D.disc(img, 8, 8, 2.6, "sun")
    D.disc(img, 7.6, 7.6, 1.4, "white")
    D.put(img, 8, 12, "sun"), D.put(img, 8, 14, "bronze"), D.put(img, 2, 13, "sun"), D.put(img, 14, 2, "white")
    return img


def build_cadres():
    img = px.new(48, 112)
    back = ui.stone_tile()
    # banner: a 48x48 frame whose middle row is the panel inside; its ends
    # are shaped like pennant tips over the wall behind
    banner = ui.framed_box(48, 48, 8, inside=ui.INSIDE)
    for y in range(48):
        for x in range(48):
            d = abs(y - 23.5)
            if (x < 6 and d > 17.5 + x * 1.2) or (x > 41 and d > 17.5 + (47 - x) * 1.2):
                banner.putpixel((x, y), back.getpixel((x % 16, y % 16)))
    for (sx, sy) in ((0, 0), (16, 0), (32, 0), (0, 16), (32, 16), (0, 32), (16, 32), (32, 32)):
        img.paste(D.crop(banner, sx, sy, 16, 16), (sx, sy))
    img.paste(back, (16, 16))
    panel = ui.nine(ui.framed_box(48, 48, 6, inside=ui.INSIDE, seams=16), 6)
    pos = {"tl": (0, 48), "top": (16, 48), "tr": (32, 48), "left": (0, 64), "centre": (16, 64),
           "right": (32, 64), "bl": (0, 80), "bottom": (16, 80), "br": (32, 80)}
    for n, p in pos.items():
        img.paste(panel[n], p)
    # slider: a groove on the panel inside with rounded gold caps
    sl = px.new(48, 16, ui.INSIDE)
    D.rect(sl, 4, 6, 40, 4, "ink")
    D.hline(sl, 5, 7, 38, "slate")
    D.hline(sl, 5, 8, 38, "slate")
    D.hline(sl, 4, 10, 40, "ash")
    for cx in (3, 44):
        D.disc(sl, cx + 0.5, 8, 3, "ink")
        D.disc(sl, cx + 0.5, 8, 2, "sun")
        D.put(sl, cx - 1 + (cx > 20), 7, "white")
    for k in range(8, 40, 8):
        D.vline(sl, 4 + k, 11, 2, "stone")
    for i in range(3):
        img.paste(D.crop(sl, 16 * i, 0, 16, 16), (16 * i, 96))
    return img


def build_fond1():
    """Sparkle layer of the story background: 32-periodic, key between."""
    img = px.new(128, 64)
    for half, cols in ((0, ("frost", "aqua")), (64, ("violet", "orchid"))):
        rnd = random.Random(3 + half)
        tile = px.new(32, 32)
        for i in range(7):
            x, y = rnd.randrange(32), rnd.randrange(32)
            D.put(tile, x, y, cols[i % 2])
            if i % 3 == 0:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    D.put(tile, (x + dx) % 32, (y + dy) % 32, cols[1])
        for ty in range(2):
            for tx in range(2):
                img.paste(tile, (half + 32 * tx, 32 * ty))
    return img


def build_fond2():
    """Pattern layer of the story background: 16-periodic, a lighter left
    half for the picture area and a darker right half behind the text."""
    img = px.new(64, 32)
    for half, (a, b, c) in ((0, ("indigo", "ink", "azure")), (32, ("ink", "indigo", "plum"))):
        for y in range(32):
            for x in range(32):
                u, v = x % 16, y % 16
                d = (u + v) % 16
                col = a
                if d in (0, 1):
                    col = b
                if (u, v) in ((4, 4), (12, 12)):
                    col = c
                img.putpixel((half + x, y), D.C(col))
    return img


def story_frame(img):
    D.hline(img, 0, 0, 320, "sun")
    D.hline(img, 0, 110, 320, "bronze")
    D.hline(img, 0, 1, 320, "ink")
    D.hline(img, 0, 109, 320, "ink")


ARBRE_W, ARBRE_H = 96, 48  # the results screen repeats the tile every 96 x 48 pixels


def _wrapped(w, h, cx, cy, reach):
    """The copies of a shape centred at (cx, cy) that touch a w x h tile that
    wraps on all sides."""
    return [(cx + dx, cy + dy) for dx in (-w, 0, w) for dy in (-h, 0, h)
            if -reach <= cx + dx < w + reach and -reach <= cy + dy < h + reach]


def _paint(img, cx, cy, reach, shade):
    """Sets each pixel of the wrapping tile that shade(dx, dy) gives a colour
    for, dx and dy measured from the shape's centre."""
    w, h = img.size
    for ox, oy in _wrapped(w, h, cx, cy, reach):
        for y in range(int(oy - reach), int(oy + reach) + 2):
            if not 0 <= y < h:
                continue
            for x in range(int(ox - reach), int(ox + reach) + 2):
                if 0 <= x < w:
                    c = shade(x + 0.5 - ox, y + 0.5 - oy, x, y)
                    if c:
                        img.putpixel((x, y), D.C(c))


def _lit(dx, dy, r):
    """How much a point of a round crown faces the moon, high in the top left:
    0 in the crown's shadowed rim, 1 at its brightest spot."""
    lx, ly = dx + 0.38 * r, dy + 0.38 * r
    return max(0.0, 1.0 - math.hypot(lx, ly) / (1.25 * r))


def _broadleaf(img, cx, cy, r, rnd):
    """A leafy crown seen from above: lobes round a middle, each lobe lit on its
    moon side, dithered from shadow to highlight."""
    lobes = [(0.0, 0.0, 0.62 * r)]
    n = 5 + rnd.randrange(3)
    turn = rnd.random() * 2 * math.pi
    for k in range(n):
        a = turn + 2 * math.pi * k / n
        lobes.append((0.5 * r * math.cos(a), 0.5 * r * math.sin(a), (0.42 + 0.1 * rnd.random()) * r))

    def shade(dx, dy, x, y):
        best = None
        for lx, ly, lr in lobes:
            if math.hypot(dx - lx, dy - ly) <= lr:
                v = 0.55 * _lit(dx - lx, dy - ly, lr) + 0.45 * _lit(dx, dy, r)
                best = v if best is None else max(best, v)
        if best is None:
            return None
        # solid tones with a narrow dithered seam between them
        t = best * 16 + (BAYER4[y % 4][x % 4] - 7.5) * 0.35
        return "olive" if t > 13.0 else "moss" if t > 5.5 else "slate"
    _paint(img, cx, cy, r + 1, shade)


def _pine(img, cx, cy, r, rnd):
    """A fir seen from above: an eight-pointed star of branches, bluish in the
    moonlight, each branch lit on one flank."""
    points = 6 + rnd.randrange(2)
    turn = rnd.random() * 2 * math.pi

    def shade(dx, dy, x, y):
        d = math.hypot(dx, dy)
        a = math.atan2(dy, dx) - turn
        edge = r * (0.8 + 0.2 * math.cos(points * a))
        if d > edge:
            return None
        if d < 1.2:
            return "bark" if d < 0.8 else "slate"
        flank = math.sin(points * a)
        v = _lit(dx, dy, r) + (0.22 if flank < 0 else -0.18)
        t = v * 16 + (BAYER4[y % 4][x % 4] - 7.5) * 0.35
        return "teal" if t > 13.5 else "sea" if t > 6.0 else "indigo"
    _paint(img, cx, cy, r + 1, shade)


def _shadow(img, cx, cy, r):
    """The crown's shadow on the ground, thrown down and right by the moon."""
    def shade(dx, dy, x, y):
        return "ink" if math.hypot(dx - 0.3 * r, dy - 0.35 * r) <= r else None
    _paint(img, cx, cy, 1.5 * r + 1, shade)


def build_arbre():
    """Results background: the old forest by night, seen from above as the
    game sees its world. Oaks and firs crowd together with their shadows
    between them; a few glades hold flowers and fireflies. The tile wraps on
    all four sides (the screen repeats it every 96 x 48 pixels) and stays
    dark enough that the white lettering of the results reads over it.
    128 x 48, with columns 96..127 equal to 0..31 so the overlapping copies
    meet without a seam."""
    W, H = ARBRE_W, ARBRE_H
    rnd = random.Random(96048)
    base = px.new(W, H, "slate")
    # the forest floor: moss and litter in the shadow of the trees
    for y in range(H):
        for x in range(W):
            v = (math.sin(2 * math.pi * (x / 48.0 + y / 24.0)) + math.sin(2 * math.pi * (x / 32.0 - y / 48.0))) * 4
            if v + BAYER4[y % 4][x % 4] > 13:
                base.putpixel((x, y), D.C("mud"))
            elif v + BAYER4[y % 4][x % 4] < -2:
                base.putpixel((x, y), D.C("ink"))
    # glades: grass, flowers and a stone or two, where no crown will fall
    glades = [(22, 38), (71, 13)]
    for gx, gy in glades:
        def glade(dx, dy, x, y):
            d = math.hypot(dx * 0.8, dy)
            if d > 6.5:
                return None
            return "moss" if (d < 4.5 or BAYER4[y % 4][x % 4] > 7) else None
        _paint(base, gx, gy, 8, glade)
    # the trees: placed so that no two crowns sit closer than their sizes
    # allow, measured across the wrap; the bigger ones first
    trees = []
    for attempt in range(900):
        kind = "pine" if rnd.random() < 0.4 else "oak"
        r = rnd.uniform(7.5, 12.5) if kind == "oak" else rnd.uniform(5.5, 8.5)
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        ok = True
        for tx, ty, tr, _ in trees + [(gx, gy, 4.0, None) for gx, gy in glades]:
            ddx = min(abs(x - tx), W - abs(x - tx))
            ddy = min(abs(y - ty), H - abs(y - ty))
            if math.hypot(ddx, ddy) < 0.82 * (r + tr):
                ok = False
                break
        if ok:
            trees.append((x, y, r, kind))
    for x, y, r, _ in trees:
        _shadow(base, x, y, r)
    # crowns from the top of the tile down, so each overlaps the one behind it
    for x, y, r, kind in sorted(trees, key=lambda t: t[1]):
        (_pine if kind == "pine" else _broadleaf)(base, x, y, r, random.Random(int(x * 97 + y * 13)))
    # flowers in the glades, fireflies drifting over the canopy
    for gx, gy in glades:
        for k, (dx, dy) in enumerate(((-3, -1), (2, -2), (0, 2), (3, 1), (-1, 3), (-4, 2))):
            D.put(base, (gx + dx) % W, (gy + dy) % H, ("rose", "orchid", "sand")[k % 3])
        D.put(base, (gx + 1) % W, (gy - 4) % H, "stone")
        D.put(base, (gx + 2) % W, (gy - 4) % H, "ash")
    for fx, fy in ((8, 7), (41, 27), (58, 42), (87, 31), (33, 4)):
        D.put(base, fx, fy, "sun")
        for ddx, ddy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if BAYER4[(fy + ddy) % 4][(fx + ddx) % 4] < 8:
                D.put(base, (fx + ddx) % W, (fy + ddy) % H, "lime")
    img = px.new(128, 48)
    img.paste(base, (0, 0))
    img.paste(D.crop(base, 0, 0, 32, 48), (96, 0))
    return img


def build_icon(ic):
    img = px.new(32, 32, "black")
    rel = ic["relic"]
    px.paste(img, rel, 3, 3)
    return img


def build_all(ic):
    out = {
        "logos/logo.png": build_logo(ic),
        "logos/curseur.png": build_curseur(),
        "logos/niveau.png": build_niveau(),
        "logos/fee.png": build_fee(),
        "logos/cadres.png": build_cadres(),
        "logos/fond1.png": build_fond1(),
        "logos/fond2.png": build_fond2(),
        "logos/arbre.png": build_arbre(),
        "logos/aurelith.ico": build_icon(ic),
    }
    import scenes
    out["logos/fond.png"] = scenes.build_title_background()
    out["logos/titre.png"] = scenes.build_title()
    out["logos/nuit.png"] = scenes.build_nuit()
    out["logos/fin.png"] = scenes.build_fin()
    for n, fn in enumerate((scenes.intro1, scenes.intro2, scenes.intro3, scenes.intro4, scenes.intro5), 1):
        out["logos/intro%d.png" % n] = fn(ic)
    return out
