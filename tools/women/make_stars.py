"""Writes data/women/club_stars.tsv and data/women/nation_stars.tsv.

The star players of the women's sides are generated people: every name is a
female first name and a family name drawn from the name pools of the culture of
the player's nation (data/world/female_first.tsv, data/world/name_pools.tsv).
Positions and nations follow the plans below; ratings and ages are drawn. A
national team's stars are first the best club stars of that nation (the same
players, at most two goalkeepers), then new players of that nation.

Run from anywhere: python3 tools/women/make_stars.py [DATA_DIR]
The same pools give the same files.
"""

import hashlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "datagen"))
from _tsv import read_tsv  # noqa: E402

# Club sides: top rating and one "position:nation" per star, best first.
CLUB_PLANS = [
    ("OL Lyonnes", 90, "G:FRA D:FRA D:FRA D:USA D:ENG M:FRA M:NOR M:USA M:CAN A:FRA A:NOR A:NED"),
    ("PSG Féminines", 86, "G:FRA D:FRA D:CAN M:FRA M:ESP M:FRA A:FRA A:NED"),
    ("Paris FC Féminines", 82, "G:FRA D:FRA D:SWE M:FRA M:FRA M:NED A:FRA A:MWI"),
    ("FC Barcelona Femení", 92, "G:ESP D:ESP D:ESP D:ENG D:SWE M:ESP M:ESP M:ESP M:NOR A:ESP A:POL A:NGA"),
    ("Real Madrid Femenino", 87, "G:ESP D:ESP D:FRA D:ESP M:ESP M:SWE M:DEN A:COL A:ESP A:DEN"),
    ("Chelsea FC Women", 90, "G:ENG D:ENG D:USA D:CAN D:ENG M:ENG M:SWE M:JPN M:ENG A:ENG A:SWE A:ZAM"),
    ("Arsenal Women", 89, "G:ENG D:ENG D:ENG D:IRL D:NED M:ENG M:SCO M:ESP M:ENG A:ENG A:SWE A:AUS"),
    ("Manchester City Women", 87, "G:ENG D:ENG D:ENG D:JPN M:ENG M:NED M:JPN A:JAM A:NOR A:ENG"),
    ("Manchester United Women", 82, "G:ENG D:ENG M:ENG M:NOR A:ENG A:BRA"),
    ("FC Bayern München Frauen", 88, "G:GER D:GER D:GER D:SWE M:GER M:GER M:NOR M:DEN A:GER A:GER A:ISL"),
    ("VfL Wolfsburg Frauen", 85, "G:GER D:GER D:GER M:GER M:NED A:GER A:POR"),
    ("AS Roma Femminile", 81, "G:ITA D:ITA M:ITA M:NOR A:ITA A:ITA"),
    ("Juventus Women", 81, "G:ITA D:ITA M:ITA M:ITA A:ITA A:SCO"),
    ("Orlando Pride", 86, "G:USA D:USA D:USA M:USA M:BRA A:ZAM A:BRA"),
    ("Washington Spirit", 85, "G:USA D:USA M:USA M:USA A:USA A:HAI"),
    ("Kansas City Current", 84, "G:USA D:USA M:USA M:BRA A:USA A:COL"),
    ("NJ/NY Gotham FC", 84, "G:USA D:USA D:CAN M:USA M:ESP A:USA"),
    ("Portland Thorns", 82, "G:USA D:USA M:USA A:USA A:CAN"),
    ("San Diego Wave", 80, "G:USA D:USA M:USA A:USA"),
    ("Club América Femenil", 80, "G:MEX D:MEX M:MEX A:MEX"),
    ("Tigres UANL Femenil", 80, "G:MEX D:MEX M:MEX A:MEX A:ESP"),
    ("CF Monterrey Femenil", 79, "G:MEX D:MEX M:MEX A:MEX"),
    ("Melbourne City Women", 76, "G:AUS D:AUS A:AUS"),
    ("Sydney FC Women", 75, "D:AUS M:AUS A:AUS"),
]

# National sides: number of stars and the rating of a new star at the top.
NATION_PLANS = [
    ("FRA", 18, 86), ("ESP", 14, 90), ("ENG", 14, 89), ("USA", 13, 88), ("GER", 11, 87),
    ("BRA", 9, 84), ("NED", 7, 84), ("SWE", 7, 85), ("NOR", 5, 82), ("CAN", 6, 83),
    ("AUS", 7, 82), ("JPN", 7, 84), ("ITA", 6, 80), ("COL", 4, 80), ("CHI", 1, 76),
    ("MWI", 2, 78), ("ZAM", 2, 79), ("JAM", 1, 78), ("HAI", 1, 74), ("NGA", 3, 80),
    ("MAR", 2, 74), ("POL", 1, 80), ("DEN", 2, 80), ("SCO", 2, 76), ("ISL", 1, 76),
    ("IRL", 1, 76), ("POR", 2, 77), ("MEX", 3, 78),
]

# A drawn name that happens to be a well-known person's is drawn again. The
# names are kept only as the first 16 hex digits of the SHA-256 of their UTF-8
# text, so that no real person is named here either.
TAKEN_NAMES = {
    "fe15079515296d60", "f984867386455005", "b4a5d3d34542b8b9", "19f44243d3253af8",
    "fc3b5f37ce5fc624", "3624cca988e1a6c7", "65633b83665c4852", "8bc3014746f75712",
    "afa492051a7f50fc", "50e13c31cb66d0ae", "ef0c2fd53c58c90f", "6b88d6a442e4778c",
    "e4e1293e27ac4d81", "1bbaf36ab3557289", "a07775e4ec16d704", "a33a62d5c5ab9d06",
    "f847422b051eb218", "6c017374a9b04ede", "d7020792ffdf8125", "ba68bca91c960578",
    "fa380ca47c7c4e62", "a1d76f0255e91a8b", "0dc84fe707eddcf0", "5ca66495322482f2",
}

NEW_STAR_POSITIONS = "GDMADMADMADMADMADM"
MAX_NATIONAL_KEEPERS = 2
MASK = (1 << 64) - 1
HEADER = "name\tpos\trating\tnation\tage"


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


def words(text):
    return [w.replace("_", " ") for w in text.split()]


class Names:
    """Unique full names drawn from the pools of a nation's culture."""

    def __init__(self, data_dir, rng):
        world = os.path.join(data_dir, "world")
        self.culture = {r["code"]: int(r["culture"]) for r in read_tsv(os.path.join(world, "nations.tsv"))}
        self.first = {int(r["culture"]): words(r["names"]) for r in read_tsv(os.path.join(world, "female_first.tsv"))}
        self.last = {int(r["culture"]): words(r["last"]) for r in read_tsv(os.path.join(world, "name_pools.tsv"))}
        self.rng = rng
        self.used = set()

    def draw(self, nation):
        c = self.culture[nation]
        firsts, lasts = self.first[c], self.last[c]
        while True:
            name = firsts[self.rng.below(len(firsts))] + " " + lasts[self.rng.below(len(lasts))]
            taken = hashlib.sha256(name.encode("utf-8")).hexdigest()[:16] in TAKEN_NAMES
            if name not in self.used and not taken:
                self.used.add(name)
                return name


def star(names, rng, pos, nation, rating):
    age = 19 + rng.below(15) + (2 if pos == "G" else 0)
    return {"name": names.draw(nation), "pos": pos, "rating": max(66, min(92, rating)),
            "nation": nation, "age": age}


def club_stars(names, rng):
    sides = []
    for club, top, plan in CLUB_PLANS:
        entries = plan.split()
        stars = []
        for i, entry in enumerate(entries):
            pos, nation = entry.split(":")
            rating = top - (i * 8) // len(entries) - rng.below(4)
            stars.append(star(names, rng, pos, nation, rating))
        sides.append((club, stars))
    return sides


def nation_stars(names, rng, clubs):
    sides = []
    for code, count, top in NATION_PLANS:
        pool = [s for _, stars in clubs for s in stars if s["nation"] == code]
        pool.sort(key=lambda s: -s["rating"])
        chosen, keepers = [], 0
        for s in pool:
            if len(chosen) == count:
                break
            if s["pos"] == "G":
                if keepers == MAX_NATIONAL_KEEPERS:
                    continue
                keepers += 1
            chosen.append(s)
        i = 0
        while len(chosen) < count:
            pos = NEW_STAR_POSITIONS[i % len(NEW_STAR_POSITIONS)]
            i += 1
            if pos == "G" and keepers > 0:
                continue
            keepers += pos == "G"
            rating = top - (len(chosen) * 8) // count - rng.below(4)
            chosen.append(star(names, rng, pos, code, rating))
        sides.append((code, chosen))
    return sides


def write(path, key_column, comment, sides):
    with open(path, "w", encoding="utf-8") as f:
        f.write(comment)
        f.write(f"{key_column}\t{HEADER}\n")
        for key, stars in sides:
            for s in stars:
                f.write(f"{key}\t{s['name']}\t{s['pos']}\t{s['rating']}\t{s['nation']}\t{s['age']}\n")


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    data_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "data")
    rng = SplitMix64(0x57A125)
    names = Names(data_dir, rng)
    clubs = club_stars(names, rng)
    nations = nation_stars(names, rng, clubs)
    note = ("# Written by tools/women/make_stars.py: generated people, names drawn from the\n"
            "# name pools of their nation's culture. pos: G, D, M or A. Do not edit by hand.\n")
    out = os.path.join(repo, "data", "women")
    write(os.path.join(out, "club_stars.tsv"), "club", note + "# Star players of women's clubs.\n", clubs)
    write(os.path.join(out, "nation_stars.tsv"), "team", note + "# Star players of women's national teams.\n",
          nations)


main()
