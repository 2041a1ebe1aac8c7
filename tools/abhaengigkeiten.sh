# Shared by run.sh and test.sh: installs what a fresh Debian 12 machine lacks.
# Only Debian's packages and the npm registry are used.

# librsvg2-bin renders the icon; desktop-file-utils, shared-mime-info, dpkg-dev and file
# serve the launcher, the file type and the Debian package; xdotool and imagemagick drive and
# photograph the windows for tools/bildschirmfotos.sh.
VELTARO_PAKETE=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
    qt6-translations-l10n fonts-dejavu-core xvfb xauth chromium librsvg2-bin desktop-file-utils
    shared-mime-info dpkg-dev file xdotool imagemagick)

fehlende_pakete() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

installiere_pakete() {
    local fehlend
    fehlend=$(fehlende_pakete "$@" | tr '\n' ' ')
    # Node.js may come from elsewhere with its own npm; Debian's are needed only without one.
    command -v npm >/dev/null 2>&1 || fehlend="$fehlend nodejs npm"
    [ -z "${fehlend// /}" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installiere: $fehlend"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $fehlend
    else
        echo "Es fehlen Pakete. Bitte einmal ausführen:" >&2
        echo "  sudo apt-get install -y $fehlend" >&2
        exit 1
    fi
}

# Chart.js (and the browser test driver) exactly as the lockfile pins them.
installiere_npm() {
    if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund --loglevel=error
    fi
}

baue() {
    local ordner=$1
    shift
    cmake -S . -B "$ordner" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$ordner" -j "$(nproc)"
}

# The fuzz targets in their own build folder, each run briefly as a CTest test.
fuzz_rauchtest() {
    local ordner=$1
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$ordner" -G Ninja -DVELTARO_FUZZ=ON -DVELTARO_TESTS=OFF \
        -DVELTARO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$ordner" --target fuzz_alle -j "$(nproc)"
    bash fuzz/saat.sh "$ordner" >/dev/null
    ctest --test-dir "$ordner/fuzz" --output-on-failure --timeout 120
}
