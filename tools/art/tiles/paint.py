#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Textures and shapes shared by every tile family: grounds, edge masks for
auto-tiled borders, water, rock faces, leaves, bricks, and the hand-drawn
objects of content/images/tiles/objects.txt."""
import math
import os

import numpy as np

from core import C, KEY, N, PAL, REPO, px, rng, rect, put, tile, speckle, overlay, \
    outline_mask, wobble, shifted, memo

# --------------------------------------------------------------------------
# grounds


@memo
def ground(col, seed, style="grass", density=1.0):
    """A seamless ground: col = (base, light, dark[, accent]). Its marks are
    spread evenly (distances taken around the tile's edges), so that a field
    of equal tiles shows no clusters that repeat every tile."""
    base, light, dark = col[0], col[1], col[2]
    t = tile(base)
    r = rng("ground", seed)
    n = int(10 * density)

    def spots(count, spacing=1.0):
        if count <= 0:
            return []
        return even_points(r, count, spacing * 0.85 * N / max(1.0, count) ** 0.5)
    if style == "grass":
        for x, y in spots(n):
            put(t, x, y, light)
            put(t, (x + 1) % N, (y - 1) % N, light)
            put(t, x, (y + 1) % N, dark)
    elif style == "sand":
        for x, y in spots(n):
            put(t, x, y, r.choice((light, dark)))
        for x, y in spots(n // 3):
            for i in range(3):
                put(t, (x + i) % N, y, light)
            put(t, (x + 1) % N, (y + 1) % N, dark)
    elif style == "snow":
        for x, y in spots(n // 2):
            put(t, x, y, light)
        for x, y in spots(n // 3):
            for i in range(3):
                put(t, (x + i) % N, y, light)
                put(t, (x + 1 + i) % N, (y + 1) % N, dark)
    elif style == "gravel":
        for x, y in spots(n + 4):
            put(t, x, y, light)
            put(t, (x + 1) % N, (y + 1) % N, dark)
    elif style == "dirt":
        for x, y in spots(n):
            put(t, x, y, r.choice((light, dark, dark)))
    if len(col) > 3 and col[3] is not None:
        for x, y in spots(max(1, n // 4), 1.2):
            put(t, x, y, col[3])
    return t


def tex_tile(fn, *a, **k):
    """Lazy drawing: returns a function that draws the tile when called."""
    return lambda: fn(*a, **k)


# --------------------------------------------------------------------------
# auto-tile masks: True marks the inner terrain (path, water, pit, ...)

PIECES = ["c", "n", "s", "w", "e", "nw", "ne", "sw", "se", "inw", "ine", "isw", "ise"]
PIECE_WORD = {"c": "c", "n": "n", "s": "s", "w": "w", "e": "e", "nw": "nw", "ne": "ne",
              "sw": "sw", "se": "se", "inw": "inner_nw", "ine": "inner_ne",
              "isw": "inner_sw", "ise": "inner_se"}


def piece_mask(piece, inset=4, amp=1.0, radius=4):
    """Inner-terrain mask of one of the 13 border pieces.

    'n' has the outer terrain along its top edge; 'nw' is an outer corner
    (outer along top and left); 'inw' is an inner corner (outer only in a
    notch at the top left). Border lines wobble with period 16, so equal
    pieces placed side by side meet without a seam."""
    m = np.ones((N, N), bool)
    yy, xx = np.mgrid[0:N, 0:N]
    top = np.array([inset + wobble(x, 1, amp) for x in range(N)])[None, :]
    bot = np.array([N - 1 - inset - wobble(x, 5, amp) for x in range(N)])[None, :]
    lef = np.array([inset + wobble(y, 3, amp) for y in range(N)])[:, None]
    rig = np.array([N - 1 - inset - wobble(y, 7, amp) for y in range(N)])[:, None]
    p = piece
    inner = p.startswith("i")
    sides = p[1:] if inner else p
    if p == "c":
        return m
    if not inner:
        if "n" in sides:
            m &= yy >= top
        if "s" in sides:
            m &= yy <= bot
        if "w" in sides:
            m &= xx >= lef
        if "e" in sides:
            m &= xx <= rig
        if len(sides) == 2:
            cx = inset + radius if "w" in sides else N - 1 - inset - radius
            cy = inset + radius if "n" in sides else N - 1 - inset - radius
            zone = ((xx < cx) if "w" in sides else (xx > cx)) & ((yy < cy) if "n" in sides else (yy > cy))
            m &= ~zone | ((xx - cx) ** 2 + (yy - cy) ** 2 <= radius ** 2 + 1)
        return m
    # inner corner: the outer terrain fills a notch
    notch = np.ones((N, N), bool)
    notch &= (yy < top) if "n" in sides else (yy > bot)
    notch &= (xx < lef) if "w" in sides else (xx > rig)
    r2 = max(1, radius - 2)
    cx = inset - r2 if "w" in sides else N - 1 - inset + r2
    cy = inset - r2 if "n" in sides else N - 1 - inset + r2
    zone = ((xx > cx) if "w" in sides else (xx < cx)) & ((yy > cy) if "n" in sides else (yy < cy))
    notch &= ~zone | ((xx - cx) ** 2 + (yy - cy) ** 2 <= r2 ** 2 + 1)
    return ~notch


def compose(outer, inner, mask):
    t = outer.copy()
    t[mask] = inner[mask]
    return t


def border_shade(t, mask, inner_edge=None, outer_edge=None, inner_nw=None):
    """Edge lines along a border: inner pixels touching the outer terrain and
    outer pixels touching the inner one. inner_nw, when given, is used for the
    inner pixels whose outer neighbour lies above or to the left (shadow)."""
    t = t.copy()
    if inner_edge is not None or inner_nw is not None:
        out = ~mask
        touch = outline_mask(out) & mask
        if inner_edge is not None:
            t[touch] = inner_edge
        if inner_nw is not None:
            nw = np.zeros_like(mask)
            nw[1:, :] |= out[:-1, :]
            nw[:, 1:] |= out[:, :-1]
            t[nw & mask] = inner_nw
    if outer_edge is not None:
        t[outline_mask(mask) & ~mask] = outer_edge
    return t


# --------------------------------------------------------------------------
# water


@memo
def water_tex(frame, col, seed="lake", motion=(1, 0)):
    """Open water: wavelets, each a light crest over a dark trough, set in
    four staggered rows so that the surface reads evenly and no single
    tile stands out. The wavelets fall into three groups; in each frame one
    group leans a pixel along the motion and another draws in its tail, so
    the three frames loop without a jump and every frame still wraps onto
    its neighbours. motion (0, 0) gives still water."""
    base, wave, glint = col
    r = rng("water", seed)
    t = tile(base)
    moving = motion != (0, 0)
    for k, (y, x) in enumerate(((0, 1), (4, 10), (8, 5), (12, 13))):
        y += r.randint(0, 1)
        x += r.randint(-1, 1)
        ln = r.choice((5, 6, 6, 7))
        x2 = x + ln + 1 + r.randint(0, 2)
        g = k % 3
        dx = dy = 0
        if moving and frame % 3 == g:
            dx, dy = motion
        elif moving and frame % 3 == (g + 1) % 3:
            ln -= 1
        x, y = x + dx, y + dy
        for i in range(ln):
            t[(y + (1 if i in (0, ln - 1) else 0)) % N, (x + i) % N] = glint
        for i in range(1, ln - 1):
            t[(y + 1) % N, (x + i) % N] = wave
        for i in range(2):          # a short crest trailing the long one
            t[(y + 2) % N, (x2 + dx + i) % N] = glint
    return t


@memo
def lava_tex(frame, seed="lava"):
    """Molten rock: glowing swirls, a few dark crust plates floating on it and
    bubbles that swell and burst in turn (three frames that loop)."""
    r = rng("lava", seed)
    yy, xx = np.mgrid[0:N, 0:N]
    T = 2 * math.pi / N
    ph = [r.uniform(0, 2 * math.pi) for _ in range(3)]
    f = np.sin(T * (xx + 2 * yy) + ph[0]) + 0.8 * np.sin(T * (2 * xx - yy) + ph[1]) + \
        0.5 * np.sin(T * (3 * xx + yy) + ph[2])
    t = tile(C.blood)
    t[f > 0.2] = C.ember
    t[f > 1.35] = C.sun
    crust = np.zeros((N, N), bool)
    for (x, y) in even_points(r, 4, 6.5):
        rx, ry = r.uniform(1.6, 2.8), r.uniform(1.2, 2.0)
        dx = np.minimum(np.abs(xx - x), N - np.abs(xx - x))
        dy = np.minimum(np.abs(yy - y), N - np.abs(yy - y))
        crust |= (dx / rx) ** 2 + (dy / ry) ** 2 <= 1.0
    t[crust] = C.plum
    lit = crust & (~np.roll(crust, 1, 0) | ~np.roll(crust, 1, 1))
    t[lit] = C.bark
    t[np.roll(crust, 1, 0) & ~crust] = C.blood      # the plate's glow-free lee
    for k, (x, y) in enumerate(even_points(rng("lava-bubbles", seed), 3, 6)):
        stage = (frame + k) % 3
        if stage == 0:
            put(t, x, y, C.sun)
        elif stage == 1:
            rect(t, x, y, x + 1, y + 1, C.sun)
            put(t, x, y, C.white)
        else:
            put(t, x - 1, y, C.ember); put(t, x + 2, y, C.ember)
            put(t, x, y - 1, C.sun); put(t, x + 1, y + 2, C.sun)
    return t


def foam(mask, frame):
    """Foam pixels along the inner side of a water border, alternating by frame."""
    out = ~mask
    edge = outline_mask(out) & mask
    yy, xx = np.mgrid[0:N, 0:N]
    return edge & (((xx + yy + frame) % 3) != 0)


# --------------------------------------------------------------------------
# rock, bricks, leaves


def rock_face(col, seed, w=N, h=N, chunk=(4, 7)):
    """A wall of stacked stones lit from the top left: col = (dark, mid, light).
    Stones sit in vertical lanes of random width, each lane of random heights,
    and every lane closes at the tile's edges, so faces tile without a seam."""
    dark, mid, light = col
    t = np.full((h, w), mid, np.int16)
    r = rng("rock", seed)
    x = 0
    while x < w:
        lw = r.randint(chunk[0], chunk[1] + 1)
        if w - (x + lw) < chunk[0]:
            lw = w - x
        y = r.randint(0, 2)
        ys = []
        while y < h + 3:
            sh = r.randint(chunk[0] - 1, chunk[1] - 1)
            ys.append((y, sh))
            y += sh
        # stones wrap vertically; the lane's stones repeat with period h
        for (y0, sh) in ys:
            for j in range(sh):
                for i in range(lw):
                    u, v = x + i, (y0 + j) % h
                    corner = (i in (0, lw - 1)) and (j in (0, sh - 1))
                    if j == sh - 1 or i == lw - 1:
                        t[v, u] = dark
                    elif corner:
                        t[v, u] = dark
                    elif j == 0 or i == 0:
                        t[v, u] = light
        x += lw
    return t


def bricks(col, seed, bw=8, bh=4, offset=4, w=N, h=N, mortar=None):
    """Regular blocks: col = (dark, mid, light); lit top-left, shaded bottom-right."""
    dark, mid, light = col
    mortar = dark if mortar is None else mortar
    t = np.full((h, w), mid, np.int16)
    r = rng("bricks", seed)
    for y in range(h):
        row = y // bh
        yy = y % bh
        for x in range(w):
            xx = (x + (offset if row % 2 else 0)) % bw
            if yy == bh - 1 or xx == bw - 1:
                t[y, x] = mortar
            elif yy == 0 or xx == 0:
                t[y, x] = light
    for _ in range(3):
        put(t, r.randrange(w), r.randrange(h), dark)
    return t


def even_points(r, count, dmin):
    """Up to count points spread evenly over the tile; distances are taken
    around the tile's edges, so the spread holds across neighbours too."""
    pts = []
    for _ in range(4000):
        if len(pts) >= count:
            break
        x, y = r.randrange(N), r.randrange(N)
        if all(min(abs(x - u), N - abs(x - u)) ** 2 + min(abs(y - v), N - abs(y - v)) ** 2 >= dmin * dmin
               for u, v in pts):
            pts.append((x, y))
    return pts


@memo
def leaves(col, seed, density=14):
    """Leafy canopy: round clumps spread evenly (so no tile stands out in a
    wood), each lit on its top left and dark along its lower right rim, the
    lower clumps overlapping the ones above, a few leaf tips notched out of
    each outline. col = (dark, mid, light, highlight)."""
    dark, mid, light, hi = col
    t = tile(dark)
    r = rng("leaves", seed)
    count = max(10, min(12, density - 5))
    pts = sorted((y, x, r.uniform(2.8, 3.6)) for x, y in even_points(r, count, 4.4))
    for (y, x, rad) in pts:
        for dy in range(-4, 5):
            for dx in range(-4, 5):
                d2 = dx * dx + dy * dy
                if d2 > rad * rad or (d2 > (rad - 1) ** 2 and (dx * 7 + dy * 3 + x) % 5 == 0):
                    continue
                if dx + dy < -0.45 * rad and d2 < (rad - 0.6) ** 2:
                    c = light
                elif dx + dy > 0.5 * rad and d2 > (rad - 1.6) ** 2:
                    c = dark
                else:
                    c = mid
                t[(y + dy) % N, (x + dx) % N] = c
        t[(y - 2) % N, (x - 1) % N] = hi if r.random() < 0.5 else light
    return t


@memo
def crown(col, seed, w, h, cx, cy, rx, ry, rad=(3.6, 4.4), step=6.5):
    """A round crown of leaf clumps (a tree, a bush): the clumps toward the
    top left stand in the light, those toward the lower right in shade; the
    lower clumps overlap the ones above. Returns (picture, crown mask); the
    picture is the key colour outside the crown."""
    dark, mid, light, hi = col
    r = rng("crown", seed)
    yy, xx = np.mgrid[0:h, 0:w]
    m = ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0
    t = np.full((h, w), KEY, np.int16)
    t[m] = dark
    pts = []
    for j, y in enumerate(np.arange(cy - ry + 2.5, cy + ry - 1, step * 0.8)):
        for x in np.arange(cx - rx + 2 + (step / 2.0 if j % 2 else 0), cx + rx - 1, step):
            x2, y2 = x + r.uniform(-1, 1), y + r.uniform(-1, 1)
            if ((x2 - cx) / (rx - 2)) ** 2 + ((y2 - cy) / (ry - 2)) ** 2 <= 1.05:
                pts.append((y2, x2, r.uniform(*rad)))
    pts.sort()
    for (y, x, rr) in pts:
        lean = (x - cx) / rx + (y - cy) / ry        # -1.4 toward the light .. 1.4 away
        tones = (mid, light, hi) if lean < -0.45 else (dark, mid, light) if lean < 0.55 else \
            (dark, dark, mid)
        for v in range(int(y - rr - 1), int(y + rr + 2)):
            for u in range(int(x - rr - 1), int(x + rr + 2)):
                if not (0 <= u < w and 0 <= v < h) or not m[v, u]:
                    continue
                dx, dy = u + 0.5 - x, v + 0.5 - y
                d2 = dx * dx + dy * dy
                if d2 > rr * rr or (d2 > (rr - 1) ** 2 and (u * 7 + v * 3) % 5 == 0):
                    continue
                if (dx + 1.2) ** 2 + (dy + 1.2) ** 2 < (rr * 0.45) ** 2:
                    c = tones[2]                     # the lit bulge of the clump
                elif dy > 0 and d2 > (rr - 1.5) ** 2:
                    c = tones[0] if tones[0] != tones[1] else dark
                else:
                    c = tones[1]
                t[v, u] = c
    # the outline, darkest along the lower right
    o = outline_inside(m)
    t[o] = dark
    return t, m


def outline_inside(m):
    """The pixels of a mask that touch its outside."""
    h, w = m.shape
    p = np.pad(m, 1, constant_values=False)
    inner = p[:-2, 1:-1] & p[2:, 1:-1] & p[1:-1, :-2] & p[1:-1, 2:]
    return m & ~inner


# --------------------------------------------------------------------------
# hand-drawn objects

_SPRITES = None


def sprite(name):
    """An object of objects.txt as a palette-index array (-1 where open)."""
    global _SPRITES
    if _SPRITES is None:
        path = os.path.join(REPO, "content", "images", "tiles", "objects.txt")
        imgs = px.read_sprites(path)
        lut = {c: i for i, c in enumerate(PAL.colours)}
        lut[px.KEY] = KEY
        _SPRITES = {}
        for k, im in imgs.items():
            if im.size != (N, N):
                raise ValueError("object %s is %dx%d, not 16x16" % (k, im.size[0], im.size[1]))
            a = np.array([[lut[im.getpixel((x, y))] for x in range(N)] for y in range(N)], np.int16)
            _SPRITES[k] = a
    return _SPRITES[name].copy()


def place(ground_tile, obj, shadow=None, mapping=None):
    """Lay an object over a ground; the object's shadow pixels (slate) take
    the given shadow colour, or stay slate."""
    o = obj.copy()
    if mapping:
        o2 = o.copy()
        for a, b in mapping.items():
            o2[o == a] = b
        o = o2
    if shadow is not None:
        o[obj == C.slate] = shadow
    return overlay(ground_tile.copy(), o)


def blob(col, seed, cx=8, cy=8.5, rx=7, ry=6.5, outline_c=None, spots=6):
    """A round lit shape (bush, boulder): col = (dark, mid, light, highlight)."""
    dark, mid, light, hi = col
    m = ellipse_mask(cx, cy, rx, ry)
    t = tile()
    yy, xx = np.mgrid[0:N, 0:N]
    d = ((xx - cx + 2.5) / rx) ** 2 + ((yy - cy + 2.5) / ry) ** 2
    t[m] = mid
    t[m & (d < 0.35)] = light
    t[m & (d < 0.08)] = hi
    d2 = ((xx - cx - 2) / rx) ** 2 + ((yy - cy - 2) / ry) ** 2
    t[m & (d2 < 0.5) & (d > 0.6)] = dark
    r = rng("blob", seed)
    for _ in range(spots):
        x, y = r.randrange(N), r.randrange(N)
        if m[y, x]:
            t[y, x] = dark if r.random() < 0.6 else light
    if outline_c is not None:
        t[outline_mask(m)] = outline_c
    return t


def ellipse_mask(cx, cy, rx, ry):
    yy, xx = np.mgrid[0:N, 0:N]
    return ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0


def shadow_under(t, base_mask, colour, dx=1, dy=2):
    """Cast a small shadow of a shape down-right onto the ground."""
    sh = shifted(base_mask.astype(np.int16), dx, dy, wrap=False, fill=0).astype(bool) & ~base_mask
    out = t.copy()
    out[sh] = colour
    return out
