#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the progress window in Xvfb over a results log of 100 000 records and over an empty folder:
# time from exec to the window shown (the log is read before it shows) and peak resident memory,
# medians of a few opens each. The limits: 0.5 s, and twice the memory of the empty window.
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

scripts/build.sh PaltsebegProgress >/dev/null
program=$PWD/build/progress/PaltsebegProgress
source tests/xvfb.sh
start_xvfb 1280x1024x24
scratch=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty" "$scratch/full" "$scratch/runtime"
chmod 700 "$scratch/runtime"

# A learner's log as the trainer writes it under Russian settings: an exercise every 5 to 60
# minutes in the daytime, a few of them not accepted.
python3 - "$records" "$scratch/full/Rezyltat.txt" <<'PY'
import datetime, random, sys
count, path = int(sys.argv[1]), sys.argv[2]
random.seed(20241214)
when = datetime.datetime(2013, 1, 7, 9, 0, 0)
with open(path, "wb") as log:
    for _ in range(count):
        when += datetime.timedelta(minutes=random.randint(5, 60))
        if when.hour >= 21:
            when = when.replace(hour=9) + datetime.timedelta(days=1)
        tenths = random.randint(2, 15)
        errors = random.choice((0, 0, 0, 1, 1, 2, 3))
        verdict = f"ОЦЕНКА {max(0, 11 - tenths * 7 // 10)} БАЛЛОВ." if errors <= 1 else "Результат не засчитан."
        log.write((f"{when:%d.%m.%Y %H:%M:%S}\r\n"
                   f"Скорость печати: {tenths // 10},{tenths % 10} символов в секунду.\r\n"
                   f"Набранно 15 символов. Допущенно {errors} ошибок.\r\n"
                   f"{verdict}\r\n\r\n").encode("windows-1251"))
PY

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
    (cd "$folder" && XDG_RUNTIME_DIR="$scratch/runtime" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 exec "$program" >/dev/null 2>&1) &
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

read -r empty_ms empty_kib < <(measure "$scratch/empty")
read -r full_ms full_kib < <(measure "$scratch/full")
ratio=$(echo "scale=2; $full_kib / $empty_kib" | bc)
echo "| log | open to window shown (median of $runs) | peak resident memory |"
echo "| --- | --- | --- |"
printf '| none | %s ms | %.1f MiB |\n' "$empty_ms" "$(echo "$empty_kib / 1024" | bc -l)"
printf '| %s records | %s ms | %.1f MiB (%s × none) |\n' "$records" "$full_ms" "$(echo "$full_kib / 1024" | bc -l)" "$ratio"
[ "$full_ms" -le 500 ] || { echo "over 0.5 s" >&2; exit 1; }
[ "$(echo "$full_kib <= 2 * $empty_kib" | bc)" -eq 1 ] || { echo "over twice the memory" >&2; exit 1; }
