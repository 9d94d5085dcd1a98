#!/bin/sh
# The table `make bench` ends with: each figure against its goal, so that a
# change that loses a gain shows at once.
#   sh bench/summary.sh RESULTS_FOLDER
# The folder holds figures.tsv (the scripts' "name<TAB>value" lines) and
# what each Google Benchmark program printed (NAME.txt).
set -eu
results=$1
figures=$results/figures.tsv
touch "$figures"

# A Google Benchmark figure in microseconds: program, benchmark name. Its
# line reads "name time unit cpu unit iterations ...".
benchmark_us() {
  [ -f "$results/$1.txt" ] || return 0
  awk -v name="$2" '$1 == name {
      f = ($3 == "ns") ? 0.001 : ($3 == "ms") ? 1000 : ($3 == "s") ? 1000000 : 1
      printf "%.1f", $2 * f }' "$results/$1.txt"
}
repaint=$(benchmark_us mainwindow_bench BM_RepaintGrid/1280/800)
[ -z "$repaint" ] || printf 'grid_repaint_1280x800_us\t%s\n' "$repaint" >>"$figures"

# name, goal, "max" (at most the goal) or "min" (at least), what it is.
goals='startup_time_ratio	1.05	max	launch to first window, velmora / bare Qt window
startup_memory_ratio	1.10	max	peak memory at first window, velmora / bare Qt window
first_paint_ratio	1.20	max	in one process, window to first paint, main / bare
pdf_export_ms	45	max	velmora --export-pdf of 100 vehicles, ms
pdf_speedup_over_libreoffice	20	min	LibreOffice time / velmora time, same PDF job
grid_repaint_1280x800_us	1000	max	full grid repaint at 1280 x 800, microseconds'

echo
echo "== Figures against their goals"
printf '%-30s %10s %8s %7s  %-5s  %s\n' figure measured goal ratio meets what
echo "$goals" | while IFS='	' read -r name goal kind what; do
  value=$(awk -F'\t' -v n="$name" '$1 == n {v = $2} END {print v}' "$figures")
  if [ -z "$value" ]; then
    printf '%-30s %10s %8s %7s  %-5s  %s\n' "$name" - "$goal" - "-" "$what (not measured)"
    continue
  fi
  awk -v n="$name" -v v="$value" -v g="$goal" -v k="$kind" -v w="$what" 'BEGIN {
      ok = (k == "max") ? (v <= g) : (v >= g)
      printf "%-30s %10s %8s %7.2f  %-5s  %s\n", n, v, (k == "max" ? "<= " : ">= ") g, v / g, ok ? "yes" : "NO", w }'
done
