"""LEAGUES, EURO_POOL and WORLD_POOL from data/world/{leagues,league_clubs,pool_clubs,dbclubs}.tsv."""

import os

from _clubs import fail, integer, nation_codes, read_league_clubs, read_leagues, read_pools
from _tsv import args, c_str, expect_count, read_tsv, write_source

data_dir, out = args()
nations = nation_codes(data_dir)
leagues = read_leagues(data_dir)
expect_count(leagues, 32, "leagues.tsv")
for i, l in enumerate(leagues):
    where = f"leagues.tsv row {i + 1}"
    if l["nation"] != l["key"][:3] or l["nation"] not in nations:
        fail(f"{where}: nation {l['nation']!r} must be the key's first three letters and a nation")
    integer(l["level"], 1, 9, where)
    integer(l["culture"], 0, 24, where)
by_league = read_league_clubs(data_dir, leagues, nations)
euro, world = read_pools(data_dir, nations)
expect_count(euro, 143, "pool_clubs.tsv, pool EURO")
expect_count(world, 40, "pool_clubs.tsv, pool WORLD")

# A database key must name a row of dbclubs.tsv, whose rating is the club's own.
db = {r["name"]: int(r["rating"]) for r in read_tsv(os.path.join(data_dir, "world", "dbclubs.tsv"))}
for c in [c for l in leagues for c in by_league[l["key"]]] + euro + world:
    if c["dbkey"] and db.get(c["dbkey"]) != c["rating"]:
        fail(f"{c['name']}: dbkey {c['dbkey']!r} is missing from dbclubs.tsv or has another "
             f"rating there; rerun tools/gen_dbclubs.py")


def club_def(c, nation):
    return "    {%s, %s, %d, 0x%06X, 0x%06X, 0x%06X, %d, %s, %s, %s}," % (
        c_str(c["name"]), c_str(c["code"]), c["rating"], c["c1"], c["c2"], c["c3"],
        c["pattern"], c_str(nation), c_str(c["stadium"]), c_str(c["dbkey"]))


body = ""
for l in leagues:
    body += "static const ClubDef CLUBS_%s[] = {\n" % l["key"]
    body += "\n".join(club_def(c, "") for c in by_league[l["key"]]) + "\n};\n\n"
body += "const LeagueDef LEAGUES[NUM_LEAGUES] = {\n"
for l in leagues:
    body += "    {%s, %s, %s, %d, CLUBS_%s, %d, %d},\n" % (
        c_str(l["key"]), c_str(l["name"]), c_str(l["nation"]), int(l["level"]), l["key"],
        int(l["count"]), int(l["culture"]))
body += "};\n\n"
body += "const ClubDef EURO_POOL[NUM_EURO_POOL] = {\n" + "\n".join(club_def(c, c["nation"]) for c in euro) + "\n};\n\n"
body += "const ClubDef WORLD_POOL[NUM_WORLD_POOL] = {\n" + "\n".join(club_def(c, c["nation"]) for c in world) + "\n};\n"
write_source(out, body, ["world/world_tables.h"])
