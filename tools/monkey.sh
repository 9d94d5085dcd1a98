#!/usr/bin/env bash
# A GUI monkey: runs Velmora built with AddressSanitizer and
# UndefinedBehaviorSanitizer under Xvfb with a window manager, sends random
# clicks, keys and drags for a while, answers dialogs now and then, starts the
# program again whenever it exits, and counts what happened.
#
#   tools/monkey.sh [MINUTES]            (default 10)
#   MONKEY_SEED=42 tools/monkey.sh 30    (a repeatable run)
#
# Needs xvfb, xdotool and openbox (installed here when missing) and the
# sanitizer build (made in build-asan/ when missing). Everything the program
# writes (settings, projects, printed PDFs) stays in a temporary home folder.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
seed=${MONKEY_SEED:-$$}
RANDOM=$seed

bash scripts/install-deps.sh xvfb xauth xdotool openbox x11-utils
if [ ! -x build-asan/bin/velmora ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$(nproc)" --target velmora
fi
program=$(readlink -f build-asan/bin/velmora)

work=$(mktemp -d /tmp/velmora-monkey.XXXXXX)
mkdir -p "$work/home" "$work/reports" "$work/projects" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
echo "monkey: seed $seed, $minutes minutes, work folder $work"

# A free display, a screen and a window manager.
display=:$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((90 + RANDOM % 100)); done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!

app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

starts=0 exits=0 crashes=0 events=0
supp=$(readlink -f tests/sanitizer/lsan.supp)
start_program() {
  # Now and then a project named on the command line, as a file manager does.
  local args=()
  local projects=()
  for f in "$work"/projects/*.car "$work"/home/*.car; do [ -f "$f" ] && projects+=("$f"); done
  if [ $((RANDOM % 4)) -eq 0 ] && [ ${#projects[@]} -gt 0 ]; then args+=("${projects[RANDOM % ${#projects[@]}]}"); fi
  (cd "$work/projects" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
     ASAN_OPTIONS="detect_leaks=1:log_path=$work/reports/asan" \
     LSAN_OPTIONS="suppressions=$supp:print_suppressions=0" \
     UBSAN_OPTIONS="print_stacktrace=1:log_path=$work/reports/ubsan" \
     exec "$program" "${args[@]}" >>"$work/program.log" 2>&1) &
  app_pid=$!
  starts=$((starts + 1))
  sleep 1.5
}

# Keys a user might press. No "/", "~" or "." so that a file dialog cannot be
# steered out of the work folder by typing.
keys=(Return Return Escape Tab shift+Tab Up Down Left Right Prior Next Home End space
      BackSpace Delete F1 a b c x 1 2 5 0 minus plus e
      ctrl+n ctrl+o ctrl+s ctrl+shift+s ctrl+p ctrl+c ctrl+v ctrl+z ctrl+y ctrl+shift+z ctrl+a
      alt+f alt+e alt+o alt+h alt+v Menu shift+F10 alt+n alt+b alt+F4)

random_point() {
  # Somewhere in the focused window, or anywhere on the screen.
  local geo
  if geo=$(xdotool getactivewindow getwindowgeometry --shell 2>/dev/null); then
    eval "$geo"
    echo $((X + RANDOM % (WIDTH > 0 ? WIDTH : 1))) $((Y + RANDOM % (HEIGHT > 0 ? HEIGHT : 1)))
  else
    echo $((RANDOM % 1280)) $((RANDOM % 800))
  fi
}

end=$(( $(date +%s) + minutes * 60 ))
start_program
while [ "$(date +%s)" -lt "$end" ]; do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    # A sanitizer report ends the program with status 1 (counted with the
    # reports below); a signal or any other failure is a crash.
    if [ "$status" -eq 0 ]; then exits=$((exits + 1))
    elif [ "$status" -ne 1 ] || ! grep -q -s -E "ERROR: |runtime error" "$work"/reports/*."$app_pid"; then
      crashes=$((crashes + 1)); echo "monkey: pid $app_pid ended with status $status" >>"$work/program.log"
    fi
    start_program
    continue
  fi
  case $((RANDOM % 10)) in
    0|1|2|3)  # a click, sometimes a double or right click
      read -r x y < <(random_point)
      button=1; [ $((RANDOM % 6)) -eq 0 ] && button=3
      repeat=1; [ $((RANDOM % 5)) -eq 0 ] && repeat=2
      xdotool mousemove "$x" "$y" click --repeat "$repeat" "$button" 2>/dev/null || true ;;
    4)  # a drag
      read -r x y < <(random_point); read -r x2 y2 < <(random_point)
      xdotool mousemove "$x" "$y" mousedown 1 mousemove "$x2" "$y2" mouseup 1 2>/dev/null || true ;;
    5)  # answer whatever dialog is up
      xdotool key --clearmodifiers "$( [ $((RANDOM % 2)) -eq 0 ] && echo Return || echo Escape )" 2>/dev/null || true ;;
    *)  xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true ;;
  esac
  events=$((events + 1))
  sleep 0.0$((RANDOM % 10))
done
kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null || true

# A report is a file that names an error; a summary of suppressions is none.
# (grep finds nothing in a good run: that is no failure of the script.)
reports=$({ grep -l -E "ERROR: |runtime error" -r "$work/reports" 2>/dev/null || true; } | wc -l)
echo "monkey: $minutes min, $events events, $starts starts, $exits exits, $crashes crashes, $reports sanitizer reports"
if [ "$reports" -gt 0 ]; then
  echo "monkey: reports:"
  grep -l -E "ERROR: |runtime error" -r "$work/reports"
fi
