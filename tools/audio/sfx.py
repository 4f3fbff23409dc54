#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sound effect synthesiser: turns the recipes of content/sound/effects.toml
into mono 16-bit 22050 Hz samples, deterministically.

A recipe is a list of layers mixed together. Each layer is one oscillator or
noise source with a pitch (fixed, swept, or a sequence of notes), an envelope,
optional vibrato/tremolo and an optional filter. The mix is trimmed of leading
and trailing silence, faded at the edges and brought to the loudness of its
role (an RMS level in dBFS from the [roles] table), its peaks softly held
under the ceiling.
"""
import math
import tomllib

import numpy as np

RATE = 22050
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(value):
    """A frequency in Hz, or a note name like "A4", "C#6", "Bb3"."""
    if isinstance(value, (int, float)):
        return float(value)
    name = value.strip()
    pc = NOTE_NAMES[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + pc
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def hash_noise(n, seed):
    """White noise in -1..1 from an integer hash of the sample index: the same
    numbers on every machine and every numpy version."""
    with np.errstate(over="ignore"):
        x = np.arange(n, dtype=np.uint64) + np.uint64(seed) * np.uint64(0x9E3779B97F4A7C15)
        x ^= x >> np.uint64(30)
        x *= np.uint64(0xBF58476D1CE4E5B9)
        x ^= x >> np.uint64(27)
        x *= np.uint64(0x94D049BB133111EB)
        x ^= x >> np.uint64(31)
    return (x >> np.uint64(11)).astype(np.float64) / float(1 << 53) * 2.0 - 1.0


def frequency_curve(layer, n):
    """Instantaneous frequency of every sample of the layer."""
    if "seq" in layer:
        step = int(round(layer["step"] * RATE))
        freqs = [note_freq(v) for v in layer["seq"]]
        idx = np.minimum(np.arange(n) // max(step, 1), len(freqs) - 1)
        curve = np.array(freqs)[idx]
        glide = layer.get("glide", 0.0)
        if glide > 0:
            curve = one_pole(curve, 1.0 / (glide * RATE), init=curve[0])
        return curve
    f1 = note_freq(layer.get("f", 440.0))
    f2 = note_freq(layer.get("f2", f1))
    t = np.arange(n) / max(n - 1, 1)
    shape = layer.get("sweep", "exp")
    if shape == "lin" or f1 <= 0 or f2 <= 0:
        return f1 + (f2 - f1) * t
    if shape == "exp":
        return f1 * (f2 / f1) ** t
    if shape == "fast":  # most of the sweep early, like a drum's pitch drop
        return f2 + (f1 - f2) * np.exp(-6.0 * t)
    raise ValueError("unknown sweep " + shape)


def one_pole(x, alpha, init=0.0):
    """y += alpha (x - y): a smoothing low-pass, alpha scalar in 0..1."""
    y = np.empty_like(x)
    acc = init
    a = float(alpha)
    for i in range(len(x)):
        acc += a * (x[i] - acc)
        y[i] = acc
    return y


def svf(x, cutoff, q, mode):
    """State-variable filter with a cutoff that may change per sample."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=np.float64), x.shape)
    coef = 2.0 * np.sin(np.pi * np.minimum(cutoff, RATE / 6.0) / RATE)
    damp = 1.0 / q
    low = band = 0.0
    out = np.empty_like(x)
    for i in range(len(x)):
        f = coef[i]
        low += f * band
        high = x[i] - low - damp * band
        band += f * high
        out[i] = low if mode == "lp" else band if mode == "bp" else high
    return out


def oscillator(wave, freq, n, seed, duty):
    phase = np.cumsum(freq / RATE)
    frac = phase % 1.0
    if wave == "sine":
        return np.sin(2 * np.pi * phase)
    if wave == "triangle":
        return 4.0 * np.abs(frac - 0.5) - 1.0
    if wave == "saw":
        return 2.0 * frac - 1.0
    if wave == "square":
        return np.where(frac < duty, 1.0, -1.0)
    if wave == "noise":
        white = hash_noise(n, seed)
        if freq[0] <= 0:
            return white
        # sample-and-hold noise: a new random value freq times per second
        return white[np.floor(phase).astype(np.int64) % n]
    raise ValueError("unknown wave " + wave)


def envelope(layer, n):
    t = np.arange(n) / RATE
    dur = n / RATE
    env = np.ones(n)
    a = layer.get("a", 0.002)
    r = layer.get("r", 0.01)
    if a > 0:
        env *= np.minimum(t / a, 1.0)
    if r > 0:
        env *= np.clip((dur - t) / r, 0.0, 1.0)
    if "decay" in layer:  # exponential fall, time constant in seconds
        env *= np.exp(-np.maximum(t - a, 0.0) / layer["decay"])
    if "trem" in layer:
        rate, depth = layer["trem"]
        env *= 1.0 - depth * 0.5 * (1.0 - np.cos(2 * np.pi * rate * t))
    if "gate" in layer:  # on/off pattern: [period, on fraction]
        period, on = layer["gate"]
        env *= ((t % period) < on * period).astype(np.float64)
        env = one_pole(env, 0.25)
    return env


def render_layer(layer, seed):
    n = max(int(round(layer["dur"] * RATE)), 1)
    freq = frequency_curve(layer, n)
    if "vib" in layer:
        rate, depth = layer["vib"]
        t = np.arange(n) / RATE
        freq = freq * 2.0 ** (depth / 12.0 * np.sin(2 * np.pi * rate * t))
    wave = layer.get("wave", "sine")
    x = oscillator(wave, freq, n, seed, layer.get("duty", 0.5))
    for mode in ("lp", "bp", "hp"):
        if mode in layer:
            cutoff = layer[mode]
            if isinstance(cutoff, list):  # [start, end] cutoff sweep, exponential
                c = cutoff[0] * (cutoff[1] / cutoff[0]) ** (np.arange(n) / max(n - 1, 1))
            else:
                c = float(cutoff)
            x = svf(x, c, layer.get("q", 0.8), mode)
    return x * envelope(layer, n) * layer.get("gain", 1.0)


CEILING = 0.75  # -2.5 dBFS: the loudest sample, leaving the encoder room to overshoot


def rms_db(x):
    """Whole-effect RMS level in dBFS (what `sox FILE -n stats` calls RMS lev dB)."""
    r = float(np.sqrt(np.mean(np.square(x)))) if len(x) else 0.0
    return 20.0 * math.log10(r) if r > 0 else -200.0


def soft_limit(x, ceiling):
    """Leaves everything below half the ceiling alone and bends what is above
    it smoothly towards the ceiling, which it never reaches."""
    knee = 0.5 * ceiling
    room = ceiling - knee
    mag = np.abs(x)
    over = mag > knee
    out = x.copy()
    out[over] = np.sign(x[over]) * (knee + room * np.tanh((mag[over] - knee) / room))
    return out


def level(mix, target_db, ceiling=CEILING):
    """Scales the mix to the target RMS level; where that would push a peak past
    the ceiling, the peaks are limited and the level raised again."""
    target = 10.0 ** (target_db / 20.0)
    y = mix * (target / 10.0 ** (rms_db(mix) / 20.0))
    for _ in range(12):
        if np.max(np.abs(y)) <= ceiling:
            break
        y = soft_limit(y, ceiling)
        y *= target / 10.0 ** (rms_db(y) / 20.0)
    return soft_limit(y, ceiling) if np.max(np.abs(y)) > ceiling else y


def render(recipe, seed):
    layers = recipe["layer"]
    total = max(int(round((l.get("t", 0.0) + l["dur"]) * RATE)) for l in layers)
    mix = np.zeros(total + 1)
    for i, layer in enumerate(layers):
        x = render_layer(layer, seed * 16 + i)
        start = int(round(layer.get("t", 0.0) * RATE))
        mix[start:start + len(x)] += x
    mix -= np.mean(mix)
    peak = np.max(np.abs(mix))
    if peak > 0:
        mix /= peak
    # trim what is quieter than -60 dB at both ends, then fade 3 ms at each edge
    loud = np.nonzero(np.abs(mix) > 0.001)[0]
    if len(loud):
        mix = mix[loud[0]:loud[-1] + 1]
    fade = min(int(0.003 * RATE), len(mix) // 2)
    if fade > 0:
        ramp = np.linspace(0.0, 1.0, fade, endpoint=False)
        mix[:fade] *= ramp
        mix[-fade:] *= ramp[::-1]
    mix = level(mix, recipe["level"])
    if abs(rms_db(mix) - recipe["level"]) > 0.5:
        raise ValueError("%s cannot reach %.1f dBFS without clipping (it reaches %.1f): "
                         "give it more sustain" % (recipe.get("name", "effect"), recipe["level"], rms_db(mix)))
    return np.round(mix * 32767.0).astype("<i2")


def load_recipes(path):
    """The effects of the file by name, each given the level of its role.
    The [roles] table is not an effect."""
    with open(path, "rb") as f:
        table = tomllib.load(f)
    roles = table.pop("roles", {})
    for name, recipe in table.items():
        role = recipe.get("role")
        if role not in roles:
            raise ValueError("effect %s: role %r is not in [roles]" % (name, role))
        recipe["name"] = name
        recipe["level"] = float(roles[role]["level"])
    return table
