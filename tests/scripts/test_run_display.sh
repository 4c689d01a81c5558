#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/run.sh, copied into a scratch tree whose scripts/build.sh only records that it was called:
# without DISPLAY and WAYLAND_DISPLAY (unset or empty) it says so in one line, with the command that
# runs it under xvfb-run, and fails before building; with either of them, or under that command, it
# goes on to build.
# Usage: test_run_display.sh RUN_SCRIPT
set -euo pipefail
run_script=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
suite=run.sh
source "$(dirname "$0")/../checks.sh"

mkdir -p "$scratch/tree/scripts"
cp "$run_script" "$scratch/tree/scripts/run.sh"
# The build fails after recording, so run.sh never goes on to start anything.
cat >"$scratch/tree/scripts/build.sh" <<'FAKE'
#!/bin/sh
touch "$(dirname "$0")/../built"
exit 1
FAKE
chmod +x "$scratch/tree/scripts/build.sh"

run() {  # case name, env assignments or a command that wraps run.sh...; with no display but those
    local case=$scratch/$1 status=0
    shift
    mkdir -p "$case"
    rm -f "$scratch/tree/built"
    (cd "$scratch/tree" && env -u DISPLAY -u WAYLAND_DISPLAY "$@" scripts/run.sh) >"$case/out" 2>"$case/err" ||
        status=$?
    echo "$status" >"$case/status"
    [ ! -e "$scratch/tree/built" ] || touch "$case/built"
}
hint='xvfb-run -a scripts/run.sh'
refused() {  # case name: failed with one line on standard error, naming both variables and the hint, before building
    local case=$scratch/$1
    [ "$(cat "$case/status")" -ne 0 ] && [ ! -e "$case/built" ] && [ ! -s "$case/out" ] &&
        [ "$(wc -l <"$case/err")" -eq 1 ] && grep -qw 'DISPLAY' "$case/err" && grep -qw 'WAYLAND_DISPLAY' "$case/err" &&
        grep -qF ": $hint" "$case/err"
}
went_on_to_build() { [ -e "$scratch/$1/built" ]; }

run unset
check "no display: refused before building" refused unset
run empty DISPLAY= WAYLAND_DISPLAY=
check "empty display variables: refused before building" refused empty
run x11 DISPLAY=:99
check "DISPLAY set: goes on to build" went_on_to_build x11
run wayland WAYLAND_DISPLAY=wayland-0
check "WAYLAND_DISPLAY set: goes on to build" went_on_to_build wayland
run xvfb xvfb-run -a
check "under $hint: goes on to build" went_on_to_build xvfb

report_checks
