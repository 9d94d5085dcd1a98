#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Velmora need.
# Idempotent: only missing packages are installed, and the package lists are
# refreshed only when something is missing.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  # help file: chmcmd compiles it, chmlib reads it
  fp-utils libchm-dev
  # icons rendered from SVG at build time
  librsvg2-bin
  # tests and benchmarks
  libgtest-dev libbenchmark-dev poppler-utils appstream desktop-file-utils
  # fonts for the windows, the report and the offscreen tests
  fonts-dejavu-core fontconfig
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
