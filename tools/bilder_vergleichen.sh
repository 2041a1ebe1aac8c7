#!/usr/bin/env bash
# Compares two series of screenshots (as tools/bildschirmfotos.sh takes them) picture by picture:
#   bilder_vergleichen.sh VORHER NACHHER [UNTERSCHIEDSORDNER]
# For each PNG of the same name it prints the number of differing pixels (exact, no tolerance).
# For each that differs, a difference image (the differing pixels in red over a pale copy of
# the VORHER picture) is written to UNTERSCHIEDSORDNER, by default NACHHER-unterschiede.
# Exit status 0 when every picture is the same in both series, 1 otherwise.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "Aufruf: $0 VORHER NACHHER [UNTERSCHIEDSORDNER]" >&2
    exit 2
fi
vorher=${1%/}
nachher=${2%/}
unterschiede=${3:-$nachher-unterschiede}
for ordner in "$vorher" "$nachher"; do
    [ -d "$ordner" ] || { echo "Kein Ordner: $ordner" >&2; exit 2; }
done
command -v compare >/dev/null || { echo "compare (ImageMagick) fehlt" >&2; exit 2; }

gleich=0
verschieden=0
shopt -s nullglob
for bild in "$vorher"/*.png; do
    name=$(basename "$bild")
    if [ ! -f "$nachher/$name" ]; then
        printf '%-34s fehlt in %s\n' "$name" "$nachher"
        verschieden=$((verschieden + 1))
        continue
    fi
    groesse1=$(identify -format '%wx%h' "$bild")
    groesse2=$(identify -format '%wx%h' "$nachher/$name")
    if [ "$groesse1" != "$groesse2" ]; then
        printf '%-34s andere Größe: %s gegen %s\n' "$name" "$groesse1" "$groesse2"
        verschieden=$((verschieden + 1))
        continue
    fi
    # compare prints the count on stderr and exits with 1 when the pictures differ.
    pixel=$(compare -metric AE "$bild" "$nachher/$name" null: 2>&1) || true
    if [ "$pixel" = "0" ]; then
        printf '%-34s %s\n' "$name" "0"
        gleich=$((gleich + 1))
    else
        mkdir -p "$unterschiede"
        compare -metric AE "$bild" "$nachher/$name" "$unterschiede/$name" 2>/dev/null || true
        printf '%-34s %s Pixel verschieden -> %s\n' "$name" "$pixel" "$unterschiede/$name"
        verschieden=$((verschieden + 1))
    fi
done
# Pictures that only the second series has.
for bild in "$nachher"/*.png; do
    name=$(basename "$bild")
    if [ ! -f "$vorher/$name" ]; then
        printf '%-34s nur in %s\n' "$name" "$nachher"
        verschieden=$((verschieden + 1))
    fi
done

echo "$gleich gleich, $verschieden verschieden"
[ "$verschieden" -eq 0 ]
