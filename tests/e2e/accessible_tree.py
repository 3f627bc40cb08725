#!/usr/bin/env python3
"""What a screen reader reads: the desktop program on a case, under Xvfb with the desktop's
accessibility bus (AT-SPI), publishes its main window, the navigation tree, the tool bar and
the fields of the page on screen, each named in words and holding what the case holds; the
tree's pages are its items; the kin worksheet's grid reads as a table (its size, its column
headers, the cells of a row), as a screen reader asks for it.

Run inside a D-Bus session of its own (the test starts it with dbus-run-session), so the
accessibility bus belongs to the test alone.

Usage: accessible_tree.py TOLVANE5 CASE.tl5
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SCRIPT = "accessible_tree"


def fail(message):
    print(f"{SCRIPT}: {message}", file=sys.stderr)
    sys.exit(1)


def start_xvfb():
    """An X server on a free display; returns the process and the display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten",
         "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return server, ":" + number


def walk(node, depth=0, limit=40):
    """Every accessible object below `node`, depth first."""
    if node is None or depth > limit:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1, limit)


def find_application(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.5)
    return None


def field_text(node):
    """What a text field holds, as a screen reader reads it."""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def press(nodes, name):
    buttons = [n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == name]
    if not buttons:
        fail(f"no button named {name!r}")
    # The button opens a modal window, whose run answers the press only when it ends: a short
    # wait for the answer, and the window is looked for instead.
    Atspi.set_timeout(2000, 15000)
    try:
        buttons[0].do_action(0)
    except gi.repository.GLib.GError:
        pass
    finally:
        Atspi.set_timeout(-1, -1)


def read_worksheet_grid(app, nodes):
    """Opens the kin worksheet from the tool bar and reads its grid as a screen reader does:
    the table's size, its column headers and the cells of the first row."""
    press(nodes, "Kin")
    deadline = time.monotonic() + 30
    grid = None
    while grid is None and time.monotonic() < deadline:
        time.sleep(0.5)
        grid = next((n for n in walk(app)
                     if n.get_name() == "Rows of the Kin/Claimant Worksheet"), None)
    if grid is None:
        fail("the kin worksheet's grid did not appear")
    if "Table" not in grid.get_interfaces():
        fail("the kin worksheet's grid is no table")
    rows, columns = Atspi.Table.get_n_rows(grid), Atspi.Table.get_n_columns(grid)
    if rows < 1 or columns < 2:
        fail(f"the kin worksheet's grid has {rows} rows and {columns} columns")
    headers = [Atspi.Table.get_column_header(grid, c) for c in range(columns)]
    header_names = [h.get_name() if h is not None else "" for h in headers]
    if "Name" not in header_names:
        fail(f"the kin worksheet's columns are {header_names}")
    cells = [Atspi.Table.get_accessible_at(grid, 0, c) for c in range(columns)]
    first_row = [c.get_name() if c is not None else None for c in cells]
    if first_row[0] != "Margaret A. Whitcombe":
        fail(f"the first row of the kin worksheet reads {first_row}")
    print(f"{SCRIPT}: kin worksheet grid of {rows} rows and {columns} columns, "
          f"first row {first_row[:3]}")


def main():
    if len(sys.argv) != 3:
        fail("usage: accessible_tree.py TOLVANE5 CASE.tl5")
    program, case = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb",):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing (run scripts/setup)")

    server, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="tolvane5-a11y.")
    # A copy of the case: the program marks the case it has open beside its file.
    case = shutil.copy(case, home)
    env = dict(os.environ, DISPLAY=display, HOME=home, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program, case], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
    try:
        app = find_application("Tolvane5")
        if app is None:
            fail("the program did not appear on the accessibility bus")
        # The page's fields are made when the page is shown: wait until they are published, with
        # the case's judge in the field.
        deadline = time.monotonic() + 30
        while True:
            nodes = list(walk(app))
            names = {(n.get_role_name(), n.get_name()) for n in nodes}
            judge = [n for n in nodes if n.get_name() == "Name of the probate judge"]
            if (judge and field_text(judge[0])) or time.monotonic() > deadline:
                break
            time.sleep(0.5)
        if not judge or field_text(judge[0]) != "Laurel M. Ostrander":
            fail("the judge of the case is not read from its field")

        frames = [n for n in nodes if n.get_role() == Atspi.Role.FRAME]
        if not any("Tolvane5" in f.get_name() for f in frames):
            fail("no main window among %s" % [f.get_name() for f in frames])
        trees = [n for n in nodes if n.get_name() == "Pages of the case"]
        if not trees:
            fail("the navigation tree has no name")
        tree_items = {n.get_name() for n in walk(trees[0])}
        for page in ("1 General Information", "7 Previewing & Printing"):
            if page not in tree_items:
                fail(f"the navigation tree does not offer {page!r}")
        for role, name in (("text", "Name of the probate judge"),
                           ("text", "County of the probate court (the caption reads PROBATE "
                                    "COURT OF ... COUNTY, OHIO)"),
                           ("push button", "Refresh")):
            if (role, name) not in names:
                fail(f"no {role} named {name!r}")
        # Every text field and check box of the page has a name in words.
        unnamed = [n.get_role_name() for n in nodes
                   if n.get_role() in (Atspi.Role.TEXT, Atspi.Role.CHECK_BOX, Atspi.Role.ENTRY)
                   and not any(c.isalpha() for c in (n.get_name() or ""))]
        if unnamed:
            fail(f"{len(unnamed)} fields without a name: {unnamed[:5]}")
        print(f"{SCRIPT}: {len(nodes)} accessible objects, "
              f"{sum(1 for n in nodes if n.get_role() == Atspi.Role.TEXT)} text fields named")
        read_worksheet_grid(app, nodes)
    finally:
        app_process.terminate()
        try:
            app_process.wait(10)
        except subprocess.TimeoutExpired:
            app_process.kill()
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
