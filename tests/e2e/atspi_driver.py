# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the running program with key events only (xdotool key) and reads it the way a screen
reader does, through AT-SPI. Two sessions:

  tree      reads the accessible tree and the focus after each key: the palette, the window
            buttons, the panels, the figure and its objects, the figure's menu, a failed check;
  keyboard  a pupil's session without a mouse: opens activities from the palette, solves
            activity 1 by moving B with the arrows and activity 3 by constructing A', B' and
            [A'B'] with the figure's tools;
  notebook  the example notebook open: its three activities under its title, the third solved
            by dragging O with the mouse onto the middle of [AB].

Usage: atspi_driver.py tree|keyboard|notebook LOG
Exit status 0 when every check held, 1 otherwise.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402
from atspi_reading import (  # noqa: E402
    Failed, arrow_towards, centre, registry_answers, states_of, wait_until)

log = open(sys.argv[2], "w", encoding="utf-8")


def say(*parts):
    text = " ".join(str(p) for p in parts)
    print(text)
    log.write(text + "\n")
    log.flush()


def check(condition, message):
    if not condition:
        raise Failed(message)


def children(obj):
    try:
        return [c for c in obj if c is not None]
    except Exception:
        return []


def walk(obj, showing_only=True):
    """Every object under obj, depth first, leaving out what is not showing."""
    for child in children(obj):
        if showing_only and "showing" not in states_of(child):
            continue
        yield child
        yield from walk(child, showing_only)


def describe(obj):
    return f"{obj.getRoleName()} «{obj.name}»"


# What a screen reader hears: the object of the last focus event. Menus are windows of their
# own that the tree leaves out; their entries are met through these events only.
last_focus = [None]


def on_focus(event):
    if event.detail1 == 1:
        last_focus[0] = event.source


try:
    wait_until("the accessibility registry", registry_answers, 60)
except Failed as failure:
    say("FAIL:", failure)
    sys.exit(1)
pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, seconds=10.0):
    return wait_until(what, probe, seconds, before_each=pump)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        # Once the program's window is on the bus too.
        if app.name == "Talvinor" and children(app):
            return app
    return None


app = wait_for("the program on the accessibility bus", find_app, 30)
# The program tells every change; reading afresh each time shows what it says now.
app.set_cache_mask(Atspi.Cache.NONE)


def window():
    return next(iter(children(app)))


def find(role, name=None, within=None, showing_only=True):
    for obj in walk(within or window(), showing_only):
        if obj.getRoleName() == role and (name is None or obj.name == name):
            return obj
    return None


def find_all(role, within=None):
    return [o for o in walk(within or window()) if o.getRoleName() == role]


def focused():
    """The object the focus is on: the deepest focused object of the program's windows (a
    figure's point, not the figure), or the menu entry last announced while a menu is open."""
    best = None
    for top in children(app):
        for obj in walk(top):
            if "focused" in states_of(obj):
                best = obj
    heard = last_focus[0]
    if heard is not None and heard.getRoleName() == "menu item" and \
            "showing" in states_of(heard):
        return heard
    return best


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, -1)
    except Exception:
        return obj.name


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        time.sleep(0.15)


def expect_focus(role, name, after):
    def probe():
        f = focused()
        return f if f is not None and f.getRoleName() == role and f.name == name else None

    try:
        wait_for(f"{role} «{name}»", probe, 8)
    except Failed:
        f = focused()
        raise Failed(f"after {after} the focus is on {describe(f) if f else 'nothing'}, "
                     f"not {role} «{name}»")
    say(f"{after:>14} -> focus {role} «{name}»")


def press(name, role, focus_name):
    key(name)
    expect_focus(role, focus_name, name)


def presses(steps):
    """Each step: a key, then the role and name of the object the focus must be on."""
    for name, role, focus_name in steps:
        press(name, role, focus_name)


def figures_showing():
    return [c for c in find_all("canvas")]


def tab_state(n):
    tab = find("page tab", f"Activité {n}")
    check(tab is not None, f"no tab Activité {n}")
    return tab.description.rsplit(", ", 1)[-1]


def figure_object(name):
    canvas = figures_showing()[0]
    for obj in children(canvas):
        if obj.name == name and "showing" in states_of(obj):
            return obj
    return None


def tab_until(role, name, limit=20, shift=False):
    for _ in range(limit):
        f = focused()
        if f is not None and f.getRoleName() == role and f.name == name:
            say(f"{'shift+Tab' if shift else 'Tab':>14} -> focus {role} «{name}»")
            return
        key("shift+Tab" if shift else "Tab")
    raise Failed(f"Tab never reached {role} «{name}»")


def open_activity(n):
    """From anywhere: to the palette, then to label n with the arrows, then Enter."""
    for _ in range(30):
        f = focused()
        if f is not None and f.getRoleName() == "page tab":
            break
        key("shift+Tab")
    else:
        raise Failed("Shift+Tab never reached the palette")
    press("Home", "page tab", "Activité 1")
    for i in range(2, n + 1):
        press("Right", "page tab", f"Activité {i}")
    key("Return")
    wait_for(f"the figure of activity {n}",
             lambda: [c for c in figures_showing() if c.name == f"Figure de l'activité {n}"])
    check(len(figures_showing()) == 1, "more than one figure showing")
    say(f"{'Return':>14} -> activity {n} shown")


def tree_session():
    win = window()
    say("window", describe(win))
    expect_focus("panel", "Talvinor", "start-up")

    palette = find("page tab list", "Activité")
    check(palette is not None, "no palette list named Activité")
    tabs = [c for c in children(palette) if c.getRoleName() == "page tab"]
    check([t.name for t in tabs] == [f"Activité {n}" for n in range(1, 16)],
          f"palette tabs: {[t.name for t in tabs]}")
    check(tabs[0].description == "Points symétriques par rapport à une droite, à faire",
          f"tab 1 reads «{tabs[0].description}»")
    check("selected" in states_of(tabs[0]), "activity 1 is not the selected tab")
    for name in ("Réduire", "Agrandir", "Quitter", "Tester le dessin"):
        check(find("push button", name) is not None, f"no button named {name}")
    check(len(figures_showing()) == 1 and figures_showing()[0].name == "Figure de l'activité 1",
          f"figures showing: {[f.name for f in figures_showing()]}")
    hidden = [c for c in children(win) if c.getRoleName() == "canvas"
              and "showing" not in states_of(c)]
    check(len(hidden) == 14, f"{len(hidden)} figures not showing, 14 expected")
    canvas = figures_showing()[0]
    objects = [describe(c) for c in children(canvas)]
    say("figure 1:", ", ".join(objects))
    for wanted in ("filler «point A»", "filler «point B»", "filler «point A'»",
                   "push button «Menu de la figure»"):
        check(wanted in objects, f"figure 1 has no {wanted}")
    check("focusable" in states_of(find("push button", "Menu de la figure")),
          "the figure's menu button is not focusable")
    texts = [text_of(o) for o in find_all("label")]
    check("Déplace le point B pour que la droite (d) soit la médiatrice du segment [AB]." in texts,
          f"no instruction text among {texts}")

    presses([
        ("Tab", "page tab", "Activité 1"),
        ("Right", "page tab", "Activité 2"),
        ("End", "page tab", "Activité 15"),
        ("Home", "page tab", "Activité 1"),
        ("Down", "page tab", "Activité 6"),
        ("Up", "page tab", "Activité 1"),
        ("Right", "page tab", "Activité 2"),
        ("Right", "page tab", "Activité 3"),
    ])
    key("Return")
    wait_for("figure 3 showing",
             lambda: [c for c in figures_showing() if c.name == "Figure de l'activité 3"])
    check(len(figures_showing()) == 1, "more than one figure showing after the switch")
    check("selected" in states_of(find("page tab", "Activité 3")), "activity 3 not selected")
    check("selected" not in states_of(find("page tab", "Activité 1")), "activity 1 still selected")
    expect_focus("page tab", "Activité 3", "Return")
    texts = [text_of(o) for o in find_all("label")]
    check(any(t.startswith("Construis les symétriques A' et B'") for t in texts),
          f"the instruction of activity 3 is not readable: {texts}")

    presses([
        ("Tab", "filler", "point A"),
        ("Tab", "filler", "point B"),
        ("Tab", "push button", "Menu de la figure"),
        ("Tab", "push button", "Tester le dessin"),
        ("Tab", "push button", "Réduire"),
        ("Tab", "push button", "Agrandir"),
        ("Tab", "push button", "Quitter"),
        ("Tab", "page tab", "Activité 3"),
        ("shift+Tab", "push button", "Quitter"),
        ("shift+Tab", "push button", "Agrandir"),
        ("shift+Tab", "push button", "Réduire"),
        ("shift+Tab", "push button", "Tester le dessin"),
        ("shift+Tab", "push button", "Menu de la figure"),
        ("shift+Tab", "filler", "point B"),
    ])

    # The figure's menu from the keyboard, and a tool by Tab and Enter.
    presses([
        ("shift+F10", "menu item", "Figure"),
        ("Down", "menu item", "Créer"),
        ("Right", "menu item", "Image d'un point par une symétrie axiale"),
    ])
    key("Return")
    canvas = figures_showing()[0]
    wait_for("the tool's request", lambda: canvas.description.startswith(
        "Choisis le point dont tu veux le symétrique"))
    say("tool:", canvas.description)
    presses([
        ("Tab", "filler", "point A"),
        ("Tab", "filler", "point B"),
        ("shift+Tab", "filler", "point A"),
    ])
    key("Return")
    wait_for("the second step", lambda: canvas.description.startswith(
        "Choisis l'axe de symétrie"))
    press("Tab", "filler", "droite (d)")
    key("Return")
    dialog = wait_for("the name dialog", lambda: find("dialog", "Nom de l'objet", app))
    field = wait_for("the name field", lambda: find("text", None, dialog))
    check(text_of(field) == "A'", f"the dialog proposes «{text_of(field)}»")
    say("name dialog proposes", text_of(field))
    key("Escape")
    wait_for("the dialog to close", lambda: find("dialog", "Nom de l'objet", app) is None)
    check(figure_object("point A'") is None, "Escape in the name dialog still built A'")
    say(f"{'Escape':>14} -> nothing built")

    # A failed check: the caption changes, and the label reads « à revoir » once left.
    tab_until("push button", "Tester le dessin")
    key("Return")
    wait_for("the caption of a failed check",
             lambda: find("push button", "Tester à nouveau le dessin"))
    say(f"{'Return':>14} -> «Tester à nouveau le dessin»")
    expect_focus("panel", "Talvinor", "the check")
    open_activity(4)
    check(tab_state(3) == "à revoir", f"activity 3 reads «{tab_state(3)}» once left")
    say("activity 3 reads «à revoir»")


def arrows_towards(target_x, target_y, moving):
    """Presses arrows until the point stands on the target."""
    for _ in range(400):
        name = arrow_towards(centre(figure_object(moving)), (target_x, target_y))
        if name is None:
            return
        key(name)
    raise Failed(f"{moving} never reached its target")


def keyboard_session():
    expect_focus("panel", "Talvinor", "start-up")
    # Activity 1: B onto the image of A, with the arrows.
    presses([
        ("Tab", "page tab", "Activité 1"),
        ("Tab", "filler", "point A"),
        ("Tab", "filler", "point B"),
    ])
    target = figure_object("point A'")
    check(target is not None, "the image A' is not readable in figure 1")
    tx, ty = centre(target)
    arrows_towards(tx, ty, "point B")
    say("B stands on A'")
    tab_until("push button", "Tester le dessin")
    key("Return")
    wait_for("activity 1 solved", lambda: tab_state(1) == "réussie")
    proof = wait_for("the proof", lambda: [t for t in map(text_of, find_all("label"))
                                           if t.startswith("Si deux points sont symétriques")])
    say("activity 1 solved; proof:", proof[0].replace("\n", " / "))

    # Activity 3: A', B' and [A'B'] with the figure's tools.
    open_activity(3)
    press("Tab", "filler", "point A")

    def build(entry_keys, picks, name_keys):
        press("shift+F10", "menu item", "Figure")
        key(*entry_keys)
        canvas = figures_showing()[0]
        wait_for("a tool", lambda: canvas.description.startswith("Choisis"))
        for pick in picks:
            tab_until("filler", pick)
            key("Return")
        if name_keys is not None:
            dialog = wait_for("the name dialog", lambda: find("dialog", "Nom de l'objet", app))
            say("name dialog proposes", text_of(find("text", None, dialog)))
            key(*name_keys)
            wait_for("the dialog to close", lambda: find("dialog", "Nom de l'objet", app) is None)

    axial = ("Down", "Right", "Return")
    segment = ("Down", "Right", "Down", "Return")
    build(axial, ["point A", "droite (d)"], ["Return"])
    wait_for("A' built", lambda: figure_object("point A'"))
    build(axial, ["point B", "droite (d)"], ["Return"])
    wait_for("B' built", lambda: figure_object("point B'"))
    build(segment, ["point A'", "point B'"], None)
    wait_for("[A'B'] built", lambda: figure_object("segment [A'B']"))
    say("A', B' and [A'B'] built")
    tab_until("push button", "Tester le dessin")
    key("Return")
    wait_for("activity 3 solved", lambda: tab_state(3) == "réussie")
    say("activity 3 solved")


def notebook_session():
    expect_focus("panel", "Talvinor", "start-up")
    check(window().name == "Médiatrice et symétrie centrale",
          f"the window is named «{window().name}», not after the notebook")
    tabs = [t.name for t in find_all("page tab")]
    check(tabs == ["Activité 1", "Activité 2", "Activité 3"], f"the palette offers {tabs}")
    say("palette:", ", ".join(tabs))
    open_activity(3)
    a, b, o = (figure_object(f"point {n}") for n in "ABO")
    check(None not in (a, b, o), "the points A, B and O are not readable in the figure")
    (ax, ay), (bx, by), (ox, oy) = centre(a), centre(b), centre(o)
    tx, ty = round((ax + bx) / 2), round((ay + by) / 2)
    # A pupil's drag: press on O, move in steps, release on the middle of [AB].
    subprocess.run(["xdotool", "mousemove", "--sync", str(round(ox)), str(round(oy)),
                    "mousedown", "1"], check=True)
    for step in range(1, 9):
        subprocess.run(["xdotool", "mousemove", "--sync",
                        str(round(ox + (tx - ox) * step / 8)),
                        str(round(oy + (ty - oy) * step / 8))], check=True)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    wait_for("O on the middle of [AB]",
             lambda: abs(centre(figure_object("point O"))[0] - tx) < 2)
    say("O dragged onto the middle of [AB]")
    button = find("push button", "Tester le dessin")
    check(button is not None, "no button «Tester le dessin»")
    bx, by = centre(button)
    subprocess.run(["xdotool", "mousemove", "--sync", str(round(bx)), str(round(by)),
                    "click", "1"], check=True)
    wait_for("activity 3 solved", lambda: tab_state(3) == "réussie")
    proof = wait_for("the proof", lambda: [t for t in map(text_of, find_all("label"))
                                           if t.startswith("Si deux points sont symétriques")])
    say("activity 3 of the notebook solved; proof:", proof[0].replace("\n", " / "))


try:
    {"tree": tree_session, "keyboard": keyboard_session,
     "notebook": notebook_session}[sys.argv[1]]()
except Failed as failure:
    say("FAIL:", failure)
    if last_focus[0] is not None:
        say("last focus event:", describe(last_focus[0]), sorted(states_of(last_focus[0])))
    for top in children(app):
        say("window", describe(top), sorted(states_of(top)))
        for obj in walk(top, showing_only=False):
            if obj.getRoleName() in ("menu", "menu item", "dialog", "popup menu", "text",
                                     "canvas"):
                say("  ", describe(obj), sorted(states_of(obj)))
    sys.exit(1)
say("PASS")
