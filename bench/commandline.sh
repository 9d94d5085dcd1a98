#!/bin/sh
# Whole-process exports of a 100-vehicle project from the command line:
# velmora --export-csv and --export-pdf from launch to exit, and, where
# LibreOffice is installed, soffice --headless --convert-to pdf of the same
# 100 vehicles as CSV for comparison. Needs no display.
#   sh bench/commandline.sh                 (from the source tree, build in build/)
#   BUILD=build RUNS=20 sh bench/commandline.sh
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
case $build in /*) ;; *) build=$here/$build ;; esac
velmora=$build/bin/velmora
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/fuzz/corpus/project_file/hundred.car" "$work/hundred.car"

run_ms() {  # one process, wall time in microseconds
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

measure() {  # name, command...
  name=$1; shift
  "$@" >/dev/null 2>&1  # warm the file cache
  file=$work/times
  : >"$file"
  i=0
  while [ $i -lt "$runs" ]; do run_ms "$@" >>"$file"; i=$((i + 1)); done
  echo "$name: median of $runs runs $(median <"$file") ms"
}

measure "velmora --export-csv, 100 vehicles" "$velmora" --export-csv "$work/out.csv" "$work/hundred.car"
measure "velmora --export-pdf, 100 vehicles" "$velmora" --export-pdf "$work/out.pdf" "$work/hundred.car"
echo "  ($(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}') pages)"
if command -v soffice >/dev/null 2>&1; then
  "$velmora" --export-csv "$work/sheet.csv" "$work/hundred.car"
  # A profile of its own, so a first start does not count more than once.
  profile="-env:UserInstallation=file://$work/lo-profile"
  measure "soffice --headless --convert-to pdf, the same 100 vehicles as CSV" \
    soffice "$profile" --headless --convert-to pdf --outdir "$work/lo" "$work/sheet.csv"
  echo "  ($(pdfinfo "$work/lo/sheet.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}') pages)"
else
  echo "soffice not installed: no LibreOffice figure"
fi
