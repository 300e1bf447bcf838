"""HOST_VENUES from data/intl/host_venues.tsv: the stadiums of the nations that host
national-team tournaments."""

import os
import sys

from _grounds import check_ground
from _tsv import args, c_str, expect_count, read_tsv, write_source

# The rows in order, with their stadium counts.
ROWS = [
    ("FRA", 10), ("ENG", 9), ("SCO", 4), ("WAL", 3), ("IRL", 2), ("NIR", 2), ("ESP", 10),
    ("POR", 5), ("MAR", 6), ("ITA", 10), ("TUR", 8), ("GER", 10), ("NED", 4), ("BEL", 4),
    ("SUI", 4), ("AUT", 4), ("USA", 11), ("MEX", 4), ("CAN", 4), ("KSA", 8), ("QAT", 8),
    ("BRA", 8), ("ARG", 6), ("CHI", 4), ("COL", 4), ("URU", 3), ("ECU", 3), ("PER", 3),
    ("PAR", 2), ("JPN", 5), ("KOR", 4), ("AUS", 5), ("RSA", 5), ("KEN", 3), ("UGA", 2),
    ("TAN", 3), ("EGY", 4), ("CIV", 5), ("SEN", 3), ("ALG", 4), ("NGA", 3), ("CMR", 4),
    ("NZL", 4),
]


def fail(message):
    sys.exit(f"host_venues.py: {message}")


data_dir, out = args()
rows = read_tsv(os.path.join(data_dir, "intl", "host_venues.tsv"))
expect_count(rows, len(ROWS), "host_venues.tsv")
nations = {r["code"] for r in read_tsv(os.path.join(data_dir, "world", "nations.tsv"))}
national = {r["code"]: r["stadium"] for r in read_tsv(os.path.join(data_dir, "world", "nation_stadiums.tsv"))}

lines = []
for r, (code, count) in zip(rows, ROWS):
    if r["code"] != code or int(r["count"]) != count:
        fail(f"row {r['code']} {r['count']}: expected {code} {count}")
    if code not in nations:
        fail(f"{code} is no nation of nations.tsv")
    stadiums = r["stadiums"].split(";")
    if len(stadiums) != count:
        fail(f"{code}: {len(stadiums)} stadiums, its count says {count}")
    if len(set(stadiums)) != count:
        fail(f"{code}: a stadium is listed twice")
    for s in stadiums:
        if not s or s != s.strip() or "|" in s:
            fail(f"{code}: {s!r} is empty or badly spaced")
        check_ground(s, f"host_venues.tsv {code}")
    main = national.get(code)
    if main and stadiums[0] != main and not stadiums[0].startswith(main + " ("):
        fail(f"{code}: the first stadium {stadiums[0]!r} is not the national stadium {main!r}")
    lines.append(f"    {{{c_str(code)}, {c_str(r['stadiums'])}}},")

body = "const HostVenues HOST_VENUES[NUM_HOST_VENUES] = {\n" + "\n".join(lines) + "\n};\n"
write_source(out, body, ["career/modes/coach.h"])
