#!/usr/bin/env bash
# make lint: clang-tidy (the checks in .clang-tidy) and clazy (the checks
# below) over every source of src/, with the compile commands of a
# configured build. Any report fails it.
#   scripts/lint.sh [BUILD_FOLDER]      JOBS=n runs n at a time (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: $build/compile_commands.json is missing; configure first (make configure)" >&2
  exit 2
fi

# clazy's checks for faults of Qt code:
#   connect-non-signal, connect-by-name, connect-not-normalized,
#   connect-3arg-lambda, lambda-in-connect, lambda-unique-connection,
#   old-style-connect     a connect that cannot work, or works by accident:
#                         to a non-signal, through a name string, an
#                         old-style SIGNAL()/SLOT() string, a lambda with
#                         no context object or capturing locals by reference
#   overridden-signal, virtual-signal, const-signal-or-slot, incorrect-emit
#                         signals that are hidden, virtual, const or
#                         emitted wrongly
#   missing-qobject-macro a QObject subclass without Q_OBJECT (its signals,
#                         casts and object names go wrong)
#   range-loop-detach, detaching-temporary, temporary-iterator,
#   strict-iterators, container-anti-pattern
#                         an implicitly shared container copied by a loop
#                         or a call that did not mean to
#   writing-to-temporary, returning-data-from-temporary
#                         a change to, or a pointer into, a temporary
#   child-event-qobject-cast, wrong-qevent-cast, base-class-event,
#   skipped-base-method, install-event-filter
#                         event handling that casts wrongly or skips the base
#   virtual-call-ctor, qdeleteall, mutable-container-key, post-event,
#   qcolor-from-literal, qlatin1string-non-ascii, qstring-arg,
#   use-static-qregularexpression, unused-non-trivial-variable,
#   fully-qualified-moc-types, qt-macros
#                         the rest of clazy's list of real faults
clazy_checks=(
  connect-non-signal connect-by-name connect-not-normalized connect-3arg-lambda lambda-in-connect
  lambda-unique-connection old-style-connect
  overridden-signal virtual-signal const-signal-or-slot incorrect-emit
  missing-qobject-macro
  range-loop-detach detaching-temporary temporary-iterator strict-iterators container-anti-pattern
  writing-to-temporary returning-data-from-temporary
  child-event-qobject-cast wrong-qevent-cast base-class-event skipped-base-method install-event-filter
  virtual-call-ctor qdeleteall mutable-container-key post-event qcolor-from-literal qlatin1string-non-ascii
  qstring-arg use-static-qregularexpression unused-non-trivial-variable fully-qualified-moc-types qt-macros
)

mapfile -d '' sources < <(find src -name '*.cpp' -print0 | sort -z)
# The build's flags are GCC's; clang ignores the ones it does not know.
extra=(--extra-arg=-Wno-unknown-warning-option)
# A Release build's SIGNAL() and SLOT() leave out the marker by which clazy
# knows an old-style connect: clazy reads the code as a debug build would.
clazy_extra=(--extra-arg=-UQT_NO_DEBUG)
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT

echo "lint: clang-tidy over ${#sources[@]} sources"
tidy_status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 4 -P "$jobs" clang-tidy -p "$build" --quiet "${extra[@]}" >"$reports/tidy" 2>&1 || tidy_status=1

echo "lint: clazy over ${#sources[@]} sources"
clazy_status=0
checks=$(
  IFS=,
  echo "${clazy_checks[*]}"
)
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 4 -P "$jobs" clazy-standalone -p "$build/compile_commands.json" -checks="$checks" \
    --ignore-dirs='(/usr/|_autogen/)' "${extra[@]}" "${clazy_extra[@]}" >"$reports/clazy" 2>&1 || clazy_status=1

# Only the reports: the tools' counts of what they skipped in Qt's headers say nothing.
status=0
for tool in tidy clazy; do
  if grep -E 'warning:|error:' "$reports/$tool" >/dev/null; then
    grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' \
      "$reports/$tool"
    status=1
  fi
done
if [ $tidy_status -ne 0 ] || [ $clazy_status -ne 0 ]; then status=1; fi
[ $status -eq 0 ] && echo "lint ok"
exit $status
