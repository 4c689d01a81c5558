#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the trainer through its launcher, with the data of this tree; with
# --weak-keys[=KEYS], its weak-key practice; with --course[=LAYOUT[:KEY]], its course from zero, in
# that layout's mode and from that key's level where they are given; with --progress,
# the progress window over the results log instead; with --text[=FILE], the text program, on that
# file where one is given. The arguments go to the launcher, which refuses what it does not know.
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display the program could only end in Qt's abort, after a whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "scripts/run.sh: no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
        "to try it in a virtual one: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
case ${1:-} in
    # The trainer and the text program too: the progress window's key page starts them.
    --progress) scripts/build.sh PaltsebegProgress Paltsebeg PaltsebegText ;;
    # The trainer too, so that the tree's launcher starts any of them afterwards.
    --text | --text=*) scripts/build.sh PaltsebegText Paltsebeg ;;
    *) scripts/build.sh Paltsebeg ;;
esac
# The build tree's launcher runs the programs just built, with this tree's data.
exec build/paltsebeg "$@"
