#!/usr/bin/env bash
# Builds the Debian package from the build folder and looks inside it: its control data,
# its files, the version, the launcher, and what its start command does for a user.
set -euo pipefail
bau=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

(cd "$bau" && cpack -G DEB -B "$tmp/paket" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log" >&2; fehler "cpack"; }
deb=$tmp/paket/veltaro_${version}_amd64.deb
[ -f "$deb" ] || fehler "veltaro_${version}_amd64.deb fehlt: $(ls "$tmp/paket")"

# Control data: name, the one version, dependencies computed from the program.
info=$(dpkg-deb -I "$deb")
for feld in "Package: veltaro" "Version: $version" "Architecture: amd64"; do
    grep -qxF " $feld" <<<"$info" || fehler "dpkg-deb -I ohne '$feld'"
done
abhaengig=$(grep '^ Depends:' <<<"$info")
for bibliothek in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core; do
    grep -q "$bibliothek" <<<"$abhaengig" || fehler "Depends ohne $bibliothek: $abhaengig"
done

# The files: the program folder under /opt/veltaro, the command, launcher, icon, file type.
liste=$(dpkg-deb -c "$deb")
inhalt=$(sed -E 's/^([^ ]+ +){5}//' <<<"$liste")
for datei in ./opt/veltaro/Veltaro ./opt/veltaro/Lexikon.txt ./opt/veltaro/Abkürzungen-Synonyme.txt \
    ./opt/veltaro/Infos/Kalium.txt ./opt/veltaro/Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab \
    ./opt/veltaro/scripts/Chart.min.js ./opt/veltaro/Veltaro-Hilfe.pdf ./opt/veltaro/Eingabe-Hilfe.pdf \
    ./usr/bin/veltaro ./usr/lib/veltaro/installiere.sh ./usr/share/applications/veltaro.desktop \
    ./usr/share/icons/hicolor/48x48/apps/veltaro.png ./usr/share/icons/hicolor/256x256/apps/veltaro.png \
    ./usr/share/icons/hicolor/scalable/apps/veltaro.svg ./usr/share/mime/packages/veltaro.xml; do
    grep -qxF "$datei" <<<"$inhalt" || fehler "$datei fehlt im Paket"
done
grep -q 'Vorlagen/Beispiele/.*\.tab$' <<<"$inhalt" || fehler "keine Vorlagen im Paket"
! grep -q 'daten-kopiert' <<<"$inhalt" || fehler "Baumarke im Paket"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/veltaro$' <<<"$liste" || fehler "usr/bin/veltaro nicht ausführbar"

wurzel=$tmp/wurzel
dpkg-deb -x "$deb" "$wurzel"
[ "$("$wurzel/opt/veltaro/Veltaro" --version)" = "Veltaro $version" ] || fehler "--version passt nicht zum Paket"
meldungen=$(desktop-file-validate "$wurzel/usr/share/applications/veltaro.desktop" 2>&1) || fehler "$meldungen"
! grep -qE 'error|warning' <<<"$meldungen" || fehler "$meldungen"
grep -qxF 'Exec=veltaro %f' "$wurzel/usr/share/applications/veltaro.desktop" || fehler "Exec des Starters"
grep -qF 'pattern="*.TAB"' "$wurzel/usr/share/mime/packages/veltaro.xml" || fehler "Dateityp ohne *.TAB"

# The start command, with the package's folders taken from the unpacked tree and a
# stand-in for the program that tells where and with what it was started.
sed -e "s|/opt/veltaro|$wurzel/opt/veltaro|g" -e "s|/usr/lib/veltaro|$wurzel/usr/lib/veltaro|g" \
    "$wurzel/usr/bin/veltaro" >"$tmp/veltaro"
cat >"$wurzel/opt/veltaro/Veltaro" <<EOS
#!/usr/bin/env bash
[ "\${1:-}" = --version ] && { echo "Veltaro $version"; exit 0; }
printf '%s\n' "\$PWD" "\$@"
EOS
export HOME=$tmp/heim
mkdir -p "$HOME" "$tmp/anderswo"
ausgabe=$(cd "$tmp/anderswo" && bash "$tmp/veltaro" "Anna_03_04_2018.tab")
[ "$ausgabe" = "$HOME/Veltaro"$'\n'"$tmp/anderswo/Anna_03_04_2018.tab" ] || fehler "Start: $ausgabe"
ordner=$HOME/Veltaro
for datei in Lexikon.txt Infos/Kalium.txt Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab scripts/Chart.min.js \
    Veltaro-Hilfe.pdf; do
    [ -f "$ordner/$datei" ] || fehler "$datei nicht im Ordner des Benutzers"
done
[ ! -e "$ordner/Veltaro" ] || fehler "Programm in den Ordner des Benutzers kopiert"

# A new package: program files are brought up to date, the user's files stay.
printf 'eigene Daten' >"$ordner/Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab"
mkdir -p "$ordner/Veltaro-Anna/2018"
printf 'Anna' >"$ordner/Veltaro-Anna/2018/Anna_03_04_2018.tab"
printf 'alt' >"$ordner/Lexikon.txt"
bash "$tmp/veltaro" >/dev/null
[ "$(cat "$ordner/Lexikon.txt")" = alt ] || fehler "Daten ohne neues Paket erneuert"
touch -d '+1 minute' "$wurzel/opt/veltaro/Veltaro"
bash "$tmp/veltaro" >/dev/null
cmp -s "$ordner/Lexikon.txt" "$wurzel/opt/veltaro/Lexikon.txt" || fehler "Lexikon.txt nicht erneuert"
[ "$(cat "$ordner/Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab")" = "eigene Daten" ] || fehler "Beispiel überschrieben"
[ "$(cat "$ordner/Veltaro-Anna/2018/Anna_03_04_2018.tab")" = Anna ] || fehler "Daten des Benutzers verändert"
[ "$(bash "$tmp/veltaro" --version)" = "Veltaro $version" ] || fehler "veltaro --version"
echo "Paket: veltaro_${version}_amd64.deb geprüft"
