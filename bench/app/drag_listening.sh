#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The CPU a drag costs while a screen reader listens: under Xvfb and openbox, with a D-Bus
# session, the accessibility bus and one listener registered for every object event, the
# program's activities 13 and 15 dragged as a pupil's hand drags, against a trivial Qt widget
# dragged the same way (see drag_listening/measure.py). Prints medians and ratios; several
# programs (two builds) are measured round by round together.
#
# Usage: drag_listening.sh FLOOR ROUNDS PROGRAM...
set -uo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
python=/usr/bin/python3

for tool in Xvfb openbox xprop xdotool xwininfo dbus-run-session dbus-send; do
    if ! command -v "$tool" > /dev/null; then
        echo "drag with a listener: $tool is missing, not measured"
        exit 0
    fi
done
if ! [[ -x /usr/libexec/at-spi-bus-launcher ]] || ! "$python" -c 'import pyatspi' 2> /dev/null; then
    echo "drag with a listener: at-spi2-core or python3-pyatspi is missing, not measured"
    exit 0
fi

if [[ -z "${TALVINOR_IN_DBUS_SESSION:-}" ]]; then
    TALVINOR_IN_DBUS_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi
floor=$1
rounds=$2
shift 2

# shellcheck source=tests/e2e/x_session.sh
source "$here/../../tests/e2e/x_session.sh"
start_xvfb /dev/null || exit 1
start_openbox /dev/null || exit 1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null || exit 1

"$python" "$here/drag_listening/listener.py" "$work/events" &
listener=$!
wait_until 20 test -s "$work/events" || exit 1
"$python" "$here/drag_listening/measure.py" "$floor" "$rounds" "$listener" "$work/events" "$@"
status=$?
kill "$listener" 2> /dev/null
wait "$listener" 2> /dev/null
exit "$status"
