"""DBCLUBS and NATION_DB_RATING from data/world/dbclubs.tsv and players.tsv.

A club's first row and player count come from where its players stand in
players.tsv. A nation's database rating is the mean overall rating, rounded, of
the players its national selection takes from the database (flagged players
first, then by reputation, at most three keepers, 23 players), for the nations
with at least one flagged player; every other nation gets 0.
"""

from _players import overall, read_dbclubs, read_nations, read_players
from _tsv import args, c_str, expect_count, write_source

NUM_RATED_NATIONS = 97
SELECTION = 23
MAX_KEEPERS = 3

data_dir, out = args()
nations, nation_index = read_nations(data_dir)
clubs = read_dbclubs(data_dir)
players, spans = read_players(data_dir, clubs, nation_index)


def db_rating(rows):
    if not any(p["national"] for p in rows):
        return 0
    # Stable: file order breaks ties, as in the game's national squad builder.
    ordered = sorted(rows, key=lambda p: (-p["national"], -p["reputation"]))
    taken, keepers = [], 0
    for p in ordered:
        if len(taken) == SELECTION:
            break
        if p["pos"] == 0:
            if keepers == MAX_KEEPERS:
                continue
            keepers += 1
        taken.append(overall(p))
    return (2 * sum(taken) + len(taken)) // (2 * len(taken))


by_nation = [[] for _ in nations]
for p in players:
    if p["nation"] >= 0:
        by_nation[p["nation"]].append(p)
ratings = [db_rating(rows) for rows in by_nation]
expect_count([r for r in ratings if r > 0], NUM_RATED_NATIONS, "nations with a database rating")

body = "const DbClubDef DBCLUBS[NUM_DBCLUBS] = {\n"
for c, (first, count) in zip(clubs, spans):
    body += f"    {{{c_str(c['name'])}, {first}, {count}, {c['rating']}}},\n"
body += "};\n\nconst int NATION_DB_RATING[NUM_NATIONS] = {\n"
for m, r in enumerate(ratings):
    body += f"    {r},  // {nations[m]['code']}\n"
body += "};\n"
write_source(out, body, ["world/world_tables.h"])
