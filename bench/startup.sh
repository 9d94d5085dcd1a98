#!/bin/sh
# Whole-process start-up: from launching the program to its first painted
# grid (with 100 vehicles), against a plain Qt window with a 100-row table.
# Run from the build folder, under a display (e.g. xvfb-run -a sh ../bench/startup.sh).
#   RUNS=20 sh ../bench/startup.sh
set -eu
bench=${BENCH:-bench/mainwindow_bench}
runs=${RUNS:-15}

run_ms() {  # one process, wall time in milliseconds
  start=$(date +%s%N)
  "$bench" --first-paint "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

run_ms main >/dev/null; run_ms bare >/dev/null  # warm the file cache
main_file=$(mktemp); bare_file=$(mktemp)
i=0
while [ $i -lt "$runs" ]; do
  run_ms main >>"$main_file"
  run_ms bare >>"$bare_file"
  i=$((i + 1))
done
main=$(median <"$main_file"); bare=$(median <"$bare_file")
rm -f "$main_file" "$bare_file"
echo "start to first paint, median of $runs: main window ${main} ms, bare table window ${bare} ms"
awk -v m="$main" -v b="$bare" 'BEGIN {printf "ratio %.3f\n", m / b}'
