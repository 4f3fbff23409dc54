#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Small sample scenes laid out from catalogue names, for reviewing how the
tiles meet (written to build/review/tiles-scenes.png by build.py)."""
import numpy as np

from core import KEY, N

G = "grass_plain"


def lake(theme="lake"):
    w = "water_shore_"
    rows = [
        [G, G, G, G, G, G, G, G, G],
        [G, w + "nw", w + "n", w + "n", w + "n", w + "ne", G, G, G],
        [G, w + "w", "water_deep", "water_deep", "water_deep", w + "inner_ne", w + "n", w + "ne", G],
        [G, w + "w", "water_deep", "water_deep", "water_deep", "water_deep", "water_deep", w + "e", G],
        [G, w + "sw", w + "inner_sw", "water_deep", "water_deep", "water_deep", "water_deep", w + "e", G],
        [G, G, w + "sw", w + "s", w + "s", w + "s", w + "s", w + "se", G],
        [G, G, G, G, G, G, G, G, G],
    ]
    return rows


def plateau(t):
    c = t + "_cliff_"
    gr = t + "_ground"
    return [
        [gr] * 9,
        [gr, c + "nw", c + "n", c + "n", c + "n", c + "n", c + "ne", gr, gr],
        [gr, c + "w", gr, t + "_ground_decor", gr, gr, c + "e", gr, gr],
        [gr, c + "w", gr, gr, gr, gr, c + "e", gr, gr],
        [gr, c + "sw_top", c + "s_top", c + "s_top", c + "s_top", c + "s_top", c + "se_top", gr, gr],
        [gr, c + "sw_face", c + "s_face", c + "s_face", c + "s_face", c + "s_face", c + "se_face", gr, gr],
        [gr, t + "_path_nw", t + "_path_n", t + "_path_ne", t + "_tree_tl", t + "_tree_tr", gr, gr, gr],
        [gr, t + "_path_sw", t + "_path_inner_ne", t + "_path_e", t + "_tree_bl", t + "_tree_br", gr, gr, gr],
        [gr, gr, t + "_path_sw", t + "_path_se", gr, t + "_wood_nw", t + "_wood_n", t + "_wood_n", t + "_wood_ne"],
    ]


def room(d, doors=True):
    p = d + "_"
    rows = []
    W = 12
    top = [p + "wall_top"] * W
    face = [p + "wall_top", p + "wall_w_inner"] + [p + "wall_n_face"] * (W - 4) + [p + "wall_e_inner", p + "wall_top"]
    if doors:
        face[4], face[5] = p + "key_n_l", p + "key_n_r"
        top[4], top[5] = top[4] + "+" + p + "key_n_top_l", top[5] + "+" + p + "key_n_top_r"
        face[7], face[8] = p + "open_n_l", p + "open_n_r"
        top[7], top[8] = p + "open_wall_l+" + p + "open_wall_up_l", p + "open_wall_r+" + p + "open_wall_up_r"
    rows.append(top)
    rows.append(face)
    fl = [p + "wall_top", p + "wall_w_inner", p + "floor_shadow_nw"] + [p + "floor_shadow_n"] * (W - 5) + \
        [p + "wall_e_inner", p + "wall_top"]
    rows.append(fl)
    for k in range(5):
        r = [p + "wall_top", p + "wall_w_inner", p + "floor_shadow_w"] + [p + "floor"] * (W - 5) + \
            [p + "wall_e_inner", p + "wall_top"]
        rows.append(r)
    rows[3][4], rows[3][5], rows[3][6] = p + "pit_nw", p + "pit_n", p + "pit_ne"
    rows[4][4], rows[4][5], rows[4][6] = p + "pit_sw", p + "pit_s", p + "pit_se"
    rows[6][8] = p + "stairs_up"
    rows[6][9] = p + "stairs_down"
    rows[3][8] = "chest_closed"
    rows[3][9] = "torch_lit"
    rows[4][1] = p + "side_frame_w_top"
    rows[6][1] = p + "side_frame_w_bottom"
    if doors:
        rows[5][1] = p + "key_w"
        rows[5][10] = p + "key_e"
        rows[6][3] = p + "statue"
        rows[5][4], rows[6][4] = p + "statue_tall_top", p + "statue_tall_bottom"
    else:
        rows[5][1] = p + "passage_h"
    rows[7][6] = "pot"
    lip = [p + "wall_top", p + "wall_top"] + [p + "wall_s_lip"] * (W - 4) + [p + "wall_top", p + "wall_top"]
    if doors:
        lip[5], lip[6] = p + "boss_s_l", p + "boss_s_r"
    rows.append(lip)
    rows.append([p + "wall_top"] * W)
    return rows


def plateau_l(t):
    """A plateau with a notch and a spur: every outer and inner corner, and
    the stair up its face."""
    c = t + "_cliff_"
    G = t + "_ground"
    return [
        [G, c + "nw", c + "n", c + "ne", G, G, G],
        [G, c + "w", G, c + "e", G, G, G],
        [G, c + "w", G, c + "inner_ne", c + "n", c + "n", c + "ne"],
        [G, c + "w", G, G, G, G, c + "e"],
        [G, c + "sw_top", c + "stairs_top", c + "inner_sw", G, c + "inner_se", c + "se_top"],
        [G, c + "sw_face", c + "stairs_face", c + "w", G, c + "e", c + "se_face"],
        [G, G, G, c + "w", G, c + "e", t + "_hook_post"],
        [G, G, G, c + "sw_top", c + "s_top", c + "se_top", G],
        [G, G, G, c + "sw_face", c + "s_face", c + "se_face", G],
        [G, G, G, G, G, G, G],
    ]


def pool(family, middle, ground, frame_middle=None):
    """A pool of a shore family around its middle tile."""
    f = family + "_"
    m = middle
    m2 = frame_middle or middle
    return [
        [ground] * 7,
        [ground, f + "nw", f + "n", f + "n", f + "ne", ground, ground],
        [ground, f + "w", m, m2, f + "inner_ne", f + "ne", ground],
        [ground, f + "w", m, m, m, f + "e", ground],
        [ground, f + "sw", f + "inner_sw", m2, m, f + "e", ground],
        [ground, ground, f + "sw", f + "s", f + "s", f + "se", ground],
        [ground] * 7,
    ]


def snow_house():
    G = "snow_ground"
    r = "house_roof_snow_"
    return [
        [G, r + "nw", r + "n", "house_chimney_snow", r + "ne", G],
        [G, r + "sw", r + "s", r + "s", r + "se", G],
        [G, "house_wall_window_l", "house_door_l", "house_door_r", "house_wall_window_r", G],
        [G, "castle_gate_top_l", "castle_gate_top_r", G, "snow_hook_post", G],
        [G, "castle_gate_shut_l", "castle_gate_shut_r", G, G, G],
    ]


def cave_mouths():
    c = "forest_cliff_"
    gr = "forest_ground"
    return [
        [c + "nw", c + "n", c + "n", c + "n", c + "n", c + "n", c + "n", c + "ne"],
        [c + "w", gr, gr, gr, gr, gr, gr, c + "e"],
        [c + "sw_top", c + "s_top", "cave_mouth_tl", "cave_mouth_tr", c + "s_top", c + "s_top", c + "s_top",
         c + "se_top"],
        [c + "sw_face", c + "s_face", "cave_mouth_bl", "cave_mouth_br", c + "s_face", "cliff_cracked_l",
         "cliff_cracked_r", c + "se_face"],
        [G, G, G, G, G, G, G, G],
    ]


def village():
    r = []
    gr = "plains_ground"
    r.append([gr, "house_roof_nw", "house_roof_n", "house_chimney", "house_roof_ne", gr, "fence_h_l", "fence_h",
              "fence_h_r", gr])
    r.append([gr, "house_roof_sw", "house_roof_s", "house_roof_s", "house_roof_se", gr, gr, "well_tl", "well_tr",
              gr])
    r.append([gr, "house_wall_window_l", "house_door_l", "house_door_r", "house_wall_window_r", gr, gr,
              "well_bl", "well_br", gr])
    r.append([gr, "sign_grass", "village_paving", "village_paving", "grass_flowers", "bush", gr, "stone_grass",
              "chest_closed", gr])
    r.append(["lake_ground", "shallow_nw", "shallow_n", "shallow_ne", "bridge_h_l", "bridge_h", "bridge_h_r",
              "castle_gate_top_l", "castle_gate_top_r", gr])
    r.append(["lake_ground", "shallow_sw", "shallow_s", "shallow_se", gr, gr, gr, "castle_gate_l",
              "castle_gate_r", gr])
    return r


def render_scene(reg, sheets, rows):
    """Rows of tile names; "ground+upper" lays an upper tile over a ground."""
    h, w = len(rows), max(len(r) for r in rows)
    out = np.full((h * N, w * N), KEY, np.int16)
    for j, row in enumerate(rows):
        for i, names in enumerate(row):
            for name in names.split("+"):
                e = reg.by_name.get(name)
                if e is None:
                    raise KeyError("scene names unknown tile %s" % name)
                s, k = divmod(e.id, 1600)
                a = sheets[s][(k // 40) * N:(k // 40 + 1) * N, (k % 40) * N:(k % 40 + 1) * N]
                cell = out[j * N:(j + 1) * N, i * N:(i + 1) * N]
                cell[a != KEY] = a[a != KEY]
    return out


def all_scenes():
    sc = [("lake_water", lake())]
    for t in ("forest", "plains", "lake", "mountain", "desert", "dark", "volcano", "snow"):
        sc.append((t, plateau(t)))
    for d in ["d%d" % i for i in range(1, 10)]:
        sc.append((d, room(d)))
    sc.append(("cave", room("cave", doors=False)))
    sc.append(("interior", room("interior", doors=False)))
    sc.append(("village", village()))
    sc.append(("snow_house", snow_house()))
    for t in ("forest", "mountain", "snow", "volcano"):
        sc.append(("plateau_l_" + t, plateau_l(t)))
    sc.append(("dark_shore", pool("dark_shore", "dark_water", "dark_ground")))
    sc.append(("volcano_shore", pool("volcano_shore", "volcano_water", "volcano_ground")))
    sc.append(("volcano_lava", pool("volcano_lava", "lava", "volcano_ground", "lava_f1")))
    sc.append(("plains_shore", pool("plains_shore", "plains_water", "plains_ground")))
    sc.append(("mountain_shore", pool("mountain_shore", "mountain_water", "mountain_ground")))
    sc.append(("cave_mouths", cave_mouths()))
    return sc
