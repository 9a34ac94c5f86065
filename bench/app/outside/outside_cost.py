#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program costs measured from outside it, as ratios to an empty Qt 6 window of the
screen's size, the floor any Qt program pays:

    outside_cost.py PROGRAM EMPTY_WINDOW START_PROBE [ROUNDS]

Under its own Xvfb (1366 x 768, 96 dpi) with openbox, the floor and the program take turns in
each round, the first of the two changing from one round to the next, so that the machine's
noise falls on both alike; the ratios are taken round by round and their median printed.

- start-up: milliseconds from the start to the window mapped and to the picture complete (the
  screen's last change), and the peak memory (VmHWM), as START_PROBE reports them;
- resize: the CPU time (all threads, /proc/PID/task/*/schedstat) of one resize step of the
  window between 1100 x 700 and 1000 x 640 pixels, the program in activity 15, over 40 steps
  ten a second."""
import os
import statistics
import subprocess
import sys
import time

STEPS = 40
SIZES = ((1100, 700), (1000, 640))


class Display:
    """Xvfb and openbox, stopped on exit."""

    def __enter__(self):
        self.procs = []
        read_end, write_end = os.pipe()
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24", "-dpi", "96",
             "-nolisten", "tcp"], pass_fds=(write_end,),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            sys.exit("outside_cost: Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb")
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 20, "openbox did not start")
        return self

    def __exit__(self, *exc):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def run(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout

    def start(self, argv):
        return subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)


def wait_for(probe, seconds, failure):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = probe()
        except OSError:
            found = None
        if found:
            return found
        time.sleep(0.05)
    sys.exit("outside_cost: " + failure)


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total


def stop(proc):
    try:
        os.killpg(proc.pid, 15)
        proc.wait(5)
    except (OSError, subprocess.TimeoutExpired):
        proc.kill()


def start_up(disp, probe, program):
    """(mapped ms, complete ms, peak KiB) of one start."""
    out = subprocess.run([probe, program], env=disp.env, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"outside_cost: {program}: {out.stderr.strip()}")
    mapped, complete, peak = out.stdout.split()
    return float(mapped), float(complete), int(peak)


def open_activity_15(disp, window):
    """Clicks the palette's last label, placed as the window lays it out (15 twips a pixel)."""
    geometry = {}
    for line in disp.run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        geometry[key] = value.strip()
    x, y = int(geometry["Absolute upper-left X"]), int(geometry["Absolute upper-left Y"])
    width, height = int(geometry["Width"]), int(geometry["Height"])
    extents = disp.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
    left, right, top, bottom = (int(v) for v in extents.split(",")) if extents else (0,) * 4
    k = min(((height + top + bottom) * 15 + 15) / 7200, (width + left + right) * 15 / 8400)
    i = 14
    lx = 120 * k + k * (60 + 270 * (i % 5)) + 112 * k
    ly = 30 * k + k * (300 + 258 * (i // 5)) + 103 * k
    disp.run("xdotool", "mousemove", str(int(x + lx / 15)), str(int(y + ly / 15)), "click", "1")


def resize_step_ms(disp, program, is_floor):
    """CPU milliseconds of one resize step, the program settled first."""
    proc = disp.start([program])
    window = wait_for(lambda: disp.run("xdotool", "search", "--onlyvisible", "--pid",
                                       str(proc.pid)).split(), 30, "no window")[0]
    time.sleep(1.5)
    if not is_floor:
        open_activity_15(disp, window)
        time.sleep(1.0)
    # Out of the way of the window at either size.
    disp.run("xdotool", "windowsize", window, *map(str, SIZES[0]), "mousemove", "1360", "760")
    time.sleep(1.0)
    steps = []
    for n in range(STEPS):
        steps += ["windowsize", window, *map(str, SIZES[(n + 1) % 2]), "sleep", "0.1"]
    before = cpu_ns(proc.pid)
    disp.run("xdotool", *steps)
    time.sleep(0.3)
    spent = cpu_ns(proc.pid) - before
    stop(proc)
    return spent / 1e6 / STEPS


def ratio_line(name, program, floor, unit, fmt="{:.1f}"):
    ratios = [a / b for a, b in zip(program, floor)]
    return (f"{name:<32} {fmt.format(statistics.median(program)):>8} {unit:<4}"
            f" floor {fmt.format(statistics.median(floor)):>8} {unit:<4}"
            f" ratio {statistics.median(ratios):.2f}  ({min(ratios):.2f}-{max(ratios):.2f})")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    program, empty, probe = (os.path.realpath(a) for a in sys.argv[1:4])
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    runs = {"program": [], "floor": []}
    resizes = {"program": [], "floor": []}
    with Display() as disp:
        for r in range(rounds):
            order = (("floor", empty), ("program", program))
            for name, binary in order if r % 2 == 0 else reversed(order):
                runs[name].append(start_up(disp, probe, binary))
            p, f = runs["program"][-1], runs["floor"][-1]
            print(f"start-up round {r + 1}: mapped {p[0]:.1f} / {f[0]:.1f} ms, complete"
                  f" {p[1]:.1f} / {f[1]:.1f} ms, peak {p[2] / 1024:.1f} / {f[2] / 1024:.1f} MiB",
                  flush=True)
        for r in range(rounds):
            order = (("floor", empty), ("program", program))
            for name, binary in order if r % 2 == 0 else reversed(order):
                resizes[name].append(resize_step_ms(disp, binary, name == "floor"))
            print(f"resize round {r + 1}: {resizes['program'][-1]:.2f} /"
                  f" {resizes['floor'][-1]:.2f} ms a step", flush=True)
    column = lambda name, i: [run[i] for run in runs[name]]
    print(f"\n{rounds} interleaved rounds, 1366 x 768; the floor is an empty Qt 6 window:")
    print(ratio_line("start-up to the window mapped", column("program", 0), column("floor", 0),
                     "ms"))
    print(ratio_line("start-up to the picture complete", column("program", 1),
                     column("floor", 1), "ms"))
    print(ratio_line("peak memory (VmHWM)", [v / 1024 for v in column("program", 2)],
                     [v / 1024 for v in column("floor", 2)], "MiB"))
    print(ratio_line("a resize step, activity 15", resizes["program"], resizes["floor"], "ms",
                     "{:.2f}"))


if __name__ == "__main__":
    main()
