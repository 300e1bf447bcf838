#!/usr/bin/env python3
"""Prints the figures of a scripts/compare_road.sh run, one line per run.

    road_summary.py OUTDIR

For each build (old, new) and round: the CPU seconds of each of the five
seasons and season changes of a career that has lived (BM_CareerSeason/, no
save or load between seasons) and of the road (a save and a load after each
change), the road's peak resident memory, the wall times of the save and the
load after five seasons and of the load over the running career, and the
fresh program's load with its peak.
"""
import glob
import json
import os
import re
import sys


def first_benchmark(path):
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return None
    runs = data.get("benchmarks", [])
    return runs[0] if runs else None


def per_season(b, kind):
    return " ".join("%.1f" % b.get("%s_%d_cpu_s" % (kind, i), 0.0) for i in range(1, 6))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    runs = {}
    for path in glob.glob(os.path.join(out, "*-*-*.json")):
        m = re.match(r"(road|fresh|season)-(\w+)-(\d+)\.json$", os.path.basename(path))
        if m:
            runs.setdefault((m.group(2), int(m.group(3))), {})[m.group(1)] = first_benchmark(path)
    print("CPU seconds per season and per season change; wall seconds for the save and the loads")
    for (build, rnd) in sorted(runs, key=lambda k: (k[1], k[0])):
        r = runs[(build, rnd)]
        print("== %s, round %d" % (build, rnd))
        lived, road, fresh = r.get("season"), r.get("road"), r.get("fresh")
        if lived:
            print("  lived career: seasons %s | changes %s" % (per_season(lived, "season"), per_season(lived, "change")))
        if road:
            print("  road:         seasons %s | changes %s" % (per_season(road, "season"), per_season(road, "change")))
            print("  road: peak %.0f MiB, save after five %.2f s, load after five %.2f s, load over the running career %.2f s"
                  % (road.get("peak_MiB", 0), road.get("save5_s", 0), road.get("load5_s", 0), road.get("load_over_s", 0)))
        if fresh:
            print("  fresh program's load: %.2f s, peak %.0f MiB" % (fresh.get("load_s", 0), fresh.get("peak_MiB", 0)))


if __name__ == "__main__":
    main()
