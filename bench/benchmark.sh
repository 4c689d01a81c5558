#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the trainer and the text window (PaltsebegText) beside the smallest Qt Widgets window
# (and, with --peers, the typing tutors Debian ships), in one Xvfb, from events rather than by polling: the X server's MapNotify and
# damage for start-up and key presses (bench/XEventWatch.cpp), /proc for CPU time and memory.
# Prints a Markdown table.
#
#   start        exec to the first MapNotify of a top-level window, and to its first pixels
#                (median of the starts, the programs taking turns)
#   memory       VmHWM at the end of the idle period
#   idle         CPU over the 10 s that begin 3 s after the window maps, no input
#   blinking     the trainer after an exercise, START blinking, no input: CPU over 10 s
#   drill        the trainer with an exercise started and no key typed: CPU over 10 s
#   key          a key press to the first new pixels on the exercise window (median of 14 keys),
#                and to the last before the window settles
#   text key     the same on the text window, its words shown: it takes every key as an attempt
#                at the next character, so the same letter serves; its last pixels are the hints
#
# The minimal window is measured in the same states where it has one: idle; its label showing
# each key; and with --clock, its label showing a clock of tenths of a second, like the drill.
#
# Usage: bench/benchmark.sh [--peers] [--starts N]
set -euo pipefail
cd "$(dirname "$0")/.."
starts=11
peers=no
while [ $# -gt 0 ]; do
    case $1 in
        --peers) peers=yes ;;
        --starts) starts=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

scripts/build.sh Paltsebeg PaltsebegText minimal_window x_event_watch >/dev/null
if [ "$peers" = yes ]; then
    # The peers are measured only here: they are never a dependency of the trainer.
    sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends tipp10 klavaro >/dev/null
fi
watch=$PWD/build/bench/x_event_watch
trainer=$PWD/build/app/Paltsebeg
text=$PWD/build/text/PaltsebegText
minimal=$PWD/build/bench/minimal_window

source tests/xvfb.sh
start_xvfb 1280x1024x24
scratch=$(mktemp -d)
running=""
trap 'kill $running $xvfb_pid 2>/dev/null; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/work"
cp assets/help.txt assets/Cool.avi "$scratch/work/"

# launch PROGRAM...: starts it in the work folder with a fresh home, so no first-run state is
# kept; sets pid, window, map_ms and drawn_ms.
launch() {
    rm -rf "$scratch/home" && mkdir -p "$scratch/home"
    read -r pid map_ms drawn_ms window < <(cd "$scratch/work" && HOME="$scratch/home" \
        XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" "$watch" start "$@")
    running=$pid
}
finish() { kill "$pid" 2>/dev/null || true; running=""; }

cpu_ns() {  # pid: CPU time of all its threads so far, in nanoseconds
    cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {print sum}'
}
cpu_ms_over_10s() {  # pid
    local before
    before=$(cpu_ns "$1")
    sleep 10
    echo "$(( ($(cpu_ns "$1") - before) / 1000000 ))"
}
peak_mib() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
# key_medians WINDOW [RECT]: presses a 14 times; sets first and last, the medians of the press to the
# first and to the last new pixels.
key_medians() {
    local times
    times=$("$watch" keys "$1" 14 a ${2:-})
    first=$(cut -d' ' -f1 <<<"$times" | median)
    last=$(cut -d' ' -f2 <<<"$times" | median)
}

# Start-up: the programs take turns, after one start each to warm the caches.
declare -A maps drawns
programs=(trainer text minimal)
declare -A command=([trainer]=$trainer [text]=$text [minimal]=$minimal)
if [ "$peers" = yes ]; then
    programs+=(tipp10 klavaro)
    command[tipp10]=tipp10
    command[klavaro]=klavaro
fi
for round in $(seq 0 "$starts"); do
    for name in "${programs[@]}"; do
        launch ${command[$name]}
        finish
        sleep 0.3
        [ "$round" -eq 0 ] && continue
        maps[$name]+="$map_ms"$'\n'
        drawns[$name]+="$drawn_ms"$'\n'
    done
done

# Idle CPU and peak memory, each program on its own; the trainer last, as it goes on.
declare -A idle peak
for name in "${programs[@]:1}" trainer; do
    launch ${command[$name]}
    sleep 3
    idle[$name]=$(cpu_ms_over_10s "$pid")
    peak[$name]=$(peak_mib "$pid")
    [ "$name" = trainer ] || finish
done

# The trainer goes on: an exercise in the Latin mode, clicked in the start window's client
# coordinates, the clock running with nothing typed.
xdotool mousemove --window "$window" 60 80 click 1
xdotool mousemove --window "$window" 284 184 click 1
sleep 1
exercise=$(xdotool search --onlyvisible --pid "$pid" | head -1)
drill=$(cpu_ms_over_10s "$pid")
# Fourteen keys, the clock's own label (at 352, 24 in the exercise window) left out; the
# fifteenth ends the exercise, Return closes the result box and START blinks.
key_medians "$exercise" 352,24,80,24
key=$first key_last=$last
xdotool key a
sleep 1
xdotool key Return
sleep 1
blinking=$(cpu_ms_over_10s "$pid")
finish

# The same key presses and clock on the minimal window.
launch "$minimal"
xdotool windowfocus --sync "$window"
key_medians "$window"
key_minimal=$first key_minimal_last=$last
finish
launch "$text"
sleep 1
xdotool windowfocus --sync "$window"
key_medians "$window"
key_text=$first key_text_last=$last
finish
launch "$minimal" --clock
sleep 1
clock_minimal=$(cpu_ms_over_10s "$pid")
finish

ratio() { echo "$1 $2" | awk '{printf "%.2f", $1 / $2}'; }
map_t=$(median <<<"${maps[trainer]}"); map_m=$(median <<<"${maps[minimal]}")
drawn_t=$(median <<<"${drawns[trainer]}"); drawn_m=$(median <<<"${drawns[minimal]}")
map_x=$(median <<<"${maps[text]}"); drawn_x=$(median <<<"${drawns[text]}")

echo "| | Пальцебег | minimal Qt Widgets window | ratio |"
echo "| --- | --- | --- | --- |"
echo "| start → window mapped (median of $starts) | $map_t ms | $map_m ms | $(ratio "$map_t" "$map_m") |"
echo "| start → first pixels | $drawn_t ms | $drawn_m ms | $(ratio "$drawn_t" "$drawn_m") |"
echo "| peak memory | ${peak[trainer]} MiB | ${peak[minimal]} MiB | $(ratio "${peak[trainer]}" "${peak[minimal]}") |"
echo "| idle, CPU per 10 s | ${idle[trainer]} ms | ${idle[minimal]} ms | |"
echo "| after an exercise, START blinking, CPU per 10 s | $blinking ms | | |"
echo "| drill, clock running, CPU per 10 s | $drill ms | $clock_minimal ms (its label as a clock) | $(ratio "$drill" "$clock_minimal") |"
echo "| key press → new pixels (median of 14) | $key ms | $key_minimal ms (its label shows the key) | $(ratio "$key" "$key_minimal") |"
echo "| key press → its last new pixels | $key_last ms | $key_minimal_last ms | $(ratio "$key_last" "$key_minimal_last") |"
echo
echo "| | PaltsebegText | minimal Qt Widgets window | ratio |"
echo "| --- | --- | --- | --- |"
echo "| start → window mapped (median of $starts) | $map_x ms | $map_m ms | $(ratio "$map_x" "$map_m") |"
echo "| start → first pixels | $drawn_x ms | $drawn_m ms | $(ratio "$drawn_x" "$drawn_m") |"
echo "| peak memory | ${peak[text]} MiB | ${peak[minimal]} MiB | $(ratio "${peak[text]}" "${peak[minimal]}") |"
echo "| idle, CPU per 10 s | ${idle[text]} ms | ${idle[minimal]} ms | |"
echo "| key press → new pixels (median of 14) | $key_text ms | $key_minimal ms (its label shows the key) | $(ratio "$key_text" "$key_minimal") |"
echo "| key press → its last new pixels (the hints) | $key_text_last ms | $key_minimal_last ms | $(ratio "$key_text_last" "$key_minimal_last") |"
if [ "$peers" = yes ]; then
    echo
    echo "| peer | start → window mapped | peak memory | idle, CPU per 10 s |"
    echo "| --- | --- | --- | --- |"
    for name in tipp10 klavaro; do
        echo "| $name $(dpkg-query -W -f='${Version}' "$name") | $(median <<<"${maps[$name]}") ms | ${peak[$name]} MiB | ${idle[$name]} ms |"
    done
fi
