# SPDX-License-Identifier: MIT
"""The real program speaks the language the environment asks for, as a screen reader hears it:
German under a German locale, French where LANGUAGE asks for it over a United States locale (whose
numbers it keeps), English under the C locale whatever LANGUAGE says."""
import os
import sys

import pyatspi

from a11ybus import Program, fail, find, named, wait_for

CASES = [
    # (environment, menu bar, the loan field's accessible name, its text)
    ({"LC_ALL": "de_DE.UTF-8"}, ["Datei", "Internet", "Hilfe"], "Betrag", "100000,00"),
    ({"LANGUAGE": "fr", "LANG": "en_US.UTF-8"}, ["Fichier", "Internet", "Aide"], "Prêt", "100000.00"),
    ({"LANGUAGE": "de", "LC_ALL": "C"}, ["File", "Internet", "Help"], "Loan", "100000.00"),
]


def menu_names(frame):
    bar = wait_for("the menu bar", lambda: find(frame, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR))
    return [bar.getChildAtIndex(i).name for i in range(bar.childCount)]


def main(path):
    base = {k: v for k, v in os.environ.items()
            if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_NUMERIC", "LC_MONETARY")}
    for variables, menus, loan_name, loan_text in CASES:
        os.environ.clear()
        os.environ.update(base)
        os.environ.update(variables)
        program = Program(path)
        try:
            names = wait_for("the menus in their language", lambda: (
                lambda n: n if n == menus else None)(menu_names(program.frame)), 10)
            print("%r: menus %r" % (variables, names))
            field = wait_for("the loan field", lambda: find(program.frame, named(pyatspi.ROLE_TEXT, loan_name)))
            text = field.queryText().getText(0, -1)
            if text != loan_text:
                fail("%r: the loan field reads %r, not %r" % (variables, text, loan_text))
        finally:
            program.stop()
    print("every language as asked for")


if __name__ == "__main__":
    main(sys.argv[1])
