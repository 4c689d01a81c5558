# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the program in a private X server.
# start_xvfb [SCREEN]: starts Xvfb on a display it picks itself, so tests running side by side
# never race for one, with the Russian letters on keys of their own; exports DISPLAY and sets
# xvfb_pid. -noreset keeps the keyboard layout when the last client leaves.
start_xvfb() {
    local fifo number
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768x24}" 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    if ! read -r -t 20 number <"$fifo"; then
        rm -f "$fifo"
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$number"
    map_russian_letters
}

# map_russian_letters: gives every Russian letter a key of its own (small letter, capital with
# Shift) on keycodes the tests never press. Without it xdotool types such a
# letter by mapping a spare key for a moment, and a program that reads the key press only after
# the mapping is gone gets no character at all.
map_russian_letters() {
    local keycode=215 small expressions=()
    for small in $(seq $((0x430)) $((0x44f))) $((0x451)); do
        local capital=$((small < 0x450 ? small - 0x20 : small - 0x50))
        expressions+=(-e "$(printf 'keycode %d = U%04X U%04X' $keycode "$small" "$capital")")
        keycode=$((keycode + 1))
    done
    xmodmap "${expressions[@]}"
}
