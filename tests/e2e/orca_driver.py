# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca and the program, presses real keys (xdotool) and reads what Orca said after
each key from the record Orca keeps of its speech (its « SPEECH OUTPUT » lines).

Orca writes that record into a pseudo-terminal that this driver reads: a terminal makes Python
write it line by line, so each line is here as soon as Orca speaks it. The session is a list
of steps; each step presses keys and waits until Orca has said what it must (never a fixed
sleep), and what Orca said after each key goes into ARTEFACT_DIR/orca-speech.txt.

Usage: orca_driver.py PROGRAM ARTEFACT_DIR ORCA_PREFS_DIR
Exit status 0 when every step heard what it had to, 1 otherwise.
"""
import os
import re
import signal
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402
from atspi_reading import Failed, arrow_towards, centre, states_of, wait_until  # noqa: E402

program, artefacts, prefs = sys.argv[1:4]
os.makedirs(prefs, exist_ok=True)

# Generous: a loaded machine runs Orca, espeak-ng and the program side by side.
LIMIT = 30.0


class Speech:
    """What Orca said, in order, as it says it."""

    line = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")

    def __init__(self, record_path):
        self.said = []
        self.changed = threading.Condition()
        self.record = open(record_path, "w", encoding="utf-8")
        master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        self.master = master
        self.slave = slave
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                text = raw.decode("utf-8", "replace").rstrip("\r")
                self.record.write(text + "\n")
                found = self.line.search(text)
                if found:
                    with self.changed:
                        self.said.append(found.group(1).replace("\u00a0", " ").strip())
                        self.changed.notify_all()
            self.record.flush()

    def mark(self):
        with self.changed:
            return len(self.said)

    def since(self, mark):
        with self.changed:
            return list(self.said[mark:])

    def wait_for(self, what, probe, mark, seconds=LIMIT):
        """Waits until probe(utterances said since mark) holds; returns them."""
        deadline = time.time() + seconds
        with self.changed:
            while not probe(self.said[mark:]):
                left = deadline - time.time()
                if left <= 0:
                    raise Failed(f"Orca never said {what}; it said: {self.said[mark:]}")
                self.changed.wait(left)
            return list(self.said[mark:])


speech = Speech(os.path.join(artefacts, "orca-debug.log"))
transcript = []  # (what was done, mark before it)
processes = []


def start(command, log, **options):
    out = open(os.path.join(artefacts, log), "w")
    process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL, **options)
    processes.append(process)
    return process


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "40", name], check=True)


def joined(utterances):
    return " ".join(utterances)


def says(*parts):
    """A probe: every part was said, in one utterance or across several."""
    return lambda said: all(p in joined(said) for p in parts)


def heard(label, mark, expect=(), absent=(), after=None, seconds=LIMIT):
    """Waits until Orca said every expected text since mark; none of the absent texts may have
    been said by then. With after, that text is said too, and before the expected ones: what
    is said later cuts off what is being said. Returns what Orca said."""
    wanted = list(expect) + ([after] if after else [])
    said = speech.wait_for(f"{wanted} after {label}", says(*wanted), mark, seconds)
    for wrong in absent:
        if wrong in joined(said):
            raise Failed(f"after {label} Orca said «{wrong}»: {said}")
    if after:
        first = min(i for i, u in enumerate(said) if any(e in u for e in expect))
        if not any(after in u for u in said[:first]):
            raise Failed(f"after {label} Orca said {list(expect)} before «{after}»: {said}")
    return said


def step(label, keys, expect=(), **conditions):
    """Presses the keys, then hears what Orca says (see heard)."""
    mark = speech.mark()
    transcript.append((label, mark))
    key(*keys)
    return heard(label, mark, expect, **conditions)


# Orca names the object the focus went to by its name and role, then reads its description. A
# figure taking the focus is named first, then the object of the figure the keyboard is on.
FOCUS_LINE = re.compile(r" (push button|page tab|image|panel|label|menu item|menu)\.$")


def tab_until(spoken, limit=20, backwards=False):
    """Tab (or Shift+Tab) until Orca names the object the focus is on; each key waits until
    Orca has named where the previous one went."""
    name = "shift+Tab" if backwards else "Tab"
    for _ in range(limit):
        mark = speech.mark()
        transcript.append((name, mark))
        key(name)
        said = speech.wait_for(f"where the focus went after {name}",
                               lambda said: any(FOCUS_LINE.search(u) for u in said), mark)
        if any(spoken in u for u in said if FOCUS_LINE.search(u)):
            return
    raise Failed(f"{name} never reached «{spoken}»")


# The program's objects, read through AT-SPI only to aim the arrows: what is checked is heard.
app_on_bus = [None]


def application():
    if app_on_bus[0] is None:
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == "Talvinor" and candidate.childCount:
                candidate.set_cache_mask(Atspi.Cache.NONE)
                app_on_bus[0] = candidate
    return app_on_bus[0]


def figure_object(name):
    app = application()
    window = next(iter(app))
    for canvas in window:
        if canvas is None or canvas.getRoleName() != "canvas" or "showing" not in states_of(canvas):
            continue
        for obj in canvas:
            if obj is not None and obj.name == name and "showing" in states_of(obj):
                return obj
    return None


def arrows_onto(moving, target):
    """Arrows until the point stands on the target, each waiting until the point has moved."""
    goal = figure_object(target)
    if goal is None:
        raise Failed(f"no {target} in the figure")
    place = centre(goal)
    for _ in range(400):
        before = centre(figure_object(moving))
        name = arrow_towards(before, place)
        if name is None:
            return
        key(name)
        wait_until(f"{moving} to move", lambda: centre(figure_object(moving)) != before, LIMIT)
    raise Failed(f"{moving} never reached {target}")


def registry_answers():
    try:
        return pyatspi.Registry.getDesktop(0).childCount >= 0
    except Exception:
        return False


def start_orca(tries=3):
    """Starts Orca and waits for its first words; an Orca that gave up on a bus still starting
    is started again."""
    mark = speech.mark()
    transcript.append(("Orca starts", mark))
    for _ in range(tries):
        orca = start(["orca", "-r", "-u", prefs, f"--debug-file={speech.terminal}"],
                     "orca-orca.log")
        deadline = time.time() + 60
        while orca.poll() is None and time.time() < deadline:
            try:
                speech.wait_for("that it started", lambda said: len(said) > 0, mark, 0.5)
                return
            except Failed:
                pass
        if orca.poll() is None:
            break
    raise Failed(f"Orca did not start (its output: {os.path.join(artefacts, 'orca-orca.log')})")


def find_window(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "^Talvinor$"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


INSTRUCTION_1 = ("Activité 1 : Points symétriques par rapport à une droite.",
                 "Consigne : Déplace le point B pour que la droite (d) soit la médiatrice du "
                 "segment [AB].")
INSTRUCTION_3 = ("Activité 3 : Symétrie axiale et conservation des longueurs.",
                 "Consigne : Construis les symétriques A' et B' des points A et B par rapport à "
                 "la droite (d) et trace le segment [A'B'].")
NOT_YET = "Ce n'est pas encore juste"
RIGHT = "Bravo, c'est juste !"
FOCUS_HOLDER = "Talvinor panel."


def session():
    # The registry answers on the accessibility bus before Orca registers there.
    wait_until("the accessibility registry", registry_answers, 60)
    start_orca()

    mark = speech.mark()
    transcript.append(("the program starts", mark))
    talvinor = start([program], "orca-talvinor.log", env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    window = wait_until("the window", lambda: find_window(talvinor.pid), LIMIT)
    subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
    # The window and the focus holder are named first, then the activity shown.
    heard("start-up", mark, INSTRUCTION_1, after=FOCUS_HOLDER)

    # Activity 3 opened by keys, then checked before anything is built.
    step("Tab", ["Tab"], ["Activité 1"])
    step("Right", ["Right"], ["Activité 2"])
    step("Right", ["Right"], ["Activité 3"])
    step("Return", ["Return"], INSTRUCTION_3)
    tab_until("Tester le dessin")
    # The check sends the focus to the focus holder, which Orca names before the verdict.
    step("Return", ["Return"], [NOT_YET], absent=[RIGHT], after=FOCUS_HOLDER)

    # Activity 1 solved: B moved onto the image of A, then checked.
    tab_until("Activité 3")
    step("Home", ["Home"], ["Activité 1"])
    step("Return", ["Return"], INSTRUCTION_1)
    tab_until("point B")
    mark = speech.mark()
    transcript.append(("arrows until B stands on A'", mark))
    arrows_onto("point B", "point A'")
    tab_until("Tester le dessin")
    step("Return", ["Return"],
         [RIGHT,
          "Hypothèse : On sait que B est le symétrique du point A par rapport à la droite (d).",
          "Démonstration : Si deux points sont symétriques par rapport à une droite,"],
         absent=[NOT_YET], after=FOCUS_HOLDER)


def write_transcript():
    with open(os.path.join(artefacts, "orca-speech.txt"), "w", encoding="utf-8") as out:
        marks = [m for _, m in transcript] + [speech.mark()]
        for (label, mark), end in zip(transcript, marks[1:]):
            said = speech.said[mark:end]
            out.write(f"{label}\n" + "".join(f"    «{u}»\n" for u in said))


def stop_everything():
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
    # speech-dispatcher, started by Orca, leaves its pid where Orca's session keeps its sockets.
    pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                            "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass


status = 0
try:
    session()
    print("PASS")
except Failed as failure:
    print("FAIL:", failure)
    status = 1
finally:
    write_transcript()
    stop_everything()
    with open(os.path.join(artefacts, "orca-speech.txt"), encoding="utf-8") as out:
        print(out.read())
sys.exit(status)
