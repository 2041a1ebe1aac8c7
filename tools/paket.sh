#!/usr/bin/env bash
# Sets up what is missing, builds, and writes the Debian package build/veltaro_<Version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/abhaengigkeiten.sh

installiere_pakete "${VELTARO_PAKETE[@]}"
installiere_npm
baue build -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF
(cd build && cpack -G DEB >/dev/null)
ls build/veltaro_*_amd64.deb
