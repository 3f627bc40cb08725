"""Building blocks of the miscellaneous papers: the expense schedules (pages 14 and 17), the
retainer agreement (15, 16), the attorney-fee papers (22, 23), form 15.7 (27) and the
confidential personal information sheet (32). They add to screen_builder and template_builder
what these papers need and the court forms do not: schedule sheets of a fixed number of printed
lines, rows of short read-only fields, a check box that only a calculation ticks, a warning on
screen, and the plain (uncaptioned) pages of an agreement between client and attorney.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_house import TEXT_WIDTH, table_row  # noqa: E402
from screen_builder import (FIELD_WIDTH, FIELD_X, GAP, HELP_SIZE, MARGIN, ROW,  # noqa: E402
                            WIDTH, Screen, Widget, number, string)
from template_builder import SMALL_SIZE, amount, blank_line, box, par, text  # noqa: E402
from layoutfacts import SCHEDULE_LINES_PER_SHEET, SCHEDULE_POINT_SIZE  # noqa: E402

# -- expense schedules ---------------------------------------------------------------------

LINES_PER_SHEET = SCHEDULE_LINES_PER_SHEET
SCHEDULE_SIZE = 2 * SCHEDULE_POINT_SIZE  # in half-points: the size the lines are measured in
TWIPS_PER_INCH = 1440
CELL_GAP = 60               # \trgaph of the house table rows: half the space between cells


def schedule_line_answers(slot):
    """The answers of printed line `slot` (0 to 36) of a schedule sheet: its text and amount."""
    return 6 + 2 * slot, 7 + 2 * slot


def description_cell_twips(inches):
    """The width of the description cell whose text area is `inches` wide: the calculation
    breaks the descriptions for exactly that width, so no line can wrap on paper."""
    return round(inches * TWIPS_PER_INCH) + 2 * CELL_GAP


def schedule_rows(inches, description_header, amount_header="Amount"):
    """The table of a schedule sheet: a heading row, then the 37 printed lines, each in 12-point
    Arial, single-spaced, its amount at the right."""
    widths = [description_cell_twips(inches)]
    widths.append(TEXT_WIDTH - widths[0])
    rows = [table_row([r"\b %s\b0 " % description_header, r"\qr\b %s\b0 " % amount_header],
                      widths, size=20, border_bottom=True)]
    # No rule between the lines, so that an expense of several lines reads as one; a rule under
    # the last line closes the sheet.
    for slot in range(LINES_PER_SHEET):
        line, figure = schedule_line_answers(slot)
        rows.append(table_row([text(line), r"\qr " + amount(figure)], widths,
                              size=SCHEDULE_SIZE, border_bottom=slot == LINES_PER_SHEET - 1))
    return rows


def sheet_number(number_index, count_index, label="Sheet"):
    """"Sheet a of n" at the right margin."""
    return par(r"%s %s of %s" % (label, text(number_index), text(count_index)), align="r",
               bold=True, after=60)


# -- plain pages (the retainer agreement) ---------------------------------------------------

AGREEMENT_SIZE = 22         # 11 points: an agreement the client reads, not a court form


def agreement_title(title, subtitle):
    return [
        par(title, size=28, align="c", bold=True, after=40),
        par(subtitle, size=20, align="c", after=200),
    ]


def clause(number, heading, content, **kw):
    """A numbered clause of an agreement: its number and bold heading, then its text."""
    kw.setdefault("after", 100)
    kw.setdefault("size", AGREEMENT_SIZE)
    return par(r"%s.\tab\b %s.\b0  %s" % (number, heading, content), first=-360, left=360, **kw)


def sub_item(letter, content, **kw):
    kw.setdefault("after", 40)
    kw.setdefault("size", AGREEMENT_SIZE)
    return par(r"(%s)\tab %s" % (letter, content), first=-360, left=1080, **kw)


def box_item(index, content, **kw):
    """A check box hanging before its text, under a clause."""
    kw.setdefault("after", 40)
    kw.setdefault("size", AGREEMENT_SIZE)
    return par(r"%s\tab %s" % (box(index), content), first=-360, left=1080, align="l", **kw)


def clause_text(content, **kw):
    """A further paragraph of a clause, in line with the clause's text."""
    kw.setdefault("after", 100)
    kw.setdefault("size", AGREEMENT_SIZE)
    return par(content, left=360, **kw)


def page_foot(left, right):
    """A rule and a line at the foot of a page: what the page is at the left, anything else at
    the right margin."""
    # The rule is the lower border of an empty paragraph of its own: the page break that joins
    # the next page continues the last paragraph's formatting, and a border there would be drawn
    # again at the top of that page.
    return (r"\pard\plain\f4\fs4\sb240\brdrb\brdrs\brdrw10\par" "\r\n"
            r"\pard\plain\f4\fs%d\sb40\tqr\tx%d %s\tab %s\par" %
            (SMALL_SIZE, TEXT_WIDTH, left, right))


def initials():
    """Where each client initials a page of an agreement."""
    return r"Initials of the client(s): %s\~\~\~%s" % (blank_line(1080), blank_line(1080))


def signature_row(left, right=None, before=480):
    """Signature lines side by side, each over its typed name and its role, if any:
    (name, role); one line at the left when there is no `right`."""
    half = TEXT_WIDTH // 2
    widths = [half, TEXT_WIDTH - half]
    right = right or ("", "")
    lines = [par("", before=before, after=0)]
    lines.append(table_row([blank_line(4320), blank_line(4320) if right[0] else ""], widths,
                           size=20))
    lines.append(table_row([left[0], right[0]], widths, size=20))
    if left[1] or right[1]:
        lines.append(table_row([left[1], right[1]], widths, size=SMALL_SIZE))
    return lines


# -- page screens ----------------------------------------------------------------------------

HELP_COLUMN = FIELD_X + FIELD_WIDTH + 8   # where a full-width field's help button stands

def edit_row(s, items, label=None, help=None, label_width=None):
    """One row of short fields: [(text before the field, answer index, width), ...]. The kinds
    and the read-only look come from the map, as for any field."""
    x = MARGIN
    if label:
        width = label_width or 8 + 7 * len(label)
        s._label(label, x, s.y, width, ROW)
        x += width + 4
    for before, index, width in items:
        if before:
            w = 8 + 7 * len(before)
            s._label(before, x, s.y, w, ROW)
            x += w + 4
        s._edit(index, x, s.y, width)
        x += width + 10
    if help:
        # In the column of the other help buttons, unless the row reaches into it.
        s._help(help, max(x, HELP_COLUMN), s.y + 2, items[0][1] + 1)
    s.y += ROW + GAP


def calculated_check(s, index, label):
    """A check box that only the calculation ticks: shown, but the user cannot change it."""
    entry = s._entry(index, {"check"})
    if entry.filled_by != "calc":
        raise SystemExit(f"page {s.page}: answer {index} is not calculated")
    s.widgets.append(Widget("QCheckBox", s._name("cbx"), MARGIN, s.y,
                            WIDTH - 2 * MARGIN - 34, ROW,
                            [("text", string(label)), ("enabled", "<bool>false</bool>")],
                            [("Tag", number(index))]))
    s._help(entry.meaning, WIDTH - MARGIN - HELP_SIZE, s.y + 2, index + 1)
    s.y += ROW + GAP


def warning(s, text, lines=3):
    """A boxed warning in dark red, across the page."""
    height = 20 * lines + 12
    s.widgets.append(Widget(
        "QLabel", s._name("lblWarning"), MARGIN, s.y, WIDTH - 2 * MARGIN, height,
        [("text", string(text)), ("wordWrap", "<bool>true</bool>"),
         ("styleSheet", string("QLabel { color: #8b0000; background: #fff0f0; "
                               "border: 2px solid #8b0000; padding: 4px; font-weight: bold; }"))]))
    s.y += height + 2 * GAP


def schedule_table(s, description_width=520):
    """The 37 printed lines of a schedule sheet, each with its amount, numbered 1 to 37."""
    rows = [schedule_line_answers(slot) for slot in range(LINES_PER_SHEET)]
    s.table(["Printed line", "Amount"], [description_width, 150], rows,
            row_labels=[str(slot + 1) for slot in range(LINES_PER_SHEET)],
            help="Each row is one printed line of the sheet, as the calculation broke the "
                 "expense descriptions of the accounting worksheet; the amount is the "
                 "expense's amount as entered there, beside the first line of its description "
                 "only.")


def schedule_screen(page, form, title, selection, inches, heading):
    """The screen of a schedule sheet: its number, where its lines come from, and the lines."""
    s = Screen(page, form, title)
    edit_row(s, [(None, 4, 60), ("of", 5, 60)], label="Sheet",
             help="The sheets are counted from the printed lines of the expenses, 37 lines to "
                  "a sheet. Each copy of this page is one sheet; pick it with the copy picker.")
    s.note("The lines come from the accounting worksheet: the rows %s, their descriptions "
           "broken into the lines that print in the %s-inch column. An amount stands beside "
           "the first line of its expense; a description continued from the previous sheet "
           "carries none there. Change the expenses in the accounting worksheet." %
           (selection, inches), lines=4)
    s.section(heading)
    schedule_table(s)
    return s.xml()
