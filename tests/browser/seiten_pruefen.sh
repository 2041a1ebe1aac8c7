#!/usr/bin/env bash
# Writes the chart pages and opens them in headless Chromium.
#   seiten_pruefen.sh <seiten_schreiben> <source folder> <output folder>
set -euo pipefail
schreiber=$1
quelle=$2
ausgabe=$3
rm -rf "$ausgabe"
mkdir -p "$ausgabe"
"$schreiber" "$ausgabe" "$quelle/node_modules/chart.js/dist/Chart.min.js" "$quelle/data/Veltaro-Beispiel"
node "$quelle/tests/browser/seite_pruefen.mjs" "$ausgabe"
