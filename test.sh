#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/abhaengigkeiten.sh

installiere_pakete "${VELTARO_PAKETE[@]}"
installiere_npm
baue build -DVELTARO_TESTS=ON -DVELTARO_BENCH=ON
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 600

# The parsers under libFuzzer, a few seconds each, when clang can be had.
(installiere_pakete "${VELTARO_FUZZ_PAKETE[@]}") || true
if command -v clang++-14 >/dev/null; then
    fuzz_rauchtest build-fuzz
else
    echo "clang-14 fehlt: Fuzz-Rauchtests übersprungen"
fi
