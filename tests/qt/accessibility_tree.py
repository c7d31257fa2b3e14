#!/usr/bin/env python3
"""Walks the program's accessible tree as a screen reader does (AT-SPI, through pyatspi):
the roles, names, states, actions and key bindings of its windows and controls, then uses
the actions and watches what they do. Prints one line for each failed check; exit status 1
when any failed."""

import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if condition:
        print("ok: " + what, flush=True)
    else:
        failures.append(what)
        print("FAILED: " + what, flush=True)
    return condition


def wait_for(find, seconds=60.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes while it is walked
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Compacting Ratio":
            return app
    return None


def named(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def window(app, role, name):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.getRole() == role and child.name == name:
            if child.getState().contains(pyatspi.STATE_SHOWING):
                return child
    return None


def actions(node):
    action = node.queryAction()
    return [(action.getName(i), action.getKeyBinding(i)) for i in range(action.nActions)]


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "click"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return True
    return check(False, "%s %r has no press action (%s)" % (node.getRoleName(), node.name, names))


def width(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width


def main():
    app = wait_for(application)
    if not check(app is not None, "the program joins the accessibility bus"):
        return 1
    calculation = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "CR Calcs. for Quorvanta"))
    panel = wait_for(lambda: window(app, pyatspi.ROLE_FRAME, "ZE Vizaredeveza V2.0"))
    check(calculation is not None, "the calculation window is a frame named by its title")
    check(panel is not None, "the panel is a frame named by its title")
    if calculation is None or panel is None:
        return 1

    for count in range(1, 6):
        name = "%d die%s" % (count, "" if count == 1 else "s")
        radio = named(panel, pyatspi.ROLE_RADIO_BUTTON, name)
        if check(radio is not None, "radio button %r" % name):
            check(radio.getState().contains(pyatspi.STATE_FOCUSABLE), "%r is focusable" % name)
            check(radio.getState().contains(pyatspi.STATE_CHECKED) == (count == 1),
                  "only '1 die' is checked")
    check(named(panel, pyatspi.ROLE_CHECK_BOX, "2 dies") is None, "no die count is a check box")
    two = named(panel, pyatspi.ROLE_RADIO_BUTTON, "2 dies")
    if two is not None and press(two):
        check(wait_for(lambda: two.getState().contains(pyatspi.STATE_CHECKED), 10),
              "pressing '2 dies' selects it")
        one = named(panel, pyatspi.ROLE_RADIO_BUTTON, "1 die")
        check(one is not None and not one.getState().contains(pyatspi.STATE_CHECKED),
              "and deselects '1 die'")

    size = named(panel, pyatspi.ROLE_SPIN_BUTTON, "Size")
    if check(size is not None, "a spin button named 'Size'"):
        check(size.getState().contains(pyatspi.STATE_FOCUSABLE), "'Size' is focusable")
        check([name for name, _ in actions(size)] == ["Enlarge", "Reduce"],
              "'Size' has the actions Enlarge and Reduce: %s" % actions(size))
        normal = width(calculation)
        size.queryAction().doAction(0)
        check(wait_for(lambda: width(calculation) > normal, 10),
              "Enlarge enlarges the calculation window")
        size.queryAction().doAction(1)
        check(wait_for(lambda: width(calculation) == normal, 10),
              "Reduce reduces it back")

    bindings = {"Clear All": "a", "Open Saved Calculation": "o", "Save As": "a",
                "Close": "c", "Save Calc.": "s", "Print": "p"}
    for name, letter in bindings.items():
        button = named(panel, pyatspi.ROLE_PUSH_BUTTON, name)
        if check(button is not None, "push button %r" % name):
            check(button.getState().contains(pyatspi.STATE_FOCUSABLE), "%r is focusable" % name)
            pressing = [binding for action, binding in actions(button) if action == "Press"]
            check(pressing == ["Alt+" + letter.upper()],
                  "%r is pressed by its access key Alt+%s: %s"
                  % (name, letter.upper(), actions(button)))

    field = named(calculation, pyatspi.ROLE_TEXT, "Bore diameter, die 1")
    if check(field is not None, "a text field named 'Bore diameter, die 1'"):
        check(field.getState().contains(pyatspi.STATE_FOCUSABLE), "the field is focusable")
    result = named(calculation, pyatspi.ROLE_TEXT, "Compacting ratio, die 1")
    if check(result is not None, "a text field named 'Compacting ratio, die 1'"):
        check(result.getState().contains(pyatspi.STATE_FOCUSABLE), "a result is focusable")

    save_as = named(panel, pyatspi.ROLE_PUSH_BUTTON, "Save As")
    if save_as is not None and press(save_as):
        dialog = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG, "Enter Desired Filename"))
        if check(dialog is not None, "Save As opens a dialog named by its title"):
            cancel = named(dialog, pyatspi.ROLE_PUSH_BUTTON, "Cancel")
            if check(cancel is not None, "the dialog's Cancel button") and press(cancel):
                gone = wait_for(lambda: window(app, pyatspi.ROLE_DIALOG,
                                               "Enter Desired Filename") is None, 10)
                check(gone, "Cancel closes the dialog")

    close = named(panel, pyatspi.ROLE_PUSH_BUTTON, "Close")
    if close is not None:
        press(close)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
