#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the hero, item, HUD, menu, map-screen, text and front-end pictures
of Quelvane from the text grids in content/images/sprites/ and the drawing
code beside this file.

    build.py [--out DIR] [--review DIR]

writes DIR/images/... (default: the repository's data/) and one labelled
contact sheet per group to REVIEW/sprites-*.png (default build/review/).
The output is byte-identical on every run.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from draw import px  # noqa: E402
import layouts as L  # noqa: E402
import ui  # noqa: E402
import hero  # noqa: E402
import effects  # noqa: E402
import frontend  # noqa: E402


def build_objet_objets(ic):
    img = px.new(224, 88)
    src = {"kerrath": "kerrath", "bombs": "bomb"}
    for name, x, y, w, h in L.OBJET_OBJETS:
        icon = ic[src.get(name, name)]
        px.paste(img, ui.centre_on(icon, w, h), x, y)
    return img


def build_all():
    ic = ui.icons()
    out = {}
    out["texte/font.png"] = ui.build_font(L)
    out["statut/statut.png"] = ui.build_statut(ic)
    out["statut/chiffres.png"] = ui.build_chiffres()
    out["statut/inventaire.png"] = ui.build_inventaire(ic, L)
    out["statut/objets.png"] = ui.build_statut_objets(ic, L)
    out["menu/bord.png"] = ui.build_bord()
    out["menu/coeur.png"] = ui.build_coeur()
    out["menu/level.png"] = ui.build_floors("menu")
    out["carte/level.png"] = ui.build_floors("plain")
    out["carte/level2.png"] = ui.build_floors("hi")
    out["carte/donjon.png"] = ui.build_donjon()
    out["carte/orin.png"] = ui.build_map_marker()
    out["carte/boussole.png"] = ui.build_boussole()
    out["objet/objets.png"] = build_objet_objets(ic)
    out.update(hero.build_all(ic))
    out.update(effects.build_all(ic))
    out.update(frontend.build_all(ic))
    return out


GROUPS = (("ui", ("texte/", "statut/", "menu/", "carte/")), ("hero", ("orin/",)),
          ("objects", ("objet/",)), ("frontend", ("logos/",)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(px.REPO, "data"))
    ap.add_argument("--review", default=os.path.join(px.REPO, "build", "review"))
    args = ap.parse_args()
    pictures = build_all()
    sheets = L.sheets()
    allowed = px.PALETTE.allowed()
    for path, img in sorted(pictures.items()):
        spec = sheets.get(path)
        if spec and img.size != spec["size"]:
            raise SystemExit("%s: built %s, layout says %s" % (path, img.size, spec["size"]))
        bad = px.used_colours(img) - allowed
        if bad:
            raise SystemExit("%s: colours outside the palette: %s" % (path, sorted(bad)[:5]))
        if spec and not spec["key"] and px.KEY in px.used_colours(img):
            raise SystemExit("%s: is read without a key but shows key blue" % path)
        target = os.path.join(args.out, "images", path)
        if path.endswith(".ico"):
            px.save_bmp(img, target)
        else:
            px.save_png(img, target)
    for group, prefixes in GROUPS:
        entries = []
        for path in sorted(pictures):
            if path.startswith(prefixes) and path in sheets:
                entries.append((path, pictures[path], sheets[path]["cells"]))
        if group == "frontend" and L.ICON["path"] in pictures:
            entries.append((L.ICON["path"], pictures[L.ICON["path"]], []))
        scale = {"ui": 3, "objects": 3, "hero": 4, "frontend": 2}[group]
        px.save_contact_sheet(os.path.join(args.review, "sprites-%s.png" % group), entries, scale,
                              width_px=1800)
    print("sprites: %d pictures written under %s" % (len(pictures), os.path.join(args.out, "images")))


if __name__ == "__main__":
    main()
