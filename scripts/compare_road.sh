#!/bin/bash
# The memory road and a fresh load, side by side for two builds of the
# benchmarks, interleaved: each round runs the first binary then the second.
# Usage: scripts/compare_road.sh OLD_BENCH NEW_BENCH OUTDIR [ROUNDS]
# Each run's figures are in OUTDIR as JSON, with the load average and the
# transparent-huge-page setting in OUTDIR/log.txt. Ends with each binary
# loading the other's five-season save (the file format both ways) and a
# byte comparison of the two saves.
set -u
OLD=$1; NEW=$2; OUT=$3; ROUNDS=${4:-2}
mkdir -p "$OUT"
for round in $(seq 1 "$ROUNDS"); do
    for which in old new; do
        BIN=$OLD; [ "$which" = new ] && BIN=$NEW
        echo "== round $round $which road, load $(cat /proc/loadavg), thp $(cat /sys/kernel/mm/transparent_hugepage/enabled)" >> "$OUT/log.txt"
        ZV_ROAD_SAVE="$OUT/$which.sav" "$BIN" --benchmark_filter='BM_CareerRoad' --benchmark_format=json \
            > "$OUT/road-$which-$round.json" 2>> "$OUT/log.txt"
        echo "== round $round $which fresh load, load $(cat /proc/loadavg)" >> "$OUT/log.txt"
        ZV_ROAD_SAVE="$OUT/$which.sav" "$BIN" --benchmark_filter='BM_CareerFreshLoad' --benchmark_format=json \
            > "$OUT/fresh-$which-$round.json" 2>> "$OUT/log.txt"
    done
done
ZV_ROAD_SAVE="$OUT/new.sav" "$OLD" --benchmark_filter='BM_CareerFreshLoad' --benchmark_format=json \
    > "$OUT/cross-old-loads-new.json" 2>> "$OUT/log.txt"
ZV_ROAD_SAVE="$OUT/old.sav" "$NEW" --benchmark_filter='BM_CareerFreshLoad' --benchmark_format=json \
    > "$OUT/cross-new-loads-old.json" 2>> "$OUT/log.txt"
if cmp -s "$OUT/old.sav" "$OUT/new.sav"; then echo "== the two saves are the same bytes" >> "$OUT/log.txt"
else echo "== the two saves differ" >> "$OUT/log.txt"; fi
echo "== done, load $(cat /proc/loadavg)" >> "$OUT/log.txt"
