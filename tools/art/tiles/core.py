#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Core of the tile generator: colours, 16x16 tile arrays, drawing helpers
and the registry that places every tile at its id.

A tile is a 16x16 numpy array of palette indices; -1 is the transparent key.
Every drawing helper works in place on such an array.
"""
import math
import os
import random
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "art", "common"))
import pixelart as px  # noqa: E402

PAL = px.PALETTE
KEY = -1
N = 16


class _Colours:
    """Palette indices by name: C.grass, C.ink, ..."""

    def __init__(self, pal):
        for i, name in enumerate(pal.names):
            setattr(self, name, i)


C = _Colours(PAL)


# --------------------------------------------------------------------------
# tiles and small drawing helpers

def tile(fill=KEY):
    return np.full((N, N), fill, dtype=np.int16)


def rng(*seed):
    """A deterministic random source for one tile (seeded by text)."""
    return random.Random("|".join(str(s) for s in seed))


def rect(t, x0, y0, x1, y1, c):
    """Fill the inclusive rectangle x0..x1, y0..y1 (clipped)."""
    h, w = t.shape
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(w - 1, x1), min(h - 1, y1)
    if x0 <= x1 and y0 <= y1:
        t[y0:y1 + 1, x0:x1 + 1] = c


def put(t, x, y, c):
    if 0 <= x < t.shape[1] and 0 <= y < t.shape[0]:
        t[y, x] = c


def hline(t, x0, x1, y, c):
    rect(t, x0, y, x1, y, c)


def vline(t, x, y0, y1, c):
    rect(t, x, y0, x, y1, c)


def speckle(t, r, colours, count, mask=None, avoid_edge=0):
    """Scatter single pixels of the given colours."""
    for _ in range(count):
        x = r.randrange(avoid_edge, N - avoid_edge)
        y = r.randrange(avoid_edge, N - avoid_edge)
        if mask is not None and not mask[y, x]:
            continue
        t[y, x] = r.choice(colours)


def ellipse_mask(cx, cy, rx, ry):
    yy, xx = np.mgrid[0:N, 0:N]
    return ((xx + 0.5 - cx) / rx) ** 2 + ((yy + 0.5 - cy) / ry) ** 2 <= 1.0


def overlay(t, sprite):
    """Copy the non-key pixels of sprite onto t."""
    m = sprite != KEY
    t[m] = sprite[m]
    return t


def shifted(a, dx, dy, wrap=True, fill=KEY):
    if wrap:
        return np.roll(np.roll(a, dy, axis=0), dx, axis=1)
    out = np.full_like(a, fill)
    h, w = a.shape
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    out[yd, xd] = a[ys, xs]
    return out


def recolour(t, mapping):
    out = t.copy()
    for a, b in mapping.items():
        out[t == a] = b
    return out


def shade_edges(t, dark, light=None, mask=None, right=1, bottom=1, left=0, top=0):
    """Darken the lower and right border of a region (light from the top left)."""
    m = mask if mask is not None else (t != KEY)
    h, w = m.shape
    out = t.copy()
    for y in range(h):
        for x in range(w):
            if not m[y, x]:
                continue
            if (right and (x + right >= w or not m[y, min(w - 1, x + right)])) or \
               (bottom and (y + bottom >= h or not m[min(h - 1, y + bottom), x])):
                out[y, x] = dark
            elif light is not None and ((left and (x - left < 0 or not m[y, x - left])) or
                                        (top and (y - top < 0 or not m[y - top, x]))):
                out[y, x] = light
    return out


def outline_mask(mask, diagonal=False):
    """Pixels just outside the mask."""
    m = mask
    o = np.zeros_like(m)
    o[1:, :] |= m[:-1, :]
    o[:-1, :] |= m[1:, :]
    o[:, 1:] |= m[:, :-1]
    o[:, :-1] |= m[:, 1:]
    if diagonal:
        o[1:, 1:] |= m[:-1, :-1]
        o[:-1, :-1] |= m[1:, 1:]
        o[1:, :-1] |= m[:-1, 1:]
        o[:-1, 1:] |= m[1:, :-1]
    return o & ~m


def wobble(t_, seed=0, amp=1.0):
    """A small periodic offset (period 16) so edges of neighbouring tiles meet."""
    return int(round(amp * math.sin((t_ + seed) * math.pi / 8.0) * 0.9 +
                     0.45 * amp * math.sin((t_ * 2 + seed * 3) * math.pi / 8.0)))


def memo(fn):
    """Draw a texture once per set of arguments; every caller gets its own copy."""
    cache = {}

    def wrapped(*a, **k):
        key = (a, tuple(sorted(k.items())))
        if key not in cache:
            cache[key] = fn(*a, **k)
        v = cache[key]
        return tuple(x.copy() for x in v) if isinstance(v, tuple) else v.copy()
    wrapped.__doc__ = fn.__doc__
    wrapped.__name__ = fn.__name__
    return wrapped


# --------------------------------------------------------------------------
# the registry

FLOOR, ICE, DEEP, HOLE, SOLID = 0, 13, 12, -1, 1


class Entry:
    __slots__ = ("id", "name", "role", "passv", "theme", "draw", "note")

    def __init__(self, id_, name, role, passv, theme, draw, note=""):
        self.id, self.name, self.role, self.passv = id_, name, role, tuple(passv)
        self.theme, self.draw, self.note = theme, draw, note


class Registry:
    """Tile ids -> (name, role, passability, theme, drawing)."""

    def __init__(self):
        self.by_id = {}
        self.by_name = {}
        self.ranges = []  # (theme, lo, hi) kept for the read-me and review

    def add(self, id_, name, role, passv, theme, draw, note=""):
        if isinstance(passv, int):
            passv = (passv,) * 4
        if id_ in self.by_id:
            raise ValueError("tile id %d given twice (%s, %s)" % (id_, self.by_id[id_].name, name))
        if name in self.by_name:
            raise ValueError("tile name %s given twice" % name)
        if not (0 <= id_ < 3200) or id_ % 1600 == 999:
            raise ValueError("tile id %d cannot hold a picture" % id_)
        e = Entry(id_, name, role, passv, theme, draw, note)
        self.by_id[id_] = e
        self.by_name[name] = e
        return e

    def free(self, id_):
        return id_ not in self.by_id and id_ % 1600 != 999


class Allocator:
    """Hands out the free ids of a range in order, skipping fixed ones."""

    def __init__(self, reg, lo, hi, theme):
        self.reg, self.next, self.hi, self.theme = reg, lo, hi, theme
        reg.ranges.append((theme, lo, hi))

    def take(self, reserved=()):
        while self.next < self.hi and (not self.reg.free(self.next) or self.next in reserved):
            self.next += 1
        if self.next >= self.hi:
            raise ValueError("no free tile id left in the %s range" % self.theme)
        v = self.next
        self.next += 1
        return v

    def add(self, name, role, passv, draw, fixed=None, reserved=(), note=""):
        id_ = fixed if fixed is not None else self.take(reserved)
        return self.reg.add(id_, name, role, passv, self.theme, draw, note)


REG = Registry()


def render(reg):
    """Draw every registered tile into the two 640x640 sheets (index arrays)."""
    sheets = [np.full((640, 640), KEY, dtype=np.int16) for _ in range(2)]
    for id_ in sorted(reg.by_id):
        e = reg.by_id[id_]
        a = e.draw()
        if a.shape != (N, N):
            raise ValueError("tile %s is not 16x16" % e.name)
        s, i = divmod(id_, 1600)
        x, y = (i % 40) * N, (i // 40) * N
        sheets[s][y:y + N, x:x + N] = a
    return sheets


def to_image(arr):
    """Palette index array -> PIL RGB image (key pure blue)."""
    lut = np.array([px.KEY] + list(PAL.colours), dtype=np.uint8)
    rgb = lut[arr + 1]
    return px.Image.fromarray(rgb, "RGB")
