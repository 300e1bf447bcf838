"""FR_OFFICIAL_2627 from data/france/official_2627.tsv."""

import os
import sys

from _tsv import args, ascii_lower, c_str, expect_count, none_if_dash, read_tsv, write_source

ROWS, FIRST_TEAMS = 3761, 1924
NAMED = ("ligue1", "ligue2", "ligue3", "national1", "national2", "reserves_r1")


def fail(message):
    sys.exit(f"france_official.py: {message}")




data_dir, out = args()
folder = os.path.join(data_dir, "france")
rows = read_tsv(os.path.join(folder, "official_2627.tsv"))
expect_count(rows, ROWS, "official_2627.tsv")
dept_region = {d["code"]: int(d["region"]) for d in read_tsv(os.path.join(folder, "departments.tsv"))}
districts = {r["short"]: r for r in read_tsv(os.path.join(folder, "districts.tsv"))}

names = set()
named_first = set()
for fname in NAMED:
    for r in read_tsv(os.path.join(folder, fname + ".tsv")):
        names.add(ascii_lower(r["name"]))
        if r["parent"] == "-":
            named_first.add(r["name"])
first_teams = {r["name"] for r in rows if r["team"] == "1"} | named_first

lines = []
firsts = 0
for r in rows:
    where = f"official_2627.tsv: {r['name']}"
    low = ascii_lower(r["name"])
    if not r["name"] or low in names:
        fail(f"{where}: empty or already used (ignoring case)")
    names.add(low)
    number, tier, group, region = int(r["team"]), int(r["tier"]), int(r["group"]), int(r["region"])
    parent, district = none_if_dash(r["parent"]), none_if_dash(r["district"])
    if not 1 <= number <= 5 or (number > 1) != bool(parent):
        fail(f"{where}: team {number} with parent {parent!r}")
    if parent and parent not in first_teams:
        fail(f"{where}: parent {parent!r} is not a first team")
    firsts += number == 1
    if dept_region.get(r["dept"]) != region:
        fail(f"{where}: department {r['dept']} is not in region {region}")
    if not 5 <= tier <= 15 or group < 0:
        fail(f"{where}: division {tier}, group {group}")
    if (tier >= 8) != bool(district):
        fail(f"{where}: departmental rows, and only those, name a district")
    if district and (district not in districts or r["dept"] not in districts[district]["depts"].split(",")):
        fail(f"{where}: district {district!r} does not cover department {r['dept']}")
    lines.append("    {%s, %s, %s, %s, %d, %d, %d, %d}," % (
        c_str(r["name"]), c_str(parent), c_str(r["dept"]), c_str(district), region, tier, group, number))
if firsts != FIRST_TEAMS:
    fail(f"{firsts} first teams, expected {FIRST_TEAMS}")

body = "const OfficialClubRow FR_OFFICIAL_2627[NUM_FR_OFFICIAL_2627] = {\n" + "\n".join(lines) + "\n};\n"
write_source(out, body, ["world/france_tables.h"])
