"""Reads the player database (data/world/players.tsv) and checks it against the clubs
that carry a fixed squad (data/world/dbclubs.tsv).

players.tsv is written by tools/gen_players.py; a file that no longer follows
dbclubs.tsv (clubs added, removed or reordered) stops the build with a message
saying to rerun it.
"""

import os

from _clubs import check_text, fail, integer
from _tsv import expect_count, read_tsv

NUM_DBCLUBS = 662
NUM_PLAYERS = 17986
NUM_FLAGGED = 643
RATINGS = ("pace", "shooting", "passing", "tackling", "goalkeeping", "stamina")
RERUN = "rerun python3 tools/gen_players.py"


def overall(p):
    """The game's overall rating of a player from his position and ratings."""
    pos = p["pos"]
    if pos == 0:
        return p["goalkeeping"]
    if pos == 1:
        return (p["pace"] + 2 * p["tackling"] + p["passing"]) // 4
    if pos == 2:
        return (p["pace"] + p["shooting"] + 2 * p["passing"] + p["tackling"]) // 5
    return (2 * p["pace"] + 2 * p["shooting"] + p["passing"]) // 5


def read_nations(data_dir):
    """The NATIONS rows and the first row of each code."""
    rows = read_tsv(os.path.join(data_dir, "world", "nations.tsv"))
    index = {}
    for i, r in enumerate(rows):
        index.setdefault(r["code"], i)
    return rows, index


def read_dbclubs(data_dir):
    path = os.path.join(data_dir, "world", "dbclubs.tsv")
    clubs = read_tsv(path)
    expect_count(clubs, NUM_DBCLUBS, "dbclubs.tsv")
    for i, c in enumerate(clubs):
        check_text(c["name"], f"{path} row {i + 1}")
        c["rating"] = integer(c["rating"], 1, 99, f"{path} row {i + 1}")
    return clubs


def read_players(data_dir, clubs, nation_index):
    """Checked players in file order, plus (first, count) of each club."""
    path = os.path.join(data_dir, "world", "players.tsv")
    rows = read_tsv(path)
    expect_count(rows, NUM_PLAYERS, "players.tsv")
    players = []
    spans = [[0, 0] for _ in clubs]
    current = -1
    for i, r in enumerate(rows):
        where = f"{path} row {i + 1}"
        club = integer(r["club"], 0, len(clubs) - 1, where)
        if club != current:
            if club != current + 1:
                fail(f"{where}: club {club} follows club {current}; {RERUN}")
            current = club
            spans[club][0] = i
        spans[club][1] += 1
        if r["club_name"] != clubs[club]["name"]:
            fail(f"{where}: club {club} is {clubs[club]['name']!r} in dbclubs.tsv, not "
                 f"{r['club_name']!r}; {RERUN}")
        check_text(r["name"], where)
        p = {"name": r["name"], "club": club}
        p["pos"] = integer(r["pos"], 0, 3, where)
        p["number"] = integer(r["number"], 1, 99, where)
        for k in RATINGS:
            p[k] = integer(r[k], 0, 99, where)
        if r["nation"] == "-":
            p["nation"] = -1
        elif r["nation"] in nation_index:
            p["nation"] = nation_index[r["nation"]]
        else:
            fail(f"{where}: nation {r['nation']!r} is not in nations.tsv")
        p["national"] = integer(r["national"], 0, 1, where)
        p["reputation"] = integer(r["reputation"], 47, 91, where)
        p["age"] = integer(r["age"], 17, 36, where)
        p["potential"] = integer(r["potential"], overall(p), 99, where)
        players.append(p)
    if current != len(clubs) - 1:
        fail(f"players.tsv: the last club with players is {current}, dbclubs.tsv has {len(clubs)}; {RERUN}")
    expect_count([p for p in players if p["national"]], NUM_FLAGGED, "players.tsv national-squad flags")
    return players, spans
