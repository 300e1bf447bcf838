"""Historic winners and final venues from data/history/."""

import os
import sys

from _grounds import check_ground
from _tsv import args, c_str, read_tsv, write_source

data_dir, out = args()
HONOURS = ["L1", "L2", "CDF", "CDL", "TDC", "C1H", "C3H"]
VENUES = ["C1", "TDC", "C3"]

winners = read_tsv(os.path.join(data_dir, "history", "winners.tsv"))
venues = read_tsv(os.path.join(data_dir, "history", "final_venues.tsv"))


def ascending(rows, what):
    years = [int(r["year"]) for r in rows]
    if years != sorted(set(years)):
        sys.exit(f"{what}: years must be ascending and unique")
    return years


body = ""
for code in HONOURS:
    rows = [r for r in winners if r["competition"] == code]
    ascending(rows, f"winners.tsv {code}")
    lines = []
    for r in rows:
        if not r["winner"]:
            sys.exit(f"winners.tsv {code} {r['year']}: no winner")
        second = c_str(r["second"]) if r["second"] else "nullptr"
        lines.append(f"    {{{int(r['year'])}, {c_str(r['winner'])}, {second}}},")
    body += f"static const HistEntry HIST_{code}[] = {{\n" + "\n".join(lines) + "\n};\n"
unknown = {r["competition"] for r in winners} - set(HONOURS)
if unknown:
    sys.exit(f"winners.tsv: unknown competitions {sorted(unknown)}")
body += "const HistTable HIST_TABLES[NUM_HIST_TABLES] = {\n"
body += "".join(f"    {{HIST_{c}, (int32_t)(sizeof(HIST_{c}) / sizeof(HistEntry))}},\n" for c in HONOURS)
body += "};\n"

for code in VENUES:
    rows = [r for r in venues if r["table"] == code]
    ascending(rows, f"final_venues.tsv {code}")
    for r in rows:
        check_ground(r["venue"], f"final_venues.tsv {code} {r['year']}")
    lines = [f"    {{{int(r['year'])}, {c_str(r['venue'])}}}," for r in rows]
    body += f"static const VenueEntry VENUE_{code}[] = {{\n" + "\n".join(lines) + "\n};\n"
unknown = {r["table"] for r in venues} - set(VENUES)
if unknown:
    sys.exit(f"final_venues.tsv: unknown tables {sorted(unknown)}")
body += "const VenueTable VENUE_TABLES[NUM_VENUE_TABLES] = {\n"
body += "".join(f"    {{VENUE_{c}, (int32_t)(sizeof(VENUE_{c}) / sizeof(VenueEntry))}},\n" for c in VENUES)
body += "};\n"

write_source(out, body, ["competition/history_tables.h"])
