#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Review pages of the built sound: what to look at before calling it done.

  build/review/sound-levels.md   loudness of every effect by role (RMS and
                                 peak in dBFS), and the most alike pairs
  build/review/effects.png       spectrogram of every effect, one row each
  build/review/music-halves.md   per piece and track: how much of the second
                                 half repeats the first note for note
  build/review/music-rolls.png   piano roll of every piece, halves stacked

usage: review.py [--data DIR] [--review DIR] [--before DIR]
  DIR defaults to data/; --before names an older data/sound to compare with.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import measure  # noqa: E402
import music  # noqa: E402
import sfx  # noqa: E402
from build import MUSIC_NAMES, SOUND_NAMES, SOUND_SOURCE, MUSIC_SOURCES  # noqa: E402


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "x.wav")
        subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
        with wave.open(wav) as w:
            x = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0
            return x.reshape(-1, w.getnchannels()).mean(axis=1)


def levels_page(sound_dir, before_dir, recipes, path):
    roles = {}
    for name in SOUND_NAMES:
        roles.setdefault(recipes[name]["role"], []).append(name)
    now = {n: decode(os.path.join(sound_dir, n + ".ogg")) for n in SOUND_NAMES}
    before = {}
    if before_dir:
        before = {n: decode(os.path.join(before_dir, n + ".ogg")) for n in SOUND_NAMES
                  if os.path.exists(os.path.join(before_dir, n + ".ogg"))}
    lines = ["# Sound effects: loudness by role", "",
             "RMS and peak in dBFS over the whole effect (`sox FILE -n stats`).", ""]
    head = "| Effect | Role | Target | RMS | Peak |"
    rule = "|---|---|---|---|---|"
    if before:
        head += " RMS before | Peak before |"
        rule += "---|---|"
    lines += [head, rule]
    for role, names in roles.items():
        for n in names:
            row = "| %s | %s | %.1f | %.1f | %.1f |" % (n, role, recipes[n]["level"],
                                                      measure.rms_db(now[n]), measure.peak_db(now[n]))
            if before:
                b = before.get(n)
                row += " %.1f | %.1f |" % (measure.rms_db(b), measure.peak_db(b)) if b is not None else " | |"
            lines.append(row)
    lines += ["", "Spread of RMS within each role (dB):", ""]
    for role, names in roles.items():
        r = [measure.rms_db(now[n]) for n in names]
        lines.append("- %s: %.1f .. %.1f (%.1f)" % (role, min(r), max(r), max(r) - min(r)))
    maps = {n: measure.level_map(now[n]) for n in SOUND_NAMES}
    lines += ["", "Most alike pairs (1 = the same sound):", ""]
    for c, a, b in measure.closest_pairs(maps)[:12]:
        lines.append("- %.3f %s / %s" % (c, a, b))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return now


def spectrogram_sheet(decoded, path):
    """One row per effect: 1.1 s of spectrogram, 60 Hz to 11 kHz on a mel scale."""
    rows, width, height = len(SOUND_NAMES), 220, 32
    label = 90
    sheet = Image.new("RGB", (label + width, rows * (height + 2)), (12, 12, 20))
    d = ImageDraw.Draw(sheet)
    for i, n in enumerate(SOUND_NAMES):
        m = measure.level_map(decoded[n], bands=height, hop=0.005, seconds=1.1).reshape(-1, height)
        img = np.zeros((height, m.shape[0], 3), dtype=np.uint8)
        v = (m.T[::-1] / 30.0)
        img[..., 0] = np.clip(v * 2.0 - 0.6, 0, 1) * 255
        img[..., 1] = np.clip(v * 1.6 - 0.4, 0, 1) * 255
        img[..., 2] = np.clip(v * 1.2, 0, 1) * 160
        y = i * (height + 2)
        sheet.paste(Image.fromarray(img).resize((width, height)), (label, y))
        d.text((2, y + 10), n, fill=(220, 220, 220))
    sheet.save(path)


def music_pages(review):
    lines = ["# Music: how much of each second half repeats the first", "",
             "Share of the notes of the second half that lie in bars copied note for note",
             "from some bar of the first half (1.00 = the second half only replays the first).", "",
             "| Piece | Tempo | Meter | Lead | Accompaniment | Drums | Repeated per track |",
             "|---|---|---|---|---|---|---|"]
    pieces = {}

    def share(piece, tracks):
        halves = measure.form_halves(piece)
        v = (measure.repeated_share(measure.track_notes(tracks), halves, int(piece.bar_quarters * music.PPQ))
             if halves and tracks else None)
        return "-" if v is None else "%.2f" % v

    for name in MUSIC_NAMES:
        piece = music.parse(os.path.join(MUSIC_SOURCES, name + ".txt"))
        pieces[name] = piece
        lead = [t for t in piece.tracks if t.part == "lead"]
        accomp = [t for t in piece.tracks if t.part != "lead" and not t.drums]
        drums = [t for t in piece.tracks if t.drums]
        per = ", ".join("%s (%s) %s" % (t.name, "drums" if t.drums else music.GM_PROGRAMS[t.program],
                                        share(piece, [t])) for t in piece.tracks)
        lines.append("| %s | %g | %d/%d | %s | %s | %s | %s |" % (
            name, piece.tempo, piece.meter[0], piece.meter[1], share(piece, lead),
            share(piece, accomp), share(piece, drums), per))
    with open(os.path.join(review, "music-halves.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")

    # piano rolls: each piece two strips (first half above, second below)
    strip, width, label = 48, 600, 70
    sheet = Image.new("RGB", (label + width, len(pieces) * (2 * strip + 6)), (10, 10, 16))
    d = ImageDraw.Draw(sheet)
    palette = [(230, 200, 90), (120, 200, 240), (230, 120, 120), (140, 220, 140), (200, 150, 230),
               (240, 160, 90), (160, 160, 160), (90, 220, 200)]
    for i, (name, piece) in enumerate(pieces.items()):
        y0 = i * (2 * strip + 6)
        d.text((2, y0 + strip - 6), name, fill=(220, 220, 220))
        halves = measure.form_halves(piece) or ((0, piece.length_ticks), (piece.length_ticks, piece.length_ticks))
        span = max(h[1] - h[0] for h in halves) or 1
        for h, (a, b) in enumerate(halves):
            top = y0 + h * strip
            d.rectangle((label, top, label + width - 1, top + strip - 2), fill=(22, 22, 34))
            for k, t in enumerate(piece.tracks):
                if t.drums:
                    continue
                col = palette[k % len(palette)]
                for s, ln, p, _ in t.events:
                    if a <= s < b:
                        x = label + (s - a) * width // span
                        w = max(1, ln * width // span)
                        yy = top + strip - 2 - int((p - 24) * (strip - 3) / 84)
                        d.line((x, yy, x + w, yy), fill=col)
    sheet.save(os.path.join(review, "music-rolls.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--data", default=os.path.join(ROOT, "data"))
    ap.add_argument("--review", default=os.path.join(ROOT, "build", "review"))
    ap.add_argument("--before")
    args = ap.parse_args()
    os.makedirs(args.review, exist_ok=True)
    recipes = sfx.load_recipes(SOUND_SOURCE)
    decoded = levels_page(os.path.join(args.data, "sound"), args.before, recipes,
                          os.path.join(args.review, "sound-levels.md"))
    spectrogram_sheet(decoded, os.path.join(args.review, "effects.png"))
    music_pages(args.review)


if __name__ == "__main__":
    main()
