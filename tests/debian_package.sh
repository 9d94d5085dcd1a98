#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a throwaway
# root and checks what it installs and what it depends on.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }

fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$work/velmora_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work")"
[ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libqt6svg6 libchm1 libstdc++6 libcups2 fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/lib/velmora/velmora usr/lib/velmora/QUENLO.chm usr/lib/velmora/libvelmora_qtextras.so \
         usr/share/man/man1/velmora.1.gz \
         usr/lib/velmora/translations/velmora_de.qm usr/lib/velmora/translations/velmora_pt_BR.qm \
         usr/share/applications/org.velmora.Velmora.desktop usr/share/mime/packages/org.velmora.Velmora.xml \
         usr/share/metainfo/org.velmora.Velmora.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/org.velmora.Velmora.svg \
         usr/share/icons/hicolor/48x48/apps/org.velmora.Velmora.png \
         usr/share/bash-completion/completions/velmora; do
  [ -s "$root/$f" ] || fail "$f missing"
done
[ "$(readlink "$root/usr/bin/velmora")" = "../lib/velmora/velmora" ] || fail "usr/bin/velmora is not the link"
# The printing and SVG libraries come with the module, not with every start.
needed=$(readelf -d "$root/usr/lib/velmora/velmora" | grep NEEDED)
grep -qE 'libQt6(PrintSupport|Svg)' <<<"$needed" && fail "the program links the printing or SVG library: $needed"
# Nothing outside /usr.
[ "$(ls "$root")" = usr ] || fail "files outside /usr: $(ls "$root")"
zcat "$root/usr/share/man/man1/velmora.1.gz" | grep -q '^\.TH VELMORA 1' || fail "manual page"
# The unpacked program runs, without a display.
[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/velmora" --version)" = "velmora $version" ] || fail "--version"
echo "debian package ok: $(basename "$deb")"
