# Sourced by the scripts that run the program in a private X server.
# start_xvfb [SCREEN]: starts Xvfb on a display it picks itself, so tests running side by side
# never race for one; exports DISPLAY and sets xvfb_pid. -noreset keeps the keyboard layout
# when the last client leaves.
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
}
