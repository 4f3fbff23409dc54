#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reader of the music notation in content/music/*.txt (described in
content/music/README.md) and writer of standard MIDI files (format 1).

parse(path) -> Piece; piece.seconds is the playing length of one pass;
midi_bytes(piece) -> the .mid file, the same bytes on every run.
"""
import copy
import re

PPQ = 480  # ticks per quarter note

GM_PROGRAMS = """
acoustic_grand_piano bright_acoustic_piano electric_grand_piano honky_tonk_piano
electric_piano_1 electric_piano_2 harpsichord clavinet celesta glockenspiel music_box
vibraphone marimba xylophone tubular_bells dulcimer drawbar_organ percussive_organ
rock_organ church_organ reed_organ accordion harmonica tango_accordion nylon_guitar
steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distortion_guitar
guitar_harmonics acoustic_bass finger_bass pick_bass fretless_bass slap_bass_1
slap_bass_2 synth_bass_1 synth_bass_2 violin viola cello contrabass tremolo_strings
pizzicato_strings orchestral_harp timpani strings slow_strings synth_strings_1
synth_strings_2 choir_aahs voice_oohs synth_voice orchestra_hit trumpet trombone tuba
muted_trumpet french_horn brass_section synth_brass_1 synth_brass_2 soprano_sax alto_sax
tenor_sax baritone_sax oboe english_horn bassoon clarinet piccolo flute recorder
pan_flute blown_bottle shakuhachi whistle ocarina square_lead saw_lead calliope
chiff_lead charang voice_lead fifths_lead bass_lead new_age_pad warm_pad polysynth
choir_pad bowed_pad metallic_pad halo_pad sweep_pad rain soundtrack crystal atmosphere
brightness goblins echoes sci_fi sitar banjo shamisen koto kalimba bagpipe fiddle shanai
tinkle_bell agogo steel_drums woodblock taiko_drum melodic_tom synth_drum reverse_cymbal
fret_noise breath_noise seashore bird_tweet telephone helicopter applause gunshot
""".split()
assert len(GM_PROGRAMS) == 128

DRUMS = {
    "kick2": 35, "kick": 36, "rim": 37, "snare": 38, "clap": 39, "snare2": 40,
    "floor": 41, "hat": 42, "floorhi": 43, "pedal": 44, "tomlo": 45, "open": 46,
    "tomlm": 47, "tomhm": 48, "crash": 49, "tomhi": 50, "ride": 51, "china": 52,
    "bell": 53, "tamb": 54, "splash": 55, "cowbell": 56, "crash2": 57, "ride2": 59,
    "bongohi": 60, "bongolo": 61, "congamute": 62, "congahi": 63, "congalo": 64,
    "timbhi": 65, "timblo": 66, "agogohi": 67, "agogolo": 68, "cabasa": 69,
    "maracas": 70, "claves": 75, "woodhi": 76, "woodlo": 77, "trimute": 80, "tri": 81,
}
GRID_VELOCITY = {"x": 92, "X": 118, "o": 64, "g": 42}

DURATIONS = {"w": 4.0, "h": 2.0, "q": 1.0, "e": 0.5, "s": 0.25, "t": 0.125}
DYNAMICS = {"ppp": 24, "pp": 36, "p": 50, "mp": 64, "mf": 80, "f": 96, "ff": 110, "fff": 122}
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

CHORD_QUALITIES = {
    "": (0, 4, 7), "maj": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "sus2": (0, 2, 7), "sus4": (0, 5, 7), "5": (0, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "mmaj7": (0, 3, 7, 11),
    "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9), "7sus4": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14), "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14),
}


class NotationError(Exception):
    pass


def parse_duration(tok):
    """'q' 'q.' 'e3' (triplet) 'h..' 'q+e' -> length in quarter notes, or None."""
    total = 0.0
    for part in tok.split("+"):
        m = re.fullmatch(r"([whqest])(3?)(\.*)", part)
        if not m:
            return None
        d = DURATIONS[m.group(1)]
        if m.group(2):
            d *= 2.0 / 3.0
        dot = d
        for _ in m.group(3):
            dot /= 2.0
            d += dot
        total += d
    return total


def parse_pitch(tok):
    """'C4' 'F#3' 'Bb5' -> MIDI note (C4 = 60), or None."""
    m = re.fullmatch(r"([A-G])([#b]*)(-?\d)", tok)
    if not m:
        return None
    pc = PITCH_CLASSES[m.group(1)] + m.group(2).count("#") - m.group(2).count("b")
    return 12 * (int(m.group(3)) + 1) + pc


def parse_chord(tok):
    """'Am7' 'F#dim' 'C/E' 'Bbmaj7' -> (root pitch class, intervals, bass pitch class)."""
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9]*)(?:/([A-G])([#b]?))?", tok)
    if not m or m.group(3) not in CHORD_QUALITIES:
        raise NotationError("unknown chord " + tok)
    root = (PITCH_CLASSES[m.group(1)] + (1 if m.group(2) == "#" else -1 if m.group(2) else 0)) % 12
    bass = root
    if m.group(4):
        bass = (PITCH_CLASSES[m.group(4)] + (1 if m.group(5) == "#" else -1 if m.group(5) else 0)) % 12
    return root, CHORD_QUALITIES[m.group(3)], bass


class Track:
    def __init__(self, name, program, options, pattern):
        self.name = name
        self.drums = program == "drums"
        if self.drums:
            self.program = 0
        elif program.isdigit():
            self.program = int(program)
        elif program in GM_PROGRAMS:
            self.program = GM_PROGRAMS.index(program)
        else:
            raise NotationError("unknown instrument " + program)
        self.volume = int(options.get("vol", 100))
        self.pan = int(options.get("pan", 64))
        self.reverb = int(options.get("rev", 40))
        self.chorus = int(options.get("chorus", 0))
        self.velocity = int(options.get("vel", 80))
        self.gate = float(options.get("gate", 0.95 if not self.drums else 1.0))
        self.low = parse_pitch(options.get("low", "C3"))
        self.center = parse_pitch(options.get("center", "G4"))
        self.octave_shift = int(options.get("shift", 0))
        self.part = options.get("part", "accompaniment")
        if self.part not in ("lead", "accompaniment"):
            raise NotationError("part is lead or accompaniment, not " + self.part)
        self.pattern = pattern  # (step, tokens) or None
        self.channel = 0
        self.events = []  # (start tick, length ticks, note, velocity)


class Section:
    def __init__(self, name, tempo, transpose):
        self.name = name
        self.tempo = tempo
        self.transpose = transpose
        self.lines = {}  # track name or "chords" -> list of tokens


class Piece:
    def __init__(self):
        self.title = ""
        self.use = ""
        self.tempo = 120.0
        self.meter = (4, 4)
        self.tracks = []
        self.grooves = {}
        self.motifs = {}
        self.sections = {}
        self.form = []
        self.length_ticks = 0
        self.seconds = 0.0
        self.tempo_map = []  # (tick, bpm)
        self.section_starts = []  # (tick, section name), in playing order

    @property
    def bar_quarters(self):
        return self.meter[0] * 4.0 / self.meter[1]


def expand(tokens, motifs, depth=0):
    """Expands ( ... )*N groups and $motif references (with +N / -N semitones)."""
    if depth > 8:
        raise NotationError("motifs nest too deep")
    out = []
    i = 0
    while i < len(tokens):
        tok = tokens[i]
        if tok == "(":
            level, j = 1, i + 1
            while j < len(tokens) and level:
                if tokens[j] == "(":
                    level += 1
                elif tokens[j].startswith(")"):
                    level -= 1
                j += 1
            if level:
                raise NotationError("unclosed (")
            close = tokens[j - 1]
            count = int(close[2:]) if close.startswith(")*") else 1
            inner = expand(tokens[i + 1:j - 1], motifs, depth + 1)
            out.extend(inner * count)
            i = j
            continue
        m = re.fullmatch(r"\$(\w+)([+-]\d+)?", tok)
        if m:
            if m.group(1) not in motifs:
                raise NotationError("unknown motif " + tok)
            body = expand(motifs[m.group(1)], motifs, depth + 1)
            shift = int(m.group(2) or 0)
            out.extend(transpose_token(t, shift) for t in body)
        else:
            out.append(tok)
        i += 1
    return out


def transpose_token(tok, shift):
    if not shift:
        return tok
    bare = tok.rstrip("!")
    p = parse_pitch(bare)
    if p is None:
        if tok.startswith("[") or tok.endswith("]"):
            core = tok.strip("[]")
            p = parse_pitch(core.rstrip("!"))
            if p is not None:
                return tok.replace(core.rstrip("!"), pitch_name(p + shift))
        return tok
    return pitch_name(p + shift) + tok[len(bare):]


def pitch_name(p):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return names[p % 12] + str(p // 12 - 1)


def tokenize(text):
    text = text.replace("(", " ( ").replace("[", " [ ").replace("]", " ] ")
    text = re.sub(r"\)\s*(\*\s*\d+)?", lambda m: " )" + (m.group(1) or "").replace(" ", "") + " ", text)
    return text.split()


def parse(path):
    piece = Piece()
    current = None
    groove = None
    last_key = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        line = re.sub(r"(^|\s)#.*", "", raw).rstrip()  # comments; C#4 is a note
        try:
            if not line.strip():
                groove = None
                continue
            if groove is not None and raw[:1].isspace() and ":" not in line:
                name, grid = line.split(None, 1)
                if name not in DRUMS:
                    raise NotationError("unknown drum " + name)
                groove[1].append((DRUMS[name], grid.replace(" ", "")))
                continue
            groove = None
            if raw[:1].isspace() and last_key is not None:
                table, key = last_key
                table[key] = table[key] + tokenize(line)
                continue
            last_key = None
            word, _, rest = line.strip().partition(" ")
            rest = rest.strip()
            if word == "title":
                piece.title = rest
            elif word == "use":
                piece.use = rest
            elif word == "tempo":
                piece.tempo = float(rest)
            elif word == "meter":
                a, b = rest.split("/")
                piece.meter = (int(a), int(b))
            elif word == "track":
                head, _, pat = rest.partition("pattern:")
                parts = head.split()
                opts = dict(p.split("=", 1) for p in parts[2:])
                pattern = None
                if pat.strip():
                    ptoks = pat.split()
                    pattern = (parse_duration(ptoks[0]), ptoks[1:])
                piece.tracks.append(Track(parts[0], parts[1], opts, pattern))
            elif word == "groove":
                name, step = rest.split()
                groove = (parse_duration(step), [])
                piece.grooves[name] = groove
            elif word == "motif":
                name, _, body = rest.partition(":")
                piece.motifs[name.strip()] = tokenize(body)
                last_key = (piece.motifs, name.strip())
            elif word == "section":
                parts = rest.split()
                opts = dict(p.split("=", 1) for p in parts[1:])
                current = Section(parts[0], float(opts.get("tempo", piece.tempo)),
                                  int(opts.get("transpose", 0)))
                if "like" in opts:
                    base = piece.sections[opts["like"]]
                    current.lines = dict(base.lines)
                    if "tempo" not in opts:
                        current.tempo = base.tempo
                piece.sections[current.name] = current
            elif word == "form":
                piece.form = expand(tokenize(rest), {})
            elif word.endswith(":") and current is not None:
                current.lines[word[:-1]] = tokenize(rest)
                last_key = (current.lines, word[:-1])
            else:
                raise NotationError("cannot read this line")
        except (NotationError, ValueError, KeyError, IndexError, TypeError) as e:
            raise NotationError("%s:%d: %s" % (path, number, e)) from None
    try:
        render(piece)
    except NotationError as e:
        raise NotationError("%s: %s" % (path, e)) from None
    return piece


def notes_line(tokens, motifs, transpose, bar, default_vel):
    """A line of notes -> (events in quarters: (start, length, [pitches], velocity), length)."""
    toks = expand(tokens, motifs)
    events = []
    t = 0.0
    dur = 1.0
    vel = default_vel
    bar_start = 0.0
    i = 0
    while i < len(toks):
        tok = toks[i]
        i += 1
        if tok == "|":
            if abs((t - bar_start) / bar - round((t - bar_start) / bar)) > 1e-6:
                raise NotationError("bar line at beat %.3f is not at a bar's end" % t)
            continue
        if tok in DYNAMICS:
            vel = DYNAMICS[tok]
            continue
        pitches = None
        accent = False
        if tok == "[":
            pitches = []
            while toks[i] != "]":
                p = parse_pitch(toks[i].rstrip("!"))
                accent = accent or toks[i].endswith("!")
                if p is None:
                    raise NotationError("not a note in a chord: " + toks[i])
                pitches.append(p + transpose)
                i += 1
            i += 1
        elif tok in ("r", "~"):
            pitches = [] if tok == "r" else None
        else:
            accent = tok.endswith("!")
            p = parse_pitch(tok.rstrip("!"))
            if p is None:
                d = parse_duration(tok)
                if d is None:
                    raise NotationError("cannot read " + tok)
                raise NotationError("duration %s without a note before it" % tok)
            pitches = [p + transpose]
        if i < len(toks):
            d = parse_duration(toks[i])
            if d is not None:
                dur = d
                i += 1
        if tok == "~":
            if not events:
                raise NotationError("~ with nothing to hold")
            s, l, ps, v = events[-1]
            events[-1] = (s, l + dur, ps, v)
        elif pitches:
            events.append((t, dur, pitches, min(127, vel + (14 if accent else 0))))
        else:
            events.append((t, dur, [], 0))
        t += dur
    return [e for e in events if e[2]], t


def chords_line(tokens, motifs, transpose, bar):
    """A chords line -> ([(start, length, chord or None)], length) in quarters.
    Chords written without a length share what is left of their bar."""
    toks = expand(tokens, motifs)
    groups = [[]]
    for tok in toks:
        if tok == "|":
            groups.append([])
        else:
            groups[-1].append(tok)
    spans = []
    t = 0.0
    for group in groups:
        items = []
        i = 0
        while i < len(group):
            tok = group[i]
            d = parse_duration(group[i + 1]) if i + 1 < len(group) else None
            i += 2 if d is not None else 1
            if tok in ("r", "-"):
                chord = None if tok == "r" else (items[-1][1] if items else spans[-1][2] if spans else None)
            else:
                root, iv, bass = parse_chord(tok)
                chord = ((root + transpose) % 12, iv, (bass + transpose) % 12)
            items.append([d, chord])
        if not items:
            continue
        given = sum(d for d, _ in items if d is not None)
        free = [it for it in items if it[0] is None]
        if free:
            rest = bar - (given % bar if given % bar > 1e-9 else 0.0) if given else bar
            for it in free:
                it[0] = rest / len(free)
        for d, chord in items:
            spans.append((t, d, chord))
            t += d
        if abs(t / bar - round(t / bar)) > 1e-6:
            raise NotationError("chords: bar ending at beat %.3f is not whole" % t)
    return spans, t


def degree_pitch(chord, token, track):
    """Pattern token (1 3 5 7 8 9 10 12 14 15, b for bass) -> MIDI pitch."""
    root, iv, bass = chord
    base = track.low + ((root - track.low) % 12)
    if token == "b":
        return track.low + ((bass - track.low) % 12)
    tones = sorted(i for i in iv if i < 12)
    if not token.isdigit():
        raise NotationError("pattern token %s" % token)
    d = int(token)
    table = {1: tones[0], 3: tones[1 % len(tones)], 5: tones[2 % len(tones)] if len(tones) > 2 else 7,
             7: tones[3] if len(tones) > 3 else 12, 8: 12, 9: 14,
             10: tones[1 % len(tones)] + 12, 12: (tones[2] if len(tones) > 2 else 7) + 12,
             14: (tones[3] if len(tones) > 3 else 12) + 12, 15: 24}
    if d not in table:
        raise NotationError("pattern degree %s" % token)
    return base + table[d]


def chord_voicing(chord, track):
    """Every chord tone in the octave window around the track's centre note."""
    root, iv, bass = chord
    lo = track.center - 6
    return sorted(lo + ((root + i - lo) % 12) for i in iv)


def pattern_events(track, pattern, spans):
    """Plays a chord pattern over the chord spans of a section."""
    step, toks = pattern
    events = []
    total = spans[-1][0] + spans[-1][1] if spans else 0.0
    n = int(round(total / step))
    for k in range(n):
        tok = toks[k % len(toks)]
        if tok in ("-", "."):
            continue
        accent = tok.endswith("!")
        tok = tok.rstrip("!")
        length = 1
        while k + length < n and toks[(k + length) % len(toks)] == "-":
            length += 1
        start = k * step
        end = (k + length) * step
        # one note per chord span the held step crosses (a pad follows the chords)
        for s, l, chord in spans:
            a, b = max(start, s), min(end, s + l)
            if b - a < 1e-9 or chord is None:
                continue
            if a > start + 1e-9 and a != s:
                continue
            pitches = chord_voicing(chord, track) if tok == "c" else [degree_pitch(chord, tok, track)]
            vel = track.velocity + (10 if accent else 0) + (6 if abs(start % 1.0) < 1e-9 else 0)
            events.append((a, b - a, [p + 12 * track.octave_shift for p in pitches], min(vel, 127)))
    return events


def groove_line(tokens, piece):
    """A drum line of groove names (name*N) and rests (r DUR) -> events, length."""
    events = []
    t = 0.0
    toks = expand(tokens, piece.motifs)
    i = 0
    while i < len(toks):
        tok = toks[i]
        i += 1
        if tok == "|":
            continue
        if tok == "r":
            d = parse_duration(toks[i]) if i < len(toks) else None
            if d is None:
                raise NotationError("drum rest needs a duration")
            i += 1
            t += d
            continue
        name, _, count = tok.partition("*")
        if name not in piece.grooves:
            raise NotationError("unknown groove " + name)
        step, rows = piece.grooves[name]
        steps = max(len(grid) for _, grid in rows)
        for _ in range(int(count or 1)):
            for note, grid in rows:
                for k, ch in enumerate(grid):
                    if ch in GRID_VELOCITY:
                        events.append((t + k * step, step, [note], GRID_VELOCITY[ch]))
                    elif ch != ".":
                        raise NotationError("groove %s: mark %s" % (name, ch))
            t += steps * step
    return events, t


def hash_jitter(*values):
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    return (h >> 8) % 7 - 3


PATTERN_OPTIONS = {"low": parse_pitch, "center": parse_pitch, "shift": int, "vel": int}
PATTERN_FIELDS = {"low": "low", "center": "center", "shift": "octave_shift", "vel": "velocity"}


def section_pattern(track, tokens):
    """`pattern [low=.. center=.. shift=.. vel=..] STEP TOKENS` -> (track to play it
    with, (step, tokens)): the options move the pattern for this section only."""
    voice = track
    while tokens and "=" in tokens[0]:
        key, _, value = tokens[0].partition("=")
        if key not in PATTERN_OPTIONS:
            raise NotationError("pattern option " + key)
        parsed = PATTERN_OPTIONS[key](value)
        if parsed is None:
            raise NotationError("pattern option %s=%s" % (key, value))
        if voice is track:
            voice = copy.copy(track)
        setattr(voice, PATTERN_FIELDS[key], parsed)
        tokens = tokens[1:]
    step = parse_duration(tokens[0]) if tokens else None
    if step is None:
        raise NotationError("pattern needs a step")
    return voice, (step, tokens[1:])


def track_events(piece, track, sec, spans, bar):
    """What one track plays in one section: (events, length or None), or None."""
    line = sec.lines.get(track.name)
    if line is not None and line[:1] == ["rest"]:
        return None
    if track.drums and line is not None:
        return groove_line(line, piece)
    if line is not None and line[:1] == ["pattern"]:
        voice, pattern = section_pattern(track, line[1:])
        return pattern_events(voice, pattern, spans), None
    if line is not None:
        return notes_line(line, piece.motifs, sec.transpose, bar, track.velocity)
    if track.pattern is not None and spans:
        return pattern_events(track, track.pattern, spans), None
    return None


def render(piece):
    if not piece.form:
        raise NotationError("no form line")
    names = {t.name for t in piece.tracks}
    ch = 0
    for track in piece.tracks:
        if track.drums:
            track.channel = 9
        else:
            if ch == 9:
                ch += 1
            if ch > 15:
                raise NotationError("too many tracks")
            track.channel = ch
            ch += 1
    bar = piece.bar_quarters
    tick = 0
    seconds = 0.0
    piece.tempo_map = []
    piece.section_starts = []
    for sname in piece.form:
        if sname not in piece.sections:
            raise NotationError("unknown section " + sname)
        piece.section_starts.append((tick, sname))
        sec = piece.sections[sname]
        for key in sec.lines:
            if key != "chords" and key not in names:
                raise NotationError("section %s: no track %s" % (sname, key))
        spans, length = [], None
        if "chords" in sec.lines:
            spans, length = chords_line(sec.lines["chords"], piece.motifs, sec.transpose, bar)
        per_track = {}
        for track in piece.tracks:
            try:
                result = track_events(piece, track, sec, spans, bar)
            except NotationError as e:
                raise NotationError("section %s, %s: %s" % (sname, track.name, e)) from None
            if result is None:
                continue
            ev, l = result
            if l is not None:
                if length is None:
                    length = l
                elif abs(l - length) > 1e-6:
                    raise NotationError("section %s: track %s lasts %.3f beats, not %.3f"
                                        % (sname, track.name, l, length))
            per_track[track.name] = ev
        if not length:
            raise NotationError("section %s is empty" % sname)
        if abs(length / bar - round(length / bar)) > 1e-6:
            raise NotationError("section %s does not end on a bar line" % sname)
        if not piece.tempo_map or piece.tempo_map[-1][1] != sec.tempo:
            piece.tempo_map.append((tick, sec.tempo))
        for track in piece.tracks:
            for start, dur, pitches, vel in per_track.get(track.name, []):
                if start >= length - 1e-9:
                    continue
                dur = min(dur, length - start)
                s = tick + int(round(start * PPQ))
                if track.drums:
                    ln = max(1, int(round(min(dur, 0.25) * PPQ)))
                else:
                    ln = max(1, int(round(dur * PPQ * track.gate)))
                for p in pitches:
                    if not 0 <= p <= 127:
                        raise NotationError("note out of range in %s" % sname)
                    v = max(1, min(127, vel + hash_jitter(s, p, track.channel)))
                    track.events.append((s, ln, p, v))
        tick += int(round(length * PPQ))
        seconds += length * 60.0 / sec.tempo
    piece.length_ticks = tick
    piece.seconds = seconds


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def chunk(kind, data):
    return kind + len(data).to_bytes(4, "big") + data


def track_bytes(timed, end):
    """timed: list of (tick, order, bytes); written in time order, then end of track."""
    out = bytearray()
    now = 0
    for t, _, data in sorted(timed, key=lambda e: (e[0], e[1])):
        out += varlen(t - now) + data
        now = t
    out += varlen(end - now) + b"\xff\x2f\x00"
    return bytes(out)


def meta(kind, data):
    return bytes([0xFF, kind]) + varlen(len(data)) + data


def midi_bytes(piece):
    end = piece.length_ticks
    conductor = [(0, 0, meta(0x03, piece.title.encode("utf-8")))]
    num, den = piece.meter
    conductor.append((0, 1, meta(0x58, bytes([num, den.bit_length() - 1, 24, 8]))))
    for t, bpm in piece.tempo_map:
        conductor.append((t, 2, meta(0x51, int(round(60000000 / bpm)).to_bytes(3, "big"))))
    chunks = [track_bytes(conductor, end)]
    for track in piece.tracks:
        c = track.channel
        timed = [(0, 0, meta(0x03, track.name.encode("utf-8"))),
                 (0, 2, bytes([0xC0 | c, track.program])),
                 (0, 3, bytes([0xB0 | c, 7, track.volume])),
                 (0, 4, bytes([0xB0 | c, 10, track.pan])),
                 (0, 5, bytes([0xB0 | c, 91, track.reverb])),
                 (0, 6, bytes([0xB0 | c, 93, track.chorus]))]
        # a note struck again while it still sounds ends the earlier one there
        events = sorted(track.events)
        last_start = {}
        ends = []
        for s, ln, p, v in reversed(events):
            limit = last_start.get(p)
            e = s + ln if limit is None else min(s + ln, limit)
            last_start[p] = s
            if e > s:
                ends.append((s, e, p, v))
        for s, e, p, v in ends:
            timed.append((s, 20, bytes([0x90 | c, p, v])))
            timed.append((min(e, end), 10, bytes([0x80 | c, p, 0])))
        chunks.append(track_bytes(timed, end))
    header = chunk(b"MThd", (1).to_bytes(2, "big") + len(chunks).to_bytes(2, "big") + PPQ.to_bytes(2, "big"))
    return header + b"".join(chunk(b"MTrk", c) for c in chunks)
