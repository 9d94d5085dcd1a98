#!/usr/bin/env bash
# Compiles the staged help project into QUENLO.chm.
#   compile-chm.sh STAGE_FOLDER CHMCMD
#
# chmcmd stores each context-map target as the full path of the topic file it
# read, so a file compiled in the build tree would carry the build folder and
# other help viewers could not follow its context numbers. Run in a private
# mount namespace with the stage folder as the root of the file system, the
# stored paths are the topics' own paths inside the help file
# ("/page_tires.html"). Where no namespace can be made (no root and no user
# namespaces), it compiles in place and says so; the program reads both.
set -euo pipefail
stage=$(cd "$1" && pwd)
chmcmd=$(readlink -f "$2")

rooted='
  set -e
  for d in usr lib lib64 lib32 libx32 bin sbin; do
    [ -d "/$d" ] && [ ! -L "/$d" ] || continue
    mkdir -p "$STAGE/$d"
    mount --rbind "/$d" "$STAGE/$d"
  done
  for d in usr lib lib64 lib32 libx32 bin sbin; do
    [ -L "/$d" ] && ln -sfn "$(readlink "/$d")" "$STAGE/$d"
  done
  cd "$STAGE"
  exec chroot "$STAGE" "$CHMCMD" quenlo.hhp'

run_in_namespace() {
  if [ "$(id -u)" -eq 0 ]; then
    STAGE=$stage CHMCMD=$chmcmd unshare --mount --propagation private sh -c "$rooted"
  else
    STAGE=$stage CHMCMD=$chmcmd unshare --user --map-root-user --mount --propagation private sh -c "$rooted"
  fi
}

if command -v unshare >/dev/null 2>&1 && run_in_namespace >"$stage/chmcmd.log" 2>&1 && [ -s "$stage/QUENLO.chm" ]; then
  cat "$stage/chmcmd.log"
else
  echo "compile-chm: no private namespace here; the help file's context map keeps the build folder's paths" >&2
  rm -f "$stage/QUENLO.chm"
  touch "$stage/UNROOTED"
  (cd "$stage" && "$chmcmd" quenlo.hhp)
fi
