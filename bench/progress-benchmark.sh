#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the progress window in Xvfb over an empty folder, over a results log of 100 000 records,
# and over those records with the key log of the same exercises: time from exec to the window
# shown (the logs are read before it shows) and peak resident memory, medians of a few opens each.
# The limits: 0.5 s and twice the memory of the empty window over the results log, 1.0 s and two
# and a half times the memory over both logs.
# Usage: bench/progress-benchmark.sh [--runs N] [--records N]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=7
records=100000
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift ;;
        --records) records=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

scripts/build.sh PaltsebegProgress make_logs >/dev/null
program=$PWD/build/progress/PaltsebegProgress
source tests/xvfb.sh
start_xvfb 1280x1024x24
scratch=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty" "$scratch/results" "$scratch/both" "$scratch/runtime"
chmod 700 "$scratch/runtime"

# A learner's logs as the trainer writes them under Russian settings, up to now.
build/bench/make_logs --count "$records" "$scratch/both"
cp "$scratch/both/Rezyltat.txt" "$scratch/results/"

# The windows the X server maps, as xev reports them, so the time a window shows is read off an
# event rather than found by polling (which would take the processor from the program measured).
mkfifo "$scratch/events"
stdbuf -oL xev -root -event substructure >"$scratch/events" &
xev_pid=$!
exec {events}<"$scratch/events"
trap 'kill $xev_pid $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT

# One open in FOLDER: prints "milliseconds peak_kib".
open_once() {
    local folder=$1 started pid shown line
    started=$(date +%s%N)
    # Through env, so the shell does not look for the locale itself: Qt reads the variables.
    (cd "$folder" && exec env XDG_RUNTIME_DIR="$scratch/runtime" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$program" >/dev/null 2>&1) &
    pid=$!
    while read -r -u "$events" line; do [[ $line == MapNotify* ]] && break; done
    shown=$(date +%s%N)
    sleep 1
    echo "$(( (shown - started) / 1000000 )) $(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # What the closing window reported.
    while read -r -t 0.2 -u "$events" line; do :; done
}

median_of() {  # column, lines...
    cut -d' ' -f"$1" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}

measure() {  # folder: prints "ms kib", medians over the runs after one that warms the caches
    local results
    open_once "$1" >/dev/null
    results=$(for _ in $(seq "$runs"); do open_once "$1"; done)
    echo "$(median_of 1 <<<"$results") $(median_of 2 <<<"$results")"
}

mib() {
    echo "scale=1; $1 / 1024" | bc
}

read -r empty_ms empty_kib < <(measure "$scratch/empty")
echo "| logs | open to window shown (median of $runs) | peak resident memory |"
echo "| --- | --- | --- |"
printf '| none | %s ms | %s MiB |\n' "$empty_ms" "$(mib "$empty_kib")"
failed=0
# A row of its own for a folder, checked against its limits: folder, name, most ms, most memory
# as a multiple of the empty window's.
row() {
    local ms kib ratio
    read -r ms kib < <(measure "$1")
    ratio=$(echo "scale=2; $kib / $empty_kib" | bc)
    printf '| %s | %s ms | %s MiB (%s × none) |\n' "$2" "$ms" "$(mib "$kib")" "$ratio"
    if [ "$ms" -gt "$3" ]; then echo "$2: over $3 ms" >&2; failed=1; fi
    if [ "$(echo "$kib > $4 * $empty_kib" | bc)" -eq 1 ]; then echo "$2: over $4 × the memory" >&2; failed=1; fi
}
row "$scratch/results" "$records results records" 500 2
row "$scratch/both" "$records results records and key-log lines" 1000 2.5
exit $failed
