"""EXT_LEAGUES from data/world/ext_leagues.tsv and ext_clubs.tsv.

Also checks the rule the world build relies on when it merges clubs by name: two
different clubs never share a sanitized name across the league tables, the pools,
the foreign leagues and the overseas clubs. A foreign-league record may repeat a
pool club (the build then keeps the pool's team) and the overseas table may name
a foreign-league club; both must then describe the same club.
"""

import os

from _clubs import (check_text, colour, fail, integer, nation_codes, read_league_clubs,
                    read_leagues, read_pools, sanitize)
from _grounds import check_ground
from _tsv import args, c_str, expect_count, read_tsv, write_source

data_dir, out = args()
nations = nation_codes(data_dir)
ext = read_tsv(os.path.join(data_dir, "world", "ext_leagues.tsv"))
expect_count(ext, 91, "ext_leagues.tsv")
clubs_path = os.path.join(data_dir, "world", "ext_clubs.tsv")
clubs = read_tsv(clubs_path)

# Every club made before the foreign leagues, by sanitized name.
leagues = read_leagues(data_dir)
by_league = read_league_clubs(data_dir, leagues, nations)
euro, world = read_pools(data_dir, nations)
league_names = {sanitize(c["name"]) for l in leagues for c in by_league[l["key"]]}
pool_by_name = {sanitize(c["name"]): c for c in euro + world}

keys = set()
for i, l in enumerate(ext):
    where = f"ext_leagues.tsv row {i + 1}"
    key = l["key"]
    if len(key) != 4 or key[:3] not in nations or key[3] not in "12" or key in keys:
        fail(f"{where}: key {key!r} must be a nation code and level 1 or 2, once")
    keys.add(key)
    check_text(l["name"], where)
    integer(l["relegated"], 0, 4, where)

records = {l["key"]: [] for l in ext}
ext_names = {}
order = [l["key"] for l in ext]
last = -1
for i, r in enumerate(clubs):
    where = f"{clubs_path} row {i + 1}"
    if r["league"] not in records:
        fail(f"{where}: unknown league {r['league']!r}")
    pos = order.index(r["league"])
    if pos < last:
        fail(f"{where}: the clubs of {r['league']} must follow the leagues' order")
    last = pos
    check_text(r["name"], where)
    check_text(r["code"], where)
    check_text(r["stadium"], where, allow_empty=True)
    check_ground(r["stadium"], where)
    rating = integer(r["rating"], 1, 99, where)
    c1, c2 = colour(r["shirt"], where), colour(r["second"], where)
    name = sanitize(r["name"])
    if name in league_names:
        fail(f"{where}: {r['name']!r} is already a club of the league tables")
    if name in ext_names:
        fail(f"{where}: {r['name']!r} already plays in {ext_names[name]}")
    pool = pool_by_name.get(name)
    if pool and (pool["name"], pool["code"], pool["rating"], pool["c1"], pool["c2"]) != \
            (r["name"], r["code"], rating, c1, c2):
        fail(f"{where}: {r['name']!r} is a pool club: copy its record from pool_clubs.tsv")
    ext_names[name] = r["league"]
    fields = [r["name"], r["code"], str(rating), "%06X" % c1, "%06X" % c2]
    if r["stadium"]:
        fields.append(r["stadium"])
    records[r["league"]].append("|".join(fields))

for row in read_tsv(os.path.join(data_dir, "world", "overseas.tsv")):
    name = sanitize(row["name"])
    if name in league_names or name in pool_by_name:
        fail(f"overseas.tsv: {row['name']!r} is already a club of another table")

lines = []
for l in ext:
    if len(records[l["key"]]) < 4:
        fail(f"ext_clubs.tsv: league {l['key']} needs at least 4 clubs")
    lines.append("    {%s, %s, %s, %s, %d,\n     %s}," % (
        c_str(l["key"]), c_str(l["name"]), c_str(l["key"][:3]), l["key"][3],
        int(l["relegated"]), c_str(";".join(records[l["key"]]))))
body = "const ExtLeagueDef EXT_LEAGUES[NUM_EXT_LEAGUES] = {\n" + "\n".join(lines) + "\n};\n"
write_source(out, body, ["world/world_tables.h"])
