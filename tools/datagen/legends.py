"""LEGENDS and LEGEND_SQUADS, the historic world cups, from data/legends/."""

import os
import sys

from _grounds import check_ground
from _tsv import args, c_str, read_tsv, write_source

# Each edition as the game plays it: year, host code, format, points for a win,
# substitutions, the sizes of its groups and its number of venues.
EDITIONS = [
    (1930, "URU", 1, 2, 0, (4, 3, 3, 3), 3),
    (1934, "ITA", 2, 2, 0, (2,) * 8, 8),
    (1938, "FRA", 2, 2, 0, (2,) * 7 + (1,), 11),
    (1950, "BRA", 3, 2, 0, (4, 4, 3, 2), 6),
    (1954, "SUI", 4, 2, 0, (4,) * 4, 6),
    (1958, "SWE", 4, 2, 0, (4,) * 4, 12),
    (1962, "CHI", 4, 2, 0, (4,) * 4, 4),
    (1966, "ENG", 4, 2, 0, (4,) * 4, 8),
    (1970, "MEX", 4, 2, 2, (4,) * 4, 5),
    (1974, "GER", 5, 2, 2, (4,) * 4, 9),
    (1978, "ARG", 5, 2, 2, (4,) * 4, 6),
    (1982, "ESP", 6, 2, 2, (4,) * 6, 17),
    (1986, "MEX", 7, 2, 2, (4,) * 6, 12),
    (1990, "ITA", 7, 2, 2, (4,) * 6, 12),
    (1994, "USA", 7, 3, 3, (4,) * 6, 9),
    (1998, "FRA", 8, 3, 3, (4,) * 8, 10),
    (2002, "KOR", 8, 3, 3, (4,) * 8, 20),
    (2006, "GER", 8, 3, 3, (4,) * 8, 12),
    (2010, "RSA", 8, 3, 3, (4,) * 8, 10),
    (2014, "BRA", 8, 3, 3, (4,) * 8, 12),
    (2018, "RUS", 8, 3, 3, (4,) * 8, 12),
    (2022, "QAT", 8, 3, 5, (4,) * 8, 8),
    (2026, "USA", 9, 3, 5, (4,) * 12, 16),
]

# The listed squads by edition year, in table order.
SQUADS = [
    (1930, "URU ARG FRA"), (1934, "ITA CZE"), (1938, "ITA HUN BRA"), (1950, "URU BRA"),
    (1954, "HUN GER"), (1958, "BRA FRA SWE"), (1962, "BRA CZE"), (1966, "ENG GER POR"),
    (1970, "BRA ITA GER"), (1974, "GER:RFA NED POL"), (1978, "ARG NED"),
    (1982, "ITA BRA FRA GER:RFA"), (1986, "ARG GER:RFA FRA"), (1990, "GER:RFA ARG ITA CMR"),
    (1994, "BRA ITA BUL"), (1998, "FRA BRA CRO"), (2002, "BRA GER TUR KOR FRA"),
    (2006, "ITA FRA GER POR"), (2010, "ESP NED GER URU FRA"), (2014, "GER ARG NED COL FRA"),
    (2018, "FRA CRO BEL ENG"), (2022, "ARG FRA CRO MAR"),
]
MIN_SQUAD, MAX_SQUAD = 9, 26
MIN_RATING, MAX_RATING = 70, 99


def fail(message):
    sys.exit(f"legends.py: {message}")


def check_participants(where, text, sizes, codes, rated):
    groups = text.split("/")
    if tuple(len(g.split(";")) for g in groups) != sizes:
        fail(f"{where}: groups of {[len(g.split(';')) for g in groups]}, expected {list(sizes)}")
    for group in groups:
        for entry in group.split(";"):
            fields = entry.split(":")
            if fields[0] not in codes:
                fail(f"{where}: {fields[0]!r} is no nation code")
            if rated != (len(fields) >= 2) or len(fields) > 3:
                fail(f"{where}: {entry!r} does not have the fields of its edition")
            if rated and not fields[1].isdigit():
                fail(f"{where}: {entry!r} has no rating")
            if len(fields) == 3 and not fields[2]:
                fail(f"{where}: {entry!r} has an empty historic name")


def edition_rows(folder, codes):
    rows = read_tsv(os.path.join(folder, "editions.tsv"))
    if len(rows) != len(EDITIONS):
        fail(f"editions.tsv: {len(rows)} rows, expected {len(EDITIONS)}")
    out = []
    for row, (year, host, form, points, subs, sizes, venue_count) in zip(rows, EDITIONS):
        where = f"editions.tsv: {row['year']}"
        got = (int(row["year"]), row["code"], int(row["format"]), int(row["win_points"]), int(row["substitutions"]))
        if got != (year, host, form, points, subs):
            fail(f"{where}: {got} differs from the expected {(year, host, form, points, subs)}")
        if not row["host"]:
            fail(f"{where}: no host name")
        check_participants(where, row["participants"], sizes, codes, year != 2026)
        venues = row["venues"].split(";")
        if len(venues) != venue_count:
            fail(f"{where}: {len(venues)} venues, expected {venue_count}")
        for venue in venues:
            if not venue.strip() or "|" in venue:
                fail(f"{where}: venue {venue!r} is empty or holds '|'")
            check_ground(venue, where)
        out.append(row)
    return out


def squad_rows(folder, codes):
    players = read_tsv(os.path.join(folder, "squads.tsv"))
    order, by_key = [], {}
    for p in players:
        where = f"squads.tsv: {p['year']} {p['key']} {p['name']}"
        if not p["name"].strip() or ";" in p["name"] or "|" in p["name"]:
            fail(f"{where}: the name is empty or holds ';' or '|'")
        if p["pos"] not in ("G", "D", "M", "A"):
            fail(f"{where}: position {p['pos']!r}")
        if not p["rating"].isdigit() or not MIN_RATING <= int(p["rating"]) <= MAX_RATING:
            fail(f"{where}: rating {p['rating']!r} outside {MIN_RATING} to {MAX_RATING}")
        if p["key"].split(":")[0] not in codes:
            fail(f"{where}: unknown nation")
        side = (int(p["year"]), p["key"])
        if side not in by_key:
            order.append(side)
            by_key[side] = []
        by_key[side].append("|".join((p["name"], p["pos"], p["rating"])))
    expected = [(year, key) for year, keys in SQUADS for key in keys.split()]
    if order != expected:
        fail("squads.tsv: the squads or their order differ from the expected list")
    for side in order:
        if not MIN_SQUAD <= len(by_key[side]) <= MAX_SQUAD:
            fail(f"squads.tsv: {side[0]} {side[1]} lists {len(by_key[side])} players")
    return [(year, key, ";".join(by_key[(year, key)])) for year, key in order]


def main():
    data_dir, out = args()
    folder = os.path.join(data_dir, "legends")
    codes = {r["code"] for r in read_tsv(os.path.join(data_dir, "world", "nations.tsv"))}
    editions = edition_rows(folder, codes)
    squads = squad_rows(folder, codes)

    lines = []
    for r in editions:
        final = r["venues"].split(";")[0]
        lines.append("    {%s, %s, %s, %s, %s, %s,\n     %s,\n     %s,\n     %s}," % (
            r["year"], c_str(r["host"]), c_str(r["code"]), r["format"], r["win_points"], r["substitutions"],
            c_str(r["participants"]), c_str(r["venues"]), c_str(final)))
    body = "const LegendDef LEGENDS[NUM_LEGENDS] = {\n" + "\n".join(lines) + "\n};\n\n"
    lines = ["    {%d, %s,\n     %s}," % (year, c_str(key), c_str(text)) for year, key, text in squads]
    body += "const LegendSquadDef LEGEND_SQUADS[NUM_LEGEND_SQUADS] = {\n" + "\n".join(lines) + "\n};\n"
    write_source(out, body, ["career/modes/legends_tables.h"])


if __name__ == "__main__":
    main()
