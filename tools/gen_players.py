"""Writes data/world/players.tsv, the player database of the clubs with a fixed squad.

Run from anywhere:

    python3 tools/gen_players.py

It reads data/world/dbclubs.tsv (the clubs, in squad-table order), data/world/nations.tsv
and data/world/name_pools.tsv, and rewrites data/world/players.tsv. The same inputs always
give the same file byte for byte: every draw comes from a SplitMix64 generator seeded from
fixed numbers, all arithmetic that decides a value is integer or exact binary fractions,
and nothing depends on dict order or string hashing. Rerun it after changing one of the
inputs and commit the result; the build refuses a file that no longer follows dbclubs.tsv.

What it makes:
- 17,986 players, each club's rows together and in dbclubs.tsv order: 22 to 32 per club,
  the few weakest clubs 12 to 17 (their squads get topped up with generated players).
- A squad shape of two or three keepers and roughly equal numbers of defenders and
  midfielders ahead of the forwards; classic shirt numbers for the first choices.
- Ratings shaped by position whose overall centres on the club's rating, the best players
  a few points above it; younger players weaker with more potential.
- Mostly home-grown players, with foreigners in the proportion of the club's league, drawn
  from strong nations and from the nations the country traditionally recruits in.
- Full names "First Last" from the name pools of the player's nation, never a name that is
  on the list of well-known real people (kept as hashes in gen_players_blocked.txt).
- 643 national-squad flags over 97 nations, the strongest nations with up to 23.
"""

import hashlib
import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORLD = os.path.join(ROOT, "data", "world")
sys.path.insert(0, os.path.join(ROOT, "tools", "datagen"))
from _tsv import read_tsv  # noqa: E402

NUM_PLAYERS = 17986
NUM_FLAGGED = 643
NUM_FLAG_NATIONS = 97
NUM_SMALL_CLUBS = 7          # the weakest clubs get a thin squad
MASK64 = (1 << 64) - 1


class Rng:
    """SplitMix64, the same generator the game uses."""

    def __init__(self, seed):
        self.state = (seed & MASK64) or 0x9E3779B97F4A7C15

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def uniform(self):
        return (self.next() >> 40) / 16777216.0

    def normal(self):
        """About N(0, 1): four uniforms summed (exact in binary, so portable)."""
        return (self.uniform() + self.uniform() + self.uniform() + self.uniform() - 2.0) * 1.7320508

    def pick_weighted(self, items, weights):
        total = sum(weights)
        r = self.below(total)
        for item, w in zip(items, weights):
            if r < w:
                return item
            r -= w
        raise AssertionError("weights")

    def shuffle(self, v):
        for i in range(len(v), 1, -1):
            j = self.next() % i
            v[i - 1], v[j] = v[j], v[i - 1]


def fnv1a(text):
    h = 0x811C9DC5
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def rnd(x):
    """Rounds half up, whatever the platform."""
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


def clamp(x, lo, hi):
    return lo if x < lo else hi if x > hi else x


def overall(pos, r):
    """The game's overall rating of a general position from the six ratings."""
    pace, shooting, passing, tackling, goalkeeping, _ = r
    if pos == 0:
        return goalkeeping
    if pos == 1:
        return (pace + 2 * tackling + passing) // 4
    if pos == 2:
        return (pace + shooting + 2 * passing + tackling) // 5
    return (2 * pace + 2 * shooting + passing) // 5


# --- Inputs -----------------------------------------------------------------------------

def load_inputs():
    nations = read_tsv(os.path.join(WORLD, "nations.tsv"))
    code_index = {}
    for i, n in enumerate(nations):
        code_index.setdefault(n["code"], i)
    clubs = read_tsv(os.path.join(WORLD, "dbclubs.tsv"))
    for c in clubs:
        if c["nation"] not in code_index:
            sys.exit(f"dbclubs.tsv: {c['name']}: unknown nation {c['nation']}")
    pools = []
    for r in read_tsv(os.path.join(WORLD, "name_pools.tsv")):
        pools.append((r["first"].split(), [w.replace("_", " ") for w in r["last"].split()]))
    return nations, code_index, clubs, pools


def load_blocklist():
    path = os.path.join(ROOT, "tools", "gen_players_blocked.txt")
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def name_key(name):
    """Accent-free, lower-case form of a full name, hashed for the blocklist."""
    s = unicodedata.normalize("NFKD", name.replace("_", " "))
    s = "".join(ch for ch in s if not unicodedata.combining(ch))
    s = " ".join(s.lower().split())
    return hashlib.sha256(s.encode("utf-8")).hexdigest()[:16]


# --- Foreign players --------------------------------------------------------------------

# Share of foreigners in a club of the country (clubs of other countries: 0.25).
FOREIGN_SHARE = {
    "ENG": 0.55, "ESP": 0.33, "ITA": 0.50, "GER": 0.42, "POR": 0.45, "NED": 0.35,
    "BEL": 0.50, "SCO": 0.40, "TUR": 0.45, "AUT": 0.30, "SUI": 0.40, "DEN": 0.28,
    "NOR": 0.22, "SWE": 0.25, "POL": 0.30, "ROU": 0.25, "IRL": 0.20, "USA": 0.40,
    "ARG": 0.08, "BRA": 0.06, "KSA": 0.30, "KOR": 0.15, "CHN": 0.15, "AUS": 0.22,
    "IND": 0.18, "RUS": 0.30, "GRE": 0.45, "CYP": 0.60, "MEX": 0.25, "JPN": 0.12,
}

# Name cultures a country recruits in beyond its region: culture -> weight factor.
RECRUITS = {
    "ESP": {18: 5, 4: 2, 13: 2, 12: 2},
    "POR": {4: 12, 3: 6, 18: 2, 13: 2},
    "ITA": {18: 4, 4: 3, 10: 2},
    "ENG": {1: 2, 22: 3, 14: 3, 13: 2, 0: 2},
    "SCO": {1: 5, 22: 3},
    "IRL": {1: 8},
    "BEL": {0: 4, 13: 5, 7: 3, 12: 3},
    "NED": {7: 3, 22: 3, 8: 2},
    "GER": {6: 3, 10: 2, 9: 2, 15: 2},
    "AUT": {6: 8, 10: 4},
    "SUI": {6: 5, 0: 4, 10: 4, 5: 2},
    "TUR": {11: 8, 13: 3, 10: 2},
    "DEN": {8: 8, 14: 2},
    "NOR": {8: 8, 14: 2},
    "SWE": {8: 8, 14: 2, 10: 2},
    "POL": {9: 6, 10: 3},
    "ROU": {10: 5, 3: 3, 13: 2},
    "RUS": {9: 5, 10: 3, 4: 3},
    "GRE": {23: 6, 10: 3, 3: 2},
    "CYP": {23: 8, 3: 3, 10: 2},
    "CZE": {9: 8, 10: 2},
    "USA": {2: 5, 18: 4, 1: 3, 22: 5, 14: 2},
    "MEX": {18: 8, 2: 5},
    "ARG": {18: 10},
    "BRA": {18: 8},
    "KSA": {12: 8, 4: 4, 3: 2},
    "KOR": {4: 4, 15: 2},
    "CHN": {4: 5, 16: 2},
    "JPN": {4: 5, 16: 3},
    "AUS": {1: 5, 22: 4, 15: 2},
    "IND": {22: 3, 18: 2, 13: 2},
}


def foreign_weights(nations, club_nation):
    """Integer weight of each other nation as the home of a club's foreign player."""
    home = nations[club_nation]
    links = RECRUITS.get(home["code"], {})
    weights = []
    for i, n in enumerate(nations):
        if i == club_nation:
            weights.append(0)
            continue
        w = max(int(n["rating"]) - 35, 1) ** 4
        if n["confed"] == home["confed"]:
            w *= 2
        w *= links.get(int(n["culture"]), 1)
        weights.append(w)
    return weights


# --- Squads -----------------------------------------------------------------------------

def squad_sizes(clubs):
    """Players per club, summing to NUM_PLAYERS."""
    rng = Rng(0x5A1E5)
    order = sorted(range(len(clubs)), key=lambda i: (int(clubs[i]["rating"]), i))
    small = set(order[:NUM_SMALL_CLUBS])
    sizes = []
    for i in range(len(clubs)):
        sizes.append(12 + rng.below(6) if i in small else 22 + rng.below(11))
    regular = [i for i in range(len(clubs)) if i not in small]
    rng.shuffle(regular)
    diff = NUM_PLAYERS - sum(sizes)
    step = 1 if diff > 0 else -1
    while diff != 0:
        moved = False
        for i in regular:
            if diff == 0:
                break
            if 22 <= sizes[i] + step <= 32:
                sizes[i] += step
                diff -= step
                moved = True
        if not moved:
            sys.exit("cannot reach the player count with 22 to 32 players per club")
    return sizes


def squad_shape(n, rng):
    """Counts of keepers, defenders, midfielders and forwards."""
    keepers = 2 if n < 18 else 3
    if n >= 30 and rng.below(3) == 0:
        keepers = 4
    rest = n - keepers
    defenders = rnd(rest * 0.36 + rng.normal() * 0.6)
    midfielders = rnd(rest * 0.36 + rng.normal() * 0.6)
    forwards = rest - defenders - midfielders
    if forwards < 2:
        midfielders -= 2 - forwards
        forwards = 2
    return [keepers, defenders, midfielders, forwards]


AGE_WEIGHTS = [2, 3, 5, 6, 7, 8, 8, 8, 8, 8, 7, 7, 6, 5, 4, 3, 2, 2, 1, 1]   # ages 17..36


def draw_age(rng, pos):
    age = 17 + rng.pick_weighted(range(20), AGE_WEIGHTS)
    if pos == 0 and age < 20 and rng.below(2) == 0:
        age += 3          # keepers come through later
    return age


def make_ratings(pos, target, rng):
    """Six ratings whose overall is the target (as far as the 5..99 range allows)."""
    def g(sd):
        return rnd(rng.normal() * sd)

    o = target
    if pos == 0:
        r = [o - 22 + g(4), o - 40 + g(5), o - 24 + g(5), o - 36 + g(5), o, o - 6 + g(5)]
        adjust = [4]
    elif pos == 1:
        wide = rng.below(5) < 2
        r = [o + (6 if wide else -3) + g(3), o - 22 + g(6), o - 6 + g(4), o + (1 if wide else 4) + g(2),
             6 + rng.below(9), o + (3 if wide else -2) + g(5)]
        adjust = [3, 0, 2]
    elif pos == 2:
        style = rng.below(3)          # 0 holding, 1 all-round, 2 playmaker
        r = [o - 2 + g(5), o - 4 + (-8, 0, 6)[style] + g(4), o + 4 + g(2), o - 4 + (8, 0, -10)[style] + g(4),
             6 + rng.below(9), o + 2 + g(5)]
        adjust = [2, 0, 1, 3]
    else:
        winger = rng.below(5) < 2
        r = [o + (6 if winger else -2) + g(3), o + (-2 if winger else 5) + g(3), o - 8 + g(5), o - 32 + g(6),
             6 + rng.below(9), o - 2 + g(5)]
        adjust = [1, 0, 2]
    r = [clamp(x, 5, 99) for x in r]
    for step in range(200):
        ov = overall(pos, r)
        if ov == target:
            break
        d = 1 if ov < target else -1
        k = adjust[step % len(adjust)]
        r[k] = clamp(r[k] + d, 5, 99)
    return r


def draw_potential(age, ovr, rng):
    if age <= 19:
        extra = 8 + rng.below(15)
    elif age <= 21:
        extra = 5 + rng.below(11)
    elif age <= 23:
        extra = 2 + rng.below(8)
    elif age <= 26:
        extra = rng.below(5)
    elif age <= 29:
        extra = rng.below(2)
    else:
        extra = 0
    return min(99, ovr + extra)


CLASSIC_NUMBERS = {1: [2, 3, 4, 5], 2: [6, 8, 10], 3: [7, 9, 11]}
KEEPER_NUMBERS = [16, 13, 30, 12, 23, 25, 40, 31, 33]


def number_squad(players, rng):
    used = set()
    by_pos = {p: sorted((pl for pl in players if pl["pos"] == p), key=lambda pl: -pl["overall"]) for p in range(4)}
    for i, pl in enumerate(by_pos[0]):
        if i == 0:
            pl["number"] = 1
        else:
            pl["number"] = next(n for n in KEEPER_NUMBERS[rng.below(3):] + KEEPER_NUMBERS if n not in used)
        used.add(pl["number"])
    for p, classic in CLASSIC_NUMBERS.items():
        classic = classic[:]
        rng.shuffle(classic)
        for pl, n in zip(by_pos[p], classic):
            pl["number"] = n
            used.add(n)
    free = [n for n in range(12, 46) if n not in used]
    rng.shuffle(free)
    for pl in players:
        if "number" not in pl:
            pl["number"] = free.pop()
            used.add(pl["number"])


class Namer:
    """Full names from the pools, unique where the pools allow, never a blocked one."""

    def __init__(self, pools, blocked):
        self.pools = pools
        self.blocked = blocked
        self.used = set()

    def make(self, culture, rng, club_names):
        first, last = self.pools[culture]
        fallback = None
        for attempt in range(80):
            f = first[rng.below(len(first))]
            s = last[rng.below(len(last))]
            name = f + " " + s
            if f == s or name in club_names or name_key(name) in self.blocked:
                continue
            if name not in self.used:
                self.used.add(name)
                return name
            if fallback is None:
                fallback = name
        if fallback is None:
            sys.exit(f"no free name in culture {culture}")
        return fallback


def make_club(index, club, nations, code_index, size, namer):
    rating = int(club["rating"])
    nation = code_index[club["nation"]]
    culture = int(nations[nation]["culture"])
    rng = Rng((fnv1a(club["name"]) << 16) ^ (index * 0x9E3779B1) ^ 0xD1B54A32D192ED03)
    weights = foreign_weights(nations, nation)
    share = FOREIGN_SHARE.get(club["nation"], 0.25) * clamp(0.7 + (rating - 60) * 0.015, 0.5, 1.3)

    shape = squad_shape(size, rng)
    players = []
    for pos, count in enumerate(shape):
        for k in range(count):
            if pos == 0:
                offset = (4.5, -1.5, -6.5, -9.5)[k]
            else:
                offset = 6.3 - 11.0 * k / max(count - 1, 1)
            age = draw_age(rng, pos)
            offset += rng.normal() * 1.5
            if age < 21:
                offset -= (21 - age) * 1.5
            elif age > 32:
                offset -= (age - 32) * 1.0
            target = clamp(rnd(rating + offset), 25, 96)
            ratings = make_ratings(pos, target, rng)
            ovr = overall(pos, ratings)
            u = rng.uniform()
            if u < 0.0015:
                home = -1
            elif u < share:
                home = rng.pick_weighted(range(len(nations)), weights)
            else:
                home = nation
            players.append({
                "pos": pos, "ratings": ratings, "overall": ovr, "nation": home, "age": age,
                "potential": draw_potential(age, ovr, rng),
                "reputation": clamp(rnd(ovr * 0.8 + rating * 0.2 + rng.normal() * 1.5), 47, 91),
            })
    names = set()
    for pl in players:
        pl_culture = int(nations[pl["nation"]]["culture"]) if pl["nation"] >= 0 else culture
        pl["name"] = namer.make(pl_culture, rng, names)
        names.add(pl["name"])
    number_squad(players, rng)
    players.sort(key=lambda pl: (pl["pos"], pl["number"]))
    for pl in players:
        pl["club"] = index
        pl["club_name"] = club["name"]
        pl["national"] = 0
    return players


# --- National squads --------------------------------------------------------------------

def flag_quotas(nations, chosen, available):
    """Flags per chosen nation: 23 for the strongest, fewer down the list, 643 in all."""
    ratings = [int(nations[m]["rating"]) for m in chosen]
    top, bottom = max(ratings), min(ratings)

    def quotas(k):
        # 23 x ((rating - bottom) / (top - bottom)) ** k, in integers.
        span = max(top - bottom, 1) ** k
        return [clamp((23 * (r - bottom) ** k + span // 2) // span, 1, min(23, available[m]))
                for m, r in zip(chosen, ratings)]

    best = min(range(1, 9), key=lambda k: (abs(sum(quotas(k)) - NUM_FLAGGED), k))
    q = quotas(best)
    while sum(q) < NUM_FLAGGED:
        i = next(i for i, m in enumerate(chosen) if q[i] < min(23, available[m]))
        q[i] += 1
    while sum(q) > NUM_FLAGGED:
        i = next(i for i in range(len(chosen) - 1, -1, -1) if q[i] > 1)
        q[i] -= 1
    return q


def flag_national_squads(players, nations):
    by_nation = {}
    for row, pl in enumerate(players):
        if pl["nation"] >= 0:
            by_nation.setdefault(pl["nation"], []).append(row)
    present = sorted(by_nation, key=lambda m: (-int(nations[m]["rating"]), m))
    if len(present) < NUM_FLAG_NATIONS:
        sys.exit(f"only {len(present)} nations have players")
    chosen = present[:NUM_FLAG_NATIONS]
    available = {m: len(by_nation[m]) for m in chosen}
    for m, quota in zip(chosen, flag_quotas(nations, chosen, available)):
        rows = sorted(by_nation[m], key=lambda r: (-players[r]["reputation"], -players[r]["overall"], r))
        keepers = [r for r in rows if players[r]["pos"] == 0]
        outfield = [r for r in rows if players[r]["pos"] != 0]
        want_keepers = 0 if quota < 4 else max(1, rnd(quota * 3 / 23))
        take = keepers[:want_keepers]
        take += outfield[:quota - len(take)]
        take += [r for r in keepers if r not in take][:quota - len(take)]
        for r in take:
            players[r]["national"] = 1


# --- Output -----------------------------------------------------------------------------

COLUMNS = ["club", "club_name", "name", "pos", "number", "pace", "shooting", "passing", "tackling",
           "goalkeeping", "stamina", "nation", "national", "reputation", "age", "potential"]


def write(players, nations):
    path = os.path.join(WORLD, "players.tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# The player database of the clubs with a fixed squad, one player a line, each club's\n")
        f.write("# players together and in dbclubs.tsv order (club = its row there). Written by\n")
        f.write("# tools/gen_players.py: do not edit, rerun it.\n")
        f.write("# pos: 0 keeper, 1 defender, 2 midfielder, 3 forward. nation: federation code, '-' none.\n")
        f.write("# national: 1 when listed in the nation's squad. reputation orders national selections.\n")
        f.write("\t".join(COLUMNS) + "\n")
        for pl in players:
            code = nations[pl["nation"]]["code"] if pl["nation"] >= 0 else "-"
            fields = [pl["club"], pl["club_name"], pl["name"], pl["pos"], pl["number"], *pl["ratings"],
                      code, pl["national"], pl["reputation"], pl["age"], pl["potential"]]
            f.write("\t".join(str(x) for x in fields) + "\n")


def main():
    nations, code_index, clubs, pools = load_inputs()
    namer = Namer(pools, load_blocklist())
    sizes = squad_sizes(clubs)
    players = []
    for i, club in enumerate(clubs):
        players += make_club(i, club, nations, code_index, sizes[i], namer)
    assert len(players) == NUM_PLAYERS
    flag_national_squads(players, nations)
    write(players, nations)


if __name__ == "__main__":
    main()
