#!/bin/sh
# Start-up as a person sees it, against a plain Qt program that shows a
# table of the same 100 vehicles (bench/bare_window.cpp), the two started
# in turn so that both meet the same machine:
#  - the whole process, from launch to its first window mapped on the X
#    display, and its peak memory (resident) at that moment: velmora with a
#    100-vehicle project named on the command line, as a new user (a
#    settings folder of its own each time, so the deal pane shows as it
#    does at first);
#  - in one process, from making the window to its first painted grid
#    (mainwindow_bench --first-paint), and for comparison the plain window
#    at the size ours opens at with the deal pane (more cells to paint).
# Starts an X server of its own (Xvfb, no window manager).
#   sh bench/startup.sh                     (from the source tree, build in build/)
#   BUILD=build RUNS=21 sh bench/startup.sh
# With BENCH_RESULTS=FILE it adds its figures to FILE for bench/summary.sh.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-build}
case $build in /*) ;; *) build=$here/$build ;; esac
velmora=${VELMORA:-$build/bin/velmora}
runs=${RUNS:-15}
project=$here/fuzz/corpus/project_file/hundred.car
if ! command -v Xvfb >/dev/null 2>&1 || [ ! -x "$build/bench/first_window" ]; then
  echo "startup.sh needs Xvfb and bench/first_window (xvfb, libxcb1-dev): no start-up figures"
  exit 0
fi
work=$(mktemp -d)

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
# The server ends with the script, killed or not (a reader of its output
# that stops early ends it by SIGPIPE), and is waited for, so that a run
# straight after this one never meets it still holding its display.
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' HUP INT PIPE TERM
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -lt 200 ] || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }; sleep 0.05
done
export DISPLAY=:$(cat "$work/display")
export XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM  # the X server's windows are what it times

# One start: "<microseconds> <KiB>", in a settings folder never used before.
first_window() {
  config=$(mktemp -d "$work/config.XXXXXX")
  XDG_CONFIG_HOME=$config "$build/bench/first_window" "$@"
}
first_paint() {
  config=$(mktemp -d "$work/config.XXXXXX")
  XDG_CONFIG_HOME=$config "$build/bench/mainwindow_bench" --first-paint "$@"
}

median() {  # of column $1 of the file $2, divided by $3
  awk -v c="$1" '{print $c}' "$2" | sort -n |
    awk -v d="$3" '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/d}'
}

first_window "$velmora" "$project" >/dev/null; first_window "$build/bench/bare_window" >/dev/null  # warm the caches
first_paint main >/dev/null; first_paint bare >/dev/null
start_size=$(XDG_CONFIG_HOME=$(mktemp -d "$work/config.XXXXXX") "$build/bench/mainwindow_bench" --start-size)
i=0
while [ $i -lt "$runs" ]; do
  first_window "$velmora" "$project" >>"$work/main"
  first_window "$build/bench/bare_window" >>"$work/bare"
  first_paint main >>"$work/paint-main"
  first_paint bare >>"$work/paint-bare"
  first_paint bare "$start_size" >>"$work/paint-bare-sized"
  i=$((i + 1))
done
main_ms=$(median 1 "$work/main" 1000); bare_ms=$(median 1 "$work/bare" 1000)
main_mb=$(median 2 "$work/main" 1024); bare_mb=$(median 2 "$work/bare" 1024)
paint_main=$(median 1 "$work/paint-main" 1000); paint_bare=$(median 1 "$work/paint-bare" 1000)
paint_sized=$(median 1 "$work/paint-bare-sized" 1000)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
echo "launch to first mapped window, median of $runs: velmora ${main_ms} ms, bare table window ${bare_ms} ms, ratio $(ratio "$main_ms" "$bare_ms")"
echo "peak memory at that moment: velmora ${main_mb} MiB, bare table window ${bare_mb} MiB, ratio $(ratio "$main_mb" "$bare_mb")"
echo "in one process, window made to first paint: main window ${paint_main} ms, bare table window ${paint_bare} ms, ratio $(ratio "$paint_main" "$paint_bare")"
echo "  for comparison, the bare table window at the main window's size ($start_size): ${paint_sized} ms, $(ratio "$paint_sized" "$paint_bare") times the small one; main / it $(ratio "$paint_main" "$paint_sized")"
if [ -n "${BENCH_RESULTS:-}" ]; then
  {
    printf 'startup_time_ratio\t%s\n' "$(ratio "$main_ms" "$bare_ms")"
    printf 'startup_memory_ratio\t%s\n' "$(ratio "$main_mb" "$bare_mb")"
    printf 'first_paint_ratio\t%s\n' "$(ratio "$paint_main" "$paint_bare")"
  } >>"$BENCH_RESULTS"
fi
