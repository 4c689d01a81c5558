#!/usr/bin/env bash
# Start-up time (from exec to the first window mapped) and peak resident memory of the trainer,
# side by side with the smallest Qt Widgets window, in Xvfb. Prints a Markdown table.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/build.sh Paltsebeg minimal_window >/dev/null

display=""
for n in $(seq 140 180); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -noreset -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
workdir=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$workdir"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cp assets/help.txt assets/Cool.avi "$workdir/"

# One start: prints "milliseconds peak_kib".
measure() {
    local start pid shown peak
    start=$(date +%s%N)
    (cd "$workdir" && exec "$1" 2>/dev/null) &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$1 did not start" >&2; exit 1; }
        sleep 0.002
    done
    shown=$(date +%s%N)
    sleep 0.3  # let it settle before reading the peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

report() {  # name program
    local results
    results=$(for _ in $(seq "$runs"); do measure "$2"; done)
    printf '%s %s %s\n' "$1" "$(cut -d' ' -f1 <<<"$results" | median)" "$(cut -d' ' -f2 <<<"$results" | median)"
}

measure "$PWD/build/app/Paltsebeg" >/dev/null   # warm the caches once
trainer=$(report trainer "$PWD/build/app/Paltsebeg")
minimal=$(report minimal "$PWD/build/bench/minimal_window")

echo "| program | start to window shown (median of $runs) | peak resident memory |"
echo "| --- | --- | --- |"
for row in "$trainer" "$minimal"; do
    read -r name ms kib <<<"$row"
    printf '| %s | %s ms | %.1f MiB |\n' "$name" "$ms" "$(echo "$kib / 1024" | bc -l)"
done
read -r _ tms tkib <<<"$trainer"
read -r _ mms mkib <<<"$minimal"
printf '\nratio trainer/minimal: start %.2f, memory %.2f\n' "$(echo "$tms / $mms" | bc -l)" "$(echo "$tkib / $mkib" | bc -l)"
