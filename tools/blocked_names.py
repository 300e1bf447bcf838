"""Adds well-known people's full names to tools/gen_players_blocked.txt, as hashes only,
and regroups the file by the name culture whose pools can form each name.

Run from anywhere:

    python3 tools/blocked_names.py [NAMES.txt ...]

Each NAMES.txt holds one full name a line ("First Last", accents as the person writes
them); blank lines and lines starting with '#' are skipped, and so are single words,
which no generator forms. Keep these files out of the repository: the plain names are
never committed, only their hashes. A name with a letter that has no accent-free
decomposition (ø, ł, đ, ı, ß, æ...) is also added in its plain-letter spelling.
Without a file the list is only regrouped, as after a change of the name pools.

Then draw the names again: python3 tools/gen_players.py (and tools/women/make_stars.py
when the women's star players hold a newly listed name).
"""

import hashlib
import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BLOCKLIST = os.path.join(ROOT, "tools", "gen_players_blocked.txt")
sys.path.insert(0, os.path.join(ROOT, "tools", "datagen"))
from _tsv import read_tsv  # noqa: E402

PLAIN_LETTERS = str.maketrans({"ø": "o", "Ø": "O", "ł": "l", "Ł": "L", "đ": "d", "Đ": "D", "ı": "i",
                               "ß": "ss", "æ": "ae", "Æ": "AE", "œ": "oe", "Œ": "OE", "ð": "d", "þ": "th"})


def key_word(text):
    """A name as the list hashes it: no accents, lower case, single-spaced."""
    s = unicodedata.normalize("NFKD", text.replace("_", " "))
    return " ".join("".join(ch for ch in s if not unicodedata.combining(ch)).lower().split())


def name_hash(text):
    return hashlib.sha256(key_word(text).encode("utf-8")).hexdigest()[:16]


def read_list():
    """The file's own header comment and its hashes."""
    header, hashes = [], set()
    with open(BLOCKLIST, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("# culture") or line.startswith("# formed by no pool"):
                continue
            if line.startswith("#"):
                if not hashes:
                    header.append(line)
            elif line.strip():
                hashes.add(line.strip())
    return header, hashes


def cultures_forming(hashes):
    """hash -> the first culture whose pools form it: a man's first name with his own
    culture's family names, then a woman's first name with any family name."""
    pools = read_tsv(os.path.join(ROOT, "data", "world", "name_pools.tsv"))
    female = read_tsv(os.path.join(ROOT, "data", "world", "female_first.tsv"))
    formed = {}

    def form(culture, firsts, lasts):
        tails = [(" " + key_word(last)).encode("utf-8") for last in lasts]
        for first in firsts:
            head = key_word(first).encode("utf-8")
            for tail in tails:
                h = hashlib.sha256(head + tail).hexdigest()[:16]
                if h in hashes and h not in formed:
                    formed[h] = culture

    for c, r in enumerate(pools):
        form(c, r["first"].split(), r["last"].split())
    every_last = []
    for r in pools:
        every_last += [w for w in r["last"].split() if w not in every_last]
    for c, r in enumerate(female):
        form(c, r["names"].split(), every_last)
    labels = [r["label"] for r in pools]
    return formed, labels


def main():
    header, hashes = read_list()
    before = len(hashes)
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            for line in f:
                name = " ".join(line.split())
                if not name or name.startswith("#") or " " not in name:
                    continue
                hashes.add(name_hash(name))
                hashes.add(name_hash(name.translate(PLAIN_LETTERS)))
    formed, labels = cultures_forming(hashes)
    out = header[:]
    for c, label in enumerate(labels):
        out.append(f"# culture {c}: {label}")
        out += sorted(h for h, k in formed.items() if k == c)
    out.append("# formed by no pool today")
    out += sorted(h for h in hashes if h not in formed)
    with open(BLOCKLIST, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print(f"{len(hashes)} names listed ({len(hashes) - before} new), {len(formed)} formed by the pools")


if __name__ == "__main__":
    main()
