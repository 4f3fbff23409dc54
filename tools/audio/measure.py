#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures of the sound effects and the music, shared by the content checks
and the review page (tools/audio/review.py).

Effects: loudness (RMS and peak in dBFS, the figures `sox FILE -n stats`
prints) and likeness: two effects sound alike when their spectrograms match,
measured as the cosine of their mel-band level maps (dB above a floor 30 dB
under each effect's loudest cell, 10 ms frames in real time, so length,
rhythm, pitch and colour all count).

Music: the notes a piece strikes, split into the first and the second half
of its form, to tell how much of the second half only replays bars of the
first note for note.
"""
import math

import numpy as np

RATE = 22050


def rms_db(x):
    r = float(np.sqrt(np.mean(np.square(x)))) if len(x) else 0.0
    return 20.0 * math.log10(r) if r > 0 else -200.0


def peak_db(x):
    p = float(np.max(np.abs(x))) if len(x) else 0.0
    return 20.0 * math.log10(p) if p > 0 else -200.0


def _mel(f):
    return 2595.0 * np.log10(1.0 + f / 700.0)


def level_map(x, rate=RATE, bands=32, hop=0.01, seconds=1.1, floor=30.0):
    """Mel-band levels of the first `seconds` of x, in dB above the floor."""
    n = 512
    h = int(hop * rate)
    total = int(seconds * rate)
    x = np.pad(np.asarray(x, dtype=np.float64), (0, total + n))[:total + n]
    frames = np.lib.stride_tricks.sliding_window_view(x, n)[:total:h] * np.hanning(n)
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    mel = _mel(np.fft.rfftfreq(n, 1.0 / rate))
    edges = np.linspace(_mel(60.0), _mel(rate / 2.0), bands + 1)
    which = np.clip(np.searchsorted(edges, mel, side="right") - 1, 0, bands - 1)
    inside = (mel >= edges[0])
    banded = np.zeros((power.shape[0], bands))
    for k in range(bands):
        cols = inside & (which == k)
        banded[:, k] = power[:, cols].sum(axis=1)
    db = 10.0 * np.log10(banded + 1e-12)
    return np.clip(db - db.max() + floor, 0.0, None).ravel()


def likeness(map_a, map_b):
    """1 for the same sound, near 0 for sounds with nothing in common."""
    na, nb = np.linalg.norm(map_a), np.linalg.norm(map_b)
    if na == 0 or nb == 0:
        return 0.0
    return float(np.dot(map_a, map_b) / (na * nb))


def closest_pairs(maps):
    """Every pair of effects with its likeness, the most alike first."""
    names = sorted(maps)
    pairs = []
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            pairs.append((likeness(maps[a], maps[b]), a, b))
    pairs.sort(reverse=True)
    return pairs


# ------------------------------------------------------------------ music

def form_halves(piece):
    """((0, mid), (mid, end)): the tick spans of the two halves of a piece,
    split at the section boundary nearest its middle; None for a piece of one
    section."""
    bounds = [start for start, _ in piece.section_starts[1:]]
    if not bounds:
        return None
    end = piece.length_ticks
    mid = min(bounds, key=lambda b: abs(2 * b - end))
    return (0, mid), (mid, end)


def repeated_share(notes, halves, bar):
    """Share of the notes struck in the second half that lie in bars copied
    note for note (same places in the bar, same pitches) from some bar of the
    first half: 1.0 when the second half only replays bars of the first.
    None when either half is silent. notes: (tick, pitch) pairs; bar: ticks."""
    def bars(a, b):
        out = {}
        for t, p in notes:
            if a <= t < b:
                start = a + (t - a) // bar * bar
                out.setdefault(start, set()).add((t - start, p))
        return [frozenset(v) for v in out.values()]

    (a0, a1), (b0, b1) = halves
    first = set(bars(a0, a1))
    second = bars(b0, b1)
    if not first or not second:
        return None
    return sum(len(c) for c in second if c in first) / sum(len(c) for c in second)


def track_notes(tracks):
    """The (tick, pitch) of every note the tracks strike, as the MIDI file has them."""
    return [(s, p) for t in tracks for s, _, p, _ in t.events]
