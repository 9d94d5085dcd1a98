#!/bin/sh
# Whole-process exports of a 100-vehicle project from the command line:
# velmora --export-csv and --export-pdf from launch to exit, and, where
# LibreOffice is installed, soffice --headless --convert-to pdf of the same
# 100 vehicles as CSV, started in turn with the PDF export so that both
# meet the same machine. Needs no display.
#   sh bench/commandline.sh                 (from the source tree, build in build/)
#   BUILD=build RUNS=20 sh bench/commandline.sh
# With BENCH_RESULTS=FILE it adds its figures to FILE for bench/summary.sh.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
case $build in /*) ;; *) build=$here/$build ;; esac
velmora=${VELMORA:-$build/bin/velmora}
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/fuzz/corpus/project_file/hundred.car" "$work/hundred.car"

run_us() {  # one process, wall time in microseconds, added to the file $1
  file=$1; shift
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 )) >>"$file"
}

median() { sort -n "$1" | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

csv="$velmora --export-csv $work/out.csv $work/hundred.car"
pdf="$velmora --export-pdf $work/out.pdf $work/hundred.car"
$csv >/dev/null 2>&1; $pdf >/dev/null 2>&1  # warm the file cache
office=
if command -v soffice >/dev/null 2>&1; then
  "$velmora" --export-csv "$work/sheet.csv" "$work/hundred.car"
  # A profile of its own, made by a first start that is not counted.
  office="soffice -env:UserInstallation=file://$work/lo-profile --headless --convert-to pdf --outdir $work/lo $work/sheet.csv"
  $office >/dev/null 2>&1
fi
i=0
while [ $i -lt "$runs" ]; do
  run_us "$work/csv" $csv
  run_us "$work/pdf" $pdf
  [ -z "$office" ] || run_us "$work/office" $office
  i=$((i + 1))
done
echo "velmora --export-csv, 100 vehicles: median of $runs runs $(median "$work/csv") ms"
echo "velmora --export-pdf, 100 vehicles: median of $runs runs $(median "$work/pdf") ms ($(pages "$work/out.pdf") pages)"
[ -z "${BENCH_RESULTS:-}" ] || printf 'pdf_export_ms\t%s\n' "$(median "$work/pdf")" >>"$BENCH_RESULTS"
if [ -n "$office" ]; then
  echo "soffice --headless --convert-to pdf, the same 100 vehicles as CSV: median of $runs runs $(median "$work/office") ms ($(pages "$work/lo/sheet.pdf") pages)"
  speedup=$(awk -v o="$(median "$work/office")" -v p="$(median "$work/pdf")" 'BEGIN {printf "%.1f", o / p}')
  echo "velmora's PDF is ${speedup} times as fast"
  [ -z "${BENCH_RESULTS:-}" ] || printf 'pdf_speedup_over_libreoffice\t%s\n' "$speedup" >>"$BENCH_RESULTS"
else
  echo "soffice not installed: no LibreOffice figure"
fi
