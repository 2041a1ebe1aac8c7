#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/abhaengigkeiten.sh

installiere_pakete "${VELTARO_PAKETE[@]}"
installiere_npm
baue build
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600
