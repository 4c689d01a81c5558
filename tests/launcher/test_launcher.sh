#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build tree's launcher, run as installed (by sh) with fake programs that record where they were
# started: a fresh per-user folder is made and seeded, a learner's edited help.txt and results log
# survive, the folder follows XDG_DATA_HOME, --progress starts the progress window there instead and
# tells it where the trainer, the text program and the data are, --text[=FILE] starts the text
# program there, told where the data is, with FILE made whole from the folder the command was typed
# in, and --weak-keys[=KEYS] reaches the trainer as given; --help and
# --version answer in the learner's language without starting anything, and any other argument is
# refused and never reaches a program. Run alone, it starts the built trainer over the tree's data;
# where the program is missing it says so and makes no folder.
# Usage: test_launcher.sh LAUNCHER VERSION_LINE BUILT_TRAINER BUILT_TEXT TREE_DATA
set -euo pipefail
launcher=$1
version_line=$2
built_trainer=$3
built_text=$4
tree_data=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
suite=launcher
source "$(dirname "$0")/../checks.sh"

# The shipped data and the fake programs, which record which they are, their working directory and
# their arguments, and apart the trainer, the text program and the data they were told of.
data=$scratch/shipped
mkdir -p "$data"
printf 'shipped help\r\n' >"$data/help.txt"
printf 'shipped clip' >"$data/Cool.avi"
for name in trainer progress text; do
    cat >"$scratch/fake-$name" <<FAKE
#!/bin/sh
pwd >"\$PALTSEBEG_TEST_RECORD"
printf '%s\\n' $name "\$@" >>"\$PALTSEBEG_TEST_RECORD"
printf '%s' "\${PALTSEBEG_PROGRAM-unset}" >"\$PALTSEBEG_TEST_RECORD.trainer"
printf '%s' "\${PALTSEBEG_TEXT-unset}" >"\$PALTSEBEG_TEST_RECORD.text"
printf '%s' "\${PALTSEBEG_DATA-unset}" >"\$PALTSEBEG_TEST_RECORD.data"
FAKE
    chmod +x "$scratch/fake-$name"
done

arguments=()  # what the launcher is given
run_launcher() {  # case folder, env assignments... (then perhaps env -u NAME); runs the launcher with that case's HOME
    local case=$1
    shift
    mkdir -p "$case/home"
    env -u XDG_DATA_HOME -u LC_ALL -u LC_MESSAGES -u LANG HOME="$case/home" PALTSEBEG_PROGRAM="$scratch/fake-trainer" \
        PALTSEBEG_PROGRESS="$scratch/fake-progress" PALTSEBEG_TEXT="$scratch/fake-text" PALTSEBEG_DATA="$data" \
        PALTSEBEG_TEST_RECORD="$case/record" "$@" sh "$launcher" "${arguments[@]}"
}
typed_in() { (cd "$1" && shift && run_launcher "$@"); }  # folder the command is typed in, run_launcher's arguments
started_in() { [ "$(head -n 1 "$1/record")" = "$2" ]; }
told_of_trainer() { [ "$(cat "$1/record.trainer")" = "$2" ]; }
told_of_text() { [ "$(cat "$1/record.text")" = "$2" ]; }
told_of_data() { [ "$(cat "$1/record.data")" = "$2" ]; }
same_file() { cmp -s "$1" "$2"; }

# A fresh folder: made under XDG_DATA_HOME (a path with a space), seeded, the program started in it
# with the launcher's arguments.
case=$scratch/fresh
check "fresh: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/my data"
workdir="$case/my data/paltsebeg"
check "fresh: started in the per-user folder" started_in "$case" "$workdir"
check "fresh: help.txt seeded" same_file "$data/help.txt" "$workdir/help.txt"
check "fresh: Cool.avi seeded" same_file "$data/Cool.avi" "$workdir/Cool.avi"
check "fresh: the trainer started without arguments" [ "$(tail -n +2 "$case/record")" = trainer ]

# A learner's folder: the edited help.txt and the results log stay as they are; only the missing
# clip is copied.
case=$scratch/learner
workdir=$case/data/paltsebeg
mkdir -p "$workdir"
printf 'my own limits\r\n' >"$workdir/help.txt"
printf 'record one\r\n' >"$workdir/Rezyltat.txt"
cp "$workdir/help.txt" "$workdir/Rezyltat.txt" "$case/"
check "learner: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/data"
check "learner: started in the per-user folder" started_in "$case" "$workdir"
check "learner: edited help.txt kept" same_file "$case/help.txt" "$workdir/help.txt"
check "learner: results log kept" same_file "$case/Rezyltat.txt" "$workdir/Rezyltat.txt"
check "learner: missing Cool.avi seeded" same_file "$data/Cool.avi" "$workdir/Cool.avi"

# Without XDG_DATA_HOME, or with it empty, the folder is the XDG default under HOME.
for setting in unset empty; do
    case=$scratch/default-$setting
    if [ "$setting" = empty ]; then
        check "XDG_DATA_HOME empty: launcher ran" run_launcher "$case" XDG_DATA_HOME=
    else
        check "XDG_DATA_HOME unset: launcher ran" run_launcher "$case"
    fi
    workdir=$case/home/.local/share/paltsebeg
    check "XDG_DATA_HOME $setting: started under HOME" started_in "$case" "$workdir"
    check "XDG_DATA_HOME $setting: help.txt seeded" same_file "$data/help.txt" "$workdir/help.txt"
done

# --progress: the progress window in the same folder, without arguments.
case=$scratch/progress
arguments=(--progress)
check "progress: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/data"
check "progress: started in the per-user folder" started_in "$case" "$case/data/paltsebeg"
check "progress: the progress window started without arguments" [ "$(tail -n +2 "$case/record")" = progress ]
check "progress: told of the trainer PALTSEBEG_PROGRAM names" told_of_trainer "$case" "$scratch/fake-trainer"
check "progress: told of the text program PALTSEBEG_TEXT names" told_of_text "$case" "$scratch/fake-text"
check "progress: told of the data PALTSEBEG_DATA names" told_of_data "$case" "$data"
# Without PALTSEBEG_PROGRAM, or with it empty, of the build's trainer, which the window's key page starts.
for setting in unset empty; do
    case=$scratch/progress-built-trainer-$setting
    if [ "$setting" = empty ]; then
        check "progress, PALTSEBEG_PROGRAM empty: launcher ran" run_launcher "$case" PALTSEBEG_PROGRAM=
    else
        check "progress, PALTSEBEG_PROGRAM unset: launcher ran" run_launcher "$case" env -u PALTSEBEG_PROGRAM
    fi
    check "progress, PALTSEBEG_PROGRAM $setting: told of the built trainer" told_of_trainer "$case" "$built_trainer"
done
# Without PALTSEBEG_TEXT and PALTSEBEG_DATA, of the build's text program and the tree's data.
case=$scratch/progress-built-text
check "progress, no PALTSEBEG_TEXT nor PALTSEBEG_DATA: launcher ran" \
    run_launcher "$case" env -u PALTSEBEG_TEXT -u PALTSEBEG_DATA
check "progress, PALTSEBEG_TEXT unset: told of the built text program" told_of_text "$case" "$built_text"
check "progress, PALTSEBEG_DATA unset: told of the tree's data" told_of_data "$case" "$tree_data"

# --text and --text=FILE: the text program in the same folder, told where the data is; a relative
# FILE is taken from the folder the command was typed in, an absolute one as it stands.
typing_folder="$scratch/typed in"
mkdir -p "$typing_folder"
text_cases=(
    '--text|--text'
    '--text=lesson.txt|--text='"$typing_folder"'/lesson.txt'
    '--text=../my texts/lesson.txt|--text='"$typing_folder"'/../my texts/lesson.txt'
    '--text=/srv/texts/lesson.txt|--text=/srv/texts/lesson.txt'
)
number=0
for text_case in "${text_cases[@]}"; do
    number=$((number + 1))
    option=${text_case%%|*}
    case=$scratch/text-$number
    arguments=("$option")
    check "$option: launcher ran" typed_in "$typing_folder" "$case" XDG_DATA_HOME="$case/data"
    check "$option: started in the per-user folder" started_in "$case" "$case/data/paltsebeg"
    check "$option: the text program started with ${text_case#*|}" \
        [ "$(tail -n +2 "$case/record")" = "$(printf 'text\n%s' "${text_case#*|}")" ]
    check "$option: told of the data" told_of_data "$case" "$data"
done
case=$scratch/text-tree-data
arguments=(--text)
check "text, PALTSEBEG_DATA unset: launcher ran" run_launcher "$case" env -u PALTSEBEG_DATA
check "text, PALTSEBEG_DATA unset: told of the tree's data" told_of_data "$case" "$tree_data"

# --weak-keys and --course, with or without values: the trainer in the same folder, given the option
# as it stands.
number=0
for option in --weak-keys '--weak-keys=rжrэl;' '--weak-keys=what the trainer judges' --course --course=rus:п \
    '--course=what the trainer judges'; do
    number=$((number + 1))
    case=$scratch/weak-keys-$number
    arguments=("$option")
    check "$option: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/data"
    check "$option: started in the per-user folder" started_in "$case" "$case/data/paltsebeg"
    check "$option: the trainer started with the option alone" \
        [ "$(tail -n +2 "$case/record")" = "$(printf 'trainer\n%s' "$option")" ]
done

# --help and --version: an answer on standard output, exit status 0, no program started and no
# folder made.
answers() {  # case name, locale variables..., --, launcher arguments...; keeps what the launcher says
    local case=$scratch/$1 settings=()
    shift
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    arguments=("$@")
    mkdir -p "$case"
    local status=0
    run_launcher "$case" XDG_DATA_HOME="$case/data" "${settings[@]}" >"$case/out" 2>"$case/err" || status=$?
    echo "$status" >"$case/status"
}
answered() {  # case name, expected status: nothing started, no folder made
    local case=$scratch/$1
    [ "$(cat "$case/status")" = "$2" ] && [ ! -e "$case/record" ] && [ ! -e "$case/data" ]
}
said() { grep -q -- "$2" "$scratch/$1/out"; }
quiet_on_stderr() { [ ! -s "$scratch/$1/err" ]; }
one_line_on_stderr_only() { [ "$(wc -l <"$scratch/$1/err")" -eq 1 ] && [ ! -s "$scratch/$1/out" ]; }

answers version LANG=ru_RU.UTF-8 -- --version
check "version: exit 0, nothing started" answered version 0
check "version: the version line alone" [ "$(cat "$scratch/version/out")" = "$version_line" ]
check "version: nothing on standard error" quiet_on_stderr version

answers help-english LANG=en_GB.UTF-8 -- --help
answers help-russian LANG=ru_RU.UTF-8 -- --help
answers help-russian-messages LANG=C LC_MESSAGES=ru_RU.UTF-8 -- --help
answers help-all-english LANG=ru_RU.UTF-8 LC_ALL=C.UTF-8 -- --help
for case in help-english help-russian help-russian-messages help-all-english; do
    check "$case: exit 0, nothing started" answered "$case" 0
    check "$case: the usage line" said "$case" \
        ': paltsebeg \[--progress | --weak-keys\[=[^]]*\] | --course\[=[^]]*\]\] | --text\[=[^]]*\] | --help | --version\]$'
    check "$case: the weak-key practice told of" said "$case" '^  --weak-keys  '
    check "$case: its keys told of, with an example" said "$case" '^  --weak-keys=[^ ]*  '
    check "$case: an example of the keys" said "$case" " --weak-keys='rжrэl;' "
    check "$case: the course told of" said "$case" '^  --course  '
    check "$case: the course's layout told of" said "$case" '^  --course=[^ :]*  '
    check "$case: the course from a key told of, with an example" said "$case" ' --course=rus:п; '
    check "$case: the text program told of" said "$case" '^  --text  '
    check "$case: the learner's file told of" said "$case" '^  --text=[^ ]*  '
    check "$case: nothing on standard error" quiet_on_stderr "$case"
done
check "help in English" said help-english '^Usage: '
check "help in Russian under a Russian LANG" said help-russian '^Использование: '
check "help in Russian under Russian messages" said help-russian-messages '^Использование: '
check "help in English when LC_ALL says so" said help-all-english '^Usage: '
check "help names the learner's folder" said help-english "$scratch/help-english/data/paltsebeg"

# Anything else: one line on standard error, exit status 2, and no program ever sees it.
answers unknown-english LANG=C -- --frobnicate
answers unknown-russian LANG=ru_RU.UTF-8 -- --frobnicate
answers not-an-option LANG=C -- lesson.txt
answers empty LANG=C -- ''
answers progress-and-more LANG=C -- --progress 'two words'
answers two-options LANG=C -- --help --version
answers weak-keys-and-more LANG=C -- --weak-keys rж
answers weak-keys-misspelt LANG=C -- --weak-keysrж
answers course-misspelt LANG=C -- --courserus
answers text-misspelt LANG=C -- --textlesson.txt
answers text-without-file LANG=C -- --text=
answers text-and-file LANG=C -- --text lesson.txt
for case in unknown-english unknown-russian not-an-option empty progress-and-more two-options weak-keys-and-more \
    weak-keys-misspelt course-misspelt text-misspelt text-without-file text-and-file; do
    check "$case: exit 2, nothing started" answered "$case" 2
    check "$case: one line on standard error only" one_line_on_stderr_only "$case"
done
check "unknown option named in English" grep -qx "paltsebeg: unknown option '--frobnicate'; see paltsebeg --help" \
    "$scratch/unknown-english/err"
check "unknown option named in Russian" grep -qx 'paltsebeg: неизвестный параметр «--frobnicate»; справка: paltsebeg --help' \
    "$scratch/unknown-russian/err"

# Alone, as build/paltsebeg: the built trainer, which alone names itself Paltsebeg and judges the
# keys (and refuses these before it shows anything), started in a folder seeded from the tree's data.
case=$scratch/alone
mkdir -p "$case/home"
status=0
env -u XDG_DATA_HOME -u LC_ALL -u LC_MESSAGES -u PALTSEBEG_PROGRAM -u PALTSEBEG_PROGRESS -u PALTSEBEG_DATA \
    HOME="$case/home" LANG=C "$launcher" --weak-keys=x >"$case/out" 2>"$case/err" || status=$?
workdir=$case/home/.local/share/paltsebeg
check "alone: the built trainer refused the keys" [ "$status:$(cat "$case/err")" = \
    "2:Paltsebeg: bad list of keys 'x': one to five different keys, each l or r and the key itself, such as rжrэl;" ]
check "alone: help.txt seeded from the tree" same_file "$tree_data/help.txt" "$workdir/help.txt"
check "alone: Cool.avi seeded from the tree" same_file "$tree_data/Cool.avi" "$workdir/Cool.avi"

# The program to run missing, or no program: one line in the learner's language, exit status 127,
# and no folder made.
absent=$scratch/absent
answers absent-trainer LANG=C PALTSEBEG_PROGRAM="$absent" --
answers absent-progress LANG=ru_RU.UTF-8 PALTSEBEG_PROGRESS="$absent" -- --progress
answers not-executable LANG=C PALTSEBEG_PROGRAM="$data/help.txt" -- --weak-keys
answers a-folder LANG=C PALTSEBEG_PROGRAM="$scratch" --
answers absent-text LANG=C PALTSEBEG_TEXT="$absent" -- --text=lesson.txt
for case in absent-trainer absent-progress not-executable a-folder absent-text; do
    check "$case: exit 127, nothing started" answered "$case" 127
    check "$case: one line on standard error only" one_line_on_stderr_only "$case"
done
check "absent trainer named in English" grep -qx \
    "paltsebeg: program not found: $absent (set PALTSEBEG_PROGRAM to run another)" "$scratch/absent-trainer/err"
check "absent progress window named in Russian" grep -qx \
    "paltsebeg: программа не найдена: $absent (другую можно указать в PALTSEBEG_PROGRESS)" "$scratch/absent-progress/err"
check "absent text program named in English" grep -qx \
    "paltsebeg: program not found: $absent (set PALTSEBEG_TEXT to run another)" "$scratch/absent-text/err"

report_checks
