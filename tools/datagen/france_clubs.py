"""FR_L1, FR_L2, FR_L3, FR_N1, FR_N2 and FR_RESERVES_R1 from data/france/."""

import os
import re
import sys

from _grounds import check_ground
from _tsv import args, ascii_lower, c_str, expect_count, none_if_dash, read_tsv, write_source

# (file, array, count, sizes of its groups in table order or None)
TABLES = [
    ("ligue1", "FR_L1", 18, None),
    ("ligue2", "FR_L2", 18, None),
    ("ligue3", "FR_L3", 18, None),
    ("national1", "FR_N1", 49, [16, 16, 17]),
    ("national2", "FR_N2", 111, [14] * 7 + [13]),
    ("reserves_r1", "FR_RESERVES_R1", 14, None),
]
HEX = re.compile(r"^[0-9A-Fa-f]{6}$")


def fail(message):
    sys.exit(f"france_clubs.py: {message}")




data_dir, out = args()
folder = os.path.join(data_dir, "france")
dept_codes = {d["code"] for d in read_tsv(os.path.join(folder, "departments.tsv"))}
db_names = {d["name"] for d in read_tsv(os.path.join(data_dir, "world", "dbclubs.tsv"))}

seen = {}            # lowered name -> file that holds it
first_teams = {}     # names a reserve side may name as its parent -> their short codes
body = ""
for fname, array, count, sizes in TABLES:
    rows = read_tsv(os.path.join(folder, fname + ".tsv"))
    expect_count(rows, count, fname + ".tsv")
    if sizes:
        letters = [r["group"] for r in rows]
        expected = [chr(ord("A") + g) for g, n in enumerate(sizes) for _ in range(n)]
        if letters != expected:
            fail(f"{fname}.tsv: groups must be {sizes} rows in table order")
    lines = []
    for r in rows:
        where = f"{fname}.tsv: {r['name']}"
        if not r["name"] or r["name"] == "-":
            fail(f"{fname}.tsv: empty name")
        low = ascii_lower(r["name"])
        if low in seen:
            fail(f"{where}: name already used in {seen[low]}.tsv")
        seen[low] = fname
        check_ground(r["stadium"], where)
        if r["dept"] not in dept_codes:
            fail(f"{where}: unknown department {r['dept']}")
        for c in ("colour1", "colour2", "colour3"):
            if not HEX.match(r[c]):
                fail(f"{where}: bad {c} {r[c]!r}")
        if not 0 <= int(r["pattern"]) <= 13:
            fail(f"{where}: pattern {r['pattern']}")
        rating = int(r["rating"])
        if none_if_dash(r["db"]) and r["db"] not in db_names:
            fail(f"{where}: no database squad named {r['db']!r}")
        parent = none_if_dash(r["parent"])
        if parent and parent not in first_teams:
            fail(f"{where}: parent {parent!r} is not a first team of an earlier row")
        if parent:
            # A named reserve side, at any level, takes the generated reserves'
            # form: the first team's code cut to four letters, then the
            # reserve's letter (" B" .. " D"), never the first team's own code.
            letter = r["name"][-1] if r["name"][-2:-1] == " " else ""
            wanted = first_teams[parent][:4] + letter
            if letter not in ("B", "C", "D") or r["short"] != wanted:
                fail(f"{where}: short code {r['short']!r}, a reserve's is {wanted!r}")
        if not parent:
            first_teams[r["name"]] = r["short"]
        lines.append("    {%s, %s, %d, 0x%s, 0x%s, 0x%s, %d, %s, %s, %s, %s}," % (
            c_str(r["name"]), c_str(r["short"]), rating, r["colour1"].upper(), r["colour2"].upper(),
            r["colour3"].upper(), int(r["pattern"]), c_str(r["dept"]), c_str(r["stadium"]),
            c_str(none_if_dash(r["db"])), c_str(parent)))
    body += f"const FrClubDef {array}[NUM_{array}] = {{\n" + "\n".join(lines) + "\n};\n\n"

write_source(out, body, ["world/france_tables.h"])
