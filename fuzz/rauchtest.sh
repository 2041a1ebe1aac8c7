#!/usr/bin/env bash
# One short fuzz run as a test: FUZZER SEED_FOLDER SECONDS. The run works on a copy of
# the seeds, so the seed folder stays as it is; a crash input is kept beside the build.
set -euo pipefail
fuzzer=$1
saat=$2
sekunden=${3:-3}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/korpus"
[ -d "$saat" ] && cp -r "$saat/." "$arbeit/korpus/"
funde=$(dirname "$fuzzer")/funde
mkdir -p "$funde"
nice -n 10 "$fuzzer" -max_total_time="$sekunden" -timeout=10 -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$funde/$(basename "$fuzzer")-" "$arbeit/korpus"
