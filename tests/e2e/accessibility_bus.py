# SPDX-License-Identifier: MIT
"""Through the real accessibility bus: a radio item chosen by its action, the loan grid's
headers and the user's own cell read, a field's text set as dictation would set it, a schedule's
years opened by their actions and its rows read, and the windows told as the keyboard moves."""
import sys

import pyatspi

from a11ybus import (TITLE, Program, events_during, fail, find, focus_events_during, grid_texts, has,
                     key, named, open_schedule, wait_for, window_ids, xdotool)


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
        activation_checks(program)
        print("accessibility bus: radio action, grid headers, field text and the schedule behave")
    finally:
        program.stop()


def schedule_checks(program):
    """A schedule opened from the keyboard: the total interest heard with its caption, the
    disclosure of fees heard with its captions, the extra payment set through the text interface
    and the new total, a refusal told as an alert, a year opened and closed from the keyboard."""
    schedule = open_schedule(program)
    check(find(schedule, lambda o: o.getRole() == pyatspi.ROLE_PANEL and o.name == "Summary") is not None,
          "no summary panel")

    def total_interest():
        return find(schedule, lambda o: o.name.startswith("Total interest: "))

    total = wait_for("the total interest", total_interest)
    # The main window's loan: 100,000 at 8.75 % over 30 years, 183,212.97 of interest.
    check(total.name.endswith("183,212.97"), "total interest heard as %r" % total.name)
    check(total.queryText().getText(0, -1).endswith("183,212.97"), "its text %r" % total.queryText().getText(0, -1))

    # Fees set as dictation would set them: the disclosure appears in a group of its own, each
    # figure heard with its caption; fees of 0 take it away again. Worked apart from the program:
    # 3,000 of fees on this loan give an annual percentage rate of 9.09 %.
    fees = find(schedule, named(pyatspi.ROLE_TEXT, "Fees paid at the start"))
    check(fees is not None, "no fees field")
    fees.queryEditableText().setTextContents("3000")

    def figure(caption):
        return find(schedule, lambda o: o.name.startswith(caption + ": ") and has(o, pyatspi.STATE_SHOWING))

    apr = wait_for("the annual percentage rate", lambda: figure("Annual percentage rate"))
    check(apr.name == "Annual percentage rate: 9.09%", "the rate heard as %r" % apr.name)
    check(apr.queryText().getText(0, -1) == "9.09%", "its text %r" % apr.queryText().getText(0, -1))
    # The amounts in the currency of the program's locale.
    for caption, value in [("Finance charge", "186,212.97"), ("Amount financed", "97,000.00"),
                           ("Total of payments", "283,212.97")]:
        heard = figure(caption)
        check(heard is not None and heard.name.endswith(value) and value in heard.queryText().getText(0, -1),
              "%s heard as %r" % (caption, heard.name if heard else None))
    box = find(schedule, lambda o: o.getRole() == pyatspi.ROLE_PANEL and o.name == "Cost of the loan")
    check(box is not None and has(box, pyatspi.STATE_SHOWING), "no disclosure group shown")
    fees.queryEditableText().setTextContents("0")
    wait_for("the disclosure gone", lambda: not has(box, pyatspi.STATE_SHOWING))
    check(total_interest().name.endswith("183,212.97"), "the totals moved: %r" % total_interest().name)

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
    # Alt+X to the extra field, Tab on through the fees and the points to "pay off by", through
    # the changes during the loan and into the table, on its first year.
    key("alt+x")
    wait_for("the focus in the extra field", lambda: has(extra, pyatspi.STATE_FOCUSED))
    key("Tab")
    wait_for("the focus in the fees field", lambda: has(fees, pyatspi.STATE_FOCUSED))
    points = find(schedule, named(pyatspi.ROLE_TEXT, "Points paid at the start"))
    check(points is not None, "no points field")
    key("Tab")
    wait_for("the focus in the points field", lambda: has(points, pyatspi.STATE_FOCUSED))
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
    # Qt's bridge here forwards no expansion event: the year the user is on is told as focused
    # again, and a screen reader reads it with its new state.
    year = tree.queryTable().getAccessibleAt(0, 0)
    heard = events_during(lambda: key("Right"), ["focus:"])
    check([n for _, _, _, n in heard] == ["Year 1"], "on opening the year: %r" % heard)
    wait_for("the first year open", lambda: has(year, pyatspi.STATE_EXPANDED))
    key("Left")
    wait_for("the first year closed", lambda: not has(year, pyatspi.STATE_EXPANDED))

    # A year opened by its action, as a screen reader's command opens it: the rows below move
    # down by its months, and the selection stays where it was.
    rows = tree.queryTable()
    years = rows.nRows
    selected = list(rows.getSelectedRows())
    action = year.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    print("a year's actions: %r" % names)
    check("Toggle" in names and "Expand" in names, "the year's actions: %r" % names)
    action.doAction(names.index("Toggle"))
    wait_for("the first year opened by its action", lambda: has(year, pyatspi.STATE_EXPANDED))
    check(rows.nRows == years + 12, "%d rows with the first year open, %d closed" % (rows.nRows, years))
    check(rows.getAccessibleAt(13, 0).name == "Year 2", "row 13 is %r" % rows.getAccessibleAt(13, 0).name)
    check(list(rows.getSelectedRows()) == selected,
          "opening the year changed the selection to %r" % list(rows.getSelectedRows()))
    second = rows.getAccessibleAt(13, 0).queryAction()
    second.doAction([second.getName(i) for i in range(second.nActions)].index("Expand"))
    wait_for("the second year opened", lambda: rows.nRows == years + 24)

    # Down to payment 15, the third month of the second year: row 16 of the rows shown (the
    # first year, its twelve months, the second year, its first two months), not row 2 of its
    # year.
    for _ in range(16):
        key("Down")
    wait_for("payment 15 selected", lambda: list(rows.getSelectedRows()) == [16])
    check(rows.isRowSelected(16) and not rows.isRowSelected(2), "the selection is told within its year")
    current = next((rows.getAccessibleAt(r, 0) for r in range(rows.nRows)
                    if has(rows.getAccessibleAt(r, 0), pyatspi.STATE_FOCUSED)), None)
    check(current is not None, "no focused row")
    check(rows.getRowAtIndex(current.getIndexInParent()) == 16,
          "the focused row is told as row %d" % rows.getRowAtIndex(current.getIndexInParent()))
    line = [rows.getAccessibleAt(16, c).name for c in range(rows.nColumns)]
    print("row 16 reads %r" % line)
    check(line[0] == "15", "row 16 is payment %r" % line[0])
    headings = [rows.getColumnHeader(c).name for c in range(rows.nColumns)]
    check(line[headings.index("Extra")].endswith("200.00"), "payment 15's extra: %r" % line)

    # The chart tells each year it moves to once, as its description.
    key("Tab")
    chart = find(schedule, named(pyatspi.ROLE_CHART, "Chart of the schedule"))
    check(chart is not None, "no chart")
    wait_for("the focus in the chart", lambda: has(chart, pyatspi.STATE_FOCUSED))
    heard = events_during(lambda: key("Right"), ["object:property-change:accessible-description"])
    told = [n for _, _, _, n in heard if n == "Chart of the schedule"]
    check(len(told) == 1, "the chart told its year %d times" % len(told))
    check(chart.description.startswith("Year 2"), "the chart's description %r" % chart.description)
    check(program.messages() == [], "a message opened: %r" % program.messages())
    key("Escape")
    # The loan changed (its extra payment): closing asks whether to save it first.
    wait_for("the question on closing a changed loan", program.messages)
    key("alt+d")


def activation_checks(program):
    """A schedule opened with Enter in the grid: the screen reader hears the main window left and
    the schedule window entered, never the main window activated on the way; closing the print
    preview returns to the schedule window."""
    wait_for("the schedule window to close", lambda: not any(
        program.app.getChildAtIndex(i).name.startswith("Loan Schedule")
        for i in range(program.app.childCount)))
    xdotool("windowfocus", "--sync", wait_for("the main window", lambda: window_ids(TITLE))[0])
    wait_for("the main window active", lambda: has(program.frame, pyatspi.STATE_ACTIVE))
    grid = find(program.frame, named(pyatspi.ROLE_TABLE, "Loan grid"))
    key("F6")
    wait_for("the focus in the grid", lambda: has(grid, pyatspi.STATE_FOCUSED))
    kinds = ["window:activate", "window:deactivate"]
    heard = events_during(lambda: key("Return"), kinds, settle=1.5)
    told = [(t.split(":")[1], n) for t, _, _, n in heard]
    print("opening a schedule: %r" % told)
    check(("activate", TITLE) not in told, "the main window was told as activated: %r" % told)
    check(any(kind == "activate" and n.startswith("Loan Schedule") for kind, n in told),
          "the schedule window was not told as activated: %r" % told)
    check(not any(kind == "deactivate" and n.startswith("Loan Schedule") for kind, n in told),
          "the new schedule window was told as left: %r" % told)
    schedule = next(n for kind, n in told if kind == "activate" and n.startswith("Loan Schedule"))
    date = find(next(program.app.getChildAtIndex(i) for i in range(program.app.childCount)
                     if program.app.getChildAtIndex(i).name == schedule),
                named(pyatspi.ROLE_TEXT, "First payment date"))
    wait_for("the focus in the schedule's date field", lambda: has(date, pyatspi.STATE_FOCUSED))

    key("ctrl+p")
    wait_for("the print preview", lambda: any(
        program.app.getChildAtIndex(i).getRole() == pyatspi.ROLE_DIALOG
        and program.app.getChildAtIndex(i).name.startswith("Print Preview")
        and has(program.app.getChildAtIndex(i), pyatspi.STATE_ACTIVE)
        for i in range(program.app.childCount)))
    heard = events_during(lambda: key("Escape"), kinds, settle=1.5)
    told = [(t.split(":")[1], n) for t, _, _, n in heard]
    print("closing the preview: %r" % told)
    check(("activate", schedule) in told, "the schedule window did not get the keyboard back: %r" % told)
    check(("activate", TITLE) not in told, "the main window was told as activated: %r" % told)
    wait_for("the focus back in the date field", lambda: has(date, pyatspi.STATE_FOCUSED))
    key("Escape")


if __name__ == "__main__":
    main(sys.argv[1])
