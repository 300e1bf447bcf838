"""Writes the official amateur club table of the 2026-27 season, data/france/official_2627.tsv.

The published team lists of the leagues and districts cannot be had here, so this
script writes a table of the same shape from the towns of the departments it covers:
plausible club names in the style of published team lists, first teams and their
further teams (numbers 2 to 5, each in a lower division than the one before), and the
exact pool and group structure of the divisions it covers:

- Normandie: Régional 1 to 3 (2, 4 and 8 groups of 12);
- Grand Est: Régional 1 to 3 (3 groups of 14, 7 and 14 groups of 12) and every
  departmental division of its nine districts;
- Pays de la Loire: the departmental divisions of Loire-Atlantique and Maine-et-Loire;
- Bretagne: the departmental divisions of Finistère.

Departmental groups hold 12 teams, except the last groups of a few bottom divisions,
which hold 11 (SHORT_GROUPS), so that the table holds 3761 teams: 1924 first teams and
1837 further teams.

Run from the repository root with python3 (standard library only):

    python3 tools/france/gen_official.py

It reads data/france/departments.tsv, towns.tsv and districts.tsv, and the named club
tables (their names are left free), and rewrites data/france/official_2627.tsv. Every
choice comes from a fixed-seed generator of its own, so the same inputs always give a
byte-identical file. The build never runs this script: it compiles the committed file.
"""

import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDER = os.path.join(ROOT, "data", "france")
OUT = os.path.join(FOLDER, "official_2627.tsv")
sys.path.insert(0, os.path.join(ROOT, "tools", "datagen"))
from _tsv import ascii_lower, read_tsv  # noqa: E402

SEED = 0x2627F0F0
TOTAL_TEAMS = 3761
FURTHER_TEAMS = 1837
MAX_TEAM_NUMBER = 5
FIRST_DEPARTMENTAL = 8

# Regional divisions the table covers: region -> group sizes of tiers 5, 6 and 7.
REGIONAL = {
    3: {5: [12] * 2, 6: [12] * 4, 7: [12] * 8},      # Normandie
    5: {5: [14] * 3, 6: [12] * 7, 7: [12] * 14},     # Grand Est
}
# Departmental divisions the table covers: district -> groups per level from D1.
DEPARTMENTAL = {
    "Marne": [1, 2, 3, 3],
    "Alsace": [6, 7, 8, 9, 9, 8, 15, 17],
    "Moselle": [4, 8, 12, 12],
    "Haute-Marne": [1, 2, 3, 3],
    "Ardennes": [1, 2, 4, 4],
    "Aube": [1, 2, 2],
    "Meurthe-et-Moselle": [3, 4, 4, 6],
    "Meuse": [1, 2, 3],
    "Vosges": [1, 2, 4, 4],
    "Loire-Atlantique": [2, 4, 8, 9, 7],
    "Finistère": [6, 10, 14, 7],
    "Maine-et-Loire": [2, 3, 5, 7, 10],
}
# (district, level from 1) -> number of its last groups that hold 11 teams.
SHORT_GROUPS = {
    ("Alsace", 8): 10,
    ("Moselle", 4): 5,
    ("Finistère", 4): 4,
    ("Maine-et-Loire", 5): 4,
    ("Loire-Atlantique", 5): 2,
}
# Share of further teams by division: regional tiers, then departmental levels
# from D1; scaled as a whole so that the table holds FURTHER_TEAMS of them.
# The top division of an area has none: its clubs' first teams play nowhere higher
# in the table.
REGIONAL_SHARE = {5: 0.0, 6: 0.10, 7: 0.18}
DEPARTMENTAL_SHARE = [0.22, 0.35, 0.45, 0.55, 0.60, 0.62, 0.65, 0.68]

# Club abbreviations as the published lists print them, by region.
ABBREVIATIONS = {
    3: ["US", "AS", "FC", "ES", "CS", "SC", "AC", "JS", "RC", "AL", "ASC", "USC", "ESC", "STADE",
        "OLYMPIQUE", "UNION", "SPORTING", "AVENIR", "ÉTOILE"],
    5: ["FC", "AS", "US", "SR", "SC", "FR", "SS", "CS", "ES", "SG", "ASL", "AJ", "RC", "USL", "ASC",
        "OLYMPIQUE", "UNION", "SPORTING", "ÉTOILE", "JEUNESSE"],
    6: ["US", "ES", "AS", "FC", "ASC", "SC", "RC", "AL", "ÉLAN", "ÉTOILE", "AVENIR", "STADE", "UNION",
        "JS", "CS", "SPORTING", "OLYMPIQUE"],
    7: ["AS", "ES", "US", "FC", "STADE", "AL", "PL", "GARS", "ÉTOILE", "AVENIR", "HERMINE", "CS", "JS",
        "ASPTT", "AC", "UNION", "SPORTING", "OLYMPIQUE"],
}
QUARTERS = ["NORD", "SUD", "EST", "OUEST", "CENTRE", "HAUTS", "PLATEAU", "VALLÉE", "PORT", "GARE"]
# Name prefixes of the clubs the game generates for the towns no table covers; an
# official name must not read as one of those names with its words in another order.
GENERATED_PREFIXES = [
    "US", "AS", "FC", "ES", "SC", "Stade", "Olympique", "JS", "AS", "CS", "AF", "US",
    "RC", "SO", "AC", "Entente", "UF", "FC", "Avenir", "Étoile", "Racing", "Union", "Sporting", "AJ",
    "ASC", "Espérance", "Jeunesse", "SA", "EF", "Football Club", "US", "FC", "AS", "Amicale", "Olympique", "ES",
]
# Share of new first teams named as an entente of two towns, and in mixed case.
ENTENTE_SHARE = 0.10
MIXED_CASE_SHARE = 0.12


class SplitMix64:
    """A small generator of our own, so that the output never depends on Python's."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def uniform(self):
        return (self.next() >> 11) / float(1 << 53)

    def below(self, n):
        return self.next() % n

    def weighted(self, weights):
        total = sum(weights)
        value = self.uniform() * total
        for i, w in enumerate(weights):
            value -= w
            if value < 0:
                return i
        return len(weights) - 1


def fail(message):
    sys.exit(f"gen_official.py: {message}")


def latin1(text):
    """Folds the few letters the game's font lacks, and checks the rest."""
    text = text.replace("Œ", "OE").replace("œ", "oe").replace("Ÿ", "Y")
    if any(ord(c) > 0xFF for c in text):
        fail(f"{text!r} has a letter outside Latin-1")
    return text


def words(name):
    """A name's words in any order, ignoring case: two names with the same words
    name the same club."""
    return tuple(sorted(name.casefold().split()))


def fnv1a(text):
    h = 0x811C9DC5
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def upper(text):
    return latin1(latin1(text).upper())


class Club:
    def __init__(self, name, dept, town, district, region):
        self.name = name
        self.dept = dept
        self.town = town            # (rank in its department's list, name)
        self.district = district    # district short name
        self.region = region
        self.tiers = []             # division of team 1, 2, ...


class Generator:
    def __init__(self):
        self.rng = SplitMix64(SEED)
        depts = read_tsv(os.path.join(FOLDER, "departments.tsv"))
        self.dept_region = {d["code"]: int(d["region"]) for d in depts}
        self.dept_population = {d["code"]: int(d["population"]) for d in depts}
        self.towns = {}
        for t in read_tsv(os.path.join(FOLDER, "towns.tsv")):
            self.towns.setdefault(t["dept"], []).append((t["town"], int(t["population"])))
        self.districts = [r for r in read_tsv(os.path.join(FOLDER, "districts.tsv"))]
        self.district_of_dept = {}
        for r in self.districts:
            for code in r["depts"].split(","):
                self.district_of_dept.setdefault(code, r["short"])
        self.taken = set()          # casefolded names in use
        self.taken_words = set()    # their words, see words()
        named = []
        for fname in ("ligue1", "ligue2", "ligue3", "national1", "national2", "reserves_r1"):
            for r in read_tsv(os.path.join(FOLDER, fname + ".tsv")):
                named.append(r["name"])
                self.taken.add(r["name"].casefold())
                self.taken_words.add(words(r["name"]))
        self.taken_words |= self.generated_names(depts, named)
        self.clubs = []
        self.town_clubs = {}        # (dept, town) -> clubs named after it so far
        self.rows = []

    # Names -------------------------------------------------------------------

    def generated_names(self, depts, named):
        """The words of the names the game gives its generated clubs, as it gives
        them: per department, town candidates by score, the first free prefixed name."""
        used = {ascii_lower(n) for n in named}
        found = set()
        for d in depts:
            towns = [(latin1(name), pop) for name, pop in self.towns[d["code"]]]
            candidates = []
            for i, (_, pop) in enumerate(towns):
                for k in range(1 + min(pop // 20000, 8)):
                    candidates.append((i, k, (pop + 400) / math.pow(k + 1.0, 1.5)))
            candidates.sort(key=lambda c: -c[2])
            for i, k, _ in candidates:
                town = towns[i][0]
                h = fnv1a(town)
                for a in range(42):
                    prefix = GENERATED_PREFIXES[((h + a + 7 * k) & 0xFFFFFFFF) % 36]
                    if a >= 36:
                        name = f"{prefix} {town} {a - 34}"
                    elif prefix == "Football Club":
                        name = f"{town} FC"
                    else:
                        name = f"{prefix} {town}"
                    if ascii_lower(name) not in used:
                        used.add(ascii_lower(name))
                        found.add(words(name))
                        break
        return found

    def free(self, name):
        key = name.casefold()
        if key in self.taken or words(name) in self.taken_words:
            return False
        for n in range(2, MAX_TEAM_NUMBER + 1):   # keep further-team names free as well
            if f"{key} {n}" in self.taken:
                return False
        return True

    def take(self, name):
        self.taken.add(name.casefold())
        self.taken_words.add(words(name))
        for n in range(2, MAX_TEAM_NUMBER + 1):
            self.taken.add(f"{name} {n}".casefold())
        return name

    def shuffled(self, items):
        items = list(items)
        for i in range(len(items) - 1, 0, -1):
            j = self.rng.below(i + 1)
            items[i], items[j] = items[j], items[i]
        return items

    def club_name(self, dept, town, region):
        """A new first-team name for a club of `town`."""
        town_name, population = town
        abbreviations = self.shuffled(ABBREVIATIONS[region])
        style = self.rng.uniform()
        towns = self.towns[dept]
        if style < ENTENTE_SHARE and len(towns) > 1:
            for other, _ in self.shuffled(towns):
                if other == town_name:
                    continue
                name = f"ENT. {upper(town_name)} {upper(other)}"
                if self.free(name):
                    return self.take(name)
        mixed = style > 1 - MIXED_CASE_SHARE
        for abbr in abbreviations:
            if mixed:
                name = f"{abbr.capitalize() if len(abbr) > 5 else abbr} {latin1(town_name)}"
            else:
                name = f"{upper(town_name)} {abbr}"
            if self.free(name):
                return self.take(name)
        if population >= 20000:
            for quarter in self.shuffled(QUARTERS):
                for abbr in abbreviations:
                    name = f"{upper(town_name)} {quarter} {abbr}"
                    if self.free(name):
                        return self.take(name)
        for abbr in abbreviations:
            for year in self.shuffled(range(1905, 1980)):
                name = f"{abbr} {upper(town_name)} {year}"
                if self.free(name):
                    return self.take(name)
        fail(f"no free name left for {town_name}")

    # Clubs -------------------------------------------------------------------

    def new_club(self, depts, region, tier):
        weights = [self.dept_population[d] for d in depts]
        dept = depts[self.rng.weighted(weights)]
        towns = self.towns[dept]
        # Higher divisions draw from bigger towns.
        exponent = 1.0 if tier == 5 else 0.85 if tier < FIRST_DEPARTMENTAL else 0.6
        rank = self.rng.weighted([pop ** exponent for _, pop in towns])
        name = self.club_name(dept, towns[rank], region)
        club = Club(name, dept, (rank, towns[rank][0]), self.district_of_dept[dept], region)
        self.clubs.append(club)
        return club

    def pick_further(self, eligible, tier, count):
        """`count` clubs of `eligible` for a further team in `tier`; clubs whose last
        team plays just above, and clubs with fewer teams, more likely."""
        chosen = []
        pool = list(eligible)
        for _ in range(count):
            if not pool:
                fail(f"too few clubs for further teams in division {tier}")
            weights = [0.6 ** (len(c.tiers) - 1) / (tier - c.tiers[-1]) ** 1.5 for c in pool]
            chosen.append(pool.pop(self.rng.weighted(weights)))
        return chosen

    def fill_pool(self, pool):
        """Adds the teams of one pool: its further teams, then new first teams."""
        tier, area_clubs, depts, region, further = pool["tier"], pool["clubs"], pool["depts"], pool["region"], pool["further"]
        eligible = [c for c in area_clubs() if len(c.tiers) < MAX_TEAM_NUMBER and c.tiers[-1] < tier]
        teams = []
        for club in self.pick_further(eligible, tier, further):
            club.tiers.append(tier)
            teams.append((club, len(club.tiers)))
        for _ in range(sum(pool["sizes"]) - further):
            club = self.new_club(depts, region, tier)
            club.tiers.append(tier)
            teams.append((club, 1))
        # Neighbours together: by department, then town, then name.
        teams.sort(key=lambda t: (t[0].dept, t[0].town[0], t[0].name, t[1]))
        start = 0
        for group, size in enumerate(pool["sizes"]):
            for club, number in teams[start:start + size]:
                self.rows.append((pool["order"], group, club, number))
            start += size

    # Structure ---------------------------------------------------------------

    def pools(self):
        """Every pool of the table, top division first within each region."""
        pools = []
        for region in sorted(set(REGIONAL) | {int(r["region"]) for r in self.districts
                                              if r["short"] in DEPARTMENTAL}):
            depts = [d for d, r in self.dept_region.items() if r == region]
            districts = [r["short"] for r in self.districts
                         if int(r["region"]) == region and r["short"] in DEPARTMENTAL]
            in_region = lambda region=region: [c for c in self.clubs if c.region == region]
            for tier, sizes in sorted(REGIONAL.get(region, {}).items()):
                pools.append({"tier": tier, "region": region, "district": "", "sizes": sizes,
                              "depts": depts, "clubs": in_region, "share": REGIONAL_SHARE[tier]})
            for level in range(max(len(DEPARTMENTAL[d]) for d in districts) if districts else 0):
                for district in districts:
                    levels = DEPARTMENTAL[district]
                    if level >= len(levels):
                        continue
                    short = SHORT_GROUPS.get((district, level + 1), 0)
                    sizes = [12] * (levels[level] - short) + [11] * short
                    ddepts = [d for d in self.district_depts(district)]
                    in_district = lambda district=district: [c for c in self.clubs if c.district == district]
                    top = level == 0 and region not in REGIONAL
                    pools.append({"tier": FIRST_DEPARTMENTAL + level, "region": region,
                                  "district": district, "sizes": sizes, "depts": ddepts,
                                  "clubs": in_district,
                                  "share": 0.0 if top else DEPARTMENTAL_SHARE[level]})
        return pools

    def district_depts(self, district):
        for r in self.districts:
            if r["short"] == district:
                return r["depts"].split(",")
        fail(f"unknown district {district}")

    def plan_further(self, pools):
        """Further teams per pool, in proportion to its size and share, adding up to
        FURTHER_TEAMS (largest remainders)."""
        raw = [sum(p["sizes"]) * p["share"] for p in pools]
        scale = FURTHER_TEAMS / sum(raw)
        wanted = [r * scale for r in raw]
        counts = [math.floor(w) for w in wanted]
        order = sorted(range(len(pools)), key=lambda i: (-(wanted[i] - counts[i]), i))
        for i in order[:FURTHER_TEAMS - sum(counts)]:
            counts[i] += 1
        for p, c in zip(pools, counts):
            p["further"] = min(c, sum(p["sizes"]))

    def run(self):
        pools = self.pools()
        if sum(sum(p["sizes"]) for p in pools) != TOTAL_TEAMS:
            fail("the pool structure does not hold the table's team count")
        self.plan_further(pools)
        # The table's order: by region, regional divisions first, then each district
        # level by level (pools() already lists them so); rows by group, then name.
        for order, pool in enumerate(pools):
            pool["order"] = order
            self.fill_pool(pool)
        further = sum(1 for r in self.rows if r[3] > 1)
        if len(self.rows) != TOTAL_TEAMS or further != FURTHER_TEAMS:
            fail(f"{len(self.rows)} teams, {further} further teams")
        return pools

    def write(self, pools):
        lines = [
            "# Generated by tools/france/gen_official.py. Do not edit: rerun the script.",
            "# The official amateur club table of the 2026-27 season: every team of the",
            "# regional and departmental divisions of Normandie (regional divisions only),",
            "# Grand Est (every division), Loire-Atlantique and Maine-et-Loire (districts of",
            "# Pays de la Loire) and Finistère (district of Bretagne), 1924 first teams and",
            "# 1837 further teams. Columns: name as published; parent = first team of a",
            "# further team, '-' for a first team; dept = department code; district =",
            "# district short name in departmental divisions, '-' in regional ones; region =",
            "# row of regions.tsv; tier = division 5..15; group = group in its pool from 0;",
            "# team = 1 for a first team, 2..5 for its further teams.",
            "name\tparent\tdept\tdistrict\tregion\ttier\tgroup\tteam",
        ]
        rows = sorted(self.rows, key=lambda r: (r[0], r[1], r[2].name.casefold(), r[3]))
        for order, group, club, number in rows:
            pool = pools[order]
            name = club.name if number == 1 else f"{club.name} {number}"
            parent = club.name if number > 1 else "-"
            district = pool["district"] if pool["district"] else "-"
            if district != "-" and district != club.district:
                fail(f"{name} plays outside its district")
            lines.append(f"{name}\t{parent}\t{club.dept}\t{district}\t{pool['region']}\t"
                         f"{pool['tier']}\t{group}\t{number}")
        with open(OUT, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(lines) + "\n")


def main():
    gen = Generator()
    pools = gen.run()
    gen.write(pools)


if __name__ == "__main__":
    main()
