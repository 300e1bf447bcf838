#!/bin/bash
# Two builds of the benchmarks side by side, interleaved: each round runs the
# first binary then the second, on the cores given (ZV_CORES, "0,1" unless
# set: pinned, as CI's two cores are).
#   - BM_CareerSeason/: five seasons of a career that has lived, the CPU time
#     of each season and each season's change;
#   - BM_CareerRoad: the memory road (a save and a load after each season's
#     change), its peaks, the save's and the loads' wall times;
#   - BM_CareerFreshLoad: a fresh program loading the road's five-season save.
# Usage: scripts/compare_road.sh OLD_BENCH NEW_BENCH OUTDIR [ROUNDS]
# Each run's figures are in OUTDIR as JSON, with the load average and the
# transparent-huge-page setting in OUTDIR/log.txt; a summary of every run is
# printed at the end (tools/road_summary.py). Ends with each binary loading
# the other's five-season save (the file format both ways) and a byte
# comparison of the two saves.
set -u
OLD=$1; NEW=$2; OUT=$3; ROUNDS=${4:-2}
CORES=${ZV_CORES:-0,1}
mkdir -p "$OUT"
run() {  # run BIN NAME FILTER
    ZV_ROAD_SAVE="$OUT/$which.sav" taskset -c "$CORES" "$1" --benchmark_filter="$3" --benchmark_format=json \
        > "$OUT/$2-$which-$round.json" 2>> "$OUT/log.txt"
}
for round in $(seq 1 "$ROUNDS"); do
    for which in old new; do
        BIN=$OLD; [ "$which" = new ] && BIN=$NEW
        echo "== round $round $which seasons, load $(cat /proc/loadavg), thp $(cat /sys/kernel/mm/transparent_hugepage/enabled)" >> "$OUT/log.txt"
        run "$BIN" season 'BM_CareerSeason/'
        echo "== round $round $which road, load $(cat /proc/loadavg)" >> "$OUT/log.txt"
        run "$BIN" road 'BM_CareerRoad'
        echo "== round $round $which fresh load, load $(cat /proc/loadavg)" >> "$OUT/log.txt"
        run "$BIN" fresh 'BM_CareerFreshLoad'
    done
done
ZV_ROAD_SAVE="$OUT/new.sav" "$OLD" --benchmark_filter='BM_CareerFreshLoad' --benchmark_format=json \
    > "$OUT/cross-old-loads-new.json" 2>> "$OUT/log.txt"
ZV_ROAD_SAVE="$OUT/old.sav" "$NEW" --benchmark_filter='BM_CareerFreshLoad' --benchmark_format=json \
    > "$OUT/cross-new-loads-old.json" 2>> "$OUT/log.txt"
if cmp -s "$OUT/old.sav" "$OUT/new.sav"; then echo "== the two saves are the same bytes" >> "$OUT/log.txt"
else echo "== the two saves differ" >> "$OUT/log.txt"; fi
echo "== done, load $(cat /proc/loadavg)" >> "$OUT/log.txt"
python3 "$(dirname "$0")/../tools/road_summary.py" "$OUT"
