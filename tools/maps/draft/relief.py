#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Relief for the drafts: heights whose rims wander, seen from the south
over a face of rock two tiles tall, stacked into terraces; lava fields with
ash round them; frozen pools. Everything is laid on open ground only, away
from the ways the plan needs (the dressing's protected set), so the
validator's walk still holds."""
from dress import fbm, protected_set, soft, _hash


def height_mask(x0, y0, w, h, seed):
    """A height w tiles wide whose face runs straight along its foot (row
    y0 + h - 1 and the one above it) and whose top wanders: every row is one
    run, no wider than the row below it."""
    mask = set()
    left, right = x0, x0 + w - 1
    rows = {}
    for y in range(y0 + h - 1, y0 - 1, -1):
        if y >= y0 + h - 3:
            rows[y] = (left, right)
            continue
        k = y0 + h - 3 - y
        dl = int(fbm(y, k, seed, 3.0) * 3) - 1
        dr = int(fbm(y, k, seed + 7, 3.0) * 3) - 1
        left = min(right - 2, max(left, left + max(0, dl)))
        right = max(left + 2, min(right, right - max(0, dr)))
        if right - left < 2:
            break
        rows[y] = (left, right)
    for y, (l, r) in rows.items():
        for x in range(l, r + 1):
            mask.add((x, y))
    return mask


def draw_height(c, mask, theme=None, top=None):
    """The cliff pieces round a height; its top is ground out of reach."""
    theme = theme or c.theme
    p = theme + "_cliff_"
    T = c.T
    bottom = {}
    for (x, y) in mask:
        bottom[x] = max(bottom.get(x, y), y)

    def inn(x, y):
        return (x, y) in mask
    for (x, y) in sorted(mask):
        n, s, w, e = inn(x, y - 1), inn(x, y + 1), inn(x - 1, y), inn(x + 1, y)
        if y == bottom[x] or y == bottom[x] - 1:
            row = "face" if y == bottom[x] else "top"
            side = "sw_" if not w else "se_" if not e else "s_"
            name = p + side + row
        elif not n and not w:
            name = p + "nw"
        elif not n and not e:
            name = p + "ne"
        elif not n:
            name = p + "n"
        elif not w:
            name = p + "w"
        elif not e:
            name = p + "e"
        elif not inn(x - 1, y - 1):
            name = p + "inner_nw"
        elif not inn(x + 1, y - 1):
            name = p + "inner_ne"
        else:
            name = None
        if name is None:
            if top:
                c.set(x, y, top(x, y), cells=1)
            else:
                hi = theme + "_high_ground"
                c.set(x, y, T(hi if c.cat.has(hi) else theme + "_ground"), cells=1)
        else:
            c.set(x, y, T(name))
        c.upper[x][y] = 0


def raise_land(c, spots, seed, terrace=True, prot=None):
    """Heights at the given rectangles (x0, y0, w, h), each laid only where
    all of it and a ring round it is open ground outside the protected set;
    a terrace of half its size stands on the larger ones."""
    prot = prot if prot is not None else protected_set(c, radius=2)
    made = []
    T = c.T

    def top(x, y):
        v = _hash(x, y, seed + 3)
        name = c.theme + "_high_ground"
        return T(name)
    for k, (x0, y0, w, h) in enumerate(spots):
        mask = height_mask(x0, y0, w, h, seed + 17 * k)
        ring = {(x + a, y + b) for (x, y) in mask for a in (-1, 0, 1) for b in (-1, 0, 1, 2)}
        if not all(c.inside(*q) and soft(c, *q) and q not in prot for q in ring):
            continue
        draw_height(c, mask, top=top)
        made.append(mask)
        if terrace and w >= 9 and h >= 7:
            inner = height_mask(x0 + w // 4, y0, max(4, w // 2), h - 3, seed + 29 * k)
            inner = {q for q in inner if q in mask}
            if len(inner) >= 12:
                draw_height(c, inner, top=top)
    return made


def lava_field(c, x0, y0, x1, y1, seed, threshold=0.62):
    """Pools of lava on open ground, round and at least two tiles across,
    in a field of ash that thins out away from them."""
    prot = protected_set(c, radius=3)
    pool = set()
    for x in range(x0, x1):
        for y in range(y0, y1):
            if (x, y) in prot or not soft(c, x, y):
                continue
            if fbm(x, y, seed, 9.0) > threshold:
                pool.add((x, y))
    # keep only tiles that belong to a 2 x 2 block of lava, so the pools are round
    blocks = {(x, y) for (x, y) in pool if {(x + 1, y), (x, y + 1), (x + 1, y + 1)} <= pool}
    pool = {(x + a, y + b) for (x, y) in blocks for a in (0, 1) for b in (0, 1)}
    changed = True
    while changed:
        changed = False
        for (x, y) in sorted(pool):
            if ((x - 1, y) not in pool and (x + 1, y) not in pool) or ((x, y - 1) not in pool and (x, y + 1) not in pool):
                pool.discard((x, y))
                changed = True
    if not pool:
        return set()
    # the ash: two tiles round the pools, a little more where the noise is high
    ash = set()
    for (x, y) in {(x + a, y + b) for (x, y) in pool for a in range(-3, 4) for b in range(-3, 4)} - pool:
        if not (c.inside(x, y) and soft(c, x, y)):
            continue
        d = min(max(abs(x - px), abs(y - py)) for (px, py) in pool if abs(x - px) <= 3 and abs(y - py) <= 3)
        if d <= 2 or fbm(x, y, seed + 5, 4.0) > 0.55:
            ash.add((x, y))
    ash = {p for p in ash if sum(((p[0] + a, p[1] + b) in ash or (p[0] + a, p[1] + b) in pool)
                                 for a in (-1, 0, 1) for b in (-1, 0, 1)) >= 6}
    c.autotile(ash | pool, "footing_ash_volcano", centre=c.T("volcano_ash"))
    for (x, y) in ash:
        if c.ground[x][y] == c.T("volcano_ash") and _hash(x, y, seed) < 0.3:
            c.set(x, y, c.T("volcano_ash_b"))
    c.autotile(pool, "volcano_lava", centre=c.T("lava"))
    return pool


def spots(c, seed, size=((8, 14), (5, 9)), step=(15, 10), margin=4):
    """Candidate rectangles for heights, one per cell of a loose grid."""
    import random
    r = random.Random(seed)
    out = []
    for gx in range(margin, c.w - margin - size[0][0], step[0]):
        for gy in range(margin, c.h - margin - size[1][0], step[1]):
            w = r.randint(*size[0])
            h = r.randint(*size[1])
            x = gx + r.randint(0, max(0, step[0] - w))
            y = gy + r.randint(0, max(0, step[1] - h))
            if x + w < c.w - margin and y + h < c.h - margin:
                out.append((x, y, w, h))
    return out


def fit_heights(c, seed, sizes, count, terrace=True):
    """Lays up to count heights of the given sizes (largest first) wherever
    they fit on open ground, scanning the zone in a scattered order."""
    import random
    r = random.Random(seed)
    prot = protected_set(c, radius=2)
    cells = [(x, y) for x in range(3, c.w - 3, 2) for y in range(3, c.h - 3, 2)]
    r.shuffle(cells)
    made = 0
    for (w, h) in sizes:
        for (x0, y0) in cells:
            if made >= count:
                return made
            if x0 + w >= c.w - 3 or y0 + h >= c.h - 3:
                continue
            got = raise_land(c, [(x0, y0, w, h)], seed + made * 13, terrace=terrace, prot=prot)
            if got:
                made += 1
                for (x, y) in got[0]:
                    for a in range(-2, 3):
                        for b in range(-2, 4):
                            prot.add((x + a, y + b))
    return made
