#!/usr/bin/env bash
# Installs or updates a program folder: installiere.sh [--nur-daten] QUELLE ZIEL
# Program files are replaced. A user's own data is never deleted or overwritten:
# Veltaro-* folders, table (.tab) and remark files, the chart output folder. Shipped
# templates and example data are only added where they are missing.
# --nur-daten leaves the executable out: the installed package starts its own from
# QUELLE in the user's folder ZIEL.
set -euo pipefail
nur_daten=
if [ "${1:-}" = --nur-daten ]; then nur_daten=1; shift; fi
quelle=${1:?Quellordner fehlt}
ziel=${2:?Zielordner fehlt}
[ -x "$quelle/Veltaro" ] || { echo "Kein gebauter Programmordner in $quelle" >&2; exit 1; }
mkdir -p "$ziel"
quelle=$(cd "$quelle" && pwd)
ziel=$(cd "$ziel" && pwd)

# Replace program files (a new file beside, then renamed: a running copy is not disturbed).
ersetze() {
    local rel=$1
    mkdir -p "$(dirname "$ziel/$rel")"
    cp -p "$quelle/$rel" "$ziel/$rel.neu.$$"
    mv -f "$ziel/$rel.neu.$$" "$ziel/$rel"
}
# Add a file only where none exists.
ergaenze() {
    local rel=$1
    [ -e "$ziel/$rel" ] && return 0
    mkdir -p "$(dirname "$ziel/$rel")"
    cp -p "$quelle/$rel" "$ziel/$rel"
}

cd "$quelle"
while IFS= read -r -d '' datei; do
    rel=${datei#./}
    case "$rel" in
        .daten-kopiert) ;;
        Veltaro) [ -n "$nur_daten" ] || ersetze "$rel" ;;
        Veltaro-*/* | Vorlagen/*) ergaenze "$rel" ;;
        *.tab | *.TAB) ergaenze "$rel" ;;
        *) ersetze "$rel" ;;
    esac
done < <(find . -type f -print0)
