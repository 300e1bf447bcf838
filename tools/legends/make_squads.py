"""Writes data/legends/squads.tsv, the listed squads of the historic world cups.

Every listed player is a generated person: a first name and a family name drawn from
the name pools of the culture of the squad's nation (data/world/nations.tsv,
data/world/name_pools.tsv), never a name of the list of well-known people
(tools/gen_players_blocked.txt, kept as hashes; such a draw is made again, as
tools/gen_players.py does) and never a name given twice in the file. Positions follow
the squad sizes of the time; ratings are drawn around the team's rating of
data/legends/editions.tsv, within 70 to 99.

Run from anywhere: python3 tools/legends/make_squads.py [DATA_DIR]
The same inputs give the same file.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "datagen"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from _tsv import read_tsv  # noqa: E402
from gen_players import load_blocklist, name_key  # noqa: E402
from legends import SQUADS  # noqa: E402

# Goalkeepers, defenders, midfielders and forwards of a squad, by the squad size of
# the time (18 until 1950, 22 until 1998, 23 until 2018, then 26).
SHAPES = [(1950, (2, 6, 6, 4)), (1998, (3, 7, 7, 5)), (2018, (3, 8, 7, 5)), (2022, (3, 9, 8, 6))]
POSITIONS = "GDMA"
MIN_RATING, MAX_RATING = 70, 99
MASK = (1 << 64) - 1


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n


class Namer:
    """Full names from a culture's pools: never blocked, never twice."""

    def __init__(self, data_dir, rng):
        world = os.path.join(data_dir, "world")
        self.culture = {}
        for r in read_tsv(os.path.join(world, "nations.tsv")):
            self.culture.setdefault(r["code"], int(r["culture"]))
        self.pools = [(r["first"].split(), [w.replace("_", " ") for w in r["last"].split()])
                      for r in read_tsv(os.path.join(world, "name_pools.tsv"))]
        self.blocked = load_blocklist()
        self.rng = rng
        self.used = set()

    def draw(self, code):
        first, last = self.pools[self.culture[code]]
        for _ in range(1000):
            f = first[self.rng.below(len(first))]
            s = last[self.rng.below(len(last))]
            name = f + " " + s
            if f != s and name not in self.used and name_key(name) not in self.blocked:
                self.used.add(name)
                return name
        sys.exit(f"make_squads.py: no free name left for {code}")


def team_ratings(data_dir):
    """(year, squad key) -> the team's rating in the editions table. A team is found by
    its code and historic name, or by its bare code when it has no historic name, is
    "RFA" or is the only team of its code in the edition, as the game looks its squad up."""
    ratings = {}
    for row in read_tsv(os.path.join(data_dir, "legends", "editions.tsv")):
        year = int(row["year"])
        entries = [e.split(":") for g in row["participants"].split("/") for e in g.split(";")]
        entries = [f for f in entries if len(f) >= 2]
        for fields in entries:
            history = fields[2] if len(fields) >= 3 else ""
            alone = sum(f[0] == fields[0] for f in entries) == 1
            if history:
                ratings[(year, fields[0] + ":" + history)] = int(fields[1])
            if history in ("", "RFA") or alone:
                ratings[(year, fields[0])] = int(fields[1])
    return ratings


def shape_of(year):
    for last_year, shape in SHAPES:
        if year <= last_year:
            return shape
    return SHAPES[-1][1]


def squad(namer, rng, year, key, rating):
    code = key.split(":")[0]
    shape = shape_of(year)
    size = sum(shape)
    players = []
    for pos, count in zip(POSITIONS, shape):
        for k in range(count):
            # The first choices a few points above the team, the reserves below it.
            value = rating + 6 - (k * 12) // count - rng.below(4)
            players.append((namer.draw(code), pos, max(MIN_RATING, min(MAX_RATING, value))))
    assert len(players) == size
    return players


def main():
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
    rng = SplitMix64(0x1930_2022)
    namer = Namer(data_dir, rng)
    ratings = team_ratings(data_dir)
    lines = []
    for year, keys in SQUADS:
        for key in keys.split():
            if (year, key) not in ratings:
                sys.exit(f"make_squads.py: {year} {key} is no participant of editions.tsv")
            for name, pos, value in squad(namer, rng, year, key, ratings[(year, key)]):
                lines.append(f"{year}\t{key}\t{name}\t{pos}\t{value}\n")
    out = os.path.join(data_dir, "legends", "squads.tsv")
    with open(out, "w", encoding="utf-8") as f:
        f.write("# Written by tools/legends/make_squads.py: generated people, names drawn from the\n"
                "# name pools of their nation's culture. Do not edit by hand.\n"
                "# The listed squads of the historic world cups, one player a line, a squad's\n"
                "# players together. key: the nation code, or the code, a colon and the historic\n"
                "# name; pos: G, D, M or A; rating: 70 to 99.\n")
        f.write("year\tkey\tname\tpos\trating\n")
        f.writelines(lines)


main()
