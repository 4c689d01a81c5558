#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The text program as a learner starts it, `paltsebeg --text[=FILE]`, in a real X server, typed by
# what its accessibility tree shows (text_e2e.py). Over a key log at the Russian course's level 8,
# two lines of words typed with no error show only the eight open letters and append two rus+text
# lines. Over a key log that has opened the sentences' second stage, Russian sentences typed by the
# hints alone, «.» and «,» among them, end with no error. A learner's file, named from the folder
# the command is typed in, resumes at the line after the one typed once the program is started
# again.
# Usage: run_text_e2e.sh LAUNCHER PROGRAM PROGRESS_PROGRAM MAKE_KEY_LOG ASSETS_DIR TEXT_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
text_program=$(realpath "$6")

source "$here/launching.sh" "${@:1:5}"
source "$here/../xvfb.sh"
source "$here/../a11y/buses.sh"
scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "text end-to-end: $*" >&2; exit 1; }

start_xvfb || fail "Xvfb did not start"
start_accessibility_buses "$scratch" || fail "no AT-SPI bus"
export PALTSEBEG_TEXT=$text_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# One step of text_e2e.py on the program started last; xdotool reads the characters it types in
# the locale's encoding.
step() {  # step, folder[, argument]
    LC_ALL=C.UTF-8 timeout 120 /usr/bin/python3 "$here/text_e2e.py" "$1" "$app_pid" "${@:2}"
}

stop_program() {
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
}

# The key log's text lines after the first SKIP lines: COUNT of them, of MATERIAL, every press
# right and only of the CHARACTERS given (all, when none are).
check_text_lines() {  # key log, skip, count, material[, characters]
    tail -n +"$(($2 + 1))" "$1" | python3 -c '
import json, sys
count, material, characters = int(sys.argv[1]), sys.argv[2], sys.argv[3]
lines = [json.loads(line) for line in sys.stdin]
if len(lines) != count:
    sys.exit(f"{len(lines)} key-log lines, not {count}")
for line in lines:
    shown = "".join(press[0] for press in line["keys"])
    typed = "".join(press[1] for press in line["keys"])
    if line["mode"] != "rus+text" or line.get("text") != material:
        sys.exit(f"not a Russian text line of {material}: {line}")
    if typed != shown:
        sys.exit(f"typed {typed!r} for {shown!r}")
    if characters and not set(shown) <= set(characters):
        sys.exit(f"shown {shown!r}, not only {characters!r}")
' "$3" "$4" "${5:-}"
}

# Words over a key log at the course's eighth level: its eight open letters only.
course=$scratch/course
log=$course/paltsebeg/Klavishi.jsonl
mkdir -p "$(dirname "$log")"
"$make_log" "$log" course 8 9 || fail "no key log made"
open_letters=аовлыдфж
launch "$course" --text
step words "$course/paltsebeg" "$open_letters" || fail "the words over the course's key log"
check_text_lines "$log" 9 2 слова "$open_letters " || fail "the words' key-log lines"
stop_program
echo "text end-to-end: two lines of words of «$open_letters» typed with no error, two rus+text lines"

# Sentences: twenty lines of the first stage with no error open the second, which has commas; the
# window opens on the latest text line's material.
sentences=$scratch/sentences
log=$sentences/paltsebeg/Klavishi.jsonl
mkdir -p "$(dirname "$log")"
tail -n 1 "$course/paltsebeg/Klavishi.jsonl" | python3 -c '
import json, sys
line = json.loads(sys.stdin.read())
line.update(text="предложения", stage=1)
for _ in range(20):
    print(json.dumps(line, ensure_ascii=False, separators=(",", ":")))
' >"$log"
launch "$sentences" --text
step sentence "$sentences/paltsebeg" || fail "the sentences typed by the hints"
check_text_lines "$log" 20 "$(($(wc -l <"$log") - 20))" предложения || fail "the sentences' key-log lines"
stop_program
echo "text end-to-end: Russian sentences typed by the hints alone, «.» and «,» on the key right of «ю» with Rus"

# A learner's file, named from the folder the command is typed in.
launch_in_folder() {  # folder, launcher arguments...: launched there, over that folder's data home
    cd "$1"
    launch "$@"
    cd - >/dev/null
}
learner=$scratch/learner
mkdir -p "$learner/texts"
python3 -c '
words = "мама мыла раму а папа читал газету за столом у окна".split()
print(" ".join(words[i % len(words)] + ("." if i % 7 == 6 else "") for i in range(60)))
' >"$learner/texts/Рассказ.txt"
launch_in_folder "$learner" --text=texts/Рассказ.txt
second=$(step file "$learner/paltsebeg") || fail "the file's first line"
[ -n "$second" ] || fail "the file has no second line"
stop_program
check_text_lines "$learner/paltsebeg/Klavishi.jsonl" 0 1 файл || fail "the file's key-log line"
launch_in_folder "$learner" --text=texts/Рассказ.txt
step resumed "$learner/paltsebeg" "$second" || fail "the file did not resume at its second line"
stop_program
echo "text end-to-end: the learner's file resumed at its second line: «$second»"
