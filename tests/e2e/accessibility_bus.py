# SPDX-License-Identifier: MIT
"""Through the real accessibility bus: a radio item chosen by its action, the loan grid's
headers and the user's own cell read, a field's text set as dictation would set it."""
import sys

import pyatspi

from a11ybus import (Program, events_during, fail, find, focus_events_during, grid_texts, has, key,
                     named, open_schedule, wait_for)


def check(condition, message):
    if not condition:
        fail(message)


def main(path):
    program = Program(path)
    try:
        frame = program.frame
        grid = wait_for("the loan grid", lambda: find(frame, named(pyatspi.ROLE_TABLE, "Loan grid")))
        check(grid.description == "Monthly payments for loan amounts and interest rates",
              "grid description: %r" % grid.description)
        table = grid.queryTable()
        check((table.nRows, table.nColumns) == (12, 8), "grid size %d x %d" % (table.nRows, table.nColumns))

        # The increments of the loan amounts: one exclusive choice of radio buttons.
        group = wait_for("the loan increments", lambda: find(
            frame, lambda o: o.getRole() == pyatspi.ROLE_PANEL and o.name == "Increment Loan Amounts By:"))
        items = [group.getChildAtIndex(i) for i in range(group.childCount)]
        check(all(i.getRole() == pyatspi.ROLE_RADIO_BUTTON for i in items), "items are not radio buttons")
        check([i.name for i in items if has(i, pyatspi.STATE_CHECKED)] == ["1000"], "1000 is not the choice")
        five = next(i for i in items if i.name == "5000")
        action = five.queryAction()
        names = [action.getName(k) for k in range(action.nActions)]
        check(names, "the item has no action")
        before = grid_texts(grid)
        action.doAction(0)
        wait_for("5000 to be chosen", lambda: has(five, pyatspi.STATE_CHECKED))
        checked = [i.name for i in items if has(i, pyatspi.STATE_CHECKED)]
        check(checked == ["5000"], "checked after the action: %r" % checked)
        focused = wait_for("the focus on the choice", lambda: (
            lambda f: f if f is not None and f.name == "5000" else None)(program.focused()))
        check(focused.getRole() == pyatspi.ROLE_RADIO_BUTTON and has(focused, pyatspi.STATE_CHECKED),
              "the focused object is not the checked radio button")
        # Tabbing into the group, a screen reader hears the checked item last, not the group.
        import subprocess
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ratemesh 32, 1.2$"],
                                capture_output=True, text=True, timeout=20).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
        rate_field = find(frame, named(pyatspi.ROLE_TEXT, "Rate"))
        rate_field.queryComponent().grabFocus()
        wait_for("the focus in the rate field", lambda: has(rate_field, pyatspi.STATE_FOCUSED))
        heard = focus_events_during(lambda: subprocess.run(
            ["xdotool", "key", "--clearmodifiers", "shift+Tab", "shift+Tab", "shift+Tab"],
            check=True, timeout=20))
        print("announced: %r" % [(r.value_nick, n, c) for r, n, c in heard])
        check(heard, "no focus was announced")
        check(heard[-1] == (pyatspi.ROLE_RADIO_BUTTON, "5000", True),
              "last announced focus: %r" % (heard[-1],))

        # The choice ran the group's click: the table is computed around the user's loan.
        wait_for("the computed table", lambda: grid_texts(grid) != before)
        check(program.messages() == [], "a message opened: %r" % program.messages())

        # Headers with their texts; the centre cell is the user's own loan.
        check(table.getColumnHeader(4).name.strip() == "8.75%", "column header %r" % table.getColumnHeader(4).name)
        def amount(text):
            return text.replace("$", "").strip()
        check(amount(table.getRowHeader(6).name) == "100,000", "row header %r" % table.getRowHeader(6).name)
        check(amount(table.getRowHeader(1).name) == "75,000", "the 5000 step: %r" % table.getRowHeader(1).name)
        check(table.getColumnHeader(0).name == "Loan / Rate", "corner %r" % table.getColumnHeader(0).name)
        centre = table.getAccessibleAt(6, 4)
        check(any(ch.isdigit() for ch in centre.name),
              "centre cell %r" % centre.name)
        check(centre.description == "Your loan, from the values you entered",
              "centre description %r" % centre.description)
        check(not has(centre, pyatspi.STATE_FOCUSED), "the centre cell claims the focus")

        # A field's text set through the bus goes through the field's rules, with no message.
        rate = find(frame, named(pyatspi.ROLE_TEXT, "Rate"))
        check(rate is not None, "no Rate field")
        editable = rate.queryEditableText()
        editable.setTextContents("9")
        text = rate.queryText()
        wait_for("the rate 9.000", lambda: text.getText(0, -1) == "9.000")
        editable.setTextContents("abc")
        check(text.getText(0, -1) == "9.000", "letters were taken: %r" % text.getText(0, -1))
        check(program.messages() == [], "a message opened: %r" % program.messages())
        # The clock is read as the time under one name: no renaming every second.
        clock = find(frame, lambda o: o.name == "Date and time")
        check(clock is not None, "no clock in the status line")
        check(":" in clock.queryText().getText(0, -1), "the clock's text: %r" % clock.queryText().getText(0, -1))
        renamed = events_during(lambda: None, ["object:property-change:accessible-name"], settle=2.5)
        ticks = [e for e in renamed if e[3] is not None and (e[3] == "Date and time" or ":" in e[3] and "/" in e[3])]
        check(ticks == [], "the clock was renamed: %r" % ticks)

        schedule_checks(program)
        print("accessibility bus: radio action, grid headers, field text and the schedule behave")
    finally:
        program.stop()


def schedule_checks(program):
    """A schedule opened from the keyboard: the total interest heard with its caption, the extra
    payment set through the text interface and the new total, a refusal told as an alert, a year
    opened and closed from the keyboard."""
    schedule = open_schedule(program)
    check(find(schedule, lambda o: o.getRole() == pyatspi.ROLE_PANEL and o.name == "Summary") is not None,
          "no summary panel")

    def total_interest():
        return find(schedule, lambda o: o.name.startswith("Total interest: "))

    total = wait_for("the total interest", total_interest)
    # The main window's loan: 100,000 at 8.75 % over 30 years, 183,212.97 of interest.
    check(total.name.endswith("183,212.97"), "total interest heard as %r" % total.name)
    check(total.queryText().getText(0, -1).endswith("183,212.97"), "its text %r" % total.queryText().getText(0, -1))

    extra = find(schedule, named(pyatspi.ROLE_TEXT, "Extra payment each month"))
    check(extra is not None, "no extra payment field")
    extra.queryEditableText().setTextContents("200")
    wait_for("200.00 in the extra field", lambda: extra.queryText().getText(0, -1) == "200.00")
    # Worked apart from the program: 200.00 more a month ends the loan in month 185, after
    # 82,424.73 of interest.
    wait_for("the new total interest", lambda: total_interest().name.endswith("82,424.73"))

    heard = events_during(lambda: extra.queryEditableText().setTextContents("100000000000000000"),
                          ["object:state-changed:showing"])
    print("on a refused extra payment: %r" % [(t, d, r.value_nick if r else None, n) for t, d, r, n in heard])
    check(any(d == 1 and r == pyatspi.ROLE_ALERT and n and "too large" in n for _, d, r, n in heard),
          "no alert told the refusal")
    check(extra.queryText().getText(0, -1) == "200.00",
          "the field shows %r, not the 200.00 the schedule uses" % extra.queryText().getText(0, -1))
    check(total_interest().name.endswith("82,424.73"), "the totals moved: %r" % total_interest().name)

    tree = find(schedule, lambda o: o.getRole() in (pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE)
                and o.name == "Schedule")
    check(tree is not None, "no schedule table")
    # Alt+X to the extra field, Tab on to "pay off by", through the changes during the loan and
    # into the table, on its first year.
    key("alt+x")
    wait_for("the focus in the extra field", lambda: has(extra, pyatspi.STATE_FOCUSED))
    key("Tab")
    payoff = find(schedule, named(pyatspi.ROLE_TEXT, "Pay off by date"))
    check(payoff is not None, "no pay off by field")
    wait_for("the focus in the pay off by field", lambda: has(payoff, pyatspi.STATE_FOCUSED))
    changes = find(schedule, lambda o: o.getRole() == pyatspi.ROLE_TABLE and o.name == "Changes")
    check(changes is not None, "no table of changes")
    table = changes.queryTable()
    headings = [table.getColumnDescription(c) for c in range(table.nColumns)]
    check(headings == ["Date", "Change", "Amount or rate", "Applies"],
          "the changes' headings %r" % headings)
    for _ in range(8):
        if has(tree, pyatspi.STATE_FOCUSED):
            break
        key("Tab")
        wait_for("the focus to move", lambda: not has(payoff, pyatspi.STATE_FOCUSED), timeout=2.0)
    wait_for("the focus in the table", lambda: has(tree, pyatspi.STATE_FOCUSED))
    # Qt's bridge here forwards no expansion event; the cell's state is what a reader finds.
    key("Right")
    year = tree.queryTable().getAccessibleAt(0, 0)
    wait_for("the first year open", lambda: has(year, pyatspi.STATE_EXPANDED))
    key("Left")
    wait_for("the first year closed", lambda: not has(year, pyatspi.STATE_EXPANDED))
    check(program.messages() == [], "a message opened: %r" % program.messages())
    key("Escape")


if __name__ == "__main__":
    main(sys.argv[1])
