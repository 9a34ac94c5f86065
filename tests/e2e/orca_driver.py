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
from atspi_reading import (  # noqa: E402
    Failed, arrow_towards, centre, registry_answers, states_of, wait_until)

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
sections = []  # (name, first mark, mark past its end or None)


def section(name):
    """The steps from here on belong to the named part of the session (none: to no part)."""
    mark = speech.mark()
    if sections and sections[-1][2] is None:
        sections[-1] = (sections[-1][0], sections[-1][1], mark)
    if name:
        sections.append((name, mark, None))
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
# figure taking the focus is named first, then the object of the figure the keyboard is on,
# which reads without a role: its name begins with its kind.
FOCUS_LINE = re.compile(r" (push button|page tab|panel|label|menu item|menu|canvas|dialog|text)\.$")
FIGURE_OBJECT = re.compile(r"^(point|autre point|droite|demi-droite|segment|cercle|marque|"
                           r"angle droit|bissectrice) [^:]*$")
# An arrow step: the point's letter (none for a fine step) and its place on the grid.
STEP = re.compile(r"^(?:\S+ )?-?\d+,\d ; -?\d+,\d|ne va pas plus loin|^pas plus loin")


def focus_lines(said):
    return [u for u in said if FOCUS_LINE.search(u) or FIGURE_OBJECT.search(u)]


def names(utterance, spoken):
    """Whether Orca named that object: the object alone (« point A. », not « point A'. »), the
    object and its role, or, for a text that ends with a period, any object so ending."""
    if spoken.endswith("."):
        return utterance.endswith(spoken)
    return utterance in (spoken, spoken + ".") or utterance.startswith(spoken + " ")


def tab_until(spoken, limit=20, backwards=False, key_name=None):
    """Tab (or Shift+Tab) until Orca names the object the focus is on; each key waits until
    Orca has named where the previous one went (a figure: until it named its object too)."""
    name = key_name or ("shift+Tab" if backwards else "Tab")
    for _ in range(limit):
        mark = speech.mark()
        transcript.append((name, mark))
        key(name)

        def went(said):
            lines = focus_lines(said)
            if any(names(u, spoken) for u in lines):
                return True
            return bool(lines) and not lines[-1].endswith(" canvas.")

        speech.wait_for(f"where the focus went after {name}", went, mark)
        if any(names(u, spoken) for u in focus_lines(speech.since(mark))):
            return
    raise Failed(f"{name} never reached «{spoken}»")


def position_said(said):
    return any(STEP.search(u) for u in said)


def step_until(label, keys, probe, what):
    """Presses the keys, then waits until what Orca said since satisfies the probe."""
    mark = speech.mark()
    transcript.append((label, mark))
    key(*keys)
    return speech.wait_for(f"{what} after {label}", probe, mark)


# What Orca reads after an object's name, once it has named it: the previous key's tail.
DESCRIPTIONS = ("déplaçable avec les flèches.", "fixe.")


def entry_said(said):
    """Whether Orca named a menu's entry: menus read their entries by name alone."""
    return any(u.endswith(".") and u not in DESCRIPTIONS for u in said)


def menu_through(*entries):
    """In a menu just opened: Down until Orca names each entry, Right into each submenu, Return
    on the last entry."""
    for i, entry in enumerate(entries):
        for _ in range(15):
            mark = transcript[-1][1]
            if any(entry in u for u in speech.since(mark)):
                break
            step_until("Down", ["Down"], entry_said, "a menu entry")
        else:
            raise Failed(f"the menu never offered «{entry}»")
        last = i == len(entries) - 1
        if not last:
            step_until("Right", ["Right"], entry_said, "a submenu entry")
    return step("Return", ["Return"], ["Choisis"])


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


def arrows_onto(moving, target, limit=400):
    """Arrows until the point stands on the target; each waits until Orca said where the point
    went. Returns what Orca said after the last one."""
    goal = figure_object(target)
    if goal is None:
        raise Failed(f"no {target} in the figure")
    place = centre(goal)
    said = []
    for _ in range(limit):
        name = arrow_towards(centre(figure_object(moving)), place)
        if name is None:
            return said
        said = step_until(name, [name], position_said, "a position")
    raise Failed(f"{moving} never reached {target}")


PLACE = re.compile(r"(-?\d+,\d) ; (-?\d+,\d)")


def arrows_until(name, words, limit=80, stop=None):
    """The same arrow until Orca says the words in a step; each waits for the position. With
    stop, a probe of the abscissa said, the arrows also end where it holds."""
    for _ in range(limit):
        said = step_until(name, [name], position_said, "a position")
        if any(words in u for u in said):
            return said
        places = [PLACE.search(u) for u in said if PLACE.search(u)]
        if stop and places and stop(float(places[-1].group(1).replace(",", "."))):
            return said
    raise Failed(f"{name} never brought «{words}»")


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
# « Tester le dessin », « Tester à nouveau le dessin » once checked.
TEST_BUTTON = "le dessin push button."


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
    activity_1()
    activity_3()
    activity_9()
    activity_12()
    activity_13()


def activity_1():
    """B moved onto the image of A, by ear: the points, B described, a failed check, the arrows
    heard one by one until B stands on A', the passed check and the proof."""
    section("activity 1")
    step("Tab", ["Tab"], ["Activité 1"])
    tab_until("point A")
    step("Tab", ["Tab"], ["point B"])
    step("d", ["d"], ["point B : ", "à ", " cm de A"])
    tab_until(TEST_BUTTON)
    step("Return", ["Return"], [NOT_YET], absent=[RIGHT], after=FOCUS_HOLDER)
    tab_until("point B")
    said = arrows_onto("point B", "point A'")
    if not any("aimanté sur le point A'" in u for u in said):
        raise Failed(f"the last step did not say that B came onto A': {said}")
    # Once the arrows rest, the figure's text that changed.
    heard("the rest", transcript[-1][1], ["A et B sont symétriques par rapport à (d)"])
    tab_until(TEST_BUTTON)
    step("Return", ["Return"],
         [RIGHT,
          "Hypothèse : On sait que B est le symétrique du point A par rapport à la droite (d).",
          "Démonstration : Si deux points sont symétriques par rapport à une droite,"],
         absent=[NOT_YET], after=FOCUS_HOLDER)
    section(None)


def activity_3():
    """The symmetric points built with the figure's tools, by keys: a failed check first, a tool
    left with Escape, then A', B' and [A'B'] built, each confirmed, and the passed check."""
    section("activity 3")
    open_activity(3, INSTRUCTION_3)
    tab_until(TEST_BUTTON)
    step("Return", ["Return"], [NOT_YET], absent=[RIGHT], after=FOCUS_HOLDER)
    tab_until("point A")
    open_menu()
    menu_through("Créer", "Image d'un point par une symétrie axiale")
    step("Escape", ["Escape"], ["Outil quitté"])
    for point in ("A", "B"):
        open_menu()
        menu_through("Créer", "Image d'un point par une symétrie axiale")
        tab_until(f"point {point}")
        step("Return", ["Return"], ["Choisis l'axe de symétrie"])
        tab_until("droite (d)")
        step("Return", ["Return"], [f"Nom du symétrique de {point}"])
        step("Return", ["Return"], [f"point {point}' construit"])
    open_menu()
    menu_through("Créer", "Segment défini par ses deux extrémités")
    tab_until("point A'")
    step("Return", ["Return"], ["Choisis l'autre extrémité du segment"])
    tab_until("point B'")
    step("Return", ["Return"], ["segment [A'B'] construit"])
    tab_until(TEST_BUTTON)
    step("Return", ["Return"], [RIGHT, "Démonstration"], absent=[NOT_YET], after=FOCUS_HOLDER)
    section(None)


def activity_9():
    """An observation: A moved by the arrows, each step heard, the angle said once they rest;
    then the summary."""
    section("activity 9")
    open_activity(9, ("Activité 9 : Symétrie axiale : conservation des angles.",
                      "Consigne : Déplace les points A, B ou C pour faire tes observations."))
    tab_until("point A")
    for _ in range(4):
        step_until("Right", ["Right"], position_said, "a position")
    heard("the rest", transcript[-1][1], ["angle BAC = "])
    tab_until("Avoir le résumé")
    step("Return", ["Return"], ["Démonstration"], after=FOCUS_HOLDER)
    section(None)


def activity_12():
    """The image of a line by a transformation chosen in the list the tool opens, by keys."""
    section("activity 12")
    open_activity(12, ("Consigne : Construis l'image (d') de (d) par la symétrie de centre O.",))
    tab_until("point de la droite (d)")
    open_menu()
    menu_through("Créer", "par une transformation")
    tab_until("droite (d)")
    step("Return", ["Return"], ["Symétrie de centre O"])
    step("Return", ["Return"], ["Nom de l'image de la droite d"])
    step("Return", ["Return"], ["droite (d') construite"])
    tab_until(TEST_BUTTON)
    step("Return", ["Return"], [RIGHT, "Démonstration"], absent=[NOT_YET], after=FOCUS_HOLDER)
    section(None)


def activity_13():
    """M moved round the circle by the arrows until the figure holds it where (AM) is tangent:
    each step heard, then the text of the figure that changed, then the passed check."""
    section("activity 13")
    open_activity(13, ("Consigne : Déplace le point M pour que la droite (AM) soit tangente au "
                       "cercle.",))
    tab_until("point M")
    # M starts right of the circle's top and turns towards A with Left; should a step jump over
    # the place of the tangent, fine steps come back to it.
    said = arrows_until("Left", "aimanté", stop=lambda x: x < 0.9)
    if not any("aimanté" in u for u in said):
        arrows_until("shift+Right", "aimanté", limit=30)
    heard("the rest", transcript[-1][1], ["La droite (AM) est tangente au cercle en M"])
    tab_until(TEST_BUTTON)
    step("Return", ["Return"], [RIGHT, "Démonstration"], absent=[NOT_YET], after=FOCUS_HOLDER)
    section(None)


def open_activity(number, instruction):
    """From the focus holder: into the palette, the arrows to the activity, Enter."""
    tab_until("page tab.", key_name="Tab")
    for _ in range(15):
        said = speech.since(transcript[-1][1])
        if any(u.startswith(f"Activité {number} page tab") for u in said):
            break
        step_until("Right", ["Right"], lambda said: bool(focus_lines(said)), "a palette tab")
    else:
        raise Failed(f"the palette never reached activity {number}")
    step("Return", ["Return"], instruction)


def open_menu():
    step_until("shift+F10", ["shift+F10"], entry_said, "the menu")


def write_transcript():
    """What Orca said after each key, into orca-speech.txt, and each section's part into a
    file of its own (orca-activity-1.txt …)."""
    marks = [m for _, m in transcript] + [speech.mark()]
    files = {}
    for (label, mark), end in zip(transcript, marks[1:]):
        said = speech.said[mark:end]
        text = f"{label}\n" + "".join(f"    «{u}»\n" for u in said)
        names = ["orca-speech.txt"]
        part = next((name for name, first, last in sections
                     if first <= mark and (last is None or mark < last)), None)
        if part:
            names.append(f"orca-{part.replace(' ', '-')}.txt")
        for name in names:
            if name not in files:
                files[name] = open(os.path.join(artefacts, name), "w", encoding="utf-8")
            files[name].write(text)
    for out in files.values():
        out.close()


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
