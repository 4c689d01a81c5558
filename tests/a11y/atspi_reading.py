# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading a program's accessibility tree over AT-SPI the way a screen reader does, for the
followers run by run_a11y.sh."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401

State = Atspi.StateType

TIMEOUT = 20.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump():
    """Delivers the AT-SPI events that have arrived."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe (with the events pumped) until it returns something true."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object went away while it was read: read again
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def children(node):
    """The children still there: one may go away while they are counted and read."""
    return [child for child in (node.get_child_at_index(i) for i in range(node.get_child_count())) if child]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def showing(node):
    return node.get_state_set().contains(State.SHOWING)


def find_app(pid):
    """The program's application object, once it is on the bus; every read of it goes to the
    program, never to a cache that events may not have updated yet."""
    # A program slowed down by the sanitizers may take longer than libatspi's 0.8 s to answer.
    Atspi.set_timeout(10000, 30000)
    app = wait_for("the program on the AT-SPI bus",
                   lambda: next((a for a in children(Atspi.get_desktop(0)) if a.get_process_id() == pid), None))
    app.set_cache_mask(Atspi.Cache.NONE)
    return app
