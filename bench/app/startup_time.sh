#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from process start to the first painted window and to the complete picture, medians of
# several runs, for the program and for an empty Qt window, both under Xvfb and openbox. The
# screen is dumped with xwd as fast as it goes (about every 15 ms). The window counts as painted
# once the centre of the screen shows its content's colour (the figure's background; the empty
# window has the same colour), and as complete at the last dump that differs from the one
# before, once the screen has then stayed the same for a second and a half.
#
# Usage: startup_time.sh PROGRAM EMPTY_WINDOW [RUNS]
set -uo pipefail

program=$1
empty=$2
runs=${3:-9}

for tool in Xvfb openbox xprop xwd od cmp; do
    if ! command -v "$tool" > /dev/null; then
        echo "start-up time: $tool is missing, not measured"
        exit 0
    fi
done

# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/x_session.sh"
start_xvfb /dev/null -br
start_openbox /dev/null

# be32 FILE OFFSET: a big-endian 32-bit field of the xwd header.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

# centre_colour FILE: "r g b" of the pixel at the centre of a 24- or 32-bit xwd dump.
centre_colour() {
    local header ncolours line width height order bytes offset
    header=$(be32 "$1" 0) order=$(be32 "$1" 28) line=$(be32 "$1" 48) ncolours=$(be32 "$1" 76)
    width=$(be32 "$1" 16) height=$(be32 "$1" 20) bytes=$(($(be32 "$1" 44) / 8))
    offset=$((header + ncolours * 12 + height / 2 * line + width / 2 * bytes))
    od -An -tu1 -j "$offset" -N3 "$1" | awk -v lsb="$((order == 0))" \
        '{ if (lsb) print $3, $2, $1; else print $1, $2, $3 }'
}

# pixels_offset FILE: where the pixels of an xwd dump begin, after its header and colour map
# (whose unused entries are not the same from one dump to the next).
pixels_offset() { echo $(($(be32 "$1" 0) + $(be32 "$1" 76) * 12)); }

# time_to_paint PROGRAM: "FIRST COMPLETE", milliseconds from its start to the first dump showing
# its content and to the last change of the screen.
time_to_paint() {
    local start now first="" complete=0 still
    start=$(date +%s%N)
    QT_QPA_PLATFORM=xcb "$1" > /dev/null 2>&1 &
    app_pid=$!
    xwd -root -silent > "$work/before.xwd" 2> /dev/null
    still=$start
    while true; do
        xwd -root -silent > "$work/screen.xwd" 2> /dev/null
        now=$(date +%s%N)
        if ! cmp -s -i "$(pixels_offset "$work/screen.xwd")" "$work/screen.xwd" "$work/before.xwd"; then
            complete=$(((now - start) / 1000000)) still=$now
            mv "$work/screen.xwd" "$work/before.xwd"
        fi
        if [[ -z "$first" && $(centre_colour "$work/before.xwd") == "255 254 246" ]]; then
            first=$(((now - start) / 1000000))
        fi
        [[ -n "$first" ]] && ((now - still > 1500000000)) && break
        if ((now - start > 30000000000)); then
            echo "timeout"
            kill "$app_pid" 2> /dev/null
            wait "$app_pid" 2> /dev/null
            app_pid=""
            return 1
        fi
    done
    kill "$app_pid" 2> /dev/null
    wait "$app_pid" 2> /dev/null
    app_pid=""
    # The next run starts once the window is gone from the screen.
    until xwd -root -silent > "$work/screen.xwd" 2> /dev/null &&
        [[ $(centre_colour "$work/screen.xwd") != "255 254 246" ]]; do :; done
    echo "$first $complete"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure NAME BINARY: the runs of one binary, and their medians.
measure() {
    local name=$1 binary=$2 firsts=() completes=() run
    for _ in $(seq "$runs"); do
        run=$(time_to_paint "$binary") || continue
        firsts+=("${run% *}")
        completes+=("${run#* }")
    done
    printf '%-18s painted: median %5s ms   complete: median %5s ms   runs: %s\n' "$name" \
        "$(printf '%s\n' "${firsts[@]}" | median)" "$(printf '%s\n' "${completes[@]}" | median)" \
        "${completes[*]}"
}

echo "Start-up to first painted window and to the complete picture, 1366 x 768, $runs runs each:"
measure "talvinor" "$program"
measure "empty Qt 6 window" "$empty"
