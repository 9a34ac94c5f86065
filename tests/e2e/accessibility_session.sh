#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: under Xvfb and openbox, with a D-Bus session and the
# accessibility bus of at-spi2-core, driven by key events only (no mouse event at all). The
# driver reads the accessible tree and the focus through AT-SPI after each key.
#
# In the notebook mode the program opens the example notebook (NOTEBOOK): before that, a broken
# notebook must be refused in a window of its own, the program ending with status 1.
#
# Usage: accessibility_session.sh tree|keyboard PROGRAM ARTEFACT_DIR
#        accessibility_session.sh notebook PROGRAM ARTEFACT_DIR NOTEBOOK
# Exit status: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

mode=$1
program=$2
artefacts=$3
notebook=${4:-}
python=/usr/bin/python3
here=$(dirname "${BASH_SOURCE[0]}")

# shellcheck source=tests/e2e/session_tools.sh
source "$here/session_tools.sh"
require_tools Xvfb xdotool openbox xprop dbus-run-session dbus-send
require_atspi "$python"

# Everything below runs inside a D-Bus session of its own, which starts the accessibility bus
# when the program asks for it and ends with this script.
if [[ -z "${TALVINOR_IN_DBUS_SESSION:-}" ]]; then
    TALVINOR_IN_DBUS_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

mkdir -p "$artefacts"
rm -f "$artefacts/$mode"-*.log
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

fail() {
    echo "FAIL: $*"
    [[ -x /usr/bin/import ]] && /usr/bin/import -display "$DISPLAY" -window root "$artefacts/$mode-failure.png"
    cat "$artefacts/$mode-talvinor.log" 2> /dev/null
    exit 1
}

start_xvfb "$artefacts/$mode-xvfb.log" || fail "Xvfb did not start"
start_openbox "$artefacts/$mode-openbox.log" || fail "openbox did not take the screen"

# The accessibility bus is up before the program starts, so that the program finds it at once
# rather than when the driver happens to start it.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null || fail "the accessibility bus did not start"

if [[ "$mode" == notebook ]]; then
    # Started as from the desktop (no terminal), a broken notebook is told in a window.
    printf 'cahier : Cassé\nactivité : Sans rien\n' > "$work/casse.talvinor"
    QT_QPA_PLATFORM=xcb "$program" "$work/casse.talvinor" > "$artefacts/$mode-broken.log" 2>&1 < /dev/null &
    app_pid=$!
    wait_until 30 find_window || fail "a broken notebook was not told in a window"
    grep -q "casse.talvinor:2:1: l'activité" "$artefacts/$mode-broken.log" ||
        fail "a broken notebook was not told on standard error: $(cat "$artefacts/$mode-broken.log")"
    xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"
    xdotool key Return
    wait "$app_pid"
    status=$?
    app_pid=""
    ((status == 1)) || fail "the program ended with status $status on a broken notebook"
    echo "a broken notebook is refused in a window, status 1"
fi

# Qt speaks to the accessibility bus only when asked: a desktop with a screen reader says so
# through the bus itself, here the environment does.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" ${notebook:+"$notebook"} \
    > "$artefacts/$mode-talvinor.log" 2>&1 &
app_pid=$!

wait_until 30 find_window || fail "no window named Talvinor appeared"
# The keys go to the window that has the input focus.
xdotool windowactivate --sync "$window" 2> /dev/null || xdotool windowfocus --sync "$window"

"$python" "$here/atspi_driver.py" "$mode" "$artefacts/$mode-driver.log"
status=$?
((status == 0)) || fail "the $mode session failed (log in $artefacts/$mode-driver.log)"
echo "PASS: $mode session"
