"""Building blocks that the forms of minors' and adult wards' claims (22.0 to 22.7) share: the
heading of a reverse side, check boxes with an amount at the right margin, the table of
deductions of a report of distribution, signatures side by side, the closing of an entry and
the grid of signers of a waiver. They build on template_builder and rtf_house and keep their
conventions (body font 4, sizes in half-points, one marker per place)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rtf_house import TEXT_WIDTH, table_row  # noqa: E402
from template_builder import (BODY_SIZE, SMALL_SIZE, amount, blank_line, box, date,  # noqa: E402
                              par, text)

# The words the forms repeat about a restricted deposit (Sup.R. 67).
IMPOUNDED = ("in the name of the minor, the principal and interest impounded and released only "
             "on order of the court or to the minor at the age of eighteen")


def blank(index, pad=3):
    """A fill-in of a choice, standing on a line as on the paper form. A choice that is not
    taken leaves its fill-ins empty (the calculation empties some of them), and an empty
    fill-in must still read as a blank, not as stray commas ("in , Case No. ."): the answer is
    underlined with a little room on both sides. The room is drawn with underscores, raised a
    point to meet the underline, not with underlined blanks: a run of blanks reads as a gap
    between columns to a PDF text reader, which then takes the words behind it out of order."""
    room = r"{\up2 %s}" % ("_" * pad)
    return r"%s\ul %s\ulnone %s" % (room, text(index), room)


def reverse_heading(matter_index, form):
    """The top of a reverse side: the matter, as the caption names it, and the form's number."""
    return (r"\pard\plain\f4\fs%d\ql\tqr\tx%d\sa160\brdrb\brdrs\brdrw10\brsp20 \b %s\b0\tab "
            r"FORM %s, REVERSE\par" % (SMALL_SIZE, TEXT_WIDTH, text(matter_index), form))


def check_amount(check_index, content, amount_index, left=360, after=60):
    """A check box, its text, and an amount at the right margin behind a dotted leader. The text
    hangs from the box, so a long one wraps under itself."""
    return (r"\pard\plain\f4\fs%d\ql\fi-300\li%d\sa%d\tqr\tldot\tx%d %s\~%s\tab $%s\par" %
            (BODY_SIZE, left + 300, after, TEXT_WIDTH, box(check_index), content,
             amount(amount_index)))


def amount_under(label, amount_index, left=660, after=60):
    """An amount line under a check box: the label indented with the box's text."""
    return (r"\pard\plain\f4\fs%d\ql\li%d\sa%d\tqr\tldot\tx%d %s\tab $%s\par" %
            (BODY_SIZE, left, after, TEXT_WIDTH, label, amount(amount_index)))


def option(check_index, content, left=360, after=60):
    """A check box with its text hanging from it: one choice of a list."""
    return (r"\pard\plain\f4\fs%d\ql\fi-300\li%d\sa%d %s\~%s\par" %
            (BODY_SIZE, left + 300, after, box(check_index), content))


def total_line(label, amount_index, after=60, bold=True):
    """A total at the right margin, ruled above, as the sum of the amounts over it."""
    label = r"\b %s\b0 " % label if bold else label
    return (r"\pard\plain\f4\fs%d\ql\li4320\sb20\sa%d\tqr\tx%d %s\tab $%s\par" %
            (BODY_SIZE, after, TEXT_WIDTH, label, amount(amount_index)))


def _row(cells, widths, size, borders=None, height=0):
    """A table row whose cells may each carry their own border (e.g. "t" over a total). The
    last cell reaches its padding (60 twips) into the right margin, so its amounts end at the
    margin like the amounts of the lines around the table."""
    borders = borders or [""] * len(cells)
    out = [r"\trowd\trgaph60\trleft0" + (r"\trrh%d" % height if height else "")]
    widths = list(widths[:-1]) + [widths[-1] + 60]
    right = 0
    for width, border in zip(widths, borders):
        right += width
        sides = "".join(r"\clbrdr%s\brdrs\brdrw10" % side for side in border)
        out.append(r"%s\clvertalt\cellx%d" % (sides, right))
    body = "".join(r"\pard\intbl\plain\f4\fs%d %s\cell " % (size, cell) for cell in cells)
    return "".join(out) + "\r\n" + body + r"\row"


def deductions(gross, rows, totals, size=BODY_SIZE):
    """The money of a report of distribution as one table, so every amount stands in one
    column: the gross settlement received, the deductions paid (what for, to or through whom,
    how much), then the totals. gross: (label, amount index); rows: (label, payee marker or
    text, amount index); totals: (label, amount index), the first ruled above."""
    widths = [3360, 4920, TEXT_WIDTH - 3360 - 4920]
    lines = [_row([gross[0], "", r"\qr $%s" % amount(gross[1])], widths, size),
             _row([r"\b Deductions paid", r"\b Paid to or through", r"\qr\b Amount"], widths,
                  size, ["b", "b", "b"])]
    for label, payee, amount_index in rows:
        lines.append(_row([r"\li180 " + label, payee, r"\qr $%s" % amount(amount_index)],
                          widths, size))
    for number, (label, amount_index) in enumerate(totals):
        lines.append(_row(["", r"\qr\b %s" % label, r"\qr\b $%s" % amount(amount_index)],
                          widths, size, ["", "", "t" if number == 0 else ""]))
    return lines


def signature_cell(name, lines=(), role=None):
    """One signature: a line to sign on, the typed name under it, then its further lines."""
    out = [blank_line(4200), name]
    if role:
        out.append(r"{\fs%d %s}" % (SMALL_SIZE, role))
    out.extend(lines)
    return r"\line ".join(out)


def side_by_side(left, right, before=360):
    """Two signature blocks next to each other (e.g. the applicant and the attorney)."""
    half = TEXT_WIDTH // 2
    return [par("", after=0, before=before - 60 if before > 60 else 0),
            table_row([left, right], [half, TEXT_WIDTH - half], size=BODY_SIZE)]


def attorney_cell(name, registration, street, city, phone, role="Attorney for the applicant(s)"):
    return signature_cell(text(name), [r"Attorney Registration No. %s" % text(registration),
                                       text(street), text(city),
                                       r"Telephone %s" % text(phone)], role)


def entry_close(date_index, judge_index, before=360):
    """The end of an entry: the date (a line for the court to fill when date_index is None)
    and the judge's signature."""
    when = blank_line(2400) if date_index is None else date(date_index)
    return [
        r"\pard\plain\f4\fs%d\ql\sb%d\sa0\tx5040 Date: %s\tab %s\par" %
        (BODY_SIZE, before, when, blank_line(4200)),
        r"\pard\plain\f4\fs%d\ql\li5040\sa120 %s, PROBATE JUDGE\par" %
        (BODY_SIZE, text(judge_index)),
    ]


def signer_grid(first, count, columns=2, size=BODY_SIZE):
    """The signers of a waiver: a line to sign on over each typed name, `columns` to a row."""
    width = TEXT_WIDTH // columns
    lines = []
    for start in range(first, first + count, columns):
        cells = []
        for index in range(start, min(start + columns, first + count)):
            cells.append(r"%s\line %s" % (blank_line(width - 600), text(index)))
        lines.append(table_row(cells, [width] * len(cells), size=size, height=540))
    return lines


def applicants_cell(names, lines=(), role="Applicant(s)"):
    """The signatures of applicants who may be two (both parents): two lines to sign on, then
    the typed names as the general information joins them, then the further lines."""
    out = [blank_line(4200), "", "", blank_line(4200), names, r"{\fs%d %s}" % (SMALL_SIZE, role)]
    out.extend(lines)
    return r"\line ".join(out)


def at_size(lines, half_points):
    """The body lines of a dense page with its body text (10 points) set at another size, so
    that long answers still leave the page on one sheet. Captions, footers and small print keep
    their sizes."""
    body, size = r"\fs%d" % BODY_SIZE, r"\fs%d" % half_points
    return [line.replace(body + " ", size + " ").replace(body + "\\", size + "\\")
            for line in lines]
