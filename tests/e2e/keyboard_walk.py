# SPDX-License-Identifier: MIT
"""A keyboard-only walk through the real program: xdotool types every key as the user would, and
the accessibility tree says where the focus is and what the window shows after each step."""
import subprocess
import sys
import time

import pyatspi

from a11ybus import (TITLE, Program, fail, find, focus_events_during, grid_texts, has, key, named,
                     open_schedule, wait_for, window_ids, xdotool)

PREVIEW_TITLE = "Print Preview - " + TITLE


def program_windows(program):
    try:
        return xdotool("search", "--onlyvisible", "--pid", str(program.process.pid), "").split()
    except subprocess.CalledProcessError:
        return []


def step(number, what):
    print("step %d: %s" % (number, what))


def main(path):
    program = Program(path)
    try:
        frame = program.frame
        main_window = wait_for("the main window on the display", lambda: window_ids(TITLE))[0]
        # Xvfb has no window manager: the window gets the keyboard when it is given it.
        xdotool("windowfocus", "--sync", main_window)

        def focus_is(role, name):
            def probe():
                f = program.focused()
                return f if f is not None and f.getRole() == role and f.name == name else None
            return wait_for("the focus on %s %r" % (role, name), probe)

        step(1, "the program starts in the loan field")
        focus_is(pyatspi.ROLE_TEXT, "Loan")
        disclaimer = find(frame, lambda o: o.name == "Disclaimer" and o.getRole() == pyatspi.ROLE_PANEL)
        if disclaimer is None or has(disclaimer, pyatspi.STATE_SHOWING):
            fail("the disclaimer is not there hidden at start")

        step(2, "Help > Disclaimer from the keyboard")
        key("alt+h")
        wait_for("the Help menu", lambda: find(program.app, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM
                                               and o.name == "Disclaimer" and has(o, pyatspi.STATE_SHOWING)))
        key("d")
        wait_for("the disclaimer", lambda: has(disclaimer, pyatspi.STATE_SHOWING))
        focus_is(pyatspi.ROLE_PUSH_BUTTON, "I Agree")
        key("Tab")
        focus_is(pyatspi.ROLE_PUSH_BUTTON, "I Agree")

        step(3, "I Agree with Enter")
        key("Return")
        wait_for("the disclaimer to close", lambda: not has(disclaimer, pyatspi.STATE_SHOWING))
        loan = focus_is(pyatspi.ROLE_TEXT, "Loan")

        step(4, "a loan amount typed")
        key("ctrl+a")
        xdotool("type", "--delay", "40", "150000")
        text = loan.queryText()
        wait_for("150000.00 in the field", lambda: text.getText(0, -1) == "150000.00")

        step(5, "Tab computes the table and moves on")
        key("Tab")
        focus_is(pyatspi.ROLE_TEXT, "Years")
        grid = find(frame, named(pyatspi.ROLE_TABLE, "Loan grid"))
        table = grid.queryTable()
        wait_for("the table around 150,000", lambda: "150,000" in table.getRowHeader(6).name)
        computed = grid_texts(grid)
        if not any(ch.isdigit() for ch in computed[6][4]):
            fail("no payment in the centre cell: %r" % computed[6][4])

        step(6, "F6 into the grid, on the user's own loan")
        heard = focus_events_during(lambda: key("F6"))
        wait_for("the cursor on the centre cell", lambda: has(table.getAccessibleAt(6, 4), pyatspi.STATE_FOCUSED))
        print("announced: %r" % [(r.value_nick, n) for r, n, _ in heard])
        # A screen reader ends on the cell, not on the grid as a whole.
        if not heard or heard[-1][0] != pyatspi.ROLE_TABLE_CELL or heard[-1][1] != computed[6][4]:
            fail("last announced focus after F6: %r" % (heard[-1:],))

        step(7, "arrow keys move the cursor and compute nothing")
        key("Left", "Up")
        wait_for("the cursor one up and left", lambda: has(table.getAccessibleAt(5, 3), pyatspi.STATE_FOCUSED))
        if has(table.getAccessibleAt(6, 4), pyatspi.STATE_FOCUSED):
            fail("two cells claim the focus")
        if grid_texts(grid) != computed:
            fail("moving in the grid changed the table")
        if not has(table.getAccessibleAt(6, 4), pyatspi.STATE_SELECTED):
            fail("the selection left the centre cell")

        step(8, "the Menu key opens the pop-up menu at the cell")
        windows = len(program_windows(program))
        key("Menu")
        # A pop-up menu is no child of the window in the accessibility tree; it is a window of
        # its own on the display.
        wait_for("the pop-up menu", lambda: len(program_windows(program)) > windows)

        step(9, "Print Preview from the pop-up menu")
        # Its first item, Print Preview, is enabled once a table is computed: its letter opens it.
        key("p")
        preview = wait_for("the preview window", lambda: window_ids(PREVIEW_TITLE))[0]
        xdotool("windowfocus", "--sync", preview)

        step(10, "Escape closes the preview, and then leaves the grid")
        key("Escape")
        wait_for("the preview to close", lambda: not window_ids(PREVIEW_TITLE))
        # No window manager hands the keyboard back here: the program does.
        wait_for("the main window active again", lambda: has(frame, pyatspi.STATE_ACTIVE))
        wait_for("the cursor where it was", lambda: has(table.getAccessibleAt(5, 3), pyatspi.STATE_FOCUSED))
        key("Escape")
        focus_is(pyatspi.ROLE_TEXT, "Years")
        if grid_texts(grid) != computed:
            fail("the walk changed the table")
        if program.messages():
            fail("a message opened: %r" % program.messages())

        step(11, "a schedule from the File menu; a date typed into it and read back")
        schedule = open_schedule(program)
        date = wait_for("the date field", lambda: find(schedule, named(pyatspi.ROLE_TEXT, "First payment date")))
        key("alt+f")
        wait_for("the focus in the date field", lambda: has(date, pyatspi.STATE_FOCUSED))
        before = date.queryText().getText(0, -1)
        key("ctrl+a")
        # In ISO form, which every locale takes; the field then shows it in the user's format.
        xdotool("type", "--delay", "40", "2028-03-15")
        key("Tab")
        extra = find(schedule, named(pyatspi.ROLE_TEXT, "Extra payment each month"))
        wait_for("the focus in the extra field", lambda: has(extra, pyatspi.STATE_FOCUSED))
        typed = date.queryText().getText(0, -1)
        print("the date field read %r, now %r" % (before, typed))
        if typed == before or "2028" not in typed or "15" not in typed:
            fail("the date field reads %r" % typed)
        last = wait_for("the last payment 30 years on", lambda: find(
            schedule, lambda o: o.name.startswith("Last payment date: ") and "2058" in o.name))
        if last.queryText().getText(0, -1) != last.name[len("Last payment date: "):]:
            fail("the last payment's text %r and name %r differ" % (last.queryText().getText(0, -1), last.name))
        title = schedule.name
        if not title.startswith("*"):
            fail("the changed loan's title %r has no mark" % title)
        key("Escape")
        # The loan changed, so closing asks whether to save it (a box titled as the window);
        # Alt+D discards the change and the window closes.
        boxes = wait_for("the question before closing", lambda: len(window_ids(title)) == 2 and window_ids(title))
        xdotool("windowfocus", "--sync", max(boxes, key=int))
        key("alt+d")
        wait_for("the schedule window to close", lambda: not any(
            program.app.getChildAtIndex(i).name == title for i in range(program.app.childCount)))
        xdotool("windowfocus", "--sync", main_window)

        step(12, "File > Exit ends the program")
        key("alt+f")
        wait_for("the File menu", lambda: find(program.app, lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM
                                               and o.name == "Exit" and has(o, pyatspi.STATE_SHOWING)))
        key("x")
        try:
            status = program.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            fail("the program did not end after File > Exit")
        if status != 0:
            fail("the program ended with status %d" % status)
        print("keyboard walk: every step reached without a mouse")
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1])
