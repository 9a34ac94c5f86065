#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests of a test program under Xvfb and openbox, where a window manager gives the window its
# frame in its own time, as on a pupil's desktop; offscreen, Qt knows each frame at once.
# Usage: window_manager_session.sh ARTEFACTS TEST_PROGRAM GTEST_FILTER
set -uo pipefail

artefacts=$1
program=$2
filter=$3
here=$(dirname "${BASH_SOURCE[0]}")
mkdir -p "$artefacts"

# shellcheck source=tests/e2e/session_tools.sh
source "$here/session_tools.sh"
require_tools Xvfb openbox xprop
# shellcheck source=tests/e2e/x_session.sh
source "$here/x_session.sh"

start_xvfb "$artefacts/window-manager-xvfb.log" || { echo "FAIL: Xvfb did not start"; exit 1; }
start_openbox "$artefacts/window-manager-openbox.log" ||
    { echo "FAIL: openbox did not take the screen"; exit 1; }
QT_QPA_PLATFORM=xcb "$program" --gtest_filter="$filter"
