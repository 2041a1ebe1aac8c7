#!/usr/bin/env bash
# Photographs Veltaro's windows the same way on every run, so that two builds can be compared
# picture by picture (tools/bilder_vergleichen.sh):
#   bildschirmfotos.sh PROGRAMMORDNER AUSGABEORDNER
# PROGRAMMORDNER is an installed program folder (the one holding ./Veltaro); it is not changed:
# the program runs from a copy with an empty configuration, i.e. as on its very first start,
# showing the example user's data. The pictures land in AUSGABEORDNER as 01-start.png ...
#
# The program runs on its own virtual screen (Xvfb, no window manager, so windows have no
# frames and open where Qt puts them) and is driven with xdotool. Nothing is ever saved: every
# dialog is left with Escape.
#
# Needs Xvfb, xdotool and ImageMagick (import, convert, compare); tools/abhaengigkeiten.sh lists
# them. VELTARO_FOTOS_WARTEN sets the seconds waited after each step (default 1.5).
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "Aufruf: $0 PROGRAMMORDNER AUSGABEORDNER" >&2
    exit 2
fi
programmordner=$(realpath "$1")
ausgabe=$(realpath -m "$2")
[ -x "$programmordner/Veltaro" ] || { echo "Kein ausführbares Veltaro in $programmordner" >&2; exit 2; }
for befehl in Xvfb xdotool import convert compare flock; do
    command -v "$befehl" >/dev/null || { echo "$befehl fehlt (tools/abhaengigkeiten.sh installiert es)" >&2; exit 2; }
done

warten=${VELTARO_FOTOS_WARTEN:-1.5}
breite=1400
hoehe=900

# The work folder has a fixed path, because the file dialog shows it; a second run waits
# for the first to finish rather than share it.
arbeit=${TMPDIR:-/tmp}/veltaro-bildschirmfotos
exec 9>"$arbeit.lock"
if ! flock -n 9; then
    echo "Warte auf eine andere laufende Aufnahme ($arbeit.lock) ..." >&2
    flock -w 900 9 || { echo "Die andere Aufnahme endet nicht" >&2; exit 1; }
fi

xvfb_pid=
programm_pid=
aufraeumen() {
    # Only the two processes this script started, by their ids.
    if [ -n "$programm_pid" ] && kill -0 "$programm_pid" 2>/dev/null; then
        kill "$programm_pid" 2>/dev/null || true
        for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$programm_pid" 2>/dev/null || break; sleep 0.3; done
        kill -9 "$programm_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

fehler() {
    echo "FEHLER: $*" >&2
    [ -f "$arbeit/programm.log" ] && sed 's/^/  Programm: /' "$arbeit/programm.log" >&2
    exit 1
}

# --- A fresh copy of the program and an empty home ---

rm -rf "$arbeit"
mkdir -p "$arbeit/home" "$arbeit/config" "$arbeit/daten" "$arbeit/cache" "$arbeit/laufzeit" "$arbeit/proben"
chmod 700 "$arbeit/laufzeit"
cp -a "$programmordner" "$arbeit/Veltaro"
# One fixed time stamp on every file: the file dialog shows modification times, and an
# installation made later must not look different for that alone.
find "$arbeit/Veltaro" -exec touch -h -d '2017-02-08 12:00:00' {} +
mkdir -p "$ausgabe"
rm -f "$ausgabe"/[0-9][0-9]-*.png

# --- The virtual screen ---

for nummer in 71 72 73 74 75 76 77 78 79; do
    [ -e "/tmp/.X$nummer-lock" ] || [ -e "/tmp/.X11-unix/X$nummer" ] && continue
    Xvfb ":$nummer" -screen 0 "${breite}x${hoehe}x24" -nolisten tcp -noreset >"$arbeit/xvfb.log" 2>&1 9>&- &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$nummer" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$xvfb_pid" 2>/dev/null && DISPLAY=":$nummer" xdotool getdisplaygeometry >/dev/null 2>&1; then
        export DISPLAY=":$nummer"
        break
    fi
    # Someone else took this number meanwhile: try the next one.
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
[ -n "$xvfb_pid" ] || fehler "keine freie Bildschirmnummer zwischen :71 und :79"

# --- The program ---

# A clean environment: nothing of the caller's locale, style or scaling reaches the program.
(cd "$arbeit/Veltaro" && exec env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$arbeit/home" \
    XDG_CONFIG_HOME="$arbeit/config" XDG_DATA_HOME="$arbeit/daten" XDG_CACHE_HOME="$arbeit/cache" \
    XDG_RUNTIME_DIR="$arbeit/laufzeit" LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
    ./Veltaro) >"$arbeit/programm.log" 2>&1 9>&- &
programm_pid=$!

# The program's visible windows (menus that are open count as windows too).
fenster_des_programms() {
    xdotool search --all --onlyvisible --pid "$programm_pid" --name '' 2>/dev/null || true
}

# Waits until the program shows a window other than the main window; prints its id.
warte_auf_neues_fenster() {
    local w
    for _ in $(seq 100); do
        kill -0 "$programm_pid" 2>/dev/null || fehler "das Programm hat sich beendet"
        for w in $(fenster_des_programms); do
            [ "$w" != "${hauptfenster:-}" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    fehler "kein neues Fenster erschienen (${1:-})"
}

# Waits until the window with the given id has gone.
warte_bis_weg() {
    for _ in $(seq 100); do
        fenster_des_programms | grep -qx "$1" || return 0
        sleep 0.1
    done
    fehler "das Fenster ${2:-$1} schließt sich nicht"
}

# Waits until only the main window is left.
warte_bis_nur_hauptfenster() {
    for _ in $(seq 100); do
        [ "$(fenster_des_programms)" = "$hauptfenster" ] && return 0
        sleep 0.1
    done
    fehler "nach ${1:-dem Schließen} sind noch Fenster offen: $(fenster_des_programms | tr '\n' ' ')"
}

# The mouse rests in the bottom right corner, where no window is: no hover highlight, no tooltip.
maus_weg() { xdotool mousemove "$((breite - 1))" "$((hoehe - 1))"; }

# A click at a point given relative to the main window's top left corner.
klick() {
    xdotool mousemove --window "$hauptfenster" "$1" "$2" click 1
    sleep 0.3
    maus_weg
}

# Points in the main window. Its layout is fixed, so these stay right as long as the design does.
# The menu bar's titles (y = 11):
menue_datei=44
menue_bearbeiten=181
menue_einstellungen=374
menue_ordnerauswahl=568
menue_optionen=763
menue_hilfe=896
menue_y=11
# The third row of the document view, and the chart button below the entry fields.
zeile_x=82
zeile_y=188
verlauf_x=362
verlauf_y=626

# Opens a menu by its title and chooses its N-th entry with the keyboard. The lines of blanks
# between groups are entries too, so they are counted.
menuepunkt() {
    local x=$1 n=$2 menue
    klick "$x" "$menue_y"
    menue=$(warte_auf_neues_fenster "Menü")
    sleep 0.5
    for _ in $(seq "$n"); do xdotool key Down; done
    xdotool key Return
    # The menu closes first; only then can the window it opens be told from it.
    warte_bis_weg "$menue" "Menü"
}

# Takes a settled picture of the whole screen as AUSGABEORDNER/NAME.png.
# A text cursor blinks (about once a second), so a single picture would show it at random.
# Eight samples over 1.5 s therefore see both states; when they are the only difference
# (a few pixels), the brighter picture is kept, which is the one without the dark cursor.
# Anything else that still changes means the window has not settled: wait and sample again.
foto() {
    local name=$1 versuch i erste zweite pixel hell1 hell2 verschieden hinweis=
    sleep "$warten"
    for versuch in 1 2 3 4 5; do
        rm -f "$arbeit/proben/"*
        for i in 0 1 2 3 4 5 6 7; do
            import -window root "$arbeit/proben/$i.ppm"
            sleep 0.15
        done
        mapfile -t verschieden < <(cd "$arbeit/proben" && md5sum -- *.ppm | sort -k1,1 -u | awk '{print $2}')
        if [ "${#verschieden[@]}" -eq 1 ]; then
            erste=${verschieden[0]}
            break
        fi
        if [ "${#verschieden[@]}" -eq 2 ]; then
            erste=$arbeit/proben/${verschieden[0]}
            zweite=$arbeit/proben/${verschieden[1]}
            pixel=$(compare -metric AE "$erste" "$zweite" null: 2>&1 || true)
            if awk -v p="$pixel" 'BEGIN { exit !(p ~ /^[0-9.e+]+$/ && p + 0 <= 400) }'; then
                hell1=$(convert "$erste" -format '%[fx:mean]' info:)
                hell2=$(convert "$zweite" -format '%[fx:mean]' info:)
                awk -v a="$hell1" -v b="$hell2" 'BEGIN { exit !(b > a) }' && erste=$zweite
                erste=$(basename "$erste")
                hinweis=" (zwei Zustände, $pixel Pixel: blinkender Cursor, helleres Bild genommen)"
                break
            fi
        fi
        erste=
        sleep 1
    done
    if [ -z "$erste" ]; then
        echo "WARNUNG: $name.png kommt nicht zur Ruhe; das letzte Bild wird genommen" >&2
        erste=7.ppm
    fi
    # Without time stamps in the file, two equal pictures are also equal files.
    convert "$arbeit/proben/$erste" -define png:exclude-chunks=date,time "$ausgabe/$name.png"
    echo "  $name.png$hinweis"
}

# --- The series ---

echo "Bildschirm $DISPLAY, Programm aus $programmordner"

# The first window to appear is the main window, unless a message comes first; either way the
# start is given time to finish before anything is looked at.
hauptfenster=
for _ in $(seq 150); do
    kill -0 "$programm_pid" 2>/dev/null || fehler "das Programm hat sich beim Start beendet"
    [ -n "$(fenster_des_programms)" ] && break
    sleep 0.1
done
sleep 2
# Messages shown at the first start are photographed and answered with Escape, each time the same.
meldung=0
while :; do
    hauptfenster=$(xdotool search --all --onlyvisible --pid "$programm_pid" --name '^Veltaro$' 2>/dev/null |
        while read -r w; do
            # The main window is the largest of the windows so named.
            eval "$(xdotool getwindowgeometry --shell "$w")"
            echo "$((WIDTH * HEIGHT)) $w"
        done | sort -n | tail -n 1 | cut -d' ' -f2)
    andere=$(fenster_des_programms | grep -vx "${hauptfenster:-none}" || true)
    [ -z "$andere" ] && break
    meldung=$((meldung + 1))
    [ "$meldung" -le 5 ] || fehler "zu viele Meldungen beim Start"
    foto "01-start-meldung-$meldung"
    xdotool key Escape
    sleep "$warten"
done
[ -n "$hauptfenster" ] || fehler "kein Hauptfenster gefunden"
maus_weg
foto 01-start

# A row of the document view chosen: the entry fields below show it.
klick "$zeile_x" "$zeile_y"
foto 02-zeile

# The menus, each opened and closed again.
klick "$menue_datei" "$menue_y"
foto 03-menue-datei
xdotool key Escape
warte_bis_nur_hauptfenster "dem Dateimenü"

klick "$menue_bearbeiten" "$menue_y"
foto 04-menue-bearbeiten
xdotool key Escape
warte_bis_nur_hauptfenster "dem Bearbeiten-Menü"

klick "$menue_optionen" "$menue_y"
foto 05-menue-optionen
xdotool key Escape
warte_bis_nur_hauptfenster "dem Optionen-Menü"

klick "$menue_hilfe" "$menue_y"
foto 06-menue-hilfe
xdotool key Escape
warte_bis_nur_hauptfenster "dem Hilfe-Menü"

# The folder choice is a list over the file list, shown and hidden by the same menu title.
klick "$menue_ordnerauswahl" "$menue_y"
foto 07-ordnerauswahl
klick "$menue_ordnerauswahl" "$menue_y"
sleep "$warten"

# Optionen: blank, Blutgruppe, blank, Name.
menuepunkt "$menue_optionen" 4
warte_auf_neues_fenster "Name" >/dev/null
foto 08-name
xdotool key Escape
warte_bis_nur_hauptfenster "dem Namensdialog"

klick "$menue_einstellungen" "$menue_y"
warte_auf_neues_fenster "Einstellungen" >/dev/null
foto 09-einstellungen
xdotool key Escape
warte_bis_nur_hauptfenster "den Einstellungen"

# Hilfe: Hilfethemen, blank, Info.
menuepunkt "$menue_hilfe" 3
warte_auf_neues_fenster "Info" >/dev/null
foto 10-info
xdotool key Escape
warte_bis_nur_hauptfenster "der Info"

klick "$verlauf_x" "$verlauf_y"
warte_auf_neues_fenster "Verlaufsdiagramm" >/dev/null
foto 11-verlaufsdiagramm
xdotool key Escape
warte_bis_nur_hauptfenster "dem Verlaufsdiagramm-Dialog"

# Datei: blank, Öffnen, Öffnen (Vorlage), Öffnen (Vorlage-Gesamt). First the file dialog, then,
# with the example table file chosen, the dialog that offers its rows for inserting.
menuepunkt "$menue_datei" 4
dateidialog=$(warte_auf_neues_fenster "Öffnen")
foto 12-gesamtvorlage-oeffnen
xdotool type --delay 30 Gesamtvorlage.txt
sleep 0.5
xdotool key Return
warte_bis_weg "$dateidialog" "Öffnen"
warte_auf_neues_fenster "Zeilen einfügen" >/dev/null
foto 13-zeilen-einfuegen
xdotool key Escape
warte_bis_nur_hauptfenster "dem Einfügen-Dialog"

# Datei: ... blank, Speichern, Speichern unter, blank, Löschen, Werteübersicht.
menuepunkt "$menue_datei" 10
warte_auf_neues_fenster "Werteübersicht" >/dev/null
foto 14-werteuebersicht
xdotool key Escape
warte_bis_nur_hauptfenster "der Werteübersicht"

# Last, because leaving it with Abbrechen still writes the unchanged blood group back into the
# open file (of the copy, which is thrown away).
menuepunkt "$menue_optionen" 2
warte_auf_neues_fenster "Blutgruppe" >/dev/null
foto 15-blutgruppe
xdotool key Escape
warte_bis_nur_hauptfenster "der Blutgruppe"

echo "$(ls "$ausgabe"/[0-9][0-9]-*.png | wc -l) Bilder in $ausgabe"
