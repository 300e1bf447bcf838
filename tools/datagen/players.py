"""PLAYERS from data/world/players.tsv (its own translation unit: it is big)."""

from _players import RATINGS, read_dbclubs, read_nations, read_players
from _tsv import args, c_str, write_source

data_dir, out = args()
_, nation_index = read_nations(data_dir)
players, _ = read_players(data_dir, read_dbclubs(data_dir), nation_index)

lines = []
for p in players:
    ratings = ", ".join(str(p[k]) for k in RATINGS)
    lines.append(f"    {{{c_str(p['name'])}, {p['pos']}, {p['number']}, {ratings}, {p['nation']}, "
                 f"{p['national']}, {p['reputation']}, {p['age']}, {p['potential']}}},")
body = "const PlayerRec PLAYERS[NUM_PLAYERS] = {\n" + "\n".join(lines) + "\n};\n"
write_source(out, body, ["world/world_tables.h"])
