"""NATIONS from data/world/nations.tsv."""

import os

from _tsv import args, c_str, expect_count, hex_colour, read_tsv, write_source

data_dir, out = args()
rows = read_tsv(os.path.join(data_dir, "world", "nations.tsv"))
expect_count(rows, 211, "nations.tsv")

lines = []
for r in rows:
    lines.append(
        "    {%s, %s, %d, %d, %s, %s, %s, %d, %d, 0},"
        % (c_str(r["code"]), c_str(r["name"]), int(r["confed"]), int(r["rating"]),
           hex_colour(r["shirt"]), hex_colour(r["second"]), hex_colour(r["shorts"]),
           int(r["pattern"]), int(r["culture"])))

body = "const NationDef NATIONS[NUM_NATIONS] = {\n" + "\n".join(lines) + "\n};\n"
write_source(out, body, ["world/world_tables.h"])
