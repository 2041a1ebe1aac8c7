#!/usr/bin/env bash
# Long fuzz runs, one target after the other on one core each, at low priority so that
# other work on the machine goes first.
# Usage: fuzz/lauf.sh SECONDS [BUILD_DIR] [TARGET...]
# The corpus grows in BUILD_DIR/korpus/<target>/; crash inputs land in BUILD_DIR/funde/.
set -euo pipefail
sekunden=${1:?Aufruf: fuzz/lauf.sh SEKUNDEN [BUILD_DIR] [ZIEL...]}
ordner=${2:-build-fuzz}
shift $(($# >= 2 ? 2 : 1))
ziele=("$@")
if [ ${#ziele[@]} -eq 0 ]; then
    ziele=(tabellendatei kopfwert anzeigezeile referenzbereich eingabe vorlage infotext datumsordnung verlaufsseite)
fi
[ -d "$ordner/korpus" ] || bash "$(dirname "$0")/saat.sh" "$ordner" >/dev/null
mkdir -p "$ordner/funde" "$ordner/protokolle"
status=0
for ziel in "${ziele[@]}"; do
    mkdir -p "$ordner/korpus/$ziel"
    echo "== $ziel: $sekunden s"
    if nice -n 10 "$ordner/fuzz/fuzz_$ziel" -max_total_time="$sekunden" -timeout=10 -max_len=4096 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$ordner/funde/$ziel-" "$ordner/korpus/$ziel" \
        >"$ordner/protokolle/$ziel.log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done' "$ordner/protokolle/$ziel.log" || true
    else
        status=1
        echo "FUND: siehe $ordner/protokolle/$ziel.log und $ordner/funde/" >&2
        grep -E 'VERSTOSS|ERROR|runtime error|SUMMARY' "$ordner/protokolle/$ziel.log" | head -5 >&2 || true
    fi
done
exit $status
