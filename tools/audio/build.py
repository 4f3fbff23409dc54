#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Quelvane's sound effects and music from their sources.

  content/sound/effects.toml  -> DIR/sound/NAME.ogg  (synthesised, then oggenc)
  content/music/NAME.txt      -> DIR/music/NAME.mid  (standard MIDI files)
  DIR/music/NAME.mid          -> DIR/music/NAME.ogg  (rendered with FluidSynth
                                                      and the General MIDI
                                                      soundfont, then oggenc)

and writes the listening page build/review/listening.md. The output is the
same, byte for byte, on every run (fixed encoder settings and stream serials).

The game plays the renderings; a MIDI file is its source and what the game
falls back to when the rendering is missing. A rendering is exactly one pass
of its piece, a loop: what rings on past the loop point (reverb, releases) is
added back onto its start, where it sounds when the piece comes round again,
so the end flows into the start without a click or a gap. Renderings are
remade only when their MIDI file or the rendering settings change
(DIR/music/renders.txt keeps what each was made from).

usage: build.py [--out DIR] [--review FILE] [--no-render]   (DIR defaults to data/)
"""
import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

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

# The music renderings: the mixer's rate and layout (so that nothing is
# converted while playing), FluidSynth's gain that matches the game's MIDI
# player at the same music volume (it plays at 0.00625 a step of the mixer's
# 0..128 scale, the renderings at 1/128 a step), and a lighter quality.
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_RATE = 22050
MUSIC_GAIN = 0.8
MUSIC_PEAK = 0.97   # a louder piece is scaled down to this peak
FLUIDSYNTH = ["fluidsynth", "-q", "-n", "-i", "-T", "raw", "-O", "float", "-E", "little",
              "-r", str(MUSIC_RATE), "-g", str(MUSIC_GAIN), "-o", "synth.cpu-cores=1"]
MUSIC_OGGENC = ["oggenc", "--quiet", "--quality", "2"]
MUSIC_SERIAL = 5000     # + the piece's index in MUSIC_NAMES
RENDERS = "renders.txt"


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


def loop_samples(mid):
    """The length of one pass of a standard MIDI file, in samples at
    MUSIC_RATE: up to its last end of track, through its tempo changes."""
    if mid[:4] != b"MThd":
        raise ValueError("not a MIDI file")
    division = int.from_bytes(mid[12:14], "big")
    pos, end, tempos = 8 + int.from_bytes(mid[4:8], "big"), 0, []
    while pos + 8 <= len(mid):
        length = int.from_bytes(mid[pos + 4:pos + 8], "big")
        body, pos = mid[pos + 8:pos + 8 + length], pos + 8 + length
        i, tick, status = 0, 0, 0
        while i < len(body):
            delta = 0
            while True:
                b = body[i]
                i += 1
                delta = (delta << 7) | (b & 0x7F)
                if b < 0x80:
                    break
            tick += delta
            if body[i] in (0xFF, 0xF0, 0xF7):
                kind = body[i + 1] if body[i] == 0xFF else None
                j = i + (2 if kind is not None else 1)
                n = 0
                while True:
                    b = body[j]
                    j += 1
                    n = (n << 7) | (b & 0x7F)
                    if b < 0x80:
                        break
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(body[j:j + 3], "big")))
                i = j + n
                continue
            if body[i] & 0x80:
                status = body[i]
                i += 1
            i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        end = max(end, tick)
    seconds, last, mpq = 0.0, 0, 500000
    for tick, value in sorted(tempos):
        seconds += (tick - last) * mpq / 1e6 / division
        last, mpq = tick, value
    seconds += (end - last) * mpq / 1e6 / division
    return int(round(seconds * MUSIC_RATE))


def render_key(mid):
    """What a rendering is made from: the MIDI file and every setting."""
    h = hashlib.sha256(mid)
    h.update(repr((FLUIDSYNTH, MUSIC_OGGENC, MUSIC_PEAK, os.path.getsize(SOUNDFONT))).encode())
    return h.hexdigest()


def render_loop(mid_path, tmp):
    """One pass of the piece as float stereo samples, its tail folded back
    onto its start; and the peak before any scaling."""
    with open(mid_path, "rb") as f:
        n = loop_samples(f.read())
    raw = os.path.join(tmp, os.path.basename(mid_path) + ".raw")
    subprocess.run(FLUIDSYNTH + ["-F", raw, SOUNDFONT, mid_path], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    x = np.fromfile(raw, dtype="<f4").astype(np.float64).reshape(-1, 2)
    os.remove(raw)
    if len(x) < n:
        x = np.concatenate([x, np.zeros((n - len(x), 2))])
    loop = x[:n].copy()
    for k in range(n, len(x), n):   # what rings past the loop point, pass after pass
        tail = x[k:k + n]
        loop[:len(tail)] += tail
    peak = float(np.max(np.abs(loop))) if n else 0.0
    if peak > MUSIC_PEAK:
        loop *= MUSIC_PEAK / peak
    return loop, peak


def render_piece(mid_path, ogg_path, serial, tmp):
    """Renders one MIDI file into its looping Ogg Vorbis file; returns
    (seconds, peak at the rendering gain)."""
    loop, peak = render_loop(mid_path, tmp)
    wav = os.path.join(tmp, os.path.basename(mid_path) + ".wav")
    with wave.open(wav, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(MUSIC_RATE)
        w.writeframes(np.clip(np.round(loop * 32767.0), -32768, 32767).astype("<i2").tobytes())
    subprocess.run(MUSIC_OGGENC + ["--serial", str(serial), "-o", ogg_path, wav], check=True)
    os.remove(wav)
    return len(loop) / MUSIC_RATE, peak


def render_music(out):
    """The renderings of every piece, remade where their source changed."""
    folder = os.path.join(out, "music")
    book = os.path.join(folder, RENDERS)
    made = {}
    if os.path.exists(book):
        with open(book) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 4:
                    made[parts[0]] = (parts[1], float(parts[2]), float(parts[3]))
    jobs = {}
    for index, name in enumerate(MUSIC_NAMES):
        with open(os.path.join(folder, name + ".mid"), "rb") as f:
            key = render_key(f.read())
        ogg = os.path.join(folder, name + ".ogg")
        if made.get(name, ("",))[0] != key or not os.path.exists(ogg):
            jobs[name] = (key, index)
    with tempfile.TemporaryDirectory() as tmp:
        def job(name):
            key, index = jobs[name]
            return name, key, render_piece(os.path.join(folder, name + ".mid"),
                                           os.path.join(folder, name + ".ogg"), MUSIC_SERIAL + index, tmp)
        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            for name, key, (seconds, peak) in pool.map(job, sorted(jobs)):
                made[name] = (key, seconds, peak)
    with open(book + ".tmp", "w") as f:
        for name in MUSIC_NAMES:
            f.write("%s %s %.6f %.4f\n" % ((name,) + made[name]))
    os.replace(book + ".tmp", book)
    return {name: (made[name][1], made[name][2], os.path.getsize(os.path.join(folder, name + ".ogg")))
            for name in MUSIC_NAMES}


def minutes(seconds):
    return "%d:%04.1f" % (seconds // 60, seconds % 60)


def write_listening(path, sounds, pieces, renders):
    lines = ["<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->",
             "# Quelvane: listening page",
             "",
             "Made by tools/audio/build.py from content/sound/effects.toml and",
             "content/music/*.txt. Effects are in data/sound/, music in data/music/: the",
             "game plays the Ogg renderings round and round (`ogg123 FILE` plays one once),",
             "made from the MIDI files (`fluidsynth -i /usr/share/sounds/sf2/FluidR3_GM.sf2 FILE`).",
             "",
             "## Sound effects",
             "",
             "| Id | File | Length | Use |",
             "|---|---|---|---|"]
    for sid, name, use, secs in sounds:
        lines.append("| %d | %s.ogg | %.3f s | %s |" % (sid, name, secs, use))
    lines += ["", "## Music", "",
              "Every piece loops: its end leads back into its start.", "",
              "| File | Title | Length | Tracks | Rendering | Use |", "|---|---|---|---|---|---|"]
    total = 0
    for name, title, use, secs, tracks in pieces:
        if name in renders:
            _, peak, size = renders[name]
            total += size
            made = "%d KB, peak %.2f%s" % (round(size / 1024), peak, " (scaled down)" if peak > MUSIC_PEAK else "")
        else:
            made = "not made"
        lines.append("| %s.mid | %s | %s | %d | %s | %s |" % (name, title, minutes(secs), tracks, made, use))
    if renders:
        lines += ["", "The renderings weigh %.1f MB in all." % (total / 1048576.0)]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data"))
    ap.add_argument("--review", default=os.path.join(ROOT, "build", "review", "listening.md"))
    ap.add_argument("--no-render", action="store_true", help="the MIDI files only, no renderings")
    args = ap.parse_args()
    try:
        pieces = build_music(args.out)
    except music.NotationError as e:
        raise SystemExit(str(e))
    renders = {} if args.no_render else render_music(args.out)
    sounds = build_sounds(args.out)
    write_listening(args.review, sounds, pieces, renders)


if __name__ == "__main__":
    main()
