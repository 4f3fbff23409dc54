#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where every family of tiles lives on the two sheets."""
import overworld
import places
import landmarks
import rooms
import halls

# id ranges of the overworld zone themes (sheet 1)
THEME_RANGES = [
    ("forest", 130, 300), ("plains", 305, 425), ("mountain", 546, 602),
    ("desert", 612, 705), ("dark", 2440, 2520), ("volcano", 767, 830),
    ("snow", 831, 918), ("lake", 469, 532),
]


def build(reg):
    overworld.add_fixed_objects(reg)
    overworld.add_lake(reg)
    places.add_fixed(reg)
    for theme, lo, hi in THEME_RANGES:
        overworld.add_theme(reg, theme, lo, hi)
    rooms.add_all(reg)
    places.add_places(reg)
    overworld.add_footings(reg)
    landmarks.add_temples(reg)
    landmarks.add_houses(reg)
    landmarks.add_eaves(reg)
    landmarks.add_castle(reg)
    overworld.add_tree_kinds(reg)
    places.add_masses(reg)
    overworld.add_high_grounds(reg)
    overworld.add_blends(reg)
    overworld.add_ash(reg)
    halls.add_halls(reg)
