# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: the program's windows found by their titles with xdotool, and
# the program ($app_pid) and X server ($xvfb_pid) stopped at the end. A title is a shell pattern;
# shots go to $shots when it is set.

stop_programs() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}

visible_window() {  # title; prints the id of a visible window whose title matches
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        # shellcheck disable=SC2053
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == $1 ]] && { echo "$id"; return 0; }
    done
    return 1
}

wait_window() {  # title; waits up to 20 s for it, prints its id
    local _
    for _ in $(seq 200); do visible_window "$1" && return 0; sleep 0.1; done
    return 1
}

# The progress window's key page at SCALE: the centres of the row of buttons at its right under the
# page's lines, wherever they put it, right to left, once it shows the four (up to 5 s). The point
# searched down from is inside the rightmost button whether or not a scroll bar takes the right.
key_page_buttons() {  # window, scale
    local width buttons _
    width=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p')
    for _ in $(seq 50); do
        buttons=$(import -window "$1" -depth 8 ppm:- |
            python3 "$(dirname "${BASH_SOURCE[0]}")/button_row.py" $((width - 50 * $2)) $((110 * $2)) 2>/dev/null) &&
            [ "$(wc -l <<<"$buttons")" -ge 4 ] && { echo "$buttons"; return 0; }
        sleep 0.1
    done
    return 1
}

shot() {  # name [title]: the window with that title, or the whole screen
    [ -n "${shots:-}" ] || return 0
    if [ $# -gt 1 ]; then import -window "$(visible_window "$2")" "$shots/$1.png"; else import -window root "$shots/$1.png"; fi
}
