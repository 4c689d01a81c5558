#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The weak-key practice as a learner starts it, `paltsebeg --weak-keys`, in a real X server, over a
# key log whose five slowest Russian keys are «ж», «э», «ъ», «х», «ю»: the start window's title
# names the practice, twenty Russian exercises run through the real windows, each exercise window's
# title names those keys, and a quarter of the characters shown at least belong to them. Then the
# practice started from the progress window's key page: its button, and a key half chosen first.
# Usage: run_weak_keys_e2e.sh LAUNCHER PROGRAM PROGRESS_PROGRAM MAKE_KEY_LOG ASSETS_DIR [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "$0")/launching.sh" "$@"
source "$(dirname "$0")/../xvfb.sh"
source "$(dirname "$0")/windows.sh"
scratch=$(mktemp -d)
trap 'stop_programs; rm -rf "$scratch"' EXIT

fail() { echo "weak keys end-to-end: $*" >&2; exit 1; }

start_xvfb || fail "Xvfb did not start"

slowest=жэъхю
exercises=20
workdir=$scratch/data/paltsebeg
mkdir -p "$workdir"
"$make_log" "$workdir/Klavishi.jsonl" slow-keys "$slowest" || fail "no key log made"
prepared=$(wc -l <"$workdir/Klavishi.jsonl")

launch "$scratch/data" --weak-keys

start=$(wait_window 'Обучающая программа — слабые клавиши') || fail "no start window titled for the practice"

# The keys an exercise window's title names, one a line, sorted.
named_keys() { grep -o '«[^»]*»' <<<"$1" | sort; }
expected_keys=$(named_keys '«ж», «э», «ъ», «х», «ю»')

# The Russian mode button once, then for each exercise START, in the start window's client
# coordinates; fifteen keys, the result box closed with Enter.
xdotool mousemove --window "$start" 60 96 click 1
for exercise in $(seq "$exercises"); do
    xdotool mousemove --window "$start" 284 184 click 1
    window=$(wait_window 'Пальцебег V2.2 — слабые клавиши*') || fail "exercise $exercise: no exercise window"
    title=$(xdotool getwindowname "$window")
    if [ "$exercise" = 1 ]; then
        [ "$title" = 'Пальцебег V2.2 — слабые клавиши: «ж», «э», «ъ», «х», «ю»' ] ||
            fail "the first exercise window is titled '$title'"
        shot weak-keys-exercise 'Пальцебег V2.2 — слабые клавиши*'
    fi
    [ "$(named_keys "$title")" = "$expected_keys" ] || fail "exercise $exercise: the window is titled '$title'"
    xdotool windowfocus --sync "$window"
    xdotool type 'qwertyuiopasdfg'
    wait_window 'Paltsebeg' >/dev/null || fail "exercise $exercise: no result box"
    xdotool key Return
    wait_window 'Обучающая программа — слабые клавиши' >/dev/null || fail "exercise $exercise: start window not back"
done
kill -0 "$app_pid" || fail "the program ended"

# The exercises' lines in the key log: the practice's, around those keys, and the share of the
# characters shown that are those keys'.
[ "$(wc -l <"$workdir/Klavishi.jsonl")" -eq $((prepared + exercises)) ] || fail "not one key-log line per exercise"
share=$(tail -n "$exercises" "$workdir/Klavishi.jsonl" | python3 -c '
import json, sys
keys = "жэъхю"
focus = sorted("r" + key for key in keys)
shown = []
for line in sys.stdin:
    exercise = json.loads(line)
    if exercise["mode"] != "rus+weak" or sorted(exercise["focus"]) != focus:
        sys.exit("a line of another mode or focus: " + line)
    shown += [press[0] for press in exercise["keys"]]
print(sum(c.lower() in keys for c in shown) / len(shown))
') || fail "the key log's new lines: $share"
python3 -c "import sys; sys.exit(not $share >= 0.25)" || fail "only a share of $share of the characters shown are the slowest keys'"
echo "weak keys end-to-end: $exercises exercises around «ж», «э», «ъ», «х», «ю»; their characters were $share of those shown"

# The progress window's button starts the trainer as the launcher would, in the practice; with a
# key half chosen on the map, in the practice on that key alone. Points in the progress window's
# client coordinates: the tab Клавиши, the button (the row's second from the right, left of the
# text program's, whichever its text), and the Russian half of the key A, on the map a fixed way
# below the row.
kill "$app_pid"
PALTSEBEG_TEXT=$text_stand_in launch "$scratch/data" --progress
progress_window=$(wait_window 'Пальцебег — прогресс') || fail "no progress window"
xdotool mousemove --window "$progress_window" 140 103 click 1
buttons=$(key_page_buttons "$progress_window" 1) || fail "no row of buttons on the key page"
read -r x y < <(sed -n 2p <<<"$buttons")
xdotool mousemove --window "$progress_window" "$x" "$y" click 1
started=$(wait_window 'Обучающая программа — слабые клавиши') || fail "the button started no practice"
kill "$(xdotool getwindowpid "$started")"
xdotool mousemove --window "$progress_window" 240 $((y + 156)) click 1
xdotool mousemove --window "$progress_window" "$x" "$y" click 1
started=$(wait_window 'Обучающая программа — слабые клавиши') || fail "the button started no practice on the chosen key"
trainer_pid=$(xdotool getwindowpid "$started")
xdotool mousemove --window "$started" 60 96 click 1
xdotool mousemove --window "$started" 284 184 click 1
wait_window 'Пальцебег V2.2 — слабые клавиши: «ф»' >/dev/null || fail "the chosen key «ф» is not the practice's"
kill "$trainer_pid"
echo "weak keys end-to-end: the key page's button starts the practice, on the chosen key «ф» too"
