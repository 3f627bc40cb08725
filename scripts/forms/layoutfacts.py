"""The layout facts that the page scripts and the program share, read from forms/layout.json:
the answers and panel height of every page, the expense schedules' sheets and the worksheet
printouts. The program gets the same facts from the header make_headers.py writes from it."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT_FILE = os.path.join(HERE, "..", "..", "forms", "layout.json")

with open(LAYOUT_FILE, encoding="utf-8") as _f:
    LAYOUT = json.load(_f)

_PAGES = sorted(LAYOUT["pages"], key=lambda p: p["page"])
if [p["page"] for p in _PAGES] != list(range(len(_PAGES))):
    raise SystemExit(LAYOUT_FILE + ": the pages must be numbered 0, 1, 2 ... without a gap")

PAGE_COUNT = len(_PAGES)
# LAST_ANSWER[p]: the highest answer index of every copy of page p.
LAST_ANSWER = [p["lastAnswer"] for p in _PAGES]
# PANEL_HEIGHT[p]: the height of page p's panel (and of its screen) in pixels.
PANEL_HEIGHT = [p["panelHeight"] for p in _PAGES]

_SCHEDULES = LAYOUT["schedules"]
SCHEDULE_LINES_PER_SHEET = _SCHEDULES["linesPerSheet"]
SCHEDULE_POINT_SIZE = _SCHEDULES["pointSize"]
MEDICAL_SCHEDULE_INCHES = _SCHEDULES["medicalColumnInches"]
SUIT_SCHEDULE_INCHES = _SCHEDULES["suitColumnInches"]

_PRINTOUTS = LAYOUT["worksheetPrintouts"]
KIN_PRINTOUT_PERSONS = _PRINTOUTS["kinPersonsPerPage"]
KIN_PRINTOUT_COLUMN_TWIPS = _PRINTOUTS["kinColumnTwips"]
LINE_PRINTOUT_LINES = _PRINTOUTS["linesPerPage"]
