#!/usr/bin/env bash
# The launcher passes desktop-file-validate, for the package and for a program folder
# that ./run.sh installed (here one whose path needs quoting), and the user's
# installation brings launcher, icons and file type into ~/.local/share.
set -euo pipefail
starter=$1
desktop=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
pruefe() {
    local meldungen
    meldungen=$(desktop-file-validate "$1" 2>&1) || fehler "$meldungen"
    ! grep -qE 'error|warning' <<<"$meldungen" || fehler "$meldungen"
}

pruefe "$desktop/applications/veltaro.desktop"

programm="$tmp/Mein \$Veltaro 100%"
mkdir -p "$programm"
export HOME=$tmp/heim XDG_DATA_HOME=$tmp/heim/.local/share
bash "$starter" benutzer "$desktop" "$programm" >/dev/null
starterdatei=$XDG_DATA_HOME/applications/veltaro.desktop
pruefe "$starterdatei"
grep -qxF "Exec=\"$tmp/Mein \\\\\$Veltaro 100%%/Veltaro\" %f" "$starterdatei" || fehler "$(grep Exec "$starterdatei")"
grep -qxF "Path=$programm" "$starterdatei" || fehler "$(grep Path "$starterdatei")"
grep -qxF "MimeType=application/x-veltaro-tabelle;" "$starterdatei" || fehler "MimeType"
for datei in icons/hicolor/48x48/apps/veltaro.png icons/hicolor/scalable/apps/veltaro.svg mime/packages/veltaro.xml; do
    [ -f "$XDG_DATA_HOME/$datei" ] || fehler "$datei fehlt"
done
if command -v update-mime-database >/dev/null; then
    grep -q '^[0-9]*:application/x-veltaro-tabelle:\*\.tab' "$XDG_DATA_HOME/mime/globs2" || fehler "Dateityp nicht eingetragen"
fi
echo "Starter: geprüft"
