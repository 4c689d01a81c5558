#!/usr/bin/env bash
# Measures, side by side in one Xvfb, the trainer and the smallest Qt Widgets window (and, with
# --peers, the typing tutors Debian ships): time from exec to the first window shown, peak resident
# memory, and CPU time used while the program sits idle. Prints a Markdown table.
# Usage: bench/benchmark.sh [--peers] [--runs N] [--idle SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=15
idle=60
peers=no
while [ $# -gt 0 ]; do
    case $1 in
        --peers) peers=yes ;;
        --runs) runs=$2; shift ;;
        --idle) idle=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

scripts/build.sh Paltsebeg minimal_window >/dev/null
if [ "$peers" = yes ]; then
    # The peers are measured only here: they are never a dependency of the trainer.
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends tipp10 ktouch klavaro >/dev/null
fi

source tests/xvfb.sh
start_xvfb 1280x1024x24
scratch=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/work" "$scratch/home"
cp assets/help.txt assets/Cool.avi "$scratch/work/"

launch() {  # program...; prints its pid. Each program gets a fresh home, so no first-run state is kept.
    rm -rf "$scratch/home" && mkdir -p "$scratch/home"
    (cd "$scratch/work" && HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
        XDG_DATA_HOME="$scratch/home/.local/share" exec "$@" >/dev/null 2>&1) &
    echo $!
}

wait_shown() {  # pid
    until xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; do
        kill -0 "$1" 2>/dev/null || { echo "pid $1 ended before showing a window" >&2; return 1; }
        sleep 0.002
    done
}

cpu_ticks() {  # pid: user + system time in clock ticks
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# One start: prints "milliseconds peak_kib".
measure_start() {
    local start pid shown peak
    start=$(date +%s%N)
    pid=$(launch "$@")
    wait_shown "$pid"
    shown=$(date +%s%N)
    sleep 1  # let it settle before reading the peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $peak"
}

# CPU used over the idle period, in percent of one core, after a settling second.
measure_idle() {
    local pid before after
    pid=$(launch "$@")
    wait_shown "$pid"
    sleep 1
    before=$(cpu_ticks "$pid")
    sleep "$idle"
    after=$(cpu_ticks "$pid")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$after $before $(getconf CLK_TCK) $idle" | awk '{printf "%.2f", 100 * ($1 - $2) / $3 / $4}'
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

row() {  # name program...
    local name=$1 results ms kib cpu
    shift
    measure_start "$@" >/dev/null  # warm the caches once
    results=$(for _ in $(seq "$runs"); do measure_start "$@"; done)
    ms=$(cut -d' ' -f1 <<<"$results" | median)
    kib=$(cut -d' ' -f2 <<<"$results" | median)
    cpu=$(measure_idle "$@")
    printf '| %s | %s ms | %.1f MiB | %s %% |\n' "$name" "$ms" "$(echo "$kib / 1024" | bc -l)" "$cpu"
}

echo "| program | start to window shown (median of $runs) | peak resident memory | CPU over ${idle} s idle |"
echo "| --- | --- | --- | --- |"
row "Пальцебег" "$PWD/build/app/Paltsebeg"
row "minimal Qt Widgets window" "$PWD/build/bench/minimal_window"
if [ "$peers" = yes ]; then
    row "tipp10 $(dpkg-query -W -f='${Version}' tipp10)" tipp10
    row "ktouch $(dpkg-query -W -f='${Version}' ktouch)" ktouch
    row "klavaro $(dpkg-query -W -f='${Version}' klavaro)" klavaro
fi
