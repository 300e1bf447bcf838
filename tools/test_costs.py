#!/usr/bin/env python3
"""Writes tests/test_costs.tsv, the seconds each test took, from a run.

After `ctest` in a build folder, each group of GoogleTest tests has left its
JSON report in <build>/test-output/timings/, and CTest its own figures in
<build>/Testing/Temporary/CTestCostData.txt (for the tests that are no
GoogleTest program's). tools/test_groups.py reads the table when the build
makes CTest's tests: it groups the cheap tests and tells CTest what each
costs, so that the longest start first.

    python3 tools/test_costs.py [BUILD]      # BUILD: build/ by default

Measure on a quiet machine, with the tests run two at a time as CI runs them
(`taskset -c 0,1 ctest --test-dir build --parallel 2`); only the proportions
matter.
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main(argv):
    build = argv[0] if argv else os.path.join(ROOT, "build")
    seconds = {}
    for path in sorted(glob.glob(os.path.join(build, "test-output", "timings", "*.json"))):
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
        for suite in report.get("testsuites", []):
            for test in suite.get("testsuite", []):
                if test.get("result", "COMPLETED") != "COMPLETED":
                    continue
                seconds[f"{suite['name']}.{test['name']}"] = float(test["time"].rstrip("s"))
    grouped = set()
    for path in glob.glob(os.path.join(build, "test_*_groups.cmake")):
        with open(path, encoding="utf-8") as f:
            grouped.update(re.findall(r"^add_test\(\[(=+)\[(.*?)\]\1\]", f.read(), re.M))
    grouped = {name for _, name in grouped}
    cost_data = os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")
    if os.path.exists(cost_data):
        with open(cost_data, encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if line.startswith("---"):
                    break
                if len(parts) == 3 and parts[0] not in grouped and parts[0] not in seconds:
                    seconds[parts[0]] = float(parts[2])
    if not seconds:
        print("test_costs: no timings in " + build + " (run ctest first)", file=sys.stderr)
        return 1
    out = os.path.join(ROOT, "tests", "test_costs.tsv")
    with open(out, "w", encoding="utf-8") as f:
        f.write("# test\tseconds (tools/test_costs.py writes this table from a run; tools/test_groups.py reads it)\n")
        for name in sorted(seconds):
            f.write(f"{name}\t{seconds[name]:.2f}\n")
    print(f"test_costs: {len(seconds)} tests, {sum(seconds.values()):.0f} s in all, into {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
