"""REGIONS, DEPTS, DISTRICTS_DEF and SPLITS from data/france/."""

import os
import sys

from _tsv import args, c_str, expect_count, read_tsv, write_source

NUM_METRO_REGIONS = 13
MIN_TOWNS, MAX_TOWNS = 17, 160
SPLIT_ORDER = ["59", "62", "13", "01"]


def fail(message):
    sys.exit(f"france.py: {message}")


data_dir, out = args()
folder = os.path.join(data_dir, "france")
regions = read_tsv(os.path.join(folder, "regions.tsv"))
depts = read_tsv(os.path.join(folder, "departments.tsv"))
towns = read_tsv(os.path.join(folder, "towns.tsv"))
districts = read_tsv(os.path.join(folder, "districts.tsv"))
splits = read_tsv(os.path.join(folder, "splits.tsv"))
expect_count(regions, 18, "regions.tsv")
expect_count(depts, 101, "departments.tsv")
expect_count(districts, 92, "districts.tsv")

codes = [d["code"] for d in depts]
if codes != sorted(codes) or len(set(codes)) != len(codes):
    fail("departments.tsv: codes must be unique and in text order")

# Towns of each department as one text "name|population;...", largest first.
town_lists = {code: [] for code in codes}
for t in towns:
    if t["dept"] not in town_lists:
        fail(f"towns.tsv: unknown department {t['dept']}")
    if any(c in t["town"] for c in ";|") or not t["town"]:
        fail(f"towns.tsv: bad town name {t['town']!r}")
    town_lists[t["dept"]].append((t["town"], int(t["population"])))
for code, lst in town_lists.items():
    if not MIN_TOWNS <= len(lst) <= MAX_TOWNS:
        fail(f"towns.tsv: department {code} has {len(lst)} towns")
    if any(a[1] < b[1] for a, b in zip(lst, lst[1:])):
        fail(f"towns.tsv: department {code} is not largest first")

lines = []
for r in regions:
    lines.append("    {%s, %s}," % (c_str(r["code"]), c_str(r["name"])))
body = "const RegionDef REGIONS[NUM_REGIONS] = {\n" + "\n".join(lines) + "\n};\n\n"

lines = []
for d in depts:
    region = int(d["region"])
    if not 0 <= region < len(regions):
        fail(f"departments.tsv: department {d['code']} has region {region}")
    text = ";".join(f"{name}|{pop}" for name, pop in town_lists[d["code"]])
    lines.append("    {%s, %s, %d, %d,\n     %s}," % (c_str(d["code"]), c_str(d["name"]), region,
                                                     int(d["population"]), c_str(text)))
body += "const DeptDef DEPTS[NUM_DEPTS] = {\n" + "\n".join(lines) + "\n};\n\n"

lines = []
short_names = set()
for r in districts:
    region = int(r["region"])
    if not 0 <= region < NUM_METRO_REGIONS:
        fail(f"districts.tsv: {r['short']} has region {region}")
    if r["short"] in short_names:
        fail(f"districts.tsv: {r['short']} appears twice")
    short_names.add(r["short"])
    for code in r["depts"].split(","):
        if code not in codes:
            fail(f"districts.tsv: {r['short']} covers unknown department {code}")
    lines.append("    {%s, %s, %d, %s, %sf}," % (c_str(r["short"]), c_str(r["full"]), region,
                                                 c_str(r["depts"]), float(r["share"])))
body += "const DistrictDef DISTRICTS_DEF[NUM_DISTRICTS] = {\n" + "\n".join(lines) + "\n};\n\n"

# One row per split department, its towns joined by ';' in file order.
split_rows = []
for s in splits:
    if not split_rows or split_rows[-1][0] != s["dept"]:
        split_rows.append((s["dept"], s["district"], []))
    if s["district"] != split_rows[-1][1]:
        fail(f"splits.tsv: department {s['dept']} names two districts")
    split_rows[-1][2].append(s["town"])
if [r[0] for r in split_rows] != SPLIT_ORDER:
    fail(f"splits.tsv: departments must be {SPLIT_ORDER}")
lines = []
for dept, district, names in split_rows:
    if district not in short_names:
        fail(f"splits.tsv: unknown district {district}")
    lines.append("    {%s, %s,\n     %s}," % (c_str(dept), c_str(district), c_str(";".join(names))))
body += "const SplitDef SPLITS[NUM_SPLITS] = {\n" + "\n".join(lines) + "\n};\n"

write_source(out, body, ["world/geography.h"])
