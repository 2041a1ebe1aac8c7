#!/usr/bin/env bash
# Updating an installed program folder keeps every piece of the user's data.
set -euo pipefail
installiere=$1
programm=$2
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

bash "$installiere" "$programm" "$ziel"
[ -x "$ziel/Veltaro" ] || fehler "Programm fehlt nach der ersten Installation"
[ -f "$ziel/scripts/Chart.min.js" ] || fehler "scripts/Chart.min.js fehlt"
[ -f "$ziel/Veltaro-Hilfe.pdf" ] || fehler "Veltaro-Hilfe.pdf fehlt"

# The user's own data, and a changed example file.
mkdir -p "$ziel/Veltaro-Anna/2024" "$ziel/Veltaro im Browser/Anna-2024"
printf 'Anna\r\n' > "$ziel/Veltaro-Anna/2024/Anna_01_02_2024.tab"
printf 'Bemerkung\r\n' > "$ziel/Veltaro-Anna/2024/Anna_01_02_2024.txt"
printf 'Seite' > "$ziel/Veltaro im Browser/Anna-2024/Anna.html"
beispiel=$(cd "$ziel" && find Veltaro-Beispiel -name '*.tab' | head -n1)
[ -n "$beispiel" ] || fehler "keine Beispieldatei installiert"
printf 'geaendert' > "$ziel/$beispiel"
vorlage=$(cd "$ziel" && find Vorlagen -name '*.tab' | head -n1)
printf 'eigene Vorlage' > "$ziel/$vorlage"
printf 'alt' > "$ziel/Veltaro"
vorher=$(cd "$ziel" && find Veltaro-Anna "Veltaro im Browser" -type f -exec md5sum {} + | sort)

bash "$installiere" "$programm" "$ziel"

nachher=$(cd "$ziel" && find Veltaro-Anna "Veltaro im Browser" -type f -exec md5sum {} + | sort)
[ "$vorher" = "$nachher" ] || fehler "Nutzerdaten verändert"
[ "$(cat "$ziel/$beispiel")" = geaendert ] || fehler "Beispieldatei überschrieben"
[ "$(cat "$ziel/$vorlage")" = "eigene Vorlage" ] || fehler "Vorlage überschrieben"
cmp -s "$programm/Veltaro" "$ziel/Veltaro" || fehler "Programm nicht ersetzt"
echo "Installation: Nutzerdaten unberührt"
