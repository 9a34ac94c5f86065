# SPDX-License-Identifier: GPL-3.0-or-later
"""The CPU a drag costs while assistive technology listens, against the floor: run by
drag_listening.sh inside its X session, with the accessibility bus and one listener.

Round by round, so that the machine's noise hits all alike: the floor (drag_floor), then each
program's activities 13 and 15 (two builds of the program compare in one run). In each, a press on the red point, 360 mouse moves on one and a
half turns of a 60-pixel circle at about 120 moves a second, the release. CPU is the sum of the
process's threads' run time (/proc/PID/task/*/schedstat) over the moves; the listener counts the
accessibility events the moves sent. Prints each round, then medians and ratios to the floor.

Usage: measure.py FLOOR ROUNDS LISTENER_PID COUNT_FILE PROGRAM..."""
import math
import os
import signal
import statistics
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The CPU time of a process, all its threads, as the start-up and resize measure reads it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "outside"))
from outside_cost import cpu_ns  # noqa: E402

floor, rounds, listener, counts = sys.argv[1:5]
programs = sys.argv[5:]
rounds, listener = int(rounds), int(listener)
env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
HELD = {13: "point M", 15: "point P"}
FLOOR_POINT = (420, 380)  # drag_floor's red point, in its window
MOVES = 360


def x(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def wait_for(what, probe, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        # The registry tells of programs coming and going through this process's event loop.
        while GLib.MainContext.default().iteration(False):
            pass
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


def window_origin(name):
    wid = wait_for(f"the window {name}",
                   lambda: x("search", "--onlyvisible", "--name", f"^{name}$").split())[0]
    out = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
    values = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])


def events_heard():
    os.kill(listener, signal.SIGUSR1)
    time.sleep(0.3)
    with open(counts) as f:
        return int(f.read().strip() or 0)


def drag(pid, at):
    """ms of CPU a move, and accessibility events a move."""
    path = []
    for k in range(1, MOVES + 1):
        a = 3 * math.pi * k / MOVES
        path += ["mousemove", int(at[0] - 60 + 60 * math.cos(a)), int(at[1] + 60 * math.sin(a)),
                 "sleep", "0.0083"]
    x("mousemove", int(at[0]), int(at[1]))
    time.sleep(0.2)
    x("mousedown", "1")
    time.sleep(0.2)
    heard = events_heard()
    c0 = cpu_ns(pid)
    x(*path)
    time.sleep(0.3)
    c1 = cpu_ns(pid)
    heard = events_heard() - heard
    x("mouseup", "1")
    time.sleep(0.3)
    return (c1 - c0) / 1e6 / MOVES, heard / MOVES


def start(argv):
    return subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    process.terminate()
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        process.kill()


def find(root, role, name):
    if root is None:
        return None
    try:
        if root.getRoleName() == role and root.name == name:
            return root
        for child in root:
            found = find(child, role, name)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid and app.childCount:
                return app
        except Exception:
            pass
    return None


def centre(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width / 2.0, e.y + e.height / 2.0


def showing(obj):
    return obj is not None and obj.getState().contains(pyatspi.STATE_SHOWING)


def activity(program, n):
    process = start([program])
    window_origin("Talvinor")
    app = wait_for("the program on the accessibility bus", lambda: application(process.pid))
    tab = wait_for("the palette", lambda: find(app, "page tab", f"Activité {n}"))
    x("mousemove", *map(int, centre(tab)))
    x("click", "1")
    canvas = wait_for(f"figure {n}", lambda: (lambda c: c if showing(c) else None)(
        find(app, "canvas", f"Figure de l'activité {n}")))
    point = wait_for(HELD[n], lambda: (lambda p: p if showing(p) else None)(
        find(canvas, "filler", HELD[n]) or find(canvas, "image", HELD[n])))
    at = centre(point)
    # The pointer rests away from the figure before the drag.
    x("mousemove", 5, 5)
    time.sleep(1.0)
    cost = drag(process.pid, at)
    stop(process)
    return cost


runs = [(p, n) for p in programs for n in (13, 15)]
raw = {run: [] for run in [("floor", 0)] + runs}
events = {run: [] for run in raw}


def label(run):
    program, n = run
    if program == "floor":
        return "floor"
    return f"{n}" if len(programs) == 1 else f"{program} {n}"


for r in range(rounds):
    process = start([floor])
    ox, oy = window_origin("drag floor")
    time.sleep(1.0)
    ms, heard = drag(process.pid, (ox + FLOOR_POINT[0], oy + FLOOR_POINT[1]))
    stop(process)
    raw[("floor", 0)].append(ms)
    events[("floor", 0)].append(heard)
    for run in runs:
        ms, heard = activity(*run)
        raw[run].append(ms)
        events[run].append(heard)
    print(f"round {r + 1}: " + ", ".join(
        f"{label(k)} {raw[k][-1]:.3f} ms, {events[k][-1]:.1f} events" for k in raw), flush=True)
floors = raw[("floor", 0)]
for run in runs:
    ratios = [a / f for a, f in zip(raw[run], floors)]
    print(f"{label(run) if len(programs) > 1 else 'activity ' + label(run)} with a listener: "
          f"{statistics.median(raw[run]):.3f} ms a move, {statistics.median(ratios):.2f} x the "
          f"floor ({statistics.median(floors):.3f} ms), {statistics.median(events[run]):.1f} "
          f"accessibility events a move")
