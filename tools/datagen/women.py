"""WOMEN_LEAGUES, WOMEN_SQUADS and WOMEN_NATIONS from data/women/."""

import os
import re
import sys

from _grounds import check_ground
from _tsv import args, c_str, expect_count, read_tsv, write_source

# nation, tier, clubs, clubs with a parent, lowest and highest rating
LEAGUES = [
    ("FRA", 1, 12, 12, 63, 86),
    ("FRA", 2, 12, 12, 52, 61),
    ("ENG", 1, 12, 11, 68, 88),
    ("ENG", 2, 12, 11, 54, 64),
    ("ESP", 1, 16, 12, 58, 92),
    ("GER", 1, 14, 12, 60, 86),
    ("ITA", 1, 12, 11, 57, 80),
    ("USA", 1, 14, 0, 70, 84),
    ("MEX", 1, 18, 18, 54, 78),
    ("AUS", 1, 12, 0, 58, 72),
]

# Sides with star players and their numbers of stars, in table order.
CLUB_SQUADS = [
    ("OL Lyonnes", 12), ("PSG Féminines", 8), ("Paris FC Féminines", 8),
    ("FC Barcelona Femení", 12), ("Real Madrid Femenino", 10), ("Chelsea FC Women", 12),
    ("Arsenal Women", 12), ("Manchester City Women", 10), ("Manchester United Women", 6),
    ("FC Bayern München Frauen", 11), ("VfL Wolfsburg Frauen", 7), ("AS Roma Femminile", 6),
    ("Juventus Women", 6), ("Orlando Pride", 7), ("Washington Spirit", 6),
    ("Kansas City Current", 6), ("NJ/NY Gotham FC", 6), ("Portland Thorns", 5),
    ("San Diego Wave", 4), ("Club América Femenil", 4), ("Tigres UANL Femenil", 5),
    ("CF Monterrey Femenil", 4), ("Melbourne City Women", 3), ("Sydney FC Women", 3),
]
NATION_SQUADS = [
    ("FRA", 18), ("ESP", 14), ("ENG", 14), ("USA", 13), ("GER", 11), ("BRA", 9), ("NED", 7),
    ("SWE", 7), ("NOR", 5), ("CAN", 6), ("AUS", 7), ("JPN", 7), ("ITA", 6), ("COL", 4),
    ("CHI", 1), ("MWI", 2), ("ZAM", 2), ("JAM", 1), ("HAI", 1), ("NGA", 3), ("MAR", 2),
    ("POL", 1), ("DEN", 2), ("SCO", 2), ("ISL", 1), ("IRL", 1), ("POR", 2), ("MEX", 3),
]

HEX = re.compile(r"^[0-9A-Fa-f]{6}$")


def fail(message):
    sys.exit(f"women.py: {message}")


def check_text(where, text):
    if not text or ";" in text or "|" in text:
        fail(f"{where}: {text!r} is empty or holds ';' or '|'")


def league_texts(leagues, clubs):
    rows = [(l["nation"], int(l["tier"]), l["name"], int(l["relegated"])) for l in leagues]
    if [(r[0], r[1]) for r in rows] != [(l[0], l[1]) for l in LEAGUES]:
        fail("leagues.tsv: the leagues differ from the expected list")
    by_league = {f"{n}{t}": [] for n, t, _, _ in rows}
    names = set()
    for c in clubs:
        where = f"clubs.tsv: {c['name']}"
        if c["league"] not in by_league:
            fail(f"{where}: unknown league {c['league']}")
        for field in ("name", "short", "stadium", "parent"):
            check_text(where, c[field])
        check_ground(c["stadium"], where)
        if c["name"] in names:
            fail(f"{where}: listed twice")
        names.add(c["name"])
        if not 2 <= len(c["short"]) <= 4:
            fail(f"{where}: short name {c['short']!r} is not 2 to 4 characters")
        if not HEX.match(c["home"]) or not HEX.match(c["second"]):
            fail(f"{where}: colours must be RRGGBB")
        by_league[c["league"]].append(c)
    texts = []
    for (nation, tier, _, _), (_, _, count, parents, low, high) in zip(rows, LEAGUES):
        members = by_league[f"{nation}{tier}"]
        ratings = [int(c["rating"]) for c in members]
        if len(members) != count:
            fail(f"league {nation}{tier}: {len(members)} clubs, expected {count}")
        if sum(c["parent"] != "-" for c in members) != parents:
            fail(f"league {nation}{tier}: expected {parents} clubs with a parent")
        if min(ratings) != low or max(ratings) != high:
            fail(f"league {nation}{tier}: ratings {min(ratings)}-{max(ratings)}, expected {low}-{high}")
        records = []
        for c in members:
            stadium = "" if c["stadium"] == "-" else c["stadium"]
            fields = [c["name"], c["short"], c["rating"], c["home"].upper(), c["second"].upper(), stadium]
            if c["parent"] != "-":
                fields.append(c["parent"])
            records.append("|".join(fields))
        texts.append(";".join(records))
    return rows, texts, names


def squad_texts(path, key_column, expected, nation_codes):
    stars = read_tsv(path)
    order, by_key = [], {}
    for s in stars:
        where = f"{os.path.basename(path)}: {s[key_column]} {s['name']}"
        check_text(where, s["name"])
        if s["pos"] not in ("G", "D", "M", "A"):
            fail(f"{where}: position {s['pos']!r}")
        if not 66 <= int(s["rating"]) <= 92 or not 18 <= int(s["age"]) <= 42:
            fail(f"{where}: rating or age out of range")
        if s["nation"] not in nation_codes:
            fail(f"{where}: unknown nation {s['nation']}")
        if s[key_column] not in by_key:
            order.append(s[key_column])
            by_key[s[key_column]] = []
        by_key[s[key_column]].append("|".join((s["name"], s["pos"], s["rating"], s["nation"], s["age"])))
    got = [(k, len(by_key[k])) for k in order]
    if got != expected:
        fail(f"{os.path.basename(path)}: sides or star counts differ from the expected list")
    return [(k, ";".join(by_key[k])) for k in order]


data_dir, out = args()
folder = os.path.join(data_dir, "women")
leagues = read_tsv(os.path.join(folder, "leagues.tsv"))
clubs = read_tsv(os.path.join(folder, "clubs.tsv"))
nation_codes = {r["code"] for r in read_tsv(os.path.join(data_dir, "world", "nations.tsv"))}
expect_count(leagues, len(LEAGUES), "leagues.tsv")

rows, texts, club_names = league_texts(leagues, clubs)
club_squads = squad_texts(os.path.join(folder, "club_stars.tsv"), "club", CLUB_SQUADS, nation_codes)
nation_squads = squad_texts(os.path.join(folder, "nation_stars.tsv"), "team", NATION_SQUADS, nation_codes)
for key, _ in club_squads:
    if key not in club_names:
        fail(f"club_stars.tsv: {key} is no club of clubs.tsv")

lines = []
for (nation, tier, name, relegated), text in zip(rows, texts):
    lines.append("    {%s, %d, %s, %d,\n     %s}," % (c_str(nation), tier, c_str(name), relegated, c_str(text)))
body = "const WomenLeagueDef WOMEN_LEAGUES[NUM_WOMEN_LEAGUES] = {\n" + "\n".join(lines) + "\n};\n\n"
for table, squads in (("WOMEN_SQUADS", club_squads), ("WOMEN_NATIONS", nation_squads)):
    lines = ["    {%s,\n     %s}," % (c_str(key), c_str(text)) for key, text in squads]
    body += "const WomenSquadDef %s[NUM_%s] = {\n" % (table, table) + "\n".join(lines) + "\n};\n\n"
write_source(out, body, ["career/modes/women_tables.h"])
