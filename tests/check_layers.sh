#!/usr/bin/env bash
# Fails when a source file includes a header of a layer it may not use. The
# layers, lowest first: core <- platform <- widgets <- help <- entry, output,
# welcome <- app; entry, output and welcome do not use one another. The
# build refuses such an include as well (src/CMakeLists.txt); this says
# which file and line.
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src"

declare -A allowed=(
  [core]="core"
  [platform]="core platform"
  [widgets]="core platform widgets"
  [help]="core platform widgets help"
  [entry]="core platform widgets help entry"
  [output]="core platform widgets help output"
  [welcome]="core platform widgets help welcome"
  [app]="core platform widgets help entry output welcome app"
)

status=0
for layer in */; do
  layer=${layer%/}
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "src/$layer: a folder that is no layer; name it in tests/check_layers.sh and src/CMakeLists.txt"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
    case $target in
      ../* | */../*) ;;
      */*) [[ " ${allowed[$layer]} " == *" ${target%%/*} "* ]] && continue ;;
      *) continue ;;  # a header beside the file itself
    esac
    echo "src/$file:$line: $layer may not include \"$target\""
    status=1
  done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer" || true)
done

# The rule in its plainest form: nothing outside app/ sees the main window.
if grep -rn '#include "app/' . --include='*.cpp' --include='*.h' | grep -v '^\./app/'; then
  status=1
fi
[ $status -eq 0 ] && echo "layers ok"
exit $status
