#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built program in a real X server, used as a learner uses it: a mode clicked, START, fifteen
# keys typed, the result box seen and closed, the start window back, the results on disk; then the
# progress window over the same folder. Every window carries the program's icon.
# Usage: run_e2e.sh PROGRAM PROGRESS_PROGRAM ASSETS_DIR [SCREENSHOT_DIR]
set -euo pipefail
program=$1
progress=$2
assets=$3
shots=${4:-}

source "$(dirname "$0")/../xvfb.sh"
source "$(dirname "$0")/windows.sh"
workdir=$(mktemp -d)
trap 'stop_programs; [ -z "${progress_pid:-}" ] || kill "$progress_pid" 2>/dev/null; rm -rf "$workdir"' EXIT

fail() { echo "end-to-end: $*" >&2; exit 1; }

start_xvfb || fail "Xvfb did not start"

cp "$assets/Cool.avi" "$assets/help.txt" "$workdir/" 2>/dev/null || true
# Qt takes the regional formats from these variables, whether or not the C library has the locale.
(cd "$workdir" && LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 exec "$program" 2>/dev/null) &
app_pid=$!

has_icon() {  # window id: whether it carries an icon of its own for task bars, waiting up to 5 s
    local _
    for _ in $(seq 50); do
        [[ $(xprop -id "$1" -notype -f _NET_WM_ICON 32c '=$0,$1' _NET_WM_ICON) =~ =[1-9][0-9]*,[1-9] ]] && return 0
        sleep 0.1
    done
    return 1
}

start=$(wait_window 'Обучающая программа') || fail "no start window"
has_icon "$start" || fail "the start window has no icon"
sleep 0.5
shot start-window 'Обучающая программа'

# The Latin mode button, then START, in the start window's client coordinates.
xdotool mousemove --window "$start" 60 80 click 1
xdotool mousemove --window "$start" 284 184 click 1
exercise=$(wait_window 'Пальцебег V2.2') || fail "no exercise window"
has_icon "$exercise" || fail "the exercise window has no icon"
sleep 0.3
shot exercise-window 'Пальцебег V2.2'

xdotool type 'qwertyйцукен12%'
box=$(wait_window 'Paltsebeg') || fail "no result box"
has_icon "$box" || fail "the result box has no icon"
sleep 0.3
shot result-box
xdotool key Return

wait_window 'Обучающая программа' >/dev/null || fail "start window not back"
visible_window 'Пальцебег V2.2' >/dev/null && fail "exercise window still shown"
kill -0 "$app_pid" || fail "the program ended"

# The results log: one five-line record in Windows-1251 with CR LF line ends.
log="$workdir/Rezyltat.txt"
[ -f "$log" ] || fail "no results log"
[ "$(grep -c $'\r$' "$log")" -eq 5 ] || fail "the record is not five CR LF lines"
record=$(iconv -f WINDOWS-1251 -t UTF-8 "$log" | tr -d '\r')
grep -qx 'Набранно 15 символов. Допущенно [0-9]* ошибок.' <<<"$record" || fail "unexpected record: $record"
grep -qx 'Скорость печати: [0-9]*,[0-9] символов в секунду.' <<<"$record" || fail "unexpected record: $record"
echo "end-to-end: exercise typed, result box closed, start window back, record logged"

# The progress window over that folder, with the icon it carries in a build tree too.
(cd "$workdir" && exec "$progress" 2>/dev/null) &
progress_pid=$!
progress_window=$(wait_window 'Пальцебег — прогресс') || fail "no progress window"
has_icon "$progress_window" || fail "the progress window has no icon"
echo "end-to-end: the progress window opens over the record, with its icon"
