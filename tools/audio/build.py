#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Quelvane's sound effects and music from their sources.

  content/sound/effects.toml  -> DIR/sound/NAME.ogg  (synthesised, then oggenc)
  content/music/NAME.txt      -> DIR/music/NAME.mid  (standard MIDI files)

and writes the listening page build/review/listening.md. The output is the
same, byte for byte, on every run (fixed encoder settings and stream serial).

usage: build.py [--out DIR] [--review FILE]   (DIR defaults to data/)
"""
import argparse
import os
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.dont_write_bytecode = True  # keep tools/ free of caches
sys.path.insert(0, HERE)

import music  # noqa: E402
import sfx  # noqa: E402

SOUND_SOURCE = os.path.join(ROOT, "content", "sound", "effects.toml")
MUSIC_SOURCES = os.path.join(ROOT, "content", "music")

# The game's sound table, in id order.
SOUND_NAMES = [
    "text", "menu1", "menu2", "menu3", "menu4", "timewarp", "tombe", "hitenemy",
    "killenemy", "surprise", "monte", "descend", "chute", "item", "coin", "heart",
    "bomb", "textnext", "textend", "happy", "door", "pics", "sword", "SwordCharging",
    "Sword360", "shoot", "hookshot", "stamp", "magic", "burn", "hammer", "plouf",
    "danger", "hurt", "porte", "lance", "casse", "charge", "buisson", "pousse",
]

# Every music file the game asks for, with what plays it.
MUSIC_NAMES = [
    "Foret", "Plaine", "Lac", "Mont", "Desert", "Ombre", "Feu", "Village", "Chateau",
    "Secret", "Donjon1", "DDesert", "Donjon2", "DSecret", "DFinal", "Home", "Cave",
    "Fee", "Potion", "Bar", "Magasin", "Jeu", "Titre", "Selection", "Debut", "Maison",
    "Mort", "Epee", "BossF", "Fin", "Boss",
]

OGGENC = ["oggenc", "--quiet", "--quality", "4", "--serial", "4242"]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(sfx.RATE)
        w.writeframes(samples.tobytes())


def build_sounds(out):
    recipes = sfx.load_recipes(SOUND_SOURCE)
    missing = [n for n in SOUND_NAMES if n not in recipes]
    if missing:
        raise SystemExit("effects.toml lacks " + ", ".join(missing))
    os.makedirs(os.path.join(out, "sound"), exist_ok=True)
    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        for sid, name in enumerate(SOUND_NAMES):
            samples = sfx.render(recipes[name], sid + 1)
            wav = os.path.join(tmp, name + ".wav")
            write_wav(wav, samples)
            target = os.path.join(out, "sound", name + ".ogg")
            subprocess.run(OGGENC + ["-o", target, wav], check=True)
            rows.append((sid, name, recipes[name]["use"], len(samples) / sfx.RATE))
    return rows


def build_music(out):
    os.makedirs(os.path.join(out, "music"), exist_ok=True)
    rows = []
    for name in MUSIC_NAMES:
        piece = music.parse(os.path.join(MUSIC_SOURCES, name + ".txt"))
        with open(os.path.join(out, "music", name + ".mid"), "wb") as f:
            f.write(music.midi_bytes(piece))
        rows.append((name, piece.title, piece.use, piece.seconds, len(piece.tracks)))
    return rows


def minutes(seconds):
    return "%d:%04.1f" % (seconds // 60, seconds % 60)


def write_listening(path, sounds, pieces):
    lines = ["<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->",
             "# Quelvane: listening page",
             "",
             "Made by tools/audio/build.py from content/sound/effects.toml and",
             "content/music/*.txt. Effects are in data/sound/, music in data/music/",
             "(play the MIDI files with `fluidsynth -i /usr/share/sounds/sf2/FluidR3_GM.sf2 FILE`).",
             "",
             "## Sound effects",
             "",
             "| Id | File | Length | Use |",
             "|---|---|---|---|"]
    for sid, name, use, secs in sounds:
        lines.append("| %d | %s.ogg | %.3f s | %s |" % (sid, name, secs, use))
    lines += ["", "## Music", "",
              "Every piece loops: its end leads back into its start.", "",
              "| File | Title | Length | Tracks | Use |", "|---|---|---|---|---|"]
    for name, title, use, secs, tracks in pieces:
        lines.append("| %s.mid | %s | %s | %d | %s |" % (name, title, minutes(secs), tracks, use))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data"))
    ap.add_argument("--review", default=os.path.join(ROOT, "build", "review", "listening.md"))
    args = ap.parse_args()
    try:
        pieces = build_music(args.out)
    except music.NotationError as e:
        raise SystemExit(str(e))
    sounds = build_sounds(args.out)
    write_listening(args.review, sounds, pieces)


if __name__ == "__main__":
    main()
