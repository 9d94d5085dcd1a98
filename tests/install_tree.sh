#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks the tree a desktop sees.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in lib/velmora/velmora lib/velmora/QUENLO.chm \
         lib/velmora/translations/velmora_de.qm lib/velmora/translations/velmora_fr.qm \
         lib/velmora/translations/velmora_es.qm lib/velmora/translations/velmora_pt_BR.qm \
         share/applications/org.velmora.Velmora.desktop \
         share/mime/packages/org.velmora.Velmora.xml \
         share/metainfo/org.velmora.Velmora.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg \
         share/icons/hicolor/48x48/apps/org.velmora.Velmora.png \
         share/man/man1/velmora.1.gz \
         share/bash-completion/completions/velmora; do
  [ -s "$prefix/$f" ] || fail "$f missing"
done
[ -x "$prefix/lib/velmora/velmora" ] || fail "the program is not executable"
[ -L "$prefix/bin/velmora" ] || fail "bin/velmora is not a link"
[ "$(readlink "$prefix/bin/velmora")" = "../lib/velmora/velmora" ] || fail "bin/velmora points elsewhere"
[ "$(readlink -f "$prefix/bin/velmora")" = "$(readlink -f "$prefix/lib/velmora/velmora")" ] || fail "the link does not resolve"
[ -f "$(dirname "$(readlink -f "$prefix/bin/velmora")")/QUENLO.chm" ] || fail "the help file is not beside the program"
# The installed program finds its translations through the link, and the
# desktop file and AppStream data name it in the four languages.
LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= XDG_CONFIG_HOME="$prefix/config" "$prefix/bin/velmora" --help | grep -q '^Aufruf: velmora' \
  || fail "the installed program does not speak German"
for lang in de fr es pt_BR; do
  grep -q "^Comment\[$lang\]=" "$prefix/share/applications/org.velmora.Velmora.desktop" || fail "no $lang comment"
  grep -q "<summary xml:lang=\"$lang\">" "$prefix/share/metainfo/org.velmora.Velmora.metainfo.xml" || fail "no $lang summary"
done
# PNG width and height, big-endian, at bytes 16..23.
[ "$(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png" | tr -s ' ')" = " 0 0 0 48 0 0 0 48" ] \
  || fail "the PNG icon is not 48x48"
desktop-file-validate "$prefix/share/applications/org.velmora.Velmora.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.velmora.Velmora.metainfo.xml" >/dev/null
grep -q '^Exec=velmora %f$' "$prefix/share/applications/org.velmora.Velmora.desktop" || fail "Exec line"
grep -q 'pattern="\*.car"' "$prefix/share/mime/packages/org.velmora.Velmora.xml" || fail "mime glob"
echo "install tree ok"
