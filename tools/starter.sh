#!/usr/bin/env bash
# The desktop side of Veltaro: its launcher in the application menu, its icon and the
# file type of table files.
#   starter.sh schreibe PROGRAMM ORDNER ZIEL
#       writes the launcher ZIEL that starts PROGRAMM in the program folder ORDNER
#   starter.sh benutzer DESKTOPORDNER PROGRAMMORDNER
#       installs launcher, icons and file type for the current user (~/.local/share);
#       DESKTOPORDNER is what the build assembled under build/desktop
set -euo pipefail
vorlage=$(cd "$(dirname "$0")/.." && pwd)/paket/veltaro.desktop.in

# A value of the launcher file: a backslash is written twice.
als_wert() { printf '%s' "${1//\\/\\\\}"; }

# The program of Exec=: quoted when it holds more than plain path characters; inside the
# quotes ", `, $ and \ are escaped, and % is doubled, as the launcher format asks.
als_programm() {
    local p=$1
    if [[ $p =~ ^[A-Za-z0-9/._+-]+$ ]]; then
        printf '%s' "$p"
        return
    fi
    p=${p//\\/\\\\}
    p=${p//\"/\\\"}
    p=${p//\`/\\\`}
    p=${p//\$/\\\$}
    p=${p//%/%%}
    als_wert "\"$p\""
}

schreibe() {
    local programm=$1 ordner=$2 ziel=$3 inhalt
    inhalt=$(<"$vorlage")
    inhalt=${inhalt//@EXEC@/"$(als_programm "$programm")"}
    inhalt=${inhalt//@PFAD@/"$(als_wert "$ordner")"}
    mkdir -p "$(dirname "$ziel")"
    printf '%s\n' "$inhalt" > "$ziel.neu.$$"
    mv -f "$ziel.neu.$$" "$ziel"
}

benutzer() {
    local desktop=$1 programmordner
    programmordner=$(cd "$2" && pwd)
    local daten=${XDG_DATA_HOME:-$HOME/.local/share}
    mkdir -p "$daten/icons" "$daten/mime/packages" "$daten/applications"
    cp -r "$desktop/icons/." "$daten/icons/"
    cp "$desktop/mime/packages/veltaro.xml" "$daten/mime/packages/veltaro.xml"
    schreibe "$programmordner/Veltaro" "$programmordner" "$daten/applications/veltaro.desktop"
    if command -v update-mime-database >/dev/null; then update-mime-database "$daten/mime" || true; fi
    if command -v update-desktop-database >/dev/null; then update-desktop-database "$daten/applications" || true; fi
    echo "Starter und Symbol sind eingerichtet: $daten/applications/veltaro.desktop"
}

befehl=${1:?Befehl fehlt: schreibe oder benutzer}
shift
case $befehl in
    schreibe) schreibe "$@" ;;
    benutzer) benutzer "$@" ;;
    *) echo "Unbekannter Befehl: $befehl" >&2; exit 2 ;;
esac
