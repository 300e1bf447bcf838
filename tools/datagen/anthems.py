"""REAL_ANTHEMS from data/audio/anthems.tsv and anthem_scores.tsv, and the
full French arrangement MARS_MEL, MARS_RH and MARS_BASS from
data/audio/marseillaise.tsv.

Each score is checked against its table row: the note count of every voice,
a melody that starts on beat 0 and fills the pass exactly, voices that stay
inside the pass, and notes a piano has. The French arrangement is checked
against its fixed form: its counts, its first and last entries, the melody's
span and the fast repeated bass notes from beat 60."""

import os
import re
import sys
from fractions import Fraction

from _tsv import args, c_str, expect_count, read_tsv, write_source

ROWS = 34
VOICES = ("melody", "bass", "inner")
NOTE_NAME = re.compile(r"^([A-G])(#|b)?(-?\d)$")
PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LOWEST, HIGHEST = 21, 108  # the piano's keys, A0 to C8

MARS_COUNTS = {"melody": 104, "rh": 162, "bass": 189}
MARS_FAST = range(71, 135)  # bass entries of the fast repeated notes


def fail(where, message):
    sys.exit(f"{where}: {message}")


def midi(where, name):
    m = NOTE_NAME.match(name)
    if not m:
        fail(where, f"'{name}' is not a note name such as C4, F#3 or Bb2")
    letter, accidental, octave = m.groups()
    n = (int(octave) + 1) * 12 + PITCH_CLASS[letter] + {"#": 1, "b": -1, None: 0}[accidental]
    if not LOWEST <= n <= HIGHEST:
        fail(where, f"note {name} (MIDI {n}) outside {LOWEST}..{HIGHEST}")
    return n


def length(where, text):
    try:
        v = Fraction(text)
    except (ValueError, ZeroDivisionError):
        fail(where, f"'{text}' is not a length in beats")
    if v <= 0:
        fail(where, f"length {text} is not positive")
    return v


def parse_notes(where, text, max_notes):
    """(chord or None for a rest, length) for every token of a line."""
    out = []
    for token in text.split():
        repeat = 1
        if "*" in token:
            token, count = token.rsplit("*", 1)
            if not count.isdigit() or int(count) < 1:
                fail(where, f"'*{count}' is not a repeat count")
            repeat = int(count)
        if token.count("/") != 1:
            fail(where, f"'{token}' is not NOTE/LENGTH")
        names, beats = token.split("/")
        beats = length(where, beats)
        if names == "R":
            chord = None
        else:
            chord = [midi(where, n) for n in names.split("+")]
            if len(chord) > max_notes:
                fail(where, f"'{token}' has {len(chord)} notes, at most {max_notes}")
        out.extend([(chord, beats)] * repeat)
    return out


class Voice:
    """Notes of one voice as (start, chord, length), built line by line."""

    def __init__(self, where, max_notes):
        self.where = where
        self.max_notes = max_notes
        self.notes = []
        self.position = None  # where the next line must start, once one was read
        self.first = None

    def add_line(self, lineno, beat, text):
        where = f"{self.where} line {lineno}"
        start = Fraction(beat)
        if self.position is not None and start != self.position:
            fail(where, f"starts on beat {beat}, the notes before it end on beat {float(self.position):g}")
        if self.first is None:
            self.first = start
        for chord, beats in parse_notes(where, text, self.max_notes):
            if chord is not None:
                self.notes.append((start, chord, beats))
            start += beats
        self.position = start

    def end(self):
        return self.position if self.position is not None else Fraction(0)


def number(f):
    """A beat or length as a C float literal, exact to 1e-4."""
    text = f"{float(f):.4f}".rstrip("0")
    return f"{text}0f" if text.endswith(".") else f"{text}f"


def note_rows(notes):
    return ",\n".join(f"    {{{number(s)}, {c[0]}, {number(l)}}}" for s, c, l in notes)


def chord_rows(notes, width):
    lines = []
    for s, c, l in notes:
        padded = c + [0] * (width - len(c))
        lines.append(f"    {{{number(s)}, {{{', '.join(str(n) for n in padded)}}}, {number(l)}}}")
    return ",\n".join(lines)


def read_scores(data_dir):
    table = read_tsv(os.path.join(data_dir, "audio", "anthems.tsv"))
    expect_count(table, ROWS, "anthems.tsv")
    voices = {(r, v): Voice(f"anthem_scores.tsv row {r} {v}", 2 if v == "inner" else 1)
              for r in range(ROWS) for v in VOICES}
    path = os.path.join(data_dir, "audio", "anthem_scores.tsv")
    with open(path, encoding="utf-8") as f:
        lines = [(n, line.rstrip("\n").split("\t")) for n, line in enumerate(f, 1)
                 if line.strip() and not line.startswith("#")]
    if not lines or lines[0][1] != ["row", "voice", "beat", "notes"]:
        fail("anthem_scores.tsv", "the header must be: row, voice, beat, notes")
    for lineno, fields in lines[1:]:
        if len(fields) != 4:
            fail(f"anthem_scores.tsv line {lineno}", f"{len(fields)} fields, expected 4")
        row, voice, beat, text = fields
        if not row.isdigit() or int(row) >= ROWS or voice not in VOICES:
            fail(f"anthem_scores.tsv line {lineno}", f"no voice '{voice}' of row '{row}'")
        voices[(int(row), voice)].add_line(lineno, beat, text)

    scores = []
    for i, r in enumerate(table):
        where = f"anthems.tsv row {i}"
        if int(r["row"]) != i:
            fail(where, f"the row says {r['row']}; rows go in order")
        codes = r["codes"].split(" ")
        if not all(re.fullmatch(r"[A-Z]{3}", c) for c in codes):
            fail(where, f"codes '{r['codes']}' are not three capital letters separated by single spaces")
        key, minor = int(r["key"]), int(r["minor"])
        beats, meter, tempo = Fraction(r["beats"]), Fraction(r["meter"]), Fraction(r["tempo"])
        if not 0 <= key <= 11 or minor not in (0, 1) or beats <= 0 or meter <= 0 or tempo < 0:
            fail(where, "key 0..11, minor 0 or 1, beats and meter above 0 and tempo 0 or more")
        for v in VOICES:
            voice = voices[(i, v)]
            if len(voice.notes) != int(r[v]):
                fail(where, f"{v}: {len(voice.notes)} notes, the table says {r[v]}")
            if voice.notes and voice.end() > beats:
                fail(where, f"{v} ends on beat {float(voice.end()):g}, after the pass of {r['beats']} beats")
        melody = voices[(i, "melody")]
        if melody.first != 0 or not melody.notes or melody.notes[0][0] != 0:
            fail(where, "the melody must start with a note on beat 0")
        if melody.end() != beats:
            fail(where, f"the melody fills {float(melody.end()):g} beats, the pass is {r['beats']}")
        scores.append((r, [voices[(i, v)].notes for v in VOICES]))
    return scores


def read_marseillaise(data_dir):
    rows = read_tsv(os.path.join(data_dir, "audio", "marseillaise.tsv"))
    voices = {"melody": Voice("marseillaise.tsv melody", 1), "rh": Voice("marseillaise.tsv rh", 4),
              "bass": Voice("marseillaise.tsv bass", 1)}
    for n, r in enumerate(rows):
        if r["voice"] not in voices:
            fail(f"marseillaise.tsv row {n + 1}", f"no voice '{r['voice']}'")
        voices[r["voice"]].add_line(n + 1, r["beat"], r["notes"])
    for name, count in MARS_COUNTS.items():
        if len(voices[name].notes) != count:
            fail("marseillaise.tsv", f"{name}: {len(voices[name].notes)} notes, expected {count}")
    mel, rh, bass = (voices[v].notes for v in ("melody", "rh", "bass"))
    if mel[0][0] != Fraction(11, 4) or voices["melody"].end() != 112:
        fail("marseillaise.tsv", "the melody must span beats 2.75 to 112")
    for name, notes in (("rh", rh), ("bass", bass)):
        if notes[0][0] != 0 or notes[-1][0] != 114 or notes[-1][2] != 1:
            fail("marseillaise.tsv", f"{name} must run from beat 0 to a last note of one beat on beat 114")
    if rh[0][1] != [62, 65, 70] or rh[-1][1] != [62, 65, 70] or bass[0][1] != [34] or bass[-1][1] != [34]:
        fail("marseillaise.tsv", "the right hand opens and closes on D4+F4+Bb4, the bass on Bb1")
    for k in MARS_FAST:
        if bass[k][0] != 60 + Fraction(k - MARS_FAST.start, 8) or bass[k][2] != Fraction(1, 8):
            fail("marseillaise.tsv", f"bass entry {k} must be the fast note of beat {60 + (k - 71) / 8:g}")
    return mel, rh, bass


data_dir, out = args()
scores = read_scores(data_dir)
mel, rh, bass = read_marseillaise(data_dir)

body = ""
for i, (r, (melody, bass_notes, inner)) in enumerate(scores):
    body += f"// {i} {r['codes']}\n"
    body += f"static const ScoreNote MELODY_{i}[] = {{\n{note_rows(melody)}}};\n"
    if bass_notes:
        body += f"static const ScoreNote BASS_{i}[] = {{\n{note_rows(bass_notes)}}};\n"
    if inner:
        body += f"static const ScoreChord INNER_{i}[] = {{\n"
        body += ",\n".join(
            f"    {{{number(s)}, {c[0]}, {c[1] if len(c) > 1 else 0}, {number(l)}}}" for s, c, l in inner)
        body += "};\n"
    body += "\n"

body += "const RealAnthem REAL_ANTHEMS[REAL_ANTHEM_COUNT] = {\n"
for i, (r, (melody, bass_notes, inner)) in enumerate(scores):
    fields = [c_str(r["codes"]), c_str(r["title"]), c_str(r["credit"]), c_str(r["licence"]), c_str(r["source"]),
              number(Fraction(r["tempo"])), r["key"], r["minor"], number(Fraction(r["beats"])),
              number(Fraction(r["meter"])), f"MELODY_{i}", str(len(melody)),
              f"BASS_{i}" if bass_notes else "nullptr", str(len(bass_notes)),
              f"INNER_{i}" if inner else "nullptr", str(len(inner))]
    body += "    {" + ", ".join(fields) + f"}},  // {i}\n"
body += "};\n\n"

body += f"const ScoreNote MARS_MEL[MARS_MEL_COUNT] = {{\n{note_rows(mel)}}};\n\n"
body += f"const RhChord MARS_RH[MARS_RH_COUNT] = {{\n{chord_rows(rh, 4)}}};\n\n"
body += f"const ScoreNote MARS_BASS[MARS_BASS_COUNT] = {{\n{note_rows(bass)}}};\n"

write_source(out, body, ["audio/anthem.h"])
