#!/usr/bin/env python3
"""Turns the tests of one GoogleTest program into CTest's tests.

Starting a test program and setting up its shell costs about a tenth of a
second, as much as most tests themselves, so the cheap tests of a suite run
together in one process: a CTest test is a suite, or a run of its tests of at
most CHUNK seconds, or one test that costs more on its own. Each gets its
cost (CTest's COST property) from tests/test_costs.tsv, so that CTest starts
the longest first and two cores never end on one long test; a test the table
does not know costs DEFAULT_COST.

Every group writes GoogleTest's JSON report into <build>/test-output/timings/;
tools/test_costs.py turns those reports into a new table after a run.

    test_groups.py PROGRAM COSTS OUT WORKDIR

writes OUT, a CTest script that adds the program's tests.
"""
import os
import re
import subprocess
import sys

CHUNK = 20.0          # seconds of tests at most in one process
DEFAULT_COST = 0.3    # a test the table does not know


def listed_tests(program):
    """[(suite, test, display name)] in the program's order. A parameterised
    test is shown, as CTest's GoogleTest module shows it, with its value."""
    out = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    tests, suite = [], None
    for line in out.splitlines():
        if not line.strip() or line.startswith("Running main()"):
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip().rstrip(".")
            continue
        name, _, comment = line.strip().partition("#")
        name = name.strip()
        display = f"{suite}.{name}"
        m = re.match(r"\s*GetParam\(\) = (.*)$", comment)
        if m and "/" in name:
            display = f"{suite}.{name.rsplit('/', 1)[0]}/{m.group(1).strip()}"
        tests.append((suite, name, display))
    return tests


def read_costs(path):
    costs = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or "\t" not in line:
                    continue
                name, seconds = line.rstrip("\n").split("\t")[:2]
                costs[name] = float(seconds)
    return costs


def groups(tests, costs):
    """[(CTest name, [(suite, test, display)], cost)]: each suite's tests in
    order, cut before a test that would take a group over CHUNK seconds."""
    out = []
    by_suite = {}
    for t in tests:
        by_suite.setdefault(t[0], []).append(t)
    for suite, members in by_suite.items():
        chunks, chunk, cost = [], [], 0.0
        for t in members:
            c = costs.get(f"{t[0]}.{t[1]}", DEFAULT_COST)
            if chunk and cost + c > CHUNK:
                chunks.append((chunk, cost))
                chunk, cost = [], 0.0
            chunk.append(t)
            cost += c
        chunks.append((chunk, cost))
        for i, (chunk, cost) in enumerate(chunks):
            if len(chunks) == 1 and len(chunk) > 1:
                name = suite
            elif len(chunk) == 1:
                name = chunk[0][2]
            else:
                name = f"{suite}[{i + 1}]"
            out.append((name, chunk, cost))
    return out


def bracket(text):
    """A CMake bracket argument holding the text as it is."""
    level = 1
    while f"]{'=' * level}]" in text:
        level += 1
    return f"[{'=' * level}[{text}]{'=' * level}]"


def main(argv):
    program, costs_path, out_path, workdir = argv
    tests = listed_tests(program)
    costs = read_costs(costs_path)
    timings = os.path.join(workdir, "test-output", "timings")
    stem = os.path.basename(program)
    lines = []
    for n, (name, chunk, cost) in enumerate(groups(tests, costs)):
        suites = {t[0] for t in chunk}
        whole = len(suites) == 1 and len(chunk) == len([t for t in tests if t[0] == chunk[0][0]])
        pattern = f"{chunk[0][0]}.*" if whole else ":".join(f"{t[0]}.{t[1]}" for t in chunk)
        report = os.path.join(timings, f"{stem}-{n}.json")
        lines.append(f"add_test({bracket(name)} {bracket(program)} {bracket('--gtest_filter=' + pattern)} "
                     f"{bracket('--gtest_output=json:' + report)})")
        props = f"WORKING_DIRECTORY {bracket(workdir)} COST {cost:.2f}"
        if len(chunk) == 1:
            # A test GoogleTest skips is shown skipped; in a group it only passes.
            props += " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]"
        lines.append(f"set_tests_properties({bracket(name)} PROPERTIES {props})")
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    os.makedirs(timings, exist_ok=True)
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
