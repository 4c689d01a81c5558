#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course as a learner starts it, `paltsebeg --course`, in a real X server. A learner without a
# key log types three Russian exercises: the windows are titled for the course's first level and
# only its four keys are shown. Over a key log of nine exercises at that level, the tenth opens «ы»,
# and the next START is titled for it and draws from the five open keys around it: there the
# trainer is started with --course=rus, which opens with the Russian mode chosen, so START is
# pressed at once. Then the course
# started from the progress window's key page. Each exercise is typed with keys of the other layout:
# wrong presses count as errors and the exercise moves on.
# With QT_SCALE_FACTOR set (a whole number), the windows and the points clicked grow by it.
# Usage: run_course_e2e.sh LAUNCHER PROGRAM PROGRESS_PROGRAM MAKE_KEY_LOG ASSETS_DIR [SCREENSHOT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scale=${QT_SCALE_FACTOR:-1}

source "$here/launching.sh" "$@"
source "$here/../xvfb.sh"
source "$here/windows.sh"
scratch=$(mktemp -d)
trap 'stop_programs; rm -rf "$scratch"' EXIT

fail() { echo "course end-to-end: $*" >&2; exit 1; }

start_xvfb "$((1024 * scale))x$((768 * scale))x24" || fail "Xvfb did not start"

click() {  # window, x, y: in the window's client coordinates at 100 %
    xdotool mousemove --window "$1" $(($2 * scale)) $(($3 * scale)) click 1
}

start_title='Обучающая программа — курс'
level_title() {  # level, newest key
    echo "Пальцебег V2.2 — курс: $1 из 33, новая «$2»"
}

# START in the start window, the exercise window titled TITLE (its shot taken under SHOT's name,
# where given) typed through and its result box closed; the start window back.
type_exercise() {  # title, what for the messages[, shot]
    local start window
    start=$(visible_window "$start_title") || fail "$2: no start window"
    click "$start" 284 184
    window=$(wait_window 'Пальцебег V2.2 — курс*') || fail "$2: no exercise window"
    [ "$(xdotool getwindowname "$window")" = "$1" ] || fail "$2: the window is titled '$(xdotool getwindowname "$window")'"
    if [ -n "$shots" ] && [ $# -gt 2 ]; then
        sleep 0.5  # the window painted whole
        shot "$3" "$1"
    fi
    xdotool windowfocus --sync "$window"
    xdotool type 'qwertyuiopasdfg'
    wait_window 'Paltsebeg' >/dev/null || fail "$2: no result box"
    xdotool key Return
    wait_window "$start_title" >/dev/null || fail "$2: the start window not back"
}

# The key log's last COUNT lines: each a Russian course exercise at LEVEL showing only characters
# of KEYS, with OPENED as what it opened ("" for nothing) and, where given, FOCUS among its focus
# keys.
check_lines() {  # key log, count, level, keys, opened, focus
    tail -n "$2" "$1" | python3 -c '
import json, sys
level, keys, opened, focus = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
for line in sys.stdin:
    exercise = json.loads(line)
    shown = "".join(press[0] for press in exercise["keys"])
    if exercise["mode"] != "rus+course" or exercise.get("course") != level:
        sys.exit(f"not a line of the course at level {level}: {line}")
    if not set(shown) <= set(keys):
        sys.exit(f"shown {shown!r}, not only {keys}")
    told = exercise.get("opened", "")
    if told != opened:
        sys.exit(f"opened {told!r}, expected {opened!r}")
    around = exercise.get("focus", [])
    if focus and focus not in around:
        sys.exit(f"focus {around!r} without {focus!r}")
' "$3" "$4" "$5" "$6"
}

russian_letters() {  # the Russian mode chosen in the start window
    local start
    start=$(wait_window "$start_title") || fail "no start window titled for the course"
    click "$start" 60 96
}

# A learner's first exercises: the course's first level, whatever is typed.
fresh=$scratch/fresh
log=$fresh/paltsebeg/Klavishi.jsonl
launch "$fresh" --course
russian_letters
for exercise in 1 2 3; do
    type_exercise "$(level_title 4 л)" "exercise $exercise"
done
[ "$(wc -l <"$log")" -eq 3 ] || fail "not one key-log line per exercise"
check_lines "$log" 3 4 аовл '' '' || fail "the first exercises' key-log lines"
kill "$app_pid"
echo "course end-to-end: three exercises at the first level, only «а», «о», «в», «л» shown"

# The tenth exercise at that level opens the next key, and the next START is at the next level.
prepared=$scratch/prepared
log=$prepared/paltsebeg/Klavishi.jsonl
mkdir -p "$(dirname "$log")"
"$make_log" "$log" course 4 9 || fail "no key log made"
launch "$prepared" --course=rus
wait_window "$start_title" >/dev/null || fail "no start window titled for the course"
type_exercise "$(level_title 4 л)" "the tenth exercise at level 4"
[ "$(wc -l <"$log")" -eq 10 ] || fail "no key-log line for the tenth exercise"
check_lines "$log" 1 4 аовл rы '' || fail "the tenth exercise's key-log line"
type_exercise "$(level_title 5 ы)" "the first exercise at level 5" "course-exercise-$((scale * 100))"
check_lines "$log" 1 5 аовлы '' rы || fail "the first exercise at level 5"
kill "$app_pid"
echo "course end-to-end: the tenth exercise at level 4 opened «ы», the next drawn at level 5 around it"

# The key page's button, wherever the page's lines put it: the third of the buttons in a row at
# the page's right, under the tab Клавиши, to the left of the practice's and the text program's. The
# latest course line is Russian: the trainer is started with --course=rus.
PALTSEBEG_TEXT=$text_stand_in launch "$prepared" --progress
progress_window=$(wait_window 'Пальцебег — прогресс') || fail "no progress window"
click "$progress_window" 140 103
buttons=$(key_page_buttons "$progress_window" "$scale") || fail "no row of three buttons on the key page"
read -r x y < <(sed -n 3p <<<"$buttons")
xdotool mousemove --window "$progress_window" "$x" "$y" click 1
started=$(wait_window "$start_title") || fail "the button at ($x, $y) started no course"
trainer_pid=$(xdotool getwindowpid "$started")
[ "$(readlink "/proc/$trainer_pid/cwd")" = "$prepared/paltsebeg" ] || fail "the course started in another folder"
arguments=$(tr '\0' '\n' <"/proc/$trainer_pid/cmdline" | tail -n +2)
[ "$arguments" = --course=rus ] || fail "the course started with '$arguments', not in the latest course line's layout"
kill "$trainer_pid"
echo "course end-to-end: the key page's button at ($x, $y) started the Russian course in the learner's folder"
