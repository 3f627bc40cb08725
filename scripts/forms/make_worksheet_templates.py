#!/usr/bin/env python3
"""Writes the worksheet printout templates data/RTF/page28.rtf, page29.rtf and Page30.rtf.

Page 28 lists 21 kin to a page, slot s in answers 6s+2 to 6s+7; pages 29 and 30 list 49 lines
to a page, slot s in answers 4s+2 to 4s+5. Answers 0 and 1 are the client file name and the date.

    /usr/bin/python3 scripts/forms/make_worksheet_templates.py data/RTF
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutfacts import (KIN_PRINTOUT_COLUMN_TWIPS, KIN_PRINTOUT_PERSONS,  # noqa: E402
                         LINE_PRINTOUT_LINES)
from rtf_house import TEXT_WIDTH, paragraph, table_row, template, write  # noqa: E402


# A person's row is at least one line of 8 points high and grows to hold every line of its name,
# address and city (SendKinWk moves the rest of the list to the next page when rows grow), with
# a little space below each person. A line slot is exactly one line of 10 points.
KIN_ROW_LEAST_TWIPS = 180
KIN_ROW_SPACE_BELOW_TWIPS = 60
LINE_ROW_TWIPS = 240
# The line slots print at the size their descriptions are fitted at, so a fitted line fills its
# column as it was measured.
LINE_POINTS = 10


def heading(title):
    return [
        paragraph(title, size=28, bold=True, space_after=60),
        paragraph(r"Client file: /*0/\tab Printed /*1/", size=18, space_after=160),
    ]


def kin_page():
    # The text columns' widths are those SendKinWk measures the rows with; the amount column
    # holds -999,999,999.99, the largest amount the program takes.
    widths = KIN_PRINTOUT_COLUMN_TWIPS
    assert sum(widths) == TEXT_WIDTH
    body = heading("Kin, Survivors and Claimants")
    body.append(table_row(["Name and address", "Relationship", "Date of birth",
                           "Wrongful death forms", "Minor claim", r"\qr Amount"],
                          widths, size=16, bold=True, border_bottom=True))
    for s in range(KIN_PRINTOUT_PERSONS):
        a = 6 * s + 2
        row = table_row(["/*%d/" % a, "/*%d/" % (a + 1), "/*%d/" % (a + 2),
                         "/*%d/" % (a + 3), r"\qc /*%d/" % (a + 4), r"\qr /*%d/" % (a + 5)],
                        widths, size=16, height=KIN_ROW_LEAST_TWIPS)
        body.append(row.replace(r"\trleft0", r"\trleft0\trpaddb%d\trpaddfb3"
                                % KIN_ROW_SPACE_BELOW_TWIPS, 1))
    body.append(r"\pard\plain\f4\fs16\par")
    return template(body)


def line_page(title, headers, widths, aligns, slot_order):
    """One-line rows; slot_order maps the four columns to the answers 4s+2 .. 4s+5."""
    assert sum(widths) == TEXT_WIDTH
    body = heading(title)
    body.append(table_row(["%s%s" % (a, h) for a, h in zip(aligns, headers)],
                          widths, size=2 * LINE_POINTS, bold=True, border_bottom=True))
    for s in range(LINE_PRINTOUT_LINES):
        first = 4 * s + 2
        cells = ["%s/*%d/" % (aligns[c], first + slot_order[c]) for c in range(4)]
        body.append(table_row(cells, widths, size=2 * LINE_POINTS, height=-LINE_ROW_TWIPS))
    body.append(r"\pard\plain\f4\fs16\par")
    return template(body)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/RTF"
    write(os.path.join(out, "page28.rtf"), kin_page())
    # The amount and rate columns hold -999,999,999.99, the hours column -9,999.99: the largest
    # figures the program takes, at 10 points.
    write(os.path.join(out, "page29.rtf"), line_page(
        "Accounting Worksheet",
        ["Description", "Wrongful death", "Minors and adult wards", "Amount"],
        [3780, 2250, 2250, 1800], ["", "", "", r"\qr "], [0, 1, 2, 3]))
    write(os.path.join(out, "Page30.rtf"), line_page(
        "Time and Services Worksheet",
        ["Date", "Description of service", "Hours", "Hourly rate"],
        [1300, 5880, 1100, 1800], ["", "", r"\qr ", r"\qr "], [0, 1, 2, 3]))


if __name__ == "__main__":
    main()
