# SPDX-License-Identifier: GPL-3.0-or-later
"""One assistive technology listening: registers for every object event of the accessibility
bus, as a screen reader does, and counts them. Writes the count to the file given, each time
it receives SIGUSR1, and quits on SIGTERM.

Usage: listener.py COUNT_FILE"""
import signal
import sys

import pyatspi
from gi.repository import GLib

count_file = sys.argv[1]
received = [0]


def heard(event):
    received[0] += 1


def write(*_):
    with open(count_file, "w") as out:
        out.write(f"{received[0]}\n")
    return GLib.SOURCE_CONTINUE


def stop(*_):
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGUSR1, write)
GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, stop)
pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
write()
pyatspi.Registry.start()
