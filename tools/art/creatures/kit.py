#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small sprite kit for the creature sheets.

A sprite is built on a Canvas from parts (ellipses, rectangles, polygons,
text-grid stamps). Each part has a material, a ramp of palette indices
(outline, shadow, base, light, highlight). Rendering shades every part with
the light from the top left, then draws the one-pixel outline around the
whole figure in the darkest tone of the neighbouring material.
"""
import os

import numpy as np

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
PALETTE_FILE = os.path.join(ROOT, "content", "palette.txt")
KEY = (0, 0, 255)


import sys

sys.path.insert(0, os.path.join(ROOT, "tools", "art", "common"))
import pixelart as px  # noqa: E402  (the shared picture helpers)

PAL = list(px.PALETTE.colours)


# Ramps: outline, shadow, base, light, highlight (palette indices).
RAMPS = {
    "green": (14, 12, 10, 9, 8),
    "forest": (1, 14, 12, 10, 9),
    "teal": (1, 16, 11, 19, 20),
    "lime": (14, 10, 9, 8, 21),
    "olive": (14, 13, 30, 9, 8),
    "mud": (1, 14, 13, 30, 9),
    "red": (2, 3, 27, 28, 7),
    "rose": (2, 27, 28, 29, 7),
    "pink": (2, 28, 29, 7, 21),
    "orange": (3, 4, 5, 6, 8),
    "fire": (2, 27, 5, 8, 21),
    "blue": (1, 15, 17, 18, 20),
    "sky": (15, 17, 18, 19, 20),
    "navy": (1, 1, 15, 17, 18),
    "sea": (1, 15, 16, 17, 18),
    "ice": (15, 18, 19, 20, 21),
    "purple": (1, 2, 26, 29, 20),
    "indigo": (1, 1, 15, 26, 29),
    "steel": (1, 24, 22, 20, 21),
    "stone": (14, 25, 23, 22, 20),
    "dark": (1, 14, 25, 23, 22),
    "iron": (1, 25, 24, 23, 22),
    "brown": (2, 3, 4, 6, 7),
    "wood": (1, 2, 3, 4, 6),
    "skin": (3, 6, 7, 7, 21),
    "tan": (3, 31, 6, 7, 21),
    "gold": (3, 31, 8, 21, 21),
    "bronze": (13, 13, 31, 6, 8),
    "bone": (14, 23, 20, 21, 21),
    "white": (15, 22, 20, 21, 21),
    "shadow": (1, 1, 2, 26, 29),
    "night": (1, 1, 1, 15, 26),
    "plum": (1, 1, 2, 26, 29),
    "blood": (1, 2, 3, 27, 28),
    "sand": (3, 4, 6, 7, 21),
    "blond": (3, 31, 6, 7, 8),
    "golden": (3, 6, 8, 8, 21),
    # a goblin's olive hide, kept off the plains' light greens
    "goblin": (14, 13, 30, 30, 8),
}

# part shading styles
FLAT, EDGE, SPHERE, BAND = "flat", "edge", "sphere", "band"


class Part:
    __slots__ = ("mat", "shade", "ol", "outline", "box", "tone", "floor")

    def __init__(self, mat, shade, ol, outline, tone):
        self.mat = mat
        self.shade = shade
        self.ol = ol          # draw own outline where it lies over earlier parts
        self.outline = outline  # take part in the outer outline
        self.box = None
        self.tone = tone      # ramp slot for flat parts (2 = base)
        self.floor = None     # inner outline only over parts up to this id


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.pid = np.zeros((h, w), dtype=np.int32)
        self.parts = [None]
        self.fixed = np.full((h, w), -1, dtype=np.int32)
        self.raw = np.full((h, w), -1, dtype=np.int32)   # pixels outside the figure (shadows, glows)

    # -- parts -------------------------------------------------------------
    def _part(self, mask, mat, shade=EDGE, ol=False, outline=True, tone=2, floor=None):
        if mat not in RAMPS:
            raise KeyError(mat)
        p = Part(mat, shade, ol, outline, tone)
        p.floor = floor
        self.parts.append(p)
        i = len(self.parts) - 1
        m = mask.copy()
        self.pid[m] = i
        self.fixed[m] = -1
        self.raw[m] = -1
        ys, xs = np.nonzero(m)
        if len(xs):
            p.box = (xs.min(), ys.min(), xs.max(), ys.max())
        return i

    def grid_xy(self):
        return np.mgrid[0:self.h, 0:self.w]

    def ellipse(self, cx, cy, rx, ry, mat, **kw):
        yy, xx = self.grid_xy()
        m = ((xx + 0.5 - cx) / max(rx, 0.01)) ** 2 + ((yy + 0.5 - cy) / max(ry, 0.01)) ** 2 <= 1.0
        return self._part(m, mat, **kw)

    def rect(self, x, y, w, h, mat, **kw):
        m = np.zeros((self.h, self.w), bool)
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.w, x + w), min(self.h, y + h)
        if x1 > x0 and y1 > y0:
            m[y0:y1, x0:x1] = True
        return self._part(m, mat, **kw)

    def poly(self, pts, mat, **kw):
        yy, xx = self.grid_xy()
        px = xx + 0.5
        py = yy + 0.5
        inside = np.zeros((self.h, self.w), bool)
        n = len(pts)
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            cond = ((y1 > py) != (y2 > py))
            with np.errstate(divide="ignore", invalid="ignore"):
                xint = (x2 - x1) * (py - y1) / ((y2 - y1) if y2 != y1 else 1e-9) + x1
            inside ^= cond & (px < xint)
        return self._part(inside, mat, **kw)

    def mask(self, m, mat, **kw):
        return self._part(np.asarray(m, bool), mat, **kw)

    def line(self, x0, y0, x1, y1, mat, width=1, **kw):
        m = np.zeros((self.h, self.w), bool)
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n):
            t = i / max(n - 1, 1)
            x = int(round(x0 + (x1 - x0) * t))
            y = int(round(y0 + (y1 - y0) * t))
            for dx in range(width):
                for dy in range(width):
                    if 0 <= x + dx < self.w and 0 <= y + dy < self.h:
                        m[y + dy, x + dx] = True
        kw.setdefault("shade", FLAT)
        return self._part(m, mat, **kw)

    def stamp(self, x, y, rows, legend, mirror=False, **kw):
        kw = dict(kw)
        fillmat = kw.pop("fillmat", "dark")
        """Stamp a text grid: legend maps a character to a material name, or
        to an int (a fixed palette colour drawn over the figure), or to
        ('raw', colour) for pixels outside the figure (no outline)."""
        groups = {}
        for j, row in enumerate(rows):
            if mirror:
                row = row[::-1]
            for i, ch in enumerate(row):
                if ch in ". ":
                    continue
                X, Y = x + i, y + j
                if not (0 <= X < self.w and 0 <= Y < self.h):
                    continue
                groups.setdefault(ch, []).append((X, Y))
        order = sorted(groups, key=lambda c: (not isinstance(legend.get(c), str), c))
        for ch in order:
            val = legend.get(ch)
            if val is None:
                continue
            pts = groups[ch]
            if isinstance(val, str):
                m = np.zeros((self.h, self.w), bool)
                for X, Y in pts:
                    m[Y, X] = True
                self._part(m, val, **kw)
            elif isinstance(val, tuple) and val[0] == "raw":
                for X, Y in pts:
                    self.raw[Y, X] = val[1]
            elif isinstance(val, tuple):
                mat, shade = val
                m = np.zeros((self.h, self.w), bool)
                for X, Y in pts:
                    m[Y, X] = True
                self._part(m, mat, shade=shade)
            else:
                m = np.zeros((self.h, self.w), bool)
                for X, Y in pts:
                    m[Y, X] = True
                self._part(m, fillmat, shade=FLAT)
                for X, Y in pts:
                    self.fixed[Y, X] = val

    def px(self, x, y, colour):
        """A fixed colour over the figure (eyes, glints)."""
        if 0 <= x < self.w and 0 <= y < self.h:
            if self.pid[y, x]:
                self.fixed[y, x] = colour
            else:
                self.raw[y, x] = colour

    def rawpx(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h and not self.pid[y, x]:
            self.raw[y, x] = colour

    def shadow(self, x0, x1, y, colour=14):
        """Dark pixels at the feet, outside the figure."""
        for x in range(x0, x1 + 1):
            self.rawpx(x, y, colour)

    def erase(self, m):
        m = np.asarray(m, bool)
        self.pid[m] = 0
        self.fixed[m] = -1
        self.raw[m] = -1

    def erase_rect(self, x, y, w, h):
        m = np.zeros((self.h, self.w), bool)
        m[max(0, y):max(0, y + h), max(0, x):max(0, x + w)] = True
        self.erase(m)

    def filled(self):
        return self.pid > 0

    # -- rendering ---------------------------------------------------------
    def render(self, outline=True):
        h, w = self.h, self.w
        out = np.full((h, w), -1, dtype=np.int32)
        pid = self.pid

        def nb(dy, dx):
            s = np.zeros_like(pid)
            ys = slice(max(0, -dy), h - max(0, dy))
            yd = slice(max(0, dy), h - max(0, -dy))
            xs = slice(max(0, -dx), w - max(0, dx))
            xd = slice(max(0, dx), w - max(0, -dx))
            s[ys, xs] = pid[yd, xd]
            return s

        up, down, left, right = nb(-1, 0), nb(1, 0), nb(0, -1), nb(0, 1)
        yy, xx = self.grid_xy()
        for i in range(1, len(self.parts)):
            p = self.parts[i]
            m = pid == i
            if not m.any():
                continue
            r = RAMPS[p.mat]
            if p.shade == FLAT:
                out[m] = r[p.tone]
                continue
            base = np.full((h, w), r[2])
            if p.shade in (EDGE, BAND):
                top_e = m & (up != i)
                left_e = m & (left != i)
                bot_e = m & (down != i)
                right_e = m & (right != i)
                val = base.copy()
                # thin strokes keep their base tone instead of flickering
                lit = (top_e & ~bot_e) | (left_e & ~right_e & ~bot_e)
                dim = (bot_e & ~top_e) | (right_e & ~left_e & ~top_e)
                val[lit] = r[3]
                val[dim] = r[1]
                if p.shade == BAND:
                    bot2 = m & (nb(2, 0) != i)
                    right2 = m & (nb(0, 2) != i)
                    val[(bot2 | right2) & ~(top_e | left_e)] = r[1]
                out[m] = val[m]
            else:  # sphere
                x0, y0, x1, y1 = p.box
                cx, cy = (x0 + x1 + 1) / 2.0, (y0 + y1 + 1) / 2.0
                rx, ry = max((x1 - x0 + 1) / 2.0, 1), max((y1 - y0 + 1) / 2.0, 1)
                nx = (xx + 0.5 - cx) / rx
                ny = (yy + 0.5 - cy) / ry
                d = -(nx * 0.62 + ny * 0.78)
                val = np.full((h, w), r[2])
                val[d > 0.42] = r[3]
                val[d < -0.38] = r[1]
                area = (x1 - x0 + 1) * (y1 - y0 + 1)
                if area >= 30:
                    hx = int(round(cx - rx * 0.45 - 0.5))
                    hy = int(round(cy - ry * 0.5 - 0.5))
                    if 0 <= hx < w and 0 <= hy < h and pid[hy, hx] == i:
                        val[hy, hx] = r[4]
                edge = m & ((down != i) | (right != i))
                val[edge & (d < 0.1)] = r[1]
                out[m] = val[m]
        # inner outlines of parts drawn over earlier parts
        for i in range(1, len(self.parts)):
            p = self.parts[i]
            if not p.ol:
                continue
            m = pid == i
            r = RAMPS[p.mat]
            e = np.zeros_like(m)
            top = i if p.floor is None else p.floor + 1
            for n in (up, down, left, right):
                e |= m & (n != i) & (n != 0) & (n < top)
            tone = r[0] if p.ol is True else r[1]
            out[e] = tone
        fx = self.fixed >= 0
        out[fx & (pid > 0)] = self.fixed[fx & (pid > 0)]
        if outline:
            filled = pid > 0
            ol = np.full((h, w), -1, dtype=np.int32)
            for n in (down, right, up, left):
                cand = (~filled) & (n > 0) & (ol < 0)
                if cand.any():
                    ids = n[cand]
                    cols = np.array([RAMPS[self.parts[k].mat][0] if self.parts[k].outline else -1
                                     for k in ids], dtype=np.int32)
                    tmp = ol[cand]
                    tmp[:] = cols
                    ol[cand] = tmp
            sel = ol >= 0
            out[sel] = ol[sel]
        rw = (self.raw >= 0) & (out < 0)
        out[rw] = self.raw[rw]
        return out


def blank(w, h):
    return np.full((h, w), -1, dtype=np.int32)


def paste(dst, src, x, y):
    """Copy the drawn pixels of src into dst at (x, y), clipped."""
    h, w = src.shape
    H, W = dst.shape
    for j in range(h):
        Y = y + j
        if not 0 <= Y < H:
            continue
        for i in range(w):
            X = x + i
            if 0 <= X < W and src[j, i] >= 0:
                dst[Y, X] = src[j, i]


def mirror(img):
    return img[:, ::-1].copy()


def shift(img, dx, dy):
    out = blank(img.shape[1], img.shape[0])
    paste(out, img, dx, dy)
    return out


def recolour(img, mapping):
    out = img.copy()
    for a, b in mapping.items():
        out[img == a] = b
    return out


def to_image(idx):
    from PIL import Image
    h, w = idx.shape
    arr = np.zeros((h, w, 3), dtype=np.uint8)
    arr[:, :] = KEY
    for k in range(len(PAL)):
        arr[idx == k] = PAL[k]
    return Image.fromarray(arr, "RGB")


def save_png(idx, path):
    px.save_png(to_image(idx), path)


def read_grids(path):
    """Read a text sprite file of this folder: "legend:" blocks map a
    character to a material name (shaded and outlined by the kit) or to a
    palette index (a fixed colour); "raw N" is a colour outside the figure.
    Returns name -> (rows, legend)."""
    out = {}
    legend = {}
    name, rows, mode = None, [], None

    def flush():
        nonlocal name, rows
        if name is not None:
            out[name] = (rows, dict(legend))
        name, rows = None, []

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n").rstrip()
            if line.startswith("#"):
                continue
            if line == "legend:":
                flush()
                mode = "legend"
                continue
            if line.startswith("sprite "):
                flush()
                name = line.split()[1]
                mode = "rows"
                continue
            if not line.strip():
                if mode == "rows":
                    flush()
                    mode = None
                continue
            if mode == "legend":
                ch, val = line[0], line[1:].strip()
                if val.startswith("raw"):
                    legend[ch] = ("raw", int(val.split()[1]))
                elif val.isdigit():
                    legend[ch] = int(val)
                elif " " in val:
                    m, sh = val.split()
                    legend[ch] = (m, sh)
                else:
                    legend[ch] = val
            elif mode == "rows":
                rows.append(line)
    flush()
    return out


def indexed(rows, legend):
    """A text grid of fixed colours (legend char -> palette index) as an
    index image; '.' is the key."""
    h = len(rows)
    w = max(len(r) for r in rows)
    out = blank(w, h)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch not in ". ":
                out[y, x] = legend[ch]
    return out


def last_id(cv):
    """Id of the last part drawn (for inner outlines over everything so far)."""
    return len(cv.parts) - 1
