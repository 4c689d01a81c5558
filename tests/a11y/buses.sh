# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that read a program over AT-SPI in a private X server.
# start_accessibility_buses FOLDER: a session bus, AT-SPI bus and registry of their own, their
# sockets under FOLDER, knowing nothing of the desktop's; exports their addresses and adds their
# processes to the array `pids`. Returns non-zero when the AT-SPI bus does not come up.
poll() {  # tries, command...: runs the command every 0.1 s until it succeeds
    local tries=$1 _
    shift
    for _ in $(seq "$tries"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

start_accessibility_buses() {
    export XDG_RUNTIME_DIR=$1/run
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
    { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } \
        < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    pids+=("$bus_pid")
    export DBUS_SESSION_BUS_ADDRESS

    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
    pids+=($!)
    poll 100 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress || return 1
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    pids+=($!)
}
