"""Checks the window's accessibility tree as a screen reader reads it over AT-SPI.

Exits 0 when every control carries its role and name and the plot's description follows a choice
made through the accessibility interface itself, 1 with the differences otherwise.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

EXPECTED = [
    (pyatspi.ROLE_PANEL, "Diagramm"),
    (pyatspi.ROLE_PANEL, "Auswahl und Regler"),
    (pyatspi.ROLE_PANEL, "Schaltflächen"),
    (pyatspi.ROLE_CHART, "Lichtkurven-Diagramm"),
    (pyatspi.ROLE_SCROLL_BAR, "Verschiebung: links <--> rechts"),
    (pyatspi.ROLE_SCROLL_BAR, "Verschiebung: unten <--> oben"),
    (pyatspi.ROLE_SCROLL_BAR, "Stauchung der Zeitachse mit dem Faktor 1/(z+1)"),
    (pyatspi.ROLE_TEXT, "Rotverschiebung z"),
    (pyatspi.ROLE_RADIO_BUTTON, "Referenz-Lichtkurve"),
    (pyatspi.ROLE_RADIO_BUTTON, "Supernova SN 1997ck"),
    (pyatspi.ROLE_RADIO_BUTTON, "Supernova SN 2003eq"),
    (pyatspi.ROLE_PUSH_BUTTON, "Ende"),
    (pyatspi.ROLE_PUSH_BUTTON, "Info"),
    (pyatspi.ROLE_PUSH_BUTTON, "Daten"),
    (pyatspi.ROLE_PUSH_BUTTON, "Übernehmen"),
    (pyatspi.ROLE_PUSH_BUTTON, "Auswertung"),
    (pyatspi.ROLE_PANEL, "Aufgabe und Legende"),
    (pyatspi.ROLE_LABEL, "Blaue Punkte, grüne Kurve: SN 1990N (nah, z = 0,003)"),
]

# The task line as it starts, as it asks once a supernova is chosen, and after "Übernehmen".
TASK_START = ("Rechts eine Supernova wählen. Ihre Lichtkurve erscheint dann rot über der grünen "
              "Kurve von SN 1990N.")
TASK_MATCH = ("Die rote Kurve mit den drei Reglern oder durch Ziehen genau auf die grüne Kurve "
              "legen, dann „Übernehmen“ klicken.")
TASK_NEXT = ("Übernommen. Rechts die nächste Supernova wählen oder mit „Auswertung“ die "
             "Ergebnisse ansehen.")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    return None


def find(app, role, name):
    for node in walk(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "press" in names:
        action.doAction(names.index("press"))
    elif names:
        action.doAction(0)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        # The events of the bus reach their listeners while the reader waits.
        while GLib.MainContext.default().iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.1)
    return False


class NameChanges:
    """The names that the program announced as changed, as a screen reader hears them."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, "object:property-change:accessible-name")

    def hear(self, event):
        self.heard.append(event.source.name if event.source is not None else "")


def main():
    app = find_application("Lichtkurven", 20)
    if app is None:
        print("FAIL: the program did not appear on the accessibility bus")
        return 1
    # Roles are compared by number: some of their names differ between releases of AT-SPI
    # ("push button" became "button").
    failures = [f"missing {role} {name!r}"
                for role, name in EXPECTED if find(app, role, name) is None]
    named_roles = {pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_TEXT, pyatspi.ROLE_CHART,
                   pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_IMAGE}
    unnamed = sorted({n.getRoleName() for n in walk(app)
                      if n.getRole() in named_roles and not n.name})
    failures += [f"unnamed {role}" for role in unnamed]

    heard = NameChanges()
    task = find(app, pyatspi.ROLE_LABEL, TASK_START)
    if task is None:
        failures.append("no task line at the start")

    chart = find(app, pyatspi.ROLE_CHART, "Lichtkurven-Diagramm")
    choice = find(app, pyatspi.ROLE_RADIO_BUTTON, "Supernova SN 1997ck")
    if chart is not None and choice is not None:
        if "SN 1990N" not in chart.description:
            failures.append(f"reference description: {chart.description!r}")
        press(choice)
        if not wait_for(lambda: "SN 1997ck" in chart.description, 10):
            failures.append(f"description after choosing SN 1997ck: {chart.description!r}")
        # The task line asks for the next step, and screen readers hear it.
        if task is not None:
            if not wait_for(lambda: task.name == TASK_MATCH, 10):
                failures.append(f"task line after choosing SN 1997ck: {task.name!r}")
            if not wait_for(lambda: TASK_MATCH in heard.heard, 10):
                failures.append(f"the new task line was not announced: {heard.heard!r}")
        if find(app, pyatspi.ROLE_LABEL, "Rote Kurve: SN 1997ck (ausgewählt)") is None:
            failures.append("the legend does not name SN 1997ck")
        edit = find(app, pyatspi.ROLE_TEXT, "Rotverschiebung z")
        if edit is not None:
            text = edit.queryText()
            if text.getText(0, -1) != "0":
                failures.append(f"z box after the choice: {text.getText(0, -1)!r}")
        # "Übernehmen" records the estimate; the status line tells it.
        record = find(app, pyatspi.ROLE_PUSH_BUTTON, "Übernehmen")
        if record is not None:
            press(record)
            status = "SN 1997ck: z = 0"
            if not wait_for(lambda: any(status in (n.name or "") and "übernommen" in n.name
                                        for n in walk(app)), 10):
                failures.append("no status line after \"Übernehmen\"")
            if task is not None and not wait_for(lambda: TASK_NEXT in heard.heard, 10):
                failures.append(f"task line after \"Übernehmen\": {task.name!r}")

    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("accessibility tree: every control named, the plot described and updated, "
              "the task line announced")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
