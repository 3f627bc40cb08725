"""Building blocks of the wrongful-death forms (14.0 to 14.4) that the shared builders do not
have: the head of a back page, the tables of persons on the forms and their continuation
sheets, the column of signature lines of the waiver, the oath before the court, and on screen
the tables of persons with a help button that says where their values come from.

Used by forms/pages/page00.py to page26.py of the wrongful-death family.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_house import TEXT_WIDTH, table_row  # noqa: E402
from screen_builder import AMOUNT_WIDTH, GAP, HELP_SIZE, MARGIN, ROW, WIDTH  # noqa: E402
from template_builder import (BODY_SIZE, SMALL_SIZE, amount, blank_line, box,  # noqa: E402
                              date, par, text)

TABLE_SIZE = 18     # 9 points: the size of the persons tables

# The titles of the forms of the family, and the statutes that forms 14.0 and 14.2 rest on.
TITLE_14_0 = ("Application to Approve Settlement and Distribution of Wrongful Death and Survival "
              "Claims")
TITLE_14_01 = "Entry Setting Hearing and Ordering Notice"
TITLE_14_1 = "Waiver of Notice and Consent"
TITLE_14_2 = ("Entry Approving Settlement and Distribution of Wrongful Death and Survival "
              "Claims")
TITLE_14_3 = "Report of Distribution of Wrongful Death and Survival Claims"
TITLE_14_4 = "Entry Approving Report of Distribution of Wrongful Death and Survival Claims"
CITATION = "R.C. 2125.02 and 2125.03"


# -- templates ------------------------------------------------------------------------------

def back_heading(matter_index, form, page_label):
    """The head of the back of a form: the matter on the left, the form and its page on the
    right, over a rule."""
    return (r"\pard\plain\f4\fs%d\tqr\tx%d\sa200\brdrb\brdrs\brdrw10\brsp20 %s\tab FORM %s, "
            r"%s\par" % (SMALL_SIZE, TEXT_WIDTH, text(matter_index), form, page_label))


def check_amount(check_index, label, amount_index, left=360, after=60):
    """A check box and its label with a dotted leader to the amount at the right margin, on
    one line, as the payment lines of the forms read."""
    return (r"\pard\plain\f4\fs%d\ql\fi-300\li%d\sa%d\tqr\tldot\tx%d %s\~%s\tab $%s\par" %
            (BODY_SIZE, left + 300, after, TEXT_WIDTH, box(check_index), label,
             amount(amount_index)))


def _row(cells, widths, size, bold=False, rule=False, top=40, bottom=40, height=0):
    """One table row: cells are RTF texts (with markers), widths in twips. A cell that begins
    with \\qr is set right."""
    out = [r"\trowd\trgaph72\trleft0\trpaddt%d\trpaddft3\trpaddb%d\trpaddfb3%s" %
           (top, bottom, r"\trrh%d" % height if height else "")]
    right = 0
    for width in widths:
        right += width
        out.append(r"%s\clvertalt\cellx%d" % (r"\clbrdrb\brdrs\brdrw10" if rule else "", right))
    cells_rtf = "".join(r"\pard\intbl\plain\f4\fs%d\ql %s%s%s\cell " %
                        (size, r"\b " if bold else "", cell, r"\b0 " if bold else "")
                        for cell in cells)
    return "".join(out) + "\r\n" + cells_rtf + r"\row"


def persons_table(headers, widths, rows, size=TABLE_SIZE, number_from=None, padding=40,
                  lines_per_row=None):
    """A table of persons: a ruled header row, then one row per person. `rows` holds one list
    of cell texts per person; with `number_from`, a narrow first column numbers the rows. With
    `lines_per_row`, every row has exactly the height of that many lines: an entry too long for
    its row is cut there instead of pushing the sheet onto a second one, and the empty rows
    keep their place as the blank lines of a printed form do."""
    if number_from is not None:
        headers = ["No."] + list(headers)
        widths = [504] + list(widths)
        rows = [[r"\qr %d." % (number_from + n)] + list(row) for n, row in enumerate(rows)]
    height = -exact_row_height(lines_per_row, size, padding) if lines_per_row else 0
    lines = [_row(headers, widths, size, bold=True, rule=True)]
    lines += [_row(row, widths, size, top=padding, bottom=padding, height=height)
              for row in rows]
    lines.append(PAGE_SAFE_END)
    return lines


# The height of a line of Arial (Liberation Sans in LibreOffice) in twips per half-point of
# font size: 1.149 em.
LINE_TWIPS_PER_HALF_POINT = 11.49


def exact_row_height(lines, size, padding):
    """The height in twips of a table row that holds `lines` lines of text of `size`
    half-points between its top and bottom padding, with a little room to spare."""
    return int(lines * size * LINE_TWIPS_PER_HALF_POINT + 0.5) + 2 * padding + 10


# A paragraph to end a table or a page with. It sets no space after itself: LibreOffice carries
# the space after the last paragraph of a page over the page break and gives it to the first
# paragraph of the next page instead of that paragraph's own, so a page that ends in a
# paragraph with \sa0 pulls the first paragraph of the next page against the one below it.
PAGE_SAFE_END = r"\pard\plain\f4\fs8\par"


def person_cells(first, amount=True):
    """The cells of one person of a list whose answers begin at `first`: the name over the
    relationship, the street over the city, the date of birth as entered in the kin worksheet
    (where many write "adult" rather than a date) and, when the list has one, the amount (its
    "$" stands in the column's heading, so an empty row prints nothing). A person takes two
    lines, three when a long name or street wraps."""
    cells = [r"%s\line\i %s\i0 " % (text(first), text(first + 3)),
             r"%s\line %s" % (text(first + 1), text(first + 2)),
             text(first + 4)]
    if amount:
        cells.append(r"\qr /$%d/" % (first + 5))
    return cells


# The lines of a person's row: two, and one for an entry that wraps.
PERSON_LINES = 3
PERSON_HEADERS = [r"Name\line\i relationship\i0 ", "Address", r"Date of\line birth"]
# Widths of the columns of a person with an amount; they add up to the text width.
PERSON_WIDTHS = [3528, 3960, 1224, 1368]


def person_rows(first, count, amount=True, number_from=None, amount_header="Amount ($)",
                padding=40):
    """The persons table of a list: `count` persons, six answers each (five without amount).
    Rows are numbered only where the numbers are the persons' own (not on a continuation
    sheet, whose template serves every sheet). Every row has the room of three lines, one
    more than a person takes, for a long name, relationship or address that wraps; what goes
    beyond is cut, so a full list never runs onto a second sheet."""
    stride = 6 if amount else 5
    headers = PERSON_HEADERS + ([r"\qr " + amount_header] if amount else [])
    widths = list(PERSON_WIDTHS)
    if not amount:
        widths = widths[:3]
        widths[1] += PERSON_WIDTHS[3]
    if number_from is not None:
        widths[1] -= 504
    rows = [person_cells(first + stride * c, amount) for c in range(count)]
    return persons_table(headers, widths, rows, number_from=number_from, padding=padding,
                         lines_per_row=PERSON_LINES)


def continuation_caption(form, title, sheet_title, number_index=4, count_index=5):
    """The caption of a continuation sheet, kept short so the sheet's list has the room: the
    court line, the matter and the case number, and the sheet's title over the form's with
    "Sheet a of n"."""
    return [
        par(r"PROBATE COURT OF %s COUNTY, OHIO" % text(0), size=22, align="c", bold=True,
            after=80),
        table_row([text(3), r"\qr CASE NO. %s" % text(1)], [6600, TEXT_WIDTH - 6600],
                  size=BODY_SIZE, bold=True),
        r"\pard\plain\f4\fs%d\tqr\tx%d\sb160\sa0\b FORM %s - %s\tab Sheet %s of %s\b0\par"
        % (BODY_SIZE, TEXT_WIDTH, form, sheet_title.upper(), text(number_index),
           text(count_index)),
        r"\pard\plain\f4\fs%d\sa120\brdrb\brdrs\brdrw10\brsp20 %s\par" % (SMALL_SIZE, title),
    ]


def signature_cell(name_marker):
    """A place to sign, with a short line for the date, over the signer's typed name."""
    return (r"\sb240 " + blank_line(3000) + r" Date " + blank_line(1000) + r"\line\fs16 " +
            name_marker + r"\~")


def signature_columns(first, count, size=TABLE_SIZE):
    """The signers of a waiver, two to a row in reading order."""
    width = (TEXT_WIDTH - 288) // 2
    lines = []
    for r in range(0, count, 2):
        left = signature_cell(text(first + r))
        right = signature_cell(text(first + r + 1)) if r + 1 < count else ""
        lines.append(_row([left, "", right], [width, 288, width], size, top=0, bottom=0))
    return lines


def sworn(date_index, judge_marker, who):
    """The oath before the court: the date it was sworn and the judge's line, with a line for
    the deputy clerk who takes it."""
    return [
        par(r"Sworn to before me and signed in my presence by the %s on %s." %
            (who, date(date_index)), before=160, after=0, keep=True),
        par(blank_line(), left=5040, before=360, after=0, align="l", keep=True),
        par(r"%s, PROBATE JUDGE" % judge_marker, left=5040, after=0, align="l", keep=True),
        par(r"By " + blank_line(3240) + r" Deputy Clerk", left=5040, before=240, after=120,
            align="l"),
    ]


def signed_block(signer_marker, role, left=0, before=360, extra=None):
    """A signature line over the signer's typed name and role, and more lines when given."""
    lines = [par(blank_line(), left=left, before=before, after=0, align="l", keep=True),
             par(signer_marker, left=left, after=0, align="l", keep=True)]
    for line in extra or []:
        lines.append(par(line, left=left, after=0, align="l", keep=True))
    lines.append(par(role, left=left, size=SMALL_SIZE, after=120, align="l"))
    return lines


def side_by_side(left_lines, right_lines, gap=360):
    """Two columns of short lines in one borderless table row, e.g. the applicant's and the
    attorney's signatures side by side."""
    width = (TEXT_WIDTH - gap) // 2
    left = r"\line ".join(left_lines)
    right = r"\line ".join(right_lines)
    return _row([left, "", right], [width, gap, width], BODY_SIZE, top=0, bottom=0)


# -- screens --------------------------------------------------------------------------------

def screen_person_table(s, first, count, amount=True, help_text=None, amount_label="Amount",
                        number_from=None):
    """A table of persons on a page screen, name, street, city, relationship, date of birth and
    amount in one row each (numbered at the left with `number_from`); a help button at the
    head of the table says where the persons come from."""
    stride = 6 if amount else 5
    headers = ["Name", "Street address", "City, state, ZIP", "Relationship", "Born"]
    widths = [150, 130, 140, 85, 80]
    if amount:
        headers.append(amount_label)
        widths.append(85)
    else:
        widths[0] += 50
        widths[1] += 40
    rows = [[first + stride * c + k for k in range(stride)] for c in range(count)]
    labels = (None if number_from is None else
              ["%d." % (number_from + c) for c in range(count)])
    if help_text:
        # The builder's own help button, placed at the right of the table's header row.
        s._help(help_text, WIDTH - MARGIN - HELP_SIZE, s.y, first + 1)
    s.table(headers, widths, rows, row_labels=labels)


def screen_table(s, headers, widths, rows, help_text, help_tag, row_labels=None):
    """The builder's table of fields with a help button at the right of its header row that
    says where the values of the table come from."""
    s._help(help_text, WIDTH - MARGIN - HELP_SIZE, s.y, help_tag)
    s.table(headers, widths, rows, row_labels=row_labels)


def screen_name_columns(s, first, count, help_text=None):
    """Names in two columns of fields, two to a row in reading order (the signers of a
    waiver, as the form prints them)."""
    rows = [[first + r, first + r + 1 if r + 1 < count else None] for r in range(0, count, 2)]
    if help_text:
        s._help(help_text, WIDTH - MARGIN - HELP_SIZE, s.y, first + 1)
    s.table(["Signer", "Signer"], [340, 340], rows)


def screen_check_typed_amount(s, check_index, label, amount_index, help_text):
    """A check box with an amount the user types on its row, as the builder's check_amounts
    lays it out, with a help button beside the amount that says what to type."""
    amount_x = WIDTH - MARGIN - 34 - AMOUNT_WIDTH
    s.check(check_index, label, width=amount_x - MARGIN - 8)
    s.y -= ROW + GAP
    s._edit(amount_index, amount_x, s.y, AMOUNT_WIDTH)
    s._help(help_text, amount_x + AMOUNT_WIDTH + 8, s.y + 1, amount_index + 1)
    s.y += ROW + GAP


def screen_amount_lines(s, amounts):
    """Indented amount lines under a check box placed before them, [(index, label), ...], as
    the builder's check_amounts lays them out; for a check box with another field between it
    and its amounts (the contingent fee between the attorney fees box and its amounts)."""
    amount_x = WIDTH - MARGIN - 34 - AMOUNT_WIDTH
    for index, label in amounts:
        s._label(label, MARGIN + 28, s.y, amount_x - MARGIN - 36, ROW)
        s._amount(index, amount_x)


def screen_sheet_of(s, number_index=4, count_index=5, help_text=None):
    """"Sheet a of n" on one row, as a continuation sheet prints it, with a help button that
    says how the sheets are counted."""
    width = 50
    s._label("Sheet", MARGIN, s.y, 40, ROW)
    s._edit(number_index, MARGIN + 44, s.y, width)
    s._label("of", MARGIN + 44 + width + 8, s.y, 20, ROW)
    s._edit(count_index, MARGIN + 44 + width + 32, s.y, width)
    help_text = help_text or "%s. %s." % (s.map[number_index].meaning,
                                         s.map[count_index].meaning)
    s._help(help_text, MARGIN + 44 + 2 * width + 40, s.y + 1, count_index + 1)
    s.y += ROW + GAP
