"""The French clubs' generator refuses a named reserve side coded as its first team.

Each case copies the data folder, gives one reserve side of one table its first
team's own code and runs the generator: the build must stop with a message
naming the row and the code it wants (the first team's cut to four letters,
then the reserve's letter).
Run by CTest; alone: python3 -m unittest discover -s tests/tools -p '*_test.py'
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "datagen", "france_clubs.py")


class ReserveCodes(unittest.TestCase):
    # (table, reserve side, its code, the first team's code put there)
    CASES = [
        ("national1.tsv", "RC Lens B", "RCLB", "RCL"),
        ("national2.tsv", "Olympique Lyonnais B", "OLB", "OL"),
        ("national2.tsv", "ESTAC Troyes B", "ESTAB", "ESTAC"),
        ("reserves_r1.tsv", "Le Mans FC B", "LMFCB", "LMFC"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="zv_reserve_codes_")
        cls.data = os.path.join(cls.scratch, "data")
        shutil.copytree(os.path.join(ROOT, "data"), cls.data)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def run_generator(self):
        out = os.path.join(self.scratch, "out.cpp")
        return subprocess.run([sys.executable, SCRIPT, self.data, out], capture_output=True, text=True)

    def test_the_tables_pass(self):
        result = self.run_generator()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_reserve_with_its_first_teams_code_stops_the_build(self):
        for table, name, code, first in self.CASES:
            with self.subTest(name=name):
                path = os.path.join(self.data, "france", table)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                row = f"\n{name}\t{code}\t"
                self.assertIn(row, text)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text.replace(row, f"\n{name}\t{first}\t", 1))
                result = self.run_generator()
                shutil.copy(os.path.join(ROOT, "data", "france", table), path)
                self.assertNotEqual(result.returncode, 0, f"accepted {name} coded {first!r}")
                self.assertIn(name, result.stderr)
                self.assertIn(f"a reserve's is {code!r}", result.stderr)


if __name__ == "__main__":
    unittest.main()
