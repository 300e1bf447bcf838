"""NATION_STADIUMS, OVERSEAS_CLUBS, OVERSEAS_TOWNS, SMALL_LEAGUES and SMALL_LEAGUE_PALETTE
from the small tables of data/world/."""

import os

from _clubs import check_text, colour, fail, integer, nation_codes
from _grounds import check_ground
from _tsv import args, c_str, expect_count, read_tsv, write_source

data_dir, out = args()
world = os.path.join(data_dir, "world")
nations = nation_codes(data_dir)

stadiums = read_tsv(os.path.join(world, "nation_stadiums.tsv"))
expect_count(stadiums, 56, "nation_stadiums.tsv")
seen = set()
for i, r in enumerate(stadiums):
    where = f"nation_stadiums.tsv row {i + 1}"
    if r["code"] not in nations or r["code"] in seen:
        fail(f"{where}: {r['code']!r} must be a nation code, once")
    seen.add(r["code"])
    check_text(r["stadium"], where)
    check_ground(r["stadium"], where)

overseas = read_tsv(os.path.join(world, "overseas.tsv"))
expect_count(overseas, 3, "overseas.tsv")
for i, r in enumerate(overseas):
    where = f"overseas.tsv row {i + 1}"
    for field in ("name", "code", "stadium", "town"):
        check_text(r[field], where)
    check_ground(r["stadium"], where)
    colour(r["shirt"], where)
    colour(r["second"], where)
    integer(r["strength"], 1, 99, where)

small = read_tsv(os.path.join(world, "small_leagues.tsv"))
expect_count(small, 35, "small_leagues.tsv")
for i, r in enumerate(small):
    where = f"small_leagues.tsv row {i + 1}"
    if r["nation"] not in nations:
        fail(f"{where}: {r['nation']!r} is not a nation code")
    prefixes, towns = r["prefixes"].split("|"), r["towns"].split(";")
    if len(towns) != 7:
        fail(f"{where}: {len(towns)} towns, expected 7")
    for text in prefixes + towns:
        check_text(text.replace("|", "").replace(";", ""), where)

palette = read_tsv(os.path.join(world, "small_league_palette.tsv"))
expect_count(palette, 10, "small_league_palette.tsv")

body = "const NationStadium NATION_STADIUMS[NUM_NATION_STADIUMS] = {\n"
body += "\n".join("    {%s, %s}," % (c_str(r["code"]), c_str(r["stadium"])) for r in stadiums)
body += "\n};\n\nconst OverseasDef OVERSEAS_CLUBS[NUM_OVERSEAS] = {\n"
body += "\n".join("    {%s, %s, %s, 0x%s, 0x%s, %d.0f}," % (
    c_str(r["name"]), c_str(r["code"]), c_str(r["stadium"]), r["shirt"].upper(),
    r["second"].upper(), int(r["strength"])) for r in overseas)
body += "\n};\n\nconst char* const OVERSEAS_TOWNS[NUM_OVERSEAS] = {"
body += ", ".join(c_str(r["town"]) for r in overseas)
body += "};\n\nconst SmallLeagueDef SMALL_LEAGUES[NUM_SMALL_LEAGUES] = {\n"
body += "\n".join("    {%s, %s, %s}," % (c_str(r["nation"]), c_str(r["prefixes"]), c_str(r["towns"]))
                  for r in small)
body += "\n};\n\nconst uint32_t SMALL_LEAGUE_PALETTE[10] = {"
body += ", ".join("0x%06X" % colour(r["colour"], "small_league_palette.tsv") for r in palette)
body += "};\n"
write_source(out, body, ["world/world_tables.h"])
