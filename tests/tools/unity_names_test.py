"""The build compiles each directory's sources in batches (CMakeLists.txt,
zv_batched): the names a source keeps to itself must be unique within its
directory, or a batch stops the build or, worse, turns two helpers into
overloads of one name. tools/unity_names.py finds them; this checks the tree
and the finder itself.
Run by CTest; alone: python3 -m unittest discover -s tests/tools -p '*_test.py'
"""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import unity_names  # noqa: E402


def batched_dirs():
    """Every directory whose sources the build batches."""
    dirs = [os.path.join(ROOT, "bench")]
    tests = os.path.join(ROOT, "tests")
    dirs += [os.path.join(tests, d) for d in sorted(os.listdir(tests))
             if os.path.isdir(os.path.join(tests, d)) and d not in ("support", "tools")]
    return dirs


class TheTree(unittest.TestCase):
    def test_no_two_sources_of_a_batched_directory_share_a_local_name(self):
        run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "unity_names.py")] + batched_dirs(),
                             capture_output=True, text=True)
        self.assertEqual(run.stdout, "", "names that would meet in one batch; rename them or share them in a header")
        self.assertEqual(run.returncode, 0)


class TheFinder(unittest.TestCase):
    def clashes(self, sources):
        with tempfile.TemporaryDirectory() as d:
            paths = []
            for name, text in sources.items():
                path = os.path.join(d, name)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                paths.append(path)
            found = unity_names.clashes(sorted(p for p in paths if p.endswith(".cpp")),
                                        sorted(p for p in paths if p.endswith(".h")))
            return sorted(found)

    def test_what_meets_and_what_does_not(self):
        cases = [
            # (what the two sources hold, the names that meet)
            ({"a.cpp": "namespace {\nint helper(int x) { return x; }\n}\n",
              "b.cpp": "namespace {\nfloat helper(float x) { return x; }\n}\n"}, ["helper"]),
            ({"a.cpp": "static const char* NAME = \"a\";\n", "b.cpp": "constexpr int NAME = 2, OTHER = 3;\n"}, ["NAME"]),
            ({"a.cpp": "namespace {\nstruct Row { int x; };\n}\n", "b.cpp": "namespace {\nusing Row = int;\n}\n"}, ["Row"]),
            ({"a.cpp": "namespace {\nenum Kind { KIND_A, KIND_B };\n}\n", "b.cpp": "constexpr int KIND_B = 1;\n"},
             ["KIND_B"]),
            ({"a.cpp": "#define LIMIT 3\n", "b.cpp": "#define LIMIT 4\n"}, ["LIMIT"]),
            # a file-local name against a name a header declares
            ({"a.cpp": "namespace {\nint score() { return 1; }\n}\n", "h.h": "int score();\n"}, ["score"]),
            # two headers that both define one function
            ({"a.cpp": "", "g.h": "inline int twice(int x) { return 2 * x; }\n",
              "h.h": "inline int twice(int x) { return x + x; }\n"}, ["twice"]),
            # names in comments and strings, functions with external linkage, members
            # defined out of their class, names in named namespaces, test macros
            ({"a.cpp": "// int helper() {}\nconst char* s = \"helper\";\nint Foo::helper() { return 0; }\n"
                       "namespace one {\nnamespace {\nint helper() { return 1; }\n}\n}\n",
              "b.cpp": "int helper() { return 2; }\nTEST(Suite, helper) {}\n"
                       "namespace two {\nnamespace {\nint helper() { return 3; }\n}\n}\n"}, []),
            # arguments in braces are no blocks
            ({"a.cpp": "BENCHMARK(BM_A)->Args({1, 2})->Unit(benchmark::kMillisecond);\nstatic int Unit = 1;\n",
              "b.cpp": "BENCHMARK(BM_B)->Args({3, 4});\n"}, []),
        ]
        for sources, expected in cases:
            with self.subTest(sources=sources):
                self.assertEqual(self.clashes(sources), expected)


if __name__ == "__main__":
    unittest.main()
