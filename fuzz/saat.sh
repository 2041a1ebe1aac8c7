#!/usr/bin/env bash
# Fills BUILD_DIR/korpus/<target>/ with seed inputs from the shipped data and the test
# fixtures. Usage: fuzz/saat.sh BUILD_DIR
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
korpus=${1:?Aufruf: fuzz/saat.sh BUILD_DIR}/korpus
mkdir -p "$korpus"

ablegen() { # target name < bytes
    mkdir -p "$korpus/$1"
    cat >"$korpus/$1/$2"
}

mapfile -d '' tabellen < <(find "$quelle/data" "$quelle/tests/fixtures" -type f -iname '*.tab' -print0 | sort -z)
mapfile -d '' texte < <(find "$quelle/data" "$quelle/tests/fixtures" -type f \( -iname '*.txt' -o -iname '*.html' -o -iname '*.rtf' \) -print0 | sort -z)

n=0
for datei in "${tabellen[@]}"; do
    n=$((n + 1))
    ablegen tabellendatei "tab$n" <"$datei"
    # The header: set the user name and the blood group in the file's own header.
    { printf 'Blutgruppe\0A Rh+\0'; cat "$datei"; } | ablegen kopfwert "tab$n"
    # Row lines of the file: as display fields, as values and ranges, as catalogue lines.
    { grep -a 'Wert=' "$datei" || true; } | tr -d '\r' | head -n 8 | while IFS= read -r zeile; do
        n2=$(printf '%s' "$zeile" | cksum | cut -d' ' -f1)
        name=${zeile%%  Wert=*}
        rest=${zeile#*Wert=}
        wert=${rest%%  Einheit=*}
        rest=${rest#*Einheit=}
        einheit=${rest%%  Ref.=*}
        bereich=${rest#*Ref.=  }
        printf '%s\0%s\0%s\0%s' "$name" "$wert" "$einheit" "$bereich" | ablegen anzeigezeile "z$n2"
        printf '%s\0%s\0%s\0%s' "$name" "$wert" "$einheit" "$bereich" | ablegen eingabe "z$n2"
        printf '%s\0%s' "$wert" "$bereich" | ablegen referenzbereich "z$n2"
    done
    # The file as a view to insert into.
    { printf '\0\0\0\0'; { grep -a 'Wert=' "$datei" || true; } | tr -d '\r' | sed 's/  Wert=/\t=\t/; s/  Einheit=/\t/; s/  Ref\.=/\tRef.=/'; printf '\0'; } |
        ablegen vorlage "tab$n"
done

# Catalogue lines as the chart dialog hands them over: one test over the example years.
if [ -d "$quelle/data/Veltaro-Beispiel" ]; then
    for test in Hämoglobin Leukozyten CRP Ferritin Glucose TSH; do
        find "$quelle/data/Veltaro-Beispiel" -type f -iname '*.tab' -print0 | sort -z |
            while IFS= read -r -d '' datei; do
                herkunft=$(basename "$datei" .tab)
                iconv -f WINDOWS-1252 -t UTF-8 "$datei" | tr -d '\r' | { grep "^$test  Wert=" || true; } |
                    sed "s|^\\(.*\\)  Wert=\\(.*\\)  Einheit=\\(.*\\)  Ref\\.=\\(.*\\)\$|$herkunft\t\\1\tWert=\\2\tEinheit=\\3\tRef.=\\4|"
            done | { printf '\x03Beispiel\0%s\0' "$test"; cat; } | iconv -f UTF-8 -t WINDOWS-1252 |
            ablegen verlaufsseite "$(printf '%s' "$test" | cksum | cut -d' ' -f1)"
    done
fi

# File names of the example data in the date order's input form.
find "$quelle/data" -type f -iname '*.tab' | sed "s|^$quelle/data/[^/]*/|../|" | sort | head -n 12 |
    ablegen datumsordnung beispiel
printf '../2017/Beispiel_08_02_2017.tab\n../2016/Ben_utzer_01_12_2016.tab\n../x.tab\n../2017/A_31_02_2017.tab\n' |
    ablegen datumsordnung sonderfaelle

# Overall templates, info texts and the lexicon: whole files and single lines.
n=0
for datei in "${texte[@]}"; do
    n=$((n + 1))
    { printf '\0\x05'; cat "$datei"; } | ablegen infotext "t$n"
    case "$datei" in
    */Vorlagen/*) { printf '\x02\0\0\0A\t=\t1\tmg\tRef.=  1 - 2\n\0'; cat "$datei"; } | ablegen vorlage "t$n" ;;
    esac
done
if [ -f "$quelle/data/Lexikon.txt" ]; then
    head -c 4000 "$quelle/data/Lexikon.txt" | { printf '\0\x03'; cat; } | ablegen infotext lexikon
fi
printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\b Fett\\b0  \\i kursiv\\i0\\par\\ul unter\\ulnone  www.example.org\\par}' |
    ablegen infotext rtf


# A few hand-made seeds for what the shipped data never holds.
for ziel in "$(dirname "$0")"/saat/*/; do
    cp "$ziel"* "$korpus/$(basename "$ziel")/"
done

for ziel in "$korpus"/*; do
    echo "$(basename "$ziel"): $(find "$ziel" -type f | wc -l) Saaten"
done
