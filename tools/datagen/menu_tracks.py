"""MENU_MELODIES and MENU_BASS from data/audio/menu_tracks.tsv: the scores of
the eight menu tracks, one bar of eight steps a line."""

import os
import sys

from _tsv import args, expect_count, read_tsv, write_source

TRACKS = 8
BARS = 16
STEPS_PER_BAR = 8
HOLD = -98
REST = -99


def step_value(where, text):
    if text == "H":
        return HOLD
    if text == "R":
        return REST
    try:
        v = int(text)
    except ValueError:
        sys.exit(f"{where}: '{text}' is neither a note, H nor R")
    if not -2 <= v <= 26:
        sys.exit(f"{where}: note {v} outside -2..26")
    return v


data_dir, out = args()
rows = read_tsv(os.path.join(data_dir, "audio", "menu_tracks.tsv"))
expect_count(rows, TRACKS * BARS, "menu_tracks.tsv")

melodies = [[] for _ in range(TRACKS)]
basses = [[] for _ in range(TRACKS)]
for i, r in enumerate(rows):
    track, bar = divmod(i, BARS)
    where = f"menu_tracks.tsv track {track} bar {bar}"
    if int(r["track"]) != track or int(r["bar"]) != bar:
        sys.exit(f"{where}: the row says track {r['track']} bar {r['bar']}; rows go in order")
    bass = int(r["bass"])
    if not 0 <= bass <= 24:
        sys.exit(f"{where}: bass {bass} outside 0..24")
    steps = r["melody"].split()
    if len(steps) != STEPS_PER_BAR:
        sys.exit(f"{where}: {len(steps)} steps, expected {STEPS_PER_BAR}")
    basses[track].append(bass)
    melodies[track].extend(step_value(where, s) for s in steps)

for t in range(TRACKS):
    if melodies[t][0] == HOLD:
        sys.exit(f"menu_tracks.tsv track {t}: the first step holds no note")

body = "const int MENU_MELODIES[TRACK_COUNT][MENU_STEPS] = {\n"
for t in range(TRACKS):
    body += "    {"
    for b in range(BARS):
        body += ", ".join(str(v) for v in melodies[t][b * STEPS_PER_BAR:(b + 1) * STEPS_PER_BAR])
        body += ",\n     " if b < BARS - 1 else ""
    body += f"}},  // {t}\n"
body += "};\n\nconst int MENU_BASS[TRACK_COUNT][MENU_BARS] = {\n"
for t in range(TRACKS):
    body += "    {" + ", ".join(str(v) for v in basses[t]) + f"}},  // {t}\n"
body += "};\n"
write_source(out, body, ["audio/synth.h"])
