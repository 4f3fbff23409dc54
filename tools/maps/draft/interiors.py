#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The home and the houses: one screen each (the chief's two), walled round,
the door two tiles wide at the bottom middle (tiles 9, 10 of rows 13, 14).
Each house is furnished for the one who lives or trades there, in the
floor and walls of its region: timber in the village and the home, adobe
in the desert, dark stone in the spirits' village.

The floor from the door up to the middle of the room stays free, and so do
the spots the game uses (the home's start and hearts, the chests, the
shop's counter, the bar's back door and its piece of heart)."""
from canvas import Canvas

# The region of every house, after the zone it stands in.
REGION = {21: "village", 28: "village", 29: "village", 30: "village", 31: "village", 32: "village",
          33: "village", 44: "village", 34: "adobe", 35: "adobe", 36: "adobe", 37: "adobe", 38: "adobe",
          39: "spirit", 40: "spirit", 41: "spirit", 42: "spirit", 43: "spirit"}

ROLE = {21: "Orin's home", 28: "house of the villager", 29: "red potion shop", 30: "bar", 31: "shop",
        32: "house of the chief", 33: "chest game", 34: "chest game", 35: "house of the smith",
        36: "house of the smith's chief", 37: "green potion shop", 38: "house of the villager",
        39: "chest game", 40: "blue potion shop", 41: "house of the spirits' guard", 42: "house of the spirit",
        43: "house of the spirit", 44: "house of the monster researcher"}


def prefix(region):
    return "interior_" if region == "village" else "interior_%s_" % region


def room(cat, number, w=20, h=15, doors=(9,), top_door=None):
    """The walls and floor of a house of the number's region. The wall tops
    take their two patterns in a run that differs from house to house."""
    region = REGION[number]
    c = Canvas(cat, number, w, h, "interior")
    c.region = region
    P = prefix(region)
    T = c.T

    def alt(name, x, y):
        b = P + name + "_b"
        if cat.has(b) and ((x * 7 + y * 3 + number * 5) % 11) < 3:
            return T(b)
        return T(P + name)
    wall_top = "interior_wall_top" if region == "village" else P + "wall_top"
    for x in range(w):
        for y in range(h):
            c.set(x, y, T(wall_top))
    if region == "village":
        for x in range(w):
            for y in (0, h - 1):
                if (x * 5 + number * 3 + y) % 7 == 0:
                    c.set(x, y, T("interior_wall_top_b"))
    for x in range(2, w - 2):
        c.set(x, 1, alt("wall_n_face", x, 1))
        c.set(x, h - 2, T(P + "wall_s_lip"))
    for y in range(1, h - 1):
        c.set(1, y, T(P + "wall_w_inner"))
        c.set(w - 2, y, T(P + "wall_e_inner"))
    for x in range(2, w - 2):
        for y in range(2, h - 2):
            c.set(x, y, T(P + "floor_shadow_n") if y == 2 else alt("floor", x, y))
    for d in doors:
        for x in (d, d + 1):
            c.set(x, h - 2, T(P + "floor"))
            c.set(x, h - 1, T("interior_door_mat"))
    if top_door is not None:
        for x in (top_door, top_door + 1):
            c.set(x, 0, T("interior_door_mat"))
            c.set(x, 1, T(P + "floor_shadow_n"))
    return c


def big(c, name, x, y):
    """Lays a piece of several tiles (name_<column><row>) from (x, y)."""
    i = 0
    while c.cat.has("%s_%d0" % (name, i)):
        j = 0
        while c.cat.has("%s_%d%d" % (name, i, j)):
            c.set(x + i, y + j, c.T("%s_%d%d" % (name, i, j)))
            j += 1
        i += 1
    if i == 0:
        raise KeyError(name)


def furnish(c, items):
    """items: (name, x, y); a name without its region's prefix takes it, a
    name of several tiles is laid whole."""
    P = prefix(c.region)
    for name, x, y in items:
        full = name if name.startswith(("interior_", "pot", "chest")) else P + name
        if not c.cat.has(full) and c.cat.has("interior_" + name):
            full = "interior_" + name
        if c.cat.has(full):
            c.set(x, y, c.T(full))
        else:
            big(c, full, x, y)


def chest_row(c, xs, ys):
    for y in ys:
        for x in xs:
            c.set(x // 16, y // 16, c.T("chest_closed"), info=152)


def home(cat):
    """Orin's home: the wall stands two tiles tall over the bed and the
    hearth; the new game starts at (86, 24), in front of it on open floor."""
    c = room(cat, 21)
    for x in range(2, 18):
        c.set(x, 0, c.T("interior_face_top"))
    furnish(c, [("bed_big", 15, 2), ("hearth", 9, 1), ("window", 4, 1), ("window", 13, 1),
                ("shelf_books", 7, 1), ("clock", 12, 1), ("bar_table", 7, 6), ("stool", 6, 6),
                ("stool", 9, 7), ("chair", 8, 8), ("rug_round", 9, 9), ("barrel", 17, 5), ("kegs", 17, 6),
                ("crate", 2, 12), ("plant_pot", 17, 12), ("pot", 12, 12), ("pot", 13, 12), ("sacks", 3, 12),
                ("plant_pot", 14, 4)])
    c.set(15, 10, c.T("chest_closed"), info=1)
    return c


LAYOUTS = {
    # the villager of the village: two beds, a kitchen table, a hearth
    28: dict(items=[("bed_big", 2, 2), ("interior_bed_top", 5, 2), ("interior_bed_bottom", 5, 3),
                    ("hearth", 12, 1), ("window", 7, 1), ("window", 16, 1), ("shelf_goods_b", 9, 1),
                    ("bar_table", 13, 5), ("stool", 12, 5), ("stool", 15, 6), ("chair", 13, 7),
                    ("rug_long", 9, 8), ("barrel", 17, 11), ("barrel", 17, 12), ("crate", 16, 12),
                    ("plant_pot", 2, 12), ("sacks", 2, 8), ("clock", 4, 1)]),
    # red potions: bottles behind the counter, the brew on the fire
    29: dict(items=[("counter_l", 6, 5), ("counter_m", 7, 5), ("counter_m", 8, 5), ("counter_m", 9, 5),
                    ("counter_m", 10, 5), ("counter_m", 11, 5), ("counter_m", 12, 5), ("counter_r", 13, 5),
                    ("shelf_red", 5, 1), ("shelf_red_b", 6, 1), ("shelf_bottles", 7, 1), ("shelf_red", 8, 1),
                    ("shelf_red_b", 11, 1), ("shelf_red", 12, 1), ("shelf_bottles", 13, 1), ("window", 16, 1),
                    ("cauldron_red", 3, 3), ("crate", 2, 2), ("kegs", 16, 3), ("barrel", 17, 3),
                    ("plant_pot", 2, 12), ("plant_pot", 17, 12), ("stool", 4, 9), ("stool", 15, 9),
                    ("rug_round", 9, 8)]),
    # the bar: its counter and kegs on the west, tables all round
    30: dict(top_door=9, items=[("interior_bar_l", 2, 4), ("interior_bar_m", 3, 4), ("interior_bar_m", 4, 4),
                                ("interior_bar_r", 5, 4), ("kegs", 2, 2), ("kegs", 3, 2), ("barrel", 4, 2),
                                ("shelf_bottles", 5, 1), ("shelf_goods", 3, 1), ("stool", 3, 5), ("stool", 5, 5),
                                ("bar_table", 12, 5), ("stool", 11, 5), ("stool", 14, 6), ("bar_table", 4, 8),
                                ("stool", 3, 9), ("stool", 6, 8), ("bar_table", 13, 9), ("stool", 12, 10),
                                ("stool", 15, 9), ("hearth", 13, 1), ("window", 7, 1), ("window", 16, 1),
                                ("barrel", 17, 12), ("barrel", 16, 12), ("kegs", 2, 12), ("banner", 11, 1), ("kegs", 2, 11),
                                ("plant_pot", 8, 2), ("clock", 4, 1)]),
    # the shop: the counter along row 4 inside the walls, goods behind it; a
    # crate closes the way round its west end, so the wares are bought
    31: dict(items=[("counter_l", 5, 4)] + [("counter_m", x, 4) for x in range(6, 17)] + [("counter_r", 17, 4)]
             + [("shelf_goods", x, 1) for x in (5, 7, 9, 11, 13, 15)]
             + [("shelf_goods_b", x, 1) for x in (6, 8, 10, 12, 14, 16)]
             + [("crate", 2, 2), ("crate", 3, 2), ("sacks", 2, 3), ("barrel", 2, 5), ("barrel", 3, 5), ("crate", 4, 4),
                ("plant_pot", 2, 12), ("plant_pot", 17, 12), ("kegs", 17, 10), ("rug_long", 9, 7),
                ("window", 3, 1), ("window", 17, 1)]),
    # the chest games: pillars and banners round the rows of chests
    33: dict(items=[("banner", 4, 1), ("banner", 15, 1), ("clock", 9, 1), ("window", 6, 1), ("window", 13, 1),
                    ("village_column", 2, 2), ("village_column", 17, 2), ("village_column", 2, 8),
                    ("village_column", 17, 8), ("rug_long", 9, 7), ("shelf_goods", 11, 1), ("kegs", 16, 11),
                    ("sacks", 3, 11), ("plant_pot", 2, 12), ("plant_pot", 17, 12), ("barrel", 17, 5),
                    ("crate", 2, 5), ("stool", 7, 9), ("stool", 12, 9)], chests=(80,)),
    # the monster researcher: books, cages of creatures, a desk of notes
    44: dict(items=[("shelf_books", x, 1) for x in (3, 4, 5, 6)] + [("shelf_curios", x, 1) for x in (12, 13)]
             + [("shelf_books", 14, 1), ("window", 9, 1), ("window", 16, 1), ("clock", 8, 1),
                ("desk", 4, 4), ("chair", 5, 5), ("cage_a", 13, 4), ("cage_b", 13, 6), ("cage_a", 2, 9),
                ("crate", 16, 4), ("crate", 16, 5), ("sacks", 17, 6), ("bed_big", 15, 9),
                ("plant_pot", 2, 12), ("rug_round", 9, 8), ("long_table", 4, 7), ("stool", 3, 7)]),
    # the desert's chest game
    34: dict(items=[("banner", 3, 1), ("banner", 16, 1), ("window", 9, 1), ("window", 10, 1), ("column", 2, 2),
                    ("column", 17, 2), ("column", 2, 9), ("column", 17, 9), ("jar", 2, 12), ("jar", 17, 12),
                    ("jar", 3, 12), ("plant", 2, 6), ("plant", 17, 6), ("rug_big", 8, 9), ("shelf_jars", 6, 1),
                    ("shelf_jars", 13, 1), ("sacks", 16, 12)], chests=(64, 112)),
    # the smith: the forge, the anvil, the trough and racks of blades
    35: dict(items=[("forge", 3, 1), ("anvil", 6, 3), ("trough", 2, 4), ("rack", 8, 1), ("rack", 9, 1),
                    ("rack", 12, 1), ("window", 15, 1), ("barrel", 17, 2), ("crate", 16, 2), ("crate", 17, 3),
                    ("jar", 2, 7), ("sacks", 2, 8), ("bed", 17, 9), ("table", 13, 6), ("stool", 12, 7),
                    ("stool", 15, 7), ("rug_big", 8, 9), ("jar", 2, 12), ("shelf_jars", 14, 1), ("barrel", 3, 12),
                    ("crate", 2, 11), ("sacks", 6, 7)]),
    # the smith's chief: a high seat under banners, a hall of pillars
    36: dict(items=[("throne", 9, 1), ("banner", 7, 1), ("banner", 12, 1), ("window", 4, 1), ("window", 15, 1),
                    ("column", 5, 4), ("column", 14, 4), ("column", 5, 8), ("column", 14, 8),
                    ("rug_big", 8, 4), ("rug", 9, 8), ("shelf_jars", 3, 1), ("shelf_green", 16, 1), ("table", 2, 5), ("stool", 2, 6), ("stool", 3, 6), ("bed", 17, 2),
                    ("jar", 17, 6), ("plant", 2, 12), ("plant", 17, 12), ("crate", 2, 2)]),
    # green potions
    37: dict(items=[("counter_l", 4, 5), ("counter_m", 5, 5), ("counter_m", 6, 5), ("counter_m", 7, 5),
                    ("counter_m", 8, 5), ("counter_m", 9, 5), ("counter_r", 10, 5), ("shelf_green", 4, 1),
                    ("shelf_green_b", 5, 1), ("shelf_jars", 6, 1), ("shelf_green", 7, 1), ("shelf_green_b", 8, 1),
                    ("shelf_jars", 9, 1), ("window", 13, 1), ("cauldron", 14, 3), ("jar", 16, 3), ("jar", 17, 3),
                    ("sacks", 17, 8), ("table", 14, 9), ("stool", 13, 9), ("plant", 2, 12), ("plant", 17, 12),
                    ("barrel", 2, 2), ("rug_big", 6, 8), ("jar", 2, 7), ("jar", 2, 8), ("crate", 16, 12)]),
    # the desert's villager
    38: dict(items=[("bed", 16, 2), ("bed", 17, 2), ("window", 5, 1), ("window", 12, 1), ("shelf_jars", 8, 1),
                    ("table", 4, 5), ("stool", 3, 5), ("stool", 6, 5), ("rug_big", 8, 8), ("jar", 2, 2),
                    ("column", 12, 5), ("shelf_green", 9, 1), ("plant", 13, 12), ("banner", 15, 1),
                    ("jar", 3, 2), ("sacks", 2, 11), ("barrel", 2, 12), ("plant", 17, 12), ("crate", 14, 2),
                    ("trough", 17, 7)]),
    # the spirits' chest game
    39: dict(items=[("banner", 5, 1), ("banner", 14, 1), ("window", 9, 1), ("lantern", 2, 2), ("lantern", 17, 2),
                    ("lantern", 2, 11), ("lantern", 17, 11), ("column", 2, 5), ("column", 17, 5),
                    ("jar", 2, 12), ("jar", 17, 12), ("shelf_tomes", 3, 1), ("shelf_tomes", 16, 1),
                    ("rug", 9, 11)], chests=(48, 96, 144)),
    # blue potions
    40: dict(items=[("counter_l", 8, 5), ("counter_m", 9, 5), ("counter_m", 10, 5), ("counter_m", 11, 5),
                    ("counter_m", 12, 5), ("counter_m", 13, 5), ("counter_m", 14, 5), ("counter_r", 15, 5),
                    ("shelf_blue", 9, 1), ("shelf_blue_b", 10, 1), ("shelf_tomes", 11, 1), ("shelf_blue", 12, 1),
                    ("shelf_blue_b", 13, 1), ("shelf_blue", 14, 1), ("window", 5, 1), ("cauldron", 3, 3),
                    ("altar", 2, 6), ("lantern", 2, 9), ("lantern", 17, 9), ("jar", 17, 2), ("jar", 17, 3),
                    ("rug_big", 8, 8), ("stool", 5, 8), ("column", 6, 3), ("shelf_tomes", 3, 1), ("banner", 16, 1),
                    ("jar", 2, 12), ("jar", 17, 12), ("lantern", 12, 11)]),
    # the spirits' guard: a post with a weapon rack, benches, lights
    41: dict(items=[("rack", 3, 1), ("rack", 4, 1), ("rack", 15, 1), ("rack", 16, 1), ("banner", 9, 1),
                    ("banner", 10, 1), ("column", 4, 4), ("column", 15, 4), ("column", 4, 9), ("column", 15, 9), ("rug_big", 8, 7),
                    ("shelf_tomes", 7, 1), ("window", 12, 1),
                    ("bench", 6, 3), ("bench", 12, 3), ("table", 9, 4), ("lantern", 2, 2), ("lantern", 17, 2),
                    ("bed", 17, 11), ("jar", 2, 12)]),
    # the spirits: one keeps an altar, the other her tomes
    42: dict(items=[("altar", 9, 3), ("altar", 10, 3), ("lantern", 8, 2), ("lantern", 11, 2), ("banner", 9, 1),
                    ("banner", 10, 1), ("bed", 2, 2), ("shelf_tomes", 15, 1), ("shelf_tomes", 16, 1),
                    ("stool", 16, 4), ("rug_big", 8, 7), ("jar", 17, 12), ("window", 5, 1), ("column", 5, 6),
                    ("column", 14, 6), ("table", 2, 6), ("stool", 3, 7), ("cauldron", 16, 9), ("jar", 2, 12)]),
    43: dict(items=[("bed", 15, 2), ("shelf_tomes", 3, 1), ("shelf_tomes", 4, 1), ("shelf_tomes", 5, 1),
                ("shelf_blue", 6, 1), ("table", 3, 4), ("stool", 2, 5), ("stool", 5, 4), ("bench", 3, 9),
                ("lantern", 12, 2), ("window", 12, 1), ("rack", 9, 1), ("cauldron", 17, 7), ("jar", 17, 12),
                ("jar", 2, 12), ("rug", 9, 9), ("altar", 14, 5), ("altar", 15, 5), ("banner", 16, 1), ("column", 7, 6),
                ("column", 12, 6)]),
}


def chief(cat):
    """The chief's house, two screens wide: his quarters in the west, his
    hall with the long table and the high seat in the east."""
    c = room(cat, 32, w=40, doors=(9, 29))
    for y in range(2, 13):
        if y not in (7, 8):
            c.set(19, y, c.T("interior_pillar_face"))
            c.set(20, y, c.T("interior_pillar_face"))
    furnish(c, [("bed_big", 3, 2), ("desk", 6, 3), ("chair", 7, 4), ("shelf_books", 9, 1), ("shelf_books", 10, 1),
                ("window", 5, 1), ("window", 13, 1), ("hearth", 15, 1), ("kegs", 2, 12), ("barrel", 17, 12),
                ("rug_round", 9, 9), ("crate", 17, 2), ("plant_pot", 2, 7),
                # the hall
                ("throne", 29, 1), ("banner", 27, 1), ("banner", 32, 1), ("window", 23, 1), ("window", 35, 1),
                ("long_table", 27, 4), ("stool", 26, 4), ("stool", 31, 5), ("stool", 27, 6), ("stool", 29, 6), ("stool", 30, 6),
                ("rug_hall", 27, 8), ("shelf_books", 36, 1), ("village_column", 24, 3), ("village_column", 34, 3), ("shelf_curios", 37, 1), ("clock", 22, 1),
                ("plant_pot", 22, 12), ("plant_pot", 37, 12), ("barrel", 37, 6), ("barrel", 37, 7)])
    return c


def interiors(cat):
    out = []
    for n in range(28, 45):
        if n == 32:
            c = chief(cat)
        else:
            lay = LAYOUTS[n]
            c = room(cat, n, top_door=lay.get("top_door"))
            furnish(c, lay["items"])
            if "chests" in lay:
                chest_row(c, (64, 144, 224), lay["chests"])
        if n == 30:
            c.place("heart", 16 * 16, 3 * 16, "piece 34", "-")
        c.properties["role"] = ROLE[n]
        out.append(c)
    return out
