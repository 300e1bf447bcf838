"""The written files of generated people hold no name of the blocklist.

tools/gen_players_blocked.txt keeps well-known real people's full names as hashes; the
player database and the women's star players, written by their tools, must not hold
one. Run by CTest; alone: python3 -m unittest discover -s tests/tools -p '*_test.py'
"""

import hashlib
import os
import re
import sys
import unicodedata
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "datagen"))

from _tsv import read_tsv  # noqa: E402


def name_key(name):
    """The blocklist's key of a full name: no accents, lower case, single-spaced."""
    s = unicodedata.normalize("NFKD", name.replace("_", " "))
    s = "".join(ch for ch in s if not unicodedata.combining(ch))
    return hashlib.sha256(" ".join(s.lower().split()).encode("utf-8")).hexdigest()[:16]


def blocklist():
    with open(os.path.join(ROOT, "tools", "gen_players_blocked.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


class Blocklist(unittest.TestCase):
    def test_only_hashes_once_each(self):
        hashes = blocklist()
        self.assertGreater(len(hashes), 1500)
        for h in hashes:
            self.assertRegex(h, re.compile(r"^[0-9a-f]{16}$"))
        self.assertEqual(len(hashes), len(set(hashes)))

    def test_written_people_bear_no_listed_name(self):
        blocked = set(blocklist())
        files = [("world/players.tsv", "name"), ("women/club_stars.tsv", "name"),
                 ("women/nation_stars.tsv", "name"), ("legends/squads.tsv", "name")]
        for path, column in files:
            rows = read_tsv(os.path.join(ROOT, "data", path))
            self.assertTrue(rows, path)
            for row in rows:
                with self.subTest(file=path, row=row[column]):
                    self.assertNotIn(name_key(row[column]), blocked)


if __name__ == "__main__":
    unittest.main()
