# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, with their arguments, by the end-to-end tests that start the programs through the
# launcher: LAUNCHER PROGRAM PROGRESS_PROGRAM MAKE_KEY_LOG ASSETS_DIR [SCREENSHOT_DIR], read into
# $launcher, $program, $progress, $make_log, $assets and $shots; and launch().

# The launcher starts the program in another folder: the paths must hold from anywhere.
launcher=$(realpath "$1")
program=$(realpath "$2")
progress=$(realpath "$3")
make_log=$(realpath "$4")
assets=$(realpath "$5")
shots=${6:-}

# The launcher seeds the learner's folder under DATA_HOME from the tree's assets and starts the
# program there. Qt takes the regional formats from these variables, whether or not the C library
# has the locale.
launch() {  # DATA_HOME, launcher arguments...: in the background, as app_pid
    local data_home=$1
    shift
    env XDG_DATA_HOME="$data_home" PALTSEBEG_PROGRAM="$program" PALTSEBEG_PROGRESS="$progress" \
        PALTSEBEG_DATA="$assets" LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 sh "$launcher" "$@" 2>/dev/null &
    app_pid=$!
}

# The key page's row of buttons is found by their frames, which a disabled button draws in another
# colour: the text program's button is given a program to find, built in this tree or not.
text_stand_in=$(type -P true)
