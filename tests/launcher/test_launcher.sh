#!/usr/bin/env bash
# The launcher, run as installed (by sh) with fake programs that record where they were started:
# a fresh per-user folder is made and seeded, a learner's edited help.txt and results log survive,
# the folder follows XDG_DATA_HOME, and --progress starts the progress window there instead.
# Usage: test_launcher.sh LAUNCHER
set -euo pipefail
launcher=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
passes=0

check() {  # description, command...
    local what=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "launcher: FAILED: $what" >&2
    fi
}

# The shipped data and the fake programs, which record which they are, their working directory and
# their arguments.
data=$scratch/shipped
mkdir -p "$data"
printf 'shipped help\r\n' >"$data/help.txt"
printf 'shipped clip' >"$data/Cool.avi"
for name in trainer progress; do
    cat >"$scratch/fake-$name" <<FAKE
#!/bin/sh
pwd >"\$PALTSEBEG_TEST_RECORD"
printf '%s\\n' $name "\$@" >>"\$PALTSEBEG_TEST_RECORD"
FAKE
    chmod +x "$scratch/fake-$name"
done

arguments=(--first 'two words')  # what the launcher is given
run_launcher() {  # case folder, env assignments...; runs the launcher with that case's HOME
    local case=$1
    shift
    mkdir -p "$case/home"
    env -u XDG_DATA_HOME HOME="$case/home" PALTSEBEG_PROGRAM="$scratch/fake-trainer" \
        PALTSEBEG_PROGRESS="$scratch/fake-progress" PALTSEBEG_DATA="$data" \
        PALTSEBEG_TEST_RECORD="$case/record" "$@" sh "$launcher" "${arguments[@]}"
}
started_in() { [ "$(head -n 1 "$1/record")" = "$2" ]; }
same_file() { cmp -s "$1" "$2"; }

# A fresh folder: made under XDG_DATA_HOME (a path with a space), seeded, the program started in it
# with the launcher's arguments.
case=$scratch/fresh
check "fresh: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/my data"
workdir="$case/my data/paltsebeg"
check "fresh: started in the per-user folder" started_in "$case" "$workdir"
check "fresh: help.txt seeded" same_file "$data/help.txt" "$workdir/help.txt"
check "fresh: Cool.avi seeded" same_file "$data/Cool.avi" "$workdir/Cool.avi"
check "fresh: the trainer started with the arguments" [ "$(tail -n +2 "$case/record")" = $'trainer\n--first\ntwo words' ]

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

# --progress first: the progress window in the same folder, with the arguments after it.
case=$scratch/progress
arguments=(--progress 'two words')
check "progress: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/data"
check "progress: started in the per-user folder" started_in "$case" "$case/data/paltsebeg"
check "progress: the progress window started" [ "$(tail -n +2 "$case/record")" = $'progress\ntwo words' ]
# Anywhere else it is the trainer's argument.
arguments=(first --progress)
check "progress later: launcher ran" run_launcher "$case" XDG_DATA_HOME="$case/data"
check "progress later: the trainer started" [ "$(tail -n +2 "$case/record")" = $'trainer\nfirst\n--progress' ]

echo "launcher: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
