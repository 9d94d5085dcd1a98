#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Velmora need,
# make included, so it works on a Debian 12 that has nothing but git.
# Idempotent: only missing packages are installed, and the package lists are
# refreshed only when something is missing. Runs as root, or as a user who
# may use sudo; with neither, it says what to do and stops.
set -euo pipefail

PACKAGES=(
  # build
  make build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  # translations: lupdate and lrelease, and Qt's own texts in the other languages
  qt6-l10n-tools qt6-translations-l10n
  # the print system's word on a job handed to it
  libcups2-dev
  # the report's PDF files are compressed with zlib
  zlib1g-dev
  # the font configuration is read beside the application's making
  libfontconfig-dev
  # help file: chmcmd compiles it, chmlib reads it
  fp-utils libchm-dev
  # icons rendered from SVG at build time
  librsvg2-bin
  # the Debian package: dpkg-shlibdeps finds the libraries it depends on, and
  # cpack needs file to tell which installed files are programs
  dpkg-dev file
  # tests and benchmarks
  libgtest-dev libbenchmark-dev poppler-utils appstream desktop-file-utils
  # bench/startup.sh: an X server of its own, and the watcher of its windows
  xvfb libxcb1-dev
  # printing_test runs a print server of its own with a PDF queue
  cups printer-driver-cups-pdf
  # locale sources: the number tests build real locales under the build tree
  locales
  # fonts for the windows, the report and the offscreen tests
  fonts-dejavu-core fontconfig
  # the code's layout (make format, make check-format) and its lint (make lint)
  clang-format clang-tidy clazy
)
PACKAGES+=("$@")

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "install-deps: this script needs a Debian system (dpkg and apt-get)." >&2
  echo "Install these packages with your system's tools instead: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "install-deps: these packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root. Either run this once as root:" >&2
    echo "  su -c 'bash $(pwd)/scripts/install-deps.sh'" >&2
    echo "or install sudo and add yourself to the sudo group, then run the command again." >&2
    exit 1
  fi
fi

echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
