#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The music the game plays: the Ogg Vorbis renderings in data/music (built by
tools/audio/build.py from the MIDI files beside them). Each is one pass of its
piece at the mixer's rate and layout, loops without a click, and starts with
what rings on past its loop point; a rendering is the same bytes every time."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest

import numpy as np

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MUSIC = os.path.join(ROOT, "data", "music")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "audio"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build  # noqa: E402
from test_music import GAME_MUSIC, read_smf, smf_seconds  # noqa: E402

RATE = 22050


def ogg_pages(data):
    """(granule position, first packet bytes) of every page of an Ogg file."""
    pages, pos = [], 0
    while pos < len(data):
        assert data[pos:pos + 4] == b"OggS", "not an Ogg page at %d" % pos
        granule = struct.unpack_from("<q", data, pos + 6)[0]
        count = data[pos + 26]
        lacing = data[pos + 27:pos + 27 + count]
        body = pos + 27 + count
        pages.append((granule, data[body:body + sum(lacing)]))
        pos = body + sum(lacing)
    return pages


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "--output", "-", path], check=True,
                         capture_output=True).stdout
    return np.frombuffer(raw, dtype="<i2").astype(np.float64).reshape(-1, 2) / 32768.0


def seam_ratio(x, around=64):
    """The step from the last sample to the first against the largest step of
    the samples on either side of the join (a click stands far above them)."""
    joined = np.concatenate([x[-around:], x[:around]])
    steps = np.abs(np.diff(joined, axis=0)).max(axis=1)
    local = np.delete(steps, around - 1).max()
    return steps[around - 1] / max(local, 1e-6)


def bell_at_the_loop_point():
    """A one-bar piece, 120 beats a minute: silent, then a tubular bell struck
    on its last beat, held to the loop point and ringing on long after it."""
    track = bytes([0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,    # 500000 us a quarter note
                   0x00, 0xC0, 14,                               # tubular bells
                   0x00, 0xB0, 91, 127,                          # full reverb
                   0x8B, 0x20, 0x90, 72, 110,                    # tick 1440: struck
                   0x83, 0x60, 0x80, 72, 0,                      # tick 1920: released
                   0x00, 0xFF, 0x2F, 0x00])
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) +
            b"MTrk" + struct.pack(">I", len(track)) + track)


class Renderings(unittest.TestCase):
    def test_every_piece_has_a_rendering_of_one_pass_that_loops_cleanly(self):
        for name in GAME_MUSIC:
            with self.subTest(name):
                path = os.path.join(MUSIC, name + ".ogg")
                self.assertTrue(os.path.exists(path), "no rendering: run sh tools/build-data.sh")
                with open(path, "rb") as f:
                    pages = ogg_pages(f.read())
                ident = pages[0][1]
                self.assertEqual(ident[:7], b"\x01vorbis")
                channels, rate = ident[11], struct.unpack_from("<I", ident, 12)[0]
                self.assertEqual((rate, channels), (RATE, 2), "not the mixer's rate and layout")
                # exactly one pass of the MIDI file beside it
                _, division, tracks = read_smf(os.path.join(MUSIC, name + ".mid"))
                seconds = smf_seconds(division, tracks)[0]
                self.assertEqual(pages[-1][0], int(round(seconds * RATE)))
                x = decode(path)
                self.assertEqual(len(x), pages[-1][0])
                self.assertLess(seam_ratio(x), 2.0, "a click where the end joins the start")
                self.assertGreater(float(np.sqrt(np.mean(x ** 2))), 0.003, "silent")

    def test_what_rings_past_the_loop_point_sounds_at_its_start(self):
        with tempfile.TemporaryDirectory() as tmp:
            mid = os.path.join(tmp, "Bell.mid")
            with open(mid, "wb") as f:
                f.write(bell_at_the_loop_point())
            made = []
            for k in range(2):
                ogg = os.path.join(tmp, "Bell%d.ogg" % k)
                build.render_piece(mid, ogg, 7, tmp)
                with open(ogg, "rb") as f:
                    made.append(f.read())
            self.assertEqual(made[0], made[1], "two renderings differ")
            x = decode(os.path.join(tmp, "Bell0.ogg"))
        self.assertEqual(len(x), 2 * RATE)
        before_the_strike = x[:int(1.4 * RATE)]
        self.assertGreater(float(np.sqrt(np.mean(before_the_strike ** 2))), 0.002,
                           "the bell's ringing is not carried round to the start")
        self.assertLess(seam_ratio(x), 2.0)


if __name__ == "__main__":
    unittest.main()
