"""NAME_POOLS, FEMALE_FIRST and NAT_CITIES from data/world/name_pools.tsv,
female_first.tsv and nat_cities.tsv: the names and birthplaces of generated people.

Also LISTED_NAME_KEYS: the names of well-known real people (tools/gen_players_blocked.txt,
kept as hashes) that the pools can form, as the game spells them, each given as the
64-bit FNV-1a of its text so that no name appears in the program either. A generated
president or woman player whose name is listed draws again. The candidates are every
male first name with the family names of its own culture (a president's name) and every
female first name with every family name (a woman keeps the family name a player of any
culture was given).
"""

import hashlib
import os
import sys
import unicodedata

from _clubs import sanitize
from _tsv import args, c_str, expect_count, read_tsv, write_source

BLOCKLIST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gen_players_blocked.txt")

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


def key_word(word):
    """A word as the blocklist hashes it: no accents, lower case."""
    w = unicodedata.normalize("NFKD", word.replace("_", " "))
    return " ".join("".join(ch for ch in w if not unicodedata.combining(ch)).lower().split())


def fnv64(text):
    h = 0xCBF29CE484222325
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return h


with open(BLOCKLIST, encoding="utf-8") as f:
    blocked = {line.strip() for line in f if line.strip() and not line.startswith("#")}


def listed_pairs(firsts, lasts):
    """The (first, last) pairs of the two word lists whose full name is listed."""
    folded = [(last, (" " + key_word(last)).encode("utf-8")) for last in lasts]
    for first in firsts:
        head = key_word(first).encode("utf-8")
        for last, tail in folded:
            if hashlib.sha256(head + tail).hexdigest()[:16] in blocked:
                yield first, last


all_last = []
for r in pools:
    all_last += [w for w in r["last"].split() if w not in all_last]
keys = set()
for r, fem in zip(pools, female):
    pairs = list(listed_pairs(r["first"].split(), r["last"].split()))
    pairs += listed_pairs(fem["names"].split(), all_last)
    for first, last in pairs:
        keys.add(fnv64(sanitize(first) + " " + sanitize(last)))
body += "\nconst uint64_t LISTED_NAME_KEYS[] = {\n"
body += "".join(f"    0x{k:016X}ull,\n" for k in sorted(keys))
body += f"}};\nconst int NUM_LISTED_NAME_KEYS = {len(keys)};\n"
write_source(out, body, ["world/world_tables.h"])
