# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end drivers read of the program through AT-SPI: an object's states, where it
stands, and the arrows that bring a point of the figure onto a place; and how they wait."""
import time

import pyatspi


class Failed(Exception):
    pass


def wait_until(what, probe, seconds, before_each=None):
    """Polls probe every tenth of a second until it gives something, which it returns."""
    deadline = time.time() + seconds
    while True:
        if before_each is not None:
            before_each()
        found = probe()
        if found:
            return found
        if time.time() > deadline:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(0.1)


def registry_answers():
    """Whether the accessibility registry answers yet: a listener registered before it does can
    bring the driver down on a loaded machine."""
    try:
        return pyatspi.Registry.getDesktop(0).childCount >= 0
    except Exception:
        return False


def states_of(obj):
    try:
        return {pyatspi.stateToString(s) for s in obj.getState().getStates()}
    except Exception:
        return set()


def centre(obj):
    ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return ext.x + ext.width / 2.0, ext.y + ext.height / 2.0


def arrow_towards(position, target):
    """The arrow key that brings a point at position nearer the target (5 px a step, 1 px with
    Shift), or None once it stands there."""
    (x, y), (tx, ty) = position, target
    dx, dy = tx - x, ty - y
    if abs(dx) < 1.0 and abs(dy) < 1.0:
        return None
    if abs(dx) >= abs(dy):
        name, fine = ("Right" if dx > 0 else "Left"), abs(dx) < 5
    else:
        name, fine = ("Down" if dy > 0 else "Up"), abs(dy) < 5
    return ("shift+" if fine else "") + name
