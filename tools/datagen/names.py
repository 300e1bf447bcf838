"""NAME_POOLS, FEMALE_FIRST and NAT_CITIES from data/world/name_pools.tsv,
female_first.tsv and nat_cities.tsv: the names and birthplaces of generated people."""

import os
import sys

from _tsv import args, c_str, expect_count, read_tsv, write_source

# Letters above Latin-1 that the game's text folding maps to a drawable letter;
# any other one would be shown as '?', so a name using it stops the build.
FOLDABLE = set("ŞşŚśŠšȘșıīİğĞęěēəĘąăāĄĂńňŃłľĺŁźżžŻŽćčĆČđďĐřŕŘůűūţțťőŐ’‘–Œœ")

# Nations with named birthplaces, in table order.
CITY_NATIONS = ("BRA ARG ESP POR ITA GER ENG NED BEL SUI SEN CIV CMR MAR ALG TUN MLI NGA GHA "
                "CRO SRB POL USA MEX URU COL JPN KOR SCO TUR GRE DEN SWE NOR AUT CZE UKR").split()


def check_words(where, text, lo, hi):
    words = text.split()
    if not lo <= len(words) <= hi:
        sys.exit(f"{where}: {len(words)} names, expected {lo} to {hi}")
    if len(set(words)) != len(words):
        sys.exit(f"{where}: a name is listed twice")
    for w in words:
        bad = [ch for ch in w if ord(ch) >= 0x100 and ch not in FOLDABLE]
        if bad:
            sys.exit(f"{where}: '{w}' has letters the game cannot draw")


data_dir, out = args()
world = os.path.join(data_dir, "world")

pools = read_tsv(os.path.join(world, "name_pools.tsv"))
expect_count(pools, 25, "name_pools.tsv")
female = read_tsv(os.path.join(world, "female_first.tsv"))
expect_count(female, 25, "female_first.tsv")
cities = read_tsv(os.path.join(world, "nat_cities.tsv"))
expect_count(cities, len(CITY_NATIONS), "nat_cities.tsv")

body = "const NamePool NAME_POOLS[NUM_CULTURES] = {\n"
for i, r in enumerate(pools):
    if int(r["culture"]) != i:
        sys.exit(f"name_pools.tsv: row {i} is culture {r['culture']}")
    check_words(f"name_pools.tsv culture {i} first names", r["first"], 20, 40)
    check_words(f"name_pools.tsv culture {i} family names", r["last"], 37, 198)
    body += f"    {{{c_str(r['first'])},\n     {c_str(r['last'])}}},  // {i} {r['label']}\n"
body += "};\n\nconst char* const FEMALE_FIRST[NUM_CULTURES] = {\n"
for i, r in enumerate(female):
    if int(r["culture"]) != i:
        sys.exit(f"female_first.tsv: row {i} is culture {r['culture']}")
    check_words(f"female_first.tsv culture {i}", r["names"], 8, 30)
    body += f"    {c_str(r['names'])},  // {i}\n"
body += "};\n\nconst NatCities NAT_CITIES[NUM_NAT_CITIES] = {\n"
for i, r in enumerate(cities):
    if r["code"] != CITY_NATIONS[i]:
        sys.exit(f"nat_cities.tsv: row {i} is {r['code']}, expected {CITY_NATIONS[i]}")
    towns = r["towns"].split(";")
    if not 3 <= len(towns) <= 7 or any(not t.strip() for t in towns):
        sys.exit(f"nat_cities.tsv: {r['code']} needs 3 to 7 non-empty towns")
    body += f"    {{{c_str(r['code'])}, {c_str(r['towns'])}}},\n"
body += "};\n"
write_source(out, body, ["world/world_tables.h"])
