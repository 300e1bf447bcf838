"""The table generators refuse a ground named after a person.

Each case copies the data folder, puts a person's name into one ground of one table and
runs the generator of that table: the build must stop with a message naming the row.
Run by CTest; alone: python3 -m unittest discover -s tests/tools -p '*_test.py'
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATAGEN = os.path.join(ROOT, "tools", "datagen")
sys.path.insert(0, DATAGEN)

from _grounds import person_in  # noqa: E402


def replace_ground(path, old, new):
    """Replaces the ground `old` of a table (a whole tab-separated field, or one
    entry of a field of grounds separated by ';') by `new`."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for start in ("\t", ";"):
        for end in ("\t", "\n", ";"):
            if start + old + end in text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(start + old + end, start + new + end, 1))
                return
    raise AssertionError(f"{path}: no ground {old!r}")


class PersonNames(unittest.TestCase):
    def test_whole_words_without_case_or_accents(self):
        cases = [
            ("Estadio Santiago Bernabeu", "Santiago Bernabéu"),
            ("STADE PIERRE-MAUROY", "Pierre Mauroy"),
            ("Estadio de Chamartín", None),
            ("Bloomfield Road", None),
            ("Stade annexe (Péron)", None),
            ("", None),
        ]
        for ground, person in cases:
            with self.subTest(ground=ground):
                self.assertEqual(person_in(ground), person)


class GeneratorsRefuse(unittest.TestCase):
    # (generator, data file, a ground of the file, the person's name put there)
    CASES = [
        ("clubs.py", "world/league_clubs.tsv", "Estadio de Chamartín", "Estadio Santiago Bernabéu"),
        ("clubs.py", "world/pool_clubs.tsv", "Stade de l'Étoile rouge", "Stade Rajko-Mitić"),
        ("ext_leagues.py", "world/ext_clubs.tsv", "Estadio de Medellín", "Estadio Atanasio Girardot"),
        ("world_extras.py", "world/nation_stadiums.tsv", "Stade du Heysel", "Stade Roi-Baudouin"),
        ("world_extras.py", "world/overseas.tsv", "Stade de Magenta", "Stade Numa-Daly"),
        ("women.py", "women/clubs.tsv", "Academy Stadium", "Stade Raymond-Kopa"),
        ("france_clubs.py", "france/ligue1.tsv", "Grand Stade Lille Métropole", "Stade Pierre-Mauroy"),
        ("history.py", "history/final_venues.tsv", "Estadio de Chamartín (Madrid)",
         "Stade Santiago-Bernabéu (Madrid)"),
        ("legends.py", "legends/editions.tsv", "Estadio Pocitos (Montevideo)",
         "Stadio Giuseppe Meazza (Milan)"),
        ("host_venues.py", "intl/host_venues.tsv", "Estadio de Chamartín (Madrid)",
         "Estadio Santiago Bernabéu (Madrid)"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="zv_grounds_")
        cls.data = os.path.join(cls.scratch, "data")
        shutil.copytree(os.path.join(ROOT, "data"), cls.data)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def run_generator(self, script):
        out = os.path.join(self.scratch, "out.cpp")
        return subprocess.run([sys.executable, os.path.join(DATAGEN, script), self.data, out],
                              capture_output=True, text=True)

    def test_the_tables_pass(self):
        for script in sorted({c[0] for c in self.CASES}):
            with self.subTest(script=script):
                result = self.run_generator(script)
                self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_person_named_ground_stops_the_build(self):
        for script, table, ground, person in self.CASES:
            with self.subTest(table=table):
                path = os.path.join(self.data, table)
                replace_ground(path, ground, person)
                result = self.run_generator(script)
                self.assertNotEqual(result.returncode, 0, f"{script} accepted {person!r}")
                self.assertIn("named after a person", result.stderr)
                self.assertIn(person, result.stderr)
                shutil.copy(os.path.join(ROOT, "data", table), path)


if __name__ == "__main__":
    unittest.main()
