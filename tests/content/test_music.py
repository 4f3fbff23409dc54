#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the music from its sources into a scratch directory and checks every
MIDI file the game asks for: its structure read back byte by byte (length,
tempo, bar and note-off at the loop point), then a render through FluidSynth
(Debian package fluidsynth) with the General MIDI soundfont the game uses
(fluid-soundfont-gm): it must sound, from its first seconds to its loop point,
and last as long as its source says. Read from the MIDI events: every piece's
second half develops its first (lead and accompaniment alike, not a copy note
for note), and each dungeon's piece has a character of its own."""
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "tools", "audio", "build.py")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "audio"))

import measure  # noqa: E402
import music  # noqa: E402

# Every file of the place and special music tables.
GAME_MUSIC = """Foret Plaine Lac Mont Desert Ombre Feu Village Chateau Secret Donjon1 DDesert
Donjon2 DSecret DFinal Home Cave Fee Potion Bar Magasin Jeu Titre Selection Debut Maison
Mort Epee BossF Fin Boss""".split()
JINGLES = {"Mort", "Epee"}  # short pieces; everything else plays for a minute or more
RATE = 22050
# The most of a second half that may lie in bars replayed note for note from
# the first half: for the tune, the accompaniment as a whole, any one
# accompanying track, and the drums (whose grooves may keep more of their beat).
REPEAT_LIMITS = {"lead": 0.3, "accompaniment": 0.25, "track": 0.35, "drums": 0.5}
# One piece per dungeon music of the place table: forest, water and mountain
# temples; desert; dark, fire and ice temples; hidden; castle.
DUNGEON_MUSIC = ["Donjon1", "DDesert", "Donjon2", "DSecret", "DFinal"]


def read_smf(path):
    """Minimal standard MIDI file reader: (format, division, tracks), each track a
    list of (tick, status, data bytes) with meta events as status 0xFF."""
    with open(path, "rb") as f:
        d = f.read()
    assert d[:4] == b"MThd" and int.from_bytes(d[4:8], "big") == 6, "not a MIDI file"
    fmt, count, division = (int.from_bytes(d[i:i + 2], "big") for i in (8, 10, 12))
    pos, tracks = 14, []

    def number(body, i):
        v = 0
        while True:
            b = body[i]
            i += 1
            v = (v << 7) | (b & 0x7F)
            if b < 0x80:
                return v, i

    for _ in range(count):
        assert d[pos:pos + 4] == b"MTrk", "bad track chunk"
        length = int.from_bytes(d[pos + 4:pos + 8], "big")
        body = d[pos + 8:pos + 8 + length]
        pos += 8 + length
        i, tick, events, status = 0, 0, [], 0
        while i < len(body):
            delta, i = number(body, i)
            tick += delta
            if body[i] == 0xFF:
                kind = body[i + 1]
                n, i = number(body, i + 2)
                events.append((tick, 0xFF, bytes([kind]) + body[i:i + n]))
                i += n
                continue
            if body[i] & 0x80:
                status = body[i]
                i += 1
            n = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append((tick, status, body[i:i + n]))
            i += n
        tracks.append(events)
    return fmt, division, tracks


def smf_seconds(division, tracks):
    """Playing time up to the last end-of-track, through the tempo changes."""
    end = max(t[-1][0] for t in tracks)
    tempos = sorted((tick, int.from_bytes(data[1:4], "big"))
                    for tick, st, data in tracks[0] if st == 0xFF and data[0] == 0x51)
    seconds, last_tick, mpq = 0.0, 0, 500000
    for tick, value in tempos:
        seconds += (tick - last_tick) * mpq / 1e6 / division
        last_tick, mpq = tick, value
    return seconds + (end - last_tick) * mpq / 1e6 / division, end, tempos


def render(mid, wav):
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", wav, "-r", str(RATE), SOUNDFONT, mid],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with wave.open(wav) as w:
        rate, channels, n = w.getframerate(), w.getnchannels(), w.getnframes()
        x = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768.0
    os.remove(wav)
    return rate, x.reshape(-1, channels).mean(axis=1)


def struck_notes(tracks):
    """channel -> [(tick, pitch)] of every note-on of the MIDI tracks."""
    notes = {}
    for events in tracks:
        for tick, st, data in events:
            if st & 0xF0 == 0x90 and data[1] > 0:
                notes.setdefault(st & 0x0F, []).append((tick, data[0]))
    return notes


def rms(x):
    return float(np.sqrt(np.mean(x ** 2))) if len(x) else 0.0


class Music(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = cls.tmp.name
        subprocess.run([sys.executable, BUILD, "--out", cls.out, "--no-render",
                        "--review", os.path.join(cls.out, "listening.md")], check=True)
        cls.sources = {n: music.parse(os.path.join(ROOT, "content", "music", n + ".txt"))
                       for n in GAME_MUSIC}
        cls.files = {n: os.path.join(cls.out, "music", n + ".mid") for n in GAME_MUSIC}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_piece_the_tables_name(self):
        self.assertEqual(sorted(os.listdir(os.path.join(self.out, "music"))),
                         sorted(n + ".mid" for n in GAME_MUSIC))

    def test_structure_and_loop_point(self):
        for name in GAME_MUSIC:
            with self.subTest(name):
                piece = self.sources[name]
                fmt, division, tracks = read_smf(self.files[name])
                self.assertEqual(fmt, 1)
                seconds, end, tempos = smf_seconds(division, tracks)
                self.assertAlmostEqual(seconds, piece.seconds, delta=0.01)
                if name in JINGLES:
                    self.assertLess(seconds, 30)
                else:
                    self.assertGreaterEqual(seconds, 60)
                # the loop goes back to the first bar at the tempo it ends with
                self.assertEqual(tempos[0][1], tempos[-1][1], "tempo jumps at the loop")
                num, den = piece.meter
                self.assertEqual(end % (division * num * 4 // den), 0, "does not end on a bar line")
                voiced = set()
                for events in tracks[1:]:
                    self.assertEqual(events[-1][0], end, "tracks end apart")
                    sounding = {}
                    for tick, st, data in events:
                        kind, ch = st & 0xF0, st & 0x0F
                        if kind == 0x90 and data[1] > 0:
                            sounding[(ch, data[0])] = sounding.get((ch, data[0]), 0) + 1
                            voiced.add(ch)
                        elif kind == 0x80 or (kind == 0x90 and data[1] == 0):
                            sounding[(ch, data[0])] -= 1
                    self.assertFalse([k for k, v in sounding.items() if v], "notes left on at the loop")
                # melody, harmony and bass at least; drums only ever on channel 10
                self.assertGreaterEqual(len(voiced), 3)
                drum_tracks = [t for t in piece.tracks if t.drums]
                self.assertEqual(9 in voiced, bool(drum_tracks and any(t.events for t in drum_tracks)))

    def test_second_half_develops_lead_and_accompaniment(self):
        for name in GAME_MUSIC:
            piece = self.sources[name]
            halves = measure.form_halves(piece)
            if name in JINGLES:  # a fanfare or a lament states its tune once
                continue
            with self.subTest(name):
                _, division, tracks = read_smf(self.files[name])
                notes = struck_notes(tracks[1:])
                bar = division * piece.meter[0] * 4 // piece.meter[1]

                def share(tracks):
                    return measure.repeated_share([n for t in tracks for n in notes.get(t.channel, [])], halves, bar)

                lead = [t for t in piece.tracks if t.part == "lead"]
                accompaniment = [t for t in piece.tracks if t.part != "lead" and not t.drums]
                self.assertTrue(lead and accompaniment, "needs a lead and an accompaniment")
                self.assertIsNotNone(share(lead), "the tune is silent in one half")
                self.assertLessEqual(share(lead), REPEAT_LIMITS["lead"], "the tune repeats")
                self.assertLessEqual(share(accompaniment), REPEAT_LIMITS["accompaniment"],
                                     "the accompaniment repeats")
                for t in accompaniment:
                    s = share([t])
                    if s is not None:
                        self.assertLessEqual(s, REPEAT_LIMITS["track"], "%s repeats" % t.name)
                drums = [t for t in piece.tracks if t.drums]
                s = share(drums) if drums else None
                if s is not None:
                    self.assertLessEqual(s, REPEAT_LIMITS["drums"], "the drums repeat")

    def test_each_dungeon_has_its_own_character(self):
        looks = {}
        for name in DUNGEON_MUSIC:
            piece = self.sources[name]
            notes = struck_notes(read_smf(self.files[name])[2][1:])
            pitched = [p for t in piece.tracks if not t.drums for _, p in notes.get(t.channel, [])]
            counts = np.bincount([p % 12 for p in pitched], minlength=12)
            bar = int(piece.bar_quarters * 480)
            beat = [(tick % bar, p) for t in piece.tracks if t.drums for tick, p in notes.get(t.channel, [])]
            looks[name] = {
                "pulse": (piece.meter, piece.tempo),
                "lead": {t.program for t in piece.tracks if t.part == "lead"},
                "band": {t.program for t in piece.tracks if not t.drums},
                "scale": frozenset(np.argsort(counts)[-7:].tolist()),
                "beat": set(beat),
            }
        for i, a in enumerate(DUNGEON_MUSIC):
            for b in DUNGEON_MUSIC[i + 1:]:
                with self.subTest("%s / %s" % (a, b)):
                    la, lb = looks[a], looks[b]
                    (ma, ta), (mb, tb) = la["pulse"], lb["pulse"]
                    self.assertTrue(ma != mb or abs(ta - tb) >= 8, "the same pulse")
                    self.assertFalse(la["lead"] & lb["lead"], "the same lead instrument")
                    self.assertLessEqual(len(la["band"] & lb["band"]), len(la["band"] | lb["band"]) // 3,
                                         "mostly the same instruments")
                    self.assertNotEqual(la["scale"], lb["scale"], "the same mode and key")
                    shared = len(la["beat"] & lb["beat"]) / max(1, len(la["beat"] | lb["beat"]))
                    self.assertLess(shared, 0.5, "the same drum rhythm")

    def test_renders_with_sound_for_its_whole_length(self):
        def job(name):
            return name, render(self.files[name], os.path.join(self.out, name + ".wav"))

        workers = max(1, min(4, os.cpu_count() or 1))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            results = dict(pool.map(job, GAME_MUSIC))
        for name in GAME_MUSIC:
            with self.subTest(name):
                rate, x = results[name]
                expected = self.sources[name].seconds
                seconds = len(x) / rate
                # FluidSynth renders to the end of the file, then lets the last
                # notes ring out (tubular bells for up to 20 s)
                self.assertGreaterEqual(seconds, expected - 0.1)
                self.assertLessEqual(seconds, expected + 20.0)
                self.assertGreater(rms(x), 0.003, "silent")
                self.assertLess(np.max(np.abs(x)), 0.99, "clips")
                self.assertGreater(rms(x[:3 * rate]), 0.001, "silent start")
                tail = x[int(expected * 0.75 * rate):int(expected * rate)]
                self.assertGreater(rms(tail), 0.001, "silent before the loop point")


if __name__ == "__main__":
    unittest.main()
