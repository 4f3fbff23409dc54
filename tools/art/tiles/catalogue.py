#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes and reads content/tiles/catalogue.tsv, the vocabulary of the maps."""

HEADER = ["id", "name", "role", "pass", "theme", "note"]


def write(reg, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text(reg))


def text(reg):
    lines = [
        "# SPDX-License-Identifier: CC-BY-SA-4.0",
        "# Tile catalogue of Quelvane, written by tools/art/tiles/build.py --catalogue.",
        "# One line per tile id: its name, role, default passability of its four",
        "# 8-pixel cells (top-left,top-right,bottom-left,bottom-right: 0 floor,",
        "# 13 ice, 12 deep water, -1 hole, 1..11 solid; 3..10 are ledges that",
        "# arrows fly over, 11 a cell the hook catches), the theme that groups it",
        "# and a note on what the game does with it.",
        "\t".join(HEADER),
    ]
    for id_ in sorted(reg.by_id):
        e = reg.by_id[id_]
        lines.append("\t".join([str(id_), e.name, e.role, ",".join(str(v) for v in e.passv),
                                e.theme, e.note]))
    return "\n".join(lines) + "\n"


def read(path):
    """List of dicts with id (int), name, role, pass (4 ints), theme, note."""
    rows = []
    header = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if header is None:
                header = cols
                continue
            d = dict(zip(header, cols))
            d["id"] = int(d["id"])
            d["pass"] = [int(v) for v in d["pass"].split(",")]
            rows.append(d)
    return header, rows


def changed_rows(reg, path):
    """Rows of the catalogue at path whose id, name, role or passability the
    registry no longer gives: each one would break a map made from it."""
    _, rows = read(path)
    out = []
    for r in rows:
        e = reg.by_id.get(r["id"])
        if e is None:
            out.append("%d %s is gone" % (r["id"], r["name"]))
        elif (e.name, e.role, list(e.passv)) != (r["name"], r["role"], r["pass"]):
            out.append("%d %s %s %s became %s %s %s" % (r["id"], r["name"], r["role"], r["pass"],
                                                      e.name, e.role, list(e.passv)))
    return out
