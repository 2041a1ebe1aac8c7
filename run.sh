#!/usr/bin/env bash
# Sets up what is missing, builds, installs the program folder with its launcher and
# icon for this user, and starts Veltaro.
#   ./run.sh            installs to $HOME/Veltaro
#   ./run.sh ORDNER     installs to ORDNER
# Updating keeps every user's data (Veltaro-* folders, tables, remarks, chart pages).
set -euo pipefail
cd "$(dirname "$0")"
source tools/abhaengigkeiten.sh

ziel=${1:-$HOME/Veltaro}
installiere_pakete "${VELTARO_PAKETE[@]}"
installiere_npm
baue build -DVELTARO_TESTS=OFF -DVELTARO_BENCH=OFF
bash tools/installiere.sh build/programm "$ziel"
echo "Veltaro ist installiert in: $ziel"
# The application menu entry, the icon and the file type of table files, for this user.
bash tools/starter.sh benutzer build/desktop "$ziel"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Keine grafische Anzeige gefunden. Starten Sie Veltaro mit einer Anzeige, zum Beispiel:"
    echo "  xvfb-run ./run.sh"
    echo "oder direkt: cd \"$ziel\" && ./Veltaro"
    exit 0
fi
# The program folder is the working folder: the program finds its data there.
cd "$ziel"
exec ./Veltaro
