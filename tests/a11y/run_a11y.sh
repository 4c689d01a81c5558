#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A built program as a screen reader sees it: a private X server, session bus and AT-SPI bus, the
# program with its accessibility bridge on, given the options, in a folder holding the files given,
# and FOLLOWER (a script here, given the program's pid and that folder) reading its tree over AT-SPI.
# Usage: run_a11y.sh FOLLOWER PROGRAM [--OPTION...] [FILE...]
set -euo pipefail
follower=$1
program=$2
shift 2
options=()
while [ $# -gt 0 ] && [[ $1 == --* ]]; do
    options+=("$1")
    shift
done
here=$(cd "$(dirname "$0")" && pwd)

workdir=$(mktemp -d)
pids=()  # every process started here, stopped in reverse order
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        for _ in $(seq 50); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
    done
    rm -rf "$workdir"
}
trap cleanup EXIT

fail() { echo "accessibility: $*" >&2; exit 1; }

source "$(dirname "$0")/../xvfb.sh"
start_xvfb || fail "Xvfb did not start"
pids+=("$xvfb_pid")

source "$here/buses.sh"
start_accessibility_buses "$workdir" || fail "no AT-SPI bus"

mkdir "$workdir/data"
[ $# -eq 0 ] || cp "$@" "$workdir/data/"
# Qt takes the regional formats from these variables, whether or not the C library has the locale.
(cd "$workdir/data" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 \
    "$program" "${options[@]}" >/dev/null 2>&1) &
app_pid=$!
pids+=("$app_pid")

# xdotool reads the characters it types in the locale's encoding.
LC_ALL=C.UTF-8 timeout 240 /usr/bin/python3 "$here/$follower" "$app_pid" "$workdir/data"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
