#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the game cuts every frame from the creature sheets.

ENEMIES and CHARACTERS describe each sheet (frame size, how many pictures
the game shows, how they are laid out); enemy_cells / character_cells turn
that into the list of named cells (name, x, y, w, h). The sheet size is the
bounding box of its cells.
"""

DIRS = ("up", "down", "left", "right")

# Enemy sheets: type -> (width, height, pictures shown, layout, sleeping picture)
# layout 0: column = direction, row = picture; 1: column = picture;
# 2: column = direction mod 2 (left / right), row = picture.
ENEMIES = {
    1: (16, 26, 2, 0, False),    # soldier
    2: (21, 26, 2, 0, False),    # ogre
    3: (28, 17, 3, 1, False),    # grass snake
    4: (16, 17, 3, 1, False),    # slime
    5: (16, 26, 2, 0, False),    # spear soldier
    6: (16, 37, 10, 1, True),    # sand worm, mound when asleep
    7: (16, 16, 2, 0, False),    # beetle
    8: (16, 24, 2, 0, False),    # goblin
    9: (16, 24, 2, 0, False),    # goblin cutthroat
    10: (16, 16, 2, 1, False),   # eye turret
    11: (16, 21, 3, 1, True),    # stone sentinel, statue when asleep
    12: (17, 17, 3, 2, False),   # ghost
    13: (32, 15, 2, 1, True),    # great bat, folded when asleep
    14: (41, 16, 2, 1, False),   # centipede
    15: (24, 31, 3, 0, False),   # lizard archer: walk, walk, shoot
    16: (16, 24, 2, 0, False),   # sorcerer: idle, casting
    17: (16, 16, 1, 1, False),   # blade trap
    18: (16, 14, 2, 1, True),    # bat
    19: (64, 32, 3, 1, False),   # guardian of the forest temple: the spider queen
    20: (16, 16, 1, 1, False),   # crystal switch (second state 16 px right)
    21: (16, 15, 2, 2, False),   # river lurker
    22: (16, 23, 2, 1, False),   # lantern wraith
    23: (26, 17, 2, 1, False),   # crab
    24: (32, 53, 2, 1, False),   # guardian of the water temple: the sea serpent
    25: (28, 30, 2, 0, False),   # lion beast
    26: (14, 16, 2, 1, True),    # flame skull
    27: (16, 17, 4, 0, False),   # spitter: walk, walk, swell, spit
    28: (32, 38, 2, 1, False),   # guardian of the mountain temple: the rock golem
    29: (16, 26, 2, 0, False),   # frost soldier
    30: (16, 24, 2, 0, False),   # fire sorcerer
    31: (32, 32, 4, 1, False),   # guardian of the desert temple: the sun mask
    32: (16, 23, 3, 1, False),   # skeleton
    33: (22, 25, 2, 0, False),   # lizardman
    34: (24, 25, 2, 0, False),   # boarman
    35: (32, 32, 3, 1, False),   # guardian of the dark temple: the phantom
    36: (16, 16, 1, 1, False),   # gargoyle statue
    37: (16, 26, 2, 0, False),   # captain soldier
    38: (22, 25, 2, 0, False),   # lizardman champion
    39: (24, 25, 2, 0, False),   # boarman warlord
    40: (54, 42, 3, 1, False),   # guardian of the fire temple: the fire bird
    41: (16, 24, 2, 0, False),   # shadow goblin
    42: (26, 19, 2, 1, False),   # ice slug
    43: (32, 32, 3, 0, False),   # guardian of the ice temple: the yeti
    44: (22, 26, 2, 0, False),   # swordsman
    45: (66, 76, 4, 1, False),   # guardian of the hidden temple: the colossus
    46: (22, 27, 2, 0, False),   # lancer
    47: (22, 27, 2, 0, False),   # red lancer
    48: (22, 27, 2, 0, False),   # black halberdier
    49: (16, 16, 1, 1, False),   # obsidian statue
    50: (52, 36, 2, 0, False),   # guardian of the castle: the demon king
    51: (24, 22, 2, 1, False),   # grabbing hand (open, closed) and its shadow
    52: (16, 17, 2, 2, False),   # birds, angry 34 px lower
}

ENEMY_NAMES = {
    1: "soldier", 2: "ogre", 3: "snake", 4: "slime", 5: "spear soldier", 6: "sand worm",
    7: "beetle", 8: "goblin", 9: "cutthroat", 10: "eye turret", 11: "sentinel", 12: "ghost",
    13: "great bat", 14: "centipede", 15: "lizard archer", 16: "sorcerer", 17: "blade trap",
    18: "bat", 19: "spider queen", 20: "crystal switch", 21: "river lurker",
    22: "lantern wraith", 23: "crab", 24: "sea serpent", 25: "lion beast", 26: "flame skull",
    27: "spitter", 28: "rock golem", 29: "frost soldier", 30: "fire sorcerer", 31: "sun mask",
    32: "skeleton", 33: "lizardman", 34: "boarman", 35: "phantom", 36: "gargoyle",
    37: "captain", 38: "lizard champion", 39: "boar warlord", 40: "fire bird",
    41: "shadow goblin", 42: "ice slug", 43: "yeti", 44: "swordsman", 45: "colossus",
    46: "lancer", 47: "red lancer", 48: "halberdier", 49: "obsidian statue",
    50: "demon king", 51: "grabbing hand", 52: "bird",
}

# Weapon pictures cut beside the body frames: type -> {direction: (x, y, w, h)}
WEAPONS = {
    5: {"up": (64, 10, 5, 13), "down": (69, 10, 5, 13), "left": (64, 0, 13, 5), "right": (64, 5, 13, 5)},
    44: {"up": (88, 14, 7, 15), "down": (95, 14, 7, 15), "left": (88, 0, 15, 7), "right": (88, 7, 15, 7)},
}
for _t, _k in ((46, 0), (47, 0), (48, 1)):
    WEAPONS[_t] = {"up": (88, 10, 5, 16 + _k), "down": (93, 10, 5, 16 + _k),
                   "left": (88, 0, 16 + _k, 5), "right": (88, 5, 16 + _k, 5)}

BOSSES = (19, 24, 28, 31, 35, 40, 43, 45, 50)

# Guardians whose picture is larger than their frame: type -> (x, y, w, h)
# of the picture from the enemy's position (the type table's picture box).
PICTURES = {28: (-16, -26, 64, 64), 31: (-16, -16, 64, 64), 35: (-16, -28, 64, 64), 43: (-12, -24, 56, 56),
            50: (-14, -28, 80, 64)}

# Guardians' pose rows under the walking pictures: type -> (attack row or
# None, hurt row). A row holds a picture per walking picture (layout 1) or
# per direction (layout 0).
POSES = {19: (1, 2), 24: (1, 2), 28: (1, 2), 31: (None, 1), 35: (1, 2), 40: (1, 2), 43: (3, 4), 45: (1, 2),
         50: (2, 3)}


def picture_size(t):
    """The size of one picture of the sheet of type t."""
    if t in PICTURES:
        return PICTURES[t][2], PICTURES[t][3]
    return ENEMIES[t][0], ENEMIES[t][1]

# the dying puff: seven 28 x 28 frames in a row
EXPLO = [("puff %d" % i, 28 * i, 0, 28, 28) for i in range(7)]


def enemy_cells(t):
    """Named cells of the sheet of enemy type t: (name, x, y, w, h).
    Frame cells are named 'fN' plus the direction for layouts 0 and 2; the
    guardians' poses 'attack ...' and 'hurt ...' after the frame or the
    direction they replace."""
    _, _, n, layout, sleep = ENEMIES[t]
    w, h = picture_size(t)
    cells = []
    for f in range(n):
        if layout == 0:
            for d in range(4):
                cells.append(("f%d %s" % (f, DIRS[d]), d * w, f * h, w, h))
        elif layout == 1:
            cells.append(("f%d" % f, f * w, 0, w, h))
        else:
            for c in range(2):
                cells.append(("f%d %s" % (f, ("left", "right")[c]), c * w, f * h, w, h))
    for pose, row in zip(("attack", "hurt"), POSES.get(t, (None, None))):
        if row is None:
            continue
        if layout == 0:
            cells += [("%s %s" % (pose, DIRS[d]), d * w, row * h, w, h) for d in range(4)]
        else:
            cells += [("%s f%d" % (pose, f), f * w, row * h, w, h) for f in range(n)]
    if sleep:
        cells.append(("sleep", n * w, 0, w, h))
    if t == 20:
        cells.append(("on", 16, 0, 16, 16))
    if t == 52:
        cells += [("angry " + c[0], c[1], c[2] + 34, c[3], c[4]) for c in list(cells)]
    if t == 51:
        cells.append(("shadow", 2, 22, 20, 6))
    for d in DIRS:
        if t in WEAPONS:
            x, y, ww, hh = WEAPONS[t][d]
            cells.append(("weapon " + d, x, y, ww, hh))
    return cells


# Character sheets: kind -> (width, height, frames, layout, role)
# layout 0: column = direction, row = frame; 1: one column, row = frame;
# 2: column = direction mod 2, row = frame.
CHARACTERS = {
    1: (16, 25, 2, 0, "villager"),
    2: (16, 24, 2, 1, "shopkeeper"),
    3: (16, 23, 2, 2, "messenger"),
    4: (16, 17, 4, 1, "dog"),
    5: (13, 16, 2, 0, "cat"),
    6: (15, 16, 2, 2, "sheep"),
    7: (16, 25, 2, 1, "village chief"),
    8: (16, 23, 2, 1, "potion seller"),
    9: (16, 27, 2, 1, "tall hat sage"),
    10: (16, 26, 4, 1, "blacksmith"),
    11: (16, 24, 2, 0, "child"),
    12: (16, 25, 2, 1, "bottle seller"),
    13: (16, 25, 2, 0, "village woman"),
    14: (16, 25, 2, 0, "old man"),
    15: (16, 23, 2, 0, "princess Imara"),
    16: (32, 48, 2, 1, "fountain fairy"),
    17: (18, 25, 2, 1, "castle guard"),
    18: (16, 24, 2, 1, "green potion seller"),
    19: (16, 25, 2, 1, "monk"),
    20: (16, 26, 4, 1, "innkeeper"),
    21: (17, 25, 2, 1, "spirit guard"),
    22: (16, 29, 4, 1, "spirit"),
    23: (16, 25, 2, 0, "farmer"),
    24: (16, 21, 2, 1, "spirit child"),
    25: (16, 25, 2, 1, "blue potion seller"),
    26: (39, 30, 4, 1, "cow"),
    27: (16, 17, 2, 1, "little fairy"),
    28: (25, 35, 5, 1, "monster researcher"),
    29: (21, 27, 5, 1, "hermit"),
    30: (16, 17, 2, 1, "cat on a cushion"),
    31: (16, 17, 2, 1, "owl"),
    32: (16, 23, 2, 1, "dwarf"),
}


def character_cells(k):
    w, h, n, layout, _ = CHARACTERS[k]
    cells = []
    for f in range(n):
        if layout == 0:
            for d in range(4):
                cells.append(("f%d %s" % (f, DIRS[d]), d * w, f * h, w, h))
        elif layout == 1:
            cells.append(("f%d" % f, 0, f * h, w, h))
        else:
            for c in range(2):
                cells.append(("f%d %s" % (f, ("left", "right")[c]), c * w, f * h, w, h))
    return cells


def sheet_size(cells):
    return (max(c[1] + c[3] for c in cells), max(c[2] + c[4] for c in cells))


def frame_groups(cells):
    """Cells that show the same view in successive frames: they must differ."""
    groups = {}
    for cell in cells:
        parts = cell[0].split()
        pre = ()
        if parts[0] in ("angry", "attack", "hurt"):
            pre, parts = (parts[0],), parts[1:]
        if not (parts[0].startswith("f") and parts[0][1:].isdigit()):
            continue
        groups.setdefault(pre + tuple(parts[1:]), []).append(cell)
    return [g for g in groups.values() if len(g) > 1]
