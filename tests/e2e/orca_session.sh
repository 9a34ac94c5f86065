#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a blind pupil meets it: under Xvfb and openbox, with a D-Bus session, the
# accessibility bus and Orca listening, its speech going through speech-dispatcher and espeak-ng
# to a null sound device. The driver starts Orca and the program, presses real keys and reads
# what Orca said after each of them from Orca's own record of its speech.
#
# Usage: orca_session.sh PROGRAM ARTEFACT_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a needed package is missing).
set -uo pipefail

program=$1
artefacts=$2
python=/usr/bin/python3
here=$(dirname "${BASH_SOURCE[0]}")

# shellcheck source=tests/e2e/session_tools.sh
source "$here/session_tools.sh"
require_tools Xvfb xdotool openbox xprop dbus-run-session dbus-send orca speech-dispatcher espeak-ng
require_atspi "$python"

# speech-dispatcher does not start under a locale that is not generated.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE

if [[ -z "${TALVINOR_IN_DBUS_SESSION:-}" ]]; then
    TALVINOR_IN_DBUS_SESSION=1 exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
fi

mkdir -p "$artefacts"
rm -rf "$artefacts"/orca-*
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

fail() {
    echo "FAIL: $*"
    [[ -x /usr/bin/import ]] && /usr/bin/import -display "$DISPLAY" -window root "$artefacts/orca-failure.png"
    tail -n 20 "$artefacts/orca-orca.log" "$artefacts/orca-talvinor.log" 2> /dev/null
    exit 1
}

# Orca, speech-dispatcher and ALSA keep their settings and sockets in a home of their own, so
# that nothing of the machine's user is read or changed. ALSA's default device is the null one.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" << CONF
AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "fr"
LogDir "$artefacts/orca-speechd"
CONF
mkdir -p "$artefacts/orca-speechd"

start_xvfb "$artefacts/orca-xvfb.log" || fail "Xvfb did not start"
start_openbox "$artefacts/orca-openbox.log" || fail "openbox did not take the screen"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null || fail "the accessibility bus did not start"

"$python" "$here/orca_driver.py" "$program" "$artefacts" "$work/orca"
status=$?
((status == 0)) || fail "the spoken session failed (what Orca said: $artefacts/orca-speech.txt)"
echo "PASS: spoken session"
