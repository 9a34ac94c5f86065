# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the end-to-end tests, which run the program under Xvfb and openbox. Sourcing it
# makes a work directory and a trap that, on exit, stops the program, the window manager and the
# X server, the ones whose pid is set in app_pid, wm_pid and xvfb_pid, and removes the work
# directory.

work=$(mktemp -d)
xvfb_pid="" wm_pid="" app_pid=""

cleanup() {
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2> /dev/null
            wait "$pid" 2> /dev/null
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_until SECONDS COMMAND...: polls COMMAND every tenth of a second until it succeeds.
wait_until() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# start_xvfb LOG [OPTION...]: a 1366 x 768 screen at 96 dpi, DISPLAY exported once it is up.
start_xvfb() {
    local log=$1
    shift
    Xvfb -displayfd 3 -screen 0 1366x768x24 -dpi 96 "$@" -nolisten tcp 3> "$work/display" \
        > "$log" 2>&1 &
    xvfb_pid=$!
    wait_until 20 test -s "$work/display" || return 1
    export DISPLAY=":$(head -n1 "$work/display")"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }

# start_openbox LOG: the window manager, returning once it has taken the screen.
start_openbox() {
    openbox --sm-disable > "$1" 2>&1 &
    wm_pid=$!
    wait_until 20 wm_running
}

# find_window: the program's visible window named Talvinor (the program's pid in app_pid), its
# id left in window; fails while there is none.
window=""
find_window() {
    window=$(xdotool search --onlyvisible --pid "$app_pid" --name '^Talvinor$' 2> /dev/null | head -n1)
    [[ -n "$window" ]]
}
