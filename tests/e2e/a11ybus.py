# SPDX-License-Identifier: MIT
"""The real program on a private accessibility bus, seen as a screen reader sees it."""
import os
import subprocess
import sys
import time

import pyatspi

SKIP = 77
TITLE = "Ratemesh 32, 1.2"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def wait_for(what, probe, timeout=10.0):
    """Polls probe() until it returns something true; fails with `what` after the timeout."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # an object that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def states(obj):
    return set(obj.getState().getStates())


def has(obj, state):
    return state in states(obj)


def find(root, predicate, depth=0):
    """The first object under root (depth first) for which predicate holds."""
    if root is None or depth > 12:
        return None
    try:
        if predicate(root):
            return root
        # A table's cells are read through its table interface, not walked.
        if root.getRole() == pyatspi.ROLE_TABLE:
            return None
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def named(role, name):
    return lambda o: o.getRole() == role and o.name == name


class Program:
    """ratemesh32 started with the accessibility bridge on, and its application object."""

    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen([path], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        try:
            self.app = wait_for("the program on the accessibility bus", self._application, 20)
        except SystemExit:
            self.stop()
            raise
        self.frame = wait_for("the main window", lambda: find(
            self.app, named(pyatspi.ROLE_FRAME, TITLE)))

    def _application(self):
        if self.process.poll() is not None:
            fail("the program ended at start: " + self.output())
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "ratemesh32":
                return app
        return None

    def output(self):
        if self.process.stdout is None:
            return ""
        try:
            out, _ = self.process.communicate(timeout=5)
            return out.decode(errors="replace")
        except Exception:
            return ""

    def messages(self):
        """Every message box (a dialog or alert) the program shows."""
        found = []
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                    and has(child, pyatspi.STATE_SHOWING):
                found.append(child.name)
        return found

    def focused(self):
        """The object with the keyboard focus: a control, or the cell a table's focus is on."""
        def is_focused(o):
            return has(o, pyatspi.STATE_FOCUSED) and o.getRole() != pyatspi.ROLE_FRAME
        obj = find(self.frame, is_focused)
        if obj is not None and obj.getRole() == pyatspi.ROLE_TABLE:
            table = obj.queryTable()
            for r in range(table.nRows):
                for c in range(table.nColumns):
                    cell = table.getAccessibleAt(r, c)
                    if cell is not None and has(cell, pyatspi.STATE_FOCUSED):
                        return cell
        return obj

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def grid_texts(table_obj):
    table = table_obj.queryTable()
    return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
            for r in range(table.nRows)]


def focus_events_during(action, settle=0.6):
    """The objects that the program announced as newly focused while `action` ran, in order, as
    a screen reader hears them."""
    from gi.repository import GLib

    heard = []

    def listener(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        try:
            heard.append((event.source.getRole(), event.source.name,
                          has(event.source, pyatspi.STATE_CHECKED)))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(listener, "object:state-changed:focused")
    try:
        GLib.timeout_add(50, lambda: (action(), False)[1])
        GLib.timeout_add(int(settle * 1000) + 50, lambda: (pyatspi.Registry.stop(), False)[1])
        pyatspi.Registry.start()
    finally:
        pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
    return heard


def events_during(action, kinds, settle=0.6):
    """The events of `kinds` (AT-SPI event names, such as "object:state-changed:expanded") that
    the program sent while `action` ran and `settle` seconds after: (type, detail1, role, name)."""
    from gi.repository import GLib

    heard = []

    def listener(event):
        try:
            heard.append((event.type, event.detail1, event.source.getRole(), event.source.name))
        except Exception:
            heard.append((event.type, event.detail1, None, None))

    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    try:
        GLib.timeout_add(50, lambda: (action(), False)[1])
        GLib.timeout_add(int(settle * 1000) + 50, lambda: (pyatspi.Registry.stop(), False)[1])
        pyatspi.Registry.start()
    finally:
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(listener, kind)
    return heard


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True,
                          timeout=20).stdout.strip()


def window_ids(title):
    # xdotool matches names as extended regular expressions: a title's "$" or "." is literal.
    pattern = "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title)
    try:
        return xdotool("search", "--onlyvisible", "--name", "^%s$" % pattern).split()
    except subprocess.CalledProcessError:
        return []


def key(*keys):
    """Keys through the X test extension, as a keyboard types them: to the focused window, or to
    a menu that holds the keyboard."""
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        time.sleep(0.08)


def open_schedule(program):
    """File > Loan Schedule... from the keyboard in the main window; the schedule window's frame,
    given the keyboard."""
    xdotool("windowfocus", "--sync", wait_for("the main window", lambda: window_ids(TITLE))[0])
    key("alt+f")
    wait_for("the File menu", lambda: find(program.app, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM
                                           and o.name == "Loan Schedule..." and has(o, pyatspi.STATE_SHOWING)))
    key("s")

    def schedule_frame():
        for i in range(program.app.childCount):
            child = program.app.getChildAtIndex(i)
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME \
                    and child.name.startswith("Loan Schedule"):
                return child
        return None

    frame = wait_for("the schedule window", schedule_frame)
    xdotool("windowfocus", "--sync", wait_for("the schedule window on the display",
                                              lambda: window_ids(frame.name))[0])
    return frame
