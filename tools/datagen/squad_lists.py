"""POS_LIST and POP from data/world/squad_lists.tsv."""

import os
import sys

from _tsv import args, read_tsv, write_source

SIZES = {"POS_LIST": 20, "POP": 17}
RANGES = {"POS_LIST": range(0, 4), "POP": range(0, 25)}

data_dir, out = args()
rows = {r["list"]: r["values"].split() for r in read_tsv(os.path.join(data_dir, "world", "squad_lists.tsv"))}
body = ""
for name, size in SIZES.items():
    values = [int(v) for v in rows.get(name, [])]
    if len(values) != size:
        sys.exit(f"squad_lists.tsv: {name} has {len(values)} values, expected {size}")
    if any(v not in RANGES[name] for v in values):
        sys.exit(f"squad_lists.tsv: {name} has a value out of range")
    body += f"const int {name}[{size}] = {{{', '.join(map(str, values))}}};\n"
write_source(out, body, ["world/world_tables.h"])
