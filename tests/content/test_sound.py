#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the sound effects from their recipes into a scratch directory, decodes
every one with oggdec (Debian package vorbis-tools) and checks what the game
needs of it: the file names of the game's sound table, 22050 Hz, a length in the
range its recipe promises, the loudness of its role without clipping, no two
effects that sound alike, no silence left at either end, and the same bytes on
every build."""
import os
import subprocess
import sys
import tempfile
import tomllib
import unittest
import wave

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "tools", "audio", "build.py")
RECIPES = os.path.join(ROOT, "content", "sound", "effects.toml")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "audio"))

import measure  # noqa: E402

# The game's sound table, id order: the files it loads at start.
GAME_SOUNDS = """text menu1 menu2 menu3 menu4 timewarp tombe hitenemy killenemy surprise
monte descend chute item coin heart bomb textnext textend happy door pics sword
SwordCharging Sword360 shoot hookshot stamp magic burn hammer plouf danger hurt porte
lance casse charge buisson pousse""".split()

SILENCE = 10 ** (-40 / 20)  # -40 dB
# Effects of one role stay within this many dB of the role's level, every role
# is heard over the music and none is loud enough to startle.
ROLE_BAND = 1.5
QUIETEST_ROLE, LOUDEST_ROLE = -27.0, -14.0
# Likeness (tools/audio/measure.py) above which two effects are near twins:
# the old hammer and bomb-set-down sounds measured 0.78, the door and the
# pushed block 0.91.
TWINS = 0.75


def build(out):
    subprocess.run([sys.executable, BUILD, "--out", out, "--review", os.path.join(out, "listening.md")],
                   check=True)


def decode(path, scratch):
    wav = os.path.join(scratch, os.path.basename(path) + ".wav")
    subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
    with wave.open(wav) as w:
        rate, channels, n = w.getframerate(), w.getnchannels(), w.getnframes()
        x = np.frombuffer(w.readframes(n), dtype="<i2").astype(np.float64) / 32768.0
    return rate, channels, x.reshape(-1, channels).max(axis=1)


class SoundEffects(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.tmp.name, "a")
        build(cls.out)
        with open(RECIPES, "rb") as f:
            cls.recipes = tomllib.load(f)
        cls.roles = cls.recipes.pop("roles")
        cls.decoded = {name: decode(os.path.join(cls.out, "sound", name + ".ogg"), cls.tmp.name)
                       for name in GAME_SOUNDS}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_exactly_the_files_of_the_sound_table(self):
        self.assertEqual(len(GAME_SOUNDS), 40)
        made = sorted(f[:-4] for f in os.listdir(os.path.join(self.out, "sound")))
        self.assertEqual(made, sorted(GAME_SOUNDS))

    def test_rate_length_and_level(self):
        for name in GAME_SOUNDS:
            with self.subTest(name):
                rate, channels, x = self.decoded[name]
                self.assertEqual(rate, 22050)
                seconds = len(x) / rate
                low, high = self.recipes[name]["length"]
                self.assertTrue(low <= seconds <= high, "%.3f s not in %s..%s" % (seconds, low, high))
                self.assertLess(np.max(np.abs(x)), 0.98, "clips")

    def test_loudness_by_role(self):
        for role, table in self.roles.items():
            self.assertTrue(QUIETEST_ROLE <= table["level"] <= LOUDEST_ROLE, role)
        for name in GAME_SOUNDS:
            with self.subTest(name):
                role = self.recipes[name]["role"]
                level = measure.rms_db(self.decoded[name][2])
                self.assertLessEqual(abs(level - self.roles[role]["level"]), ROLE_BAND,
                                     "%.1f dBFS RMS, role %s wants %.1f" % (level, role, self.roles[role]["level"]))

    def test_no_two_effects_sound_alike(self):
        maps = {name: measure.level_map(self.decoded[name][2]) for name in GAME_SOUNDS}
        twins = [(round(c, 3), a, b) for c, a, b in measure.closest_pairs(maps) if c > TWINS]
        self.assertEqual(twins, [])

    def test_trimmed_of_silence(self):
        for name in GAME_SOUNDS:
            with self.subTest(name):
                rate, _, x = self.decoded[name]
                loud = np.nonzero(np.abs(x) > SILENCE)[0]
                self.assertLess(loud[0] / rate, 0.01, "silence before the sound")
                self.assertGreater(loud[-1] / rate, len(x) / rate - 0.03, "silence after the sound")

    def test_letter_blip_fits_between_two_letters(self):
        # the text box reveals a letter every other frame (40 ms) with a blip each
        rate, _, blip = self.decoded["text"]
        self.assertLessEqual(len(blip) / rate, 0.04)
        for loud in ("menu1", "textnext", "coin"):
            self.assertLess(measure.rms_db(blip), measure.rms_db(self.decoded[loud][2]) - 2.0)

    def test_menu_sounds_differ(self):
        # confirm rises, back falls, cursor is a short tick: compare their pitch over time
        def centroid(x, rate):
            spectrum = np.abs(np.fft.rfft(x * np.hanning(len(x))))
            freqs = np.fft.rfftfreq(len(x), 1.0 / rate)
            return np.sum(spectrum * freqs) / np.sum(spectrum)

        def pitch_motion(name):
            rate, _, x = self.decoded[name]
            half = len(x) // 2
            return centroid(x[half:], rate) - centroid(x[:half], rate)

        self.assertGreater(pitch_motion("menu1"), 0, "confirm should rise")
        self.assertLess(pitch_motion("menu2"), 0, "back should fall")
        rate, _, tick = self.decoded["menu3"]
        for other in ("menu1", "menu2"):
            self.assertLess(len(tick), len(self.decoded[other][2]) / 2)

    def test_build_is_byte_identical(self):
        again = os.path.join(self.tmp.name, "b")
        build(again)
        for name in GAME_SOUNDS:
            with open(os.path.join(self.out, "sound", name + ".ogg"), "rb") as f1, \
                    open(os.path.join(again, "sound", name + ".ogg"), "rb") as f2:
                self.assertEqual(f1.read(), f2.read(), name)


if __name__ == "__main__":
    unittest.main()
