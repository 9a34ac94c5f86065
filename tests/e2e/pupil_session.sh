#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil's session with the built program, driven with real X events: the program runs under
# Xvfb and openbox; the test finds its window, clicks in the palette, drags B onto its target in
# activity 1, presses "Tester le dessin", reads the result off screenshots and quits with the
# window's own button. Every wait polls a condition and gives up after a bounded time.
#
# Usage: pupil_session.sh PROGRAM ARTEFACT_DIR
# Exit status: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

program=$1
artefacts=$2

# shellcheck source=tests/support/require_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/require_tools.sh"
require_tools Xvfb xdotool openbox xprop xwininfo /usr/bin/import /usr/bin/convert
convert=/usr/bin/convert
import=/usr/bin/import

mkdir -p "$artefacts"
rm -f "$artefacts"/*.png "$artefacts"/*.log
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

fail() {
    echo "FAIL: $*"
    shot "failure" > /dev/null 2>&1
    cat "$artefacts/talvinor.log" 2> /dev/null
    exit 1
}

shot_count=0
shot_name=""
shot_file=""
# shot NAME: a screenshot of the whole screen kept as an artefact, its path left in shot_file.
# Polling the same step again replaces that step's picture.
shot() {
    [[ "$1" == "$shot_name" ]] || shot_count=$((shot_count + 1))
    shot_name=$1
    shot_file=$(printf '%s/%02d-%s.png' "$artefacts" "$shot_count" "$1")
    "$import" -display "$DISPLAY" -window root "$shot_file"
}

# pixel FILE X Y: "r,g,b" of one pixel.
pixel() {
    local p="p{$2,$3}"
    "$convert" "$1" -format "%[fx:int(255*$p.r+.5)],%[fx:int(255*$p.g+.5)],%[fx:int(255*$p.b+.5)]" info:
}

# count_colour FILE X Y W H COLOUR FUZZ: how many pixels of the region are that colour.
count_colour() {
    "$convert" "$1" -crop "$4x$5+$2+$3" +repage -fuzz "$7" -fill white +opaque "$6" \
        -fill black -opaque "$6" -format '%[fx:int(w*h*(1-mean)+.5)]' info:
}

# colour_box FILE X Y W H COLOUR: "x y w h" of the bounding box of the pixels of exactly that
# colour inside the region.
colour_box() {
    local box
    box=$("$convert" "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white \
        -opaque "$6" -bordercolor black -border 1 -format '%@' info:)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[1] > 1)) || return 1
    echo "$(($2 + BASH_REMATCH[3] - 1)) $(($3 + BASH_REMATCH[4] - 1)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# calc EXPRESSION: floating-point arithmetic, result rounded to the nearest integer.
calc() { awk "BEGIN { v = $1; printf \"%d\", (v < 0 ? v - 0.5 : v + 0.5) }"; }
calcf() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# --- The X server, the window manager, the program ----------------------------------------------

start_xvfb "$artefacts/xvfb.log" || fail "Xvfb did not start"
start_openbox "$artefacts/openbox.log" || fail "openbox did not take the screen"

started=$SECONDS
QT_QPA_PLATFORM=xcb "$program" > "$artefacts/talvinor.log" 2>&1 &
app_pid=$!

wait_until 30 find_window || fail "no window named Talvinor appeared"
echo "window $window found after $((SECONDS - started)) s"

# The window asks for a title bar and a border only (Motif hints): moving and resizing are its
# only functions, and its decorations are the border, its resize handles and the title, with
# neither menu nor minimise nor maximise button. Window managers that read the functions drop
# their own buttons (fluxbox 1.3 drops minimise and close, not maximise); openbox 3.6 reads only
# whether there is a title bar and a border, and still draws its buttons and offers those
# actions, which the test reports without failing.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
echo "$hints"
[[ "$hints" =~ =\ *(0x[0-9a-f]+|[0-9]+),\ *(0x[0-9a-f]+|[0-9]+),\ *(0x[0-9a-f]+|[0-9]+) ]] ||
    fail "the window gives no Motif hints"
flags=$((BASH_REMATCH[1])) functions=$((BASH_REMATCH[2])) decorations=$((BASH_REMATCH[3]))
((flags & 1)) || fail "the window does not restrict its functions"
((functions == 0x6)) || fail "the window allows more than moving and resizing (functions $functions)"
((flags & 2)) || fail "the window leaves its decorations to the window manager"
((decorations == 0xe)) ||
    fail "the window asks for more or less than its title, border and handles ($decorations)"
allowed_actions() { xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q '='; }
wait_until 10 allowed_actions || fail "openbox did not manage the window"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
echo "$actions"
for action in MINIMIZE MAXIMIZE_VERT CLOSE; do
    [[ "$actions" == *_NET_WM_ACTION_$action* ]] && echo "openbox still offers $action"
done
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='; }
wait_until 10 framed || fail "openbox gave the window no frame"
read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
((ft > fb)) || fail "the frame has no title bar (extents $fl $fr $ft $fb)"
((fl > 0 && fr > 0 && fb > 0)) || fail "the frame has no border (extents $fl $fr $ft $fb)"

# read_geometry: the client area's origin and size, the frame around it, and the scale k of the
# layout, read afresh from the X server.
read_geometry() {
    local info
    info=$(xwininfo -id "$window")
    client_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    client_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
    client_w=$(sed -n 's/.*Width: *//p' <<< "$info")
    client_h=$(sed -n 's/.*Height: *//p' <<< "$info")
    read -r fl fr ft fb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    outer_w=$((client_w + fl + fr))
    outer_h=$((client_h + ft + fb))
    k=$(calcf "(($outer_h * 15 + 15) / 7200 < $outer_w * 15 / 8400) ? ($outer_h * 15 + 15) / 7200 : $outer_w * 15 / 8400")
    echo "client ${client_w}x${client_h}+${client_x}+${client_y}, outer ${outer_w}x${outer_h}, k $k"
}
read_geometry
start_outer="${outer_w}x${outer_h}"

# twips X_TWIPS Y_TWIPS: absolute screen pixel of a point of the client area given in twips.
at() { echo "$(calc "$client_x + ($1) / 15") $(calc "$client_y + ($2) / 15")"; }
# A palette label's corner and size in twips: Frame1 at (120k, 30k), labels five to a row.
label_left() { calcf "(120 + 60 + 270 * ($1 % 5)) * $k"; }
label_top() { calcf "(30 + 300 + 258 * int($1 / 5)) * $k"; }

# label_colour FILE INDEX: the colour inside a label, near its bottom-left corner, clear of text.
label_colour() {
    read -r x y < <(at "$(label_left "$2") + 45 * $k" "$(label_top "$2") + 180 * $k")
    pixel "$1" "$x" "$y"
}
# label_has_border FILE INDEX: the label's left edge is drawn as a line.
label_has_border() {
    read -r x y < <(at "$(label_left "$2")" "$(label_top "$2") + 103 * $k")
    [[ $(pixel "$1" "$x" "$y") == "0,0,0" ]]
}

rest="255,251,240"
solved="192,255,192"

painted() {
    shot "shown" || return 1
    [[ $(label_colour "$shot_file" 0) == "$rest" ]] && label_has_border "$shot_file" 0
}
wait_until 30 painted || fail "the palette was never painted"
# The title bar as the window manager draws it, kept for a look: openbox draws its own buttons
# whatever the window's hints say.
"$convert" "$shot_file" -crop "${outer_w}x${ft}+$((client_x - fl))+$((client_y - ft))" +repage \
    "$artefacts/title-bar.png"
echo "first painted window after $((SECONDS - started)) s"

# --- The palette: select activity 2, then back to activity 1 ----------------------------------------

click_at() {
    xdotool mousemove --sync "$1" "$2" click 1
}
selected() {
    shot "palette-$1" || return 1
    label_has_border "$shot_file" "$1" && ! label_has_border "$shot_file" "$2"
}
read -r x y < <(at "$(label_left 1) + 112 * $k" "$(label_top 1) + 103 * $k")
click_at "$x" "$y"
wait_until 15 selected 1 0 || fail "a click on label 2 did not select activity 2"
read -r x y < <(at "$(label_left 0) + 112 * $k" "$(label_top 0) + 103 * $k")
click_at "$x" "$y"
wait_until 15 selected 0 1 || fail "a click on label 1 did not bring activity 1 back"
# --- The window's own maximise button, then restore -------------------------------------------------

# CommandAgrandir: 144k wide and 135k high, 15 twips left of CommandFin, whose right side is 15
# twips inside the client area.
click_agrandir() {
    read -r x y < <(at "$client_w * 15 - 15 - 144 * $k - 15 - 72 * $k" "67 * $k")
    click_at "$x" "$y"
}
maximised() { xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT'; }
laid_out_again() {
    read_geometry > /dev/null
    shot "$1" || return 1
    label_has_border "$shot_file" 0
}
click_agrandir
wait_until 15 maximised || fail "the maximise button did not maximise the window"
wait_until 15 laid_out_again maximised || fail "the maximised window was not laid out again"
read_geometry
click_agrandir
wait_until 15 eval '! maximised' || fail "the restore button did not restore the window"
wait_until 15 eval '[[ $(read_geometry > /dev/null; echo "${outer_w}x${outer_h}") == "$start_outer" ]]' ||
    fail "the restored window is not back to $start_outer: $(read_geometry)"
wait_until 15 laid_out_again restored || fail "the restored window was not laid out again"
read_geometry

# --- A window moved partly off the screen comes back at the next move over a bare part of it -------

off_left() { read_geometry > /dev/null; ((client_x - fl < 0)); }
back_on_screen() { read_geometry > /dev/null; ((client_x - fl == 0)); }
xdotool windowmove "$window" -300 "$client_y"
wait_until 10 off_left || fail "the window could not be moved off the screen"
# The bottom-right corner of the client area is bare: the panels stop short of the right edge.
xdotool mousemove --sync "$((client_x + client_w - 4))" "$((client_y + client_h - 4))"
xdotool mousemove --sync "$((client_x + client_w - 3))" "$((client_y + client_h - 3))"
wait_until 10 back_on_screen || fail "the window stayed off the screen: $(read_geometry)"
read_geometry

# The pointer leaves the palette so that no label keeps the hover colour.
xdotool mousemove --sync "$((client_x + client_w / 2))" "$((client_y + client_h - 3))"
shot "activity-1"
before=$shot_file

# --- Activity 1: drag B onto the mirror image of A in (d) -------------------------------------------

# The test button, found by its back colour &H00FFCCC8& right of the palette.
palette_right=$(calc "$client_x + (120 + 1440) * $k / 15 + 1")
read -r bx by bw bh < <(colour_box "$before" "$palette_right" "$client_y" \
    "$((client_x + client_w - palette_right))" "$client_h" "rgb(200,204,255)") ||
    fail "no test button on screen"
echo "test button ${bw}x${bh}+${bx}+${by}"

# The figure's rectangle follows from the button's place: the button stands 300k below the
# figure, which is 19 text heights high and centred between the two panels (see the layout).
screen_h_twips=$((client_h * 15))
button_top=$(((by - client_y) * 15))
button_left=$(((bx - client_x) * 15))
text_h=$(calcf "(2 * ($button_top - 300 * $k) - 105 * $k - $screen_h_twips) / 16.25")
fig_h=$(calcf "19 * $text_h")
fig_w=$(calcf "1.5 * $fig_h")
fig_top=$(calcf "(105 * $k + $screen_h_twips - 21.75 * $text_h) / 2")
fig_left=$(calcf "$button_left - ($fig_w - 2715 * $k) * 2 / 3")
echo "figure ${fig_w}x${fig_h}+${fig_left}+${fig_top} twips"

# The figure's own scale is its business: the test reads it off the screen. The red marks of A
# and B are found in the figure's rectangle, and their known places in the plane give the scale.
fx=$(calc "$client_x + $fig_left / 15") fy=$(calc "$client_y + $fig_top / 15")
fw=$(calc "$fig_w / 15") fh=$(calc "$fig_h / 15")
red_marks() {
    "$convert" "$1" -crop "${fw}x${fh}+${fx}+${fy}" +repage -fuzz 6% -fill black \
        +opaque "rgb(211,32,39)" -fill white -opaque "rgb(211,32,39)" \
        -define connected-components:verbose=true -define connected-components:area-threshold=3 \
        -connected-components 8 null: |
        awk -v x0="$fx" -v y0="$fy" '$NF ~ /255,255,255|gray\(255\)/ && $4 >= 8 {
            split($2, box, /[x+]/); split($3, c, ",")
            # A mark is a filled disc; the strokes of the red names fill little of their box
            # (a third at most). A small disc fills half of its box or more, whatever its place
            # between pixels: the antialiased rim leaves it ragged.
            if (box[1] >= 3 && box[2] >= 3 && $4 >= 0.45 * box[1] * box[2])
                printf "%.2f %.2f\n", x0 + c[1], y0 + c[2] }' |
        sort -n
}
mapfile -t marks < <(red_marks "$before")
((${#marks[@]} == 2)) || fail "expected the marks of A and B in the figure, found ${#marks[@]}"
read -r a_px a_py <<< "${marks[0]}"
read -r b_px b_py <<< "${marks[1]}"

# A = (-1.5 + 1.5 × 0.23901417807, 2.4) in its frame, B = (1.1689085032, 1.9175127377); the
# target is the image of A in the axis through (-2, 0.4) and (2.4, 4.1).
read -r from_x from_y to_x to_y <<< "$(awk -v apx="$a_px" -v apy="$a_py" -v bpx="$b_px" \
    -v bpy="$b_py" 'BEGIN {
    ax = -1.5 + 1.5 * 0.23901417807; ay = 2.4; bx = 1.1689085032; by = 1.9175127377
    scale = sqrt((bpx - apx) ^ 2 + (bpy - apy) ^ 2) / sqrt((bx - ax) ^ 2 + (by - ay) ^ 2)
    px = -2; py = 0.4; dx = 4.4; dy = 3.7
    t = ((ax - px) * dx + (ay - py) * dy) / (dx * dx + dy * dy)
    tx = 2 * (px + t * dx) - ax; ty = 2 * (py + t * dy) - ay
    printf "%d %d %d %d", bpx + 0.5, bpy + 0.5, apx + scale * (tx - ax) + 0.5, apy - scale * (ty - ay) + 0.5 }')"
echo "drag B from ($from_x, $from_y) to ($to_x, $to_y)"
xdotool mousemove --sync "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync "$(calc "$from_x + ($to_x - $from_x) * $step / 8")" \
        "$(calc "$from_y + ($to_y - $from_y) * $step / 8")"
done
xdotool mouseup 1
shot "dragged"
dragged=$shot_file

# --- The check: the label turns light green and the proof panel is written --------------------------

read -r x y < <(echo "$((bx + bw / 2)) $((by + bh / 2))")
click_at "$x" "$y"
after=""
solved_now() {
    shot "tested" || return 1
    after=$shot_file
    [[ $(label_colour "$after" 0) == "$solved" ]]
}
wait_until 20 solved_now || fail "activity 1 was not marked solved (label $(label_colour "$after" 0))"

# The proof panel lies at the bottom, below the figure, right of the palette; its text is dark blue.
proof_top=$(calc "$client_y + ($fig_top + $fig_h) / 15 + 2")
proof_left=$(calc "$client_x + (120 + 1440) * $k / 15")
proof_w=$((client_x + client_w - proof_left))
proof_h=$((client_y + client_h - proof_top))
ink_before=$(count_colour "$dragged" "$proof_left" "$proof_top" "$proof_w" "$proof_h" "rgb(0,0,128)" 12%)
ink_after=$(count_colour "$after" "$proof_left" "$proof_top" "$proof_w" "$proof_h" "rgb(0,0,128)" 12%)
echo "proof panel ink: $ink_before pixels before, $ink_after after"
((ink_after > ink_before + 40)) || fail "the proof panel shows no text"

# --- Quit with the window's own button; the program ends with status 0 --------------------------------

# CommandFin: 144k wide, 135k high, its right side 15 twips inside the client area, top at -15.
read -r x y < <(at "$client_w * 15 - 15 - 72 * $k" "-15 + 67 * $k")
click_at "$x" "$y"
ended() { ! kill -0 "$app_pid" 2> /dev/null; }
wait_until 15 ended || fail "the program did not end after its quit button"
wait "$app_pid"
status=$?
app_pid=""
((status == 0)) || fail "the program ended with status $status"
echo "PASS: pupil session (screenshots in $artefacts)"
