"""Writes data/world/dbclubs.tsv: the clubs that carry a fixed squad.

The list is every club of league_clubs.tsv and pool_clubs.tsv with a dbkey, in
that order (leagues first, then the EURO and WORLD pools), with the club's nation
and rating. Rerun after changing a club's name, rating or dbkey:
    python3 tools/gen_dbclubs.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "datagen"))

from _clubs import fail, nation_codes, read_league_clubs, read_leagues, read_pools  # noqa: E402

DB_COUNT = 662

data_dir = os.path.join(HERE, "..", "data")
nations = nation_codes(data_dir)
leagues = read_leagues(data_dir)
by_league = read_league_clubs(data_dir, leagues, nations)
euro, world = read_pools(data_dir, nations)

rows = []
for l in leagues:
    rows += [c for c in by_league[l["key"]] if c["dbkey"]]
rows += [c for c in euro + world if c["dbkey"]]
if len(rows) != DB_COUNT:
    fail(f"{len(rows)} clubs with a dbkey, expected {DB_COUNT}")
seen = set()
for c in rows:
    if c["dbkey"] in seen:
        fail(f"dbkey {c['dbkey']!r} used twice")
    seen.add(c["dbkey"])
    if not 45 <= c["rating"] <= 90:
        fail(f"{c['name']}: a club with a fixed squad needs a rating in 45..90, not {c['rating']}")

with open(os.path.join(data_dir, "world", "dbclubs.tsv"), "w", encoding="utf-8") as f:
    f.write("# Clubs with a fixed squad, in squad-table order. Written by tools/gen_dbclubs.py\n"
            "# from league_clubs.tsv and pool_clubs.tsv: edit those, then rerun it.\n")
    f.write("name\tnation\trating\n")
    for c in rows:
        f.write(f"{c['dbkey']}\t{c['nation']}\t{c['rating']}\n")
